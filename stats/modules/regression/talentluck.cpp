/*
 * Simulates two scores per person from one talent and two separate draws of luck, then summarises
 * how the scores relate. regressiegemiddelde does the whole run: it draws the persons, computes r
 * and both regression lines, sorts the persons by each key through SortPersonIndex, and builds
 * ranks and group tables from those orders. Each stage reads what the earlier ones stored, so
 * their order matters. ShowModelEquations stands apart and works from the parameters alone.
 */
#include "stats/modules/regression/talentluck.h"

#include <cmath>
#include <utility>

#include "stats/app/globals.h"
#include "stats/modules/regression/regressionlines.h"
#include "stats/numerics/axisscale.h"

namespace stats {

extended PersonKey(const tscoreperson& p, int key) {
    switch (key) {
        case KeyScore1: return p.score1;
        case KeyScore2: return p.score2;
        case KeyLuck1: return p.luck1;
        case KeyLuck2: return p.luck2;
        default: return p.talent;
    }
}

std::optional<tmodelequations> ShowModelEquations(extended muT, extended sT, extended muL, extended sL) {
    // Written as a negated test so that a NaN spread is refused too.
    if (!(sT > 0 && sL > 0)) return std::nullopt;
    tmodelequations m;
    // The share of talent in the variance of a score. Spreads 10 and 15 give 100 / 325 = 0.3077;
    // with means of 40 and 40 the constant is 80 * 0.6923 = 55.38, so the line passes through (80,
    // 80). The cut at 0 made in the simulation is not part of this.
    m.rho = sT * sT / (sT * sT + sL * sL);
    const extended c = (muT + muL) * (1 - m.rho);
    m.label20 = rtl::Format("r = %.4f", {m.rho});
    m.label26 = LineEquation("score2", "score1", m.rho, c);
    m.label27 = LineEquation("score1", "score2", m.rho, c);
    m.rhosquared = rtl::Format("{\\rho} {\\sup 2} = %.4f", {m.rho * m.rho});
    return m;
}

void SortPersonIndex(const std::array<tscoreperson, PersonCount>& persons, int key, int first, int last,
                     std::array<int, PersonCount>& order) {
    auto k = [&](int position) { return PersonKey(persons[size_t(order[size_t(position)])], key); };
    // The pivot is a copied key, so swaps cannot change it. Both scans stop at keys equal to it,
    // which keeps them inside the range. The range must hold at least one element, and persons
    // with equal keys end in no particular order.
    const extended pivot = k((first + last) / 2);
    int i = first, j = last;
    do {
        while (k(i) < pivot) ++i;
        while (pivot < k(j)) --j;
        // Swapping even when i equals j moves both indexes on, so the loop ends. Keys 3, 1, 2 have
        // pivot 1: one swap gives 1, 3, 2, and only the last two remain to be sorted.
        if (i <= j) {
            std::swap(order[size_t(i)], order[size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (first < j) SortPersonIndex(persons, key, first, j, order);
    if (i < last) SortPersonIndex(persons, key, i, last, order);
}

void ttalentluck::regressiegemiddelde() {
    constexpr extended n = PersonCount;
    extended s1 = 0, s2 = 0, s12 = 0, q1 = 0, q2 = 0;
    bool ok = true;
    for (tscoreperson& p : personen) {
        p.talent = std::max(RandomNormal(ok, muT, sT), extended(0));
        p.luck1 = std::max(RandomNormal(ok, muL, sL), extended(0));
        p.luck2 = std::max(RandomNormal(ok, muL, sL), extended(0));
        // A spread of 0 draws nothing: every value is the mean.
        if (!(sT > 0)) p.talent = std::max(muT, extended(0));
        if (!(sL > 0)) p.luck1 = p.luck2 = std::max(muL, extended(0));
        p.score1 = p.talent + p.luck1;
        p.score2 = p.talent + p.luck2;
        s1 += p.score1;
        s2 += p.score2;
        s12 += p.score1 * p.score2;
        q1 += p.score1 * p.score1;
        q2 += p.score2 * p.score2;
    }
    const extended c = n * s12 - s1 * s2;
    const extended v1 = n * q1 - s1 * s1, v2 = n * q2 - s2 * s2;
    // Besides returning the text both captions start with, this sets r and the coefficients, so it
    // must run before LinesDefined is asked.
    const std::string slopes = [&] {
        if (v1 > 0 && v2 > 0) {
            r = c / std::sqrt(v1 * v2);
            b21 = c / v1;
            a21 = s2 / n - b21 * s1 / n;
            b12 = c / v2;
            a12 = s1 / n - b12 * s2 / n;
            return rtl::Format("r = %.4f      r\xB2= %.4f    ", {r, r * r});
        }
        // All scores of an attempt equal: no correlation and no lines.
        r = b21 = a21 = b12 = a12 = MissingReal;
        return std::string("r = ..      r\xB2= ..    ");
    }();
    if (LinesDefined()) {
        t21 = slopes + LineEquation("score2", "score1", b21, a21);
        t12 = b12 != 0 ? slopes + LineEquation("score1", "score2", b12, a12) : slopes;
        tr = rtl::Format("r = %.4f      r\xB2= %.4f", {r, r * r});
    } else {
        t21 = t12 = slopes;
        tr = "r = ..      r\xB2= ..";
    }
    for (int key = 0; key < 5; ++key) {
        auto& order = orders[size_t(key)];
        // The sort only permutes what it finds, so every person's index must be there first.
        for (int i = 0; i < PersonCount; ++i) order[size_t(i)] = i;
        SortPersonIndex(personen, key, 0, PersonCount - 1, order);
    }
    for (int i = 0; i < PersonCount; ++i) {
        // Ranks are the inverse of the order, counted from 0 for the lowest: if person 17 stands
        // first by score 1, rank1[17] is 0.
        rank1[size_t(orders[KeyScore1][size_t(i)])] = i;
        rank2[size_t(orders[KeyScore2][size_t(i)])] = i;
    }
    largest = std::max(personen[size_t(orders[KeyScore1][PersonCount - 1])].score1,
                       personen[size_t(orders[KeyScore2][PersonCount - 1])].score2);

    constexpr int g = PersonCount / 3;
    for (int by = 0; by < 2; ++by) {
        tgrouptable& t = groups[size_t(by)];
        t = {};
        const auto& order = orders[size_t(by == 0 ? KeyScore1 : KeyScore2)];
        for (int k = 0; k < PersonCount; ++k) {
            const tscoreperson& p = personen[size_t(order[size_t(k)])];
            // Positions 0 .. 99 go to row 0, 100 .. 199 to row 1 and the rest to row 2. The sizes
            // and means below assume groups of exactly g, so PersonCount must stay a multiple of
            // 3.
            tgrouprow& row = t[size_t(std::min(k / g, 2))];
            // Tells whether the other attempt went lower than the one sorted by. A tie counts as
            // higher in the first table and lower in the second, so each person falls in opposite
            // columns of the two tables: scores 70 and 80 are higher by score 1, lower by score 2.
            const bool lower = by == 0 ? p.score2 < p.score1 : p.score1 <= p.score2;
            (lower ? row.lower : row.higher) += 1;
            row.mean1 += p.score1;
            row.mean2 += p.score2;
        }
        tgrouprow& total = t[3];
        for (int i = 0; i < 3; ++i) {
            tgrouprow& row = t[size_t(i)];
            row.size = g;
            total.lower += row.lower;
            total.higher += row.higher;
            total.size += row.size;
            // At this point mean1 and mean2 still hold sums. The total must take them before the
            // division by g, and is itself divided by 3 * g = 300 after the loop.
            total.mean1 += row.mean1;
            total.mean2 += row.mean2;
            row.mean1 /= g;
            row.mean2 /= g;
            row.difference = row.mean2 - row.mean1;
        }
        total.mean1 = total.mean1 / 3 / g;
        total.mean2 = total.mean2 / 3 / g;
        total.difference = total.mean2 - total.mean1;
    }
}

}  // namespace stats
