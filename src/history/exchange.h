#pragma once

// What the history gives a class's server and takes from it: the answers
// not yet sent, those of the class's children fetched from other machines,
// and the few things the exchange keeps (this machine's id, where the next
// fetch starts, how the last exchange went). Every write is a short
// writer's transaction of its own, so that the child's window never waits
// long for the file.

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>

namespace history {

// An answer as it travels between a machine and the class's server.
struct Travelling
{
    qint64 row = 0;        // here: its row in the history (sent answers)
    QString uid;           // the answer's own id
    QString childUid;
    QString childName;
    QString childPicture;
    QString machine;       // the machine that kept it first (fetched answers)
    // The answer's columns as the history keeps them: a mode or order a
    // later program adds travels unchanged.
    QString time;          // UTC, as history::timeText() writes it
    int asked = 0;
    int clicked = 0;
    bool right = false;
    int wrongTries = 0;
    double seconds = 0;
    QString order;
    QString mode;
    QString vowel;
    QString word;
    qint64 inPlay = 0;
};

// An answer from a row whose first sixteen columns are, in order: its id,
// its child's id, name and picture, the machine that kept it first, then
// time, asked, clicked, right, wrong_tries, seconds, board_order, mode,
// vowel, word, in_play (as the history and the class's server both read
// them). Its `row` is the caller's.
Travelling travellingOf(const QSqlQuery &q);

// The answers not yet sent, oldest first, at most `limit`, of the children
// who do not stay on this machine (see ChildRow::staysHere).
QList<Travelling> unsent(QSqlDatabase db, int limit);
int unsentCount(QSqlDatabase db);
// Marks them sent. The error, empty on success.
QString markSent(QSqlDatabase db, const QList<qint64> &rows);

// A child's id is changed to the one the class knows them by (a child of
// the same name in the class is that child). The error, empty on success.
QString adoptChildUid(QSqlDatabase db, const QString &name, const QString &uid);

// Keeps answers fetched from the class, and `cursor` under `cursorKey` in
// the same transaction: an answer already here is passed over; a child not
// yet here is added (a child of the same name here is that child). The
// error, empty on success.
// `kept` counts the answers new here.
QString keepFetched(QSqlDatabase db, const QList<Travelling> &answers, const QString &cursorKey, const QString &cursor,
                    int *kept = nullptr);

// The history's settings of the exchange; no value when not set.
std::optional<QString> setting(QSqlDatabase db, const QString &key);
QString setSetting(QSqlDatabase db, const QString &key, const QString &value);

// This machine's id in a class, made the first time it is asked for.
std::optional<QString> machineId(QSqlDatabase db);

struct ChildRow
{
    int id = 0;
    QString uid;
    QString name;
    QString picture;
    bool hereOnly = false;
    // Stays on this machine: kept here by a grown-up, or the first child
    // under the name the program gave it.
    bool staysHere = false;
};
QList<ChildRow> childRows(QSqlDatabase db);
QString setHereOnly(QSqlDatabase db, int child, bool hereOnly);
QString renameChild(QSqlDatabase db, int child, const QString &name);

} // namespace history
