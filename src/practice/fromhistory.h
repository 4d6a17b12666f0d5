#pragma once

#include "history/answerlog.h"
#include "practice/scheduler.h"

// An answer of the history as practice reads it: letters from 0. Its
// calendar day is not worked out: the scheduler goes by the time alone, and
// a local date for each of a year's answers costs more than the replay.
inline practice::Event practiceEvent(const Answer &answer)
{
    practice::Event event;
    event.time = answer.time.toSecsSinceEpoch();
    event.asked = answer.asked - 1;
    event.clicked = answer.clicked - 1;
    event.right = answer.right;
    event.wrongTries = answer.wrongTries;
    event.practice = answer.mode == Answer::Mode::Practice;
    event.inPlay = answer.inPlay;
    return event;
}

// Whether an answer says what the child knows of a letter's name: the
// contest's and practice's. A syllable or a word asks something else.
inline bool byName(const Answer &answer)
{
    return answer.mode == Answer::Mode::Contest || answer.mode == Answer::Mode::Practice;
}

// A scheduler that has seen a child's answers by name, in the order the
// history keeps them, read at `now` (seconds since the epoch): see
// practice::replay().
inline practice::Scheduler replayed(const QList<Answer> &answers, bool alphabetical, std::int64_t now)
{
    std::vector<practice::Event> events;
    events.reserve(std::size_t(answers.size()));
    for (const Answer &answer : answers) {
        if (byName(answer))
            events.push_back(practiceEvent(answer));
    }
    return practice::replay(std::move(events), alphabetical ? practice::NewLetters::Alphabetical : practice::NewLetters::Common,
                            now);
}
