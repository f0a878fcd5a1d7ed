// The page preview of the picture print windows of Tabulon and Curvello, as plain geometry: the
// printer's page scaled into a preview rectangle, the picture lying on it at its place and width
// in centimetres (its height follows from the picture's ratio times a stretch), and the frame one
// grip outside the picture with its square grips: the corners resize keeping the proportions
// (the corner follows the picture's diagonal), the side grips (with free resizing) stretch one
// way, and a drag inside the picture moves it. Every coordinate is in preview pixels; the
// windows draw the preview and pass the mouse here.
#pragma once

#include <Qt>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace common {

using rtl::extended;

class tpicturepage {
public:
    // Place and size of the picture on the paper, in centimetres from the top left of the
    // printable area; the height always follows from the width.
    extended leftcm = 3, topcm = 3, widthcm = 15, heightcm = 15;
    extended stretch = 1.0;  // multiplies the picture's width-to-height ratio
    bool freeresizing = false;  // the side grips are there

    // Printer pixels per centimetre and the grip size (the margin m and the tolerance t), set by
    // the window before the layout.
    extended pixelspercmx = 0, pixelspercmy = 0;
    int gripsize = 10;

    // The part of the picture that is printed; its width and height (right minus left, bottom
    // minus top) give the picture's ratio.
    canvas::TRect sourcerect;

    // Geometry, in preview pixels.
    extended paperratio = 1, scalex = 1, scaley = 1;
    canvas::TRect paperrect, picturerect, frame;
    int middlex = 0, middley = 0;  // where the side grips start
    int dragmode = 0;              // 0 none, 1 move, 2 .. 9 grips (see PageMouseDown)

    // The page of pageW by pageH printer pixels laid into a preview as wide as the window and at
    // most availW by availH, 5 pixels from the top, then the picture placed. False (and nothing
    // changed) without a usable printer resolution or page.
    bool LayoutPage(int pageW, int pageH, int windowW, int availW, int availH);
    // The picture placed from leftcm, topcm and widthcm: at most as large as the page less the
    // grips, never beyond its edges; the centimetres are written back.
    void PlacePicture();

    // The grip squares' top-left corners, each gripsize wide and high.
    template <class F>
    void Grips(F square) const
    {
        const int g = gripsize;
        square(frame.Left, frame.Top);
        square(frame.Right - g, frame.Top);
        square(frame.Left, frame.Bottom - g);
        square(frame.Right - g, frame.Bottom - g);
        if (freeresizing) {
            square(middlex, frame.Top);
            square(middlex, frame.Bottom - g);
            square(frame.Left, middley);
            square(frame.Right - g, middley);
        }
    }

    // The cursor over the preview.
    Qt::CursorShape CursorAt(int x, int y) const;
    // A press chooses what the drag moves.
    void PageMouseDown(int x, int y);
    // A drag over (x, y): the frame it would give becomes the band; false when refused here (a
    // corner that would leave the page), the band then keeps its last accepted shape.
    bool PageDragOver(int x, int y);
    // The drop: the band becomes the picture's place (side grips change the stretch). False when
    // nothing was dragged; the drag ends in every case.
    bool PageDragDrop();

    // The rubber band of the drag (empty when none), and whether it is shown.
    canvas::TRect band;
    bool bandshown = false;

private:
    canvas::TPoint dragstart_;
    bool accepted_ = false;  // the last drag-over accepted a drop
    extended slope_ = 0, intercept_ = 0;
};

}  // namespace common
