// The push buttons of the choice dialogs: the programs' dialog button.
#pragma once

#include "common/dialogs/dialogbutton.h"

namespace stats {

using common::DialogButton;

}  // namespace stats
