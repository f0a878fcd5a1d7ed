// Editing in the formula editor: the caret that walks through the edit tree, typing and
// deleting, the structure templates, undo, and selecting with keys and mouse.
#include <algorithm>
#include <cstdlib>

#include <QKeyEvent>
#include <QMouseEvent>

#include "graphing/formula/ui/formulaeditor.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

bool IsText(const teditnode* n)
{
    return n->kind == EditText;
}

// The caret is stored as a path of `current` pointers. These two helpers end the path at the node
// and set both caret forms: caretindex, which counts the characters before the caret in a text,
// and caretatstart, which puts it before or behind any other node. The ancestors are not touched,
// so the caller must point the parent's `current` here.
void SetCaretAtStart(teditnode& n)
{
    n.current = nullptr;
    n.caretatstart = true;
    n.caretindex = 0;
}

void SetCaretAtEnd(teditnode& n)
{
    n.current = nullptr;
    n.caretatstart = false;
    n.caretindex = int32_t(n.text.size());
}

// Every ancestor leads the caret path to the node.
void MakeCurrentPath(teditnode& n)
{
    // The node's own `current` stays as it is, so a path that already runs on below the node is
    // kept.
    for (teditnode* c = &n; c->parent; c = c->parent)
        c->parent->current = c;
}

// Characters a text node takes.
bool Typable(unsigned char c)
{
    // Of the codes below 128 only 30 and 32 to 122 pass, so the codes 123 to 127 are refused;
    // everything from 128 up is accepted.
    return (c >= 32 && c <= 122) || c == 30 || c == 255 || c >= 128;
}

// Structures whose slots a template is inserted into.
bool IsTemplateTarget(uint8_t k)
{
    // Kinds not listed are climbed through: from inside an absolute value the search goes on to
    // the next listed structure above it, or to the root of the tree.
    return k == EditSquareRoot || k == EditNthRoot || k == EditFraction || k == EditPower ||
           k == EditBrackets || k == EditLogBaseAfter || k == EditIndex;
}

