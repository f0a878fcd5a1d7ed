// The discriminant-analysis window through its controls: a two-label divider without the bounds
// dialog, bounds from the dialog and its Cancel, the variable dialog with its minimum of one, the
// tabs refused before a computation, the failure line, and the output with the scores.
#include "stats/analysis/ui/discform.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsform.h"
#include "stats/choice/veelvarform.h"
#include "stats/math/variableops.h"
#include "stats/output/outputforms.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace discform_test {

using namespace analysistest;

std::string S(const QString& s) { return codec::FromQString(s); }

class DiscriminantWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        CurrentDataSet = NumericSet({{"x", {1, 2, 3, 2, 4, 5, 6, 5, 7}}, {"y", {2, 1, 3, 3, 5, 4, 6, 7, 5}},
                                     {"r", {1, 1.5, 1, 1.2, 2, 2.5, 3, 2.2, 3}}});
        auto g = tvariabele::Create("g", KindLabels);
        for (int v : {1, 2}) {
            auto l = tlabelrec::Create();
            l->value = v;
            l->text = v == 1 ? "one" : "two";
            g->labels().Add(std::move(l));
        }
        // g takes its values through the data set's own variable list.
        auto list = tvarlist::CreateCopy(*CurrentDataSet->variables);
        list->Add(std::move(g));
        LayoutCaseRecord(*list);
        TakeOverVariables(*CurrentDataSet, std::move(list), true);
        const int values[] = {1, 1, 1, 1, 2, 2, 2, 2, 2};
        for (int i = 0; i < 9; ++i) {
            tgegrecord h;
            h.intvalue = values[i];
            SetCaseValue(*CurrentDataSet, Var(3), (*CurrentDataSet->cases)[i], h);
        }
    }
    void TearDown() override
    {
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }
    int Index(Tdiscform& w, const char* name) { return w.ComboBox2->findText(QString::fromLatin1(name)); }

    common::trecordingsink sink;
    tinstelobject profile;
    toutputforms outputs;
    tchoiceforms shared;
};

TEST_F(DiscriminantWindow, LabelDividerVariablesTabsAndOutput)
{
    Tdiscform w;
    w.FillDividers();
    ASSERT_EQ(w.ComboBox2->count(), 4);
    // Before anything is chosen the scores page is refused.
    w.TabSet1Click(1);
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);
    EXPECT_EQ(w.TabSet1->currentIndex(), 0);

    // A divider with the two labels 1 and 2: no bounds dialog.
    w.ComboBox2->setCurrentIndex(Index(w, "g"));
    w.ComboBox2Change(Index(w, "g"));
    EXPECT_EQ(w.analysis.low1, 1);
    EXPECT_EQ(w.analysis.high2, 3);
    EXPECT_FALSE(w.analysis.computed);  // no variables yet

    testsupport::OnNextModal([&](QWidget* d) {
        auto* dialog = qobject_cast<Tveelvarform*>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(S(dialog->windowTitle()), "Discriminant analysis");
        EXPECT_EQ(dialog->minimum, 1);
        dialog->SrcList->setCurrentRow(0);  // x
        dialog->IncludeBtn->click();
        ASSERT_TRUE(dialog->OKBtn->isEnabled());
        dialog->SrcList->setCurrentRow(0);  // y
        dialog->IncludeBtn->click();
        dialog->OKBtn->click();
    });
    w.Button2->click();
    ASSERT_TRUE(w.analysis.computed);
    EXPECT_EQ(w.analysis.size1, 4);
    EXPECT_EQ(w.analysis.size2, 5);
    EXPECT_EQ(w.Memo1->toPlainText().count(QLatin1Char('\n')), 1);
    w.TabSet1Click(1);
    EXPECT_EQ(w.Notebook1->currentIndex(), 1);
    ASSERT_EQ(w.DrawGrid1->rowCount(), 10);
    EXPECT_EQ(S(w.DrawGrid1->item(9, 2)->text()), "4");
    EXPECT_EQ(S(w.DrawGrid1->item(9, 3)->text()), "5");
    EXPECT_EQ(S(w.DrawGrid1->item(0, 1)->text()), "Weight");
    if (const char* dir = std::getenv("DISCRIMINANT_SHOT_DIR")) {
        w.show();
        w.grab().save(QString::fromUtf8(dir) + "/scores.png");
    }
    OutputTarget = 2;
    w.SendOutput();
    const std::string text = S(QGuiApplication::clipboard()->text());
    EXPECT_EQ(text.substr(0, 37), "The group is divided on variable  g\r\n");
    EXPECT_NE(text.find("Record\tWeight\tgroup 1\tgroup2\r\n1\t"), std::string::npos);
}

TEST_F(DiscriminantWindow, BoundsDialogCancelAndFailure)
{
    Tdiscform w;
    w.FillDividers();
    w.SetVariables({&Var(0), &Var(1)});
    w.ComboBox2->setCurrentIndex(Index(w, "g"));
    w.ComboBox2Change(Index(w, "g"));
    ASSERT_TRUE(w.analysis.computed);

    // r has no labels: the bounds dialog proposes its range; Cancel keeps g in force and shown.
    testsupport::OnNextModal([&](QWidget* d) {
        auto* bounds = qobject_cast<Tsplitsform*>(d);
        ASSERT_NE(bounds, nullptr);
        EXPECT_EQ(S(bounds->windowTitle()), "Dividing variable r");
        EXPECT_EQ(S(bounds->Edit1->text()), "1");
        EXPECT_EQ(S(bounds->Edit4->text()), "3");
        bounds->CancelBtn->click();
    });
    w.ComboBox2->setCurrentIndex(Index(w, "r"));
    w.ComboBox2Change(Index(w, "r"));
    EXPECT_EQ(S(w.ComboBox2->currentText()), "g");
    EXPECT_EQ(w.analysis.divider, &Var(3));

    // OK with 1 .. 2 and 2 .. 3: 2 lies in group 2's range, 3 (the maximum) is included.
    testsupport::OnNextModal([&](QWidget* d) {
        auto* bounds = qobject_cast<Tsplitsform*>(d);
        ASSERT_NE(bounds, nullptr);
        bounds->Edit1->setText("1");
        bounds->Edit2->setText("2");
        bounds->Edit3->setText("2");
        bounds->Edit4->setText("3");
        bounds->OKBtn->click();
    });
    w.ComboBox2Change(Index(w, "r"));
    ASSERT_TRUE(w.analysis.computed);
    EXPECT_EQ(w.analysis.size1, 4);
    EXPECT_EQ(w.analysis.size2, 5);
    EXPECT_EQ(S(w.ComboBox2->currentText()), "r");

    // A variable constant within the groups: no weights, the failure line, tabs refused.
    auto flat = tvarlist::CreateCopy(*CurrentDataSet->variables);
    auto k = tvariabele::Create("k", KindReal);
    flat->Add(std::move(k));
    LayoutCaseRecord(*flat);
    TakeOverVariables(*CurrentDataSet, std::move(flat), true);
    for (tpersoon& c : *CurrentDataSet->cases) {
        tgegrecord h;
        h.realvalue = 4;
        SetCaseValue(*CurrentDataSet, Var(4), c, h);
    }
    w.SetVariables({&Var(0), &Var(4)});
    EXPECT_FALSE(w.analysis.computed);
    EXPECT_EQ(S(w.Memo1->toPlainText()), "Berekeningen niet gelukt");
    w.TabSet1Click(1);
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);
}

}  // namespace discform_test
}  // namespace stats
