// The runtime's Format: "%[index:][-][width][.prec]type".
#include <stdexcept>
#include <vector>

#include "platform/rtl/digits.h"
#include "platform/rtl/rtl.h"

namespace rtl {

namespace {

[[noreturn]] void Fail(std::string_view fmt, const char* why) {
    throw std::invalid_argument("Format \"" + std::string(fmt) + "\": " + why);
}

// Thousands grouping of the integer digits of a fixed text (after an optional minus sign).
std::string GroupFixed(const std::string& s, char decimalSep) {
    char group = decimalSep == ',' ? '.' : ',';
    size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t end = s.find(decimalSep, start);
    if (end == std::string::npos) end = s.size();
    if (s.compare(0, 3, "NAN") == 0 || s.find('I') != std::string::npos) return s;
    std::string out = s.substr(0, start);
    size_t len = end - start;
    for (size_t i = 0; i < len; ++i) {
        // A separator goes before a digit when the digits left, itself included, are a multiple of
        // three: 1234567 gets one before the 2 and one before the 5. The test on i keeps 123 from
        // starting with one.
        if (i > 0 && (len - i) % 3 == 0) out.push_back(group);
        out.push_back(s[start + i]);
    }
    out.append(s, end, std::string::npos);
    return out;
}

std::string UnsignedDigits(uint64_t v, unsigned base) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    // The body runs once even for 0, which gives "0" rather than an empty text.
    do {
        s.insert(s.begin(), digits[v % base]);
        v /= base;
    } while (v);
    return s;
}

}  // namespace

// Works in one pass over fmt: plain characters are copied, and each specifier is parsed, turned
// into text and padded before the next is read. Arguments left over at the end are ignored.
std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args) {
    std::vector<const FormatArg*> list;
    list.reserve(args.size());
    for (const FormatArg& a : args) list.push_back(&a);
    // Shared by plain specifiers, "*" and explicit indexes, so the order in which these are read
    // decides which argument each gets.
    size_t next = 0;
    auto take = [&](size_t index) -> const FormatArg& {
        if (index >= list.size()) Fail(fmt, "missing argument");
        return *list[index];
    };
    auto takeInt = [&]() -> int64_t {
        const FormatArg& a = take(next++);
        if (auto p = std::get_if<int64_t>(&a.v)) return *p;
        Fail(fmt, "\"*\" needs an integer argument");
    };

    std::string out;
    const char sep = DecimalSeparator();
    size_t i = 0, n = fmt.size();
    while (i < n) {
        char c = fmt[i++];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        if (i >= n) Fail(fmt, "a lone percent sign at the end");
        if (fmt[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        // A number or "*"; -1 when absent.
        auto number = [&]() -> int64_t {
            if (i < n && fmt[i] == '*') {
                ++i;
                return takeInt();
            }
            if (i >= n || fmt[i] < '0' || fmt[i] > '9') return -1;
            int64_t v = 0;
            while (i < n && fmt[i] >= '0' && fmt[i] <= '9') {
                // Once v reaches 100000000 further digits are skipped, so a number written in the
                // format stays at or below 999999999 and cannot overflow.
                if (v < 100000000) v = v * 10 + (fmt[i] - '0');
                ++i;
            }
            return v;
        };
        // The first number may be an index or a width, and only a following colon tells: in
        // "%2:5d" the 2 moves to next and the 5 is read as the width below; in "%5d" the 5 stays
        // the width.
        int64_t width = number();
        if (i < n && fmt[i] == ':') {  // what we read was the argument index
            ++i;
            if (width < 0) Fail(fmt, "a bad argument index");
            // Later specifiers count on from here: "%1:s %s" prints arguments 1 and 2, counted
            // from 0.
            next = size_t(width);
            width = -1;
        }
        bool left = false;
        if (i < n && fmt[i] == '-') {
            left = true;
            ++i;
        }
        if (width < 0) width = number();
        int64_t prec = -1;
        if (i < n && fmt[i] == '.') {
            ++i;
            prec = number();
            // A point without digits means precision 0, not the default: "%.f" rounds to a whole
            // number. A negative "*" ends up here too.
            if (prec < 0) prec = 0;
        }
        if (i >= n) Fail(fmt, "a format without a type");
        char type = fmt[i++];
        if (type >= 'A' && type <= 'Z') type = char(type - 'A' + 'a');
        // Fetched after width and precision, so "%*.*f" takes width, precision and value in that
        // order.
        const FormatArg& arg = take(next++);
        const int64_t* iv = std::get_if<int64_t>(&arg.v);
        const extended* rv = std::get_if<extended>(&arg.v);
        const std::string* sv = std::get_if<std::string>(&arg.v);
        std::string text;
        switch (type) {
        case 'd':
        case 'u':
        case 'x': {
            if (!iv) Fail(fmt, "an integer format with another argument");
            int64_t v = *iv;
            bool neg = false;
            uint64_t mag;
            if (type == 'd') {
                neg = v < 0;
                // Negating in unsigned arithmetic gives the right magnitude, 2^63, even for the
                // smallest int64_t, where negating v itself would overflow.
                mag = neg ? 0 - uint64_t(v) : uint64_t(v);
            } else {
                // As the runtime's 32-bit Integer: negative values fitting 32 bits are 32-bit patterns.
                mag = (v < 0 && v >= INT32_MIN) ? uint64_t(uint32_t(int32_t(v))) : uint64_t(v);
            }
            text = UnsignedDigits(mag, type == 'x' ? 16 : 10);
            // Zeros go in before the sign, so -42 with "%.5d" becomes 00042 and then -00042.
            if (prec > int64_t(text.size())) text.insert(0, size_t(prec) - text.size(), '0');
            if (neg) text.insert(text.begin(), '-');
            break;
        }
        case 'p':
            if (!iv) Fail(fmt, "a pointer format with another argument");
            text = IntToHex(*iv, 8);
            break;
        case 's':
            if (!sv) Fail(fmt, "a text format with another argument");
            text = *sv;
            if (prec >= 0 && int64_t(text.size()) > prec) text.resize(size_t(prec));
            break;
        case 'f':
        case 'n':
        case 'm':
        case 'e':
        case 'g': {
            if (!rv) Fail(fmt, "a real format with another argument");
            extended v = *rv;
            if (type == 'e') {
                text = detail::ScientificText(v, prec < 0 ? 15 : int(prec), sep);
            } else if (type == 'g') {
                text = detail::GeneralText(v, prec < 0 ? 15 : int(prec), sep);
            } else {
                text = detail::FixedText(v, prec < 0 ? 2 : int(prec), sep);
                // Grouping comes after rounding, which may add a digit: 999999.999 with "%n"
                // becomes 1000000.00, then 1,000,000.00.
                if (type != 'f') text = GroupFixed(text, sep);
            }
            break;
        }
        default:
            Fail(fmt, "an unknown type");
        }
        // Width only pads; a longer text is kept whole.
        if (width > int64_t(text.size())) {
            std::string pad(size_t(width) - text.size(), ' ');
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

}  // namespace rtl
