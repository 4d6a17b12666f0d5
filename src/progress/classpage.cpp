#include "classpage.h"

#include "history/exchange.h"
#include "history/historydb.h"
#include "platform/settingsfile.h"
#include "progress/progresspage.h"
#include "ui/flowlayout.h"

#include <QFormLayout>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

using progresspage::group;
using progresspage::note;

namespace {

// The class this machine meets in: HUROOF_CLASS for one run, else the one
// kept by joining.
QString keptServer()
{
    const QString fromEnvironment = qEnvironmentVariable("HUROOF_CLASS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const std::unique_ptr<QSettings> settings = openSettings();
    return settings ? settings->value(QStringLiteral("class/server")).toString() : QString();
}

enum Column { Name, Joining, HereOnly };

// A task with the server, on a worker thread: the server and the history
// each on a connection of this thread's own, closed before it ends.
ClassFound work(int task, const QString &conninfo, const QString &historyPath)
{
    enum { Test, Join, Sync };
    ClassFound found;
    const QString connection = history::uniqueConnection(QStringLiteral("class-page"));
    {
        const history::Opened opened = history::open(historyPath, connection);
        const QSqlDatabase local = QSqlDatabase::database(connection, false);
        classroom::Server server(conninfo);
        if (task == Sync) {
            found.round = classroom::exchangeOnce(server, local);
            found.link = found.round.link;
            if (found.link.ok() && !found.round.ok())
                found.error = found.round.message();
        } else {
            found.link = server.connect();
        }
        const bool machine = found.link.kind == QLatin1String("machine");
        if (found.ok() && task == Join) {
            found.error = opened.ok() ? classroom::keepJoined(conninfo, found.link, local) : opened.error;
            if (found.error.isEmpty() && machine)
                found.error = server.joinChildren(local);
            found.joined = found.error.isEmpty();
        }
        if (found.ok() && machine) {
            if (const std::optional<QStringList> names = server.childNames(&found.error))
                found.childNames = *names;
        }
        if (found.ok() && !machine)
            found.view = server.report(&found.error);
    }
    history::close(connection);
    return found;
}

QTableWidget *table(const QStringList &headings, QWidget *parent)
{
    auto *t = new QTableWidget(0, int(headings.size()), parent);
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return t;
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

ClassPage::ClassPage(QString historyPath, QString connection, QWidget *parent)
    : QWidget(parent)
    , m_historyPath(std::move(historyPath))
    , m_connection(std::move(connection))
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 8, 0, 0);

    auto *serverRow = new QHBoxLayout;
    auto *serverLabel = new QLabel(tr("Class server:"), this);
    m_server = new QLineEdit(keptServer(), this);
    m_server->setPlaceholderText(QStringLiteral("host=… dbname=… user=…  |  service=…"));
    m_server->setAccessibleName(tr("The class server's connection string"));
    serverLabel->setBuddy(m_server);
    serverRow->addWidget(serverLabel);
    serverRow->addWidget(m_server, 1);
    rows->addLayout(serverRow);
    rows->addWidget(note(tr("A PostgreSQL connection string or service=NAME, from the school's admin. Its password is "
                            "never kept: it goes in ~/.pgpass or PGPASSWORD."),
                         this));

    auto *buttons = new FlowLayout(nullptr, 8);
    m_test = new QPushButton(tr("Test"), this);
    m_test->setAccessibleName(tr("Test the connection to the class server"));
    m_join = new QPushButton(tr("Join"), this);
    m_join->setAccessibleName(tr("Join this machine to the class"));
    m_join->setEnabled(false);
    m_leave = new QPushButton(tr("Leave"), this);
    m_leave->setAccessibleName(tr("Leave the class"));
    m_sync = new QPushButton(tr("Send and fetch now"), this);
    for (QPushButton *b : {m_test, m_join, m_leave, m_sync})
        buttons->addWidget(b);
    rows->addLayout(buttons);

    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setAccessibleName(tr("Message"));
    m_message->hide();
    rows->addWidget(m_message);

    QGroupBox *status = group(tr("Status"), this);
    auto *form = new QFormLayout;
    for (const QString &name : {tr("Class:"), tr("Login:"), tr("Waiting to be sent:"), tr("Last exchange:"),
                                tr("Last error:")}) {
        auto *value = new QLabel(status);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(name, value);
        m_status.append(value);
    }
    static_cast<QVBoxLayout *>(status->layout())->addLayout(form);
    rows->addWidget(status);

    auto *joining = group(tr("Joining: this machine's children"), this);
    m_joiningPart = joining;
    joining->layout()->addWidget(note(tr("A name already in the class is that child; any other child is added to it. "
                                         "Rename a child here first, or keep one on this machine only."),
                                      joining));
    m_joining = table({tr("Child"), tr("On joining"), tr("This machine only")}, joining);
    joining->layout()->addWidget(m_joining);
    joining->hide();
    rows->addWidget(joining);

    auto *view = group(tr("The class"), this);
    m_viewPart = view;
    m_view = table({tr("Child"), tr("Known (of 28)"), tr("Last played"), tr("Questions (7 days)"), tr("Machines")}, view);
    view->layout()->addWidget(m_view);
    view->hide();
    rows->addWidget(view);
    rows->addStretch(1);

    connect(m_test, &QPushButton::clicked, this, [this] { run(Task::Test); });
    connect(m_join, &QPushButton::clicked, this, [this] { run(Task::Join); });
    connect(m_sync, &QPushButton::clicked, this, [this] { run(Task::Sync); });
    connect(m_leave, &QPushButton::clicked, this, &ClassPage::leave);
    // What was tested is what is joined.
    connect(m_server, &QLineEdit::textEdited, this, [this] {
        m_join->setEnabled(false);
        m_namesKnown = false;
        m_joiningPart->hide();
        m_viewPart->hide();
    });
    connect(m_joining, &QTableWidget::itemChanged, this, &ClassPage::joiningEdited);
}

bool ClassPage::classSet()
{
    return !keptServer().isEmpty();
}

ClassPage::~ClassPage() = default;

QSqlDatabase ClassPage::db() const
{
    return QSqlDatabase::database(m_connection, false);
}

void ClassPage::seen()
{
    if (m_seen)
        return;
    m_seen = true;
    fillStatus();
    if (!m_server->text().trimmed().isEmpty())
        run(Task::Test);
}

void ClassPage::run(Task task)
{
    QString conninfo = m_server->text().trimmed();
    // The password typed before joining serves this window's tasks; it is
    // never kept, nor shown again.
    if (!m_typed.isEmpty() && classroom::withoutPassword(m_typed) == conninfo)
        conninfo = m_typed;
    if (conninfo.isEmpty()) {
        say(tr("Write the class server's connection string first."), true);
        return;
    }
    m_busy = true;
    for (QPushButton *b : {m_test, m_join, m_leave, m_sync})
        b->setEnabled(false);
    say(tr("Asking the class server…"));
    auto *watcher = new QFutureWatcher<ClassFound>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, task] {
        watcher->deleteLater();
        showFound(task, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(work, int(task), conninfo, m_historyPath));
}

void ClassPage::showFound(Task task, const ClassFound &found)
{
    m_busy = false;
    for (QPushButton *b : {m_test, m_leave, m_sync})
        b->setEnabled(true);
    if (found.link.ok())
        m_kind = found.link.kind;
    const bool machine = m_kind == QLatin1String("machine");
    if (!found.link.ok()) {
        say(classroom::describe(found.link)
                + (found.link.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(found.link.detail.trimmed())),
            true);
    } else if (!found.error.isEmpty()) {
        say(found.error.trimmed(), true);
    } else if (task == Task::Join) {
        say(machine ? tr("This machine is in the class %1 now.").arg(found.link.className)
                    : tr("This machine shows the class %1 now: a teacher's login sends no answers.")
                          .arg(found.link.className));
        m_typed = m_server->text().trimmed();
        m_server->setText(classroom::withoutPassword(m_typed));
    } else if (task == Task::Sync) {
        say(tr("Sent %n answer(s)", "", found.round.sent) + QStringLiteral("; ")
            + tr("fetched %n answer(s) of the class.", "", found.round.fetched));
    } else {
        say(machine ? tr("The class %1 answers; this is a machine's login.").arg(found.link.className)
                    : tr("The class %1 answers; this is a teacher's login.").arg(found.link.className));
    }
    m_join->setEnabled(task == Task::Test && found.ok());
    m_namesKnown = found.ok() && machine;
    m_classNames = found.childNames;
    fillJoining();
    m_viewPart->setVisible(found.view.has_value());
    if (found.view) {
        m_view->setRowCount(0);
        const QLocale locale;
        for (const classroom::Server::ChildRow &row : *found.view) {
            const int r = m_view->rowCount();
            m_view->insertRow(r);
            m_view->setItem(r, 0, cell(row.child));
            m_view->setItem(r, 1, cell(locale.toString(row.known)));
            m_view->setItem(r, 2, cell(row.lastPlayed.isValid()
                                           ? locale.toString(row.lastPlayed.toLocalTime(), QLocale::ShortFormat)
                                           : tr("never")));
            m_view->setItem(r, 3, cell(locale.toString(row.questions7d)));
            m_view->setItem(r, 4, cell(locale.toString(row.machines)));
        }
    }
    fillStatus();
    emit finished();
}

void ClassPage::leave()
{
    const QString error = classroom::forgetClass();
    if (!error.isEmpty()) {
        say(error, true);
        return;
    }
    m_server->clear();
    m_typed.clear();
    m_kind.clear();
    m_namesKnown = false;
    m_join->setEnabled(false);
    m_joiningPart->hide();
    m_viewPart->hide();
    say(tr("This machine is in no class now; its history keeps every answer."));
    fillStatus();
}

void ClassPage::fillStatus()
{
    const bool inClass = !keptServer().isEmpty();
    const classroom::Status status = classroom::localStatus(db());
    m_status[0]->setText(!inClass ? tr("none") : status.className.isEmpty() ? tr("not known yet") : status.className);
    m_status[1]->setText(m_kind == QLatin1String("machine")   ? tr("a machine's: it sends its children's answers")
                             : m_kind == QLatin1String("teacher") ? tr("a teacher's: it shows the class")
                                                                  : tr("not asked yet"));
    m_status[2]->setText(QLocale().toString(status.waiting));
    m_status[3]->setText(status.lastExchange.isValid()
                             ? QLocale().toString(status.lastExchange.toLocalTime(), QLocale::ShortFormat)
                             : tr("never"));
    m_status[4]->setText(status.lastError.isEmpty() ? tr("none") : status.lastError.trimmed());
    m_leave->setEnabled(!m_busy && inClass);
}

void ClassPage::fillJoining()
{
    m_joiningPart->setVisible(m_namesKnown);
    if (!m_namesKnown)
        return;
    m_filling = true;
    m_joining->setRowCount(0);
    for (const classroom::JoinStep &step : classroom::joiningPlan(history::childRows(db()), m_classNames)) {
        const int r = m_joining->rowCount();
        m_joining->insertRow(r);
        auto *name = new QTableWidgetItem(step.name);
        name->setData(Qt::UserRole, step.child);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
        name->setToolTip(tr("Double-click to rename"));
        m_joining->setItem(r, Name, name);
        QString what;
        switch (step.what) {
        case classroom::JoinStep::What::SameChild:
            what = tr("is the class's child of that name");
            break;
        case classroom::JoinStep::What::Added:
            what = tr("is added to the class");
            break;
        case classroom::JoinStep::What::StaysHere:
            what = tr("stays on this machine");
            break;
        case classroom::JoinStep::What::Unnamed:
            what = tr("stays on this machine until given a name");
            break;
        }
        m_joining->setItem(r, Joining, cell(what));
        auto *here = new QTableWidgetItem;
        here->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        here->setCheckState(step.what == classroom::JoinStep::What::StaysHere ? Qt::Checked : Qt::Unchecked);
        here->setData(Qt::AccessibleTextRole, tr("This machine only"));
        m_joining->setItem(r, HereOnly, here);
    }
    m_filling = false;
}

void ClassPage::joiningEdited(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    const int child = m_joining->item(item->row(), Name)->data(Qt::UserRole).toInt();
    const QString error = item->column() == Name ? history::renameChild(db(), child, item->text())
        : item->column() == HereOnly             ? history::setHereOnly(db(), child, item->checkState() == Qt::Checked)
                                                 : QString();
    if (!error.isEmpty())
        say(tr("The change cannot be kept: %1").arg(error), true);
    // Shown as the history has it now.
    QMetaObject::invokeMethod(this, &ClassPage::fillJoining, Qt::QueuedConnection);
}

void ClassPage::say(const QString &text, bool trouble)
{
    m_message->setText(text);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, trouble ? QColor(0xa0, 0x10, 0x10) : this->palette().color(QPalette::WindowText));
    m_message->setPalette(palette);
    m_message->setVisible(!text.isEmpty());
}

QString ClassPage::message() const
{
    return m_message->text();
}

QStringList ClassPage::statusTexts() const
{
    QStringList texts;
    for (const QLabel *label : m_status)
        texts << label->text();
    return texts;
}
