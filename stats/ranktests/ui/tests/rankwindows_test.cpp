// The three rank windows driven through their controls' object names on a small data set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "platform/codec/codec.h"
#include "stats/app/globals.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsform.h"
#include "stats/choice/tweevarform.h"
#include "stats/data/dataset.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "stats/ranktests/ui/rankwindows.h"
#include "stats/ranktests/ui/rhotauform.h"
#include "stats/ranktests/ui/wilcrangform.h"
#include "stats/ranktests/ui/wilctekform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using testsupport::OnNextModal;

std::string Text(const QLabel* l) { return codec::FromQString(l->text()); }

// Variables x1, x2 (real), g (integer with the labels 1 and 2), s (real); eight cases, the last
// of them unselected, g = 3 on one case without a label.
std::unique_ptr<tsetup> Sample() {
    auto ds = NewDataSet();
    // The order here fixes the indexes the tests pass to Var(): 0 is x1, 1 is x2, 2 is g and 3 is
    // s. The columns of rows below follow the same order.
    for (auto [name, kind] : {std::pair{"x1", KindReal}, {"x2", KindReal}, {"g", KindInteger}, {"s", KindReal}})
        ds->variables->Add(tvariabele::Create(name, kind));
    tvariabele& g = (*ds->variables)[2];
    // Exactly two labels let g divide the cases without a bounds dialog. The value 3 in the
    // seventh row gets none, so that case falls outside both groups.
    for (int value : {1, 2}) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = value == 1 ? "boys" : "girls";
        g.labels().Add(std::move(l));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const double rows[][4] = {{10, 10, 1, 1}, {11, 11, 1, 2}, {13, 12, 1, 3}, {11, 13, 2, 4},
                              {16, 14, 2, 5}, {18, 15, 2, 6}, {30, 1, 3, 7}, {18, 15, 2, 8}};
    for (const auto& row : rows) {
        tpersoon& c = AddCase(*ds);
        for (int v = 0; v < 4; ++v) {
            tgegrecord h;
            // Column 2 is g, the integer variable, so its value goes into the integer field of the
            // record; the other three are real.
            if (v == 2)
                h.intvalue = int32_t(row[v]);
            else
                h.realvalue = row[v];
            SetCaseValue(*ds, (*ds->variables)[v], c, h);
        }
    }
    (*ds->cases)[7].setselected(false);
    return ds;
}

// Swaps the sample in for the global CurrentDataSet and puts the former one back afterwards, so a
// test may change the data without affecting the next. The members are constructed before the
// constructor body runs, so choices_ and outputs_ exist before the sample is installed, and they
// are destroyed only after the former data set is back.
class RankWindows : public ::testing::Test {
protected:
    RankWindows() : saved_(std::move(CurrentDataSet)) { CurrentDataSet = Sample(); }
    ~RankWindows() override { CurrentDataSet = std::move(saved_); }
    tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }
    // Answers the output dialog with the clipboard target and OK.
    static void AnswerOutput() {
        // Has to be called before the click or command that opens the dialog, because exec() does
        // not return until the dialog is closed.
        OnNextModal([](QWidget*) {
            printselform->RadioItem(2)->click();
            printselform->OKBtn->click();
        });
    }
    std::unique_ptr<tsetup> saved_;
    tchoiceforms choices_;
    toutputforms outputs_;
};

// Checks the labels, the output lines and a change of variables in the paired window. The degrees
// of freedom are 8 - 1 = 7, so the two pairs with difference 0 count there although they are also
// reported as zeros.
TEST_F(RankWindows, PairedWindowLabelsAndOutput) {
    Twilctekform form;
    form.SetVariables(&Var(0), &Var(1));
    form.calculate();
    EXPECT_EQ(form.windowTitle().toStdString(), "Paired comparison (t-test+)");
    // The unselected case and the case 30 / 1 take part: differences 0 0 1 -2 2 3 29 3.
    EXPECT_EQ(Text(form.Label1), "The number of pairs is 8");
    EXPECT_EQ(form.Result().zeros, 2);
    EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox5")->title().toStdString(), "x1");
    // The 24 characters are the fixed wording up to the number; the rank sum itself is not
    // compared.
    EXPECT_EQ(Text(form.Label14).substr(0, 24), "The sum of the ranks is ");
    EXPECT_NE(Text(form.Label15).find("with  7 degrees of freedom."), std::string::npos);
    AnswerOutput();
    form.findChild<QPushButton*>("BitBtn4")->click();
    const std::vector<std::string> expected = form.OutputLines();
    EXPECT_EQ(printselform->Memo1->Lines, expected);
    EXPECT_EQ(expected[2], "Variablex1");

    // Variables: the two-variable dialog in its paired mode, swapped roles.
    OnNextModal([&](QWidget*) {
        // The dialog is a global object, so the test sets its fields directly. prepareform()
        // follows the two setters and comes before OK.
        EXPECT_EQ(tweevarform->windowTitle().toStdString(), "Paired comparison (t-test+)");
        tweevarform->SetFirstVariable(&Var(1));
        tweevarform->SetSecondVariable(&Var(0));
        tweevarform->prepareform();
        tweevarform->OKBtn->click();
    });
    form.Button2->click();
    EXPECT_EQ(form.GroupBox5->title().toStdString(), "x2");
    // The differences x1 - x2 add up to 36, so with the roles swapped they add up to -36.
    EXPECT_LT(form.Result().sumd, 0);
}

