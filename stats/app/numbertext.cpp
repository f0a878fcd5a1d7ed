// Number texts of the statistics programs.
#include "stats/app/numbertext.h"

#include <cmath>

#include "stats/app/edition.h"
#include "stats/app/globals.h"

namespace stats {

namespace {

const char* const kNotValid = " is not a valid number";

// Deletes trailing '0' characters and then one trailing separator.
void StripZerosAndSeparator(std::string& s, char sep) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == sep) s.pop_back();
}

// Pads a group that follows a higher one, so that its leading zeros show: 7 becomes "007", which
// makes 1007 read "1 007".
std::string ThreeDigits(int64_t v) {
    std::string s = std::to_string(v);
    if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return s;
}

}  // namespace

bool TextToReal(const std::string& text, extended& value, std::string& error) {
    std::string s;
    for (char c : rtl::Trim(text))
        if (c != ' ') s.push_back(c);
    size_t comma = s.find(',');
    if (comma != std::string::npos) s[comma] = '.';  // only the first: 1,234,5 stays invalid
    if (s.empty()) {
        // Callers that go by the result alone must not use value after a false return: here it has
        // become MissingReal, while a text that does not parse leaves it as it was.
        value = MissingReal;
        return false;
    }
    extended v;
    if (rtl::TryStrToFloat(s, v, '.')) {
        value = v;
        return true;
    }
    error = s + kNotValid;
    return false;
}

bool TextToInteger(const std::string& text, int32_t& value, std::string& error) {
    std::string s = rtl::Trim(text);
    if (s.empty()) {
        value = MissingInteger;
        return true;
    }
    int32_t v;
    if (rtl::TryStrToInt(s, v)) {
        value = v;
        return true;
    }
    error = s + kNotValid;
    return false;
}

std::string IntToShortText(int32_t value, int width) {
    // The result holds at most 30 characters: a wider field is narrowed, the digits always stay.
    if (width > 30) width = 30;
    std::string s = std::to_string(value);
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
    return s;
}

// Picks the number of decimals k from the size of the value, rounds to it and strips the zeros at
// the end. From about 0.5 upwards the text gets six significant digits: for 1234.5678 the
// separator stands at p = 5, so k is at most 7 - 5 = 2 and the result is "1234.57". Smaller values
// get more decimals, up to the d asked for: with d = 12, 0.3 is rounded to 7 decimals and 0.02 to
// 8.
std::string FormatReal(int decimals, extended v) {
    const extended a = std::fabs(v);
    if (a < 5e-12L) return "0";
    int d = decimals < 0 ? 12 : decimals;
    const char sep = rtl::DecimalSeparator();
    std::string shortest = rtl::FloatToStr(a);
    size_t found = shortest.find(sep);
    // Without a separator there are no decimals to round. The text was made from the absolute
    // value, so the minus sign has to be put back.
    if (found == std::string::npos) return v < 0 ? "-" + shortest : shortest;
    const int p = int(found) + 1;
    int k;
    if (p > 6) {
        k = 0;
    } else if (a > 0.5L) {
        k = std::min(7 - p, d);
    } else if (d < 7) {
        k = d;
    } else if (a > 0.05L || d == 7) {
        k = 7;
    } else if (a > 0.005L || d == 8) {
        k = 8;
    } else if (a > 0.0005L || d == 9) {
        k = 9;
    } else if (a > 0.00005L || d == 10) {
        k = 10;
    } else if (a > 0.000005L || d == 11) {
        k = 11;
    } else {
        k = d;  // left open by the Part: fixed with D decimals, then trimmed
    }
    std::string s = rtl::FloatToStrFixed(v, k);
    // Only zeros behind a separator may go. With k = 0, 1234570.2 becomes "1234570", whose last
    // zero belongs to the number.
    if (s.find(sep) != std::string::npos) StripZerosAndSeparator(s, sep);
    return s;
}

// Sets a blank between the minus sign and the digits: -2.5 becomes "- 2.5". Texts without a minus
// sign stay as FormatReal gives them.
std::string FormatSignedReal(int decimals, extended v) {
    std::string s = FormatReal(decimals, v);
    if (!s.empty() && s[0] == '-') s.insert(1, 1, ' ');
    return s;
}

