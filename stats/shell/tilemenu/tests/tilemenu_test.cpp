// The tile menu driven offscreen: levels and their tiles, compaction into columns, the layout at
// a given client size, clicks, the pop-up list, the close rules and the drawn picture.
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "stats/draw/helptopic.h"
#include "stats/data/dataset.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/shell/state/shellstate.h"
#include "stats/shell/tilemenu/menuform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Every module code the menu offers has a launcher here, except the data plot (7000), which
// stands for a module whose window is not there yet.
void RegisterTestModules()
{
    // The guard keeps the codes registered once per process, although SetUp calls this before
    // every test.
    static bool done = false;
    if (done) return;
    done = true;
    for (int code : {1000, 2002, 2004, 2011, 3001, 3002, 3003, 3005, 3008, 5001, 5002, 5003, 5004, 5005, 5006,
                     5007, 5008, 5009, 5010, 5011, 5013, 5014, 5015, 5016, 5017, 5020, 5021, 5025, 5051, 5053,
                     6001, 6002, 6003, 6004, 6005, 6006, 6007, 6009, 6011})
        RegisterModule(code, [](int&) {});
}

// Each test gets a fresh profile list and at most one open form. The globals the menu reads and
// writes are set to known values first. Afterwards the profile list and the current profile are
// put back and both data sets are dropped.
class TileMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestModules();
        // Moving the unique_ptr leaves the list object itself where it is, so a raw profile
        // pointer into it, saved on the next line, stays valid until TearDown restores both.
        savedList_ = std::move(ProfileList);
        savedProfile_ = CurrentProfile;
        ProfileList = tinstellijst::Create();
        CurrentProfile = &ProfileList->Items(0);
        StartCodeCopy = 0;
        MenuLevel = 0;
        // No tile or quit path in these tests gives -2, so finding it later means nothing was
        // chosen. Quitting gives -1.
        ChosenCode = -2;
    }
    void TearDown() override
    {
        // The QPointer turns null when the form has already been destroyed, for example after
        // exec, so the form is not deleted twice.
        if (menu_) {
            menu_->setAttribute(Qt::WA_DeleteOnClose, false);
            delete menu_.data();
        }
        // A deleteLater waits for an event loop, which most tests never run. Sending the deferred
        // deletes here lets closed forms go while the test's profile list still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The quit tests leave data sets marked as changed, which would alter the question asked
        // in a later test.
        CurrentDataSet.reset();
        PlotDataSet.reset();
        // This destroys the test's own list, so CurrentProfile may dangle until the next line
        // resets it.
        ProfileList = std::move(savedList_);
        CurrentProfile = savedProfile_;
    }

    // A menu of 1024 x 768 client pixels on the level.
    Tmenuform& Make(int level, int w = 1024, int h = 768)
    {
        // The previous form is deleted here, so a reference returned by an earlier call must not
        // be used after the next one.
        if (menu_) {
            menu_->setAttribute(Qt::WA_DeleteOnClose, false);
            delete menu_.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menu_ = new Tmenuform;
        // The size has to hold exactly, because the tests compare pixel positions. A maximised
        // window would not keep the size given below.
        menu_->setWindowState(Qt::WindowNoState);
        menu_->resize(w, h);
        // The level and the size come before prepareform, because tests read tiles and layout
        // right after it, often without ever showing the window.
        menu_->level = level;
        menu_->prepareform();
        return *menu_;
    }

    static std::vector<int> AvailableSlots(const Tmenuform& m)
    {
        // Slots count from 1. Slots 1 to 5 are the left column from top to bottom and 6 to 10 the
        // right column, so the result shows both how many tiles there are and how they are split.
        std::vector<int> filled;
        for (int s = 1; s <= 10; ++s)
            if (m.tiles[size_t(s)]->available) filled.push_back(s);
        return filled;
    }

    // Halves are cut off: the tile {102, 204, 461, 254} gives (281, 229).
    static canvas::TPoint Centre(const canvas::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    // The handlers are called directly, without Qt events. Press and release share one point,
    // because a release on another tile chooses nothing.
    static void Click(Tmenuform& m, canvas::TPoint p)
    {
        m.FormMouseDown(p.X, p.Y);
        m.FormMouseUp(p.X, p.Y);
    }

    // Returns the first slot with the code, or -1. Callers that index with the result directly
    // rely on the code being on the current level, since -1 cast to size_t lies far outside the
    // tiles.
    static int SlotOf(const Tmenuform& m, int code)
    {
        for (int s = 1; s <= 10; ++s)
            if (m.tiles[size_t(s)]->available && m.tiles[size_t(s)]->code == code) return s;
        return -1;
    }

    // Does not own the form. Tests that run exec clear it first, so that neither Make nor TearDown
    // touches a form exec has freed.
    QPointer<Tmenuform> menu_;
    std::unique_ptr<tinstellijst> savedList_;
    tinstelobject* savedProfile_ = nullptr;
};

TEST_F(TileMenu, MainLevelOffersNineTilesInTwoColumns)
{
    Tmenuform& m = Make(MainLevel);
    EXPECT_EQ(m.title, "Main menu");
    EXPECT_EQ(AvailableSlots(m), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Entry 0 is a filler that keeps the arrays in step with the slot numbers. The captions ending
    // in dots lead to a group or its pop-up list, while 1000 and 7000 are modules.
    const char* captions[] = {"", "Data analysis", "Probability ...", "Simulations ...", "Applied Simulations ...",
                              "Samples...", "Data plot", "Trees ...", "Make data ...", "Testing hypotheses ..."};
    const int codes[] = {0, 1000, 6000, 5000, 4000, 17000, 7000, 10000, 11000, 3000};
    for (int s = 1; s <= 9; ++s) {
        EXPECT_EQ(m.tiles[size_t(s)]->caption, captions[s]) << s;
        EXPECT_EQ(m.tiles[size_t(s)]->code, codes[s]) << s;
    }
    // Button 1 is Info, 2 is Help, 4 is Main menu and 5 is Stop. The main level has no use for a
    // button leading to itself.
    EXPECT_TRUE(m.buttons[1] && m.buttons[2] && m.buttons[5]);
    EXPECT_FALSE(m.buttons[3] || m.buttons[4]);
    EXPECT_FALSE(m.fewTiles);
}

TEST_F(TileMenu, ProbabilitySwitchedOffLeavesTwoColumnsOfFour)
{
    // The profile has to change before Make, because the tiles are chosen while the form is
    // prepared.
    CurrentProfile->selbol_kansrek = false;
    Tmenuform& m = Make(MainLevel);
    // With Probability gone, the three tiles below it move up from slots 3, 4 and 5 to 2, 3 and 4.
    // The right column keeps its places.
    EXPECT_EQ(AvailableSlots(m), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    const char* left[] = {"Data analysis", "Simulations ...", "Applied Simulations ...", "Samples..."};
    const char* right[] = {"Data plot", "Trees ...", "Make data ...", "Testing hypotheses ..."};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.tiles[size_t(1 + i)]->caption, left[i]);
        EXPECT_EQ(m.tiles[size_t(6 + i)]->caption, right[i]);
        // Both columns share the rows.
        EXPECT_EQ(m.tiles[size_t(1 + i)]->rectangle.Top, m.tiles[size_t(6 + i)]->rectangle.Top);
        EXPECT_LT(m.tiles[size_t(1 + i)]->rectangle.Right, m.tiles[size_t(6 + i)]->rectangle.Left);
    }
    // Slot 5 has lost its tile and slot 10 never had one. Both must have an empty rectangle, so
    // that no click can land on them.
    EXPECT_EQ(m.tiles[5]->rectangle, canvas::TRect{});
    EXPECT_EQ(m.tiles[10]->rectangle, canvas::TRect{});
}

TEST_F(TileMenu, LayoutOfA1024By768Client)
{
    Tmenuform& m = Make(MainLevel);
    const auto& L = m.Layout();
    // The margin m is a twentieth of the width in whole pixels: 1024 / 20 = 51.2, so 51.
    EXPECT_EQ(L.m, 51);
    EXPECT_EQ(L.u, 4);
    EXPECT_EQ(L.centre, 512);
    EXPECT_EQ(L.strip, 0);
    EXPECT_DOUBLE_EQ(double(L.xs), 1.0);
    EXPECT_DOUBLE_EQ(double(L.ys), 1.0);
    EXPECT_EQ(L.tileFont, 14);
    EXPECT_EQ(L.gap, 51);
    EXPECT_EQ(L.tileH, 51);
    // Row centres lie a tile height plus a gap apart, 51 + 51 = 102, which puts the fifth row at
    // 229 + 4 * 102 = 637.
    EXPECT_EQ(L.rowY[1], 229);
    EXPECT_EQ(L.rowY[5], 637);
    // Left column from 2m to centre - m, right column from centre + m + 1 to W - 2m.
    EXPECT_EQ(m.tiles[1]->rectangle, (canvas::TRect{102, 204, 461, 254}));
    // The numbers follow from m = 51 and centre = 512: 512 + 51 + 1 = 564 and 1024 - 2 * 51 = 922.
    EXPECT_EQ(m.tiles[6]->rectangle, (canvas::TRect{564, 204, 922, 254}));
    // Buttons Stop, Help, Info from the right.
    EXPECT_EQ(m.buttonRects[5], (canvas::TRect{973 - 63, 768 - 51 - 63, 973, 768 - 51}));
    // Stop begins at 973 - 63 = 910, and a space of 17 pixels puts the right edge of Help at 893.
    EXPECT_EQ(m.buttonRects[2].Right, 973 - 63 - 17);
    EXPECT_EQ(m.buttonRects[4], canvas::TRect{});

    // One column (Make data: three tiles) starts its captions one size larger.
    Tmenuform& one = Make(11000);
    // The second Make has deleted the first form, so m and L are dead from here on and only one
    // may be read.
    EXPECT_TRUE(one.fewTiles);
    EXPECT_EQ(one.Layout().tileFont, 15);
    // The single column lies evenly around the centre, from 282 to 742, and is wider than the 359
    // pixels between the edges of a tile in two columns.
    EXPECT_EQ(one.tiles[1]->rectangle.Left, 512 - 230);
    EXPECT_EQ(one.tiles[1]->rectangle.Right, 512 + 230);
}

TEST_F(TileMenu, IntroAndProfileLevelsKeepAStripForTheMakersLine)
{
    // Each layout value is read within its own statement, before the next Make deletes the form it
    // came from.
    EXPECT_EQ(Make(IntroLevel).Layout().strip, 25);
    EXPECT_EQ(Make(ProfileLevel).Layout().strip, 25);
    EXPECT_EQ(Make(5000).Layout().strip, 0);
}

TEST_F(TileMenu, GroupLevelsAreCompacted)
{
    // The field filled lists the expected slots and firstCode is the code in the first of them.
    // For a level without tiles firstCode is not checked.
    struct tcase {
        int level;
        const char* title;
        std::vector<int> filled;
        bool few;
        int firstCode;
    };
    // The slots show the balancing: nine tiles split into five and four, six into three and three,
    // five into three and two. A level can have a title without tiles (15000) or neither (2000).
    const tcase cases[] = {
        {10000, "Trees", {2, 3, 7, 8}, false, 6001},         // four tiles: rows 2 and 3
        {11000, "Make data", {1, 2, 3}, true, 5020},         // one centred column
        {5000, "Simulations", {1, 2, 3, 6, 7}, false, 5025}, // the left column one more
        {17000, "Samples", {1, 2, 3, 6, 7}, false, 2004},
        {4000, "Applied Simulations", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 5004},
        {3000, "Testing hypotheses", {1, 2, 3, 6, 7, 8}, false, 3008},
        {6000, "Probability", {1, 2, 3, 6, 7, 8}, false, 2002},
        {15000, "Survey", {}, true, 0},
        {2000, "", {}, true, 0},
    };
    for (const tcase& c : cases) {
        Tmenuform& m = Make(c.level);
        EXPECT_EQ(m.title, c.title) << c.level;
        EXPECT_EQ(AvailableSlots(m), c.filled) << c.level;
        EXPECT_EQ(m.fewTiles, c.few) << c.level;
        if (!c.filled.empty()) {
            EXPECT_EQ(m.tiles[size_t(c.filled[0])]->code, c.firstCode) << c.level;
        }
    }
    // Balancing moves the last tile of the left column below the right column's tiles.
    Tmenuform& trees = Make(10000);
    // With four tiles the columns start in row 2, so slots 1 and 6 stay empty and the pairs sit in
    // 2, 3 and 7, 8.
    EXPECT_EQ(trees.tiles[2]->caption, "Regular tree");
    EXPECT_EQ(trees.tiles[3]->caption, "Free tree");
    EXPECT_EQ(trees.tiles[7]->caption, "Table and tree");
    EXPECT_EQ(trees.tiles[8]->caption, "Urn");
}

TEST_F(TileMenu, ButtonsDependOnHowTheGroupWasReached)
{
    // StartCodeCopy is still 0 here, so the group counts as reached from the main menu and offers
    // the way back instead of Stop.
    Tmenuform& fromMenu = Make(15000);
    EXPECT_TRUE(fromMenu.buttons[4]);
    EXPECT_FALSE(fromMenu.buttons[5]);
    // When the start code equals the level, there is no main menu to return to, so Stop takes the
    // place of the Main menu button.
    StartCodeCopy = 15000;
    Tmenuform& started = Make(15000);
    EXPECT_TRUE(started.buttons[5]);
    EXPECT_FALSE(started.buttons[4]);
    Tmenuform& intro = Make(IntroLevel);
    EXPECT_TRUE(intro.buttons[1] && intro.buttons[2] && intro.buttons[4]);
    EXPECT_EQ(intro.title, "");
    // A level the menu does not know gets no buttons at all, not even Info or Help.
    Tmenuform& none = Make(8000);
    EXPECT_EQ(std::count(none.buttons.begin(), none.buttons.end(), true), 0);
}

TEST_F(TileMenu, SwitchedOffModulesLeaveThePopUpList)
{
    CurrentProfile->selbol_galton = false;
    Tmenuform& m = Make(MainLevel);
    const auto& list = m.tiles[2]->list;
    // This has to be an ASSERT, because the loop below dereferences the optional.
    ASSERT_TRUE(list.has_value());
    std::vector<std::string> texts;
    for (const auto& e : *list) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Distributions", "Grid", "Markov processes", "Combinatorics",
                                               "Frequency-grid"}));
    EXPECT_FALSE(m.tiles[1]->list.has_value());
    // The lists keep their own order, which is not the group's.
    std::vector<int> codes;
    for (const auto& e : *m.tiles[4]->list) codes.push_back(e.code);
    EXPECT_EQ(codes, (std::vector<int>{5004, 5008, 5009, 5007, 5013, 5006, 5014, 5003}));
    codes.clear();
    for (const auto& e : *m.tiles[8]->list) codes.push_back(e.code);
    // The group level itself starts with 5020, while its pop-up list starts with 5005, so one
    // order cannot be derived from the other.
    EXPECT_EQ(codes, (std::vector<int>{5005, 5020, 5011}));
    EXPECT_EQ((*m.tiles[8]->list)[0].text, "Reaction time");
}

