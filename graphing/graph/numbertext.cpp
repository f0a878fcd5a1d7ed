/*
 * Reads numbers from typed or stored text in one tolerant way, so the settings reader accepts the
 * notations a user may type.
 */
#include "graphing/graph/numbertext.h"

#include <algorithm>
#include <cmath>

#include "graphing/graph/programvalues.h"

namespace graphing {

bool TextToNumber(const std::string& text, extended& value, std::string& error)
{
    std::string s = rtl::Trim(text);
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    const char sep = rtl::DecimalSeparator();
    const char other = sep == ',' ? '.' : ',';
    if (sep == ',' || sep == '.') {
        // Only the first one is replaced: with a comma separator "1.234,5" becomes "1,234,5",
        // still holding two separators.
        const size_t first = s.find(other);
        if (first != std::string::npos) s[first] = sep;
    }
    if (!s.empty() && s.back() == sep) s.pop_back();
    if (s.empty()) {
        value = UnsetValue;
        return false;
    }
    const std::string cleaned = s;
    bool negate = false;
    // A leading minus stays in the text, so "-5-" is negated twice and gives 5.
    if (s.back() == '-') {
        s.pop_back();
        negate = true;
    }
    extended v = 0;
    if (!rtl::TryStrToFloat(s, v)) {
        value = UnsetValue;
        error = cleaned + "Wrong number";
        return false;
    }
    value = negate ? -v : v;
    return true;
}

int DecimalsBelowOne(extended value)
{
    const extended a = std::fabs(value);
    if (a > 1 || a == 0) return 0;
    // Log10 of 0.03 is about -1.52, which rounds to 2 decimals.
    return int(-rtl::Round(std::log10(a)));
}

extended ReadIniNumber(const ini::IniFile& source, const std::string& section, const std::string& key, extended def)
{
    const std::string text = source.ReadString(section, key, rtl::FloatToStr(def));
    extended v = def;
    std::string error;
    // On failure v holds UnsetValue, hence def here.
    return TextToNumber(text, v, error) ? v : def;
}

}  // namespace graphing
