// The tree views of a lesson book. The book owns its items; a view only shows them: each node
// carries the address of its item and shows its title, so nothing of the structure is kept
// twice and freeing the book or the view frees each item once. Edits of a title in a view come
// back to the items through createtree, which walks nodes and items in step.
#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace lessonbook {

class tstarter;
class tstartplanning;

// "Something rotten": a node that does not show the item it stands beside.
inline constexpr const char* SomethingRotten = "Something rotten";

// The item a node shows; null for a node made elsewhere.
tstarter* NodeItem(const QTreeWidgetItem* node);

// Adds one node per child of the item under the parent node (null: at the top of the view), each
// carrying its item and showing its title, and the same for every grandchild.
void AddItemNodes(QTreeWidget& tree, QTreeWidgetItem* parent, tstarter& item);
// Empties the view and shows the book's top-level items in it.
void ShowBookTree(QTreeWidget& tree, tstartplanning& book);

// The sync before a whole-book operation: every node's text becomes its item's title. Where a
// node does not carry the item at its place, or a node and its item have different numbers of
// children, "Something rotten" is shown and that branch is left as it is.
void createtree(QTreeWidget& tree, tstartplanning& book);

// The node's expanded state into wasExpanded (wasTopItem and wasSelected cleared), for the node
// and its children in step with the item's children.
void SaveTreeState(tstarter& item, QTreeWidgetItem* node);
// wasExpanded back into the node, and the node made the top or the selected one as the flags
// say, for the node and its children in step.
void RestoreTreeState(tstarter& item, QTreeWidgetItem* node);
// SaveTreeState for every top-level node, then wasTopItem on the item of the view's top node
// and wasSelected on that of the selected node.
void SaveBookTreeState(tstartplanning& book, QTreeWidget& tree);
// RestoreTreeState for every top-level node.
void RestoreBookTreeState(tstartplanning& book, QTreeWidget& tree);

}  // namespace lessonbook
