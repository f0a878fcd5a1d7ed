// The combinatorics window opened the user's way (modules 6011 and 6010) and driven through its
// controls: the page each code opens on, the Sequences texts and the step animation, refused
// inputs, the Group page's list and selected group, the Tables page's grids and labels, and the
// tool bar.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "common/frame/rednotice.h"
#include "stats/app/settings.h"
#include "stats/app/verylongint.h"
#include "stats/modules/experiments/ui/tests/experimentwindowtest.h"
#include "stats/modules/experiments/ui/slimform.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// The checks run inside the window's modal loop. The callback has to be registered before
// startenmodule, which returns after the OK click at the callback's end has closed the window. A
// fatal assertion inside checks leaves just that callback, so the window still closes; ran catches
// the case where the window never appeared.
void Open(int code, const std::function<void(Tslimform&)>& checks) {
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = dynamic_cast<Tslimform*>(m);
        ASSERT_NE(w, nullptr);
        w->showNormal();
        w->resize(1400, 900);
        // Lets the event loop handle the resize, so that checks reading positions and widths see
        // the new layout.
        QTest::qWait(1);
        checks(*w);
        ran = true;
        w->OKBtn->click();
    });
    EXPECT_TRUE(HasModule(code)) << "the tile of " << code << " is greyed";
    int c = code;
    startenmodule(c);
    EXPECT_TRUE(ran);
}

TEST(CombinatoricsWindow, SequencesPageTextsAndAnimation) {
    Open(CombinatoricsModuleCode, [](Tslimform& w) {
        EXPECT_EQ(w.windowTitle(), "Combinatorics");
        EXPECT_EQ(w.Page(), SequencesPage);
        EXPECT_EQ(w.Notebook2->currentIndex(), SequencesPage);
        EXPECT_EQ(w.Panel16->text(), "Sequences");
        EXPECT_EQ(w.Label3->text(), "There are 6 sequences without repetitions possible");
        // The window opens with three objects in sequences of three without repetition, hence 3 *
        // 2 * 1 = 6 here, in Label3 and in Recorded.
        EXPECT_EQ(w.Label4->text(), "Calculation  3 * 2 * 1 = 6");
        EXPECT_EQ(w.Label20->text(), "Notation : 3!");
        EXPECT_TRUE(w.LMDGroupBox1->title().endsWith("permutations"));
        EXPECT_GT(w.Label20->x(), w.Label4->x() + w.Label4->width());
        EXPECT_EQ(w.Recorded().size(), 6u);
        EXPECT_TRUE(w.BitBtn7->isEnabled());
        EXPECT_FALSE(w.LMDButton1->isEnabled());

        // The animation: 15 nodes, the list from step 10.
        w.BitBtn7->click();
        EXPECT_TRUE(w.Running());
        EXPECT_FALSE(w.BitBtn7->isEnabled());
        // After this click the count is 0 and nine clicks on LMDButton1 give exactly 9, so the
        // step numbers below depend on the clicks alone.
        w.BitBtn9->click();
        EXPECT_EQ(w.SequenceSteps(), 0);
        for (int i = 1; i <= 9; ++i) w.LMDButton1->click();
        EXPECT_EQ(w.SequenceSteps(), 9);
        // The levels of the tree hold 3, 6 and 6 nodes. Nine steps cover the first two levels, 3 +
        // 6, and the list shows with the tenth, the first node of the last level.
        EXPECT_FALSE(w.DrawGrid2->isVisibleTo(&w));
        w.LMDButton1->click();
        EXPECT_TRUE(w.DrawGrid2->isVisibleTo(&w));
        // A click that has come up does not leave the repeating step running.
        EXPECT_FALSE(w.Timer1->isActive());
        // Gives a timer that was left active the time to fire; one stray step would make the count
        // 11.
        QTest::qWait(150);
        EXPECT_EQ(w.SequenceSteps(), 10);
        // Eight clicks from step 10 would reach 18, so this also runs past the end: the count
        // stops at the 15 nodes.
        for (int i = 0; i < 8; ++i) w.LMDButton1->click();
        EXPECT_EQ(w.SequenceSteps(), 15);
        // A deep copy, so that drawing into the tree afterwards cannot change the picture it is
        // compared with.
        const QImage before = w.SequenceTree().copy();
        w.LMDButton1->click();
        EXPECT_EQ(w.SequenceSteps(), 15);
        EXPECT_EQ(w.SequenceTree(), before);
        w.LMDButton2->click();
        EXPECT_EQ(w.SequenceSteps(), 0);
        w.fastBtn8->click();
        EXPECT_EQ(w.SequenceSteps(), 15);
        w.BitBtn10->click();
        EXPECT_FALSE(w.Running());

        // With repetition.
        w.RadioButton1->click();
        EXPECT_EQ(w.Label4->text(), "Calculation : 3 * 3 * 3 = 27");
        EXPECT_EQ(w.Label20->text(), "Notation : 3");
        // Label24 holds the exponent of the notation in Label20. A smaller y is higher up, so the
        // two labels together read as 3 to the power 3.
        EXPECT_EQ(w.Label24->text(), "3");
        EXPECT_LT(w.Label24->y(), w.Label20->y());
        // k = 0, then k = n + 1 without repetition.
        w.LMDSpinEdit2->setValue(0);
        // Length 0 leaves just the empty sequence, which counts as one; there is nothing to
        // multiply, so calculation and notation are blank.
        EXPECT_EQ(w.Label3->text(), "1 sequence is possible");
        EXPECT_EQ(w.Label4->text(), "");
        EXPECT_EQ(w.Label20->text(), "");
        w.RadioButton2->click();
        w.LMDSpinEdit2->setValue(4);
        // A fourth place has no object left: 3 * 2 * 1 * 0 = 0.
        EXPECT_EQ(w.Label3->text(), "There are 0 sequences without repetitions possible");
        EXPECT_TRUE(w.Panel11->isVisibleTo(&w));
        EXPECT_EQ(w.Panel11->text(), "Sequences too large");
        // 1000 sequences: the notice and 1000 numbered rows.
        w.RadioButton1->click();
        w.LMDSpinEdit1->setValue(10);
        // The length is still 4 when the objects go to 10, so the form passes through 10000
        // sequences before this brings it to 10 * 10 * 10.
        w.LMDSpinEdit2->setValue(3);
        EXPECT_EQ(w.Sequences().countInt, 1000);
        EXPECT_EQ(w.DrawGrid2->rowCount(), 1000);
        EXPECT_TRUE(w.Panel11->isVisibleTo(&w));
        // 16 objects, length 8 with repetition passes 32 bits: refused, the edit keeps 7.
        w.LMDSpinEdit1->setValue(16);
        // 16 to the power 7 is 268435456 and fits. 16 to the power 8 is 4294967296, one more than
        // the largest unsigned 32-bit number. Setting 7 first gives the refused edit a known value
        // to return to.
        w.LMDSpinEdit2->setValue(7);
        w.LMDSpinEdit2->setValue(8);
        EXPECT_EQ(w.LMDSpinEdit2->value(), 7);
        // A negative length is refused as well. The edit accepted 0 above, so a mere clamp to its
        // lower bound could not leave 7 here.
        w.LMDSpinEdit2->setValue(-1);
        EXPECT_EQ(w.LMDSpinEdit2->value(), 7);
    });
}

