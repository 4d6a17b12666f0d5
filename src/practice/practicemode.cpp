#include "practicemode.h"

#include "practice/fromhistory.h"
#include "practice/scheduler.h"
#include "shell/letters.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QThread>

PracticeMode::PracticeMode(ModeHost &host)
    : m_host(host)
    , m_cycle(host, *this)
{
}

PracticeMode::~PracticeMode() = default;

// Starts afresh from what this session saw; the child's answers in the
// history follow as soon as they are read, off this thread.
void PracticeMode::enter()
{
    m_cycle.begin();
    m_practice = std::make_unique<practice::Scheduler>();
    m_asked = -1;
    m_question = 0;
    m_child = 0;
    m_practice->start();
    showLettersInPlay();
    recall();
    m_entered = m_session;
}

// Reads the history again; the answers given until it comes are replayed
// after it.
void PracticeMode::recall()
{
    m_since.clear();
    m_recalled = false;
    const quint64 session = ++m_session;
    AnswerLog *log = m_host.answers();
    if (!log)
        return;
    QPointer<PracticeMode> self(this);
    QThread *const ui = thread();
    const std::int64_t now = m_host.now().toSecsSinceEpoch();
    log->recall([self, ui, session, now](Recalled recalled) {
        // A year of answers is replayed where it was read, not on the
        // child's thread.
        auto scheduler = std::make_shared<practice::Scheduler>(replayed(recalled.answers, recalled.alphabetical, now));
        const int child = recalled.child;
        if (QThread::currentThread() == ui) {
            if (self)
                self->recalled(session, std::move(*scheduler), child);
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, session, scheduler, child]() {
                if (self)
                    self->recalled(session, std::move(*scheduler), child);
            },
            Qt::QueuedConnection);
    });
}

// Every letter awake again, and a history still being read left unused.
void PracticeMode::leave()
{
    if (!m_practice)
        return;
    m_practice.reset();
    m_asked = -1;
    ++m_session;
    for (int j = 0; j < kLetterCount; ++j)
        m_host.setAsleep(j, false);
}

void PracticeMode::tick()
{
    lookElsewhere();
    m_cycle.tick();
}

void PracticeMode::hearAgain()
{
    m_cycle.hearAgain();
}

void PracticeMode::click(std::int16_t position)
{
    // Not in play yet: no sound, no mark, not kept.
    if (m_host.isAsleep(position)) {
        m_host.showNotYet(position);
        return;
    }
    m_cycle.click(position);
}

// The letters in play, and the question's mark, move with the letters.
void PracticeMode::boardMoved()
{
    showLettersInPlay();
    m_cycle.followLetter();
}

// The history's answers, replayed where they were read, then this
// practice's own: the scheduler is what they say, as if it had seen them
// all as they came.
void PracticeMode::recalled(quint64 session, practice::Scheduler fromHistory, int child)
{
    if (!m_practice || session != m_session || m_recalled)
        return;
    m_recalled = true;
    // Another child chosen (in the progress window) while this one played:
    // the question under way was this one's, and is given up.
    const bool anotherChild = m_child != 0 && child != m_child;
    m_child = child;
    auto scheduler = std::make_unique<practice::Scheduler>(std::move(fromHistory));
    bool revised = false;
    for (const Answer &answer : std::as_const(m_since)) {
        const practice::Event event = practiceEvent(answer);
        revised = revised || scheduler->revisedBy(event);
        scheduler->observe(event);
    }
    scheduler->start();
    // The question under way goes on among the letters it was asked among
    // (a letter met alone stays alone), unless it was another child's, or a
    // question asked before the history came (a slow disk) is of a letter
    // the history puts out of play: then the next tick asks afresh.
    if (m_asked >= 0 && !anotherChild && scheduler->active().test(std::size_t(m_asked))) {
        scheduler->takeQuestion(*m_practice);
    } else if (m_asked >= 0) {
        m_asked = -1;
        m_cycle.dropQuestion();
    }
    m_practice = std::move(scheduler);
    if (revised)
        recall();
    showLettersInPlay();
}

// Whether another window or child has changed the history since it was
// read: then it is read again, and no new question is asked until it comes.
void PracticeMode::lookElsewhere()
{
    AnswerLog *log = m_host.answers();
    if (!log || !m_recalled)
        return;
    QPointer<PracticeMode> self(this);
    const quint64 session = m_session;
    log->changedElsewhere([self, session](bool changed) {
        if (!changed)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, session]() {
                if (self && self->m_practice && self->m_session == session && self->m_recalled)
                    self->recall();
            },
            Qt::AutoConnection);
    });
}

// Letters not yet in play sleep on the board, in their places; so, while a
// question is asked among fewer letters (a letter met for the first time,
// or still new), do those in play it is not asked among.
void PracticeMode::showLettersInPlay()
{
    const practice::LetterSet awake = m_practice ? m_practice->clickable() : practice::LetterSet().set();
    for (int k = 0; k < kLetterCount; ++k)
        m_host.setAsleep(m_host.positionOf(k), !awake.test(std::size_t(k)));
}

// The scheduler picks the letter of each new question, once it is what the
// history says: not while the history is read again (another child's,
// another window's answers).
void PracticeMode::startQuestion()
{
    if (!m_recalled && m_session > m_entered) {
        m_asked = -1;
        return;
    }
    const QDateTime now = m_host.now();
    m_asked = m_practice->next(now.toSecsSinceEpoch(), int(now.toLocalTime().date().toJulianDay()));
    ++m_question;
    showLettersInPlay();
}

int PracticeMode::askedPosition() const
{
    return m_asked >= 0 ? m_host.positionOf(m_asked) : -1;
}

void PracticeMode::answeredRight()
{
    m_asked = -1;
}

// The letters in play as the child answered: a scheduler rebuilt from the
// history puts them in play as this one had them.
void PracticeMode::describe(Answer &answer) const
{
    if (m_practice)
        answer.inPlay = quint32(m_practice->active().to_ulong());
}

// An answer that shows the clock was wrong for earlier ones (see
// practice::Scheduler::revisedBy()) has the history read again, so that
// the scheduler is what the history says, as it will be at the next start.
void PracticeMode::kept(const Answer &answer)
{
    const practice::Event event = practiceEvent(answer);
    const bool revised = m_practice->revisedBy(event);
    m_since << answer;
    m_practice->observe(event);
    if (revised)
        recall();
    else
        lookElsewhere();
    if (answer.right)
        showLettersInPlay();
}
