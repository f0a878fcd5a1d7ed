// The coin window's pictures drawn from seeded runs: the funnel's bounds begin where i p > 5,
// a new batch of experiments clears the funnel and draws in its own colour, the box plot is the
// theoretical one until there are enough results, and the bars carry their own counts.
#include "stats/modules/experiments/coinsdraw.h"

#include <gtest/gtest.h>

#include <QImage>

#include "testsupport/guiapp.h"

namespace stats {
namespace {

// A TColor keeps red in its lowest byte and blue in its third, so the bytes are taken out one by
// one and handed to QColor in the order red, green, blue.
QColor Colour(canvas::TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Counts the pixels of exactly this colour; blended shades do not count. The area is first cut to
// the image, so a rectangle reaching past the edge is harmless, and QRect's right and bottom
// belong to the area, hence the <= in both loops.
int Count(const QImage& img, QColor colour, QRect area) {
    int n = 0;
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == colour) ++n;
    return n;
}

struct tcoinpictures {
    tcoinexperiments m;
    tcoinviews v;
    tcoinoptions o;
    canvas::tbitmap chart{300, 300}, funnel{800, 400}, two{300, 300};

    // To be called after the model's settings and Start, since the layout is worked out from the
    // model; a test that changes n has to lay out again.
    void Layout() {
        LayoutCoinViews(m, v, funnel.Canvas(), chart.Width(), chart.Height(), funnel.Width(), funnel.Height(),
                        two.Width(), two.Height());
    }
    void Experiments(int count) {
        for (int e = 0; e < count; ++e) {
            // Throws with false, as the funnel is drawn from the paths these experiments leave
            // behind.
            m.BeginExperiment();
            while (m.d < m.n) m.Throw(false);
            m.FinishExperiment();
        }
    }
    QImage Funnel() {
        DrawFunnel(m, v, o, funnel.Canvas());
        return funnel.Image();
    }
};

TEST(CoinPictures, TheNinetyFivePercentFunnelBeginsAtTheEleventhThrow) {
    tcoinpictures t;
    t.m.Start();
    t.o.funnel = Funnel95;
    // Without the box plot the black pixels counted below can come from the funnel picture alone.
    t.o.boxplot = false;
    t.Layout();
    const QImage img = t.Funnel();
    // The upper bound lies between 60 % and 98 % from throw 11 on, nowhere before it.
    const int top = t.v.Y(98), bottom = t.v.Y(60);
    const QColor black = Qt::black;
    // With p = 0.5 the condition i p > 5 first holds at i = 11, where it is 5.5; at 10 it is
    // exactly 5 and fails. The 2 pixels left free on both sides keep the axis and the start of the
    // bound out of the count.
    EXPECT_EQ(Count(img, black, QRect(QPoint(t.v.X(1) + 2, top), QPoint(t.v.X(11) - 2, bottom))), 0);
    EXPECT_GT(Count(img, black, QRect(QPoint(t.v.X(11), top), QPoint(t.v.X(30), bottom))), 10);
    // Symmetric about the 50 % line: the lower bound mirrors it.
    EXPECT_GT(Count(img, black, QRect(QPoint(t.v.X(11), t.v.Y(40)), QPoint(t.v.X(30), t.v.Y(2)))), 10);
    t.o.funnel = FunnelNone;
    // The same area without a funnel holds no black, which shows that the pixels counted before
    // were the bound's.
    EXPECT_EQ(Count(t.Funnel(), black, QRect(QPoint(t.v.X(11), top), QPoint(t.v.X(30), bottom))), 0);
}

TEST(CoinPictures, TheEleventhExperimentClearsTheFunnelAndDrawsInAqua) {
    rtl::SetRandSeed(4);
    tcoinpictures t;
    t.m.n = 50;
    t.m.Start();
    t.o.boxplot = false;
    t.Layout();
    t.Experiments(10);
    QImage img = t.Funnel();
    EXPECT_GT(Count(img, Colour(canvas::clRed), img.rect()), 20);
    EXPECT_EQ(Count(img, Colour(canvas::clAqua), img.rect()), 0);
    EXPECT_TRUE(t.m.BeginExperiment());
    // These throws are drawn one at a time onto the picture already there, without a full redraw,
    // so only the presence of aqua is checked here. That red is gone is checked after the redraw
    // below.
    for (int i = 0; i < 20; ++i) {
        t.m.Throw(false);
        DrawFunnelThrow(t.m, t.v, t.funnel.Canvas());
    }
    img = t.funnel.Image();
    EXPECT_GT(Count(img, Colour(canvas::clAqua), img.rect()), 20);
    img = t.Funnel();
    EXPECT_EQ(Count(img, Colour(canvas::clRed), img.rect()), 0);
    EXPECT_GT(Count(img, Colour(canvas::clAqua), img.rect()), 20);
}

TEST(CoinPictures, TheBoxPlotIsTheoreticalUntilThereAreResultsEnough) {
    rtl::SetRandSeed(9);
    tcoinpictures t;
    t.m.Start();
    t.Layout();
    const canvas::TRect p = BoxPlotPanel(t.v);
    // Two pixels in from each edge, so that the panel's border is not counted with the box.
    const QRect panel(QPoint(p.Left + 2, p.Top + 2), QPoint(p.Right - 2, p.Bottom - 2));
    const QColor silver = Colour(canvas::clSilver), yellow = Colour(canvas::clYellow);
    t.Experiments(3);
    QImage img = t.Funnel();
    EXPECT_GT(Count(img, silver, panel), 500);
    EXPECT_EQ(Count(img, yellow, panel), 0);
    t.Experiments(1);
    // After the fourth experiment the window draws the results' box ...
    tekenboxplot(t.m, t.v, t.funnel.Canvas());
    img = t.funnel.Image();
    EXPECT_GT(Count(img, yellow, panel), 20);
    EXPECT_EQ(Count(img, silver, panel), 0);
    // ... while a full redraw with four results still shows the theoretical one.
    img = t.Funnel();
    // The two ways of drawing differ at four results: tekenboxplot already shows the results' box,
    // while DrawFunnel changes over at the fifth.
    EXPECT_GT(Count(img, silver, panel), 500);
    t.Experiments(1);
    img = t.Funnel();
    EXPECT_GT(Count(img, yellow, panel), 20);
    EraseBoxPlot(t.v, t.funnel.Canvas());
    img = t.funnel.Image();
    EXPECT_EQ(Count(img, yellow, panel) + Count(img, silver, panel), 0);
}

TEST(CoinPictures, TheLatticeIsDrawnOnlyBelowTwoHundredAndOneThrows) {
    tcoinpictures t;
    t.o.lattice = true;
    // The theoretical box plot is silver like the lattice and would spoil the count, so it is
    // switched off.
    t.o.boxplot = false;
    for (auto [n, drawn] : {std::pair{200, true}, std::pair{201, false}}) {
        t.m.n = n;
        t.m.Start();
        t.Layout();
        const QImage img = t.Funnel();
        const int silver = Count(img, Colour(canvas::clSilver), img.rect());
        EXPECT_EQ(silver > 1000, drawn) << n;
    }
}

TEST(CoinPictures, TwoCoinBarsRiseToTheirOwnCounts) {
    rtl::SetRandSeed(12);
    tcoinpictures t;
    t.m.coins = 2;
    t.m.n = 100;
    t.m.p = 0.5L;
    t.m.Start();
    t.Layout();
    t.m.BeginExperiment();
    while (t.m.d < t.m.n) t.m.Throw(false);
    DrawTwoCoinChart(t.m, t.v, t.two.Canvas());
    const QImage img = t.two.Image();
    const canvas::TColor colours[3] = {canvas::clRed, canvas::clLime, canvas::clAqua};
    for (int k = 0; k < 3; ++k) {
        // The scale is negative because y grows downwards, so its sign is turned to get a height
        // in pixels.
        const int height = t.m.outcome[size_t(k)] * -t.v.twoscale;
        // The bars stand in the middle of three equal parts, at 1/6, 1/2 and 5/6 of the width:
        // between 30 and 270 that is x = 70, 150 and 230.
        const int x = k == 0 ? (5 * t.v.twoleft + t.v.tworight) / 6
                             : k == 1 ? (t.v.twoleft + t.v.tworight) / 2 : (t.v.twoleft + 5 * t.v.tworight) / 6;
        int filled = 0;
        // Walks up the bar's middle column from just above the axis; the 3 pixels allowed below
        // leave room for rounding and the bar's outline.
        for (int y = t.v.twoaxis.y2 - 1; y > t.v.twoaxis.y1; --y)
            if (img.pixelColor(x, y) == Colour(colours[k])) ++filled;
        EXPECT_NEAR(filled, height, 3) << k;
    }
}

}  // namespace
}  // namespace stats
