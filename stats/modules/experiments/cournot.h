// The Cournot duopoly of module 5031: two firms sell one product; the price falls linearly with
// their joined production (from A at none to 0 at Q0) and each pays a constant cost per unit.
// The model gives prices, profits, how each profit moves when its firm changes its production a
// little, both best-response lines and the Nash equilibrium, as reals and as exact fractions; and
// the window's derivation of that equilibrium in words, line by line, with its small markup for
// subscripts and superscripts. Plain C++: the window (ui/cournotform.h) owns one and draws it
// with cournotdraw.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/numerics/fractions.h"

namespace stats {

using rtl::extended;

inline constexpr int CournotModuleCode = 5031;
inline constexpr int CournotHelpContext = 250;
// The cost edits' range: with A and Q0 kept to what a drag on the screen can reach, every
// integer step of the model stays far inside 32 bits.
inline constexpr int32_t CournotCostLimit = 100000;

// How a firm's profit changes when its own production moves a little.
enum ttendency : int { TendencyFalls = 0, TendencyEqual = 1, TendencyRises = 2 };
// "-", "=" or "+".
const char* TendencySign(int tendency);

class tcournot {
public:
    // The defaults: A = Q0 = 15, c1 = c2 = 3, x = y = 5, the four fractions exact; computed.
    tcournot();

    // Inputs.
    int32_t A = 15;   // price at joined production 0, > 0
    int32_t Q0 = 15;  // joined production at which the price is 0, > 0
    int32_t c1 = 3, c2 = 3;
    extended x = 5, y = 5;

    // Results of calculaties.
    tbreuk b;          // A / Q0, reduced
    extended bvalue = 1;
    tbreuk minus2b;    // -2b, reduced
    extended K = -1;   // -A / Q0: the price change per unit of joined production
    extended Q = 0, P = 0, TC1 = 0, TC2 = 0;
    extended profit1 = 0, profit2 = 0;
    int xminus = TendencyEqual, xplus = TendencyEqual, yminus = TendencyEqual, yplus = TendencyEqual;
    // Firm 1's best-response line meets the x axis at firm1x and the y axis at firm1y; firm 2's
    // meets the y axis at firm2y and the x axis at firm2x.
    extended firm1x = 0, firm1y = 0, firm2x = 0, firm2y = 0;
    extended xstar = 0, ystar = 0;
    tbreuk xfraction, yfraction;  // x* and y*, reduced

    // Recomputes every result from A, Q0, c1, c2, x and y.
    void calculaties();
    // Sets Q, P, TC1 and TC2 for the productions given (y first) and returns both profits.
    void ProfitsAt(extended aty, extended atx, extended& p1, extended& p2);

    // "Equilibrium arrows" is offered only for an equilibrium with both productions >= 0.
    bool EquilibriumArrowsEnabled() const { return xstar >= 0 && ystar >= 0; }
    // "Equilibrium arrows": both productions at the equilibrium.
    void EquilibriumArrows();

    // The demand line's ends as the user drags them: taken (and the model recomputed) only when
    // the value differs and stays above 0, so no division by zero can occur.
    bool SetA(int32_t value);
    bool SetQ0(int32_t value);
    // The cost per unit of a firm, clamped to the edits' range.
    void SetCosts(int32_t cost1, int32_t cost2);

    // The slope's text in the formulas: b's fraction, or empty when b is 1 ('15 - (x + y)').
    std::string SlopeText() const;
    // The cost labels: "TC1 = 3x ", "TC2 = 3y ".
    std::string CostLabel1() const;
    std::string CostLabel2() const;
    // The two price formulas of the supply-and-price graph: 'p = 20 - 4/3 q ', and, when b is
    // not an integer, the decimal one 'p = 20 - 1.333 q' (else empty).
    std::string PriceFormula() const;
    std::string PriceFormulaDecimal() const;
    // The smallest multiple of 25 above Q0: where the production axes end.
    int32_t ProductionAxisMaximum() const;
    // Q0 < x + y: the production graph warns instead of showing prices and profits.
    bool TooLarge() const { return extended(Q0) < x + y; }

private:
    void Fraction(tbreuk& f, int64_t numerator, int64_t denominator);
};

// ---------------------------------------------------------------- the derivation
// Text styles of the derivation's style sheet.
enum : int { DerivationNormalStyle = 0, DerivationSubscriptStyle = 2, DerivationSuperscriptStyle = 3 };

// The line texts an edition may word differently; the arguments are filled in as the comments say.
struct tcournotderivationtexts {
    std::string production = "The production of firma %d is %s";                  // firm, letter
    std::string price = "With this production the price is   p = %d - %s(x + y)";  // A, S
    std::string profit1 = "The profit of firm %d is\t (%d - %s(x + y)) * x- %dx";  // 1, A, S, c1
    std::string expanded1 = "Equals to\t %d x - %sx\xB2 - %sxy - %dx";              // A, S, S, c1
    std::string collected1 = "Equals to\t -%sx\xB2 - %sxy + %dx";                   // S, S, A - c1
    std::string profit2 = "The profit of firm %d is\t (%d - %s(x+y)) * y - %dy";   // 2, A, S, c2
    std::string expanded2 = "Equals to\t %d y - %sy\xB2 - %sxy - %dy";              // A, S, S, c2
    std::string collected2 = "Equals to\t -%sy\xB2 - %sxy + %dy";                   // S, S, A - c2
    std::string derivative1 = "Differentiation of profit of firm %d with respect to %s is   %sx - %sy + %d";
    std::string derivative2 = "Differentiation of profit of firm %d with respect to %s is   %sy - %sx + %d";
    std::string system = "This gives the system of equations";
    std::string equation1 = "   %sx - %sy + %d =0";  // M, S, A - c1
    std::string equation2 = "   %sy - %sx + %d =0";  // M, S, A - c2
    std::string solution = "Solution of this system is the nash equilibrium";
    std::string xnash = "   x{\\sub nash}= ";  // followed by x*'s fraction
    std::string ynash = "   y{\\sub nash}= ";
    // Written after every coefficient fraction that is shown (the slope and 2b).
    std::string coefficientgap;
};

struct tderivationline {
    std::string text;
    bool markup = true;  // read through AddFormattedText; false: added as it stands
};

// The derivation's 22 lines for the model's A, c1, c2 and fractions (empty lines are empty
// paragraphs). It does not depend on the productions.
std::vector<tderivationline> DerivationLines(const tcournot& m, const tcournotderivationtexts& texts = {});

// One piece of a paragraph in one text style.
struct ttextrun {
    std::string text;
    int style = DerivationNormalStyle;
    bool operator==(const ttextrun&) const = default;
};

// The markup of a derivation line: "{\sub text}" sets text as a subscript (style 2),
// "{\sup text}" as a superscript (style 3); any other "{\" is dropped. The first run is the text
// before the first mark in style 0 (it may be empty: it starts the paragraph); empty later runs
// are left out. A mark without its "}" runs to the end of the line.
std::vector<ttextrun> AddFormattedText(const std::string& line);

}  // namespace stats
