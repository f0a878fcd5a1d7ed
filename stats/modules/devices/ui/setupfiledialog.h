// The file dialog of the devices' set-up files (".ball", ".spin", ".gok"): in the data folder,
// with the extension as default and filter, the assignment window out of the way meanwhile.
#pragma once

#include <string>

namespace common {
class TshoweditForm;
}

namespace stats {

// True with the chosen name when the user confirmed the dialog.
bool ChooseSetUpFile(common::TshoweditForm& window, bool save, const std::string& extension, std::string& name);

}  // namespace stats
