// The graphing window's view commands offscreen, through the items' object names: zoom limits,
// letter size, pen widths, grid, draw modes, points, animation and trace settings, log axes,
// the print scale and the hidden web-site item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include "common/messages/messages.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/tests/graphingwindowfixture.h"
#include "graphing/graph/ui/flijst.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "platform/print/print.h"
#include "platform/shell/shell.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace tekengrafiekview_test {

using namespace graphing;
using namespace graphing::testing;

// Triggers the graphing window's items and buttons by object name and checks what they leave in
// the document, the view and the program-wide values. Each test starts from a window on a fresh
// document, and state outside it, such as TextSizeDelta, is put back around the test. Dialogs are
// answered by a handler that must be registered before the command that opens them, while messages
// and opened addresses go to recorders created before the command. The last test saves a document,
// opens the file and checks the list window with its table.
class ViewCommands : public GraphingWindowFixture {
protected:
    void SetUp() override
    {
        GraphingWindowFixture::SetUp();
        // TextSizeDelta belongs to the program and outlives the window; without the reset, a test
        // ending at 40 would pass that size on.
        TextSizeDelta = 0;
    }
    void TearDown() override
    {
        GraphingWindowFixture::TearDown();
        TextSizeDelta = 0;
    }
    // Replaces whatever slot_ held, so a test makes its settings through w.document() after this
    // call.
    Ttekengrafiekform& Open()
    {
        slot_ = Document();
        slot_->Add(Formula("x^2", "f"));
        return GraphingWindowFixture::Open(900, 600);
    }
    // Triggers the pen-width item and types the text into its input dialog.
    void TypePenWidth(const char* item, const std::string& text, std::string* caption = nullptr)
    {
        // Registered before the trigger, which does not return until the dialog closes. The
        // handler therefore runs while text and caption, captured by reference, still exist.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<QDialog*>(m);
            ASSERT_NE(d, nullptr);
            if (caption) *caption = d->windowTitle().toStdString();
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromStdString(text));
            d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        Item(item)->trigger();
    }
};

TEST_F(ViewCommands, ZoomingInOnATinyViewWorksOnceThenRefuses)
{
    Ttekengrafiekform& w = Open();
    // Zooming in halves the sides: 1.5e-10 becomes 0.75e-10, which is still allowed. The second
    // click, starting from 0.75e-10, is refused with one warning and leaves the view as it was.
    w.view.view = tviewrect{0, 1.5e-10L, 0, 1.5e-10L};
    common::trecordingsink sink;
    w.findChild<QToolButton*>(QStringLiteral("Speedzoomuit21"))->click();  // "Zoom in"
    EXPECT_NEAR(double(w.view.view.xmax - w.view.view.xmin), 0.75e-10, 1e-22);
    EXPECT_TRUE(sink.messages.empty());
    const tviewrect once = w.view.view;
    w.findChild<QToolButton*>(QStringLiteral("Speedzoomuit21"))->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Area too small. Cannot zoom");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(w.view.view, once);
}

TEST_F(ViewCommands, LetterSizeStopsAtItsLimits)
{
    Open();
    // Each trigger takes off 2, starting from 0; the repeated -4 shows that the third one has no
    // effect.
    for (int expected : {-2, -4, -4}) {
        Item("Letterskleiner1")->trigger();
        EXPECT_EQ(TextSizeDelta, expected);
    }
    // Starts one step below the upper limit of 40, so the second trigger already meets it.
    TextSizeDelta = 38;
    for (int expected : {40, 40}) {
        Item("Lettersgroter1")->trigger();
        EXPECT_EQ(TextSizeDelta, expected);
    }
}

