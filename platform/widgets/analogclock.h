// An analogue clock: a round face in one colour with hour marks and three hands (hour, minute,
// second) in colours of their own. The control ticks once a second while shown; a fixed time
// stops it on that time (pictures of the control).
#pragma once

#include <QColor>
#include <QImage>
#include <QTime>
#include <QWidget>

class QTimer;

namespace widgets {

// The clock drawn into the area of the image (colours 0x00BBGGRR as the canvas keeps them).
void DrawAnalogClock(QImage& image, const QRect& area, uint32_t face, uint32_t hour, uint32_t minute, uint32_t second,
                     const QTime& time);

class TAnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit TAnalogClock(QWidget* parent = nullptr);

    void SetFaceColour(uint32_t colour);
    void SetHandColours(uint32_t hour, uint32_t minute, uint32_t second);
    void SetFixedTime(const QTime& time);
    // The control as drawn now.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    uint32_t face_ = 0xffff00, hour_ = 0xff, minute_ = 0x800000, second_ = 0;
    QTime fixed_;
    QTimer* tick_;
};

}  // namespace widgets
