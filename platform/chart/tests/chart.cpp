/*
 * Draws charts into off-screen images and checks them by exact pixel colours, pixel counts and
 * axis ranges. The usual path is to fill a chart, draw it with DrawToImage, and then ask
 * CalcPosValue, PlotRect or XRadius where things landed, because the layout and the automatic axis
 * ranges come from a drawing. Series, panel and mark boxes therefore get colours that do not occur
 * in each other. Tests run over several series kinds take the kind as a parameter. Picture and PDF
 * exports go to a scratch folder and are read back from there.
 */
#include "platform/chart/chart.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/jpeg/jpeg.h"
#include "platform/print/print.h"
#include "platform/stream/stream.h"
#include "testsupport/paths.h"
#include "testsupport/qtapp.h"

using namespace chart;
using canvas::TColor;

namespace {

// Converts the pixel to a TColor so that it compares exactly with the canvas colour constants. The
// point must lie inside the image; the counting helpers in the tests below clamp their rectangles
// for this reason.
TColor At(const QImage& img, int x, int y)
{
    return canvas::FromQColor(QColor(img.pixel(x, y)));
}

// Adds one for each exact match. A pixel blended from two colours does not count, so callers
// compare with generous bounds instead of exact areas.
int Count(const QImage& img, TColor colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += At(img, x, y) == colour;
    return n;
}

// A plain chart: no legend, no title, so that the plot takes the image.
struct PlainChart : ::testing::Test {
    tchart c;
    PlainChart()
    {
        c.Legend.Visible = false;
        // White is the background the tests compare with, so a pixel that is not white was drawn
        // by something on top of the panel.
        c.Panel.Color = canvas::clWhite;
    }
};

// The name is used as given, so two tests passing the same name would write to the same file.
std::string TempFile(const char* name)
{
    return (std::filesystem::path(testsupport::ScratchFolder()) / name).string();
}

}  // namespace

TEST_F(PlainChart, BarsStandWhereTheValuesSay)
{
    auto& s = c.AddSeries(tserieskind::Bar, "b");
    s.SeriesColor = canvas::clBlue;
    s.Add(2, "a");
    s.Add(4, "b");
    s.AddNull("c");
    s.Add(8, "d");
    const QImage img = c.DrawToImage(400, 300);
    // The pixel checks below rest on this range: the axis starts at 0, where the bars stand, and
    // ends exactly at the largest value.
    ASSERT_EQ(c.LeftAxis().Minimum, 0);
    ASSERT_EQ(c.LeftAxis().Maximum, 8);
    // A bar's place on the bottom axis is its point's index. Index 2 is the null point and is
    // checked separately below.
    for (int i : {0, 1, 3}) {
        const int x = c.CalcPosValue(taxisposition::Bottom, i);
        const int top = c.CalcPosValue(taxisposition::Left, s.Point(i).Y);
        const int base = c.CalcPosValue(taxisposition::Left, 0);
        // Rows grow downwards, so top + 2 is inside the bar and top - 3 is above it. The few
        // pixels of distance step over the bar's outline.
        EXPECT_EQ(At(img, x, top + 2), canvas::clBlue) << i;
        EXPECT_EQ(At(img, x, base - 2), canvas::clBlue) << i;
        EXPECT_NE(At(img, x, top - 3), canvas::clBlue) << i;
    }
    // The null point makes no bar.
    const int x2 = c.CalcPosValue(taxisposition::Bottom, 2);
    EXPECT_NE(At(img, x2, c.CalcPosValue(taxisposition::Left, 0) - 2), canvas::clBlue);
    // The bar of 8 is twice as tall as the bar of 4.
    const int base = c.CalcPosValue(taxisposition::Left, 0);
    // On an axis from 0 to 8 the bar of 8 takes the full height and the bar of 4 half of it. One
    // pixel is allowed for rounding.
    EXPECT_NEAR(base - c.CalcPosValue(taxisposition::Left, 8), 2 * (base - c.CalcPosValue(taxisposition::Left, 4)), 1);
}

TEST_F(PlainChart, HorizontalBarsRunAlongTheBottomAxis)
{
    auto& s = c.AddSeries(tserieskind::HorizBar);
    s.SeriesColor = canvas::clGreen;
    s.Add(3);
    s.Add(6);
    const QImage img = c.DrawToImage(400, 300);
    // The axes swap roles here: the index runs along the left axis and gives a row, the value runs
    // along the bottom axis and gives a column. Index 1 is the bar of 6.
    const int y = c.CalcPosValue(taxisposition::Left, 1);
    const int end = c.CalcPosValue(taxisposition::Bottom, 6);
    EXPECT_EQ(At(img, end - 2, y), canvas::clGreen);
    EXPECT_NE(At(img, end + 3, y), canvas::clGreen);
    // The bar of 3, in the row of index 0, must end at its own value and not run on to the end of
    // the longer one.
    EXPECT_NE(At(img, c.CalcPosValue(taxisposition::Bottom, 3) + 3, c.CalcPosValue(taxisposition::Left, 0)), canvas::clGreen);
}

