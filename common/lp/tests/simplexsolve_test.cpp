// The modelling window's entry to the two phases: its outcome flags, the tolerances at their
// edges, the trace on request, and 2000 random programmes against an enumeration of vertices.
#include "common/lp/lpprocs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace common {
namespace simplexsolve_test {

using terms = std::vector<std::pair<int32_t, extended>>;

struct tprogramme {
    tlpproblem lp;
    vecint senses{0};
    vecr c{0};
    int32_t n = 0;
    extended value = -99;
    bool solved = true, infinite = true;
    vecr x{-7};
    std::vector<std::string> trace;

    void Row(int32_t sense, const terms& t, extended rhs)
    {
        lp.AppendRow(sense, t, rhs);
        senses.push_back(sense);
    }
    void Solve(bool withTrace = false)
    {
        SimplexSolve(lp, n, lp.RowCount(), senses, c, value, solved, infinite, x, withTrace ? &trace : nullptr);
    }
};

bool Has(const std::vector<std::string>& trace, const std::string& line)
{
    return std::find(trace.begin(), trace.end(), line) != trace.end();
}

tprogramme RiceAndSoy()
{
    tprogramme p;
    p.n = 2;
    p.c = {0, 0.7L, 0.5L};
    p.Row(lpGreaterEqual, {{1, 3360}, {2, 1120}}, 6720);
    p.Row(lpGreaterEqual, {{1, 15}, {2, 20}}, 90);
    p.Row(lpGreaterEqual, {{1, 0.1L}, {2, 0.3L}}, 0.9L);
    return p;
}

TEST(SimplexSolve, RiceAndSoy)
{
    tprogramme p = RiceAndSoy();
    p.Solve(true);
    ASSERT_TRUE(p.solved);
    EXPECT_FALSE(p.infinite);
    EXPECT_NEAR(double(p.value), 37.0 / 15, 1e-15);
    ASSERT_EQ(p.x.size(), 9u);  // 2 structural, 3 surplus, 3 artificial columns
    EXPECT_NEAR(double(p.x[1]), 2.0 / 3, 1e-15);
    EXPECT_NEAR(double(p.x[2]), 4, 1e-15);
    EXPECT_NEAR(double(p.x[5]), 11.0 / 30, 1e-15);  // the third row's surplus is basic
    EXPECT_EQ(p.c.size(), 9u);                       // the reduced costs replace the costs
    EXPECT_NEAR(double(p.c[1]), 0, 1e-15);
    EXPECT_NEAR(double(p.c[5]), 0, 1e-15);

    // The trace: the initial tableau, then the phases.
    ASSERT_GE(p.trace.size(), 9u);
    EXPECT_EQ(p.trace[0], "");
    EXPECT_EQ(p.trace[1], "     INITIAL TABLEAU");
    EXPECT_EQ(p.trace[2], "     BASE VAR.       VALUE          X1          X2          X3          X4          X5"
                          "          X6          X7          X8");
    EXPECT_EQ(p.trace[3], "    X6  6720.00     3360.00     1120.00       -1.00        0.00        0.00        1.00"
                          "        0.00        0.00");
    EXPECT_EQ(p.trace[6], "    OBJECTIVE      Z");
    EXPECT_EQ(p.trace[7], "   0.70   0.50   0.00   0.00   0.00   0.00   0.00   0.00");
    EXPECT_EQ(p.trace[8], "Artificial -6810.90    0.00   0.00   0.00   0.00   0.00   1.00   1.00   1.00");
    EXPECT_TRUE(Has(p.trace, "PHASE 1 succesvol"));
    EXPECT_TRUE(Has(p.trace, "FINAL SOLUTION"));

    // The same programme through the other entry gives the same columns; without a trace too.
    tprogramme q = RiceAndSoy();
    vecr duals;
    bool optimal = false;
    TwoPhaseSimplex(q.lp, 2, 3, q.senses, q.c, q.value, q.trace, optimal, q.x, duals);
    EXPECT_TRUE(optimal);
    EXPECT_EQ(q.x, p.x);
    EXPECT_EQ(q.trace, p.trace);
    tprogramme r = RiceAndSoy();
    r.trace = {"kept"};
    r.Solve();
    EXPECT_EQ(r.x, p.x);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"kept"}));

    // The trace's numbers follow the process's decimal separator.
    const char separator = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator(',');
    tprogramme comma = RiceAndSoy();
    comma.Solve(true);
    rtl::SetDecimalSeparator(separator);
    ASSERT_GE(comma.trace.size(), 4u);
    EXPECT_EQ(comma.trace[3].substr(0, 27), "    X6  6720,00     3360,00");
}

