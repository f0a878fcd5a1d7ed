// The pictures of the random-numbers window: the graph's switch from dots to a histogram, its
// class counts, count-axis tops and mean line, and the model previews.
#include "stats/modules/devices/randomdraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/data/grouping.h"
#include "stats/formula/formulatable.h"
#include "stats/modules/devices/poolrun.h"
#include "stats/modules/devices/randomrun.h"
#include "testsupport/desktoplocale.h"

namespace stats {
namespace {

using formula::FormulaNameTable;

// The simulation functions go into a name table shared by the whole program, so SetUp adds them
// before a formula is checked and TearDown takes them out again for the tests that follow.
class RandomDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormulaNameTable.toevoegensimulaties();
        rtl::SetRandSeed(7);
    }
    void TearDown() override { FormulaNameTable.verwijdersimulaties(); }
    // Checks the input and formulas, begins the run and does the experiments one by one; a test
    // can add more afterwards with volgendestap. A failed ASSERT in here leaves only this helper,
    // not the test that called it.
    void Run(int experiments, const std::vector<std::string>& formulas = {})
    {
        std::string reason;
        ASSERT_TRUE(run.startcheck(in, formulas, reason)) << reason;
        run.Begin();
        for (int e = 0; e < experiments; ++e) run.volgendestap();
    }
    // How many pixels of the picture have the colour.
    static int Pixels(const QImage& image, unsigned rgb)
    {
        int n = 0;
        // The mask drops the alpha byte, which pixel() returns as FF and a plain RGB colour lacks.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == rgb;
        return n;
    }
    trandominput in;
    trandomrun run;
    trandomgraph graph;
    QImage picture{QSize(500, 350), QImage::Format_RGB32};
};

TEST_F(RandomDraw, FortyNineExperimentsShowDotsFiftyAHistogram)
{
    Run(49);
    DrawResults(picture, run, 0, graph);
    EXPECT_FALSE(graph.histogram);
    EXPECT_EQ(graph.histogramclasses, nullptr);
    // One more experiment on the same run and graph: DrawResults chooses the form anew at each
    // call, from the number of values there are by then.
    run.volgendestap();
    DrawResults(picture, run, 0, graph);
    EXPECT_TRUE(graph.histogram);
    ASSERT_NE(graph.histogramclasses, nullptr);
    int counted = 0;
    // Each experiment gives one value and each value lands in one class, so the counts add up to
    // 50.
    for (int n : graph.classcounts) counted += n;
    EXPECT_EQ(counted, 50);
    EXPECT_EQ(graph.top, CountAxisTop(*std::max_element(graph.classcounts.begin(), graph.classcounts.end())));
    // The bars take the chart colours in turn: red first.
    EXPECT_GT(Pixels(picture, 0xFF0000), 0);
}

TEST_F(RandomDraw, ClassCountsAndCountAxisTops)
{
    // Without a typed number the classes follow from the number of values: 4 give 2, 30 give 10,
    // 31 give 20. A typed 7 is taken over, but 1, 70000 and a text that is no number fall back to
    // the automatic 20.
    struct tcase {
        int values;
        const char* typed;
        int classes;
    } const cases[] = {{100, "", 20}, {30, "", 10}, {4, "", 2}, {31, "", 20}, {1, "", 2},
                       {100, "7", 7},  {100, "1", 20}, {100, "70000", 20}, {100, "x", 20}};
    for (const tcase& c : cases) EXPECT_EQ(HistogramClassCount(c.values, c.typed), c.classes) << c.values << c.typed;
    for (const auto& [m, top] : {std::pair{29, 30}, {30, 50}, {79, 100}, {80, 100}}) EXPECT_EQ(CountAxisTop(m), top);
}

TEST_F(RandomDraw, AFormulaValidInPartOfTheExperimentsCountsItsValues)
{
    // "a" has no value when exactly one of the two numbers is a six (a division by 0).
    in.atatime = 2;
    // Exactly one six has probability 2 x 1/6 x 5/6 = 10/36, so of 600 experiments about 167 have
    // no value and 433 do. The bounds 300 and 520 below lie well around that.
    Run(600, {"a = 1/(count(v=6)-1)"});
    tvariabele& a = (*run.results->variables)[3];
    ASSERT_EQ(a.name, "a");
    DrawResults(picture, run, 3, graph);
    ASSERT_TRUE(graph.histogram);
    int counted = 0;
    for (int n : graph.classcounts) counted += n;
    // The histogram counts the values, not the experiments: one without a value belongs to no
    // class.
    EXPECT_EQ(counted, a.valuecount);
    EXPECT_LT(a.valuecount, 520);
    EXPECT_GT(a.valuecount, 300);
}

TEST_F(RandomDraw, TheMeanLineFromTheSecondExperimentWithTwoMoreDecimals)
{
    Run(1);
    DrawResults(picture, run, 0, graph);
    // One value has no standard deviation, so there is no text until the second experiment.
    EXPECT_EQ(graph.meantext, "");
    run.volgendestap();
    DrawResults(picture, run, 0, graph);
    extended mean, sd;
    ASSERT_TRUE(run.MeanLine(0, mean, sd));
    // The thrown numbers are whole, so their mean and SD get two decimals.
    EXPECT_EQ(graph.meantext, rtl::Format("x = %.2f        SD = %.2f", {mean, sd}));
}

