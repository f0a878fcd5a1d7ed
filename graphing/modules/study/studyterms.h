// The formula pieces the study modules write from whole numbers the pupil chose: fraction terms
// and decimal texts of quotients whose products may exceed 32 bits, and the formulas that hold
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphing/formula/functie.h"

namespace graphing {

// p / q reduced in 64 bits, the sign in q (as ReduceFraction).
void ReduceFraction64(int64_t& p, int64_t& q);
bool FitsInt32(int64_t v);
// AddFractionTerm for 64-bit numbers: a term that does not fit 32 bits after reducing is written
// as a decimal text.
void AddTerm(int64_t p, int64_t q, teditnode& parent, bool withPlus, bool showOne);
// FractionToText with 2 decimals for 64-bit numbers.
std::string DecimalText(int64_t p, int64_t q);
// A formula whose edit tree is an empty list, to which terms are appended.
std::unique_ptr<tfunctie> NewTermFormula();
// A formula of one text node.
std::unique_ptr<tfunctie> TextFormula(const std::string& text);
// The text nodes of a formula's top level run together (what a test or a caption reads).
std::string TopLevelText(const teditnode& root);

}  // namespace graphing
