// Import of a plain text file whose lines hold fields separated by chosen characters: every
// column becomes a variable whose type (whole number, real, text) and decimals are guessed from
// its contents, and the result replaces the current data set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"

namespace stats {

// The separators a user may choose: any of ";", ",", the double quote, the single quote, the
// blank and the tab.
//
// One field of a trimmed line from the 1-based position p, which moves past it. Runs of blanks
// count as one separator; a field in quotes keeps the separators inside it, and what follows
// the closing quote is passed over up to the next tab, comma or chosen separator.
std::string NextField(const std::string& line, int& p, const std::string& separators);


// A new data set from the lines (the first one holding names when firstnames is true). A field
// equal to the missing marker, or empty, is a missing value. Throws on a fault (a layout that
// does not fit a case record, a file without lines).
std::unique_ptr<tsetup> ReadSeparatedLines(const std::vector<std::string>& lines, const std::string& separators,
                                           const std::string& missing, bool firstnames);
// The same for a file (UTF-8 path) of at most MaxSeparatedFileBytes; stream::io_error when it
// cannot be read or is larger. A file in UTF-8 (with or without a byte-order mark) is read as the
// characters it holds, any other one as Windows-1252.
inline constexpr size_t MaxSeparatedFileBytes = size_t(256) << 20;
std::unique_ptr<tsetup> ReadSeparatedFile(const std::string& filename, const std::string& separators,
                                          const std::string& missing, bool firstnames);

// What a failed import tells the user.
inline constexpr const char* ImportFailed = "Import has not succeeded. Maybe file is active in Excel";

// Reads the file into a new data set with its summaries made, makes it the current one and says
// "Import done". On any fault the current data set stays and the user reads "Import has not
// succeeded. Maybe file is active in Excel". True when the import was made.
bool ImportTextData(const std::string& filename, const std::string& separators, const std::string& missing,
                    bool firstnames);

}  // namespace stats