// The mean line's text is drawn beside the axis numbers: on a Dutch desktop (a decimal comma in the
// C library) it keeps their separator.
TEST_F(RandomDraw, TheMeanLineKeepsTheProgramsSeparatorOnADecimalCommaDesktop)
{
    Run(2);
    DrawResults(picture, run, 0, graph);
    const std::string english = graph.meantext;
    // Without a point in the text the comparison below would prove nothing about the separator.
    ASSERT_NE(english.find('.'), std::string::npos) << english;
    testsupport::DutchLocale dutch;
    // A machine without this locale cannot show the difference, so the test is skipped rather than
    // passed.
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    DrawResults(picture, run, 0, graph);
    EXPECT_EQ(graph.meantext, english);
}

TEST_F(RandomDraw, TheNormalCurveNeedsMoreThanFiveValues)
{
    graph.normalapproximation = true;
    Run(100);
    DrawResults(picture, run, 0, graph);
    EXPECT_TRUE(graph.normalcurve);
    // The graph object is used again, so switching the option off must also clear the normalcurve
    // left by the previous drawing.
    graph.normalapproximation = false;
    DrawResults(picture, run, 0, graph);
    EXPECT_FALSE(graph.normalcurve);
}

TEST_F(RandomDraw, PreviewsOfTheModels)
{
    QImage preview(QSize(300, 150), QImage::Format_RGB32);
    trandommodel m;
    // Draws the preview and returns the shape in the units of the model, so heights can be checked
    // without measuring pixels. The default input is a die: six lines of 1/6, with the axis 1.3
    // times as high.
    tpreviewshape s = tekenuniform(preview, m, in);
    EXPECT_EQ(s.page, 1);
    ASSERT_EQ(s.lines.size(), 6u);
    for (const auto& [x, h] : s.lines) EXPECT_NEAR(double(h), 1.0 / 6, 1e-12);
    EXPECT_NEAR(double(s.ytop), 1.3 / 6, 1e-12);
    EXPECT_GT(Pixels(preview, PreviewFill), 0);

    in.model = ModelExponential;
    // With mean 2 the density starts at 1/2. The axis ends where 1% of the probability is left:
    // exp(-x/2) = 0.01 gives x = 2 ln 100, about 9.21.
    in.exponentialmean = 2;
    s = tekenuniform(preview, m, in);
    ASSERT_GE(s.outline.size(), 3u);
    EXPECT_NEAR(double(s.outline[1].second), 0.5, 1e-12);
    EXPECT_NEAR(double(s.xmax), 2 * std::log(100.0), 1e-9);
    EXPECT_NEAR(double(s.xmax), 9.21, 0.005);

    in.model = ModelTriangular;
    s = tekenuniform(preview, m, in);
    ASSERT_EQ(s.outline.size(), 3u);
    EXPECT_EQ(s.outline[1].first, 3);
    // The area must be 1: a peak of 2/3 on a base of 3 gives 3 x 2/3 / 2 = 1.
    EXPECT_NEAR(double(s.outline[1].second), 2.0 / 3, 1e-12);

    in.model = ModelBernoulli;
    in.bernoullip = "0.3";
    s = tekenuniform(preview, m, in);
    ASSERT_EQ(s.lines.size(), 2u);
    // The first line is the outcome 0, so its height is 1 - 0.3.
    EXPECT_NEAR(double(s.lines[0].second), 0.7, 1e-12);

    in.bernoullip = "2";
    s = tekenuniform(preview, m, in);
    // 2 is no probability. Page -1 means there is no shape, and the picture then holds only
    // background and line colour, which the pixel counts below confirm by adding up to its whole
    // area.
    EXPECT_EQ(s.page, -1);
    EXPECT_EQ(Pixels(preview, PreviewFill), 0);
    EXPECT_EQ(Pixels(preview, PreviewBackground) + Pixels(preview, PreviewLine), preview.width() * preview.height());
}

TEST_F(RandomDraw, EveryPreviewPageDrawsItsShape)
{
    QImage preview(QSize(300, 150), QImage::Format_RGB32);
    trandommodel m;
    // Goes through the model numbers one by one, so a model added to the count is tested too. Page
    // 5 may come back without lines or outline; its drawing shows only in the filled pixels.
    for (int model = 0; model < RandomModelCount; ++model) {
        in.model = model;
        in.atatime = 1;
        in.atatimeshown = model != ModelThrowUntil && model != ModelStopUntilDifferent;
        const tpreviewshape s = tekenuniform(preview, m, in);
        EXPECT_EQ(s.page, RandomModelPage(model)) << model;
        EXPECT_GT(s.ytop, 0) << model;
        EXPECT_FALSE(s.lines.empty() && s.outline.empty() && s.page != 5) << model;
        EXPECT_GT(Pixels(preview, PreviewFill), 0) << model;
    }
    // Limits of the two stepping pages: the hypergeometric needs n < N and D < N.
    in.model = ModelHypergeometric;
    in.samplesize = 30;
    EXPECT_EQ(tekenuniform(preview, m, in).page, -1);
    in.model = ModelThrowUntil;
    // The range is one number wide and that number is also the target, so no number other than 4
    // can be thrown.
    in.throwfrom = in.throwto = in.throwtarget = 4;
    EXPECT_EQ(tekenuniform(preview, m, in).page, -1);
}

}  // namespace
}  // namespace stats
