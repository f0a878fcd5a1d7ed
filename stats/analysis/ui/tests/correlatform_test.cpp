// The correlation-matrix window through its controls: the grid with its yellow diagonal, the
// grid hidden after too few cases, the reliability page at its tab, the arithmetic refusal, and
// the output of each page.
#include "stats/analysis/ui/correlatform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "testsupport/qtapp.h"

namespace stats {
namespace {

using namespace analysistest;

// Drives the correlation window by calling its steps and sending key presses, then reads the
// results back from its widgets, the clipboard and the recorded messages. A test chooses variables
// with All, lets maakuitvoer compute and fill the matrix, and then turns to the reliability page
// or to output. The window works on the global CurrentDataSet, so the data must be set before the
// variables are chosen. Texts from the widgets pass through S, which allows comparison with the
// program's own strings.
std::string S(const QString& s) { return codec::FromQString(s); }

class CorrelationWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        CurrentDataSet = NumericSet({{"a", {4, 5, 3, 4, 2, 5, 4, 3}}, {"b", {3, 5, 4, 4, 2, 4, 5, 2}},
                                     {"c", {4, 4, 2, 5, 1, 5, 3, 3}}});
    }
    void TearDown() override
    {
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    // The pointers lead into the variable list of CurrentDataSet, so they have to be fetched again
    // after that set is replaced.
    std::vector<tvariabele*> All()
    {
        std::vector<tvariabele*> v;
        for (int i = 0; i < CurrentDataSet->variables->Count(); ++i) v.push_back(&(*CurrentDataSet->variables)[i]);
        return v;
    }
    // The sink is handed to nobody: while it exists it catches the messages a window would show,
    // and it keeps them for the whole test.
    common::trecordingsink sink;
    tinstelobject profile;
    toutputforms outputs;
};

TEST_F(CorrelationWindow, GridReliabilityPageAndOutput)
{
    Tcorrelatform w;
    w.SetVariables(All());
    w.maakuitvoer();
    w.show();
    // isVisible is true only when the window itself is shown as well, hence the show before it.
    ASSERT_TRUE(w.DrawGrid1->isVisible());
    ASSERT_EQ(w.DrawGrid1->rowCount(), 4);
    ASSERT_EQ(w.DrawGrid1->columnCount(), 4);
    // Row 0 and column 0 hold the variable names, so the diagonal of correlations starts at 1.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(S(w.DrawGrid1->item(i, i)->text()), "1");
        EXPECT_EQ(w.DrawGrid1->item(i, i)->background().color(), QColor(Qt::yellow));
    }
    EXPECT_NE(w.DrawGrid1->item(1, 2)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(S(w.DrawGrid1->item(0, 1)->text()), "a");
    for (int col = 0; col < 4; ++col) EXPECT_GE(w.DrawGrid1->columnWidth(col), 80);
    if (const char* dir = std::getenv("CORRELATION_SHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/matrix.png");

    // The matrix page to the clipboard: its lines joined by tabs.
    OutputTarget = 2;
    w.SendOutput(2);
    // The empty corner cell gives the leading tab; three tabs, three names and the line end are
    // the 8 characters compared.
    EXPECT_EQ(S(QGuiApplication::clipboard()->text()).substr(0, 8), "\ta\tb\tc\r\n");

    w.TabSet1Click(1);
    EXPECT_EQ(w.Notebook1->currentIndex(), 1);
    EXPECT_EQ(S(w.Label2->text()), w.correlation.AlphaLine());
    EXPECT_EQ(S(w.Label2->text()).substr(0, 6), "ALPHA ");
    ASSERT_EQ(w.ListBox1->count(), 3);
    // The list counts from 0 and RemovedAlphaText from 1. The name is set right in 15 places with
    // two spaces after it.
    EXPECT_EQ(S(w.ListBox1->item(0)->text()), rtl::Format("%15s  ", {std::string("a")}) + w.correlation.RemovedAlphaText(1));
    EXPECT_GT(w.labelcolumn, 20);
    if (const char* dir = std::getenv("CORRELATION_SHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/alpha.png");
    // The same call now sends the reliability page, because output follows the page in view. There
    // a tab comes after the name in place of the padding.
    w.SendOutput(2);
    const std::string text = S(QGuiApplication::clipboard()->text());
    EXPECT_NE(text.find("Confidence analysis\r\nALPHA "), std::string::npos);
    EXPECT_NE(text.find("Alpha if variable is removed\r\na\t"), std::string::npos);
    EXPECT_TRUE(sink.messages.empty());
}

// Ctrl+C on the matrix copies the block the selection spans, a line per row, where Qt alone
// would copy the current cell; Ctrl+A first takes the whole matrix. Nothing selected copies
// nothing.
TEST_F(CorrelationWindow, CtrlCCopiesTheSelectedBlockOfTheMatrix)
{
    Tcorrelatform w;
    w.SetVariables(All());
    w.maakuitvoer();
    w.show();
    QTableWidget* grid = w.DrawGrid1;
    QClipboard* clip = QGuiApplication::clipboard();
    auto cell = [&](int row, int col) { return grid->item(row, col)->text(); };
    grid->setFocus();
    // The range reads top, left, bottom, right: the four cells of a and b.
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), cell(1, 1) + "\t" + cell(1, 2) + "\r\n" + cell(2, 1) + "\t" + cell(2, 2) + "\r\n");
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    const QStringList lines = clip->text().split(QStringLiteral("\r\n"));
    // Four rows that each end in a line break split into five parts, the last one empty.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("\ta\tb\tc"));
    EXPECT_EQ(lines[3].split('\t').size(), 4);
    EXPECT_EQ(lines[3].split('\t')[3], QStringLiteral("1"));
    // With nothing selected the matrix has no block to copy and copies whole.
    grid->clearSelection();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text().split(QStringLiteral("\r\n")), lines);
}

TEST_F(CorrelationWindow, TooFewCasesHideTheGridAndAFlatItemRefusesTheAlpha)
{
    // Two of the eight cases stay selected, too few for a correlation.
    for (int i = 0; i < 6; ++i) (*CurrentDataSet->cases)[i].setselected(false);
    Tcorrelatform few;
    few.SetVariables(All());
    few.maakuitvoer();
    few.show();
    EXPECT_FALSE(few.DrawGrid1->isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not enough observations");

    CurrentDataSet = NumericSet({{"a", {1, 2, 4, 3, 5}}, {"k", {2, 2, 2, 2, 2}}});
    Tcorrelatform flat;
    flat.SetVariables(All());
    flat.maakuitvoer();
    // k is constant, so its variance is 0 and its correlation with a does not exist.
    EXPECT_EQ(S(flat.DrawGrid1->item(1, 2)->text()), "...");
    flat.TabSet1Click(1);
    // The sink still holds the message of the first window, so the refusal is the second one.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "The calculations could not be done");
    // After a refusal the page and the tab must both stand at the matrix, or the tab would name a
    // page that is not shown.
    EXPECT_EQ(flat.Notebook1->currentIndex(), 0);
    EXPECT_EQ(flat.TabSet1->currentIndex(), 0);
}

}  // namespace
}  // namespace stats
