// What the survey windows' item trees show of their titles.
#pragma once

#include <QFontMetrics>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

namespace surveytest {

// The titles that the tree draws narrower than their text (cut or elided).
inline std::vector<std::string> CutTitles(QTreeWidget& tree)
{
    std::vector<std::string> cut;
    const QFontMetrics fm(tree.font());
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const QString title = (*it)->text(0);
        const int icon = (*it)->icon(0).isNull() ? 0 : tree.iconSize().width();
        if (tree.visualItemRect(*it).width() - icon < fm.horizontalAdvance(title))
            cut.push_back(title.toStdString());
    }
    return cut;
}

}  // namespace surveytest
