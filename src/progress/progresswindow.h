#pragma once

#include "history/historydb.h"
#include "practice/scheduler.h"

#include <QDateTime>
#include <QWidget>

#include <array>
#include <bitset>

#include <functional>

class ClassPage;
class ConfusionMap;
class QBoxLayout;
class QCheckBox;
class LanguageChoice;
class LetterMap;
class QChartView;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;

// What the progress window needs from outside; tests pass their own.
struct ProgressServices
{
    QString historyPath;
    // Now, for the periods "today" and "7 days".
    std::function<QDateTime()> now;
    // Asks where to save the export; empty when the grown-up gave up.
    std::function<QString()> chooseExportFile;
};

// Practice's plan for a child, read from the history.
struct PlanRead
{
    int child = 0;
    bool ok = false;
    bool alphabetical = false;
    practice::Plan plan;
};

// One day of the daily chart: every day of the period is there, a day
// without play with zeros. Every kind of answer counts.
struct ChartDay
{
    QDate date;
    int answers = 0;
    // Of them, by history::Asked: by name, by sound, in a word.
    std::array<int, 3> ofKind{};
    int firstTries = 0;
    int firstTryRight = 0;
};

// The grown-ups' window of what a child has learnt: for the child and the
// period chosen, the letters on the board's layout coloured by how often
// each was found on the first try (and the letters practice calls known),
// the letters confused with each other, of one kind of answer at a time
// (by name, by sound, in a word), and every answer day by day, each kind
// apart; on pages of their own, practice's plan and the settings. Two
// choices, each of its own: who is playing now (where the answers go, kept
// in the history) and whose report is shown (only what this window shows).
class ProgressWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressWindow(ProgressServices services, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    enum class Period { Today, Week, All };

    // For tests.
    QComboBox *playerList() const { return m_player; }
    QComboBox *reportList() const { return m_report; }
    QComboBox *periodList() const { return m_period; }
    QLineEdit *newChildName() const { return m_newChild; }
    QPushButton *addChildButton() const { return m_add; }
    QPushButton *exportButton() const { return m_export; }
    // The report's page, and the row of tabs that names the pages: the
    // report, the practice plan, the class, the settings.
    QScrollArea *scrollArea() const { return m_scroll; }
    QTabBar *pageTabs() const { return m_pageBar; }
    bool showsEmptyState() const;
    QString message() const;
    QString confusionText() const;
    QString todayText() const;
    // The practice plan for the child shown, in words, as plain text (its
    // letters as the window sets them in a sentence): the letters being
    // learnt, then the rest.
    QString planText() const;
    // Whether the plan shown waits for a read of the history.
    bool planPending() const;
    QList<const QLabel *> planLabels() const { return {m_planLearning, m_plan}; }
    QComboBox *newLettersList() const { return m_newLetters; }
    QCheckBox *fullScreenBox() const { return m_fullScreen; }
    LanguageChoice *languageChoice() const { return m_language; }
    const LetterMap *letterMap() const { return m_letters; }
    // What the letter map shows: the letters' names, their sounds, or the
    // letters in words.
    QButtonGroup *mapChoice() const { return m_mapOf; }
    const ConfusionMap *confusionMap() const { return m_confusion; }
    // Which answers' mix-ups the confusion page shows, by history::Asked.
    QComboBox *confusionChoice() const { return m_confusionOf; }
    const QList<ChartDay> &chartDays() const { return m_days; }
    // The runs of days the share line joins: never across a day without
    // first tries.
    const QList<QList<int>> &shareSegments() const { return m_segments; }
    QChartView *chartView() const { return m_chart; }
    ClassPage *classPage() const { return m_classPage; }

    // Reads the history again.
    void refresh();
    // Whether the report's parts stand side by side (else one above the
    // other); for tests.
    bool showsColumns() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Each page is made in a file of its own.
    void buildReportPage();
    void buildPlanPage();
    void buildClassPage();
    void buildSettingsPage();
    void addChild();
    void playerChosen(int index);
    void exportHistory();
    history::Period period() const;
    QDate today() const;
    QSqlDatabase db() const;
    void fillChildren();
    // The days played in the period, of each kind (by history::Asked).
    void fillChart(const std::array<QList<history::Day>, 3> &played);
    void fillConfusions(int child);
    // Reads the plan off the window's thread; showPlan() shows it.
    void fillPlan(int child);
    void showPlan(const PlanRead &read);
    void fillMap();
    void newLettersChosen(int index);
    void fitToScreen();
    int neededHeight();
    void fitToFrame();
    void widenToAvoidScrolling(QSize room);
    // The page the tab chosen names.
    QWidget *tabPage() const;
    void showPage(QWidget *page);
    // What stands beside what in a page `pageWidth` wide.
    int roomInPage(int pageWidth) const;
    void arrangeColumns(int pageWidth);
    void arrangePlan(int pageWidth);
    int sideWidth() const;

    ProgressServices m_services;
    QString m_connection;
    bool m_open = false;
    QComboBox *m_player = nullptr;
    QComboBox *m_report = nullptr;
    QComboBox *m_period = nullptr;
    QLineEdit *m_newChild = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_export = nullptr;
    QLabel *m_message = nullptr;
    QStackedWidget *m_pages = nullptr;
    QScrollArea *m_scroll = nullptr;
    QScrollArea *m_emptyScroll = nullptr;
    QWidget *m_emptyPage = nullptr;
    QLabel *m_empty = nullptr;
    QWidget *m_emptySettings = nullptr;
    QTabBar *m_pageBar = nullptr;
    QBoxLayout *m_columns = nullptr;
    QBoxLayout *m_mapRow = nullptr;
    QWidget *m_mapSide = nullptr;
    QGroupBox *m_confusionGroup = nullptr;
    QScrollArea *m_planScroll = nullptr;
    QBoxLayout *m_planColumns = nullptr;
    QScrollArea *m_classScroll = nullptr;
    ClassPage *m_classPage = nullptr;
    bool m_classWanted = false; // the tabs shown before any answer, for the class's page
    bool m_answered = false;    // the child shown has answered
    QScrollArea *m_settingsScroll = nullptr;
    QWidget *m_settingsPage = nullptr; // in m_settingsScroll
    QWidget *m_settings = nullptr;
    LetterMap *m_letters = nullptr;
    QButtonGroup *m_mapOf = nullptr; // by history::Asked
    QLabel *m_mapNote = nullptr;     // what the numbers or colours under each letter say
    std::bitset<28> m_known;         // practice's, of the names
    int m_planChild = -1;            // whose m_known is
    int m_planAsked = 0;             // plans read (the last one is shown)
    int m_planShown = 0;
    ConfusionMap *m_confusion = nullptr;
    QComboBox *m_confusionOf = nullptr; // by history::Asked
    QLabel *m_confusionText = nullptr;
    QLabel *m_today = nullptr;
    QLabel *m_planLearning = nullptr; // the letters being learnt
    QLabel *m_plan = nullptr;         // the rest
    QComboBox *m_newLetters = nullptr;
    QCheckBox *m_fullScreen = nullptr;
    LanguageChoice *m_language = nullptr;
    QChartView *m_chart = nullptr;
    QList<ChartDay> m_days;
    QList<QList<int>> m_segments;
};
