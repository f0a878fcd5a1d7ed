// The show-all window driven through its menu: the panes the profile starts, closing panes and
// the panels' layout, another variable, the option items, Output and the assignment it takes
// away while open.
#include "stats/charts/ui/showallform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <gtest/gtest.h>

#include "common/assignment/assignment.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/tests/compositefixture.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/grouping.h"
#include "stats/charts/freqtable.h"
#include "stats/data/datasetfile.h"
#include "stats/math/descriptives.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;

// Fixture for the show-all window. Tests adjust the profile, the data set or the current
// assignment before Open, because the window takes these in while it starts; afterwards they drive
// it through its menu items and read the panes through w.
class ShowAllWindow : public chartstest::tcompositetest<Tshowallform> {
protected:
    // The variable's summary is brought up to date before the window is started on it. The events
    // run after show, so the layout is settled and positions, sizes and visibility can be compared
    // right after the call.
    Tshowallform& Open(int variable = X)
    {
        tvariabele& v = Var(*CurrentDataSet, variable);
        UpdateVariableSummary(*CurrentDataSet, v);
        w = StartShowAll(v);
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
        return *w;
    }
};

TEST_F(ShowAllWindow, TheProfileStartsThePanesInTheirPanels)
{
    // With the six keys off the pane pointers stay null, which differs from a pane that is made
    // and then hidden, and both panels hide because they have nothing to hold.
    profile.showall_hist = profile.showall_lijn = profile.showall_cirkel = false;
    profile.showall_freq = profile.showall_boxplot = profile.showall_bessta = false;
    Open();
    EXPECT_FALSE(w->BarChart || w->Polygon || w->PieChart || w->BoxPlot || w->Descriptives || w->FrequencyTable);
    EXPECT_TRUE(w->Panel1->isHidden());
    EXPECT_TRUE(w->Panel2->isHidden());
    // The first window has to go before the second Open, since changing the profile does not add
    // panes to a running window. A default-made profile is expected to switch on the six panes.
    delete w;

    profile = tinstelobject{};
    Open();
    EXPECT_EQ(w->windowTitle().toStdString(), "Show all | " + DataSetTitle(*CurrentDataSet));
    // The order in these lists is the expected order from left to right: the loop compares the x
    // of each pane with that of its left neighbour, so a pane docked in the wrong place fails even
    // when its parent is right.
    const std::vector<QWidget*> upper{w->BarChart, w->Polygon, w->PieChart};
    const std::vector<QWidget*> lower{w->BoxPlot, w->Descriptives, w->FrequencyTable};
    for (const auto& [panes, panel] : {std::pair{upper, w->Panel1}, std::pair{lower, w->Panel2}}) {
        ASSERT_FALSE(panel->isHidden());
        for (size_t k = 0; k < panes.size(); ++k) {
            ASSERT_NE(panes[k], nullptr) << k;
            EXPECT_EQ(panes[k]->parentWidget(), panel);
            EXPECT_TRUE(panes[k]->isVisible());
            if (k > 0) {
                EXPECT_LT(panes[k - 1]->x(), panes[k]->x()) << "side by side in order";
            }
        }
    }
    // Bar chart and polygon are two windows of the same class, so the kind has to be asked for to
    // tell that they were not swapped.
    EXPECT_TRUE(w->BarChart->IsBarChart());
    EXPECT_FALSE(w->Polygon->IsBarChart());
    // The panes' own buttons are hidden; the panels share the height.
    EXPECT_TRUE(w->BarChart->Panel1->isHidden());
    EXPECT_TRUE(w->Descriptives->Panel1->isHidden());
    EXPECT_TRUE(w->FrequencyTable->Panel1->isHidden());
    EXPECT_NEAR(w->Panel1->height(), w->Panel2->height(), 4);
    // The Variable menu lists the integer, real and labelled variables with values.
    EXPECT_EQ(w->Variabele1->actions().size(), 4);
}

