// Answer cells: stored properties, content indent, painting, clicks, scoring, answer codes and
// the web inputs of a survey.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTest>

#include "platform/richtext/native.h"
#include "common/frame/answercells.h"
#include "common/frame/tests/answertable_fixture.h"
#include "testsupport/qtapp.h"

using namespace common;
using richtext::Document;

namespace {

// Gives each test its own document with the answer cell support registered. The document owns the
// tables, so a QTextTable pointer is dead once a test puts a new Document into doc; tests that do
// so in a loop fetch their table again.
class AnswerCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        common::RegisterAnswerCells();
        doc = std::make_unique<Document>();
        // A fixed width gives the layout definite cell rectangles, which the position and pixel
        // checks depend on.
        doc->setTextWidth(600);
    }
    // A table of one row per kind given, each cell of that kind, with text "option".
    QTextTable* Table(int rows, int cols) { return answertables::OptionTable(*doc, rows, cols); }
    QTextTableCell Cell(QTextTable* t, int r, int c) { return t->cellAt(r, c); }
    // Paints the whole document on white, at document coordinates with no scrolling, so a
    // rectangle from CellRect can be used directly as a pixel position in the image. The flag
    // chooses between design view, which shows the key, and use view, which shows the respondent's
    // marks.
    QImage Render(bool designView)
    {
        doc->setTextWidth(600);
        QImage img(600, int(doc->size().height()) + 10, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        richtext::ui::PaintDocument(p, *doc, QRectF(img.rect()), common::PaintAnswerCell, designView, QPalette());
        return img;
    }
    // Takes the cell's rectangle from the current layout and turns it into the one that mark
    // positions are measured from. Ask again after a change that may move the layout.
    QRect CellRect(QTextTable* t, int r, int c)
    {
        return common::AnswerCellRect(richtext::ui::CellRects(*doc, t).at({r, c}));
    }
    std::unique_ptr<Document> doc;
};

// Sets a different property on each of three cells and leaves the fourth plain, so a property that
// lands in the wrong cell or under the wrong name shows up after the round trip.
TEST_F(AnswerCells, PropertiesSurviveSavingAndReading)
{
    QTextTable* t = Table(1, 4);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcCheck);
    common::SetCellKind(t, 0, 2, common::rvcmulti);
    common::SetCellSelected(t, 0, 0, true);
    common::SetCellChecked(t, 0, 1, true);
    common::SetCellControlled(t, 0, 2, true);
    auto back = richtext::ReadNative(richtext::WriteNative(*doc));
    // The document read back has tables of its own; t still points into the one that was written.
    QTextTable* u = richtext::Tables(*back).at(0);
    EXPECT_EQ(common::CellKind(u->cellAt(0, 0)), common::rvcRadio);
    EXPECT_EQ(common::CellKind(u->cellAt(0, 1)), common::rvcCheck);
    EXPECT_EQ(common::CellKind(u->cellAt(0, 2)), common::rvcmulti);
    EXPECT_EQ(common::CellKind(u->cellAt(0, 3)), common::rvcCDefault);
    EXPECT_TRUE(common::CellSelected(u->cellAt(0, 0)));
    EXPECT_TRUE(common::CellChecked(u->cellAt(0, 1)));
    EXPECT_TRUE(common::CellControlled(u->cellAt(0, 2)));
    EXPECT_FALSE(common::CellChecked(u->cellAt(0, 0)));
    // Defaults are not stored: a plain cell carries no properties at all.
    EXPECT_TRUE(richtext::CellExtras(u->cellAt(0, 3)).isEmpty());
    EXPECT_EQ(richtext::CellExtras(u->cellAt(0, 1)).value(common::PropOptions).toString(), "rvcCheck");
    // Compares the descriptions of both documents as a whole, which also catches differences the
    // single checks above do not look at.
    EXPECT_EQ(richtext::Describe(*doc), richtext::Describe(*back));
}

