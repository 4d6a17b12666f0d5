#include "progresswindow.h"

#include "history/exportfile.h"
#include "i18n/language.h"
#include "i18n/languagechoice.h"
#include "practice/scheduler.h"
#include "progress/classpage.h"
#include "progress/progresspage.h"
#include "progress/progressviews.h"
#include "shell/letters.h"
#include "ui/look.h"
#include "ui/design.h"
#include "ui/flowlayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using progresspage::group;
using progresspage::note;
using progresspage::named;
using progresspage::scrollPage;
using progresspage::wrapsToWidth;

namespace {

// The first child's name until a grown-up names a child: the store keeps it
// in the language of the program's first start; a window shows it in its
// own. A child a grown-up named keeps its name.
QString defaultChildName()
{
    return QCoreApplication::translate("History", "My child");
}

QString shownName(const history::Child &child)
{
    if (child.id == history::kDefaultChild && i18n::everyTranslation("History", "My child").contains(child.name))
        return defaultChildName();
    return child.name;
}


// Room for a window manager's frame (a title bar, borders) around the
// window: the window is sized before it has one.
const QSize kFrame(16, 40);

} // namespace

namespace progresspage {

// A group with a title over its content.
QGroupBox *group(const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    new QVBoxLayout(box);
    return box;
}

QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    label->setPalette(palette);
    return label;
}

// A field beside its name, kept together when a row wraps.
QWidget *named(QLabel *name, QWidget *field, QWidget *parent)
{
    auto *pair = new QWidget(parent);
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    name->setParent(pair);
    field->setParent(pair);
    row->addWidget(name);
    row->addWidget(field);
    return pair;
}

QScrollArea *scrollPage(QStackedWidget *pages)
{
    auto *area = new QScrollArea(pages);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pages->addWidget(area);
    return area;
}

void wrapsToWidth(QWidget *page)
{
    page->setMinimumHeight(1);
}

} // namespace progresspage

