// The formula scanner: cuts one line of formula text into tokens, and decides which vertical
// bars open and which close an absolute value (the bar look-ahead rewrites them into braces).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include "graphing/formula/funtab1.h"

namespace graphing {

// Token kinds that are not the character itself.
enum : uint8_t {
    TokEnd = 0,
    TokNone = 1,      // an empty token, before any scan
    TokName = 2,      // a plain name: not in the name table
    TokKnown = 3,     // a name-table entry
    TokNumber = 5,
    TokWord = 7,      // AND, OR, NOT
    TokRelation = 8,  // < > <= >= <>
    TokTimes = 42,
    TokEquals = 61,   // a lone "="
    TokBracket = 91,  // "[" not followed by a user function
};

struct TToken {
    int32_t position = 0;  // of the first character, after the blanks before it
    uint8_t kind = TokNone;
    extended value = 0;    // a number's value
    TFunDescPtr entry;     // a known name's entry
    uint8_t code = 0;      // known name: the entry's code; relation: its code
    std::string text;      // the characters the token consumed
    int32_t argcount = 0;
    bool blankbefore = false;
};

class TScanner {
public:
    // The scanner works on a private copy of the text (up to its first NUL).
    explicit TScanner(const std::string& text, const TNameTable& table);

    void Advance(int32_t n) { pos_ += n; }
    // The next token; the scanner remembers its kind.
    uint8_t NextToken(TToken& token);
    // Runs the bar look-ahead for the bar token just read, with the scan position restored
    // afterwards; true when the bar can open an absolute value (the bars it assigns are then
    // rewritten into "{" and "}").
    bool LookAheadBars(const TToken& bar);

    int32_t Position() const { return pos_; }
    void SetPosition(int32_t p) { pos_ = p; }
    void MoveToEnd() { pos_ = int32_t(text_.size()); }
    const std::string& Text() const { return text_; }
    uint8_t LastKind() const { return lastkind_; }

    // On: "," is a decimal point like ".".
    bool decimalcomma = true;

private:
    unsigned char Char(int32_t i) const { return (i >= 0 && size_t(i) < text_.size()) ? text_[size_t(i)] : 0; }
    void ScanNumber(TToken& t);
    void ScanRelation(TToken& t);
    void ScanUnknownName(TToken& t);
    void TakeNameToken(const TFunDescPtr& entry, TToken& t);
    bool MatchBars(char wanted, int depth, int32_t barpos);

    std::string text_;
    const TNameTable& table_;
    int32_t pos_ = 0;
    uint8_t lastkind_ = TokNone;
    // Look-ahead tries that failed: a failed try rewrites nothing, so its outcome depends only on
    // where it started, what it wanted and the depth; remembering them keeps texts full of bars
    // from taking exponential time.
    std::set<std::tuple<char, int, int32_t>> failedtries_;
};

// A letter of a plain name: A-Z, a-z and the accented letters of the 8-bit set.
bool IsNameLetter(unsigned char c);

}  // namespace graphing
