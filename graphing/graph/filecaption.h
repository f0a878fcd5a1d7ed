// A window caption that names the window's document: "Graphing | name.grf".
#pragma once

#include <string>

#include <QString>

namespace graphing {

// The caption (Windows-1252 text) with the document's file name after " | "; the caption alone
// without a name. The name is the file system's UTF-8, as the documents keep it, so every letter
// of it shows as the user gave it.
QString CaptionWithFile(const std::string& caption, const std::string& utf8Name);

}  // namespace graphing
