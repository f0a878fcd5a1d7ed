// The user's route from the data table's "Frequency-table" to the data plot: the table's result
// 30 closes the data table with 30, and the launcher opens the data plot.
#include <gtest/gtest.h>

#include <QAction>

#include "common/messages/messages.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/choice/choiceforms.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using testsupport::OnNextModal;

TEST(FrequencyTableToPlot, ResultThirtyClosesTheDataTableAndTheDataPlotOpens) {
    shelltest::ResetShellGlobals();
    common::trecordingsink sink;
    tchoiceforms choices;  // as the program start makes them
    CurrentDataSet = NewDataSet();
    CurrentDataSet->variables->Add(tvariabele::Create("mark", KindInteger));
    LayoutCaseRecord(*CurrentDataSet->variables);
    ResetBlankCase(*CurrentDataSet);
    tgegrecord h;
    for (int v : {3, 5, 5, 8}) {
        h.intvalue = v;
        SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[0], AddCase(*CurrentDataSet), h);
    }
    TresourcesForm resources;
    std::vector<std::string> seen;
    OnNextModal([&](QWidget* w) {
        auto* table = qobject_cast<Tppnform*>(w);
        ASSERT_NE(table, nullptr);
        seen.push_back(table->plotMode ? "plot" : "table");
        OnNextModal([&](QWidget* f) {
            auto* frequency = qobject_cast<Tshowfrekform*>(f);
            ASSERT_NE(frequency, nullptr) << f->metaObject()->className();
            seen.push_back("frequency-table");
            frequency->done(SwitchDataModeResult);
            // The data table is the modal window until it gives way.
            OnNextModal(
                [&](QWidget* p) {
                    auto* plot = qobject_cast<Tppnform*>(p);
                    ASSERT_NE(plot, nullptr);
                    seen.push_back(plot->plotMode ? "plot" : "table");
                    plot->done(0);
                },
                table);
        }, table);
        QAction* entry = table->findChild<QAction*>(QStringLiteral("Frequencytable1"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
    });
    resources.startenppn();
    EXPECT_EQ(seen, (std::vector<std::string>{"table", "frequency-table", "plot"}));
    shelltest::ResetShellGlobals();
}
