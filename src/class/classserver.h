#pragma once

// A class's server: a PostgreSQL database where the machines of a class
// meet (see class-server.sql). One Server is one connection, used on the
// thread that made it.

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace classroom {

// The server's schema this program knows.
inline constexpr int kServerSchema = 1;

enum class Trouble {
    None,
    Unreachable,   // no server at that address, or no answer in time
    WrongPassword, // the login or its password refused
    NoDatabase,    // no such database on the server
    NoTls,         // TLS asked for, and the server has none
    NoClass,       // the login belongs to no class (or the database has no class schema)
    NewerSchema,   // made by a later program: nothing is written to it
    Other,
};

struct Link
{
    Trouble trouble = Trouble::None;
    QString detail;    // the server's own words, for the log and the status
    QString className; // when linked
    QString kind;      // "machine" or "teacher"
    bool ok() const { return trouble == Trouble::None; }
};

// Where the fetches of a class's answers start.
extern const QString kFirstFetch;

// What went wrong, in the grown-up's language.
QString describe(const Link &link);

// A connection string as it is kept: every setting but the password.
QString withoutPassword(const QString &conninfo);

class Server
{
    Q_DECLARE_TR_FUNCTIONS(Server)

public:
    // `conninfo`: a libpq connection string ("host=… dbname=… user=…",
    // "service=NAME"); the password comes from ~/.pgpass or PGPASSWORD.
    explicit Server(const QString &conninfo);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // Connects (again, when the connection was lost) and checks the login.
    Link connect();
    QSqlDatabase db() const;

    // Puts this machine's children in the class, but those kept on this
    // machine alone: a name already in the class is that child (here it
    // takes the class's id), any other is added. The error, empty on
    // success.
    QString joinChildren(QSqlDatabase local);
    // Sends the answers `local` has not sent, in batches of `batch`, each
    // marked sent here once the server has committed it. The error, empty
    // when every answer is sent; `sent` counts them.
    QString push(QSqlDatabase local, int batch, int *sent = nullptr);
    // Keeps here the class's answers this history does not have, from
    // where the last fetch ended. The error, empty on success.
    QString fetch(QSqlDatabase local, int batch, int *fetched = nullptr);

    // Says which letters each child of the class this history has answers
    // of knows, as practice calls them known, where that changed since it
    // was last said. The error, empty on success.
    QString pushKnown(QSqlDatabase local);

    // The names of the class's children; no value on an error (in `error`).
    std::optional<QStringList> childNames(QString *error);

    // The class view, a row for each child of the class, worked out by the
    // server; no value on an error (in `error`).
    struct ChildRow
    {
        QString child;
        int known = 0;
        QDateTime lastPlayed; // invalid: never played
        qint64 questions7d = 0;
        qint64 machines = 0;
    };
    std::optional<QList<ChildRow>> report(QString *error);

private:
    // The class's id of a child, added to the class when it has none; empty
    // on an error.
    QString childInClass(const QString &uid, const QString &name, const QString &picture, QString *error);

    QString m_conninfo;
    QString m_connection;
    bool m_machineKnown = false;
    // "id here/name" → the class's id, for this connection's life.
    QHash<QString, QString> m_classUids;
};

} // namespace classroom