// Tells a slot that still holds nothing but empty texts, perhaps nested in lists, from one that
// has been filled. InsertTemplate clears the first kind before it puts a template in.
bool HasContent(const teditnode& t)
{
    if (t.kind == EditText)
        return !t.text.empty();
    for (const auto& c : t.children) {
        switch (c->kind) {
        case EditText:
            if (!c->text.empty())
                return true;
            break;
        case EditSquareRoot:
        case EditFraction:
        case EditPower:
        case EditBrackets:
        case EditAbsolute:
        case EditLogBaseAfter:
        case EditIndex:
            return true;
        case EditList:
            if (HasContent(*c))
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// Strict: a node does not count as its own ancestor.
bool IsAncestorOf(const teditnode* a, const teditnode* n)
{
    for (const teditnode* p = n->parent; p; p = p->parent)
        if (p == a)
            return true;
    return false;
}

// The last element (text or structure, lists looked through) of a subtree.
teditnode* LastElement(teditnode* n)
{
    // An empty list at the end of the chain gives null, which ElementBefore skips so that the
    // element found earlier stands.
    while (n && n->kind == EditList)
        n = n->Count() > 0 ? n->Child(n->Count() - 1) : nullptr;
    return n;
}

// The last text or structure that ends before n in a depth-first walk of the node; whole
// structures count, never their parts.
bool ElementBefore(teditnode* node, const teditnode* n, teditnode*& prev)
{
    // Returns true once n is reached. `prev` is carried into the recursion, so when n comes first
    // inside a child, the element before that child remains the answer; it stays null when nothing
    // precedes n. With children "a", a fraction and n, the result is the fraction.
    for (auto& cp : node->children) {
        teditnode* c = cp.get();
        if (c == n)
            return true;
        if (IsAncestorOf(c, n))
            return ElementBefore(c, n, prev);
        if (teditnode* last = LastElement(c))
            prev = last;
    }
    return false;
}

// The unit of the selection indexes: characters in a text, children in any other node.
int Length(const teditnode& n)
{
    return IsText(&n) ? int(n.text.size()) : n.Count();
}

}  // namespace

// ------------------------------------------------------------------------------- the caret
teditnode* Tformule::CaretNode()
{
    // Gives the root itself when the root has no `current`, as after Home or End, so callers that
    // need a real element call EnsureRootCurrent first.
    teditnode* n = formula_->edittree.get();
    while (n->current)
        n = n->current;
    return n;
}

// Turns a caret standing on the root as a whole into one at the outer side of its first or last
// child. It goes down a single level, so the result may be a caret before or behind a structure.
// An empty root is left alone.
void Tformule::EnsureRootCurrent()
{
    teditnode& root = *formula_->edittree;
    if (root.current || root.Count() == 0)
        return;
    if (root.caretatstart) {
        root.current = root.Child(0);
        SetCaretAtStart(*root.current);
    } else {
        root.current = root.Child(root.Count() - 1);
        SetCaretAtEnd(*root.current);
    }
}

// A step does one of four things: pass a character, enter a structure from its start, go to the
// start of the next sibling, or come out behind the parent. Crossing from one node to the next is
// a step of its own: from the end of "ab" the caret first lands at the start of the following
// sibling and passes its first character on the next call.
void Tformule::StepForward()
{
    if (selectionshown_)
        return;
    EnsureRootCurrent();
    teditnode* p = CaretNode();
    if (IsText(p)) {
        if (p->caretindex < int(p->text.size())) {
            ++p->caretindex;
            return;
        }
        p->caretatstart = false;
    } else if (p->caretatstart && p->Count() > 0) {
        p->current = p->Child(0);
        SetCaretAtStart(*p->current);
        return;
    }
    teditnode* q = p->parent;
    if (!q)
        return;
    const int i = p->IndexInParent();
    // A fraction's parts lie above each other, so stepping out of the numerator leads behind the
    // whole fraction; the denominator is reached with VerticalMove.
    if (i + 1 < q->Count() && q->kind != EditFraction) {
        q->current = q->Child(i + 1);
        SetCaretAtStart(*q->current);
    } else {
        q->current = nullptr;
        q->caretatstart = false;
    }
}

// Mirror of StepForward, with the same early stop while a selection is shown.
void Tformule::StepBack()
{
    if (selectionshown_)
        return;
    EnsureRootCurrent();
    teditnode* p = CaretNode();
    if (IsText(p)) {
        if (p->caretindex > 0) {
            --p->caretindex;
            return;
        }
        p->caretatstart = true;
    } else if (!p->caretatstart && p->Count() > 0) {
        // Coming from behind, a fraction is entered at the end of its numerator, although the
        // denominator is its last child.
        p->current = p->kind == EditFraction ? p->Child(0) : p->Child(p->Count() - 1);
        SetCaretAtEnd(*p->current);
        return;
    }
    teditnode* q = p->parent;
    if (!q)
        return;
    const int i = p->IndexInParent();
    if (i > 0 && q->kind != EditFraction) {
        q->current = q->Child(i - 1);
        SetCaretAtEnd(*q->current);
    } else {
        q->current = nullptr;
        q->caretatstart = true;
    }
}

bool Tformule::VerticalMove(bool up)
{
    // Climbs from the caret to the nearest fraction in which it stands in the part being left: the
    // denominator (child 1) when going up, the numerator (child 0) when going down. A fraction
    // without a part in that direction is passed over, so Down in the denominator of a fraction
    // nested in another's numerator reaches the outer denominator.
    EnsureRootCurrent();
    teditnode* child = CaretNode();
    for (teditnode* f = child->parent; f; child = f, f = f->parent) {
        if (f->kind != EditFraction || f->Count() < 2 || child != f->Child(up ? 1 : 0))
            continue;
        // The old path below the fraction is taken apart link by link, so that no stale `current`
        // leads the caret astray when that part is entered again later.
        for (teditnode* n = f->current; n;) {
            teditnode* next = n->current;
            n->current = nullptr;
            n = next;
        }
        teditnode* other = f->Child(up ? 0 : 1);
        f->current = other;
        SetCaretAtStart(*other);
        return true;
    }
    return false;
}

// The innermost fraction, power, log base or index above the caret node.
static teditnode* InnermostAbove(teditnode* caret, bool withfraction)
{
    // The search starts at the parent: a caret directly before or behind a power is not inside it
    // and does not find it.
    for (teditnode* n = caret->parent; n; n = n->parent)
        if (n->kind == EditPower || n->kind == EditLogBaseAfter || n->kind == EditLogBaseBefore ||
            n->kind == EditIndex || (withfraction && n->kind == EditFraction))
            return n;
    return nullptr;
}

void Tformule::LeaveInnermost()
{
    // Puts the caret behind the innermost power, log base or index around it. Fractions are not
    // left this way, and without such a structure nothing happens.
    EnsureRootCurrent();
    teditnode* x = InnermostAbove(CaretNode(), false);
    if (!x)
        return;
    x->current = nullptr;
    x->caretatstart = false;
    MakeCurrentPath(*x);
}

bool Tformule::DownCommand()
{
    // The nearest structure decides: a fraction means going down to its denominator, anything else
    // means leaving it through command 9, which also stores an undo step. False means the caret
    // had nowhere to go.
    EnsureRootCurrent();
    teditnode* x = InnermostAbove(CaretNode(), true);
    if (!x)
        return false;
    if (x->kind == EditFraction)
        return VerticalMove(false);
    ApplyFormulaCommand(9);
    return true;
}

// ------------------------------------------------------------------------------- typing
void Tformule::SaveUndo()
{
    // Each entry is a copy of the whole tree, so undo needs no knowledge of what a command did. It
    // must be taken before the tree is changed.
    undolist_.push_back(teditnode::CreateCopy(*formula_->edittree));
}

void Tformule::ClearSelectionState()
{
    // The marks live in the nodes and the range in the control, so both have to be reset together.
    // The caret path is kept.
    formula_->edittree->ClearMarks();
    selection_ = tselection{};
    selectionshown_ = false;
}

void Tformule::FinishCommand()
{
    relayout_ = true;
    teditnode& root = *formula_->edittree;
    // One pass of Normalise can make another one useful, so it is repeated until a pass reports no
    // change.
    for (bool changed = true; changed;) {
        changed = false;
        root.Normalise(changed);
    }
    root.WrapMultiple();
    Repaint();
}

void Tformule::TypeIntoFormula(const std::string& text)
{
    // The whole text becomes a single undo step, because TypeChar itself stores none.
    SaveUndo();
    for (char c : text)
        TypeChar(static_cast<unsigned char>(c));
    Repaint();
}

void Tformule::TypeChar(unsigned char c)
{
    // Below 32 just two codes get through: 8, which deletes, and 30, which is stored as a
    // character.
    if (c != 8 && c != 30 && c < 32)
        return;
    if (c == 8) {
        if (selectionshown_)
            DeleteSelection();
        else
            Backspace();
        return;
    }
    // Ordinary characters do not replace a shown selection; they are ignored. keyPressEvent
    // therefore clears the selection before it calls this.
    if (selectionshown_)
        return;
    EnsureRootCurrent();
    teditnode* p = CaretNode();
    // A list cannot hold characters itself, so the caret moves into its first or last child,
    // depending on its side, and an empty list first gets a text. If that child is a list too, the
    // call repeats one level deeper.
    if (p->kind == EditList) {
        if (p->Count() == 0)
            CreateChildNode(EditText, p, "");
        teditnode* c2 = p->caretatstart ? p->Child(0) : p->Child(p->Count() - 1);
        p->current = c2;
        if (p->caretatstart)
            SetCaretAtStart(*c2);
        else
            SetCaretAtEnd(*c2);
        if (c2->kind == EditList)
            return TypeChar(c);
        p = c2;
    }
    if (IsText(p)) {
        if (!Typable(c))
            return;
        // The index is brought into 0 to the text's length before the insertion;
        // std::string::insert throws for a position past the end.
        const size_t at = std::min(size_t(std::max(p->caretindex, 0)), p->text.size());
        p->text.insert(at, 1, char(c));
        p->caretindex = int32_t(at + 1);
        p->caretatstart = false;
    } else {
        teditnode* q = p->parent;
        if (!q)
            return;
        // The caret stands before or behind a structure, so the character starts a text of its own
        // beside it. For a structure at index 2 the new text goes to index 2 when the caret is
        // before it and to 3 when it is behind.
        const int i = p->IndexInParent() + (p->caretatstart ? 0 : 1);
        teditnode* t = q->Insert(i, CreateDetachedChildNode(EditText, q, std::string(1, char(c))));
        p->current = nullptr;
        q->current = t;
        SetCaretAtEnd(*t);
    }
    relayout_ = true;
}

void Tformule::Backspace()
{
    // Characters are deleted at once, but a structure takes two presses: the first selects it as a
    // whole, the second finds the selection shown and TypeChar calls DeleteSelection.
    EnsureRootCurrent();
    teditnode& root = *formula_->edittree;
    teditnode* p = CaretNode();
    if (IsText(p)) {
        if (p->caretindex > 0) {
            const size_t at = std::min(size_t(p->caretindex), p->text.size());
            if (at > 0)
                p->text.erase(at - 1, 1);
            p->caretindex = int32_t(at > 0 ? at - 1 : 0);
            relayout_ = true;
        } else if (p->parent && p->parent != &root) {
            // At the start of a text inside a structure or list the path is cut at the parent. The
            // repeated call then finds the parent as the caret node and selects it.
            p->parent->current = nullptr;
            Backspace();
        } else if (p->parent == &root && p->IndexInParent() > 0) {
            // At the start of a text directly under the root the caret jumps to the end of the
            // previous child. The repeated call deletes that child's last character if it is a
            // text, or selects it if it is a structure.
            teditnode* prev = root.Child(p->IndexInParent() - 1);
            root.current = prev;
            SetCaretAtEnd(*prev);
            Backspace();
        }
        return;
    }
    if (!p->parent)
        return;
    const int i = p->IndexInParent();
    selection_ = tselection{p->parent, i, i + 1, 2, false};
    ShowSelection();
}

void Tformule::RemoveEmptyNode(teditnode* p)
{
    // Called when Delete meets an empty text. A text directly in a fraction is kept, because a
    // fraction needs both its parts.
    teditnode* q = p->parent;
    if (!q || q->kind == EditFraction)
        return;
    teditnode& root = *formula_->edittree;
    const int i = p->IndexInParent();
    if (q->Count() > 1) {
        const int count = q->Count();
        q->Remove(i);
        // Removing the first or last child leaves the caret at that side of the parent. Otherwise
        // it goes to the start of the child that moved up: of three children with i = 1, the
        // former third one is now Child(1).
        if (i == 0 || i == count - 1) {
            q->current = nullptr;
            q->caretatstart = i == 0;
        } else {
            q->current = q->Child(i);
            SetCaretAtStart(*q->current);
        }
    } else if (q != &root && q->parent && q->parent->kind != EditFraction && q->parent->kind != EditNthRoot) {
        // (The slots of a fraction or n-th root stay: without one the structure is broken.)
        teditnode* g = q->parent;
        // The empty text was the only child, so its parent goes with it, and the caret ends behind
        // the grandparent's content. Both p and q are gone after this line.
        g->Remove(q->IndexInParent());
        g->current = nullptr;
        g->caretatstart = false;
        if (g == &root && root.Count() == 0)
            CreateChildNode(EditText, &root, "");
    }
    relayout_ = true;
}

// ------------------------------------------------------------------------------- templates
void Tformule::InsertTemplate(int command)
{
    // Works in four stages: find the structure that receives the template (target), find the
    // element it follows (prev), insert the template with its empty slots, and place the caret.
    // The undo step before and the normalising after are done by ApplyFormulaCommand.
    teditnode& root = *formula_->edittree;
    EnsureRootCurrent();
    if (selectionshown_ || root.Count() == 0)
        return;
    teditnode* n = CaretNode();
    if (n == &root)
        return;
    // The structure the template goes into.
    teditnode* target = &root;
    for (teditnode* a = n->parent; a; a = a->parent)
        if (IsTemplateTarget(a->kind)) {
            target = a;
            break;
        }
    templatetarget_ = target;
    // The element the template follows.
    teditnode* prev = nullptr;
    // Behind at least one character, the text itself is what the template follows. At the start of
    // a node the element before it is looked up, and that may lie in another branch of the target.
    if (IsText(n) && n->caretindex > 0) {
        prev = n;
        n->caretatstart = false;
    } else {
        if (IsText(n))
            n->caretatstart = true;
        if (n->caretatstart)
            ElementBefore(target, n, prev);
    }
    // A slot of a fraction or n-th root must stay one child, since slots are found by index. Its
    // content is wrapped in a list at the same index, and the template goes into that list; the
    // caret path is led through it.
    if ((target->kind == EditFraction || target->kind == EditNthRoot) && target->current) {
        teditnode* slot = target->current;
        const int si = slot->IndexInParent();
        std::unique_ptr<teditnode> detached = target->Remove(si);
        auto list = CreateDetachedChildNode(EditList, target, "");
        teditnode* inner = list->Add(std::move(detached));
        list->current = inner;
        target->current = target->Insert(si, std::move(list));
        target = target->current;
        templatetarget_ = target;
    }
    const bool content = HasContent(*target);

    uint8_t kind = EditPower;
    switch (command) {
    case 1: kind = EditFraction; break;
    case 3: kind = EditNthRoot; break;
    case 4: kind = EditSquareRoot; break;
    case 5: kind = EditAbsolute; break;
    case 6: kind = EditBrackets; break;
    case 11: kind = EditLogBaseAfter; break;
    case 14: kind = EditLogBaseBefore; break;
    case 25: kind = EditIndex; break;
    default: kind = EditPower; break;  // 2, 12, 13
    }

    teditnode* parent = nullptr;
    int at = 0;
    // Tells whether a power or a log base before needs an empty text in front of it as its base.
    // It becomes false when the caret stands right behind something that can serve as the base.
    bool baseflag = true;
    if (content && prev) {
        const bool fromn = prev == n;
        // With the caret inside the text, the text is split so that the template fits between the
        // halves. "abc" with the caret after "a" becomes a list of "a" and "bc" in the same place,
        // and the template lands between them.
        if (fromn && IsText(n) && n->caretindex > 0 && n->caretindex < int(n->text.size())) {
            teditnode* q = n->parent;
            const int ni = n->IndexInParent();
            const std::string before = n->text.substr(0, size_t(n->caretindex));
            const std::string after = n->text.substr(size_t(n->caretindex));
            q->Remove(ni);  // n is gone from here on
            n = nullptr;
            auto list = CreateDetachedChildNode(EditList, q, "");
            teditnode* l = list.get();
            teditnode* b = CreateChildNode(EditText, l, before);
            CreateChildNode(EditText, l, after);
            SetCaretAtEnd(*b);
            l->current = b;
            q->Insert(ni, std::move(list));
            q->current = l;
            prev = b;
        }
        parent = prev->parent;
        at = prev->IndexInParent() + 1;
        baseflag = !fromn;
    } else {
        teditnode* branch = n;
        // Finds the direct child of the target whose branch holds the caret, because the insertion
        // index counts the target's own children.
        while (branch->parent && branch->parent != target)
            branch = branch->parent;
        const bool insertbefore = n->caretatstart;
        selection_.insertbefore = insertbefore;
        if (content || target->kind == EditNthRoot) {
            parent = target;
            at = branch->parent == target ? branch->IndexInParent() + (insertbefore ? 0 : 1) : target->Count();
        } else {
            // The target holds nothing but placeholders, so they make way for the template. The
            // caret node can be one of them, which is why n is given up here.
            while (target->Count() > 0)
                target->Remove(target->Count() - 1);
            target->current = nullptr;
            n = nullptr;
            parent = target;
            at = 0;
        }
        // Beside a structure its caret side decides: behind it, the structure is the base of the
        // new power; before it, the power needs a base of its own.
        if (n && (n->kind == EditSquareRoot || n->kind == EditPower || n->kind == EditBrackets ||
                  n->kind == EditAbsolute || n->kind == EditLogBaseAfter || n->kind == EditIndex))
            baseflag = n->caretatstart;
        else
            baseflag = true;
    }

    // The template with its children.
    teditnode* t = parent->Insert(at, CreateDetachedChildNode(kind, parent, ""));
    switch (kind) {
    case EditFraction:
        CreateChildNode(EditText, t, "");
        CreateChildNode(EditText, t, "");
        break;
    case EditNthRoot:
        CreateChildNode(EditText, CreateChildNode(EditList, t, ""), "");
        CreateChildNode(EditText, CreateChildNode(EditList, t, ""), "");
        break;
    default:
        // Commands 12 and 13 fill in the exponent at once, 2 or 3; the other templates start with
        // an empty text to type in.
        CreateChildNode(EditText, t, command == 12 ? "2" : command == 13 ? "3" : "");
        break;
    }
    teditnode* baseslot = nullptr;
    // Inserted at the same index as the template, the base pushes it one place on and so ends up
    // in front. The caret waits in the base for now; the switch below may still move it.
    if (baseflag && (kind == EditPower || kind == EditLogBaseBefore)) {
        baseslot = parent->Insert(at, CreateDetachedChildNode(EditText, parent, ""));
        SetCaretAtStart(*baseslot);
        parent->current = baseslot;
        MakeCurrentPath(*baseslot);
    }

    // Leads the caret to the slot to be filled first: the numerator, the second list of an n-th
    // root, or the single child of the others. Going through MakeCurrentPath overrides a path set
    // to the base slot.
    auto caretinside = [&] {
        teditnode* inner = kind == EditFraction ? t->Child(0) : kind == EditNthRoot ? t->Child(1) : t->Child(0);
        t->current = inner;
        if (inner->kind == EditList) {
            inner->current = inner->Child(0);
            SetCaretAtStart(*inner->current);
        } else {
            SetCaretAtStart(*inner);
        }
        MakeCurrentPath(*t);
    };
    // A ready-made exponent needs no typing, so the caret goes behind the power, or stays in the
    // base if that is still empty. The templates handled by default take the caret inside even
    // when an empty base was added.
    switch (command) {
    case 12:
    case 13:
        if (!baseflag) {
            t->current = nullptr;
            t->caretatstart = false;
            MakeCurrentPath(*t);
        }
        break;
    case 11:
    case 25:
        if (!baseflag)
            caretinside();
        else if (n)
            MakeCurrentPath(*n);
        break;
    case 14:
        if (!baseflag)
            caretinside();
        break;
    default:
        caretinside();
        break;
    }
    relayout_ = true;
}

// ------------------------------------------------------------------------------- commands
void Tformule::ApplyFormulaCommand(int command)
{
    HideCaret();
    // Undo must not store the present state first, or it would take back just that copy and change
    // nothing.
    if (command != 26)
        SaveUndo();
    switch (command) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 12: case 13: case 25:
        InsertTemplate(command);
        break;
    case 7:
        TypeChar(8);
        break;
    case 8:
        TypeChar(30);
        break;
    case 9:
        LeaveInnermost();
        break;
    case 10:
        // The selection points at a node of the tree that is about to be replaced, so it is
        // dropped first; command 26 keeps the same order.
        ForgetSelection();
        formula_ = CreateFunctieFromText("", this);
        relayout_ = true;
        Repaint();
        return;
    case 11:
    case 14:
        TypeIntoFormula("log()");
        // From behind "log()" two steps back stand between "log" and the opening bracket, where a
        // base after the name belongs; five steps stand before the "l", for a base in front.
        for (int i = 0; i < (command == 11 ? 2 : 5); ++i)
            StepBack();
        InsertTemplate(command);
        break;
    case 15:
        TypeChar(255);
        break;
    case 20:
        TypeChar(',');
        break;
    case 26:
        if (!undolist_.empty()) {
            ForgetSelection();
            formula_->edittree = std::move(undolist_.back());
            undolist_.pop_back();
            SetOwnerFormule(*formula_->edittree, this);
            relayout_ = true;
        }
        break;
    case 101: TypeChar('+'); break;
    case 102: TypeChar('-'); break;
    case 103: TypeChar('*'); break;
    case 106: TypeChar('/'); break;
    default:
        break;
    }
    FinishCommand();
}

void Tformule::KeyCommand(int key, bool shift)
{
    teditnode& root = *formula_->edittree;
    switch (key) {
    case 37:
    case 39: {
        // Right to left the formula starts at the right: Right steps back, Left forward, and
        // with Shift the selection grows the way the arrow points.
        const bool back = (key == 37) != RightToLeft();
        if (shift) {
            if (back)
                ExtendLeft();
            else
                ExtendRight();
            return;
        }
        HideCaret();
        // While a selection is shown, plain arrows leave both the caret and the selection alone.
        if (selectionshown_)
            return;
        selection_ = tselection{};
        if (back)
            StepBack();
        else
            StepForward();
        Repaint();
        return;
    }
    case 38:
        if (selectionshown_)
            return;
        selection_ = tselection{};
        // Where there is no numerator to go to, Up asks for an exponent. If a power already
        // follows the end of the text, the caret steps on to it; otherwise command 2 inserts a new
        // one.
        if (!VerticalMove(true)) {
            teditnode* p = CaretNode();
            const int i = p->IndexInParent();
            if (IsText(p) && p->caretindex >= int(p->text.size()) && i >= 0 && i + 1 < p->parent->Count() &&
                p->parent->Child(i + 1)->kind == EditPower)
                StepForward();
            else {
                ApplyFormulaCommand(2);
                return;
            }
        }
        Repaint();
        return;
    case 40:
        if (selectionshown_)
            return;
        selection_ = tselection{};
        DownCommand();
        Repaint();
        return;
    case 46: {
        // A shown selection goes first. Without one, Delete takes the character behind the caret,
        // or the text node itself when that is empty; beside a structure it changes nothing.
        if (selectionshown_) {
            DeleteSelection();
            Repaint();
            return;
        }
        selection_ = tselection{};
        EnsureRootCurrent();
        teditnode* p = CaretNode();
        if (IsText(p)) {
            if (p->text.empty())
                RemoveEmptyNode(p);
            else if (p->caretindex < int(p->text.size()))
                p->text.erase(size_t(std::max(p->caretindex, 0)), 1);
            relayout_ = true;
            for (bool changed = true; changed;) {
                changed = false;
                root.Normalise(changed);
            }
            root.FillEmptyLists();
        }
        Repaint();
        return;
    }
    default:
        return;
    }
}

void Tformule::keyPressEvent(QKeyEvent* e)
{
    // The editor has no use for Escape: it goes on to the window, so that a dialog closes as
    // its Cancel would.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    // Accepted even when the formula may not be edited, so the key does not travel on to the
    // parent widget.
    e->accept();
    if (!kanchange)
        return;
    const int k = e->key();
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (e->modifiers() & Qt::ControlModifier) {
        // A combination without a command falls through to the cursor keys and characters below.
        int command = 0;
        switch (k) {
        case Qt::Key_9: case Qt::Key_ParenLeft: command = 6; break;
        case Qt::Key_B: command = 1; break;
        case Qt::Key_P: command = 8; break;
        case Qt::Key_S: command = 4; break;
        case Qt::Key_Z: command = 26; break;
        case Qt::Key_Backslash: case Qt::Key_Bar: command = 5; break;
        default: break;
        }
        if (command) {
            ApplyFormulaCommand(command);
            return;
        }
    }
    teditnode& root = *formula_->edittree;
    switch (k) {
    case Qt::Key_Left: KeyCommand(37, shift); return;
    case Qt::Key_Up: KeyCommand(38, shift); return;
    case Qt::Key_Right: KeyCommand(39, shift); return;
    case Qt::Key_Down: KeyCommand(40, shift); return;
    case Qt::Key_Delete: KeyCommand(46, shift); return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (selectionshown_)
            return;
        HideCaret();
        selection_ = tselection{};
        // The caret is put on the root as a whole; the next step or typed character turns that
        // into a place in the first or last child through EnsureRootCurrent.
        root.current = nullptr;
        root.caretatstart = k == Qt::Key_Home;
        Repaint();
        return;
    default:
        break;
    }
    // Characters.
    std::string chars;
    if (k == Qt::Key_Backspace)
        chars.push_back(char(8));
    else
        for (char32_t u : e->text().toUcs4()) {
            // A negative result means the character has no code in the formula's one-byte
            // character set, and it is left out.
            const int c = codec::UnicodeToChar(u);
            if (c >= 0)
                chars += char(c);
        }
    for (char ch : chars) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Typing lifts the selection but keeps the selected content, and the character goes in at
        // the caret. Backspace needs the selection, so it is spared here and on the next line.
        if (c != 8 && selectionshown_)
            ClearSelectionState();
        if (c != 8)
            selection_ = tselection{};
        if (c == 26)
            continue;
        HideCaret();
        // Each typed character is its own undo step, in contrast to TypeIntoFormula.
        SaveUndo();
        TypeChar(c);
        Repaint();
    }
}

