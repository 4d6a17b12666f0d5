#include "sqlitehistory.h"

#include "history/historydb.h"
#include "platform/fileidentity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <optional>

namespace {

// SQLite's count of the commits other connections made to the file, as
// this connection has seen them; -2 when it cannot be read.
qint64 dataVersion(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA data_version")) && q.next())
        return q.value(0).toLongLong();
    return -2;
}

// Before the history is made: the first child alone, whose answers they
// are until a grown-up names one, called as the history will call them.
Players firstChildAlone()
{
    return {{{history::kDefaultChild, QCoreApplication::translate("History", "My child"), {}}}, history::kDefaultChild};
}

} // namespace

SqliteHistory::SqliteHistory(QString path, Complaint complain)
    : m_path(std::move(path))
    , m_connection(history::uniqueConnection(QStringLiteral("answers")))
    , m_complain(std::move(complain))
{
}

SqliteHistory::~SqliteHistory()
{
    stop(std::chrono::milliseconds::max());
    if (m_thread.joinable())
        m_thread.join();
}

void SqliteHistory::record(const Answer &answer)
{
    push({answer, {}, {}, {}, 0, {}});
}

void SqliteHistory::recall(std::function<void(Recalled)> done)
{
    if (done)
        push({{}, std::move(done), {}, {}, 0, {}});
}

void SqliteHistory::changedElsewhere(std::function<void(bool)> done)
{
    if (done)
        push({{}, {}, std::move(done), {}, 0, {}});
}

void SqliteHistory::players(std::function<void(Players)> done)
{
    if (done) {
        Job job;
        job.players = std::move(done);
        push(std::move(job));
    }
}

void SqliteHistory::choosePlayer(int id)
{
    if (id > 0) {
        Job job;
        job.choose = id;
        push(std::move(job));
    }
}

void SqliteHistory::choosePlayerNamed(const QString &name)
{
    if (!name.trimmed().isEmpty()) {
        Job job;
        job.chooseName = name;
        push(std::move(job));
    }
}

void SqliteHistory::push(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_queue.push_back(std::move(job));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void SqliteHistory::waitUntilWritten()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return (m_queue.empty() && !m_writing) || m_finished || !m_thread.joinable(); });
}

bool SqliteHistory::stop(std::chrono::milliseconds within)
{
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_wake.notify_all();
    if (!m_thread.joinable())
        return true;
    const auto finished = [this] { return m_finished; };
    if (within == std::chrono::milliseconds::max()) {
        m_idle.wait(lock, finished);
        return true;
    }
    return m_idle.wait_for(lock, within, finished);
}

void SqliteHistory::complain(const QString &line)
{
    // Said once for each trouble, not once for each answer.
    if (line == m_lastComplaint)
        return;
    m_lastComplaint = line;
    if (m_complain)
        m_complain(line);
    else
        std::fprintf(stderr, "huroof: learning history: %s\n", qUtf8Printable(line));
}

void SqliteHistory::run()
{
    bool open = false;
    FileIdentity openedFile;
    // Where others' writing stood at the last reading made on this
    // connection; none (-1) before.
    qint64 readAt = -1;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_writing = false;
            m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                break; // stopping, everything written
            job = std::move(m_queue.front());
            m_queue.pop_front();
            m_writing = true;
        }
        // The progress window (another process) may have moved a damaged
        // history aside and started a new one: answers go to the new one,
        // not into the file kept aside.
        if (open && fileIdentity(m_path) != openedFile) {
            history::close(m_connection);
            open = false;
            readAt = -1;
        }
        if ((job.done || job.changed || job.players) && !open && !QFileInfo::exists(m_path)) {
            if (job.done)
                job.done({});
            else if (job.changed)
                job.changed(false);
            else
                job.players(firstChildAlone());
            continue;
        }
        if (!open) {
            // Tried again at each answer while it fails: a folder made
            // writable, or room made on the disk, brings the history back.
            const history::Opened opened = history::open(m_path, m_connection);
            if (!opened.movedAside.isEmpty())
                complain(QStringLiteral("%1 was damaged; kept as %2, a new history started").arg(m_path, opened.movedAside));
            if (!opened.ok()) {
                complain(QStringLiteral("cannot open it, answers are not kept: %1").arg(opened.error));
                history::close(m_connection);
                if (job.done)
                    job.done({});
                if (job.changed)
                    job.changed(false);
                if (job.players)
                    job.players({});
                continue;
            }
            open = true;
            openedFile = fileIdentity(m_path);
        }
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (job.changed) {
            job.changed(readAt < 0 || dataVersion(db) != readAt);
            continue;
        }
        if (job.players) {
            Players players;
            for (const history::Child &child : history::children(db))
                players.children.append({child.id, child.name, {}});
            players.playing = history::currentChild(db);
            job.players(std::move(players));
            continue;
        }
        if (!job.chooseName.isEmpty()) {
            const std::optional<int> child = history::addChild(db, job.chooseName);
            if (child)
                job.choose = *child;
            else
                complain(QStringLiteral("the child %1 could not be kept").arg(job.chooseName));
        }
        if (job.choose > 0) {
            if (!history::setCurrentChild(db, job.choose))
                complain(QStringLiteral("the child who plays could not be chosen"));
            // Chosen here, not elsewhere; yet practice must read the history
            // again, as after a choice in the progress window.
            readAt = -1;
            continue;
        }
        if (job.done) {
            // One reading: the child, its answers and where others' writing
            // stood, all of the same moment.
            QSqlQuery(db).exec(QStringLiteral("BEGIN"));
            Recalled recalled;
            readAt = dataVersion(db);
            const int child = history::currentChild(db);
            recalled.child = child;
            recalled.answers = history::answers(db, child);
            recalled.alphabetical = history::alphabeticalNewLetters(db, child);
            QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            job.done(std::move(recalled));
            continue;
        }
        const QString error = history::add(db, job.answer);
        if (!error.isEmpty())
            complain(QStringLiteral("an answer could not be kept: %1").arg(error));
        else
            m_lastComplaint.clear();
    }
    history::close(m_connection);
    std::lock_guard lock(m_mutex);
    m_writing = false;
    m_finished = true;
    m_idle.notify_all();
}
