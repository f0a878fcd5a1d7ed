// The list window offscreen beside the graphing window: docking, floating and restoring, the box
// and the rows, deleting, and the value table's start, clicks, keys, step buttons and headers,
// driven through the controls' object names.
#include "graphing/graph/ui/flijst.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/listtable.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modalof.h"

namespace flijst_test {

using namespace graphing;
using namespace graphing::testing;
namespace fs = std::filesystem;

std::unique_ptr<tkromme> Curve(const std::string& x, const std::string& y, extended tmin, extended tmax)
{
    // Both formulas take t as their variable, so callers write them in t. Text that fails to
    // compile is not reported here: the message stays in the local string.
    auto k = std::make_unique<tkromme>();
    tcompileoptions o;
    o.horizontal = "t";
    std::string error;
    k->xformula = CreateFunctieFromText(x, nullptr);
    k->yformula = CreateFunctieFromText(y, nullptr);
    k->xformula->Compile(o, error);
    k->yformula->Compile(o, error);
    k->tmin = tmin;
    k->tmax = tmax;
    k->CollectParameters();
    return k;
}

// Fails the test when a modal window opens within the action; closes it.
bool OpensModal(const std::function<void()>& action)
{
    // The result says whether a modal window was open; the caller decides what that means. The
    // zero timer fires inside the modal window's own event loop and closes it, so that the action
    // can return.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            opened = true;
            m->close();
        }
    });
    action();
    // When the action opened nothing the timer is still waiting. It has to fire here, because its
    // handler writes to a local variable of this function.
    QApplication::processEvents();
    return opened;
}

class ListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The enabled items, the profile and the remembered starting values are globals. The item
        // set is saved so that TearDown can put it back, and the starting values are cleared so
        // that a table begins with its automatic range.
        saveditems_ = itemSet;
        itemSet.reset();
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        currentProfile = &profile_;
        startValues.fill(UnsetValue);
    }
    void TearDown() override
    {
        // The window goes first, since it works on the document in slot_. Deletions that Qt has
        // put off are then carried out while that document still exists, and only after that is
        // the document freed.
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        slot_.reset();
        ResetCalculusState();
        // These point into the document that has just been freed, so they must not reach the next
        // test. The same holds for currentProfile, which points at a member of this fixture.
        activeFunction = nullptr;
        activeCurve = lastActiveCurve = nullptr;
        activeIndex = -1;
        currentProfile = nullptr;
        itemSet = saveditems_;
    }
    Ttekengrafiekform& Open()
    {
        // The new window is built before the old one in window_ is destroyed, so a test that opens
        // a second time resets window_ first. The plain window state and fixed size give the grids
        // a size that does not depend on the screen being maximised.
        window_ = std::make_unique<Ttekengrafiekform>(slot_);
        window_->setWindowState(Qt::WindowNoState);
        window_->resize(1000, 700);
        window_->dosettings();
        window_->prepareform();
        window_->show();
        QApplication::processEvents();
        return *window_;
    }
    Tlijstform& List()
    {
        Tlijstform* l = window_->lijstform();
        // A function that returns a reference cannot use ASSERT. The exception makes the running
        // test fail instead of letting it go on with a null list.
        if (!l) throw std::runtime_error("no list window");
        return *l;
    }
    template <class T>
    T* Child(QWidget* in, const char* name)
    {
        T* c = in->findChild<T*>(QString::fromLatin1(name));
        // This check does not stop the test, and a null pointer is returned when the name is not
        // found.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    widgets::TDrawGrid* Grid(const char* name) { return Child<widgets::TDrawGrid>(&List(), name); }
    QToolButton* Button(const char* name) { return Child<QToolButton>(&List(), name); }
    // A press in a grid cell at a few pixels from its left edge.
    void ClickCell(widgets::TDrawGrid* g, int col, int row, Qt::MouseButton b = Qt::LeftButton, int dx = 4)
    {
        // The rectangle is empty for a cell that is scrolled out of view, so the row has to be
        // visible first. The distance from the left decides what is hit in the formula list: 3
        // pixels is inside the box, 60 is beside it.
        const QRect r = g->CellRect(col, row);
        ASSERT_FALSE(r.isEmpty()) << col << "," << row;
        QTest::mouseClick(g->viewport(), b, Qt::NoModifier, QPoint(r.left() + dx, r.center().y()));
    }
    void ShowTable()
    {
        Button("SpeedButton5")->click();
        QApplication::processEvents();
    }
    void SetTable(extended start, extended step)
    {
        Tlijstform& l = List();
        // Sets the range directly, without the clicks that would round or choose it. The decimals
        // are derived from start and step and the texts from all three, so the order is range,
        // decimals, table.
        l.currenttable.start = start;
        l.currenttable.step = step;
        ChooseRangeDecimals(l.currenttable);
        l.preparetabel();
    }

    tinstelobject profile_;
    std::unique_ptr<tfunctielijst> slot_;
    // Declared after slot_, so that it is also destroyed before the document it shows.
    std::unique_ptr<Ttekengrafiekform> window_;
    std::bitset<256> saveditems_;
};