// A file whose real variable carries a fixed division of its own (as another writer stores it):
// the values in its classes are counted by every pane; a stored division that makes no classes
// gives way to the classes the bar chart proposes.
TEST_F(ShowAllWindow, AStoredDivisionOfTheFileCountsItsValues)
{
    // The file is written again for each case below, so one path serves them.
    const std::string path = testing::TempDir() + "stored_division.tbn";
    struct tcase {
        int16_t count;
        extended start, width;
        uint8_t division;
        std::vector<int32_t> counts;  // of the frequency table; empty: the proposal
    };
    // In the last row the classes are [100, 200) and [200, 300). The six values run from 149 to
    // 195.5, so the first class gets 6 and the second 0. The other rows give no usable classes,
    // for instance by a count of 0 or a width of 0, and expect the proposal.
    const tcase cases[] = {
        {2, 100, 100, 2, {}},
        {0, 100, 100, 0, {}},
        {2, 100, 100, 1, {}},  // a free division without bounds
        {2, 100, 0, 0, {}},
        {2, 100, 100, 0, {6, 0}},
    };
    for (const tcase& c : cases) {
        {
            // This data set lives only inside the inner block, so it is gone when the file is
            // opened and the window can get its values from nowhere but the file.
            auto ds = NewDataSet();
            // The order matters: the case record is laid out from the variables, so the variable
            // is added first, and the blank case is reset to that layout before cases are added.
            ds->variables->Add(tvariabele::Create("length", KindReal));
            LayoutCaseRecord(*ds->variables);
            ResetBlankCase(*ds);
            tvariabele& v = (*ds->variables)[0];
            v.decimals = 1;
            for (extended x : {149.0L, 160.5L, 171.0L, 180.0L, 188.5L, 195.5L}) {
                tgegrecord value;
                value.realvalue = x;
                SetCaseValue(*ds, v, AddCase(*ds), value);
            }
            v.grouping->fixed.count = c.count;
            v.grouping->fixed.start = c.start;
            v.grouping->fixed.width = c.width;
            v.grouping->division = c.division;
            SaveDataSetAs(*ds, path);
        }
        CurrentDataSet = OpenDataSet(path);
        ASSERT_TRUE(CurrentDataSet);
        tvariabele& v = (*CurrentDataSet->variables)[0];
        // Makes sure the stored count survived saving and opening; otherwise the checks below
        // would be testing some other division.
        ASSERT_EQ(v.grouping->fixed.count, c.count);
        Open(0);
        ASSERT_TRUE(w->FrequencyTable && w->BarChart && w->PieChart);
        const tfrequencytable& table = w->FrequencyTable->frequency;
        ASSERT_EQ(table.frequencyTable.Count(), 1);
        const tfrekcolumn& column = table.frequencyTable[0];
        // A total of 6 means that no value fell outside the classes, whether they came from the
        // file or from the proposal.
        EXPECT_EQ(column.total, 6) << c.division << " " << double(c.width);
        if (!c.counts.empty()) {
            // Compares just the leading classes listed in the case, so the column may hold more
            // counts than that.
            EXPECT_EQ(std::vector<int32_t>(column.counts.begin(), column.counts.begin() + c.counts.size()), c.counts);
        } else {
            EXPECT_GT(table.Classes(), 1);
        }
        for (Tshowhistform* chart : {w->BarChart.data(), w->Polygon.data()}) {
            ASSERT_TRUE(chart);
            const tfrekcolumn& bars = chart->chart.frequency.frequencyTable[0];
            EXPECT_EQ(bars.total, 6) << c.division;
        }
        // The window goes before the data set, because its groupings and its chosen variable point
        // into that set.
        delete w;
        w = nullptr;
        CurrentDataSet.reset();
    }
}

TEST_F(ShowAllWindow, ClosedPanesHideTheirMenusAndTheUpperPanel)
{
    Open();
    w->BarChart->Sluiten1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->BarChart);
    EXPECT_FALSE(w->Staafdiagram1->menuAction()->isVisible());
    EXPECT_TRUE(w->Lijndiagram1->menuAction()->isVisible());
    // The upper panel stays as long as a pane is left in it; here the polygon and the pie chart
    // still are. It hides after the last of the three closes, and the lower panel then takes the
    // full height of the splitter.
    EXPECT_FALSE(w->Panel1->isHidden());
    w->Polygon->Sluiten1->trigger();
    w->PieChart->Sluiten1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->Lijndiagram1->menuAction()->isVisible());
    EXPECT_FALSE(w->Cirkeldiagram1->menuAction()->isVisible());
    EXPECT_TRUE(w->Panel1->isHidden());
    EXPECT_EQ(w->Panel2->height(), w->Splitter1->height());
    // A toggle whose pane is gone does nothing.
    w->Cumulatief1->trigger();
    EXPECT_TRUE(w->Cumulatief1->isChecked());
}

