// A text cut into lines as the documents' line lists read it: at CR, LF or CR LF; a last line
// without an end counts, an empty text has no lines.
#pragma once

#include <string>
#include <vector>

namespace common {

std::vector<std::string> SplitTextLines(const std::string& text);

}  // namespace common
