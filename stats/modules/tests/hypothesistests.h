// The four one-sample tests of the hypothesis-test window as plain models: the binomial test of a
// proportion, the z-test of a mean with known sigma, the t-test of a mean with unknown sigma and
// the Poisson test of a mean count. Each page model takes the texts of its input fields as the
// user typed them, and Evaluate() works out what the page shows: the red notice (or none), the
// critical bounds, the bars or tails to colour, the p-value sentence and the decision. The
// window copies the outcome into its labels; hypothesisdraw.h draws the graph from it.
//
// Texts the pages show are virtual members, so that an edition with other words can override
// them without copying the algorithms.
//
// A refusal of the numerical library inside Evaluate (a quantile of a probability outside (0, 1),
// a series that does not converge) is caught: failed is set, failure holds its text and the
// outcome is what was worked out before it. The window decides whether the user sees it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

enum ttestside { LeftSide = 0, RightSide = 1, BothSides = 2 };
enum tdrawchoice { DrawPValue = 0, DrawCriticalRegion = 1 };

class tbinomialtest;
class tpoissontest;

// How a two-sided test of a count finds its p-value: which tails it adds up, the bars the p-value
// picture colours and the sentence that names them. Tabulon doubles the smaller tail
// (DoubledTailRule); the Classic edition adds to the observed tail the largest opposite tail that
// is no more probable, and can colour both (OppositeTailRule). The pages call the rule only for
// "Both sides", after their critical bounds; the texts use the page's PValueIsText and
// PValueOneText.
class ttwosidedrule {
public:
    virtual ~ttwosidedrule() = default;
    // Sets the page's two-sided bounds and, in p-value mode, the red bars (redupto, redfrom).
    virtual void BinomialBars(tbinomialtest& t) const = 0;
    virtual std::string BinomialPValue(const tbinomialtest& t) const = 0;
    // Sets the page's two-sided bounds and, in p-value mode, the blue bars (barlo, barhi).
    virtual void PoissonBars(tpoissontest& t) const = 0;
    virtual std::string PoissonPValue(const tpoissontest& t) const = 0;
};
const ttwosidedrule& DoubledTailRule();
const ttwosidedrule& OppositeTailRule();

// The Classic bounds of a two-sided p-value for an observed count x. Binomial(n, p): with
// h = P(X <= x), for p = 0.5 the bounds x and n - x; when h > 0.5 the upper bound x and the largest
// l with P(X <= l) <= P(X >= x) (-1 when there is none); else the lower bound x and the smallest k
// with P(X >= k) <= h (n + 1 when there is none); returned in increasing order.
void OppositeBinomialBounds(int32_t n, extended p, int32_t x, int32_t& lower, int32_t& upper);
// Poisson(lambda), lambda > 0: for x below the mean the lower bound x and the smallest k with
// P(X >= k) <= P(X <= x); else the upper bound x and the largest l with P(X <= l) <= P(X >= x),
// -1 when P(X >= x) is below P(X = 0). The searches start from the normal approximation.
void OppositePoissonBounds(extended lambda, int32_t x, int32_t& lower, int32_t& upper);

// The profile switches the test pages read (all on by default).
struct ttestswitches {
    bool conclusion = true;       // selbol_conclusiehypothese: significance, decision, Formulate
    bool criticalvalues = true;   // selbol_kritiekewaarden: the region in the conclusion
    bool twosidedcolors = true;   // selbol_twosidedcolors: both tails of a two-sided p-value
};
// The switches of the current profile.
ttestswitches ProfileTestSwitches();

// What every page has in common: the inputs of its "Test" and "Draw" groups, the significance
// level, the notice and the decision.
class thypothesispage {
public:
    virtual ~thypothesispage() = default;

    // ---- inputs
    std::string alphatext = "0.05";
    int side = BothSides;
    int drawchoice = DrawPValue;
    ttestswitches switches;
    const ttwosidedrule* twosided = &DoubledTailRule();

    // ---- outcome of the last Evaluate
    bool noticeshown = false;
    std::string notice;          // the red notice's caption while shown
    std::string fouttekst;       // the message of the last failed number parse
    bool graph = false;          // there is a graph to draw
    bool complete = false;       // the graph gets its colours, marker and texts
    bool decided = false;        // the decision below was made by this evaluation
    bool rejected = false;
    std::string significancetext;  // " Significant " / " Not significant "
    std::string decisiontext;      // "The null hypothesis is (not) rejected."
    std::string pvaluetext;
    bool formulateenabled = true;
    bool failed = false;           // the numerics refused; failure is their text
    std::string failure;

    // The relation of the null hypothesis by the side: ">=", "<=" or "=".
    static std::string SignText(int side);

    // ---- texts
    virtual std::string SignificantText() const { return " Significant "; }
    virtual std::string NotSignificantText() const { return " Not significant "; }
    virtual std::string RejectedText() const { return "The null hypothesis is rejected."; }
    virtual std::string NotRejectedText() const { return "The null hypothesis is not rejected."; }
    virtual std::string PValueIsText() const { return "The p-value is "; }
    virtual std::string PValueOneText() const { return "The p-value is  1"; }
    virtual std::string NotValidNumberText() const { return " is not a valid number"; }

protected:
    void BeginEvaluation();
    void Notice(const std::string& text);
    // TextToReal; a failure shows fouttekst on the notice (an empty text leaves the message
    // of the failure before).
    bool ReadReal(const std::string& text, extended& value);
    // The decision texts by rejected, shown only with the conclusion switch.
    void Decide(bool reject);
};

