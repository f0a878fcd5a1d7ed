// Folioforge's start screen: a full-screen drawn frame on a light-blue ground with the program's
// name, a picture band, four ornaments and the buttons "INFO", "Help" and "START". "START", or a
// click anywhere outside the buttons, hides it and shows the lesson-book window modally; when that
// window returns the start screen closes and the program ends. The first key press changes the
// cover (title "Folioforge", band, credits, ornaments) into the plain screen (title
// "create guide", four small stars) for good.
#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QWidget>

#include "platform/canvas/canvas.h"

namespace lessonbook {

inline constexpr canvas::TColor StartGround = canvas::RGB(171, 204, 226);
inline constexpr canvas::TColor StartOrange = canvas::RGB(241, 153, 20);
inline constexpr canvas::TColor StartDarkBlue = canvas::RGB(34, 17, 159);

inline constexpr int CoverState = -2;
inline constexpr int PlainState = 0;

class Tmenuform : public QWidget {
    Q_OBJECT

public:
    explicit Tmenuform(QWidget* parent = nullptr);
    ~Tmenuform() override;

    // What "START" does: shows the lesson-book window modally (the program start sets it).
    std::function<void()> showBookWindow;
    // What "Help" does: opens the help's contents.
    std::function<void()> showHelp;
    // What "INFO" does; by default the about box with Folioforge's texts.
    std::function<void()> showAbout;

    int screenState = CoverState;
    // Buttons 1 "INFO", 2 "Help", 4 "START" (3 and 5 are numbers only).
    std::array<bool, 6> buttonSet{};
    std::array<canvas::TRect, 6> buttonRects{};

    struct tlayout {
        long double scaleX = 1, scaleY = 1;
        int W = 0, H = 0, u = 0, pictureBand = 0, titleRight = 0, notchWidth = 0;
    };
    const tlayout& Layout() const { return lay_; }

    // The frame, title, buttons and band, drawn again when the size or the state changed.
    const QImage& OffscreenPicture();
    // What a paint shows: the off-screen picture with the stars, or the credits and ornaments.
    QImage Picture();
    // The button (1, 2 or 4) whose rectangle holds the point, edges included; 0 for none.
    int ButtonAt(QPoint p) const;
    // The two credit lines of the cover, and the right end of the wider one as drawn.
    static const std::array<const char*, 2> Credits;
    int CreditsRight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void prepareplot();
    void tekenkromme(canvas::tcanvas& c);
    void DrawOverlay(canvas::tcanvas& c);
    void CreditsFont(canvas::tcanvas& c) const;
    void OpenBookWindow();

    QImage offscreenPicture_;
    QImage startPicture_;
    bool stale_ = true;
    int pressed_ = 0;
    tlayout lay_;
};

// The picture of the cover band, our own: an open book beside a graph and a table.
QImage StartPicture();

}  // namespace lessonbook
