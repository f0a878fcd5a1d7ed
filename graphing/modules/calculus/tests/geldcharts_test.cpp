// The financial-mathematics pictures drawn as images: the period staircases and their ranges, the
// annuity, debt and bond bar charts on their value axis, and the survival graphs with the choice
// of a curve and the trace.
#include <gtest/gtest.h>

#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/modules/calculus/gelddraw.h"
#include "graphing/modules/calculus/geldmodel.h"

namespace graphing {
namespace {

// Counts the pixels of one colour in the rows from fromrow up to, but not including, torow; a
// negative torow means the whole height. The mask drops the alpha byte on both sides, so only red,
// green and blue are compared.
int Count(const QImage& image, canvas::TColor colour, int fromrow = 0, int torow = -1) {
    // The colour is taken apart and rebuilt by channel, so the comparison does not depend on the
    // byte order inside TColor.
    const QRgb want = qRgb(canvas::GetRValue(colour), canvas::GetGValue(colour), canvas::GetBValue(colour));
    if (torow < 0) torow = image.height();
    int n = 0;
    for (int y = fromrow; y < torow; ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return n;
}

TEST(PeriodGraph, RangesFollowYearsAndPercentage) {
    // The years come in pairs on either side of each step: 7 and 8, 15 and 16, 25 and 26.
    const struct {
        int jaren;
        double minimum;
    } cases[] = {{1, -0.5}, {7, -0.5}, {8, -0.9}, {15, -0.9}, {16, -1.9}, {25, -1.9}, {26, -2.9}, {100, -2.9}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(double(PeriodeMinimum(c.jaren)), c.minimum) << c.jaren;
    extended ymin = 0, ymax = 0;
    // 10 % over 10.5: the top is K e^1.05.
    PeriodeBereik(1000, 10, 10.5L, ymin, ymax);
    // The top is about 2857.65, so the growth is 1857.65 and a tenth of it, 185.77, is added above
    // and taken off below: the range runs from 814.23 to 3043.42.
    const double top = 1000 * std::exp(1.05);
    EXPECT_NEAR(double(ymax), top + (top - 1000) / 10, 1e-9);
    EXPECT_NEAR(double(ymin), 1000 - (top - 1000) / 10, 1e-9);
    // Below 0.1 % the top is K * 1.05 + 0.02, with 10 % margins.
    PeriodeBereik(1000, 0.05L, 10.5L, ymin, ymax);
    // The growth is 50.02 and the margin a tenth of that, 5.002, which gives 994.998 to 1055.022.
    EXPECT_NEAR(double(ymax), 1050.02 + 5.002, 1e-9);
    EXPECT_NEAR(double(ymin), 1000 - 5.002, 1e-9);
    // At least 1: a capital of 0 gives 0 .. 1 with the margins.
    PeriodeBereik(0, 10, 5.5L, ymin, ymax);
    // Without the least top of 1 the range would have no height, and no scale could be derived
    // from it.
    EXPECT_NEAR(double(ymax), 1.1, 1e-12);
    EXPECT_NEAR(double(ymin), -0.1, 1e-12);
}

class PeriodPicture : public ::testing::Test {
protected:
    std::unique_ptr<t_assen> axes = t_assen::CreateWithRanges("900", "1500", "-0.5", "10.5");
    std::vector<std::unique_ptr<ttermijn>> terms = MaakTermijnen();
    // One bitmap serves all the drawings of a test, so a later count also shows whether the
    // earlier picture has gone.
    canvas::tbitmap picture{800, 500};
    // Puts the range that belongs to 1000 at 10 % over 10.5 years into the axes, replacing the y
    // numbers they were created with. The tests draw with that same rate.
    void SetUp() override {
        extended ymin = 0, ymax = 0;
        PeriodeBereik(1000, 10, 10.5L, ymin, ymax);
        axes->ymin = ymin;
        axes->ymax = ymax;
    }
    // The rate of 10 % and the 10 years are fixed, so a test varies only the capital and the
    // terms. The mapping returned turns a time and an amount into a column and a row; steps
    // receives the number of periods drawn.
    tpixelmapping Draw(extended K, int64_t& steps) {
        return TekenPeriode(picture, *axes, terms, K, 10, 10, canvas::tfont{}, &steps);
    }
};

TEST_F(PeriodPicture, YearAndQuartalStaircasesQuartalAbove) {
    int64_t steps = 0;
    const tpixelmapping m = Draw(1000, steps);
    // One step for each period: 10 years with 1 and 10 years with 4. Month, Week, Day and Select
    // are not shown at first and add nothing.
    EXPECT_EQ(steps, 10 + 40);
    const QImage image = picture.Image();
    EXPECT_GT(Count(image, GraphColourTable[0]), 100);
    EXPECT_GT(Count(image, GraphColourTable[1]), 100);
    // Month and Select are not drawn (Week and Day share black and gray with the axes).
    for (int i : {2, 5}) EXPECT_EQ(Count(image, GraphColourTable[i]), 0) << i;
    // After the first quarter the quartal staircase stands above the year's (smaller row).
    auto rowOf = [&](canvas::TColor colour, extended t) {
        const int x = int(std::lround(double(t * m.xscale + m.xoffset)));
        // Searches from the top, so in a column with a riser it finds the upper end. It gives -1
        // when the colour is not in the column.
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) == (qRgb(canvas::GetRValue(colour), canvas::GetGValue(colour),
                                                         canvas::GetBValue(colour)) & 0xFFFFFF))
                return y;
        return -1;
    };
    // At 0.5 the year's staircase still stands at 1000, while two quarters have brought the other
    // to 1000 * 1.025^2 = 1050.63.
    for (extended t : {0.5L, 2.6L, 7.4L}) {
        const int year = rowOf(GraphColourTable[0], t), quartal = rowOf(GraphColourTable[1], t);
        // Asserted before the comparison, because a missing quartal staircase gives -1, which
        // would pass as the smaller row.
        ASSERT_GE(year, 0);
        ASSERT_GE(quartal, 0);
        EXPECT_LT(quartal, year) << double(t);
    }
}

TEST_F(PeriodPicture, DayDrawsItsStepsAndNoCapitalNoStairs) {
    int64_t steps = 0;
    Draw(1000, steps);
    // The gray of the axes alone, since Day is not shown yet. Later counts are held against this
    // number.
    const int gray = Count(picture.Image(), GraphColourTable[4]);
    terms[4]->tonen = true;
    Draw(1000, steps);
    // Day adds 10 * 365 = 3650 steps to the 50 of Year and Quartal.
    EXPECT_EQ(steps, 10 + 40 + 3650);
    EXPECT_GT(Count(picture.Image(), GraphColourTable[4]), gray + 100);
    Draw(0, steps);
    EXPECT_EQ(steps, 0);
    for (int i : {0, 1}) EXPECT_EQ(Count(picture.Image(), GraphColourTable[i]), 0);
    // Day is still switched on, so a return to exactly the first count means that its staircase is
    // gone and that the picture was drawn afresh, not painted over.
    EXPECT_EQ(Count(picture.Image(), GraphColourTable[4]), gray);
    // The axes are still drawn.
    EXPECT_GT(Count(picture.Image(), canvas::clBlack), 500);
}

TEST_F(PeriodPicture, MergedColumnsDrawTheSamePixelsAsEveryStep) {
    // The staircase of "Select" at 1000 periods drawn merged against every step drawn on its own.
    for (auto& t : terms) t->tonen = false;
    terms[5]->tonen = true;
    // This makes 10000 steps in a picture of 800 columns, so more than twelve fall in one column
    // and merging has an effect.
    terms[5]->perioden = 1000;
    int64_t steps = 0;
    const tpixelmapping m = Draw(1000, steps);
    canvas::tbitmap reference(800, 500);
    // The reference starts as a copy of the merged picture and gets the single steps in red on
    // top, so the axes and texts are the same in both.
    reference.Assign(picture.Image());
    canvas::tcanvas& c = reference.Canvas();
    c.Pen.Color = canvas::clRed;
    c.Pen.Width = 1;
    extended v = 1000;
    // The growth in one period: 10 % shared over 1000 periods is a factor of 1.0001.
    const extended f = 1 + 10 / (100 * 1000.0L);
    canvas::TPoint last{};
    for (int k = 0; k < 10000; ++k) {
        // One step runs from a to b at the old amount and then up to e at the new one. The points
        // use the mapping of the drawing itself, so both pictures round to pixels in the same way.
        const extended t0 = k / 1000.0L, t1 = (k + 1) / 1000.0L;
        const canvas::TPoint a = {ClampToScreen(t0 * m.xscale + m.xoffset), ClampToScreen(v * m.yscale + m.yoffset)};
        const canvas::TPoint b = {ClampToScreen(t1 * m.xscale + m.xoffset), a.Y};
        const canvas::TPoint e = {b.X, ClampToScreen(v * f * m.yscale + m.yoffset)};
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
        c.LineTo(e.X, e.Y);
        last = e;
        v *= f;
    }
    // Every pixel the steps draw one by one is the staircase's colour in the merged picture.
    const QImage merged = picture.Image(), each = reference.Image();
    int differ = 0, red = 0;
    for (int y = 0; y < each.height(); ++y)
        for (int x = 0; x < each.width(); ++x) {
            if ((each.pixel(x, y) & 0xFFFFFF) == 0xFF0000) {
                ++red;
                // The square of 5 by 5 pixels around the end of the staircase is left out, so a
                // mark drawn there does not count as a difference.
                const bool dot = std::abs(x - last.X) <= 2 && std::abs(y - last.Y) <= 2;
                if (!dot && (merged.pixel(x, y) & 0xFFFFFF) != (qRgb(canvas::GetRValue(GraphColourTable[5]),
                                                                       canvas::GetGValue(GraphColourTable[5]),
                                                                       canvas::GetBValue(GraphColourTable[5])) &
                                                                  0xFFFFFF))
                    ++differ;
            }
        }
    // Without this check a reference that shows no red at all would pass, as nothing could differ.
    EXPECT_GT(red, 0);
    EXPECT_EQ(differ, 0);
}

TEST(BarCharts, AxesAtTheStartValues) {
    canvas::tbitmap picture(900, 400);
    const tstaafgrafiek a = TekenAnnuiteit(picture, 1000, 5, 10, {}, canvas::tfont{});
    // The annuity for these values is 129.50, so the axis ends above the bars.
    EXPECT_DOUBLE_EQ(double(a.asmaximum), 150);
    EXPECT_EQ(a.decimalen, 2);
    // One navy bar per year 1 .. 10 up to A.
    EXPECT_GT(Count(picture.Image(), canvas::clNavy), 10 * 50);
    // Hoogte turns an amount into a row: 0 lies on the bottom line and the maximum on the top
    // line, which has the smaller row number.
    EXPECT_EQ(a.Hoogte(0), a.bottom);
    EXPECT_EQ(a.Hoogte(150), a.top);
    const tstaafgrafiek b = TekenObligatie(picture, 1000, 7, 5, 10, {}, canvas::tfont{});
    EXPECT_DOUBLE_EQ(double(b.asmaximum), 1500);
    // A capital of 0 gets an axis from 0 to 1.
    EXPECT_DOUBLE_EQ(double(TekenAnnuiteit(picture, 0, 5, 10, {}, canvas::tfont{}).asmaximum), 1);
    // An axis of length 0 would leave Hoogte without a scale, so the maximum has a floor of 1.
    EXPECT_DOUBLE_EQ(double(TekenObligatie(picture, 0, 7, 5, 10, {}, canvas::tfont{}).asmaximum), 1);
}

TEST(BarCharts, InterestBarsVanishAtZeroPercent) {
    canvas::tbitmap picture(900, 400);
    tannuiteitbeeld o;
    // Splits each year's payment into interest and pay-off, with a colour for each.
    o.renteaflossing = true;
    const tstaafgrafiek at5 = TekenAnnuiteit(picture, 1000, 5, 10, o, canvas::tfont{});
    // Below the legend: the blue interest bars, the lime pay-off bars.
    EXPECT_GT(Count(picture.Image(), canvas::clBlue, at5.top + 2), 100);
    // Counting starts two rows below the top of the axis, because the legend uses the same colours
    // and would be counted too.
    EXPECT_GT(Count(picture.Image(), canvas::clLime, at5.top + 2), 100);
    const tstaafgrafiek at0 = TekenAnnuiteit(picture, 1000, 0, 10, o, canvas::tfont{});
    // At 0 % no year has interest, so not one blue pixel may remain, the bars of the drawing
    // before included. The pay-off bars stay, at 1000 / 10 = 100 a year.
    EXPECT_EQ(Count(picture.Image(), canvas::clBlue, at0.top + 2), 0);
    EXPECT_GT(Count(picture.Image(), canvas::clLime, at0.top + 2), 100);
}

TEST(BarCharts, ALongTermDropsTheDecimalsForTheWholeChart) {
    // Only the width differs. Ten years on 2000 pixels leave up to 200 for each bar; forty years
    // leave at most 17.5 on the narrow bitmap and 7.5 on the tiny one.
    canvas::tbitmap wide(2000, 400), narrow(700, 400), tiny(300, 400);
    tannuiteitbeeld o;
    o.getallen = true;
    EXPECT_EQ(TekenAnnuiteit(wide, 1000, 5, 10, o, canvas::tfont{}).decimalen, 2);
    const int n40 = TekenAnnuiteit(narrow, 1000, 5, 40, o, canvas::tfont{}).decimalen;
    // The exact number of decimals depends on the width of the font, so the narrow chart is only
    // required to have fewer than two and the tiny one no more than that.
    EXPECT_LT(n40, 2);
    EXPECT_LE(TekenAnnuiteit(tiny, 1000, 5, 40, o, canvas::tfont{}).decimalen, n40);
    EXPECT_EQ(TekenAnnuiteit(tiny, 1000, 5, 40, o, canvas::tfont{}).decimalen, 0);
    EXPECT_LT(TekenObligatie(narrow, 1000, 7, 5, 40, {true, false, false}, canvas::tfont{}).decimalen, 2);
}

TEST(BarCharts, DebtFromTheCapitalToZeroAndTheDurationLine) {
    canvas::tbitmap picture(900, 400);
    const tstaafgrafiek d = TekenSchuld(picture, 1000, 5, 10, {}, canvas::tfont{});
    const QImage image = picture.Image();
    // The first red row of a column, searched from the top of the axis. Without red it answers the
    // bottom line, which is the row of a debt of 0.
    auto topOfRed = [&](int x) {
        for (int y = d.top; y <= d.bottom; ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) return y;
        return d.bottom;
    };
    // Year 0 still owes the whole 1000; one pixel of rounding is allowed. After year 10 nothing is
    // owed, so there must be no bar at all.
    EXPECT_NEAR(topOfRed(d.Kolom(0, 10)), d.Hoogte(1000), 1);
    EXPECT_EQ(topOfRed(d.Kolom(10, 10)), d.bottom);
    // The duration line, three pixels wide, stands at 7.705 years.
    canvas::tbitmap bond(900, 400);
    const tstaafgrafiek b = TekenObligatie(bond, 1000, 7, 5, 10, {false, false, true}, canvas::tfont{});
    // The years 0 to 10 take 11 equal columns and a year stands in the middle of its own, hence
    // the + 0.5. For 7.705 this is 8.205 / 11, about 0.746 of the width.
    const int x = int(std::lround(b.left + (7.705 + 0.5) * (b.right - b.left) / 11.0));
    // Half-way up the chart, away from the axis line, so that the black found there belongs to the
    // duration line.
    const int y = (b.top + b.bottom) / 2;
    for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(bond.Image().pixel(x + dx, y) & 0xFFFFFF, 0u) << dx;
}

class SurvivalGraph : public ::testing::Test {
protected:
    tgeldmodel model;
    canvas::tbitmap picture{1000, 600};
};

TEST_F(SurvivalGraph, AgeAxisTicksAndLabel) {
    const tpixelmapping m = TekenOverleving(picture, model, {}, canvas::tfont{});
    const QImage image = picture.Image();
    const int bottom = picture.Height() - m.bottommargin;
    // The length of a tick: the black pixels under the axis line plus one for the line itself. The
    // column comes from the mapping that the drawing returned.
    auto tick = [&](int age) {
        const int x = ClampToScreen(age * m.xscale + m.xoffset);
        int n = 0;
        while ((image.pixel(x, bottom + 1 + n) & 0xFFFFFF) == 0) ++n;
        return n + 1;
    };
    // Three lengths: 10 pixels at the tens, 5 at the other multiples of five and 2 at the
    // remaining ages.
    EXPECT_EQ(tick(50), 10);
    EXPECT_EQ(tick(55), 5);
    EXPECT_EQ(tick(57), 2);
    // Age 0 at the middle of the first of 106 columns.
    EXPECT_NEAR(double(m.xoffset - m.leftmargin), double(m.xscale / 2), 1e-9);
    // Going from an age to its column and back must give the same age, or the trace would show
    // values of a neighbouring year.
    EXPECT_EQ(OverlevingLeeftijd(m, ClampToScreen(65 * m.xscale + m.xoffset)), 65);
    // The survival curves are black; nothing else is checked.
    EXPECT_EQ(Count(image, canvas::clRed) + Count(image, canvas::clBlue) + Count(image, canvas::clFuchsia), 0);
    toverlevingbeeld o;
    // Survival is switched off and the other three curves on; each has a colour that the first
    // picture did not contain.
    o.krommen = {false, true, true, true};
    TekenOverleving(picture, model, o, canvas::tfont{});
    EXPECT_GT(Count(picture.Image(), canvas::clRed), 50);
    EXPECT_GT(Count(picture.Image(), canvas::clBlue), 50);
    EXPECT_GT(Count(picture.Image(), canvas::clFuchsia), 50);
    // A marginal age above 117 draws no marginal curve.
    o.marginaal = 118;
    TekenOverleving(picture, model, o, canvas::tfont{});
    EXPECT_EQ(Count(picture.Image(), canvas::clFuchsia), 0);
    // An age past the end of the life table gives 0 and must not be looked up in it.
    EXPECT_EQ(model.Levensverwachting(1, 118), 0);
}

TEST_F(SurvivalGraph, ChoosingACurveAndTheTrace) {
    toverlevingbeeld o;
    // The first flag is for men and the second for women; only women count here.
    o.sekse = {false, true};
    o.krommen = {true, true, false, false};
    // Near the women's survival at 80 (56.9 %) the survival curve wins; near 0 the deaths.
    EXPECT_EQ(KiesKromme(model, o, 80, 55), 0);
    EXPECT_EQ(KiesKromme(model, o, 80, 1), 1);
    // Ages outside the table have no curve to choose, whatever the height, and the answer is -1.
    EXPECT_EQ(KiesKromme(model, o, 118, 50), -1);
    EXPECT_EQ(KiesKromme(model, o, -1, 50), -1);
    o.sekse = {false, false};
    // With neither sex checked no curve is a candidate, even where the height would fit.
    EXPECT_EQ(KiesKromme(model, o, 80, 55), -1);
    // At an age without survivors the dying rate compares as 0.
    o.sekse = {true, false};
    o.krommen = {false, false, true, false};
    // The men's table ends at 107, so at 115 nobody is left to divide by. The value has to be 0
    // for the comparison with the pointer's height to work.
    EXPECT_EQ(KrommeWaarde(model, 2, 1, 115, 65), 0);
    EXPECT_EQ(KiesKromme(model, o, 115, 3), 2);
    // The trace shows only the checked sex's label.
    o.sekse = {false, true};
    o.krommen = {true, false, false, false};
    const tpixelmapping m = TekenOverleving(picture, model, o, canvas::tfont{});
    const int X = ClampToScreen(80 * m.xscale + m.xoffset);
    // The trace needs the mapping of the picture it is drawn on, because it finds the age from the
    // column X. Another size or other margins would give another age.
    const auto labels = TekenOverlevingTrace(picture, model, o, m, X, 0);
    ASSERT_EQ(labels.size(), 1u);
    // The last percent sign is added after formatting, so Format does not take it for the start of
    // a placeholder.
    EXPECT_EQ(labels[0], rtl::Format("Woman (80 ; %.2f", {model.Overleving(2, 80)}) + "%)");
    EXPECT_GT(Count(picture.Image(), canvas::clYellow), 100);
    o.sekse = {true, true};
    // With both sexes checked the same column gives two labels, one for each.
    EXPECT_EQ(TekenOverlevingTrace(picture, model, o, m, X, 0).size(), 2u);
}

}  // namespace
}  // namespace graphing