TEST(SimplexSolve, OutcomesAndTolerances)
{
    // No rows: costs >= 0 give x = 0; a negative cost is unbounded.
    tprogramme none;
    none.n = 2;
    none.c = {0, 1, 0};
    none.Solve();
    EXPECT_TRUE(none.solved);
    EXPECT_FALSE(none.infinite);
    EXPECT_EQ(none.x, (vecr{0, 0, 0}));
    EXPECT_EQ(none.value, 0);
    none.c = {0, 1, -1};
    none.Solve();
    EXPECT_FALSE(none.solved);
    EXPECT_TRUE(none.infinite);

    // Infeasible: neither flag, and the outputs are as they were.
    tprogramme infeasible;
    infeasible.n = 1;
    infeasible.c = {0, 1};
    infeasible.Row(lpGreaterEqual, {{1, 1}}, 5);
    infeasible.Row(lpLessEqual, {{1, 1}}, 2);
    infeasible.Solve(true);
    EXPECT_FALSE(infeasible.solved);
    EXPECT_FALSE(infeasible.infinite);
    EXPECT_EQ(infeasible.value, -99);
    EXPECT_EQ(infeasible.x, (vecr{-7}));
    EXPECT_EQ(infeasible.c, (vecr{0, 1}));
    EXPECT_TRUE(Has(infeasible.trace, "PHASE 1 not completed"));
    EXPECT_TRUE(Has(infeasible.trace, " SUM of artificials  -3"));

    // A reduced cost of -1e-10 is not yet optimal; one just above is.
    for (const extended cost : {-1e-10L, -0.99e-10L}) {
        tprogramme p;
        p.n = 1;
        p.c = {0, cost};
        p.Row(lpLessEqual, {{1, 1}}, 1);
        p.Solve(true);
        EXPECT_TRUE(p.solved);
        EXPECT_EQ(p.x[1], cost == -1e-10L ? 1 : 0) << double(cost);
        for (const std::string& line : p.trace)
            EXPECT_EQ(line.find("PHASE 1"), std::string::npos) << line;
    }
    // An entry of exactly 1e-10 is no pivot: the column is unbounded; above it, it is bounded.
    for (const extended entry : {1e-10L, 1.01e-10L}) {
        tprogramme p;
        p.n = 1;
        p.c = {0, -1};
        p.Row(lpLessEqual, {{1, entry}}, 1);
        p.Solve();
        EXPECT_EQ(p.infinite, entry == 1e-10L) << double(entry);
        EXPECT_EQ(p.solved, entry != 1e-10L) << double(entry);
    }
    // Two equal reduced costs: the lower column enters and stays.
    tprogramme tie;
    tie.n = 2;
    tie.c = {0, -1, -1};
    tie.Row(lpLessEqual, {{1, 1}, {2, 1}}, 3);
    tie.Solve();
    ASSERT_TRUE(tie.solved);
    EXPECT_EQ(tie.x[1], 3);
    EXPECT_EQ(tie.x[2], 0);
}

TEST(SimplexSolve, AnArtificialLeftInTheBasisCannotGrow)
{
    // Phase 1 ends with the artificial of the last row basic at 0; the column entering in phase 2
    // has a negative entry in that row. Passing it over would end at x = (0, 11, 2), value 41,
    // which breaks -x1 + x2 = 15. The only feasible point is (2, 17, 0).
    tprogramme p;
    p.n = 3;
    p.c = {0, 4, 3, 0};
    p.Row(lpGreaterEqual, {{1, -5}, {2, 2}, {3, -4}}, 14);
    p.Row(lpGreaterEqual, {{1, 5}, {2, 0}, {3, 5}}, 10);
    p.Row(lpEqual, {{1, 1}, {2, 1}, {3, 4}}, 19);
    p.Row(lpEqual, {{1, -1}, {2, 1}, {3, 0}}, 15);
    p.Solve();
    ASSERT_TRUE(p.solved);
    EXPECT_NEAR(double(p.value), 59, 1e-12);
    EXPECT_NEAR(double(p.x[1]), 2, 1e-12);
    EXPECT_NEAR(double(p.x[2]), 17, 1e-12);
    EXPECT_NEAR(double(p.x[3]), 0, 1e-12);
    for (size_t j = 6; j <= 9; ++j)
        EXPECT_NEAR(double(p.x[j]), 0, 1e-12) << j;  // no artificial is left above 0
}

// ---------------------------------------------------------------- the oracle

struct trandom {
    int32_t n = 0;
    std::vector<std::vector<extended>> rows;  // coefficients 1..n, then the right-hand side
    vecint senses;                            // per row, sorted >=, =, <=
    vecr c;                                   // 1..n
};

enum class toutcome { Solved, Unbounded, Infeasible };

// Solves the square system; false when it is singular.
bool SolveSquare(std::vector<std::vector<extended>> a, std::vector<extended> b, std::vector<extended>& x)
{
    const size_t n = b.size();
    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[pivot][k]))
                pivot = i;
        if (std::fabs(a[pivot][k]) < 1e-12L)
            return false;
        std::swap(a[k], a[pivot]);
        std::swap(b[k], b[pivot]);
        for (size_t i = k + 1; i < n; ++i) {
            const extended f = a[i][k] / a[k][k];
            for (size_t j = k; j < n; ++j)
                a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    x.assign(n, 0);
    for (size_t k = n; k-- > 0;) {
        extended s = b[k];
        for (size_t j = k + 1; j < n; ++j)
            s -= a[k][j] * x[j];
        x[k] = s / a[k][k];
    }
    return true;
}

