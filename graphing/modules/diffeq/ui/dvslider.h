// The slider frame of the differential-equation windows, filled with the names of the sliding
// parameters: shown only when there is one, a name list for more than one, else a label.
#pragma once

#include <string>
#include <vector>

namespace graphing {

class TFrame1;

// The name to drive: the remembered one when still listed, else the first; empty (the frame
// hidden and its automatic run stopped) without names.
std::string FillSliderFrame(TFrame1& frame, const std::vector<std::string>& names, const std::string& remembered);

}  // namespace graphing
