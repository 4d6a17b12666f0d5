#pragma once

// What the history's own files share: plain statements and writers'
// transactions on a connection to the history.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <utility>

namespace history {

// The error, empty on success.
inline QString exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) ? QString() : q.lastError().text();
}

// A transaction that may write starts as a writer: BEGIN IMMEDIATE takes
// the write lock at once, waiting for another writer up to the busy
// timeout. A deferred transaction that reads first and writes later fails
// at once ("database is locked") when another process wrote in between.
// Rolled back unless committed.
class Writing
{
public:
    explicit Writing(QSqlDatabase db)
        : m_db(std::move(db))
    {
        QSqlQuery q(m_db);
        m_open = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        m_error = q.lastError();
    }
    ~Writing()
    {
        if (m_open)
            exec(m_db, QStringLiteral("ROLLBACK"));
    }
    Writing(const Writing &) = delete;
    Writing &operator=(const Writing &) = delete;

    bool started() const { return m_open; }
    QString error() const { return m_error.text(); }
    QSqlError sqlError() const { return m_error; }
    // The error, empty once the transaction is kept.
    QString commit()
    {
        const QString error = exec(m_db, QStringLiteral("COMMIT"));
        if (error.isEmpty())
            m_open = false;
        return error;
    }

private:
    QSqlDatabase m_db;
    QSqlError m_error;
    bool m_open = false;
};

} // namespace history
