// What practice knows of a child, lived answer by answer, equals what the
// history rebuilds: random histories of every mode, days skipped, a wrong
// clock, another window writing and another child chosen.
#include "contest/contestmode.h"
#include "practice/fromhistory.h"
#include "practice/practicemode.h"
#include "practice/scheduler.h"
#include "sounds/soundsmode.h"
#include "words/wordsmode.h"
#include "words/wordtable.h"

#include <QFile>
#include <QTest>

#include <random>

#include "support/fakes.h"

namespace {

WordTable fixture()
{
    QFile file(QStringLiteral(":/words/words.tsv"));
    file.open(QIODevice::ReadOnly);
    return parseWordTable(file.readAll());
}

// The first line where two schedulers' memories differ, empty when none.
QString firstDifference(const practice::Scheduler &live, const practice::Scheduler &rebuilt)
{
    const std::vector<std::string> a = live.memory();
    const std::vector<std::string> b = rebuilt.memory();
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)";
        const std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right)
            return QStringLiteral("live:    %1\nrebuilt: %2").arg(QString::fromStdString(left), QString::fromStdString(right));
    }
    return {};
}

// One child's life with the program: windows, modes, days and clocks,
// drawn from a seed. The first window is where practice is lived; a second
// window may play the contest or the sounds at the same time.
class Life
{
public:
    explicit Life(unsigned seed)
        : m_random(seed)
        , m_other(m_log)
        , m_trueTime(QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC))
    {
        m_window.log = &m_log;
        m_second.log = &m_other;
        setClock(m_trueTime);
    }

    // Plays `sessions` sessions; after every answer practice keeps, the
    // live scheduler is compared with one rebuilt from the history.
    // Returns the first difference, empty when there is none.
    QString live(int sessions)
    {
        for (int s = 0; s < sessions; ++s) {
            const QString difference = session();
            if (!difference.isEmpty())
                return QStringLiteral("session %1: %2").arg(s).arg(difference);
        }
        return {};
    }

    int practised() const { return m_practised; }

