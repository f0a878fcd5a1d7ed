// The one-way analysis of variance window, driven through its controls offscreen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/analysis/ui/anovaform.h"
#include "stats/choice/groupform.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"
#include "stats/output/richviewform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using testsupport::OnNextModal;

std::string Text(const QLabel* l) { return codec::FromQString(l->text()); }

// A current data set: "x" real (two decimals), "g" labels 1..4 (a b c d), "h" labels 1..2 (p q);
// case i has x = values[i], g = 1 + i mod 4, h = 1 + i mod 2.
class AnovaWindow : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::move(CurrentDataSet);
        CurrentDataSet = NewDataSet();
        tsetup& ds = *CurrentDataSet;
        ds.variables->Add(tvariabele::Create("x", KindReal));
        ds.variables->Add(tvariabele::Create("g", KindLabels));
        ds.variables->Add(tvariabele::Create("h", KindLabels));
        LayoutCaseRecord(*ds.variables);
        ResetBlankCase(ds);
        const char* titles = "abcd";
        for (int i = 0; i < 4; ++i)
            Var(1).labels().Add(std::make_unique<tlabelrec>(tlabelrec{i + 1, std::string(1, titles[i])}));
        Var(2).labels().Add(std::make_unique<tlabelrec>(tlabelrec{1, "p"}));
        Var(2).labels().Add(std::make_unique<tlabelrec>(tlabelrec{2, "q"}));
        const extended values[] = {1, 4, 7, 12, 2, 5, 9, 13, 3, 6, 8, 15, 2.5L, 4.5L, 8.5L, 14};
        for (int i = 0; i < 16; ++i) Add(values[i], 1 + i % 4, 1 + i % 2);
    }
    void TearDown() override {
        form.reset();
        CurrentDataSet = std::move(saved_);
    }
    tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }
    void Add(extended x, int32_t g, int32_t h) {
        tsetup& ds = *CurrentDataSet;
        tpersoon& c = AddCase(ds);
        tgegrecord v;
        v.realvalue = x;
        SetCaseValue(ds, Var(0), c, v);
        v.intvalue = g;
        SetCaseValue(ds, Var(1), c, v);
        v.intvalue = h;
        SetCaseValue(ds, Var(2), c, v);
    }
    // The data set divided by the variable's own grouping (as a division leaves it).
    void Divide(int variable, bool grouped) {
        tsetup& ds = *CurrentDataSet;
        auto g = tindeling::CreateCopy(*Var(variable).grouping);
        g->variable = &Var(variable);
        PrepareGrouping(*g);
        RebuildGrouping(*g);
        ds.firstgrouping = std::move(g);
        ds.grouped = grouped;
        ds.firststatsvalid = false;
    }
    void Open() {
        CurrentDataSet->firststatsvalid = false;
        form = std::make_unique<TANOVAform>();
        form->FillVariableLists();
        form->show();
    }
    // Chooses the item of the list as the user does; for the grouping list the division dialog
    // that opens is answered with OK or Cancel.
    void Choose(QComboBox* box, const char* name, bool ok = true) {
        int i = box->findText(QString::fromLatin1(name));
        ASSERT_GE(i, 0);
        if (box == form->ComboBox2)
            OnNextModal([ok](QWidget* w) {
                auto* d = qobject_cast<Tgroupform*>(w);
                ASSERT_NE(d, nullptr);
                (ok ? d->OKBtn : d->CancelBtn)->click();
            });
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    std::string Cell(int grid, int col, int row) const {
        switch (grid) {
            case 1: return form->geefcel(col, row);
            case 2: return form->geefcel2(col, row);
            case 3: return form->geefcel3(col, row);
            case 4: return form->geefcel4(col, row);
            case 5: return form->geefcel5(col, row);
            default: return form->geefcel6(col, row);
        }
    }

    std::unique_ptr<TANOVAform> form;

private:
    std::unique_ptr<tsetup> saved_;
};

