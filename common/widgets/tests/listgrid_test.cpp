/*
 * Drives a TListGrid with simulated keys, clicks and pastes, and compares its cursor, its row and
 * column counts and its signals with the list it edits. The fixture plays the dialog: its handlers
 * move text between grid cells and list items, and its end-edit check decides whether the cursor
 * may leave a cell. An edit reaches the list as it is typed, but stays pending until that check
 * sets `accepted`. Tests fill the list and hand it to the grid through Attach before sending
 * input. A derived fixture repeats the main cases with items as columns instead of rows.
 */
#include "common/widgets/listgrid.h"
#include "common/messages/messages.h"
#include "testsupport/qtapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <memory>
#include <vector>

namespace {

using common::TListGrid;

// A list of the kind the dialogs edit: an entry is valid once it has a name.
struct tentry {
    std::string name;
    std::string note;
};

// Empty and valid are separate questions. An item with only a note, {"", "x"}, is neither empty
// nor valid, and that is the state the incomplete paste case ends in.
class tentrylist : public common::townedlist<tentry> {
public:
    bool IsEmptyItem(int i) const override { return (*this)[i].name.empty() && (*this)[i].note.empty(); }
    bool IsValidItem(int i) const override { return !(*this)[i].name.empty(); }
    // Both strings start empty, so a new item is empty and not yet valid. The tests recognise an
    // inserted item by this.
    std::unique_ptr<tentry> NewItem() const override { return std::make_unique<tentry>(); }
};

// A dialog with one grid: column 0 the row number, 1 the name, 2 the note. Its end-edit check
// refuses any text with a "!".
class ListGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        form->resize(360, 260);
        auto* g = new TListGrid(form.get());
        g->setObjectName(QStringLiteral("ListGrid1"));
        g->setGeometry(5, 5, 350, 250);
        g->SetColCount(3);
        g->SetFixedCols(1);
        // Row 0 is the header, so grid row r shows list[r - 1]: row 1 is list[0]. The same shift
        // holds in the handlers that store and draw.
        g->OnGetEditText = [this](int col, int row) {
            const tentry& e = list[row - 1];
            return col == 1 ? e.name : e.note;
        };
        // Writes straight into the item, without asking the end-edit check. This is why a refused
        // text such as "d!" can still be found in the list.
        g->OnSetEditText = [this](int col, int row, const std::string& text) {
            tentry& e = list[row - 1];
            (col == 1 ? e.name : e.note) = text;
        };
        // The header row is tested first, so that list[row - 1] is not reached with row 0.
        g->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, bool, bool) {
            std::string text;
            if (row == 0) text = col == 0 ? "Nr" : col == 1 ? "Name" : "Note";
            else if (col == 0) text = std::to_string(row);
            else text = col == 1 ? list[row - 1].name : list[row - 1].note;
            p.drawText(r.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text));
        };
        // Every call is recorded, refused or not, so tests can tell when a check ran and on what
        // text. A refusal is expressed by leaving `accepted` as it was: typing has already made it
        // false, and only a text without "!" turns it true here.
        QObject::connect(g, &TListGrid::onendedit, g, [this](TListGrid* sender, int col, int row, const std::string& t) {
            checks.push_back({col, row, t});
            if (t.find('!') == std::string::npos) sender->accepted = true;
        });
        QObject::connect(g, &TListGrid::onrowschanged, g, [this] { ++rowschanged; });
        QObject::connect(g, &TListGrid::oninsertregel, g, [this] { ++inserts; });
        QObject::connect(g, &TListGrid::onverwijderregel, g, [this] { ++deletes; });
        QObject::connect(g, &TListGrid::onupdategrid, g, [this] { ++updates; });
        form->show();
        form->activateWindow();
        // Keys are sent to the application's focus widget, which exists only while a window is
        // active. A failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid = form->findChild<TListGrid*>(QStringLiteral("ListGrid1"));
        ASSERT_NE(grid, nullptr);
    }

    // Adds to whatever the list already holds, so a test that attaches twice clears the list
    // first. The list is filled before SetList, so the grid meets all items at once and reports
    // one change of rows. With no names the list is handed over empty, and the grid supplies the
    // first item itself.
    void Attach(std::vector<std::string> names)
    {
        for (auto& n : names) list.Add(std::make_unique<tentry>(tentry{n, ""}));
        grid->SetList(&list);
        grid->setFocus();
        QApplication::processEvents();
    }

    // Looked up afresh for each key, since the focus moves from the grid to the in-place editor
    // once typing opens it. Without a focus widget the grid gets the key.
    QWidget* Focus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : grid; }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Focus(), key, mods); }
    // One character at a time to whatever has the focus, as typing does.
    void Type(const std::string& text)
    {
        // The first character goes to the grid and opens the editor; the next ones find the editor
        // through Focus().
        for (char c : text) QTest::keyClick(Focus(), c);
    }
    void Click(int col, int row)
    {
        // CellRect counts from the viewport's corner, so the click goes to the viewport and not to
        // the grid around it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(col, row).center());
    }

    // The arguments of one end-edit check, in grid coordinates, not list indexes.
    struct check {
        int col, row;
        std::string text;
    };

    // The form owns the grid as its Qt parent; `grid` below is a plain pointer into it.
    std::unique_ptr<QWidget> form;
    TListGrid* grid = nullptr;
    tentrylist list;
    std::vector<check> checks;
    int rowschanged = 0, inserts = 0, deletes = 0, updates = 0;
};

