// The table entry offscreen in both layouts: points typed through the grid, the profile's
// continuing x values, inserting and deleting points, the close checks and what the table graph
// holds afterwards; and the two range helpers.
#include "graphing/graph/ui/tabelin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/messages/messages.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "common/widgets/listgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace tabelin_test {

using namespace graphing;

struct tpoint {
    extended x, y;
};

// Param: the profile's `invoertabel` (0 points as columns, 1 points as rows).
class TableEntry : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        profile_.invoertabel = GetParam();
        profile_.aanvullen = false;
        currentProfile = &profile_;
        document_ = NewGraphDocument();
        document_->axes->xname = "x";
        document_->axes->yname = "y";
    }
    void TearDown() override
    {
        form_.reset();
        document_.reset();
        currentProfile = nullptr;
    }

    Ttabelinform& Open(tfunctie* table = nullptr)
    {
        form_ = std::make_unique<Ttabelinform>();
        form_->isnew = table == nullptr;
        form_->table = table;
        form_->vultabel(document_.get());
        form_->resize(700, 300);
        form_->show();
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        grid()->setFocus();
        return *form_;
    }
    common::TListGrid* grid() const { return form_->ListGrid1(); }
    bool horizontal() const { return GetParam() == 0; }
    // The cell of point pos (from 1): its x or its y.
    bool Focus(int pos, bool isx) const
    {
        return horizontal() ? grid()->FocusCell(pos, isx ? 0 : 1) : grid()->FocusCell(isx ? 0 : 1, pos);
    }
    QWidget* Keys() const { return QApplication::focusWidget() ? QApplication::focusWidget() : grid(); }
    void Type(const std::string& text)
    {
        for (char c : text) QTest::keyClick(Keys(), c);
    }
    void Key(Qt::Key k) { QTest::keyClick(Keys(), k); }
    // Types a cell's text and ends it with Enter.
    void Cell(int pos, bool isx, const std::string& text)
    {
        // A further point comes as the user makes one: the arrow past the last point.
        while (form_->points.Count() < pos) {
            ASSERT_TRUE(Focus(form_->points.Count(), false));
            Key(horizontal() ? Qt::Key_Right : Qt::Key_Down);
        }
        ASSERT_TRUE(Focus(pos, isx)) << pos;
        Type(text);
        Key(Qt::Key_Return);
    }
    void Press(const char* name) { form_->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

    std::vector<tpoint> Stored(const tfunctie& f) const
    {
        std::vector<tpoint> out;
        const teditnode* node = f.edittree->Child(0);
        for (const auto& p : node->children) out.push_back({p->xvalue, p->yvalue});
        return out;
    }

    tinstelobject profile_;
    std::unique_ptr<tfunctielijst> document_;
    std::unique_ptr<Ttabelinform> form_;
};

TEST_P(TableEntry, TheLayoutFollowsTheProfile)
{
    Ttabelinform& f = Open();
    EXPECT_EQ(f.HorizontalLayout(), horizontal());
    EXPECT_EQ(grid()->Horizontal(), horizontal());
    EXPECT_EQ(f.windowTitle(), "New table");
    EXPECT_FALSE(f.findChild<QLineEdit*>("Edit1")->text().isEmpty());
    EXPECT_TRUE(f.findChild<QCheckBox*>("CheckBox1")->isChecked());
    if (horizontal()) {
        EXPECT_EQ(grid()->RowCount(), 2);
        EXPECT_EQ(grid()->FixedCols(), 1);
    } else {
        EXPECT_EQ(grid()->ColCount(), 2);
        EXPECT_EQ(grid()->FixedCols(), 0);
        EXPECT_LE(f.maximumWidth(), 450);
    }
}

TEST_P(TableEntry, PointsAreSortedAndTrimmedIntoTheTableGraph)
{
    common::trecordingsink sink;
    Ttabelinform& f = Open();
    f.findChild<QLineEdit*>("Edit1")->setText("tab");
    // 3, 1, 2, a gap at 2.5 and a last point without y; letters never reach a cell.
    Cell(1, true, "3");
    Cell(1, false, "9");
    Cell(2, true, "1");
    Cell(2, false, "1a");
    Cell(3, true, "2");
    Cell(3, false, "-4");
    Cell(4, true, "2.5");
    Cell(5, true, "7");
    f.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    Press("OKBtn");
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(document_->Count(), 1);
    tfunctie* t = document_->Formula(0);
    ASSERT_TRUE(t->IsTable());
    EXPECT_EQ(t->name, "tab");
    EXPECT_EQ(f.table, t);
    const std::vector<tpoint> p = Stored(*t);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].x, 1);
    EXPECT_EQ(p[0].y, 1);
    EXPECT_EQ(p[1].x, 2);
    EXPECT_EQ(p[1].y, -4);
    EXPECT_EQ(p[2].x, 2.5L);
    EXPECT_EQ(p[2].y, UnsetValue);  // kept as a gap
    EXPECT_EQ(p[3].x, 3);
    // The constant table: x and y in turn, then the end mark.
    EXPECT_EQ(t->constcount, 9);
    EXPECT_EQ(t->constants[1], 1);
    EXPECT_EQ(t->constants[8], 9);
    EXPECT_EQ(t->constants[9], UnsetValue);
    EXPECT_EQ(t->code, std::string({char(100), char(204)}));
    EXPECT_TRUE(t->tablepointsonly);
    EXPECT_TRUE(t->tablemarkpoints);
    EXPECT_EQ(t->edittree->text, "tabellijst");
    EXPECT_EQ(t->edittree->Child(0)->text, "tabeltype");
    EXPECT_EQ(t->edittree->Child(0)->Child(1)->ytext, "-4");
}

