// The launcher's two composite windows: the show-all and normal-plot windows its factories make
// are what the openers reach, kept as the launcher's references while they live and cleared when
// they go.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "stats/charts/ui/normaalplotform.h"
#include "stats/charts/ui/showallform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/grouping.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/state/shellstate.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace {

class Launchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::ResetShellGlobals();
        RegisterLaunchers();
        CurrentDataSet = shelltest::RealDataSet(12, [](int i) { return extended(i % 5); });
    }
    void TearDown() override { shelltest::ResetShellGlobals(); }
    tvariabele& Variable() { return (*CurrentDataSet->variables)[0]; }
    // Shows the window modally, as the openers do, and closes it from inside the modal run.
    static void RunAndClose(tcompositeform* w)
    {
        QTimer::singleShot(0, w, [w] { w->Hoofdmenu1->trigger(); });
        w->ShowModal();
        QApplication::processEvents();
    }
};

TEST_F(Launchers, TheNormalPlotWindowIsKeptWhileItLives)
{
    TresourcesForm resources;
    Tnormaalplotform* w = StartNormalPlot();
    EXPECT_EQ(resources.normalPlotWindow.data(), w);
    w->preparevariabele(Variable());
    // One variable: the opener hides the Variable menu.
    if (CurrentDataSet->variables->Count() == 1) w->Variabele1->menuAction()->setVisible(false);
    QPointer<Tshowhistform> bar;
    QTimer::singleShot(0, w, [&] { bar = w->BarChart.data(); });
    RunAndClose(w);
    EXPECT_FALSE(resources.normalPlotWindow);
    EXPECT_FALSE(bar) << "the panes go with the window";
}

TEST_F(Launchers, TheShowAllWindowIsKeptWhileItLives)
{
    TresourcesForm resources;
    Tshowallform* w = StartShowAll(Variable());
    EXPECT_EQ(resources.showAllWindow.data(), w);
    EXPECT_EQ(w->Variable, &Variable());
    RunAndClose(w);
    EXPECT_FALSE(resources.showAllWindow);
}

// A module window opens the data table on the data set it made current: modal, no files to open,
// "Close", its information line; afterwards its data set is its own again.
TEST_F(Launchers, AModuleWindowShowsItsDataSetInTheDataTable)
{
    tsetup* program = CurrentDataSet.get();
    std::unique_ptr<tsetup> results = NewDataSet();
    tsetup* mine = results.get();
    bool seen = false;
    {
        tcurrentdataset current(results);
        testsupport::OnNextModal([&](QWidget* m) {
            auto* table = qobject_cast<Tppnform*>(m);
            ASSERT_NE(table, nullptr);
            seen = true;
            EXPECT_FALSE(table->canOpenFiles);
            EXPECT_EQ(table->Hoofdmenu2->text(), "Close");
            EXPECT_EQ(table->InfoPanel->text(), "Results of the simulation");
            EXPECT_EQ(CurrentDataSet.get(), mine);
            EXPECT_EQ(TableDataSet, mine);
            table->Hoofdmenu2->trigger();
        });
        EXPECT_TRUE(ShowDataTable("Results of the simulation"));
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(results.get(), mine);
    EXPECT_EQ(CurrentDataSet.get(), program);
}

}  // namespace