TEST_F(AnovaWindow, OnlyVariablesOpensUntilARunSucceeds) {
    // A grouping that is not in force: its classes show, the grouping variable does not.
    Divide(1, false);
    Open();
    EXPECT_EQ(codec::FromQString(form->windowTitle()), "Analysis of Variance and Kruskall-Wallis");
    EXPECT_EQ(codec::FromQString(form->PageControl1->tabText(4)), "Kruskall-Wallis");
    EXPECT_EQ(form->ComboBox2->currentIndex(), -1);
    EXPECT_TRUE(form->DrawGrid3->isVisible());
    EXPECT_EQ(form->DrawGrid3->RowCount(), 5);
    EXPECT_EQ(form->DrawGrid3->ColCount(), 3);
    form->PageControl1->setCurrentIndex(2);
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(form->PageControl1->isTabEnabled(1));

    Choose(form->ComboBox3, "x");
    EXPECT_FALSE(form->Prepared());
    EXPECT_EQ(form->DrawGrid3->ColCount(), 4);
    Choose(form->ComboBox2, "g");
    ASSERT_TRUE(form->Prepared());
    EXPECT_TRUE(CurrentDataSet->grouped);
    EXPECT_EQ(form->DrawGrid3->RowCount(), 5);
    EXPECT_EQ(form->DrawGrid3->ColCount(), 4);
    // Class a holds 1, 2, 3, 2.5: the dependent mean with the grouping variable's decimals + 2.
    EXPECT_EQ(Cell(3, 0, 0), "Number");
    EXPECT_EQ(Cell(3, 1, 1), "a");
    EXPECT_EQ(Cell(3, 2, 1), "4");
    EXPECT_EQ(Cell(3, 3, 1), "2.13");
    form->PageControl1->setCurrentIndex(3);
    EXPECT_EQ(form->PageControl1->currentIndex(), 3);
    // The pages' grids and texts.
    EXPECT_EQ(Text(form->Label1), "ANOVA table for variable  x");
    EXPECT_EQ(Text(form->Label5), "x");
    EXPECT_EQ(Cell(1, 0, 1), "Between groups");
    EXPECT_EQ(Cell(1, 1, 1), "3");
    EXPECT_EQ(Cell(1, 1, 2), "12");
    EXPECT_EQ(Cell(1, 1, 3), "15");
    EXPECT_EQ(Cell(5, 2, 1), "3");
    EXPECT_EQ(Cell(5, 3, 1), "12");
    EXPECT_EQ(form->DrawGrid4->RowCount(), 7);
    EXPECT_EQ(Cell(4, 0, 1), "a - b");
    EXPECT_EQ(Cell(4, 1, 1), rtl::Format("%.*f", {VariableDecimals(Var(0)) + 2, form->Analysis().pairs[0].difference}));
    EXPECT_EQ(form->DrawGrid6->ColCount(), form->Analysis().subsetcount + 1);
    EXPECT_EQ(Cell(6, 0, 0), "Locate");
    EXPECT_EQ(form->DrawGrid2->RowCount(), 5);
    EXPECT_EQ(Cell(2, 2, 1), "4");
    // Two blanks before the degrees of freedom in the label, one in the output lines.
    EXPECT_NE(Text(form->Label3).find("distribution with  3 degrees of freedom."), std::string::npos);
    EXPECT_EQ(form->KruskalLines()[1],
              "The test statistic K is approximated with a chi-square distribution with 3 degrees of freedom.");
}

TEST_F(AnovaWindow, CancellingTheDivisionKeepsTheGrouping) {
    Divide(1, true);
    Open();
    EXPECT_EQ(form->ComboBox2->currentText(), QStringLiteral("g"));
    Choose(form->ComboBox3, "x");
    ASSERT_TRUE(form->Prepared());
    Choose(form->ComboBox2, "h", false);
    EXPECT_EQ(CurrentDataSet->firstgrouping->variable, &Var(1));
    EXPECT_TRUE(CurrentDataSet->grouped);
    EXPECT_TRUE(form->Prepared());
    EXPECT_EQ(form->ComboBox2->currentText(), QStringLiteral("g"));
}

TEST_F(AnovaWindow, ClosingPutsTheEarlierDivisionBack) {
    for (bool divided : {true, false}) {
        SCOPED_TRACE(divided);
        Divide(1, divided);
        Open();
        Choose(form->ComboBox3, "x");
        Choose(form->ComboBox2, "h");
        ASSERT_TRUE(form->Prepared());
        EXPECT_EQ(form->Analysis().k, 2);
        form->OKBtn->click();
        EXPECT_EQ(CurrentDataSet->grouped, divided);
        // Divided before: its grouping comes back; not divided: the new grouping stays.
        EXPECT_EQ(CurrentDataSet->firstgrouping->variable, divided ? &Var(1) : &Var(2));
        EXPECT_FALSE(CurrentDataSet->firststatsvalid);
        form.reset();
    }
}