TEST_F(PlainChart, InvertedAxisTurnsTheBarsOver)
{
    auto& s = c.AddSeries(tserieskind::Bar);
    s.SeriesColor = canvas::clBlue;
    s.Add(5);
    c.LeftAxis().Inverted = true;
    const QImage img = c.DrawToImage(300, 300);
    const int base = c.CalcPosValue(taxisposition::Left, 0);
    const int top = c.CalcPosValue(taxisposition::Left, 5);
    // Zero now has the smaller row, so it lies above 5. On an axis that is not inverted the
    // comparison would be the other way round.
    EXPECT_LT(base, top);
    EXPECT_EQ(At(img, c.CalcPosValue(taxisposition::Bottom, 0), (base + top) / 2), canvas::clBlue);
}

// Every kind draws its data and, with marks on, the marks' boxes; transparent marks draw none.
class EveryKind : public ::testing::TestWithParam<tserieskind> {};

TEST_P(EveryKind, DrawsItsDataAndItsMarks)
{
    tchart c;
    c.Legend.Visible = false;
    auto& s = c.AddSeries(GetParam(), "s");
    s.SeriesColor = canvas::clBlue;
    // A pie otherwise paints its slices in palette colours, and the count of blue pixels would
    // then not work for every kind.
    s.ColorEachPoint = false;
    for (double v : {3.0, 5.0, 2.0, 7.0})
        s.Add(v, "p");
    const TColor back = canvas::RGB(255, 255, 204);
    s.Marks.BackColor = back;
    const QImage bare = c.DrawToImage(400, 300);
    EXPECT_GT(Count(bare, canvas::clBlue), 20);
    // Shows that the mark colour occurs nowhere else in the picture, so later counts of it measure
    // mark boxes alone.
    EXPECT_EQ(Count(bare, back), 0);
    c.set_marks(true);
    const QImage marked = c.DrawToImage(400, 300);
    // Four points carry four marks, each expected to show more than about 20 pixels of its
    // background around the text.
    EXPECT_GT(Count(marked, back), 4 * 20);
    s.Marks.DrawEvery = 2;
    const int half = Count(c.DrawToImage(400, 300), back);
    // Every second mark leaves two of four. The bound is three quarters and not one half because
    // the boxes need not show equal areas.
    EXPECT_LT(half, Count(marked, back) * 3 / 4);
    EXPECT_GT(half, 0);
    s.Marks.Transparent = true;
    EXPECT_EQ(Count(c.DrawToImage(400, 300), back), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind,
                         ::testing::Values(tserieskind::Bar, tserieskind::HorizBar, tserieskind::Line,
                                           tserieskind::Point, tserieskind::Area, tserieskind::Pie));

TEST_F(PlainChart, PieSlicesAreInProportionAndItsRadiusIsReadBack)
{
    auto& s = c.AddSeries(tserieskind::Pie);
    s.Circled = true;
    s.Add(1, "a", canvas::clRed);
    s.Add(3, "b", canvas::clBlue);
    // The radius is a result of drawing, so it is zero until the pie has been drawn once.
    EXPECT_EQ(s.XRadius(), 0);
    const QImage img = c.DrawToImage(300, 300);
    ASSERT_GT(s.XRadius(), 50);
    EXPECT_EQ(s.XRadius(), s.YRadius());
    const canvas::TRect p = c.PlotRect();
    const int cx = (p.Left + p.Right) / 2, cy = (p.Top + p.Bottom) / 2;
    // Samples the pie at 0.6 of its radius, away from both the centre and the rim. The sine is
    // subtracted because rows grow downwards: 90 degrees gives the point straight above the
    // centre.
    const auto colourAt = [&](double degrees) {
        const double a = degrees * 3.14159265358979 / 180, r = s.XRadius() * 0.6;
        return At(img, cx + int(std::lround(std::cos(a) * r)), cy - int(std::lround(std::sin(a) * r)));
    };
    // The first slice runs a quarter turn counter-clockwise from three o'clock.
    for (double d : {10.0, 45.0, 80.0})
        EXPECT_EQ(colourAt(d), canvas::clRed) << d;
    // Red has 1 of 4 parts and ends at 90 degrees, so 100 and 350 degrees test the blue slice
    // close to both of its edges.
    for (double d : {100.0, 180.0, 270.0, 350.0})
        EXPECT_EQ(colourAt(d), canvas::clBlue) << d;
    const double ratio = double(Count(img, canvas::clBlue)) / Count(img, canvas::clRed);
    EXPECT_NEAR(ratio, 3.0, 0.15);
    // A smaller picture gives a smaller pie; a custom radius fixes it.
    c.DrawToImage(150, 150);
    // Half of the 150 pixel image is 75, which the radius must stay below for the pie to fit.
    EXPECT_LT(s.XRadius(), 75);
    s.CustomXRadius = s.CustomYRadius = 40;
    c.DrawToImage(300, 300);
    EXPECT_EQ(s.XRadius(), 40);
}

// A 3-D pie's side on an image is read off one drawing of its top layer; on another device (a
// printer) the layers are drawn one by one, deepest first. Both give the same pixels, for pies of
// one slice to 1000, pulled out or not, circled or not, and clipped at the canvas's edges.
TEST_F(PlainChart, ThreeDimensionalPieSideIsTheSameOnAnImageAsLayerByLayer)
{
    struct tcase {
        int slices, explode;
        bool circled;
        canvas::TRect clip;  // empty: none
    } cases[] = {
        {1000, 0, false, {}}, {1, 0, false, {}},   {3, 0, true, {}},  {12, 30, false, {}},
        {7, 100, true, {}},   {40, 0, false, {100, 140, 260, 330}}, {5, 15, false, {0, 0, 400, 150}},
    };
    for (const tcase& t : cases) {
        SCOPED_TRACE(std::to_string(t.slices) + " slices, explode " + std::to_string(t.explode));
        tchart ch;
        ch.Legend.Visible = false;
        ch.Panel.Color = canvas::clWhite;
        ch.View3D = true;
        ch.Chart3DPercent = 25;
        auto& s = ch.AddSeries(tserieskind::Pie);
        s.Circled = t.circled;
        s.ExplodePercent = t.explode;
        // Values cycle through 1 to 7, and each slice differs in colour from the next, so a side
        // pixel taken from the wrong slice shows up. The largest sum, 79 * 0x010203 + 2 * 0x400000
        // = 0xCF9EED, still fits in 24 bits.
        for (int i = 0; i < t.slices; ++i)
            s.Add(1 + i % 7, "", TColor(0x010203 * (i % 80) + 0x400000 * (i % 3)));
        // Draws the same chart either way. The canvas is flushed and destroyed at the end of the
        // inner block, before the image is read, so no drawing is still pending. Converting to
        // RGB32 leaves the alpha channel out of the comparison.
        const auto draw = [&](bool onimage) {
            QImage image = canvas::NewCanvasImage(400, 340);
            {
                // Both canvases paint into an image. The cast selects the constructor for a
                // general paint device, which makes the pie take the layer-by-layer path while its
                // pixels can still be read.
                std::unique_ptr<canvas::tcanvas> c = onimage ? std::make_unique<canvas::tcanvas>(image)
                                                             : std::make_unique<canvas::tcanvas>(static_cast<QPaintDevice&>(image));
                if (t.clip.Right > t.clip.Left)
                    c->SetClipRect(t.clip);
                ch.Draw(*c, canvas::TRect{0, 0, 400, 340});
                c->Flush();
            }
            return image.convertToFormat(QImage::Format_RGB32);
        };
        const QImage fast = draw(true), layered = draw(false);
        // Counting the differences, instead of comparing the images as a whole, makes a failure
        // tell how far apart the two paths are.
        int differing = 0;
        for (int y = 0; y < fast.height(); ++y)
            for (int x = 0; x < fast.width(); ++x)
                differing += fast.pixel(x, y) != layered.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // And there is a side: the flat pie differs.
        ch.View3D = false;
        EXPECT_NE(draw(true), fast);
    }
}

// A slice of a 4000th of the pie at 19 degrees: its rays meet at one pixel four radii out, which
// drew the whole ellipse in its colour over the slice before it. It is a sliver, flat or in 3-D.
TEST_F(PlainChart, ASliverOfAPieDrawsNoWholeEllipse)
{
    for (bool threed : {false, true}) {
        SCOPED_TRACE(threed);
        c.View3D = threed;
        // The fixture's chart serves both passes, so the series of the flat pass must go before
        // the 3-D pass adds its own.
        c.RemoveAllSeries();
        auto& s = c.AddSeries(tserieskind::Pie);
        s.Circled = true;
        s.CustomXRadius = s.CustomYRadius = 100;
        // The values add up to 4000: red covers 18.9 degrees and blue 0.09 degrees. At a radius of
        // 100 the blue slice is about 0.16 pixels wide at the rim.
        s.Add(210, "", canvas::clRed);
        s.Add(1, "", canvas::clBlue);
        s.Add(3789, "", canvas::clLime);
        const QImage img = c.DrawToImage(300, 300);
        // The whole pie has about 31,400 pixels. Blue filling the ellipse would pass 30 by far,
        // and would also push red below its expected share of about 1,650 pixels when flat.
        EXPECT_LT(Count(img, canvas::clBlue), 30);
        EXPECT_GT(Count(img, canvas::clRed), 1000);
        EXPECT_GT(Count(img, canvas::clLime), 20000);
    }
}

TEST_F(PlainChart, LogarithmicAxisRefusesValuesAtOrBelowZero)
{
    auto& s = c.AddSeries(tserieskind::Line);
    s.Add(0);
    s.Add(10);
    // Caught by hand because the message text is checked as well as the type. Without an
    // exception, FAIL ends the test here.
    try {
        c.LeftAxis().SetLogarithmic(true);
        FAIL() << "accepted";
    } catch (const axis_error& e) {
        EXPECT_STREQ(e.what(), LogarithmicRefusedMessage);
    }
    // A refused call must leave the axis as it was, still linear.
    EXPECT_FALSE(c.LeftAxis().Logarithmic());
    s.Point(0).Y = 1;
    c.LeftAxis().SetLogarithmic(true);
    EXPECT_TRUE(c.LeftAxis().Logarithmic());
    c.DrawToImage(300, 300);
    // 1, 10 and 100 are evenly spaced on a logarithmic scale.
    s.Add(100);
    c.DrawToImage(300, 300);
    const int p1 = c.CalcPosValue(taxisposition::Left, 1), p10 = c.CalcPosValue(taxisposition::Left, 10),
              p100 = c.CalcPosValue(taxisposition::Left, 100);
    // Equal ratios take equal distances: 1 to 10 and 10 to 100 are both a factor of ten.
    EXPECT_NEAR(p1 - p10, p10 - p100, 1);
    // A fixed minimum at zero is refused too.
    c.LeftAxis().SetLogarithmic(false);
    // The data is now 1, 10 and 100, all above zero, so the refusal below can only come from the
    // fixed minimum.
    c.LeftAxis().SetMinMax(0, 100);
    EXPECT_THROW(c.LeftAxis().SetLogarithmic(true), axis_error);
    EXPECT_FALSE(c.LeftAxis().Logarithmic());
}

TEST(ChartSwitches, PaletteColoursShowOnAWhiteChart)
{
    // The palette repeats after 13 entries, for negative indexes too: -1 gives the same colour as
    // 12. The range covers one period below zero and two from zero up.
    for (int i = -13; i < 26; ++i) {
        EXPECT_NE(canvas::ColorToRGB(PaletteColor(i)), canvas::clWhite) << i;
        EXPECT_EQ(PaletteColor(i), PaletteColor(i + 13)) << i;
    }
    // Point k of a series that colours each point takes entry k.
    tchart c;
    auto& s = c.AddSeries(tserieskind::Pie);
    for (int i = 0; i < 14; ++i)
        s.Add(1);
    EXPECT_EQ(s.PointColor(4), PaletteColor(4));
    // Point 13 is the fourteenth point, one past the last entry, and starts the palette again.
    EXPECT_EQ(s.PointColor(13), PaletteColor(0));
}

TEST(ChartSwitches, MarksAndEachColorActOnTheSeriesPresent)
{
    tchart c;
    for (int k = 0; k < 3; ++k)
        c.AddSeries(tserieskind::Bar).Add(k + 1);
    c.set_marks(true);
    c.set_eachcolor(true);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(c.Series(k).Marks.Visible);
        EXPECT_TRUE(c.Series(k).ColorEachPoint);
    }
    // The switches change the series that exist at the time of the call. A series added later
    // keeps its own defaults.
    auto& fourth = c.AddSeries(tserieskind::Bar);
    EXPECT_FALSE(fourth.Marks.Visible);
    EXPECT_FALSE(fourth.ColorEachPoint);
    // Stays true although the fourth series has no marks, so it does not mean that every series
    // shows them.
    EXPECT_TRUE(c.marks());
}