ProgressWindow::ProgressWindow(ProgressServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_connection(history::uniqueConnection(QStringLiteral("progress")))
{
    setWindowTitle(tr("What the child has learnt"));
    setWindowIcon(programIcon());
    setFont(grownUpsFont(11));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);

    // Two choices, one above the other and each named: who plays now (where the
    // contest's answers go) and whose report is shown (what this window
    // shows, nothing more).
    auto *playerLabel = new QLabel(tr("Who plays now:"), this);
    m_player = new QComboBox(this);
    m_player->setAccessibleName(tr("The child who plays now"));
    m_player->setMinimumContentsLength(9);
    playerLabel->setBuddy(m_player);
    m_newChild = new QLineEdit(this);
    m_newChild->setPlaceholderText(tr("A new child's name"));
    // Wide enough for its hint in every language, and a name to come.
    m_newChild->setMinimumWidth(m_newChild->fontMetrics().horizontalAdvance(m_newChild->placeholderText())
                                + m_newChild->fontMetrics().averageCharWidth() * 3);
    m_newChild->setAccessibleName(tr("A new child's name"));
    m_newChild->setMaxLength(60);
    m_add = new QPushButton(tr("Add"), this);
    m_add->setAccessibleName(tr("Add the child, who then plays now"));
    auto *reportLabel = new QLabel(tr("Report:"), this);
    m_report = new QComboBox(this);
    m_report->setAccessibleName(tr("The child whose report is shown"));
    m_report->setMinimumContentsLength(9);
    reportLabel->setBuddy(m_report);
    auto *periodLabel = new QLabel(tr("Period:"), this);
    m_period = new QComboBox(this);
    m_period->addItems({tr("Today"), tr("Last 7 days"), tr("All time")});
    m_period->setCurrentIndex(int(Period::Week));
    m_period->setAccessibleName(tr("Period"));
    periodLabel->setBuddy(m_period);
    m_export = new QPushButton(tr("Export answers…"), this);
    m_export->setAccessibleName(tr("Export all the answers to a CSV file"));
    // Kept for the child's window's next start; the gesture that leaves it
    // is said where a grown-up reads it.
    m_fullScreen = new QCheckBox(tr("Child's window full screen, locked"), this);
    m_fullScreen->setToolTip(tr("The child's window opens full screen, and no key the child presses leaves it. "
                                "To leave: Ctrl+Shift+Q, then hold the button that appears for three seconds."));
    m_fullScreen->setChecked(keptFullScreen());
    connect(m_fullScreen, &QCheckBox::toggled, this, [](bool on) { keepFullScreen(on); });
    // The choices in rows that wrap where the window is narrow; the words
    // about them beside the report's where there is room, else across the
    // window under them.
    auto *choices = new FlowLayout(nullptr, 12);
    choices->addWidget(named(playerLabel, m_player, this));
    choices->addWidget(m_newChild);
    choices->addWidget(m_add);
    choices->addWidget(m_export);
    outer->addLayout(choices);
    auto *report = new FlowLayout(nullptr, 12);
    report->addWidget(named(reportLabel, m_report, this));
    report->addWidget(named(periodLabel, m_period, this));
    report->addWidget(note(tr("Every answer is kept under the name of the child who “plays now”; the “Report” choice "
                              "changes only what this window shows."),
                           this),
                      1);
    outer->addLayout(report);

    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setAccessibleName(tr("Message"));
    m_message->hide();
    outer->addWidget(m_message);

    // The report, the practice plan and the settings, a page each, named
    // in a row of tabs; before a child has played, a page of its own says
    // what will show, with the settings under it (a parent's first visit is
    // when the language and the full screen are chosen). Each page scrolls
    // only where the screen is too small for it, and never sideways.
    m_pageBar = new QTabBar(this);
    m_pageBar->setDocumentMode(true);
    m_pageBar->setDrawBase(true);
    m_pageBar->setExpanding(false);
    m_pageBar->setUsesScrollButtons(false);
    m_pageBar->addTab(tr("Report", "the page of the letters found, mixed up, and the days"));
    m_pageBar->addTab(tr("Practice plan"));
    m_pageBar->addTab(tr("Class", "the page of a school's class on a server"));
    m_pageBar->addTab(tr("Settings"));
    m_pageBar->setAccessibleName(tr("Pages"));
    outer->addWidget(m_pageBar);
    m_pages = new QStackedWidget(this);
    m_emptyScroll = scrollPage(m_pages);
    m_emptyPage = new QWidget(m_emptyScroll);
    auto *emptyRows = new QVBoxLayout(m_emptyPage);
    m_empty = new QLabel(m_emptyPage);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setFont(grownUpsFont(16, true));
    emptyRows->addStretch(1);
    emptyRows->addWidget(m_empty);
    emptyRows->addStretch(1);
    m_emptySettings = group(tr("Settings"), m_emptyPage);
    emptyRows->addWidget(m_emptySettings);
    // A machine of a school joins its class before its children play.
    m_classWanted = ClassPage::classSet();
    auto *toClass = new QPushButton(tr("A class on a server…"), m_emptyPage);
    connect(toClass, &QPushButton::clicked, this, [this] {
        m_classWanted = true;
        m_pageBar->setCurrentIndex(2);
        showPage(m_classScroll);
    });
    auto *toClassRow = new QHBoxLayout;
    toClassRow->addWidget(toClass);
    toClassRow->addStretch(1);
    emptyRows->addLayout(toClassRow);
    wrapsToWidth(m_emptyPage);
    m_emptyScroll->setWidget(m_emptyPage);

    buildReportPage();
    buildPlanPage();
    buildClassPage();
    buildSettingsPage();
    // Before any answer, the class's page can be reached (a teacher's
    // machine, a machine joined before its children play); the others say
    // what will show.
    connect(m_pageBar, &QTabBar::currentChanged, this,
            [this] { showPage(m_answered || tabPage() == m_classScroll ? tabPage() : m_emptyScroll); });
    outer->addWidget(m_pages, 1);

    const history::Opened opened = history::open(m_services.historyPath, m_connection);
    m_open = opened.ok();
    const auto say = [this](const QString &text) {
        m_message->setText(text);
        m_message->setVisible(!text.isEmpty());
    };
    if (!m_open) {
        say(tr("The learning history cannot be opened, so answers are not kept now: %1").arg(opened.error));
    } else {
        if (!opened.movedAside.isEmpty())
            say(tr("The learning history was damaged: it was put aside as %1 and a new one begun.").arg(opened.movedAside));
        // Answers are kept only where the history can be written.
        if (!history::setCurrentChild(db(), history::currentChild(db())))
            say(tr("The learning history cannot be written to, so new answers are not kept."));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_player, m_report, m_newChild, m_add, m_export})
        w->setEnabled(m_open);

    fillChildren();
    connect(m_player, &QComboBox::activated, this, &ProgressWindow::playerChosen);
    connect(m_report, &QComboBox::currentIndexChanged, this, &ProgressWindow::refresh);
    connect(m_period, &QComboBox::currentIndexChanged, this, &ProgressWindow::refresh);
    connect(m_add, &QPushButton::clicked, this, &ProgressWindow::addChild);
    connect(m_newChild, &QLineEdit::returnPressed, this, &ProgressWindow::addChild);
    connect(m_export, &QPushButton::clicked, this, &ProgressWindow::exportHistory);
    connect(m_newLetters, &QComboBox::activated, this, &ProgressWindow::newLettersChosen);
    connect(m_confusionOf, &QComboBox::currentIndexChanged, this, [this] {
        fillConfusions(m_report->currentData().isValid() ? m_report->currentData().toInt() : history::kDefaultChild);
    });
    refresh();
    fitToScreen();
}

