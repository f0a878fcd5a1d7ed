// The two-phase simplex against programmes solved by hand: optima, duals and the solution of
// every column, the phases it runs, infeasible and unbounded programmes, the tie rules and a
// store larger than the old fixed one.
#include "common/lp/lpprocs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace common {
namespace {

bool Has(const std::vector<std::string>& trace, const std::string& line)
{
    return std::find(trace.begin(), trace.end(), line) != trace.end();
}

size_t IndexOf(const std::vector<std::string>& trace, const std::string& line)
{
    return size_t(std::find(trace.begin(), trace.end(), line) - trace.begin());
}

struct Solve {
    tlpproblem lp;
    vecint kinds{0};
    vecr costs;
    extended objective = -99;
    std::vector<std::string> trace;
    bool optimal = false;
    vecr solution{-7};
    vecr duals{-7};

    void Row(int32_t kind, std::vector<std::pair<int32_t, extended>> terms, extended rhs)
    {
        lp.AppendRow(kind, terms, rhs);
        kinds.push_back(kind);
    }
    void Run(int32_t n)
    {
        TwoPhaseSimplex(lp, n, lp.RowCount(), kinds, costs, objective, trace, optimal, solution, duals);
    }
};

TEST(TwoPhaseSimplex, LessOrEqualRowsOnlySkipPhaseOne)
{
    // max x1 + x2 with x1 + 2 x2 <= 4, 3 x1 + x2 <= 6: x = (8/5, 6/5), duals (-2/5, -1/5).
    Solve s;
    s.Row(lpLessEqual, {{1, 1}, {2, 2}}, 4);
    s.Row(lpLessEqual, {{1, 3}, {2, 1}}, 6);
    s.costs = {0, -1, -1};
    s.Run(2);
    ASSERT_TRUE(s.optimal);
    EXPECT_NEAR(double(s.objective), -2.8, 1e-12);
    ASSERT_EQ(s.solution.size(), 5u);
    EXPECT_NEAR(double(s.solution[1]), 1.6, 1e-12);
    EXPECT_NEAR(double(s.solution[2]), 1.2, 1e-12);
    EXPECT_NEAR(double(s.solution[3]), 0, 1e-12);
    EXPECT_NEAR(double(s.solution[4]), 0, 1e-12);
    ASSERT_EQ(s.duals.size(), 3u);
    EXPECT_NEAR(double(s.duals[1]), -0.4, 1e-12);
    EXPECT_NEAR(double(s.duals[2]), -0.2, 1e-12);
    for (const std::string& line : s.trace)
        EXPECT_EQ(line.find("PHASE 1"), std::string::npos) << line;
    // The slack basis is where it starts, and both rows end binding.
    EXPECT_TRUE(Has(s.trace, "    X3     4.00        1.00        2.00        1.00        0.00"));
    EXPECT_TRUE(Has(s.trace, "FINAL SOLUTION"));
    EXPECT_EQ(std::count_if(s.trace.begin(), s.trace.end(),
                            [](const std::string& l) { return l.find("BINDING       0") != std::string::npos; }),
              2);
    // Equal reduced costs: the lower column enters first.
    EXPECT_LT(IndexOf(s.trace, "     X1   ENTERS BASIS"), IndexOf(s.trace, "     X2   ENTERS BASIS"));
}

TEST(TwoPhaseSimplex, AllThreeKindsOfRows)
{
    // min 2 x1 + 3 x2 with x1 + x2 >= 4, x1 - x2 = 1, x1 <= 10: x = (5/2, 3/2), z = 19/2,
    // duals (5/2, -1/2, 0). Columns: 3 the surplus, 4 the slack, 5 and 6 the artificials.
    Solve s;
    s.Row(lpGreaterEqual, {{1, 1}, {2, 1}}, 4);
    s.Row(lpEqual, {{1, 1}, {2, -1}}, 1);
    s.Row(lpLessEqual, {{1, 1}}, 10);
    s.costs = {0, 2, 3};
    s.Run(2);
    ASSERT_TRUE(s.optimal);
    EXPECT_NEAR(double(s.objective), 9.5, 1e-12);
    ASSERT_EQ(s.solution.size(), 7u);
    const double want[] = {0, 2.5, 1.5, 0, 7.5, 0, 0};
    for (size_t j = 1; j < 7; ++j)
        EXPECT_NEAR(double(s.solution[j]), want[j], 1e-12) << j;
    EXPECT_NEAR(double(s.duals[1]), 2.5, 1e-12);
    EXPECT_NEAR(double(s.duals[2]), -0.5, 1e-12);
    EXPECT_NEAR(double(s.duals[3]), 0, 1e-12);
    EXPECT_EQ(s.costs.size(), 7u);  // the reduced costs of the last pricing
    EXPECT_NEAR(double(s.costs[1]), 0, 1e-12);
    EXPECT_NEAR(double(s.costs[3]), 2.5, 1e-12);
    EXPECT_TRUE(Has(s.trace, "PHASE 1 succesvol"));
    EXPECT_TRUE(Has(s.trace, "MINIMUM Of Z= 9.5"));
    EXPECT_TRUE(Has(s.trace, "2   1  2.5  EQUATION    NONE   0.5") || Has(s.trace, "2   2  1.5  EQUATION    NONE   0.5"));
    // The solver wrote the added variables' columns into the store.
    EXPECT_EQ(s.lp.LPColumn[size_t(s.lp.LPRowEnd[1] - 1)], 3);
    EXPECT_EQ(s.lp.LPColumn[size_t(s.lp.LPRowEnd[1])], 5);
    EXPECT_EQ(s.lp.LPColumn[size_t(s.lp.LPRowEnd[2])], 6);
    EXPECT_EQ(s.lp.LPColumn[size_t(s.lp.LPRowEnd[3])], 4);
    EXPECT_EQ(s.lp.LPCoefficient(1, 3), -1);
    EXPECT_EQ(s.lp.LPCoefficient(2, 2), -1);
    EXPECT_EQ(s.lp.LPCoefficient(3, 2), 0);
    // Without a trace the same solution.
    vecr costs{0, 2, 3}, solution, duals;
    extended z = 0;
    EXPECT_TRUE(RunTwoPhaseSimplex(s.lp, 2, 3, s.kinds, costs, z, nullptr, solution, duals).optimal);
    EXPECT_EQ(solution, s.solution);
    EXPECT_EQ(duals, s.duals);
}

TEST(TwoPhaseSimplex, InfeasibleLeavesTheOutputsAlone)
{
    Solve s;
    s.Row(lpGreaterEqual, {{1, 1}, {2, 1}}, 5);
    s.Row(lpLessEqual, {{1, 1}, {2, 1}}, 2);
    s.costs = {0, 1, 1};
    s.Run(2);
    EXPECT_FALSE(s.optimal);
    EXPECT_TRUE(Has(s.trace, "PHASE 1 not completed"));
    EXPECT_TRUE(Has(s.trace, " SUM of artificials  -3"));
    EXPECT_EQ(s.objective, -99);
    EXPECT_EQ(s.solution, vecr{-7});
    EXPECT_EQ(s.duals, vecr{-7});
    EXPECT_EQ(s.costs, (vecr{0, 1, 1}));
}

TEST(TwoPhaseSimplex, UnboundedWritesTheLastBasis)
{
    // min -x1 with x1 - x2 <= 1: x1 grows with x2.
    Solve s;
    s.Row(lpLessEqual, {{1, 1}, {2, -1}}, 1);
    s.costs = {0, -1};
    s.Run(2);
    EXPECT_FALSE(s.optimal);
    EXPECT_TRUE(Has(s.trace, " Phase 2 NOT COMPLETED"));
    EXPECT_NEAR(double(s.solution[1]), 1, 1e-12);
    EXPECT_NEAR(double(s.objective), -1, 1e-12);
    const tsimplexoutcome o = RunTwoPhaseSimplex(s.lp, 2, 1, s.kinds, s.costs, s.objective, &s.trace, s.solution, s.duals);
    EXPECT_TRUE(o.phase2ran && o.unbounded && !o.optimal && !o.infeasible);
}

TEST(TwoPhaseSimplex, AnEmptyCostVectorGivesTheFeasiblePoint)
{
    Solve s;
    s.Row(lpEqual, {{1, 1}, {2, 1}}, 1);
    s.Row(lpEqual, {{1, 2}, {2, -1}}, 0);
    s.Run(2);
    ASSERT_TRUE(s.optimal);
    EXPECT_EQ(s.objective, 0);
    EXPECT_NEAR(double(s.solution[1]), 1.0 / 3, 1e-15);
    EXPECT_NEAR(double(s.solution[2]), 2.0 / 3, 1e-15);
    // Phase 2 prices once and stops.
    EXPECT_EQ(std::count(s.trace.begin(), s.trace.end(), "           C1      C2"), 1);
}

TEST(TwoPhaseSimplex, EqualRatiosAreBrokenByTheInverse)
{
    // x1 enters with the ratio 1 in both rows; the next ratios, inverse entry over pivot entry,
    // are 1 for row 1 and 0 for row 2, so row 2's slack leaves.
    Solve s;
    s.Row(lpLessEqual, {{1, 1}, {2, 1}}, 1);
    s.Row(lpLessEqual, {{1, 2}, {2, 3}}, 2);
    s.costs = {0, -2, -1};
    s.Run(2);
    ASSERT_TRUE(s.optimal);
    EXPECT_NEAR(double(s.objective), -2, 1e-12);
    EXPECT_TRUE(Has(s.trace, "     X4 FROM CONSTRAINT 2 LEAVES THE BASIS"));
}

TEST(TwoPhaseSimplex, ARowStoreOfSixThousandPositions)
{
    // 60 rows of 100 coefficients and a slack: more than the 5000 positions the store once held.
    Solve s;
    const int n = 100, m = 60;
    for (int i = 0; i < m; ++i) {
        std::vector<std::pair<int32_t, extended>> terms;
        for (int j = 1; j <= n; ++j)
            terms.emplace_back(j, extended(1 + (i + j) % 7));
        s.Row(lpLessEqual, terms, 100 + i);
    }
    s.costs.assign(n + 1, -1);
    s.costs[0] = 0;
    s.Run(n);
    EXPECT_GT(s.lp.LastPosition(), 6000);
    ASSERT_TRUE(s.optimal);
    // Feasible, and no worse than putting everything on the cheapest column of row 0.
    for (int i = 1; i <= m; ++i) {
        extended lhs = 0;
        for (int j = 1; j <= n; ++j)
            lhs += s.lp.LPCoefficient(i, j) * s.solution[size_t(j)];
        EXPECT_LE(double(lhs), double(s.lp.LPRightHandSide[size_t(i)]) + 1e-9);
    }
    EXPECT_LT(double(s.objective), -100.0 / 7 + 1e-9);
}

}  // namespace
}  // namespace common
