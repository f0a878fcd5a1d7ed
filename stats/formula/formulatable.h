// The name table of the statistics formula engine: every name a formula may contain (functions,
// constants, logical operators) with the operation code that the scanner, the parser and the
// evaluator work with. One process-wide table, FormulaNameTable, lives as long as the program;
// the random-numbers window adds its row aggregates over the sample variables while it is open.
// Also the operation codes themselves and the two engine settings that window sets.
//
// The number field has an engine of its own with classes of the same names (common::numberedit);
// this one lives in stats::formula so that the two never meet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/numberedit/opcodes.h"

namespace stats::formula {

// ---------------------------------------------------------------- operation codes
// A code string is a sequence of these; 1 .. 31 push a constant, 255 b1 b2 pushes a variable.
namespace op {
using namespace common::opcode;  // the codes every engine shares
inline constexpr uint8_t End = 0;
inline constexpr uint8_t MaxConstant = 31;
inline constexpr uint8_t Power = 132;
inline constexpr uint8_t Min = 133;
inline constexpr uint8_t Max = 134;
inline constexpr uint8_t Tan = 146;
inline constexpr uint8_t Cot = 147;
inline constexpr uint8_t Exp = 148;
inline constexpr uint8_t Ln = 149;
inline constexpr uint8_t Sqr = 152;
inline constexpr uint8_t Sgn = 154;
inline constexpr uint8_t Int = 155;
inline constexpr uint8_t IfTwo = 159;  // the "if" + 0xAF row; never matched
inline constexpr uint8_t JumpIfZero = 170;
inline constexpr uint8_t Jump = 171;
inline constexpr uint8_t Separator = 181;
inline constexpr uint8_t Code = 184;
inline constexpr uint8_t Factorial = 186;
inline constexpr uint8_t Binomial = 187;
inline constexpr uint8_t Perm = 188;
inline constexpr uint8_t Comb = 189;
// Column aggregates over all cases ("@" functions).
inline constexpr uint8_t ColumnSum = 190;
inline constexpr uint8_t ColumnMean = 191;
inline constexpr uint8_t ColumnSquareSum = 192;
inline constexpr uint8_t ColumnSD = 193;
inline constexpr uint8_t ColumnCount = 194;
inline constexpr uint8_t ColumnVar = 195;
inline constexpr uint8_t ColumnMax = 196;
inline constexpr uint8_t ColumnMin = 197;
inline constexpr uint8_t ColumnZ = 198;
// Random numbers.
inline constexpr uint8_t Poisson = 200;
inline constexpr uint8_t Bernouilli = 201;
inline constexpr uint8_t Random = 202;
inline constexpr uint8_t Norm = 203;
inline constexpr uint8_t Uniform = 205;
inline constexpr uint8_t Exponential = 206;
// Row aggregates over the sample variables of one case.
inline constexpr uint8_t Count = 209;
inline constexpr uint8_t CountPart = 210;
inline constexpr uint8_t V = 211;
inline constexpr uint8_t ColumnJump = 212;  // a resolved column aggregate: jump to its constant
inline constexpr uint8_t Sum = 213;
inline constexpr uint8_t BodyEnd = 215;
// The code string's own markers for column aggregates, so that a column aggregate can never be
// taken for a countpart, an aggregate's end or the placeholder V.
inline constexpr uint8_t ColumnBlock = 216;   // not yet resolved; followed by its length
inline constexpr uint8_t ColumnMarker = 217;  // after the aggregate's code, before its constant
inline constexpr uint8_t ColumnZBlock = 218;  // a resolved "@z": (argument - mean) / sd per case
inline constexpr uint8_t LogBase = 219;       // "^b log(x)": the logarithm of x to the base b
inline constexpr uint8_t Mean = 220;
inline constexpr uint8_t MeanPart = 221;
inline constexpr uint8_t SD = 222;
inline constexpr uint8_t SDPart = 223;
inline constexpr uint8_t SampleMax = 224;
inline constexpr uint8_t SampleMin = 226;
inline constexpr uint8_t SumPart = 227;
inline constexpr uint8_t NVar = 230;
inline constexpr uint8_t UniqueNumbers = 231;
inline constexpr uint8_t Q1 = 232;
inline constexpr uint8_t Q3 = 233;
inline constexpr uint8_t Median = 234;
inline constexpr uint8_t MedianPart = 235;
inline constexpr uint8_t Q1Part = 236;
inline constexpr uint8_t Q3Part = 237;
inline constexpr uint8_t Skewness = 239;
inline constexpr uint8_t Kurtosis = 240;
inline constexpr uint8_t SkewnessPart = 241;
inline constexpr uint8_t CurtosisPart = 242;
inline constexpr uint8_t Variable = 255;
}  // namespace op

// ---------------------------------------------------------------- engine settings
// Set by the random-numbers window before it compiles and evaluates: the number of values per
// sample (1 when there is one) and the index of the first sample variable of the current case.
// The offset is -1 while no such window is open.
extern int32_t SampleSize;
extern int32_t SampleVariableOffset;

// ---------------------------------------------------------------- the table
class TFunDesc {
public:
    std::string Name;
    uint8_t Code = 0;
    // -1 any number (at least one), 0 none, 1, 2 or 3.
    int32_t ArgCount = 0;
    // Where formula dialogs list it: 0 and 1 mathematical, 2 statistical, 3 random numbers,
    // 5 special; -1 never.
    int32_t MenuGroup = 0;
};

// One row of a fixed array the table is built from.
struct TFunRow {
    const char* name;
    uint8_t code;
    int32_t args;
    int32_t group;
};

// The names in insertion order, each with its descriptor (owned). Duplicate names and codes are
// allowed; lookups take the first match, so the order decides. Names compare without regard to
// case (Windows-1252).
class TNameTable {
public:
    TNameTable() = default;
    // One descriptor per row, rows 0 .. highest, as the edition has them (Reset).
    TNameTable(const TFunRow* rows, int highest);
    // The table anew from rows 0 .. highest; an edition without the "Binomial" function leaves
    // its row out, and the uniform random function takes the edition's name.
    void Reset(const TFunRow* rows, int highest);
    TNameTable(const TNameTable&) = delete;
    TNameTable& operator=(const TNameTable&) = delete;

