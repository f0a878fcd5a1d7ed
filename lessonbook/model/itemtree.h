// The author's edits of a book's item tree: adding, deleting and the four moves of the arrow
// buttons. The book owns its items, so an edit moves the item itself (with everything below it)
// within the owning lists; the tree views are filled again afterwards. Every edit marks the book
// changed, moves too, so that the save question guards them.
#pragma once

#include <string>

#include "lessonbook/model/book.h"

namespace lessonbook {

// The item whose children list holds the item (the book's root for a top-level item); null when
// the item is not in the book.
tstarter* ParentOf(tstartplanning& book, const tstarter& item);

// A new item with the given title: a sub item becomes the last child of `selected`; a plain item
// the last item of `selected`'s level, or the last top-level item when nothing is selected. The
// program's format gives the new item its defaults.
tstarter& AddItem(tstartplanning& book, tstarter* selected, bool subItem, const std::string& title,
                  const tbookformat& format = FolioforgeFormat());
// Removes the item and everything below it; false when it is not in the book.
bool DeleteItem(tstartplanning& book, tstarter& item);

// Up: before the nearest previous sibling of the item or, where it has none, of its parent, the
// parent's parent and so on. Down: the nearest next sibling N found the same way, then the
// nearest next sibling M of N; the item goes before M, or to the end of the top level when there
// is no M. Left: before the parent's next sibling, or last on the parent's level. Right: the last
// child of its previous sibling. True when the item moved.
bool MoveItemUp(tstartplanning& book, tstarter& item);
bool MoveItemDown(tstartplanning& book, tstarter& item);
bool MoveItemLeft(tstartplanning& book, tstarter& item);
bool MoveItemRight(tstartplanning& book, tstarter& item);

}  // namespace lessonbook
