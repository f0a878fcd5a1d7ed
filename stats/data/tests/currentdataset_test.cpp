// The data-set guard: the window's data set is current while it lives and comes back to the
// window, the one before current again, also when a child window throws.
#include "stats/data/currentdataset.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace stats {
namespace {

TEST(CurrentDataSetGuard, LendsAndTakesBackAlsoOnAThrow) {
    CurrentDataSet = NewDataSet();
    tsetup* before = CurrentDataSet.get();
    std::unique_ptr<tsetup> own = NewDataSet();
    tsetup* mine = own.get();
    {
        tcurrentdataset current(own);
        EXPECT_EQ(CurrentDataSet.get(), mine);
        EXPECT_EQ(CurrentDataSet->previous, before);
        EXPECT_EQ(own, nullptr);
    }
    EXPECT_EQ(own.get(), mine);
    EXPECT_EQ(own->previous, nullptr);
    EXPECT_EQ(CurrentDataSet.get(), before);
    EXPECT_THROW(
        {
            tcurrentdataset current(own);
            throw std::runtime_error("a child window failed");
        },
        std::runtime_error);
    EXPECT_EQ(own.get(), mine);
    EXPECT_EQ(CurrentDataSet.get(), before);
    CurrentDataSet.reset();
}

TEST(CurrentDataSetGuard, TheViewerIsTheShells) {
    SetDataTableViewer(nullptr);
    EXPECT_FALSE(ShowDataTable("Results"));
    std::string shown;
    SetDataTableViewer([&](const std::string& information) { shown = information; });
    EXPECT_TRUE(ShowDataTable("Results"));
    EXPECT_EQ(shown, "Results");
    SetDataTableViewer(nullptr);
}

}  // namespace
}  // namespace stats