    int Count() const { return int(entries_.size()); }
    const std::string& Strings(int i) const { return entries_.at(size_t(i))->Name; }
    const TFunDesc& Objects(int i) const { return *entries_.at(size_t(i)); }

    // The first entry whose name is a prefix of text (case ignored); no word boundary is needed
    // after it. A text that begins with "[" first loses the blanks after the "[" and before the
    // first "]".
    bool Vind(std::string_view text, const TFunDesc*& found) const;
    // Vind of "[" + trimmed name + "]": the user functions that Insertpointer added.
    bool FindFunctie(std::string_view name, const TFunDesc*& found) const;
    void VerwijderFunctie(std::string_view name);
    // Removes the first entry with this code; nothing when there is none.
    void verwijderdomein(uint8_t code);
    // verwijderdomein(code), then appends name with code, no arguments, menu group 0.
    void Toevoegen(std::string_view name, uint8_t code);
    // Appends a descriptor; a user function (code 175) gets the bracketed, trimmed form of its name.
    const TFunDesc& Insertpointer(std::unique_ptr<TFunDesc> descriptor);
    // Removes the descriptor's entry and frees it; nothing when the table does not hold it.
    void Freepointer(const TFunDesc* descriptor);
    void Deletepointer(const TFunDesc* descriptor) { Freepointer(descriptor); }

    // The first min(length) characters case-insensitively; when equal, the longer text first.
    static int Compare(std::string_view a, std::string_view b);
    static const std::string& KeyOf(const TFunDesc& d) { return d.Name; }

    // The row aggregates of the random-numbers window, and their removal (which also sets
    // SampleVariableOffset to -1).
    void toevoegensimulaties();
    void verwijdersimulaties();

    // What a formula dialog shows: for every entry with MenuGroup >= 0 its caption (the name and
    // an argument pattern) and group, each caption once, in table order.
    struct TMenuEntry {
        std::string caption;
        int32_t group;
        uint8_t code;
    };
    std::vector<TMenuEntry> MenuEntries() const;

private:
    void Append(const TFunRow& row);
    std::vector<std::unique_ptr<TFunDesc>> entries_;
};

// The name followed by the argument pattern of its count: none for 0, "(  ;  )" for 2,
// "(   ;   ;  )" for 3, "(  )" otherwise.
std::string MenuCaption(const TFunDesc& d);

// The base table the engine starts with.
const std::vector<TFunRow>& BaseFunctionRows();

// The process-wide table, built from the base table at start; ResetFormulaNameTable builds it
// anew for the edition, once the program has set it.
extern TNameTable FormulaNameTable;
void ResetFormulaNameTable();

}  // namespace stats::formula
