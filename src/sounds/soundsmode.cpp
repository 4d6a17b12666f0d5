#include "soundsmode.h"

SoundsMode::SoundsMode(ModeHost &host)
    : m_host(host)
    , m_cycle(host, *this)
{
}

// A new turn from its first syllable.
void SoundsMode::enter()
{
    m_cycle.begin();
    m_asked = {};
    m_question = 0;
    m_turn.begin(m_host, kSyllableCount);
}

void SoundsMode::leave()
{
    m_asked = {};
}

void SoundsMode::tick()
{
    m_cycle.tick();
}

void SoundsMode::hearAgain()
{
    m_cycle.hearAgain();
}

void SoundsMode::click(std::int16_t position)
{
    m_cycle.click(position);
}

// The question is the syllable heard: its letter's button stays the answer
// wherever the board puts it.
void SoundsMode::boardMoved()
{
    m_cycle.followLetter();
}

void SoundsMode::startQuestion()
{
    m_asked = syllable(std::int16_t(m_turn.next(m_host)));
    ++m_question;
}

int SoundsMode::askedPosition() const
{
    return m_asked.letter >= 0 ? m_host.positionOf(m_asked.letter) : -1;
}

void SoundsMode::sayQuestion(ModeHost &host, int)
{
    host.play(recordingOf(m_asked));
}

void SoundsMode::answeredRight()
{
    m_asked = {};
}

void SoundsMode::describe(Answer &answer) const
{
    if (m_asked.letter >= 0)
        answer.vowel = vowelCode(m_asked.vowel);
}
