#include "classserver.h"

#include "history/exchange.h"
#include "history/historydb.h"
#include "history/timetext.h"
#include "practice/fromhistory.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

namespace classroom {

namespace {

using Setting = std::pair<QString, QString>;

// A libpq connection string's settings: key = value, a value in single
// quotes when it holds spaces (\' and \\ inside). No value when it cannot
// be read.
std::optional<std::vector<Setting>> settingsOf(const QString &conninfo)
{
    std::vector<Setting> settings;
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < conninfo.size() && conninfo[i].isSpace())
            ++i;
    };
    for (;;) {
        skipSpaces();
        if (i >= conninfo.size())
            return settings;
        QString key;
        while (i < conninfo.size() && conninfo[i] != u'=' && !conninfo[i].isSpace())
            key += conninfo[i++];
        skipSpaces();
        if (key.isEmpty() || i >= conninfo.size() || conninfo[i] != u'=')
            return std::nullopt;
        ++i;
        skipSpaces();
        QString value;
        if (i < conninfo.size() && conninfo[i] == u'\'') {
            ++i;
            bool closed = false;
            while (i < conninfo.size()) {
                if (conninfo[i] == u'\\' && i + 1 < conninfo.size()) {
                    value += conninfo[i + 1];
                    i += 2;
                } else if (conninfo[i] == u'\'') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    value += conninfo[i++];
                }
            }
            if (!closed)
                return std::nullopt;
        } else {
            while (i < conninfo.size() && !conninfo[i].isSpace())
                value += conninfo[i++];
        }
        settings.emplace_back(key, value);
    }
}

QString conninfoOf(const std::vector<Setting> &settings)
{
    QStringList parts;
    for (const auto &[key, value] : settings) {
        QString quoted = value;
        quoted.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
        const bool plain = !value.isEmpty() && !value.contains(QLatin1Char(' ')) && quoted == value;
        parts << key + QLatin1Char('=') + (plain ? value : QLatin1Char('\'') + quoted + QLatin1Char('\''));
    }
    return parts.join(QLatin1Char(' '));
}

bool has(const std::vector<Setting> &settings, const QString &key)
{
    return std::any_of(settings.begin(), settings.end(), [&](const Setting &s) { return s.first == key; });
}

// The connection's bounds, where the grown-up's string sets none: a
// server that does not answer, or a network that goes quiet, ends a try in
// seconds rather than holding the exchange for ever.
QString bounded(const QString &conninfo)
{
    std::vector<Setting> settings = settingsOf(conninfo).value_or(std::vector<Setting>{});
    for (const auto &[key, value] :
         {Setting{QStringLiteral("connect_timeout"), QStringLiteral("10")},
          Setting{QStringLiteral("keepalives_idle"), QStringLiteral("10")},
          Setting{QStringLiteral("keepalives_interval"), QStringLiteral("5")},
          Setting{QStringLiteral("keepalives_count"), QStringLiteral("3")},
          Setting{QStringLiteral("tcp_user_timeout"), QStringLiteral("30000")},
          Setting{QStringLiteral("application_name"), QStringLiteral("huroof")}}) {
        if (!has(settings, key))
            settings.emplace_back(key, value);
    }
    return conninfoOf(settings);
}

Trouble troubleOf(const QString &text)
{
    const auto says = [&text](const char *words) { return text.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (says("password authentication failed") || says("no password supplied") || says("authentication failed"))
        return Trouble::WrongPassword;
    if (says("server does not support SSL"))
        return Trouble::NoTls;
    if (says("database \"") && says("does not exist"))
        return Trouble::NoDatabase;
    if (says("could not connect") || says("connection refused") || says("no such file or directory")
        || says("timeout expired") || says("could not translate host name") || says("server closed the connection")
        || says("connection to server") || says("no connection to the server") || says("terminating connection"))
        return Trouble::Unreachable;
    return Trouble::Other;
}

std::atomic<int> connections{0};

} // namespace

const QString kFirstFetch = QStringLiteral(
    "0/00000000-0000-0000-0000-000000000000/0/00000000-0000-0000-0000-000000000000");

namespace {

} // namespace

QString withoutPassword(const QString &conninfo)
{
    std::optional<std::vector<Setting>> settings = settingsOf(conninfo);
    if (!settings)
        return {};
    std::erase_if(*settings, [](const Setting &s) { return s.first == QLatin1String("password"); });
    return conninfoOf(*settings);
}

