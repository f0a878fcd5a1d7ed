/*
 * An edit finds the list that owns an item, moves the item's unique_ptr out of it and inserts it
 * elsewhere. The item object keeps its address, so references to it and to everything below it
 * hold through a move. Parents are found by searching down from the root. The moves settle the
 * destination before they take the item out, and the book is marked changed only when an edit went
 * through.
 */
#include "lessonbook/model/itemtree.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "lessonbook/model/book.h"

namespace lessonbook {

namespace {

using tlist = std::vector<std::unique_ptr<tstarter>>;

// Compares addresses, not contents, so items with equal texts are not confused. `in` itself is not
// tested, which is why the root has no parent and can be neither moved nor deleted.
tstarter* FindParent(tstarter& in, const tstarter& item)
{
    for (auto& c : in.children) {
        if (c.get() == &item) return &in;
        if (tstarter* p = FindParent(*c, item)) return p;
    }
    return nullptr;
}

// Gives children.size() when the item is not in the list; Take would then index past the end, so
// pass the item's own parent.
size_t IndexIn(const tstarter& parent, const tstarter& item)
{
    const auto& l = parent.children;
    return size_t(std::find_if(l.begin(), l.end(), [&](const auto& c) { return c.get() == &item; }) - l.begin());
}

std::unique_ptr<tstarter> Take(tstarter& parent, const tstarter& item)
{
    const size_t i = IndexIn(parent, item);
    std::unique_ptr<tstarter> owned = std::move(parent.children[i]);
    parent.children.erase(parent.children.begin() + std::ptrdiff_t(i));
    return owned;
}

void PutBefore(tstartplanning& book, std::unique_ptr<tstarter> owned, const tstarter& before)
{
    tstarter* parent = ParentOf(book, before);
    // Looked up after the item was taken out, so the removal cannot have shifted this position.
    const size_t i = IndexIn(*parent, before);
    parent->children.insert(parent->children.begin() + std::ptrdiff_t(i), std::move(owned));
}

// The nearest previous (step -1) or next (+1) sibling of the item, else of its parent, and so on
// up to the top level.
tstarter* NearestSibling(tstartplanning& book, tstarter& item, int step)
{
    // The item must be in the book: ParentOf is not tested for null in this loop.
    for (tstarter* node = &item; node != book.root.get();) {
        tstarter* parent = ParentOf(book, *node);
        const size_t i = IndexIn(*parent, *node);
        if (step < 0 && i > 0) return parent->children[i - 1].get();
        if (step > 0 && i + 1 < parent->children.size()) return parent->children[i + 1].get();
        node = parent;
    }
    return nullptr;
}

}  // namespace

tstarter* ParentOf(tstartplanning& book, const tstarter& item)
{
    return book.root ? FindParent(*book.root, item) : nullptr;
}

tstarter& AddItem(tstartplanning& book, tstarter* selected, bool subItem, const std::string& title,
                  const tbookformat& format)
{
    std::unique_ptr<tstarter> item = tstarter::Create(book, format);
    item->title = title;
    tstarter* parent = book.root.get();
    // A selected item that is not in this book counts as no selection, and the new item goes to
    // the top level.
    if (selected && ParentOf(book, *selected)) parent = subItem ? selected : ParentOf(book, *selected);
    parent->children.push_back(std::move(item));
    book.changed = 1;
    return *parent->children.back();
}

bool DeleteItem(tstartplanning& book, tstarter& item)
{
    tstarter* parent = ParentOf(book, item);
    if (!parent) return false;
    // The returned owner is dropped at once, which frees the item and its subtree; the caller's
    // reference is dead from here.
    Take(*parent, item);
    book.changed = 1;
    return true;
}

bool MoveItemUp(tstartplanning& book, tstarter& item)
{
    // With A and B at the top and x first in B, the target is A, so x lands before A at the top
    // level.
    tstarter* target = ParentOf(book, item) ? NearestSibling(book, item, -1) : nullptr;
    if (!target) return false;
    std::unique_ptr<tstarter> owned = Take(*ParentOf(book, item), item);
    PutBefore(book, std::move(owned), *target);
    book.changed = 1;
    return true;
}

bool MoveItemDown(tstartplanning& book, tstarter& item)
{
    tstarter* n = ParentOf(book, item) ? NearestSibling(book, item, +1) : nullptr;
    if (!n) return false;
    // With A (holding only x), B and C at the top, N is B and M is C, so x lands between B and C.
    tstarter* m = NearestSibling(book, *n, +1);
    std::unique_ptr<tstarter> owned = Take(*ParentOf(book, item), item);
    if (m)
        PutBefore(book, std::move(owned), *m);
    else
        book.root->children.push_back(std::move(owned));
    book.changed = 1;
    return true;
}

bool MoveItemLeft(tstartplanning& book, tstarter& item)
{
    tstarter* parent = ParentOf(book, item);
    if (!parent || parent == book.root.get()) return false;
    tstarter* grand = ParentOf(book, *parent);
    // Stays right after Take, which shortens the parent's list and not this one.
    const size_t p = IndexIn(*grand, *parent);
    std::unique_ptr<tstarter> owned = Take(*parent, item);
    grand->children.insert(grand->children.begin() + std::ptrdiff_t(p + 1), std::move(owned));
    book.changed = 1;
    return true;
}

bool MoveItemRight(tstartplanning& book, tstarter& item)
{
    tstarter* parent = ParentOf(book, item);
    if (!parent) return false;
    const size_t i = IndexIn(*parent, item);
    if (i == 0) return false;
    // Refers to the item, not to its slot in the list, so it survives the removal below.
    tstarter& sibling = *parent->children[i - 1];
    std::unique_ptr<tstarter> owned = Take(*parent, item);
    sibling.children.push_back(std::move(owned));
    book.changed = 1;
    return true;
}

}  // namespace lessonbook
