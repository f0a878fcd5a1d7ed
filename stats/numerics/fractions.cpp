/*
 * Turns typed text into a number held twice, as a real and, while it stays exact, as a 32-bit
 * numerator and denominator, and does arithmetic on both forms. Parsing fills the fields, the
 * arithmetic works in 64 bits and gives up exactness when a result no longer fits, and the display
 * text is built separately, so it goes stale until it is rebuilt. The second half steps through
 * the choices of k positions out of n by rearranging an array of flags, with a cursor to walk the
 * chosen positions of the current choice.
 */
#include "stats/numerics/fractions.h"

#include <cmath>
#include <limits>

#include "stats/app/edition.h"
#include "stats/app/numbertext.h"
#include "common/records/streamrecords.h"

namespace stats {

namespace {

bool Fits32(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The sign follows the remainders: (-8, 12) gives 4, but (8, -12) gives -4. Callers that compare
// or divide by the result take its absolute value first.
int64_t Gcd64(int64_t a, int64_t b)
{
    while (b != 0) {
        const int64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The digits of one side of a fraction text: every other character is skipped; a minus sign
// before the first digit makes the side negative.
struct FractionSide {
    int64_t whole = 0;      // exact while it fits 32 bits
    bool fits = true;
    extended real = 0;      // the same number as a real, for the fallback
};

// A side without digits reads as 0. Minus signs before the first digit toggle, so two cancel out;
// later ones are ignored.
FractionSide ReadSide(const std::string& text, size_t from, size_t to)
{
    FractionSide side;
    bool negative = false;
    bool digits = false;
    for (size_t i = from; i < to; ++i) {
        const char c = text[i];
        if (c == '-' && !digits) {
            negative = !negative;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            side.real = side.real * 10 + (c - '0');
            // Accumulation stops once the limit is passed, so whole never exceeds ten times the
            // 32-bit maximum plus 9 and cannot overflow 64 bits. The real goes on collecting
            // digits.
            if (side.fits) {
                side.whole = side.whole * 10 + (c - '0');
                if (side.whole > std::numeric_limits<int32_t>::max())
                    side.fits = false;
            }
        }
    }
    if (negative) {
        side.whole = -side.whole;
        side.real = -side.real;
    }
    return side;
}

}  // namespace

void ParseFractionOrPercent(const std::string& text, bool& valid, int32_t& numerator, extended& value,
                            std::string& inputtext, bool& percentage, bool& exact, int32_t& denominator)
{
    std::string t = text;
    if (const size_t pc = t.find('%'); pc != std::string::npos) {
        t.erase(pc, 1);
        percentage = true;
    } else {
        percentage = false;
    }
    const size_t slash = t.find('/');
    if (slash == std::string::npos) {
        extended v = 0;
        std::string error;
        if (!TextToReal(t, v, error) || !std::isfinite(v)) {
            valid = false;
            return;
        }
        // Only a whole number within the 32-bit range becomes exact. The test on the absolute
        // value also keeps out -2147483648, so the numerator can be negated later on this path.
        if (rtl::Frac(v) != 0 || std::fabs(v) > std::numeric_limits<int32_t>::max()) {
            exact = false;
            value = percentage ? v / 100 : v;
        } else {
            exact = true;
            numerator = int32_t(rtl::Round(v));
            denominator = 1;
            value = v;
            if (percentage) {
                denominator = 100;
                value = v / 100;
                // "25%" starts as 25/100 and becomes 1/4; "0%" has divisor 100 and becomes 0/1.
                // For "-25%" the divisor comes out as -25, and without the absolute value the test
                // below would leave -25/100 unreduced. The slash path does not reduce: "2/4" stays
                // 2/4.
                const int32_t g = std::abs(GreatestCommonDivisor(numerator, denominator));
                if (g > 1) {
                    numerator /= g;
                    denominator /= g;
                }
            }
        }
        valid = true;
        inputtext = t;
        return;
    }
    exact = true;
    const FractionSide num = ReadSide(t, 0, slash);
    FractionSide den = ReadSide(t, slash + 1, t.size());
    if (percentage) {
        // The fraction of a percentage: 3/4% is 3/400.
        den.whole *= 100;
        // The real is scaled along with the whole number because the value is computed from the
        // reals. A denominator of 30000000 becomes 3000000000, which no longer fits, yet the value
        // still comes out right.
        den.real *= 100;
        if (std::llabs(den.whole) > std::numeric_limits<int32_t>::max())
            den.fits = false;
    }
    const bool fits = num.fits && den.fits;
    if (fits) {
        numerator = int32_t(num.whole);
        denominator = int32_t(den.whole);
    }
    // This also catches an empty side after the slash, as in "3/". The numerator and denominator
    // have already been stored by then, so "5/0" leaves 5 and 0 behind with valid cleared.
    if (den.real == 0) {
        valid = false;
        return;
    }
    value = num.real / den.real;
    // Very long digit strings can drive either real to infinity, which makes the quotient infinite
    // or not a number.
    if (!std::isfinite(value)) {
        valid = false;
        return;
    }
    if (!fits)
        exact = false;
    valid = true;
    inputtext = t;
}

// Working in 64 bits avoids the overflow of -2147483648 % -1 in 32 bits.
int32_t GreatestCommonDivisor(int32_t a, int32_t b) { return int32_t(Gcd64(a, b)); }

void SwapIntegers(int32_t& a, int32_t& b)
{
    const int32_t t = a;
    a = b;
    b = t;
}

// ---------------------------------------------------------------- tbreuk

tbreuk tbreuk::CreateFromStream(stream::Stream& s)
{
    // The reads must keep the order of SaveToStream. The second flag byte is skipped, since valid
    // comes from the last byte of the record. The display text is not stored and restarts as the
    // input text.
    tbreuk r;
    r.inputtext = common::ReadStreamString(s);
    r.numerator = stream::ReadInt32(s);
    r.denominator = stream::ReadInt32(s);
    r.value = stream::ReadExtended(s);
    r.percentage = stream::ReadBool(s);
    uint8_t flags[4];
    s.ReadBuffer(flags, 4);
    r.exact = flags[0] != 0;
    r.reserved[0] = flags[2];
    r.reserved[1] = flags[3];
    r.valid = stream::ReadBool(s);
    r.displaytext = r.inputtext;
    return r;
}

void tbreuk::SaveToStream(stream::Stream& s) const
{
    common::WriteStreamString(s, inputtext);
    stream::WriteInt32(s, numerator);
    stream::WriteInt32(s, denominator);
    stream::WriteExtended(s, value);
    stream::WriteBool(s, percentage);
    const uint8_t flags[4] = {uint8_t(exact ? 1 : 0), uint8_t(valid ? 1 : 0), reserved[0], reserved[1]};
    s.WriteBuffer(flags, 4);
    stream::WriteBool(s, valid);
}

tbreuk tbreuk::CreateNegated(const tbreuk& other)
{
    tbreuk r;
    r.inputtext = other.inputtext;
    r.valid = other.valid;
    r.value = -other.value;
    r.denominator = other.denominator;
    r.exact = other.exact;
    const int64_t n = -int64_t(other.numerator);
    // The negative of -2147483648 does not fit 32 bits; the number then lives on in its real value
    // only.
    if (Fits32(n))
        r.numerator = int32_t(n);
    else
        r.exact = false;
    r.MakeText(false);
    return r;
}

void tbreuk::SetText(const std::string& text)
{
    ParseFractionOrPercent(text, valid, numerator, value, inputtext, percentage, exact, denominator);
    displaytext = text;
}

std::string PlainFractionText(const tbreuk& f)
{
    // The sign stays at the digits, as the integer texts write it.
    if (f.denominator == 1)
        return rtl::IntToStr(f.numerator);
    if (f.denominator != 0)
        return rtl::IntToStr(f.numerator) + "/" + rtl::IntToStr(f.denominator);
    return f.inputtext;
}

// The order of the tests matters: a percentage wins over everything, and the numerator and
// denominator are looked at only when exact is set, because otherwise they may be left over from
// an earlier value.
void tbreuk::MakeText(bool aspercentage)
{
    if (aspercentage) {
        displaytext = FormatRealTrim(1, value * 100) + " %";
    } else if (exact && Edition().plainfractiontext) {
        displaytext = PlainFractionText(*this);
    } else if (!exact) {
        displaytext = FormatRealTrim(3, value);
    } else if (denominator == 1) {
        displaytext = numerator >= 0 ? rtl::IntToStr(numerator) : "- " + rtl::IntToStr(-int64_t(numerator));
    } else if (numerator == 0) {
        displaytext = inputtext;
    } else {
        const std::string f = rtl::IntToStr(std::llabs(numerator)) + "/" + rtl::IntToStr(std::llabs(denominator));
        // Equal signs cancel, so -3/-4 shows as "3/4", while 3/-4 shows as "- 3/4".
        displaytext = ((numerator < 0) == (denominator < 0)) ? f : "- " + f;
    }
}

namespace {

// Stores n/d when both fit 32 bits and d is not 0; otherwise the number is left to its real value.
void SetExactFraction(tbreuk& a, int64_t n, int64_t d, bool overflow)
{
    // On failure the old numerator and denominator stay in place, so they mean nothing once exact
    // is false.
    if (overflow || !Fits32(n) || !Fits32(d) || d == 0) {
        a.exact = false;
        return;
    }
    a.numerator = int32_t(n);
    a.denominator = int32_t(d);
}

}  // namespace

void tbreuk::Add(const tbreuk& b)
{
    if (exact && b.exact) {
        int64_t n;
        // Each product fits 64 bits, but their sum may not: with all four factors -2147483648 it
        // is 2^62 + 2^62 = 2^63, one too many.
        const bool overflow =
            __builtin_add_overflow(int64_t(denominator) * b.numerator, int64_t(numerator) * b.denominator, &n);
        SetExactFraction(*this, n, int64_t(denominator) * b.denominator, overflow);
    } else {
        exact = false;
    }
    value = value + b.value;
}

void tbreuk::Subtract(const tbreuk& b)
{
    if (exact && b.exact) {
        int64_t n;
        const bool overflow =
            __builtin_sub_overflow(int64_t(numerator) * b.denominator, int64_t(b.numerator) * denominator, &n);
        SetExactFraction(*this, n, int64_t(denominator) * b.denominator, overflow);
    } else {
        exact = false;
    }
    value = value - b.value;
}

void tbreuk::Multiply(const tbreuk& b)
{
    if (exact && b.exact)
        SetExactFraction(*this, int64_t(numerator) * b.numerator, int64_t(denominator) * b.denominator, false);
    else
        exact = false;
    value = value * b.value;
}

// Multiplies by the reciprocal, so a negative divisor can leave a negative denominator: 1/2
// divided by -3/4 gives 4/-6, which Reduce turns into -2/3.
void tbreuk::Divide(const tbreuk& b)
{
    if (b.value == 0) {
        valid = false;
        return;
    }
    if (exact && b.exact)
        SetExactFraction(*this, int64_t(numerator) * b.denominator, int64_t(denominator) * b.numerator, false);
    else
        exact = false;
    value = value / b.value;
}

void tbreuk::Reduce()
{
    if (!exact)
        return;
    // Widened so that negating -2147483648 is defined; if the denominator then still does not fit,
    // SetExactFraction drops exactness.
    int64_t n = numerator;
    int64_t d = denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const int64_t g = std::llabs(Gcd64(n, d));
    if (g > 1) {
        n /= g;
        d /= g;
    }
    SetExactFraction(*this, n, d, false);
}

void tbreuk::AssignComplement(const tbreuk& b)
{
    value = 1 - b.value;
    exact = b.exact;
    percentage = b.percentage;
    valid = b.valid;
    denominator = b.denominator;
    // 1 - n/d is (d - n)/d, so 3/4 gives 1/4 and the denominator carries over.
    const int64_t n = int64_t(b.denominator) - b.numerator;
    if (Fits32(n))
        numerator = int32_t(n);
    else
        exact = false;
    if (exact) {
        displaytext = denominator == 1 ? rtl::IntToStr(numerator)
                                       : rtl::IntToStr(numerator) + "/" + rtl::IntToStr(denominator);
    } else if (percentage) {
        displaytext = rtl::Format("%f", {value * 100}) + "%";
    } else {
        // Keeps as many decimals as the other number shows: "0.35" has 4 - 1 - 1 = 2, giving
        // "0.65".
        const size_t sep = b.displaytext.find(rtl::DecimalSeparator());
        if (sep == std::string::npos)
            displaytext = rtl::Format("%f", {value});
        else
            displaytext = rtl::Format("%.*f", {int(b.displaytext.size() - sep - 1), value});
    }
    inputtext = displaytext;
}

// The display text and the exact, valid and percentage flags keep what they had.
void tbreuk::Clear()
{
    numerator = 0;
    denominator = 1;
    value = 0;
    inputtext = std::string(1, '0');  // a literal assigned here trips GCC 12's -Wrestrict
}

// Uses the display text as it stands, so MakeText must have run after the last change. A zero term
// vanishes, and coefficients 1 and -1 are left out before a name.
std::string tbreuk::TermText(const std::string& prefix, const std::string& name) const
{
    if (value == 0)
        return prefix;
    if (value == 1) {
        if (!name.empty())
            return prefix.empty() ? name : prefix + " + " + name;
        return prefix.empty() ? " 1" : prefix + "+ 1";
    }
    if (value == -1)
        return name.empty() ? prefix + " - 1" : prefix + " - " + name;
    // The plain texts put a blank between the coefficient and the name.
    const std::string between = Edition().plainfractiontext ? " " : "";
    if (value > 0)
        return (prefix.empty() ? " " : prefix + " + ") + displaytext + between + name;
    // A display text of "-0.5" after "2x" becomes "2x - 0.5y". Texts with a slash are appended
    // with the sign they already carry.
    std::string minus = displaytext;
    if (minus.find('/') == std::string::npos && !minus.empty() && minus[0] == '-')
        minus = " - " + minus.substr(1);
    return prefix + minus + between + name;
}

// ---------------------------------------------------------------- t_k_uit_n

t_k_uit_n::t_k_uit_n(int32_t n) : highest(n > 0 ? n - 1 : -1), flags(size_t(n > 0 ? n : 0), 0) {}

// Clamps k to 0 .. n, so a k above n chooses every position.
void t_k_uit_n::First(int32_t k)
{
    if (k < 0)
        k = 0;
    if (k > highest + 1)
        k = highest + 1;
    for (int32_t i = 0; i <= highest; ++i)
        flags[size_t(i)] = i < k ? 1 : 0;
    kminus1 = k - 1;
    cursor = 0;
}

// The cursor is not moved, so a walk over the new choice has to start again with FirstChosen.
bool t_k_uit_n::Next()
{
    if (highest < 0)
        return false;
    // With the last position free, the highest chosen one moves up by one: of five positions,
    // {0,1,3} becomes {0,1,4}.
    if (!flags[size_t(highest)]) {
        int32_t last = highest - 1;
        while (last >= 0 && !flags[size_t(last)])
            --last;
        if (last < 0)
            return false;
        flags[size_t(last)] = 0;
        flags[size_t(last + 1)] = 1;
        return true;
    }
    // The last position is chosen: move the chosen position before the final block one place
    // on and gather the block right behind it.
    int32_t block = 0;
    // For {0,3,4} of five, the block is 2 long and p is 0; position 0 is cleared and 1 to 3 are
    // set, giving {1,2,3}. When nothing is chosen before the block, as in {3,4}, this was the last
    // choice, and the flags have not yet been touched.
    int32_t i = highest;
    while (i >= 0 && flags[size_t(i)]) {
        ++block;
        --i;
    }
    int32_t p = i;
    while (p >= 0 && !flags[size_t(p)])
        --p;
    if (p < 0)
        return false;
    flags[size_t(p)] = 0;
    for (int32_t j = p + 1; j <= highest; ++j)
        flags[size_t(j)] = j <= p + 1 + block ? 1 : 0;
    return true;
}

bool t_k_uit_n::FirstChosen()
{
    cursor = FirstChosenIndex();
    // Parks the cursor past the end, so NextChosen also answers false.
    if (cursor < 0)
        cursor = highest + 1;
    return cursor <= highest;
}

bool t_k_uit_n::NextChosen()
{
    // The guard keeps a finished cursor at highest + 1 however often this is called.
    if (cursor <= highest)
        ++cursor;
    while (cursor <= highest && !flags[size_t(cursor)])
        ++cursor;
    return cursor <= highest;
}

int32_t t_k_uit_n::ChosenAfter(int32_t i) const
{
    // Anything below -1 starts at 0, which keeps the index from going negative.
    for (int32_t j = i < -1 ? 0 : i + 1; j <= highest; ++j)
        if (flags[size_t(j)])
            return j;
    return -1;
}

int32_t t_k_uit_n::FirstChosenIndex() const { return ChosenAfter(-1); }

std::vector<int32_t> t_k_uit_n::ChosenPositions() const
{
    std::vector<int32_t> r;
    for (int32_t j = 0; j <= highest; ++j)
        if (flags[size_t(j)])
            r.push_back(j);
    return r;
}

}  // namespace stats