// The panes count by class and a count holds 1000: a labels variable of more labels (an id
// column taken as labels) is not offered, where choosing it threw out of the menu; 1000 are.
TEST_F(ShowAllWindow, TheVariableMenuLeavesOutALabelsVariableOfMoreClassesThanACountHolds)
{
    // 1000 is the largest number of labels still offered and 1001 the first that is not, so the
    // two runs pin the limit from both sides.
    for (const int labels : {1000, 1001}) {
        SCOPED_TRACE(labels);
        tvariabele& h = Var(*CurrentDataSet, H);
        // Without clearing, the labels of the first run would stay and the second would have at
        // least 2001 instead of 1001.
        h.labels().Clear();
        for (int i = 1; i <= labels; ++i) {
            auto l = tlabelrec::Create();
            l->value = i;
            l->text = "id " + std::to_string(i);
            h.labels().Add(std::move(l));
        }
        Open(X);
        // Finding g shows that the menu was filled, so a missing h means it was left out and not
        // that the menu is empty.
        EXPECT_NE(VariableItem("g"), nullptr);
        QAction* item = VariableItem("h");
        if (labels == 1001) {
            EXPECT_EQ(item, nullptr);
        } else {
            ASSERT_NE(item, nullptr);
            item->trigger();
            EXPECT_EQ(w->FrequencyTable->frequencyGrouping()->variable, &h);
        }
        delete w;
    }
}

TEST_F(ShowAllWindow, AnotherVariableReachesEveryPaneWithItsOwnGrouping)
{
    tvariabele& n = Var(*CurrentDataSet, N);
    // Three classes with bounds 0, 3, 6 and 9, set on n before the window opens on x. The count of
    // 3 found in the panes after the switch therefore has to come from n's own grouping.
    n.grouping->fixed.count = 3;
    n.grouping->fixed.start = 0;
    n.grouping->fixed.width = 3;
    Open(X);
    // Kept to show that the table is drawn again and does not merely hold the new grouping.
    const QImage before = w->FrequencyTable->PaintBox1->Picture();
    QAction* item = VariableItem("n");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(w->Variable, &n);
    for (const tindeling* g : {w->BarChart->Grouping().get(), w->Polygon->Grouping().get(),
                               w->PieChart->Grouping().get(), w->FrequencyTable->frequencyGrouping().get()}) {
        EXPECT_EQ(g->variable, &n);
        EXPECT_EQ(g->fixed.count, 3);
    }
    EXPECT_EQ(w->BoxPlot->ChosenVariables(), (std::vector<const tvariabele*>{&n}));
    EXPECT_EQ(w->Descriptives->chosenVariables, (std::vector<const tvariabele*>{&n}));
    EXPECT_NE(w->FrequencyTable->PaintBox1->Picture(), before);
}

// The description every pane of the window holds against one made afresh.
void ExpectDescribes(const tstatisticslist& shown, const tvariabele& v)
{
    tstatisticslist fresh;
    tvaluelist none;
    extended minimum = 0, maximum = 0;
    // Collected from the current data set at the moment of the call, so a description kept from
    // before an edit differs from this one.
    CollectStatistics(*CurrentDataSet, fresh, {&v}, &v, minimum, maximum, none);
    ASSERT_EQ(shown.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        const tbesstat& a = *shown[i].object;
        const tbesstat& b = *fresh[i].object;
        EXPECT_EQ(shown[i].text, fresh[i].text);
        EXPECT_EQ(a.variable, &v);
        EXPECT_EQ(a.count, b.count);
        // Compared without a tolerance: the same calculation over the same values should give
        // exactly the same results.
        for (auto field : {&tbesstat::mean, &tbesstat::samplesd, &tbesstat::median, &tbesstat::lowerquartile,
                           &tbesstat::upperquartile, &tbesstat::mode, &tbesstat::skewness, &tbesstat::kurtosis,
                           &tbesstat::minimum, &tbesstat::maximum, &tbesstat::sum, &tbesstat::sumofsquares})
            EXPECT_EQ(a.*field, b.*field);
        ASSERT_TRUE(a.values && b.values);
        ASSERT_EQ(a.values->size(), b.values->size());
        // Goes by position, so the order of the values has to agree as well as the values
        // themselves.
        for (size_t k = 0; k < b.values->size(); ++k) EXPECT_EQ((*a.values)[k].value, (*b.values)[k].value);
    }
}

TEST_F(ShowAllWindow, AnotherVariableGivesEveryPaneTheDescriptionAndAnEditIsSeenNextTime)
{
    Open(X);
    // The window opens on x, so choosing n first makes both choices real changes, and the loop
    // ends with x chosen for the edit below.
    for (const char* name : {"n", "x"}) {
        SCOPED_TRACE(name);
        VariableItem(name)->trigger();
        for (const tstatisticslist* shown :
             {&w->BarChart->chart.Statistics, &w->Polygon->chart.Statistics, &w->BoxPlot->plot.Statistics,
              &w->Descriptives->statisticsList})
            ExpectDescribes(*shown, *w->Variable);
    }
    // An edit between two choices is described the next time, not the description before it.
    const extended before = w->Descriptives->statisticsList.front().object->mean;
    tgegrecord h;
    h.realvalue = 10000;
    // The edit goes straight into the data set. With 40 values of x between 150 and 180, one value
    // of 10000 raises the mean by about 246, far too much to be missed.
    SetCaseValue(*CurrentDataSet, Var(*CurrentDataSet, X), *CurrentDataSet->cases->begin(), h);
    // x is already the current variable; choosing it again must still collect its description
    // anew.
    VariableItem("x")->trigger();
    EXPECT_NE(w->Descriptives->statisticsList.front().object->mean, before);
    for (const tstatisticslist* shown : {&w->BarChart->chart.Statistics, &w->BoxPlot->plot.Statistics,
                                         &w->Descriptives->statisticsList})
        ExpectDescribes(*shown, *w->Variable);
}

