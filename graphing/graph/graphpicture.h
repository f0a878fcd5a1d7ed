// The picture of the graphing window without a window: tekenfuncties draws axes, the increments
// diagram, every shown formula and curve (with its family members or slider values) and the text
// boxes into the background picture; updatescherm composes the marks that follow the mouse (the
// trace read-out, the table mark, the curve mark and the zoom rectangle) over a copy of it, the
// graph picture, and shows what changed in the paint box, so that moving the mouse never plots.
//
//   tgraphpicture p(letterheight);
//   p.tekenfuncties(document, view, switches, paintbox);   // after a change of document or view
//   p.zoom.requested = true; p.zoom.rect = ...; p.updatescherm(document, paintbox);
//   p.PaintBox1Paint(document, view, switches, paintbox);  // the paint box's paint event
#pragma once

#include <cstdint>
#include <vector>

#include "graphing/graph/graphview.h"
#include "graphing/graph/plotting.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tfunctie;
class tfunctielijst;

// The colours of graphs without a colour of their own, by position in the document.
inline constexpr canvas::TColor GraphColourTable[15] = {
    canvas::clBlue, canvas::clTeal,   canvas::clGreen, canvas::clBlack, canvas::clGray,
    canvas::clFuchsia, canvas::clNavy, canvas::clMaroon, canvas::clLime, canvas::clOlive,
    canvas::clPurple, canvas::clSilver, canvas::clAqua, canvas::clYellow, canvas::clRed};

// What of the window the drawing reads: the ticks of the logarithmic items (switched off when the
// view cannot be drawn so), whether the increments diagram is on (button down and enabled),
// the profile's lamp-post style of it, the trace button and whether the list window's value table
// is shown.
struct tdrawswitches {
    bool xlog = false, ylog = false;
    bool increments = false;
    bool lamppost = false;
    bool tracebutton = false;
    bool listtable = false;
};

// A red disc mark (the table mark and the curve mark): the point requested and the one shown with
// the top-left corner of its saved background.
struct tdiscmark {
    bool requested = false, shown = false;
    extended x = 0, y = 0;
    extended shownx = 0, showny = 0;
    canvas::TPoint corner;
};

struct tzoommark {
    bool requested = false, shown = false;
    canvas::TRect rect{}, shownrect{};
};

// The trace read-out lives on the paint box only; the trace draws it (one graph or all) and puts
// back what lay under a one-graph read-out.
class ttracereadout {
public:
    virtual ~ttracereadout() = default;
    virtual void DrawAll(canvas::tpaintbox& box, int column) = 0;
    virtual void DrawOne(canvas::tpaintbox& box, int column, const tfunctie& formula) = 0;
    virtual void Restore(canvas::tpaintbox& box) = 0;
};

struct ttracemark {
    bool requested = false, shown = false;
    int column = 0;
    const tfunctie* formula = nullptr;
    int lastcolumn = 0;
    const tfunctie* lastformula = nullptr;
};

class tgraphpicture {
public:
    // The letter metrics follow from the text height of "H" in the paint box's font.
    explicit tgraphpicture(int letterheight = 13);
    void SetLetterHeight(int letterheight);

    canvas::tbitmap background;  // the last full drawing
    canvas::tbitmap graph;       // the background with the disc marks and the zoom rectangle
    canvas::tbitmap marker1{11, 11}, marker2{11, 11};
    canvas::tbitmap readoutstrip;
    canvas::tfont font;  // the paint box's font

    int H = 13;
    int readoutheight = 26, gap = 4, margin = 3, radius = 3;
    int lineheight = 0;
    tpixelmapping mapping;
    std::vector<canvas::TColor> familycolours;
    extended tracestep = 0;
    int tracedecimals = 0;
    bool fullrefresh = false;

    ttracemark trace;
    tdiscmark tablemark, curvemark;
    tzoommark zoom;
    ttracereadout* readout = nullptr;  // none until the trace is there

    // Calls of the plotters so far (a repaint without a size change makes none).
    long plotcalls = 0;
    tcannotplotnotice cannotplot;

    // Draws everything for the paint box's size; false (nothing drawn) without a document or
    // while an animation runs.
    bool tekenfuncties(tfunctielijst* d, tgraphview& v, tdrawswitches& s, canvas::tpaintbox& box);
    // Brings the marks up to date and shows what changed in the paint box.
    void updatescherm(const tfunctielijst* d, canvas::tpaintbox& box);
    // The paint box's paint event: the marks over the last drawing when the size is the same,
    // else everything drawn anew.
    void PaintBox1Paint(tfunctielijst* d, tgraphview& v, tdrawswitches& s, canvas::tpaintbox& box);
    // The family colour table and the drawing colour of graphs without a colour of their own.
    void vulkleuren(tfunctielijst& d);
    // The colour of family member s drawn in separate colours.
    canvas::TColor FamilyColour(int s) const;
    // The canvas filled white with black pen and white brush, the axes of the view drawn on it
    // and the pixel mapping renewed (the full drawing and the animation start so).
    void DrawAxesOn(canvas::tcanvas& c, tfunctielijst& d, const tgraphview& v, const tdrawswitches& s, int width,
                    int height);
    // A red disc for the mark on the graph picture, after saving what lies under it.
    void zetrondje(tdiscmark& mark, canvas::tbitmap& marker, canvas::TColor colour);

private:
    void DrawIncrements(tfunctielijst& d, const tgraphview& v, int width, int height, bool xlog, bool ylog,
                        bool lamppost);
    void DrawFormula(tfunctielijst& d, tfunctie& f, const tplotarea& area, tworkbudget& budget);
    void DrawCurve(tfunctielijst& d, tkromme& k, const tplotarea& area, tworkbudget& budget);
};

// The parameters' values of family member s (the slider values when sliding) into the
// formula's constant table, which the plotters and the value tables evaluate it with.
void SetParameterSlots(tfunctie& f, bool sliding, int s);

}  // namespace graphing
