// A number typed or pasted into a spin field past the field's range is refused with a message that
// names the range. Qt's spin box drops such a key without a word: a pupil who types 1000000 where
// 100000 is the most sees 100000 and no reason why.
#pragma once

#include <string>

namespace common {

// The message of a number refused by a spin field: "N is not allowed here: type a whole number
// from A to B." (`whole`), or "... type a number from A to B." for a field of reals.
std::string SpinRangeMessage(const std::string& typed, const std::string& least, const std::string& most, bool whole);

// A spin box with this property set to true tells its range itself; the filter below leaves it be.
inline constexpr const char* TellsItsOwnRange = "tellsitsownrange";

// Installs, on the running application (once per application), the filter that watches every
// QSpinBox and QDoubleSpinBox: a key, or a paste (its shortcut or the field's menu), that the spin
// box's own validation refuses while the text it would make is a number (a whole number in a
// QSpinBox; in a QDoubleSpinBox one with at most the field's decimals) past the field's range is
// dropped with SpinRangeMessage as a warning; a middle-click paste likewise. The field keeps what
// it showed before the key. A number short of the range (5 where 10 is the least), which more
// digits could still mend, is told as the field is left or Return pressed (the Return not taken),
// and at a press or shortcut of a push or tool button or a command (not taken either), since each
// would act on the value from before. Otherwise keys, arrows, wheel, values and signals are the
// spin box's own.
void TellSpinRanges();

}  // namespace common
