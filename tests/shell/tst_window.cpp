// The child's window as a child and a grown-up reach it, beside the board:
// the question heard again, the grown-ups' menu.
#include "board/modelist.h"
#include "shell/grownupsmenu.h"
#include "ui/widgets.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointingDevice>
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

// A right click as the window system gives it: to the control under the
// pointer, passed on to the window when the control has no menu of its own.
void rightClick(FormFixture &f, QPoint at)
{
    QWidget *on = f.form->childAt(at);
    QWidget *target = on ? on : f.form.get();
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(f.form.get(), at), f.form->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

// Where the window's grey shows through: right of the board, under the
// comments link's frame, with nothing there.
QPoint greyBackground(const FormFixture &f)
{
    return f.form->controls().find(QStringLiteral("Label9"))->geometry().bottomLeft() + QPoint(20, 60);
}

QStringList entries(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        texts << a->text() + (a->shortcut().isEmpty() ? QString() : QLatin1Char('\t') + a->shortcut().toString());
    }
    return texts;
}

QByteArray png(QColor colour)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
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
    void rightClickOnTheGreyOpensTheMenu_data();
    void rightClickOnTheGreyOpensTheMenu();
    void theMenuLeadsWhereTheKeysDo();
    void whoPlaysIsChosenThere();
    void aFingerHeldOnTheGreyOpensIt();
    void lockedNothingOpens();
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

void TestWindow::rightClickOnTheGreyOpensTheMenu_data()
{
    QTest::addColumn<QString>("on"); // a control's name, or "grey"
    QTest::addColumn<bool>("opens");
    QTest::newRow("the grey") << "grey" << true;
    QTest::newRow("the order list's caption") << "La" << true;
    QTest::newRow("the question number's caption") << "Label4" << true;
    QTest::newRow("the board's frame") << "Shape" << true;
    QTest::newRow("a letter") << "hr" << false;
    QTest::newRow("the mode list") << "Co2" << false;
    QTest::newRow("the question number") << "qno" << false;
    QTest::newRow("the comments link") << "Label9" << false;
}

// On the grey and what is only drawn on it, a right click opens the
// grown-ups' menu there: each entry with its keys. On a control a child
// uses, nothing (the question number has no menu of its own either).
void TestWindow::rightClickOnTheGreyOpensTheMenu()
{
    QFETCH(QString, on);
    QFETCH(bool, opens);
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QPoint at = greyBackground(f);
    if (on == QLatin1String("Shape"))
        at = f.form->controls().find(on)->geometry().topLeft() + QPoint(2, 40);
    else if (on != QLatin1String("grey"))
        at = f.form->controls().find(on, on == QLatin1String("hr") ? 3 : -1)->geometry().center();
    if (on == QLatin1String("grey"))
        QVERIFY(!f.form->childAt(at));
    const QStringList before = f.sound.played;
    rightClick(f, at);
    QCOMPARE(f.sound.played, before);
    QMenu *menu = f.form->grownUpsMenu();
    QCOMPARE(menu != nullptr, opens);
    if (!opens)
        return;
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY2(menu->geometry().contains(f.form->mapToGlobal(at)) || menu->geometry().topLeft() == f.form->mapToGlobal(at)
                 || (menu->geometry().topRight() - f.form->mapToGlobal(at)).manhattanLength() < 4,
             "not where it was asked");
    QCOMPARE(entries(menu), (QStringList{"Who plays", "Progress\tCtrl+Shift+P", "Record your own voice\tCtrl+Shift+V",
                                         "Full screen\tF11", "About Huroof"}));
    QVERIFY(menu->actions().first()->menu());
    menu->close();
}

// Each entry does what its keys do, and the keys still do it.
void TestWindow::theMenuLeadsWhereTheKeysDo()
{
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const auto trigger = [&](int entry) {
        rightClick(f, greyBackground(f));
        QMenu *menu = f.form->grownUpsMenu();
        QVERIFY(menu);
        QList<QAction *> actions = menu->actions();
        actions.removeIf([](QAction *a) { return a->isSeparator(); });
        actions[entry]->trigger();
        menu->close();
    };
    trigger(1);
    trigger(2);
    QCOMPARE(f.grownUpsOpened, (QList<GrownUpsWindow>{GrownUpsWindow::Progress, GrownUpsWindow::Voices}));
    QTest::keyClick(f.form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.grownUpsOpened.size(), 3);

    trigger(4);
    auto *about = f.form->findChild<QMessageBox *>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY2(about->text().contains(QStringLiteral(HUROOF_VERSION)), qPrintable(about->text()));
    QCOMPARE(about->layoutDirection(), QGuiApplication::layoutDirection());
    about->close();

    trigger(3);
    QVERIFY(f.form->isLocked());
}

