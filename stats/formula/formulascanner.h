// The scanner of the statistics formula engine: cuts the working copy of one formula into
// tokens. Names come from FormulaNameTable, variables are written in square brackets and found in
// the variable list of the data set the formula is compiled over. It also looks ahead to decide
// where an absolute-value bar closes, and marks the pair in the working copy as "{" and "}".
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/rtl/rtl.h"
#include "stats/formula/formulatable.h"

namespace stats {
class tsetup;
}

namespace stats::formula {

using rtl::extended;

// Token kinds; any other value is that single character ("(" is 40, "|" 124, a tab 9, ...).
namespace tokenkind {
inline constexpr uint8_t End = 0;
inline constexpr uint8_t Initial = 1;  // the scanner's previous kind before the first token
inline constexpr uint8_t Variable = 2;
inline constexpr uint8_t Name = 3;
inline constexpr uint8_t Number = 4;
inline constexpr uint8_t Error = 5;     // a name that matches nothing, or "[" without "]"
inline constexpr uint8_t Logical = 6;   // AND, OR, NOT
inline constexpr uint8_t Relation = 7;  // > < <= >= <>
inline constexpr uint8_t Times = 42;    // "*", and a point that multiplies
inline constexpr uint8_t Equals = 61;
inline constexpr uint8_t DotDot = 185;
}  // namespace tokenkind

// The index a bracketed name that is no variable of the data set gets.
inline constexpr extended UnknownVariable = -2;

class TToken {
public:
    int32_t Position = 0;  // offset of the first character from the start of the text
    uint8_t Kind = tokenkind::End;
    extended value = 0;    // a number; a variable's index (32000 the record number, -2 unknown)
    uint8_t Code = 0;      // of a name or a relational operator
    std::string text;      // the token's own characters
    int32_t ArgCount = 0;  // of a name
};

class TScanner {
public:
    // Over the working text (up to its first zero byte, or its end), which the bar look-ahead
    // writes into. dataset may be null: then only "Record number" is a variable.
    TScanner(std::string& work, const tsetup* dataset, const TNameTable& table = FormulaNameTable);

    TToken GetToken();
    void Advance(int n) { current_ += n; }
    // Whether the bar token opens a pair of absolute-value bars; when it does, the pair is marked
    // in the working text. The scanning position is the same afterwards.
    bool MatchBars(const TToken& bar);

    int Position() const { return int(current_); }

private:
    int At(size_t i) const { return i < length_ ? uint8_t(work_[i]) : 0; }
    void ReadNumber(TToken& t);
    void ReadRelation(TToken& t);
    void ReadVariable(TToken& t, bool& finished);
    bool Level(uint8_t mark, int depth, const TToken& bar);

    std::string& work_;
    size_t length_;
    size_t current_ = 0;
    uint8_t previous_ = tokenkind::Initial;
    const tsetup* dataset_;
    const TNameTable& table_;
    std::unordered_set<uint64_t> failed_;  // bar look-ahead states known to fail
};

}  // namespace stats::formula
