// The power of the binomial test and the choice between two binomial hypotheses, as plain models
// for the power window and the alternative-hypothesis window: the range of k both windows show,
// their vertical scale, the critical region and the power curve of a test of p0, and the decision
// rule and decision table of two simple hypotheses split at a value k.
//
// Texts the windows show are virtual members, so that an edition with other words can override
// them without copying the rules.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/rtl.h"
#include "stats/modules/tests/hypothesistests.h"

namespace stats {

using rtl::extended;

// The side passed by the alternative window: two hypotheses and no test side, so no mirrored
// alternative widens the range.
inline constexpr int NoTestSide = -1;

// P(X = k) under B(n, p) as the difference of two tails (tbinomialtest::UpperTail); 0 outside
// 0 .. n.
extended PowerPoint(int32_t n, int32_t k, extended p);

// The range of k shown: 0 .. n up to n = 20; else the widest of trunc(np -+ 4 sd) over B(n, p1),
// B(n, p0) and, two-sided, the mirrored alternative 2 p0 - p1, held to 0 .. n.
void bepaalgrenzen(int side, int32_t n, extended p1, extended p0, int32_t& lo, int32_t& hi);
// The largest point probability near the mean of the same distributions.
extended maximumbepalen(int side, int32_t n, extended p1, extended p0);

// The vertical scale of the bar picture: 0 .. count steps above the tick start for 0 .. 1.2 top.
struct tbarscale {
    extended maximum = 0;
    int32_t tickcount = 1;
};
tbarscale BarScale(extended top);

// The range and scale both windows compute from n, p0, p1 and the side.
struct tbarrange {
    int32_t lo = 0, hi = 0;
    extended top = 0;  // 0: nothing drawn yet
    tbarscale scale;
    void Compute(int side, int32_t n, extended p1, extended p0);
};

// ------------------------------------------------------------------------------- power
class tpowertest {
public:
    virtual ~tpowertest() = default;

    extended p0 = 0.5;
    extended alpha = 0.05L;
    extended p1 = 0.6L;
    int side = BothSides;
    int32_t n = 100;
    tbarrange range;
    int32_t L = -1;     // region k <= L; -1 none
    int32_t R = 101;    // region k >= R; n + 1 none
    bool recompute = true;
    std::string regiontext;

    // Range, scale, critical region and its text; an alpha outside (0, 0.9) keeps the region.
    void maakallegrenzen();
    bool Critical(int32_t k) const { return k <= L || k >= R; }
    // P(X >= R) + P(X <= L) under B(n, p).
    extended Power(extended p) const;

    // The inputs, with the window's accept rules; false leaves everything as it was.
    bool SetP0Text(const std::string& text);
    bool SetAlphaText(const std::string& text);
    bool SetN(const std::string& text, int value);
    void SetSide(int s);
    // A change of p1: recomputes range and scale only while the recompute flag is set (a drag
    // clears it), then sets the flag again.
    bool SetP1Text(const std::string& text);

    virtual std::string RegionText() const;
    virtual std::string PowerLabel() const;  // "Power %.4f" at p1
};

// ------------------------------------------------------------------------------- alternative
// The four cells of the decision table: rows reality p0, p1; columns decision p0, p1.
struct tdecisiontable {
    extended ok0 = 0, type1 = 0, type2 = 0, ok1 = 0;
};

class talternative {
public:
    virtual ~talternative() = default;

    extended p0 = 0.5L, p1 = 0.6L;
    int32_t n = 100;
    int32_t k = 58;
    tbarrange range;

    // Range and scale of the two distributions; a k outside the range moves to its middle
    // (true when it moved).
    bool maakallegrenzen();

    // With p1 > p0 the values j >= k decide for p1; otherwise those j <= k (the value at the
    // line with the p1 side, for the bars and the table alike).
    bool LowerDecidesP1() const { return !(p0 < p1); }
    bool DecidesP1(int32_t j) const { return LowerDecidesP1() ? j <= k : j >= k; }
    tdecisiontable Table() const;
    // The region left of the line rejects p0 when the lower values decide for p1.
    bool LeftRejects() const { return LowerDecidesP1(); }

    virtual std::string AcceptText() const { return "p  accept"; }
    virtual std::string RejectText() const { return "p   reject"; }
    virtual std::string AcceptRegionText() const { return "Accept region"; }
    virtual std::string RejectRegionText() const { return "Reject region"; }
    virtual std::string DecisionTitle() const { return "Decision p"; }
    virtual std::string RealityTitle() const { return "Reality p"; }
    virtual std::string OkText() const { return "OK"; }
    virtual std::string TypeIText() const { return "Type I error"; }
    virtual std::string TypeIIText() const { return "Type II error"; }
    virtual std::string FailedText() const { return "failed to plot"; }
    // The region names and texts of the left (true) and the right region.
    std::string RegionName(bool left) const { return Rejects(left) ? RejectRegionText() : AcceptRegionText(); }
    std::string RegionText(bool left) const { return Rejects(left) ? RejectText() : AcceptText(); }
    bool Rejects(bool left) const { return left == LeftRejects(); }
};

}  // namespace stats
