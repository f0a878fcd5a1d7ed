// The page tree of a question set in a tree view, as the player and the editor show it: every
// node holds the viewer's own copy of its page (the set's pages are never shown themselves), in a
// store kept beside the tree. The column of dots that stands in for the tree draws on a canvas.
#pragma once

#include <QFont>

#include <memory>
#include <vector>

#include "common/assignment/lesson.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace canvas {
class tcanvas;
}

namespace questions {

using common::tles;
using common::tquestion;
using tpagestore = std::vector<std::unique_ptr<common::tquestion>>;

// The page a node holds, or null.
common::tquestion* NodePage(const QTreeWidgetItem* item);
// Every node in tree order: depth first, each parent before its children.
std::vector<QTreeWidgetItem*> TreeNodes(QTreeWidget* tree);

// Clears the tree and the store, and adds for every page below the root, recursively, a node
// whose text is the page's label and whose page is a copy without children, fresh and unvisited.
void FillTree(const common::tles& set, QTreeWidget* tree, tpagestore& store);
// Adds a node for the page (moved into the store) as the last child of `under` (null: the top
// level) and returns it; its text is the page's label.
QTreeWidgetItem* AddPageNode(QTreeWidget* tree, QTreeWidgetItem* under, std::unique_ptr<common::tquestion> page,
                             tpagestore& store);
// Appends copies of the pages below `parent`, with their sub-pages, at the end of the top level.
void AppendPages(const common::tquestion& parent, QTreeWidget* tree, tpagestore& store);
// Removes the node with its sub-nodes and frees their pages.
void RemovePageNode(QTreeWidgetItem* item, tpagestore& store);
// Rebuilds the set's tree from the tree view: each node's page takes the node's text as label,
// and a copy of it, with the node's children taken into it, goes below its parent's page.
void TakeTree(common::tles& set, QTreeWidget* tree);

// Moves the pages of the store into a tree of the same shape as the view (the labels from the
// nodes), so that their play state is kept; the tree view and the store are emptied.
std::unique_ptr<common::tquestion> SaveTree(QTreeWidget* tree, tpagestore& store);
// Shows a saved tree again with the same page objects; the saved tree is emptied.
void RestoreTree(common::tquestion& saved, QTreeWidget* tree, tpagestore& store);

// A font of the set as the window system keeps it (a negative height is in pixels, a positive
// one the cell height in pixels).
QFont LessonFont(const common::tlesfont& f);

// The column of dots: one 10 x 10 dot per node at x 10 and y 20 (i + 1), lime for the selected
// node and grey for the others, on the panel colour (0x00BBGGRR).
void DrawPageDots(canvas::tcanvas& c, int width, int height, int count, int selected, int32_t panelcolour);
// The node under height y of the column, or -1.
int PageDotAt(int y, int count);

}  // namespace questions
