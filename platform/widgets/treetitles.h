// Trees whose node titles show whole: a long title or a large tree font is not cut down to its
// first letters.
#pragma once

class QTreeWidget;

namespace widgets {

// The tree's column as wide as its widest node, with a scroll bar where that is wider than the
// view.
void ShowTreeTitlesWhole(QTreeWidget& tree);

}  // namespace widgets
