// The two-way analysis of variance window, driven through its controls offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

#include "common/messages/messages.h"
#include "common/richview/richviewbase.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/drawgrid.h"
#include "stats/analysis/ui/anova2form.h"
#include "stats/analysis/ui/anovaform.h"
#include "stats/app/globals.h"
#include "stats/choice/groupform.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"
#include "stats/output/richviewform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using testsupport::OnNextModal;

// A current data set of 42 cases: "y" real (one decimal); "r" labels p, q; "c" labels u, v, w;
// "k" labels k1 .. k14. Case i has r = 1 + (i / 3) mod 2 and c = 1 + i mod 3 (seven cases a
// cell), k = 1 + i mod 14 (one case in each cell of k × c).
class Anova2Window : public ::testing::Test {
protected:
    // Puts a fresh data set in the place of the program-wide current one, which is kept in saved_
    // for TearDown to restore.
    void SetUp() override {
        saved_ = std::move(CurrentDataSet);
        CurrentDataSet = NewDataSet();
        tsetup& ds = *CurrentDataSet;
        auto y = tvariabele::Create("y", KindReal);
        y->decimals = 1;
        ds.variables->Add(std::move(y));
        ds.variables->Add(tvariabele::Create("r", KindLabels));
        ds.variables->Add(tvariabele::Create("c", KindLabels));
        ds.variables->Add(tvariabele::Create("k", KindLabels));
        // The record layout depends on the variables, so it is made after the last of them is
        // added and before AddCase makes the first case.
        LayoutCaseRecord(*ds.variables);
        ResetBlankCase(ds);
        Label(1, {"p", "q"});
        Label(2, {"u", "v", "w"});
        std::vector<std::string> k;
        for (int i = 1; i <= 14; ++i) k.push_back(std::string(1, 'k').append(std::to_string(i)));
        Label(3, k);
        for (int i = 0; i < 42; ++i) {
            tpersoon& c = AddCase(ds);
            // The first term scatters the values within a cell, the second adds a column effect
            // and the third a row effect of 2 for q. Case 4 gets 28 mod 11 = 6, plus 0.5, plus 2,
            // so 8.5.
            Set(c, 0, extended((i * 7) % 11) + 0.5L * (i % 3) + 2 * ((i / 3) % 2), 0);
            Set(c, 1, 0, 1 + (i / 3) % 2);
            Set(c, 2, 0, 1 + i % 3);
            Set(c, 3, 0, 1 + i % 14);
        }
    }
    // The form is destroyed while the data set it worked on is still current; only then does the
    // saved one return.
    void TearDown() override {
        form.reset();
        CurrentDataSet = std::move(saved_);
    }
    tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }
    void Label(int v, const std::vector<std::string>& titles) {
        for (size_t i = 0; i < titles.size(); ++i)
            Var(v).labels().Add(std::make_unique<tlabelrec>(tlabelrec{int32_t(i + 1), titles[i]}));
    }
    // Fills both fields of the record: callers pass the real value for y and 0 there for the label
    // variables, whose code goes in the integer field.
    void Set(tpersoon& c, int v, extended x, int32_t i) {
        tgegrecord h;
        h.realvalue = x;
        h.intvalue = i;
        SetCaseValue(*CurrentDataSet, Var(v), c, h);
    }
    // Works on a copy, so the data set can own the result while the variable keeps its own
    // grouping. The copy is tied to the variable before its classes are prepared and rebuilt.
    std::unique_ptr<tindeling> Grouping(int v) {
        auto g = tindeling::CreateCopy(*Var(v).grouping);
        g->variable = &Var(v);
        PrepareGrouping(*g);
        RebuildGrouping(*g);
        return g;
    }
    // The window is really shown because the tests ask isVisible() of its grids, and Qt answers
    // false for any child of a hidden window.
    void Open() {
        form = std::make_unique<Tanova2form>();
        form->FillVariableLists();
        form->vul();
        form->prepareform();
        form->resize(900, 700);
        form->show();
    }
    // Chooses the item as the user does; a grouping list opens "Divide into groups", answered
    // with OK or Cancel.
    void Choose(QComboBox* box, const char* name, bool ok = true) {
        // findText gives -1 for a name that is not in the list, which the assertion stops before
        // it is used as an index.
        int i = box->findText(QString::fromLatin1(name));
        ASSERT_GE(i, 0);
        if (box != form->ComboBox3)
            OnNextModal([ok](QWidget* w) {
                auto* d = qobject_cast<Tgroupform*>(w);
                ASSERT_NE(d, nullptr);
                (ok ? d->OKBtn : d->CancelBtn)->click();
            });
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand. The answer to the dialog has to be arranged before
        // this, as a modal dialog holds up the call until it closes.
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    std::string Selected(const QComboBox* box) const { return codec::FromQString(box->currentText()); }
    void ChooseAll(const char* rows = "r") {
        Choose(form->ComboBox2, rows);
        Choose(form->ComboBox1, "c");
        Choose(form->ComboBox3, "y");
    }

    std::unique_ptr<Tanova2form> form;

private:
    std::unique_ptr<tsetup> saved_;
};