TEST_F(ListGridTest, EmptyListShowsHeaderAndOneNewItem)
{
    Attach({});
    EXPECT_EQ(list.Count(), 1);
    // One header row and one item row.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(grid->accepted);
    EXPECT_EQ(grid->editrow, -1);
    EXPECT_EQ(rowschanged, 1);
    EXPECT_EQ(updates, 1);
}

TEST_F(ListGridTest, DeletingTheOnlyItemLeavesAnEmptyOne)
{
    Attach({"alpha"});
    // Kept as an address to compare with; it is not read after the delete.
    tentry* old = &list[0];
    Key(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_NE(&list[0], old);
    EXPECT_TRUE(list.IsEmptyItem(0));
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(deletes, 1);
}

TEST_F(ListGridTest, CtrlDeleteOfTheLastRowMovesTheCursorUp)
{
    Attach({"a", "b", "c"});
    ASSERT_TRUE(grid->FocusCell(1, 3));
    // Row 3 goes, leaving the header and two items. The cursor would stand past the end, so it
    // steps back to row 2.
    Key(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1].name, "b");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->RowCount(), 3);
    // A middle row: the row after it moves up under the cursor.
    ASSERT_TRUE(grid->FocusCell(1, 1));
    Key(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].name, "b");
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(ListGridTest, TypingStoresTheTextAndEnterMovesRightThenToANewItem)
{
    Attach({});
    Type("ab");
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(list[0].name, "ab");
    // The text is already in the list, yet the edit is still pending: storing and accepting are
    // separate steps.
    EXPECT_FALSE(grid->accepted);
    EXPECT_EQ(grid->pendingtext, "ab");
    Key(Qt::Key_Return);
    EXPECT_TRUE(grid->accepted);
    // One check for the whole edit, not one for each character typed.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].col, 1);
    EXPECT_EQ(checks[0].row, 1);
    EXPECT_EQ(checks[0].text, "ab");
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 1);
    // Enter on the last column of the last, valid item appends an item.
    Type("n1");
    Key(Qt::Key_Return);
    EXPECT_EQ(list[0].note, "n1");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(ListGridTest, EnterOnTheLastColumnOfAnInvalidItemStays)
{
    Attach({});
    ASSERT_TRUE(grid->FocusCell(2, 1));
    // A note without a name passes the end-edit check, but the item is still not valid, so Return
    // finds nowhere to go and appends nothing.
    Type("note only");
    Key(Qt::Key_Return);
    EXPECT_EQ(list[0].note, "note only");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(ListGridTest, InsertBeforeAValidItemAndBeepOnAnInvalidOne)
{
    Attach({"a", "b"});
    ASSERT_TRUE(grid->FocusCell(1, 2));
    // Row 2 is list[1]. The new item takes that index, "b" moves on to list[2], and the cursor
    // keeps its row and so stands on the new item.
    Key(Qt::Key_Insert);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].name, "a");
    EXPECT_TRUE(list.IsEmptyItem(1));
    EXPECT_EQ(list[2].name, "b");
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(grid->BeepCount(), 0);
    // The cursor is now on the new, invalid item: Insert only beeps.
    EXPECT_EQ(grid->Row(), 2);
    Key(Qt::Key_Insert);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(grid->BeepCount(), 1);
}

