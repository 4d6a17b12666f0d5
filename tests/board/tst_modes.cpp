// Every mode of the mode list, driven without the window.
#include "board/mode.h"
#include "board/modelist.h"
#include "contest/contestmode.h"
#include "practice/practicemode.h"
#include "practice/scheduler.h"
#include "sounds/soundsmode.h"
#include "words/wordsmode.h"
#include "words/wordtable.h"

#include <QFile>
#include <QTest>

#include <bit>

#include "support/fakes.h"

namespace {

// The fixture's table, compiled into this test under ":/words/".
WordTable fixture()
{
    QFile file(QStringLiteral(":/words/words.tsv"));
    file.open(QIODevice::ReadOnly);
    return parseWordTable(file.readAll());
}

// A board in another order: each letter k at position (k * 5 + 3) % 28,
// no letter where it was.
std::array<int, 28> otherOrder()
{
    std::array<int, 28> board{};
    for (int k = 0; k < 28; ++k)
        board[std::size_t(k)] = (k * 5 + 3) % 28;
    return board;
}

std::array<int, 28> alphabetical()
{
    std::array<int, 28> board{};
    for (int k = 0; k < 28; ++k)
        board[std::size_t(k)] = k;
    return board;
}

enum class Asks { Position, Letter };
enum class When { BeforeTheQuestion, WhileItIsAsked, AfterItsAnswer };

} // namespace

Q_DECLARE_METATYPE(Asks)
Q_DECLARE_METATYPE(When)

class TestModes : public QObject
{
    Q_OBJECT
private slots:
    void everyModeStartsQuietAndLeavesTheBoardAwake_data();
    void everyModeStartsQuietAndLeavesTheBoardAwake();
    void theMarkFollowsWhatIsAsked_data();
    void theMarkFollowsWhatIsAsked();
    void eachAnswerKeepsWhatItAsked();
};

void TestModes::everyModeStartsQuietAndLeavesTheBoardAwake_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < int(modeList().size()); ++i)
        QTest::addRow("entry %d", i) << i;
}

// Chosen, a mode says and keeps nothing at once (a question comes with
// the timer's first tick); once left after a tick and a click on every
// letter, it leaves no letter asleep for the next.
void TestModes::everyModeStartsQuietAndLeavesTheBoardAwake()
{
    QFETCH(int, entry);
    const ModeKind &kind = modeList()[std::size_t(entry)];
    // The window finds the mode chosen by its entry's text.
    QCOMPARE(std::count_if(modeList().begin(), modeList().end(),
                           [&](const ModeKind &other) { return other.entry == kind.entry; }),
             1);

    FakeModeHost host;
    FakeAnswerLog log;
    host.log = &log;
    const std::unique_ptr<Mode> mode = kind.make(host);
    mode->enter();
    QVERIFY(host.played.isEmpty());
    QVERIFY(log.answers.isEmpty());
    QVERIFY(std::all_of(host.panel.begin(), host.panel.end(), [](auto m) { return m == FakeModeHost::Mark::None; }));

    if (host.timerPeriod > 0)
        mode->tick();
    for (int j = 0; j < 28; ++j)
        mode->click(std::int16_t(j));
    mode->leave();
    for (int j = 0; j < 28; ++j)
        QVERIFY2(!host.asleep[std::size_t(j)], qPrintable(QString::number(j)));
}

void TestModes::theMarkFollowsWhatIsAsked_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Asks>("asks");
    QTest::addColumn<bool>("fromAlphabetical");
    QTest::addColumn<When>("when");
    // The contest asks a board position (its letter is whichever is shown
    // there); the others name a letter: a letter heard, a sound, a word.
    const std::array modes{std::pair{"contest", Asks::Position}, std::pair{"practice", Asks::Letter},
                           std::pair{"sounds", Asks::Letter}, std::pair{"words", Asks::Letter}};
    const std::array whens{std::pair{"before the question", When::BeforeTheQuestion},
                           std::pair{"while it is asked", When::WhileItIsAsked},
                           std::pair{"after its answer", When::AfterItsAnswer}};
    for (const auto &[mode, asks] : modes) {
        for (const bool fromAlphabetical : {true, false}) {
            for (const auto &[whenName, when] : whens) {
                QTest::addRow("%s, %s, board moved %s", mode, fromAlphabetical ? "in order then shuffled" : "shuffled then in order",
                              whenName)
                    << QString::fromLatin1(mode) << asks << fromAlphabetical << when;
            }
        }
    }
}

