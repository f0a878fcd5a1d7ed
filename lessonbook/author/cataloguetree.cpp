#include "lessonbook/author/cataloguetree.h"

#include <QApplication>
#include <QHeaderView>

#include <algorithm>

#include "lessonbook/model/catalogues.h"
#include "platform/codec/codec.h"

namespace lessonbook {

namespace {

const QColor Silver(0xc0, 0xc0, 0xc0);

// Black on white; the selected node in the system's highlight while the tree has the focus and
// black on silver without it. The tree's rows and their branch area take these from the palette.
QPalette CataloguePalette(const QPalette& system, bool focused)
{
    QPalette p = system;
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightedText = QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::Highlight, focused ? highlight : Silver);
        p.setColor(g, QPalette::HighlightedText, focused ? highlightedText : QColor(Qt::black));
    }
    return p;
}

}  // namespace

tcataloguetree::tcataloguetree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setPalette(CataloguePalette(palette(), false));
    // The column fills the tree, and is wider where a shown title needs it, so that a long
    // catalogue title stands whole, the tree scrolling sideways to it.
    for (auto shown : {&QTreeView::expanded, &QTreeView::collapsed}) connect(this, shown, this, [this] { FitColumn(); });
}

void tcataloguetree::FitColumn()
{
    header()->setMinimumSectionSize(std::max(sizeHintForColumn(0), 20));
}

void tcataloguetree::Fill(const tcatalogue& catalogue)
{
    clear();
    nodes_.assign(catalogue.Rows().size(), nullptr);
    for (size_t r = 0; r < catalogue.Rows().size(); ++r) {
        const int32_t parent = catalogue.Parent(int32_t(r));
        auto* node = parent >= 0 ? new QTreeWidgetItem(nodes_[size_t(parent)]) : new QTreeWidgetItem(this);
        node->setText(0, codec::ToQString(catalogue.Rows()[r].caption));
        node->setData(0, RowRole, int(r));
        nodes_[r] = node;
    }
    FitColumn();
}

QTreeWidgetItem* tcataloguetree::RowNode(int32_t row) const
{
    return row >= 0 && size_t(row) < nodes_.size() ? nodes_[size_t(row)] : nullptr;
}

void tcataloguetree::SelectRow(int32_t row)
{
    collapseAll();
    QTreeWidgetItem* node = RowNode(row);
    if (!node) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) p->setExpanded(true);
    setCurrentItem(node);
    scrollToItem(node);
    FitColumn();
}

int32_t tcataloguetree::SelectedRow() const
{
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : chosen.front()->data(0, RowRole).toInt();
}

void tcataloguetree::focusInEvent(QFocusEvent* event)
{
    setPalette(CataloguePalette(palette(), true));
    QTreeWidget::focusInEvent(event);
}

void tcataloguetree::focusOutEvent(QFocusEvent* event)
{
    setPalette(CataloguePalette(palette(), false));
    QTreeWidget::focusOutEvent(event);
}

}  // namespace lessonbook