TEST_F(ListGridTest, RefusedEditKeepsTheCursorInTheCell)
{
    Attach({"a", "b"});
    ASSERT_TRUE(grid->FocusCell(1, 1));
    Type("x!");
    // The click would leave the cell, which brings on the check; "x!" is refused, so the move is
    // dropped and the editor is held open.
    Click(2, 2);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_FALSE(grid->accepted);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_TRUE(grid->AlwaysShowEditor());
    ASSERT_FALSE(checks.empty());
    // Only the last check is compared, as the number of checks a click causes is left open.
    EXPECT_EQ(checks.back().text, "x!");
    // Neither the keyboard nor a second click gets the cursor out.
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    Click(1, 2);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("x!"));
    // Mending the text lets it go.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    EXPECT_TRUE(grid->accepted);
    EXPECT_FALSE(grid->AlwaysShowEditor());
    EXPECT_EQ(list[0].name, "x");
    EXPECT_EQ(grid->Col(), 2);
    Click(1, 2);
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(ListGridTest, EscapeForgetsTheEditWithoutACheck)
{
    Attach({"a", "b"});
    ASSERT_TRUE(grid->FocusCell(1, 1));
    // A text the check would refuse. That `checks` stays empty at the end shows Escape bypasses
    // the check, and the click then moves the cursor freely.
    Type("q!");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_TRUE(grid->accepted);
    EXPECT_EQ(grid->editrow, -1);
    EXPECT_EQ(grid->editcol, -1);
    Click(1, 2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(checks.empty());
}

TEST_F(ListGridTest, DownArrowOnTheLastRow)
{
    Attach({"a"});
    // "a" is valid, so Down on the last row appends an item and counts as an insert.
    Key(Qt::Key_Down);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(inserts, 1);
    // The new item is not valid yet: the cursor stays on it.
    Key(Qt::Key_Down);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(grid->Row(), 2);
    // Up and down again within the list append nothing.
    Key(Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ListGridTest, DownArrowFromAnEditorChecksTheEditFirst)
{
    Attach({"a", "b"});
    ASSERT_TRUE(grid->FocusCell(1, 2));
    Type("c!");
    // Two conditions stand before the append: the edit must be accepted and the item valid. "c!"
    // fails the first, so nothing is added; mended to "c" it passes both, and the third item
    // appears.
    Key(Qt::Key_Down);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(grid->Row(), 2);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Down);
    EXPECT_TRUE(grid->accepted);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1].name, "c");
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(ListGridTest, RowsChangedOnlyWhenTheCountChanges)
{
    Attach({"a", "b"});
    EXPECT_EQ(rowschanged, 1);
    // Each UpdateRows reports an update, but a change of rows is reported only if the count
    // differs. Attach made both counters 1; this call raises only `updates`, to 2.
    grid->UpdateRows();
    EXPECT_EQ(rowschanged, 1);
    EXPECT_EQ(updates, 2);
    list.Delete(1);
    grid->UpdateRows();
    EXPECT_EQ(rowschanged, 2);
    EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(ListGridTest, CursorPastTheEndMovesToTheLastRow)
{
    Attach({"a", "b", "c"});
    ASSERT_TRUE(grid->FocusCell(2, 3));
    // The list shrinks without the grid being told. UpdateRows then finds one item left and brings
    // the cursor from row 3 back to row 1.
    list.Delete(2);
    list.Delete(1);
    grid->UpdateRows();
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(ListGridTest, RowsMoveByTheirFixedCell)
{
    grid->SetRowMoving(true);
    Attach({"a", "b", "c"});
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(0, 1).center());
    // Dropping row 1 on row 3 reorders the list itself, not just the view: a, b, c becomes b, c,
    // a.
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(0, 3).center());
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].name, "b");
    EXPECT_EQ(list[1].name, "c");
    EXPECT_EQ(list[2].name, "a");
    // A fixed cell never becomes the current cell.
    Click(0, 2);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(ListGridTest, TheDialogDrawsHeaderAndCells)
{
    Attach({"alpha"});
    const QImage img = grid->grab().toImage();
    auto hasDarkPixels = [&img](const QRect& r) {
        // A gray value under 80 of 255 counts as ink. Callers trim three pixels from each side, so
        // that lines along the cell's edge are not taken for text.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 80) return true;
        return false;
    };
    const QPoint viewportOffset = grid->viewport()->mapTo(grid, QPoint(0, 0));
    // The header row is drawn in the header widget, not the viewport, so its rectangle needs an
    // offset of its own.
    const QRect header = grid->CellRect(1, 0).translated(grid->horizontalHeader()->mapTo(grid, QPoint(0, 0)));
    EXPECT_TRUE(hasDarkPixels(header.adjusted(3, 3, -3, -3)));
    // The name cell is current (highlighted) and carries its text; an empty note cell stays blank.
    const QRect note = grid->CellRect(2, 1).translated(viewportOffset);
    EXPECT_FALSE(hasDarkPixels(note.adjusted(3, 3, -3, -3)));
    // Moves the highlight off the name cell, so that dark pixels found there are its text and not
    // its background. The picture has to be taken again after the move.
    grid->FocusCell(2, 1);
    const QImage again = grid->grab().toImage();
    const QRect name = grid->CellRect(1, 1).translated(viewportOffset).adjusted(3, 3, -3, -3);
    bool text = false;
    for (int y = name.top(); y <= name.bottom() && !text; ++y)
        for (int x = name.left(); x <= name.right() && !text; ++x)
            text = qGray(again.pixel(x, y)) < 80;
    EXPECT_TRUE(text);
}

