#include "progresswindow.h"

#include "history/exportfile.h"
#include "i18n/language.h"
#include "i18n/languagechoice.h"
#include "practice/fromhistory.h"
#include "practice/scheduler.h"
#include "progress/progresspage.h"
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

using progresspage::group;
using progresspage::note;
using progresspage::named;
using progresspage::scrollPage;
using progresspage::wrapsToWidth;

namespace {

// The daily chart asks for a height where its labels read, and takes the
// height the window leaves it: the rest keeps its place above the fold.
constexpr int kChartHeight = 136;

class DailyChart : public QChartView
{
public:
    using QChartView::QChartView;
    QSize sizeHint() const override { return {QChartView::sizeHint().width(), kChartHeight}; }
};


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

void ProgressWindow::buildReportPage()
{
    // Where the report's two columns are wider than the window, they stand
    // one above the other.
    m_scroll = scrollPage(m_pages);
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
    wrapsToWidth(content);
    m_scroll->setWidget(content);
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

bool ProgressWindow::showsColumns() const
{
    return m_columns->direction() != QBoxLayout::TopToBottom;
}

QString ProgressWindow::confusionText() const
{
    return m_confusionText->text();
}

QString ProgressWindow::todayText() const
{
    return m_today->text();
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
