#pragma once

// What a machine does with its class, for the command line and the
// progress window's Class page alike: joining, leaving, one exchange, and
// what its history says of the class.

#include "class/classserver.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace history {
struct ChildRow;
}

namespace classroom {

// The history's settings of the class.
extern const QString kLastExchange;
extern const QString kLastError;
extern const QString kClassName;

// One exchange: the children, the answers sent, the class's fetched.
struct Round
{
    Link link;
    QString error;
    int sent = 0;
    int fetched = 0;
    bool ok() const { return link.ok() && error.isEmpty(); }
    // What went wrong, in the grown-up's language, with the server's words.
    QString message() const;
};

// A round with the server: a machine's login sends and fetches, a
// teacher's only reads. Its outcome is kept in `local` (kLastError,
// kLastExchange, kClassName).
Round exchangeOnce(Server &server, QSqlDatabase local);

// Keeps `conninfo`, without its password, as this machine's class in the
// settings file and in `local` (another server's answers are fetched from
// its beginning). The error, in the grown-up's language; empty on success.
QString keepJoined(const QString &conninfo, const Link &link, QSqlDatabase local);
// Forgets the class; the history keeps every answer. The error, empty on
// success.
QString forgetClass();

// What the history says of the class, without asking the server.
struct Status
{
    QString className;
    int waiting = 0;
    QDateTime lastExchange; // invalid: never
    QString lastError;
};
Status localStatus(QSqlDatabase local);

// What joining does with one of this machine's children.
struct JoinStep
{
    enum class What {
        SameChild, // the class has a child of this name: they are that child
        Added,     // added to the class
        StaysHere, // kept on this machine by a grown-up
        Unnamed,   // the first child, never named: stays here until named
    };
    int child = 0;
    QString name;
    What what = What::Added;
};
// `inClass`: the names of the class's children. In the order of `here`.
QList<JoinStep> joiningPlan(const QList<history::ChildRow> &here, const QStringList &inClass);

} // namespace classroom