TEST_F(AnovaWindow, AnEmptyClassIsNamedOnTheVariablesPage) {
    for (tpersoon& c : *CurrentDataSet->cases)
        if (CaseInteger(Var(1), c) == 3) c.setselected(false);
    Divide(1, true);
    Open();
    Choose(form->ComboBox3, "x");
    EXPECT_FALSE(form->Prepared());
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_EQ(Text(form->LabelEmptyClass), "The class \"c\" has no case with a value of x: the analysis cannot be made.");
    // Output does nothing while the window is not prepared.
    Trichviewform* before = TANOVAform::OutputWindow(false);
    form->BitBtn4->click();
    EXPECT_EQ(TANOVAform::OutputWindow(false), before);
}

TEST_F(AnovaWindow, OutputSendsLinesTablesAndTheGraph) {
    Divide(1, true);
    Open();
    Choose(form->ComboBox3, "x");
    ASSERT_TRUE(form->Prepared());
    form->PageControl1->setCurrentIndex(2);
    form->BitBtn4->click();
    Trichviewform* out = TANOVAform::OutputWindow(false);
    ASSERT_NE(out, nullptr);
    std::vector<std::string> lines = out->DocumentLines(false);
    auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    EXPECT_TRUE(has("Variable  x"));
    EXPECT_TRUE(has("Levene's test voor gelijkheid van varianties"));
    EXPECT_TRUE(has("ANOVA table for variable  x"));
    EXPECT_TRUE(has("Post Hoc"));
    EXPECT_TRUE(has("Subset for alpha = .05"));
    EXPECT_TRUE(has("Kruskal-Wallis"));
    // The table's rows follow its title, a line each, its cells between tabs.
    auto at = std::find(lines.begin(), lines.end(), "ANOVA table for variable  x");
    ASSERT_LT(at + 3, lines.end());
    EXPECT_EQ(at[2], "Source\tdf\tSum of squares\tMean square\tF\tp-value");
    EXPECT_EQ(at[3].rfind("Between groups\t", 0), 0u) << at[3];
    for (const std::string& l : form->KruskalLines()) EXPECT_TRUE(has(l)) << l;
    EXPECT_EQ(form->KruskalLines()[2].back(), ' ');

    // The graph: one blue mean line per class, the dashed grand mean, a dot per case.
    ASSERT_TRUE(form->tekenanova());
    const QImage& img = form->ChartBitmap().Image();
    int bluerows = 0, dashedrows = 0, green = 0;
    for (int y = 0; y < img.height(); ++y) {
        int blue = 0, black = 0, changes = 0;
        bool wasblack = false;
        for (int x = 0; x < img.width(); ++x) {
            QRgb p = img.pixel(x, y) & 0xFFFFFF;
            if (p == 0x0000FF) ++blue;
            if (p == 0x008000) ++green;
            bool isblack = p == 0;
            if (isblack) ++black;
            if (isblack != wasblack) ++changes;
            wasblack = isblack;
        }
        if (blue > 5) ++bluerows;
        // A dashed line: many black runs, long in all.
        if (changes > 10 && black > 60) ++dashedrows;
    }
    EXPECT_EQ(bluerows, 4);
    EXPECT_GE(dashedrows, 1);
    EXPECT_GT(green, 0);
}

// Ctrl+C and Ctrl+Insert on a result grid put its whole table on the clipboard: the heading row,
// then a line per row with the cells as the grid shows them, between tabs.
TEST_F(AnovaWindow, CtrlCOnAResultGridCopiesItsWholeTable) {
    Divide(1, true);
    Open();
    Choose(form->ComboBox3, "x");
    ASSERT_TRUE(form->Prepared());
    form->PageControl1->setCurrentIndex(1);
    auto* grid = form->findChild<widgets::TDrawGrid*>(QStringLiteral("DrawGrid1"));
    ASSERT_NE(grid, nullptr);
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = clip->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5) << clip->text().toStdString();  // four rows and the end
    EXPECT_EQ(lines[0], QStringLiteral("Source\tdf\tSum of squares\tMean square\tF\tp-value"));
    for (int row = 1; row < 4; ++row) {
        const QStringList cells = lines[row].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 6) << lines[row].toStdString();
        for (int col = 0; col < 6; ++col) EXPECT_EQ(codec::FromQString(cells[col]), Cell(1, col, row)) << col << " " << row;
    }
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Between groups\t3\t"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[4].isEmpty());
    clip->clear();
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(clip->text().startsWith(QStringLiteral("Source\tdf\t")));
}

}  // namespace
}  // namespace stats