TEST_F(ListWindow, DocksIntoPanel1FloatsWhenDraggedOutAndDocksWhenDroppedBack)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    slot_->Add(Formula("x+1", "g"));
    Ttekengrafiekform& w = Open();
    ASSERT_NE(w.lijstform(), nullptr);
    Tlijstform& l = List();
    EXPECT_FALSE(l.Floating());
    EXPECT_EQ(w.Panel1->Docked(), &l);
    EXPECT_TRUE(w.Panel1->isVisible());
    EXPECT_TRUE(w.SpeedButton6->isChecked());
    EXPECT_EQ(l.windowTitle(), "List");
    EXPECT_EQ(l.Label1->text(), "Formulas Tables");
    EXPECT_EQ(l.DrawGrid1->RowCount(), 2);

    // Dragged out by its header.
    QWidget* header = l.Panel4;
    // The list is docked at the right, so moving the pointer 300 pixels to the left takes it well
    // out of its panel.
    QTest::mousePress(header, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(header, QPoint(-300, 60));
    QTest::mouseRelease(header, Qt::LeftButton, Qt::NoModifier, QPoint(-300, 60));
    // The same object goes on after undocking. References to the list therefore stay valid when it
    // changes between docked and floating.
    ASSERT_EQ(w.lijstform(), &l);
    EXPECT_TRUE(l.Floating());
    EXPECT_TRUE(l.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.Panel1->isVisible());
    EXPECT_EQ(w.Panel1->Docked(), nullptr);

    // Dropped onto the right-hand strip of the graph area, it docks again.
    slot_->listdocked = 0;
    // A point 20 pixels inside the right edge, in screen coordinates as DropAt takes them. The
    // document's docked flag was set to 0 just before, so the 1 found afterwards was written by
    // the drop.
    const QPoint site = w.grafPanel->mapToGlobal(QPoint(w.grafPanel->width() - 20, 100));
    l.DropAt(site);
    EXPECT_FALSE(l.Floating());
    EXPECT_EQ(w.Panel1->Docked(), &l);
    EXPECT_TRUE(w.Panel1->isVisible());
    EXPECT_EQ(slot_->listdocked, 1);

    // A refresh docks a floating list back; the list button closes it.
    l.Undock(QRect(50, 50, 210, 300));
    ASSERT_TRUE(l.Floating());
    w.updatelijst(false);
    EXPECT_FALSE(l.Floating());
    w.SpeedButton6->click();
    // The button removes the list window altogether, so the reference l is not used from here on.
    // The second click opens a list again and lijstform() has to be asked for it.
    EXPECT_EQ(w.lijstform(), nullptr);
    EXPECT_FALSE(w.Panel1->isVisible());
    EXPECT_FALSE(w.SpeedButton6->isChecked());
    EXPECT_EQ(slot_->listshown, 0);
    w.SpeedButton6->click();
    EXPECT_NE(w.lijstform(), nullptr);
    EXPECT_TRUE(w.SpeedButton6->isChecked());
}

