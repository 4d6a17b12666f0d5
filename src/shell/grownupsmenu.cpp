// The grown-ups' way into the child's window: their keys, and a menu on
// the window's grey background that shows them.
#include "shell/grownupsmenu.h"

#include "shell/form1.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QStyleHints>

#include <algorithm>

HoldRing::HoldRing(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_tick.setInterval(30);
    connect(&m_tick, &QTimer::timeout, this, &HoldRing::tick);
    hide();
}

void HoldRing::start(QPoint centre)
{
    // Large enough to see around a fingertip.
    const int size = 96;
    setGeometry(centre.x() - size / 2, centre.y() - size / 2, size, size);
    m_held.start();
    m_tick.start();
    show();
    raise();
}

void HoldRing::stop()
{
    m_held.invalidate();
    m_tick.stop();
    hide();
}

qreal HoldRing::filled() const
{
    if (!m_held.isValid())
        return 0;
    return std::min<qreal>(1.0, qreal(m_held.elapsed()) / kHoldMs);
}

void HoldRing::tick()
{
    update();
    if (filled() >= 1.0) {
        stop();
        emit held();
    }
}

void HoldRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal band = width() / 8.0;
    const QRectF r = QRectF(rect()).adjusted(band, band, -band, -band);
    // The leave gesture's colours: a white track on a dark rim, filling
    // green, from the top, as a clock's hand goes.
    p.setPen(QPen(QColor(0x1c, 0x2f, 0x7a), band + 4, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, band, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(r);
    const int span = -qRound(filled() * 360 * 16);
    if (span != 0) {
        p.setPen(QPen(QColor(0x4f, 0xae, 0x3c), band, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(r, 90 * 16, span);
    }
}

QMenu *Form1::grownUpsMenu() const
{
    return m_menu;
}

void Form1::makeGrownUpsActions()
{
    // Keys a child does not hit by chance; locked, none of them does
    // anything until the leave gesture has ended the lock.
    const auto action = [this](const QString &text, QKeySequence keys, auto act) {
        auto *a = new QAction(text, this);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, act] {
            if (!m_fullScreen)
                act();
        });
        return a;
    };
    const auto open = [this](GrownUpsWindow which) {
        return [this, which] {
            if (m_services.openGrownUps)
                m_services.openGrownUps(which);
        };
    };
    m_progressAction = action(tr("Progress"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), open(GrownUpsWindow::Progress));
    m_voicesAction = action(tr("Record your own voice"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), open(GrownUpsWindow::Voices));
    m_fillAction = action(tr("Full screen"), QKeySequence(Qt::Key_F11), [this] { setFullScreen(true); });
    m_fillAction->setToolTip(tr("Fills the screen and locks it: to leave, press Ctrl+Shift+Q, then hold the button that "
                                "appears for three seconds."));
    m_aboutAction = action(tr("About Huroof"), QKeySequence(), [this] { showAbout(); });

    m_ring = new HoldRing(this);
    connect(m_ring, &HoldRing::held, this, [this] { openGrownUpsMenu(m_ringAt); });
}

// The grey of the window itself, with what is drawn on it and takes no
// click: the frames and the lists' and number's captions.
bool Form1::isBackground(QPoint at) const
{
    const QWidget *on = childAt(at);
    if (!on)
        return rect().contains(at);
    for (const char *caption : {"La", "Label1", "Label4"}) {
        if (on == m_controls.find(QString::fromLatin1(caption)))
            return true;
    }
    return false;
}

namespace {

// Fills `menu` with the children, the one playing checked; a choice is
// kept in the history.
void fillPlayers(QMenu *menu, const Players &players, AnswerLog *log)
{
    menu->clear();
    if (players.children.isEmpty()) {
        menu->addAction(Form1::tr("The learning history cannot be read"))->setEnabled(false);
        return;
    }
    auto *group = new QActionGroup(menu);
    for (const Player &child : players.children) {
        QString name = child.name;
        QAction *a = menu->addAction(name.replace(QLatin1Char('&'), QLatin1String("&&")));
        a->setCheckable(true);
        a->setChecked(child.id == players.playing);
        a->setActionGroup(group);
        QPixmap picture;
        if (!child.picture.isEmpty() && picture.loadFromData(child.picture, "PNG"))
            a->setIcon(QIcon(picture));
        const int id = child.id;
        QObject::connect(a, &QAction::triggered, menu, [log, id] {
            if (log)
                log->choosePlayer(id);
        });
    }
}

} // namespace

void Form1::openGrownUpsMenu(QPoint at)
{
    if (m_fullScreen)
        return;
    if (m_menu)
        m_menu->close();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The grown-up's language and its direction, over a window that keeps
    // its own.
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->setFont(grownUpsFont(11));
    menu->setToolTipsVisible(true);
    QMenu *who = menu->addMenu(tr("Who plays"));
    who->setFont(menu->font());
    who->addAction(QStringLiteral("…"))->setEnabled(false);
    if (AnswerLog *log = m_services.answers) {
        // Read on the history's thread; the list fills in when it comes.
        QPointer<QMenu> target(who);
        log->players([target, log](Players players) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [target, log, players] {
                    if (target)
                        fillPlayers(target, players, log);
                },
                Qt::AutoConnection);
        });
    } else {
        fillPlayers(who, {}, nullptr);
    }
    menu->addAction(m_progressAction);
    menu->addAction(m_voicesAction);
    menu->addSeparator();
    menu->addAction(m_fillAction);
    menu->addSeparator();
    menu->addAction(m_aboutAction);
    m_menu = menu;
    menu->popup(mapToGlobal(at));
}

void Form1::showAbout()
{
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setLayoutDirection(QGuiApplication::layoutDirection());
    box->setFont(grownUpsFont(11));
    box->setWindowTitle(tr("About Huroof"));
    box->setIconPixmap(programIcon().pixmap(64));
    box->setText(tr("Huroof, version %1").arg(QStringLiteral(HUROOF_VERSION)));
    box->setInformativeText(
        tr("The 28 letters of the Arabic alphabet for young children: heard, found on the board, then by their "
           "sounds and in words.")
        + QStringLiteral("\n\n")
        + tr("Keys for grown-ups: Ctrl+Shift+P, progress; Ctrl+Shift+V, your own voice; F11, full screen. In full "
             "screen, Ctrl+Shift+Q, then hold the button that appears, leaves it.")
        + QStringLiteral("\n\n")
        + tr("The words' pictures: Twemoji, © Twitter, Inc and other contributors, CC-BY 4.0."));
    box->addButton(tr("Close"), QMessageBox::AcceptRole);
    box->open();
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click; a keyboard's menu key is a child's to press.
    if (event->reason() == QContextMenuEvent::Mouse && !m_fullScreen && isBackground(event->pos())) {
        event->accept();
        openGrownUpsMenu(event->pos());
        return;
    }
    event->ignore();
}

namespace {

bool byFinger(const QMouseEvent *event)
{
    const QPointingDevice *device = event->pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

void Form1::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (byFinger(event) && event->button() == Qt::LeftButton && !m_fullScreen && isBackground(at)) {
        m_ringAt = at;
        m_ring->start(at);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    // A finger that slides away is not holding.
    if (m_ring->isHolding()
        && (event->position().toPoint() - m_ringAt).manhattanLength() > 2 * QGuiApplication::styleHints()->startDragDistance())
        m_ring->stop();
    QWidget::mouseMoveEvent(event);
}

void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    // Lifted before the ring is full: nothing opens.
    if (m_ring->isHolding())
        m_ring->stop();
    QWidget::mouseReleaseEvent(event);
}
