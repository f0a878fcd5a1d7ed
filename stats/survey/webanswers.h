// The import of the answers that the web version of a survey collected: its answers file, read
// from the site's export or from a copy on disk, adds one case per submitted questionnaire to the
// survey's data set.
//
// The file is a row of blocks, each the line "Array", the line "(", one entry line per answer
// ("    [key] => value") and the line ")". Two layouts:
// - escaped (the file begins with the guard line "<?php exit; ?>", which the reader drops):
//   every value stands on its entry's line, with backslash, CR and LF written as "\\", "\r" and
//   "\n";
// - old (no guard line): values are written raw, so an open answer of several lines continues
//   on the lines after its entry.
// Keys: "id<q>f<v>", "f<v>", "id<q>c<v>" and "r<v>" give variable v its value; "k<v>_<i>" is
// check cell i of the answer set v; "tijd" is the date of submission, "identifier" the survey's
// identifier, which a block from another survey must have accepted by the user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stats {

class tenquete;

// The first line of an answers file in the escaped layout.
inline constexpr std::string_view WebAnswersGuard = "<?php exit; ?>";

struct twebanswerlines {
    std::vector<std::string> lines;  // model text (Windows-1252), the guard line dropped
    bool escaped = false;
};
// Splits the bytes at line feeds (a carriage return before one belongs to the break). Text that
// is UTF-8 throughout becomes model text; other bytes are taken as model text already.
twebanswerlines SplitWebAnswers(std::string_view bytes);

struct twebreadcount {
    int added = 0;         // blocks kept
    bool stopped = false;  // the user stopped the reading
};
// Reads every block into a new case of the survey's data set (none: nothing happens). A block
// from another survey asks "This data comes from a different survey\rContinue?": Yes keeps it,
// No drops it, Cancel drops it and stops. A block without entries or without its closing line
// adds nothing. Cases are added without marking anything changed; the caller decides.
twebreadcount ReadWebAnswers(tenquete& survey, const twebanswerlines& file);

// The export address of a site typed in the field: trimmed, "https://" in front when it names
// no scheme (a typed "http://" stays; backslashes become slashes), "/" and "export.php" after.
std::string WebExportAddress(const std::string& field);
// The file beside the survey file that keeps the export key, and the key it holds (its first
// line without blanks; empty when there is none or it holds anything but a plain key).
std::string WebKeyFile(const std::string& surveyFile);
std::string ReadWebKey(const std::string& surveyFile);
// The name a read "datafile.txt" is given: the full name, the smallest number from 1 that names
// no file yet, a point and the extension ("datafile.txt1.txt").
std::string RenamedDataFileName(const std::string& path);

// What the import dialog hands over on OK.
struct twebimportrequest {
    bool web = true;         // the site, else a local file
    std::string address;     // the site's field text
    std::string file;        // the local file
    bool deleteOld = true;   // new cases replace the data set's cases
};
// The whole import: reads the source ("File %s does not exist" when it cannot be read, and then
// nothing changes), reads the blocks, lets the cases read replace the old ones when asked (when
// none was read the old ones stay), renames a local "datafile.txt" that gave cases, and says what
// it did. The export key comes from beside the
// survey file or, when there is none, from the input box. False when nothing was read: the
// dialog stays open.
bool ImportWebAnswers(tenquete& survey, const twebimportrequest& request);

}  // namespace stats