TEST_F(ListWindow, ASavedFloatingListWithItsTableReopensThatWay)
{
    const std::string dir = (fs::temp_directory_path() / ("grlist_" + std::to_string(::getpid()))).string();
    fs::create_directories(dir);
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    slot_->filepath = dir + "/list.grf";
    Ttekengrafiekform& w = Open();
    Tlijstform& l = List();
    ShowTable();
    // Both numbers are exact in binary, so the values read back from the file can be compared with
    // equality.
    SetTable(0.5, 0.25);
    const QRect rect(120, 90, 230, 420);
    l.Undock(rect);
    l.setGeometry(rect);
    {
        common::trecordingsink sink;
        w.Opslaab1Click();
        ASSERT_EQ(sink.messages.size(), 1u);
    }
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pointer leads into the document that is replaced on the next line.
    activeFunction = nullptr;

    slot_ = Document();
    Ttekengrafiekform& w2 = Open();
    // The empty document opens without a list, so the list found after loading was opened on
    // account of the file.
    EXPECT_EQ(w2.lijstform(), nullptr);
    ASSERT_TRUE(w2.OpenGraphFile(dir + "/list.grf"));
    ASSERT_NE(w2.lijstform(), nullptr);
    Tlijstform& again = List();
    EXPECT_TRUE(again.Floating());
    EXPECT_EQ(again.geometry(), rect);
    EXPECT_TRUE(again.SpeedButton5->isChecked());
    EXPECT_FALSE(again.Panel3->isHidden());
    EXPECT_FALSE(w2.Panel1->isVisible());
    // What the table showed, for the table's own restoring.
    EXPECT_EQ(w2.tablestart, 0.5L);
    EXPECT_EQ(w2.tablestep, 0.25L);

    // The same document restored by a window prepared on it, before and after it is shown.
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The loaded document itself must remember that the list floats, because the next window is
    // built from that document and reads no file.
    ASSERT_EQ(slot_->listdocked, 0);
    Open();
    ASSERT_NE(window_->lijstform(), nullptr);
    EXPECT_TRUE(List().Floating());
    EXPECT_EQ(List().geometry(), rect);
    EXPECT_FALSE(List().Panel3->isHidden());
    fs::remove_all(dir);
}

TEST_F(ListWindow, TheBoxShowsAndHidesBesideItOnlySelects)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    slot_->Add(Formula("x+1", "g"));
    Ttekengrafiekform& w = Open();
    Tlijstform& l = List();
    l.resize(260, 400);
    QApplication::processEvents();
    widgets::TDrawGrid* g = Grid("DrawGrid1");
    // Counts the plots made so far. A click on the box has to raise it, since hiding a graph
    // changes the picture.
    const long plots = w.picture.plotcalls;
    ClickCell(g, 0, 0, Qt::LeftButton, 3);
    EXPECT_FALSE(slot_->Formula(0)->visible);
    EXPECT_GT(w.picture.plotcalls, plots);
    ClickCell(g, 0, 0, Qt::LeftButton, 3);
    EXPECT_TRUE(slot_->Formula(0)->visible);

    // While an animation runs the list neither selects nor shows, hides or deletes.
    animationRunning = true;
    ClickCell(g, 0, 1, Qt::LeftButton, 60);
    ClickCell(g, 0, 0, Qt::LeftButton, 3);
    l.SpeedButton4->click();
    animationRunning = false;
    // The first graph was active before the three clicks. Had the row click worked, this would be
    // 1; had the box click worked, the graph would be hidden; had the button worked, one graph
    // would be missing.
    EXPECT_EQ(activeIndex, 0);
    EXPECT_TRUE(slot_->Formula(0)->visible);
    EXPECT_EQ(slot_->Count(), 2);

    // Beside the box: the row becomes active, the graph stays as it is.
    ClickCell(g, 0, 1, Qt::LeftButton, 60);
    EXPECT_TRUE(slot_->Formula(1)->visible);
    EXPECT_EQ(activeIndex, 1);
    EXPECT_EQ(activeFunction, slot_->Formula(1));
    EXPECT_EQ(slot_->listrow, 1);

    // The tick is drawn over a shown graph's box and gone from a hidden one's.
    auto tickpixels = [&](int row) {
        // Counts pixels in the area of the box whose red, green and blue are not all equal. The
        // box's own lines and the background are grey tones and do not count, so a number above 0
        // means that the tick is there: (192, 192, 192) is skipped, (0, 128, 0) would count.
        const QImage img = g->viewport()->grab().toImage();
        const QRect r = g->CellRect(0, row);
        int coloured = 0;
        for (int y = r.top(); y < r.top() + 20 && y <= r.bottom(); ++y)
            for (int x = r.left() + 2; x < r.left() + 13; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() != c.green() || c.green() != c.blue()) ++coloured;
            }
        return coloured;
    };
    EXPECT_GT(tickpixels(0), 0);
    ClickCell(g, 0, 0, Qt::LeftButton, 3);
    EXPECT_EQ(tickpixels(0), 0);

    // A double click right after a box click opens no editor; beside the box it edits.
    EXPECT_FALSE(OpensModal([&] {
        // The box of this row was clicked just before, so this double click is the second half of
        // two quick clicks on the box.
        const QRect r = g->CellRect(0, 0);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 3, r.center().y()));
    }));
    bool edited = false;
    // The handler must be in place before the double click, because the dialog holds the call
    // until it is closed. Rejecting it leaves the formula as it was.
    testsupport::OnNextModalOf<Tdefform3>([&](Tdefform3& d) {
        edited = true;
        d.reject();
    });
    const QRect r = g->CellRect(0, 1);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 60, r.center().y()));
    EXPECT_TRUE(edited);
}