// The children the history knows, the one playing checked, each with a
// picture where they have one; a choice is the history's, and practice
// reads it again at its next question.
void TestWindow::whoPlaysIsChosenThere()
{
    FormFixture f;
    f.answers.children = {{1, QStringLiteral("طفلي"), {}}, {2, QStringLiteral("Salma & Omar"), png(Qt::red)},
                          {3, QStringLiteral("يوسف"), {}}};
    f.answers.child = 3;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.pick("Co2", Practice);
    f.form->ttx_Timer();
    rightClick(f, greyBackground(f));
    QMenu *who = f.form->grownUpsMenu()->actions().first()->menu();
    QVERIFY(who);
    const QList<QAction *> children = who->actions();
    QCOMPARE(children.size(), 3);
    QCOMPARE(children[1]->text(), QStringLiteral("Salma && Omar"));
    QVERIFY(!children[0]->isChecked() && !children[1]->isChecked() && children[2]->isChecked());
    QVERIFY(children[0]->icon().isNull() && !children[1]->icon().isNull());

    children[1]->trigger();
    QCOMPARE(f.answers.child, 2);
    // The history is read again for this child at the next tick.
    QVERIFY(f.answers.othersWrote);
    f.form->ttx_Timer();
    QVERIFY(!f.answers.othersWrote);
}

// A finger held 2 s on the grey: a ring fills around it, then the menu
// opens there. Lifted or slid away early, nothing; held on a letter, the
// letter's.
void TestWindow::aFingerHeldOnTheGreyOpensIt()
{
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QWidget *window = f.form.get();
    const QPoint at = greyBackground(f);
    HoldRing *ring = f.form->holdRing();

    QTest::touchEvent(window, device.get()).press(0, at);
    QTRY_VERIFY(ring->isVisible());
    QVERIFY(ring->geometry().contains(at));
    QTest::qWait(300);
    QVERIFY(ring->filled() > 0.1 && ring->filled() < 0.5);
    QTest::touchEvent(window, device.get()).release(0, at);
    QTRY_VERIFY(!ring->isVisible());
    QVERIFY(!f.form->grownUpsMenu());

    QTest::touchEvent(window, device.get()).press(0, at);
    QTRY_VERIFY(ring->isVisible());
    QTest::touchEvent(window, device.get()).move(0, at + QPoint(60, 0));
    QTRY_VERIFY(!ring->isVisible());
    QTest::touchEvent(window, device.get()).release(0, at + QPoint(60, 0));

    const QPoint letter = f.hr(3)->geometry().center();
    QTest::touchEvent(window, device.get()).press(0, letter);
    QTest::qWait(50);
    QVERIFY(!ring->isVisible());
    QTest::touchEvent(window, device.get()).release(0, letter);
    QCOMPARE(f.sound.played.size(), 1); // the letter's own sound, as a tap

    QTest::touchEvent(window, device.get()).press(0, at);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->grownUpsMenu(), HoldRing::kHoldMs + 1000);
    QVERIFY(!ring->isVisible());
    QTest::touchEvent(window, device.get()).release(0, at);
    QVERIFY(f.form->grownUpsMenu()->isVisible());
    QVERIFY(f.grownUpsOpened.isEmpty());
    f.form->grownUpsMenu()->close();
}

// Locked full screen: neither a right click nor a held finger opens it.
void TestWindow::lockedNothingOpens()
{
    FormFixture f;
    f.form->setFullScreen(true);
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    const QPoint at = f.form->rect().topLeft() + QPoint(4, 4);
    QVERIFY(!f.form->childAt(at));
    rightClick(f, at);
    QVERIFY(!f.form->grownUpsMenu());
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QTest::touchEvent(f.form.get(), device.get()).press(0, at);
    QTest::qWait(100);
    QVERIFY(!f.form->holdRing()->isVisible());
    QTest::touchEvent(f.form.get(), device.get()).release(0, at);
    QTest::keyClick(f.form.get(), Qt::Key_F11);
    QVERIFY(f.form->isLocked());
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
