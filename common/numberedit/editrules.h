// The rules of the number edit that need no window: the text check, the display form of a value,
// the automatic spin step taken from the caret and the probability steps. The control in ui/
// applies them; the graphing program's control applies them with its own formula evaluation.
#pragma once

#include <functional>
#include <string>

#include "common/numberedit/tools.h"

namespace common::numberedit {

// Evaluates a formula text: the value, or clears ok (and returns 1e100).
using TFormulaEvaluator = std::function<extended(const std::string& text, bool& ok)>;

// The working copy the check reads: trimmed, every blank removed, every "p" made the pi sign
// (character 30), and the first "," (or "." where the decimal separator is not a point) made
// the decimal separator.
std::string NumberEditWorkText(const std::string& text);

// The text check. An empty text is correct exactly when kanleeg, and leaves value and isnumber.
// A plain number is correct up to 1e10 in magnitude (value keeps a larger one); anything else is
// a formula whose value evaluate gives, without a magnitude limit.
void CheckNumberText(const std::string& text, bool kanleeg, extended& value, bool& correct, bool& isnumber,
                     const TFormulaEvaluator& evaluate);

// The display text of a value: "0" below 5e-12, whole numbers as they are, about six
// significant digits otherwise, trailing zeros removed, a negative number as "- " and its
// magnitude. decimals < 0 means 7.
std::string FormatEditNumber(int decimals, extended x);

// The 1-based position of the first "," in text, or of the first "." when there is no ",";
// 0 when there is neither.
int SeparatorPosition(const std::string& text);

// The spin step: stored when it is not 0; 1 for a formula or an invalid text; otherwise the
// place value at the caret (caret = characters before it). decimalshift tells how many digit
// places the caret stands from the separator (or the end), to put it back after the step.
extended AutomaticIncrement(const std::string& text, int caret, bool isnumber, extended stored, int& decimalshift);

// The probability steps (0.1, then 0.01 above 0.85, then 0.001 above 0.95 going up, and
// mirrored going down). False when no step applies (from 0.995 up, from 0.0015 down).
bool ProbabilityStep(extended value, bool up, extended& result);

}  // namespace common::numberedit
