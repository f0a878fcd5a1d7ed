// The support enumeration of the mixed-strategy search and its programmes.
#include "stats/modules/games/mixedsearch.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/lp/lpprocs.h"
#include "stats/modules/games/gametree.h"

namespace stats {

namespace {

// Builds two-player games from payoff tables and searches their normal form for mixed equilibria.
// Run walks pairs of support sizes and, for each, the subsets of the players' undominated
// strategies; PreTest drops pairs early, and Solve turns a remaining pair into a linear programme
// and keeps the mixed point it yields in found_. Payoffs are read from the tree's payoff table by
// profile number, so the strategies must already be numbered, the normal form computed and the
// strategies reduced, in the order SimultaneousGameTree follows.
class tsearch {
public:
    explicit tsearch(tgamesboom& t) : t_(t), p1_(*t.players[1]), p2_(*t.players[2]) {}

    std::vector<std::unique_ptr<tlosop>> Run();

private:
    rtl::extended A(int32_t i, int32_t j) const { return Payoff(i, j)[1]; }
    rtl::extended B(int32_t i, int32_t j) const { return Payoff(i, j)[2]; }
    // A profile number is the sum of each player's strategy times its place. With 3 strategies for
    // player 2 the places are 3 and 1, so i = 1, j = 2 reads entry 1 * 3 + 2 = 5. Both arguments
    // are strategy numbers, not positions in an undominated list.
    const trealmat& Payoff(int32_t i, int32_t j) const
    {
        return t_.payofftable[size_t(i * p1_.profileplace + j * p2_.profileplace)];
    }
    // False when a strategy of S1 is strictly worse for player 1 than every other one of S1
    // against every column of L (always with a single strategy in S1).
    bool PreTest(const std::vector<int32_t>& s1, const std::vector<int32_t>& columns) const;
    void Solve(const std::vector<int32_t>& s1, const std::vector<int32_t>& s2, const std::vector<int32_t>& l2);

