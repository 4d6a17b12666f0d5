// The class as a module of its own, loaded only when a class is set or
// asked for: the command line's class tasks, and the exchange beside the
// child's window.
#include "class/classloader.h"
#include "class/classserver.h"
#include "class/classtasks.h"
#include "history/exchange.h"
#include "history/historydb.h"
#include "history/timetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
#include <random>
#include <thread>

namespace {

struct Class
{
    Q_DECLARE_TR_FUNCTIONS(Class)
};

void say(FILE *to, const QString &text)
{
    std::fprintf(to, "%s\n", qUtf8Printable(text));
}

// The local history, on a connection of this thread's; closed with it.
struct Local
{
    QString connection = history::uniqueConnection(QStringLiteral("class"));
    history::Opened opened;
    explicit Local(const QString &path)
        : opened(history::open(path, connection))
    {
    }
    ~Local() { history::close(connection); }
    QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }
};

int join(const QString &conninfo)
{
    classroom::Server server(conninfo);
    const classroom::Link link = server.connect();
    if (!link.ok()) {
        say(stderr, QStringLiteral("huroof: ") + classroom::describe(link));
        if (!link.detail.isEmpty())
            say(stderr, link.detail.trimmed());
        return 1;
    }
    Local local(history::defaultPath());
    if (!local.opened.ok()) {
        say(stderr, QStringLiteral("huroof: ") + Class::tr("The learning history cannot be opened: %1").arg(local.opened.error));
        return 1;
    }
    if (const QString error = classroom::keepJoined(conninfo, link, local.db()); !error.isEmpty()) {
        say(stderr, QStringLiteral("huroof: ") + error);
        return 1;
    }
    say(stdout, classroom::describe(link));
    if (link.kind == QLatin1String("teacher"))
        say(stdout, Class::tr("This login is a teacher's: it shows the class, and sends no answers."));
    return 0;
}

int leave()
{
    if (const QString error = classroom::forgetClass(); !error.isEmpty()) {
        say(stderr, QStringLiteral("huroof: ") + error);
        return 1;
    }
    say(stdout, Class::tr("This machine is in no class now; its history keeps every answer."));
    return 0;
}

int status(const QString &conninfo, bool exchange)
{
    if (conninfo.isEmpty()) {
        say(stderr, QStringLiteral("huroof: ") + Class::tr("This machine is in no class (huroof --join-class CONNINFO)."));
        return 1;
    }
    Local local(history::defaultPath());
    if (!local.opened.ok()) {
        say(stderr, QStringLiteral("huroof: ") + Class::tr("The learning history cannot be opened: %1").arg(local.opened.error));
        return 1;
    }
    classroom::Server server(conninfo);
    if (exchange) {
        const classroom::Round round = classroom::exchangeOnce(server, local.db());
        if (!round.ok()) {
            say(stderr, QStringLiteral("huroof: ") + round.message());
            return 1;
        }
        say(stdout, Class::tr("Sent %n answer(s)", "", round.sent) + QStringLiteral("; ")
                        + Class::tr("fetched %n answer(s) of the class.", "", round.fetched));
        return 0;
    }
    const classroom::Link link = server.connect();
    const classroom::Status kept = classroom::localStatus(local.db());
    say(stdout, Class::tr("Server: %1").arg(classroom::withoutPassword(conninfo)));
    say(stdout, Class::tr("Class: %1")
                    .arg(link.ok() ? link.className : kept.className.isEmpty() ? QStringLiteral("?") : kept.className));
    say(stdout, Class::tr("Waiting to be sent: %1").arg(kept.waiting));
    say(stdout, Class::tr("Last exchange: %1")
                    .arg(kept.lastExchange.isValid() ? kept.lastExchange.toLocalTime().toString(Qt::ISODate)
                                                     : Class::tr("never")));
    say(stdout, Class::tr("Last error: %1").arg(kept.lastError.isEmpty() ? Class::tr("none") : kept.lastError));
    if (!link.ok()) {
        say(stderr, QStringLiteral("huroof: ") + classroom::describe(link));
        return 1;
    }
    return 0;
}

