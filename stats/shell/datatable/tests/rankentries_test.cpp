// The hidden "More statistics" entries of the rank tests and the rank correlation, triggered:
// each opens its window through its row of the entry table. With RANKS_SHOT_DIR set the three
// windows are also saved as pictures there.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/tweevarform.h"
#include "stats/data/dataset.h"
#include "stats/ranktests/ui/rhotauform.h"
#include "stats/ranktests/ui/wilcrangform.h"
#include "stats/ranktests/ui/wilctekform.h"
#include "stats/shell/datatable/ppnform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace rankentries_test {

// Triggers the rank entries by name in an open table window over eight cases of before, after and
// group. Two entries first open the shared two-variable dialog, which ChooseThen answers before it
// passes the following window to the test; the third opens its window directly. Handlers are
// registered before the trigger and copy texts and counts into the test's locals, which are
// checked once the window is closed. Pictures are taken inside the handlers, while the window is
// up, and only if the environment variable is set.
void Shot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("RANKS_SHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

struct RankEntries : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    std::unique_ptr<Tppnform> w;
    tinstelobject profile;

    void SetUp() override {
        CurrentDataSet = NewDataSet();
        // The loop picks the kind by first letter: group becomes an integer variable, the other
        // two real.
        for (const char* name : {"before", "after", "group"})
            CurrentDataSet->variables->Add(tvariabele::Create(name, name[0] == 'g' ? KindInteger : KindReal));
        LayoutCaseRecord(*CurrentDataSet->variables);
        ResetBlankCase(*CurrentDataSet);
        // The pairs 15, 15 and 18, 18 have no difference between before and after. Group 1 has
        // three cases and group 2 has five.
        const double rows[][3] = {{12, 14, 1}, {15, 15, 1}, {11, 16, 1}, {17, 17.5, 2},
                                  {14, 19, 2}, {18, 18, 2}, {13, 17, 2}, {16, 21, 2}};
        for (const auto& row : rows) {
            tpersoon& c = AddCase(*CurrentDataSet);
            for (int v = 0; v < 3; ++v) {
                tgegrecord h;
                // The value goes into the field that fits the variable's kind: integer for group,
                // real for the others.
                if (v == 2) h.intvalue = int32_t(row[v]);
                else h.realvalue = row[v];
                SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[v], c, h);
            }
        }
        CurrentDataSet->changed = false;
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        w.reset();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }
    // Finds the action by name whether or not its menu is visible. It must be enabled, because Qt
    // ignores a trigger on a disabled action.
    void Trigger(const char* name) {
        QAction* a = w->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        // The entries stand in the hidden "More statistics" menu.
        EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("Morestatistics1"))->isVisible());
        a->trigger();
        QApplication::processEvents();
    }
    // Answers the two-variable dialog with before and after, then hands the window to act.
    template <class Form>
    void ChooseThen(const std::string& title, std::function<void(Form&)> act) {
        // Captures by copy, because ChooseThen returns before the dialog opens and its parameters
        // title and act are gone by then.
        testsupport::OnNextModal([=, this](QWidget*) {
            EXPECT_EQ(codec::FromQString(tweevarform->windowTitle()), title);
            tweevarform->SetFirstVariable(&Var(0));
            tweevarform->SetSecondVariable(&Var(1));
            // Run after both variables are set, so that the dialog is prepared with this choice
            // before OK is clicked.
            tweevarform->prepareform();
            // Registered before the OK click, since that click leads to the next modal window.
            testsupport::OnNextModal([=](QWidget* d) {
                auto* f = qobject_cast<Form*>(d);
                ASSERT_NE(f, nullptr) << d->metaObject()->className();
                act(*f);
                // Closes the result window, so that the trigger that opened it can return.
                f->accept();
            });
            tweevarform->OKBtn->click();
        });
    }
};

TEST_F(RankEntries, PairedComparisonOpensThroughItsEntry) {
    std::string pairs, ttest;
    ChooseThen<Twilctekform>("Paired comparison (t-test+)", [&](Twilctekform& f) {
        pairs = codec::FromQString(f.Label1->text());
        ttest = codec::FromQString(f.Label15->text());
        Shot(f, "45-paired.png");
    });
    Trigger("Pairedcomparison1");
    // All eight cases count, including the two pairs without a difference.
    EXPECT_EQ(pairs, "The number of pairs is 8");
    // Compares just the 20 characters of the fixed text; the statistic behind them is not checked
    // here.
    EXPECT_EQ(ttest.substr(0, 20), "The t-statistic is: ");
}

TEST_F(RankEntries, RankCorrelationOpensThroughItsEntry) {
    std::vector<std::string> report;
    ChooseThen<Trhotauform>("Kendall's tau and Spearman's rho", [&](Trhotauform& f) {
        report = f.ReportLines();
        Shot(f, "45-rhotau.png");
    });
    Trigger("Kendall1");
    ASSERT_EQ(report.size(), 17u);
    EXPECT_EQ(report[4], "The variables are   before and after");
}

TEST_F(RankEntries, IndependentSamplesOpensThroughItsEntry) {
    int combos = 0;
    bool tabs = true;
    testsupport::OnNextModal([&](QWidget* d) {
        auto* f = qobject_cast<Twilcrangform*>(d);
        ASSERT_NE(f, nullptr);
        combos = f->ComboBox2->count();
        // Read before the picture steps below, because those choose variables and so change the
        // state of the window.
        tabs = f->TabSet1->isEnabled();
        if (std::getenv("RANKS_SHOT_DIR")) {
            // group has no labels here: pick it with bounds 1..2 and 2..2, then after as test.
            testsupport::OnNextModal([](QWidget* s) {
                // The fifth character of each name is its digit, so Edit1 gets 1 and the other
                // three get 2.
                for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4"})
                    s->findChild<QLineEdit*>(e)->setText(e[4] == '1' ? "1" : "2");
                s->findChild<QPushButton*>("OKBtn")->click();
            });
            // The index follows the order of the variables: 0 is before, 1 is after and 2 is
            // group.
            emit f->ComboBox2->activated(2);
            emit f->ComboBox3->activated(1);
            Shot(*f, "45-independent-variables.png");
            f->TabSet1->setCurrentIndex(1);
            Shot(*f, "45-independent-results.png");
        }
        f->accept();
    });
    Trigger("Independentsamples1");
    // One entry for each of the three variables, with no extra empty one.
    EXPECT_EQ(combos, 3);
    EXPECT_FALSE(tabs);
}

}  // namespace rankentries_test