// SetVariables is left out on purpose of the case: calculate() has to cope with no variables and
// write a message in place of both test results.
TEST_F(RankWindows, PairedWindowWithoutPairs) {
    Twilctekform form;
    form.calculate();
    EXPECT_EQ(Text(form.Label1), "The number of pairs is 0");
    EXPECT_EQ(Text(form.Label14), "The calculations cannot be performed");
    EXPECT_EQ(Text(form.Label15), "The calculations cannot be performed");
}

// Follows the independent window from its empty state through a split by labels to the output. The
// order matters, since the tab refusal can be seen only before both variables are chosen.
TEST_F(RankWindows, IndependentWindowLabelSplitAndTabs) {
    Twilcrangform form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Independent samples");
    EXPECT_FALSE(form.TabSet1->isEnabled());
    EXPECT_FALSE(form.GroupBox7->isVisibleTo(&form));
    // A tab change without both variables beeps and keeps the page.
    form.TabSet1->setCurrentIndex(1);
    // A disabled tab bar still accepts setCurrentIndex from code, so the handler runs, refuses
    // page 1 and sets the tab back. The single beep shows that going back does not start a second
    // refusal.
    EXPECT_EQ(form.BeepCount(), 1);
    EXPECT_EQ(form.TabSet1->currentIndex(), 0);
    EXPECT_EQ(form.Notebook1->currentIndex(), 0);

    QComboBox* split = form.findChild<QComboBox*>("ComboBox2");
    QComboBox* test = form.findChild<QComboBox*>("ComboBox3");
    ASSERT_EQ(split->count(), 4);
    // g has the labels 1 and 2: no bounds dialog; the unlabelled 3 takes no part.
    split->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it by hand to reach the window's handler.
    emit split->activated(2);
    test->setCurrentIndex(0);
    emit test->activated(0);
    EXPECT_TRUE(form.TabSet1->isEnabled());
    EXPECT_TRUE(form.GroupBox7->isVisibleTo(&form));
    // Cases 1 to 3 have g = 1. Cases 4, 5, 6 and 8 have g = 2, and case 7 with g = 3 is left out,
    // which gives 3 and 4.
    EXPECT_EQ(form.Result().n1, 3);
    EXPECT_EQ(form.Result().n2, 4);  // the unselected case too
    // One less than the smaller group: 3 - 1 = 2.
    EXPECT_EQ(form.Result().dfu, 2);
    EXPECT_EQ(Text(form.Label30), "3");
    EXPECT_EQ(Text(form.Label8), "4");
    EXPECT_EQ(Text(form.Label1), "The group is dived by up by the variable g. The test variable is x1");
    form.TabSet1->setCurrentIndex(1);
    EXPECT_EQ(form.Notebook1->currentIndex(), 1);

    AnswerOutput();
    EXPECT_TRUE(form.Command(Twilcrangform::Output));
    EXPECT_EQ(printselform->Memo1->Lines, form.OutputLines());
    EXPECT_EQ(printselform->Memo1->Lines[3], "Wilcoxon rank sum test");
    // An id that the switch does not know is reported as not handled.
    EXPECT_FALSE(form.Command(1028));
    EXPECT_TRUE(form.Command(Twilcrangform::Recompute));
}

