// A class on a real PostgreSQL server, private to these tests: joining,
// sending and fetching answers between machines (each a history of its
// own), and what the server refuses.
#include "class/classserver.h"
#include "history/exchange.h"
#include "history/historydb.h"
#include "history/timetext.h"
#include "practice/fromhistory.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <future>

#include "support/program.h"

namespace {

const QString kAdminPassword = QStringLiteral("huroof-test-admin");

QString serverFolder()
{
    return qEnvironmentVariable("HUROOF_PG");
}

// Runs psql on the test server as `login`; its output, or why it failed.
ProgramRun psql(const QString &database, const QString &sql, const QString &login = QStringLiteral("huroof_admin"),
                const QString &password = kAdminPassword)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), serverFolder());
    env.insert(QStringLiteral("PGPASSWORD"), password);
    return runProgram(QStringLiteral("psql"),
                      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                       QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-U"), login,
                       QStringLiteral("-d"), database, QStringLiteral("-c"), sql},
                      env);
}

void server(const char *action)
{
    const ProgramRun run = runProgram(qEnvironmentVariable("HUROOF_PGSERVER"), {QString::fromLatin1(action), serverFolder()},
                                      QProcessEnvironment::systemEnvironment(), 90000);
    QVERIFY2(run.code == 0, run.err.constData());
}

QString conninfo(const QString &database, const QString &login, const QString &password = QStringLiteral("pw"))
{
    return QStringLiteral("host=%1 dbname=%2 user=%3 password=%4").arg(serverFolder(), database, login, password);
}

// A machine: a history of its own.
struct Machine
{
    QTemporaryDir dir;
    QString connection = history::uniqueConnection(QStringLiteral("machine"));
    QString path() const { return dir.filePath(QStringLiteral("history.sqlite")); }
    QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }
    Machine() { QVERIFY(history::open(path(), connection).ok()); }
    ~Machine() { history::close(connection); }

    void play(const QString &child, int answers, int from = 0)
    {
        const std::optional<int> id = history::addChild(db(), child);
        QVERIFY(id);
        QVERIFY(history::setCurrentChild(db(), *id));
        for (int i = from; i < from + answers; ++i) {
            Answer a;
            a.time = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC).addSecs(i * 5);
            a.asked = 1 + i % 28;
            a.clicked = 1 + (i * 3) % 28;
            a.right = a.asked == a.clicked;
            a.wrongTries = i % 2;
            a.seconds = 1.25 + i / 1000.0;
            a.mode = i % 3 ? Answer::Mode::Practice : Answer::Mode::Sounds;
            a.vowel = a.mode == Answer::Mode::Sounds ? QStringLiteral("u") : QString();
            a.inPlay = a.mode == Answer::Mode::Practice ? 0x0f : 0;
            QCOMPARE(history::add(db(), a), QString());
        }
    }
    int childId(const QString &name) const
    {
        for (const history::Child &c : history::children(db())) {
            if (c.name == name)
                return c.id;
        }
        return -1;
    }
    // One exchange, as the program's own.
    QString sync(const QString &conninfo, int *fetched = nullptr)
    {
        classroom::Server server(conninfo);
        const classroom::Link link = server.connect();
        if (!link.ok())
            return classroom::describe(link) + link.detail;
        QString error = server.joinChildren(db());
        if (error.isEmpty())
            error = server.push(db(), 40);
        if (error.isEmpty())
            error = server.fetch(db(), 70, fetched);
        return error;
    }
};

} // namespace

class TestClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void joiningSaysWhatIsWrong_data();
    void joiningSaysWhatIsWrong();
    void theChildsHistoryFollowsTheChild();
    void nothingLostOrDoubledWhenTheServerDies();
    void aCommitRefusedLeavesEverythingToSend();
    void namesAreKeptAsGiven();
    void eachClassKeepsToItself();
    void theTeacherSeesTheClass();
    void aServerThatNeverAnswersIsLeft();

private:
    QString m_database;
    int m_databases = 0;
};

void TestClass::initTestCase()
{
    QVERIFY2(!serverFolder().isEmpty(), "HUROOF_PG names the test server's folder");
}

