/*
 * Scans the text once, cutting a piece at each CR or LF found.
 */
#include "common/records/textlines.h"

namespace common {

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find_first_of("\r\n", i);
        if (end == std::string::npos) {
            lines.push_back(text.substr(i));
            break;
        }
        lines.push_back(text.substr(i, end - i));
        // Skips 2 for CR LF, else 1: in "a\r\nb" end is 1, so i becomes 3.
        i = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace common