ProgressWindow::~ProgressWindow()
{
    history::close(m_connection);
}

void ProgressWindow::fitToScreen()
{
    // Everything in view where the screen has room for it; never larger
    // than the screen's free area less a window frame, where it scrolls
    // down (never sideways: see arrangeColumns()). Sized for the report,
    // even before there is one.
    showPage(tabPage());
    // Before the window is first shown, its layouts keep the sizes their
    // parts had before the history was read.
    for (QWidget *part : findChildren<QWidget *>())
        part->updateGeometry();
    for (QLayout *layout : findChildren<QLayout *>())
        layout->invalidate();
    // A scroll area asks for less than its content: the difference is added.
    const QSize content = m_scroll->widget()->sizeHint();
    const QSize area = m_pages->sizeHint();
    const QSize wanted = sizeHint() + QSize(std::max(0, content.width() - area.width()), 0);
    const QSize room = screen() ? screen()->availableGeometry().size() - kFrame : wanted;
    // The width first; then as high as the rows need at that width (rows
    // that wrap, the parts one above the other).
    resize(std::min(wanted.width(), room.width()), room.height());
    resize(width(), std::min(neededHeight(), room.height()));
    widenToAvoidScrolling(room);
    refresh();
}

void ProgressWindow::widenToAvoidScrolling(QSize room)
{
    // Rows wrap less in a wider window: where the window would scroll at
    // its own width, it takes the screen's.
    if (neededHeight() <= room.height() || width() >= room.width())
        return;
    resize(room.width(), height());
    resize(width(), std::min(neededHeight(), room.height()));
}

int ProgressWindow::neededHeight()
{
    // The window's height less the pages', plus what the tallest page needs
    // at the width it has: the window keeps its size from page to page.
    // Laid out here: a window not shown yet lays out its parts only when it
    // shows.
    layout()->setGeometry(rect());
    const int width = m_pages->width();
    arrangeColumns(width);
    arrangePlan(width);
    int content = 0;
    const QList<QWidget *> pages = showsEmptyState() ? QList<QWidget *>{m_emptyPage}
                                                     : QList<QWidget *>{m_scroll->widget(), m_planScroll->widget(),
                                                                        m_classScroll->widget(), m_settingsPage};
    // At the width a scroll bar would leave: a scroll area that once showed
    // its bar keeps it unless the page fits beside it.
    for (QWidget *inside : pages) {
        inside->layout()->invalidate();
        content = std::max(content, inside->hasHeightForWidth() ? inside->heightForWidth(roomInPage(width))
                                                                : inside->sizeHint().height());
    }
    return height() - m_pages->height() + content;
}

void ProgressWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window manager's frame is known a moment after the window shows.
    QTimer::singleShot(250, this, &ProgressWindow::fitToFrame);
}

