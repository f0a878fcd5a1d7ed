/*
 * Sizes a tree's first column by its contents, and passes a renamed node's title through the codec
 * to show what remains of it.
 */
#include "platform/widgets/treetitles.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "platform/codec/codec.h"

namespace widgets {

void ShowTreeTitlesWhole(QTreeWidget& tree)
{
    // A stretched last section would be fitted to the view instead of to its contents, so this
    // goes off first.
    tree.header()->setStretchLastSection(false);
    tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

std::string KeepOnlyKeptLetters(QTreeWidgetItem& node)
{
    const QString typed = node.text(0);
    if (codec::HoldsUtf8(typed.toStdString())) return {};
    const std::string kept = codec::FromQString(typed);
    node.setText(0, codec::ToQString(kept));
    return kept;
}

}  // namespace widgets
