// A class on a server, measured on a private PostgreSQL made for the run:
//   (a) thirty machines, each a process with a history of its own and the
//       program's own exchange, send 10,000 answers each at once; the
//       server is killed (SIGKILL) and started again once in the middle.
//       Every answer must arrive once. Rows per second against one COPY of
//       the same rows into a table of the same shape: the floor.
//   (b) the class view for 1,000 children and 100,000 answers, at the
//       server (EXPLAIN ANALYZE's execution time), as a teacher's login.
//
//   bench_class PGSERVER CLASS_SQL        (tests/class/pgserver, the server's SQL)
//   bench_class --machine HISTORY CONNINFO   (one machine: sends until all is sent)
#include "class/classserver.h"
#include "history/exchange.h"
#include "history/historydb.h"
#include "history/timetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMachines = 30;
constexpr int kAnswersEach = 10000;

QString g_folder;
QString g_pgserver;

QByteArray psql(const QString &database, const QString &sql, const QString &login = QStringLiteral("huroof_admin"),
                const QString &password = QStringLiteral("huroof-test-admin"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), g_folder);
    env.insert(QStringLiteral("PGPASSWORD"), password);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-U"), login,
                                     QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::fprintf(stderr, "psql: %s\n", p.readAllStandardError().constData());
    return p.readAllStandardOutput().trimmed();
}

bool server(const char *action)
{
    return QProcess::execute(g_pgserver, {QString::fromLatin1(action), g_folder}) == 0;
}

// One machine: sends until nothing is waiting, trying again after the
// exchange's own kind of failure (here without the minutes of back-off).
int machine(const QString &path, const QString &conninfo)
{
    const QString connection = history::uniqueConnection(QStringLiteral("bench"));
    if (!history::open(path, connection).ok())
        return 1;
    const QSqlDatabase local = QSqlDatabase::database(connection, false);
    classroom::Server server(conninfo);
    int wait = 100;
    for (;;) {
        if (server.connect().ok() && server.joinChildren(local).isEmpty() && server.push(local, 500).isEmpty()
            && history::unsentCount(local) == 0)
            return 0;
        QThread::msleep(wait);
        wait = std::min(wait * 2, 1000);
    }
}

