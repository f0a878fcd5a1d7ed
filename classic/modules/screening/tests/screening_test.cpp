// The screening model: defaults, the two draws a person, the counts against their chances, the
// counting sort, the grid's shape and the result sentence.
#include "classic/modules/screening/screening.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "classic/modules/screening/screeningdraw.h"
#include "platform/rtl/rtl.h"

namespace classic {
namespace {

TEST(Screening, DefaultsAndCounts) {
    tscreening s;
    EXPECT_DOUBLE_EQ(double(s.prevalence.value), 0.01);
    EXPECT_DOUBLE_EQ(double(s.falseNegative.value), 0.10);
    EXPECT_DOUBLE_EQ(double(s.falsePositive.value), 0.09);
    EXPECT_EQ(s.populationSize, 10000);
    EXPECT_EQ(s.persons.size(), 10000u);
    EXPECT_TRUE(std::all_of(s.persons.begin(), s.persons.end(), [](int c) { return c == scNotDrawn; }));
    // The fixed seed makes the run repeatable; the sum below holds for any seed, as each person
    // adds 1 to exactly one count.
    rtl::SetRandSeed(5022);
    s.simulatie();
    EXPECT_EQ(s.counts[1] + s.counts[2] + s.counts[3] + s.counts[4], 10000);
    EXPECT_TRUE(std::none_of(s.persons.begin(), s.persons.end(), [](int c) { return c == scNotDrawn; }));
    s.SetPopulationSize(1000);
    EXPECT_EQ(s.persons.size(), 1000u);
    // A new size must clear the counts with the persons, or a sort would write the old outcomes
    // into the new population.
    EXPECT_EQ(s.counts[1] + s.counts[2] + s.counts[3] + s.counts[4], 0);
}

TEST(Screening, EachPersonTakesTwoDrawsTheHealthDrawFirst) {
    tscreening s;
    s.SetPopulationSize(1000);
    // A counting generator: draw k gives k / 2000.
    int64_t n = 0;
    // The lambda holds n by reference, so after the run n is the number of draws taken, which
    // proves two a person.
    s.simulatie([&] { return double(n++) / 2000.0; });
    EXPECT_EQ(n, 2000);
    // Person i draws 2i then 2i + 1: the first ten are sick (health draw below 0.01) and their
    // second draws, below 0.1, make them false negatives; of the healthy, persons 10 .. 89 have
    // a second draw below 0.09 and test positive.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.persons[size_t(i)], scSickNegative) << i;
    // The limits are strict: person 10 draws 20 / 2000 = 0.01, which is not below the prevalence,
    // and so is healthy.
    EXPECT_EQ(s.counts[scSickNegative], 10);
    EXPECT_EQ(s.counts[scSickPositive], 0);
    // Person 89 has the second draw 179 / 2000 = 0.0895 and is still positive; person 90 has
    // 0.0905 and is not.
    EXPECT_EQ(s.counts[scHealthyPositive], 80);
    EXPECT_EQ(s.counts[scHealthyNegative], 910);
}

TEST(Screening, CountsFollowTheirChances) {
    rtl::SetRandSeed(161);
    tscreening s;
    std::array<int64_t, 5> total{};
    for (int run = 0; run < 100; ++run) {
        s.simulatie();
        for (int c = 1; c <= 4; ++c) total[size_t(c)] += s.counts[size_t(c)];
    }
    // The chances multiply along the two draws: 0.01 x 0.90 = 0.009, 0.01 x 0.10 = 0.001, 0.99 x
    // 0.09 = 0.0891 and 0.99 x 0.91 = 0.9009. The 100 runs of 10000 persons make n.
    const double n = 1e6, expected[5] = {0, 0.009, 0.001, 0.0891, 0.9009};
    double chi = 0;
    for (int c = 1; c <= 4; ++c) {
        const double e = n * expected[c];
        // Code 2 expects 1000 persons, so a total of 1063 would add 63 x 63 / 1000, about 3.97.
        chi += (double(total[size_t(c)]) - e) * (double(total[size_t(c)]) - e) / e;
    }
    EXPECT_LT(chi, 11.345);  // chi-square, 3 degrees of freedom, 1 %
    const double share = 100.0 * double(total[1]) / double(total[1] + total[3]);
    // The expected share of the sick among the positives is 0.009 / (0.009 + 0.0891), or 9.17 %.
    EXPECT_NEAR(share, 9.17, 0.3);
}

TEST(Screening, ExtremeChancesSendEveryoneOneWay) {
    tscreening s;
    // Draws stay below 1, so a chance of 1 takes every person; none is below 0, so a chance of 0
    // takes nobody.
    s.prevalence.SetText("100%");
    s.simulatie();
    EXPECT_EQ(s.counts[1] + s.counts[2], 10000);
    s.prevalence.SetText("0");
    s.simulatie();
    EXPECT_EQ(s.counts[3] + s.counts[4], 10000);
}

TEST(Screening, SortGivesFourBlocksAndIsStable) {
    rtl::SetRandSeed(7);
    tscreening s;
    s.Sort();  // before any experiment: still all undrawn
    EXPECT_TRUE(std::all_of(s.persons.begin(), s.persons.end(), [](int c) { return c == scNotDrawn; }));
    s.simulatie();
    const auto counts = s.counts;
    s.Sort();
    EXPECT_TRUE(std::is_sorted(s.persons.begin(), s.persons.end()));
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(std::count(s.persons.begin(), s.persons.end(), c), counts[size_t(c)]);
    // Sorting leaves the counts alone, so a second sort writes the same blocks again.
    const auto once = s.persons;
    s.Sort();
    EXPECT_EQ(s.persons, once);
}

TEST(Screening, GridShape) {
    struct Case { int width; int columns; };
    // 34 gives 14 / 15 = 0, which is raised to 1; 35 is the first width with a true column, and 50
    // gives 30 / 15 = 2.
    for (const Case c : {Case{1920, 126}, Case{35, 1}, Case{34, 1}, Case{0, 1}, Case{-5, 1}, Case{50, 2}})
        EXPECT_EQ(ScreeningColumnsFor(c.width), c.columns) << c.width;
    EXPECT_EQ(ScreeningRowsFor(10000, 100), 101);  // exact: one empty row
    // 10000 / 126 is 79 full rows, and the added row takes the last 46 persons.
    EXPECT_EQ(ScreeningRowsFor(10000, 126), 80);
    // Zero columns count as one, so nothing is divided by 0.
    EXPECT_EQ(ScreeningRowsFor(1000, 0), 1001);
}

TEST(Screening, ResultSentence) {
    tscreening s;
    EXPECT_EQ(s.ResultSentence(), "Out of the 0 positive tests 0 do have the disease.");
    // The counts are set by hand, with no persons to match: 9 of 9 + 89 positives is 9.18 %, shown
    // as 9.2.
    s.counts = {0, 9, 1, 89, 901};
    EXPECT_EQ(s.ResultSentence(), "Out of the 98 positive tests 9 do have the disease. That is 9.2 %");
    rtl::SetDecimalSeparator(',');
    EXPECT_EQ(s.ResultSentence(), "Out of the 98 positive tests 9 do have the disease. That is 9,2 %");
    // The separator is shared by the whole program, so it is put back for the tests that follow.
    rtl::SetDecimalSeparator('.');
}

TEST(Screening, CellsAndMarks) {
    QImage image(15, 15, QImage::Format_RGB32);
    auto draw = [&](int code, bool present) {
        // Neither drawing uses green, so a green pixel is one that was not painted.
        image.fill(Qt::green);
        QPainter p(&image);
        DrawScreeningCell(p, QRect(0, 0, 15, 15), code, present, false);
    };
    draw(scSickPositive, true);
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));        // the edge
    // The cross runs over x = y and x + y = 15; this point lies on neither, so it shows the brush.
    EXPECT_EQ(image.pixel(4, 10), qRgb(255, 0, 0));     // red inside
    EXPECT_EQ(image.pixel(7, 7), qRgb(0, 0, 0));        // the cross
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));      // the margin stays
    draw(scHealthyNegative, true);
    EXPECT_EQ(image.pixel(7, 7), qRgb(255, 255, 255));
    // The outline covers 1 .. 13, which leaves pixel 14 as margin.
    EXPECT_EQ(image.pixel(13, 13), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(14, 14), qRgb(0, 255, 0));
    draw(scHealthyPositive, false);  // past the last person
    EXPECT_EQ(image.pixel(7, 7), qRgb(0, 255, 0));
    const QImage sick = ScreeningMarkPicture(screeningmark::Sick);
    EXPECT_EQ(sick.pixel(7, 7), qRgb(255, 0, 0));
    EXPECT_EQ(sick.pixel(1, 1), qRgb(0, 0, 0));
    const QImage hp = ScreeningMarkPicture(screeningmark::HealthyPositive);
    EXPECT_EQ(hp.pixel(7, 7), qRgb(0, 0, 0));
    // This mark's rectangle reaches to 15, one pixel further than the other marks, so its edge
    // lies on pixel 14.
    EXPECT_EQ(hp.pixel(14, 14), qRgb(0, 0, 0));
    EXPECT_EQ(hp.pixel(10, 3), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace classic
