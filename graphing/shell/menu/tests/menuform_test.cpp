// Curvello's tile menu, offscreen: the levels' tiles and their packing, captions that fit,
// greyed tiles without a starter, the close rules, the profile level and the about box.
#include "graphing/shell/menu/menuform.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>
#include <functional>

#include "common/messages/messages.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/aboutbox.h"
#include "graphing/shell/start/startup.h"
#include "testsupport/qstringprint.h"
#include "testsupport/qtapp.h"

namespace {

using namespace graphing;

// Gives the tests one profile list and one profile to work on. The menu reads its state from
// globals (currentProfile, firstTickModule, newDocumentFlag, the starters), so SetUp puts them at
// known values and TearDown releases them; otherwise one test's settings would reach the next.
class MenuForm : public ::testing::Test {
protected:
    void SetUp() override {
        profileList = tinstellijst::Create();
        // A borrowed pointer into the list: the list owns the profile, so tests that change
        // *currentProfile change the list's first entry.
        currentProfile = &profileList->Items(0);
        firstTickModule = 0;
        newDocumentFlag = false;
    }
    void TearDown() override {
        // Cleared before the list goes, because the profile it points to is freed with the list.
        currentProfile = nullptr;
        profileList.reset();
        currentGraphDocument.reset();
        // An empty table takes out the starters a test registered, so the next test finds its
        // tiles greyed again.
        ModuleStarters() = common::tmoduletable{};
    }
    // The level's tiles laid out and drawn on a screen-sized menu.
    static void Show(Tmenuform& m, int level) {
        // The level must be set before vulmenu, which fills the tiles from it. The rectangles are
        // read only after Picture has laid them out at the new size, so mouse tests go through
        // these steps first.
        m.level = level;
        m.vulmenu();
        m.resize(1024, 768);
        m.Picture();
    }
    // Slots count from 1. A tile that is not shown gives "", so a hidden tile and a caption can be
    // compared with one table of strings.
    static std::string Caption(const Tmenuform& m, int slot) {
        return m.tiles[size_t(slot)].shown ? m.tiles[size_t(slot)].caption : "";
    }
};

TEST_F(MenuForm, TilesArePackedAndBalanced) {
    // The expected rows show the balancing. With Parabola, Trigonometrical graphs and Extra
    // options off, four tiles are left for slots 1 to 4 and one for 5 to 8; Calculus then moves
    // from slot 4 to slot 6, which makes it three and two.
    struct tcase {
        const char* name;
        std::function<void(tinstelobject&)> profile;
        std::vector<std::string> captions;  // captions of slots 1..8, "" for none
    } cases[] = {
        {"all", [](tinstelobject&) {},
         {"Graphing", "Line", "Exponential functions", " Calculus ...", "Finding the formula", "Parabola",
          "Trigonometrical graphs", "Extra options ..."}},
        {"two alone",
         [](tinstelobject& p) {
             // Six switches off leave two tiles, which move down one place from slots 1 and 5 to
             // slots 2 and 6.
             p.menu_lijn = p.menu_groei = p.calculus = p.menu_kwadraat = p.menu_gonio = p.menu_plus = false;
         },
         {"", "Graphing", "", "", "", "Finding the formula", "", ""}},
        {"four and one",
         [](tinstelobject& p) { p.menu_kwadraat = p.menu_gonio = p.menu_plus = false; },
         {"Graphing", "Line", "Exponential functions", "", "Finding the formula", " Calculus ...", "", ""}},
    };
    for (const auto& c : cases) {
        *currentProfile = *tinstelobject::CreateDefaults();
        // Applied to freshly restored defaults, so the switches a former case turned off are on
        // again.
        c.profile(*currentProfile);
        Tmenuform m;
        m.level = MainLevel;
        m.vulmenu();
        // No Picture is needed here: the slots and captions are settled by vulmenu alone.
        for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(Caption(m, slot), c.captions[size_t(slot - 1)]) << c.name << " " << slot;
    }
}

TEST_F(MenuForm, CaptionsFitAtTheSmallestSize) {
    for (int level : {MainLevel, CalculusLevel, ExtraLevel}) {
        Tmenuform m;
        m.level = level;
        m.vulmenu();
        m.resize(700, 500);
        const QImage picture = m.Picture();
        EXPECT_EQ(picture.size(), QSize(700, 500));
        const QFont probe = [&] {
            QFont f(QStringLiteral("Arial"));
            // captionSize is in points and the probe font in pixels, at 96 pixels to 72 points: a
            // size of 9 gives 12 pixels.
            f.setPixelSize(int(std::lround(m.captionSize * 96.0 / 72.0)));
            f.setBold(true);
            return f;
        }();
        for (int slot = 1; slot <= 8; ++slot) {
            const tmenukeuze& k = m.tiles[size_t(slot)];
            if (!k.shown) continue;
            const int w = QFontMetrics(probe).horizontalAdvance(QString::fromStdString(k.caption));
            // Measured in bold; a left caption ends half a unit inside the right edge, a right one
            // starts half a unit inside the left edge.
            const int d = 700 / 20;
            // Slots 1 to 4 form the left column, with captions set against the right edge; 5 to 8
            // mirror them. The unit is 700 / 20 = 35 and d / 2 is a whole-number 17, so a caption
            // has the tile's width less 17 on one side and 5 on the other.
            if (slot <= 4) {
                EXPECT_GE(k.rectangle.right() - d / 2 - w, k.rectangle.left() + 5) << level << " " << k.caption;
            } else {
                EXPECT_LE(k.rectangle.left() + d / 2 + w, k.rectangle.right() - 5) << level << " " << k.caption;
            }
            // As drawn (bold only on wide screens) it stays inside too.
            EXPECT_GE(k.captionX, k.rectangle.left() + 5);
            EXPECT_LE(k.captionX + k.captionWidth, k.rectangle.right() - 5);
        }
        // 14 * 700 / 1024 is 9.57, rounded to 10, so the size may be at most 10: scaled down with
        // the width, or smaller where a caption needs it.
        EXPECT_LT(m.captionSize, int(std::lround(14 * 700 / 1024.0)) + 1);
    }
}

TEST_F(MenuForm, TilesWithoutAStarterAreGreyedAndDoNothing) {
    Tmenuform m;
    Show(m, MainLevel);
    // Taken from m's layout and used for n as well, which works because both menus are drawn at
    // 1024 by 768.
    const QPoint graphing = m.tiles[1].rectangle.center();
    ASSERT_EQ(m.tiles[1].caption, "Graphing");
    EXPECT_FALSE(m.tiles[1].enabled);
    EXPECT_TRUE(m.tiles[4].enabled);  // a level opens without a starter
    m.FormMouseDown(graphing.x(), graphing.y());
    m.FormMouseUp(graphing.x(), graphing.y());
    // -2 stands for no choice made yet; a greyed tile must leave it so.
    EXPECT_EQ(menuChoice, -2);

    // An empty starter will do, since the test looks only at the code the menu records. It is
    // registered before n is filled, so that n finds it.
    ModuleStarters().Register(1001, [](int&) {});
    Tmenuform n;
    n.level = MainLevel;
    n.vulmenu();
    n.resize(1024, 768);
    n.Picture();
    EXPECT_TRUE(n.tiles[1].enabled);
    // Pressed on the tile and released elsewhere: nothing.
    n.FormMouseDown(graphing.x(), graphing.y());
    n.FormMouseUp(2, 2);
    EXPECT_EQ(menuChoice, -2);
    n.FormMouseDown(graphing.x(), graphing.y());
    n.FormMouseUp(graphing.x(), graphing.y());
    EXPECT_EQ(menuChoice, 1001);
    // The level the choice was made on is kept beside the choice.
    EXPECT_EQ(reopenLevel, MainLevel);
}

TEST_F(MenuForm, TheCloseBoxByLevel) {
    // Reached from the main level: back to it.
    Tmenuform m;
    m.level = CalculusLevel;
    m.vulmenu();
    EXPECT_TRUE(m.buttons[4]);
    // Starts as true, so the false below can only come from the handler.
    bool canClose = true;
    m.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(m.level, MainLevel);

    // Started at the level: the quit question, No stays, Yes stops.
    firstTickModule = 2000;
    for (int answer : {common::mrNo, common::mrYes}) {
        // A new sink for each answer starts without messages, so the count of one below belongs to
        // this question alone. The answer is queued before the query that uses it.
        common::trecordingsink sink;
        sink.answers.push_back(answer);
        Tmenuform c;
        c.level = CalculusLevel;
        c.vulmenu();
        EXPECT_TRUE(c.buttons[5]);
        EXPECT_FALSE(c.buttons[4]);
        c.FormCloseQuery(canClose);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Do you really want to quit? ");
        EXPECT_EQ(canClose, answer == common::mrYes);
        EXPECT_EQ(menuChoice, answer == common::mrYes ? -1 : -2);
    }
    // Without "stoppen" no question.
    currentProfile->stoppen = false;
    common::trecordingsink sink;
    Tmenuform s;
    s.level = MainLevel;
    s.vulmenu();
    s.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(MenuForm, TheProfileLevel) {
    for (int i = 1; i < 10; ++i) {
        // Nine profiles join the one from SetUp: i = 1 makes "P2" and i = 9 makes "P10" at index
        // 9.
        auto p = tinstelobject::CreateDefaults();
        p->naam = "P" + std::to_string(i + 1);
        p->eenheidx = "cm";
        p->Lijn = 0;
        profileList->Add(std::move(p));
    }
    profileList->Items(0).naam = "P1";
    currentGraphDocument = NewGraphDocument();
    currentGraphDocument->axes->xname = "kept";
    for (bool fresh : {false, true}) {
        // Without the flag the open document keeps its own axes; with it the chosen profile's
        // values are used. The pass without it comes first, while the document named "kept" is
        // still the current one.
        newDocumentFlag = fresh;
        Tmenuform m;
        Show(m, ProfileLevel);
        for (int slot = 1; slot <= 7; ++slot) EXPECT_EQ(m.tiles[size_t(slot)].code, 1000 + slot - 1);
        // Ten profiles: the eighth tile lists the eighth to the tenth.
        ASSERT_TRUE(m.tiles[8].list);
        ASSERT_EQ(m.tiles[8].list->size(), 3u);
        EXPECT_EQ(m.tiles[8].list->back().caption, "P10");
        const QPoint eighth = m.tiles[8].rectangle.center();
        m.FormMouseMove(eighth.x(), eighth.y());
        // The menu itself is not shown in this test, so isVisible would be false; isVisibleTo asks
        // whether the panel would show along with the menu.
        ASSERT_TRUE(m.Panel1->isVisibleTo(&m));
        // Row 2 is the third name in the eighth tile's list: seven tiles before it plus 2 gives
        // index 9.
        m.ListBox1->setCurrentRow(2);
        m.ListBox1Click();
        EXPECT_EQ(currentProfile, &profileList->Items(9));
        EXPECT_EQ(m.level, MainLevel);
        ASSERT_TRUE(currentGraphDocument);
        if (fresh) {
            EXPECT_EQ(currentGraphDocument->axes->xunit, "cm");
            EXPECT_EQ(currentGraphDocument->axes->grid, 0);
        } else {
            EXPECT_EQ(currentGraphDocument->axes->xname, "kept");
        }
        currentProfile = &profileList->Items(0);
    }
}

// Teachers name their profiles in their own letters (the settings file's text): the "Other
// profiles" list shows each name as it is written.
TEST_F(MenuForm, ProfileNamesWithAccentsShowAsWritten) {
    // The names are single-byte text. The byte 0x80 has to become the euro sign, which tells the
    // Windows code page from Latin-1. The second name is split after \xc7 because the "a" behind
    // it would be read as another hexadecimal digit.
    const struct {
        std::string name;
        QString shown;
    } names[] = {
        {"Klas 3 Zo\xeb", QStringLiteral("Klas 3 Zo\u00eb")},
        {"\xc7" "a\xe7la's groep", QStringLiteral("\u00c7a\u00e7la's groep")},
        {"M\xfcller \x80 5", QStringLiteral("M\u00fcller \u20ac 5")},
    };
    // Six here and the one from SetUp fill tiles 1 to 7, so the three accented names land in the
    // eighth tile's list as rows 0 to 2.
    for (int i = 1; i < 7; ++i) profileList->Add(tinstelobject::CreateDefaults());
    for (const auto& n : names) {
        auto p = tinstelobject::CreateDefaults();
        p->naam = n.name;
        profileList->Add(std::move(p));
    }
    Tmenuform m;
    Show(m, ProfileLevel);
    const QPoint eighth = m.tiles[8].rectangle.center();
    m.FormMouseMove(eighth.x(), eighth.y());
    ASSERT_TRUE(m.Panel1->isVisibleTo(&m));
    ASSERT_EQ(m.ListBox1->count(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(m.ListBox1->item(row)->text(), names[row].shown) << names[row].name;
}

TEST_F(MenuForm, TitlePageAndButtons) {
    Tmenuform m;
    m.level = TitleLevel;
    m.vulmenu();
    EXPECT_TRUE(m.buttons[1] && m.buttons[2] && m.buttons[4]);
    EXPECT_FALSE(m.buttons[5]);
    m.FormKeyPress('a');
    EXPECT_EQ(m.level, MainLevel);
    EXPECT_TRUE(m.buttons[1] && m.buttons[2] && m.buttons[3] && m.buttons[5]);
    currentProfile->profielen = false;
    // The buttons are settled when the menu is filled, so a changed profile shows only after
    // another vulmenu.
    m.vulmenu();
    EXPECT_FALSE(m.buttons[3]);
    // Each picture name of the levels has a picture.
    for (int level : {MainLevel, CalculusLevel, ExtraLevel}) {
        m.level = level;
        m.vulmenu();
        for (int slot = 1; slot <= 8; ++slot)
            for (const std::string& name : m.tiles[size_t(slot)].pictures)
                if (!name.empty()) {
                    EXPECT_EQ(CurvelloMenuPicture(name).size(), QSize(32, 32)) << name;
                }
    }
    for (const char* icon : {"INFO", "VRAG", "PROFIEL", "STOPPEN"}) EXPECT_EQ(CurvelloMenuPicture(icon).size(), QSize(22, 22));
}

TEST_F(MenuForm, AboutBox) {
    TAboutBox about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(about.size(), QSize(468, 505));
    EXPECT_EQ(about.ProductName->text(), QStringLiteral("Curvello Studio"));
    EXPECT_EQ(about.Version->text(), QStringLiteral("Version 4"));
    EXPECT_EQ(about.OKButton->text(), QStringLiteral("Close"));
    EXPECT_TRUE(about.SystemText->text().contains(QStringLiteral("- Linux desktop with Qt 6")));
    EXPECT_EQ(about.Notebook1->currentIndex(), 1);
    // Shown first, as a window that was not open would pass the last check whatever the button
    // does.
    about.show();
    about.OKButton->click();
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