// The board game (5007) is the "Squares game" on its tile and in the pop-up list of its group.
TEST_F(TileMenu, TheBoardGameIsTheSquaresGame)
{
    // Everything about the group is checked before the next Make, which deletes this form.
    Tmenuform& group = Make(4000);
    const int slot = SlotOf(group, 5007);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(group.tiles[size_t(slot)]->caption, "Squares game");
    Tmenuform& m = Make(MainLevel);
    ASSERT_TRUE(m.tiles[4]->list.has_value());
    // Collecting every match, instead of stopping at the first, also proves that the code occurs
    // just once in the list.
    std::vector<std::string> texts;
    for (const auto& e : *m.tiles[4]->list)
        if (e.code == 5007) texts.push_back(e.text);
    EXPECT_EQ(texts, std::vector<std::string>{"Squares game"});
}

TEST_F(TileMenu, CombinatoricsFromThePopUpListReturns6011)
{
    Tmenuform& m = Make(MainLevel);
    // A second guarded pointer is needed because menu_ is cleared before exec. It shows at the end
    // that the form was really destroyed.
    QPointer<Tmenuform> alive(&m);
    bool listShown = false;
    // exec blocks, so the steps are queued beforehand and run inside its event loop. Capturing by
    // reference works because the locals outlive exec.
    QTimer::singleShot(0, [&] {
        const canvas::TPoint p = Centre(m.tiles[2]->rectangle);
        QTest::mouseMove(&m, QPoint(p.X, p.Y));
        m.FormMouseMove(p.X, p.Y);
        listShown = m.LMDSimplePanel1->isVisible();
        for (int i = 0; i < m.ListBox1->count(); ++i)
            if (m.ListBox1->item(i)->text() == "Combinatorics") {
                const QRect r = m.ListBox1->visualItemRect(m.ListBox1->item(i));
                // The mouse goes to the row before the click, as a user's would, because the
                // list's current row follows the mouse.
                QTest::mouseMove(m.ListBox1->viewport(), r.center());
                QTest::mouseClick(m.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
                return;
            }
        // Reached when the entry is missing. Without it exec would never return and the test would
        // hang instead of failing.
        m.reject();
    });
    menu_.clear();  // exec frees it
    m.exec();
    // The form is gone by now, so only locals and globals may be read.
    EXPECT_TRUE(listShown);
    EXPECT_EQ(ChosenCode, 6011);
    // The choice came from the list on the main level, so the level stays 0 even though the entry
    // hangs under the Probability tile.
    EXPECT_EQ(MenuLevel, 0);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(TileMenu, MouseClicksThroughTheModalLoop)
{
    Tmenuform& m = Make(MainLevel);
    int levelAfterGroup = 0;
    QTimer::singleShot(0, [&] {
        // Unlike Click, this sends real Qt mouse events to the widget, which also tests the path
        // from event to handler. An absent code rejects the form so that exec ends.
        auto clickCode = [&](int code) {
            const int slot = SlotOf(m, code);
            if (slot < 0) return m.reject();
            const canvas::TPoint p = Centre(m.tiles[size_t(slot)]->rectangle);
            QTest::mouseClick(&m, Qt::LeftButton, {}, QPoint(p.X, p.Y));
        };
        clickCode(10000);
        // The level changes within the click itself, so the slot of 6006 can be looked up on the
        // new level at once.
        levelAfterGroup = m.level;
        clickCode(6006);
    });
    menu_.clear();  // exec frees it
    m.exec();
    EXPECT_EQ(levelAfterGroup, 10000);
    EXPECT_EQ(ChosenCode, 6006);
    EXPECT_EQ(MenuLevel, 10000);
}

TEST_F(TileMenu, PopUpListFollowsTheMouseAndSkipsModulesWithoutWindow)
{
    Tmenuform& m = Make(MainLevel);
    m.show();
    const canvas::TRect r = m.tiles[1]->rectangle;  // Data analysis: no list
    m.FormMouseMove(Centre(r).X, Centre(r).Y);
    // A tile without a list still animates; only the panel stays hidden.
    EXPECT_EQ(m.hoverItem, 1);
    EXPECT_TRUE(m.tiles[1]->playing);
    EXPECT_FALSE(m.LMDSimplePanel1->isVisible());
    const canvas::TRect t = m.tiles[7]->rectangle;  // Trees ...: right of the centre
    m.FormMouseMove(Centre(t).X, Centre(t).Y);
    EXPECT_EQ(m.hoverItem, 7);
    ASSERT_TRUE(m.LMDSimplePanel1->isVisible());
    EXPECT_EQ(m.ListBox1->count(), 4);
    EXPECT_EQ(m.ListBox1->currentRow(), 0);
    const QRect panel = m.LMDSimplePanel1->geometry();
    // The panel overlaps the tile by 10 pixels, so the mouse crosses no gap on its way from the
    // tile to the list.
    EXPECT_EQ(panel.top(), t.Bottom - 10);
    // The sum of left and width is used because QRect::right() is one pixel less. Right of the
    // centre, the panel lines up with the right side of its tile.
    EXPECT_EQ(panel.left() + panel.width(), t.Right + m.Layout().u);
    const int itemH = m.ListBox1->visualItemRect(m.ListBox1->item(0)).height();
    // The list is just high enough for its four rows plus 4 pixels, so no row is cut off.
    EXPECT_EQ(m.ListBox1->height(), 4 * itemH + 4);
    // The handler takes only the height within the list: one pixel past two full rows lies in the
    // third, which is row 2.
    m.ListBox1MouseMove(2 * itemH + 1);
    EXPECT_EQ(m.ListBox1->currentRow(), 2);
    // Leaving every tile stops the animation and hides the list.
    m.FormMouseMove(2, 2);
    EXPECT_EQ(m.hoverItem, -1);
    EXPECT_FALSE(m.LMDSimplePanel1->isVisible());
    EXPECT_FALSE(m.Timer1->isActive());
}

TEST_F(TileMenu, ATileWithoutWindowIsGreyAndDoesNothing)
{
    Tmenuform& m = Make(MainLevel);
    m.show();
    const int slot = SlotOf(m, 7000);
    ASSERT_GT(slot, 0);
    // A tile can be available without being enabled: it is shown and has a slot, but no launcher
    // is registered for its code.
    EXPECT_FALSE(m.tiles[size_t(slot)]->enabled);
    EXPECT_TRUE(m.tiles[size_t(SlotOf(m, 6000))]->enabled);  // groups always lead somewhere
    const canvas::TPoint p = Centre(m.tiles[size_t(slot)]->rectangle);
    m.FormMouseMove(p.X, p.Y);
    // A disabled tile never becomes the hovered one, even with the mouse on its centre.
    EXPECT_EQ(m.hoverItem, -1);
    Click(m, p);
    EXPECT_EQ(ChosenCode, -2);
    EXPECT_TRUE(m.isVisible());
}

TEST_F(TileMenu, ClicksChooseModulesAndSwitchLevels)
{
    // The sink records the questions the form asks, so an empty list later proves that none was
    // put.
    common::trecordingsink sink;
    Tmenuform& m = Make(MainLevel);
    m.show();
    // Press on one tile, release on another: nothing.
    m.FormMouseDown(Centre(m.tiles[1]->rectangle).X, Centre(m.tiles[1]->rectangle).Y);
    m.FormMouseUp(Centre(m.tiles[2]->rectangle).X, Centre(m.tiles[2]->rectangle).Y);
    EXPECT_EQ(m.level, MainLevel);
    EXPECT_TRUE(m.isVisible());
    // A group tile switches the window to its level.
    Click(m, Centre(m.tiles[size_t(SlotOf(m, 10000))]->rectangle));
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.level, 10000);
    EXPECT_EQ(m.title, "Trees");
    EXPECT_EQ(ChosenCode, -2);
    // The close box on a group reached from the main menu goes back without a question.
    m.close();
    // Here close() only changes the level: the form refuses to close and stays visible.
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.level, MainLevel);
    EXPECT_TRUE(sink.messages.empty());
    // The Main menu button of a group.
    Click(m, Centre(m.tiles[size_t(SlotOf(m, 3000))]->rectangle));
    EXPECT_EQ(m.level, 3000);
    // Rectangles and slots are looked up again after each change of level, because the layout
    // belongs to the current level only.
    Click(m, Centre(m.buttonRects[4]));
    EXPECT_EQ(m.level, MainLevel);
    // A module tile closes the window with its code and remembers the level.
    Click(m, Centre(m.tiles[size_t(SlotOf(m, 4000))]->rectangle));
    Click(m, Centre(m.tiles[size_t(SlotOf(m, 5013))]->rectangle));
    EXPECT_EQ(ChosenCode, 5013);
    // The level remembered is the group the module was picked from, not the main level the test
    // began on.
    EXPECT_EQ(MenuLevel, 4000);
    EXPECT_FALSE(m.isVisible());
}