TEST_P(TableEntry, ContinuingXValuesAndInsertingBetweenTwoPoints)
{
    profile_.aanvullen = true;
    Open();
    // The first point gets 1; typed over with 0, the next goes on with 1, then the step 0.5.
    Cell(1, true, "0");
    Cell(1, false, "5");
    ASSERT_GE(form_->points.Count(), 2);
    EXPECT_EQ(form_->points[1].x, 1);
    Cell(2, true, "0.5");
    Cell(2, false, "5");
    Cell(3, false, "5");
    Cell(4, false, "5");
    ASSERT_GE(form_->points.Count(), 5);
    EXPECT_EQ(form_->points[2].x, 1);
    EXPECT_EQ(form_->points[3].x, 1.5L);
    EXPECT_EQ(form_->points[4].x, 2);
    EXPECT_EQ(form_->points[4].xtext, "2");
    // On the point 2 (after 1.5 was deleted, so that 1 and 2 are neighbours), Insert Point gives 1.5.
    ASSERT_TRUE(Focus(4, true));
    Press("BitBtn3");
    ASSERT_EQ(form_->points[3].x, 2);
    ASSERT_TRUE(Focus(4, true));
    Press("BitBtn2");
    EXPECT_EQ(form_->points[3].x, 1.5L);
    EXPECT_EQ(form_->points[3].xtext, "1.5");
    EXPECT_EQ(form_->points[4].x, 2);
}

TEST_P(TableEntry, LongNumbersAreShownWhole)
{
    // Typed ones, a negative one (drawn with a blank after its sign) and a continued x.
    profile_.aanvullen = true;
    Open();
    Cell(1, true, "123456789012345.125");
    Cell(1, false, "-98765432.5");
    Cell(2, true, "2");
    Cell(2, false, "3");
    Cell(3, false, "4");
    QApplication::processEvents();
    ASSERT_GE(form_->points.Count(), 3);
    EXPECT_FALSE(form_->points[2].xtext.empty());
    const QFontMetrics metrics(grid()->font());
    for (int pos = 1; pos <= 3; ++pos)
        for (bool isx : {true, false}) {
            const ttabelrec& p = form_->points[pos - 1];
            const std::string text = isx ? p.xtext : p.ytext;
            const QString shown = QString::fromStdString(text.size() > 1 && text[0] == '-' ? "- " + text.substr(1) : text);
            const QRect cell = horizontal() ? grid()->CellRect(pos, isx ? 0 : 1) : grid()->CellRect(isx ? 0 : 1, pos);
            // The text stands 5 pixels from the cell's right edge.
            EXPECT_GE(cell.width() - 5, metrics.horizontalAdvance(shown)) << text;
        }
}

TEST_P(TableEntry, WithoutContinuingNewPointsHaveNoX)
{
    Open();
    Cell(1, true, "1");
    Cell(1, false, "2");
    ASSERT_EQ(form_->points.Count(), 2);
    EXPECT_EQ(form_->points[1].x, UnsetValue);
    EXPECT_EQ(TableCellText(form_->points[1], true), "***");
    EXPECT_EQ(TableCellText(form_->points[1], false), "****");
}

TEST_P(TableEntry, CloseChecksKeepTheDialogOpen)
{
    auto f1 = std::make_unique<tfunctie>();
    f1->SetName("F");
    document_->Add(std::move(f1));
    common::trecordingsink sink;
    Ttabelinform& f = Open();
    auto* name = f.findChild<QLineEdit*>("Edit1");
    name->setText("  ");
    Press("OKBtn");
    name->setText("f");
    Press("OKBtn");
    name->setText("g");
    Cell(1, true, "1");
    Cell(2, true, "2");
    Press("OKBtn");
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].text, "No table name");
    EXPECT_EQ(sink.messages[1].text, "Name f name is in use. Choose another name");
    EXPECT_EQ(sink.messages[2].text, "The table is empty");
    EXPECT_EQ(sink.messages[2].caption, "Warning");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(document_->Count(), 1);
}