TEST_F(Anova2Window, StartsWithNoGroupingAndGivesTheDivisionBackOnClosing) {
    tsetup& ds = *CurrentDataSet;
    // The data set starts divided by r and k, so that the window has a division to take away on
    // opening and to give back on closing.
    ds.firstgrouping = Grouping(1);
    ds.secondgrouping = Grouping(3);
    ds.grouped = true;
    ds.firststatsvalid = ds.secondstatsvalid = false;
    ComputeGroupStatistics(ds);
    ComputeSubgroupStatistics(ds);
    // The addresses are kept so that the end of the test can tell the same grouping objects from
    // equal copies.
    const tindeling* rows = ds.firstgrouping.get();
    const tindeling* columns = ds.secondgrouping.get();
    Open();
    EXPECT_EQ(codec::FromQString(form->windowTitle()), "ANOVA (Twee factoren)");
    EXPECT_EQ(codec::FromQString(form->OKBtn->text()), "&Sluiten");
    EXPECT_EQ(codec::FromQString(form->BitBtn4->text()), "&Uitvoer");
    EXPECT_EQ(codec::FromQString(form->GroupBox1->title()), "Groepsindeling rijen");
    EXPECT_EQ(codec::FromQString(form->LMDGroupBox1->title()), "Groepsindeling kolommen");
    EXPECT_EQ(codec::FromQString(form->PageControl1->tabText(2)), "ANOVA with interaction");
    for (QComboBox* box : {form->ComboBox1, form->ComboBox2, form->ComboBox3}) {
        EXPECT_EQ(box->count(), 4);
        EXPECT_EQ(box->currentIndex(), -1);
    }
    EXPECT_FALSE(ds.grouped);
    EXPECT_EQ(ds.firstgrouping, nullptr);
    EXPECT_EQ(ds.secondgrouping, nullptr);
    EXPECT_FALSE(form->DrawGrid2->isVisible());
    EXPECT_FALSE(form->BitBtn4->isEnabled());
    // The other pages stay shut until all three are chosen.
    form->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);

    // The column grouping first: the row grouping stays unchosen.
    Choose(form->ComboBox1, "c");
    EXPECT_EQ(Selected(form->ComboBox1), "c");
    EXPECT_EQ(form->ComboBox2->currentIndex(), -1);
    EXPECT_FALSE(ds.grouped);
    EXPECT_EQ(ds.firstgrouping, nullptr);
    ASSERT_NE(ds.secondgrouping, nullptr);
    EXPECT_EQ(ds.secondgrouping->variable, &Var(2));
    EXPECT_TRUE(form->DrawGrid3->isVisible());
    // A heading row and the classes u, v and w. Each class has 42 / 3 = 14 cases, which is the
    // count read from the row of v below.
    EXPECT_EQ(form->DrawGrid3->RowCount(), 4);
    EXPECT_EQ(form->geefcelgrid3(1, 2), "v");
    EXPECT_EQ(form->geefcelgrid3(2, 2), "14");
    Choose(form->ComboBox3, "y");
    // Two of the three choices are made here; the row grouping is still open.
    EXPECT_FALSE(form->ChoicesComplete());
    Choose(form->ComboBox2, "r");
    EXPECT_TRUE(form->ChoicesComplete());
    // Two row classes and a heading give 3 rows. The grid of means also has a total in both
    // directions: 2 + 2 = 4 rows and 3 + 2 = 5 columns.
    EXPECT_EQ(form->DrawGrid2->RowCount(), 3);
    EXPECT_EQ(form->DrawGrid1->RowCount(), 4);
    EXPECT_EQ(form->DrawGrid1->ColCount(), 5);
    EXPECT_TRUE(form->BitBtn4->isEnabled());
    form->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(form->PageControl1->currentIndex(), 1);

    form->OKBtn->click();
    EXPECT_TRUE(ds.grouped);
    EXPECT_EQ(ds.firstgrouping.get(), rows);
    EXPECT_EQ(ds.secondgrouping.get(), columns);
    // The cases' classes are those of the division given back.
    EXPECT_EQ((*ds.cases)[13].firstclass(), 0);
    // Case 13 has k = 1 + 13 = 14, which is class 13 counted from zero. Under the window's own
    // column grouping c it would be 1 + 13 mod 3 = 2, so class 1; the 13 therefore shows that the
    // cases were classed again and not just the pointers put back.
    EXPECT_EQ((*ds.cases)[13].secondclass(), 13);
    EXPECT_EQ(ds.firststats.size(), 2u);
    EXPECT_EQ(ds.secondstats.size(), 14u);
}

