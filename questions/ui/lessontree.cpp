/*
 * Keeps a tree view and a store of pages in step: a node carries a plain pointer to its page, and
 * the store owns that page. FillTree and AppendPages copy pages in, and TakeTree copies them back
 * into a set while the view stays usable. SaveTree and RestoreTree instead move the same page
 * objects out and in again. While the pages are in the store their child lists stay empty, and the
 * nesting of the nodes alone tells which page is below which. The last functions convert a stored
 * font and handle the column of dots.
 */
#include "questions/ui/lessontree.h"

#include <QTreeWidget>

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/richtext/richtext.h"
#include "common/frame/questionpage.h"

namespace questions {

using common::tquestion;

namespace {

constexpr int PageRole = Qt::UserRole + 1;

// The node does not own the page, so a page must stay in the store for as long as its node can be
// asked for it.
void SetPage(QTreeWidgetItem* item, tquestion* q) { item->setData(0, PageRole, QVariant::fromValue<void*>(q)); }

void AddNodes(const tquestion& parent, QTreeWidgetItem* under, QTreeWidget* tree, tpagestore& store)
{
    for (const auto& child : parent.children) {
        auto copy = tquestion::CreateCopy(*child, false);
        copy->fresh = true;
        copy->visited = false;
        auto* item = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree);
        item->setText(0, richtext::FromModel(child->title));
        // The pointer is taken before the move. The page itself stays at its address when its
        // unique_ptr moves into the store or the store grows.
        SetPage(item, copy.get());
        store.push_back(std::move(copy));
        AddNodes(*child, item, tree, store);
    }
}

void Collect(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& list)
{
    list.push_back(item);
    for (int i = 0; i < item->childCount(); ++i)
        Collect(item->child(i), list);
}

// Works on copies, so the view and its store can be edited further after a save. The label typed
// in the tree is written to the node's own page first, so the page and the copy agree.
std::unique_ptr<tquestion> TakeNode(QTreeWidgetItem* item)
{
    tquestion* page = NodePage(item);
    page->title = richtext::ToModel(item->text(0));
    auto copy = tquestion::CreateCopy(*page, false);
    for (int i = 0; i < item->childCount(); ++i)
        copy->children.push_back(TakeNode(item->child(i)));
    return copy;
}

// Takes ownership out of the store, so play state held in the page survives. Precondition: the
// node's page is in this store, as the search result is used untested. The children are rebuilt
// from the nodes below.
std::unique_ptr<tquestion> MoveNode(QTreeWidgetItem* item, tpagestore& store)
{
    tquestion* page = NodePage(item);
    auto it = std::find_if(store.begin(), store.end(), [page](const auto& p) { return p.get() == page; });
    std::unique_ptr<tquestion> own = std::move(*it);
    store.erase(it);
    own->title = richtext::ToModel(item->text(0));
    own->children.clear();
    for (int i = 0; i < item->childCount(); ++i)
        own->children.push_back(MoveNode(item->child(i), store));
    return own;
}

void PutBack(tquestion& parent, QTreeWidgetItem* under, QTreeWidget* tree, tpagestore& store)
{
    for (auto& child : parent.children) {
        auto* item = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree);
        item->setText(0, richtext::FromModel(child->title));
        SetPage(item, child.get());
        // The sub-pages are detached before the page goes into the store, where child lists must
        // be empty. The temporary holder gives the recursive call a parent to read them from.
        std::vector<std::unique_ptr<tquestion>> grand = std::move(child->children);
        child->children.clear();
        tquestion holder;
        holder.children = std::move(grand);
        store.push_back(std::move(child));
        PutBack(holder, item, tree, store);
    }
    parent.children.clear();
}

}  // namespace

// Gives null for a null node, and also for a node on which no page was ever set.
tquestion* NodePage(const QTreeWidgetItem* item)
{
    return item ? static_cast<tquestion*>(item->data(0, PageRole).value<void*>()) : nullptr;
}

std::vector<QTreeWidgetItem*> TreeNodes(QTreeWidget* tree)
{
    std::vector<QTreeWidgetItem*> list;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        Collect(tree->topLevelItem(i), list);
    return list;
}

QTreeWidgetItem* AddPageNode(QTreeWidget* tree, QTreeWidgetItem* under, std::unique_ptr<tquestion> page, tpagestore& store)
{
    auto* item = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree);
    item->setText(0, richtext::FromModel(page->title));
    SetPage(item, page.get());
    store.push_back(std::move(page));
    return item;
}

void AppendPages(const tquestion& parent, QTreeWidget* tree, tpagestore& store) { AddNodes(parent, nullptr, tree, store); }

void RemovePageNode(QTreeWidgetItem* item, tpagestore& store)
{
    // The nodes are listed first and the pages freed next, because NodePage needs living nodes.
    // Deleting the item last takes its sub-nodes with it.
    for (QTreeWidgetItem* node : [&] {
             std::vector<QTreeWidgetItem*> list;
             Collect(item, list);
             return list;
         }()) {
        tquestion* page = NodePage(node);
        std::erase_if(store, [page](const auto& p) { return p.get() == page; });
    }
    delete item;
}

void FillTree(const common::tles& set, QTreeWidget* tree, tpagestore& store)
{
    // The nodes go before the pages they point to.
    tree->clear();
    store.clear();
    if (set.root)
        AddNodes(*set.root, nullptr, tree, store);
}

void TakeTree(common::tles& set, QTreeWidget* tree)
{
    if (!set.root)
        set.root = tquestion::Create();
    // An existing root is kept with its other fields; its children alone are replaced by the
    // tree's.
    set.root->children.clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        set.root->children.push_back(TakeNode(tree->topLevelItem(i)));
}

std::unique_ptr<tquestion> SaveTree(QTreeWidget* tree, tpagestore& store)
{
    auto saved = std::make_unique<tquestion>();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        saved->children.push_back(MoveNode(tree->topLevelItem(i), store));
    tree->clear();
    store.clear();
    return saved;
}

void RestoreTree(tquestion& saved, QTreeWidget* tree, tpagestore& store)
{
    tree->clear();
    store.clear();
    PutBack(saved, nullptr, tree, store);
}

QFont LessonFont(const common::tlesfont& f)
{
    QFont font(richtext::FromModel(f.name));
    font.setPixelSize(canvas::StoredFontPixels(f.height));
    // The style is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. A style of 5 is
    // bold and underlined. ToLessonFont writes the same bits.
    font.setBold(f.style & 1);
    font.setItalic(f.style & 2);
    font.setUnderline(f.style & 4);
    font.setStrikeOut(f.style & 8);
    return font;
}

void DrawPageDots(canvas::tcanvas& c, int width, int height, int count, int selected, int32_t panelcolour)
{
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::TColor(panelcolour);
    c.FillRect(canvas::Rect(0, 0, width, height));
    c.Pen.Color = canvas::clBlack;
    for (int i = 0; i < count; ++i) {
        c.Brush.Color = i == selected ? canvas::clLime : canvas::clGray;
        // Dot i covers the heights 20 (i + 1) to 20 (i + 1) + 10: the first 20 to 30, the third 60
        // to 70.
        c.Ellipse(10, 20 * (i + 1), 20, 20 * (i + 1) + 10);
    }
}

// The 20 is the spacing of the dots in DrawPageDots; the two must stay equal.
int PageDotAt(int y, int count) { return common::NavigatorIndexAt(y, 20, count); }

}  // namespace questions