TEST_F(ShowAllWindow, OptionItemsReachTheirPanes)
{
    Open();
    struct tcase { QAction* item; std::function<bool()> state; bool initially; };
    // Each row pairs a menu item with the control in its pane, read at the time of the check, and
    // the state the item starts in. Triggering flips the item, so the control must then show the
    // opposite: N3D1 starts on and its box ends off.
    const std::vector<tcase> cases = {
        {w->Cumulatief1, [&] { return w->BarChart->Checkcumul->isChecked(); }, false},
        {w->Cumulatief2, [&] { return w->Polygon->Checkcumul->isChecked(); }, false},
        {w->N3D1, [&] { return w->PieChart->CheckBox1->isChecked(); }, true},
        {w->Rond1, [&] { return w->PieChart->checkbox2->isChecked(); }, true},
        {w->Kwartielen1, [&] { return w->Descriptives->CheckBox2->isChecked(); }, false},
        {w->Mediaan1, [&] { return w->Descriptives->CheckBox3->isChecked(); }, true},
        {w->Horizontaal1, [&] { return w->BoxPlot->RadioButton1->isChecked(); }, true},
        {w->Uitschieters1, [&] { return w->BoxPlot->CheckBox1->isChecked(); }, false},
        {w->Percentages1, [&] { return w->FrequencyTable->CheckBox1->isChecked(); }, false},
        {w->Cumulatief3, [&] { return w->FrequencyTable->CheckBox2->isChecked(); }, false},
    };
    for (const tcase& t : cases) {
        EXPECT_EQ(t.item->isChecked(), t.initially) << t.item->objectName().toStdString();
        t.item->trigger();
        EXPECT_EQ(t.state(), !t.initially) << t.item->objectName().toStdString();
    }
    // Horizontaal1 starts on, so triggering it clears the first radio button; the second has to
    // take over.
    EXPECT_TRUE(w->BoxPlot->RadioButton2->isChecked());
}

TEST_F(ShowAllWindow, TogglesOfPanesNeverStartedDoNothing)
{
    profile.showall_hist = profile.showall_cirkel = profile.showall_bessta = false;
    Open();
    EXPECT_FALSE(w->BarChart);
    for (QAction* a : {w->Cumulatief1, w->N3D1, w->Kwartielen1}) a->trigger();
    EXPECT_TRUE(w->Polygon && w->FrequencyTable && w->BoxPlot);
    // The polygon has a cumulative box of its own, so this shows that the bar chart's item did not
    // reach the wrong chart when its own pane was absent.
    EXPECT_FALSE(w->Polygon->Checkcumul->isChecked());
}

TEST_F(ShowAllWindow, OutputShowsTheWindowsPicture)
{
    Open();
    QString opened;
    QSize size;
    // Set up before the item is triggered, because a modal window holds up the trigger until it
    // closes. The callback notes the class of the window and closes it, so the test can go on.
    testsupport::OnNextModal([&](QWidget* modal) {
        opened = modal->metaObject()->className();
        modal->close();
    });
    size = w->Picture().size();
    w->Uitvoer1->trigger();
    EXPECT_EQ(opened, "stats::Tprintbmpform");
    EXPECT_EQ(size, w->contentsRect().size());
}

TEST_F(ShowAllWindow, TakesTheAssignmentAwayAndGivesItBackWithItsShownFlag)
{
    common::CurrentAssignment = common::topdracht::Create();
    // The window takes over ownership, so the plain pointer is kept to check that the very same
    // object is held while it is open and comes back on closing.
    common::topdracht* assignment = common::CurrentAssignment.get();
    assignment->Shown = true;
    Open();
    EXPECT_EQ(common::CurrentAssignment, nullptr);
    EXPECT_EQ(w->SavedAssignment.get(), assignment);
    // A pane hiding its assignment window while docked does not change what comes back.
    assignment->Shown = false;
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(common::CurrentAssignment.get(), assignment);
    // The flag was cleared while the window was open, so finding it true shows that the window
    // restores the value from when it opened.
    EXPECT_TRUE(common::CurrentAssignment->Shown);
}

}  // namespace
}  // namespace stats