// Both cells stand in the same column, so their text would start at the same x without the indent,
// and the difference of the two left edges is the indent itself. Half a pixel of tolerance allows
// for layout rounding.
TEST_F(AnswerCells, AnswerCellContentStartsTwentyFivePixelsFurtherRight)
{
    QTextTable* t = Table(2, 1);
    common::SetCellKind(t, 1, 0, common::rvcCheck);
    auto* layout = doc->documentLayout();
    double plain = layout->blockBoundingRect(Cell(t, 0, 0).firstCursorPosition().block()).left();
    double answer = layout->blockBoundingRect(Cell(t, 1, 0).firstCursorPosition().block()).left();
    EXPECT_NEAR(answer - plain, common::AnswerMarkMargin, 0.5);
    // Going back to a plain cell must take the indent away again, not just the mark.
    common::SetCellKind(t, 1, 0, common::rvcCDefault);
    EXPECT_NEAR(layout->blockBoundingRect(Cell(t, 1, 0).firstCursorPosition().block()).left(), plain, 0.5);
}

// Compares each picture with the ones before it, 15 pairs in all, so that no two names can share a
// picture. The size is asserted first, because a null image would make the comparisons
// meaningless.
TEST_F(AnswerCells, MarksAreSixDistinctPictures)
{
    const char* names[] = {"RVCHECKED", "RVUNCHECKED", "RVSOLIDCIRCLE", "RVRANDCIRCLE", "RVMULTISOLID", "RVMULTIRAND"};
    for (size_t i = 0; i < 6; ++i) {
        QImage a = common::AnswerMark(names[i]);
        ASSERT_EQ(a.size(), QSize(16, 16)) << names[i];
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(a, common::AnswerMark(names[j])) << names[i] << " " << names[j];
    }
    EXPECT_TRUE(common::AnswerMark("OTHER").isNull());
    // Solid black, solid grey in the middle of the circles.
    EXPECT_EQ(common::AnswerMark("RVSOLIDCIRCLE").pixelColor(7, 7), QColor(0, 0, 0));
    // Pixel (7, 7) tells a filled mark from an open one and a ranked mark from a radio mark: grey,
    // black or white. The rendering tests below probe the same spot.
    EXPECT_EQ(common::AnswerMark("RVMULTISOLID").pixelColor(7, 7), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(common::AnswerMark("RVRANDCIRCLE").pixelColor(7, 7), QColor(0xFF, 0xFF, 0xFF));
}

// Checks the arithmetic on one odd-height cell. The mark is 16 high in a cell of 31, which leaves
// 15; half of that, rounded down, is 7, so the top is 50 + 7 = 57. Check and radio marks start 3
// from the left edge, at 103. The ranked mark starts at 130, while exact centring of 16 pixels in
// 80 would give 132.
TEST_F(AnswerCells, MarkPositions)
{
    QRect cell(QPoint(100, 50), QSize(80, 31));  // left 100, right 180, top 50, bottom 81
    EXPECT_EQ(common::AnswerMarkPosition(common::rvcCheck, cell), QPoint(103, 57));
    EXPECT_EQ(common::AnswerMarkPosition(common::rvcRadio, cell), QPoint(103, 57));
    EXPECT_EQ(common::AnswerMarkPosition(common::rvcmulti, cell), QPoint(130, 57));
    // A plain cell has no mark, even when asked for the one that is switched on.
    EXPECT_TRUE(common::AnswerMarkName(common::rvcCDefault, true).isEmpty());
}

// After marking: the fills on the rendered page.
TEST_F(AnswerCells, ControlledCellsShowRightAndWrong)
{
    // One row per case, so each fill is judged alone. An unticked check box without a key counts
    // as right and turns lime, while an unchosen radio stays unfilled even when it is the key. A
    // cell with a colour of its own keeps it, although its answer is wrong.
    QTextTable* t = Table(6, 1);
    struct Case {
        common::trvcelloptions kind;
        bool selected, checked, own;
        QColor fill;  // invalid: white stays
    } cases[] = {
        {common::rvcCheck, false, false, false, QColor(0, 255, 0)},   // neither ticked nor right: lime
        {common::rvcCheck, true, false, false, QColor(255, 0, 0)},
        {common::rvcRadio, false, true, false, QColor()},             // not chosen: unfilled, key or not
        {common::rvcRadio, true, true, false, QColor(0, 255, 0)},
        {common::rvcRadio, true, false, false, QColor(255, 0, 0)},
        {common::rvcCheck, true, false, true, QColor(0, 0, 200)},     // its own colour stays
    };
    for (int r = 0; r < 6; ++r) {
        common::SetCellKind(t, r, 0, cases[r].kind);
        common::SetCellSelected(t, r, 0, cases[r].selected);
        common::SetCellChecked(t, r, 0, cases[r].checked);
        if (cases[r].own)
            richtext::SetCellColor(t, r, 0, QColor(0, 0, 200));
    }
    // Comes after the choices and keys are set. From here on the use view colours the cells by
    // comparing the two.
    common::MarkAnswerCellsControlled(t);
    QImage use = Render(false);
    for (int r = 0; r < 6; ++r) {
        QRect cell = CellRect(t, r, 0);
        // Samples 4 pixels inside the right edge at half height, away from the mark at the left
        // and from the short text, so the colour read is the fill.
        QColor at = use.pixelColor(cell.right() - 4, cell.center().y());
        QColor want = cases[r].fill.isValid() ? cases[r].fill : QColor(Qt::white);
        EXPECT_EQ(at, want) << "row " << r;
        // The mark is drawn in every case: black pixels in its box.
        QPoint m = common::AnswerMarkPosition(cases[r].kind, cell);
        // Looks at the left outline of the mark, 7 rows down. Either of two neighbouring columns
        // may hold the black pixel, so the square box and the round circle both pass.
        const bool edge = use.pixelColor(m + QPoint(1, 7)) == QColor(0, 0, 0) || use.pixelColor(m + QPoint(2, 7)) == QColor(0, 0, 0);
        EXPECT_TRUE(edge) << "row " << r;
    }
    // Design view adds no colour.
    QImage design = Render(true);
    // Row 0 is lime in the use view, so white here shows that the design view leaves the fill out.
    QRect c0 = CellRect(t, 0, 0);
    EXPECT_EQ(design.pixelColor(c0.right() - 4, c0.center().y()), QColor(Qt::white));
}

// The cell is keyed but not chosen, the state in which the two views must differ: design view
// draws the solid circle with a black centre, use view the open one with a white centre. Showing
// the key in use view would give the answer away.
TEST_F(AnswerCells, DesignViewShowsTheKeyUseViewTheMarks)
{
    QTextTable* t = Table(1, 1);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellChecked(t, 0, 0, true);  // key, not chosen
    QRect cell = CellRect(t, 0, 0);
    QPoint centre = common::AnswerMarkPosition(common::rvcRadio, cell) + QPoint(7, 7);
    EXPECT_EQ(Render(true).pixelColor(centre), QColor(0, 0, 0));
    EXPECT_EQ(Render(false).pixelColor(centre), QColor(255, 255, 255));
}

// The same document in an editor and in a viewer, after a save and a read.
TEST_F(AnswerCells, EditorAndViewerShowTheirOwnMarks)
{
    // The first cell has only the key and the second only the choice. Each view must therefore
    // fill exactly one of them, and a view that mixed up the two properties would fill the wrong
    // one.
    QTextTable* t = Table(1, 2);
    common::SetCellKind(t, 0, 0, common::rvcmulti);
    common::SetCellChecked(t, 0, 0, true);
    common::SetCellKind(t, 0, 1, common::rvcmulti);
    common::SetCellSelected(t, 0, 1, true);
    std::vector<uint8_t> bytes = richtext::WriteNative(*doc);
    richtext::ui::Editor editor;
    richtext::ui::Viewer viewer;
    // The casts give both views one common pointer type, which the braced list needs. Each view
    // loads the same bytes into its own document, so the table and rectangles are fetched again
    // per view.
    for (richtext::ui::TextView* v : {static_cast<richtext::ui::TextView*>(&editor), static_cast<richtext::ui::TextView*>(&viewer)}) {
        v->resize(640, 300);
        v->LoadNative(bytes);
        v->show();
        QImage shot = v->viewport()->grab().toImage();
        QTextTable* u = richtext::Tables(*v->Doc()).at(0);
        auto rects = richtext::ui::CellRects(*v->Doc(), u);
        // Cell rectangles are in document coordinates and the grabbed picture in viewport
        // coordinates, so the scroll position is taken off y.
        int y = v->ScrollPosition();
        QPoint key = common::AnswerMarkPosition(common::rvcmulti, common::AnswerCellRect(rects.at({0, 0}))) + QPoint(7, 7 - y);
        QPoint mark = common::AnswerMarkPosition(common::rvcmulti, common::AnswerCellRect(rects.at({0, 1}))) + QPoint(7, 7 - y);
        QColor grey(0x80, 0x80, 0x80), white(255, 255, 255);
        const bool design = v->DesignView();
        EXPECT_EQ(shot.pixelColor(key), design ? grey : white) << design;
        EXPECT_EQ(shot.pixelColor(mark), design ? white : grey) << design;
    }
}

// ---------------------------------------------------------------- clicks
TEST_F(AnswerCells, DesignClickOnRadioKeepsCheckAndRankedKeys)
{
    // Cell 0 starts with both key and choice, and the check and ranked cells with keys, so the
    // test shows what a click on the other radio clears and what it must leave alone.
    QTextTable* t = Table(1, 4);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcRadio);
    common::SetCellKind(t, 0, 2, common::rvcCheck);
    common::SetCellKind(t, 0, 3, common::rvcmulti);
    common::SetCellChecked(t, 0, 0, true);
    common::SetCellSelected(t, 0, 0, true);
    common::SetCellChecked(t, 0, 2, true);
    common::SetCellChecked(t, 0, 3, true);
    // A design click on a radio moves key and choice together: both leave cell 0 and both arrive
    // in cell 1. The fourth argument is the x offset in the cell; 10 lies on the mark.
    EXPECT_TRUE(common::AnswerCellClick(t, 0, 1, 10, true));
    EXPECT_FALSE(common::CellChecked(Cell(t, 0, 0)));
    EXPECT_FALSE(common::CellSelected(Cell(t, 0, 0)));
    EXPECT_TRUE(common::CellChecked(Cell(t, 0, 1)));
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 1)));
    EXPECT_TRUE(common::CellChecked(Cell(t, 0, 2)));
    EXPECT_TRUE(common::CellChecked(Cell(t, 0, 3)));
    // A second click takes the key back.
    EXPECT_TRUE(common::AnswerCellClick(t, 0, 1, 10, true));
    EXPECT_FALSE(common::CellChecked(Cell(t, 0, 1)));
    // Outside the mark the click goes to the text.
    EXPECT_FALSE(common::AnswerCellClick(t, 0, 1, 25, true));
    EXPECT_FALSE(common::CellChecked(Cell(t, 0, 1)));
}

