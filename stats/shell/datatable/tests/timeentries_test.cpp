// The data table's "Time series" and "Lorenz curve" entries open their windows on the chosen
// variables.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/analysis/ui/lorentzform.h"
#include "stats/analysis/ui/tijdform.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/tweevarform.h"
#include "stats/data/dataset.h"
#include "stats/shell/datatable/ppnform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace {

// The fixture keeps the message sink and the shared choice forms alive around the table window.
// Members are destroyed in reverse order of declaration, so both are still there whenever the
// window goes, even if TearDown did not run.
struct TimeEntries : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    std::unique_ptr<Tppnform> w;

    void TearDown() override {
        // The window goes before the data set it was opened on, so it never outlives the variables
        // it shows.
        w.reset();
        CurrentDataSet.reset();
    }
    // Integer variables, one case per row.
    void Make(const std::vector<std::pair<std::string, std::vector<int>>>& columns) {
        // The order matters: the variables are added first, then the case record is laid out for
        // them, then the blank case is reset, and only then are cases added.
        CurrentDataSet = NewDataSet();
        for (const auto& [name, values] : columns) CurrentDataSet->variables->Add(tvariabele::Create(name, KindInteger));
        LayoutCaseRecord(*CurrentDataSet->variables);
        ResetBlankCase(*CurrentDataSet);
        // The first column sets the number of cases. The columns must not be empty, and each needs
        // at least as many values as the first, because the indexing below is unchecked.
        for (size_t r = 0; r < columns[0].second.size(); ++r) {
            tpersoon& c = AddCase(*CurrentDataSet);
            for (size_t i = 0; i < columns.size(); ++i) {
                tgegrecord h;
                h.intvalue = columns[i].second[r];
                SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[int(i)], c, h);
            }
        }
        // Filling the data set is not an edit, so the window opens on a data set marked as
        // unchanged.
        CurrentDataSet->changed = false;
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test then runs on
    // and fails on its own expectations as well.
    void Trigger(const char* name) {
        QAction* a = w->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
};

TEST_F(TimeEntries, LorenzTakesTheOnlySuitableVariableWithoutADialog) {
    // "debt" has a negative minimum, so "income" is the one variable offered.
    Make({{"income", {0, 10, 20, 30}}, {"debt", {-5, 0, 5, 10}}});
    // The handler fills these strings and the test compares them after Trigger. If no window
    // opens, they stay empty and the comparison with "income" fails.
    std::string variable, caption;
    testsupport::OnNextModal([&](QWidget* modal) {
        auto* f = qobject_cast<TLorentzform*>(modal);
        ASSERT_NE(f, nullptr) << modal->metaObject()->className();
        variable = f->Variable() ? f->Variable()->name : "";
        caption = codec::FromQString(f->windowTitle());
        f->done(0);
    });
    Trigger("Lorenzcurve1");
    EXPECT_EQ(variable, "income");
    EXPECT_EQ(caption.substr(0, 15), "Lorenz curve | ");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TimeEntries, TimeSeriesOpensOnTheTwoChosenVariables) {
    Make({{"year", {2001, 2002, 2003, 2004, 2005}}, {"sales", {5, 7, 6, 8, 9}}});
    std::string labels, caption;
    testsupport::OnNextModal([&](QWidget* modal) {
        ASSERT_EQ(modal, static_cast<QWidget*>(tweevarform));
        caption = codec::FromQString(tweevarform->windowTitle());
        tweevarform->SetFirstVariable(&(*CurrentDataSet->variables)[0]);
        tweevarform->SetSecondVariable(&(*CurrentDataSet->variables)[1]);
        tweevarform->prepareform();
        // The second handler is set before OK is clicked, so it is in place when the click leads
        // on to the time series window.
        testsupport::OnNextModal([&](QWidget* next) {
            auto* f = qobject_cast<Ttijdform*>(next);
            ASSERT_NE(f, nullptr) << next->metaObject()->className();
            labels = codec::FromQString(f->Label5->text() + "/" + f->Label23->text());
            EXPECT_TRUE(f->Ready());
            // The first 12 characters include the space after "series", which tells this caption
            // from the choice dialog's plain "Time series".
            EXPECT_EQ(codec::FromQString(f->windowTitle()).substr(0, 12), "Time series ");
            f->done(0);
        });
        tweevarform->OKBtn->click();
    });
    Trigger("Timeseries1");
    EXPECT_EQ(caption, "Time series");
    EXPECT_EQ(labels, "year/sales");
}

}  // namespace