// Each test on a database of its own, set up as an admin would, with
// two classes, two machines of the first, one of the second, a teacher.
void TestClass::init()
{
    m_database = QStringLiteral("class%1").arg(++m_databases);
    ProgramRun run = psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(m_database));
    QVERIFY2(run.code == 0, run.err.constData());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), serverFolder());
    env.insert(QStringLiteral("PGPASSWORD"), kAdminPassword);
    // Twice: the second time changes nothing.
    for (int i = 0; i < 2; ++i) {
        run = runProgram(QStringLiteral("psql"),
                         {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-U"), QStringLiteral("huroof_admin"),
                          QStringLiteral("-d"), m_database, QStringLiteral("-f"), QStringLiteral(HUROOF_CLASS_SQL)},
                         env);
        QVERIFY2(run.code == 0 && run.err.isEmpty(), run.err.constData());
    }
    run = psql(m_database, QStringLiteral(
        "SELECT huroof_add_class('1A'); SELECT huroof_add_class('1B');"
        "DO $$ BEGIN"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tablet1') THEN"
        "  CREATE ROLE tablet1 LOGIN PASSWORD 'pw'; CREATE ROLE tablet2 LOGIN PASSWORD 'pw';"
        "  CREATE ROLE other LOGIN PASSWORD 'pw'; CREATE ROLE teacher LOGIN PASSWORD 'pw';"
        "  CREATE ROLE nobody_here LOGIN PASSWORD 'pw';"
        " END IF; END $$;"
        "SELECT huroof_allow('tablet1', '1A', 'machine'); SELECT huroof_allow('tablet2', '1A', 'machine');"
        "SELECT huroof_allow('other', '1B', 'machine'); SELECT huroof_allow('teacher', '1A', 'teacher');"));
    QVERIFY2(run.code == 0, run.err.constData());
}

// --join-class: 0 and the class's name, or 1 and the cause; the kept
// connection string has no password.
void TestClass::joiningSaysWhatIsWrong_data()
{
    QTest::addColumn<QString>("conninfo");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    const QString pg = serverFolder();
    QTest::newRow("joined") << QStringLiteral("host=%1 dbname=%2 user=tablet1 password=pw") << 0 << "Joined to the class 1A.";
    QTest::newRow("wrong password") << QStringLiteral("host=%1 dbname=%2 user=tablet1 password=nope") << 1
                                    << "The server refused the login or its password.";
    QTest::newRow("no such database") << QStringLiteral("host=%1 dbname=nodb user=tablet1 password=pw") << 1
                                      << "The server has no such database.";
    QTest::newRow("no server there") << QStringLiteral("host=/nonexistent dbname=%2 user=tablet1 password=pw") << 1
                                     << "The class's server cannot be reached.";
    QTest::newRow("a login of no class") << QStringLiteral("host=%1 dbname=%2 user=nobody_here password=pw") << 1
                                         << "This login belongs to no class on the server.";
    QTest::newRow("a newer server") << QStringLiteral("host=%1 dbname=%2 user=tablet1 password=pw newer") << 1
                                    << "The class's server was set up by a later version of the program: update this one.";
}

void TestClass::joiningSaysWhatIsWrong()
{
    QFETCH(QString, conninfo);
    QFETCH(int, code);
    QFETCH(QString, said);
    if (conninfo.endsWith(QLatin1String(" newer"))) {
        conninfo.chop(6);
        QCOMPARE(psql(m_database, QStringLiteral("UPDATE huroof_schema SET version = 99")).code, 0);
    }
    conninfo = conninfo.arg(serverFolder(), m_database);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.remove(QStringLiteral("PGPASSWORD"));
    const ProgramRun run = runProgram(QStringLiteral(HUROOF_EXECUTABLE), {QStringLiteral("--join-class"), conninfo}, env);
    QCOMPARE(run.code, code);
    QVERIFY2((code == 0 ? run.out : run.err).contains(said.toUtf8()), (run.out + run.err).constData());
    // Kept for later starts, the password left out.
    const ProgramRun status = runProgram(QStringLiteral(HUROOF_EXECUTABLE), {QStringLiteral("--class-status")}, env);
    if (code == 0) {
        QVERIFY2(status.out.contains("Class: 1A"), status.out.constData());
        QVERIFY(!status.out.contains("password"));
        QCOMPARE(status.code, 1); // the password was not kept: the server is not reached again
    } else {
        QCOMPARE(status.code, 1);
        QVERIFY(status.err.contains("in no class"));
    }
}

