/*
 * Models two firms that share a market whose price falls linearly with their joint production, and
 * writes out the derivation of the equilibrium. The setters change an input and then run
 * calculaties, which recomputes the derived values; code that assigns x or y directly has to call
 * it too. DerivationLines fills the supplied templates from that state. AddFormattedText is
 * independent of the model and splits a marked line into runs of normal, subscript and superscript
 * text.
 */
#include "stats/modules/experiments/cournot.h"

#include <algorithm>
#include <cmath>

#include "stats/app/numbertext.h"

namespace stats {

namespace {

// The moves of a production that show the tendencies, and the difference that counts as none.
constexpr extended TendencyStep = 0.001L;
// At the top of a profit curve with A = Q0, a step of 0.001 loses 0.000001. That is above this
// threshold, so both directions show as falling there.
constexpr extended TendencyFlat = 1e-9L;

int Tendency(extended moved, extended now) {
    if (std::fabs(moved - now) < TendencyFlat) return TendencyEqual;
    return moved > now ? TendencyRises : TendencyFalls;
}

// The text a formula shows for a fraction: exact ones with the sign at the digits ('-8/3x'),
// the others as MakeText wrote them.
std::string FormulaText(const tbreuk& f) { return f.exact ? PlainFractionText(f) : f.displaytext; }

}  // namespace

const char* TendencySign(int tendency) {
    switch (tendency) {
        case TendencyFalls: return "-";
        case TendencyEqual: return "=";
        default: return "+";
    }
}

tcournot::tcournot() {
    // Fraction sets exact on each call but does not touch valid, so valid is set here once.
    for (tbreuk* f : {&b, &minus2b, &xfraction, &yfraction}) {
        f->exact = true;
        f->valid = true;
    }
    calculaties();
}

void tcournot::Fraction(tbreuk& f, int64_t numerator, int64_t denominator) {
    // Every step here fits 32 bits for the inputs the window allows; should one not, the fraction
    // shows its value instead of a wrapped numerator.
    f.value = denominator != 0 ? extended(numerator) / extended(denominator) : 0;
    // When this is false the numerator and denominator keep their earlier contents, so readers
    // must check exact before using them.
    f.exact = denominator != 0 && numerator >= INT32_MIN && numerator <= INT32_MAX && denominator >= INT32_MIN &&
              denominator <= INT32_MAX;
    if (f.exact) {
        f.numerator = int32_t(numerator);
        f.denominator = int32_t(denominator);
        f.Reduce();
    }
    f.MakeText(false);
}

// Takes y before x. It overwrites Q, P, TC1 and TC2 as well as the two results, and needs K to be
// current.
void tcournot::ProfitsAt(extended aty, extended atx, extended& p1, extended& p2) {
    Q = atx + aty;
    P = K * Q + A;
    TC1 = c1 * atx;
    TC2 = c2 * aty;
    p1 = atx * P - TC1;
    p2 = aty * P - TC2;
}

// The order matters: b comes first because minus2b and the equilibrium fractions use its reduced
// numerator and denominator, and K must be set before any profit is computed.
void tcournot::calculaties() {
    Fraction(b, A, Q0);
    bvalue = b.exact ? extended(b.numerator) / extended(b.denominator) : b.value;
    Fraction(minus2b, -2 * int64_t(b.numerator), b.denominator);
    K = -extended(A) / extended(Q0);

    ProfitsAt(y, x, profit1, profit2);
    extended p1 = 0, p2 = 0;
    // Each probe moves one firm's production while the other's stays fixed, and compares that
    // firm's own profit: p1 for x, p2 for y.
    ProfitsAt(y, x + TendencyStep, p1, p2);
    xplus = Tendency(p1, profit1);
    ProfitsAt(y, x - TendencyStep, p1, p2);
    xminus = Tendency(p1, profit1);
    ProfitsAt(y + TendencyStep, x, p1, p2);
    yplus = Tendency(p2, profit2);
    ProfitsAt(y - TendencyStep, x, p1, p2);
    yminus = Tendency(p2, profit2);
    // Q, P and the costs belong to the current productions again.
    ProfitsAt(y, x, p1, p2);

    const extended J = extended(A) - c1, D = extended(A) - c2;
    // Setting both marginal profits to zero gives 2Kx + Ky = -J and Kx + 2Ky = -D, solved here.
    // With A = 100, Q0 = 50, c1 = 10 and c2 = 20, K is -2, J is 90 and D is 80, so x = 100 / 6 and
    // y = 70 / 6.
    ystar = (J - 2 * D) / (3 * K);
    xstar = (D - 2 * J) / (3 * K);

    const int64_t bn = b.numerator, bd = b.denominator;
    // The same solutions as fractions, with b = -K written as bn / bd. In the example above b is 2
    // / 1, which gives y = 35/3 and x = 50/3 after reduction.
    Fraction(yfraction, (2 * (int64_t(A) - c2) + c1 - A) * bd, 3 * bn);
    Fraction(xfraction, (2 * (int64_t(A) - c1) + c2 - A) * bd, 3 * bn);

    // Where each firm's best-response line meets the axes. In the example firm 1 produces 22.5
    // when y is 0 and nothing once y reaches 45.
    firm1x = -J / (2 * K);
    firm1y = -J / K;
    firm2y = -D / (2 * K);
    firm2x = -D / K;
}

// xstar and ystar do not depend on x and y, so the recalculation leaves the equilibrium where it
// is and refreshes the profits and tendencies there.
void tcournot::EquilibriumArrows() {
    x = xstar;
    y = ystar;
    calculaties();
}

bool tcournot::SetA(int32_t value) {
    // Rejecting values <= 0 here and in SetQ0 keeps K negative, so the divisions by K and by b's
    // numerator stay defined. False means that nothing was changed or recomputed.
    if (value == A || value <= 0) return false;
    A = value;
    calculaties();
    return true;
}

bool tcournot::SetQ0(int32_t value) {
    if (value == Q0 || value <= 0) return false;
    Q0 = value;
    calculaties();
    return true;
}

void tcournot::SetCosts(int32_t cost1, int32_t cost2) {
    c1 = std::clamp(cost1, -CournotCostLimit, CournotCostLimit);
    c2 = std::clamp(cost2, -CournotCostLimit, CournotCostLimit);
    calculaties();
}

std::string tcournot::SlopeText() const {
    // A slope of 1 is left out, so the formula shows q without a factor.
    if (b.exact && b.numerator == 1 && b.denominator == 1) return "";
    return FormulaText(b);
}

std::string tcournot::CostLabel1() const { return rtl::Format("TC1 = %dx ", {c1}); }
std::string tcournot::CostLabel2() const { return rtl::Format("TC2 = %dy ", {c2}); }

std::string tcournot::PriceFormula() const { return rtl::Format("p = %d - %s q ", {A, SlopeText()}); }

std::string tcournot::PriceFormulaDecimal() const {
    // A whole slope already appears in full in PriceFormula, so there is no decimal variant.
    if (b.exact && b.denominator == 1) return "";
    return rtl::Format("p = %d - %s q", {A, StripTrailingZeros(rtl::Format("%.3f", {bvalue}))});
}

// The integer division gives the first multiple of 25 above Q0: 49 gives 50, and 50 gives 75.
int32_t tcournot::ProductionAxisMaximum() const { return (Q0 + 25) / 25 * 25; }

// ---------------------------------------------------------------- the derivation

std::vector<tderivationline> DerivationLines(const tcournot& m, const tcournotderivationtexts& t) {
    // An empty coefficient gets no gap, or a slope of 1 would leave a stray space.
    auto gap = [&t](std::string coefficient) { return coefficient.empty() ? coefficient : coefficient + t.coefficientgap; };
    const std::string S = gap(m.SlopeText()), M = gap(FormulaText(m.minus2b));
    // The same differences as in calculaties, kept as integers for the templates.
    const int32_t J = m.A - m.c1, D = m.A - m.c2;
    using rtl::Format;
    // The arguments follow the placeholders of each template, so a template and its argument list
    // must change together.
    std::vector<tderivationline> lines = {
        {Format(t.production, {1, "x"})},
        {Format(t.production, {2, "y"})},
        {Format(t.price, {m.A, S})},
        {""},
        {Format(t.profit1, {1, m.A, S, m.c1})},
        {Format(t.expanded1, {m.A, S, S, m.c1})},
        {Format(t.collected1, {S, S, J})},
        {""},
        {Format(t.profit2, {2, m.A, S, m.c2})},
        {Format(t.expanded2, {m.A, S, S, m.c2})},
        {Format(t.collected2, {S, S, D})},
        {""},
        {Format(t.derivative1, {1, "x", M, S, J})},
        {Format(t.derivative2, {2, "y", M, S, D})},
        {""},
        {t.system},
        {Format(t.equation1, {M, S, J})},
        {Format(t.equation2, {M, S, D})},
        {""},
        {t.solution, false},
        {t.xnash + FormulaText(m.xfraction)},
        {t.ynash + FormulaText(m.yfraction)},
    };
    return lines;
}

// "x{\sub 1} = 3" becomes "x" normal, "1" subscript and " = 3" normal. The result holds at least
// one run, since an empty first piece is kept; a line that opens with a mark therefore starts with
// an empty normal run.
std::vector<ttextrun> AddFormattedText(const std::string& line) {
    std::vector<ttextrun> runs;
    auto add = [&](std::string text, int style) {
        if (!runs.empty() && text.empty()) return;
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += text;  // a dropped mark leaves one run, not two
        else
            runs.push_back({std::move(text), style});
    };
    size_t pos = 0;
    while (true) {
        const size_t cut = line.find("{\\", pos);
        if (cut == std::string::npos) {
            add(line.substr(pos), DerivationNormalStyle);
            break;
        }
        add(line.substr(pos, cut - pos), DerivationNormalStyle);
        const size_t rest = cut + 2;
        const bool sub = line.compare(rest, 4, "sub ") == 0;
        const bool sup = !sub && line.compare(rest, 3, "sup") == 0;
        if (!sub && !sup) {
            // The closing brace of an unknown mark is not searched for and stays in the text: "{\b
            // x}" gives "b x}".
            pos = rest;  // the mark goes, the rest is ordinary text
            continue;
        }
        size_t close = line.find('}', rest);
        // An unclosed mark extends to the end of the line.
        if (close == std::string::npos) close = line.size();
        // "sup" is meant to be followed by one blank: its text starts at the fifth character.
        const size_t from = std::min(rest + 4, close);
        // from is capped at close, so an empty "{\sup}" yields no text instead of a wrapped
        // length.
        add(line.substr(from, close - from), sub ? DerivationSubscriptStyle : DerivationSuperscriptStyle);
        if (close >= line.size()) break;
        pos = close + 1;
    }
    return runs;
}

}  // namespace stats
