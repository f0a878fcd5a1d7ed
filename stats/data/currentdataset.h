// A module window's data set as the current one while it is needed (its child windows, the data
// table), and the data table that module windows open on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stats/data/dataset.h"

namespace stats {

// While it lives, `own` (the window's data set) is `CurrentDataSet`, with the data set before it
// as its `previous`; when it ends, also through an exception of a child window, the window has
// its data set back in `own` and the data set before is current again.
class tcurrentdataset {
public:
    explicit tcurrentdataset(std::unique_ptr<tsetup>& own);
    ~tcurrentdataset();
    tcurrentdataset(const tcurrentdataset&) = delete;
    tcurrentdataset& operator=(const tcurrentdataset&) = delete;

private:
    std::unique_ptr<tsetup>& own_;
    std::unique_ptr<tsetup> predecessor_;
};

// What the shell lends module windows: the data table, modal on the current data set, with no
// files to open, "Close" for its main-menu command and `information` on its information line.
// The shell sets it when it registers its launchers; until then nothing opens.
using tdatatableviewer = std::function<void(const std::string& information)>;
void SetDataTableViewer(tdatatableviewer viewer);
// False when no viewer is set.
bool ShowDataTable(const std::string& information);

}  // namespace stats
