#include "knownbyname.h"

#include "board/mode.h"
#include "practice/fromhistory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <memory>
#include <span>

NameTiers unknownNames()
{
    NameTiers tiers;
    tiers.fill(NameTier::Other);
    return tiers;
}

QuestionTurn::QuestionTurn(LetterOf letterOf, Order order)
    : m_letterOf(std::move(letterOf))
    , m_order(order)
{
}

void QuestionTurn::begin(ModeHost &host, int count)
{
    m_turn.assign(std::size_t(std::max(count, 0)), 0);
    m_next = 0;
    if (m_turn.empty())
        return;
    host.shuffle(0, std::int16_t(m_turn.size() - 1), m_turn);
    if (m_order == Order::LetterByLetter)
        letterByLetter(m_turn, m_letterOf);
    else
        knownFirst(m_turn, m_tiers, m_letterOf);
}

void QuestionTurn::setTiers(const NameTiers &tiers)
{
    m_tiers = tiers;
    if (m_order == Order::KnownNamesFirst)
        knownFirst(std::span(m_turn).subspan(m_next), m_tiers, m_letterOf);
}

int QuestionTurn::next(ModeHost &host)
{
    if (m_turn.empty())
        return -1;
    if (m_next >= m_turn.size())
        begin(host, int(m_turn.size()));
    return m_turn[m_next++];
}

NameTiers nameTiers(const QList<Answer> &answers, bool alphabetical, std::int64_t now)
{
    const practice::Scheduler scheduler = replayed(answers, alphabetical, now);
    const practice::LetterSet inPlay = scheduler.active();
    NameTiers tiers = unknownNames();
    for (int k = 0; k < int(tiers.size()); ++k) {
        if (scheduler.isKnown(k))
            tiers[std::size_t(k)] = NameTier::Known;
        else if (inPlay.test(std::size_t(k)))
            tiers[std::size_t(k)] = NameTier::InPlay;
    }
    return tiers;
}

void KnownByName::read(AnswerLog *log, const QDateTime &when, std::function<void(const NameTiers &)> done)
{
    const quint64 session = ++m_session;
    if (!log)
        return;
    QPointer<KnownByName> self(this);
    QThread *const ui = thread();
    const std::int64_t now = when.toSecsSinceEpoch();
    log->recall([self, ui, session, now, done = std::move(done)](Recalled recalled) {
        // Replayed where it was read, not on the child's thread.
        const NameTiers tiers = nameTiers(recalled.answers, recalled.alphabetical, now);
        const auto deliver = [self, session, tiers, done] {
            if (self && self->m_session == session)
                done(tiers);
        };
        if (QThread::currentThread() == ui)
            deliver();
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
    });
}
