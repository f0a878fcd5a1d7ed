// Simple regression of y on x: the running sums of one set of (x, y) pairs and the four
// least-squares models fitted from them (linear, quadratic, exponential on ln y, power on ln x
// and ln y), their fitted values and band half-widths, the texts of the fitted equations, the
// records of the whole data set and of each sub group, the residual list with its moments, and
// the cell texts of the tests window. The scatter-plot window, its drawing and the tests window
// all read these, so that what is drawn, shown and printed agrees.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats {

// The model numbers the window keeps as its current model.
enum tregressionmodel : int { ModelLinear = 0, ModelQuadratic = 1, ModelExponential = 2, ModelPower = 3 };

// The results of a fit of ln y on x (exponential) or on ln x (power).
struct tlogfit {
    extended A = 0, B = 0;        // intercept and slope of the log line
    extended r = 0, r2 = 0;       // correlation and its square
    extended mean = 0, Sxxp = 0;  // mean of x (or ln x) and its corrected sum of squares
    extended SStot = 0, SSres = 0, s = 0, seA = 0, seB = 0;
};

struct tquadraticfit {
    extended a = 0, b = 0, c = 0;
    extended sea = 0, seb = 0, sec = 0;
    extended R = 0;
    extended SStot = 0, SSres = 0;
    extended s = 0;    // sqrt(SSres / (n - 3))
    extended rms = 0;  // sqrt(SSres / n)
    extended P[5] = {0, 0, 0, 0, 0};  // variance factor of the fitted value: P0 + P1 x + ... + P4 x^4
};

class tregression {
public:
    // Plain sums.
    int32_t n = 0;
    extended Sx = 0, Sy = 0, Sxy = 0, Sxx = 0, Syy = 0, Sx3 = 0, Sx4 = 0, Sx2y = 0;
    // Over the pairs with y > 0.
    int32_t nE = 0;
    extended SxE = 0, SlyE = 0, SxxE = 0, Sly2E = 0, SxlyE = 0;
    // Over the pairs with x > 0 and y > 0.
    int32_t nP = 0;
    extended Slx = 0, SlyP = 0, Slx2 = 0, Sly2P = 0, Slxly = 0;

    bool linearavailable = false, quadraticavailable = false, exponentialavailable = false,
         poweravailable = false;

    // Linear results.
    extended a = 0, b = 0, r = 0, r2 = 0, covariance = 0, xmean = 0, ymean = 0, Sxxp = 0;
    extended SStot = 0, SSres = 0, s = 0, sea = 0, seb = 0;
    tlogfit exponential, power;
    tquadraticfit quadratic;

    // The cases of the last residual listing (not owned), filled by the tests button.
    std::vector<tpersoon*> residuals;

    // Counts and sums to zero, and the linear flag; results stay as they were.
    void Reset();
    // Adds one pair to every sum set it belongs to. A sub group takes its pairs the same way as
    // the whole data set, so that a sub group holding every pair has the same fits.
    void Add(extended x, extended y);
    // All four models from the sums, and their flags.
    void ComputeFits();

    bool Available(int model) const;
    // The pairs the model is fitted to: n, n, nE, nP.
    int32_t Count(int model) const;
    // Residual degrees of freedom: n - 2, n - 3, nE - 2, nP - 2.
    int32_t ResidualDf(int model) const;
    // The model's standard error of estimate.
    extended StandardError(int model) const;
    // The fitted value at x; false when it cannot be formed (power model at x <= 0, overflow).
    // Availability is not checked.
    bool Fitted(int model, extended x, extended& y) const;
    // The interval of the mean (prediction false) or of one value (prediction true) at x with the
    // multiplier k = t s; false when it cannot be formed.
    bool Interval(int model, extended x, extended k, bool prediction, extended& lower, extended& upper) const;
};

// The Student multiplier t of a two-sided interval of probability p with df degrees of freedom;
// false unless 0 < p < 1 and df >= 1.
bool BandMultiplier(int32_t df, extended p, extended& t);