// ------------------------------------------------------------------------------- binomial
// The critical region of a binomial test of p0 at level alpha by the side: X <= left (-1 for
// none) and X >= right (n + 1 for none); a two-sided test gives each tail alpha / 2.
void BinomialCriticalBounds(int side, int32_t n, extended p0, extended alpha, int32_t& left, int32_t& right);

class tbinomialtest : public thypothesispage {
public:
    tbinomialtest() { side = LeftSide; }

    std::string p0text = "0.5";
    std::string ntext = "20";    // the spin edits' texts
    std::string ktext = "5";
    bool normalcurve = false;

    // kept between evaluations, as the window keeps them
    extended nulp = 0.5;
    extended alfa = 0.05;
    int32_t binlinks = 0;    // left region X <= binlinks (-1: none)
    int32_t binrechts = 0;   // right region X >= binrechts (n + 1: none)
    int32_t binn = 0, waarneming = 0;

    // outcome
    int32_t n = 0, k = 0;
    extended peak = 0;
    int32_t redupto = -1, redfrom = 0;  // bar i is red when i <= redupto or i >= redfrom
    int32_t twolower = -1, twoupper = 0;  // the two-sided tails X <= twolower and X >= twoupper
    bool marker = false;                // the observed-value marker is drawn (n >= 3)
    std::string label4;                 // "Mean %f" or "Too extreme"
    std::string label21;
    bool label21shown = false;
    bool approximationvalid = false;    // label4/label21 were set by this evaluation

    void Evaluate();

    // P(X = i) for i = 0..n of Bin(n, p0), kept while n and p0 stay.
    const std::vector<extended>& Probabilities() const { return probs_; }
    // P(X >= i) by the incomplete beta function: 1 for i <= 0, 0 for i > n.
    static extended UpperTail(int32_t n, int32_t i, extended p);

    virtual std::string WarningText() const { return "Warning"; }
    virtual std::string ExceedsText() const { return "Number of successes exceeds size of sample"; }
    virtual std::string MeanFormat() const { return "Mean %f"; }
    virtual std::string SDFormat() const { return "Standard deviation  %f"; }
    virtual std::string TooExtremeText() const { return "Too extreme"; }

private:
    std::vector<extended> probs_;
    int32_t probsn_ = -1;
    extended probsp_ = -1;
    void CacheProbabilities();
    void Conclude();
};

// ------------------------------------------------------------------------------- z-test
class tztest : public thypothesispage {
public:
    std::string mu0text = "6";
    std::string sigmatext = "1.5";
    std::string meantext = "5.7";
    std::string ntext = "30";

    extended nulmu = 0;
    extended standaardfout = 1;   // sigma / sqrt(n) after a parse
    extended xbegin = 0, xeind = 0;
    extended zlinks = 0, zrechts = 0;  // MissingReal where the test has no such side
    std::string pwaardeconclusie, pwaardescherm;

    // outcome
    int32_t n = 0;
    extended m = 0, alpha = 0.05;

    void Evaluate();

    virtual std::string SigmaText() const { return "Choose sigma>0"; }
    virtual std::string MeanWord() const { return "mean"; }  // gemwoord
};

// ------------------------------------------------------------------------------- t-test
class tttest : public thypothesispage {
public:
    std::string mu0text = "0";
    std::string meantext = "20";
    std::string sdtext = "7";
    std::string ntext = "5";
    bool normalcurve = false;

    extended tlinks = 0, trechts = 0;  // critical values in t units, MissingReal for none
    extended tgetal = 0;

    // outcome
    int32_t n = 0;
    extended mu0 = 0, m = 0, s = 0, alpha = 0.05;

    void Evaluate();
    // The computation of t as PaintBox4 shows it (with the root sign field).
    std::string ComputationText() const;
    // The two lines written on the graph.
    std::string StatisticText() const;
    std::string DegreesText() const;
};

// ------------------------------------------------------------------------------- Poisson
class tpoissontest : public thypothesispage {
public:
    std::string lambdatext = "1";
    std::string ktext = "10";
    bool normalcurve = false;

    extended lambda0 = 1;
    extended alfa = 0.05;
    int32_t poislinks = 0;   // left region X <= poislinks; NoLeftBound when none
    int32_t poisrechts = 0;  // right region X >= poisrechts; NoRightBound when none
    int32_t waarneming = 0;
    static constexpr int32_t NoLeftBound = -2147483647;
    static constexpr int32_t NoRightBound = 2147483647;

    // outcome
    int32_t k = 0;
    extended peak = 0;
    int32_t kmax = 0;                   // the last bar (kmax' of the axis)
    int32_t barlo = 0, barhi = 0;       // bar i is blue when barlo < i < barhi
    int32_t twolower = -1, twoupper = 0;  // the two-sided tails X <= twolower and X >= twoupper
    std::string label23, label41;
    bool label41shown = false;
    bool approximationvalid = false;

    void Evaluate();

    virtual std::string MeanPositiveText() const { return "Choose mean>0"; }
    virtual std::string MeanFormat() const { return "Mean %s "; }
    virtual std::string SDFormat() const { return "Standard deviation  %f"; }
    virtual std::string ImpossibleText() const { return "Impossible: Mean > =  10"; }

private:
    void Conclude();
};

// The Symbol-font field of the root sign, as the conclusions and the t page write it.
extern const char* const RootField;

}  // namespace stats
