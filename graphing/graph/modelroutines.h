// Small routines of the graph model that several windows share: the axes picture of the axes
// dialogs, a fraction followed by " = " as an edit tree, the powers of ten of the logarithmic
// axes, and the memory of the value tables' starting-values dialog.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "graphing/formula/editnode.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class t_assen;

// The small coordinate system of the axes dialogs: the axes, the names (in italics) and units
// ("  in " and the unit) as the axes record holds them, and six marks on an axis whose origin or
// step the user has set.
void DrawAxesPreview(canvas::tbitmap& bitmap, const t_assen& axes);
void DrawAxesPreview(canvas::tcanvas& c, const t_assen& axes);

// A list node ("beg") holding a fraction node ("breuk") of the two texts, then the text " = ".
// The caller owns it.
std::unique_ptr<teditnode> BuildFractionEquals(const std::string& numerator, const std::string& denominator);

// Texts composed for the reading direction of the active settings profile. With its
// left_to_right off a text is reversed as ReverseText reverses number texts (a leading "-"
// staying in front), and a function label keeps its order with its brackets mirrored ("f(t)="
// becomes "f)t(="), as a formula display that reads right to left shows them.
bool ProfileRightToLeft();
std::string ReadingText(const std::string& text);
std::string FunctionLabel(const std::string& name, const std::string& arguments);

// 10^p for p = -40 .. 40, read from the texts "1E<p>" so that each is the nearest real.
const std::array<extended, 81>& PowersOfTen();
inline extended PowerOfTen(int p) { return PowersOfTen()[size_t(p + 40)]; }

// Empties the four texts of the starting-values memory and unsets the four values.
void ClearStartValueMemory();

}  // namespace graphing