// A machine's history with its answers, written in one transaction.
void makeHistory(const QString &path, int m)
{
    const QString connection = history::uniqueConnection(QStringLiteral("make"));
    history::open(path, connection);
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    std::vector<int> children;
    for (int c = 0; c < 4; ++c)
        children.push_back(*history::addChild(db, QStringLiteral("Child %1").arg((m * 3 + c) % 60)));
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO answers (time, child, asked, clicked, right, wrong_tries, seconds, board_order,"
                             " mode, uid) VALUES (?, ?, ?, ?, ?, ?, ?, 'random', 'practice', ?)"));
    const QDateTime start(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < kAnswersEach; ++i) {
        const int asked = 1 + (i * 7 + m) % 28;
        const int clicked = i % 5 ? asked : 1 + (asked % 28);
        q.addBindValue(history::timeText(start.addSecs(qint64(i) * 37 + m)));
        q.addBindValue(children[std::size_t(i % 4)]);
        q.addBindValue(asked);
        q.addBindValue(clicked);
        q.addBindValue(asked == clicked ? 1 : 0);
        q.addBindValue(i % 3 == 0 ? 1 : 0);
        q.addBindValue(1.5 + i % 9);
        q.addBindValue(history::newUid());
        q.exec();
    }
    db.commit();
    q.finish();
    q = QSqlQuery();
    db = QSqlDatabase();
    history::close(connection);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void row(const char *figure, double median, double min, double max, const QString &more, const char *goal, bool met)
{
    std::printf("| %s | %.2f | %.2f | %.2f | %s | %s | %s |\n", figure, median, min, max, qPrintable(more), goal,
                met ? "yes" : "no");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--machine"))
        return machine(args.value(2), args.value(3));
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_class PGSERVER CLASS_SQL\n");
        return 2;
    }
    g_pgserver = args[1];
    const QString classSql = args[2];
    g_folder = QStringLiteral("/tmp/huroof-bench-pg-%1").arg(QCoreApplication::applicationPid());
    if (!server("start"))
        return 1;
    const auto stop = qScopeGuard([] { server("stop"); });

    // (a) thirty machines at once, the server killed in the middle.
    psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE bench"));
    QProcess setup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), g_folder);
    env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("huroof-test-admin"));
    setup.setProcessEnvironment(env);
    setup.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-U"),
                                         QStringLiteral("huroof_admin"), QStringLiteral("-d"), QStringLiteral("bench"),
                                         QStringLiteral("-f"), classSql});
    setup.waitForFinished(-1);
    psql(QStringLiteral("bench"), QStringLiteral("SELECT huroof_add_class('B'); CREATE ROLE tablets LOGIN PASSWORD 'pw';"
                                                 " SELECT huroof_allow('tablets', 'B', 'machine');"
                                                 " CREATE ROLE teacher LOGIN PASSWORD 'pw';"
                                                 " SELECT huroof_allow('teacher', 'B', 'teacher');"));
    QTemporaryDir histories;
    for (int m = 0; m < kMachines; ++m)
        makeHistory(histories.filePath(QStringLiteral("%1.sqlite").arg(m)), m);
    const QString conninfo = QStringLiteral("host=%1 dbname=bench user=tablets password=pw").arg(g_folder);
    std::vector<std::unique_ptr<QProcess>> machines;
    QElapsedTimer clock;
    clock.start();
    for (int m = 0; m < kMachines; ++m) {
        machines.push_back(std::make_unique<QProcess>());
        machines.back()->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--machine"), histories.filePath(QStringLiteral("%1.sqlite").arg(m)), conninfo});
    }
    const qint64 total = qint64(kMachines) * kAnswersEach;
    qint64 killedAt = -1;
    qint64 down = 0;
    while (killedAt < 0) {
        QThread::msleep(50);
        const qint64 arrived = psql(QStringLiteral("bench"), QStringLiteral("SELECT count(*) FROM huroof_answers")).toLongLong();
        if (arrived >= total / 2) {
            killedAt = arrived;
            QElapsedTimer outage;
            outage.start();
            server("crash");
            server("restart");
            down = outage.elapsed();
        }
    }
    bool allEnded = true;
    for (auto &p : machines)
        allEnded = p->waitForFinished(600000) && p->exitCode() == 0 && allEnded;
    const double pushSeconds = double(clock.nsecsElapsed()) / 1e9;
    const QList<QByteArray> counts =
        psql(QStringLiteral("bench"), QStringLiteral("SELECT count(*), count(DISTINCT id) FROM huroof_answers")).split('|');
    const bool once = allEnded && counts.value(0).toLongLong() == total && counts.value(1).toLongLong() == total;

    // The floor: the same rows, one COPY into a table of the same shape.
    const QString csv = histories.filePath(QStringLiteral("rows.csv"));
    psql(QStringLiteral("bench"), QStringLiteral("\\copy huroof_answers TO '%1' WITH (FORMAT csv)").arg(csv));
    std::vector<double> copies;
    for (int i = 0; i < 3; ++i) {
        psql(QStringLiteral("bench"), QStringLiteral("DROP TABLE IF EXISTS floor; CREATE TABLE floor (LIKE huroof_answers INCLUDING ALL)"));
        QElapsedTimer copyClock;
        copyClock.start();
        psql(QStringLiteral("bench"), QStringLiteral("\\copy floor FROM '%1' WITH (FORMAT csv)").arg(csv));
        copies.push_back(double(copyClock.nsecsElapsed()) / 1e9);
    }
    const double pushRate = double(total) / pushSeconds;
    const double upRate = double(total) / (pushSeconds - double(down) / 1000);
    const double copyRate = double(total) / median(copies);
    row("Class: 30 machines × 10,000 answers sent, server killed once (rows/s)", pushRate, pushRate, pushRate,
        QStringLiteral("%1 s in all, %2 ms down at %3 rows; arrived %4, distinct %5%6")
            .arg(pushSeconds, 0, 'f', 1)
            .arg(down)
            .arg(killedAt)
            .arg(QString::fromLatin1(counts.value(0)), QString::fromLatin1(counts.value(1)),
                 allEnded ? QString() : QStringLiteral(", a machine did not end")),
        "every answer once", once);
    row("Class: the same rows by one COPY (rows/s, the floor)", copyRate, double(total) / *std::max_element(copies.begin(), copies.end()),
        double(total) / *std::min_element(copies.begin(), copies.end()), QStringLiteral("3 runs"), "", true);
    row("Class: sending against COPY (ratio)", pushRate / copyRate, pushRate / copyRate, pushRate / copyRate,
        QStringLiteral("%1 while the server was up").arg(upRate / copyRate, 0, 'f', 2), "≥ 0.3", pushRate / copyRate >= 0.3);

    // (b) the class view: 1,000 children, 100,000 answers.
    psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE view"));
    setup.setArguments({QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-U"), QStringLiteral("huroof_admin"),
                        QStringLiteral("-d"), QStringLiteral("view"), QStringLiteral("-f"), classSql});
    setup.start();
    setup.waitForFinished(-1);
    psql(QStringLiteral("view"), QStringLiteral(
        "SELECT huroof_add_class('V'); SELECT huroof_allow('teacher', 'V', 'teacher');"
        "INSERT INTO huroof_machines (id, class_id, login) SELECT gen_random_uuid(), id, 'teacher' FROM huroof_classes;"
        "INSERT INTO huroof_children (id, class_id, name) SELECT gen_random_uuid(), c.id, 'Child ' || n"
        " FROM huroof_classes c, generate_series(1, 1000) n;"
        "INSERT INTO huroof_answers (id, class_id, child_id, machine_id, time, asked, clicked, \"right\", wrong_tries,"
        " seconds, board_order, mode)"
        " SELECT gen_random_uuid(), k.class_id, k.id, m.id, now() - (n % 30) * interval '1 day' - n * interval '1 s',"
        " 1 + n % 28, 1 + (n * 3) % 28, n % 28 = (n * 3) % 28, n % 2, 2, 'random', 'practice'"
        " FROM generate_series(1, 100000) n"
        " JOIN (SELECT id, class_id, row_number() OVER (ORDER BY id) AS r FROM huroof_children) k ON k.r = 1 + n % 1000"
        " CROSS JOIN huroof_machines m;"
        "INSERT INTO huroof_known SELECT c.id, c.class_id, m.id, now(), 7 FROM huroof_children c, huroof_machines m;"
        "ANALYZE;"));
    std::vector<double> views;
    for (int i = 0; i < 7; ++i) {
        const QByteArray plan = psql(QStringLiteral("view"),
                                     QStringLiteral("EXPLAIN (ANALYZE, FORMAT JSON) SELECT * FROM huroof_class_report()"),
                                     QStringLiteral("teacher"), QStringLiteral("pw"));
        const QJsonArray parsed = QJsonDocument::fromJson(plan).array();
        views.push_back(parsed.first().toObject().value(QStringLiteral("Execution Time")).toDouble());
    }
    const QByteArray rows = psql(QStringLiteral("view"), QStringLiteral("SELECT count(*) FROM huroof_class_report()"),
                                 QStringLiteral("teacher"), QStringLiteral("pw"));
    row("Class view: 1,000 children × 100,000 answers, at the server (ms)", median(views),
        *std::min_element(views.begin(), views.end()), *std::max_element(views.begin(), views.end()),
        QStringLiteral("%1 rows, 7 runs").arg(QString::fromLatin1(rows)), "≤ 300", median(views) <= 300);
    return once ? 0 : 1;
}