TEST_F(ListWindow, DeletingAsksRefusesAFunctionInUseAndTheLastGraphClosesTheList)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    slot_->Add(Formula("x+1", "g"));
    Ttekengrafiekform& w = Open();
    Tlijstform& l = List();
    l.maakactievefunctie(0);
    // A function in use is refused with a warning before any question is asked, so this sink needs
    // no answer.
    slot_->Formula(0)->inuse = true;
    {
        common::trecordingsink sink;
        l.SpeedButton4->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Function is in use\rThe function cannot be removed");
        EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    }
    EXPECT_EQ(slot_->Count(), 2);
    slot_->Formula(0)->inuse = false;
    {
        common::trecordingsink sink;
        sink.answers = {common::mrNo};
        l.Verwijderen1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Do you really wish to delete this graph f?");
        EXPECT_EQ(slot_->Count(), 2);
    }
    {
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        l.SpeedButton4->click();
        ASSERT_EQ(slot_->Count(), 1);
        EXPECT_EQ(slot_->Formula(0)->name, "g");
        // With f gone, g moves up to index 0 and becomes the active function. The list window
        // stays because there is still a graph to show.
        EXPECT_EQ(activeFunction, slot_->Formula(0));
        EXPECT_EQ(w.lijstform(), &l);
    }
    {
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        // The last graph takes the list window with it, so l must not be used after this click;
        // the checks go through the graphing window.
        l.SpeedButton4->click();
    }
    EXPECT_EQ(slot_->Count(), 0);
    EXPECT_EQ(w.lijstform(), nullptr);
    EXPECT_EQ(activeFunction, nullptr);
    EXPECT_FALSE(w.Panel1->isVisible());
    EXPECT_FALSE(w.SpeedButton6->isChecked());
}

TEST_F(ListWindow, DeleteAllAndACurveAsk)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    slot_->Add(Curve("cos(t)", "sin(t)", 0, 6));
    Ttekengrafiekform& w = Open();
    Tlijstform& l = List();
    l.maakactievefunctie(1);
    ASSERT_EQ(activeCurve, slot_->Curve(1));
    // The row of a curve holds two formulas, one for x and one for y, and so must be higher than
    // the first formula alone.
    EXPECT_GT(l.DrawGrid1->RowHeight(1), l.formule1->FormulaHeight());
    {
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        l.SpeedButton4->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Do you really wish to delete this parametric curve? ");
    }
    ASSERT_EQ(slot_->Count(), 1);
    EXPECT_EQ(activeCurve, nullptr);
    // Both curve pointers have to be cleared, as either would otherwise lead to the curve that was
    // just deleted.
    EXPECT_EQ(lastActiveCurve, nullptr);
    EXPECT_EQ(activeFunction, slot_->Formula(0));
    {
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        l.SpeedButton8->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Do you really want to delete all of the formulas?");
    }
    EXPECT_EQ(slot_->Count(), 0);
    EXPECT_EQ(w.lijstform(), nullptr);
    EXPECT_EQ(activeIndex, -1);
}

TEST_F(ListWindow, PenWidthTakesAWholeNumberFromOneToNine)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    Open();
    Tlijstform& l = List();
    l.maakactievefunctie(0);
    // The accepted value comes last on purpose. Until then the width must still be -1, its value
    // before any input; an accepted 4 earlier in the row would hide a later refusal. 0 and 10 lie
    // just outside the range, and the other three are not whole numbers.
    for (const char* typed : {"0", "10", "2.5", "thick", "", "4"}) {
        testsupport::OnNextModal([typed](QWidget* dialog) {
            QLineEdit* edit = dialog->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromLatin1(typed));
            // The dialog is known here as a plain QWidget, so its accept slot is called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        l.Lijndiktegrafiek1->trigger();
        EXPECT_EQ(slot_->Formula(0)->penwidth, std::string(typed) == "4" ? 4 : -1) << typed;
    }
}

