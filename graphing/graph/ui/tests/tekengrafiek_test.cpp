// The graphing window offscreen: the document it takes, the profile and item set on its tool bar,
// the enabling and ticks from the document, the mouse on the graph (zoom rectangle, text boxes)
// and the scroll bars, driven through the controls' object names.
#include "graphing/graph/ui/tekengrafiek.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "common/assignment/assignment.h"
#include "common/messages/messages.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/tests/graphingwindowfixture.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/tabelform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/largefont.h"
#include "testsupport/ui/modal.h"

namespace tekengrafiek_test {

using namespace graphing;
using namespace graphing::testing;

// Each test fills slot_, profile_ and itemSet before calling Open(), because the window is built
// from them. slot_ owns the document and window_ the window, so a test can drop the window and
// still inspect the document.
class GraphingWindow : public GraphingWindowFixture {};

// Two sources in order: a document already in slot_ is used as it is, by pointer. With slot_ empty
// the window copies moduleGraphDocument instead. The caption carries a file name in the first
// case, where filename was set.
TEST_F(GraphingWindow, TakesTheDocumentItFindsOrACopyOfTheCalculusOne)
{
    slot_ = Document();
    slot_->filename = "x.grf";
    slot_->Add(Formula("sin(x)", "f"));
    tfunctielijst* loaded = slot_.get();
    Ttekengrafiekform& w = Open();
    EXPECT_EQ(w.document(), loaded);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Graphing | x.grf"));
    EXPECT_EQ(activeFunction, loaded->Formula(0));
    window_.reset();
    EXPECT_EQ(slot_.get(), loaded) << "the document outlives the window";

    // Emptying slot_ is what sends the next Open() to moduleGraphDocument.
    slot_.reset();
    moduleGraphDocument = Document();
    moduleGraphDocument->Add(Formula("x^3", "g"));
    Ttekengrafiekform& v = Open();
    ASSERT_NE(v.document(), nullptr);
    // A different pointer with the same count shows a copy, so changes to the window's list of
    // graphs leave the calculus document's own list alone.
    EXPECT_NE(v.document(), moduleGraphDocument.get());
    EXPECT_EQ(v.document()->Count(), 1);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Graphing"));
}

TEST_F(GraphingWindow, WithoutGraphsTheGraphCommandsAreOffAndTheListSaysSo)
{
    slot_ = Document();
    Open();
    for (const char* name : {"Wijzigen1", "horizonTabel", "Verttabel1", "Somgrafiek1", "Verschilgrafiek1", "Grafiek2"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    // These buttons stay on in a document without graphs; other tests here show several of them
    // changing just the view.
    for (const char* name : {"Vierkantbutton", "Speedzoomuit21", "Speeduitzoomen1", "sleepbutton", "SpeedButton1"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    EXPECT_EQ(activeFunction, nullptr);

    // The sink has to exist before the click, as it collects the message that the click raises, so
    // the test can read its text and kind.
    common::trecordingsink sink;
    Button("SpeedButton6")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "There are no formulas for the list");
    EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
    // A click ticks a checkable button by itself, so the refusal must also take the tick away
    // again, or the button would claim that a list is open.
    EXPECT_FALSE(Button("SpeedButton6")->isChecked());
}

// Being enabled takes two things: a document that suits the command and a command marked as built.
// The family here meets the first condition from the start, so the change after MarkBuilt comes
// from the second.
TEST_F(GraphingWindow, CommandsOfLaterWindowsStayOffUntilConnected)
{
    slot_ = Document();
    slot_->Add(Formula("a*x^2", "f", false, 3));
    Ttekengrafiekform& w = Open();
    for (const char* name : {"Toename1", "Helling1", "Integreren1"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Button("SpeedButton6")->isEnabled());
    // Once connected, a 3-member family enables "Sum graph"; the tables are on for it too.
    w.MarkBuilt(w.Somgrafiek1);
    EXPECT_TRUE(w.Somgrafiek1->isEnabled());
    EXPECT_TRUE(w.Verttabel1->isEnabled());
    EXPECT_TRUE(w.horizonTabel->isEnabled());
    // This window's own commands work from the start.
    for (const char* name : {"Vierkant1", "Schuifbalken1", "Tekst1", "Einde1", "Help1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Button("SpeedButton10")->isEnabled()) << "the active formula is shown";
}

TEST_F(GraphingWindow, ProfileAndItemSetShapeTheToolBar)
{
    // Set before Open(), since the window lays out its tool bar from the profile while opening.
    profile_.krommen = false;
    slot_ = Document();
    Open();
    for (const char* name : {"SpeedButton8", "SpeedButton7", "SpeedButton9"})
        EXPECT_TRUE(Button(name)->isHidden()) << name;
    EXPECT_FALSE(Item("NieuweKromme1")->isVisible());
    // The buttons close up: 8-pixel gaps only after groups that kept a button; no assignment,
    // so no assignment button.
    const struct {
        // Positions follow from the widths: a plain button takes 26 pixels and a captioned one 75,
        // with 8 more between groups. SpeedButton15 at 52 gives 52 + 26 + 8 = 86 for BitBtn3.
        // SpeedButton14 at 221 gives 221 + 75 + 8 = 304 for SpeedButton5, so the hidden curve
        // buttons leave no hole. A new or resized button shifts every x after it.
        const char* name;
        int x;
    } places[] = {{"SpeedButton2", 0},    {"SpeedButton13", 26},   {"SpeedButton15", 52},  {"BitBtn3", 86},
                  {"BitBtn4", 112},       {"SpeedButton3", 146},   {"SpeedButton14", 221}, {"SpeedButton5", 304},
                  {"Vierkantbutton", 330}, {"Speedzoomuit21", 356}, {"Speeduitzoomen1", 382}, {"sleepbutton", 408},
                  {"SpeedButton1", 434},  {"SpeedButton4", 468},   {"SpeedButton10", 494}, {"tracebutton", 520},
                  {"SpeedButton12", 546}, {"SpeedButton6", 572},   {"BitBtn1", 606},       {"OKBtn", 632}};
    for (const auto& p : places) {
        EXPECT_FALSE(Button(p.name)->isHidden()) << p.name;
        EXPECT_EQ(Button(p.name)->x(), p.x) << p.name;
    }
    EXPECT_TRUE(Button("editorbutton")->isHidden());

    // The item set 5, 21, 22: the formula button, help and the close button.
    window_.reset();
    // The old window is gone by now, and the next Open() builds its tool bar from this smaller
    // set.
    itemSet.reset();
    for (size_t i : {5, 21, 22}) itemSet.set(i);
    Open();
    EXPECT_EQ(Button("SpeedButton3")->x(), 0);
    EXPECT_EQ(Button("BitBtn1")->x(), 75 + 8);
    // No second gap here: BitBtn1 and OKBtn stand in one group, so OKBtn follows directly at 83 +
    // 26 = 109.
    EXPECT_EQ(Button("OKBtn")->x(), 75 + 8 + 26);
    for (const char* name : {"SpeedButton2", "SpeedButton13", "SpeedButton15", "BitBtn4", "Vierkantbutton"})
        EXPECT_TRUE(Button(name)->isHidden()) << name;
}

// On a desktop with a 14-point font the captioned buttons (formula, table, par.curve) show their
// captions whole and the buttons after them move up rather than cover them.
TEST_F(GraphingWindow, CaptionedToolButtonsShowTheirCaptionsInALargeFont)
{
    // Must be created before Open() and stay alive through the checks, so that the buttons are
    // measured under the larger font.
    testsupport::LargerApplicationFont large;
    slot_ = Document();
    Open(1200, 700);
    for (const char* name : {"SpeedButton3", "SpeedButton14", "SpeedButton8"}) {
        SCOPED_TRACE(name);
        QToolButton* b = Button(name);
        ASSERT_FALSE(b->isHidden());
        // The caption's width is measured in the button's own font, and 4 pixels on top leave it
        // some margin.
        EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 4);
    }
    // QRect::right() is the last pixel inside the rectangle, x + width - 1, so the first free
    // column is right() + 1. A button at 0 that is 75 wide has right() 74, and its neighbour may
    // start at 75.
    EXPECT_GE(Button("SpeedButton14")->x(), Button("SpeedButton3")->geometry().right() + 1);
    EXPECT_GE(Button("SpeedButton8")->x(), Button("SpeedButton14")->geometry().right() + 1);
    EXPECT_GE(Button("SpeedButton5")->x(), Button("SpeedButton8")->geometry().right() + 1);
}

TEST_F(GraphingWindow, ProfileSwitchesHideMenuItems)
{
    profile_.som = false;
    profile_.horztabel = false;
    profile_.verttabel = false;
    profile_.traceaan = false;
    profile_.trace = false;
    profile_.printen = false;
    slot_ = Document();
    Open();
    EXPECT_FALSE(Item("Somgrafiek1")->isVisible());
    // The sum and the difference have separate switches: turning som off leaves the difference
    // item in the menu.
    EXPECT_TRUE(Item("Verschilgrafiek1")->isVisible());
    EXPECT_FALSE(Item("Tabel1")->isVisible()) << "the Table menu goes with both tables";
    EXPECT_FALSE(Item("Trace1")->isVisible());
    // The tick is set even though the Trace1 menu holding the trace choices is hidden, so the
    // state does not depend on what the pupil can see.
    EXPECT_TRUE(Item("Discreet1")->isChecked());
    EXPECT_TRUE(Button("tracebutton")->isHidden());
    EXPECT_TRUE(Button("BitBtn4")->isHidden());
}

TEST_F(GraphingWindow, DrawSettingsOfTheDocumentAreTicked)
{
    const struct {
        int speed;
        const char* ticked;
    } cases[] = {{30, "Zeerlangzaam1"}, {5, "Langzaam1"}, {2, "Normaal1"}};
    for (const auto& c : cases) {
        // Each pass gets a fresh document, and all settings are in place before Open(), which
        // turns them into ticks.
        slot_ = Document();
        slot_->animationspeed = c.speed;
        slot_->density = 2;
        slot_->plotmode = 1;
        slot_->traceall = 1;
        Open();
        EXPECT_TRUE(Item(c.ticked)->isChecked()) << c.speed;
        EXPECT_TRUE(Item("Veelpunten1")->isChecked());
        EXPECT_TRUE(Item("Puntplot1")->isChecked());
        EXPECT_TRUE(Item("Tegelijk1")->isChecked());
        EXPECT_TRUE(Item("Geen1")->isChecked()) << "grid 0";
        // The window goes before the next pass replaces slot_; otherwise the assignment would free
        // a document that an open window still uses.
        window_.reset();
    }
}

// The mouse handlers are called directly. The arguments of a press are x, y, left button and Ctrl.
// A drag leaves a rectangle on the picture, and a second press decides: inside zooms to it,
// outside drops it.
TEST_F(GraphingWindow, ZoomRectangleFromADragAndAPressInside)
{
    slot_ = Document();
    slot_->Add(Formula("x", "f"));
    Ttekengrafiekform& w = Open();
    const tviewrect before = w.view.view;
    w.PaintBox1MouseDown(100, 100, true, false);
    w.PaintBox1MouseMove(110, 110);
    EXPECT_FALSE(w.picture.zoom.shown) << "10 x 10 is no rectangle";
    // Set by hand, so that the check below can see the read-out being cancelled at the moment the
    // rectangle appears. That happens between 10 and 16 pixels of movement.
    w.picture.trace.requested = true;
    w.PaintBox1MouseMove(116, 116);
    EXPECT_TRUE(w.picture.zoom.shown);
    EXPECT_FALSE(w.picture.trace.requested) << "the read-out goes";
    w.PaintBox1MouseMove(300, 250);
    w.PaintBox1MouseUp();
    EXPECT_TRUE(w.picture.zoom.shown) << "the rectangle stays after the release";
    EXPECT_EQ(w.view.view, before);
    // Copied before the press, because zooming gives the picture a new mapping, while the corners
    // were dragged under the old one.
    const tpixelmapping m = w.picture.mapping;
    // (200, 200) lies within the columns 100 to 300 and rows 100 to 250 of the rectangle, so this
    // press zooms.
    w.PaintBox1MouseDown(200, 200, true, false);
    EXPECT_FALSE(w.picture.zoom.shown);
    EXPECT_NEAR(double(w.view.view.xmin), double(ValueAtColumn(m, 100)), 1e-12);
    EXPECT_NEAR(double(w.view.view.xmax), double(ValueAtColumn(m, 300)), 1e-12);
    // Pixel rows count downwards, so the lowest y belongs to the bottom row, 250, and not to the
    // row where the drag began.
    EXPECT_NEAR(double(w.view.view.ymin), double(ValueAtRow(m, 250)), 1e-12);
    // The zoomed view becomes the new base, from which the scroll bars measure their shift.
    EXPECT_EQ(w.view.base, w.view.view);

    // A press outside drops the rectangle and keeps the view.
    const tviewrect zoomed = w.view.view;
    w.PaintBox1MouseDown(100, 100, true, false);
    w.PaintBox1MouseMove(200, 200);
    w.PaintBox1MouseUp();
    w.PaintBox1MouseDown(400, 400, true, false);
    EXPECT_FALSE(w.picture.zoom.requested);
    EXPECT_EQ(w.view.view, zoomed);
}

TEST_F(GraphingWindow, DragGraphMovesTheViewAndScrollBarsMoveItFromTheBase)
{
    slot_ = Document();
    Ttekengrafiekform& w = Open();
    w.sleepbutton->click();
    ASSERT_TRUE(w.sleepbutton->isChecked());
    // Read before the drag, so the expected shift rests on the mapping in force when the button
    // went down.
    const extended perpixel = w.picture.mapping.xunitsperpixel;
    w.PaintBox1MouseDown(200, 200, true, false);
    w.PaintBox1MouseMove(250, 200);
    w.PaintBox1DragDrop(250, 200);
    w.PaintBox1EndDrag();
    // The graph follows the mouse: 50 pixels to the right bring smaller x values into sight, so
    // xmin drops from -5 by 50 pixels' worth of units.
    EXPECT_NEAR(double(w.view.view.xmin), double(-5 - 50 * perpixel), 1e-9);
    EXPECT_FALSE(w.graphdragging);
    w.sleepbutton->click();

    w.Schuifbalken1->trigger();
    ASSERT_FALSE(w.ScrollBar1->isHidden());
    w.ScrollBar1->setValue(20);
    const extended width = w.view.base.xmax - w.view.base.xmin;
    // One scroll bar step is 1.5% of the base width: 20 steps give 0.3 of it, which is 3 units for
    // a base 10 wide. The shift is taken from the base and not added to the current view, so
    // setting the same value again would not move it further.
    EXPECT_NEAR(double(w.view.view.xmin), double(w.view.base.xmin + 0.3L * width), 1e-9);
    w.ScrollBar3->setValue(-100);
    // The vertical bar runs the other way: a negative value raises the view. With the same 1.5% a
    // step, -100 gives 1.5 base heights upwards.
    EXPECT_NEAR(double(w.view.view.ymin), double(w.view.base.ymin + 1.5L * (w.view.base.ymax - w.view.base.ymin)),
                1e-9);
    Button("SpeedButton1")->click();
    EXPECT_EQ(w.view.view, (tviewrect{-5, 5, -5, 5}));
    // The bar returns to 0 along with the view; a value left at 20 would no longer match a view
    // equal to its base.
    EXPECT_EQ(w.ScrollBar1->value(), 0);
}

// One box goes through its whole life here: made, changed through each menu item tried, dragged
// and deleted. The menu items act on currenttextbox, which the Ctrl press on the box sets and
// which stays set after the menu is hidden.
TEST_F(GraphingWindow, TextBoxesByTheMouseAndTheirMenu)
{
    slot_ = Document();
    Ttekengrafiekform& w = Open();
    // Ctrl with the left button on an empty spot: a new text box there.
    testsupport::OnNextModal([](QWidget* d) {
        d->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("Label"));
        d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    w.PaintBox1MouseDown(300, 200, true, true);
    ASSERT_TRUE(slot_->textboxes);
    ASSERT_EQ(slot_->textboxes->size(), 1u);
    // A borrowed pointer: the document owns the box, so it must not be used after Verwijderen1
    // below.
    ttextbox* box = slot_->textboxes->front().get();
    EXPECT_EQ(box->lines, std::vector<std::string>{"Label"});
    EXPECT_EQ(box->pixelx, 300);
    EXPECT_EQ(box->pixely, 200);
    // The middle of the drawn rectangle, so that the next presses land on the box and not on an
    // empty spot, where Ctrl would make a second one.
    const int cx = (box->rect.Left + box->rect.Right) / 2, cy = (box->rect.Top + box->rect.Bottom) / 2;

    // Ctrl with the left button on the box: its menu, ticked from the box.
    w.PaintBox1MouseDown(cx, cy, true, true);
    EXPECT_EQ(w.currenttextbox, box);
    EXPECT_TRUE(w.PopupMenu1->isVisible());
    EXPECT_TRUE(Item("Gecentreerd1")->isChecked());
    EXPECT_TRUE(Item("Opscherm1")->isChecked());
    w.PopupMenu1->hide();

    Item("Rechts1")->trigger();
    EXPECT_EQ(box->alignment, 2);
    Item("Transparant1")->trigger();
    EXPECT_TRUE(box->transparent);
    testsupport::OnNextModal([](QWidget* d) {
        d->findChild<QLineEdit*>()->setText(QStringLiteral("4"));
        d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    Item("Dikterand1")->trigger();
    EXPECT_EQ(box->framewidth, 4);
    testsupport::OnNextModal([](QWidget* d) {
        auto* dialog = qobject_cast<QColorDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(255, 255, 0));
        dialog->accept();
    });
    Item("Kleur1")->trigger();
    // Red sits in the lowest byte and blue in the highest, the reverse of the usual RGB notation:
    // red 255, green 255 and blue 0 give 0xFF + 0xFF00 = 0x00FFFF.
    EXPECT_EQ(box->backcolour, 0x00FFFF) << "yellow as the documents store it";
    Item("Opgrafiek1")->trigger();
    EXPECT_FALSE(box->onscreen);

    // Dragging it with the left button.
    const int oldx = box->pixelx;
    w.PaintBox1MouseDown(cx, cy, true, false);
    // The same flag serves for dragging the graph and for dragging a box; here it is set without
    // sleepbutton being down.
    EXPECT_TRUE(w.graphdragging);
    // The box already moves while the mouse passes over the graph, so no drop is needed before the
    // drag ends.
    w.PaintBox1DragOver(cx + 40, cy);
    w.PaintBox1EndDrag();
    EXPECT_NEAR(box->pixelx, oldx + 40, 1);

    Item("Verwijderen1")->trigger();
    // The list pointer itself becomes null, so code that reads textboxes has to test it before
    // asking for its size.
    EXPECT_FALSE(slot_->textboxes) << "deleting the last text box leaves none";
}

TEST_F(GraphingWindow, ATextBoxInPixelsStandsWhereTheDocumentPutsIt)
{
    slot_ = Document();
    tboxfont font;
    AddTextBox(*slot_, {"here"}, 600, 120, font);
    Open(1000, 700);
    const ttextbox& b = *slot_->textboxes->front();
    EXPECT_NEAR(b.pixelx, 600, 2);
    EXPECT_NEAR(b.pixely, 120, 2);
}

TEST_F(GraphingWindow, RepaintingPlotsNothingAndTheScreenShowsTheGraph)
{
    slot_ = Document();
    slot_->Add(Formula("sin(x)", "f"));
    Ttekengrafiekform& w = Open();
    const long plotted = w.picture.plotcalls;
    ASSERT_GT(plotted, 0);
    // repaint() paints at once, unlike update(), so the plot count can be compared directly
    // afterwards. Painting must reuse the finished picture.
    w.PaintBox1->repaint();
    w.PaintBox1->repaint();
    EXPECT_EQ(w.picture.plotcalls, plotted);
    // A paint asks for no further paint.
    QApplication::processEvents();
    // Counted after the waiting events are handled, so that paints left over from opening are not
    // charged to the update() below.
    const long paints = w.PaintBox1->Paints();
    w.PaintBox1->update();
    // Several rounds are needed: a paint that asked for another one would show up in a later round
    // and push the count past one.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_LE(w.PaintBox1->Paints(), paints + 1);
    const QImage shown = w.PaintBox1->grab().toImage();
    EXPECT_EQ(shown.size(), w.PaintBox1->size());
    // sin(x) in the first table colour (blue) somewhere on the screen.
    int blue = 0;
    // Exact colour comparison, so pixels blended with the background do not count.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) blue += shown.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_GT(blue, 50);
}

TEST_F(GraphingWindow, ZoomButtonsClipboardPrinterAndDockSites)
{
    slot_ = Document();
    slot_->Add(Formula("x", "f"));
    Ttekengrafiekform& w = Open();
    Button("Speedzoomuit21")->click();  // "Zoom in"
    // Zooming in halves the view around its centre, and each zoom out doubles it: 2.5 becomes 5
    // and then 10.
    EXPECT_EQ(w.view.view, (tviewrect{-2.5, 2.5, -2.5, 2.5}));
    Button("Speeduitzoomen1")->click();  // "Zoom out"
    Button("Speeduitzoomen1")->click();
    EXPECT_EQ(w.view.view, (tviewrect{-10, 10, -10, 10}));
    EXPECT_EQ(w.view.base, w.view.view);

    // The graph area below the tool bar as a picture: to the clipboard, or to the print window.
    const int below = w.height() - (w.Panel3->geometry().bottom() + 1);
    Button("BitBtn3")->click();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(w.width(), below));
    bool printwindow = false;
    testsupport::OnNextModal([&](QWidget* d) {
        printwindow = qobject_cast<Tprintbmpform*>(d) != nullptr;
        // Rejecting closes the print window without printing; the handler has to end the dialog,
        // or the click would never return.
        qobject_cast<QDialog*>(d)->reject();
    });
    Button("BitBtn4")->click();
    EXPECT_TRUE(printwindow);
    EXPECT_GT(printScaleX, 0);

    // The list window's dock site records a docked list; leaving it hides the site.
    slot_->listdocked = 0;
    auto* list = new QWidget;
    w.Panel1->show();
    w.Panel1->Dock(list);
    EXPECT_EQ(slot_->listdocked, 1);
    w.Panel1->Undock(QRect(10, 10, 200, 300));
    EXPECT_TRUE(w.Panel1->isHidden());
    EXPECT_EQ(list->geometry().size(), QSize(200, 300));
    // The test made this widget and deletes it after undocking. A QWidget removes itself from its
    // parent when deleted, so the window does not delete it again.
    delete list;
}

// The window as the pupil sees it: two graphs, the increments diagram of the active one and a
// zoom rectangle being dragged. With CURVELLO_SCREENSHOTS set to a folder the picture is saved
// there as PNG.
TEST_F(GraphingWindow, ClearingTakesTheGraphsAndOnRequestTheDocument)
{
    slot_ = Document();
    slot_->Add(Formula("x", "f"));
    Ttekengrafiekform& w = Open();
    // An open value table goes with the graphs it showed, vertical or horizontal.
    for (const char* table : {"Verttabel1", "horizonTabel"}) {
        Item(table)->trigger();
        ASSERT_TRUE(w.verttabel || w.horztabel) << table;
        // With false the graphs go and the document stays, empty; with true, further down, the
        // document goes as well.
        w.allesschoon(false);
        EXPECT_FALSE(w.verttabel || w.horztabel) << table;
        EXPECT_TRUE(w.tabelPanel->isHidden() && w.horzPanel->isHidden()) << table;
        slot_->Add(Formula("x", "f"));
        // The clear removed the graph, and a disabled QAction ignores trigger(), so the second
        // table needs a graph again and a window that knows of it.
        w.updategrafieken(true);
    }
    w.allesschoon(false);
    ASSERT_NE(slot_, nullptr);
    EXPECT_EQ(slot_->Count(), 0);
    EXPECT_EQ(activeFunction, nullptr);
    w.allesschoon(true);
    // The window works on the fixture's own pointer, so dropping the document there empties slot_
    // too.
    EXPECT_EQ(slot_, nullptr);
    EXPECT_FALSE(w.tekenfuncties()) << "nothing to draw without a document";
}

TEST_F(GraphingWindow, AsDrawnWithIncrementsAndAZoomRectangle)
{
    slot_ = Document();
    slot_->axes->grid = 2;
    slot_->Add(Formula("x^2/4-1", "f"));
    slot_->Add(Formula("sin(x)", "g"));
    Ttekengrafiekform& w = Open(1000, 700);
    ASSERT_EQ(activeFunction, slot_->Formula(0));
    w.SpeedButton10->click();
    ASSERT_TRUE(w.SpeedButton10->isChecked());
    // The diagram belongs to the active function, which is the first formula although two are in
    // the document.
    EXPECT_EQ(incrementsFunction, activeFunction);
    w.PaintBox1MouseDown(520, 150, true, false);
    // No release follows, so the grabbed picture shows the rectangle in the middle of a drag.
    w.PaintBox1MouseMove(700, 300);
    QApplication::processEvents();
    const QImage picture = w.grab().toImage();
    EXPECT_TRUE(w.picture.zoom.shown);
    int lime = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) lime += picture.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_GT(lime, 1000) << "the increments' bars";
    // Without the variable nothing is written, and the result of save() is not checked, so a
    // folder that cannot be written does not fail the test.
    if (const char* folder = std::getenv("CURVELLO_SCREENSHOTS"))
        picture.save(QString::fromUtf8(folder) + "/graphingwindow-increments.png");
}

}  // namespace tekengrafiek_test