QString describe(const Link &link)
{
    switch (link.trouble) {
    case Trouble::None:
        return Server::tr("Joined to the class %1.").arg(link.className);
    case Trouble::Unreachable:
        return Server::tr("The class's server cannot be reached.");
    case Trouble::WrongPassword:
        return Server::tr("The server refused the login or its password.");
    case Trouble::NoDatabase:
        return Server::tr("The server has no such database.");
    case Trouble::NoTls:
        return Server::tr("The server does not offer the encrypted connection asked for.");
    case Trouble::NoClass:
        return Server::tr("This login belongs to no class on the server.");
    case Trouble::NewerSchema:
        return Server::tr("The class's server was set up by a later version of the program: update this one.");
    case Trouble::Other:
        break;
    }
    return Server::tr("The class's server answered: %1").arg(link.detail);
}

Server::Server(const QString &conninfo)
    : m_conninfo(bounded(conninfo))
    , m_connection(QStringLiteral("class-server-%1").arg(++connections))
{
}

Server::~Server()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase Server::db() const
{
    return QSqlDatabase::database(m_connection, false);
}

Link Server::connect()
{
    if (!settingsOf(m_conninfo))
        return {Trouble::Other, tr("the connection string cannot be read"), {}, {}};
    QSqlDatabase db = QSqlDatabase::contains(m_connection) ? QSqlDatabase::database(m_connection, false)
                                                            : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    if (!db.isValid())
        return {Trouble::Other, tr("the PostgreSQL driver is missing"), {}, {}};
    if (db.isOpen()) {
        QSqlQuery ping(db);
        if (!ping.exec(QStringLiteral("SELECT 1")))
            db.close();
    }
    if (!db.isOpen()) {
        // Every setting is the connection string's; Qt passes its options
        // to libpq as they are.
        db.setConnectOptions(m_conninfo);
        if (!db.open()) {
            // The server's and libpq's words, without the driver's own
            // "Unable to connect" after them.
            const QString text = db.lastError().databaseText().trimmed();
            return {troubleOf(db.lastError().text()), text.isEmpty() ? db.lastError().text() : text, {}, {}};
        }
        m_machineKnown = false;
        m_classUids.clear();
        QSqlQuery set(db);
        // A statement the server sits on ends; the exchange tries again later.
        set.exec(QStringLiteral("SET statement_timeout = '60s'"));
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT version FROM huroof_schema"))) {
        const QString text = q.lastError().text();
        const Trouble trouble = troubleOf(text);
        return {trouble == Trouble::Other ? Trouble::NoClass : trouble, text, {}, {}};
    }
    if (!q.next())
        return {Trouble::NoClass, tr("the server's schema has no version"), {}, {}};
    if (q.value(0).toInt() > kServerSchema)
        return {Trouble::NewerSchema, tr("schema %1").arg(q.value(0).toInt()), {}, {}};
    if (!q.exec(QStringLiteral("SELECT class_name, kind FROM huroof_whoami()")))
        return {troubleOf(q.lastError().text()), q.lastError().text(), {}, {}};
    if (!q.next())
        return {Trouble::NoClass, {}, {}, {}};
    return {Trouble::None, {}, q.value(0).toString(), q.value(1).toString()};
}

namespace {

QString errorOf(const QSqlQuery &q)
{
    return q.lastError().text();
}

} // namespace

QString Server::childInClass(const QString &uid, const QString &name, const QString &picture, QString *error)
{
    // Asked once a connection: a child of the class stays that child.
    const QString seen = m_classUids.value(uid + QLatin1Char('/') + name);
    if (!seen.isEmpty())
        return seen;
    // A child of the same name in the class is that child: the insert
    // does nothing, and the class's id is the one read.
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO huroof_children (id, class_id, name, picture)"
                             " VALUES (?::uuid, huroof_class(), ?, ?) ON CONFLICT DO NOTHING"));
    q.addBindValue(uid);
    q.addBindValue(name);
    q.addBindValue(picture);
    if (!q.exec()) {
        *error = errorOf(q);
        return {};
    }
    q.prepare(QStringLiteral("SELECT id FROM huroof_children WHERE class_id = huroof_class() AND name = ?"));
    q.addBindValue(name);
    if (!q.exec() || !q.next()) {
        *error = q.lastError().isValid() ? errorOf(q) : tr("the child %1 is not in the class").arg(name);
        return {};
    }
    const QString id = q.value(0).toString();
    m_classUids.insert(uid + QLatin1Char('/') + name, id);
    m_classUids.insert(id + QLatin1Char('/') + name, id);
    return id;
}

QString Server::joinChildren(QSqlDatabase local)
{
    for (const history::ChildRow &child : history::childRows(local)) {
        if (child.staysHere)
            continue;
        QString error;
        const QString id = childInClass(child.uid, child.name, child.picture, &error);
        if (id.isEmpty())
            return error;
        if (id != child.uid) {
            if (const QString adopted = history::adoptChildUid(local, child.name, id); !adopted.isEmpty())
                return adopted;
        }
    }
    return {};
}