TEST_F(ListWindow, AFloatingListGrowsToTheScreenHeightAndNoFurther)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    slot_->listdocked = 0;
    slot_->listrect = {40, 40, 210, 200};
    Open();
    Tlijstform& l = List();
    ASSERT_TRUE(l.Floating());
    const int screen = l.screen()->availableGeometry().height();
    // The list has to start below the limit, otherwise reaching the limit later would not show any
    // growth.
    EXPECT_LT(l.height(), screen - captionHeight);
    for (int i = 0; i < 80; ++i) slot_->Add(Formula("x/(x+" + std::to_string(i + 2) + ")", "h" + std::to_string(i)));
    l.opversen();
    // The caption is drawn outside the height of the window, so the list stays that much below the
    // available screen height. Eighty more rows would need far more than this.
    EXPECT_EQ(l.height(), screen - captionHeight);
    // With the table shown the window takes the screen height, still no more.
    ShowTable();
    EXPECT_EQ(l.height(), screen);
}

TEST_F(ListWindow, TheFirstTableStartsAtTheFirstTickWithStepOneBetweenPointThreeAndFive)
{
    struct tcase {
        extended low, high;
    };
    for (const tcase c : {tcase{-10, 10}, tcase{-0.5, 0.5}, tcase{-1, 1}, tcase{-100, 100}, tcase{0, 3}}) {
        tticklist ticks;
        extended first = 0, step = 0;
        int count = 0;
        AutoTicks(ticks, 7, 10, 1000, c.low, c.high, false, first, step, count);
        ASSERT_GE(ticks.size(), 2u);
        // The distance between ticks becomes the step, except that a distance above 0.3 and below
        // 5 gives 1. A distance of 2 therefore becomes 1, while 0.1 and 20 are used as they are.
        // Both limits are themselves outside the exception.
        const extended tick = ticks[1].value - ticks[0].value;
        ttablerange r;
        ListTableStart(r, c.low, c.high);
        EXPECT_EQ(r.start, ticks[0].value) << double(c.low);
        EXPECT_EQ(r.step, tick > 0.3L && tick < 5 ? 1 : tick) << double(c.low);
    }

    slot_ = Document();
    slot_->axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
    slot_->axes->xname = "x";
    slot_->axes->yname = "y";
    slot_->Add(Formula("x^2", "f"));
    Open();
    ShowTable();
    // The rows fill the grid once it has its height.
    const int visible = (List().DrawGrid2->height() - 4) / 20;
    // Rows are 20 pixels high, and the header lines and one more row are taken off, with 4 as the
    // least. A grid 304 high has room for 15; with 3 header lines that leaves 11 rows.
    EXPECT_EQ(List().table.rows, std::max(4, visible - List().table.headerlines - 1));
    EXPECT_GT(List().table.rows, 4);
    ttablerange expected;
    ListTableStart(expected, -10, 10);
    EXPECT_EQ(List().currenttable.start, expected.start);
    EXPECT_EQ(List().currenttable.step, 1);
    EXPECT_EQ(slot_->tableshown, 1);
    EXPECT_TRUE(window_->listtableshown);
}

TEST_F(ListWindow, ClicksOnTheXColumnRefineAndCoarsenAndPageDownMovesFiveSteps)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    Open();
    Tlijstform& l = List();
    l.resize(260, 600);
    ShowTable();
    widgets::TDrawGrid* g = Grid("DrawGrid2");
    ASSERT_GE(g->RowCount(), 6);
    SetTable(0, 1);
    // Row 0 is the header, so row 4 holds 0 + 3 * 1 = 3. The click divides the step by ten and
    // keeps the clicked value in its row: the new start is 3 - 3 * 0.1 = 2.7.
    ClickCell(g, 0, 4);
    EXPECT_NEAR(double(l.currenttable.start), 2.7, 1e-12);
    EXPECT_NEAR(double(l.currenttable.step), 0.1, 1e-12);
    EXPECT_EQ(l.table.texts[0][3], "3");
    EXPECT_EQ(l.formulatable.start, l.currenttable.start);

    // The right button multiplies the step by ten around the clicked value: row 4 still holds 3,
    // so the start becomes 3 - 3 * 1 = 0. In the next click row 2 holds 1, which gives 1 - 1 * 10
    // = -9.
    ClickCell(g, 0, 4, Qt::RightButton);
    EXPECT_EQ(l.currenttable.step, 1);
    EXPECT_EQ(l.currenttable.start, 0);
    // Left with Ctrl counts as right.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->CellRect(0, 2).center());
    EXPECT_EQ(l.currenttable.step, 10);
    EXPECT_EQ(l.currenttable.start, -9);
    // A click on a value column changes nothing.
    ClickCell(g, 1, 4);
    EXPECT_EQ(l.currenttable.step, 10);

    SetTable(0, 0.5);
    // Each press moves five steps of 0.5, so three of them lead from 0 to 7.5, and one page up
    // goes back by 2.5 to 5.
    for (int i = 0; i < 3; ++i) QTest::keyClick(g, Qt::Key_PageDown);
    EXPECT_EQ(l.currenttable.start, 7.5L);
    QTest::keyClick(g, Qt::Key_PageUp);
    EXPECT_EQ(l.currenttable.start, 5);
    EXPECT_EQ(slot_->tablestart, 5);

    // The finest and coarsest steps stop the clicks.
    SetTable(1, 1e-10L);
    // At a step of 1e-10 a left click no longer refines, and at 1e10 a right click no longer
    // coarsens. The step must stay exactly as it was, hence the comparison without tolerance.
    ClickCell(g, 0, 4);
    EXPECT_EQ(l.currenttable.step, 1e-10L);
    SetTable(1, 1e10L);
    ClickCell(g, 0, 4, Qt::RightButton);
    EXPECT_EQ(l.currenttable.step, 1e10L);
}

