// Fractions of the probability and game modules: a number typed as a fraction, a percentage or
// a decimal, kept as a real and, while it is exact, as numerator and denominator; and the
// enumerator of all choices of k positions out of n.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace stats {

using rtl::extended;

class tbreuk {
public:
    std::string inputtext;    // the text the number was read from, without "%"
    std::string displaytext;  // the text to show
    int32_t numerator = 0;
    int32_t denominator = 1;
    extended value = 0;       // always valid when the number is valid
    bool percentage = false;  // typed as a percentage
    bool exact = false;       // numerator / denominator is the value
    bool valid = false;       // the text was a number (false after a division by zero)
    // The two bytes after the flags in the stored record: kept as read and written back.
    uint8_t reserved[2] = {0, 0};
    // Display state of the windows that show the number: a mark (drawn in red, say) and the
    // screen box of its text. Neither is stored nor touched by the arithmetic, and a copy made
    // with CreateCopy starts without them.
    bool mark = false;
    rtl::TRect rect;

    tbreuk() = default;  // an empty number: texts empty, not valid
    static tbreuk CreateCopy(const tbreuk& other) {
        tbreuk t = other;
        t.mark = false;
        t.rect = {};
        return t;
    }
    // The record SaveToStream writes; throws stream::read_error on a short stream.
    static tbreuk CreateFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
    // -other, shown as a fraction or decimal (never as a percentage).
    static tbreuk CreateNegated(const tbreuk& other);

    // Reads the text (ParseFractionOrPercent); the display text is the text as given.
    void SetText(const std::string& text);
    // Builds the display text. An exact number is written "- 3/4"; the edition's plain texts
    // (plainfractiontext) write "-3/4", and the input text for a denominator of 0.
    void MakeText(bool aspercentage);

    // Arithmetic in place. The value is always computed in reals, the fraction only while both
    // numbers are exact and the result fits 32 bits; otherwise the number stops being exact.
    // None of them reduces: callers call Reduce and then MakeText.
    void Add(const tbreuk& b);
    void Subtract(const tbreuk& b);
    void Multiply(const tbreuk& b);
    void Divide(const tbreuk& b);  // by a zero value: not valid, nothing else changes
    // A positive denominator and no common factors (only when exact).
    void Reduce();
    // This number becomes 1 - b.
    void AssignComplement(const tbreuk& b);
    // Numerator 0, denominator 1, value 0, input text "0".
    void Clear();
    // prefix with this number as the coefficient of name appended ("2x + 3/4y"; with the
    // edition's plain texts "2 x + 3/4 y").
    std::string TermText(const std::string& prefix, const std::string& name) const;
};

// Reads a fraction ("3/4", "-3/4"), a percentage ("25%", "3/4%") or a decimal. An unreadable
// text only clears valid. A minus sign before the digits of the numerator or of the denominator
// is kept, so "-3/4" is minus three quarters. Numerators and denominators that do not fit 32
// bits leave the number as a real (not exact).
void ParseFractionOrPercent(const std::string& text, bool& valid, int32_t& numerator, extended& value,
                            std::string& inputtext, bool& percentage, bool& exact, int32_t& denominator);

// An exact number with the sign at the digits, as formulas write it: "4", "-2", "-8/3" (the
// input text for a denominator of 0). MakeText writes it so under the edition's plain texts.
std::string PlainFractionText(const tbreuk& f);

// Euclid's algorithm; the result takes the sign the remainders give (callers take its absolute
// value); (0, 0) gives 0.
int32_t GreatestCommonDivisor(int32_t a, int32_t b);
void SwapIntegers(int32_t& a, int32_t& b);

// All choices of k positions out of n, in lexicographic order of the chosen sets.
class t_k_uit_n {
public:
    explicit t_k_uit_n(int32_t n);  // n positions, none chosen

    void First(int32_t k);  // positions 0 .. k - 1
    bool Next();            // false after the last choice (the flags then stay as they were)

    // Walk a cursor over the chosen positions.
    bool FirstChosen();     // false when nothing is chosen
    bool NextChosen();      // false past the last position
    int32_t Cursor() const { return cursor; }
    int32_t ChosenAfter(int32_t i) const;  // the first chosen position after i, or -1
    int32_t FirstChosenIndex() const;      // -1 when none is chosen

    bool Chosen(int32_t i) const { return i >= 0 && i <= highest && flags[size_t(i)] != 0; }
    std::vector<int32_t> ChosenPositions() const;

    int32_t highest;              // n - 1
    std::vector<int32_t> flags;   // 1 for a chosen position
    int32_t kminus1 = -1;
    int32_t cursor = 0;
};

}  // namespace stats
