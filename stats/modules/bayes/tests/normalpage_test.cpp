// The contour tracer of the normal-distribution page without a window: single cells with a
// bend, a saddle either way and exactly at the level, a corner and an edge on the level; and a
// Gaussian grid on which it agrees with a straight-segment marching-squares pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/modules/bayes/normalpage.h"

namespace stats {
namespace {

using tpiece = std::vector<tgridpoint>;

std::vector<tpiece> Trace(const tnormalgrid& g, double level, int n, bool reference = false) {
    std::vector<tpiece> pieces;
    const tcontoursink sink = [&](const tgridpoint* p, int count) { pieces.emplace_back(p, p + count); };
    if (reference)
        MarchingSquares(g, level, sink, n);
    else
        tekenniveaulijn(g, level, sink, n);
    return pieces;
}

// A grid of one cell: v00 at (1, 1), v10 at (2, 1), v01 at (1, 2), v11 at (2, 2).
tnormalgrid Cell(double v00, double v10, double v01, double v11) {
    tnormalgrid g;
    g(1, 1) = v00;
    g(2, 1) = v10;
    g(1, 2) = v01;
    g(2, 2) = v11;
    return g;
}

double Bilinear(double v00, double v10, double v01, double v11, tgridpoint p) {
    const double u = p.i - 1, v = p.j - 1;
    return v00 * (1 - u) * (1 - v) + v10 * u * (1 - v) + v01 * (1 - u) * v + v11 * u * v;
}

bool Same(tgridpoint a, tgridpoint b) { return std::abs(a.i - b.i) < 1e-12 && std::abs(a.j - b.j) < 1e-12; }

TEST(ContourTracer, OneCellCurveInEightPiecesOnTheBilinearLevel) {
    const double v[4] = {0, 1, 1, 3};
    const auto pieces = Trace(Cell(v[0], v[1], v[2], v[3]), 0.5, 2);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(pieces[0].size(), 9u);
    EXPECT_TRUE(Same(pieces[0].front(), {1.5, 1}) || Same(pieces[0].back(), {1.5, 1}));
    for (const tgridpoint& p : pieces[0]) EXPECT_NEAR(Bilinear(v[0], v[1], v[2], v[3], p), 0.5, 1e-12);
    // Not crossed: all above, all below, or too large to trust.
    EXPECT_TRUE(Trace(Cell(1, 2, 3, 4), 0.5, 2).empty());
    EXPECT_TRUE(Trace(Cell(1, 2, 3, 4), 5, 2).empty());
    EXPECT_TRUE(Trace(Cell(0, 1e9, 1, 3), 0.5, 2).empty());
}

TEST(ContourTracer, SaddleDecidedByItsValue) {
    // Opposite corners high: the saddle value 0.5.
    {
        // At the level: the two straight lines through the saddle point.
        const auto pieces = Trace(Cell(1, 0, 0, 1), 0.5, 2);
        ASSERT_EQ(pieces.size(), 2u);
        for (const tpiece& p : pieces) ASSERT_EQ(p.size(), 2u);
        EXPECT_TRUE(Same(pieces[0][0], {1.5, 1}) && Same(pieces[0][1], {1.5, 2}));
        EXPECT_TRUE(Same(pieces[1][0], {1, 1.5}) && Same(pieces[1][1], {2, 1.5}));
    }
    // Below the saddle value: the low corners (10 and 01) are cut off.
    auto corners = [](const std::vector<tpiece>& pieces) {
        std::vector<int> cut;
        for (const tpiece& p : pieces) {
            const tgridpoint m = p[4];
            cut.push_back((m.i > 1.5 ? 1 : 0) + (m.j > 1.5 ? 2 : 0));  // 0: corner 00, 1: 10, 2: 01, 3: 11
        }
        std::sort(cut.begin(), cut.end());
        return cut;
    };
    const auto below = Trace(Cell(1, 0, 0, 1), 0.3, 2);
    ASSERT_EQ(below.size(), 2u);
    EXPECT_EQ(corners(below), (std::vector<int>{1, 2}));
    const auto above = Trace(Cell(1, 0, 0, 1), 0.7, 2);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_EQ(corners(above), (std::vector<int>{0, 3}));
    for (const tpiece& p : above)
        for (const tgridpoint& q : p) EXPECT_NEAR(Bilinear(1, 0, 0, 1, q), 0.7, 1e-12);
}

TEST(ContourTracer, CornerAndEdgeOnTheLevel) {
    // Corner 00 on the level, one crossed edge: from that edge across the cell to the corner.
    const auto corner = Trace(Cell(0.5, 1, 0, 0), 0.5, 2);
    ASSERT_EQ(corner.size(), 1u);
    ASSERT_EQ(corner[0].size(), 9u);
    EXPECT_TRUE(Same(corner[0].front(), {2, 1.5}));
    EXPECT_TRUE(Same(corner[0].back(), {1, 1}));
    for (const tgridpoint& q : corner[0]) EXPECT_NEAR(Bilinear(0.5, 1, 0, 0, q), 0.5, 1e-12);
    // The bottom edge on the level: a straight line along it.
    const auto edge = Trace(Cell(0.5, 0.5, 1, 2), 0.5, 2);
    ASSERT_EQ(edge.size(), 1u);
    ASSERT_EQ(edge[0].size(), 2u);
    EXPECT_TRUE(Same(edge[0][0], {1, 1}) && Same(edge[0][1], {2, 1}));
}

TEST(ContourTracer, AgreesWithMarchingSquaresOnAGaussian) {
    tnormalgrid g;
    for (int i = 1; i <= NormalGridSize; ++i)
        for (int j = 1; j <= NormalGridSize; ++j)
            g(i, j) = std::exp(-((i - 75.3) * (i - 75.3) + (j - 60.7) * (j - 60.7)) / (2 * 20.0 * 20.0));
    for (double level : {0.2, 0.5, 0.8}) {
        const auto ours = Trace(g, level, NormalGridSize);
        const auto reference = Trace(g, level, NormalGridSize, true);
        ASSERT_EQ(ours.size(), reference.size()) << level;
        ASSERT_GT(ours.size(), 20u);
        const double r = 20 * std::sqrt(-2 * std::log(level));
        for (size_t k = 0; k < ours.size(); ++k) {
            // The same crossings join in the same cells.
            const tpiece& a = ours[k];
            const tpiece& b = reference[k];
            EXPECT_TRUE((Same(a.front(), b.front()) && Same(a.back(), b.back())) ||
                        (Same(a.front(), b.back()) && Same(a.back(), b.front())))
                << level << " " << k;
            // Every point lies on the bilinear surface's level, and near the circle the grid samples
            // (as near as the linear crossings are).
            const int ci = int(std::floor(std::min(a.front().i, a.back().i) + 1e-9));
            const int cj = int(std::floor(std::min(a.front().j, a.back().j) + 1e-9));
            for (const tgridpoint& p : a) {
                const tgridpoint q{p.i - ci + 1, p.j - cj + 1};
                EXPECT_NEAR(Bilinear(double(g(ci, cj)), double(g(ci + 1, cj)), double(g(ci, cj + 1)),
                                     double(g(ci + 1, cj + 1)), q),
                            level, 1e-9);
                EXPECT_NEAR(std::hypot(p.i - 75.3, p.j - 60.7), r, 0.03) << level;
            }
        }
    }
}

}  // namespace
}  // namespace stats