TEST_F(TileMenu, QuitQuestions)
{
    // The field answer is what the sink replies if a question comes, and closes tells whether the
    // form should be gone afterwards.
    struct tcase {
        const char* name;
        bool changed, wijzigen, stoppen;
        int answer;
        const char* question;  // nullptr: none asked
        bool closes;
    };
    // Changed data with wijzigen on gives the warning about lost changes. Otherwise stoppen gives
    // the plain question, and with both off nothing is asked. At most one question comes: with all
    // three flags set, only the warning appears. In the last row the queued No is never used, so
    // the form closes.
    const tcase cases[] = {
        {"plain yes", false, true, true, common::mrYes, "Do you really want to quit this program?", true},
        {"plain no", false, true, true, common::mrNo, "Do you really want to quit this program?", false},
        {"changes lost", true, true, true, common::mrYes, "Tabulon going to stop. Change in file are lost.\nContinue?", true},
        {"changes kept", true, true, true, common::mrNo, "Tabulon going to stop. Change in file are lost.\nContinue?", false},
        {"changes, no warning", true, false, true, common::mrYes, "Do you really want to quit this program?", true},
        {"nothing asked", true, false, false, common::mrNo, nullptr, true},
    };
    for (const tcase& c : cases) {
        common::trecordingsink sink;
        sink.answers.push_back(c.answer);
        // The profile and the data set outlive a round, so every case sets all three flags itself.
        CurrentDataSet = NewDataSet();
        CurrentDataSet->changed = c.changed;
        CurrentProfile->wijzigen = c.wijzigen;
        CurrentProfile->stoppen = c.stoppen;
        Tmenuform& m = Make(MainLevel);
        m.show();
        Click(m, Centre(m.buttonRects[5]));
        if (c.question) {
            // The ASSERT protects the reads of messages[0] below.
            ASSERT_EQ(sink.messages.size(), 1u) << c.name;
            EXPECT_EQ(sink.messages[0].text, c.question) << c.name;
            EXPECT_EQ(sink.messages[0].caption, "Information") << c.name;
            EXPECT_EQ(sink.messages[0].buttons, common::mbYesNo) << c.name;
        } else {
            EXPECT_TRUE(sink.messages.empty()) << c.name;
        }
        EXPECT_EQ(m.isVisible(), !c.closes) << c.name;
        if (c.closes) {
            // ChosenCode is not reset between the cases, so it is checked only after a close.
            EXPECT_EQ(ChosenCode, -1) << c.name;
        }
    }
}