TEST_F(ViewCommands, PenWidthsTakeOnlyAWholeNumberFromOneToNine)
{
    Ttekengrafiekform& w = Open();
    w.document()->axes->axespenwidth = 2;
    w.document()->graphpenwidth = 2;
    // 0 and 10 lie just outside the accepted range and 2.5 is not whole; the others are no
    // numbers. The 2 set above must survive them all.
    for (const char* text : {"0", "10", "2.5", "thick", ""}) {
        TypePenWidth("Lijndikte1", text);
        TypePenWidth("Lijndiktegrafiek1", text);
        EXPECT_EQ(w.document()->axes->axespenwidth, 2) << text;
        EXPECT_EQ(w.document()->graphpenwidth, 2) << text;
    }
    std::string caption;
    TypePenWidth("Lijndikte1", "9", &caption);
    EXPECT_EQ(caption, "Pen width axes");
    EXPECT_EQ(w.document()->axes->axespenwidth, 9);
    TypePenWidth("Lijndiktegrafiek1", "3", &caption);
    EXPECT_EQ(caption, "Pen width of the graph");
    EXPECT_EQ(w.document()->graphpenwidth, 3);
}

TEST_F(ViewCommands, GridModesAndPointsGoToTheDocument)
{
    Ttekengrafiekform& w = Open();
    // Halves the view from -5..5 to -2.5..2.5, so that the return to the original view below can
    // be seen.
    w.findChild<QToolButton*>(QStringLiteral("Speedzoomuit21"))->click();
    ASSERT_EQ(w.view.view, (tviewrect{-2.5, 2.5, -2.5, 2.5}));
    Item("Stippen1")->trigger();
    EXPECT_EQ(w.document()->axes->grid, 1);
    EXPECT_TRUE(Item("Stippen1")->isChecked());
    EXPECT_EQ(w.view.view, (tviewrect{-5, 5, -5, 5})) << "choosing a grid returns to the original view";

    const struct { const char* item; int mode; } modes[] = {
        {"Puntplot1", 1}, {"Randomplot1", 2}, {"Lijnplot1", 0}};
    for (const auto& m : modes) {
        Item(m.item)->trigger();
        EXPECT_EQ(w.document()->plotmode, m.mode) << m.item;
        EXPECT_TRUE(Item(m.item)->isChecked()) << m.item;
    }
    const struct { const char* item; int density; } points[] = {
        {"Eenpaarpunten1", 0}, {"Veelpunten1", 2}, {"Normaal2", 1}};
    for (const auto& p : points) {
        Item(p.item)->trigger();
        EXPECT_EQ(w.document()->density, p.density) << p.item;
    }
    const struct { const char* item; int speed; } speeds[] = {
        {"Zeerlangzaam1", 30}, {"Langzaam1", 5}, {"Normaal1", 2}};
    for (const auto& s : speeds) {
        Item(s.item)->trigger();
        EXPECT_EQ(w.document()->animationspeed, s.speed) << s.item;
        EXPECT_TRUE(Item(s.item)->isChecked()) << s.item;
    }

    Item("xaslog1")->trigger();
    EXPECT_TRUE(w.document()->axes->xlog);
    Item("xaslog1")->trigger();
    EXPECT_FALSE(w.document()->axes->xlog);
}

TEST_F(ViewCommands, EitherItemOfAChoiceFlipsIt)
{
    Ttekengrafiekform& w = Open();
    w.document()->traceall = 0;
    // The document was changed directly, so the ticks have to be brought in line with it first.
    w.setbuttons();
    ASSERT_TRUE(Item("Eenfunctie1")->isChecked());
    Item("Eenfunctie1")->trigger();  // the ticked one
    EXPECT_TRUE(Item("Tegelijk1")->isChecked());
    EXPECT_FALSE(Item("Eenfunctie1")->isChecked());
    EXPECT_EQ(w.document()->traceall, 1);
    EXPECT_FALSE(w.redrawrequest) << "the redraw of the marks takes the request";
    Item("Eenfunctie1")->trigger();
    EXPECT_TRUE(Item("Eenfunctie1")->isChecked());
    EXPECT_EQ(w.document()->traceall, 0);

    // animateone counts the other way round from traceall: here 1 ticks the single function and 0
    // ticks the item for all together.
    w.document()->animateone = 1;
    w.setbuttons();
    Item("Tegelijk2")->trigger();
    EXPECT_TRUE(Item("Tegelijk2")->isChecked());
    EXPECT_EQ(w.document()->animateone, 0);
    Item("Tegelijk2")->trigger();
    EXPECT_TRUE(Item("Eenfunctie2")->isChecked());
    EXPECT_EQ(w.document()->animateone, 1);

    // The starting state is read, not assumed, so the test holds whichever of the two is ticked.
    const bool continued = Item("Continue1")->isChecked();
    Item("Discreet1")->trigger();
    EXPECT_EQ(Item("Continue1")->isChecked(), !continued);
    EXPECT_EQ(Item("Discreet1")->isChecked(), continued);
}

