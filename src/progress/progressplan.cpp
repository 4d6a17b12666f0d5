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

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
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
#include <QTextDocumentFragment>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>

using progresspage::scrollPage;
using progresspage::wrapsToWidth;

void ProgressWindow::buildPlanPage()
{
    // What practice does next for this child, and why: from the same
    // answers, by the same rules as the child's window. The letters being
    // learnt beside the rest where there is room, as two columns of a page.
    m_planScroll = scrollPage(m_pages);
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
    wrapsToWidth(plan);
    m_planScroll->setWidget(plan);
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