// The same list set horizontal: the items are columns after the header column; row 0 holds the
// name, row 1 the note.
class HorizontalListGridTest : public ListGridTest {
protected:
    void SetUp() override
    {
        // The base creates the grid and gives it the handlers for rows, so it must run first; the
        // two text handlers are then replaced.
        ListGridTest::SetUp();
        grid->SetHorizontal(true);
        // Here the column picks the item and the row picks the field: column 1 is list[0].
        grid->OnGetEditText = [this](int col, int row) {
            const tentry& e = list[col - 1];
            return row == 0 ? e.name : e.note;
        };
        grid->OnSetEditText = [this](int col, int row, const std::string& text) {
            tentry& e = list[col - 1];
            (row == 0 ? e.name : e.note) = text;
        };
    }
};

TEST_F(HorizontalListGridTest, ItemsAreColumnsAndEnterWalksDownThenRight)
{
    Attach({});
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ColCount(), 2);
    // The header counts as a position too, so one item gives 2, and ItemPos is 2 on the second
    // item.
    EXPECT_EQ(grid->PosCount(), 2);
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 0);
    Type("ab");
    Key(Qt::Key_Return);
    EXPECT_EQ(list[0].name, "ab");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].col, 1);
    EXPECT_EQ(checks[0].row, 0);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    Type("n1");
    Key(Qt::Key_Return);
    EXPECT_EQ(list[0].note, "n1");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->ItemPos(), 2);
    EXPECT_EQ(grid->Row(), 0);
}

TEST_F(HorizontalListGridTest, RightOnTheLastItemAppendsOnlyAValidOne)
{
    Attach({"a"});
    grid->setFocus();
    Key(Qt::Key_Right);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(inserts, 1);
    Key(Qt::Key_Right);  // the new item has no name yet
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(grid->Col(), 2);
    // Typed in the editor, Right at the end of the text checks the edit and then appends.
    Type("b");
    ASSERT_TRUE(grid->EditorMode());
    Key(Qt::Key_Right);
    EXPECT_TRUE(grid->accepted);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1].name, "b");
    EXPECT_EQ(grid->Col(), 3);
    // Down stays within the item; it never appends.
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(HorizontalListGridTest, InsertAndDeleteWorkOnColumns)
{
    Attach({"a", "b", "c"});
    ASSERT_TRUE(grid->FocusCell(2, 1));
    // Column 2 is list[1], so the list becomes a, new, b, c, with five columns including the
    // header.
    Key(Qt::Key_Insert);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0].name, "a");
    EXPECT_TRUE(list.IsEmptyItem(1));
    EXPECT_EQ(list[2].name, "b");
    EXPECT_EQ(grid->ColCount(), 5);
    // Column 4 is "c", the last item. Deleting it moves the cursor back to column 3, while its row
    // within the item is kept.
    ASSERT_TRUE(grid->FocusCell(4, 1));
    Key(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2].name, "b");
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(ListGridTest, RefusedCharactersNeverReachTheCell)
{
    // Returning false drops the character. The "x" comes while the editor is already open, so the
    // filter has to work there as well as on the key that opens it.
    grid->OnKeyPress = [](char c) { return c >= '0' && c <= '9'; };
    Attach({});
    Type("1x2");
    EXPECT_EQ(list[0].name, "12");
}