TEST_F(ListWindow, StepButtonsRepeatAfter200MsThenEvery20AndOriginalResets)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    Open();
    Tlijstform& l = List();
    ShowTable();
    SetTable(0, 0.5);
    QToolButton* forward = Button("SpeedButton11");
    QToolButton* back = Button("SpeedButton7");
    QTest::mousePress(forward, Qt::LeftButton);
    EXPECT_TRUE(l.Timer1->isActive());
    EXPECT_EQ(l.Timer1->interval(), 200);
    // The timer's handler is called directly, so the test need not wait. The tick moves the table
    // one step, from 0 to 0.5, and shortens the interval; the release then counts as a click and
    // adds the second step, to 1.
    l.Timer1Timer();
    EXPECT_EQ(l.Timer1->interval(), 20);
    EXPECT_EQ(l.currenttable.start, 0.5L);
    QTest::mouseRelease(forward, Qt::LeftButton);
    EXPECT_FALSE(l.Timer1->isActive());
    EXPECT_EQ(l.currenttable.start, 1);  // the click itself
    QTest::mousePress(back, Qt::LeftButton);
    // The same in reverse: the tick goes from 1 to 0.5 and the click on release to 0.
    l.Timer1Timer();
    QTest::mouseRelease(back, Qt::LeftButton);
    EXPECT_EQ(l.currenttable.start, 0);

    // "Original" without remembered values: the automatic start again.
    ttablerange automatic;
    ListTableStart(automatic, slot_->axes->xmin, slot_->axes->xmax);
    Button("SpeedButton10")->click();
    EXPECT_EQ(l.currenttable.start, automatic.start);
    EXPECT_EQ(l.currenttable.step, automatic.step);
    // With remembered values that differ, those.
    startValues[0] = 1;
    // Entry 0 is the start and entry 1 the step. SetUp left both unset, which is why the first
    // press of the button gave the automatic range.
    startValues[1] = 0.25;
    Button("SpeedButton10")->click();
    EXPECT_EQ(l.currenttable.start, 1);
    EXPECT_EQ(l.currenttable.step, 0.25L);
    // The table now equals the remembered values, so this press goes to the automatic range
    // instead. The button thus switches between the two.
    Button("SpeedButton10")->click();
    EXPECT_EQ(l.currenttable.start, automatic.start);
    // The value tables' starting-values dialog serves the list too.
    EXPECT_TRUE(Button("SpeedButton9")->isEnabled());
}