private:
    int draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    void setClock(const QDateTime &time)
    {
        m_window.clock = time;
        m_second.clock = time;
    }
    void pass(qint64 seconds)
    {
        m_trueTime = m_trueTime.addSecs(seconds);
        setClock(m_window.clock.addSecs(seconds));
    }

    std::unique_ptr<Mode> make(int kind, FakeModeHost &host)
    {
        switch (kind) {
        case 0:
            return std::make_unique<ContestMode>(host);
        case 1:
            return std::make_unique<PracticeMode>(host);
        case 2:
            return std::make_unique<SoundsMode>(host);
        default:
            return std::make_unique<WordsMode>(host, fixture);
        }
    }

    // One sitting: days may have gone by, the clock may be wrong, a
    // grown-up may have chosen another child; then questions in a mode,
    // practice half the time, and perhaps another window alongside.
    QString session()
    {
        const int gap = draw(10);
        if (gap < 4)
            pass(60 * (1 + draw(30)));
        else if (gap < 8)
            pass(24 * 3600 * (1 + draw(3)) + 600 * draw(12));
        else
            pass(24 * 3600 * (5 + draw(20)));
        // A clock a month or years ahead for this sitting, or set right.
        const int clock = draw(12);
        if (clock == 0)
            setClock(m_trueTime.addDays(30));
        else if (clock == 1)
            setClock(m_trueTime.addYears(9));
        else
            setClock(m_trueTime);
        // Another child chosen and back: the history read for it.
        if (draw(15) == 0) {
            m_log.child = m_log.child == 1 ? 2 : 1;
            std::swap(m_log.answers, m_otherChild);
            m_log.othersWrote = true;
        }

        const int kind = chance(0.5) ? 1 : draw(4);
        const std::unique_ptr<Mode> mode = make(kind, m_window);
        mode->enter();
        std::unique_ptr<Mode> alongside;
        if (draw(4) == 0) {
            alongside = make(chance(0.5) ? 0 : 2, m_second);
            alongside->enter();
        }
        auto *practice = dynamic_cast<PracticeMode *>(mode.get());
        const int questions = 3 + draw(40);
        for (int q = 0; q < questions; ++q) {
            if (alongside && chance(0.5))
                step(*alongside, m_second);
            const qsizetype before = m_log.answers.size();
            step(*mode, m_window);
            if (practice && practice->scheduler() && m_log.answers.size() > before) {
                ++m_practised;
                const practice::Scheduler rebuilt =
                    replayed(m_log.answers, m_log.alphabetical, m_window.now().toSecsSinceEpoch());
                const QString difference = firstDifference(*practice->scheduler(), rebuilt);
                if (!difference.isEmpty()) {
                    QString tail;
                    for (qsizetype i = std::max<qsizetype>(0, m_log.answers.size() - 6); i < m_log.answers.size(); ++i) {
                        const Answer &a = m_log.answers[i];
                        tail += QStringLiteral("\n  %1 asked %2 clicked %3 right %4 tries %5 mode %6").arg(a.time.toString(Qt::ISODate)).arg(a.asked - 1).arg(a.clicked - 1).arg(a.right).arg(a.wrongTries).arg(int(a.mode));
                    }
                    return QStringLiteral("question %1 of %2:\n%3%4").arg(q).arg(kind).arg(difference, tail);
                }
            }
        }
        mode->leave();
        if (alongside)
            alongside->leave();
        return {};
    }

    // A tick, then a child's click or two: right often, else on another
    // letter awake on the board.
    void step(Mode &mode, FakeModeHost &host)
    {
        pass(1 + draw(8));
        mode.tick();
        const QList<int> marked = host.marked();
        if (marked.isEmpty())
            return;
        for (int tries = 0; tries < 3; ++tries) {
            pass(1 + draw(4));
            if (chance(0.7)) {
                mode.click(std::int16_t(marked.front()));
                return;
            }
            QList<int> awake;
            for (int j = 0; j < 28; ++j) {
                if (!host.asleep[std::size_t(j)] && j != marked.front())
                    awake << j;
            }
            if (awake.isEmpty())
                return;
            mode.click(std::int16_t(awake[draw(int(awake.size()))]));
        }
    }

    std::mt19937 m_random;
    FakeAnswerLog m_log;
    OtherWindowsLog m_other;
    FakeModeHost m_window;
    FakeModeHost m_second;
    QDateTime m_trueTime;
    QList<Answer> m_otherChild;
    int m_practised = 0;
};

} // namespace

class TestRebuilt : public QObject
{
    Q_OBJECT
private slots:
    void whatWasLivedIsWhatTheHistoryRebuilds_data();
    void whatWasLivedIsWhatTheHistoryRebuilds();
    void theContestFirstThenPractice();
};

void TestRebuilt::whatWasLivedIsWhatTheHistoryRebuilds_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 40; ++seed)
        QTest::addRow("life %u", seed) << seed;
}

void TestRebuilt::whatWasLivedIsWhatTheHistoryRebuilds()
{
    QFETCH(unsigned, seed);
    Life life(seed);
    const QString difference = life.live(60);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(life.practised() > 0);
}

// The fault a review found: letters met in the contest first, practice
// later. The letters practice puts in play before it asks them change how
// much a right click says (a guess among fewer letters), and a rebuilt
// scheduler must know them.
void TestRebuilt::theContestFirstThenPractice()
{
    FakeModeHost host;
    FakeAnswerLog log;
    host.log = &log;
    host.clock = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC);
    {
        ContestMode contest(host);
        contest.enter();
        for (int q = 0; q < 28; ++q) {
            contest.tick();
            contest.click(std::int16_t(host.marked().front()));
            host.clock = host.clock.addSecs(6);
        }
        contest.leave();
    }
    host.clock = host.clock.addDays(1);
    PracticeMode practice(host);
    practice.enter();
    for (int q = 0; q < 30; ++q) {
        host.clock = host.clock.addSecs(6);
        practice.tick();
        practice.click(std::int16_t(host.marked().front()));
        const practice::Scheduler rebuilt = replayed(log.answers, false, host.now().toSecsSinceEpoch());
        const QString difference = firstDifference(*practice.scheduler(), rebuilt);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("question %1:\n%2").arg(q).arg(difference)));
    }
}

QTEST_GUILESS_MAIN(TestRebuilt)
#include "tst_rebuilt.moc"
