// The counting model of the combinatorics window (modules 6010 and 6011): sequences of length k
// out of n objects with or without repetition, groups of k out of n (variations over
// permutations) and the tables of n!, variations and combinations; the counts, the list of all
// groups and every formula text the window writes into its labels. Plain C++: the window
// (ui/slimform.h) places the texts and draws the trees with combinatoricstree.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

// The spelling of the colour texts of the combinatorics window and its captions: "color" under
// Tabulon Classic, which also writes the selection text above the group tree after every
// relabelling of the tables page.
extern bool CombinatoricsColorSpelling;

using rtl::extended;

inline constexpr int CombinatoricsGroupModuleCode = 6010;
inline constexpr int CombinatoricsModuleCode = 6011;
inline constexpr int CombinatoricsHelpContext = 1510;
inline constexpr int32_t CombinatoricsMaxObjects = 16;
// The Sequences page's longest length. Two colours with repetition pass the counting tree's
// 32-bit node total beyond length 30, and without repetition a length above the sixteen colours
// gives no sequence; a million factors in the calculation froze the window for seconds.
inline constexpr int32_t CombinatoricsLongestSequence = 30;
// Trees and lists of sequences are drawn below this many leaves.
inline constexpr int32_t CombinatoricsTreeLimit = 1000;

// Entry i (1 .. 16) is the colour of object i - 1 as 0xBBGGRR; entry 0 is unused. Entry 7 is
// orange so that objects 3 and 6 can be told apart.
extern const std::array<uint32_t, 17> CombinatoricsColours;
uint32_t ObjectColour(int32_t object);   // object 0 .. 15; black outside
std::string ObjectLetter(int32_t object);  // "A" for object 0

// Whether n objects and a length or group size k keep the counting tree's node total within
// 32 bits; negative sizes are refused too. The window's edits keep their value otherwise.
bool SequenceInputFits(int32_t n, int32_t k, bool repetition);

// ---------------------------------------------------------------- Sequences page
struct tsequencecount {
    extended count = 1;
    int32_t countInt = 1;       // the count rounded, 2147483647 from there on
    int32_t totalNodes = 0;     // levels 1 .. k
    int32_t innerNodes = 0;     // levels 1 .. k - 1
    std::string caption;        // the group box
    std::string result;         // Label3
    std::string calculation;    // Label4
    std::string notation;       // Label20
    std::string exponent;       // Label24, raised after Label20
};
tsequencecount CountSequences(int32_t n, int32_t k, bool repetition);
// Rows of the list of sequences: min(count, 1000).
int32_t SequenceListRows(const tsequencecount& c);

// "Out of 1 colour you select 3", "From 4 characters you select 3", ... (Label12, Label16).
std::string SelectionText(int32_t n, int32_t k, bool characters);

// ---------------------------------------------------------------- Group page
struct tgroupmodel {
    int32_t n = 0, k = 0;
    bool tooLarge = false;      // n < k: nothing else is computed
    int32_t variations = 1;     // n! / (n - k)!, the leaves of the group tree
    int32_t totalNodes = 0, innerNodes = 0;
    int32_t groupsCount = 1;
    std::string numerator;      // Label9: "4 * 3 * 2"
    std::string denominator;    // Label10: "3 * 2 * 1"
    std::string equals;         // Label11: " = 4"
    std::string groupsText;     // Label7
    std::vector<std::vector<int32_t>> groups;  // ascending object numbers, lexicographic order
};
tgroupmodel CountGroups(int32_t n, int32_t k);

// Advances k ascending object numbers out of 0 .. n - 1 to the next group in lexicographic
// order; true when there is none (the items then stay as they were).
bool NextCombination(std::vector<int32_t>& items, int32_t n, int32_t k);

// ---------------------------------------------------------------- Tables page
// 'high * high-1 * ... * low'; "1" when high is 0 or below low.
std::string FallingProductText(int32_t low, int32_t high);
// Entry k is n!/(n-k)! or C(n, k) for k = 0 .. n, from the factorial table (filled when empty);
// n outside 0 .. the table's last entry gives no texts.
std::vector<std::string> VariationTexts(int32_t n);
std::vector<std::string> CombinationTexts(int32_t n);
std::string FactorialText(int32_t p);

// The Tables page's labels for p chosen in the permutations grid and k in the variations and
// combinations grids, out of the page's n; v and c are the variation and combination texts of k.
struct ttabletexts {
    std::string objects;        // Label23
    std::string sequences;      // Label21
    std::string calculation;    // Label22
    std::string notation;       // Label48
    std::string selection;      // Label15 and Label49
    std::string groups;         // Label13
    std::string variations;     // Label18
    std::string variationCalculation;  // Label56, empty when k <= 1
    std::string numerator;      // teller
    std::string denominator;    // noemer
    std::string equals;         // Label17
};
ttabletexts TableTexts(int32_t p, int32_t n, int32_t k, const std::string& v, const std::string& c);

}  // namespace stats
