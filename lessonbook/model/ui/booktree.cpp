/*
 * Fills a tree view with the items of a book and carries titles and view state between the two.
 * Nodes hold item addresses and own nothing, so the book has to outlive the nodes made from it.
 * Structure is only compared, by walking nodes and items in step. Saving and restoring report a
 * title that differs and go on, so edited titles should first be brought over by createtree.
 * Restoring gathers the top and selected nodes during the walk and applies them once at the end.
 */
#include "lessonbook/model/ui/booktree.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <vector>

#include "platform/codec/codec.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"

namespace lessonbook {

namespace {

constexpr int ItemRole = Qt::UserRole + 1;

void Rotten() { common::ShowMessageBox(SomethingRotten, "", common::mtCustom, common::mbOK); }

void CheckTitle(const tstarter& item, const QTreeWidgetItem* node) {
    if (codec::FromQString(node->text(0)) != item.title) Rotten();
}

QTreeWidgetItem* MakeNode(tstarter& item) {
    auto* node = new QTreeWidgetItem(QStringList{codec::ToQString(item.title)});
    // The address is stored as a plain number, so nothing tells the node when the item is freed or
    // replaced; the view has to be filled again then.
    node->setData(0, ItemRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(&item)));
    return node;
}

// Gives a node's children the same form as the list createtree builds from the top-level nodes, so
// SyncChildren can serve both.
std::vector<QTreeWidgetItem*> ChildNodes(QTreeWidgetItem* node) {
    std::vector<QTreeWidgetItem*> nodes;
    for (int i = 0; i < node->childCount(); ++i) nodes.push_back(node->child(i));
    return nodes;
}

// The nodes stand beside the item's children in order; a pair that does not match is left alone.
void SyncChildren(tstarter& item, const std::vector<QTreeWidgetItem*>& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        QTreeWidgetItem* node = nodes[i];
        // Not range-checked here: the caller must have made sure that there are as many nodes as
        // children. createtree does so for the top level, the test below for each deeper one.
        tstarter& c = *item.children[i];
        // A node with three children beside an item with two fails here: its own title and all
        // below it stay unchanged, while its siblings are still synced.
        if (NodeItem(node) != &c || size_t(node->childCount()) != c.children.size()) {
            Rotten();
            continue;
        }
        c.title = codec::FromQString(node->text(0));
        SyncChildren(c, ChildNodes(node));
    }
}

struct tstatewalk {
    QTreeWidgetItem* top = nullptr;
    QTreeWidgetItem* selected = nullptr;
};

void Restore(tstarter& item, QTreeWidgetItem* node, tstatewalk& walk) {
    CheckTitle(item, node);
    node->setExpanded(item.wasExpanded != 0);
    if (item.wasTopItem) walk.top = node;
    if (item.wasSelected) walk.selected = node;
    // Surplus nodes or items are passed over without a message, unlike in createtree.
    const int n = std::min<int>(node->childCount(), int(item.children.size()));
    for (int i = 0; i < n; ++i) Restore(*item.children[size_t(i)], node->child(i), walk);
}

void Apply(QTreeWidget* tree, const tstatewalk& walk) {
    if (!tree) return;
    // Selecting comes first because it can scroll the view by itself; scrolling last lets the
    // saved top item win.
    if (walk.selected) tree->setCurrentItem(walk.selected);
    if (walk.top) tree->scrollToItem(walk.top, QAbstractItemView::PositionAtTop);
}

}  // namespace

tstarter* NodeItem(const QTreeWidgetItem* node) {
    if (!node) return nullptr;
    // A node without this data gives an empty variant, which converts to 0 and so to null.
    return reinterpret_cast<tstarter*>(node->data(0, ItemRole).value<quintptr>());
}

void AddItemNodes(QTreeWidget& tree, QTreeWidgetItem* parent, tstarter& item) {
    for (auto& c : item.children) {
        QTreeWidgetItem* node = MakeNode(*c);
        if (parent)
            parent->addChild(node);
        else
            tree.addTopLevelItem(node);
        AddItemNodes(tree, node, *c);
    }
}

void ShowBookTree(QTreeWidget& tree, tstartplanning& book) {
    tree.clear();
    if (book.root) AddItemNodes(tree, nullptr, *book.root);
}

void createtree(QTreeWidget& tree, tstartplanning& book) {
    if (!book.root) return;
    // Different counts at the top stop the sync before any title is changed.
    if (size_t(tree.topLevelItemCount()) != book.root->children.size()) {
        Rotten();
        return;
    }
    std::vector<QTreeWidgetItem*> nodes;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) nodes.push_back(tree.topLevelItem(i));
    SyncChildren(*book.root, nodes);
}

void SaveTreeState(tstarter& item, QTreeWidgetItem* node) {
    CheckTitle(item, node);
    item.wasExpanded = node->isExpanded() ? 1 : 0;
    item.wasTopItem = 0;
    item.wasSelected = 0;
    const int n = std::min<int>(node->childCount(), int(item.children.size()));
    for (int i = 0; i < n; ++i) SaveTreeState(*item.children[size_t(i)], node->child(i));
}

void RestoreTreeState(tstarter& item, QTreeWidgetItem* node) {
    tstatewalk walk;
    Restore(item, node, walk);
    Apply(node->treeWidget(), walk);
}

void SaveBookTreeState(tstartplanning& book, QTreeWidget& tree) {
    if (!book.root) return;
    const int n = std::min<int>(tree.topLevelItemCount(), int(book.root->children.size()));
    // This pass clears both marks on the items it reaches, so it has to run before they are set
    // below.
    for (int i = 0; i < n; ++i) SaveTreeState(*book.root->children[size_t(i)], tree.topLevelItem(i));
    // The nodes of this view carry items of this book only; the flags go to those items.
    auto mark = [&](QTreeWidgetItem* node, uint8_t tstarter::*flag) {
        if (!node) return;
        tstarter* found = nullptr;
        // The node's address is only compared with those of the book's items; the flag is written
        // through the item found in the book, and an address that is not there changes nothing.
        ForEachItem(*book.root, [&](tstarter& i) {
            if (&i == NodeItem(node)) found = &i;
        });
        if (found) found->*flag = 1;
    };
    // The node at the top left corner of the visible area; null when the view is empty.
    mark(tree.itemAt(0, 0), &tstarter::wasTopItem);
    mark(tree.currentItem(), &tstarter::wasSelected);
}

void RestoreBookTreeState(tstartplanning& book, QTreeWidget& tree) {
    if (!book.root) return;
    // One walk is shared by all top-level nodes, so the view is selected and scrolled once, after
    // every node has been expanded or collapsed.
    tstatewalk walk;
    const int n = std::min<int>(tree.topLevelItemCount(), int(book.root->children.size()));
    for (int i = 0; i < n; ++i) Restore(*book.root->children[size_t(i)], tree.topLevelItem(i), walk);
    Apply(&tree, walk);
}

}  // namespace lessonbook
