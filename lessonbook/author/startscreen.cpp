/*
 * Paints the start screen in two layers. prepareplot draws frame, buttons and title into a cached
 * picture, and each paint copies that picture and puts the stars, or the credits and ornaments, on
 * the copy. Nearly every position derives from u, a twentieth of the window's width, which
 * tekenkromme stores in lay_ together with the button rectangles. The code that reads those values
 * therefore has to run after OffscreenPicture, which redraws the cache when the size differs or
 * stale_ is set. Key and resize events just set stale_ and ask for a repaint.
 */
#include "lessonbook/author/startscreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/frame/maximised.h"
#include "common/menudrawing/menudrawing.h"
#include "lessonbook/author/aboutfolioforge.h"
#include "platform/rtl/rtl.h"
#include "platform/canvas/screenpainter.h"

namespace lessonbook {

using namespace canvas;

namespace {

int Rnd(long double v) { return int(rtl::Round(v)); }

// Indexed by button number, so slot 0 is unused. A button switched on in buttonSet needs an entry
// in both tables, because tekenkromme passes them on without a check.
const char* const Glyphs[6] = {nullptr, "INFO", "VRAG", nullptr, "STARTEN", nullptr};
const char* const Labels[6] = {nullptr, "INFO", "Help", nullptr, "START", nullptr};

// The six arms of a star: for each angle (2m + 3)·π/6 the local points, turned and placed round
// the centre, rounded to whole pixels.
std::vector<TPoint> Arms(int x, int y, std::initializer_list<std::pair<int, int>> local)
{
    std::vector<TPoint> pts;
    for (int m = 0; m < 6; ++m) {
        // For m = 0 the angle is π/2, so a local point (px, py) lands at (x + px, y + py) and the
        // arm points down the screen; each further m turns it by 60 degrees, and m = 3 points up.
        const double t = (2 * m + 3) * M_PI / 6;
        const double s = std::sin(t), co = std::cos(t);
        for (const auto& [px, py] : local)
            pts.push_back(TPoint{int(std::lround(x + px * s + py * co)), int(std::lround(y - px * co + py * s))});
    }
    return pts;
}

void FilledPolygon(tcanvas& c, const std::vector<TPoint>& pts, TColor colour)
{
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Brush.Color = colour;
    c.Brush.Style = bsSolid;
    c.Polygon(pts);
}

// An ornament: outer and inner six-armed outline, then the symbol (0 none, 1 circle,
// 2 triangle, 3 square) in blue.
void tekenster2(tcanvas& c, int x, int y, int c0, int symbol, TColor outer, TColor inner)
{
    // The local points run from positive to negative x because the next arm lies on the negative
    // side; in the reverse order the outline would cross itself.
    FilledPolygon(c, Arms(x, y, {{12, c0}, {3, c0 - 3}, {0, c0 - 8}, {-3, c0 - 3}, {-12, c0}}), outer);
    // The inner outline is 15 pixels shorter and drawn second, so a rim of the outer colour stays
    // visible: with c0 = 76 the arms reach 76 and 61.
    const int d = c0 - 15;
    FilledPolygon(c, Arms(x, y, {{12, d}, {3, d - 3}, {0, d - 8}, {-3, d - 3}, {-12, d}}), inner);
    c.Pen.Color = clBlue;
    c.Pen.Width = 3;
    // A clear brush keeps the star visible inside the symbol.
    c.Brush.Style = bsClear;
    const int h = c0 / 2;
    if (symbol == 1) {
        c.Ellipse(x - h, y - h, x + h, y + h);
    } else if (symbol == 2) {
        // The triangle points right: with c0 = 76 its corners lie at (x - 25, y - 50), (x + 50, y)
        // and (x - 25, y + 50).
        const TPoint tri[3] = {{x - c0 / 3, y - 2 * c0 / 3}, {x + 2 * c0 / 3, y}, {x - c0 / 3, y + 2 * c0 / 3}};
        c.Polygon(tri);
    } else if (symbol == 3) {
        c.Rectangle(x - h, y - h, x + h, y + h);
    }
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
}

// A small star: outer arms of length a + round(10·scaleX), inner ones of length a.
void tekenster(tcanvas& c, int x, int y, int a, long double scaleX, TColor outer, TColor inner)
{
    // The rim grows with the window's width: at scale 1 and a = 34 the outer arms reach 44.
    const int b = a + Rnd(10 * scaleX);
    FilledPolygon(c, Arms(x, y, {{4, b}, {0, b - 5}, {-4, b}}), outer);
    FilledPolygon(c, Arms(x, y, {{4, a}, {0, a - 5}, {-4, a}}), inner);
}

}  // namespace

QImage StartPicture()
{
    // A fixed size in pixels: tekenkromme draws this picture unscaled, whatever the window's size.
    QImage img = NewCanvasImage(420, 110);
    tcanvas c(img);
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(TRect{0, 0, 420, 110});
    // An open book.
    c.Pen.Color = clNavy;
    c.Pen.Width = 2;
    c.Brush.Color = RGB(252, 251, 201);
    const TPoint left[4] = {{10, 20}, {70, 10}, {70, 100}, {10, 95}};
    const TPoint right[4] = {{70, 10}, {130, 20}, {130, 95}, {70, 100}};
    c.Polygon(left);
    c.Polygon(right);
    // The lines rise 5 pixels towards the spine on the left page and fall 5 on the right one,
    // following the slant of the page edges.
    for (int i = 0; i < 5; ++i) {
        c.MoveTo(20, 35 + 12 * i);
        c.LineTo(60, 30 + 12 * i);
        c.MoveTo(80, 30 + 12 * i);
        c.LineTo(120, 35 + 12 * i);
    }
    // A graph: axes and a wave.
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.MoveTo(160, 100);
    c.LineTo(300, 100);
    c.MoveTo(165, 105);
    c.LineTo(165, 10);
    c.Pen.Color = StartOrange;
    c.Pen.Width = 3;
    std::vector<TPoint> wave;
    // The sine is subtracted because y grows downwards. The curve stays between y = 20 and y = 90,
    // and since 130 / 20 = 6.5 it runs slightly past one full period.
    for (int x = 0; x <= 130; x += 2) wave.push_back(TPoint{168 + x, int(std::lround(55 - 35 * std::sin(x / 20.0)))});
    c.Polyline(wave);
    // A small table of values.
    c.Pen.Color = StartDarkBlue;
    c.Pen.Width = 1;
    c.Brush.Style = bsClear;
    // Five horizontal and three vertical lines make four rows of 20 pixels and two columns of 45.
    for (int r = 0; r <= 4; ++r) {
        c.MoveTo(320, 15 + 20 * r);
        c.LineTo(410, 15 + 20 * r);
    }
    for (int k = 0; k <= 2; ++k) {
        c.MoveTo(320 + 45 * k, 15);
        c.LineTo(320 + 45 * k, 95);
    }
    c.Flush();
    return img;
}

Tmenuform::Tmenuform(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuform"));
    // Closing makes Qt delete the widget, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt then skips clearing the background, which works because paintEvent covers the whole
    // widget with a picture of its own size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    buttonSet[1] = buttonSet[2] = buttonSet[4] = true;
    setWindowTitle(QStringLiteral("create guide"));
    QFont f(QStringLiteral("Arial"));
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    startPicture_ = StartPicture();
    // showHelp and showBookWindow have no such default and stay empty until they are set, so they
    // are tested before each call.
    showAbout = [this] { ShowFolioforgeAbout(this); };
    setWindowState(Qt::WindowMaximized);
    setFocusPolicy(Qt::StrongFocus);
}

Tmenuform::~Tmenuform() = default;

// Fills lay_ and buttonRects while it draws, so prepareplot takes u from lay_ only after this
// call.
void Tmenuform::tekenkromme(tcanvas& c)
{
    tlayout& L = lay_;
    L.W = std::max(1, width());
    L.H = std::max(1, height());
    L.scaleX = L.W / 1024.0L;
    L.scaleY = L.H / 768.0L;
    const int u = L.u = L.W / 20;
    L.pictureBand = screenState == CoverState ? 3 * u / 2 : 0;
    // Kept from the cover in the plain state (made there too if the cover was never drawn).
    if (screenState == CoverState || L.titleRight == 0) {
        c.Font.Name = "Arial";
        c.Font.Style = fsBold;
        c.Font.Size = std::max(1, Rnd(40 * L.scaleX));
        // The width of "create guide" is measured on the cover too, although another title stands
        // there, so that the step in the frame stays in place when the state changes.
        L.titleRight = c.TextWidth("create guide") + u + 2 * (u / 3);
    }
    // Room for three buttons with their gaps: at a width of 1024, u = 51 and the notch is 51 + 17
    // + 3 · (63 + 17) = 308 pixels.
    L.notchWidth = u + u / 3 + 3 * (5 * u / 4 + u / 3);
    const int W = L.W, H = L.H, band = L.pictureBand;

    // Clockwise from the left end of the title's step. The frame is cut in at the top left for the
    // title and at the bottom right for the buttons; the band lifts its lower edge.
    const std::vector<TPoint> corners = {
        {u / 2, 3 * u},
        {L.titleRight, 3 * u},
        {L.titleRight, u},
        {W - u / 2, u},
        {W - u / 2, H - 3 * u - band},
        {W - L.notchWidth, H - 3 * u - band},
        {W - L.notchWidth, H - u - band},
        {u / 2, H - u - band},
    };
    c.Pen.Color = StartOrange;
    c.Pen.Width = 2 * Rnd(6 * L.scaleX) + 1;
    c.Pen.Style = psSolid;
    c.Brush.Color = StartGround;
    c.Brush.Style = bsSolid;
    c.Polygon(common::RoundedPath(corners, 42));

    // The buttons from 5 down to 1, placed from the right.
    const int b = 5 * u / 4;
    // The right edge moves only past a button that is drawn, so absent ones leave no hole. At a
    // width of 1024 the buttons 4, 2 and 1 end at 973, 893 and 813.
    int right = W - u;
    const int bottom = H - u - band - 4;
    for (int n = 5; n >= 1; --n) {
        if (!buttonSet[size_t(n)]) {
            // An empty rectangle replaces the one from an earlier drawing.
            buttonRects[size_t(n)] = TRect{};
            continue;
        }
        const TRect r{right - b, bottom - b, right, bottom};
        buttonRects[size_t(n)] = r;
        c.Pen.Color = StartOrange;
        c.Pen.Width = 2 * Rnd(4 * L.scaleX) + 1;
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 10, 10);
        c.Font.Name = "Arial";
        c.Font.Style = 0;
        c.Font.Size = std::max(1, Rnd(10 * L.scaleX));
        c.Font.Color = clBlue;
        c.Brush.Style = bsClear;
        const int th = c.TextHeight(Labels[n]);
        // Centres the 22-pixel glyph half a text height above the middle of the button, leaving
        // room for the label below.
        const int glyphTop = (r.Top + r.Bottom - th) / 2 - 11;
        const int glyphLeft = (r.Left + r.Right) / 2 - 11;
        c.StretchDraw(TRect{glyphLeft, glyphTop, glyphLeft + 22, glyphTop + 22}, common::MenuButtonGlyph(Glyphs[n]));
        // On a low button the label is kept at least one text height below the top edge.
        const int y = std::max(r.Bottom - 3 * th / 2, r.Top + th);
        c.TextOut((r.Left + r.Right - c.TextWidth(Labels[n])) / 2, y, Labels[n]);
        right -= b + u / 3;
    }

