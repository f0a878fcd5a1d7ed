// Trimming and case mapping of Windows-1252 texts.
#include <array>

#include "platform/rtl/rtl.h"

namespace rtl {

namespace {

// Without the cast, a signed char would make 0xA0 negative and so a blank; as 160 it is above the
// space (32) and stays.
bool TextIsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Both tables start as the identity, so a character that is never paired maps to itself. Each pair
// then fills one slot per table: pair(0xC9, 0xE9) sets upper[0xE9] to 0xC9 and lower[0xC9] to
// 0xE9.
struct CaseTables {
    std::array<unsigned char, 256> upper{}, lower{};
    CaseTables() {
        for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
        auto pair = [&](int up, int low) {
            upper[low] = static_cast<unsigned char>(up);
            lower[up] = static_cast<unsigned char>(low);
        };
        for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
        // Agrave .. Thorn <-> agrave .. thorn, except the multiplication and division signs.
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7) pair(c, c + 32);
        pair(0x8A, 0x9A);  // S caron
        pair(0x8C, 0x9C);  // OE ligature
        pair(0x8E, 0x9E);  // Z caron
        // The loop above ends at 0xDE because 0xDF + 32 would be 0xFF, whose capital is this one.
        pair(0x9F, 0xFF);  // Y diaeresis
        // Sharp s (0xDF) and micro sign (0xB5) have no capital in Windows-1252 and stay.
    }
};

// The tables are built on the first call, which the language guarantees happens once even with
// several threads, and are only read afterwards.
const CaseTables& Tables() {
    static const CaseTables t;
    return t;
}

}  // namespace

std::string Trim(std::string_view s) {
    // The second loop stops at b, so a text of blanks gives an empty range: three spaces end with
    // b = e = 3.
    size_t b = 0, e = s.size();
    while (b < e && TextIsBlank(s[b])) ++b;
    while (e > b && TextIsBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimLeft(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && TextIsBlank(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && TextIsBlank(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return r;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return r;
}

unsigned char AnsiUpperChar(unsigned char c) { return Tables().upper[c]; }
unsigned char AnsiLowerChar(unsigned char c) { return Tables().lower[c]; }

std::string AnsiUpperCase(std::string_view s) {
    const auto& t = Tables();
    std::string r(s);
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    for (char& c : r) c = char(t.upper[static_cast<unsigned char>(c)]);
    return r;
}

std::string AnsiLowerCase(std::string_view s) {
    const auto& t = Tables();
    std::string r(s);
    for (char& c : r) c = char(t.lower[static_cast<unsigned char>(c)]);
    return r;
}

int CompareText(std::string_view a, std::string_view b) {
    const auto& t = Tables();
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        // Both sides are compared as capitals, by byte value: "abc" against "ABD" gives 67 - 68 =
        // -1. Accented capitals therefore sort after Z.
        int x = t.upper[static_cast<unsigned char>(a[i])];
        int y = t.upper[static_cast<unsigned char>(b[i])];
        if (x != y) return x - y;
    }
    // The common part is equal, so the shorter text comes first: "a" before "ab".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool SameText(std::string_view a, std::string_view b) {
    // Texts of different length can't be equal, so the size test spares the walk.
    return a.size() == b.size() && CompareText(a, b) == 0;
}

}  // namespace rtl