// ------------------------------------------------------------------------------- selection
void Tformule::ShowSelectionOf(teditnode* node, int from, int to)
{
    // The marks are built anew from the range each time, so the range in selection_ stays the one
    // source. An empty range in a text, list, power or fraction leaves selectionshown_ false, and
    // typing and caret moves keep working.
    formula_->edittree->ClearMarks();
    selectionshown_ = false;
    if (!node)
        return;
    switch (node->kind) {
    case EditText:
        node->partsel = true;
        node->selfrom = from;
        node->selto = to;
        selectionshown_ = to > from;
        break;
    case EditSquareRoot:
    case EditNthRoot:
    case EditBrackets:
    case EditAbsolute:
        if (from != to)
            node->SelectAll();
        else
            node->partsel = true;
        selectionshown_ = true;
        break;
    default:
        for (int i = std::max(from, 0); i < to && i < node->Count(); ++i) {
            node->Child(i)->SelectAll();
            selectionshown_ = true;
        }
        break;
    }
}

void Tformule::ShowSelection()
{
    ShowSelectionOf(selection_.node, selection_.fromindex, selection_.toindex);
}

void Tformule::StartKeyboardSelection()
{
    // A selection in progress is continued. Otherwise an empty range is set up at the caret: in
    // character positions for a text, in child positions of the parent for a structure, and in the
    // root's own child positions when the root is empty.
    if (selection_.node)
        return;
    EnsureRootCurrent();
    teditnode* p = CaretNode();
    if (IsText(p)) {
        selection_ = tselection{p, p->caretindex, p->caretindex, 2, false};
    } else if (p->parent) {
        const int i = p->IndexInParent();
        selection_ = tselection{p->parent, i, i, 2, false};
    } else {
        const int i = p->caretatstart ? 0 : p->Count();
        selection_ = tselection{p, i, i, 2, false};
    }
}

