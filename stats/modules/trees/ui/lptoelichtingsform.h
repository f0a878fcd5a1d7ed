// The table-and-tree window's explanation window is the programs' one explanation window.
#pragma once

#include "common/frame/lptoelichtingsform.h"

namespace stats {

inline constexpr int ExplanationHelpContext = 1100;

using common::Tlptoelichtingsform;

}  // namespace stats
