// The exercises of the finding-the-formula module: named categories, each an ordered list of
// entries, each entry a hidden formula with the axes its graph is shown on; the formula-list
// file (".SRC"), read from a file or a web address and written; and the built-in list used when
// no list file is at hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"

namespace graphing {

class tzoekfunctie {
public:
    std::unique_ptr<tfunctie> formula;
    std::unique_ptr<t_assen> axes;
    // The pupil has done this entry since the module window opened; never stored.
    bool done = false;

    // An empty formula on x from -4 to 4 and y from -3 to 3, the axes without names.
    static std::unique_ptr<tzoekfunctie> Create();
    // The formula from the text for the editor, on the four ranges with the names x and y,
    // compiled for them (an equation required when the profile's "yverplicht" is on).
    static std::unique_ptr<tzoekfunctie> CreateEntry(const std::string& text, tformuleowner* editor,
                                                     const std::string& ymintext, const std::string& ymaxtext,
                                                     const std::string& xmintext, const std::string& xmaxtext);
    // A formula block and an axes block of the version ReadVersion holds; the formula is
    // compiled for the axes. A damaged block throws stream::read_error.
    static std::unique_ptr<tzoekfunctie> CreateFromStream(stream::Stream& s);
    static std::unique_ptr<tzoekfunctie> CreateCopy(const tzoekfunctie& source);
    void SaveToStream(stream::Stream& s) const;
};

// One category: its name (names may repeat) and its entries in file order.
struct tzoekcategorie {
    std::string name;
    std::vector<std::unique_ptr<tzoekfunctie>> entries;
};

class tzoeklijst {
public:
    std::vector<tzoekcategorie> categories;
    std::string listname;  // empty after every constructor

    // An empty list.
    static std::unique_ptr<tzoeklijst> Create();
    // The built-in exercises: "Line" (12 entries) and "Parabola" (7), every one on y from -6 to 6
    // and x from -4 to 4.
    static std::unique_ptr<tzoeklijst> CreateBuiltIn(tformuleowner* editor);
    // The list in the file when its name holds ".SRC" in any case, otherwise an empty list. A
    // missing, damaged, cut or newer file is refused with its message (the newer-version
    // warning or "The file ... cannot be read"): none is returned and the caller keeps its list.
    static std::unique_ptr<tzoeklijst> CreateFromFile(const std::string& name);
    // The same from a web address; a failed download gives an empty list without a message.
    static std::unique_ptr<tzoeklijst> CreateFromURL(const std::string& address);

    // Reads a formula-list file from the stream's position and appends its categories, all or
    // none: false after the newer-version warning, stream::read_error for a damaged or cut file.
    bool loadrest(stream::Stream& s);
    // The list of the oldest layout held nothing the program still reads: reads nothing.
    void loadoud(stream::Stream&) {}
    // The file's bytes in the current layout: version, a zero byte, the categories.
    void SaveToStream(stream::Stream& s) const;
    // Writes the list in the current layout through an atomic save; false with the error text
    // when the file could not be written (the old file is then as it was).
    bool store(const std::string& name, std::string& error) const;

    int aantalfuncties() const;
};

// The game's list and the file it came from (empty for the built-in list): filled from the
// command line at start, replaced by the game's "Open file", freed at program end.
extern std::unique_ptr<tzoeklijst> currentFormulaList;
extern std::string formulaListFileName;
// The teacher's list editor's own list and its file, kept between its openings: none and empty
// at program start, freed at program end.
extern std::unique_ptr<tzoeklijst> EditorList;
extern std::string EditorListFile;

}  // namespace graphing