void Tformule::ExtendLeft()
{
    ExtendSelection(true);
}

void Tformule::ExtendRight()
{
    ExtendSelection(false);
}

// One step of the keyboard selection: outward moves the end on the side of the direction (and
// climbs to the parent at the edge), inward moves the other end back (and descends into the
// child on the caret path once the range is empty).
void Tformule::ExtendSelection(bool leftwards)
{
    if (!kanchange)
        return;
    HideCaret();
    StartKeyboardSelection();
    tselection& s = selection_;
    // The first step fixes the direction, and later steps in the other direction shrink the range.
    // From index 2 in "abcd", Right gives 2 to 3, Left gives 2 to 2 again, and another Left ends
    // the selection.
    if (s.direction == 2)
        s.direction = leftwards ? 0 : 1;
    const bool outward = (s.direction == 0) == leftwards;
    if (outward) {
        const bool atedge = leftwards ? s.fromindex <= 0 : s.toindex >= Length(*s.node);
        if (!atedge) {
            if (leftwards)
                --s.fromindex;
            else
                ++s.toindex;
        } else if (s.node->parent) {
            // At the edge the selection grows to the whole node, seen from its parent: a text that
            // is child 1 becomes the range 1 to 2 there.
            const int i = s.node->IndexInParent();
            s.node = s.node->parent;
            s.fromindex = i;
            s.toindex = i + 1;
        }
    } else if (s.toindex > s.fromindex) {
        if (leftwards)
            --s.toindex;
        else
            ++s.fromindex;
    } else {
        // The way back down follows the caret path, which the keyboard selection never changes. A
        // text has no child to descend into, so there the selection ends.
        teditnode* c = s.node->current;
        if (!c) {
            ClearSelectionState();
            Repaint();
            return;
        }
        s.node = c;
        if (IsText(c)) {
            // Leftwards: start to caret; rightwards: caret to end.
            s.fromindex = s.direction == 0 ? 0 : c->caretindex;
            s.toindex = s.direction == 0 ? c->caretindex : int(c->text.size());
        } else {
            s.fromindex = 0;
            s.toindex = c->Count();
        }
    }
    ShowSelection();
    Repaint();
}