std::string FormatRealGrouped(int decimals, extended v) {
    std::string s = FormatReal(decimals, v);
    // Only a fixed text is grouped; a scientific one ("1E20") is left as it is.
    if (s.find_first_of("EIN") != std::string::npos) return s;
    const extended a = std::fabs(v);
    size_t sepAt = s.find(rtl::DecimalSeparator());
    // b is the position of the separator, or one past the end when there is none, so the groups
    // are counted back from it. For "1234567" b is 8: the first blank goes in before the 2, b
    // moves to 9, and the second goes in before the 5, giving "1 234 567".
    int b = sepAt == std::string::npos ? int(s.size()) + 1 : int(sepAt) + 1;  // 1-based
    const int firstDigit = (s[0] == '-') ? 2 : 1;
    if (a >= 1000000 && b - 6 > firstDigit) {
        s.insert(size_t(b - 6 - 1), 1, ' ');
        // The blank just inserted has moved the separator one place to the right; without this
        // step the thousands blank would land one digit too early.
        ++b;
    }
    if (a >= 1000 && b - 3 > firstDigit) s.insert(size_t(b - 3 - 1), 1, ' ');
    return s;
}

std::string FormatRealTrim(int decimals, extended v) {
    std::string s = rtl::FloatToStrFixed(v, decimals < 0 ? 0 : decimals);
    // With 0 decimals there is no separator in the text, and stripping would turn 1200 into "12".
    if (decimals > 0) StripZerosAndSeparator(s, rtl::DecimalSeparator());
    return s;
}

std::string FormatRealTrimZeros(int decimals, extended v) {
    return StripTrailingZeros(FormatRealTrim(decimals, v));
}

std::string StripTrailingZeros(const std::string& text) {
    std::string s = rtl::Trim(text);
    // A scientific text keeps its exponent's zeros.
    if (s.find_first_of(".,") == std::string::npos || s.find_first_of("Ee") != std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && (s.back() == '.' || s.back() == ',')) s.pop_back();
    return s;
}

