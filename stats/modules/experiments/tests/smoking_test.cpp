// Smoking and life expectancy without a window: the built-in life table, the curves, the ages at
// death, the stem-and-leaf sort, an experiment's bookkeeping, the results data set, the mean age
// against the curve's expectation, and the three pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"
#include "stats/modules/experiments/smoking.h"
#include "stats/modules/experiments/smokingdraw.h"

namespace stats {
namespace {

// Reseeding before each test makes its draws independent of which tests ran earlier.
struct Smoking : ::testing::Test {
    void SetUp() override { rtl::SetRandSeed(5003); }
};

tsmokinggroup Group(int sex, int cigarettes) {
    tsmokinggroup g;
    g.sex = sex;
    g.cigarettes = cigarettes;
    // The curves depend on sex and cigarettes, so they are computed after both are set.
    berekenen(g);
    return g;
}

TEST_F(Smoking, TheLifeTableHoldsItsTellingRowsAndDecreases) {
    struct Row {
        int age;
        double men, women;
    };
    // The table is compared exactly, as whole numbers of this size have exact doubles. The last
    // rows show that no man is left at 108 and no woman at 110.
    for (const Row& r : {Row{15, 9961392, 9971608}, Row{40, 9728299, 9838176}, Row{65, 7673360, 8861301},
                         Row{80, 3384880, 5689663}, Row{90, 680916, 1795482}, Row{100, 13919, 46383}, Row{107, 48, 60},
                         Row{108, 0, 14}, Row{109, 0, 3}, Row{110, 0, 0}}) {
        EXPECT_EQ(Survivors(SexMan, r.age), r.men) << r.age;
        EXPECT_EQ(Survivors(SexWoman, r.age), r.women) << r.age;
    }
    // The condition leaves out the tail where the table has already reached 0 and cannot fall
    // further, such as men from 109 on.
    for (int sex : {SexMan, SexWoman})
        for (int a = 16; a <= 110; ++a)
            if (Survivors(sex, a - 1) > 0) {
                EXPECT_LT(Survivors(sex, a), Survivors(sex, a - 1)) << sex << " " << a;
            }
}

TEST_F(Smoking, NoCigarettesNoSmokingDeaths) {
    for (int sex : {SexMan, SexWoman}) {
        const tsmokinggroup g = Group(sex, 0);
        for (int a = 15; a <= 110; ++a) {
            EXPECT_EQ(g.x(a), g.y(a)) << a;
            // Past the last survivor there is nothing to compare with, so the factor is checked
            // only where the year before still has someone.
            if (Survivors(sex, a - 1) > 0 || a == 15) {
                EXPECT_EQ(g.z(a), 1) << a;
            }
        }
    }
    // The same holds for the simulation: a whole experiment without smokers may not book a single
    // smoking death.
    tsmokingexperiments s;
    s.groups[0].cigarettes = s.groups[1].cigarettes = 0;
    s.Start();
    for (int i = 0; i < SmokingExperimentSize; ++i) s.simuleerpersoon();
    EXPECT_EQ(s.smokingdeaths[0] + s.smokingdeaths[1], 0);
}

TEST_F(Smoking, AgesAtDeath) {
    const tsmokinggroup men = Group(SexMan, 0);
    // The age at death is the first one, from 16 on, at which the curve is down to the drawn
    // number. A draw just under 1000 is passed after one year, and a draw of 0 waits until nobody
    // is left.
    EXPECT_EQ(AgeAtDeath(men, 999.999L), 16) << "X(15) = 1000 is never reached";
    EXPECT_EQ(AgeAtDeath(men, 0), 108) << "men die at 108 at the latest";
    const tsmokinggroup women = Group(SexWoman, 0);
    EXPECT_EQ(AgeAtDeath(women, 0), 110);
    // Very many cigarettes: X falls to 0 or below early, and everyone dies at the first such age.
    const tsmokinggroup heavy = Group(SexMan, 10000);
    int first = 0;
    // The loop stops at the first age found, which is then the latest possible age at death in
    // this group.
    for (int a = 16; a <= 110 && !first; ++a)
        if (heavy.x(a) <= 0) first = a;
    ASSERT_GT(first, 0);
    EXPECT_LT(first, 30);
    // A larger draw is reached no later than 0 is, so none of these can live beyond that age.
    for (rtl::extended u : {0.0L, 1e-9L, 0.5L, 999.0L}) EXPECT_LE(AgeAtDeath(heavy, u), first);
    EXPECT_EQ(AgeAtDeath(heavy, 0), first);
}

TEST_F(Smoking, TheRowSortIsTheMiddlePivotQuicksort) {
    // Equal digits keep the order this partitioning gives them: flags show where they went.
    std::vector<tleaf> row = {{5, false}, {3, true}, {5, true}, {1, false}, {3, false}, {5, false}, {0, true}};
    sorteerrij(row, 0, int(row.size()) - 1);
    std::string digits, flags;
    for (const tleaf& l : row) {
        digits += char('0' + l.digit);
        flags += l.smoking ? 'r' : 'w';
    }
    EXPECT_EQ(digits, "0133555");
    EXPECT_EQ(flags, "rwwrwwr");
}

TEST_F(Smoking, AnExperimentIsBookedAtItsClose) {
    tsmokingexperiments s;
    s.Start();
    for (int i = 0; i < SmokingExperimentSize; ++i) s.simuleerpersoon();
    ASSERT_TRUE(s.Complete());
    int people = 0, agesum = 0;
    // A leaf holds the last digit of an age and its row the tens: digit 4 in row 7 is age 74.
    // Rebuilding the ages this way must give the sum that was kept during the simulation.
    for (int d = 1; d <= SmokingDecades; ++d)
        for (const tleaf& l : s.rows[0][size_t(d)]) {
            ++people;
            agesum += 10 * d + l.digit;
        }
    EXPECT_EQ(people, 100);
    EXPECT_EQ(agesum, s.agesum[0]);
    // Closing adds the experiment to the records and sorts the rows, so the order of the digits is
    // checked only after it.
    s.CloseExperiment();
    EXPECT_EQ(s.experiments, 1);
    ASSERT_EQ(s.records.size(), 1u);
    EXPECT_EQ(s.records[0].agesum[0], s.agesum[0]);
    EXPECT_EQ(s.records[0].smokingdeaths[1], s.smokingdeaths[1]);
    for (auto& row : s.rows[1])
        for (size_t i = 1; i < row.size(); ++i) EXPECT_LE(row[i - 1].digit, row[i].digit);
    // With one experiment booked, the mean over all of them is that experiment's own mean,
    // exactly.
    EXPECT_EQ(s.TotalMean(0), s.Mean(0));
}

TEST_F(Smoking, TheResultsDataSet) {
    tsmokingexperiments s;
    s.groups[0].sex = SexMan;
    s.groups[0].cigarettes = 1;
    s.groups[1].cigarettes = 0;
    s.Start();
    for (int e = 0; e < 3; ++e) {
        // The count of people is set back by hand before each experiment, while the records pile
        // up over the three.
        s.done = 0;
        for (int i = 0; i < SmokingExperimentSize; ++i) s.simuleerpersoon();
        s.CloseExperiment();
    }
    auto ds = s.maakbestand();
    ASSERT_EQ(ds->variables->Count(), 4);
    // The names are compared literally: the last one has no space before its 2.
    const char* names[] = {"Mean 1", "Died of smoking 1", "Mean 2", "Died of smoking2"};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ((*ds->variables)[j].name, names[j]);
        EXPECT_EQ((*ds->variables)[j].kind, j % 2 == 0 ? KindReal : KindInteger);
    }
    // One cigarette takes the singular and zero the plural.
    EXPECT_EQ((*ds->variables)[0].description, "Group 1  100 young men aged 15 1 cigarette per day");
    EXPECT_EQ((*ds->variables)[2].description, "Group 2  100 young men aged 15 0 cigarettes per day");
    EXPECT_EQ((*ds->variables)[3].description, "Group 2 Died of smoking");
    ASSERT_EQ(ds->cases->Count(), 3);
    // The record keeps the sum of the ages; the data set divides it by the 100 people in a group.
    EXPECT_EQ(CaseReal((*ds->variables)[0], (*ds->cases)[2]), rtl::extended(s.records[2].agesum[0]) / 100);
    EXPECT_EQ(CaseInteger((*ds->variables)[1], (*ds->cases)[1]), s.records[1].smokingdeaths[0]);
    EXPECT_EQ(CigaretteText(20), "20 cigarettes per day");
}

TEST_F(Smoking, WomenWithoutCigarettesLiveAsTheCurveExpects) {
    tsmokingexperiments s;
    // Both groups get the same computed curve, though only the first is measured.
    s.groups[0] = s.groups[1] = Group(SexWoman, 0);
    double expected = 0;
    const tsmokinggroup& g = s.groups[0];
    // Each age is weighted by the part of the group that the curve loses in that year. If it falls
    // from 500 to 460 between 79 and 80, age 80 counts for 40 / 1000.
    for (int a = 16; a <= 110; ++a) expected += a * (g.x(a - 1) - g.x(a)) / 1000;
    s.Start();
    const int n = 1000;
    double sum = 0, squares = 0;
    for (int e = 0; e < n; ++e) {
        s.done = 0;
        for (int i = 0; i < SmokingExperimentSize; ++i) s.simuleerpersoon();
        s.CloseExperiment();
        const double m = double(s.Mean(0));
        sum += m;
        squares += m * m;
    }
    // The spread is estimated from the 1000 means themselves, with n - 1, and the margin is three
    // standard errors of their mean.
    const double mean = sum / n, sd = std::sqrt((squares - n * mean * mean) / (n - 1));
    EXPECT_NEAR(mean, expected, 3 * sd / std::sqrt(double(n)));
    // The running total of the model must agree with the sum kept here, apart from rounding.
    EXPECT_NEAR(double(s.TotalMean(0)), mean, 1e-9);
    // The comparison above would also pass if curve and simulation were wrong together, so the
    // expectation itself must be a plausible age.
    EXPECT_GT(expected, 75);
    EXPECT_LT(expected, 90);
}

TEST_F(Smoking, LegendBoxes) {
    tsmokingexperiments s;  // women 20, men 20
    // Boxes 0 and 1 are for women without and with cigarettes, 2 and 3 the same for men. One group
    // of each sex, both smoking, needs all four.
    EXPECT_TRUE(LegendVisible(s, 0) && LegendVisible(s, 1) && LegendVisible(s, 2) && LegendVisible(s, 3));
    EXPECT_EQ(LegendText(s, 0), "Women :\r0 cigarettes per day");
    EXPECT_EQ(LegendText(s, 1), "Women :\r20  per day");
    EXPECT_EQ(LegendText(s, 2), "Men :\r0 cigarettes per day");
    EXPECT_EQ(LegendPlace(s, 3), 3);
    // With two groups of women the box for men without cigarettes has no use, and the box after it
    // moves up.
    s.groups[1].sex = SexWoman;
    s.groups[0].cigarettes = 1;
    EXPECT_FALSE(LegendVisible(s, 2));
    EXPECT_EQ(LegendPlace(s, 3), 2) << "box 4 takes box 3's place";
    EXPECT_EQ(LegendText(s, 1), "Women :\r1 cigarette per day");
    // A group without cigarettes coincides with the non-smoking curve and needs no box for
    // smokers.
    s.groups[0].cigarettes = 0;
    EXPECT_FALSE(LegendVisible(s, 1));
}

TEST_F(Smoking, TheResultsPanel) {
    canvas::tbitmap panel(600, 500);
    tresultspanel p;
    tsmokingexperiments s;
    s.Start();
    tekenresultaten(panel.Canvas(), 600, 500, p, s, 0, false);
    // Sampling every 25 pixels is enough to notice a panel that is not blank.
    for (int y = 0; y < 500; y += 25)
        for (int x = 0; x < 600; x += 25) ASSERT_EQ(panel.Canvas().Pixel(x, y), canvas::clWhite) << "stopped: empty";
    // A full row goes on with "." up to the middle, then shows nothing more.
    for (int i = 0; i < 100; ++i) s.rows[0][8].push_back(tleaf{int8_t(i % 10), i % 2 == 0});
    tekenresultaten(panel.Canvas(), 600, 500, p, s, 0, true);
    EXPECT_EQ(p.H, 300);
    EXPECT_EQ(p.y0, 6 * p.L);
    // The exact end of the row depends on the font, so it is only bounded: at least up to where
    // the dots begin, at most one dot past the middle.
    EXPECT_GE(p.cursor[0][8], p.H - p.x0) << "the row reached the dots";
    EXPECT_LE(p.cursor[0][8], p.H + panel.Canvas().TextWidth("."));
    const int before = p.cursor[0][8];
    DrawLeaf(panel.Canvas(), p, 0, 8, tleaf{});
    // Where the row stopped depends on the width of a dot; the check applies only if it really got
    // to the middle.
    if (before >= p.H) {
        EXPECT_EQ(p.cursor[0][8], before) << "past the middle nothing is written";
    }
    EXPECT_EQ(p.cursor[1][8], p.x0 + p.H + 5) << "group 2's row is empty";
    // A smoking-related leaf stands on red.
    bool red = false;
    // Rows count from 1, so row 8 starts seven line heights below the top of the first.
    const int y = 7 * p.L + p.y0;
    for (int x = p.x0; x < p.H && !red; ++x)
        for (int dy = 1; dy < p.L - 1 && !red; ++dy) red = panel.Canvas().Pixel(x, y + dy) == canvas::clRed;
    EXPECT_TRUE(red);
    // The eleventh row only when someone died at 110.
    auto drawn = [&](int row) {
        // The scan ends at the middle, so that the other group's half cannot count as drawn.
        for (int x = p.x0 + 6; x < p.H; ++x)
            for (int dy = 0; dy < p.L; ++dy)
                if (panel.Canvas().Pixel(x, (row - 1) * p.L + p.y0 + dy) != canvas::clWhite) return true;
        return false;
    };
    EXPECT_FALSE(drawn(11));
    // Digit 0 in row 11 is the age 110.
    s.rows[0][11].push_back(tleaf{0, false});
    tekenresultaten(panel.Canvas(), 600, 500, p, s, 0, true);
    EXPECT_TRUE(drawn(11));
}

TEST_F(Smoking, TheSurvivalGraphUsesTheAxisScale) {
    canvas::tbitmap graph(800, 500);
    tsmokingexperiments s;
    const tsurvivalgraph g = DrawSurvivalGraph(graph.Canvas(), 800, 500, s, {true, true, true, true});
    EXPECT_EQ(g.right, 800 - g.left);
    EXPECT_EQ(SurvivalX(g, 15), g.left);
    EXPECT_EQ(SurvivalX(g, 105), g.right) << "the axis ends at 105 and so do the curves";
    // The axis runs from 15 to 105, so 60 is its exact middle.
    EXPECT_EQ(SurvivalX(g, 60), (g.left + g.right) / 2);
    EXPECT_EQ(SurvivalY(g, 1000), g.top);
    // Heavy smoking can push a curve below 0; such values are held on the axis.
    EXPECT_EQ(SurvivalY(g, -5), g.bottom);
    // The non-smoking women's curve (green) passes through its point at 80.
    const int x = SurvivalX(g, 80), y = SurvivalY(g, s.groups[0].y(80));
    bool green = false;
    // The line may pass a pixel beside the computed point through rounding, so its eight
    // neighbours are searched as well.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) green = green || graph.Canvas().Pixel(x + dx, y + dy) == canvas::clGreen;
    EXPECT_TRUE(green);
    // Unchecked curves are not drawn.
    DrawSurvivalGraph(graph.Canvas(), 800, 500, s, {false, true, true, true});
    green = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) green = green || graph.Canvas().Pixel(x + dx, y + dy) == canvas::clGreen;
    // The second drawing goes onto the same bitmap, so this also shows that the earlier curve was
    // wiped out.
    EXPECT_FALSE(green);
}

}  // namespace
}  // namespace stats