// The longest length the edit takes, with one colour and with two (its widest count) with
// repetition and with three without: the count reads as ever and the calculation needs no more
// room than the window has.
TEST(CombinatoricsWindow, TheLongestLengthKeepsTheCalculationInsideTheWindow) {
    Open(CombinatoricsModuleCode, [](Tslimform& w) {
        struct tcase {
            int colours;
            bool repetition;
            const char* count;
        };
        // The second count is 2 to the power 30, so the edit's maximum is 30. In the third case
        // the factors reach 0 after 3 * 2 * 1, which makes the whole product 0.
        for (const tcase& c : {tcase{1, true, "1 sequence is possible"},
                               tcase{2, true, "There are 1073741824 sequences with repetitions possible"},
                               tcase{3, false, "There are 0 sequences without repetitions possible"}}) {
            SCOPED_TRACE(c.count);
            // The length goes down before the colours change, because the radio button of the
            // previous case still holds. Three colours with repetition at length 30 would pass 32
            // bits, and such a combination is refused.
            w.LMDSpinEdit2->setValue(1);
            w.LMDSpinEdit1->setValue(c.colours);
            (c.repetition ? w.RadioButton1 : w.RadioButton2)->click();
            w.LMDSpinEdit2->setValue(w.LMDSpinEdit2->maximum());
            EXPECT_EQ(w.LMDSpinEdit2->value(), w.LMDSpinEdit2->maximum());
            EXPECT_EQ(w.Label3->text(), c.count);
            // The size hint is the room the text asks for, whatever width the layout gave the
            // label, so a calculation that is cut off fails here too.
            EXPECT_LE(w.Label4->sizeHint().width(), w.width()) << w.Label4->text().left(60).toStdString();
            EXPECT_LE(w.DrawGrid2->columnCount(), w.LMDSpinEdit2->maximum() + 1);
        }
    });
}

