#include "progresswindow.h"

#include "history/exportfile.h"
#include "i18n/language.h"
#include "i18n/languagechoice.h"
#include "practice/fromhistory.h"
#include "practice/scheduler.h"
#include "progress/progressviews.h"
#include "shell/letters.h"
#include "sounds/syllables.h"
#include "ui/look.h"
#include "ui/design.h"
#include "ui/flowlayout.h"

#include <QBarCategoryAxis>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QBarSet>
#include <QStackedBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QTextDocumentFragment>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <map>
#include <optional>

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

// The daily chart asks for a height where its labels read, and takes the
// height the window leaves it: the rest keeps its place above the fold.
constexpr int kChartHeight = 136;

class DailyChart : public QChartView
{
public:
    using QChartView::QChartView;
    QSize sizeHint() const override { return {QChartView::sizeHint().width(), kChartHeight}; }
};

// Room for a window manager's frame (a title bar, borders) around the
// window: the window is sized before it has one.
const QSize kFrame(16, 40);

// The answers of each kind in the daily chart, by history::Asked: apart
// from each other and from the share's green line.
const std::array<QColor, 3> kAnswersColour{QColor(0x6b, 0x9b, 0xd1), QColor(0xf0, 0xa3, 0x5e),
                                           QColor(0xb4, 0x8a, 0xd6)};
const QColor kShareColour(0x1f, 0x7a, 0x1f);

