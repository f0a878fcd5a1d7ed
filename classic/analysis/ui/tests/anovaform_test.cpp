// The Classic analysis-of-variance window driven through its controls: degrees of freedom over
// the filled classes, the empty class's row, the refused tab change, both text outputs, the graph,
// "..." where nothing can be computed, |K| in the probability line, and the grouping put back on
// closing.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "classic/analysis/ui/anovaform.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/app/settings.h"
#include "stats/draw/drawing.h"
#include "stats/math/division.h"
#include "stats/output/outputforms.h"
#include "stats/output/printbmpform.h"
#include "stats/output/printselform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modalof.h"

using namespace analysistest;
using classic::TANOVAform;

namespace {

// Each test gets its own data set through the CurrentDataSet global. The windows are locals of the
// test bodies, so they are gone before TearDown replaces the set they point into.
class ClassicAnovaWindow : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::move(CurrentDataSet);
        CurrentProfile = &profile;
    }
    void TearDown() override {
        CurrentDataSet = std::move(saved_);
        // The pointer refers to a member of this fixture, so it must not outlive the test.
        CurrentProfile = nullptr;
    }
    // y over four classes of g; class 2 holds no observation.
    void FourClasses(bool equal = false) {
        // The remainder of i by 3 picks the class: 0 and 1 get 7 cases each and remainder 2 gives
        // g = 3 with 6 cases, so g = 2 never occurs. For i = 5, y is 35 % 11 + 2 * 2 = 6. With
        // equal set, y is 4 throughout and nothing varies within or between classes.
        std::vector<double> ys, gs;
        for (int i = 0; i < 20; ++i) {
            ys.push_back(equal ? 4 : (i * 7) % 11 + (i % 3) * 2);
            gs.push_back(i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 3);
        }
        CurrentDataSet = NumericSet({{"y", ys}, {"g", gs}});
        ApplyDivision(*CurrentDataSet, UnitClasses(*CurrentDataSet, (*CurrentDataSet->variables)[1], 4), nullptr);
    }
    std::unique_ptr<TANOVAform> Open(bool choose = true) {
        auto w = std::make_unique<TANOVAform>();
        w->FillVariableLists();
        if (choose) {
            w->ComboBox3->setCurrentIndex(w->ComboBox3->findText(QStringLiteral("y")));
            // A programmatic setCurrentIndex emits no activated signal, so the handler is called
            // here and the choice takes effect however the combo box is connected.
            w->ComboBox3Change();
        }
        // Checks such as isVisible on a child need the window itself shown.
        w->show();
        QApplication::processEvents();
        return w;
    }
    std::vector<std::string> Output(TANOVAform& w) {
        // Registered before the click, because the click does not return until the modal dialog is
        // closed. The result is a copy of the memo's lines, so later output cannot change it.
        testsupport::OnNextModalOf<Tprintselform>([](Tprintselform& p) {
            p.RadioItem(2)->click();
            p.accept();
        });
        w.BitBtn4->click();
        return printselform->Memo1->Lines;
    }

    tinstelobject profile;
    common::trecordingsink sink;
    toutputforms outputforms;
    std::unique_ptr<tsetup> saved_;
};

// Cells are separated by tabs, so an empty cell still counts: "2\t\t0" has three.
size_t Cells(const std::string& line) { return size_t(std::count(line.begin(), line.end(), '\t')) + 1; }

TEST_F(ClassicAnovaWindow, TheEmptyClassKeepsItsRowButNotItsDegreeOfFreedom) {
    FourClasses();
    auto w = Open();
    EXPECT_TRUE(w->TabSet1->isEnabled());
    EXPECT_EQ(w->Label1->text(), "ANOVA table for variable  y");
    // Three of the four classes hold cases: 3 - 1 = 2 between classes, 20 - 3 = 17 within, 19 in
    // total. Counting the empty class would give 3 and 16.
    EXPECT_EQ(w->geefcel(1, 1), "2");
    EXPECT_EQ(w->geefcel(1, 2), "17");
    EXPECT_EQ(w->geefcel(1, 3), "19");
    // A header row and four classes; the class with index 2 is therefore in row 3.
    EXPECT_EQ(w->DrawGrid2->RowCount(), 5);
    EXPECT_EQ(w->geefcel2(0, 3), "2");  // the empty class's name
    EXPECT_EQ(w->geefcel2(1, 3), "");
    EXPECT_EQ(w->geefcel2(2, 3), "0");
    EXPECT_NE(w->geefcel2(1, 1), "");
    EXPECT_TRUE(w->Label3->text().contains(QStringLiteral("chi-square distribution with  2 degrees of freedom")));
    EXPECT_TRUE(w->StringGrid1->isVisible());
    EXPECT_EQ(w->StringGrid1->Cells(0, 0), "Number");
    EXPECT_EQ(w->StringGrid1->Cells(1, 0), "Name class");
    EXPECT_EQ(w->StringGrid1->Cells(0, 4), "   4");
    EXPECT_EQ(w->DrawGrid1->LeftCol(), 0);
    EXPECT_EQ(w->DrawGrid2->LeftCol(), 0);

    // The graph: dots, class means and their green lines on the button face.
    w->TabSet1->setCurrentIndex(2);
    EXPECT_EQ(w->Notebook1->currentIndex(), 2);
    ASSERT_TRUE(w->tekenanova());
    const QImage img = stats::ChartBitmap().Image();
    // Pixels must match a colour exactly to be counted. The thresholds are low bounds that only
    // show something was drawn in it.
    int green = 0, blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            green += p == qRgb(0, 128, 0);
            blue += p == qRgb(0, 0, 255);
        }
    EXPECT_GT(green, 20);
    EXPECT_GT(blue, 10);
}