void Tformule::DeleteSelection()
{
    teditnode& root = *formula_->edittree;
    teditnode* n = selection_.node;
    if (n) {
        // The two ends may come in either order and are limited to the node's length, so the
        // erasing and removing below stay within range. Repainting is left to the caller.
        const int count = Length(*n);
        const int from = std::clamp(std::min(selection_.fromindex, selection_.toindex), 0, count);
        const int to = std::clamp(std::max(selection_.fromindex, selection_.toindex), 0, count);
        switch (n->kind) {
        case EditText:
            n->text.erase(size_t(from), size_t(to - from));
            MakeCurrentPath(*n);
            n->current = nullptr;
            n->caretindex = from;
            n->caretatstart = from == 0;
            break;
        case EditSquareRoot:
        case EditBrackets:
        case EditAbsolute: {
            const int last = std::min(to, n->Count() - 1);
            for (int i = last; i >= from; --i)
                n->Remove(i);
            // These structures keep at least one child, an empty text where the caret can stand.
            if (n->Count() == 0)
                CreateChildNode(EditText, n, "");
            if (from < n->Count()) {
                n->current = n->Child(from);
                SetCaretAtStart(*n->current);
                MakeCurrentPath(*n);
            }
            break;
        }
        case EditNthRoot:
        case EditFraction:
            if (n->Count() >= 2) {
                // The slot is refilled with an empty text instead of being dropped, so the other
                // part keeps its index.
                const int slot = from != 0 ? 1 : 0;
                n->Remove(slot);
                teditnode* e = n->Insert(slot, CreateDetachedChildNode(EditText, n, ""));
                n->current = e;
                SetCaretAtStart(*e);
                MakeCurrentPath(*n);
            }
            break;
        default:  // power, list, log bases, index: what is left is a plain list
            n->kind = EditList;
            // Removed from the back, so that the indexes still to come stay valid.
            for (int i = to - 1; i >= from; --i)
                n->Remove(i);
            n->current = nullptr;
            break;
        }
    }
    root.ClearMarks();
    selection_ = tselection{};
    selectionshown_ = false;
    for (bool changed = true; changed;) {
        changed = false;
        root.Normalise(changed);
    }
    root.FillEmptyLists();
    relayout_ = true;
}