// What each kind of answer is, in the words of the choices that show one
// kind (the letter map, the mix-ups).
QString kindShown(history::Asked asked)
{
    switch (asked) {
    case history::Asked::Names:
        break;
    case history::Asked::Sounds:
        return ProgressWindow::tr("Their sounds with the short vowels");
    case history::Asked::Words:
        return ProgressWindow::tr("The letters in words");
    }
    return ProgressWindow::tr("The letters' names");
}

} // namespace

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
    m_pageBar->addTab(tr("Settings"));
    m_pageBar->setAccessibleName(tr("Pages"));
    outer->addWidget(m_pageBar);
    m_pages = new QStackedWidget(this);
    // A page's words wrap to the width it has: it is as high as they need
    // at that width, not as high as they would be at the narrowest.
    const auto heightForWidth = [](QWidget *page) { page->setMinimumHeight(1); };
    const auto scrollArea = [this] {
        auto *area = new QScrollArea(m_pages);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pages->addWidget(area);
        return area;
    };
    m_emptyScroll = scrollArea();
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
    heightForWidth(m_emptyPage);
    m_emptyScroll->setWidget(m_emptyPage);

    // Where the report's two columns are wider than the window, they stand
    // one above the other.
    m_scroll = scrollArea();
    m_scroll->installEventFilter(this);
    auto *content = new QWidget(m_scroll);
    m_columns = new QBoxLayout(QBoxLayout::LeftToRight, content);
    m_columns->setContentsMargins(0, 0, 0, 0);

    QGroupBox *letters = group(tr("Letters: found on the first try?"), content);
    m_letters = new LetterMap(letters);
    // At its own size where reading starts, in any language; what it draws
    // is the board as the child sees it. Beside it where there is room (no
    // more height asked of a laptop's screen), else under it: what it shows,
    // and what its numbers and colours say.
    m_mapRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_mapRow->setSpacing(16);
    m_mapRow->addWidget(m_letters, 0, Qt::AlignTop);
    auto *choice = m_mapSide = new QWidget(letters);
    auto *mapChoices = new QVBoxLayout(choice);
    mapChoices->setContentsMargins(0, 0, 0, 0);
    mapChoices->addWidget(new QLabel(tr("The map shows:"), choice));
    m_mapOf = new QButtonGroup(choice);
    for (const history::Asked what : history::kEveryAsked) {
        auto *button = new QRadioButton(kindShown(what), choice);
        m_mapOf->addButton(button, int(what));
        mapChoices->addWidget(button);
    }
    m_mapOf->button(int(history::Asked::Names))->setChecked(true);
    connect(m_mapOf, &QButtonGroup::idClicked, this, [this] { fillMap(); });
    mapChoices->addSpacing(8);
    m_mapNote = note(QString(), choice);
    mapChoices->addWidget(m_mapNote);
    // The colours answer the question over the map; "known" is practice's
    // word alone (see fillPlan()), shown by the tick.
    auto *legend = new FlowLayout(nullptr, 12);
    legend->addWidget(swatch(shareColour(1.0), tr("Every time", "found on the first try"), choice));
    legend->addWidget(swatch(shareColour(0.5), tr("Sometimes", "found on the first try"), choice));
    legend->addWidget(swatch(shareColour(0.0), tr("Never", "found on the first try"), choice));
    legend->addWidget(swatch(QColor(0xe0, 0xe0, 0xe0), tr("Not asked"), choice));
    QWidget *known = knownMarkSwatch(tr("Known", "a letter practice calls known"), choice);
    known->setToolTip(tr("Known: found on the first try after a day or more away, twice, with no miss since"));
    legend->addWidget(known);
    mapChoices->addLayout(legend);
    mapChoices->addStretch(1);
    m_mapRow->addWidget(choice, 1);
    static_cast<QVBoxLayout *>(letters->layout())->addLayout(m_mapRow);

    // Beside the letters, the letters mixed up, of one kind of answer at a
    // time: a sound or a word asks something else of a letter than its
    // name does.
    auto *confusion = m_confusionGroup = group(tr("Letters mixed up"), content);
    m_confusionOf = new QComboBox(confusion);
    for (const history::Asked what : history::kEveryAsked)
        m_confusionOf->addItem(kindShown(what), int(what));
    m_confusionOf->setAccessibleName(tr("The answers whose mix-ups are shown"));
    auto *confusionOfLabel = new QLabel(tr("Mix-ups of:"), confusion);
    confusionOfLabel->setBuddy(m_confusionOf);
    auto *confusionChoice = new FlowLayout(nullptr, 8);
    confusionChoice->addWidget(named(confusionOfLabel, m_confusionOf, confusion));
    static_cast<QVBoxLayout *>(confusion->layout())->addLayout(confusionChoice);
    m_confusionText = new QLabel(confusion);
    m_confusionText->setWordWrap(true);
    m_confusionText->setAccessibleName(tr("The letters most mixed up"));
    confusion->layout()->addWidget(m_confusionText);
    m_confusion = new ConfusionMap(confusion);
    static_cast<QVBoxLayout *>(confusion->layout())->addWidget(m_confusion, 0, Qt::AlignLeft);
    static_cast<QVBoxLayout *>(confusion->layout())->addStretch(1);

    QGroupBox *daily = group(tr("Each day: the number of answers, and the share right on the first try"), content);
    m_today = new QLabel(daily);
    m_today->setAccessibleName(tr("Today"));
    m_chart = new DailyChart(daily);
    m_chart->setRenderHint(QPainter::Antialiasing);
    // The chart places its days and axes itself, in the window's direction;
    // mirrored once more by a right-to-left window it would lose its right
    // axis.
    m_chart->setLayoutDirection(Qt::LeftToRight);
    m_chart->setMinimumSize(320, kChartHeight);
    m_chart->setAccessibleName(tr("Answers each day"));
    daily->layout()->addWidget(m_chart);
    // Every answer counts, each kind in a colour of its own. The chart's own
    // legend puts its markers on the wrong side of right-to-left words; this
    // one keeps each beside its words. The count's axis stands where reading
    // starts (see fillChart()).
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    m_today->setWordWrap(true);
    daily->layout()->addWidget(m_today);
    auto *chartLegend = new FlowLayout(nullptr, 16);
    chartLegend->addWidget(new QLabel(rightToLeft ? tr("Answers (right axis):") : tr("Answers (left axis):"), daily));
    const std::array<std::pair<QString, QString>, 3> kinds{{
        {tr("names", "answers to a letter asked by its name, in the chart's legend"),
         tr("The contest and practice: a letter asked by its name")},
        {tr("sounds", "answers to a letter asked by its sound, in the chart's legend"),
         tr("The letters' sounds: a letter asked by its sound with a short vowel")},
        {tr("words", "answers to a letter asked in a word, in the chart's legend"),
         tr("The letter in a word: a letter to find in a word")},
    }};
    for (const history::Asked what : history::kEveryAsked) {
        QWidget *item = swatch(kAnswersColour[std::size_t(what)], kinds[std::size_t(what)].first, daily);
        item->setToolTip(kinds[std::size_t(what)].second);
        chartLegend->addWidget(item);
    }
    chartLegend->addWidget(swatch(kShareColour,
                                  rightToLeft ? tr("Right on the first try, % (left axis)")
                                              : tr("Right on the first try, % (right axis)"),
                                  daily));
    static_cast<QVBoxLayout *>(daily->layout())->addLayout(chartLegend);

    auto *left = new QWidget(content);
    auto *leftRows = new QVBoxLayout(left);
    leftRows->setContentsMargins(0, 0, 0, 0);
    leftRows->addWidget(letters);
    leftRows->addWidget(daily, 1);
    m_columns->addWidget(left, 1);
    m_columns->addWidget(confusion);
    heightForWidth(content);
    m_scroll->setWidget(content);

    // What practice does next for this child, and why: from the same
    // answers, by the same rules as the child's window. The letters being
    // learnt beside the rest where there is room, as two columns of a page.
    m_planScroll = scrollArea();
    m_planScroll->installEventFilter(this);
    auto *plan = new QWidget(m_planScroll);
    auto *planRows = new QVBoxLayout(plan);
    planRows->setContentsMargins(0, 8, 0, 0);
    m_planColumns = new QBoxLayout(QBoxLayout::LeftToRight);
    m_planColumns->setSpacing(24);
    for (QLabel **column : {&m_planLearning, &m_plan}) {
        *column = new QLabel(plan);
        (*column)->setWordWrap(true);
        (*column)->setTextFormat(Qt::RichText);
        (*column)->setAlignment(Qt::AlignTop);
        (*column)->setAccessibleName(tr("Practice plan"));
        m_planColumns->addWidget(*column, 1);
    }
    planRows->addLayout(m_planColumns);
    auto *order = new QHBoxLayout;
    auto *orderLabel = new QLabel(tr("New letters:"), plan);
    m_newLetters = new QComboBox(plan);
    m_newLetters->addItems({tr("Most common first"), tr("In alphabetical order")});
    m_newLetters->setAccessibleName(tr("The order of new letters in practice"));
    orderLabel->setBuddy(m_newLetters);
    order->addWidget(orderLabel);
    order->addWidget(m_newLetters);
    order->addStretch(1);
    planRows->addSpacing(12);
    planRows->addLayout(order);
    planRows->addStretch(1);
    heightForWidth(plan);
    m_planScroll->setWidget(plan);

    // The grown-ups' settings: the child's window's full screen, and the
    // language of these windows.
    m_settingsScroll = scrollArea();
    m_settingsPage = new QWidget(m_settingsScroll);
    new QVBoxLayout(m_settingsPage);
    auto *settings = m_settings = new QWidget(m_settingsPage);
    auto *settingsRows = new QVBoxLayout(settings);
    settingsRows->setContentsMargins(0, 0, 0, 0);
    settingsRows->addWidget(m_fullScreen);
    settingsRows->addWidget(note(m_fullScreen->toolTip(), settings));
    settingsRows->addSpacing(12);
    m_language = new LanguageChoice(settings);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(m_language);
    languageRow->addStretch(1);
    settingsRows->addLayout(languageRow);
    settingsRows->addStretch(1);
    m_settingsPage->layout()->addWidget(settings);
    heightForWidth(m_settingsPage);
    m_settingsScroll->setWidget(m_settingsPage);
    connect(m_pageBar, &QTabBar::currentChanged, this, [this] { showPage(tabPage()); });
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
                                                                        m_settingsPage};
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

