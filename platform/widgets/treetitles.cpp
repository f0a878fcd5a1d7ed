#include "platform/widgets/treetitles.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace widgets {

void ShowTreeTitlesWhole(QTreeWidget& tree)
{
    tree.header()->setStretchLastSection(false);
    tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

}  // namespace widgets
