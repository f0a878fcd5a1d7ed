// The reader's three catalogues of outside web environments (the algebra trainer, Math4All and
// Mathunited), the settings that hold those environments' addresses, and the web address an item
// of kinds 10 to 12 opens.
//
// A catalogue is an ordered table of rows (level, caption, code). Items store a row's 0-based
// number, so the order and count of the rows are part of the book format. The catalogues ship
// with the program as text files in the folder "catalogues" beside it; an installed program
// without that folder takes the copy the install puts in its data folder (PREFIX/share/folianto/
// catalogues, found from the program's own folder), and one run from the build tree the
// repository's sample. One row a line:
//
//     level <TAB> caption <TAB> code
//
// in UTF-8; empty lines and lines starting with "#" are no rows. A file that is missing gives an
// empty catalogue (every stored row is then outside it); a file with a damaged row is refused
// whole, since a skipped row would move every row number after it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessonbook/model/book.h"
#include "lessonbook/model/guide.h"

namespace lessonbook {

struct talgebra {
    int32_t level = 1;
    std::string caption;  // model text
    std::string code;     // model text
    bool operator==(const talgebra&) const = default;
};

// A catalogue and the tree its rows make: a row hangs under the most recent row one level up
// (levels 2 up to the catalogue's deepest); a level-1 row, a level the catalogue does not use and
// a row with no such row before it are top rows.
class tcatalogue {
public:
    tcatalogue() = default;
    tcatalogue(std::vector<talgebra> rows, int32_t deepestLevel);

    const std::vector<talgebra>& Rows() const { return rows_; }
    int32_t DeepestLevel() const { return deepestLevel_; }
    bool Contains(int32_t row) const { return row >= 0 && size_t(row) < rows_.size(); }
    // The row number of the parent row; -1 for a top row.
    int32_t Parent(int32_t row) const { return parents_[size_t(row)]; }
    // The top row above the row (the row itself for a top row).
    int32_t TopRow(int32_t row) const;
    // 0 for a top row, 1 for its children, ...
    int Depth(int32_t row) const;
    bool HasChildren(int32_t row) const { return hasChildren_[size_t(row)] != 0; }
    // A blank, then the captions from the top row down to the row joined by " >"; empty for a row
    // outside the catalogue.
    std::string PathText(int32_t row) const;

private:
    std::vector<talgebra> rows_;
    std::vector<int32_t> parents_;
    std::vector<uint8_t> hasChildren_;
    int32_t deepestLevel_ = 3;
};

struct tcatalogues {
    tcatalogue algebra;     // levels 1-3: audience, assignment group, assignment
    tcatalogue math4all;    // levels 1-4: page names relative to a base address
    tcatalogue mathunited;  // levels 1-3: (none), component, sub-component
};

inline constexpr const char* CatalogueFolder = "catalogues";
inline constexpr const char* AlgebraCatalogueFile = "algebrakit.txt";
inline constexpr const char* Math4allCatalogueFile = "math4all.txt";
inline constexpr const char* MathunitedCatalogueFile = "mathunited.txt";
// The top row whose material lies under the Math4All basic address.
inline constexpr const char* Math4allBasicTopCaption = "Basiswiskunde 1/2 HAVO/VWO";

// The rows of a catalogue file's text (UTF-8). A damaged row (no two tabs, a level that is no
// number) throws std::runtime_error naming its line, in the reader's words.
std::vector<talgebra> ParseCatalogueText(const std::string& utf8Text);

// The three catalogues from the folder "catalogues" in the given folder (UTF-8, with or without
// a trailing "/"), else from the installed data folder seen from it, else from the sample. A
// missing file gives an empty catalogue; a damaged one too, and its name and the reason are
// added to problems.
tcatalogues LoadReaderCatalogues(const std::string& programFolderUtf8, std::vector<std::string>* problems = nullptr);

// The web address an item of kind 10, 11 or 12 opens (empty for other kinds, and when the
// setting it starts from is empty). A row outside its catalogue opens what no row opens: the
// start page (kinds 10, 11) or the overview (kind 12).
std::string OutsideAddress(const tstarter& item, const tcatalogues& catalogues, const treaderaddresses& addresses);

// Whether the text is an http or https address (scheme compared without regard to case) with a
// host: the only addresses the reader hands to the browser.
bool IsHttpAddress(const std::string& address);

}  // namespace lessonbook