// ------------------------------------------------------------------------------- the mouse
// x is a reading coordinate (FlipX of the pixel column): right to left "before" a node is to
// its right, and the rectangles are read through Reading.
void Tformule::PlaceCaret(teditnode& n, int x, int y)
{
    if (IsText(&n)) {
        const int len = int(n.text.size());
        const int left = Reading(n.rect).left;
        int i = 0;
        if (!mirrored_) {
            for (; i < len; ++i) {
                // The caret goes before the first character whose middle lies right of the point.
                // With text widths 0, 10 and 18 after zero, one and two characters, a point at 12
                // is left of the second middle, 14, and gives index 1; a point at 14 gives index
                // 2.
                const int wi = MeasureText(n.text.substr(0, size_t(i)), n.fontsize);
                const int wn = MeasureText(n.text.substr(0, size_t(i + 1)), n.fontsize);
                if (x < left + (wi + wn) / 2)
                    break;
            }
        } else {
            // Inside a word the boundaries run back: the nearest one to the point's column.
            int best = -1;
            for (int k = 0; k <= len; ++k) {
                // Distances are compared in half pixels, so that the centre of a pixel can be used
                // without rounding: column 10 against a boundary at 10 gives 21 - 20 = 1. On a tie
                // the lower index wins.
                const int d = std::abs(2 * (x - left) + 1 - 2 * CaretOffset(n, k));
                if (best < 0 || d < best) {
                    best = d;
                    i = k;
                }
            }
        }
        n.current = nullptr;
        n.caretindex = i;
        n.caretatstart = i == 0;
        return;
    }
    for (auto& cp : n.children) {
        teditnode& c = *cp;
        const teditrect r = Reading(c.rect);
        // The rectangles are half open, so a point on the border between two neighbours belongs to
        // just one of them.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            n.current = &c;
            if (IsText(&c) || c.Count() > 0)
                PlaceCaret(c, x, y);
            else {
                c.current = nullptr;
                c.caretatstart = x < (r.left + r.right) / 2;
            }
            return;
        }
    }
    const teditrect nr = Reading(n.rect);
    if (n.Count() == 0) {
        n.current = nullptr;
        n.caretatstart = x < (nr.left + nr.right) / 2;
        return;
    }
    if (n.kind == EditFraction && n.Count() >= 2) {
        // Beside the parts: the part at the height of the point.
        teditnode& part = y <= n.Child(0)->rect.bottom ? *n.Child(0) : *n.Child(1);
        n.current = &part;
        PlaceCaret(part, x, y);
        return;
    }
    if (n.kind == EditSquareRoot || n.kind == EditNthRoot || n.kind == EditList) {
        teditnode& first = *n.Child(0);
        teditnode& last = *n.Child(n.Count() - 1);
        if (x < Reading(first.rect).left) {
            n.current = &first;
            SetCaretAtStart(first);
            return;
        }
        if (x >= Reading(last.rect).right) {
            n.current = &last;
            SetCaretAtEnd(last);
            return;
        }
        // Above or below the children: the child at that horizontal place.
        teditnode* best = &first;
        // The last child that starts at or before the point wins, so a point in a gap goes to the
        // child before the gap.
        for (auto& cp : n.children)
            if (x >= Reading(cp->rect).left)
                best = cp.get();
        n.current = best;
        PlaceCaret(*best, x, y);
        return;
    }
    // For the other structures, such as powers and brackets, a point beside the children puts the
    // caret before or behind the whole structure, by the half it lies in.
    n.current = nullptr;
    n.caretatstart = x < (nr.left + nr.right) / 2;
}

