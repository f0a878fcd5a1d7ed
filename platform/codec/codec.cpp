// Windows-1252 <-> Unicode. Only the bytes 0x80-0x9F differ from Latin-1.
#include "platform/codec/codec.h"

namespace codec {

namespace {

// Code points of the bytes 0x80-0x9F; the five unassigned bytes keep their C1 control.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Each branch puts the high bits in the lead byte and six bits in each byte after it. The euro
// sign, 0x20AC, gives 0x2 for the lead (E2), then 0x02 (82) and 0x2C (AC).
void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out.push_back(char(u));
    } else if (u < 0x800) {
        out.push_back(char(0xC0 | (u >> 6)));
        out.push_back(char(0x80 | (u & 0x3F)));
    } else if (u < 0x10000) {
        out.push_back(char(0xE0 | (u >> 12)));
        out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(char(0x80 | (u & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (u >> 18)));
        out.push_back(char(0x80 | ((u >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(char(0x80 | (u & 0x3F)));
    }
}

// The result stays an int until it has been tested: where char is signed, byte 0xFF narrowed first
// would equal the -1 that means unmappable.
char ByteOrQuestionMark(char32_t u) {
    int c = UnicodeToChar(u);
    return c < 0 ? '?' : char(c);
}

}  // namespace

char32_t CharToUnicode(unsigned char c) {
    return (c >= 0x80 && c < 0xA0) ? char32_t(kHigh[c - 0x80]) : char32_t(c);
}

// U+0080 to U+009F miss the shortcut on purpose and must be found in kHigh. U+0081 is there and
// gives 0x81; U+0080 is not and gives -1.
int UnicodeToChar(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}

std::string ToUtf8(std::string_view cp1252) {
    std::string out;
    // Only an estimate: a byte can grow to three, as 0x80 does, and the string then reallocates.
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252) AppendUtf8(out, CharToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    // Enough for any input, since each byte written uses up at least one byte read.
    out.reserve(utf8.size());
    const size_t n = utf8.size();
    size_t i = 0;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
    while (i < n) {
        unsigned char b = byte(i);
        if (b < 0x80) {
            out.push_back(char(b));
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte (Unicode table 3-7): this refuses
        // overlong forms, surrogates and code points past 10FFFF.
        int len;
        // lo and hi bind the second byte only; later bytes take the full 80-BF. After E0 a second
        // byte of 9F could reach no more than U+07FF, which fits in two bytes, so lo rises to A0.
        unsigned char lo = 0x80, hi = 0xBF;
        char32_t u;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            u = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            u = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            u = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            out.push_back('?');  // a stray continuation byte or a byte that never starts a character
            ++i;
            continue;
        }
        // One "?" for the longest valid beginning of a sequence (the maximal subpart).
        size_t k = i + 1;
        bool complete = true;
        for (int j = 1; j < len; ++j, ++k) {
            unsigned char c = k < n ? byte(k) : 0;
            // The test stops before k moves past the refused byte, so k ends on the first byte
            // that is not part of the sequence.
            if (k >= n || c < (j == 1 ? lo : 0x80) || c > (j == 1 ? hi : 0xBF)) {
                complete = false;
                break;
            }
            u = (u << 6) | (c & 0x3F);
        }
        out.push_back(complete ? ByteOrQuestionMark(u) : '?');
        // The refused byte is read again as a possible start. E2 82 41 gives one "?" and then "A";
        // ED A0 80 stops at A0 and gives three.
        i = k;
    }
    return out;
}

// A replaced character comes back as a plain "?", which differs from the input, while a real "?"
// compares equal.
bool HoldsUtf8(std::string_view utf8) { return ToUtf8(FromUtf8(utf8)) == utf8; }

bool IsUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte must lie inside the text, so the loop below can index without
        // a check of its own.
        if (i + size_t(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Range is judged on the decoded value: E0 80 AF decodes to 0x2F, below 0x800, and is
        // refused. Two-byte forms need no test, as lead C2 already starts at U+0080.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += size_t(extra) + 1;
    }
    return true;
}

QString ToQString(std::string_view cp1252) {
    QString s;
    s.reserve(qsizetype(cp1252.size()));
    // One QChar for each byte is enough, because every code point in kHigh fits in 16 bits.
    for (char c : cp1252) s.append(QChar(char16_t(CharToUnicode(static_cast<unsigned char>(c)))));
    return s;
}

std::string FromQString(const QString& s) {
    std::string out;
    out.reserve(size_t(s.size()));
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = s[i].unicode();
        // A high surrogate at the very end fails the i + 1 < n test and falls to the next branch
        // as a lone one.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1].unicode() >= 0xDC00 && s[i + 1].unicode() <= 0xDFFF) {
            ++i;  // a pair: one character outside the basic plane
            out.push_back('?');
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out.push_back('?');
        } else {
            out.push_back(ByteOrQuestionMark(c));
        }
    }
    return out;
}

}  // namespace codec
