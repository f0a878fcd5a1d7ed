/*
 * Reads the catalogue text files into row tables, derives a tree from the rows' levels, and turns
 * the row number stored in an item into the web address it opens. LoadReaderCatalogues picks the
 * path of each file, ParseCatalogueText splits its text into rows, and the tcatalogue constructor
 * links them once; afterwards the tables are only read. OutsideAddress chooses the form of the
 * address by a row's depth and top row in that tree, and tests Contains before it uses a row
 * number.
 */
#include "lessonbook/model/catalogues.h"

#include <charconv>
#include <stdexcept>

#include <sys/stat.h>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace lessonbook {

namespace {

// A catalogue file is a few hundred short lines; anything far larger is no catalogue.
constexpr size_t MaxCatalogueFileBytes = size_t(4) << 20;

#ifdef LESSONBOOK_SAMPLE_CATALOGUES
constexpr const char* SampleCatalogueFolder = LESSONBOOK_SAMPLE_CATALOGUES;
#else
constexpr const char* SampleCatalogueFolder = "";
#endif
// Where the install puts the catalogues, relative to the folder of the installed programs.
#ifdef LESSONBOOK_INSTALLED_CATALOGUES
constexpr const char* InstalledCatalogueFolder = LESSONBOOK_INSTALLED_CATALOGUES;
#else
constexpr const char* InstalledCatalogueFolder = "";
#endif

bool IsRegularFile(const std::string& utf8Path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts, while a folder of that name
    // does not.
    return !utf8Path.empty() && ::stat(utf8Path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string WithoutCarriageReturn(std::string line)
{
    // Lines are cut at the line feed, so a file with CR LF line ends leaves one carriage return
    // here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

// One pass links every row, with parents_ and hasChildren_ running parallel to rows_. With deepest
// level 3, the levels 1, 2, 3, 2, 1 give the parents -1, 0, 1, 0, -1. A parent has a lower number
// than its child, which is why the walks upwards in the other methods must end.
tcatalogue::tcatalogue(std::vector<talgebra> rows, int32_t deepestLevel)
    : rows_(std::move(rows)), deepestLevel_(deepestLevel)
{
    parents_.assign(rows_.size(), -1);
    hasChildren_.assign(rows_.size(), 0);
    // The most recent row of each level; a row of level L hangs under the most recent of L - 1.
    std::vector<int32_t> lastOfLevel(size_t(deepestLevel_) + 1, -1);
    for (size_t r = 0; r < rows_.size(); ++r) {
        const int32_t level = rows_[r].level;
        // This also keeps the index into lastOfLevel in range. A skipped row is not remembered, so
        // later rows cannot hang under it.
        if (level < 1 || level > deepestLevel_) continue;  // a top row that nothing hangs under
        if (level >= 2) {
            const int32_t parent = lastOfLevel[size_t(level - 1)];
            parents_[r] = parent;
            // A level-2 row before any level-1 row finds -1 and stays a top row, so its depth is 0
            // whatever its level says.
            if (parent >= 0) hasChildren_[size_t(parent)] = 1;
        }
        // Deeper levels are not cleared by a new row: with levels 1, 2, 1, 3 the last row hangs
        // under row 1, not row 2.
        lastOfLevel[size_t(level)] = int32_t(r);
    }
}

// The row must lie in the catalogue, as for Parent and Depth; callers test Contains first.
int32_t tcatalogue::TopRow(int32_t row) const
{
    while (parents_[size_t(row)] >= 0) row = parents_[size_t(row)];
    return row;
}

// Counts the links up to the top row and does not look at the stored level, which can differ for a
// row without a parent.
int tcatalogue::Depth(int32_t row) const
{
    int depth = 0;
    for (int32_t p = parents_[size_t(row)]; p >= 0; p = parents_[size_t(p)]) ++depth;
    return depth;
}

std::string tcatalogue::PathText(int32_t row) const
{
    if (!Contains(row)) return {};
    std::vector<int32_t> chain;
    // Collected from the row upwards and written out in reverse; captions A and B below it give "
    // A >B".
    for (int32_t r = row; r >= 0; r = parents_[size_t(r)]) chain.push_back(r);
    std::string text = " ";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) text += " >";
        text += rows_[size_t(*it)].caption;
    }
    return text;
}

std::vector<talgebra> ParseCatalogueText(const std::string& utf8Text)
{
    std::vector<talgebra> rows;
    // A byte-order mark is no part of the first row.
    const size_t first = utf8Text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    int lineNumber = 0;
    for (size_t start = first; start < utf8Text.size();) {
        size_t end = utf8Text.find('\n', start);
        // The last line needs no line feed; start then passes the end of the text and the loop
        // stops.
        if (end == std::string::npos) end = utf8Text.size();
        const std::string line = WithoutCarriageReturn(utf8Text.substr(start, end - start));
        start = end + 1;
        // Counted before blank and "#" lines are skipped, so the number in an error is the line's
        // place in the file.
        ++lineNumber;
        // The blank test comes first because line[0] needs a character. A "#" after leading blanks
        // does not make a comment, and such a line must parse as a row.
        if (rtl::Trim(line).empty() || line[0] == '#') continue;
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string::npos ? std::string::npos : line.find('\t', tab1 + 1);
        // The code may be empty, but the tab before it must be there. Further tabs belong to the
        // code.
        if (tab2 == std::string::npos)
            throw std::runtime_error("regel " + std::to_string(lineNumber) + ": niveau, tekst en code zijn niet drie velden");
        const std::string levelText = rtl::Trim(line.substr(0, tab1));
        int32_t level = 0;
        const auto [p, ec] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
        // from_chars stops at the first character that does not fit, so comparing p with the end
        // refuses "2a"; ec catches a number too large for int32.
        if (levelText.empty() || ec != std::errc() || p != levelText.data() + levelText.size())
            throw std::runtime_error("regel " + std::to_string(lineNumber) + ": het niveau is geen getal");
        // Level and code are trimmed but the caption keeps its blanks. OutsideAddress compares a
        // top caption exactly, so a stray blank there would select the other base address.
        rows.push_back({level, codec::FromUtf8(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                        codec::FromUtf8(rtl::Trim(line.substr(tab2 + 1)))});
    }
    return rows;
}

tcatalogues LoadReaderCatalogues(const std::string& programFolderUtf8, std::vector<std::string>* problems)
{
    std::string programFolder = programFolderUtf8;
    // An empty folder gets no slash, so the paths stay relative to the process's folder instead of
    // starting at the root.
    if (!programFolder.empty() && programFolder.back() != '/') programFolder += '/';
    const std::string folder = programFolder + CatalogueFolder + "/";
    const std::string installed = *InstalledCatalogueFolder ? programFolder + InstalledCatalogueFolder + "/" : std::string();
    // Each file is searched for separately, so the three can come from different places. If no
    // place has it, path stays the first one and the read fails into the empty catalogue.
    auto load = [&](const char* file, int32_t deepest) {
        std::vector<uint8_t> bytes;
        std::string path = folder + file;
        // An installed program has its copy in the data folder; one run from the build tree has the
        // repository's sample beside nothing.
        if (!IsRegularFile(path) && !installed.empty() && IsRegularFile(installed + file))
            path = installed + file;
        else if (!IsRegularFile(path) && IsRegularFile(SampleCatalogueFolder + std::string("/") + file))
            path = SampleCatalogueFolder + std::string("/") + file;
        try {
            bytes = stream::ReadWholeFile(path, MaxCatalogueFileBytes);
        } catch (const stream::io_error&) {
            return tcatalogue({}, deepest);  // not installed: no rows
        }
        try {
            return tcatalogue(ParseCatalogueText(std::string(bytes.begin(), bytes.end())), deepest);
        } catch (const std::runtime_error& e) {
            if (problems) problems->push_back(path + ", " + e.what());
            return tcatalogue({}, deepest);
        }
    };
    tcatalogues c;
    // The second argument decides which levels are linked: a level-4 row gets a parent in math4all
    // but would be a top row in the other two.
    c.algebra = load(AlgebraCatalogueFile, 3);
    c.math4all = load(Math4allCatalogueFile, 4);
    c.mathunited = load(MathunitedCatalogueFile, 3);
    return c;
}

std::string OutsideAddress(const tstarter& item, const tcatalogues& catalogues, const treaderaddresses& a)
{
    switch (item.kind) {
        case kindMath4All: {
            const tcatalogue& c = catalogues.math4all;
            const int32_t row = item.math4allTopic;
            if (!c.Contains(row)) return a.math4allStartAddress;  // none chosen, or a row it does not have
            // Every code is a page name relative to its material's base, a row with sub-rows too.
            const bool basic = c.Rows()[size_t(c.TopRow(row))].caption == Math4allBasicTopCaption;
            const std::string& base = basic ? a.math4allBasicAddress : a.math4allOtherAddress;
            // Without a base address the result is empty, not a bare page name.
            return base.empty() ? std::string() : base + c.Rows()[size_t(row)].code;
        }
        case kindAlgebrakit: {
            const tcatalogue& c = catalogues.algebra;
            const int32_t row = item.algebrakitExercise;
            if (a.algebraTrainerAddress.empty() || !c.Contains(row)) return a.algebraTrainerAddress;
            const std::string& code = c.Rows()[size_t(row)].code;
            const std::string& audience = c.Rows()[size_t(c.TopRow(row))].code;
            // With top code T and row code A, the text added is "T" at depth 0 (there A is T),
            // "T@assignment=A" at depth 1 and "T&assignment=A" below that. The code of the group
            // in between is not added.
            switch (c.Depth(row)) {
                case 0: return a.algebraTrainerAddress + code;
                case 1: return a.algebraTrainerAddress + audience + "@assignment=" + code;
                // The deepest codes hold the whole assignment path already.
                default: return a.algebraTrainerAddress + audience + "&assignment=" + code;
            }
        }
        case kindMathunited: {
            const tcatalogue& c = catalogues.mathunited;
            const int32_t row = item.mathunitedTopic();
            if (!c.Contains(row) || c.Depth(row) == 0) return a.mathunitedOverviewAddress;
            if (a.mathunitedViewAddress.empty()) return {};
            const std::string& code = c.Rows()[size_t(row)].code;
            const bool component = c.Depth(row) == 1;
            // At this point a row that is no component has depth 2 or more, so its parent exists.
            const std::string comp = component ? code : c.Rows()[size_t(c.Parent(row))].code;
            const std::string subcomp = component ? "1" : code;
            // Component c1 gives "c1&subcomp=1&variant=basis"; its sub-component s2 gives
            // "c1&subcomp=s2&variant=basis".
            return a.mathunitedViewAddress + comp + "&subcomp=" + subcomp + "&variant=basis";
        }
        default: return {};
    }
}

bool IsHttpAddress(const std::string& address)
{
    const std::string lower = rtl::LowerCase(address);
    size_t hostStart = 0;
    if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return false;
    // Control characters are refused anywhere in the address. The unsigned type matters: with a
    // signed char, bytes from 0x80 up would be negative and refused too.
    for (unsigned char ch : address)
        if (ch < 0x20 || ch == 0x7f) return false;
    const size_t hostEnd = address.find_first_of("/?#", hostStart);
    const std::string host = address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    return !host.empty() && host.find(' ') == std::string::npos;
}

}  // namespace lessonbook