TEST_F(ClassicAnovaWindow, ATabChangeWithoutAVariableOrAGroupingBeepsAndStays) {
    FourClasses();
    auto w = Open(false);
    EXPECT_FALSE(w->TabSet1->isEnabled());
    // A disabled tab bar blocks the user but not setCurrentIndex, so this reaches the refusal
    // itself. Going back to page 0 must not add a second beep.
    w->TabSet1->setCurrentIndex(1);
    EXPECT_EQ(w->TabSet1->currentIndex(), 0);
    EXPECT_EQ(w->Notebook1->currentIndex(), 0);
    EXPECT_EQ(w->BeepCount(), 1);
    // Output does nothing either.
    printselform->Memo1->Clear();
    // No handler for a modal dialog is set up: if one opened here, nothing in the test would close
    // it.
    w->BitBtn4->click();
    EXPECT_TRUE(printselform->Memo1->Lines.empty());
    // The window holds a pointer to a variable of the current set, and the next assignment to
    // CurrentDataSet destroys that set, so the window has to go first.
    w.reset();

    // A variable but no grouping: the same.
    CurrentDataSet = NumericSet({{"y", {1, 2, 3, 4, 5, 6}}, {"g", {0, 0, 1, 1, 2, 2}}});
    w = Open();
    // Without this precondition the refusal below would not show that the missing grouping causes
    // it.
    ASSERT_FALSE(CurrentDataSet->grouped);
    w->TabSet1->setCurrentIndex(1);
    EXPECT_EQ(w->TabSet1->currentIndex(), 0);
    EXPECT_EQ(w->Notebook1->currentIndex(), 0);
    EXPECT_EQ(w->BeepCount(), 1);
    EXPECT_FALSE(w->TabSet1->isEnabled());
}

TEST_F(ClassicAnovaWindow, TheTextOutputHoldsBothTablesFromEitherTablePage) {
    FourClasses();
    auto w = Open();
    for (int page : {0, 1}) {
        w->TabSet1->setCurrentIndex(page);
        const auto lines = Output(*w);
        // The 18 lines put the first table at 3 to 6, the second at 9 to 13 and the three lines
        // about K at 15 to 17. Other indexes here and in the Ctrl+C test rest on this layout.
        ASSERT_EQ(lines.size(), 2u + 1 + 4 + 1 + 1 + 5 + 1 + 3) << page;
        EXPECT_EQ(lines[0], "Analysis of Variance and Kruskall-Wallis");
        EXPECT_EQ(lines[2], "ANOVA table for variable  y");
        for (size_t i = 3; i < 7; ++i) EXPECT_EQ(Cells(lines[i]), 6u) << lines[i];
        EXPECT_EQ(lines[3], "Source\tdf\tSum of squares\tMean square\tF\tp-value");
        EXPECT_EQ(lines[8], "Kruskal-Wallis");
        for (size_t i = 9; i < 14; ++i) EXPECT_EQ(Cells(lines[i]), 3u) << lines[i];
        EXPECT_EQ(lines[12], "2\t\t0");
        EXPECT_EQ(lines[17].substr(0, 15), "P(chi-square > ");
    }
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Analysis of Variance and Kruskall-Wallis")))
        << QGuiApplication::clipboard()->text().toStdString();
}