TEST_F(AnswerCells, UseViewClicks)
{
    // Row 0 mixes two radios with a check box and row 1 holds two ranked cells, so the grouping of
    // radios and of ranked rows can be seen in one table.
    QTextTable* t = Table(2, 3);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcRadio);
    common::SetCellKind(t, 0, 2, common::rvcCheck);
    common::SetCellKind(t, 1, 0, common::rvcmulti);
    common::SetCellKind(t, 1, 1, common::rvcmulti);
    EXPECT_TRUE(common::AnswerCellClick(t, 0, 0, 5, false));
    EXPECT_TRUE(common::AnswerCellClick(t, 0, 1, 5, false));
    EXPECT_FALSE(common::CellSelected(Cell(t, 0, 0)));
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 1)));
    EXPECT_FALSE(common::CellChecked(Cell(t, 0, 1)));  // the respondent never sets the key
    // A check box is ticked on its own and belongs to no radio group.
    EXPECT_TRUE(common::AnswerCellClick(t, 0, 2, 5, false));
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 2)));
    // Ranked: one choice per row, anywhere in the cell; a second click takes it back.
    EXPECT_TRUE(common::AnswerCellClick(t, 1, 0, 60, false));
    EXPECT_TRUE(common::AnswerCellClick(t, 1, 1, 60, false));
    EXPECT_FALSE(common::CellSelected(Cell(t, 1, 0)));
    EXPECT_TRUE(common::CellSelected(Cell(t, 1, 1)));
    EXPECT_TRUE(common::AnswerCellClick(t, 1, 1, 60, false));
    EXPECT_FALSE(common::CellSelected(Cell(t, 1, 1)));
    // Plain cells are the text's.
    common::SetCellKind(t, 1, 2, common::rvcCDefault);
    EXPECT_FALSE(common::AnswerCellClick(t, 1, 2, 5, false));
}

