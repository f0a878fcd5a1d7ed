// The "Info" balloons of a module window: a set of balloon hints (widgets::TBalloonHint) made
// once and shown together, each with its tail at a point of the window's client area or at a
// control. One of them leads: when the user closes the leader, the others that show close with
// it; closing another closes only that one.
//
//   hints_ = new common::thintset(this);                          // owned by the window
//   hints_->ShowAt("shintalgemeen", general, QPoint(20, 240));    // the first made leads
//   hints_->ShowPointingAt("shintinvullen", input, ComboBox5);
//   hints_->SetLeader("shintkentallen");                          // where another one leads
//
// Hints are named by their object names; a hint made for one name is reused on every later
// click, so tests find it again and its Closed connection is made only once.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace widgets {
class TBalloonHint;
}

namespace common {

class thintset : public QObject {
    Q_OBJECT
public:
    // The balloons belong to the window and go with it.
    explicit thintset(QWidget* window);

    // The hint of that name, made (red border) the first time; its text becomes `text`.
    widgets::TBalloonHint* Add(const QString& name, const QString& text);
    // The hint of that name, or null when none was made.
    widgets::TBalloonHint* Hint(const QString& name) const;
    // Add and show with the tail at a client point of the window / at the middle of a control.
    widgets::TBalloonHint* ShowAt(const QString& name, const QString& text, QPoint clientPoint);
    widgets::TBalloonHint* ShowPointingAt(const QString& name, const QString& text, QWidget* control);

    // The hint whose closing closes the others; the first one made unless set.
    void SetLeader(const QString& name);
    widgets::TBalloonHint* Leader() const;

    // Every hint made, in the order made.
    std::vector<widgets::TBalloonHint*> Hints() const;
    // Hides them all (a page change, the window closing).
    void HideAll();

private:
    void LeaderClosed();

    QWidget* window_;
    std::vector<QPointer<widgets::TBalloonHint>> hints_;
    QPointer<widgets::TBalloonHint> leader_;
};

}  // namespace common