// A child who played on one machine goes on on another: every answer
// there, once, in the same order, under the same child; nothing doubled
// by a second exchange or by a history restored from an older copy.
void TestClass::theChildsHistoryFollowsTheChild()
{
    Machine one;
    one.play(QStringLiteral("Sara"), 100);
    // A copy of it, as a backup taken now.
    QSqlQuery backup(one.db());
    QVERIFY(backup.exec(QStringLiteral("VACUUM INTO '%1'").arg(one.dir.filePath(QStringLiteral("backup.sqlite")))));
    one.play(QStringLiteral("Sara"), 50, 100);
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1"))), QString());
    QCOMPARE(history::unsentCount(one.db()), 0);
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1"))), QString());
    QCOMPARE(psql(m_database, QStringLiteral("SELECT count(*), count(DISTINCT id) FROM huroof_answers")).out.trimmed(),
             QByteArray("150|150"));

    // Another machine, whose own Sara joins the class as the same child.
    Machine two;
    two.play(QStringLiteral("Sara"), 10, 1000);
    QCOMPARE(two.sync(conninfo(m_database, QStringLiteral("tablet2"))), QString());
    // One Sara; each machine's first child, never named, stays there.
    QCOMPARE(psql(m_database, QStringLiteral("SELECT string_agg(name, ',') FROM huroof_children")).out.trimmed(),
             QByteArray("Sara"));
    const QList<Answer> onTwo = history::answers(two.db(), two.childId(QStringLiteral("Sara")));
    QCOMPARE(onTwo.size(), 160);
    // Merged by time, each machine's in its own order.
    for (qsizetype i = 1; i < onTwo.size(); ++i)
        QVERIFY2(onTwo[i - 1].time <= onTwo[i].time, qPrintable(QStringLiteral("%1: %2 %3").arg(i).arg(onTwo[i - 1].time.toString(Qt::ISODateWithMs), onTwo[i].time.toString(Qt::ISODateWithMs))));
    QCOMPARE(onTwo.mid(0, 150), history::answers(one.db(), one.childId(QStringLiteral("Sara"))));

    // The first machine's history restored from the older copy: it sends
    // again what it has, fetches back what it had lost, doubles nothing.
    history::close(one.connection);
    QVERIFY(QFile::remove(one.path()));
    QFile::remove(one.path() + QStringLiteral("-wal"));
    QFile::remove(one.path() + QStringLiteral("-shm"));
    QVERIFY(QFile::copy(one.dir.filePath(QStringLiteral("backup.sqlite")), one.path()));
    QVERIFY(history::open(one.path(), one.connection).ok());
    QCOMPARE(history::unsentCount(one.db()), 100);
    int fetched = -1;
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1")), &fetched), QString());
    // New here: the 50 it had lost and the other machine's 10.
    QCOMPARE(fetched, 60);
    QCOMPARE(psql(m_database, QStringLiteral("SELECT count(*) FROM huroof_answers")).out.trimmed(), QByteArray("160"));
    QCOMPARE(history::answers(one.db(), one.childId(QStringLiteral("Sara"))), onTwo);
}

