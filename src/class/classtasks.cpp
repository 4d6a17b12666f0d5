#include "classtasks.h"

#include "history/exchange.h"
#include "history/historydb.h"
#include "history/timetext.h"
#include "platform/settingsfile.h"

#include <QSettings>

#include <memory>

namespace classroom {

const QString kLastExchange = QStringLiteral("class:last-exchange");
const QString kLastError = QStringLiteral("class:last-error");
const QString kClassName = QStringLiteral("class:name");

namespace {

const QString kServerKept = QStringLiteral("class:server");
const QString kSettingsKey = QStringLiteral("class/server");

} // namespace

QString Round::message() const
{
    if (!link.ok())
        return describe(link) + (link.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(link.detail.trimmed()));
    return error.trimmed();
}

Round exchangeOnce(Server &server, QSqlDatabase local)
{
    Round round;
    round.link = server.connect();
    if (round.link.ok()) {
        history::setSetting(local, kClassName, round.link.className);
        // A teacher's login reads the class on the server; it sends and
        // keeps nothing.
        if (round.link.kind == QLatin1String("machine")) {
            round.error = server.joinChildren(local);
            if (round.error.isEmpty())
                round.error = server.push(local, 500, &round.sent);
            if (round.error.isEmpty())
                round.error = server.fetch(local, 500, &round.fetched);
            if (round.error.isEmpty())
                round.error = server.pushKnown(local);
        }
    }
    history::setSetting(local, kLastError, round.ok() ? QString() : round.message());
    if (round.ok())
        history::setSetting(local, kLastExchange, history::timeText(QDateTime::currentDateTimeUtc()));
    return round;
}

QString keepJoined(const QString &conninfo, const Link &link, QSqlDatabase local)
{
    QString refused;
    const std::unique_ptr<QSettings> settings = openSettings(&refused);
    if (!settings)
        return refused;
    const QString kept = withoutPassword(conninfo);
    // Another server's answers are fetched from its beginning.
    if (history::setting(local, kServerKept).value_or(QString()) != kept) {
        history::setSetting(local, QStringLiteral("class:cursor"), kFirstFetch);
        history::setSetting(local, kServerKept, kept);
    }
    history::setSetting(local, kClassName, link.className);
    settings->setValue(kSettingsKey, kept);
    return keepSettings(*settings);
}

QString forgetClass()
{
    QString refused;
    const std::unique_ptr<QSettings> settings = openSettings(&refused);
    if (!settings)
        return refused;
    settings->remove(kSettingsKey);
    return keepSettings(*settings);
}

Status localStatus(QSqlDatabase local)
{
    Status status;
    status.className = history::setting(local, kClassName).value_or(QString());
    status.waiting = history::unsentCount(local);
    status.lastExchange = history::timeOf(history::setting(local, kLastExchange).value_or(QString()));
    status.lastError = history::setting(local, kLastError).value_or(QString());
    return status;
}

QList<JoinStep> joiningPlan(const QList<history::ChildRow> &here, const QStringList &inClass)
{
    QList<JoinStep> plan;
    for (const history::ChildRow &child : here) {
        JoinStep step{child.id, child.name, JoinStep::What::Added};
        if (child.hereOnly)
            step.what = JoinStep::What::StaysHere;
        else if (child.staysHere)
            step.what = JoinStep::What::Unnamed;
        else if (inClass.contains(child.name))
            step.what = JoinStep::What::SameChild;
        plan.append(step);
    }
    return plan;
}

} // namespace classroom