    if (screenState == CoverState) {
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        c.FillRect(TRect{0, H - band, W, H});
        // Drawn after the white fill, which would otherwise cover its lower part: at 1024 by 768
        // the band starts at 692 and the picture at 640.
        c.Draw(u / 2, Rnd(640 * L.scaleY), startPicture_);
    }
}

void Tmenuform::prepareplot()
{
    // At least one pixel each way, so there is an image to draw on even when the widget has no
    // extent.
    offscreenPicture_ = NewCanvasImage(std::max(1, width()), std::max(1, height()));
    tcanvas c(offscreenPicture_);
    c.Brush.Color = StartGround;
    c.Brush.Style = bsSolid;
    c.FillRect(TRect{0, 0, offscreenPicture_.width(), offscreenPicture_.height()});
    tekenkromme(c);
    const tlayout& L = lay_;
    const int u = L.u;
    c.Brush.Style = bsClear;
    c.Font.Name = "Arial";
    c.Font.Color = clNavy;
    c.Font.Style = fsBold;
    if (screenState == CoverState) {
        c.Font.Size = std::max(1, Rnd(40 * L.scaleX));
        c.TextOut(u + 3, 5 * u / 2 - c.TextHeight("H") + 3, "Folioforge");
    } else {
        c.Font.Size = std::max(1, Rnd(35 * L.scaleX));
        c.TextOut(u + 3, 5 * u / 2 + 5 - c.TextHeight("create guide") + 3, "create guide");
    }
    c.Flush();
    stale_ = false;
}

