// The child's window as a child and a grown-up reach it, beside the board:
// the question heard again.
#include "board/modelist.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "support/fakes.h"

namespace {

enum : int { Pronunciation = 0, Contest = 1, Practice = 2, Sounds = 3, Words = 4 };
enum class Ask { Enter, KeypadEnter, ClickOnQno };

NumberBox *questionNumber(const FormFixture &f)
{
    return f.form->controls().get<NumberBox>(QStringLiteral("qno"));
}

void askAgain(FormFixture &f, Ask how)
{
    switch (how) {
    case Ask::Enter:
        // To the control with the focus, as a keyboard sends it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Ask::KeypadEnter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Ask::ClickOnQno:
        QTest::mouseClick(questionNumber(f), Qt::LeftButton);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Ask)

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void theQuestionHeardAgain_data();
    void theQuestionHeardAgain();
    void nothingToHearBeforeTheQuestionOrAfterItsAnswer();
    void mashingSaysItOnceAtATime();
};

void TestWindow::theQuestionHeardAgain_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<Ask>("how");
    QTest::addColumn<QString>("sound"); // how the question's recording is named; empty: none again
    const struct
    {
        const char *name;
        int entry;
        const char *sound;
    } modes[] = {
        {"practice", Practice, "\\wa\\"},
        {"sounds", Sounds, "\\syllables\\"},
        {"words", Words, "\\words\\"},
        // The contest keeps its own timing: it says its letter every five
        // seconds by itself.
        {"contest", Contest, ""},
        {"pronunciation", Pronunciation, ""},
    };
    for (const auto &mode : modes) {
        QTest::addRow("%s, Enter", mode.name) << mode.entry << Ask::Enter << QString::fromLatin1(mode.sound);
        QTest::addRow("%s, click on qno", mode.name) << mode.entry << Ask::ClickOnQno << QString::fromLatin1(mode.sound);
    }
    QTest::addRow("words, keypad's Enter") << int(Words) << Ask::KeypadEnter << QStringLiteral("\\words\\");
}

// Heard again: the question's own recording, the next saying five seconds
// from now, and nothing else: no answer kept, no mark, the same question.
void TestWindow::theQuestionHeardAgain()
{
    QFETCH(int, entry);
    QFETCH(Ask, how);
    QFETCH(QString, sound);
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.pick("Co2", entry);
    f.form->ttx_Timer();
    // A wrong answer first, so that answer pictures and marks are there to
    // stay as they are.
    const int asked = f.markedPosition();
    if (asked >= 0) {
        const int wrong = f.hr((asked + 1) % 28)->isFaded() ? -1 : (asked + 1) % 28;
        if (wrong >= 0)
            f.click(wrong);
    }
    const QStringList before = f.sound.played;
    const qsizetype kept = f.answers.answers.size();
    const QString number = f.qno();
    const bool crossShown = f.image("Imn")->isVisible();
    QTest::qWait(120);
    const int remaining = f.form->ttx().isActive() ? f.form->ttx().remainingTime() : -1;

    askAgain(f, how);

    if (sound.isEmpty()) {
        QCOMPARE(f.sound.played, before);
        if (remaining >= 0)
            QVERIFY2(f.form->ttx().remainingTime() <= remaining, "the count started again");
        return;
    }
    QCOMPARE(f.sound.played.size(), before.size() + 1);
    const QString question = f.sound.played.last();
    QVERIFY2(question.startsWith(sound), qPrintable(question));
    // The same recording the tick said.
    QVERIFY(before.contains(question));
    QCOMPARE(f.form->ttx().interval(), 5000);
    QVERIFY(f.form->ttx().isActive());
    QVERIFY2(f.form->ttx().remainingTime() > remaining && f.form->ttx().remainingTime() > 4900,
             qPrintable(QStringLiteral("%1 ms left, %2 before").arg(f.form->ttx().remainingTime()).arg(remaining)));
    QCOMPARE(f.answers.answers.size(), kept);
    QCOMPARE(f.markedPosition(), asked);
    QCOMPARE(f.qno(), number);
    QCOMPARE(f.image("Imn")->isVisible(), crossShown);
}

// Before the first question, and from a right answer to the next
// question, there is nothing to hear again: nothing plays.
void TestWindow::nothingToHearBeforeTheQuestionOrAfterItsAnswer()
{
    for (int entry : {Practice, Sounds, Words}) {
        FormFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.pick("Co2", entry);
        askAgain(f, Ask::ClickOnQno);
        askAgain(f, Ask::Enter);
        QVERIFY2(f.sound.played.isEmpty(), qPrintable(f.sound.played.join(' ')));
        f.form->ttx_Timer();
        f.click(f.markedPosition());
        QCOMPARE(f.sound.played.last(), QStringLiteral("\\yes"));
        const qsizetype heard = f.sound.played.size();
        askAgain(f, Ask::ClickOnQno);
        askAgain(f, Ask::Enter);
        QCOMPARE(f.sound.played.size(), heard);
        QCOMPARE(f.answers.answers.size(), 1);
    }
}

// A child mashing Enter and the number: each press is one saying, which
// cuts off the one before on the player's one channel; a key held down
// says it once; none of it is an answer.
void TestWindow::mashingSaysItOnceAtATime()
{
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.pick("Co2", Practice);
    f.form->ttx_Timer();
    const QString question = f.sound.played.last();
    f.sound.played.clear();
    for (int i = 0; i < 10; ++i) {
        askAgain(f, Ask::Enter);
        askAgain(f, Ask::ClickOnQno);
    }
    QCOMPARE(f.sound.played, QStringList(20, question));
    // Held down: the key's repeats say nothing more.
    f.sound.played.clear();
    QWidget *focused = QApplication::focusWidget();
    QTest::keyPress(focused, Qt::Key_Return);
    for (int i = 0; i < 15; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(focused, &repeat);
    }
    QTest::keyRelease(focused, Qt::Key_Return);
    QCOMPARE(f.sound.played.size(), 1);
    QVERIFY(f.answers.answers.isEmpty());
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
