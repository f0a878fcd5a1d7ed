// The pictures of the Classic sampling-distribution window, drawn from its model on bitmaps: the
// population, the current sample, the distribution of the chosen statistic and the test page's
// distribution of the test statistic, with the frames of the falling value and of the falling
// statistic, and the formulas of the z- and t-test. The three pictures share one class width,
// which the sample picture's width sets; the marks, titles, dots, bars, sliders and the texts of
// the chi-square and proportion tests are the pieces of Tabulon's sampling pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classic/modules/sampling/samplingstock.h"
#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/sampling/samplingdraw.h"
#include "stats/numerics/distribution.h"

namespace classic {

inline constexpr int DotRadius = 4;
// Up to this many samples in the stock the test page shows dots, above it a histogram.
inline constexpr int TestDotLimit = 500;

// What the pictures show besides the set-up.
struct tpictureview {
    int samplewidth = 0;  // the sample picture's width (0: the bitmap's own), which sets the class width
    bool boxplot = false;
    bool zoom = false;    // "Zoom": the distribution on the axis of the running extremes
    bool bars = false;    // the distribution as bars
};

// The classes of the zoomed axis.
struct tzoomclasses {
    int count = 1;
    extended width = 1;
};

// What a picture left white inside its axes, so that the next picture drawn on the same bitmap
// clears only the rest: a rectangle above what stands on the axis, less the places drawn over it
// since (the falling value). The window keeps one beside each bitmap it draws on; it holds only
// while nothing else has drawn there, so that a bitmap drawn on otherwise, resized or new is
// cleared whole.
class tblankarea {
public:
    // The canvas is as the picture that kept the rectangle left it (with what was drawn over).
    bool Holds(const canvas::tcanvas& c) const;
    // White all over, the default pen and the chart font, as a new picture starts; writing only
    // where the last picture may have drawn when the rectangle holds. It holds no more after.
    void Clear(canvas::tbitmap& b);
    // The picture just drawn on the canvas left `white` white (nothing when empty).
    void Keep(const canvas::tcanvas& c, const rtl::TRect& white);
    // `r` was drawn on the canvas after the picture (nothing changes when the rectangle did not hold).
    void DrawnOver(const canvas::tcanvas& c, const rtl::TRect& r, bool held);
    // What the last picture left white (empty when it kept nothing or it no longer holds).
    const rtl::TRect& White() const { return white_; }

private:
    const canvas::tcanvas* canvas_ = nullptr;
    int width_ = 0, height_ = 0;
    uint64_t stamp_ = 0;
    rtl::TRect white_{};
    std::vector<rtl::TRect> over_;
};

// The axes the three pictures share: the bitmap is cleared, the title written, and the frame
// gives the class width (from `samplewidth`), the axis ends and the map of values to pixels:
// 0 .. 40 for the shapes, 0 .. 1 (or the sample size in counts) for proportions.
stats::tchartframe DrawCommonAxes(const tsamplingstock& m, canvas::tbitmap& b, int samplewidth,
                                  const std::string& title, bool distribution, tblankarea* blank = nullptr);
// The zoomed axes of the distribution and test pictures, from the running extremes (the test
// bounds with an empty stock) widened by a tenth on both sides; on the test page with the test
// distribution's curve.
stats::tchartframe DrawZoomedAxes(const tsamplingstock& m, canvas::tbitmap& b, const std::string& title,
                                  tzoomclasses& classes, tblankarea* blank = nullptr);
// The count axis of a bar chart: the largest count's top (CountAxisTop) and five labels at the
// frame's left end with ticks of `tick` pixels; gives back the top.
int DrawCountAxis(canvas::tcanvas& c, const stats::tchartframe& f, int largest, int tick);

// The classes of the distribution page's histogram: one per count for proportions of fewer than
// 81 values, else over the running range (counts with their labelled step); the 80 halves of
// 0 .. 40; or a hundredth of the statistics' range when zoomed and for the variance.
struct thistogramclasses {
    enum tlayout { Halves, PerCount, CountRange, ProportionRange, Fitted } layout = Halves;
    extended lo = 0, width = 0.5L;
    int count = 80;
    int step = 1;
};
thistogramclasses HistogramClasses(const tsamplingstock& m, bool zoom);
// The known statistics of the samples taken as dots stacked on the chart's axis, as the dot
// pictures draw them (those marked in `shown`).
std::vector<stats::tposition> StatisticDots(const tsamplingstock& m, const stats::tchartframe& f,
                                            std::vector<uint8_t>& shown);

// The population: the ball pool of proportions, else the 81 maroon class bars.
stats::tchartframe DrawPopulation(const tsamplingstock& m, canvas::tbitmap& bitmap, int samplewidth);
// The pictures below clear their bitmap through `blank` when given one, and keep in it what they
// left white.
// The current sample's landed values as dots (placed anew when `place`) or bars.
stats::tchartframe DrawSample(tsamplingstock& m, canvas::tbitmap& bitmap, int samplewidth, bool place, bool boxplot,
                              tblankarea* blank = nullptr);
// The value falling at animation counter `counter` (10 units a value: 5 at the top, 5 falling).
void DrawFallingValue(canvas::tcanvas& c, const stats::tchartframe& f, const stats::tposition& value, bool green,
                      int counter, tblankarea* blank = nullptr);
// The distribution of the chosen statistic (dots or bars), or on the test page that of the test
// statistic with the test distribution's curve (dots up to TestDotLimit stocked samples).
stats::tchartframe DrawDistribution(tsamplingstock& m, canvas::tbitmap& bitmap, const tpictureview& view,
                                    tblankarea* blank = nullptr);
// The percentages of the shown statistics at or below the first slider and at or above the
// second; MissingReal without a shown statistic.
std::array<extended, 2> SliderShares(const tsamplingstock& m, const std::array<extended, 2>& values);
// A page's two interval sliders on its picture: dashed lines with yellow handles and their values
// after "<=" and ">="; the observed shares in blue and, with `reference` (the test page), the
// test distribution's tail shares. Gives back their pixels.
void DrawSliders(canvas::tcanvas& c, const stats::tchartframe& f, const tsamplingstock& m,
                 const std::array<extended, 2>& values, std::array<int, 2>& pixels, bool reference);
// The statistic falling at counter 1 .. 9 of its 10 ticks, from y = 4 to the foot of the axis.
void DrawFallingStatistic(canvas::tcanvas& c, const stats::tchartframe& f, extended value, int counter);
// A frame of the falling statistic: the picture as it stood when the fall began, and the dot.
void DrawFallingStatisticFrame(canvas::tbitmap& b, const QImage& before, const stats::tchartframe& f, extended value,
                               int counter);

// The pieces the Classic sampling pictures are drawn with.
// The bitmap cleared and its frame: the class width from `classsource` (a picture's width), the
// axis ends, and the vertical axis from 2 text heights below the top to `bottom` text heights
// above the foot. With `blank`, only what the last picture on the bitmap left white is cleared.
stats::tchartframe Measure(canvas::tbitmap& b, int classsource, int bottom, tblankarea* blank = nullptr);
// The vertical axis and the baseline in black.
void AxisLines(canvas::tcanvas& c, const stats::tchartframe& f);
// A tick of `length` pixels down from the baseline at x, its label centred a text height below.
void Tick(canvas::tcanvas& c, const stats::tchartframe& f, int x, int length, const std::string& label);
// Where the proportions' values 0 and 1 stand: 10 and 70 class widths right of the vertical axis.
int ProportionZero(const stats::tchartframe& f);
int ProportionOne(const stats::tchartframe& f);
// The value axis from lo to hi over the pixels x1 .. x2 with six labels of ChooseAxisStepLimited,
// ticks strictly inside the axis.
void ZoomLabels(canvas::tcanvas& c, stats::tchartframe& f, extended lo, extended hi, int x1, int x2);
// The frame as the chart axes a curve is drawn on, and a test distribution's curve over it.
stats::t_assen CurveAxes(canvas::tcanvas& c, const stats::tchartframe& f);
void TestCurve(canvas::tcanvas& c, const stats::tchartframe& f, const stats::tverdeling& d);

// Where a text page puts its edits (left, top), in the picture's pixels.
struct teditplaces {
    std::array<int, 2> left{0, 0}, top{0, 0};
};
// The z-test's page: sigma and H0 : mu with room for their edits, and Z = (x - mu0) / (sigma / root n).
teditplaces DrawZTestText(canvas::tbitmap& b, const stats::tdistsampling& s);
// The t-test's page: H0 : mu with room for its edit, and T = (x - mu0) / (s / root n).
teditplaces DrawTTestText(canvas::tbitmap& b, const stats::tdistsampling& s);

}  // namespace classic