// The size is compared as well as stale_, so a changed size counts even before its resize event
// arrives. The reference shows the cache itself; copy it before drawing on it.
const QImage& Tmenuform::OffscreenPicture()
{
    if (stale_ || offscreenPicture_.size() != size()) prepareplot();
    return offscreenPicture_;
}

// Short enough to end left of the ornaments at 10u, whatever the window's size.
const std::array<const char*, 2> Tmenuform::Credits = {"Lesson books", "for mathematics"};

// Shared by DrawOverlay and CreditsRight, so the measured width matches the drawn text. It needs
// lay_.scaleX to be up to date.
void Tmenuform::CreditsFont(tcanvas& c) const
{
    c.Font.Name = "Arial";
    c.Font.Style = fsBold;
    c.Font.Size = std::max(1, Rnd(20 * lay_.scaleX));
}

int Tmenuform::CreditsRight()
{
    // Called for its effect on lay_, which is read below.
    OffscreenPicture();
    QImage scratch(1, 1, QImage::Format_RGB32);
    tcanvas c(scratch);
    CreditsFont(c);
    int right = 0;
    // The extra pixel is the black shadow, which reaches further right than the white text.
    for (const char* line : Credits)
        right = std::max(right, 2 * lay_.u + 1 + c.TextWidth(line));
    return right;
}