TEST_F(Anova2Window, CancelInTheDivisionDialogKeepsThatSlot) {
    Open();
    tsetup& ds = *CurrentDataSet;
    Choose(form->ComboBox2, "r");
    Choose(form->ComboBox1, "c");
    // The list already shows k when the dialog is cancelled, so the form has to put the old name
    // back as well as keep the grouping.
    Choose(form->ComboBox2, "k", false);
    EXPECT_EQ(Selected(form->ComboBox2), "r");
    EXPECT_EQ(ds.firstgrouping->variable, &Var(1));
    EXPECT_TRUE(ds.grouped);
    Choose(form->ComboBox1, "k", false);
    EXPECT_EQ(Selected(form->ComboBox1), "c");
    EXPECT_EQ(ds.secondgrouping->variable, &Var(2));
    // Cancelling for the columns must not touch the row slot either.
    EXPECT_EQ(ds.firstgrouping->variable, &Var(1));
    // Closing drops the window's groupings: the data set had none.
    form->OKBtn->click();
    EXPECT_FALSE(ds.grouped);
    EXPECT_EQ(ds.firstgrouping, nullptr);
    EXPECT_EQ(ds.secondgrouping, nullptr);
    // Case 5 has r = 2 and c = 3, so classes 1 and 2 while the window's division stood. Zero in
    // both shows that its classes were cleared along with the groupings.
    EXPECT_EQ((*ds.cases)[5].firstclass(), 0);
    EXPECT_EQ((*ds.cases)[5].secondclass(), 0);
}

