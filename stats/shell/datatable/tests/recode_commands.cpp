// The data table's recoding entries open their dialogs, and the table follows what the dialogs
// did to the data set: new variables shown, values recoded, no stale variable kept.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/math/variableops.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/recode/datumformuleform.h"
#include "stats/shell/recode/hercodeform.h"
#include "stats/shell/recode/selmultisform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modalof.h"

using namespace stats;

namespace {

// Opens a table on a small data set, works the recoding dialogs through their own controls and
// checks both the data set and the list of variables the table shows. Open builds the data and the
// window, Trigger runs an entry, and ExpectShownAreOwn compares the two lists afterwards. Choose
// picks a row by its text and emits activated itself, since setCurrentIndex alone does not emit it
// and the dialogs act on it. A dialog opened from within another gets its handler inside the outer
// handler, just before the choice that opens it.
void Choose(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
    emit list->activated(i);
}

struct RecodeEntries : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms choices;
    trecodeforms recodes;
    std::unique_ptr<Tppnform> w;

    void TearDown() override {
        // The window holds pointers to the data set's variables, so it is released first.
        w.reset();
        CurrentDataSet.reset();
    }
    tsetup& ds() { return *CurrentDataSet; }
    tvariabele& Var(int i) { return (*ds().variables)[i]; }
    // Gives the first variable the values 1, 2, 3 and so on, one for each case, and leaves the
    // others blank. With cases to add there must be a first variable, and it must be an integer
    // one.
    void Open(std::vector<std::pair<std::string, int16_t>> vars, int cases) {
        CurrentDataSet = NewDataSet();
        for (auto& [name, kind] : vars) ds().variables->Add(tvariabele::Create(name, kind));
        LayoutCaseRecord(*ds().variables);
        ResetBlankCase(ds());
        tgegrecord h;
        for (int i = 0; i < cases; ++i) {
            h.intvalue = i + 1;
            SetCaseValue(ds(), Var(0), AddCase(ds()), h);
        }
        ds().changed = false;
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
    }
    void Trigger(const char* entry) {
        auto* a = w->findChild<QAction*>(QString::fromUtf8(entry));
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
        QApplication::processEvents();
    }
    // Looks up each shown pointer in the data set. A variable that was removed but is still shown
    // gives a negative index, and a new one that is not shown makes the sizes differ.
    void ExpectShownAreOwn() {
        EXPECT_EQ(w->shownVariables().size(), size_t(ds().variables->Count()));
        for (const tvariabele* v : w->shownVariables()) EXPECT_GE(ds().variables->IndexOf(v), 0);
    }
};

TEST_F(RecodeEntries, RecodeIntoANewVariableShowsItAndMarksTheDataSetChanged) {
    Open({{"n", KindInteger}}, 3);
    testsupport::OnNextModalOf<Thercodeform>([](Thercodeform& d) {
        EXPECT_EQ(&d, hercodeform);  // the shared instance
        Choose(d.ComboBox1, "n");
        testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& f) {
            f.Edit1->setText("low");
            // The signal is emitted by hand because setText does not emit textEdited.
            emit f.Edit1->textEdited("low");
            f.OKBtn->click();
        });
        // This choice opens the dialog for the new variable, which the handler above names "low".
        Choose(d.ComboBox3, "<New variable>");
        Choose(d.ComboBox2, "<=");
        d.Edit1->setText("2");
        d.Edit2->setText("0");
        d.AddBtn->click();
        ASSERT_TRUE(d.OKBtn->isEnabled());
        d.OKBtn->click();
    });
    Trigger("Recode1");
    ASSERT_EQ(ds().variables->Count(), 2);
    EXPECT_TRUE(ds().changed);
    ExpectShownAreOwn();
    std::vector<extended> low;
    for (const tpersoon& c : *ds().cases) low.push_back(CaseReal(Var(1), c));
    // The rule turns values up to 2 into 0, so 1 and 2 become 0. No rule covers 3, and it is
    // carried over as it is.
    EXPECT_EQ(low, (std::vector<extended>{0, 0, 3}));
}

TEST_F(RecodeEntries, MultipleResponseOffersTheSplitOnlyWithAnAnswerSet) {
    // The two rounds differ only in the kind of m, so the state of the button must come from that
    // kind.
    for (int16_t kind : {KindInteger, KindAnswerSet}) {
        SCOPED_TRACE(kind);
        Open({{"n", KindInteger}, {"m", kind}}, 1);
        bool enabled = false;
        testsupport::OnNextModalOf<Tselmultisform>([&](Tselmultisform& d) {
            EXPECT_EQ(d.windowTitle(), "Recode multiple-response");
            enabled = d.BitBtn1->isEnabled();
            d.CloseBtn->click();
        });
        Trigger("Multipleresponse1");
        EXPECT_EQ(enabled, kind == KindAnswerSet);
        ExpectShownAreOwn();
    }
}

TEST_F(RecodeEntries, TextVariableConvertsAndTheTableShowsTheNewTarget) {
    Open({{"n", KindInteger}, {"t", KindText}}, 2);
    tgegrecord h;
    h.textvalue = "yes please";
    // Only the first case gets a text; the second stays blank to test the side without a match.
    SetCaseValue(ds(), Var(1), (*ds().cases)[0], h);
    testsupport::OnNextModalOf<Tdatumformuleform>([](Tdatumformuleform& d) {
        d.PageControl1->setCurrentIndex(Tdatumformuleform::FindPage);
        // Index 2 of the source, target and OK controls belongs to the find page chosen above.
        Choose(d.SourceList[2], "t");
        testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& f) {
            f.Edit1->setText("polite");
            emit f.Edit1->textEdited("polite");
            f.OKBtn->click();
        });
        Choose(d.TargetList[2], "<New variable>");
        d.FindEdit->setText("PLEASE");
        d.OKBtn[2]->click();
    });
    Trigger("Textvariable1");
    ASSERT_EQ(ds().variables->Count(), 3);
    // "PLEASE" is found in "yes please", so the search ignores case and the result is 1; the blank
    // text gives 0.
    EXPECT_EQ(CaseInteger(Var(2), (*ds().cases)[0]), 1);
    EXPECT_EQ(CaseInteger(Var(2), (*ds().cases)[1]), 0);
    ExpectShownAreOwn();
}

}  // namespace