    tgamesboom& t_;
    tspeler& p1_;
    tspeler& p2_;
    common::tlpproblem lp_;
    std::vector<std::unique_ptr<tlosop>> found_;
};

bool tsearch::PreTest(const std::vector<int32_t>& s1, const std::vector<int32_t>& columns) const
{
    for (int32_t a : s1) {
        // Stays true only while every other strategy of the support beats a strictly in every
        // column. If a earns (1, 2) and b earns (3, 2), the tie in the second column already
        // clears it.
        bool worse = true;
        for (int32_t b : s1) {
            if (b == a)
                continue;
            for (int32_t j : columns)
                if (!(A(b, j) > A(a, j))) {
                    worse = false;
                    break;
                }
            if (!worse)
                break;
        }
        if (worse)
            return false;
    }
    return true;
}

void tsearch::Solve(const std::vector<int32_t>& s1, const std::vector<int32_t>& s2, const std::vector<int32_t>& l2)
{
    const int32_t n1 = int32_t(s1.size()), n2 = int32_t(s2.size());
    // Variables count from 1: the probabilities of s1, those of s2, then the two expected payoffs.
    // Supports of 2 and 3 strategies give 1-2, 3-5, 6 and 7, so n is 7.
    const int32_t n = n1 + n2 + 2, e1 = n1 + n2 + 1, e2 = n1 + n2 + 2;
    lp_ = common::tlpproblem();
    lp_.ZeroPositions(100);
    // Entry 0 is a filler, so the kind of the first row sits at index 1; the lambda below appends
    // to both containers to keep them in step.
    common::vecint kinds{0};
    using terms = std::vector<std::pair<int32_t, rtl::extended>>;
    auto row = [&](int32_t kind, const terms& t, rtl::extended rhs) {
        lp_.AppendRow(kind, t, rhs);
        kinds.push_back(kind);
    };
    terms t;
    for (int32_t k = 1; k <= n1; ++k)
        t.emplace_back(k, 1);
    row(common::lpEqual, t, 1);
    t.clear();
    for (int32_t k = 1; k <= n2; ++k)
        t.emplace_back(n1 + k, 1);
    row(common::lpEqual, t, 1);
    // Player 1 indifferent among its support, player 2 among its own: zeros stored as they are.
    auto rowagainst = [&](int32_t a, bool skipzeros) {
        // The row is the payoff of a against player 2's mixture, minus e1. With right-hand side 0,
        // an equality makes a earn exactly e1 and a less-or-equal row makes it earn at most e1.
        terms r;
        for (int32_t k = 0; k < n2; ++k)
            if (!skipzeros || A(a, s2[size_t(k)]) != 0)
                r.emplace_back(n1 + 1 + k, A(a, s2[size_t(k)]));
        r.emplace_back(e1, -1);
        return r;
    };
    auto columnagainst = [&](int32_t j, bool skipzeros) {
        terms r;
        for (int32_t k = 0; k < n1; ++k)
            if (!skipzeros || B(s1[size_t(k)], j) != 0)
                r.emplace_back(1 + k, B(s1[size_t(k)], j));
        r.emplace_back(e2, -1);
        return r;
    };
    for (int32_t a : s1)
        row(common::lpEqual, rowagainst(a, false), 0);
    for (int32_t j : s2)
        row(common::lpEqual, columnagainst(j, false), 0);
    // No strategy outside a support pays its player more.
    auto contains = [](const std::vector<int32_t>& v, int32_t s) {
        for (int32_t x : v)
            if (x == s)
                return true;
        return false;
    };
    for (int32_t a : p1_.undominated)
        if (!contains(s1, a))
            row(common::lpLessEqual, rowagainst(a, false), 0);
    for (int32_t j : l2)
        if (!contains(s2, j))
            row(common::lpLessEqual, columnagainst(j, true), 0);

    // No costs are filled in: the rows alone decide whether the pair has a solution.
    common::vecr costs, solution, duals;
    rtl::extended objective = 0;
    // Nobody reads the trace of these programmes, and writing it is most of their cost.
    if (!common::RunTwoPhaseSimplex(lp_, n, lp_.RowCount(), kinds, costs, objective, nullptr, solution, duals).optimal)
        return;
    // A point whose probabilities all lie within 1e-15 of 0 or 1 is a pure profile and is dropped;
    // one fractional probability on either side keeps it.
    bool mixed = false;
    for (int32_t k = 1; k <= n1 + n2; ++k) {
        const rtl::extended v = solution[size_t(k)];
        if (std::fabs(v) > 1e-15L && std::fabs(v - 1) > 1e-15L)
            mixed = true;
    }
    if (!mixed)
        return;
    auto r = std::make_unique<tlosop>();
    r->payoffs[1] = solution[size_t(e1)];
    r->payoffs[2] = solution[size_t(e2)];
    r->marks = {false, true, true};
    r->probabilities1.assign(size_t(std::max(p1_.strategycount, 0)), 0);
    r->probabilities2.assign(size_t(std::max(p2_.strategycount, 0)), 0);
    // The solution is ordered by position in the support, the result by strategy number: with s1 =
    // {0, 3}, variable 2 goes to entry 3.
    for (int32_t k = 0; k < n1; ++k)
        if (s1[size_t(k)] >= 0 && size_t(s1[size_t(k)]) < r->probabilities1.size())
            r->probabilities1[size_t(s1[size_t(k)])] = solution[size_t(1 + k)];
    for (int32_t k = 0; k < n2; ++k)
        if (s2[size_t(k)] >= 0 && size_t(s2[size_t(k)]) < r->probabilities2.size())
            r->probabilities2[size_t(s2[size_t(k)])] = solution[size_t(n1 + 1 + k)];
    found_.push_back(std::move(r));
}

std::vector<std::unique_ptr<tlosop>> tsearch::Run()
{
    const std::vector<int32_t>& u1 = p1_.undominated;
    const std::vector<int32_t>& u2 = p2_.undominated;
    const int32_t m1 = int32_t(u1.size()), m2 = int32_t(u2.size());
    // The enumerator of player 1 has to hang on the player, because StrictlyBestAgainstSupport
    // reads the current support from there.
    p1_.support = std::make_unique<t_k_uit_n>(m1);
    p2_.support = std::make_unique<t_k_uit_n>(m2);
    // Pairs (s1, s2) with s2 - s1 = i: (2, 2), (3, 3), ..., then (1, 2), (2, 3), ..., never s1 > s2.
    for (int32_t i = 0; i <= std::max(m1, m2); ++i)
        for (int32_t d = i; d <= m1 + m2; ++d) {
            // The sizes are whole numbers only when d - i is even: i = 1, d = 5 gives the pair (2,
            // 3).
            if ((d - i) % 2 != 0)
                continue;
            const int32_t s1 = (d - i) / 2, s2 = d - s1;
            if (s1 < 1 || s2 < 1 || s1 + s2 < 3 || s1 > m1 || s2 > m2)
                continue;
            t_k_uit_n& sup1 = *p1_.support;
            sup1.First(s1);
            do {
                std::vector<int32_t> S1;
                // The enumerator yields positions in u1, while the payoff table is addressed by
                // strategy number.
                for (int32_t pos : sup1.ChosenPositions())
                    S1.push_back(u1[size_t(pos)]);
                std::vector<int32_t> L2;
                for (int32_t k : u2)
                    if (!t_.StrictlyBestAgainstSupport(2, k))
                        L2.push_back(k);
                // In a do-while, continue still evaluates the condition, so sup1 moves on to its
                // next subset. The size check also keeps sup2 from being asked for more entries
                // than L2 has.
                if (int32_t(L2.size()) < s2 || !PreTest(S1, L2))
                    continue;
                t_k_uit_n sup2(int32_t(L2.size()));
                sup2.First(s2);
                do {
                    std::vector<int32_t> S2;
                    for (int32_t pos : sup2.ChosenPositions())
                        S2.push_back(L2[size_t(pos)]);
                    if (PreTest(S1, S2))
                        Solve(S1, S2, L2);
                } while (sup2.Next());
            } while (sup1.Next());
        }
    // The results are moved out, so one search object serves a single Run.
    return std::move(found_);
}

}  // namespace

std::vector<std::unique_ptr<tlosop>> MixedStrategies(tgamesboom& tree)
{
    // Players are indexed from 1, so two of them make a vector of 3. The table is empty when
    // ComputeNormalForm found that the game did not fit. This must come before the tsearch
    // constructor, which dereferences players 1 and 2.
    if (tree.players.size() != 3 || tree.payofftable.empty())
        return {};
    tsearch search(tree);
    return search.Run();
}

std::unique_ptr<tgamesboom> SimultaneousGameTree(const std::vector<std::vector<std::string>>& a,
                                                 const std::vector<std::vector<std::string>>& b)
{
    auto t = std::make_unique<tgamesboom>(true);
    t->root->playernumber = 1;
    std::vector<tgamestak*> answers;
    for (size_t i = 0; i < a.size(); ++i) {
        tgamestak* n = t->root->AddChild("R" + std::to_string(i + 1));
        n->playernumber = 2;
        answers.push_back(n);
        for (size_t j = 0; j < a[i].size(); ++j) {
            tgamestak* e = n->AddChild("C" + std::to_string(j + 1));
            e->payoffs.resize(3);
            e->payoffs[0].SetText("0");
            e->payoffs[1].SetText(a[i][j]);
            // The shape of the tree follows a alone; an entry that b lacks counts as 0.
            e->payoffs[2].SetText(i < b.size() && j < b[i].size() ? b[i][j] : std::string("0"));
        }
    }
    // Player 2's nodes are one information set: it does not see the row.
    for (tgamestak* n : answers)
        for (tgamestak* m : answers)
            if (n != m)
                n->links.push_back(m);
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    // The order matters: ComputeNormalForm needs the place values set here, and ReduceStrategies
    // returns at once without a valid normal form.
    t->PrepareStrategies();
    t->ComputeNormalForm();
    t->ReduceStrategies();
    return t;
}

}  // namespace stats