// After marking, a click must change neither choice nor key in either view. The return value of
// the click is left unchecked; only the state of the cells counts here.
TEST_F(AnswerCells, ControlledCellsIgnoreClicksRankedIncluded)
{
    QTextTable* t = Table(1, 3);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcCheck);
    common::SetCellKind(t, 0, 2, common::rvcmulti);
    common::MarkAnswerCellsControlled(t);
    for (bool design : {false, true})
        for (int c = 0; c < 3; ++c) {
            common::AnswerCellClick(t, 0, c, 5, design);
            EXPECT_FALSE(common::CellSelected(Cell(t, 0, c))) << c;
            EXPECT_FALSE(common::CellChecked(Cell(t, 0, c))) << c;
        }
    // Resetting lifts the controlled state, so the same ranked cell that ignored clicks a moment
    // ago can be chosen again.
    common::ResetAnswerMarks(t);
    EXPECT_TRUE(common::AnswerCellClick(t, 0, 2, 5, false));
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 2)));
}

TEST_F(AnswerCells, KeyboardMovesIntoRankedCellsAreRefused)
{
    // Cell 0 stays plain and serves as the counterexample: only the ranked cell refuses the text
    // cursor.
    QTextTable* t = Table(1, 2);
    common::SetCellKind(t, 0, 1, common::rvcmulti);
    EXPECT_TRUE(common::AnswerCellEnterRefused(t, 0, 1));
    EXPECT_FALSE(common::AnswerCellEnterRefused(t, 0, 0));
}