TEST_F(Anova2Window, GridsShowMeansCountsTablesAndEmptyCells) {
    // Cell (q, v) loses its cases.
    for (tpersoon& c : *CurrentDataSet->cases)
        if (CaseInteger(Var(1), c) == 2 && CaseInteger(Var(2), c) == 2) c.setselected(false);
    // The cases are deselected before the window opens, so its first count already leaves them
    // out.
    Open();
    ChooseAll();
    ASSERT_TRUE(form->ChoicesComplete());
    const ttwowayanova& a = form->Analysis();
    // Of the six cells only (q, v) was emptied.
    EXPECT_EQ(a.E, 1);
    EXPECT_EQ(form->geefcelgrid1(0, 0, false), "c");
    EXPECT_EQ(form->geefcelgrid1(0, 0, true), "r");
    EXPECT_EQ(form->geefcelgrid1(2, 0, false), "v");
    EXPECT_EQ(form->geefcelgrid1(4, 0, false), "Total");
    EXPECT_EQ(form->geefcelgrid1(0, 3, false), "Total");
    // The emptied cell shows a star for its mean and a count of 0. The other five keep seven cases
    // each, which makes the total 42 - 7 = 35.
    EXPECT_EQ(form->geefcelgrid1(2, 2, false), "*");
    EXPECT_EQ(form->geefcelgrid1(2, 2, true), "(0)");
    EXPECT_EQ(form->geefcelgrid1(1, 1, true), "(7)");
    EXPECT_EQ(form->geefcelgrid1(4, 3, true), "(35)");
    // Means with the variable's decimals + 2.
    EXPECT_EQ(form->geefcelgrid1(1, 1, false), rtl::Format("%.3f", {a.Cell(0, 0).mean}));
    // With interaction: names, dfs (interaction 2 - 1, error 35 - 6 + 1), four decimals.
    EXPECT_EQ(form->geefcelgrid4(0, 1), "r");
    EXPECT_EQ(form->geefcelgrid4(0, 2), "c");
    EXPECT_EQ(form->geefcelgrid4(0, 3), "Interaction");
    EXPECT_EQ(form->geefcelgrid4(3, 0), "Mean sum of squares");
    // A full 2 × 3 table would give (2 - 1) × (3 - 1) = 2 degrees of freedom, and the empty cell
    // takes one. The error has 35 cases less 5 filled cells, 30, and the total 35 - 1 = 34.
    EXPECT_EQ(form->geefcelgrid4(1, 3), "1");
    EXPECT_EQ(form->geefcelgrid4(1, 4), "30");
    EXPECT_EQ(form->geefcelgrid4(1, 5), "34");
    EXPECT_EQ(form->geefcelgrid4(2, 5), rtl::Format("%.4f", {a.SST}));
    // The error row is the one the other mean squares are divided by, so it has no ratio of its
    // own.
    EXPECT_EQ(form->geefcelgrid4(4, 4), "");
    EXPECT_EQ(form->geefcelgrid4(5, 3), rtl::Format("%.4f", {a.interaction.pinteraction}));
    EXPECT_EQ(form->geefcelgrid5(0, 3), "Error");
    // Without the interaction term its one degree of freedom joins the error: 30 + 1 = 31.
    EXPECT_EQ(form->geefcelgrid5(1, 3), "31");
    EXPECT_EQ(form->geefcelgrid5(0, 4), "Total");
    // Levene's test compares the five filled cells, so it has 5 - 1 = 4 and 35 - 5 = 30 degrees of
    // freedom.
    EXPECT_EQ(form->geefcel6(2, 1), "4");
    EXPECT_EQ(form->geefcel6(3, 1), "30");
    EXPECT_EQ(form->geefcel7(0, 0), "Levene statistic");

    // One case a cell (k × c): no error df with interaction, dots where it divides.
    Choose(form->ComboBox2, "k");
    ASSERT_TRUE(form->ChoicesComplete());
    // 14 × 3 = 42 cells for 42 cases leave 42 - 42 = 0. The error mean square would divide by that
    // zero and the ratios by that mean square, so both show dots.
    EXPECT_EQ(form->geefcelgrid4(1, 4), "0");
    EXPECT_EQ(form->geefcelgrid4(3, 4), "...");
    EXPECT_EQ(form->geefcelgrid4(4, 1), "...");
    EXPECT_EQ(form->geefcel6(0, 1), "...");
    EXPECT_EQ(form->geefcel6(1, 1), "...");
}

// The cases of w stay selected and keep their label; only y is missing. The class therefore still
// exists in the division but has nothing to analyse.
TEST_F(Anova2Window, AnEmptyClassLeavesOnlyTheHeaders) {
    // Class w has no case with a value of y.
    for (tpersoon& c : *CurrentDataSet->cases)
        if (CaseInteger(Var(2), c) == 3) Set(c, 0, MissingReal, 0);
    // Made before the window opens, so that it is in place when the choices bring up the message.
    common::trecordingsink sink;
    Open();
    ChooseAll();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Empty columns");
    // Only the heading row is left. The table of results keeps its names too, but its figures are
    // blank.
    EXPECT_EQ(form->DrawGrid1->RowCount(), 1);
    EXPECT_FALSE(form->BitBtn4->isEnabled());
    EXPECT_EQ(form->geefcelgrid4(0, 1), "r");
    EXPECT_EQ(form->geefcelgrid4(1, 1), "");
    EXPECT_EQ(form->geefcel6(0, 1), "");
    EXPECT_FALSE(form->tekenmeans(true, 400, 300));
}

// Pixels of the colour in the image.
int Count(const QImage& img, canvas::TColor colour) {
    // The colour is rebuilt as a QRgb from its three channels, and the alpha byte is masked off
    // here and in the loop. Only exact matches count, so blended pixels at the edge of a line are
    // left out.
    const QRgb want = qRgb(canvas::GetRValue(colour), canvas::GetGValue(colour), canvas::GetBValue(colour)) & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == want;
    return n;
}