TEST_F(TileMenu, TheChangedDataPlotAsksToo)
{
    common::trecordingsink sink;
    // Only the plot's data set is changed and CurrentDataSet stays empty, so the warning must come
    // from the plot alone.
    PlotDataSet = NewDataSet();
    PlotDataSet->changed = true;
    Tmenuform& m = Make(MainLevel);
    m.show();
    // No answer has been queued, so the question ends as if the user had pressed Escape.
    m.close();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Tabulon going to stop. Change in file are lost.\nContinue?");
    EXPECT_TRUE(m.isVisible());  // Escape answers No
}

TEST_F(TileMenu, AGroupTheProgramStartedOnAsksBeforeQuitting)
{
    common::trecordingsink sink;
    sink.answers.push_back(common::mrNo);
    // This makes the group the starting point. Without it, closing would go back to the main menu
    // without asking.
    StartCodeCopy = 6000;
    Tmenuform& m = Make(6000);
    m.show();
    m.close();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(m.level, 6000);
    EXPECT_TRUE(m.isVisible());
}

TEST_F(TileMenu, ProfileLevelMakesTheChosenProfileCurrent)
{
    for (const char* name : {"First", "Second", "Third"}) {
        auto p = tinstelobject::CreateDefault();
        p->set_naam = name;
        ProfileList->Add(std::move(p));
    }
    // The list comes with one profile of its own. Removing it leaves the three named ones at index
    // 0 to 2.
    ProfileList->Delete(0);
    // The current profile was the one just deleted, so the pointer is cleared before the form can
    // use it.
    CurrentProfile = nullptr;
    Tmenuform& m = Make(ProfileLevel);
    m.show();
    EXPECT_EQ(AvailableSlots(m), (std::vector<int>{1, 2, 3}));  // one column
    EXPECT_EQ(m.tiles[2]->caption, "Second");
    EXPECT_EQ(m.tiles[3]->caption, "Third");
    // Slots count from 1 and profiles from 0: slot 3 shows profile 2, whose code is 1002.
    EXPECT_EQ(m.tiles[3]->code, 1002);
    Click(m, Centre(m.tiles[3]->rectangle));
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(2));
    EXPECT_EQ(m.level, MainLevel);
    EXPECT_TRUE(m.isVisible());
}