int ProgressWindow::sideWidth() const
{
    // One width whoever's report is shown, so that nothing moves sideways
    // when another child is chosen: the widest the confusion map can be,
    // its title and its choice.
    const QMargins inside = m_confusionGroup->layout()->contentsMargins();
    const int frame = m_confusionGroup->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_confusionGroup) * 2
        + inside.left() + inside.right();
    const int title = m_confusionGroup->fontMetrics().horizontalAdvance(m_confusionGroup->title()) + 16;
    const int choice = m_confusionOf->parentWidget()->sizeHint().width();
    return std::max({m_confusion->widestWidth(), title, choice}) + frame;
}

int ProgressWindow::roomInPage(int pageWidth) const
{
    // Less a scroll bar's width, whether it shows or not: what is beside
    // what must not change as it comes and goes, or a page that fits would
    // scroll for having scrolled.
    return pageWidth - m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
}

void ProgressWindow::arrangeColumns(int pageWidth)
{
    const int width = roomInPage(pageWidth);
    const int side = sideWidth();
    // What the letter map shows, beside it where the report's left column
    // leaves room for it in both columns' company.
    const QMargins box = m_letters->parentWidget()->layout()->contentsMargins();
    const int map = m_letters->sizeHint().width() + m_mapRow->spacing() + m_mapSide->minimumSizeHint().width()
        + box.left() + box.right() + 4;
    const int both = map + m_columns->spacing() + side;
    if (width >= both) {
        // Mirrored in a right-to-left window: the letters where reading starts.
        m_columns->setDirection(QBoxLayout::LeftToRight);
        m_confusionGroup->setFixedWidth(side);
    } else {
        m_columns->setDirection(QBoxLayout::TopToBottom);
        m_confusionGroup->setMinimumWidth(0);
        m_confusionGroup->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    const int left = showsColumns() ? width - m_columns->spacing() - side : width;
    m_mapRow->setDirection(left >= map ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void ProgressWindow::arrangePlan(int pageWidth)
{
    const int width = roomInPage(pageWidth);
    // Two columns where each has room for a line of a letter being learnt
    // and why, else one above the other.
    const int column = m_plan->fontMetrics().averageCharWidth() * 40;
    m_planColumns->setDirection(width >= 2 * column + m_planColumns->spacing() ? QBoxLayout::LeftToRight
                                                                              : QBoxLayout::TopToBottom);
}

bool ProgressWindow::showsColumns() const
{
    return m_columns->direction() != QBoxLayout::TopToBottom;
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

QString ProgressWindow::confusionText() const
{
    return m_confusionText->text();
}

QString ProgressWindow::todayText() const
{
    return m_today->text();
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
    m_pageBar->setHidden(empty);
    m_pages->setCurrentWidget(page);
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
        showPage(m_emptyScroll);
        m_days.clear();
        m_segments.clear();
        return;
    }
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

void ProgressWindow::fillConfusions(int child)
{
    const auto asked = history::Asked(m_confusionOf->currentData().toInt());
    const QList<history::Confusion> confusions = history::confusions(db(), child, period(), asked);
    m_confusion->setConfusions(confusions);
    m_confusion->setVisible(!confusions.isEmpty());
    QStringList lines;
    for (const history::Confusion &c : confusions.mid(0, 5)) {
        lines << tr("Clicked “%1” instead of “%2”: %n time(s)", "", c.times)
                     .arg(inSentence(letterGlyph(c.clicked - 1), layoutDirection()),
                          inSentence(letterGlyph(c.asked - 1), layoutDirection()));
    }
    m_confusionText->setText(lines.isEmpty() ? tr("No letters mixed up in this period.") : lines.join(QLatin1Char('\n')));
}

void ProgressWindow::fillMap()
{
    const int child = m_report->currentData().isValid() ? m_report->currentData().toInt() : history::kDefaultChild;
    const auto asked = history::Asked(m_mapOf->checkedId());
    m_letters->setScores(history::letterScores(db(), child, period(), asked));
    m_letters->setSyllableScores(asked == history::Asked::Sounds
                                     ? std::optional(history::syllableScores(db(), child, period()))
                                     : std::nullopt);
    m_mapNote->setText(asked == history::Asked::Sounds
                           ? tr("Under each letter, its sounds from the right: %1, %2, %3; hold the pointer on a "
                                "letter for its numbers.")
                                 .arg(inSentence(syllableText({1, Syllable::Vowel::Fatha}), layoutDirection()),
                                      inSentence(syllableText({1, Syllable::Vowel::Kasra}), layoutDirection()),
                                      inSentence(syllableText({1, Syllable::Vowel::Damma}), layoutDirection()))
                           : tr("Under each letter: times answered right on the first try / times asked."));
    // Known is practice's word, of the names alone.
    m_letters->setKnown(asked == history::Asked::Names ? m_known : std::bitset<28>());
}

namespace {

using Why = practice::PlanEntry::Why;

// The plan's letters, large enough for their dots (a little smaller than on
// the maps: they sit in lines of words).
constexpr int kPlanLetterPixels = 24;

QString words(const QString &text)
{
    return text.toHtmlEscaped();
}

// A letter of the plan, in its own size, set into a sentence of the
// window's language. Among Latin words, a narrow space of their size on
// either side keeps its strokes off the punctuation around it (Arabic
// punctuation leaves that room itself); a space no line breaks at.
QString letterHtml(int letter, Qt::LayoutDirection direction)
{
    const QString room = direction == Qt::RightToLeft ? QString() : QString(QChar(0x202f));
    return room
        + QStringLiteral("<span style=\"font-size:%1px\">%2</span>")
              .arg(kPlanLetterPixels)
              .arg(words(inSentence(letterGlyph(letter), direction)))
        + room;
}

QString lettersHtml(const std::vector<int> &letters, Qt::LayoutDirection direction)
{
    QStringList list;
    for (int k : letters)
        list << letterHtml(k, direction);
    return list.join(words(ProgressWindow::tr(", ", "between the letters of a list")));
}

// The plan as a grown-up reads it: a heading for each part, its lines
// under it, and what the part means in a quieter voice. Every paragraph
// reads the window's way, whatever letter it starts with.
class PlanPage
{
public:
    explicit PlanPage(Qt::LayoutDirection direction)
        : m_direction(direction == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"))
        , m_indent(direction == Qt::RightToLeft ? QStringLiteral("right") : QStringLiteral("left"))
    {
    }

    void heading(const QString &text)
    {
        m_html += QStringLiteral("<p dir=\"%1\" style=\"margin-top:%2px; margin-bottom:2px; font-weight:bold\">%3</p>")
                      .arg(m_direction)
                      .arg(m_html.isEmpty() ? 0 : 14)
                      .arg(words(text));
    }
    // `html`: words already escaped, with letters in them. Its spaces as
    // they are: the rich text's reader would fold the narrow no-break
    // spaces around letters into spaces lines break at. Its lines closer
    // than the face has them: it keeps room for marks above and below that
    // a letter alone never uses.
    void line(const QString &html)
    {
        m_html += QStringLiteral("<p dir=\"%1\" style=\"margin-top:0; margin-bottom:0; margin-%2:12px; line-height:80%; "
                                 "white-space:pre-wrap\">%3</p>")
                      .arg(m_direction, m_indent, html);
    }
    // What the whole page is, before its first heading.
    void lead(const QString &text)
    {
        m_html += QStringLiteral("<p dir=\"%1\" style=\"margin-top:0; margin-bottom:0; color:#505050\">%2</p>")
                      .arg(m_direction, words(text));
    }
    void note(const QString &text)
    {
        m_html += QStringLiteral("<p dir=\"%1\" style=\"margin-top:2px; margin-bottom:0; margin-%2:12px; color:#505050\">%3</p>")
                      .arg(m_direction, m_indent, words(text));
    }
    const QString &html() const { return m_html; }

private:
    QString m_direction;
    QString m_indent;
    QString m_html;
};

// Why a letter is being learnt, after `lead` (the letter, or two letters
// clicked for each other).
QString reason(const practice::PlanEntry &e, const QString &lead, Qt::LayoutDirection direction)
{
    switch (e.why) {
    case Why::New:
        return words(ProgressWindow::tr("%1: new, not asked yet")).arg(lead);
    case Why::Confused: {
        const int clicked = e.asked == e.letter ? e.other : e.letter;
        return words(ProgressWindow::tr("%1: clicked “%2” when “%3” was asked, %n time(s) this week", "", e.times))
            .arg(lead, letterHtml(clicked, direction), letterHtml(e.asked, direction));
    }
    case Why::Missed:
        return words(ProgressWindow::tr("%1: missed the last time it was asked")).arg(lead);
    case Why::Learning:
        return words(ProgressWindow::tr("%1: right on the first try the last %n time(s) it was asked", "", e.times)).arg(lead);
    case Why::Due:
        return e.days == 0 ? words(ProgressWindow::tr("%1: last asked today")).arg(lead)
                           : words(ProgressWindow::tr("%1: last asked %n day(s) ago", "", e.days)).arg(lead);
    }
    return lead;
}

} // namespace

namespace {

// A child's plan, read from the history on a connection of its own: the
// whole history is read and replayed, which at tens of thousands of
// answers takes longer than a window may stand still.
PlanRead readPlan(const QString &path, int child, std::int64_t now, int today)
{
    PlanRead read;
    read.child = child;
    const QString connection = history::uniqueConnection(QStringLiteral("plan"));
    if (history::open(path, connection, history::Access::ReadOnly).ok()) {
        const QSqlDatabase db = QSqlDatabase::database(connection, false);
        read.alphabetical = history::alphabeticalNewLetters(db, child);
        practice::Scheduler scheduler = replayed(history::answers(db, child), read.alphabetical, now);
        scheduler.start();
        read.plan = scheduler.plan(now, today);
        read.ok = true;
    }
    history::close(connection);
    return read;
}

} // namespace

void ProgressWindow::fillPlan(int child)
{
    if (child != m_planChild) {
        // Another child's marks are not this one's: none until read.
        m_known.reset();
        m_planChild = child;
    }
    const QDateTime now = m_services.now ? m_services.now() : QDateTime::currentDateTime();
    ++m_planAsked;
    const int asked = m_planAsked;
    auto *watcher = new QFutureWatcher<PlanRead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, asked] {
        watcher->deleteLater();
        // Only the last read asked for is shown; an earlier one is stale.
        if (asked == m_planAsked)
            showPlan(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(readPlan, m_services.historyPath, child, now.toSecsSinceEpoch(),
                                         int(today().toJulianDay())));
}

bool ProgressWindow::planPending() const
{
    return m_planShown != m_planAsked;
}

void ProgressWindow::showPlan(const PlanRead &read)
{
    m_planShown = m_planAsked;
    if (!read.ok) {
        m_planLearning->setText(tr("The learning history cannot be read."));
        m_plan->clear();
        return;
    }
    {
        const QSignalBlocker quiet(m_newLetters);
        m_newLetters->setCurrentIndex(read.alphabetical ? 1 : 0);
    }
    const practice::Plan &plan = read.plan;
    // The report's letters say "known" in practice's meaning, and only there.
    m_known = plan.knownLetters;
    const Qt::LayoutDirection direction = layoutDirection();
    PlanPage page(direction);
    PlanPage rest(direction);
    page.lead(tr("Practice's plan, from the answers to the letters' names (the contest and practice); the letters' "
                 "sounds and the words do not change it."));

    // A line for each letter that needs saying something of its own (two
    // letters clicked for each other, one line); those going well, together.
    page.heading(tr("Learning now"));
    struct Said
    {
        std::vector<int> letters;
        practice::PlanEntry entry;
    };
    std::vector<Said> said;
    std::vector<practice::PlanEntry> going;
    for (const practice::PlanEntry &e : plan.inPlay) {
        if (e.why == Why::Learning) {
            going.push_back(e);
            continue;
        }
        const auto twin = std::find_if(said.begin(), said.end(), [&e](const Said &s) {
            return e.why == Why::Confused && s.entry.why == Why::Confused && s.entry.letter == e.other
                && s.entry.other == e.letter && s.entry.asked == e.asked && s.entry.times == e.times;
        });
        if (twin != said.end())
            twin->letters.push_back(e.letter);
        else
            said.push_back({{e.letter}, e});
    }
    for (const Said &s : said)
        page.line(reason(s.entry, lettersHtml(s.letters, direction), direction));
    if (going.size() == 1) {
        page.line(reason(going.front(), letterHtml(going.front().letter, direction), direction));
    } else if (!going.empty()) {
        std::vector<int> letters;
        for (const practice::PlanEntry &e : going)
            letters.push_back(e.letter);
        page.line(words(tr("%1: right on the first try the last time each was asked")).arg(lettersHtml(letters, direction)));
    }
    if (plan.inPlay.empty())
        page.line(words(tr("None for now: every letter on the board is known.")));

    // Known letters whose recall has fallen, those longest away first.
    rest.heading(tr("To review today"));
    std::map<int, std::vector<int>, std::greater<>> byDays;
    for (const practice::PlanEntry &e : plan.due)
        byDays[e.days].push_back(e.letter);
    for (const auto &[days, letters] : byDays) {
        practice::PlanEntry e;
        e.why = Why::Due;
        e.days = days;
        rest.line(reason(e, lettersHtml(letters, direction), direction));
    }
    rest.note(plan.due.empty() ? tr("Nothing for now: a known letter comes back here as its memory fades.")
                               : tr("Known letters whose memory has faded: practice asks them first."));

    rest.heading(tr("Next new letter"));
    if (plan.next >= 0)
        rest.line(words(tr("%1: comes when no letter is due to be asked again and the child has been right on the "
                           "first try lately"))
                      .arg(letterHtml(plan.next, direction)));
    else
        rest.line(words(tr("All the letters are in practice.")));

    rest.heading(tr("Known letters: %n of 28", "", plan.known));
    std::vector<int> known;
    for (int k = 0; k < practice::kLetters; ++k) {
        if (plan.knownLetters.test(std::size_t(k)))
            known.push_back(k);
    }
    rest.line(known.empty() ? words(tr("None yet.")) : lettersHtml(known, direction));
    rest.note(tr("A letter is known once the child found it on the first try after a day or more away, twice, with "
                 "no miss since; a miss puts it back among the letters being learnt."));
    m_planLearning->setText(page.html());
    m_plan->setText(rest.html());
    fillMap();
}

void ProgressWindow::newLettersChosen(int index)
{
    const int child = m_report->currentData().isValid() ? m_report->currentData().toInt() : history::kDefaultChild;
    if (!history::setAlphabeticalNewLetters(db(), child, index == 1)) {
        m_message->setText(tr("The order of new letters cannot be kept."));
        m_message->show();
    }
    fillPlan(child);
}

QString ProgressWindow::planText() const
{
    return QTextDocumentFragment::fromHtml(m_planLearning->text()).toPlainText() + QLatin1Char('\n')
        + QTextDocumentFragment::fromHtml(m_plan->text()).toPlainText();
}

void ProgressWindow::fillChart(const std::array<QList<history::Day>, 3> &played)
{
    // Every day of the period, from its first to today; a day without
    // play is there with nothing in it.
    const QDate last = today();
    QDate first = last;
    switch (Period(m_period->currentIndex())) {
    case Period::Today:
        break;
    case Period::Week:
        first = last.addDays(-6);
        break;
    case Period::All:
        for (const QList<history::Day> &days : played) {
            for (const history::Day &d : days)
                first = std::min(first, d.date);
        }
        break;
    }
    m_days.clear();
    for (QDate d = first; d <= last; d = d.addDays(1))
        m_days.append({d});
    for (const history::Asked kind : history::kEveryAsked) {
        for (const history::Day &d : played[std::size_t(kind)]) {
            const qint64 i = first.daysTo(d.date);
            if (i < 0 || i >= m_days.size())
                continue;
            ChartDay &day = m_days[i];
            day.answers += d.answers;
            day.ofKind[std::size_t(kind)] += d.answers;
            day.firstTries += d.firstTries;
            day.firstTryRight += d.firstTryRight;
        }
    }

    // Today's answers of every kind, and of which kinds they are.
    const ChartDay &now = m_days.last();
    QStringList kinds;
    for (const history::Asked kind : history::kEveryAsked) {
        const int n = now.ofKind[std::size_t(kind)];
        if (n == 0)
            continue;
        switch (kind) {
        case history::Asked::Names:
            kinds << tr("%n name(s)", "answers to a letter asked by its name", n);
            break;
        case history::Asked::Sounds:
            kinds << tr("%n sound(s)", "answers to a letter asked by its sound", n);
            break;
        case history::Asked::Words:
            kinds << tr("%n word(s)", "answers to a letter asked in a word", n);
            break;
        }
    }
    m_today->setText(now.answers == 0
                         ? tr("Today: not played yet.")
                         : tr("Today: %n answer(s) — %1; %2% right on the first try.", "", now.answers)
                               .arg(kinds.join(tr(", ", "between the kinds of today's answers")))
                               .arg(now.firstTries ? qRound(100.0 * now.firstTryRight / now.firstTries) : 0));

    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setLocalizeNumbers(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // No room of the view's own around the chart: the plot has it.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    // A bar a day, of every kind of answer, each in its colour.
    std::array<QBarSet *, 3> answers{};
    for (const history::Asked kind : history::kEveryAsked) {
        QBarSet *&set = answers[std::size_t(kind)];
        set = new QBarSet(kindShown(kind));
        set->setColor(kAnswersColour[std::size_t(kind)]);
        set->setBorderColor(kAnswersColour[std::size_t(kind)]);
    }
    // Time runs as the window reads: right to left, today is the first
    // place on the left; left to right, the last on the right. (The
    // category axis's own reversal is not honoured by the bars.)
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int n = int(m_days.size());
    const auto place = [n, rightToLeft](int day) { return rightToLeft ? n - 1 - day : day; };
    const QString format = chartDateFormat(QLocale(), first.year() != last.year());
    QStringList labels(n);
    std::array<QList<qreal>, 3> counts;
    counts.fill(QList<qreal>(n));
    int most = 1;
    for (int i = 0; i < n; ++i) {
        const ChartDay &d = m_days[i];
        for (std::size_t kind = 0; kind < counts.size(); ++kind)
            counts[kind][place(i)] = d.ofKind[kind];
        most = std::max(most, d.answers);
        labels[place(i)] = d.date.toString(format);
    }
    auto *bars = new QStackedBarSeries;
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        answers[kind]->append(counts[kind]);
        bars->append(answers[kind]);
    }
    chart->addSeries(bars);
    // The count's axis stands where the eye starts, the share's across.
    auto *x = new QBarCategoryAxis;
    x->append(labels);
    if (m_days.size() > 14)
        x->setLabelsAngle(-90);
    auto *count = new QValueAxis;
    count->setLabelFormat(QStringLiteral("%d"));
    // Four steps of a round size, up to the busiest day.
    const int step = std::max(1, (most + 3) / 4);
    const int round = step <= 5 ? step : step <= 10 ? 10 : (step + 9) / 10 * 10;
    // Its lines meet the share's: four steps to 100 %, and the same room
    // above.
    count->setRange(0, 4 * round * 1.08);
    count->setTickType(QValueAxis::TicksDynamic);
    count->setTickAnchor(0);
    count->setTickInterval(round);
    // Labels of its own: a value axis's format is read as Latin-1, which
    // turns a language's no-break space before the sign into a box.
    auto *percent = new QCategoryAxis;
    // A little room above 100 %, so that a whole day right at once shows
    // its whole point; the labels stay at 0, 25 … 100.
    percent->setRange(0, 108);
    percent->setStartValue(0);
    for (int value = 0; value <= 100; value += 25)
        percent->append(tr("%1%", "the share axis's labels: %1 the number").arg(value), value);
    percent->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    percent->setTruncateLabels(false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(count, rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    chart->addAxis(percent, rightToLeft ? Qt::AlignLeft : Qt::AlignRight);
    bars->attachAxis(x);
    bars->attachAxis(count);

    // The share joins only days next to each other with first tries: a
    // day without play has no share, and no line is drawn across it.
    m_segments.clear();
    for (int i = 0; i < m_days.size(); ++i) {
        if (m_days[i].firstTries == 0)
            continue;
        if (m_segments.isEmpty() || m_segments.last().last() != i - 1)
            m_segments.append(QList<int>());
        m_segments.last().append(i);
    }
    for (const QList<int> &segment : std::as_const(m_segments)) {
        auto *share = new QLineSeries;
        QPen pen(kShareColour, 3);
        share->setPen(pen);
        share->setPointsVisible(true);
        share->setMarkerSize(9);
        for (int i : segment)
            share->append(place(i), 100.0 * m_days[i].firstTryRight / m_days[i].firstTries);
        chart->addSeries(share);
        share->attachAxis(x);
        share->attachAxis(percent);
    }
    QChart *old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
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
