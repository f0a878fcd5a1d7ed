// Trees whose node titles show whole: a long title or a large tree font is not cut down to its
// first letters.
#pragma once

#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace widgets {

// The tree's column as wide as its widest node, with a scroll bar where that is wider than the
// view.
void ShowTreeTitlesWhole(QTreeWidget& tree);

// For a node just renamed in a tree of a document that keeps Windows-1252 titles: when the title
// holds letters the document cannot keep, the node shows it as it will be kept ("?" for each of
// them) and that title is returned, for the caller's message; else an empty text.
std::string KeepOnlyKeptLetters(QTreeWidgetItem& node);

}  // namespace widgets
