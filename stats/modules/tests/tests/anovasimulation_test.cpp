// The run of the analysis-of-variance simulation without its window: new samples, the F of
// stored samples for other shifts and effects, the distribution of F under the null hypothesis,
// the histogram bins, the separator counts, the table texts and the set-up checks.
#include "stats/modules/tests/anovasimulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/numerics/gammanormal.h"

namespace stats {
namespace anovasimulation_test {

// Both values are narrowed to double before they are compared. The tolerance is absolute up to a
// wanted size of 1 and relative above it: a want of 0.5 allows 1e-9, a want of 250 allows 2.5e-7.
void ExpectClose(extended got, extended want) {
    EXPECT_NEAR(double(got), double(want), 1e-9 * std::max(1.0, std::fabs(double(want))));
}

// Draws 20 samples, moves the stored list to other shifts and compares it with a full computation
// by x. After the draw x still holds the random numbers of the last sample, so list.back() can be
// set against x.Compute(), and the earlier samples against the values they were drawn with.
TEST(AnovaSimulation, StoredSamplesFollowTheShiftsAsIfDrawnWithThem) {
    rtl::SetRandSeed(11);
    t_anova x(4, 10, 50, 10);
    tsamplelist list;
    extended fmax = StartFMaximum;
    DrawAnovaSamples(x, list, 20, fmax);
    ASSERT_EQ(list.size(), 20u);
    // The drawn F values are copied out, because verschuiftotlist overwrites the value of the
    // stored samples.
    std::vector<extended> drawn;
    for (auto& s : list) drawn.push_back(s->value);
    // The search starts at StartFMaximum, as fmax did, so the two agree even if no drawn F exceeds
    // that start.
    extended largest = StartFMaximum;
    for (extended f : drawn) largest = std::max(largest, f);
    EXPECT_EQ(fmax, largest);

    // Shifts on two groups: the last sample's F is that of the experiment computed with them.
    x.groupeffects[0] = 3;
    x.groupeffects[2] = -1.5L;
    // The new shifts are read from x, but the list is recomputed without x.Compute(). That call
    // follows separately and supplies the F to compare with.
    verschuiftotlist(list, x, fmax);
    x.Compute();
    ExpectClose(list.back()->value, x.F);
    ExpectClose(list.back()->F, x.F);
    // Shifts 0: every sample has the F of its random numbers alone again.
    std::fill(x.groupeffects.begin(), x.groupeffects.end(), 0);
    verschuiftotlist(list, x, fmax);
    // The F is recomputed from stored figures and not restored from a copy, so rounding may differ
    // in the last digits and the comparison needs a tolerance.
    for (size_t i = 0; i < list.size(); ++i) ExpectClose(list[i]->value, drawn[i]);

    // A sample of another group count has no means for these shifts and stays as it was.
    t_anova other(3, 5, 0, 1);
    // Three groups against the four of x: the list may hold samples of both sizes at once.
    list.push_back(tuitkomstF::CreateFromAnova(other));
    const extended kept = list.back()->value;
    // A shift of 50 on one group pulls it far from the others, so the four-group samples get a
    // large F. The odd sample must keep its value exactly while fmax still follows the rest.
    x.groupeffects[1] = 50;
    verschuiftotlist(list, x, fmax);
    EXPECT_EQ(list.back()->value, kept);
    EXPECT_GT(fmax, 3.0L);
}

// Same idea as the one-factor test, with three F values per sample. The value field is the F of
// the chosen effect, and the test follows it from columns to interaction to rows.
TEST(AnovaSimulation, TwoFactorSamplesFollowEveryShiftAndEffect) {
    rtl::SetRandSeed(5);
    t_twoanova x(4, 10, 3, 50, 10);
    tsamplelist list;
    extended fmax = StartFMaximum;
    DrawTwoAnovaSamples(x, list, 10, NoColumnEffect, fmax);
    // Exact equality holds because the last sample was taken from the state x is still in, and
    // NoColumnEffect makes its column F the shown value.
    EXPECT_EQ(list.back()->value, x.Fcolumns);
    // The raw means are those of the new random numbers.
    ExpectClose(list.back()->rawgrandmean, x.grandmean);

    x.roweffects[1] = 2;
    x.columneffects[2] = -4;
    // Cell(3, 1) turns row 3 and column 1 into the index of that combination, both counted from 0.
    x.interactioneffects[x.Cell(3, 1)] = 6;
    x.Compute();
    // Passing NoInteraction also switches the shown value, so value must equal Finteraction
    // afterwards although the list was drawn for the column effect.
    verschuiftotlisttwo(list, x, NoInteraction, fmax);
    // A reference and not a copy: the checks after ChooseEffect see the changed sample through the
    // same name.
    const tuitkomstF& last = *list.back();
    ExpectClose(last.Frows, x.Frows);
    ExpectClose(last.Fcolumns, x.Fcolumns);
    ExpectClose(last.Finteraction, x.Finteraction);
    EXPECT_EQ(last.value, last.Finteraction);

    // Another effect changes only the shown value.
    const extended rows = last.Frows;
    ChooseEffect(list, NoRowEffect, fmax);
    EXPECT_EQ(last.value, rows);
    EXPECT_EQ(last.Frows, rows);
    // Choosing another effect must also renew fmax, since the largest row F is unrelated to the
    // largest interaction F.
    extended largest = StartFMaximum;
    for (auto& s : list) largest = std::max(largest, s->Frows);
    EXPECT_EQ(fmax, largest);
    // Four rows and three columns with 10 observations per cell give 4 - 1 = 3, 3 - 1 = 2 and 3 *
    // 2 = 6 degrees of freedom above, and 4 * 3 * (10 - 1) = 108 below.
    EXPECT_EQ(TwoFactorFDistribution(x, NoRowEffect).int1, 3);
    EXPECT_EQ(TwoFactorFDistribution(x, NoColumnEffect).int1, 2);
    EXPECT_EQ(TwoFactorFDistribution(x, NoInteraction).int1, 6);
    EXPECT_EQ(TwoFactorFDistribution(x, NoInteraction).int2, 108);
}

// Compares the simulation with theory. Of 2000 samples about 100 should pass the critical F, with
// a standard deviation near 9.7, or 0.0049 as a share. The limits 0.035 and 0.065 lie about three
// of these away from 0.05.
TEST(AnovaSimulation, WithoutShiftsFiveInAHundredPassTheCriticalF) {
    // 2.866 is the 5 % point of F(3, 36).
    EXPECT_EQ(rtl::Format("%.4f", {FisherUpperTail(3, 36, 2.866L)}), "0.0500");
    // Fixed seeds make the outcome repeatable; random ones would now and then give a share outside
    // the limits.
    for (int seed : {1, 2, 3, 4, 5}) {
        rtl::SetRandSeed(seed);
        t_anova x(4, 10, 50, 10);
        tsamplelist list;
        extended fmax = StartFMaximum;
        DrawAnovaSamples(x, list, 2000, fmax);
        int left = 0, right = 0;
        SeparatorCounts(list, 2.866L, left, right);
        // No sample may be lost or counted twice between the two sides.
        EXPECT_EQ(left + right, 2000);
        const double share = right / 2000.0;
        EXPECT_GT(share, 0.035) << "seed " << seed;
        EXPECT_LT(share, 0.065) << "seed " << seed;
    }
}

TEST(AnovaSimulation, PValueIsTheUpperTailOfF) {
    rtl::SetRandSeed(3);
    t_anova x(4, 10, 50, 10);
    x.groupeffects[3] = 5;
    // Compute has to come before UpdatePValue: the p-value is taken from x.F, which must first
    // reflect the new group effect.
    x.Compute();
    UpdatePValue(x);
    EXPECT_EQ(x.p, FisherUpperTail(3, 36, x.F));
    EXPECT_EQ(OneFactorCell(x, 5, 1, false), rtl::Format("%.4f", {x.p}));
    const tverdeling f = OneFactorFDistribution(x);
    EXPECT_EQ(f.kind, distkind::F);
    EXPECT_EQ(f.int1, 3);
    EXPECT_EQ(f.int2, 36);
}

TEST(AnovaSimulation, HistogramBinsAndSeparatorCounts) {
    struct {
        extended range, width;
        int count;
    } cases[] = {{3.3L, 0.04125L, 81}, {6, 0.1L, 61}, {100, 1, 101}, {200, 2.5L, 81}};
    // The count is one more than range / width: 3.3 / 0.04125 = 80 gives 81 bins, and 200 / 2.5 =
    // 80 gives 81 as well.
    for (const auto& c : cases) {
        extended w = 0;
        int B = 0;
        HistogramBins(c.range, w, B);
        EXPECT_NEAR(double(w), double(c.width), 1e-15) << double(c.range);
        EXPECT_EQ(B, c.count) << double(c.range);
    }
    tsamplelist list;
    // Samples built by hand, with nothing but a value. Against the separator 3.0, the values 1.0,
    // 3.0 and 0.2 go left and 3.5 goes right.
    for (extended f : {1.0L, 3.0L, 3.5L, 0.2L}) {
        list.push_back(std::make_unique<tuitkomstF>());
        list.back()->value = f;
    }
    list.push_back(std::make_unique<tuitkomstF>());
    // 9 lies right of the separator, so counting this sample by mistake would make right 2.
    list.back()->value = 9;
    list.back()->valid = 0;  // not counted at all
    int left = 0, right = 0;
    SeparatorCounts(list, 3.0L, left, right);
    EXPECT_EQ(left, 3);  // an F equal to the separator counts left
    EXPECT_EQ(right, 1);
}

// The cell functions take the column first and then the row, with row 0 as the header and column 0
// as the row names. The last argument chooses between two wordings of a header.
TEST(AnovaSimulation, TableTexts) {
    rtl::SetRandSeed(8);
    t_anova one(4, 10, 50, 10);
    UpdatePValue(one);
    EXPECT_EQ(OneFactorCell(one, 3, 0, false), "Mean square");
    EXPECT_EQ(OneFactorCell(one, 3, 0, true), "Mean sum of squares ");
    EXPECT_EQ(OneFactorCell(one, 0, 1, false), "Between groups");
    // With 4 groups of 10 the degrees of freedom are 4 - 1 = 3 and 4 * 9 = 36, which add up to 40
    // - 1 = 39.
    EXPECT_EQ(OneFactorCell(one, 1, 1, false), "3");
    EXPECT_EQ(OneFactorCell(one, 1, 2, false), "36");
    EXPECT_EQ(OneFactorCell(one, 1, 3, false), "39");
    EXPECT_EQ(OneFactorCell(one, 2, 2, false), rtl::Format("%.4f", {one.SSW}));
    EXPECT_EQ(OneFactorCell(one, 4, 2, false), "");
    t_twoanova two(4, 10, 3, 50, 10);
    // Rows, columns, interaction, error and total: 3 + 2 + 6 + 108 = 119, which is 4 * 3 * 10
    // observations less one. Table rows count from 1, hence the r - 1 below.
    const char* df[] = {"3", "2", "6", "108", "119"};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(TwoFactorCell(two, 1, r, false), df[r - 1]);
    EXPECT_EQ(TwoFactorCell(two, 0, 4, false), "Error");
    EXPECT_EQ(TwoFactorCell(two, 3, 0, false), "Mean sum of squares");
    EXPECT_EQ(TwoFactorCell(two, 5, 2, false), rtl::Format("%.4f", {two.pcolumns}));
    EXPECT_EQ(TwoFactorCell(two, 4, 5, false), "");
}

// The first failing check decides the message, so set-ups with several wrong values pin the order.
// An empty text means the set-up is accepted, and the limits themselves are allowed: 2, 10 and 100
// pass, as does a sigma of 0.01.
TEST(AnovaSimulation, SetupChecksInOrder) {
    const std::string groups = "Too many or too few groups. Select between 2 and 10";
    const std::string observations = "Too many or too few observations. Select between 2 and 100";
    const std::string sigma = "Sigma too small. Select sigma larger as 0.01";
    const std::string columns = "Too may columns or too few columns. Select between 2 and 5";
    const std::string rows = "Too many rows or too few rows. Select between 2 and 5";
    struct {
        int k, n;
        extended s;
        std::string want;
    } one[] = {{11, 10, 10, groups}, {1, 10, 10, groups}, {4, 101, 10, observations}, {4, 1, 10, observations},
               {4, 10, 0.009L, sigma}, {4, 10, 0.01L, ""}, {10, 100, 1, ""}, {2, 2, 1, ""}, {11, 101, 0, groups}};
    for (const auto& c : one) EXPECT_EQ(CheckOneFactorSetup(c.k, c.n, c.s), c.want) << c.k << " " << c.n;
    // The first four cases repair one value at a time: columns are reported first, then
    // observations, rows and sigma. Note that the row count comes after the observations, both
    // here and in the call.
    struct {
        int C, n, R;
        extended s;
        std::string want;
    } two[] = {{6, 101, 6, 0, columns}, {5, 101, 6, 0, observations}, {5, 10, 6, 0, rows},
               {5, 10, 5, 0.009L, sigma}, {2, 2, 2, 0.01L, ""}, {1, 10, 3, 10, columns}};
    for (const auto& c : two) EXPECT_EQ(CheckTwoFactorSetup(c.C, c.n, c.R, c.s), c.want) << c.C << " " << c.n << " " << c.R;
}

}  // namespace anovasimulation_test
}  // namespace stats
