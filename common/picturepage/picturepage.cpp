/*
 * Fits the printer page into the preview, places the picture on it and turns mouse drags into new
 * centimetre values. LayoutPage sets the paper rectangle and the scales, then PlacePicture derives
 * the picture, frame and middle grips. A drag runs from PageMouseDown, which picks a mode, through
 * PageDragOver, which changes the band but not the frame, to PageDragDrop, which converts the band
 * back to centimetres and calls PlacePicture again.
 */
#include "common/picturepage/picturepage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace common {

namespace {

int Rnd(extended v)
{
    return int(rtl::Round(v));
}

}  // namespace

bool tpicturepage::LayoutPage(int pageW, int pageH, int windowW, int availW, int availH)
{
    if (pixelspercmx <= 0 || pixelspercmy <= 0 || pageW <= 0 || pageH <= 0) return false;
    // Taken in centimetres, because the resolutions across and down may differ. A 2100 by 3000
    // pixel page at 100 pixels per centimetre gives 0.7; in 800 by 600 available pixels the width
    // falls to 420 and the height stays 600.
    paperratio = (pageW / pixelspercmx) / (pageH / pixelspercmy);
    int h = availH;
    int w = availW;
    if (w > h * paperratio)
        w = Rnd(h * paperratio);
    else
        h = Rnd(w / paperratio);
    w = std::max(w, 1);
    h = std::max(h, 1);
    scalex = extended(w) / pageW;
    scaley = extended(h) / pageH;
    paperrect.Left = (windowW - w) / 2;
    paperrect.Right = paperrect.Left + w;
    paperrect.Top = 5;
    paperrect.Bottom = h + 5;
    PlacePicture();
    return true;
}

void tpicturepage::PlacePicture()
{
    const int g = gripsize;
    const extended W = paperrect.Width() - 2 * g, H = paperrect.Height() - 2 * g;
    const extended kx = pixelspercmx * scalex, ky = pixelspercmy * scaley;
    if (kx <= 0 || ky <= 0) return;
    // A picture one pixel wide or high would divide by zero; it counts as two.
    const extended ratio = extended(std::max(1, sourcerect.Width())) / std::max(1, sourcerect.Height()) * stretch;
    extended u = std::min(widthcm * kx, W);
    extended v = u / ratio;
    if (v > H) {
        u = u * H / v;
        v = H;
    }
    extended a = leftcm * kx;
    // The right limit leaves room for the outer grip: on paper 400 wide with grips of 10, W is
    // 380, so the picture ends at 390 at most and the frame at 400.
    if (a + u > W + g) a = W - u + g;
    a = std::max<extended>(a, 0);
    extended b = topcm * ky;
    if (b + v > H + g) b = H - v + g;
    b = std::max<extended>(b, 0);
    // Later layouts start from these limited values, not from the ones first asked for.
    leftcm = a / kx;
    topcm = b / ky;
    widthcm = u / kx;
    heightcm = v / ky;
    picturerect.Left = paperrect.Left + Rnd(a);
    picturerect.Right = picturerect.Left + Rnd(u);
    picturerect.Top = paperrect.Top + Rnd(b);
    picturerect.Bottom = picturerect.Top + Rnd(v);
    frame = canvas::Rect(picturerect.Left - g, picturerect.Top - g, picturerect.Right + g, picturerect.Bottom + g);
    middlex = (frame.Left + frame.Right - g) / 2;
    middley = (frame.Top + frame.Bottom - g) / 2;
}