TEST(ChartSwitches, ChangingTheKindKeepsDataAndPlace)
{
    tchart c;
    c.AddSeries(tserieskind::Line, "first");
    auto& s = c.AddSeries(tserieskind::Bar, "second");
    s.Add(4, "x");
    s.AddNull("y");
    // The series goes through a kind without axes and back, so title, labels and the null point
    // must survive two changes, and the series must stay at index 1.
    c.ChangeSeriesType(1, tserieskind::Pie);
    EXPECT_EQ(c.Series(1).Kind(), tserieskind::Pie);
    c.ChangeSeriesType(1, tserieskind::Bar);
    const tseries& back = c.Series(1);
    EXPECT_EQ(back.Kind(), tserieskind::Bar);
    EXPECT_EQ(back.Title, "second");
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Point(0).Y, 4);
    EXPECT_EQ(back.Point(0).Label, "x");
    EXPECT_TRUE(back.Point(1).Null);
}

TEST(ChartPaging, PagesThroughThePoints)
{
    tchart c;
    auto& s = c.AddSeries(tserieskind::Bar);
    for (int i = 0; i < 25; ++i)
        s.Add(i + 1);
    EXPECT_EQ(c.NumPages(), 1);
    EXPECT_EQ(c.LastPointShown(), 24);
    c.MaxPointsPerPage = 10;
    // 25 points at 10 per page make pages of 10, 10 and 5; the partly filled page counts. Pages
    // are numbered from 1, points from 0.
    EXPECT_EQ(c.NumPages(), 3);
    EXPECT_EQ(c.Page(), 1);
    c.PreviousPage();
    EXPECT_EQ(c.Page(), 1);
    c.NextPage();
    EXPECT_EQ(c.FirstPointShown(), 10);
    EXPECT_EQ(c.LastPointShown(), 19);
    c.NextPage();
    // The chart is already on page 3 here, so this call must change nothing, just as PreviousPage
    // did on page 1.
    c.NextPage();
    EXPECT_EQ(c.Page(), 3);
    EXPECT_EQ(c.FirstPointShown(), 20);
    EXPECT_EQ(c.LastPointShown(), 24);
    // The value axis follows the page shown.
    c.DrawToImage(300, 200);
    // Page 3 holds points 20 to 24 with the values 21 to 25. The range is worked out while
    // drawing, hence a drawing before each check.
    EXPECT_EQ(c.LeftAxis().Maximum, 25);
    c.SetPage(1);
    c.DrawToImage(300, 200);
    EXPECT_EQ(c.LeftAxis().Maximum, 10);
}

