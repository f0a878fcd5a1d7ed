// Walks over the operations of compiled byte code one instruction at a time, so that operand
// bytes (jump offsets, the length of a function argument) are never taken for operations: an
// offset may well be 131, the code of a division.
#pragma once

#include <string_view>

namespace graphing {

// True when the code holds an operation that can make a pole: division (131, 200), the
// fraction (182), hyperbolic sine (138), secant (143) or tangent (146); also inside the
// function argument of grad and area.
bool HasPoleOperation(std::string_view code);
// True when the code evaluates another function: grad, area or a graph used as a function
// (175). Only these take steps of a work budget, so only such code draws nothing once a shared
// budget is spent.
bool HasSubEvaluation(std::string_view code);
// True when the code reads a value kept outside its formula: another function (32 to 63, 175),
// a value table (64 to 99) or the variable of domain 103. Only code without such reads gives
// the same values for the same arguments, constants and domain, so only its results may be
// kept and reused.
bool ReadsOutsideValues(std::string_view code);
// The same without the variable 103: for code evaluated with that variable as an argument of its
// own (the t of the simultaneous equations).
bool ReadsOtherFunctions(std::string_view code);

}  // namespace graphing
