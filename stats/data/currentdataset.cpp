/*
 * Lends a window's data set to CurrentDataSet for the lifetime of an object, and passes requests
 * for the data table to a replaceable viewer.
 */
#include "stats/data/currentdataset.h"

namespace stats {

tcurrentdataset::tcurrentdataset(std::unique_ptr<tsetup>& own) : own_(own), predecessor_(std::move(CurrentDataSet)) {
    if (own_) own_->previous = predecessor_.get();
    CurrentDataSet = std::move(own_);
}

tcurrentdataset::~tcurrentdataset() {
    // The window's data set must move out first; assigning the predecessor over it would delete
    // it.
    own_ = std::move(CurrentDataSet);
    if (own_) own_->previous = nullptr;
    CurrentDataSet = std::move(predecessor_);
}

namespace {
tdatatableviewer& Viewer() {
    static tdatatableviewer viewer;
    return viewer;
}
}  // namespace

void SetDataTableViewer(tdatatableviewer viewer) { Viewer() = std::move(viewer); }

bool ShowDataTable(const std::string& information) {
    if (!Viewer()) return false;
    Viewer()(information);
    return true;
}

}  // namespace stats
