#include "exchange.h"

#include "history/historydb.h"
#include "history/writing.h"

#include <QSqlQuery>
#include <QVariant>

namespace history {

namespace {

// The first child, under the name the program gave it ("My child" in each
// language it speaks), is every machine's: it stays here until a grown-up
// names it, or thirty tablets' children would be one child of the class.
const QString kTravels = QStringLiteral(
    " c.here_only = 0 AND NOT (c.id = %1 AND c.name IN ('My child', 'طفلي', 'Mon enfant')) ").arg(kDefaultChild);

const QString kAnswerColumns = QStringLiteral(
    "a.uid, c.uid, c.name, c.picture, a.origin, a.time, a.asked, a.clicked, a.right, a.wrong_tries, a.seconds,"
    " a.board_order, a.mode, a.vowel, a.word, a.in_play, a.id");


// The child of that id here, made (or found by name and given the id)
// when there is none; no value when neither can be.
std::optional<int> childHere(QSqlDatabase db, const Travelling &t)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id FROM children WHERE uid = ?"));
    q.addBindValue(t.childUid);
    if (q.exec() && q.next())
        return q.value(0).toInt();
    q.prepare(QStringLiteral("UPDATE children SET uid = ? WHERE name = ? AND here_only = 0"));
    q.addBindValue(t.childUid);
    q.addBindValue(t.childName);
    if (!q.exec())
        return std::nullopt;
    if (q.numRowsAffected() == 0) {
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO children (name, uid, picture) VALUES (?, ?, ?)"));
        q.addBindValue(t.childName);
        q.addBindValue(t.childUid);
        q.addBindValue(t.childPicture);
        if (!q.exec())
            return std::nullopt;
    }
    q.prepare(QStringLiteral("SELECT id FROM children WHERE uid = ?"));
    q.addBindValue(t.childUid);
    if (q.exec() && q.next())
        return q.value(0).toInt();
    return std::nullopt;
}

} // namespace

Travelling travellingOf(const QSqlQuery &q)
{
    Travelling t;
    t.uid = q.value(0).toString();
    t.childUid = q.value(1).toString();
    t.childName = q.value(2).toString();
    t.childPicture = q.value(3).toString();
    t.machine = q.value(4).toString();
    t.time = q.value(5).toString();
    t.asked = q.value(6).toInt();
    t.clicked = q.value(7).toInt();
    t.right = q.value(8).toInt() == 1;
    t.wrongTries = q.value(9).toInt();
    t.seconds = q.value(10).toDouble();
    t.order = q.value(11).toString();
    t.mode = q.value(12).toString();
    t.vowel = q.value(13).toString();
    t.word = q.value(14).toString();
    t.inPlay = q.value(15).toLongLong();
    return t;
}

QList<Travelling> unsent(QSqlDatabase db, int limit)
{
    QList<Travelling> list;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ") + kAnswerColumns
              + QStringLiteral(" FROM answers a JOIN children c ON c.id = a.child"
                               " WHERE a.sent = 0 AND") + kTravels + QStringLiteral("ORDER BY a.id LIMIT ?"));
    q.addBindValue(limit);
    if (!q.exec())
        return list;
    while (q.next()) {
        Travelling t = travellingOf(q);
        t.row = q.value(16).toLongLong();
        list.append(t);
    }
    return list;
}

int unsentCount(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM answers a JOIN children c ON c.id = a.child WHERE a.sent = 0 AND")
                  + kTravels)
            && q.next()
        ? q.value(0).toInt()
        : -1;
}

QString markSent(QSqlDatabase db, const QList<qint64> &rows)
{
    Writing writing(db);
    if (!writing.started())
        return writing.error();
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE answers SET sent = 1 WHERE id = ?"));
        for (const qint64 row : rows) {
            q.addBindValue(row);
            if (!q.exec())
                return q.lastError().text();
        }
    }
    return writing.commit();
}

QString adoptChildUid(QSqlDatabase db, const QString &name, const QString &uid)
{
    Writing writing(db);
    if (!writing.started())
        return writing.error();
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE children SET uid = ? WHERE name = ?"));
        q.addBindValue(uid);
        q.addBindValue(name);
        if (!q.exec())
            return q.lastError().text();
    }
    return writing.commit();
}

QString keepFetched(QSqlDatabase db, const QList<Travelling> &answers, const QString &cursorKey, const QString &cursor,
                    int *kept)
{
    int added = 0;
    Writing writing(db);
    if (!writing.started())
        return writing.error();
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO answers (time, child, asked, clicked, right, wrong_tries, seconds,"
                                 " board_order, mode, vowel, word, in_play, uid, origin, sent)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
        QString lastChild;
        int child = 0;
        for (const Travelling &t : answers) {
            if (t.childUid != lastChild) {
                const std::optional<int> here = childHere(db, t);
                if (!here)
                    return QStringLiteral("the child %1 cannot be kept").arg(t.childName);
                child = *here;
                lastChild = t.childUid;
            }
            q.addBindValue(t.time);
            q.addBindValue(child);
            q.addBindValue(t.asked);
            q.addBindValue(t.clicked);
            q.addBindValue(t.right ? 1 : 0);
            q.addBindValue(t.wrongTries);
            q.addBindValue(t.seconds);
            q.addBindValue(t.order);
            q.addBindValue(t.mode);
            q.addBindValue(t.vowel.isNull() ? QStringLiteral("") : t.vowel);
            q.addBindValue(t.word.isNull() ? QStringLiteral("") : t.word);
            q.addBindValue(t.inPlay);
            q.addBindValue(t.uid);
            q.addBindValue(t.machine);
            if (!q.exec())
                return q.lastError().text();
            added += q.numRowsAffected() > 0 ? 1 : 0;
        }
    }
    if (!cursorKey.isEmpty()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?)"
                                 " ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
        q.addBindValue(cursorKey);
        q.addBindValue(cursor);
        if (!q.exec())
            return q.lastError().text();
    }
    const QString error = writing.commit();
    if (error.isEmpty() && kept)
        *kept = added;
    return error;
}

std::optional<QString> setting(QSqlDatabase db, const QString &key)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    q.addBindValue(key);
    if (q.exec() && q.next())
        return q.value(0).toString();
    return std::nullopt;
}

QString setSetting(QSqlDatabase db, const QString &key, const QString &value)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?)"
                             " ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
    q.addBindValue(key);
    q.addBindValue(value);
    return q.exec() ? QString() : q.lastError().text();
}

std::optional<QString> machineId(QSqlDatabase db)
{
    const QString key = QStringLiteral("class:machine");
    if (std::optional<QString> id = setting(db, key))
        return id;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO settings (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(newUid());
    if (!q.exec())
        return std::nullopt;
    return setting(db, key);
}

QList<ChildRow> childRows(QSqlDatabase db)
{
    QList<ChildRow> rows;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT c.id, c.uid, c.name, c.picture, c.here_only, NOT (") + kTravels
                + QStringLiteral(") FROM children c ORDER BY c.id")))
        return rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toInt() == 1, q.value(5).toInt() == 1});
    return rows;
}

QString setHereOnly(QSqlDatabase db, int child, bool hereOnly)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE children SET here_only = ? WHERE id = ?"));
    q.addBindValue(hereOnly ? 1 : 0);
    q.addBindValue(child);
    return q.exec() ? QString() : q.lastError().text();
}

QString renameChild(QSqlDatabase db, int child, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("a child needs a name");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE children SET name = ? WHERE id = ?"));
    q.addBindValue(trimmed);
    q.addBindValue(child);
    return q.exec() ? QString() : q.lastError().text();
}

} // namespace history