TEST_F(ListWindow, ACurveTableIsSilverOutsideItsRangeAndHeadsItsColumns)
{
    slot_ = Document();
    slot_->Add(Curve("t", "t^2", 0, 2));
    Open();
    Tlijstform& l = List();
    l.resize(260, 600);
    ShowTable();
    ASSERT_EQ(activeCurve, slot_->Curve(0));
    // Rows 1 to 5 now hold t = -1, 0, 1, 2 and 3, while the curve runs from 0 to 2. Both ends of
    // the range belong to the curve, so rows 2 and 4 must not be silver.
    SetTable(-1, 1);
    widgets::TDrawGrid* g = Grid("DrawGrid2");
    ASSERT_EQ(g->ColCount(), 3);
    ASSERT_GE(g->RowCount(), 6);
    EXPECT_TRUE(g->HasOption(widgets::goRowSelect));
    const QImage img = g->viewport()->grab().toImage();
    auto colour = [&](int row) {
        const QRect r = g->CellRect(1, row);
        // A point close to the corner of the cell shows the background and not the digits.
        return img.pixelColor(r.left() + 3, r.top() + 3);
    };
    EXPECT_EQ(colour(1), QColor(192, 192, 192));  // t = -1
    EXPECT_NE(colour(2), QColor(192, 192, 192));  // t = 0
    EXPECT_NE(colour(4), QColor(192, 192, 192));  // t = 2
    EXPECT_EQ(colour(5), QColor(192, 192, 192));  // t = 3
    // Stands in for a font: 7 pixels for each character, so that the header texts do not depend on
    // the fonts of the machine.
    const auto width = [](const std::string& s) { return int(s.size()) * 7; };
    EXPECT_EQ(ListTableCurveHeader(*slot_->Curve(0), 1, "x", "y", width, 200)[0], "x(t)");
    EXPECT_EQ(ListTableCurveHeader(*slot_->Curve(0), 2, "x", "y", width, 200)[0], "y(t)");
}

TEST_F(ListWindow, AFamilyNamesItsColumnsAndSlidersShowTheirValues)
{
    slot_ = Document();
    auto family = Formula("a*x", "f", false, 3);
    family->params->at(0).param.startvalue = -1;
    family->params->at(0).param.step = 2;
    slot_->Add(std::move(family));
    auto slider = Formula("b+x", "g", true);
    slider->params->at(0).param.slidervalue = 2.5;
    slot_->Add(std::move(slider));
    Open();
    Tlijstform& l = List();
    l.resize(300, 600);
    ShowTable();
    l.maakactievefunctie(0);
    l.preparetabel();
    // One column for x and one for each of the three members, whose parameter runs from -1 in
    // steps of 2: -1, 1 and 3.
    EXPECT_EQ(l.DrawGrid2->ColCount(), 4);
    // The widths summed from the characters are the texts' own widths in the grid's font.
    const QFontMetrics fm(l.DrawGrid2->font());
    // The table adds up widths per character instead of measuring whole texts. A difference of 1
    // pixel is allowed, which leaves room for rounding.
    tcharwidths chars([&fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); });
    for (const auto& column : l.table.texts)
        for (const std::string& text : column)
            EXPECT_NEAR(chars(text), fm.horizontalAdvance(QString::fromStdString(text)), 1) << text;
    const auto width = [](const std::string& s) { return int(s.size()) * 7; };
    const tfunctie& f = *slot_->Formula(0);
    for (int c = 1; c <= 3; ++c) {
        const auto lines = ListTableFormulaHeader(f, c, "y", width, 200);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "f_" + std::to_string(c));
        EXPECT_EQ(lines[1], "y");
    }
    EXPECT_EQ(ListTableFormulaHeader(f, 1, "y", width, 200)[2], "a = - 1");
    EXPECT_EQ(ListTableFormulaHeader(f, 3, "y", width, 200)[2], "a = 3");
    // A narrow cell shortens the name.
    auto longname = Formula("abcdef*x", "k", false, 2);
    // The name gives way and not the value: "abcdef" is cut to four letters and two dots, while "=
    // 1" stays readable.
    EXPECT_EQ(ListTableFormulaHeader(*longname, 1, "y", width, 30)[2], "abcd..= 1");

    l.maakactievefunctie(1);
    l.preparetabel();
    // A slider is a single graph, whatever the value of its parameter, so the table has x and one
    // value column. The header gives the slider's current value.
    EXPECT_EQ(l.DrawGrid2->ColCount(), 2);
    const auto lines = ListTableFormulaHeader(*slot_->Formula(1), 1, "y", width, 200);
    EXPECT_EQ(lines[0], "g");
    EXPECT_EQ(lines[2], "b = 2.5");
}