// The server killed with SIGKILL while a machine sends, in the middle of
// a batch, then started again: every answer arrives once, and those the
// server never committed are sent again.
void TestClass::nothingLostOrDoubledWhenTheServerDies()
{
    Machine one;
    one.play(QStringLiteral("Omar"), 3000);
    // A grown-up's long transaction holds the answers' table: the sending
    // stops inside a batch, where the kill finds it.
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), serverFolder());
    env.insert(QStringLiteral("PGPASSWORD"), kAdminPassword);
    holder.setProcessEnvironment(env);
    auto sending = std::async(std::launch::async, [&one, info = conninfo(m_database, QStringLiteral("tablet1"))] {
        // A connection of this thread's own, to the same history.
        const QString connection = history::uniqueConnection(QStringLiteral("sender"));
        history::open(one.path(), connection);
        classroom::Server server(info);
        QString error = server.connect().detail;
        if (error.isEmpty())
            error = server.push(QSqlDatabase::database(connection, false), 10);
        history::close(connection);
        return error;
    });
    const auto restartAtTheEnd = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
        if (psql(QStringLiteral("postgres"), QStringLiteral("SELECT 1")).code != 0)
            server("restart");
    });
    QTRY_VERIFY_WITH_TIMEOUT(history::unsentCount(one.db()) < 2990, 20000);
    holder.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-U"),
                                          QStringLiteral("huroof_admin"), QStringLiteral("-d"), m_database,
                                          QStringLiteral("-c"),
                                          QStringLiteral("BEGIN; LOCK TABLE huroof_answers IN SHARE MODE;"
                                                         " SELECT pg_sleep(120);")});
    QTRY_VERIFY_WITH_TIMEOUT(
        psql(m_database, QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted")).out.trimmed() != "0", 20000);
    server("crash");
    const QString error = sending.get();
    QVERIFY2(!error.isEmpty(), "the server died in the middle of sending");
    const int left = history::unsentCount(one.db());
    QVERIFY2(left > 0 && left < 2990, qPrintable(QString::number(left)));
    server("restart");
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1"))), QString());
    QCOMPARE(history::unsentCount(one.db()), 0);
    QCOMPARE(psql(m_database, QStringLiteral("SELECT count(*), count(DISTINCT id) FROM huroof_answers")).out.trimmed(),
             QByteArray("3000|3000"));
}

// The server takes a batch and then refuses its commit: nothing is marked
// sent, and it all goes once the server takes it again.
void TestClass::aCommitRefusedLeavesEverythingToSend()
{
    Machine one;
    one.play(QStringLiteral("Omar"), 50);
    QCOMPARE(psql(m_database, QStringLiteral(
                 "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS"
                 " $$ BEGIN RAISE EXCEPTION 'refused at commit'; END $$;"
                 "CREATE CONSTRAINT TRIGGER refuse AFTER INSERT ON huroof_answers"
                 " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION refuse();")).code, 0);
    QVERIFY(!one.sync(conninfo(m_database, QStringLiteral("tablet1"))).isEmpty());
    QCOMPARE(history::unsentCount(one.db()), 50);
    QCOMPARE(psql(m_database, QStringLiteral("DROP TRIGGER refuse ON huroof_answers")).code, 0);
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1"))), QString());
    QCOMPARE(history::unsentCount(one.db()), 0);
    QCOMPARE(psql(m_database, QStringLiteral("SELECT count(*), count(DISTINCT id) FROM huroof_answers")).out.trimmed(),
             QByteArray("50|50"));
}

// A name as a grown-up typed it: quotes, right-to-left marks, 1,000
// letters; the server gets it as a value, never as SQL.
void TestClass::namesAreKeptAsGiven()
{
    const QStringList names{QStringLiteral("O'Brien\"; DROP TABLE huroof_answers; --"),
                            QString::fromUtf8("\u200fسارة\u200e (٢)"), QString(1000, QChar(0x0628))};
    Machine one;
    for (const QString &name : names)
        one.play(name, 3);
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1"))), QString());
    Machine two;
    QCOMPARE(two.sync(conninfo(m_database, QStringLiteral("tablet2"))), QString());
    for (const QString &name : names) {
        QVERIFY2(two.childId(name) > 0, qPrintable(name.left(40)));
        const QList<Answer> there = history::answers(two.db(), two.childId(name));
        const QList<Answer> here = history::answers(one.db(), one.childId(name));
        QCOMPARE(there.size(), here.size());
        for (qsizetype i = 0; i < here.size(); ++i) {
            QCOMPARE(there[i].time, here[i].time);
            QCOMPARE(there[i].seconds, here[i].seconds);
            QCOMPARE(there[i].vowel, here[i].vowel);
            QCOMPARE(there[i].inPlay, here[i].inPlay);
            QCOMPARE(there[i].mode, here[i].mode);
            QCOMPARE(there[i], here[i]);
        }
    }
}

// A machine of another class sees none of this one's; no machine changes
// or deletes an answer; a teacher reads and writes nothing.
void TestClass::eachClassKeepsToItself()
{
    Machine one;
    one.play(QStringLiteral("Sara"), 5);
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1"))), QString());
    const auto as = [this](const char *login, const char *sql) {
        return psql(m_database, QString::fromLatin1(sql), QString::fromLatin1(login), QStringLiteral("pw"));
    };
    QCOMPARE(as("other", "SELECT count(*) FROM huroof_answers").out.trimmed(), QByteArray("0"));
    QCOMPARE(as("other", "SELECT count(*) FROM huroof_children").out.trimmed(), QByteArray("0"));
    QCOMPARE(as("teacher", "SELECT count(*) FROM huroof_answers").out.trimmed(), QByteArray("5"));
    for (const char *login : {"tablet1", "other", "teacher"}) {
        for (const char *sql : {"UPDATE huroof_answers SET asked = 1", "DELETE FROM huroof_answers",
                                "UPDATE huroof_children SET name = 'x'", "DELETE FROM huroof_classes"}) {
            const ProgramRun run = as(login, sql);
            QVERIFY2(run.code != 0 && run.err.contains("permission denied"), qPrintable(QStringLiteral("%1: %2").arg(login, sql)));
        }
    }
    // An answer put in the other class's name, or as another machine's.
    const ProgramRun smuggled = as("other",
        "INSERT INTO huroof_answers (id, class_id, child_id, machine_id, time, asked, clicked, \"right\", wrong_tries,"
        " seconds, board_order, mode) SELECT gen_random_uuid(), c.class_id, c.id, m.id, now(), 1, 1, true, 0, 1,"
        " 'alphabetical', 'contest' FROM huroof_children c, huroof_machines m");
    QVERIFY(smuggled.code != 0 || psql(m_database, QStringLiteral("SELECT count(*) FROM huroof_answers")).out.trimmed() == "5");
    QCOMPARE(psql(m_database, QStringLiteral("SELECT count(*) FROM huroof_answers")).out.trimmed(), QByteArray("5"));
}

// The class view, worked out by the server: "known" as practice says it
// on the machines, the last play, the questions of the last seven days,
// the machines played on; a child who never played has a row too.
void TestClass::theTeacherSeesTheClass()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto answer = [](Machine &m, const QString &child, QDateTime time, int asked, int clicked, int wrongTries) {
        const std::optional<int> id = history::addChild(m.db(), child);
        QVERIFY(id && history::setCurrentChild(m.db(), *id));
        Answer a;
        a.time = time;
        a.asked = asked;
        a.clicked = clicked;
        a.right = asked == clicked;
        a.wrongTries = wrongTries;
        QCOMPARE(history::add(m.db(), a), QString());
    };
    Machine one;
    Machine two;
    // ب found at once after days away, three times: known. ت missed.
    for (int daysAgo : {9, 6, 3})
        answer(one, QStringLiteral("Sara"), now.addDays(-daysAgo), 2, 2, 0);
    answer(one, QStringLiteral("Sara"), now.addDays(-3).addSecs(60), 3, 4, 0);
    answer(one, QStringLiteral("Sara"), now.addDays(-3).addSecs(70), 3, 3, 1);
    answer(two, QStringLiteral("Sara"), now.addSecs(-3600), 5, 5, 0);
    QVERIFY(history::addChild(two.db(), QStringLiteral("Omar, \"the quick\"")));
    QCOMPARE(one.sync(conninfo(m_database, QStringLiteral("tablet1"))), QString());
    QCOMPARE(two.sync(conninfo(m_database, QStringLiteral("tablet2"))), QString());
    // Each machine says what it knows of the child, the one that has every
    // answer last.
    for (Machine *m : {&one, &two}) {
        classroom::Server server(conninfo(m_database, m == &one ? QStringLiteral("tablet1") : QStringLiteral("tablet2")));
        QVERIFY(server.connect().ok());
        QCOMPARE(server.fetch(m->db(), 100), QString());
        QCOMPARE(server.pushKnown(m->db()), QString());
    }

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("HUROOF_CLASS"), QStringLiteral("host=%1 dbname=%2 user=teacher").arg(serverFolder(), m_database));
    env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("pw"));
    const ProgramRun run = runProgram(QStringLiteral(HUROOF_EXECUTABLE), {QStringLiteral("--class-report"), QStringLiteral("-")}, env);
    QVERIFY2(run.code == 0, run.err.constData());
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("child,known,last_played,questions_7d,machines"));
    QCOMPARE(lines[1], QStringLiteral("\"Omar, \"\"the quick\"\"\",0,,0,0"));
    // Sara: ب known; in the last 7 days the questions of day 6, day 3 (two)
    // and today, on both machines.
    QCOMPARE(lines[2], QStringLiteral("Sara,1,%1,4,2").arg(history::timeText(now.addSecs(-3600))));
    // As the machines themselves say it.
    practice::Scheduler scheduler = replayed(history::answers(two.db(), two.childId(QStringLiteral("Sara"))), false,
                                             now.toSecsSinceEpoch());
    QVERIFY(scheduler.isKnown(1));
    QCOMPARE(scheduler.knownCount(), 1);
    // A machine's login is no teacher: the same view of its own class.
    env.insert(QStringLiteral("HUROOF_CLASS"), QStringLiteral("host=%1 dbname=%2 user=other").arg(serverFolder(), m_database));
    const ProgramRun other = runProgram(QStringLiteral(HUROOF_EXECUTABLE), {QStringLiteral("--class-report"), QStringLiteral("-")}, env);
    QCOMPARE(other.out, QByteArray("child,known,last_played,questions_7d,machines\n"));
}

// A network that goes quiet: the server's address takes the connection and
// never says a word. The try ends, as unreachable, instead of holding the
// exchange for ever.
void TestClass::aServerThatNeverAnswersIsLeft()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    auto trying = std::async(std::launch::async, [port = silent.serverPort()] {
        classroom::Server server(QStringLiteral("host=127.0.0.1 port=%1 dbname=huroof user=tablet1 password=pw "
                                                "connect_timeout=2").arg(port));
        return server.connect();
    });
    QCOMPARE(trying.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const classroom::Link link = trying.get();
    QCOMPARE(link.trouble, classroom::Trouble::Unreachable);
}

QTEST_GUILESS_MAIN(TestClass)
#include "tst_class.moc"