std::string FormatRealDecimals(int width, int decimals, extended v) {
    std::string s = rtl::FloatToStr(v);
    // The shortest text carries the desktop's separator: a point, or a comma on a Dutch desktop,
    // whose numbers are rounded the same way.
    const char sep = rtl::DecimalSeparator();
    size_t found = s.find_first_of(std::string{'.', sep});
    if (found == std::string::npos) return s;
    // L - p is the number of characters behind the separator: "3.999" has p = 2 and L = 5, so 3.
    // When only decimals is given, the text is rounded only if it has more than that, so a short
    // number is not padded.
    const int p = int(found) + 1, L = int(s.size());
    bool reformat = false;
    int k = 0;
    if (width < 0 && decimals < 0) {
        // keep the shortest text
    } else if (width < 0) {
        reformat = decimals < L - p;
        k = decimals;
    } else if (decimals < 0) {
        reformat = width < L;
        k = width - p;
    } else {
        reformat = true;
        // The width wins over the decimals. For 12.34567 with width 6 and 4 decimals, p is 3 and 4
        // + 3 exceeds 6, so k = 6 - 3 = 3 and the text is "12.346". When the whole part alone
        // fills the width, k turns negative and is taken as 0 below.
        k = width < decimals + p ? width - p : decimals;
    }
    if (reformat) s = rtl::FloatToStrFixed(v, k < 0 ? 0 : k);
    if (s.find_first_of(std::string{'.', sep}) != std::string::npos && s.find('E') == std::string::npos)
        while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

// Writes a class that runs from lower up to but not including upper as its first and last shown
// value. With 0 decimals and width 0, lower 5 and upper 10 give "5 - 9"; with upper 6 the last
// value is 5 as well, and only "5" is written.
std::string FormatIntervalText(int width, int decimals, extended upper, extended lower) {
    const int d = decimals < 0 ? 0 : decimals;
    // upper rounded to d decimals (as it is shown), then one unit of the last decimal less
    extended rounded = upper;
    rtl::TryStrToFloat(rtl::FloatToStrFixed(upper, d), rounded, rtl::DecimalSeparator());
    const extended top = rounded - std::pow(10.0L, extended(-d));
    std::string low = rtl::Format("%*.*f", {width, d, lower});
    // The small margin absorbs floating-point error: 0.4 less 0.1 may come out slightly above 0.3,
    // and the class would then read "0.3 - 0.3" instead of "0.3".
    if (top - 1e-12L <= lower) return low;
    return low + " - " + rtl::Format("%*.*f", {width, d, top});
}

std::string TwoDigitText(int32_t value) {
    std::string s = std::to_string(value);
    return value < 10 ? "0" + s : s;
}

// Groups both millions and thousands: 1234567 becomes "1 234 567". A negative value is below the
// first limit and stays ungrouped.
std::string GroupThousandsSpaced(int64_t value) {
    if (value < 1000) return std::to_string(value);
    if (value < 1000000) return std::to_string(value / 1000) + " " + ThreeDigits(value % 1000);
    return std::to_string(value / 1000000) + " " + ThreeDigits(value / 1000 % 1000) + " " + ThreeDigits(value % 1000);
}

// Sets one blank only, before the last three digits, so 1234567 becomes "1234 567", unlike in
// GroupThousandsSpaced.
std::string GroupThousands(int64_t value) {
    std::string s = std::to_string(value);
    if (value >= 1000) s.insert(s.size() - 3, 1, ' ');
    return s;
}

std::string CountText(int32_t value) { return value == 0 ? "." : std::to_string(value); }

// Bit k of the set stands for character k of AnswerCodes, for the first 63 codes at most. The text
// follows the order of AnswerCodes, not the order in which the answers were typed.
std::string AnswerSetToText(uint64_t set) {
    std::string s;
    const size_t bits = std::min<size_t>(63, AnswerCodes.size());
    for (size_t k = 0; k < bits; ++k)
        if (set & (uint64_t(1) << k)) s.push_back(AnswerCodes[k]);
    return s;
}

// The inverse of AnswerSetToText. Blanks are skipped, a repeated code sets the same bit again, and
// an empty text gives the empty set and true. The bits are gathered in result first, so a text
// with an unknown code leaves set as it was.
bool TextToAnswerSet(const std::string& text, uint64_t& set) {
    uint64_t result = 0;
    for (char c : text) {
        if (c == ' ') continue;
        size_t q = AnswerCodes.find(c);  // the first occurrence
        if (q == std::string::npos || q >= 63) return false;
        result |= uint64_t(1) << q;
    }
    set = result;
    return true;
}

// Takes the word that starts at pos and moves pos past it and one following blank, also when the
// word is not a number. The text must have single blanks between its words: a second blank makes
// the next word empty, and that reads as a failure.
bool ReadNextNumber(const std::string& text, int last, int& pos, std::string& word, extended& value, int& decimals) {
    const int n = std::min(last, int(text.size()));
    if (pos < 1) pos = 1;
    word.clear();
    while (pos <= n && text[size_t(pos - 1)] != ' ') {
        word.push_back(text[size_t(pos - 1)]);
        ++pos;
    }
    if (pos <= n && text[size_t(pos - 1)] == ' ') ++pos;
    std::string error;
    if (!TextToReal(word, value, error)) return false;
    // A whole value counts as 0 decimals however it was typed, so "3.00" gives 0. Otherwise the
    // typed digits count, zeros included: "2.50" gives 2.
    if (value == std::trunc(value)) {
        decimals = 0;
    } else {
        size_t at = word.find_last_of(".,");
        decimals = at == std::string::npos ? 0 : int(word.size() - at - 1);
    }
    return true;
}

std::string CleanNumberListText(const std::string& text) {
    std::string s = rtl::Trim(text);
    for (char& c : s) {
        if (c == '\t' || c == '"' || c == '\'' || c == ';') c = ' ';
        // One letter anywhere empties the whole text, and the E of an exponent is a letter too:
        // "1E5 2" gives an empty result.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return std::string();
    }
    // The older lists keep the blank of a closing separator.
    if (Edition().trimnumberlist) s = rtl::Trim(s);
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out.push_back(c);
    return out;
}

std::string NormaliseDateText(const std::string& text) {
    const char sep = rtl::DateSeparator();
    std::string s = text;
    for (char& c : s)
        if (c != sep && (c == '-' || c == '/' || c == ':' || c == '|' || c == '\\')) c = sep;
    if (s.find(sep) == std::string::npos) {
        // 20240315 becomes 2024-03-15; a text too short for a place gets no separator there.
        if (s.size() >= 5) s.insert(4, 1, sep);
        // This place and length already count the separator inserted above. "202403" has become
        // "2024-03", 7 characters, and gets no second separator.
        if (s.size() >= 8) s.insert(7, 1, sep);
    }
    return s;
}

}  // namespace stats
