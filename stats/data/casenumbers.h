// The numbers of several variables of one case in one call: the passes of the regressions read
// every value of every case, and a call per value cost them a quarter of their time.
#pragma once

#include <cstddef>
#include <span>

#include "platform/rtl/rtl.h"

namespace stats {

class tpersoon;
class tvariabele;

// values[i] := the number variables[i] holds in case c (an integer kind as a real), read as
// CaseInteger and CaseReal read it. False at the first variable that is null, missing in the case
// or not a number; the values from there on are left as they were or undefined.
bool CaseNumbers(std::span<const tvariabele* const> variables, const tpersoon& c, std::span<rtl::extended> values);
// The same with values[i * stride] for values[i]: straight into a column of a block of cases.
bool CaseNumbers(std::span<const tvariabele* const> variables, const tpersoon& c, rtl::extended* values, size_t stride);

}  // namespace stats