// ---------------------------------------------------------------- paste

struct tpastecase {
    const char* name;
    const char* clip;
    // Its length is also the expected item count, so an item made needlessly after a stop fails
    // the case.
    std::vector<std::pair<std::string, std::string>> items;  // (name, note) afterwards
    size_t messages;                                         // message boxes shown
};

// Lines copied from a spreadsheet are typed item by item from the current cell, new items made
// past the last as Down makes them; the paste stops at a refused cell (the dialog's check, no
// second word) or an incomplete item (with a word), and refuses lines too wide for the grid whole.
TEST_F(ListGridTest, PasteTypesLinesIntoItemsFromTheCurrentCell)
{
    // Tabs part the fields and line ends the items; a final line end starts no further item. In
    // the refused case "d!" stays in its cell and "e" is not typed. In the incomplete case the
    // second line gives only a note. In the last case three fields meet two editable columns, so
    // even "a" is not typed.
    const tpastecase cases[] = {
        {"one value, one line end", "c\r\n", {{"c", ""}}, 0},
        {"lines into items", "c\tx\r\nd\ty\r\ne\r\n", {{"c", "x"}, {"d", "y"}, {"e", ""}}, 0},
        {"a refused cell stops it", "c\r\nd!\r\ne\r\n", {{"c", ""}, {"d!", ""}}, 0},
        {"an incomplete item stops it", "c\r\n\tx\r\ne\r\n", {{"c", ""}, {"", "x"}}, 1},
        {"too wide for the grid", "a\tb\tc\r\n", {{"", ""}}, 1},
    };
    for (const tpastecase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's items, so that Attach starts again from one empty item.
        list.Clear();
        Attach({});
        // Made anew for each case, so its message count starts at zero.
        common::trecordingsink sink;
        ASSERT_TRUE(grid->FocusCell(1, 1));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(list.Count(), int(c.items.size()));
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(list[int(i)].name, c.items[i].first) << i;
            EXPECT_EQ(list[int(i)].note, c.items[i].second) << i;
        }
        EXPECT_EQ(sink.messages.size(), c.messages);
        // The refused case ends with its editor open and `accepted` false, which would hold the
        // cursor in that cell when the next case begins.
        grid->HideEditor();
        grid->accepted = true;
    }
}

TEST_F(ListGridTest, OneValueGoesInAtTheOpenEditorsCursorAndAPictureIsRefused)
{
    Attach({"ab"});
    ASSERT_TRUE(grid->FocusCell(1, 1));
    grid->ShowEditor();
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    // Puts the text cursor after "ab" and drops any selection, which the paste would otherwise
    // replace. "cd" then lands at the end, giving "abcd".
    grid->InplaceEditor()->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(list[0].name, "abcd");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    const int beeps = grid->BeepCount();
    // The clipboard now holds a picture and no text, so the cell keeps its text and the grid beeps
    // once.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(list[0].name, "abcd");
    EXPECT_EQ(grid->BeepCount(), beeps + 1);
}

TEST_F(HorizontalListGridTest, PastedLinesBecomeColumns)
{
    Attach({});
    ASSERT_TRUE(grid->FocusCell(1, 0));
    // A tab now steps down to the note and a line end goes on to the next column. The lines end in
    // "\n" alone, where the cases for rows use "\r\n".
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tx\nb\ty\n"));
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].name, "a");
    EXPECT_EQ(list[0].note, "x");
    EXPECT_EQ(list[1].name, "b");
    EXPECT_EQ(list[1].note, "y");
}

}  // namespace
