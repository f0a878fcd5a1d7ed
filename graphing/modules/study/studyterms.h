// The formula pieces the study modules write from whole numbers the pupil chose: fraction terms
// and decimal texts of quotients whose products may exceed 32 bits, and the formulas that hold
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphing/formula/functie.h"

namespace graphing {

// Products of lattice coordinates: wide enough that no sum or product of a few 32-bit numbers
// overflows, however far the pupil's axes reach.
using twide = __int128;

twide WideAbs(twide v);
// p / q reduced, the sign in q (as ReduceFraction).
void ReduceWide(twide& p, twide& q);
bool FitsInt32(twide v);
// The digits of a whole number, "-" in front of a negative one.
std::string WideText(twide v);
// AddFractionTerm for wide numbers: a term that does not fit 32 bits after reducing is written as
// a decimal text.
void AddTerm(twide p, twide q, teditnode& parent, bool withPlus, bool showOne);
// FractionToText with 2 decimals for wide numbers.
std::string DecimalText(twide p, twide q);
// A formula whose edit tree is an empty list, to which terms are appended.
std::unique_ptr<tfunctie> NewTermFormula();
// A formula of one text node.
std::unique_ptr<tfunctie> TextFormula(const std::string& text);
// The text nodes of a formula's top level run together (what a test or a caption reads).
std::string TopLevelText(const teditnode& root);

}  // namespace graphing
