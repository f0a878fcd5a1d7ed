/*
 * Chooses the decimals a number is shown with: spare digits are added to its leading zeros, the
 * text is cut to a fixed width and trailing zeros are dropped, with ManyDecimals widening the
 * limits.
 */
#include "graphing/formula/varsnu1.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/tools1.h"

namespace graphing {

const extended ReciprocalLn10 = 1.0L / std::log(10.0L);
bool ManyDecimals = false;
bool PowerSwitch = false;

// 0.003 has a log10 of about -2.52, which rounds to -3 and gives 3; 0.05 gives 1.
int32_t LeadingZeros(extended x)
{
    const extended a = std::fabs(x);
    if (!(a <= 1) || a < 1e-30L)  // also refuses NaN
        return 0;
    return int32_t(-rtl::Round(std::log10(a)));
}

int32_t AutoDecimals(extended x)
{
    const extended a = std::fabs(x);
    const extended upper = ManyDecimals ? 1e10L : 1e8L;
    const extended lower = ManyDecimals ? 1e-10L : 1e-8L;
    const int extra = ManyDecimals ? 5 : 2;
    const int width = ManyDecimals ? 10 : 8;
    if (!(a < upper) || a < lower)
        return 0;
    int d = LeadingZeros(a) + extra;
    std::string s = rtl::FloatToStrFixed(a, d);
    // 123456.789 reads 123456.79 at 2 decimals, 9 characters for a width of 8, so one decimal is
    // given up.
    if (int(s.size()) > width) {
        d = std::max(0, d - int(s.size()) + width);
        s = rtl::FloatToStrFixed(a, d);
    }
    // Without a separator the zeros belong to the whole number: 12345600 would lose two of them
    // and give -2.
    if (s.find(rtl::DecimalSeparator()) != std::string::npos)
        for (size_t i = s.size(); i > 0 && s[i - 1] == '0'; --i)
            --d;
    return d;
}

}  // namespace graphing