TEST(CombinatoricsWindow, GroupPageFrom6010) {
    Open(CombinatoricsGroupModuleCode, [](Tslimform& w) {
        EXPECT_EQ(w.Page(), GroupPage);
        EXPECT_EQ(w.Notebook2->currentIndex(), GroupPage);
        EXPECT_EQ(w.Panel16->text(), "Group");
        // The number of groups is the first product divided by the second: 24 / 6 = 4, one grid
        // row for each group.
        EXPECT_EQ(w.Label9->text(), "4 * 3 * 2");
        EXPECT_EQ(w.Label10->text(), "3 * 2 * 1");
        EXPECT_EQ(w.Label11->text(), " = 4");
        EXPECT_EQ(w.DrawGrid4->rowCount(), 4);
        EXPECT_EQ(w.DrawGrid4->columnWidth(1), w.DrawGrid4->width() - w.DrawGrid4->columnWidth(0) - 20);
        EXPECT_EQ(w.Groups().groups.size(), 4u);
        EXPECT_FALSE(w.GroupTree().isNull());
        w.DrawGrid4->setCurrentCell(2, 1);
        // Groups hold object numbers from 0 in ascending order: 0 1 2, then 0 1 3, then 0 2 3. The
        // grid has no heading row, so row 2 is groups[2].
        EXPECT_EQ(w.Groups().groups[2], (std::vector<int32_t>{0, 2, 3}));
        // Six leaves on silver: the selected group's label colour appears in the tree.
        int silver = 0;
        // qRgb gives a fully opaque colour and pixel includes the alpha, so a pixel counts only
        // when it is opaque and exactly this grey.
        const QImage& t = w.GroupTree();
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) silver += t.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0);
        EXPECT_GT(silver, 0);
        w.LMDSpinEdit3->setValue(5);
        EXPECT_TRUE(w.Panel11->isVisibleTo(&w));
    });
}

TEST(CombinatoricsWindow, TablesPage) {
    Open(CombinatoricsModuleCode, [](Tslimform& w) {
        w.TabControl1->setCurrentIndex(TablesPage);
        EXPECT_EQ(w.Panel16->text(), "Tables");
        EXPECT_FALSE(w.RadioButton3->isVisibleTo(&w));
        EXPECT_FALSE(w.CheckBox1->isVisibleTo(&w));
        EXPECT_FALSE(w.inforbutton->isVisibleTo(&w));
        // Read before the inner tab changes: the edit belongs to some of the table pages and is
        // hidden again on page 0.
        EXPECT_TRUE(w.LMDSpinEdit5->isVisibleTo(&w));
        w.PageControl2->setCurrentIndex(0);
        EXPECT_FALSE(w.LMDSpinEdit5->isVisibleTo(&w));
        // Row 0 is the heading and row 1 is 0!, so row 11 is 10! = 3628800 and row 8 is 7! = 5040.
        // Digits are grouped in the first and not in the four-digit number.
        w.DrawGrid6->setCurrentCell(11, 1);
        EXPECT_TRUE(w.Label21->text().endsWith("3 628 800"));
        w.DrawGrid6->setCurrentCell(8, 1);
        EXPECT_TRUE(w.Label21->text().endsWith("5040"));
        // The longest calculation of the table stays on the panel, the notation clear of it.
        w.DrawGrid6->setCurrentCell(w.DrawGrid6->rowCount() - 1, 1);
        // The label geometry compared below is up to date only after the event loop has run the
        // layout.
        QTest::qWait(1);
        for (QLabel* l : {w.Label23, w.Label21, w.Label22, w.Label48})
            EXPECT_LE(l->geometry().right(), l->parentWidget()->width()) << l->objectName().toStdString() << ": "
                                                                         << l->text().toStdString();
        EXPECT_FALSE(w.Label22->geometry().intersects(w.Label48->geometry()));
        w.PageControl2->setCurrentIndex(1);
        w.DrawGrid5->setCurrentCell(3, 1);
        // The two grids move together: selecting a row in DrawGrid5 selects the same row in
        // DrawGrid7.
        EXPECT_EQ(w.DrawGrid7->currentRow(), 3);
        EXPECT_EQ(w.Label41->text(), "2");
        EXPECT_EQ(w.onder->text(), "2");
        w.LMDSpinEdit5->setValue(1);
        EXPECT_TRUE(w.Label15->text().startsWith("Out of 1 object you select"));
        w.LMDSpinEdit5->setValue(100000);
        // The edit must not go beyond the last index of FactorialTable, however large the value it
        // is given.
        EXPECT_LE(w.LMDSpinEdit5->value(), int(FactorialTable.size()) - 1);
        // One row for each factorial and one for the heading, with 50 rows as the ceiling.
        EXPECT_EQ(w.DrawGrid6->rowCount(), std::min(50, int(FactorialTable.size()) + 1));
        w.TabControl1->setCurrentIndex(SequencesPage);
        EXPECT_TRUE(w.CheckBox1->isVisibleTo(&w));
    });
}

TEST(CombinatoricsWindow, ToolBar) {
    Open(CombinatoricsModuleCode, [](Tslimform& w) {
        ExpectExperimentToolBar(w, CombinatoricsHelpContext, 3, w.infobutton);
        // On the Tables page the output is the window below the page strip.
        w.TabControl1->setCurrentIndex(TablesPage);
        bool pictured = false;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                // The Combinatorics window is modal itself, so comparing with w tells a newly
                // opened window from the one under test.
                pictured = m != &w;
                m->close();
            },
            &w);
        // The handler is in place before the click and closes the new window, so pictured is
        // settled when the click returns.
        w.BitBtn4->click();
        EXPECT_TRUE(pictured);
    });
}

}  // namespace
}  // namespace stats