QString Server::push(QSqlDatabase local, int batch, int *sent)
{
    if (sent)
        *sent = 0;
    const std::optional<QString> machine = history::machineId(local);
    if (!machine)
        return tr("this machine's id cannot be kept");
    QSqlDatabase server = db();
    for (;;) {
        const QList<history::Travelling> rows = history::unsent(local, batch);
        if (rows.isEmpty())
            return {};
        if (!server.transaction())
            return server.lastError().text();
        QSqlQuery q(server);
        if (!m_machineKnown) {
            q.prepare(QStringLiteral("INSERT INTO huroof_machines (id, class_id, name) VALUES (?::uuid, huroof_class(), ?)"
                                     " ON CONFLICT (id) DO NOTHING"));
            q.addBindValue(*machine);
            q.addBindValue(QSysInfo::machineHostName());
            if (!q.exec()) {
                server.rollback();
                return errorOf(q);
            }
        }
        // Each child of the batch, as the class knows them.
        std::vector<std::pair<QString, QString>> adopted; // name, the class's id
        QHash<QString, QString> classUid;                  // here's id → the class's
        for (const history::Travelling &t : rows) {
            if (classUid.contains(t.childUid))
                continue;
            QString error;
            const QString id = childInClass(t.childUid, t.childName, t.childPicture, &error);
            if (id.isEmpty()) {
                server.rollback();
                return error;
            }
            classUid.insert(t.childUid, id);
            if (id != t.childUid)
                adopted.emplace_back(t.childName, id);
        }
        QJsonArray answers;
        for (const history::Travelling &t : rows) {
            answers.append(QJsonObject{
                {QStringLiteral("id"), t.uid},
                {QStringLiteral("child_id"), classUid.value(t.childUid)},
                {QStringLiteral("time"), t.time},
                {QStringLiteral("asked"), t.asked},
                {QStringLiteral("clicked"), t.clicked},
                {QStringLiteral("right"), t.right},
                {QStringLiteral("wrong_tries"), t.wrongTries},
                {QStringLiteral("seconds"), t.seconds},
                {QStringLiteral("board_order"), t.order},
                {QStringLiteral("mode"), t.mode},
                {QStringLiteral("vowel"), t.vowel},
                {QStringLiteral("word"), t.word},
                {QStringLiteral("in_play"), double(t.inPlay)},
                {QStringLiteral("seq"), double(t.row)},
            });
        }
        // The batch as one value: the rows are the server's to read, never
        // text put into a statement.
        q.prepare(QStringLiteral(
            "INSERT INTO huroof_answers (id, class_id, child_id, machine_id, time, asked, clicked, \"right\", wrong_tries,"
            " seconds, board_order, mode, vowel, word, in_play, seq)"
            " SELECT r.id, (SELECT huroof_class()), r.child_id, ?::uuid, r.time, r.asked, r.clicked, r.\"right\", r.wrong_tries,"
            " r.seconds, r.board_order, r.mode, r.vowel, r.word, r.in_play, r.seq"
            " FROM json_to_recordset(?::json) AS r(id uuid, child_id uuid, time timestamptz, asked smallint,"
            " clicked smallint, \"right\" boolean, wrong_tries integer, seconds double precision, board_order text,"
            " mode text, vowel text, word text, in_play bigint, seq bigint)"
            " ON CONFLICT (id) DO NOTHING"));
        q.addBindValue(*machine);
        q.addBindValue(QString::fromUtf8(QJsonDocument(answers).toJson(QJsonDocument::Compact)));
        if (!q.exec()) {
            const QString error = errorOf(q);
            server.rollback();
            return error;
        }
        if (!server.commit())
            return server.lastError().text();
        m_machineKnown = true;
        // Kept by the server: said here, in short writes of their own.
        for (const auto &[name, id] : adopted) {
            if (const QString error = history::adoptChildUid(local, name, id); !error.isEmpty())
                return error;
        }
        QList<qint64> done;
        done.reserve(rows.size());
        for (const history::Travelling &t : rows)
            done.append(t.row);
        if (const QString error = history::markSent(local, done); !error.isEmpty())
            return error;
        if (sent)
            *sent += int(rows.size());
    }
}

