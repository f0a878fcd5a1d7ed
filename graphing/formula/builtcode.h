// Byte code the modules build by hand rather than from a formula text: the parabola window's
// c1·x² + c2·x + c3, whose three constants a window changes on every drag without compiling
// anything, and the area window's primitive shifted by a constant, F(x) - c. The byte layout of
// such code lives here, beside the evaluator that runs it.
#pragma once

#include "graphing/formula/functie.h"

namespace graphing {

// Gives the formula the code of c1·x² + c2·x + c3 over its constants 1 to 3, made 1, 0, 0.
// Edit tree, parameters and domain stay as they were.
void BuildQuadraticCode(tfunctie& f);
// The three constants of code built by BuildQuadraticCode.
void SetQuadraticConstants(tfunctie& f, extended c1, extended c2, extended c3);
// Makes compiled code compute its value minus c: c becomes the constant after the formula's
// last one, and its push and a subtraction are appended to the code. False, the formula
// untouched, when it has no code or its constant table is full.
bool AppendConstantSubtraction(tfunctie& f, extended c);

}  // namespace graphing
