// The data table window on the current data set, opened as the program opens it: prepared for its
// data set, shown at 1000 by 700 and its waiting events handled.
#pragma once

#include <QApplication>
#include <memory>

#include "stats/shell/datatable/ppnform.h"

inline std::unique_ptr<stats::Tppnform> OpenDataTable(bool viewOnly = false) {
    auto w = std::make_unique<stats::Tppnform>();
    w->viewOnly = viewOnly;
    w->closing = false;
    w->resize(1000, 700);
    w->prepareform();
    w->prepareformulier();
    w->show();
    QApplication::processEvents();
    return w;
}