QString Server::fetch(QSqlDatabase local, int batch, int *fetched)
{
    if (fetched)
        *fetched = 0;
    const QString cursorKey = QStringLiteral("class:cursor");
    const QString machine = history::machineId(local).value_or(QString());
    QSqlDatabase server = db();
    for (;;) {
        const QStringList cursor =
            history::setting(local, cursorKey).value_or(kFirstFetch).split(u'/');
        if (cursor.size() != 4)
            return tr("where the last fetch ended cannot be read");
        QSqlQuery q(server);
        q.setForwardOnly(true);
        // Only transactions that have ended are read (those before the
        // snapshot's xmin): an answer whose batch was still being written
        // when a later one was read is not passed over.
        q.prepare(QStringLiteral(
            "SELECT a.id, c.id, c.name, c.picture, a.machine_id,"
            " to_char(a.time AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), a.asked, a.clicked, a.\"right\","
            " a.wrong_tries, a.seconds, a.board_order, a.mode, a.vowel, a.word, a.in_play, a.tx::text, a.seq"
            " FROM huroof_answers a JOIN huroof_children c ON c.id = a.child_id"
            " WHERE a.class_id = (SELECT huroof_class())"
            " AND (a.tx, a.machine_id, a.seq, a.id) > (?::xid8, ?::uuid, ?::bigint, ?::uuid)"
            " AND a.tx < pg_snapshot_xmin(pg_current_snapshot())"
            " ORDER BY a.tx, a.machine_id, a.seq, a.id LIMIT ?"));
        for (const QString &part : cursor)
            q.addBindValue(part);
        q.addBindValue(batch);
        if (!q.exec())
            return errorOf(q);
        QList<history::Travelling> rows;
        QString last;
        while (q.next()) {
            history::Travelling t = history::travellingOf(q);
            // Each machine's answers in the order it kept them.
            last = QStringList{q.value(16).toString(), t.machine, q.value(17).toString(), t.uid}.join(u'/');
            // This machine's own, back from the class (its history restored
            // from an older copy): kept as its own.
            if (t.machine == machine)
                t.machine.clear();
            rows.append(t);
        }
        if (rows.isEmpty())
            return {};
        int kept = 0;
        if (const QString error = history::keepFetched(local, rows, cursorKey, last, &kept); !error.isEmpty())
            return error;
        // Its own answers come back too, and are not new here.
        if (fetched)
            *fetched += kept;
        if (rows.size() < batch)
            return {};
    }
}

QString Server::pushKnown(QSqlDatabase local)
{
    const std::optional<QString> machine = history::machineId(local);
    if (!machine)
        return tr("this machine's id cannot be kept");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const history::ChildRow &child : history::childRows(local)) {
        if (child.staysHere)
            continue;
        const QList<Answer> answers = history::answers(local, child.id);
        if (answers.isEmpty())
            continue;
        QDateTime last;
        for (const Answer &a : answers)
            last = std::max(last, a.time);
        practice::Scheduler scheduler = replayed(answers, history::alphabeticalNewLetters(local, child.id), now);
        scheduler.start();
        quint32 letters = 0;
        for (int k = 0; k < practice::kLetters; ++k) {
            if (scheduler.isKnown(k))
                letters |= 1u << k;
        }
        const QString said = history::timeText(last) + QLatin1Char('/') + QString::number(letters);
        const QString key = QStringLiteral("class:known:") + child.uid;
        if (history::setting(local, key) == said)
            continue;
        QSqlQuery q(db());
        q.prepare(QStringLiteral("INSERT INTO huroof_known (child_id, class_id, machine_id, as_of, letters)"
                                 " SELECT c.id, c.class_id, ?::uuid, ?::timestamptz, ? FROM huroof_children c"
                                 " WHERE c.id = ?::uuid AND c.class_id = huroof_class() ON CONFLICT DO NOTHING"));
        q.addBindValue(*machine);
        q.addBindValue(history::timeText(last));
        q.addBindValue(qint64(letters));
        q.addBindValue(child.uid);
        if (!q.exec())
            return errorOf(q);
        if (const QString error = history::setSetting(local, key, said); !error.isEmpty())
            return error;
    }
    return {};
}

std::optional<QStringList> Server::childNames(QString *error)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT name FROM huroof_children WHERE class_id = huroof_class() ORDER BY name"))) {
        *error = errorOf(q);
        return std::nullopt;
    }
    QStringList names;
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

std::optional<QList<Server::ChildRow>> Server::report(QString *error)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT child, known,"
                               " to_char(last_played AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'),"
                               " questions_7d, machines FROM huroof_class_report()"))) {
        *error = errorOf(q);
        return std::nullopt;
    }
    QList<ChildRow> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toInt(), history::timeOf(q.value(2).toString()),
                     q.value(3).toLongLong(), q.value(4).toLongLong()});
    return rows;
}

} // namespace classroom