// The value table's header shows the function's name and the axis name in their own letters:
// names that differ in one accented letter head their columns differently.
TEST_F(ListWindow, TheHeaderShowsAccentedNamesAsWritten)
{
    auto header = [&](const std::string& name, const std::string& yname) {
        // Assigning frees the document of the previous call. The window and the global pointers
        // into that document are therefore dropped at the end of each call, before the next one
        // starts.
        slot_ = Document();
        slot_->Add(Formula("x^2", name));
        slot_->axes->yname = yname;
        Open();
        Tlijstform& l = List();
        l.resize(260, 600);
        ShowTable();
        l.maakactievefunctie(0);
        l.preparetabel();
        const QRect cell = l.DrawGrid2->CellRect(1, 0);
        // The cell is drawn by its own draw method onto a white image, so the comparison covers
        // this one header and nothing else of the window.
        QImage image(cell.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(l.DrawGrid2->font());
        l.DrawGrid2DrawCell(p, 1, 0, QRect(QPoint(0, 0), cell.size()), 0);
        p.end();
        window_.reset();
        activeFunction = nullptr;
        activeCurve = lastActiveCurve = nullptr;
        activeIndex = -1;
        return image;
    };
    // The names are single bytes with the high bit set. In the last case the literal is split
    // after the escape, because a hexadecimal escape takes in all hex digits that follow and would
    // swallow the letter a.
    const struct {
        std::string name, yname, othername, otheryname;
    } cases[] = {
        {"Zo\xeb", "y", "Zo\xe9", "y"},
        {"f", "hoogte \xe9", "f", "hoogte \xe8"},
        {"\xc7" "a", "y", "\xc0" "a", "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + c.yname);
        EXPECT_NE(header(c.name, c.yname), header(c.othername, c.otheryname));
    }
}

TEST_F(ListWindow, TheSelectedCellMarksItsPointOnTheGraph)
{
    slot_ = Document();
    slot_->Add(Formula("x^2", "f"));
    Ttekengrafiekform& w = Open();
    Tlijstform& l = List();
    l.resize(260, 600);
    ShowTable();
    SetTable(0, 1);
    // Row 3 holds x = 0 + 2 * 1 = 2, and column 1 its value 2^2 = 4, which are the coordinates
    // expected of the mark.
    ClickCell(l.DrawGrid2, 1, 3);
    EXPECT_TRUE(w.picture.tablemark.requested);
    EXPECT_EQ(w.picture.tablemark.x, 2);
    EXPECT_EQ(w.picture.tablemark.y, 4);
    // A hidden graph has no point.
    slot_->Formula(0)->visible = false;
    l.toonpuntopgrafiek(1, 0);
    EXPECT_FALSE(w.picture.tablemark.requested);
}

// Screenshots for the notes: only when a folder is given.
TEST_F(ListWindow, Screenshots)
{
    const char* dir = std::getenv("LIST_SCREENSHOTS");
    if (!dir) GTEST_SKIP() << "LIST_SCREENSHOTS not set";
    // Typed into a formula control, so that the rows show the formulas laid out.
    auto typed = [](const std::function<void(Tformule&)>& type, const std::string& name, int family) {
        Tformule editor;
        type(editor);
        // The function is copied out because the editor is a local of this lambda and is gone when
        // the result is used. The copy is compiled anew before its name and family settings are
        // given.
        auto f = CopyFunctie(editor.Functie());
        std::string error;
        f->Compile(tcompileoptions{}, error);
        f->SetName(name);
        f->slidermode = false;
        f->familysize = family;
        f->onecolour = family < 2;
        return f;
    };
    slot_ = Document();
    slot_->Add(typed(
        [](Tformule& e) {
            e.TypeIntoFormula("a*x");
            e.ApplyFormulaCommand(2);  // exponent
            e.TypeIntoFormula("2");
            e.ApplyFormulaCommand(9);  // out of it
            e.TypeIntoFormula("-3");
        },
        "f", 3));
    slot_->Add(typed(
        [](Tformule& e) {
            e.ApplyFormulaCommand(1);  // fraction
            e.TypeIntoFormula("x+4");
            e.KeyCommand(40, false);  // down into the denominator
            e.TypeIntoFormula("x-1");
        },
        "g", 1));
    slot_->Add(Curve("2*cos(t)", "3*sin(t)", 0, 6.28));
    Ttekengrafiekform& w = Open();
    Tlijstform& l = List();
    ShowTable();
    l.maakactievefunctie(0);
    l.DrawGrid1->SetRow(0);
    l.preparetabel();
    QApplication::processEvents();
    w.grab().save(QString::fromLocal8Bit(dir) + "/docked.png");
    l.Undock(QRect(60, 40, 300, 600));
    l.DrawGrid1->SetRow(2);
    l.preparetabel();
    QApplication::processEvents();
    l.grab().save(QString::fromLocal8Bit(dir) + "/floating.png");
    w.grab().save(QString::fromLocal8Bit(dir) + "/graph-after-undock.png");
    // Under a real display: the whole screen, the floating list over the graphing window.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // Several rounds, because a real window system needs time to place and paint the floating
        // window before the screen is taken.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/screen.png");
    }
}

}  // namespace flijst_test