// x1 <= x2 are reading coordinates, as for PlaceCaret.
bool Tformule::SelectInNode(teditnode& n, int x1, int y1, int x2, int y2)
{
    // Leaves the result in selection_ and returns whether there is one. It relies on the caret
    // path set by the mouse press, and on y1 not being below y2.
    if (IsText(&n)) {
        if (n.width <= hgap)
            return false;
        int from = -1, to = -1;
        const int left = Reading(n.rect).left;
        for (int i = 0; i < int(n.text.size()); ++i) {
            const auto [before, after] = CharSpan(n, i);
            // A character belongs to the selection when its middle lies within the drag. One that
            // spans 10 to 18 from the text's start has its middle at 14.
            const int centre = left + (before + after) / 2;
            if (centre >= x1 && centre <= x2) {
                if (from < 0)
                    from = i;
                to = i + 1;
            }
        }
        if (from < 0)
            return false;
        selection_.node = &n;
        selection_.fromindex = from;
        selection_.toindex = to;
        return true;
    }
    if (n.kind == EditFraction && n.Count() >= 2 && n.parent) {
        const teditrect& num = n.Child(0)->rect;
        const teditrect& den = n.Child(1)->rect;
        const teditrect r = Reading(n.rect);
        // A drag that touches both the numerator and the denominator cannot mean a part of either,
        // so the fraction is selected as one child of its parent.
        if (y1 < num.bottom && y2 > den.top && x2 > r.left && x1 < r.right) {
            const int i = n.IndexInParent();
            selection_.node = n.parent;
            selection_.fromindex = i;
            selection_.toindex = i + 1;
            return true;
        }
    }
    int from = -1, to = -1;
    for (int i = 0; i < n.Count(); ++i) {
        const teditrect r = Reading(n.Child(i)->rect);
        const int centre = (r.left + r.right) / 2;
        const bool vertical = y1 < r.bottom && y2 > r.top;
        // A child counts once the drag covers one of its halves from the outer edge. For a child
        // from 20 to 40, a drag from 20 to 30 takes it, while 25 to 35 stays inside and does not.
        const bool horizontal = (x1 <= r.left && x2 >= centre) || (x2 >= r.right && x1 <= centre);
        if (vertical && horizontal) {
            if (from < 0)
                from = i;
            to = i + 1;
        }
    }
    // The child where the button went down always belongs to a range found at this level: pressed
    // in child 1 and dragged over child 3, the range is 1 to 4. If no child is covered, the search
    // goes on inside the pressed one.
    const int cur = n.current ? n.current->IndexInParent() : -1;
    if (from >= 0) {
        if (cur >= 0) {
            from = std::min(from, cur);
            to = std::max(to, cur + 1);
        }
        selection_.node = &n;
        selection_.fromindex = from;
        selection_.toindex = to;
        return true;
    }
    if (cur >= 0)
        return SelectInNode(*n.current, x1, y1, x2, y2);
    return false;
}

