// The balloon hint: a small window with a text in a rounded or elliptic balloon and a border
// (red by default) whose tail points at a spot: a point of a window's client area or the middle
// of a control. Several can show at once; a click on one closes it, and Closed() tells the owner,
// who may close the others with it. The balloon is a tool window of its own, so it is not clipped
// by the window it points into.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainterPath;

namespace widgets {

class TBalloonHint : public QWidget {
    Q_OBJECT

public:
    // The balloon goes when its owner goes.
    explicit TBalloonHint(QWidget* owner);

    void SetText(const QString& text);
    QString Text() const { return text_; }
    void SetElliptic(bool on);
    bool Elliptic() const { return elliptic_; }
    void SetBorderColor(const QColor& c);
    QColor BorderColor() const { return border_; }
    // The balloon below and to the left of its point (default: above and to the right).
    void SetBelowLeft(bool on) { belowLeft_ = on; }
    bool BelowLeft() const { return belowLeft_; }
    // The balloon below and to the right of its point, where the screen leaves room below.
    void SetBelowRight(bool on) { belowRight_ = on; }
    bool BelowRight() const { return belowRight_; }
    // Widest line of text before it wraps, in pixels.
    void SetMaxTextWidth(int w);

    // Shows the balloon with its tail at a point of the owner's client area.
    void ShowAt(const QPoint& clientPoint);
    // Shows it with its tail at the middle of the control.
    void ShowPointingAt(QWidget* control);
    // Hides it without telling anyone (the owner closing the others).
    void HideHint() { hide(); }
    // Where the tail points, in screen coordinates, while shown.
    QPoint TipPosition() const { return tip_; }
    // The balloon as drawn, on a transparent picture of the window's size.
    QImage Picture();

signals:
    // The user closed the balloon (a click on it).
    void Closed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Hides the balloon when a modal window opens over its owner's window.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Place(const QPoint& globalTip);
    QPainterPath Shape() const;
    void Paint(QPainter& p) const;
    QRect TextRect() const;

    QString text_;
    bool elliptic_ = false;
    bool belowLeft_ = false;
    bool belowRight_ = false;
    QColor border_ = QColor(255, 0, 0);
    int maxTextWidth_ = 260;
    QPoint tip_;
    bool tailUp_ = false;   // the balloon below its point
    int tailX_ = 0;         // where the tail meets the body, in window pixels
    QRect body_;
};

}  // namespace widgets