// The order list moves the letters while a mode asks. The one button that
// is the answer is the one the question names: in the contest the
// position asked, whatever letter now stands there; in the others the
// letter heard or shown, wherever it now stands. Clicking it is a right
// answer, kept as an answer to the letter the child was asked.
void TestModes::theMarkFollowsWhatIsAsked()
{
    QFETCH(QString, mode);
    QFETCH(Asks, asks);
    QFETCH(bool, fromAlphabetical);
    QFETCH(When, when);

    FakeModeHost host;
    FakeAnswerLog log;
    host.log = &log;
    host.boardSlot = fromAlphabetical ? alphabetical() : otherOrder();
    std::unique_ptr<Mode> chosen;
    if (mode == "contest")
        chosen = std::make_unique<ContestMode>(host);
    else if (mode == "practice")
        chosen = std::make_unique<PracticeMode>(host);
    else if (mode == "sounds")
        chosen = std::make_unique<SoundsMode>(host);
    else
        chosen = std::make_unique<WordsMode>(host, fixture);
    const auto moveBoard = [&] {
        host.boardSlot = fromAlphabetical ? otherOrder() : alphabetical();
        chosen->boardMoved();
    };

    chosen->enter();
    if (when == When::AfterItsAnswer) {
        // A question answered right, then the board moved before the next.
        chosen->tick();
        QCOMPARE(host.marked().size(), 1);
        chosen->click(std::int16_t(host.marked().front()));
        QVERIFY(log.answers.last().right);
        log.answers.clear();
        moveBoard();
        QVERIFY2(host.marked().isEmpty(), "nothing is the answer until the next question");
    }
    if (when == When::BeforeTheQuestion)
        moveBoard();
    chosen->tick();
    QCOMPARE(host.marked().size(), 1);
    const int askedPosition = host.marked().front();
    const int askedLetter = host.letterAt(askedPosition);
    if (when == When::WhileItIsAsked)
        moveBoard();

    const int expectedPosition = asks == Asks::Position ? askedPosition : host.positionOf(askedLetter);
    QCOMPARE(host.marked(), QList<int>{expectedPosition});
    // The letter at the position asked the contest's, the one named the others'.
    const int expectedLetter = host.letterAt(expectedPosition);
    if (asks == Asks::Letter)
        QCOMPARE(expectedLetter, askedLetter);
    chosen->click(std::int16_t(expectedPosition));
    QCOMPARE(log.answers.size(), 1);
    QVERIFY(log.answers.front().right);
    QCOMPARE(log.answers.front().asked, expectedLetter + 1);
    QCOMPARE(log.answers.front().clicked, expectedLetter + 1);
    QCOMPARE(host.pictures, FakeModeHost::Mark::Right);
}

// An answer keeps what its question asked besides the letter: the vowel of
// a sound, the id of a word, the letters practice had in play.
void TestModes::eachAnswerKeepsWhatItAsked()
{
    FakeModeHost host;
    FakeAnswerLog log;
    host.log = &log;

    SoundsMode sounds(host);
    sounds.enter();
    sounds.tick();
    const Syllable heard = sounds.asked();
    sounds.click(std::int16_t((host.marked().front() + 1) % 28));
    sounds.click(std::int16_t(host.marked().front()));
    QCOMPARE(log.answers.size(), 2);
    for (const Answer &a : std::as_const(log.answers)) {
        QCOMPARE(a.vowel, vowelCode(heard.vowel));
        QVERIFY(a.word.isEmpty());
    }
    sounds.leave();

    log.answers.clear();
    WordsMode words(host, fixture);
    words.enter();
    words.tick();
    const QString shown = words.asked()->id;
    words.click(std::int16_t(host.marked().front()));
    QCOMPARE(log.answers.size(), 1);
    QCOMPARE(log.answers.front().word, shown);
    QVERIFY(log.answers.front().vowel.isEmpty());
    words.leave();

    log.answers.clear();
    PracticeMode practice(host);
    practice.enter();
    practice.tick();
    const quint32 inPlay = quint32(practice.scheduler()->active().to_ulong());
    practice.click(std::int16_t(host.marked().front()));
    QCOMPARE(log.answers.size(), 1);
    QCOMPARE(log.answers.front().inPlay, inPlay);
    QCOMPARE(std::popcount(inPlay), practice::kFirstLetters);

    ContestMode contest(host);
    log.answers.clear();
    contest.enter();
    contest.tick();
    contest.click(std::int16_t(host.marked().front()));
    QCOMPARE(log.answers.size(), 1);
    QCOMPARE(log.answers.front().inPlay, 0u);
    QVERIFY(log.answers.front().vowel.isEmpty() && log.answers.front().word.isEmpty());
}

QTEST_GUILESS_MAIN(TestModes)
#include "tst_modes.moc"
