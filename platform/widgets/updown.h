// An up-down control: two small arrow buttons side by side (horizontal) or one above the other
// (vertical) that step a position within a range. It reports a click (which arrow) only when the
// position changes, so an arrow pressed at the end of the range says nothing. Owners place it at
// pixel positions over a picture of their own and give it a tag to tell its clicks apart.
#pragma once

#include <QWidget>
#include <functional>

namespace widgets {

// The arrow that was pressed: right or up is btNext, left or down btPrev.
enum TUDBtnType { btNext, btPrev };

class TUpDown : public QWidget {
    Q_OBJECT
public:
    // Horizontal by default; 34 by 17 pixels (17 by 34 vertical).
    explicit TUpDown(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    Qt::Orientation Orientation() const { return orientation_; }
    void SetOrientation(Qt::Orientation orientation);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // The range; the position is held within it.
    void SetRange(int min, int max);
    int Position() const { return position_; }
    // Sets the position (held within the range) without reporting a click.
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int step) { increment_ = step > 0 ? step : 1; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Presses an arrow as a click on it does: steps the position and reports when it changed.
    // True when it changed.
    bool Press(TUDBtnType button);

    // Called after a press that moved the position.
    std::function<void(TUpDown* sender, TUDBtnType button)> OnClick;

    // Its own size, so that a layout gives it room for both arrows and no more.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Which arrow lies under the point.
    TUDBtnType ButtonAt(QPoint p) const;
    QRect ButtonRect(TUDBtnType button) const;

    Qt::Orientation orientation_;
    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1, tag_ = 0;
    int pressed_ = -1;  // the arrow held down, -1 for none
};

}  // namespace widgets
