// The letters' sounds, driven without the window and through it: a
// syllable said until its letter is clicked, every syllable once a turn,
// the letters the child knows by name first.
#include "contest/knownbyname.h"
#include "shell/letters.h"
#include "sounds/soundsmode.h"
#include "ui/widgets.h"

#include <QTest>

#include <set>

#include "support/fakes.h"

namespace {

// Answers the question under way right, then asks the next.
Syllable answerAndGoOn(SoundsMode &mode, FakeModeHost &host)
{
    const Syllable s = mode.asked();
    mode.click(std::int16_t(host.positionOf(s.letter)));
    mode.tick();
    return s;
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT
private slots:
    void recordingsAreNamedByLetterAndVowel_data();
    void recordingsAreNamedByLetterAndVowel();
    void aSyllableIsAskedUntilItsLetterIsFound();
    void everySyllableOnceATurn();
    void aTurnGoesLetterByLetter_data();
    void aTurnGoesLetterByLetter();
    void chosenInTheWindowTheBoardAnswersASyllable();
};

void TestSounds::recordingsAreNamedByLetterAndVowel_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("recording");
    QTest::newRow("alif with fatha") << 0 << "\\syllables\\1a.wav";
    QTest::newRow("alif with kasra") << 1 << "\\syllables\\1i.wav";
    QTest::newRow("ba with fatha") << 3 << "\\syllables\\2a.wav";
    QTest::newRow("ba with damma") << 5 << "\\syllables\\2u.wav";
    QTest::newRow("ya with damma") << 83 << "\\syllables\\28u.wav";
}

void TestSounds::recordingsAreNamedByLetterAndVowel()
{
    QFETCH(int, number);
    QFETCH(QString, recording);
    QCOMPARE(recordingOf(syllable(number)), recording);
}

// As the contest asks a letter: nothing for 5 seconds, then the syllable
// at every tick, its letter's button the right answer; a wrong click is
// marked and kept, the right one moves on at the next tick.
void TestSounds::aSyllableIsAskedUntilItsLetterIsFound()
{
    FakeModeHost host;
    FakeAnswerLog log;
    host.log = &log;
    host.boardSlot[9] = 3;
    host.boardSlot[3] = 9;
    SoundsMode mode(host);
    mode.enter();
    QCOMPARE(host.timerPeriod, 5000);
    QVERIFY(host.played.isEmpty());

    mode.tick();
    const Syllable s = mode.asked();
    QVERIFY(s.letter >= 0);
    QCOMPARE(host.played, QStringList{recordingOf(s)});
    QCOMPARE(host.marked(), QList<int>{host.positionOf(s.letter)});
    QCOMPARE(host.questionNumber, 1);
    mode.tick();
    QCOMPARE(host.played, (QStringList{recordingOf(s), recordingOf(s)}));

    const int wrong = (s.letter + 5) % 28;
    mode.click(std::int16_t(host.positionOf(wrong)));
    QCOMPARE(host.played.last(), kWrongSound);
    QCOMPARE(host.panel[std::size_t(wrong)], FakeModeHost::Mark::Wrong);
    mode.click(std::int16_t(host.positionOf(s.letter)));
    QCOMPARE(host.played.last(), kRightSound);
    QCOMPARE(host.panel[std::size_t(s.letter)], FakeModeHost::Mark::Right);
    QCOMPARE(host.counts[std::size_t(s.letter)], QStringLiteral("1"));

    QCOMPARE(log.answers.size(), 2);
    for (const Answer &a : log.answers) {
        QCOMPARE(a.mode, Answer::Mode::Sounds);
        QCOMPARE(a.asked, s.letter + 1);
    }
    QCOMPARE(log.answers[0].clicked, wrong + 1);
    QCOMPARE(log.answers[1].right, true);
    QCOMPARE(log.answers[1].wrongTries, 1);

    mode.tick();
    QVERIFY(!(mode.asked() == s));
    QCOMPARE(host.played.last(), recordingOf(mode.asked()));
    QCOMPARE(host.questionNumber, 2);
}

// A turn asks each of the 84 syllables once, then a new turn begins.
void TestSounds::everySyllableOnceATurn()
{
    FakeModeHost host;
    SoundsMode mode(host);
    mode.enter();
    mode.tick();
    std::set<std::pair<int, int>> heard;
    for (int i = 0; i < kSyllableCount; ++i) {
        const Syllable s = answerAndGoOn(mode, host);
        heard.insert({s.letter, int(s.vowel)});
    }
    QCOMPARE(int(heard.size()), kSyllableCount);
    QCOMPARE(host.questionNumber, kSyllableCount + 1);
    QVERIFY(mode.asked().letter >= 0);
}

// A turn goes letter by letter: a letter's three sounds one after another,
// the letters in the shuffle's order. What the child knows by name changes
// nothing (bench_sounds: the letters known first spared no wrong clicks,
// hearing a letter's sounds together did).
void TestSounds::aTurnGoesLetterByLetter_data()
{
    QTest::addColumn<bool>("knownNames");
    QTest::newRow("a new child") << false;
    QTest::newRow("a child who knows names") << true;
}

void TestSounds::aTurnGoesLetterByLetter()
{
    QFETCH(bool, knownNames);
    FakeModeHost host;
    FakeAnswerLog log;
    host.log = &log;
    if (knownNames)
        log.answers = rightEveryDay(5, 6) + rightEveryDay(21, 2);
    // A shuffle that scatters each letter's sounds: 0, 5, 10, … of 84.
    host.stride = 5;
    SoundsMode mode(host);
    mode.enter();
    mode.tick();
    QList<int> letters;
    std::set<int> vowels;
    for (int i = 0; i < kSyllableCount; ++i) {
        const Syllable s = answerAndGoOn(mode, host);
        letters << s.letter;
        if (i < 3)
            vowels.insert(int(s.vowel));
    }
    // أ (0) first, then ب (5 is بِ), then ث (10 is ثِ), …
    QCOMPARE(letters.mid(0, 9), (QList<int>{0, 0, 0, 1, 1, 1, 3, 3, 3}));
    QCOMPARE(int(vowels.size()), 3);
    for (int i = 0; i < kSyllableCount; i += 3)
        QVERIFY2(letters[i] == letters[i + 1] && letters[i] == letters[i + 2], qPrintable(QString::number(i)));
}

// The mode list's entry: the window says the syllable and takes the click
// on its letter's button.
void TestSounds::chosenInTheWindowTheBoardAnswersASyllable()
{
    FormFixture f;
    const int entry = f.list("Co2")->findText(QStringLiteral("أصوات الحروف"));
    QCOMPARE(entry, 3);
    f.pick("Co2", entry);
    f.form->ttx_Timer();
    QCOMPARE(f.sound.played.size(), 1);
    const QString said = f.sound.played.first();
    QVERIFY2(said.startsWith("\\syllables\\"), qPrintable(said));
    const int letter = said.mid(11).chopped(5).toInt() - 1;
    QCOMPARE(f.markedPosition(), int(f.form->state().boardSlot[std::size_t(letter)]));
    f.click(f.markedPosition());
    QCOMPARE(f.sound.played.last(), kRightSound);
    QCOMPARE(f.answers.answers.size(), 1);
    QCOMPARE(f.answers.answers[0].mode, Answer::Mode::Sounds);
    QCOMPARE(f.answers.answers[0].asked, letter + 1);
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
