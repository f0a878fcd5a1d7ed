// A composite window's panel for the tests: it records the panes reported closed.
#pragma once

#include <vector>

#include <QWidget>

#include "stats/charts/ui/dockhost.h"

namespace stats::chartstest {

class trecordinghost : public QWidget, public tdockhost {
public:
    void maaknil(int pane) override { panes.push_back(pane); }
    std::vector<int> panes;
};

}  // namespace stats::chartstest