TEST_F(TileMenu, OnlyTenProfilesAreOffered)
{
    // With the profile already in the list this makes twelve, two more than there are slots.
    for (int i = 0; i < 11; ++i) ProfileList->Add(tinstelobject::CreateDefault());
    Tmenuform& m = Make(ProfileLevel);
    EXPECT_EQ(AvailableSlots(m).size(), 10u);
    // The tenth can be clicked but does not animate.
    const canvas::TPoint p = Centre(m.tiles[10]->rectangle);
    m.FormMouseMove(p.X, p.Y);
    EXPECT_EQ(m.hoverItem, -1);
    m.show();
    Click(m, p);
    // Slot 10 belongs to index 9. The profiles at 10 and 11 have no tile.
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(9));
    EXPECT_EQ(m.level, MainLevel);
}

TEST_F(TileMenu, EverySizeFromTheSmallestIsDrawn)
{
    struct tsize {
        int w, h, m, font;
    };
    // The margin is w / 20, and the font follows the width as 14 * w / 1024, rounded: 400 gives
    // 5.47, so 5, and 640 gives 8.75, so 9. The height plays no part, as the low 3000 x 700 window
    // shows.
    const tsize sizes[] = {{400, 100, 20, 5}, {640, 480, 32, 9}, {1920, 1080, 96, 26}, {3000, 700, 150, 41}};
    for (const tsize& sz : sizes)
        for (int level : {IntroLevel, ProfileLevel, MainLevel, 11000}) {
            Tmenuform& m = Make(level, sz.w, sz.h);
            EXPECT_EQ(m.Layout().m, sz.m);
            const QImage img = m.Picture();
            EXPECT_EQ(img.size(), QSize(sz.w, sz.h));
            // The font is compared only on the main level, because a single column starts with a
            // larger one.
            if (level == MainLevel) {
                EXPECT_EQ(m.Layout().tileFont, sz.font) << sz.w;
            }
        }
}