// A real press on a view goes through the installed handler.
TEST_F(AnswerCells, PressOnTheMarkInAViewerChoosesTheOption)
{
    // Checks the whole path from a mouse press through the viewer to the cell property, which the
    // direct calls to AnswerCellClick leave out.
    QTextTable* t = Table(1, 2);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcRadio);
    richtext::ui::Viewer viewer;
    viewer.resize(640, 300);
    viewer.LoadNative(richtext::WriteNative(*doc));
    viewer.show();
    // The click changes the viewer's own document, so the results are read from its table u; t
    // never changes.
    QTextTable* u = richtext::Tables(*viewer.Doc()).at(0);
    QRect cell = common::AnswerCellRect(richtext::ui::CellRects(*viewer.Doc(), u).at({0, 1}));
    // Aims 8 pixels in from the left, the middle of the mark area's first 16 pixels, at half the
    // cell's height. The scroll position is taken off to get viewport coordinates.
    QPoint onMark = cell.topLeft() + QPoint(8, cell.height() / 2 - viewer.ScrollPosition());
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, onMark);
    EXPECT_TRUE(common::CellSelected(u->cellAt(0, 1)));
    EXPECT_FALSE(common::CellSelected(u->cellAt(0, 0)));
    // A right click while cells are selected is left to the view.
    QTextCursor all = u->cellAt(0, 0).firstCursorPosition();
    // Stretches the selection from the start of the first cell to the end of the second. The right
    // click then falls on the mark of the unchosen cell 0, where a handled click would show as a
    // new choice.
    all.setPosition(u->cellAt(0, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    viewer.setTextCursor(all);
    QPoint first = common::AnswerCellRect(richtext::ui::CellRects(*viewer.Doc(), u).at({0, 0})).topLeft() +
                   QPoint(8, cell.height() / 2 - viewer.ScrollPosition());
    QTest::mouseClick(viewer.viewport(), Qt::RightButton, {}, first);
    EXPECT_FALSE(common::CellSelected(u->cellAt(0, 0)));
}

// ---------------------------------------------------------------- table operations
TEST_F(AnswerCells, NormalizeKeepsFirstChoiceOrKeysTheFirstRadio)
{
    // Three radios without key or choice are the empty case: normalising gives the first one both,
    // so a group does not stay without a key.
    QTextTable* t = Table(1, 3);
    for (int c = 0; c < 3; ++c)
        common::SetCellKind(t, 0, c, common::rvcRadio);
    common::NormalizeRadioCells(t);
    EXPECT_TRUE(common::CellChecked(Cell(t, 0, 0)));
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 0)));
    // Now cells 0 and 2 are both chosen, which a radio group must not have. The earlier cell wins
    // and the later one loses its choice.
    common::SetCellSelected(t, 0, 2, true);
    common::NormalizeRadioCells(t);
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 0)));
    EXPECT_FALSE(common::CellSelected(Cell(t, 0, 2)));
    // Clearing takes away the choice along with the key.
    common::ClearCheckedAnswerCells(t);
    EXPECT_FALSE(common::CellChecked(Cell(t, 0, 0)));
    EXPECT_FALSE(common::CellSelected(Cell(t, 0, 0)));
}

