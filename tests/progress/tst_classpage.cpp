// The progress window's Class page against a real PostgreSQL server,
// private to these tests: testing a connection, what joining will do with
// this machine's children, joining, sending, leaving, a teacher's view.
#include "history/exchange.h"
#include "history/historydb.h"
#include "platform/settingsfile.h"
#include "progress/classpage.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/program.h"

namespace {

const QString kAdminPassword = QStringLiteral("huroof-test-admin");

QString serverFolder()
{
    return qEnvironmentVariable("HUROOF_PG");
}

ProgramRun psql(const QString &database, const QString &sql)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), serverFolder());
    env.insert(QStringLiteral("PGPASSWORD"), kAdminPassword);
    return runProgram(QStringLiteral("psql"),
                      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                       QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-U"),
                       QStringLiteral("huroof_admin"), QStringLiteral("-d"), database, QStringLiteral("-c"), sql},
                      env);
}

QString keptServer()
{
    const std::unique_ptr<QSettings> settings = openSettings();
    return settings ? settings->value(QStringLiteral("class/server")).toString() : QString();
}

// What the joining table says of each child, by name.
QMap<QString, QString> joiningSays(const ClassPage &page)
{
    QMap<QString, QString> said;
    const QTableWidget *t = page.joiningTable();
    for (int r = 0; r < t->rowCount(); ++r)
        said.insert(t->item(r, 0)->text(), t->item(r, 1)->text());
    return said;
}

} // namespace

class TestClassPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void testSaysWhatIsWrong_data();
    void testSaysWhatIsWrong();
    void joiningSaysFirstWhatItDoes();
    void sendsAndLeaves();
    void aTeacherSeesTheClass();

private:
    QString conninfo(const QString &login, const QString &password = QStringLiteral("pw")) const
    {
        return QStringLiteral("host=%1 dbname=%2 user=%3 password=%4").arg(serverFolder(), m_database, login, password);
    }
    // Clicks and waits for the server's answer.
    void press(QPushButton *button)
    {
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->busy(), 20000);
    }
    void addChild(const QString &name, int answers = 0)
    {
        const std::optional<int> id = history::addChild(db(), name);
        QVERIFY(id);
        QVERIFY(history::setCurrentChild(db(), *id));
        for (int i = 0; i < answers; ++i) {
            Answer a;
            a.time = QDateTime::currentDateTimeUtc().addSecs(-60 * (i + 1));
            a.asked = 1 + i % 28;
            a.clicked = a.asked;
            a.right = true;
            a.wrongTries = 0;
            a.mode = Answer::Mode::Practice;
            QCOMPARE(history::add(db(), a), QString());
        }
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_connection, false); }

    QString m_database;
    int m_databases = 0;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_connection;
    std::unique_ptr<ClassPage> m_page;
};

void TestClassPage::initTestCase()
{
    QVERIFY2(!serverFolder().isEmpty(), "HUROOF_PG names the test server's folder");
    qunsetenv("HUROOF_CLASS");
}

// A database of its own for each test, set up as an admin would: the
// class 1A with its machine and its teacher, a login of no class.
void TestClassPage::init()
{
    m_database = QStringLiteral("classpage%1").arg(++m_databases);
    ProgramRun run = psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(m_database));
    QVERIFY2(run.code == 0, run.err.constData());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), serverFolder());
    env.insert(QStringLiteral("PGPASSWORD"), kAdminPassword);
    run = runProgram(QStringLiteral("psql"),
                     {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-U"), QStringLiteral("huroof_admin"),
                      QStringLiteral("-d"), m_database, QStringLiteral("-f"), QStringLiteral(HUROOF_CLASS_SQL)},
                     env);
    QVERIFY2(run.code == 0, run.err.constData());
    run = psql(m_database, QStringLiteral(
        "SELECT huroof_add_class('1A');"
        "DO $$ BEGIN"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'page_tablet') THEN"
        "  CREATE ROLE page_tablet LOGIN PASSWORD 'pw'; CREATE ROLE page_teacher LOGIN PASSWORD 'pw';"
        "  CREATE ROLE page_nobody LOGIN PASSWORD 'pw';"
        " END IF; END $$;"
        "SELECT huroof_allow('page_tablet', '1A', 'machine'); SELECT huroof_allow('page_teacher', '1A', 'teacher');"
        "INSERT INTO huroof_children (id, class_id, name)"
        " SELECT gen_random_uuid(), id, 'Sara' FROM huroof_classes WHERE name = '1A';"));
    QVERIFY2(run.code == 0, run.err.constData());

    m_home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
    m_connection = history::uniqueConnection(QStringLiteral("page-test"));
    QVERIFY(history::open(m_home->filePath(QStringLiteral("history.sqlite")), m_connection).ok());
    m_page = std::make_unique<ClassPage>(m_home->filePath(QStringLiteral("history.sqlite")), m_connection);
    m_page->show();
}

