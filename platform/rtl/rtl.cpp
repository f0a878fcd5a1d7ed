// Number texts: the digit core, FloatToStr and the fixed texts, the text readers, rounding and
// integer division. The C library is used only for its exact digits (std::to_chars and
// std::from_chars), never for its layouts, which depend on the locale Qt sets at start.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/rtl/digits.h"
#include "platform/rtl/rtl.h"

namespace rtl {

namespace {
char g_decimalSeparator = '.';

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}
}  // namespace

char DecimalSeparator() { return g_decimalSeparator; }
void SetDecimalSeparator(char c) { g_decimalSeparator = c; }

// ---------------------------------------------------------------- the digit core
namespace detail {

Decimal ToDecimal(extended v) {
    Decimal d;
    if (std::isnan(v)) {
        d.kind = Decimal::Nan;
        return d;
    }
    d.negative = std::signbit(v);
    if (std::isinf(v)) {
        d.kind = Decimal::Inf;
        return d;
    }
    if (v == 0) {
        d.negative = false;
        return d;
    }
    // "d.ddddddddddddddddde+XXXX": 18 significant digits, correctly rounded.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v, std::chars_format::scientific, 17);
    const char* p = buf;
    d.digits.reserve(18);
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    int e = 0;
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, e);
    d.exponent = e + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

void RoundDigits(Decimal& d, int n) {
    if (d.kind != Decimal::Finite || d.digits.empty() || n >= int(d.digits.size())) return;
    if (n < 0) {
        d.digits.clear();
        d.negative = false;
        return;
    }
    bool up = d.digits[n] >= '5';
    d.digits.resize(n);
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.negative = false;  // a value that rounds to zero has no sign
}

void RoundDecimals(Decimal& d, int decimals) {
    if (d.kind != Decimal::Finite || d.digits.empty()) return;
    RoundDigits(d, d.exponent + decimals);
}

std::string SpecialText(const Decimal& d) {
    if (d.kind == Decimal::Nan) return "NAN";
    return d.negative ? "-INF" : "INF";
}

namespace {
char DigitAt(const Decimal& d, int i) {  // i-th significant digit, 0-based; '0' past the end
    return i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0';
}

// Fixed layout of an already rounded decimal with the given number of decimals.
std::string FixedLayout(const Decimal& d, int decimals, char sep) {
    std::string s;
    if (d.negative) s.push_back('-');
    if (d.exponent <= 0 || d.digits.empty()) {
        s.push_back('0');
    } else {
        for (int i = 0; i < d.exponent; ++i) s.push_back(DigitAt(d, i));
    }
    if (decimals > 0) {
        s.push_back(sep);
        int base = d.digits.empty() ? 0 : d.exponent;
        for (int i = 0; i < decimals; ++i) s.push_back(DigitAt(d, base + i));
    }
    return s;
}
}  // namespace

std::string FixedText(extended v, int decimals, char sep) {
    std::string quick;
    if (QuickFixedText(v, decimals, sep, quick)) return quick;
    return DigitFixedText(v, decimals, sep);
}

namespace {
constexpr uint64_t PowersOfTen[19] = {1u,
                                      10u,
                                      100u,
                                      1000u,
                                      10000u,
                                      100000u,
                                      1000000u,
                                      10000000u,
                                      100000000u,
                                      1000000000u,
                                      10000000000u,
                                      100000000000u,
                                      1000000000000u,
                                      10000000000000u,
                                      100000000000000u,
                                      1000000000000000u,
                                      10000000000000000u,
                                      100000000000000000u,
                                      1000000000000000000u};

int DecimalDigitCount(uint64_t q) {
    int n = 1;
    while (n < 19 && q >= PowersOfTen[n]) ++n;
    return n;
}
}  // namespace

bool QuickFixedText(extended v, int decimals, char sep, std::string& out) {
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    // The 80-bit image: 64-bit mantissa with its explicit integer bit, then sign and exponent.
    unsigned char image[sizeof(extended)];
    std::memcpy(image, &v, sizeof image);
    uint64_t mantissa;
    uint16_t signexp;
    std::memcpy(&mantissa, image, 8);
    std::memcpy(&signexp, image + 8, 2);
    const bool negative = signexp >> 15;
    const int biased = signexp & 0x7fff;
    using tu128 = unsigned __int128;
    uint64_t scaled;  // |v| * 10^decimals rounded half away from zero
    if (biased == 0 && mantissa == 0) {
        scaled = 0;
    } else {
        // Denormals, unnormals, infinities and NaNs go the digit road; so does every value of
        // 2^63 and more, which has more than 17 digits before the point.
        if (biased == 0 || biased == 0x7fff || !(mantissa >> 63)) return false;
        const int shift = 16383 + 63 - biased;  // |v| = mantissa / 2^shift
        if (shift <= 0) return false;
        if (shift >= 128) {
            // |v| * 10^decimals < 2^64 * 10^18 / 2^128 < 1/16: the text is zero.
            scaled = 0;
        } else {
            const tu128 product = tu128(mantissa) * PowersOfTen[decimals];  // exact, < 2^124
            const tu128 whole = product >> shift;
            if (whole >= PowersOfTen[17]) return false;
            const tu128 rest = product & ((tu128(1) << shift) - 1);
            const tu128 half = tu128(1) << (shift - 1);
            // The text is made from the 18-digit image, which lies within half a unit of its
            // eighteenth digit of v. Only where that unit could carry v across a halfway point
            // of the decimals asked for can the two roundings differ from one rounding of v:
            // such values go the digit road. The window is a whole unit wide on either side.
            const int digits = DecimalDigitCount(uint64_t(whole));
            const tu128 window = ((tu128(1) << shift) / PowersOfTen[18 - digits]) + 1;
            const tu128 gap = rest >= half ? rest - half : half - rest;
            if (gap <= window) return false;
            scaled = uint64_t(whole) + (rest > half ? 1 : 0);
        }
    }
    char buf[48];
    char* p = buf;
    if (negative && scaled != 0) *p++ = '-';  // a value that rounds to zero has no sign
    const uint64_t unit = PowersOfTen[decimals];
    p = std::to_chars(p, buf + sizeof buf, scaled / unit).ptr;
    if (decimals > 0) {
        *p++ = sep;
        uint64_t fraction = scaled % unit;
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    out.assign(buf, p);
    return true;
}

std::string DigitFixedText(extended v, int decimals, char sep) {
    Decimal d = ToDecimal(v);
    if (d.kind != Decimal::Finite) return SpecialText(d);
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    RoundDecimals(d, decimals);
    return FixedLayout(d, decimals, sep);
}

std::string GeneralText(extended v, int precision, char sep) {
    Decimal d = ToDecimal(v);
    if (d.kind != Decimal::Finite) return SpecialText(d);
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    RoundDigits(d, precision);
    if (d.digits.empty()) return "0";
    std::string s;
    if (d.negative) s.push_back('-');
    const int n = int(d.digits.size());
    // Fixed from 1e-5 (exponent -4) up to, not including, 10^precision.
    if (d.exponent >= -4 && d.exponent <= precision) {
        if (d.exponent <= 0) {
            s += '0';
            s += sep;
            s.append(size_t(-d.exponent), '0');
            s += d.digits;
        } else {
            for (int i = 0; i < d.exponent; ++i) s.push_back(DigitAt(d, i));
            if (n > d.exponent) {
                s.push_back(sep);
                s.append(d.digits, size_t(d.exponent));
            }
        }
        return s;
    }
    s.push_back(d.digits[0]);
    if (n > 1) {
        s.push_back(sep);
        s.append(d.digits, 1);
    }
    s.push_back('E');
    s += std::to_string(d.exponent - 1);
    return s;
}

std::string ScientificText(extended v, int precision, char sep) {
    Decimal d = ToDecimal(v);
    if (d.kind != Decimal::Finite) return SpecialText(d);
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    RoundDigits(d, precision);
    std::string s;
    if (d.negative) s.push_back('-');
    s.push_back(DigitAt(d, 0));
    if (precision > 1) {
        s.push_back(sep);
        for (int i = 1; i < precision; ++i) s.push_back(DigitAt(d, i));
    }
    int e = d.digits.empty() ? 0 : d.exponent - 1;
    s.push_back('E');
    s.push_back(e < 0 ? '-' : '+');
    std::string ex = std::to_string(e < 0 ? -e : e);
    if (ex.size() < 3) ex.insert(0, 3 - ex.size(), '0');
    s += ex;
    return s;
}

}  // namespace detail

std::string FloatToStr(extended v) { return detail::GeneralText(v, 15, g_decimalSeparator); }

std::string FloatToStrFixed(extended v, int decimals) {
    return detail::FixedText(v, decimals, g_decimalSeparator);
}

// ---------------------------------------------------------------- text to numbers
bool TryStrToFloat(std::string_view s, extended& out) { return TryStrToFloat(s, out, g_decimalSeparator); }

bool TryStrToFloat(std::string_view s, extended& out, char separator) {
    s = TrimView(s);
    size_t i = 0, n = s.size();
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    std::string intDigits, fracDigits;
    while (i < n && s[i] >= '0' && s[i] <= '9') intDigits.push_back(s[i++]);
    if (i < n && s[i] == separator) {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') fracDigits.push_back(s[i++]);
    }
    if (intDigits.empty() && fracDigits.empty()) return false;
    long exp = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
        size_t start = i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            if (exp < 100000) exp = exp * 10 + (s[i] - '0');
            ++i;
        }
        if (i == start) return false;
        if (eneg) exp = -exp;
    }
    if (i != n) return false;
    // Magnitude of the value as a power of ten, to tell an overflow from an underflow.
    size_t lead = intDigits.find_first_not_of('0');
    long mag;
    if (lead != std::string::npos) {
        mag = long(intDigits.size() - lead) + exp;
    } else {
        size_t fl = fracDigits.find_first_not_of('0');
        if (fl == std::string::npos) {
            out = neg ? -0.0L : 0.0L;
            return true;
        }
        mag = exp - long(fl);
    }
    if (mag > 5000) return false;
    if (mag < -5000) {
        out = neg ? -0.0L : 0.0L;
        return true;
    }
    std::string text = (intDigits.empty() ? "0" : intDigits) + "." + (fracDigits.empty() ? "0" : fracDigits) +
                       "e" + std::to_string(exp);
    extended v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (mag > 0) return false;
        v = 0;  // below the smallest extended
    } else if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        return false;
    }
    out = neg ? -v : v;
    return true;
}