TEST_F(TileMenu, InfoShowsTheAboutBoxAndAButtonStopsTheAnimation)
{
    Tmenuform& m = Make(MainLevel);
    m.show();
    const canvas::TPoint tile = Centre(m.tiles[3]->rectangle);
    m.FormMouseMove(tile.X, tile.Y);
    EXPECT_EQ(m.hoverItem, 3);
    const canvas::TPoint info = Centre(m.buttonRects[1]);
    // Moving from a tile onto a button must end the hover and the timer, while the hand cursor
    // shows that the button can be clicked.
    m.FormMouseMove(info.X, info.Y);
    EXPECT_EQ(m.hoverItem, -1);
    EXPECT_FALSE(m.Timer1->isActive());
    EXPECT_EQ(m.cursor().shape(), Qt::PointingHandCursor);
    QString shown;
    // The callback is set before the click, because the About box runs its own modal loop.
    // Accepting the box lets Click return.
    testsupport::OnNextModal([&](QWidget* w) {
        shown = w->objectName();
        if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
    });
    Click(m, info);
    EXPECT_EQ(shown, "AboutBox");
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(ChosenCode, -2);
}

TEST_F(TileMenu, HelpButtonAndF1ShowTheMenusHelp)
{
    std::vector<int32_t> asked;
    SetLocalHelp([&](int32_t context) {
        asked.push_back(context);
        return true;
    });
    Tmenuform& m = Make(6000);
    m.show();
    Click(m, Centre(m.buttonRects[2]));
    QTest::keyClick(&m, Qt::Key_F1);
    // The handler holds a reference to the local asked, so it is removed before the test ends.
    SetLocalHelp(nullptr);
    // The button and the key must ask for the same help context, so the two entries are equal.
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(m.isVisible());
}