// The least objective over every vertex of the programme inside the box [0, box]^n; false when
// no vertex is feasible.
bool BestVertex(const trandom& p, extended box, extended& best)
{
    // All constraints as a·x (sense) b: the rows, x_j >= 0 and x_j <= box.
    struct tconstraint {
        std::vector<extended> a;
        extended b;
        int32_t sense;
    };
    std::vector<tconstraint> all;
    for (size_t i = 0; i < p.rows.size(); ++i)
        all.push_back({std::vector<extended>(p.rows[i].begin(), p.rows[i].end() - 1), p.rows[i].back(), p.senses[i]});
    for (int32_t j = 0; j < p.n; ++j) {
        std::vector<extended> unit(size_t(p.n), 0);
        unit[size_t(j)] = 1;
        all.push_back({unit, 0, lpGreaterEqual});
        all.push_back({unit, box, lpLessEqual});
    }
    bool found = false;
    const size_t m = all.size();
    // Every choice of n constraints made tight.
    std::vector<bool> chosen(m, false);
    std::fill(chosen.end() - p.n, chosen.end(), true);
    do {
        std::vector<std::vector<extended>> a;
        std::vector<extended> b;
        for (size_t i = 0; i < m; ++i)
            if (chosen[i]) {
                a.push_back(all[i].a);
                b.push_back(all[i].b);
            }
        std::vector<extended> x;
        if (!SolveSquare(a, b, x))
            continue;
        bool feasible = true;
        for (const tconstraint& k : all) {
            extended lhs = 0;
            for (int32_t j = 0; j < p.n; ++j)
                lhs += k.a[size_t(j)] * x[size_t(j)];
            const extended slack = lhs - k.b, tol = 1e-9L * (1 + std::fabs(k.b));
            if ((k.sense == lpGreaterEqual && slack < -tol) || (k.sense == lpLessEqual && slack > tol) ||
                (k.sense == lpEqual && std::fabs(slack) > tol))
                feasible = false;
        }
        if (!feasible)
            continue;
        extended z = 0;
        for (int32_t j = 0; j < p.n; ++j)
            z += p.c[size_t(j) + 1] * x[size_t(j)];
        if (!found || z < best)
            best = z;
        found = true;
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    return found;
}

toutcome Oracle(const trandom& p, extended& value)
{
    extended near = 0, far = 0;
    if (!BestVertex(p, 1e6L, near))
        return toutcome::Infeasible;
    BestVertex(p, 1e7L, far);
    value = near;
    return std::fabs(far - near) > 1e-6L * (1 + std::fabs(near)) ? toutcome::Unbounded : toutcome::Solved;
}

TEST(SimplexSolve, AgreesWithTheVerticesOfRandomProgrammes)
{
    std::mt19937 random(144);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    int outcomes[3] = {0, 0, 0};
    for (int round = 0; round < 2000; ++round) {
        trandom p;
        p.n = uniform(2, 3);
        p.c.assign(size_t(p.n) + 1, 0);
        for (int32_t j = 1; j <= p.n; ++j)
            p.c[size_t(j)] = uniform(-5, 5);
        for (const int32_t sense : {lpGreaterEqual, lpEqual, lpLessEqual}) {
            const int count = uniform(0, sense == lpEqual ? 2 : 4);
            for (int k = 0; k < count; ++k) {
                std::vector<extended> row;
                for (int32_t j = 0; j < p.n; ++j)
                    row.push_back(uniform(-5, 5));
                row.push_back(uniform(0, 20));
                p.rows.push_back(row);
                p.senses.push_back(sense);
            }
        }
        extended want = 0;
        const toutcome expected = Oracle(p, want);
        ++outcomes[int(expected)];

        tprogramme s;
        s.n = p.n;
        s.c = p.c;
        for (size_t i = 0; i < p.rows.size(); ++i) {
            terms t;
            for (int32_t j = 0; j < p.n; ++j)
                t.push_back({j + 1, p.rows[i][size_t(j)]});
            s.Row(p.senses[i], t, p.rows[i].back());
        }
        s.Solve();
        const toutcome got = s.solved ? toutcome::Solved : s.infinite ? toutcome::Unbounded : toutcome::Infeasible;
        ASSERT_EQ(int(got), int(expected)) << "round " << round;
        if (got == toutcome::Solved) {
            ASSERT_NEAR(double(s.value), double(want), 1e-9) << "round " << round;
        }
    }
    // Every outcome occurs often enough to mean something.
    for (const int count : outcomes)
        EXPECT_GT(count, 100);
}

}  // namespace simplexsolve_test
}  // namespace common
