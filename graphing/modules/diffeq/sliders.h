// The slider of the differential-equation windows: the sliding parameters of the comparison
// function and of the parametric curve, found by name and set together.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace graphing {

class tfunctie;
class tkromme;
struct tparam;

// Every name once: the function's parameters when they slide, then the curve's when its slide.
std::vector<std::string> SliderNames(tfunctie* function, tkromme* curve);
// The sliding parameter of the name (the function's first), or none.
tparam* FindSlidingParameter(tfunctie* function, tkromme* curve, const std::string& name);
// The value into the parameters of that name in the function and in both formulas of the curve.
void SetSliderValue(tfunctie* function, tkromme* curve, const std::string& name, rtl::extended value);

}  // namespace graphing
