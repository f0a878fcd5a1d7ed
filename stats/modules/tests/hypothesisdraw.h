// The graphs of the four test pages, drawn from their models (hypothesistests.h) on a bitmap
// the caller has sized to the page's paint box: the distribution under the null hypothesis with
// its axes, the critical region or the p-value area in red, and the observed-value marker.
// Each routine fills the bitmap white first and draws only what the model's graph and complete
// flags allow, so a page that stopped at a notice shows a blank picture.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/modules/tests/hypothesistests.h"

namespace stats {

// A tick label of the horizontal axis as drawn: its pixel column and text.
struct tticklabel {
    int pixel = 0;
    std::string text;
};

// What the window keeps of a drawing: the map from a pixel column x to a value of the horizontal
// axis (value = x * pixelschaal + pixelbegin), the marker's column, the chart area and the labels.
struct ttestpicture {
    bool mapped = false;
    extended pixelschaal = 0, pixelbegin = 0;
    bool marker = false;
    int lijnx = 0;
    canvas::TRect chart{};
    std::vector<tticklabel> labels;
    // The value at a pixel column.
    extended ValueAt(int x) const { return x * pixelschaal + pixelbegin; }
};

ttestpicture DrawBinomialTest(const tbinomialtest& test, canvas::tbitmap& bitmap);
ttestpicture DrawZTest(const tztest& test, canvas::tbitmap& bitmap);
ttestpicture DrawTTest(const tttest& test, canvas::tbitmap& bitmap);
ttestpicture DrawPoissonTest(const tpoissontest& test, canvas::tbitmap& bitmap);

// Fills the picture white and sets the default pen and the chart font, as every graph starts.
void ClearTestPicture(canvas::tbitmap& bitmap);

// The observed-value marker: a black line 2 pixels wide at column x from the axis row up to
// top, and a black triangle pointing down whose width is twice that of "h".
void DrawObservedMarker(canvas::tcanvas& c, int x, int axisy, int top);

}  // namespace stats