int report(const QString &conninfo, const QString &file)
{
    if (conninfo.isEmpty()) {
        say(stderr, QStringLiteral("huroof: ") + Class::tr("This machine is in no class (huroof --join-class CONNINFO)."));
        return 1;
    }
    classroom::Server server(conninfo);
    const classroom::Link link = server.connect();
    if (!link.ok()) {
        say(stderr, QStringLiteral("huroof: ") + classroom::describe(link));
        return 1;
    }
    QString error;
    const std::optional<QList<classroom::Server::ChildRow>> rows = server.report(&error);
    if (!rows) {
        say(stderr, QStringLiteral("huroof: ") + error.trimmed());
        return 1;
    }
    QByteArray csv("child,known,last_played,questions_7d,machines\n");
    for (const classroom::Server::ChildRow &row : *rows) {
        csv += history::csvField(row.child).toUtf8() + ',' + QByteArray::number(row.known) + ','
            + (row.lastPlayed.isValid() ? history::timeText(row.lastPlayed).toUtf8() : QByteArray()) + ','
            + QByteArray::number(row.questions7d) + ',' + QByteArray::number(row.machines) + '\n';
    }
    if (file == QLatin1String("-")) {
        std::fwrite(csv.constData(), 1, std::size_t(csv.size()), stdout);
        return 0;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(csv) != csv.size() || !out.commit()) {
        say(stderr, QStringLiteral("huroof: ") + Class::tr("%1 cannot be written: %2").arg(file, out.errorString()));
        return 1;
    }
    return 0;
}

int printSql()
{
    QFile sql(QStringLiteral(":/class/class-server.sql"));
    if (!sql.open(QIODevice::ReadOnly))
        return 1;
    std::fwrite(sql.readAll().constData(), 1, std::size_t(sql.size()), stdout);
    return 0;
}

// The exchange beside the child's window: a round now, then every little
// while; after a failure, a wait that doubles up to five minutes.
class Exchange
{
public:
    Exchange(const QString &historyPath, const QString &conninfo)
        : m_thread([this, historyPath, conninfo] { run(historyPath, conninfo); })
    {
    }
    ~Exchange()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    bool stop(std::chrono::milliseconds longest)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        std::unique_lock lock(m_mutex);
        return m_wake.wait_for(lock, longest, [this] { return m_ended; });
    }

private:
    void run(const QString &historyPath, const QString &conninfo)
    {
        {
            Local local(historyPath);
            classroom::Server server(conninfo);
            std::mt19937 random(std::random_device{}());
            int failures = 0;
            while (!stopping()) {
                std::chrono::milliseconds wait{0};
                if (local.opened.ok() && classroom::exchangeOnce(server, local.db()).ok()) {
                    failures = 0;
                    wait = std::chrono::seconds(20);
                } else {
                    failures = std::min(failures + 1, 7);
                    wait = std::min<std::chrono::milliseconds>(std::chrono::seconds(5) * (1 << (failures - 1)),
                                                               std::chrono::minutes(5));
                }
                // Thirty machines started together do not knock together.
                wait += std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 2000)(random));
                std::unique_lock lock(m_mutex);
                m_wake.wait_for(lock, wait, [this] { return m_stopping; });
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_all();
    }

    bool stopping()
    {
        const std::lock_guard lock(m_mutex);
        return m_stopping;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_ended = false;
    std::thread m_thread;
};

} // namespace

extern "C" Q_DECL_EXPORT int huroofClassTask(int task, const QStringList &arguments)
{
    switch (ClassTask(task)) {
    case ClassTask::Join:
        return join(arguments.value(0));
    case ClassTask::Leave:
        return leave();
    case ClassTask::Status:
        return status(arguments.value(0), false);
    case ClassTask::Sync:
        return status(arguments.value(0), true);
    case ClassTask::Sql:
        return printSql();
    case ClassTask::Report:
        return report(arguments.value(0), arguments.value(1));
    }
    return 2;
}

extern "C" Q_DECL_EXPORT void *huroofClassExchangeStart(const QString &historyPath, const QString &conninfo)
{
    return new Exchange(historyPath, conninfo);
}

// Ends the exchange; when it does not end in time (a server that does not
// answer), it is left to the end of the process.
extern "C" Q_DECL_EXPORT bool huroofClassExchangeStop(void *exchange, int longestMilliseconds)
{
    auto *running = static_cast<Exchange *>(exchange);
    if (!running->stop(std::chrono::milliseconds(longestMilliseconds)))
        return false;
    delete running;
    return true;
}