// ---------------------------------------------------------------- equation texts
// The right-hand side of the linear equation: intercept, slope and the x name. Two decimals,
// or the profile's default with "selbol_veeldecimalen" on.
std::string geefregressiestring(extended intercept, extended slope, const std::string& xname);
std::string geefregressiestring(extended intercept, extended slope, const std::string& xname, int decimals);
// The right-hand side of the quadratic equation, three decimals.
std::string geefkwadraatregressie(const std::string& xname, extended a, extended b, extended c);
// The model titles of the model box and the tests window.
std::string ModelTitle(int model);
// The equation of the model as (text, exponent): the exponent is drawn raised after the text
// (exponential: the x name; power: the exponent b); empty for the two other models. Decimals
// of e^A, e^B (or B), signed texts and the leading blank of the two log forms as the place
// showing it gives them. An unavailable model gives ("", "").
struct tequation {
    std::string text;
    std::string exponent;
};
tequation ModelEquation(const tregression& record, int model, const std::string& xname, const std::string& yname,
                        int decimalsA, int decimalsB, bool signedtexts, bool leadingblank);

// ---------------------------------------------------------------- the records of a data set
// The record of the whole data set and one per sub group when the data set is divided, one per
// class of the first grouping or per (first, second) class pair, first class major.
class tregressionset {
public:
    tregression total;
    std::vector<std::unique_ptr<tregression>> groups;
    std::vector<std::string> groupnames;
    bool divided = false;

    // The sub-group records made anew for the data set's division (none when undivided).
    void Rebuild(const tsetup& dataset);
    // The group of a selected case, or -1 when the division is on and a class is missing; 0
    // without division.
    int GroupIndex(const tsetup& dataset, const tpersoon& c) const;
    // Resets the records, empties the residual list and adds every usable case.
    void calculate(const tsetup& dataset, const tvariabele& x, const tvariabele& y);
    // ComputeFits on the total, then on every sub group in order.
    void ComputeFits();
    // The record of a panel: -1 the total, else the sub group (null when out of range).
    const tregression* Record(int panel) const;
};

// ---------------------------------------------------------------- residuals
struct tresidualmoments {
    int32_t count = 0;
    extended skewness = 0, kurtosis = 0;
    extended invsd = 0;    // 1 / sample standard deviation of the residuals
    bool defined = false;  // false with fewer than 2 residuals or all of them 0
};
// The residual list of the record for the model: every case gets its number (position, from 1);
// the selected cases with x and y that the model takes (exponential y > 0, power x > 0 and y > 0)
// join the list with the fitted value in extra1 and the residual in extra2. With more than 3
// the moments are computed and the list sorted by residual, smallest first.
tresidualmoments BuildResidualList(tsetup& dataset, tregression& record, int model, const tvariabele& x,
                                   const tvariabele& y);

// ---------------------------------------------------------------- the tests window's texts
class tregressiontests {
public:
    int model = 0;
    const tregression* record = nullptr;
    const tsetup* dataset = nullptr;
    const tvariabele* x = nullptr;
    const tvariabele* y = nullptr;
    tresidualmoments moments;
    extended x0 = 0;
    extended level = 0.95L;
    std::string leveltext = "0.95";

    bool Available() const { return record && record->Available(model); }
    // Parameter table: 3 rows (4 for the quadratic model) by 5 columns.
    int ParameterRows() const { return model == ModelQuadratic ? 4 : 3; }
    std::string geefcel1(int row, int col) const;
    // "ANOVA Table": 4 rows by 6 columns; the header as the screen shows it (two lines joined by
    // a line feed) or as the output writes it.
    std::string geefcel2(int row, int col, bool output) const;
    // The fitted value at x0; false when the model is unavailable or it cannot be formed.
    bool toonvoorspelling(extended& value) const;
    // The interval grids: grid 0 the mean (confidence), grid 1 one value (prediction); row 0 the
    // lower, row 1 the upper limit; column 0 the caption, column 1 the limit or "...".
    std::string geefcel3(int grid, int row, int col) const;
    // The residual table: the record's residual list + 1 rows by 6 columns.
    std::string geefcel4(int row, int col) const;
    std::string SkewnessText() const;
    std::string KurtosisText() const;
    // Whether the residual box is shown (more than 4 residuals).
    bool ShowsResiduals() const;
    std::string FittedText() const;
    // The output lines of the window, cells joined by tabs.
    std::vector<std::string> OutputLines() const;
};

}  // namespace stats
