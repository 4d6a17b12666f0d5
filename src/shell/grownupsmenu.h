#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// A finger held on the child's window's background: a ring around it that
// fills in kHoldMs, then says held(). It takes no input of its own: the
// window follows the finger and stops it when lifted or moved away.
class HoldRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHoldMs = 2000;

    explicit HoldRing(QWidget *parent);
    // Shown around `centre` (in the parent's pixels), filling from empty.
    void start(QPoint centre);
    // Gone, empty again.
    void stop();
    bool isHolding() const { return m_held.isValid(); }
    // 0 .. 1, how far it has filled.
    qreal filled() const;

signals:
    void held();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    QElapsedTimer m_held;
    QTimer m_tick;
};