TEST_F(ViewCommands, PrinterScaleUsesCentimetresAndTheWebSiteOnlyWebAddresses)
{
    Ttekengrafiekform& w = Open();
    bool printwindow = false;
    testsupport::OnNextModal([&](QWidget* d) {
        printwindow = qobject_cast<Tprintbmpform*>(d) != nullptr;
        qobject_cast<QDialog*>(d)->reject();
    });
    w.findChild<QToolButton*>(QStringLiteral("BitBtn4"))->click();
    EXPECT_TRUE(printwindow);
    // Dots per inch divided by 2.54 gives dots per centimetre: 300 becomes 118.11, rounded to 118.
    // It is set even though the print window was cancelled.
    EXPECT_EQ(printScaleX, std::lround(print::DpiX() / 2.54));
    EXPECT_EQ(printScaleY, std::lround(print::DpiY() / 2.54));

    EXPECT_FALSE(Item("WebsiteVM1")->isVisible()) << "hidden at creation";
    const struct { const char* website; bool opens; } cases[] = {
        {"https://example.org/curvello", true}, {"HTTP://example.org", true}, {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false}, {"", false}, {"javascript:alert(1)", false}};
    for (const auto& c : cases) {
        // A new recorder for each address, so the count is 1 or 0 for that address alone.
        shell::trecordingopener opener;
        profile_.website = c.website;
        w.WebsiteVM1Click();
        EXPECT_EQ(opener.Opened().size(), c.opens ? 1u : 0u) << c.website;
    }
}

}  // namespace tekengrafiekview_test

namespace tekengrafiekview_test {

using namespace graphing;
using namespace graphing::testing;

// Keeps the fixture's own Open(width, height), which leaves the choice of document to the test.
class ListTableRestore : public GraphingWindowFixture {};

// Open restores the list window and its value table as the file recorded them: the table shown,
// the selected row, and the start and step in place of the automatic ones.
TEST_F(ListTableRestore, OpenRestoresTheListTableTheFileRecorded)
{
    const std::string path = ::testing::TempDir() + "listtable.grf";
    {
        // This document is gone at the end of the block, so the values checked later have to come
        // from the file.
        auto saved = Document();
        saved->Add(Formula("x^2", "f"));
        saved->Add(Formula("x+1", "g"));
        saved->listshown = 1;
        saved->listdocked = 1;
        saved->tableshown = 1;
        saved->tablestart = 2;
        saved->tablestep = 0.5L;
        // Rows count from 0, so 1 selects the second formula, g.
        saved->listrow = 1;
        std::string error;
        ASSERT_TRUE(saved->SaveToFile(path, error)) << error;
    }
    slot_ = Document();
    Ttekengrafiekform& w = Open(800, 600);
    ASSERT_TRUE(w.OpenGraphFile(path));
    Tlijstform* l = w.lijstform();
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->Panel3->isHidden());
    EXPECT_EQ(activeIndex, 1);
    EXPECT_EQ(l->currenttable.start, 2);
    EXPECT_EQ(l->currenttable.step, 0.5L);
}

}  // namespace tekengrafiekview_test