void ProgressWindow::fitToFrame()
{
    // Sized with room for a frame of a guessed size: now that the real one
    // is known, the window takes the room there is, frame and all inside
    // the screen's free area.
    if (!isVisible() || isMaximized() || isFullScreen() || !screen())
        return;
    const QSize frame = frameGeometry().size() - size();
    const QRect room = screen()->availableGeometry();
    // Before any answer the window keeps the report's height, for the
    // report to come.
    const int wanted = showsEmptyState() ? height() : neededHeight();
    const QSize size(std::min(width(), room.width() - frame.width()), std::min(wanted, room.height() - frame.height()));
    if (size != this->size())
        resize(size);
    if (!showsEmptyState())
        widenToAvoidScrolling(room.size() - frame);
    QRect outside(frameGeometry().topLeft(), this->size() + frame);
    outside.moveRight(std::min(outside.right(), room.right()));
    outside.moveBottom(std::min(outside.bottom(), room.bottom()));
    outside.moveLeft(std::max(outside.left(), room.left()));
    outside.moveTop(std::max(outside.top(), room.top()));
    if (outside.topLeft() != frameGeometry().topLeft())
        move(outside.topLeft());
}

bool ProgressWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_scroll)
        arrangeColumns(static_cast<QResizeEvent *>(event)->size().width());
    if (event->type() == QEvent::Resize && watched == m_planScroll)
        arrangePlan(static_cast<QResizeEvent *>(event)->size().width());
    return QWidget::eventFilter(watched, event);
}


int ProgressWindow::roomInPage(int pageWidth) const
{
    // Less a scroll bar's width, whether it shows or not: what is beside
    // what must not change as it comes and goes, or a page that fits would
    // scroll for having scrolled.
    return pageWidth - m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
}




QSqlDatabase ProgressWindow::db() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool ProgressWindow::showsEmptyState() const
{
    return m_pages->currentWidget() == m_emptyScroll;
}

QString ProgressWindow::message() const
{
    return m_message->text();
}


void ProgressWindow::fillChildren()
{
    const QVariant shown = m_report->currentData();
    {
        const QSignalBlocker quiet(m_report);
        m_player->clear();
        m_report->clear();
        if (!m_open)
            return;
        const int current = history::currentChild(db());
        for (const history::Child &child : history::children(db())) {
            m_player->addItem(shownName(child), child.id);
            m_report->addItem(shownName(child), child.id);
            if (child.id == current)
                m_player->setCurrentIndex(m_player->count() - 1);
        }
        // The report first shows the child who plays; later, whoever was
        // chosen to be shown.
        const int keep = shown.isValid() ? m_report->findData(shown) : -1;
        m_report->setCurrentIndex(keep >= 0 ? keep : m_player->currentIndex());
    }
}

void ProgressWindow::addChild()
{
    const QString name = m_newChild->text().simplified();
    // The first child's name, as this window says it, names the first child.
    const std::optional<int> id = name == defaultChildName() ? std::optional(history::kDefaultChild)
                                                             : history::addChild(db(), name);
    if (!id)
        return;
    m_newChild->clear();
    // A child named here is usually the one about to play.
    const bool kept = history::setCurrentChild(db(), *id);
    fillChildren();
    m_report->setCurrentIndex(m_report->findData(*id));
    m_message->setText(kept ? tr("%1 plays now: their next answers are kept under their name.").arg(inSentence(name, layoutDirection()))
                            : tr("The choice of child cannot be kept."));
    m_message->show();
    refresh();
}

void ProgressWindow::playerChosen(int index)
{
    // The choice is kept: the contest's answers go to this child from now.
    // What the window shows stays as it is.
    if (!history::setCurrentChild(db(), m_player->itemData(index).toInt())) {
        m_message->setText(tr("The choice of child cannot be kept."));
        m_message->show();
    }
}

QDate ProgressWindow::today() const
{
    const QDateTime now = m_services.now ? m_services.now() : QDateTime::currentDateTime();
    return now.toLocalTime().date();
}

history::Period ProgressWindow::period() const
{
    switch (Period(m_period->currentIndex())) {
    case Period::Today:
        return {today().startOfDay()};
    case Period::Week:
        return {today().addDays(-6).startOfDay()};
    case Period::All:
        break;
    }
    return {};
}

