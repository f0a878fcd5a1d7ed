// The edit tree of a formula: text runs, fractions, powers, roots, brackets, absolute values,
// logarithm bases, indices and data tables, nested as the user builds them. It is the stored
// form of a formula, the model the editor control draws and edits, and the source of the linear
// text the parser reads (FormulaText).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

// Node kinds.
enum : uint8_t {
    EditText = 0,
    EditSquareRoot = 1,
    EditNthRoot = 2,     // child 0 the index, child 1 the radicand
    EditFraction = 3,    // child 0 numerator, child 1 denominator
    EditPower = 4,       // the exponent; stands right after its base
    EditList = 5,
    EditBrackets = 6,
    EditAbsolute = 7,
    EditTable = 8,       // table points, one per column
    EditTablePoint = 9,
    EditLogBaseAfter = 10,   // base written after "log"
    EditLogBaseBefore = 11,  // base written before "log"
    EditIndex = 12,
};

// The editor that lays out and draws a tree. The formula object only passes it on, so it does
// not depend on the editor control.
class tformuleowner {
public:
    virtual ~tformuleowner() = default;
};

struct teditrect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class teditnode {
public:
    teditnode() = default;
    ~teditnode() = default;
    teditnode(const teditnode&) = delete;
    teditnode& operator=(const teditnode&) = delete;

    // A deep copy of kind, text, table values and texts, size and children; no caret,
    // selection or owner.
    static std::unique_ptr<teditnode> CreateCopy(const teditnode& source);
    // As CreateCopy, with every occurrence of X and of Y in the texts replaced by the given text
    // followed by an index node holding the given index (matching ignores case; Y is tried
    // first).
    static std::unique_ptr<teditnode> CreateSubstituted(const teditnode& source, const std::string& x,
                                                        const std::string& xtext, const std::string& xindex,
                                                        const std::string& y, const std::string& ytext,
                                                        const std::string& yindex);

    uint8_t kind = EditText;
    std::string text;
    teditnode* parent = nullptr;
    tformuleowner* owner = nullptr;
    int32_t caretindex = 0;
    bool caretatstart = true;
    teditnode* current = nullptr;
    int32_t selfrom = -1, selto = -1;
    bool selected = false;
    bool partsel = false;
    int32_t fontsize = 0;
    teditrect rect;
    int32_t width = 0, height = 0;
    extended xvalue = 0, yvalue = 0;
    std::string xtext, ytext;

    int Count() const { return int(children.size()); }
    teditnode* Child(int i) const { return children[size_t(i)].get(); }
    // Appends (or inserts at index) a child, making this node its parent.
    teditnode* Add(std::unique_ptr<teditnode> child);
    teditnode* Insert(int index, std::unique_ptr<teditnode> child);
    std::unique_ptr<teditnode> Remove(int index);

    int IndexInParent() const;
    void ResetCaretAndSelection();
    void ClearMarks();
    void SelectAll();
    // The shape rules the editor applies after every structural command.
    void Normalise(bool& changed);
    void FillEmptyLists();
    void WrapMultiple();

    std::vector<std::unique_ptr<teditnode>> children;
};

// A node of that kind and text appended to the parent's children, with the parent's owner.
teditnode* CreateChildNode(uint8_t kind, teditnode* parent, const std::string& text);
// The same node not appended: its parent and owner are set and the caller places it.
std::unique_ptr<teditnode> CreateDetachedChildNode(uint8_t kind, teditnode* parent, const std::string& text);
void SetOwnerFormule(teditnode& node, tformuleowner* owner);

// The linear text of a tree for the parser; none for a data table whose root is the table node.
std::optional<std::string> FormulaText(const teditnode& root);

}  // namespace graphing
