// A memo's text as lines of model text (Windows-1252), and back; an empty memo has no line. The
// typed number lists and comments of the simulation windows go through these.
#pragma once

#include <string>
#include <vector>

class QPlainTextEdit;

namespace common {

std::vector<std::string> MemoLines(const QPlainTextEdit* memo);
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

}  // namespace common