extended StrToFloatDef(std::string_view s, extended def) {
    extended v;
    return TryStrToFloat(s, v) ? v : def;
}

namespace {
// Reads sign and decimal or hexadecimal digits. hex tells which; magnitude is capped at 2^64-1.
bool ReadInteger(std::string_view s, bool& neg, bool& hex, uint64_t& mag) {
    s = TrimView(s);
    size_t i = 0, n = s.size();
    neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    hex = false;
    if (i < n && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) return false;
    mag = 0;
    for (; i < n; ++i) {
        char c = s[i];
        unsigned digit;
        if (c >= '0' && c <= '9') digit = unsigned(c - '0');
        else if (hex && c >= 'a' && c <= 'f') digit = unsigned(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F') digit = unsigned(c - 'A' + 10);
        else return false;
        unsigned base = hex ? 16 : 10;
        if (mag > (std::numeric_limits<uint64_t>::max() - digit) / base) return false;
        mag = mag * base + digit;
    }
    return true;
}
}  // namespace

bool TryStrToInt(std::string_view s, int32_t& out) {
    bool neg, hex;
    uint64_t mag;
    if (!ReadInteger(s, neg, hex, mag)) return false;
    if (hex) {
        // As the runtime: hexadecimal texts are 32-bit patterns ($FFFFFFFF is -1).
        if (mag > 0xFFFFFFFFu) return false;
        uint32_t bits = uint32_t(mag);
        if (neg) bits = 0u - bits;
        out = int32_t(bits);
        return true;
    }
    if (neg ? mag > 2147483648u : mag > 2147483647u) return false;
    out = neg ? int32_t(-int64_t(mag)) : int32_t(mag);
    return true;
}

int32_t StrToIntDef(std::string_view s, int32_t def) {
    int32_t v;
    return TryStrToInt(s, v) ? v : def;
}

bool TryStrToInt64(std::string_view s, int64_t& out) {
    bool neg, hex;
    uint64_t mag;
    if (!ReadInteger(s, neg, hex, mag)) return false;
    if (hex) {
        out = int64_t(neg ? 0 - mag : mag);
        return true;
    }
    if (neg ? mag > 9223372036854775808u : mag > 9223372036854775807u) return false;
    out = neg ? int64_t(0 - mag) : int64_t(mag);
    return true;
}

std::string IntToStr(int64_t v) { return std::to_string(v); }

std::string IntToHex(int64_t v, int digits) {
    // Negative values that fit 32 bits are shown as 32-bit patterns, as for the runtime's Integer.
    uint64_t bits = (v < 0 && v >= INT32_MIN) ? uint64_t(uint32_t(int32_t(v))) : uint64_t(v);
    static const char hexdigits[] = "0123456789ABCDEF";
    std::string s;
    do {
        s.insert(s.begin(), hexdigits[bits & 15]);
        bits >>= 4;
    } while (bits);
    if (digits > int(s.size())) s.insert(0, size_t(digits) - s.size(), '0');
    return s;
}

// ---------------------------------------------------------------- rounding
namespace {
constexpr extended kTwo63 = 9223372036854775808.0L;
}

int64_t Round(extended v) {
    if (std::isnan(v)) return std::numeric_limits<int64_t>::min();
    if (v >= kTwo63) return std::numeric_limits<int64_t>::max();
    if (v < -kTwo63) return std::numeric_limits<int64_t>::min();
    extended t = std::trunc(v);
    extended f = v - t;  // exact
    int64_t r = int64_t(t);
    if (f > 0.5L || (f == 0.5L && (r & 1))) ++r;
    else if (f < -0.5L || (f == -0.5L && (r & 1))) --r;
    return r;
}

int64_t Trunc(extended v) {
    if (std::isnan(v)) return std::numeric_limits<int64_t>::min();
    if (v >= kTwo63) return std::numeric_limits<int64_t>::max();
    if (v < -kTwo63) return std::numeric_limits<int64_t>::min();
    return int64_t(std::trunc(v));
}

extended Int(extended v) { return std::trunc(v); }
extended Frac(extended v) { return v - std::trunc(v); }

int64_t Div(int64_t a, int64_t b) {
    if (b == 0) throw std::domain_error("division by zero");
    if (b == -1) return int64_t(0 - uint64_t(a));  // wraps for the smallest value, never traps
    return a / b;
}

int64_t Mod(int64_t a, int64_t b) {
    if (b == 0) throw std::domain_error("division by zero");
    if (b == -1) return 0;
    return a % b;
}

}  // namespace rtl