TEST_F(TileMenu, IntroGoesToTheMainLevelOnAClickOutsideTheButtons)
{
    Tmenuform& m = Make(IntroLevel);
    m.show();
    Click(m, {200, 300});
    EXPECT_EQ(m.level, MainLevel);
    EXPECT_EQ(m.title, "Main menu");
}

TEST_F(TileMenu, CtrlPOpensTheSettingsOnlyOnTheMainLevel)
{
    // With a password set, Ctrl+P first opens the password box, a modal window that can be counted
    // and cancelled.
    ProfileList->SetPassword("secret");
    int modals = 0;
    // Has to be called before the key press. A modal window blocks the test, and only this timer,
    // firing inside its loop, can count it and close it.
    auto watch = [&] {
        QTimer::singleShot(50, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++modals;
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            }
        });
    };
    Tmenuform& group = Make(5000);
    group.show();
    watch();
    QTest::keyClick(&group, Qt::Key_P, Qt::ControlModifier);
    // Nothing blocks when no window opens, so the test waits past the 50 ms of the timer.
    // Otherwise the count would be 0 even if a window came up.
    QTest::qWait(100);
    EXPECT_EQ(modals, 0);
    Tmenuform& main = Make(MainLevel);
    main.show();
    watch();
    // No wait is needed here: the key press returns only after the timer has cancelled the
    // password box.
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(modals, 1);  // the password was asked; cancelled, nothing more opened
    EXPECT_EQ(main.level, MainLevel);
}

TEST_F(TileMenu, LongCaptionsShrinkTheFontUntilTheyFit)
{
    for (const char* name : {"A profile with a name far too long for half of the window", "Short", "Other", "Last"}) {
        auto p = tinstelobject::CreateDefault();
        p->set_naam = name;
        ProfileList->Add(std::move(p));
    }
    Tmenuform& m = Make(ProfileLevel);
    // A width of 1024 normally gives 14 or 15. There is one font for all tiles, so a single long
    // name makes the short captions smaller too.
    EXPECT_LT(m.Layout().tileFont, 14);
    EXPECT_EQ(m.Layout().textMargin, m.Layout().m / 2);
    // Even the longest caption has to start at least 5 pixels inside the left edge of its tile.
    for (int s : AvailableSlots(m)) EXPECT_GE(m.tiles[size_t(s)]->captionPos.X, m.tiles[size_t(s)]->rectangle.Left + 5);
}

TEST_F(TileMenu, ResizingLaysEverythingOutAgain)
{
    Tmenuform& m = Make(MainLevel);
    m.show();
    m.resize(800, 600);
    // Lets any resize event still waiting reach the form before the layout is read.
    QApplication::processEvents();
    EXPECT_EQ(m.Layout().m, 40);
    EXPECT_EQ(m.MenuBitmap().size(), QSize(800, 600));
    // The margin is now 800 / 20 = 40, and the left column still starts at twice the margin.
    EXPECT_EQ(m.tiles[1]->rectangle.Left, 80);
    EXPECT_EQ(m.Picture().size(), QSize(800, 600));
}

// ------------------------------------------------------------------------------- the picture
QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
// Both helpers drop the alpha byte, so that only the colours are compared.
QRgb Rgb(canvas::TColor c) { return canvas::ToQColor(c).rgb() & 0xFFFFFF; }