TEST_F(AnswerCells, Scoring)
{
    // Each case lists the cells of one row from left to right, with choice and key as 0 or 1. Each
    // check box is an item of its own, while the radios of a table form one item together. With
    // two boxes, none ticked and the first keyed, the first is wrong and the second right: wrong
    // 1, right 1, items 2. Unticked boxes count as an answer; a radio group without a choice does
    // not. Ranked cells are not scored.
    struct Case {
        const char* name;
        std::vector<common::trvcelloptions> kinds;
        std::vector<int> selected, checked;
        bool allright, answered;
        int wrong, right, items;
        bool has;
    } cases[] = {
        {"check only, nothing ticked, keys none", {common::rvcCheck, common::rvcCheck}, {0, 0}, {0, 0}, true, true, 0, 2, 2, true},
        {"check only, nothing ticked, one key", {common::rvcCheck, common::rvcCheck}, {0, 0}, {1, 0}, false, true, 1, 1, 2, true},
        {"wrong radio", {common::rvcRadio, common::rvcRadio}, {1, 0}, {0, 1}, false, true, 1, 0, 1, true},
        {"right radio", {common::rvcRadio, common::rvcRadio}, {0, 1}, {0, 1}, true, true, 0, 1, 1, true},
        {"no radio chosen", {common::rvcRadio, common::rvcRadio}, {0, 0}, {0, 1}, false, false, 1, 0, 1, true},
        {"plain and ranked", {common::rvcCDefault, common::rvcmulti}, {0, 1}, {0, 0}, true, true, 0, 0, 0, false},
    };
    for (const Case& k : cases) {
        // Frees the table of the previous case, so its cells cannot count in this one.
        doc = std::make_unique<Document>();
        QTextTable* t = Table(1, int(k.kinds.size()));
        for (size_t c = 0; c < k.kinds.size(); ++c) {
            common::SetCellKind(t, 0, int(c), k.kinds[c]);
            common::SetCellSelected(t, 0, int(c), k.selected[c]);
            common::SetCellChecked(t, 0, int(c), k.checked[c]);
        }
        bool allright = false, answered = false, has = false;
        // Start values other than zero show that scoring adds to the counters and does not
        // overwrite them, so a caller can sum several tables and must set the counters to zero
        // itself. The flags, in contrast, are set anew by the call.
        int wrong = 10, right = 20, items = 30;
        bool ret = common::ScoreAnswerCells(t, allright, answered, wrong, right, items, has);
        EXPECT_EQ(ret, k.answered) << k.name;
        EXPECT_EQ(allright, k.allright) << k.name;
        EXPECT_EQ(answered, k.answered) << k.name;
        EXPECT_EQ(wrong, 10 + k.wrong) << k.name;
        EXPECT_EQ(right, 20 + k.right) << k.name;
        EXPECT_EQ(items, 30 + k.items) << k.name;
        EXPECT_EQ(has, k.has) << k.name;
    }
}

TEST_F(AnswerCells, QuestionKind)
{
    QTextTable* t = Table(3, 2);
    // Starting at -1 proves that both results are written even for a table without answer cells,
    // where they are 0.
    int kind = -1, ranked = -1;
    common::GetQuestionKind(t, kind, ranked);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(ranked, 0);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcCheck);
    common::SetCellKind(t, 1, 0, common::rvcmulti);
    common::SetCellKind(t, 2, 0, common::rvcmulti);
    common::SetCellKind(t, 2, 1, common::rvcmulti);
    // The table has a radio and a check box, which gives kind 3. Its three ranked cells lie in two
    // rows and count as 2, so the second result counts rows and not cells.
    common::GetQuestionKind(t, kind, ranked);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(ranked, 2);
}

// ---------------------------------------------------------------- answer codes
TEST_F(AnswerCells, MultipleChoiceAndYesNoCodes)
{
    // Kind 1 is a choice among radios, with a plain cell between them. Without a choice the code
    // is the largest int32_t, so "no answer" cannot be mistaken for an option. Code 3 chooses the
    // cell in column 3, which is also the third radio, and reads back as 3.
    QTextTable* t = Table(1, 4);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcCDefault);
    common::SetCellKind(t, 0, 2, common::rvcRadio);
    common::SetCellKind(t, 0, 3, common::rvcRadio);
    int32_t c1 = 0, c2 = 0;
    common::GetAnswerCodes(t, 1, c1, c2);
    EXPECT_EQ(c1, 2147483647);
    common::SetAnswerCodes(t, 1, 3, 0);
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 3)));
    EXPECT_FALSE(common::CellSelected(Cell(t, 0, 0)));
    common::GetAnswerCodes(t, 1, c1, c2);
    EXPECT_EQ(c1, 3);

    QTextTable* yn = Table(1, 1);
    // The value 77 stands for whatever the caller had. Kind 2 leaves it alone when the table has
    // no check box, so callers must set the code before the call.
    c1 = 77;
    common::GetAnswerCodes(yn, 2, c1, c2);
    EXPECT_EQ(c1, 77);  // no box: unchanged
    common::SetCellKind(yn, 0, 0, common::rvcCheck);
    // For yes and no, an unticked box reads as 2 and a ticked one as 1; 0 is not used for "no".
    common::GetAnswerCodes(yn, 2, c1, c2);
    EXPECT_EQ(c1, 2);
    common::SetAnswerCodes(yn, 2, 1, 0);
    common::GetAnswerCodes(yn, 2, c1, c2);
    EXPECT_EQ(c1, 1);
}

