// The residual page's model: 51 observations at x = 0 .. 50 of a line, bent by a quadratic
// trend, a cycle, a spread growing or shrinking along x and dependence between successive errors;
// the fitted line, its residuals and their statistics. The raw errors are kept until a new sample,
// so a changed deviation shows its effect on the same errors.
#pragma once

#include <array>
#include <string>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"

namespace stats {

inline constexpr int ResidualCount = 51;

struct tresidusettings {
    extended beta0 = 60, beta1 = 3, sigma = 10;
    int quadratic = 0, cyclical = 0, growing = 0, shrinking = 0, dependence = 0;  // 0 .. 100
};

class tresidumodel {
public:
    tresidusettings settings;
    std::array<extended, ResidualCount> e{};  // standard normal draws
    extended phi = 0;

    // Built from the raw material.
    std::array<extended, ResidualCount> dependent{}, y{}, residual{};
    extended b0 = 0, b1 = 0, r = 0, s = 0, sb0 = 0, sb1 = 0;
    extended skewness = 0, kurtosis = 0, durbinwatson = 0;  // MissingReal where undefined
    extended ymin = 0, ymax = 0, largestresidual = 1;
    // The fitted line exists: the observations are not all equal.
    bool linedefined = false;
    // The residual plot's half range, kept from one drawing to the next.
    extended residualrange = 1.1L;

    void simulateresidu();
    void transformresidu();
    void plotregressie();  // the fit and the statistics
    // The residual plot's half range for a drawing: kept with "Fix vertical scale", else 1.1
    // times the largest residual (at least 1).
    extended ResidualRange(bool fixed);

    // Weights of the spread along x: w1 from 1/K to K, w2 from 1/J to J, 1 at x = 25.
    static extended GrowingWeight(int position, int i);
    static extended ShrinkingWeight(int position, int i);
    static extended QuadraticTerm(int position, int i);

    std::string SkewnessText() const;
    std::string KurtosisText() const;
    std::string DurbinWatsonText() const;
    std::string EquationText() const;
    std::string CorrelationText() const;
    std::string SText() const;
};

}  // namespace stats