TEST(ChartOutput, DrawsIntoImagesOfAnySize)
{
    tchart c;
    c.Title.Text = {"Title"};
    c.Foot.Text = {"Foot"};
    c.View3D = true;
    auto& s = c.AddSeries(tserieskind::Bar, "a");
    s.Add(1, "one");
    s.Add(-2, "two");
    c.AddSeries(tserieskind::Line, "b").Add(3);
    c.BottomAxis().Title = "x";
    c.LeftAxis().Title = "y";
    c.BottomAxis().LabelsAngle = 90;
    // The smallest sizes leave no room for titles, rotated labels and axes, so the layout runs out
    // of space. Drawing must still return an image of exactly the size asked for.
    for (auto [w, h] : {std::pair{1, 1}, {5, 3}, {40, 30}, {1600, 1200}}) {
        const QImage img = c.DrawToImage(w, h);
        EXPECT_EQ(img.width(), w);
        EXPECT_EQ(img.height(), h);
    }
}

TEST(ChartOutput, ExportsPictureFiles)
{
    tchart c;
    // The save calls take no size; the files get the chart's own Width and Height.
    c.Width = 320;
    c.Height = 200;
    c.AddSeries(tserieskind::Bar).Add(3);
    const std::string j = TempFile("c.jpg"), b = TempFile("c.bmp"), p = TempFile("c.png");
    c.SaveToJpegFile(j);
    c.SaveToBitmapFile(b);
    c.SaveToPngFile(p);
    std::ifstream in(j, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Checks the bytes on disk first, so that a file in another format stops the test before it is
    // loaded as a JPEG.
    ASSERT_TRUE(jpeg::IsJpeg(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(jpeg::LoadJpegFile(j).size(), QSize(320, 200));
    for (const std::string& f : {b, p}) {
        canvas::tbitmap back;
        back.LoadFromFile(f);
        EXPECT_EQ(back.Width(), 320);
        EXPECT_EQ(back.Height(), 200);
    }
}

TEST(ChartMarks, TextsOfTheMarkStyles)
{
    tchart c;
    auto& s = c.AddSeries(tserieskind::Pie);
    // This point has x = 2 and y = 1. Its share is 1 of 1 + 3 in its own series, 25 %, and 1 of 8
    // with the second pie's 4 included, 12.5 %.
    s.AddXY(2, 1, "a");
    s.Add(3, "b");
    c.AddSeries(tserieskind::Pie).Add(4);
    struct {
        tmarkstyle style;
        const char* text;
    } const cases[] = {
        {smsValue, "1"}, {smsPercent, "25 %"}, {smsLabel, "a"}, {smsLabelPercent, "a 25 %"},
        {smsLabelValue, "a 1"}, {smsLegend, "a"}, {smsPercentTotal, "12.5 %"},
        {smsLabelPercentTotal, "a 12.5 %"}, {smsXValue, "2"}, {smsXY, "2 1"},
    };
    for (const auto& k : cases) {
        s.Marks.Style = k.style;
        // The total over all series is passed in, as a series by itself knows only its own points.
        EXPECT_EQ(s.MarkText(0, c.TotalOfAllSeries()), k.text) << MarkStyleCaption(k.style);
    }
}

TEST(ChartNumbers, ValuesFormats)
{
    // The less obvious cases: 2.5 rounds up to 3, a percent sign is plain text and does not
    // multiply by 100, a negative number that rounds to zero loses its minus, and a whole number
    // shows no decimal point when the decimals are optional.
    struct {
        double v;
        const char* format;
        const char* text;
    } const cases[] = {
        {1234567.891, "#,##0.###", "1,234,567.891"}, {0.5, "#,##0.###", "0.5"}, {-2, "#,##0.###", "-2"},
        {3.14159, "0.00", "3.14"}, {2.5, "0", "3"}, {12.3456, "##0.## %", "12.35 %"}, {-0.0001, "0.00", "0.00"},
        {1000, "0.###", "1000"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(FormatNumber(k.v, k.format), k.text) << k.format;
}

TEST(ChartOutput, PrintsToThePdfFileAndCopiesToTheClipboard)
{
    tchart c;
    c.Width = 300;
    c.Height = 200;
    c.AddSeries(tserieskind::Pie).Add(2);
    const std::string pdf = TempFile("chart.pdf");
    // The PDF name is set in the print module and not on the chart, so it has to be set before
    // Print and is reset right after, so as not to reach later tests.
    print::SetPdfFileName(pdf);
    c.Print();
    print::SetPdfFileName("");
    std::ifstream in(pdf, std::ios::binary);
    // Filled with zero characters first, so a missing or too short file fails the comparison with
    // the signature.
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    c.CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(300, 200));
}

// Each kind with its marks on: the series' own pixels stand at its values, and every point
// carries a mark box beside it.
struct tkeypixels {
    const char* name;
    tserieskind kind;
};
class KeyPixels : public ::testing::TestWithParam<tkeypixels> {};

TEST_P(KeyPixels, SeriesAndMarksStandAtTheValues)
{
    const tkeypixels& k = GetParam();
    tchart c;
    c.Legend.Visible = false;
    c.Panel.Color = canvas::clWhite;
    auto& s = c.AddSeries(k.kind, "s");
    s.SeriesColor = canvas::clBlue;
    const double values[] = {3, 5, 2, 7};
    for (double v : values)
        s.Add(v);
    const TColor back = canvas::RGB(255, 255, 204);
    s.Marks.BackColor = back;
    c.set_marks(true);
    const QImage img = c.DrawToImage(400, 300);
    // For horizontal bars cat is a row and val a column; for the other kinds it is the reverse.
    const bool horiz = k.kind == tserieskind::HorizBar;
    // Counts within a rectangle whose edges are included, clamped to the image. Windows reaching
    // over the border are therefore allowed, and one wholly outside gives 0.
    const auto count = [&](int x0, int y0, int x1, int y1, TColor colour) {
        int n = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, img.height() - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, img.width() - 1); ++x)
                n += At(img, x, y) == colour;
        return n;
    };
    for (int i = 0; i < 4; ++i) {
        const int cat = c.CalcPosValue(horiz ? taxisposition::Left : taxisposition::Bottom, i);
        const int val = c.CalcPosValue(horiz ? taxisposition::Bottom : taxisposition::Left, values[i]);
        switch (k.kind) {
        case tserieskind::Bar: EXPECT_EQ(At(img, cat, val + 3), canvas::clBlue) << i; break;
        case tserieskind::HorizBar: EXPECT_EQ(At(img, val - 3, cat), canvas::clBlue) << i; break;
        case tserieskind::Point: EXPECT_EQ(At(img, cat + 2, val + 2), canvas::clBlue) << i; break;
        // The first and last points lie on the area's left and right edges, so the sample moves
        // two pixels inwards there. Six pixels below the value is inside the filling.
        case tserieskind::Area: EXPECT_EQ(At(img, cat + (i == 0 ? 2 : i == 3 ? -2 : 0), val + 6), canvas::clBlue) << i; break;
        case tserieskind::Line:
            // The last point has no next value to draw a line to.
            if (i < 3) {
                // Half-way to the next value the line is half-way between them.
                const int nx = c.CalcPosValue(taxisposition::Bottom, i + 1);
                const int ny = c.CalcPosValue(taxisposition::Left, values[i + 1]);
                // Looks at a column five pixels high, because the line is thin and its row may be
                // off by rounding.
                EXPECT_GT(count((cat + nx) / 2, (val + ny) / 2 - 2, (cat + nx) / 2, (val + ny) / 2 + 2, canvas::clBlue), 0) << i;
            }
            break;
        default: break;
        }
        // Nothing of the series above a bar's top (or beyond its end).
        if (k.kind == tserieskind::Bar) {
            EXPECT_NE(At(img, cat + 3, val - 4), canvas::clBlue) << i;
        }
        // The window starts 8 pixels from the value, to the right of horizontal bars and above the
        // other kinds, so it catches the mark box and not the end of the bar.
        const int marked = horiz ? count(val + 8, cat - 4, val + 30, cat + 4, back)
                                 : count(cat - 10, val - 40, cat + 10, val - 8, back);
        EXPECT_GT(marked, 10) << i;
    }
}

// Pies are left out: they have no axes, so there is no value position to compare with.
INSTANTIATE_TEST_SUITE_P(Kinds, KeyPixels,
                         ::testing::Values(tkeypixels{"bar", tserieskind::Bar}, tkeypixels{"horizbar", tserieskind::HorizBar},
                                           tkeypixels{"line", tserieskind::Line}, tkeypixels{"point", tserieskind::Point},
                                           tkeypixels{"area", tserieskind::Area}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlainChart, BackImageOverThePanelOrInsideTheAxes)
{
    auto& s = c.AddSeries(tserieskind::Line);
    s.Add(1);
    s.Add(2);
    // One even colour, so the sampled pixels are green however the small image is fitted to its
    // area.
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    c.BackImage = green;
    QImage img = c.DrawToImage(300, 200);
    const canvas::TRect p = c.PlotRect();
    // Near the top of the plot, half-way across, where the line is at about 1.5 and so well below
    // the sampled point.
    const int mx = (p.Left + p.Right) / 2, my = p.Top + 5;
    // Over the panel, under the opaque back wall.
    EXPECT_EQ(At(img, 6, 6), canvas::clLime);
    EXPECT_EQ(At(img, mx, my), canvas::clWhite);
    c.BackImageInside = true;
    img = c.DrawToImage(300, 200);
    EXPECT_EQ(At(img, 6, 6), canvas::clWhite);
    EXPECT_EQ(At(img, mx, my), canvas::clLime);
    EXPECT_EQ(At(img, p.Left - 8, my), canvas::clWhite);  // not beside the axes
    // A pie has its image over the pie's area.
    c.RemoveAllSeries();
    c.AddSeries(tserieskind::Pie).Add(1);
    img = c.DrawToImage(300, 200);
    // BackImageInside is still on, but a pie has no axes to be inside of, so the image reaches the
    // corner of the picture again.
    EXPECT_EQ(At(img, 6, 6), canvas::clLime);
}

TEST(ChartBackImage, ReadsPictureFilesAndKeepsTheOldOneOnBadFiles)
{
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    const std::string png = TempFile("back.png"), jpg = TempFile("back.jpg"), bad = TempFile("back.txt");
    canvas::tbitmap(red).SaveToPngFile(png);
    // Given a different size from the PNG, so that the size alone tells which picture the chart
    // holds.
    jpeg::SaveJpegFile(jpg, red.scaled(30, 12));
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the file is loaded.
    std::ofstream(bad) << "no picture";
    tchart c;
    c.LoadBackImage(png);
    EXPECT_EQ(c.BackImage.size(), QSize(20, 10));
    c.LoadBackImage(jpg);
    EXPECT_EQ(c.BackImage.size(), QSize(30, 12));
    EXPECT_THROW(c.LoadBackImage(bad), stream::read_error);
    EXPECT_THROW(c.LoadBackImage(TempFile("missing.png")), stream::read_error);
    // Both failed loads, of an unreadable and of a missing file, leave the JPEG loaded before them
    // in place.
    EXPECT_EQ(c.BackImage.size(), QSize(30, 12));
}

// The looks within a kind (the gallery's sub-styles), each against the plain look.
TEST_F(PlainChart, LooksWithinAKind)
{
    auto& line = c.AddSeries(tserieskind::Line);
    line.SeriesColor = canvas::clBlue;
    // The first step rises from 2 to 6, where stairs and a straight line differ; the second is
    // level.
    for (double v : {2.0, 6.0, 6.0})
        line.Add(v);
    QImage img = c.DrawToImage(400, 300);
    // Both helpers read the chart's current layout, so they follow each new drawing, size and
    // series.
    const auto px = [&](double x) { return c.CalcPosValue(taxisposition::Bottom, x); };
    const auto py = [&](double y) { return c.CalcPosValue(taxisposition::Left, y); };
    // Stairs keep the first height up to the next value.
    EXPECT_NE(At(img, (px(0) + px(1)) / 2, py(2)), canvas::clBlue);
    line.Stairs = true;
    img = c.DrawToImage(400, 300);
    EXPECT_EQ(At(img, (px(0) + px(1)) / 2, py(2)), canvas::clBlue);
    // The stairs climb straight up at the next value's position, so half-way up that column is
    // line colour.
    EXPECT_EQ(At(img, px(1), (py(2) + py(6)) / 2), canvas::clBlue);
    // A marker at every value, over the line.
    line.Stairs = false;
    EXPECT_NE(At(img = c.DrawToImage(400, 300), px(2) - 3, py(6) - 3), canvas::clBlack);
    line.Pointer = true;
    img = c.DrawToImage(400, 300);
    // Three pixels out is the marker's black edge, and close to the value is its filling in the
    // series colour.
    EXPECT_EQ(At(img, px(2) - 3, py(6) - 3), canvas::clBlack);
    EXPECT_EQ(At(img, px(2) + 1, py(6) - 1), canvas::clBlue);

    // Bars: flat ones have no 3-D faces; without border no black outline.
    c.RemoveAllSeries();
    c.View3D = true;
    auto& bar = c.AddSeries(tserieskind::Bar);
    bar.SeriesColor = canvas::clBlue;
    bar.Add(4);
    // Three pixels above the front of the bar lies its 3-D top face, in a shade that is neither
    // the white background nor the series blue.
    const auto darkTop = [&](const QImage& i) {
        return At(i, px(0), py(4) - 3) != canvas::clWhite && At(i, px(0), py(4) - 3) != canvas::clBlue;
    };
    img = c.DrawToImage(400, 300);
    EXPECT_TRUE(darkTop(img));
    bar.Flat = true;
    img = c.DrawToImage(400, 300);
    EXPECT_FALSE(darkTop(img));
    const int mid = (py(0) + py(4)) / 2;
    // Walks left from the middle of the bar until the next pixel is white, which leaves left on
    // the bar's outermost column. That is the black border, and it must turn blue once the border
    // is off.
    int left = px(0);
    while (At(img, left - 1, mid) != canvas::clWhite && left > 0)
        --left;
    EXPECT_EQ(At(img, left, mid), canvas::clBlack);
    bar.Border = false;
    img = c.DrawToImage(400, 300);
    EXPECT_EQ(At(img, left, mid), canvas::clBlue);

    // Pulled-out slices leave the centre open and make the pie smaller.
    c.RemoveAllSeries();
    c.View3D = false;
    auto& pie = c.AddSeries(tserieskind::Pie);
    pie.Circled = true;
    pie.Add(1, "a", canvas::clRed);
    pie.Add(1, "b", canvas::clBlue);
    img = c.DrawToImage(300, 300);
    const int whole = pie.XRadius();
    const canvas::TRect p = c.PlotRect();
    const int cx = (p.Left + p.Right) / 2, cy = (p.Top + p.Bottom) / 2;
    // Two equal slices: red is the upper half and blue the lower, as slices run counter-clockwise
    // from three o'clock. Just below the centre the whole pie is therefore filled.
    EXPECT_NE(At(img, cx, cy + 4), canvas::clWhite);
    pie.ExplodePercent = 15;
    img = c.DrawToImage(300, 300);
    // The slices move outwards, so the radius must shrink for them still to fit the same area.
    EXPECT_LT(pie.XRadius(), whole);
    EXPECT_EQ(At(img, cx, cy + 4), canvas::clWhite);
    EXPECT_EQ(At(img, cx, cy - pie.XRadius() / 2), canvas::clRed);
    EXPECT_EQ(At(img, cx, cy + pie.XRadius() / 2), canvas::clBlue);
}

// A negative bar carries its mark beyond its own end: below it, or left of a horizontal one.
class NegativeBarMarks : public ::testing::TestWithParam<tserieskind> {};

TEST_P(NegativeBarMarks, StandBeyondTheEnd)
{
    const bool horiz = GetParam() == tserieskind::HorizBar;
    tchart c;
    c.Legend.Visible = false;
    c.Panel.Color = canvas::clWhite;
    auto& s = c.AddSeries(GetParam());
    s.SeriesColor = canvas::clBlue;
    const TColor back = canvas::RGB(255, 255, 204);
    s.Marks.BackColor = back;
    s.Add(4);
    // The negative value is at index 1, the category all the checks below look at.
    s.Add(-3);
    c.set_marks(true);
    const QImage img = c.DrawToImage(400, 300);
    const auto count = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, img.height() - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, img.width() - 1); ++x)
                n += At(img, x, y) == back;
        return n;
    };
    const int cat = c.CalcPosValue(horiz ? taxisposition::Left : taxisposition::Bottom, 1);
    const int end = c.CalcPosValue(horiz ? taxisposition::Bottom : taxisposition::Left, -3);
    const int zero = c.CalcPosValue(horiz ? taxisposition::Bottom : taxisposition::Left, 0);
    if (horiz) {
        EXPECT_GT(count(end - 30, cat - 4, end - 8, cat + 4), 10);
        // A mark placed as for a positive bar would end up on this side of zero.
        EXPECT_EQ(count(zero, cat - 6, zero + 30, cat + 6), 0);  // nothing at the origin
    } else {
        EXPECT_GT(count(cat - 10, end + 8, cat + 10, end + 30), 10);
        EXPECT_EQ(count(cat - 10, zero - 30, cat + 10, zero), 0);
    }
    // The mark is in the picture, inside the plot's frame.
    const canvas::TRect p = c.PlotRect();
    // Adds up the four strips around the plot. Their corners overlap and are counted twice, which
    // does not matter as the sum must be 0.
    EXPECT_EQ(count(0, 0, img.width(), p.Top - 1) + count(0, p.Bottom + 1, img.width(), img.height()) +
                  count(0, 0, p.Left - 1, img.height()) + count(p.Right + 1, 0, img.width(), img.height()),
              0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NegativeBarMarks, ::testing::Values(tserieskind::Bar, tserieskind::HorizBar));
