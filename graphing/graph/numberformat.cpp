#include "graphing/graph/numberformat.h"

#include <algorithm>
#include <cmath>

#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

namespace {

// The two display texts differ only in these limits (N the significant digits in force, d the
// digits asked, k the number of integer digits plus one).
struct tdisplayrules {
    int wholeAbove;       // k above this: no decimals
    int halfDigits;       // above 0.5 in size: min(d, halfDigits - k) decimals
    int firstTier;        // at most 0.5: the first tier's decimals; d below it is used as it is
    int smallPrecision;   // significant digits below the last tier
};

// The first of the five tiers that applies to a value at most 0.5 in size: the value above
// 0.05, 0.005, ... or d equal to the tier's decimals; -1 when none does.
int TierDecimals(extended a, int d, int first)
{
    extended limit = 0.05L;
    for (int t = first; t < first + 5; ++t, limit /= 10)
        if (a > limit || d == t) return t;
    return -1;
}

std::string DisplayText(extended value, int d, const tdisplayrules& r)
{
    const extended a = std::fabs(value);
    if (a < 5e-12L) return "0";
    std::string text = rtl::FloatToStr(value);
    const size_t sep = text.find(rtl::DecimalSeparator());
    if (sep == std::string::npos) return TidyNumberText(text);
    const int k = int(sep) + 1 - (value < 0 ? 1 : 0);
    int decimals;
    if (k > r.wholeAbove)
        decimals = 0;
    else if (a > 0.5L)
        decimals = std::min(d, r.halfDigits - k);
    else if (d < r.firstTier)
        decimals = d;
    else
        decimals = TierDecimals(a, d, r.firstTier);
    if (decimals < 0)
        text = rtl::Format("%.*g", {r.smallPrecision, value});
    else
        text = SignedFixedText(value, decimals);
    return TidyNumberText(text);
}

}  // namespace

std::string SignedFixedText(extended value, int decimals)
{
    std::string text = rtl::FloatToStrFixed(value, decimals);
    if (value < 0 && (text.empty() || text[0] != '-')) text.insert(0, 1, '-');
    return text;
}

std::string TidyNumberText(std::string text)
{
    const char sep = rtl::DecimalSeparator();
    if (text.find(sep) != std::string::npos && text.find_first_of("Ee") == std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == sep) text.pop_back();
    }
    if (!text.empty() && text[0] == '-') text.insert(1, 1, ' ');
    return text;
}

std::string NumberToText(int decimals, extended value)
{
    const int n = significantDigits;
    return DisplayText(value, decimals < 0 ? n : decimals, {n - 2, n, n - 1, n - 2});
}

void FormatNumber(int digits, std::string& text, extended value)
{
    const int n = significantDigits;
    const int h = n / 2;
    text = DisplayText(value, digits < 0 ? n : digits, {n, n + 1, h + 1, h});
}

void FormatDecimals(int decimals, std::string& text, extended value)
{
    text = TidyNumberText(SignedFixedText(value, decimals));
}

void FractionToText(int32_t numerator, int32_t denominator, int decimals, std::string& text)
{
    // What the fixed text can hold; the powers of ten are computed, for any number of decimals.
    const int d = std::clamp(decimals, 0, 18);
    const extended a = numerator, b = denominator;
    const extended slack = std::pow(10.0L, extended(-d - 2));
    extended c = std::fabs(a) / std::fabs(b);
    if (!rtl::TryStrToFloat(rtl::FloatToStrFixed(c, d), c)) c = std::fabs(a) / std::fabs(b);
    if (std::fabs(b) * c - std::fabs(a) > slack) c -= std::pow(10.0L, extended(-d));  // written rounded up
    if (a * b < 0) c = -c;
    FormatDecimals(d, text, c);
    if (std::fabs(b * c - a) > slack) text += "...";
}

int DecimalsForStep(extended step)
{
    if (step > 1) return 2;
    if (step <= 0) return 3;
    return int(rtl::Trunc(std::fabs(std::log10(step)))) + 3;
}

extended RoundToOneDigit(extended value)
{
    if (!std::isfinite(value)) return value;  // the loops below would never end
    if (std::fabs(value) < 1e-30L) return 0;
    extended m = std::fabs(value), e = 1;
    if (m > 1) {
        while (m > 10) {
            e *= 10;
            m /= 10;
        }
    } else {
        while (m < 1) {
            e *= 0.1L;
            m *= 10;
        }
    }
    return e * extended(rtl::Round(value / e));
}

extended RoundTickStep(int n, extended range)
{
    extended b = range / n;
    if (!std::isfinite(b) || b < 0.1L) return range;  // an endless range would never end the loop
    extended c;
    if (b >= 1) {
        c = 1;
        while (b > 100) {
            c *= 10;
            b /= 10;
        }
    } else {
        c = 0.1L;
        b *= 10;
    }
    extended m = 100;
    for (extended step : {5.0L, 10.0L, 20.0L, 25.0L, 50.0L})
        if (b < step) {
            m = step;
            break;
        }
    return n * m * c;
}

void ReverseText(const std::string& text, std::string& result)
{
    if (text.empty()) return;
    const bool minus = text[0] == '-';
    std::string digits = minus ? text.substr(1) : text;
    std::reverse(digits.begin(), digits.end());
    result = minus ? "-" + digits : digits;
}

bool PointInsideRect(int x, int y, const rtl::TRect& r)
{
    return int64_t(x - r.Left) * (x - r.Right) < 0 && int64_t(y - r.Bottom) * (y - r.Top) < 0;
}

}  // namespace graphing
