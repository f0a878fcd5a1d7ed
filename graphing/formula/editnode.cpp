/*
 * Builds, edits and linearises the tree of a formula. Each node owns its children and holds plain
 * pointers to its parent and to its current child, so the structural methods here must update
 * those pointers whenever a child moves. The shape rules (Normalise, FillEmptyLists, WrapMultiple)
 * rework a tree in place, while the copying functions build a new one with no parent or owner.
 * FormulaText writes the tree to one string recursively, leaving markers around logarithm bases,
 * and two later passes over that string turn the markers into _NLOG calls.
 */
#include "graphing/formula/editnode.h"

#include "graphing/formula/tools1.h"

namespace graphing {

namespace {

// Kinds whose neighbouring text children Normalise must not join. A fraction with the texts "1"
// and "2" would otherwise become a single child "12" and lose its denominator.
bool KeepsSlotsApart(uint8_t kind)
{
    return kind == EditNthRoot || kind == EditFraction || kind == EditPower || kind == EditLogBaseAfter ||
           kind == EditIndex;
}

void CopyFields(const teditnode& from, teditnode& to)
{
    to.kind = from.kind;
    to.text = from.text;
    to.xvalue = from.xvalue;
    to.yvalue = from.yvalue;
    to.xtext = from.xtext;
    to.ytext = from.ytext;
    to.width = from.width;
    to.height = from.height;
}

std::unique_ptr<teditnode> TextNode(const std::string& text)
{
    auto n = std::make_unique<teditnode>();
    n->text = text;
    return n;
}

// Works byte by byte, so the result is as long as the input and an offset in one is valid in the
// other. CreateSubstituted relies on this.
std::string Upper(std::string s)
{
    for (char& c : s)
        c = char(AsciiUpper(static_cast<unsigned char>(c)));
    return s;
}

void AppendText(const teditnode& n, std::string& s);

void AppendChildren(const teditnode& n, std::string& s)
{
    for (const auto& c : n.children)
        AppendText(*c, s);
}

// A missing slot adds nothing, so a fraction that has only the numerator 1 still gives a complete
// " _breuk(1 ; ) ".
void AppendChild(const teditnode& n, int i, std::string& s)
{
    if (i < n.Count())
        AppendText(*n.Child(i), s);
}

void AppendText(const teditnode& n, std::string& s)
{
    switch (n.kind) {
    case EditText:
        s += n.text;
        break;
    case EditSquareRoot:
        s += " _Wortel(";
        AppendChildren(n, s);
        s += ")";
        break;
    case EditNthRoot:
        if (n.Count() < 2)
            break;
        // The radicand is written first although it is child 1: index "3" and radicand "x" give
        // "(x)^(1/(3)) ".
        s += "(";
        AppendChild(n, 1, s);
        s += ")^(1/(";
        AppendChild(n, 0, s);
        s += ")) ";
        break;
    case EditFraction: {
        // The choice depends on the last non-blank character written so far, because a list puts
        // blanks before each child. After "2" the fraction 1/3 gives "2 _breuk(1 ; 3) ", after "x"
        // it gives "x ((1 ) / ( 3)) ".
        size_t e = s.size();
        while (e > 0 && s[e - 1] == ' ')
            --e;
        const bool afterdigit = e > 0 && s[e - 1] >= '0' && s[e - 1] <= '9';
        // After a whole number the editor's fraction makes a mixed number (_breuk); after
        // anything else it is a plain quotient.
        if (e > 0 && !afterdigit) {
            s += " ((";
            AppendChild(n, 0, s);
            s += " ) / ( ";
            AppendChild(n, 1, s);
            s += ")) ";
        } else {
            // A fraction with nothing but blanks before it takes this form too.
            s += " _breuk(";
            AppendChild(n, 0, s);
            s += " ; ";
            AppendChild(n, 1, s);
            s += ") ";
        }
        break;
    }
    case EditPower:
        s += "^(";
        AppendChildren(n, s);
        s += ")";
        break;
    case EditList:
        for (const auto& c : n.children) {
            s += " ";
            AppendText(*c, s);
        }
        s += " ";
        break;
    case EditBrackets:
        s += "(";
        AppendChildren(n, s);
        s += ")";
        break;
    case EditAbsolute:
        s += " _Abs(";
        AppendChildren(n, s);
        s += ")";
        break;
    case EditLogBaseAfter:
        // The argument is not written yet at this point, so the base is only marked: "__n(" opens
        // it and character 29 closes it. ConvertLogBasesAfter looks for exactly these.
        s += "__n(";
        AppendChildren(n, s);
        s += char(29);
        break;
    case EditLogBaseBefore:
        s += "____m(";
        AppendChildren(n, s);
        s += char(28);
        break;
    default:  // tables, table points and indices add nothing
        break;
    }
}

size_t SkipBlanks(const std::string& s, size_t k)
{
    while (k < s.size() && s[k] == ' ')
        ++k;
    return k;
}

bool IsLogAt(const std::string& s, size_t k)
{
    // The length check must come first, since substr throws when k lies past the end.
    return k + 3 <= s.size() && Upper(s.substr(k, 3)) == "LOG";
}

// A base written after "log" becomes _NLOG(base; argument).
void ConvertLogBasesAfter(std::string& s)
{
    for (size_t p = s.find("__n"); p != std::string::npos; p = s.find("__n")) {
        // Breaks the marker, so that the next find cannot return the same place and the loop ends
        // even on the early continues.
        s[p] = ' ';
        // Signed, because the search for the character before the marker may run down to -1.
        ptrdiff_t j = ptrdiff_t(p) - 1;
        while (j >= 0 && s[size_t(j)] == ' ')
            --j;
        if (j < 2)
            continue;
        const size_t l = size_t(j) - 2;
        const bool symbollog = static_cast<unsigned char>(s[l]) == 225 &&
                               static_cast<unsigned char>(s[l + 1]) == 230 &&
                               static_cast<unsigned char>(s[l + 2]) == 206;
        if (IsLogAt(s, l) || symbollog) {
            s[p] = s[p + 1] = s[p + 2] = ' ';
            // Five characters replace five, covering the three of the log and the two after it, so
            // later offsets stay valid. The bracket at p + 3 is kept and opens the call: log__n(2
            // and (8), with character 29 between them, become "_NLOG (2; 8)".
            s.replace(l, 5, "_NLOG");
        }
        const size_t q = s.find(char(29));
        if (q == std::string::npos)
            continue;
        s[q] = ';';
        const size_t k = SkipBlanks(s, q + 1);
        // The bracket of the call is already open, so the argument's own opening bracket is
        // dropped and its closing one ends the call.
        if (k < s.size() && s[k] == '(')
            s[k] = ' ';
    }
}

// A base written before "log" becomes _NLOG(base; argument) too.
void ConvertLogBasesBefore(std::string& s)
{
    for (size_t p = s.find("____m"); p != std::string::npos; p = s.find("____m")) {
        // "____m(" becomes "_NLOG(" at the same length, which also removes the marker from the
        // search.
        s.replace(p + 1, 4, "NLOG");
        const size_t q = s.find(char(28));
        if (q == std::string::npos)
            continue;
        s[q] = ';';
        size_t k = SkipBlanks(s, q + 1);
        if (k < s.size() && s[k] == '(') {
            s[k] = ' ';
            ++k;
        }
        // The word log now follows the base and is blanked with its bracket: ____m(2 and log(8),
        // with character 28 between them, become "_NLOG(2;    8)".
        if (IsLogAt(s, k)) {
            s[k] = s[k + 1] = s[k + 2] = ' ';
            k = SkipBlanks(s, k + 3);
            if (k < s.size() && s[k] == '(')
                s[k] = ' ';
        }
    }
}

}  // namespace

// Takes ownership but sets only the parent, not the owner. The returned pointer stays valid when
// the vector grows, as the nodes themselves do not move.
teditnode* teditnode::Add(std::unique_ptr<teditnode> child)
{
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

teditnode* teditnode::Insert(int index, std::unique_ptr<teditnode> child)
{
    child->parent = this;
    auto at = children.insert(children.begin() + index, std::move(child));
    return at->get();
}

// Hands ownership to the caller. The index must be valid, and current is cleared if it pointed at
// the removed node, which the caller may destroy.
std::unique_ptr<teditnode> teditnode::Remove(int index)
{
    std::unique_ptr<teditnode> n = std::move(children[size_t(index)]);
    children.erase(children.begin() + index);
    if (current == n.get())
        current = nullptr;
    n->parent = nullptr;
    return n;
}

std::unique_ptr<teditnode> teditnode::CreateCopy(const teditnode& source)
{
    auto n = std::make_unique<teditnode>();
    CopyFields(source, *n);
    for (const auto& c : source.children)
        n->Add(CreateCopy(*c));
    return n;
}

std::unique_ptr<teditnode> teditnode::CreateSubstituted(const teditnode& source, const std::string& x,
                                                        const std::string& xtext, const std::string& xindex,
                                                        const std::string& y, const std::string& ytext,
                                                        const std::string& yindex)
{
    const std::string ux = Upper(x), uy = Upper(y);
    auto n = std::make_unique<teditnode>();
    CopyFields(source, *n);
    if (source.kind == EditText) {
        const std::string ut = Upper(source.text);
        const bool hasx = !ux.empty() && ut.find(ux) != std::string::npos;
        const bool hasy = !uy.empty() && ut.find(uy) != std::string::npos;
        if (hasx || hasy) {
            // A text with a match becomes a list. With x "x", xtext "a" and xindex "1", the text
            // "2x+1" gives "2a", an index node holding "1", and "+1". Inserted text is not
            // searched again.
            n->kind = EditList;
            n->text.clear();
            std::string collected;
            size_t i = 0;
            while (i < source.text.size()) {
                const std::string* with = nullptr;
                const std::string* index = nullptr;
                size_t len = 0;
                if (!uy.empty() && ut.compare(i, uy.size(), uy) == 0) {
                    with = &ytext, index = &yindex, len = uy.size();
                } else if (!ux.empty() && ut.compare(i, ux.size(), ux) == 0) {
                    with = &xtext, index = &xindex, len = ux.size();
                }
                if (with) {
                    n->Add(TextNode(collected + *with));
                    teditnode* ix = n->Add(std::make_unique<teditnode>());
                    ix->kind = EditIndex;
                    ix->Add(TextNode(*index));
                    collected.clear();
                    i += len;
                } else {
                    collected += source.text[i++];
                }
            }
            if (!collected.empty())
                n->Add(TextNode(collected));
            return n;
        }
    }
    for (const auto& c : source.children)
        n->Add(CreateSubstituted(*c, x, xtext, xindex, y, ytext, yindex));
    return n;
}

teditnode* CreateChildNode(uint8_t kind, teditnode* parent, const std::string& text)
{
    return parent->Add(CreateDetachedChildNode(kind, parent, text));
}

// The parent does not hold the node yet, so IndexInParent gives -1 until it is placed. A null
// parent is allowed and leaves the owner null.
std::unique_ptr<teditnode> CreateDetachedChildNode(uint8_t kind, teditnode* parent, const std::string& text)
{
    auto n = std::make_unique<teditnode>();
    n->kind = kind;
    n->text = text;
    n->parent = parent;
    if (parent)
        n->owner = parent->owner;
    return n;
}

void SetOwnerFormule(teditnode& node, tformuleowner* owner)
{
    node.owner = owner;
    for (auto& c : node.children)
        SetOwnerFormule(*c, owner);
}

int teditnode::IndexInParent() const
{
    if (!parent)
        return -1;
    for (int i = 0; i < parent->Count(); ++i)
        if (parent->Child(i) == this)
            return i;
    return -1;
}

// Unlike ClearMarks this also forgets the current child at every level; caretindex and
// caretatstart keep their values.
void teditnode::ResetCaretAndSelection()
{
    selfrom = selto = -1;
    selected = partsel = false;
    current = nullptr;
    for (auto& c : children)
        c->ResetCaretAndSelection();
}

void teditnode::ClearMarks()
{
    selfrom = selto = -1;
    selected = partsel = false;
    for (auto& c : children)
        c->ClearMarks();
}

void teditnode::SelectAll()
{
    selfrom = 0;
    // A node without children gets the empty range 0 to -1.
    selto = Count() - 1;
    selected = true;
    for (auto& c : children)
        c->SelectAll();
}

// Works from the leaves up, so a nested list is already reduced when its parent looks at it. The
// flag is only ever set, so the caller must clear it beforehand.
void teditnode::Normalise(bool& changed)
{
    for (auto& c : children)
        c->Normalise(changed);
    if (kind == EditList && Count() == 1 && Child(0)->kind == EditList) {
        // Held in a local so that the inner list outlives children.clear() while its children move
        // up one level.
        std::unique_ptr<teditnode> inner = std::move(children[0]);
        children.clear();
        for (auto& c : inner->children) {
            c->parent = this;
            children.push_back(std::move(c));
        }
        current = inner->current;
        changed = true;
    }
    if (KeepsSlotsApart(kind))
        return;
    // Runs from the right so that erasing leaves the lower indices valid and a whole run
    // collapses: "a", "b", "c" become "a", "bc" and then "abc".
    for (int i = Count() - 1; i >= 1; --i) {
        teditnode* left = Child(i - 1);
        teditnode* right = Child(i);
        if (left->kind != EditText || right->kind != EditText)
            continue;
        const int32_t oldlength = int32_t(left->text.size());
        left->text += right->text;
        if (current == right) {
            current = left;
            // The caret keeps its place in the joined text: at 1 in "cd" after "ab" it becomes 3.
            // This must precede the erase, which destroys the right node.
            left->caretindex = oldlength + right->caretindex;
        }
        children.erase(children.begin() + i);
        changed = true;
    }
}

void teditnode::FillEmptyLists()
{
    if (kind == EditList && children.empty())
        CreateChildNode(EditText, this, "");
    for (auto& c : children)
        c->FillEmptyLists();
}

void teditnode::WrapMultiple()
{
    for (auto& c : children)
        c->WrapMultiple();
    if ((kind == EditSquareRoot || kind == EditBrackets || kind == EditAbsolute) && Count() > 1) {
        auto list = CreateDetachedChildNode(EditList, this, "");
        for (auto& c : children)
            list->Add(std::move(c));
        // The moves left null pointers behind, which must go before the list is added as the only
        // child.
        children.clear();
        // The old current child now belongs to the list, so the path to the caret gains one level:
        // this node points to the list and the list to that child.
        list->current = current;
        teditnode* l = Add(std::move(list));
        if (current)
            current = l;
    }
}

std::optional<std::string> FormulaText(const teditnode& root)
{
    if (root.kind == EditTable)
        return std::nullopt;
    std::string s;
    AppendText(root, s);
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    s = s.substr(b, e - b);
    // Done on the finished string, because the word log and the argument are written by other
    // nodes than the base.
    ConvertLogBasesAfter(s);
    ConvertLogBasesBefore(s);
    return s;
}

}  // namespace graphing