TEST_F(Anova2Window, SwitchFlipsTheChartAndFourteenLinesDraw) {
    Open();
    ChooseAll();
    ASSERT_TRUE(form->ChoicesComplete());
    // Lines per row: two coloured lines (blue, fuchsia) across the three columns.
    ASSERT_TRUE(form->tekenmeans(true, 600, 400));
    // A deep copy is needed because the next tekenmeans draws on the same bitmap, and this picture
    // is compared again at the end.
    const QImage rows = form->ChartBitmap().Image().copy();
    EXPECT_GT(Count(rows, GroupColour(1)), 200);
    EXPECT_GT(Count(rows, GroupColour(2)), 200);
    EXPECT_EQ(Count(rows, GroupColour(3)), 0);
    // Lines per column: black lines; the markers take the row colours.
    form->Button1->click();
    EXPECT_FALSE(form->LinesPerRow());
    ASSERT_TRUE(form->tekenmeans(true, 600, 400));
    const QImage columns = form->ChartBitmap().Image().copy();
    EXPECT_GT(Count(columns, GroupColour(1)), 0);
    // The same bound of 200 that the coloured lines exceeded above separates lines from markers:
    // markers alone leave some pixels of the colour, but fewer.
    EXPECT_LT(Count(columns, GroupColour(1)), 200);
    EXPECT_NE(rows, columns);
    form->Button2->click();
    EXPECT_TRUE(form->LinesPerRow());
    ASSERT_TRUE(form->tekenmeans(true, 600, 400));
    // Back at lines per row the chart must equal the first one pixel for pixel, so switching
    // leaves no trace in the drawing.
    EXPECT_EQ(form->ChartBitmap().Image(), rows);

    // Fourteen row classes: line 13 takes colour 0 (red), line 14 colour 1 again.
    Choose(form->ComboBox2, "k");
    ASSERT_TRUE(form->tekenmeans(false, 800, 500));
    EXPECT_GT(Count(form->ChartBitmap().Image(), GroupColour(0)), 100);
}

TEST_F(Anova2Window, OutputSendsTheMeansBothTablesAndBothCharts) {
    Open();
    ChooseAll();
    ASSERT_TRUE(form->ChoicesComplete());
    // The output window is shared and may already hold pictures from earlier output. Passing false
    // asks for it without making one, so null is a normal answer here.
    Trichviewform* before = TANOVAform::OutputWindow(false);
    int picturesbefore = 0;
    auto pictures = [](Trichviewform* out) {
        int n = 0;
        // A picture stands in the text as a fragment whose character format is an image format, so
        // the fragments of every block are walked.
        for (QTextBlock b = out->editor->Doc()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) n += it.fragment().charFormat().isImageFormat();
        return n;
    };
    if (before) picturesbefore = pictures(before);
    form->BitBtn4->click();
    Trichviewform* out = TANOVAform::OutputWindow(false);
    ASSERT_NE(out, nullptr);
    std::vector<std::string> lines = out->DocumentLines(false);
    // A line is a paragraph or a table row, its cells between tabs: counted by its first cell.
    auto count = [&](const std::string& s) {
        // Asking for the whole line, or for s followed by a tab, keeps longer first cells out: a
        // cell reading "Levene statistic" would not count for "Levene".
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l == s || l.rfind(s + "\t", 0) == 0; });
    };
    EXPECT_EQ(count("Variable  y"), 1);
    EXPECT_EQ(count("Means"), 1);
    EXPECT_EQ(count("ANOVA with interaction"), 1);
    EXPECT_EQ(count("ANOVA without interaction"), 1);
    EXPECT_EQ(count("Levene's test for equality of variances"), 2);
    EXPECT_EQ(count("Levene statistic"), 2);
    // Of the two ANOVA tables only the one with interaction has this row, while the Levene lines
    // above are expected twice.
    EXPECT_EQ(count("Interaction"), 1);
    EXPECT_EQ(count("c / r"), 1);
    // Compared as a difference, so pictures already in the shared window do not count; the two new
    // ones are the charts.
    EXPECT_EQ(pictures(out) - picturesbefore, 2);
}

}  // namespace
}  // namespace stats