// Ctrl+C on either table copies it whole, each row the line the text output writes for it.
TEST_F(ClassicAnovaWindow, CtrlCCopiesEachTableAsTheTextOutputWritesIt) {
    FourClasses();
    auto w = Open();
    // Taken before the copying starts, as the expected text is built from these lines.
    const auto lines = Output(*w);
    struct Case {
        const char* grid;
        size_t first, count;  // its rows among the output's lines
    } cases[] = {{"DrawGrid1", 3, 4}, {"DrawGrid2", 9, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        auto* grid = w->findChild<widgets::TDrawGrid*>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        // Cleared so that a key press that copies nothing cannot pass on text left from the
        // previous step.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        std::string expected;
        // The last row ends in a line break too.
        for (size_t i = c.first; i < c.first + c.count; ++i) expected += lines[i] + "\r\n";
        EXPECT_EQ(codec::FromQString(QGuiApplication::clipboard()->text()), expected);
    }
}

// On the Graph page Output shows the drawn graph in the picture output window, not the tables.
TEST_F(ClassicAnovaWindow, OutputOnTheGraphPageShowsThePicture) {
    FourClasses();
    auto w = Open();
    w->TabSet1->setCurrentIndex(2);
    ASSERT_EQ(w->Notebook1->currentIndex(), 2);
    printselform->Memo1->Clear();
    // The expectations inside the callback run only if the dialog appears; this flag makes a
    // missing dialog fail the test.
    bool shown = false;
    testsupport::OnNextModalOf<Tprintbmpform>([&](Tprintbmpform& p) {
        shown = true;
        EXPECT_TRUE(p.freeresizing);
        // The rectangle's right and bottom edges are inclusive, hence the + 1: a width of 400 runs
        // from 0 to 399.
        EXPECT_EQ(p.sourcerect.Right - p.sourcerect.Left + 1, stats::ChartBitmap().Width());
        EXPECT_EQ(p.sourcerect.Bottom - p.sourcerect.Top + 1, stats::ChartBitmap().Height());
        p.reject();
    });
    w->BitBtn4->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(printselform->Memo1->Lines.empty());
}

TEST_F(ClassicAnovaWindow, EqualValuesShowDotsAndOnlyTheClassNames) {
    FourClasses(true);
    auto w = Open();
    EXPECT_EQ(w->geefcel(2, 1), "0");
    EXPECT_EQ(w->geefcel(2, 2), "0");
    // Both sums of squares are 0, so F would be 0 / 0 and has no p-value either.
    EXPECT_EQ(w->geefcel(4, 1), "...");
    EXPECT_EQ(w->geefcel(5, 1), "...");
    EXPECT_EQ(w->geefcel2(0, 1), "0");
    EXPECT_EQ(w->geefcel2(1, 1), "");
    EXPECT_EQ(w->geefcel2(2, 1), "");
    EXPECT_EQ(w->KLines()[2], "P(chi-square > ...) = ... ");
}

TEST_F(ClassicAnovaWindow, ASlightlyNegativeKIsPrintedAsItsAbsoluteValue) {
    FourClasses();
    auto w = Open();
    // Printed with two decimals this K would read "-0.00".
    w->Analysis().K = -0.001L;
    const std::string line = w->KProbabilityText("P(chi-square > %5.2f)=%5.2f");
    // The 22 characters are 15 up to the number, 5 for " 0.00" and 2 for ")=".
    EXPECT_EQ(line.substr(0, 22), "P(chi-square >  0.00)=") << line;
    EXPECT_EQ(line.find("-0.00"), std::string::npos) << line;
}

TEST_F(ClassicAnovaWindow, ClosingPutsTheGroupingOfTheOpeningBack) {
    FourClasses();
    // A copy, since the titles in the data set are overwritten below.
    const std::vector<std::string> titles = CurrentDataSet->firstgrouping->titles;
    auto w = Open();
    // A grouping chosen in the window stays while it is open.
    CurrentDataSet->firstgrouping->titles = {"a", "b"};
    w->close();
    ASSERT_TRUE(CurrentDataSet->firstgrouping);
    EXPECT_EQ(CurrentDataSet->firstgrouping->titles, titles);
    EXPECT_TRUE(CurrentDataSet->grouped);
    // The classes stored for the cases may belong to the replaced grouping, so they must not count
    // as current after closing.
    EXPECT_FALSE(CurrentDataSet->firstclassesvalid);
}

TEST_F(ClassicAnovaWindow, AClassBeyondTheGroupingDisablesTheTabs) {
    FourClasses();
    auto w = Open();
    ASSERT_TRUE(w->TabSet1->isEnabled());
    // Classes stored for a grouping of more classes than the one in force.
    CurrentDataSet->firstgrouping->titles.resize(2);
    CurrentDataSet->firstclassesvalid = true;
    w->prepareform();
    EXPECT_FALSE(w->TabSet1->isEnabled());
    EXPECT_FALSE(w->tekenanova());
}

}  // namespace
