// The binomial lattice: the textbook example, puts, interest, sizes, put-call parity and the
// convergence of many layers to the Black-Scholes price.
#include "stats/modules/decisions/option.h"

#include <gtest/gtest.h>

#include <QImage>
#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "testsupport/guiapp.h"

namespace stats {
namespace {

TEST(OptionLattice, TheDefaultsPriceTheCallAt1252Over135)
{
    toption o(nullptr);
    ASSERT_TRUE(o.ok);
    ASSERT_EQ(o.nodes.size(), 10u);
    const double leaves[] = {172.80, 129.60, 97.20, 72.90};
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(double(o.nodes[size_t(6 + j)].stock), leaves[j], 1e-12);
    EXPECT_NEAR(double(o.nodes[0].q), 1.0 / 3, 1e-15);
    EXPECT_NEAR(double(o.Price()), 1252.0 / 135, 1e-12);
    EXPECT_EQ(o.ViewTexts(o.nodes[0])[0].first, "100.00");

    // Changing to a put needs a new valuation but no new nodes. The two lower leaves, 97.20 and
    // 72.90, now pay 2.80 and 27.10. Without interest and with strike equal to stock, put and call
    // cost the same.
    o.isCall = false;
    o.Valuate();
    EXPECT_NEAR(double(o.nodes[8].option), 2.80, 1e-12);
    EXPECT_NEAR(double(o.nodes[9].option), 27.10, 1e-12);
    EXPECT_NEAR(double(o.nodes[6].option), 0, 1e-12);
    EXPECT_NEAR(double(o.Price()), 1252.0 / 135, 1e-12);
}

TEST(OptionLattice, InterestDiscountsThreePeriods)
{
    toption o(nullptr);
    o.interest = 0.04;
    o.Valuate();
    // With interest the up probability is 0.14 / 0.3, about 0.467.
    const long double q = (0.04L + 0.1L) / 0.3L;
    long double expect = 0;
    const long double payoff[] = {72.8L, 29.6L, 0, 0};
    // The number of paths that reach each leaf, from three moves up to none.
    const int ways[] = {1, 3, 3, 1};
    for (int j = 0; j < 4; ++j) expect += ways[j] * std::pow(q, 3 - j) * std::pow(1 - q, j) * payoff[j];
    EXPECT_NEAR(double(o.Price()), double(expect / std::pow(1.04L, 3)), 1e-10);
    // The present value of a leaf is discounted over all three periods: 72.8 / 1.124864 is about
    // 64.72.
    EXPECT_NEAR(double(o.nodes[6].optionPv), double(72.8L / std::pow(1.04L, 3)), 1e-10);
}

TEST(OptionLattice, PutCallParityHolds)
{
    // The cases cover both tree shapes, two upward rates, and a lattice of a single node.
    struct tcase {
        double u, d, r, s, k;
        int n;
        bool recombinant;
    } cases[] = {{0.2, -0.1, 0, 100, 100, 3, true},  {0.1, -0.05, 0.02, 50, 55, 8, true},
                 {0.3, -0.2, 0.05, 80, 70, 5, false}, {0.05, 0.01, 0.03, 10, 9, 12, false},
                 {0.2, -0.1, 0.01, 100, 130, 0, true}};
    for (const tcase& c : cases) {
        toption o(nullptr);
        o.upRate = c.u;
        o.downRate = c.d;
        o.interest = c.r;
        o.stockPrice = c.s;
        o.strike = c.k;
        o.layers = c.n;
        o.recombinant = c.recombinant;
        o.BuildNodes();
        o.Valuate();
        const double call = double(o.Price());
        o.isCall = false;
        o.Valuate();
        const double put = double(o.Price());
        // A call less a put is worth the stock less the discounted strike. With zero layers
        // nothing is discounted: 100 - 130 = -30.
        EXPECT_NEAR(call - put, c.s - c.k * std::pow(1 + c.r, -c.n), 1e-9) << c.n;
    }
}

TEST(OptionLattice, SizesAndDegenerateLattices)
{
    toption o(nullptr);
    // Both shapes are tried on either side of the limit of 20001. The full binary tree has 16383
    // nodes at 13 layers and 32767 at 14; the recombinant one has 19900 at 198 and 20100 at 199.
    // The 40 layers would give a count beyond 32 bits.
    struct tcase {
        bool recombinant;
        int layers;
        bool ok;
    } cases[] = {{false, 13, true}, {false, 14, false}, {true, 198, true}, {true, 199, false}, {false, 40, false}};
    for (const tcase& c : cases) {
        o.recombinant = c.recombinant;
        o.layers = c.layers;
        o.BuildNodes();
        EXPECT_EQ(o.ok, c.ok) << c.layers;
        if (!c.ok) {
            EXPECT_EQ(o.message, "Too many branches");
        }
    }
    // The old nodes stay when a lattice is too large.
    EXPECT_EQ(o.nodes.size(), size_t(199 * 200 / 2));

    o.recombinant = true;
    o.layers = 0;
    o.BuildNodes();
    // The single node is root and leaf at once, so the price is the payoff itself, 100 - 90 = 10.
    o.strike = 90;
    o.Valuate();
    EXPECT_EQ(o.nodes.size(), 1u);
    EXPECT_NEAR(double(o.Price()), 10, 1e-12);

    o.layers = 3;
    o.BuildNodes();
    // The probability divides by the difference of the two rates, so the problem is asked for and
    // Valuate is not called.
    o.upRate = o.downRate = 0.1;
    EXPECT_EQ(o.ValuationProblem(), "Good stock and bad stock must differ");
    // A negative number of layers is set to 0.
    o.layers = -4;
    o.BuildNodes();
    EXPECT_EQ(o.layers, 0);
}

TEST(OptionLattice, ManyCoxRossRubinsteinLayersComeCloseToBlackScholes)
{
    // 198 layers over one year of a stock of drift 10 %, volatility 30 %, interest 4 %.
    const int n = 198;
    const double sigma = 0.3, i = 0.04, T = 1, s0 = 100, k = 100;
    toption o(nullptr);
    o.layers = n;
    o.BuildNodes();
    // The up and down factors are each other's inverse, so one move up and one down bring the
    // stock back to its price.
    o.upRate = std::exp(sigma * std::sqrt(T / n)) - 1;
    o.downRate = std::exp(-sigma * std::sqrt(T / n)) - 1;
    // The yearly 4 % as a rate per layer, such that 198 layers compound to 1.04 again.
    o.interest = std::exp(std::log(1 + i) * T / n) - 1;
    o.stockPrice = s0;
    o.strike = k;
    o.Valuate();
    const double r = std::log(1 + i);
    const double d1 = (std::log(s0 / k) + (r + sigma * sigma / 2) * T) / (sigma * std::sqrt(T)), d2 = d1 - sigma * std::sqrt(T);
    boost::math::normal z;
    const double bs = s0 * boost::math::cdf(z, d1) - k * std::exp(-r * T) * boost::math::cdf(z, d2);
    // The lattice only approaches the formula, so a difference of 1 % is allowed.
    EXPECT_NEAR(double(o.Price()), bs, 0.01 * bs);
}

TEST(OptionLattice, LaysOutAndDrawsTheVisibleNodes)
{
    // Deliberately smaller than the view: Layout has to size the bitmap itself.
    canvas::tbitmap bitmap(10, 10);
    toption o(&bitmap);
    o.viewWidth = 800;
    o.viewHeight = 600;
    o.Layout(0, 0);
    EXPECT_EQ(bitmap.Width(), 800);
    EXPECT_EQ(o.paintWidth, 800);
    EXPECT_LT(o.nodes[0].x, o.nodes[1].x);
    // Node 1 is the up child and must stand above node 2, so it has the smaller y.
    EXPECT_LT(o.nodes[1].y, o.nodes[2].y);
    const int narrow = o.textWidth;
    o.showPortfolio = true;
    o.Layout(0, 0);
    EXPECT_GT(o.textWidth, narrow);
    EXPECT_EQ(o.ViewTexts(o.nodes[0]).back().first.substr(0, 4), "(S: ");
    // A leaf has no next period to replicate, so its portfolio text is empty.
    EXPECT_EQ(o.ViewTexts(o.nodes[9]).back().first, "");
    o.Draw();
    int dark = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) dark += qGray(bitmap.Image().pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
    // Many layers need more room than the view: the paint box grows.
    o.layers = 100;
    o.BuildNodes();
    // The new nodes have no values yet; they are built, valued and then laid out, in that order.
    o.Valuate();
    o.Layout(0, 0);
    EXPECT_GT(o.paintWidth, 800);
    EXPECT_GT(o.paintHeight, 600);
}

}  // namespace
}  // namespace stats
