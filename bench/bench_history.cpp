// Practice rebuilt from a long history, on the program's own path: the
// SQLite history read on its writer's thread (the file opened, every answer
// read and its time converted), then replayed into a scheduler; and what
// the child's window waits for meanwhile (choosing practice, and its ticks
// while the history is read).
//
//   bench_history            (bench/run runs it)
#include "history/historydb.h"
#include "history/sqlitehistory.h"
#include "practice/fromhistory.h"
#include "practice/practicemode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <future>
#include <sys/resource.h>
#include <random>

#include "stats.h"
#include "support/fakes.h"

namespace {

constexpr int kAnswers = 50000;
constexpr int kDays = 200;
constexpr int kRepeats = 9;

// A child's history of kAnswers answers over kDays days, every mode, as
// the program keeps it (one transaction, for speed: the rows are the same).
void makeHistory(const QString &path)
{
    const QString connection = QStringLiteral("make");
    history::open(path, connection);
    {
        QSqlDatabase db = QSqlDatabase::database(connection);
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral("INSERT INTO answers (time, child, asked, clicked, right, wrong_tries, seconds, board_order,"
                                 " mode, vowel, word, in_play) VALUES (?, 1, ?, ?, ?, ?, 2.5, 'alphabetical', ?, ?, ?, ?)"));
        std::mt19937 random(7);
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
        const char *const modes[] = {"contest", "practice", "practice", "sounds", "words"};
        for (int i = 0; i < kAnswers; ++i) {
            const int day = i * kDays / kAnswers;
            const QDateTime time = start.addDays(day).addSecs(7 * (i % (kAnswers / kDays)));
            const int asked = 1 + int(random() % 28);
            const bool right = random() % 4 != 0;
            const char *mode = modes[random() % 5];
            q.addBindValue(time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")));
            q.addBindValue(asked);
            q.addBindValue(right ? asked : 1 + int(random() % 28));
            q.addBindValue(right ? 1 : 0);
            q.addBindValue(int(random() % 2));
            q.addBindValue(QString::fromLatin1(mode));
            q.addBindValue(QString::fromLatin1(mode == modes[3] ? "a" : ""));
            q.addBindValue(QString::fromLatin1(mode == modes[4] ? "bayt" : ""));
            q.addBindValue(mode == modes[1] ? qint64(0x0fffffff >> (27 - std::min(27, day / 5))) : qint64(0));
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
    }
    history::close(connection);
}

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The process's CPU time in ms: while the bench's own thread waits, what
// the history's thread spends, whatever else the machine is doing.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3
        + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    makeHistory(path);
    const std::int64_t now = QDateTime(QDate(2026, 1, 1).addDays(kDays + 1), QTime(9, 0), Qt::UTC).toSecsSinceEpoch();

    QList<double> read, replay, total, cpu, entering, longestTick;
    qsizetype answers = 0;
    for (int r = 0; r < kRepeats; ++r) {
        // Read on the writer's thread, the file opened afresh, as at a start.
        SqliteHistory store(path);
        QElapsedTimer t;
        t.start();
        const double cpuBefore = cpuMs();
        std::promise<Recalled> done;
        store.recall([&done](Recalled recalled) { done.set_value(std::move(recalled)); });
        const Recalled recalled = done.get_future().get();
        read << ms(t);
        answers = recalled.answers.size();
        QElapsedTimer u;
        u.start();
        const practice::Scheduler scheduler = replayed(recalled.answers, recalled.alphabetical, now);
        replay << ms(u);
        total << ms(t);
        cpu << cpuMs() - cpuBefore;
        if (scheduler.knownCount() < 0)
            return 1;
    }
    // Practice chosen in the child's window: what its thread spends on the
    // choice, and on each tick until the history has come in.
    for (int r = 0; r < kRepeats; ++r) {
        SqliteHistory store(path);
        FakeModeHost host;
        host.log = &store;
        PracticeMode practice(host);
        QElapsedTimer t;
        t.start();
        practice.enter();
        entering << ms(t);
        double longest = 0;
        QElapsedTimer waited;
        waited.start();
        const std::vector<std::string> before = practice.scheduler()->memory();
        while (practice.scheduler()->memory() == before && waited.elapsed() < 10000) {
            QElapsedTimer tick;
            tick.start();
            practice.tick();
            QCoreApplication::processEvents();
            longest = std::max(longest, ms(tick));
            QThread::msleep(5);
        }
        longestTick << longest;
    }

    const Stats readStats(read), replayStats(replay), totalStats(total), cpuStats(cpu), enterStats(entering),
        tickStats(longestTick);
    std::printf("\nPractice rebuilt from a history of %lld answers over %d days (every mode), on the program's path\n\n",
                (long long)answers, kDays);
    std::printf("| Figure | Median | Min | Max | More | Goal | Met |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    row("History read (file opened, answers and their times), writer's thread", readStats, "ms",
        QStringLiteral("%1 reads").arg(kRepeats), "off the UI thread", true);
    row("Replayed into the scheduler (times converted), same thread", replayStats, "ms",
        QStringLiteral("%1 replays").arg(kRepeats), "off the UI thread", true);
    row("Read and replayed, in all", totalStats, "ms", QStringLiteral("%1 times").arg(kRepeats), "off the UI thread", true);
    row("Read and replayed, CPU time", cpuStats, "ms", QStringLiteral("%1 times").arg(kRepeats), "off the UI thread", true);
    row("UI thread: practice chosen", enterStats, "ms", QStringLiteral("%1 choices").arg(kRepeats), "< 16 ms (a frame)",
        enterStats.max() < 16);
    row("UI thread: longest tick while the history is read", tickStats, "ms", QStringLiteral("%1 choices").arg(kRepeats),
        "< 16 ms (a frame)", tickStats.max() < 16);
    return 0;
}