void TestClassPage::cleanup()
{
    m_page.reset();
    history::close(m_connection);
    m_home.reset();
    qunsetenv("XDG_CONFIG_HOME");
}

// Test says what is wrong as --join-class does; only what was tested, and
// answered, can be joined.
void TestClassPage::testSaysWhatIsWrong_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("said");
    QTest::newRow("a machine's login") << "page_tablet" << "pw" << QString() << "The class 1A answers; this is a machine's login.";
    QTest::newRow("wrong password") << "page_tablet" << "nope" << QString() << "The server refused the login or its password.";
    QTest::newRow("no such database") << "page_tablet" << "pw" << "nodb" << "The server has no such database.";
    QTest::newRow("a login of no class") << "page_nobody" << "pw" << QString() << "This login belongs to no class on the server.";
}

void TestClassPage::testSaysWhatIsWrong()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, database);
    QFETCH(QString, said);
    QString text = conninfo(login, password);
    if (!database.isEmpty())
        text.replace(QStringLiteral("dbname=") + m_database, QStringLiteral("dbname=") + database);
    m_page->serverField()->setText(text);
    QVERIFY(!m_page->joinButton()->isEnabled());
    press(m_page->testButton());
    QVERIFY2(m_page->message().startsWith(said), qPrintable(m_page->message()));
    const bool ok = login == QLatin1String("page_tablet") && password == QLatin1String("pw") && database.isEmpty();
    QCOMPARE(m_page->joinButton()->isEnabled(), ok);
    QCOMPARE(m_page->joiningTable()->isVisibleTo(m_page.get()), ok);
    // A changed connection string is tested again before it is joined.
    QTest::keyClick(m_page->serverField(), Qt::Key_Space);
    QVERIFY(!m_page->joinButton()->isEnabled());
    // Nothing joined by a test.
    QCOMPARE(keptServer(), QString());
}

// Before joining, each of this machine's children with what joining does;
// a rename or "this machine only" changes it, and joining does what it said.
void TestClassPage::joiningSaysFirstWhatItDoes()
{
    addChild(QStringLiteral("Sara"));
    addChild(QStringLiteral("Omar"));
    addChild(QStringLiteral("Lina"));
    m_page->serverField()->setText(conninfo(QStringLiteral("page_tablet")));
    press(m_page->testButton());
    QMap<QString, QString> said = joiningSays(*m_page);
    QCOMPARE(said.value(QStringLiteral("Sara")), QStringLiteral("is the class's child of that name"));
    QCOMPARE(said.value(QStringLiteral("Omar")), QStringLiteral("is added to the class"));
    QCOMPARE(said.value(QStringLiteral("Lina")), QStringLiteral("is added to the class"));
    QCOMPARE(said.value(QStringLiteral("My child")), QStringLiteral("stays on this machine until given a name"));

    QTableWidget *t = m_page->joiningTable();
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 0)->text() == QLatin1String("Lina"))
            t->item(r, 2)->setCheckState(Qt::Checked);
        if (t->item(r, 0)->text() == QLatin1String("Omar"))
            t->item(r, 0)->setText(QStringLiteral("Omar K."));
    }
    QTRY_COMPARE(joiningSays(*m_page).value(QStringLiteral("Lina")), QStringLiteral("stays on this machine"));
    QCOMPARE(joiningSays(*m_page).value(QStringLiteral("Omar K.")), QStringLiteral("is added to the class"));
    // Kept in the history, not only shown.
    for (const history::ChildRow &row : history::childRows(db())) {
        QCOMPARE(row.hereOnly, row.name == QLatin1String("Lina"));
        QVERIFY(row.name != QLatin1String("Omar"));
    }

    press(m_page->joinButton());
    QVERIFY2(m_page->message().contains(QStringLiteral("1A")), qPrintable(m_page->message()));
    // Kept without its password, for the next starts.
    QCOMPARE(keptServer(), QStringLiteral("host=%1 dbname=%2 user=page_tablet").arg(serverFolder(), m_database));
    QVERIFY(!m_page->serverField()->text().contains(QStringLiteral("password")));
    QCOMPARE(psql(m_database, QStringLiteral("SELECT string_agg(name, ',' ORDER BY name) FROM huroof_children")).out.trimmed(),
             QByteArray("Omar K.,Sara"));
    QCOMPARE(m_page->statusTexts().value(0), QStringLiteral("1A"));
    QVERIFY(m_page->leaveButton()->isEnabled());
}