TEST_F(TileMenu, PictureShowsOutlineTilesAndHover)
{
    Tmenuform& m = Make(MainLevel);
    QImage img = m.Picture();
    ASSERT_EQ(img.size(), QSize(1024, 768));
    EXPECT_EQ(At(img, 3, 3), Rgb(MenuBackColour));                 // outside the outline
    // This point lies above the first row of tiles, whose top is at 204.
    EXPECT_EQ(At(img, 512, 170), Rgb(canvas::clWhite));            // the content area
    EXPECT_EQ(At(img, 2 * 51 + 8, 229), Rgb(MenuBackColour));      // inside a tile
    EXPECT_EQ(At(img, 1024 - 51 / 2, 400), Rgb(MenuOrange));       // the outline's right side
    const canvas::TRect r = m.tiles[1]->rectangle;
    EXPECT_EQ(At(img, r.Left, (r.Top + r.Bottom) / 2), Rgb(MenuOrange));  // a tile border

    m.FormMouseMove(r.Left + 10, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(m.hoverItem, 1);
    EXPECT_TRUE(m.Timer1->isActive());
    EXPECT_EQ(m.Timer1->interval(), 150);
    img = m.Picture();
    // The same spot had the menu's background colour in the first picture, so the change comes
    // from the hover.
    EXPECT_EQ(At(img, r.Left + 8, (r.Top + r.Bottom) / 2), Rgb(canvas::clWhite));  // hovered tile is white
    // With two columns the animation stands between them, centred on the row of the hovered tile:
    // 32 x 32 pixels around (512, 229).
    const QImage frame0 = img.copy(512 - 16, 229 - 16, 32, 32);
    EXPECT_EQ(frame0, MenuPicture("statistiek1").convertToFormat(frame0.format()));
    // Calling the slot directly steps the animation without waiting 150 ms. No event loop runs
    // here, so the real timer adds no steps of its own.
    m.Timer1Timer();
    EXPECT_EQ(m.frame, 1);
    const QImage frame1 = m.Picture().copy(512 - 16, 229 - 16, 32, 32);
    EXPECT_NE(frame0, frame1);
    // Together with the step above this makes six, which brings the frame back from 5 to 0.
    for (int i = 0; i < 5; ++i) m.Timer1Timer();
    EXPECT_EQ(m.frame, 0);
}

TEST_F(TileMenu, OneColumnAnimatesBothStars)
{
    Tmenuform& m = Make(15000);  // no tiles
    EXPECT_TRUE(AvailableSlots(m).empty());
    Tmenuform& make = Make(11000);
    const canvas::TRect r = make.tiles[1]->rectangle;
    make.FormMouseMove(Centre(r).X, Centre(r).Y);
    const QImage img = make.Picture();
    const int y = make.Layout().rowY[1];
    const QImage expected = MenuPicture("METRONOOM1").convertToFormat(img.format());
    // With one column a picture stands on each side, its centre one margin away from the tile: 282
    // - 51 = 231 on the left and 742 + 51 = 793 on the right.
    EXPECT_EQ(img.copy(r.Left - make.Layout().m - 16, y - 16, 32, 32), expected);
    EXPECT_EQ(img.copy(r.Right + make.Layout().m - 16, y - 16, 32, 32), expected);
}

TEST(TileMenuPictures, EveryNamedFrameAndButtonIsDrawn)
{
    const char* stems[] = {"statistiek", "KANSREK", "simul", "PLOT", "boomg", "ALTERN", "TBINOM", "TNORMAAL",
                           "BETROUW", "2STKPRF", "TTOETS", "TPOIS", "reserv", "roulet", "FRUIT", "monopol",
                           "roken", "banken", "snack", "BEVOLK", "RANDGEN", "SAMPLE", "munt", "SDOBBEL", "REGEN",
                           "REGRES", "galton", "rooster", "MARKOV", "TELLER", "raster", "TABELBOOM", "vrijboom",
                           "vaas", "METRONOOM", "REACT", "voorspel", "POLLTAKEL", "POLLTAKER"};
    for (const char* stem : stems) {
        std::vector<QImage> frames;
        for (int n = 1; n <= 6; ++n) {
            const QImage img = MenuPicture(std::string(stem) + std::to_string(n));
            ASSERT_EQ(img.size(), QSize(32, 32)) << stem << n;
            frames.push_back(img);
        }
        // Some frames may repeat. It is enough that one of them differs from the first, so that
        // the animation moves.
        bool moves = false;
        for (int n = 1; n < 6; ++n) moves = moves || frames[size_t(n)] != frames[0];
        EXPECT_TRUE(moves) << stem;
    }
    for (const char* name : {"simulatie0", "DATAMK5", "verdeling0", "HYP3", "BETA0", "STKPRF0", "BALLENBAK5",
                             "rr5", "POLLDESL1", "POLLDESR5"})
        EXPECT_EQ(MenuPicture(name).size(), QSize(32, 32)) << name;
    for (const char* name : {"INFO", "VRAG", "PROFIEL", "STOPPEN"}) EXPECT_EQ(MenuPicture(name).size(), QSize(22, 22));
    // A null image is the answer to a name that cannot be drawn: a stem without a number, an
    // unknown stem, or a number past the six frames.
    for (const char* name : {"", "statistiek", "unknown3", "statistiek7"}) EXPECT_TRUE(MenuPicture(name).isNull()) << name;
}

TEST_F(TileMenu, FramePicturesFollowTheirTiles)
{
    Tmenuform& m = Make(5000);
    // Ball pool has five pictures and an empty sixth; its tile stays in slot 1.
    EXPECT_EQ(m.tiles[1]->frames[0], "BALLENBAK1");
    EXPECT_EQ(m.tiles[1]->frames[5], "");
    Tmenuform& r = Make(4000);
    // The number in a name is not always the frame index plus one: here the sixth frame is number
    // 5, while Data analysis ends with number 6.
    EXPECT_EQ(r.tiles[5]->frames[5], "rr5");
    Tmenuform& main = Make(MainLevel);
    EXPECT_EQ(main.tiles[3]->frames[0], "simulatie0");
    EXPECT_EQ(main.tiles[1]->frames[5], "statistiek6");
    CurrentProfile->selbol_kansrek = false;
    Tmenuform& compact = Make(MainLevel);
    EXPECT_EQ(compact.tiles[2]->caption, "Simulations ...");
    EXPECT_EQ(compact.tiles[2]->frames[0], "simulatie0");  // the picture moved with the tile
}

}  // namespace
}  // namespace stats