void Tformule::DragSelect(int x1, int y1, int x2, int y2)
{
    teditnode& root = *formula_->edittree;
    // Each move selects afresh from the press point, so the selection also shrinks when the mouse
    // goes back.
    root.ClearMarks();
    selection_ = tselection{};
    const int u1 = FlipX(x1), u2 = FlipX(x2);
    if (!SelectInNode(root, std::min(u1, u2), std::min(y1, y2), std::max(u1, u2), std::max(y1, y2)))
        selection_ = tselection{};
    // Rightwards means towards the end of the formula, whichever way it reads.
    selection_.direction = u2 > u1 ? 1 : 0;
    ShowSelection();
    Repaint();
}

void Tformule::mousePressEvent(QMouseEvent* e)
{
    if (!isEnabled() || focusPolicy() == Qt::NoFocus)
        return;
    // Focus is taken even when the formula is read-only; the caret is placed only when it may be
    // edited.
    setFocus(Qt::MouseFocusReason);
    if (!kanchange)
        return;
    HideCaret();
    teditnode& root = *formula_->edittree;
    // The old caret path and marks are wiped over the whole tree before PlaceCaret builds the new
    // path.
    root.ResetCaretAndSelection();
    selection_ = tselection{};
    selectionshown_ = false;
    const QPoint p = e->position().toPoint();
    PlaceCaret(root, FlipX(p.x()), p.y());
    buttondown_ = true;
    presspoint_ = p;
    lastmove_ = QPoint(-1, -1);
    Repaint();
}

void Tformule::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Small movements during a click do not start a selection: the pointer must be more than 3
    // pixels from the press point in at least one direction.
    if (buttondown_ && kanchange &&
        (std::abs(p.x() - presspoint_.x()) > 3 || std::abs(p.y() - presspoint_.y()) > 3))
        DragSelect(presspoint_.x(), presspoint_.y(), p.x(), p.y());
    lastmove_ = p;
}

void Tformule::mouseReleaseEvent(QMouseEvent*)
{
    buttondown_ = false;
}

}  // namespace graphing