// Covers a split variable without labels, where the user types the bounds of the two groups, first
// accepting the dialog and then cancelling it.
TEST_F(RankWindows, IndependentWindowBoundsDialog) {
    Twilcrangform form;
    QComboBox* split = form.ComboBox2;
    // s is not labelled: the bounds dialog opens with its minimum, the midpoint twice, its maximum.
    std::string shown;
    OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tsplitsform*>(w);
        ASSERT_NE(d, nullptr);
        shown = d->Edit1->text().toStdString() + " " + d->Edit2->text().toStdString() + " " +
                d->Edit4->text().toStdString();
        // The groups are entered as 1 to 4 and 4 to 8, sharing the bound 4 to show which group
        // takes a value lying on it. The upper end 8 brings in the unselected case, whose s is 8.
        d->Edit1->setText("1");
        d->Edit2->setText("4");
        d->Edit3->setText("4");
        d->Edit4->setText("8");
        d->OKBtn->click();
    });
    split->setCurrentIndex(3);
    emit split->activated(3);
    // The eighth case is unselected, so the maximum is 7 and the midpoint is (1 + 7) / 2 = 4.
    EXPECT_EQ(shown, "1 4 7");  // the summary is of the selected cases
    EXPECT_EQ(form.Bounds().hi1, 4);
    form.ComboBox3->setCurrentIndex(0);
    emit form.ComboBox3->activated(0);
    EXPECT_EQ(form.Result().n1, 3);  // s = 1, 2, 3; s = 4 goes to group 2
    EXPECT_EQ(form.Result().n2, 5);
    EXPECT_EQ(form.Result().dfu, 2);

    // Cancel keeps the split and puts the combo box back on it.
    OnNextModal([](QWidget* w) { qobject_cast<Tsplitsform*>(w)->CancelBtn->click(); });
    split->setCurrentIndex(1);
    emit split->activated(1);
    // Index 1 was picked, but the accepted split is still s, at index 3.
    EXPECT_EQ(split->currentIndex(), 3);
    EXPECT_EQ(form.Bounds().hi1, 4);
    EXPECT_TRUE(form.Command(Twilcrangform::CloseWindow));
}

// Uses x1 and s, so the pairs include the unselected case and number 8. The memo's text is
// compared before and after the keys, and then line by line with what the output dialog receives.
TEST_F(RankWindows, RankCorrelationReportAndMemo) {
    Trhotauform form;
    form.SetVariables(&Var(0), &Var(3));
    form.prepareform();
    const QStringList lines = form.Memo1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0].toStdString(), "Kendall's tau and Spearman's rho");
    EXPECT_EQ(lines[2].toStdString(), "The number of pairs is 8");
    EXPECT_EQ(lines[4].toStdString(), "The variables are   x1 and s");
    // Every key is swallowed.
    const QString before = form.Memo1->toPlainText();
    QTest::keyClicks(form.Memo1, "abc");
    QTest::keyClick(form.Memo1, Qt::Key_Delete);
    QTest::keyClick(form.Memo1, Qt::Key_Backspace);
    EXPECT_EQ(form.Memo1->toPlainText(), before);

    AnswerOutput();
    form.bitbtn4->click();
    std::vector<std::string> expected;
    for (const QString& l : lines) expected.push_back(l.toStdString());
    EXPECT_EQ(printselform->Memo1->Lines, expected);
}

// The openers show their window modally, computed for the variables given.
TEST_F(RankWindows, OpenersShowTheirWindows) {
    std::vector<std::string> seen;
    // The openers create their windows as locals and return nothing, so the window can be
    // inspected only while it is modal. The callback records the title and one computed line, then
    // accepts so that the opener returns. It serves one window, hence a new call before each
    // opener.
    auto answer = [&] {
        OnNextModal([&](QWidget* w) {
            std::string first;
            if (auto* p = qobject_cast<Twilctekform*>(w)) first = Text(p->Label1);
            if (auto* r = qobject_cast<Trhotauform*>(w)) first = r->ReportLines()[2];
            seen.push_back(w->windowTitle().toStdString() + "|" + first);
            qobject_cast<QDialog*>(w)->accept();
        });
    };
    answer();
    ShowPairedComparison(nullptr, &Var(0), &Var(1));
    answer();
    ShowRankCorrelation(nullptr, &Var(0), &Var(3));
    answer();
    OpenIndependentSamples(nullptr);
    // The independent window matches neither cast, so nothing follows its bar.
    const std::vector<std::string> expected{"Paired comparison (t-test+)|The number of pairs is 8",
                                            "Kendall's tau and Spearman's rho|The number of pairs is 8",
                                            "Independent samples|"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace stats
