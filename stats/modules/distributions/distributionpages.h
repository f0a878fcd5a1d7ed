// The computations of the distributions window's pages, without a window: the binomial
// probabilities and the vertical scale, the shown range of k, the label rule of a count axis, the
// boxplot positions, the hypergeometric refusals and key figures, the Poisson end K, and the
// normal page's solver of bounds, probabilities, mean and standard deviation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// ------------------------------------------------------------------ binomial
// P(X = k) for B(n, p), as P(X <= k) + P(X >= k) - 1 from the incomplete beta function.
extended kansbinomiaal(int32_t k, int32_t n, extended p);
extended BinomialAtMost(int32_t k, int32_t n, extended p);   // P(X <= k), 1 for k = n
extended BinomialAtLeast(int32_t k, int32_t n, extended p);  // P(X >= k), 1 for k = 0
// The larger of P(X = k) and P(X = k + 1); P(X = n) alone for k = n.
extended piekbinomiaal(int32_t k, int32_t n, extended p);

// The three functions above for one B(n, p), bit for bit, with each incomplete beta value
// P(X >= j) worked out once, when first asked: a count page asks for every one of them three
// times (P(X > k) of bar k, P(X = k) of bars k - 1 and k), its redraws and its table again.
// Copies share what has been worked out.
class tbinomialtails {
public:
    tbinomialtails(int32_t n, extended p);
    extended AtMost(int32_t k) const;
    extended AtLeast(int32_t k) const;
    extended Probability(int32_t k) const;

private:
    int32_t n_;
    extended p_;
    std::shared_ptr<std::vector<extended>> tails_;  // P(X >= j) at j - 1 for j = 1 .. n; NaN until asked
};

// The vertical scale of a count picture: the ticks ChooseAxisScale (precision 4) gives over
// 0 .. range, and the axis maximum.
struct tverticalscale {
    extended range = 1;
    extended maximum = 1;
};

// The binomial page's picture settings: the vertical scale, the zoom threshold and the shown
// range lo .. hi.
struct tbinomialview {
    tverticalscale scale;
    extended threshold = 0;
    int32_t lo = 0, hi = 0;
};
tbinomialview BinomialView(int32_t n, extended p, bool cumulative, bool zoom, int paintheight);

// Why the binomial page draws nothing (empty when it draws): count is the spin edit's value.
std::string BinomialRefusal(extended count, extended p);

// The label rule of the binomial axis: the step by r = hi - lo, and whether k carries a label.
int32_t BinomialLabelStep(int32_t range);
bool BinomialLabelled(int32_t k, int32_t lo, int32_t hi);
// The rule of the hypergeometric and Poisson axes over 0 .. last.
int32_t CountLabelStep(int32_t last);
bool CountLabelled(int32_t k, int32_t last);

// Boxplot positions: low end, lower quartile, median, upper quartile, high end; each the first i
// whose P(X <= i) exceeds 0.0047, 0.25, 0.5, 0.75 and 0.9953. above(i) is P(X > i), 0 at the
// last possible k.
using tkwartielen = std::array<int32_t, 5>;
tkwartielen kwartielen(int32_t first, int32_t last, const std::function<extended(int32_t)>& above);

// The step of a probability spin edit for its value: 0.0001 / 4 decimals up to 0.1 / 2.
struct tprobabilitystep {
    extended step;
    int decimals;
};
tprobabilitystep ProbabilityStep(extended p);

// -------------------------------------------------------------- hypergeometric
// The refusal of N, D, n (empty when the page draws).
std::string HypergeometricRefusal(int32_t N, int32_t D, int32_t n);
struct thyperfigures {
    extended mean = 0, variance = 0;
    tverticalscale scale;
};
thyperfigures HypergeometricFigures(int32_t N, int32_t D, int32_t n, bool cumulative);
// A table cell of columns 1 to 3 at k: "-" where k is out of reach, else " %6.4f"-style text.
std::string HypergeometricCell(int32_t N, int32_t D, int32_t n, int32_t k, int column);

// --------------------------------------------------------------------- Poisson
inline constexpr const char* PoissonRefusalText = "Choose mean >0 and <1000";
bool PoissonAccepted(extended lambda);
extended PoissonVerticalRange(extended lambda, bool cumulative);
// The highest k to consider for the picture's vertical range M.
int32_t PoissonEnd(extended lambda, extended M);
// The rounded axis end H at or above K.
int32_t PoissonAxisEnd(int32_t K);
int32_t PoissonTableRows(int32_t K);
std::string PoissonCell(extended lambda, int32_t k, int column);

// ---------------------------------------------------------------------- normal
inline constexpr const char* NotPossibleText = "This situation is not possible";

// The inputs of the normal page: its field texts and what the pupil did.
struct tnormalinput {
    bool twobounds = false;
    int gezochte = 0;          // 0 bound/probability, 1 mu, 2 sigma
    int laatstgewijzigd = 0;   // 0 bound, 1 probability, 2 mu, 3 sigma
    int welkeveld = 0;         // 1 the first field changed, 2 the second
    bool kansgewijzigd = false;
    std::string bound, right, mu, sigma, p1, p2;
};

// The outcome: the fields as they now read, or the message of a refusal (fields untouched);
// beep for a probability out of range.
struct tnormalresult {
    std::string message;
    bool beep = false;
    std::string bound, right, mu, sigma, p1, p2;
    extended L = 0, R = 0;
    bool ok() const { return message.empty(); }
};
tnormalresult berekennormaal(const tnormalinput& in);

// The tails probability for bounds L < R with mean mu and sd s.
extended NormalTails(extended L, extended R, extended mu, extended s);
// The decimals of the horizontal axis of the normal page by sigma.
int NormalAxisDecimals(extended sigma);
// The bounds after switching to two: the mirror of the left bound about the mean.
void TwoBoundsFrom(extended left, extended mu, extended& L, extended& R);

std::string Fixed4(extended v);

}  // namespace stats
