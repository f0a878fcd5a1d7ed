// A catalogue of an outside environment shown as a tree (the reader's link editor): one node a
// row, each carrying its row number. The tree draws its nodes black on white, the selected node in
// the highlight colours while the tree has the focus and black on silver without it, so that the
// row an item has chosen stays visible while the author works elsewhere.
#pragma once

#include <cstdint>
#include <vector>

#include <QTreeWidget>

namespace lessonbook {

class tcatalogue;

class tcataloguetree : public QTreeWidget {
    Q_OBJECT
public:
    explicit tcataloguetree(QWidget* parent = nullptr);

    // Every row of the catalogue, each under its parent row.
    void Fill(const tcatalogue& catalogue);
    // Collapses the whole tree and selects the row's node with its parents expanded; a row without
    // a node selects nothing. Emits no change of its own beyond Qt's.
    void SelectRow(int32_t row);
    // The row of the selected node; -1 when none is.
    int32_t SelectedRow() const;
    // The node of a row; null when the row has none.
    QTreeWidgetItem* RowNode(int32_t row) const;

    static constexpr int RowRole = Qt::UserRole + 1;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The column at least as wide as the widest title shown.
    void FitColumn();
    std::vector<QTreeWidgetItem*> nodes_;  // by row number; owned by the tree
};

}  // namespace lessonbook