TEST_P(TableEntry, AnExistingTableKeepsItsOwnNameAndShowsItsPoints)
{
    auto t = std::make_unique<tfunctie>();
    t->SetName("T");
    ttabellist pts;
    pts.Add(std::make_unique<ttabelrec>(ttabelrec{1, 2, "1", "2"}));
    pts.Add(std::make_unique<ttabelrec>(ttabelrec{3, -3, "3", "-3"}));
    WriteTablePoints(*t, pts);
    t->tablepointsonly = true;
    t->tablemarkpoints = true;
    tfunctie* table = t.get();
    document_->Add(std::move(t));
    common::trecordingsink sink;
    Ttabelinform& f = Open(table);
    EXPECT_EQ(f.windowTitle(), "Edit table");
    EXPECT_FALSE(f.findChild<QCheckBox*>("CheckBox1")->isChecked());
    ASSERT_EQ(f.points.Count(), 2);
    EXPECT_EQ(TableCellText(f.points[1], false), "- 3");
    // Switching "Points on" off switches "Connect points" on.
    f.findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    EXPECT_TRUE(f.findChild<QCheckBox*>("CheckBox1")->isChecked());
    f.findChild<QLineEdit*>("Edit1")->setText("t");
    Press("OKBtn");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(table->name, "t");
    EXPECT_FALSE(table->tablepointsonly);
    EXPECT_FALSE(table->tablemarkpoints);
    EXPECT_EQ(document_->Count(), 1);
}

TEST_P(TableEntry, AxesWithoutANameAskForNamesFirst)
{
    document_->axes->xname.clear();
    // Named: the document takes the new axes and the table dialog stays.
    testsupport::OnNextModal([](QWidget* w) {
        w->findChild<QComboBox*>("ComboBox1")->setEditText("t");
        w->findChild<QComboBox*>("ComboBox2")->setEditText("h");
        w->findChild<QPushButton*>("OKBtn")->click();
    });
    Ttabelinform& f = Open();
    QTRY_COMPARE(document_->axes->xname, std::string("t"));
    EXPECT_EQ(document_->axes->yname, "h");
    EXPECT_TRUE(f.isVisible());
    // Cancelled: the table dialog closes with Cancel.
    document_->axes->xname.clear();
    testsupport::OnNextModal([](QWidget* w) { w->findChild<QPushButton*>("CancelBtn")->click(); });
    Ttabelinform& g = Open();
    QTRY_VERIFY(!g.isVisible());
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_EQ(document_->Count(), 0);
}

// Points copied from a spreadsheet (x and y a line, decimal commas, a web minus sign) come in
// through Paste as typed, one point a line, in either layout.
TEST_P(TableEntry, PastedLinesBecomePoints)
{
    Open();
    ASSERT_TRUE(Focus(1, true));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("1,5\t2\r\n2\t\xE2\x88\x92" "3\r\n3\t4,25\r\n"));
    QTest::keyClick(Keys(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form_->points.Count(), 3);
    const tpoint expected[] = {{1.5L, 2}, {2, -3}, {3, 4.25L}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form_->points[i].x, expected[i].x) << i;
        EXPECT_EQ(form_->points[i].y, expected[i].y) << i;
    }
}

// Ctrl+C and Ctrl+Insert copy the current cell as it shows, whether the grid or its editor has
// the keys; a text selected in the editor is the editor's to copy, and an empty cell copies
// nothing.
TEST_P(TableEntry, CopyPutsTheCurrentCellOnTheClipboard)
{
    Open();
    QClipboard* clip = QGuiApplication::clipboard();
    Cell(1, true, "1,5");
    Cell(1, false, "-2");
    ASSERT_TRUE(Focus(1, false));
    clip->clear();
    QTest::keyClick(Keys(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("-2"));
    ASSERT_TRUE(Focus(1, true));
    clip->clear();
    QTest::keyClick(Keys(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("1,5"));
    if (QLineEdit* editor = grid()->InplaceEditor()) {
        editor->setSelection(0, 1);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clip->text(), QStringLiteral("1"));
    }
    ASSERT_TRUE(Focus(2, true));
    clip->setText(QStringLiteral("kept"));
    QTest::keyClick(Keys(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("kept"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TableEntry, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Horizontal" : "Vertical"; });

TEST(TableRange, TenthOfTheWidthOrOneEachSide)
{
    auto list = [](std::initializer_list<extended> xs) {
        ttabellist l;
        for (extended x : xs) l.Add(std::make_unique<ttabelrec>(ttabelrec{x, 0, "", ""}));
        return l;
    };
    const ttabellist wide = list({2, 5, 12});
    EXPECT_EQ(TableRangeLow(wide), 1);
    EXPECT_EQ(TableRangeHigh(wide), 13);
    const ttabellist one = list({5});
    EXPECT_EQ(TableRangeLow(one), 4);
    EXPECT_EQ(TableRangeHigh(one), 6);
}

}  // namespace tabelin_test
