// Curvello's prompts for short texts: one line (InputQueryDialog) or several lines
// (InputLinesDialog), modal, laid out in units of the dialog's font (180 x 63 and 180 x 113).
#pragma once

#include <string>
#include <vector>

namespace graphing {

// On OK the value becomes the edit's text (at most 255 characters) and the result is true;
// Cancel, Escape or closing leave the value as it was, even when the edit was changed.
bool InputQueryDialog(const std::string& caption, const std::string& prompt, std::string& value);
// The same with a memo holding the lines; on OK the lines are replaced by the memo's lines.
bool InputLinesDialog(const std::string& prompt, const std::string& caption, std::vector<std::string>& lines);

}  // namespace graphing