TEST_F(AnswerCells, SixtyBoxCodes)
{
    // Sixty boxes, counted row by row, share two codes of thirty. Box 0 gives 2 in the first code
    // and box 30 gives 1 in the second, so the first code is doubled. Thirty ticked boxes doubled
    // make 2147483646, which still fits an int32_t.
    QTextTable* t = Table(6, 10);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 10; ++c)
            common::SetCellKind(t, r, c, common::rvcCheck);
    common::SetCellSelected(t, 0, 0, true);  // box 0
    common::SetCellSelected(t, 3, 0, true);  // box 30
    int32_t c1 = 0, c2 = 0;
    EXPECT_TRUE(common::GetAnswerCodes(t, 3, c1, c2));
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(c2, 1);
    // Every pattern of boxes comes back from its codes.
    uint64_t patterns[] = {0, 0x0FFFFFFFFFFFFFFFull, 0x0AAAAAAAAAAAAAAAull, 0x0800000020000001ull, 0x0123456789ABCDEFull};
    for (uint64_t pat : patterns) {
        // Box k lies in row k / 10 and column k % 10; box 37, for example, is row 3, column 7.
        for (int k = 0; k < 60; ++k)
            common::SetCellSelected(t, k / 10, k % 10, (pat >> k) & 1);
        ASSERT_TRUE(common::GetAnswerCodes(t, 3, c1, c2));
        EXPECT_GE(c1, 0);
        EXPECT_GE(c2, 0);
        common::ResetAnswerMarks(t);
        // Writing takes the first code without the doubling that reading adds, hence the halving:
        // box 0 reads as 2 and is written as 1. Passing c1 unchanged would tick the wrong boxes.
        ASSERT_TRUE(common::SetAnswerCodes(t, 3, c1 / 2, c2));
        for (int k = 0; k < 60; ++k)
            EXPECT_EQ(common::CellSelected(Cell(t, k / 10, k % 10)), bool((pat >> k) & 1)) << std::hex << pat << " box " << std::dec << k;
    }
}

TEST_F(AnswerCells, SixtyFirstBoxIsRefused)
{
    // One box more than the two codes can hold. Reading returns false and sets both codes to 0
    // instead of dropping the last box silently; writing returns false before it touches a cell,
    // so the tick on box 60 survives.
    QTextTable* t = Table(1, 61);
    for (int c = 0; c < 61; ++c)
        common::SetCellKind(t, 0, c, common::rvcCheck);
    common::SetCellSelected(t, 0, 60, true);
    int32_t c1 = 5, c2 = 5;
    EXPECT_FALSE(common::GetAnswerCodes(t, 3, c1, c2));
    EXPECT_EQ(c1, 0);
    EXPECT_EQ(c2, 0);
    EXPECT_FALSE(common::SetAnswerCodes(t, 3, 0, 0));
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 60)));  // nothing changed
}

TEST_F(AnswerCells, RankedAnswers)
{
    // Row 1 has no ranked cells, so the answers are counted by ranked rows and not by table rows:
    // row 2 belongs to the second entry.
    QTextTable* t = Table(3, 3);
    for (int r : {0, 2})
        for (int c = 1; c < 3; ++c)
            common::SetCellKind(t, r, c, common::rvcmulti);
    common::SetCellSelected(t, 2, 2, true);
    std::vector<int32_t> a(2, 0);
    // Direction 2 reads the table into the list. Row 0 has no choice and gives the largest
    // int32_t; row 2 has column 2 chosen and gives 2.
    common::TransferRankedAnswers(t, 2, a);
    EXPECT_EQ(a, (std::vector<int32_t>{2147483647, 2}));
    // Direction 1 writes the list into the table. The 1 chooses column 1 of row 0, and the 0 takes
    // the choice in row 2 away.
    a = {1, 0};
    common::TransferRankedAnswers(t, 1, a);
    EXPECT_TRUE(common::CellSelected(Cell(t, 0, 1)));
    EXPECT_FALSE(common::CellSelected(Cell(t, 2, 2)));
}

