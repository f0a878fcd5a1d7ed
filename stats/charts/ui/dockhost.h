// A composite window that docks chart windows as panes (the show-all windows) implements this
// interface on the widget that holds the panes, or on one of its ancestors. A docked chart window
// finds its host from its dockPanel and tells it which pane closed, so the chart windows never
// need the windows that host them.
#pragma once

class QWidget;

namespace stats {

class tdockhost {
public:
    virtual ~tdockhost() = default;
    // The pane of this code is gone (5 descriptive statistics, 6 frequency table, ...).
    virtual void maaknil(int pane) = 0;
};

// The host of a dock panel: the panel itself or its nearest ancestor that is a tdockhost; null
// when none is (or without a panel).
tdockhost* FindDockHost(QWidget* panel);

}  // namespace stats