QWidget *ProgressWindow::tabPage() const
{
    switch (m_pageBar->currentIndex()) {
    case 1:
        return m_planScroll;
    case 2:
        return m_classScroll;
    case 3:
        return m_settingsScroll;
    default:
        return m_scroll;
    }
}

void ProgressWindow::showPage(QWidget *page)
{
    // The settings go where they can be reached: a page of their own beside
    // the report's, or under the words of a report not there yet.
    const bool empty = page == m_emptyScroll;
    QWidget *home = empty ? m_emptySettings : m_settingsPage;
    if (m_settings->parentWidget() != home) {
        home->layout()->addWidget(m_settings);
        m_settings->show();
    }
    m_pageBar->setHidden(empty && !m_classWanted);
    m_pages->setCurrentWidget(page);
    if (page == m_classScroll)
        m_classPage->seen();
}

void ProgressWindow::refresh()
{
    const int child = m_report->currentData().isValid() ? m_report->currentData().toInt() : history::kDefaultChild;
    const QString name = m_report->currentText().isEmpty() ? tr("The child", "in place of a name") : m_report->currentText();
    const history::Period p = period();
    // A child who played, if not in this period, has a report (of nothing
    // lately) and a plan: what is due is most worth seeing after a pause.
    // Any answer counts here: a child who has only heard the letters' sounds
    // or looked for them in words has a map to show.
    const auto answered = [&](history::Asked asked) { return history::answerCount(db(), child, {}, asked) > 0; };
    std::optional<history::Asked> firstAnswered;
    for (const history::Asked asked : history::kEveryAsked) {
        if (m_open && answered(asked)) {
            firstAnswered = asked;
            break;
        }
    }
    if (!firstAnswered) {
        m_empty->setText(m_open ? tr("%1 has not answered a question yet.\n"
                                     "Once they play the contest, practice, the letters' sounds or the letter in a word, "
                                     "how often they find each letter on the first try, the letters they mix up and their "
                                     "practice plan show here.")
                                      .arg(inSentence(name, layoutDirection()))
                                : tr("The learning history cannot be read."));
        m_answered = false;
        showPage(tabPage() == m_classScroll ? m_classScroll : m_emptyScroll);
        m_days.clear();
        m_segments.clear();
        return;
    }
    m_answered = true;
    showPage(tabPage());
    // A map of what the child was never asked is all grey, and so is a page
    // of its mix-ups: each opens on what the child has answered.
    if (!answered(history::Asked(m_mapOf->checkedId())))
        m_mapOf->button(int(*firstAnswered))->setChecked(true);
    if (!answered(history::Asked(m_confusionOf->currentData().toInt()))) {
        const QSignalBlocker quiet(m_confusionOf);
        m_confusionOf->setCurrentIndex(m_confusionOf->findData(int(*firstAnswered)));
    }
    fillConfusions(child);
    std::array<QList<history::Day>, 3> played;
    for (const history::Asked asked : history::kEveryAsked)
        played[std::size_t(asked)] = history::days(db(), child, p, asked);
    fillChart(played);
    fillPlan(child);
    fillMap();
}


void ProgressWindow::exportHistory()
{
    const QString path = m_services.chooseExportFile ? m_services.chooseExportFile() : QString();
    if (path.isEmpty())
        return;
    // For a spreadsheet: with the byte-order mark that tells it the text is
    // UTF-8. The history is only read.
    const QString error = history::exportToFile(m_services.historyPath, path, history::ByteOrderMark::With);
    m_message->setText(error.isEmpty() ? tr("The answers were exported to %1.").arg(path)
                                       : tr("The file %1 could not be saved.").arg(path));
    m_message->show();
}

void ProgressWindow::buildClassPage()
{
    // A school's class on a server: joined, left, and how the exchange
    // goes. Its server is asked only once the page is seen.
    m_classScroll = scrollPage(m_pages);
    m_classPage = new ClassPage(m_services.historyPath, m_connection, m_classScroll);
    wrapsToWidth(m_classPage);
    m_classScroll->setWidget(m_classPage);
}
