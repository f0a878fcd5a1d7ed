#include "lessonbook/author/cataloguetree.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "lessonbook/model/catalogues.h"
#include "platform/codec/codec.h"

namespace lessonbook {

namespace {

const QColor Silver(0xc0, 0xc0, 0xc0);

class tcataloguedelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const auto* tree = qobject_cast<const QWidget*>(o.widget);
        const bool selected = o.state.testFlag(QStyle::State_Selected);
        const bool focused = tree && tree->hasFocus();
        if (selected && focused) {
            // The system's highlight, whatever the window's activation says.
            o.palette.setCurrentColorGroup(QPalette::Active);
            o.state |= QStyle::State_Active;
        } else {
            o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
            const QColor back = selected ? Silver : QColor(Qt::white);
            o.backgroundBrush = back;
            painter->fillRect(o.rect, back);
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                o.palette.setColor(g, QPalette::Text, Qt::black);
                o.palette.setColor(g, QPalette::Base, back);
            }
        }
        const QStyle* style = tree ? tree->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &o, painter, tree);
        else
            QStyledItemDelegate::paint(painter, o, index);
    }
};

}  // namespace

tcataloguetree::tcataloguetree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setItemDelegate(new tcataloguedelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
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
}

int32_t tcataloguetree::SelectedRow() const
{
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : chosen.front()->data(0, RowRole).toInt();
}

void tcataloguetree::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();  // the selected node changes its colours with the focus
}

void tcataloguetree::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

}  // namespace lessonbook
