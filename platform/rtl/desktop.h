// What the pupil's desktop says of numbers, as its locale settings name it, read without changing
// the process's own C locale (which the window library sets at start).
#pragma once

namespace rtl {

// The decimal separator of the locale LC_ALL, LC_NUMERIC or LANG names, in that order: a point
// when they name none, one that is not installed, or a separator of more than one byte.
char DesktopDecimalSeparator();

}  // namespace rtl