// ---------------------------------------------------------------- web inputs
TEST_F(AnswerCells, SurveyInputs)
{
    // The hint must begin with "1_" for the class to gain "moet"; "2_age", an empty hint and a
    // bare "1" do not have that beginning. Text after the underscore makes no difference.
    struct Case {
        const char* hint;
        const char* cls;
    } cases[] = {{"1_", "radios moet"}, {"1_age%1%1how old", "radios moet"}, {"2_age", "radios"}, {"", "radios"}, {"1", "radios"}};
    for (const Case& k : cases) {
        doc = std::make_unique<Document>();
        QTextTable* t = Table(1, 4);
        richtext::SetTableHint(t, k.hint);
        common::SetCellKind(t, 0, 0, common::rvcRadio);
        common::SetCellKind(t, 0, 1, common::rvcRadio);
        // A radio without text is listed by its number, so the second label becomes "2" rather
        // than an empty string.
        richtext::SetCellText(t, 0, 1, "");
        common::SetCellKind(t, 0, 2, common::rvcCheck);
        richtext::SetCellHint(t, 0, 3, "old");
        QStringList checks, radios;
        int nc = -1, nr = -1;
        // The numbers 4, 7 and 8 come back in the inputs: the second radio gets id "id4r7_2" and
        // name "r7", and the first check box id "k8_1" and name "k8". The radios share one name so
        // that a browser lets only one be chosen.
        common::WriteSurveyAnswerInputs(t, 4, 7, 8, checks, radios, nc, nr);
        EXPECT_EQ(nr, 2);
        EXPECT_EQ(nc, 1);
        EXPECT_EQ(radios, (QStringList{"option", "2"}));
        EXPECT_EQ(checks, (QStringList{"option"}));
        EXPECT_EQ(richtext::CellHint(Cell(t, 0, 1)),
                  QString("<input type=\"radio\" class=\"%1\" id=\"id4r7_2\" name=\"r7\" value=\"2\">").arg(k.cls))
            << k.hint;
        EXPECT_EQ(richtext::CellHint(Cell(t, 0, 2)), "<input type=\"checkbox\" class=\"check\" id=\"k8_1\" name=\"k8\"> ");
        // A plain cell loses the hint it had, so old input text does not linger from an earlier
        // run.
        EXPECT_TRUE(richtext::CellHint(Cell(t, 0, 3)).isEmpty());
    }
}

TEST_F(AnswerCells, RankedSurveyInputs)
{
    // Row 0 holds the column headings and column 0 the row labels; the ranked cells fill the rest.
    // The empty corner cell must not turn up in either list.
    QTextTable* t = Table(3, 3);
    richtext::SetTableHint(t, "1_rank");
    richtext::SetCellText(t, 0, 1, "good");
    richtext::SetCellText(t, 0, 2, "bad");
    richtext::SetCellText(t, 1, 0, "tea");
    richtext::SetCellText(t, 2, 0, "coffee");
    for (int r = 1; r < 3; ++r)
        for (int c = 1; c < 3; ++c)
            common::SetCellKind(t, r, c, common::rvcmulti);
    QStringList rows, cols;
    int ranked = -1;
    common::WriteRankedSurveyInputs(t, 10, rows, cols, ranked);
    EXPECT_EQ(ranked, 2);
    EXPECT_EQ(cols, (QStringList{"good", "bad"}));
    EXPECT_EQ(rows, (QStringList{"tea", "coffee"}));
    // Numbering starts at the 10 passed in, so the second ranked row is "f11", and column 2 gives
    // the value 2 and the id "f11_2". The comparison is exact, double spaces included.
    EXPECT_EQ(richtext::CellHint(Cell(t, 2, 2)),
              "<input  type =\"radio\"  class=\"radios moet\" name=\"f11\" id=\"f11_2\" value=\"2\">");
}

}  // namespace
