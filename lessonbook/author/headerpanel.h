// The header strip of the lesson-book window: the header colour with a bevel, the middle picture
// stretched over it, the left and right pictures, an analogue clock at the right and the book's
// three header lines, which the author drags to their places with the left mouse button. The
// panel shows the book; the lines' dragged places reach the book when it is saved.
#pragma once

#include <array>

#include <QImage>
#include <QPoint>
#include <QTime>
#include <QWidget>

#include "lessonbook/author/booklook.h"

class QLabel;
class QTimer;

namespace lessonbook {

class tstartplanning;

// The clock face on the header colour with its three hands at the time given.
void DrawHeaderClock(QImage& image, const QRect& area, int32_t face, int32_t hour, int32_t minute, int32_t second,
                     const QTime& time);

class theaderpanel : public QWidget {
    Q_OBJECT
public:
    explicit theaderpanel(QWidget* parent = nullptr);

    // Colour, pictures and the lines' texts and fonts from the book, the lines placed.
    void toonkop(const tstartplanning& book);
    // The clock's colours and visibility from the book.
    void toonklok(const tstartplanning& book);
    // The book last shown is going: the header places nothing until the next one is shown.
    void Forget() { book_ = nullptr; }
    // Lines re-centred for the panel's width where the book asks for it.
    void FormResize(const tstartplanning& book);

    const theaderlayout& Layout() const { return layout_; }
    // The lines' places as they stand now (dragged or centred).
    std::array<QPoint, 3> LinePositions() const;
    // The strip as it is drawn now, without the lines (the tests look at it).
    QImage Picture() const;
    void SetClockTime(const QTime& time) { fixedTime_ = time; update(); }

    QLabel* Label18 = nullptr;  // first line
    QLabel* Label19 = nullptr;  // second line
    QLabel* Label20 = nullptr;  // third line
    // The reader's lines stay where the book puts them: a press does nothing.
    bool linesDraggable = true;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(const tstartplanning& book, bool lines);
    std::array<QLabel*, 3> Lines() const { return {Label18, Label19, Label20}; }

    theaderlayout layout_;
    int32_t headerColour_ = 0xffff00;
    std::array<int32_t, 3> hands_{255, 0x800000, 0};
    QImage left_, middle_, right_;
    QTimer* tick_ = nullptr;
    QTime fixedTime_;
    const tstartplanning* book_ = nullptr;  // the book last shown; the window keeps it alive
    // A line being dragged: where the mouse was pressed (screen) and where the line stood.
    QLabel* dragged_ = nullptr;
    QPoint dragPressPoint_, dragStart_;
};

}  // namespace lessonbook