Qt::CursorShape tpicturepage::CursorAt(int x, int y) const
{
    const int g = gripsize;
    // PageMouseDown tests the same zones; the two must change together, or the cursor promises a
    // different drag.
    auto near = [g](int a, int b) { return std::abs(a - b) < g; };
    const bool l = near(x, frame.Left), r = near(x, frame.Right);
    const bool t = near(y, frame.Top), b = near(y, frame.Bottom);
    if ((l && t) || (r && b)) return Qt::SizeFDiagCursor;
    if ((r && t) || (l && b)) return Qt::SizeBDiagCursor;
    if (freeresizing && (l || r) && near(y, middley)) return Qt::SizeHorCursor;
    if (freeresizing && (t || b) && near(x, middlex)) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

// Modes 2 to 4 are the top grips from left to right, 5 and 6 the left and right sides, 7 to 9 the
// bottom grips.
void tpicturepage::PageMouseDown(int x, int y)
{
    const int g = gripsize;
    auto near = [g](int a, int b) { return std::abs(a - b) < g; };
    dragmode = 0;
    if (near(x, frame.Left)) {
        if (near(y, frame.Top))
            dragmode = 2;
        else if (near(y, frame.Bottom))
            dragmode = 7;
        else if (freeresizing && near(y, middley))
            dragmode = 5;
    } else if (near(x, frame.Right)) {
        if (near(y, frame.Top))
            dragmode = 4;
        else if (near(y, frame.Bottom))
            dragmode = 9;
        else if (freeresizing && near(y, middley))
            dragmode = 6;
    } else if (freeresizing && near(x, middlex)) {
        if (near(y, frame.Top))
            dragmode = 3;
        else if (near(y, frame.Bottom))
            dragmode = 8;
    }
    // The grip zones end just short of the picture, so a move never competes with a grip. A press
    // on the frame between grips leaves the mode at 0.
    if (dragmode == 0 && picturerect.Left < x && x < picturerect.Right && picturerect.Top < y && y < picturerect.Bottom) {
        dragmode = 1;
        dragstart_ = {x, y};
    }
    bandshown = false;
    band = canvas::TRect();
    accepted_ = false;
    const extended l = picturerect.Left, t = picturerect.Top, r = picturerect.Right, b = picturerect.Bottom;
    // The picture's diagonal as y = slope * x + intercept. A picture from (100, 50) to (300, 150)
    // gives 0.5 and 0 for modes 2 and 9, -0.5 and 200 for modes 4 and 7.
    if (dragmode == 2 || dragmode == 9) {
        slope_ = r != l ? (b - t) / (r - l) : 0;
        intercept_ = t - slope_ * l;
    } else if (dragmode == 4 || dragmode == 7) {
        slope_ = l != r ? (b - t) / (l - r) : 0;
        intercept_ = t - slope_ * r;
    }
}

bool tpicturepage::PageDragOver(int x, int y)
{
    if (dragmode == 0) return false;
    const int g = gripsize;
    x = std::clamp(x, paperrect.Left + 1, paperrect.Right - 1);
    y = std::clamp(y, paperrect.Top + 1, paperrect.Bottom - 1);
    if (dragmode == 2 || dragmode == 4 || dragmode == 7 || dragmode == 9) {
        const int sx = (dragmode == 2 || dragmode == 7) ? 1 : -1;
        const int sy = (dragmode == 2 || dragmode == 4) ? 1 : -1;
        // The mouse holds a frame corner, but the diagonal joins picture corners, one grip further
        // in; the shift is undone after the projection.
        x += sx * g;
        y += sy * g;
        const extended test = slope_ * x + intercept_ - y;
        // Of the two candidate points on the diagonal, the one giving the larger picture wins.
        // With slope 0.5 and intercept 0, mode 2 at the shifted point (80, 20) keeps y and moves x
        // to 40.
        const bool fromY = (dragmode == 2 || dragmode == 4) ? test >= 0 : test <= 0;
        if (fromY && slope_ != 0)
            x = Rnd((y - intercept_) / slope_);
        else
            y = Rnd(slope_ * x + intercept_);
        x -= sx * g;
        y -= sy * g;
        if (x <= paperrect.Left || x >= paperrect.Right || y <= paperrect.Top || y >= paperrect.Bottom) {
            accepted_ = false;
            return false;
        }
    }
    // Each step starts from the unchanged frame, so rounding does not add up. A resize to four
    // grips or less leaves that frame as the band, and it still counts as accepted.
    canvas::TRect next = frame;
    const int min = 4 * g;
    switch (dragmode) {
    case 1: {
        int dx = x - dragstart_.X, dy = y - dragstart_.Y;
        // Including 0 keeps the bounds in order when the frame already hangs over an edge: it may
        // come back but not go further out.
        dx = std::clamp(dx, std::min(0, paperrect.Left - frame.Left), std::max(0, paperrect.Right - frame.Right));
        dy = std::clamp(dy, std::min(0, paperrect.Top - frame.Top), std::max(0, paperrect.Bottom - frame.Bottom));
        next = canvas::Rect(frame.Left + dx, frame.Top + dy, frame.Right + dx, frame.Bottom + dy);
        break;
    }
    case 2:
        if (x < frame.Right - min && y < frame.Bottom - min) next.Left = x, next.Top = y;
        break;
    case 3:
        if (y < frame.Bottom - min) next.Top = y;
        break;
    case 4:
        if (x > frame.Left + min && y < frame.Bottom - min) next.Right = x, next.Top = y;
        break;
    case 5:
        if (x < frame.Right - min) next.Left = x;
        break;
    case 6:
        if (x > frame.Left + min) next.Right = x;
        break;
    case 7:
        if (x < frame.Right - min && y > frame.Top + min) next.Left = x, next.Bottom = y;
        break;
    case 8:
        if (y > frame.Top + min) next.Bottom = y;
        break;
    case 9:
        if (x > frame.Left + min && y > frame.Top + min) next.Right = x, next.Bottom = y;
        break;
    default: break;
    }
    band = next;
    bandshown = true;
    accepted_ = true;
    return true;
}

bool tpicturepage::PageDragDrop()
{
    const int mode = dragmode;
    dragmode = 0;
    if (mode == 0 || !accepted_ || !bandshown) {
        bandshown = false;
        return false;
    }
    const int g = gripsize;
    const canvas::TRect outline = band;
    // Widening the picture from 200 to 300 multiplies stretch by 1.5, which keeps the height;
    // halving the height doubles stretch, which keeps the width.
    if (mode == 5 || mode == 6) {
        const extended before = frame.Width() - 2 * g, after = outline.Width() - 2 * g;
        if (before > 0 && after > 0) stretch *= after / before;
    } else if (mode == 3 || mode == 8) {
        const extended before = frame.Height() - 2 * g, after = outline.Height() - 2 * g;
        if (before > 0 && after > 0) stretch *= before / after;
    }
    const extended kx = pixelspercmx * scalex, ky = pixelspercmy * scaley;
    leftcm = (outline.Left + g - paperrect.Left) / kx;
    topcm = (outline.Top + g - paperrect.Top) / ky;
    widthcm = (outline.Width() - 2 * g) / kx;
    bandshown = false;
    band = canvas::TRect();
    PlacePicture();
    return true;
}

}  // namespace common