// Send and fetch now sends what waits, and says so in the status; Leave
// forgets the server and keeps every answer.
void TestClassPage::sendsAndLeaves()
{
    addChild(QStringLiteral("Omar"), 5);
    m_page->serverField()->setText(conninfo(QStringLiteral("page_tablet")));
    press(m_page->testButton());
    press(m_page->joinButton());
    QCOMPARE(m_page->statusTexts().value(2), QStringLiteral("5"));
    QCOMPARE(m_page->statusTexts().value(3), QStringLiteral("never"));
    press(m_page->syncButton());
    QVERIFY2(m_page->message().startsWith(QStringLiteral("Sent 5 answer")), qPrintable(m_page->message()));
    const QStringList status = m_page->statusTexts();
    QCOMPARE(status.value(1), QStringLiteral("a machine's: it sends its children's answers"));
    QCOMPARE(status.value(2), QStringLiteral("0"));
    QVERIFY(status.value(3) != QLatin1String("never"));
    QCOMPARE(status.value(4), QStringLiteral("none"));
    QCOMPARE(psql(m_database, QStringLiteral("SELECT count(*) FROM huroof_answers")).out.trimmed(), QByteArray("5"));

    QTest::mouseClick(m_page->leaveButton(), Qt::LeftButton);
    QCOMPARE(keptServer(), QString());
    QCOMPARE(m_page->statusTexts().value(0), QStringLiteral("none"));
    QVERIFY(!m_page->leaveButton()->isEnabled());
    QCOMPARE(history::answerCount(db(), *history::addChild(db(), QStringLiteral("Omar")), {}, history::Asked::Names), 5);
}

// A teacher's login shows the class as the server works it out, and lists
// no children to join.
void TestClassPage::aTeacherSeesTheClass()
{
    addChild(QStringLiteral("Omar"), 3);
    m_page->serverField()->setText(conninfo(QStringLiteral("page_tablet")));
    press(m_page->testButton());
    press(m_page->joinButton());
    press(m_page->syncButton());

    m_page->serverField()->setText(conninfo(QStringLiteral("page_teacher")));
    press(m_page->testButton());
    QVERIFY(!m_page->joiningTable()->isVisibleTo(m_page.get()));
    const QTableWidget *view = m_page->classView();
    QVERIFY(view->isVisibleTo(m_page.get()));
    QMap<QString, QStringList> rows;
    for (int r = 0; r < view->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < view->columnCount(); ++c)
            cells << view->item(r, c)->text();
        rows.insert(view->item(r, 0)->text(), cells);
    }
    QCOMPARE(rows.keys(), (QStringList{QStringLiteral("Omar"), QStringLiteral("Sara")}));
    QCOMPARE(rows[QStringLiteral("Omar")].value(2), QStringLiteral("3"));  // questions in 7 days
    QCOMPARE(rows[QStringLiteral("Omar")].value(3), QStringLiteral("1"));  // machines
    QCOMPARE(rows[QStringLiteral("Sara")].value(1), QStringLiteral("never"));
}

QTEST_MAIN(TestClassPage)
#include "tst_classpage.moc"
