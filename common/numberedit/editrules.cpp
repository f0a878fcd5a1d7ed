#include "common/numberedit/editrules.h"

#include <algorithm>
#include <cmath>

namespace common::numberedit {

std::string NumberEditWorkText(const std::string& text)
{
    std::string copy;
    for (char c : rtl::Trim(text))
        if (c != ' ')
            copy += c == 'p' ? '\x1e' : c;
    if (rtl::DecimalSeparator() == '.') {
        if (const size_t i = copy.find(','); i != std::string::npos)
            copy[i] = '.';
    } else {
        if (const size_t i = copy.find('.'); i != std::string::npos)
            copy[i] = ',';
    }
    return copy;
}

void CheckNumberText(const std::string& text, bool kanleeg, extended& value, bool& correct, bool& isnumber,
                     const TFormulaEvaluator& evaluate)
{
    const std::string copy = NumberEditWorkText(text);
    if (copy.empty()) {
        correct = kanleeg;
        return;
    }
    correct = true;
    isnumber = true;
    // The reader would skip control characters at the ends, so "2" and the pi sign would read as
    // 2: a text with any of them is no plain number. Infinities and not-a-number are none either;
    // they go the formula's way and fail there.
    const bool control =
        std::any_of(copy.begin(), copy.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
    extended v = 0;
    if (!control && rtl::TryStrToFloat(copy, v) && std::isfinite(v)) {
        value = v;
        if (std::fabs(v) > 1e10L) {
            correct = false;
            isnumber = false;
        }
        return;
    }
    isnumber = false;
    correct = true;
    value = evaluate ? evaluate(copy, correct) : InvalidValue;
    if (!correct)
        value = InvalidValue;
}

std::string FormatEditNumber(int decimals, extended x)
{
    const extended a = std::fabs(x);
    if (a < 5e-12L)
        return "0";
    if (decimals < 0)
        decimals = 7;
    const char sep = rtl::DecimalSeparator();
    const std::string general = rtl::FloatToStr(x);
    const size_t seppos = general.find(sep);
    if (seppos == std::string::npos)
        return general;
    const int p = int(seppos) + 1 - (x < 0 ? 1 : 0);
    int k;
    if (p > 5) {
        k = 0;
    } else if (a > 0.5L) {
        k = std::min(7 - p, decimals);
    } else if (decimals <= 5) {
        k = decimals;
    } else if (a > 0.05L || decimals == 6) {
        k = 6;
    } else if (a > 0.005L || decimals == 7) {
        k = 7;
    } else if (a > 0.0005L || decimals == 8) {
        k = 8;
    } else if (a > 0.00005L || decimals == 9) {
        k = 9;
    } else if (a > 0.000005L || decimals == 10) {
        k = 10;
    } else {
        k = decimals;  // more than 10 decimals asked for a value this small
    }
    std::string s = rtl::FloatToStrFixed(a, std::max(k, 0));
    if (const size_t dot = s.find('.'); dot != std::string::npos)
        s[dot] = sep;
    if (s.find(sep) != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == sep)
            s.pop_back();
    }
    if (x < 0)
        s = "- " + s;
    return s;
}

int SeparatorPosition(const std::string& text)
{
    size_t i = text.find(',');
    if (i == std::string::npos)
        i = text.find('.');
    return i == std::string::npos ? 0 : int(i) + 1;
}

extended AutomaticIncrement(const std::string& text, int caret, bool isnumber, extended stored, int& decimalshift)
{
    if (stored != 0)
        return stored;
    if (!isnumber)
        return 1;
    int c = std::clamp(caret, 0, int(text.size()));
    const int p = SeparatorPosition(text);
    if (p > 0) {
        // The place value of the digit just before the caret; 1 right after the separator.
        decimalshift = 0;
        if (c < p) {
            if (c == 0)
                c = 1;
            extended step = 0.1L;
            for (int i = c; i <= p - 1; ++i)
                if (text[size_t(i - 1)] >= '0' && text[size_t(i - 1)] <= '9') {
                    step *= 10;
                    ++decimalshift;
                }
            return step;
        }
        extended step = 1;
        while (c > p) {
            step /= 10;
            --decimalshift;
            --c;
        }
        return step;
    }
    // A whole number: the place value of the digit after the caret, a tenth at the end. A minus
    // sign is no digit, so it counts neither in the length nor before the caret.
    int length = int(text.size());
    if (const size_t minus = text.find('-'); minus != std::string::npos) {
        --length;
        if (c > int(minus))
            --c;
    }
    decimalshift = length - c;
    if (length <= c)
        return 0.1L;
    return 0.1L * std::pow(10.0L, extended(length - c));
}

bool ProbabilityStep(extended value, bool up, extended& result)
{
    if (up) {
        if (value < 0.85L)
            result = value + 0.1L;
        else if (value < 0.95L)
            result = value + 0.01L;
        else if (value < 0.995L)
            result = value + 0.001L;
        else
            return false;
        return true;
    }
    if (value > 0.15L)
        result = value - 0.1L;
    else if (value > 0.015L)
        result = value - 0.01L;
    else if (value > 0.0015L)
        result = value - 0.001L;
    else
        return false;
    return true;
}

}  // namespace common::numberedit
