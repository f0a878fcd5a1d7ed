// The pictures of the power window and of the alternative-hypothesis window, drawn on bitmaps the
// caller has sized to its paint boxes. Both draw the binomial distributions under p0 and p1 as
// pairs of bars over the same range of k with the same axes, bar widths and k labels; the
// colours, bar split and texts are virtual, so that an edition with other colours or words
// overrides them without copying the drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/modules/tests/hypothesisdraw.h"
#include "stats/modules/tests/power.h"

namespace stats {

// A bar picture as drawn: value -> pixel is value * xs + xo (and height * ys + yo), the inverse
// pixel -> value is x * a + b; the horizontal axis runs from left to right at row axis, the
// vertical one up to row top.
struct tbarpicture {
    bool drawn = false;
    extended xs = 0, xo = 0, ys = 0, yo = 0;
    extended a = 0, b = 0;
    int left = 0, right = 0, axis = 0, top = 0;
    int linepixel = 0;
    std::vector<tticklabel> labels;
    extended ValueAt(int x) const { return x * a + b; }
    int PixelOf(extended v) const;
};

// The line height of the pictures' font (text height plus external leading).
int initieergrafiek(canvas::tcanvas& c);

// The shared parts: the vertical axis of the bar scale and the k axis lo - 0.5 .. hi + 0.5 from
// the margin to the width less that of n written out (every k the same whole width from 3
// pixels), its k labels, and the pairs of bars.
tbarpicture PlaceBarAxes(canvas::tcanvas& c, const tbarrange& range, int32_t n, int width, int bottom);
void DrawKLabels(canvas::tcanvas& c, tbarpicture& picture, const tbarrange& range, int32_t n);
// The left margin of both pictures: the vertical axis' widest number and "WWWWW".
int BarMargin(canvas::tcanvas& c, const tbarrange& range);

// ------------------------------------------------------------------------------- power window
struct tpowerpictures {
    bool drawn = false;
    tbarpicture upper, lower;  // lower.linepixel: the line at p1
};

class tpowerdrawing {
public:
    virtual ~tpowerdrawing() = default;
    // Nothing while top is 0; with invbeta the curve is 1 - power and the word "Power" is left out.
    tpowerpictures Draw(const tpowertest& test, canvas::tbitmap& upper, canvas::tbitmap& lower, bool invbeta) const;

    virtual canvas::TColor P0Colour(bool critical) const { return critical ? canvas::clRed : canvas::clBlue; }
    virtual canvas::TColor P1Colour(bool critical) const { return critical ? canvas::clGreen : canvas::clLime; }
    virtual std::string CurveTitle() const { return "Power of the binomial test"; }
    virtual std::string PowerWord() const { return "Power"; }
    // The p0 bar takes the left two thirds of its k, the p1 bar the right two thirds.
    virtual void Split(int xl, int xr, int& p0right, int& p1left) const {
        p0right = (xl + 2 * xr) / 3;
        p1left = (2 * xl + xr) / 3;
    }
    // The row below the bars' last one: the axis row itself.
    virtual int BarFoot(int axis) const { return axis; }
    // The name of the power curve's horizontal axis (p1) at the right end of the axis.
    virtual void DrawAxisName(canvas::tcanvas& c, const tbarpicture& lower) const;
};

// ------------------------------------------------------------------------------- alternative
struct talternativeview {
    bool line = true, errors = true, region = true, table = true;
};

class talternativedrawing {
public:
    virtual ~talternativedrawing() = default;
    // The range is the model's (maakallegrenzen run before); nothing while top is 0.
    tbarpicture Draw(const talternative& model, const talternativeview& view, canvas::tbitmap& bitmap) const;
    // One cell of the decision table on a canvas of the cell's size.
    void DrawTableCell(const talternative& model, canvas::tcanvas& c, int col, int row, canvas::TRect rect) const;
    // The texts the cell shows on a line: a title with its subscript ("Decision p0"), or a
    // decision's name and its probability; what the table copies.
    std::string TableCellText(const talternative& model, int col, int row) const;

    virtual canvas::TColor TypeIColour() const { return canvas::clRed; }      // and the reject region
    virtual canvas::TColor TypeIIColour() const { return canvas::TColor(0x0080FF); }  // and the accept region
    virtual canvas::TColor P0Colour() const { return canvas::clBlue; }
    virtual canvas::TColor P1Colour() const { return canvas::clOlive; }
    virtual canvas::TColor CorrectColour() const { return canvas::clLime; }
    // The p0 bar takes the left half of its k, the p1 bar the right half.
    virtual void Split(int xl, int xr, int& p0right, int& p1left) const { p0right = p1left = (xl + xr) / 2; }

private:
    // A cell of the decision table: a title with its subscript, or a decision's name over its
    // probability on its colour; nothing in the corner.
    struct tdecisioncell {
        std::string text, sub;
        bool probability = false;
        canvas::TColor colour = canvas::clWhite;
        extended p = 0;
    };
    tdecisioncell DecisionCell(const talternative& model, int col, int row) const;
};

}  // namespace stats
