// The name table of the graphing program: the number-edit engine's table, filled with this
// program's built-in names, plus the variables of the formula being parsed (domains 100 to 103),
// other graphs usable as functions (code 175) and the sequences whose earlier terms a formula
// may read (codes 64 to 99). Its order is the search order of Find.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/numberedit/functable.h"

namespace graphing {

using rtl::extended;
using common::numberedit::TFunDesc;
using common::numberedit::TFunRoutine;
using common::numberedit::TMyfundesc;
using common::numberedit::TNameTable;
class tfunctie;

inline constexpr uint8_t CodeUserFunction = 175;
inline constexpr uint8_t CodeDomain100 = 100;  // horizontal variable
inline constexpr uint8_t CodeDomain101 = 101;  // vertical variable
inline constexpr uint8_t CodeDomain102 = 102;
inline constexpr uint8_t CodeDomain103 = 103;
inline constexpr uint8_t CodeSequenceFirst = 64;  // 64 + k: value table k

// The graph a user function evaluates, kept with its entry: compiling a formula refuses a call
// chain that leads back to the formula itself.
class tuserfunction : public TFunDesc {
public:
    const tfunctie* source = nullptr;
};

// An entry for another graph used as a function (the graph model uses argcount 1 and code 175
// and adds it with Invoegen). Without a routine the evaluator evaluates the source formula.
std::unique_ptr<TFunDesc> CreateUserFunction(const std::string& name, void* data, TFunRoutine routine,
                                             int32_t argcount, uint8_t code, const tfunctie* source = nullptr);
// The formula a user-function entry stands for, or none.
const tfunctie* SourceOf(const TFunDesc* entry);

// The 44 built-in names of the graphing program, in search order: the statistics programs'
// names, except that cosec stands before cos here, so that it is found as itself.
const std::array<TMyfundesc, 44>& BuiltinFunctions();

// The one table of the program, made from the built-in names on first use.
TNameTable& NameTable();

}  // namespace graphing
