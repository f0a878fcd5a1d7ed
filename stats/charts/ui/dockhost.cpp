/*
 * Climbs from a widget through its parents, testing each with dynamic_cast for the tdockhost
 * interface.
 */
#include "stats/charts/ui/dockhost.h"

#include <QWidget>

namespace stats {

tdockhost* FindDockHost(QWidget* panel)
{
    for (QWidget* w = panel; w; w = w->parentWidget())
        if (auto* host = dynamic_cast<tdockhost*>(w)) return host;
    return nullptr;
}

}  // namespace stats