// Reads lay_ and the cached picture's height without refreshing them, so OffscreenPicture has to
// come first, as in Picture.
void Tmenuform::DrawOverlay(tcanvas& c)
{
    const tlayout& L = lay_;
    const int u = L.u, W = L.W, H = L.H;
    if (screenState == PlainState) {
        int gap = (H - 10 * u) / 5, row = u;
        // In a low window the rows shrink and the gap is worked out anew. With u = 51 and H = 500
        // the gap is first -2, then row = 46 and gap = (500 - 306 - 184) / 5 = 2.
        if (gap <= 2) {
            row = u + gap - 3;
            gap = (H - 6 * u - 4 * row) / 5;
        }
        for (int i = 1; i <= 4; ++i)
            tekenster(c, W / 2, i * gap + 3 * u + (i - 1) * row + u / 2, 2 * u / 3, L.scaleX, StartOrange, StartGround);
        return;
    }
    CreditsFont(c);
    c.Brush.Style = bsClear;
    for (int i = 0; i < 2; ++i) {
        c.Font.Color = clBlack;
        c.TextOut(2 * u + 1, (4 + i) * u + 1, Credits[size_t(i)]);
        c.Font.Color = clWhite;
        c.TextOut(2 * u, (4 + i) * u, Credits[size_t(i)]);
    }
    // The two columns are staggered by h: at 1024 by 768, h = 118, with centres at 287 and 523 on
    // the left, 169 and 405 on the right.
    const int h = (offscreenPicture_.height() - 7 * u / 2) / 5;
    const int size = 3 * u / 2;
    tekenster2(c, 10 * u, u + 2 * h, size, 0, StartDarkBlue, StartOrange);
    tekenster2(c, 10 * u, u + 4 * h, size, 1, StartDarkBlue, StartOrange);
    tekenster2(c, 15 * u, u + h, size, 2, StartDarkBlue, StartOrange);
    tekenster2(c, 15 * u, u + 3 * h, size, 3, StartDarkBlue, StartOrange);
}

QImage Tmenuform::Picture()
{
    // A real copy, so the overlay never gets into the cached picture.
    QImage img = OffscreenPicture().copy();
    tcanvas c(img);
    DrawOverlay(c);
    c.Flush();
    return img;
}

int Tmenuform::ButtonAt(QPoint p) const
{
    for (int n = 1; n <= 5; ++n) {
        if (!buttonSet[size_t(n)]) continue;
        const TRect& r = buttonRects[size_t(n)];
        if (p.x() >= r.Left && p.x() <= r.Right && p.y() >= r.Top && p.y() <= r.Bottom) return n;
    }
    return 0;
}

void Tmenuform::paintEvent(QPaintEvent*)
{
    const QImage img = Picture();
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, img);
}

void Tmenuform::mousePressEvent(QMouseEvent* event)
{
    OffscreenPicture();  // the button rectangles of the present size
    pressed_ = ButtonAt(event->position().toPoint());
}

void Tmenuform::mouseReleaseEvent(QMouseEvent* event)
{
    OffscreenPicture();
    const int over = ButtonAt(event->position().toPoint());
    // A release outside the buttons opens the book window wherever the press was; pressed_ counts
    // only for the buttons, which need press and release on the same one.
    if (over == 0) {
        OpenBookWindow();
        return;
    }
    if (over != pressed_) return;
    if (over == 1 && showAbout) showAbout();
    if (over == 2 && showHelp) showHelp();
    if (over == 4) OpenBookWindow();
}

void Tmenuform::OpenBookWindow()
{
    hide();
    if (showBookWindow) showBookWindow();
    // Comes last because it hands the widget over for deletion.
    close();
}

void Tmenuform::keyPressEvent(QKeyEvent*)
{
    if (screenState != CoverState) return;
    screenState = PlainState;
    // The size has not changed, so without this OffscreenPicture would keep returning the cover.
    stale_ = true;
    update();
}

void Tmenuform::resizeEvent(QResizeEvent*)
{
    stale_ = true;
    update();
}

void Tmenuform::showEvent(QShowEvent*) { common::TakeScreenWhenMaximised(*this); }

}  // namespace lessonbook
