// The Classic start dispatch, its tile menu and its launchers, opened the user's way: the first
// tick's DispatchStartCode on a start code, the menu's tiles and buttons, and the registry of
// module windows.
#include <QApplication>

#include <algorithm>
#include <functional>

#include "classic/modules/distributions/ui/verdelingsform.h"
#include "classic/modules/tests/ui/testwindows.h"
#include "classic/modules/screening/ui/screeningform.h"
#include "classic/modules/experiments/ui/speelfruitform.h"
#include "stats/modules/experiments/ui/reactieform.h"
#include "common/frame/titlepanel.h"
#include <QPushButton>
#include "stats/modules/experiments/coinsdraw.h"
#include "stats/modules/experiments/ui/metronoomform.h"
#include "stats/modules/experiments/ui/muntenform.h"
#include "stats/modules/experiments/ui/radiolist.h"
#include "stats/modules/experiments/ui/regenform.h"
#include "stats/modules/experiments/ui/slimform.h"
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include "stats/modules/experiments/ui/rouletteform.h"
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include "classic/shell/tests/classictest.h"
#include "stats/app/moduleregistry.h"
#include "stats/formula/formulatable.h"
#include "stats/shell/mainform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/tilemenu/menuform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using testsupport::OnNextModal;

namespace {

// Checks the way from a start code or a tile to the window it should open. Some tests build a menu
// with Menu and read its tiles and buttons without showing it; others call DispatchStartCode or
// startenmodule, which hold the caller in a modal window. For these the handler is queued with
// OnNextModal before the call, inspects the window and then closes it, so that the call returns.
// Profile switches act when prepareform runs, so a test sets them before it builds or prepares a
// menu again.
class ClassicDispatch : public classictest::ClassicTest {
protected:
    // Counts by adding each bool as 0 or 1. Qt lists hidden top-level widgets too, so the sum
    // rather than the length of the list tells whether a window still shows.
    static int VisibleWindows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible();
        return n;
    }
    // GoogleTest makes a new fixture object for each test, so this form exists before the test
    // body opens a menu and outlasts it.
    TresourcesForm resources;
};

// The available tiles of a prepared menu, slot by slot.
std::vector<std::pair<int, std::string>> Shown(const Tmenuform& menu) {
    // Slots count from 1, and index 0 is not read. Slots 1 to 5 are the first column and 6 to 10
    // the second, so s and s + 5 share a row. The result ascends by slot, which lets a test
    // compare it with a literal list.
    std::vector<std::pair<int, std::string>> shown;
    for (int s = 1; s <= 10; ++s)
        if (menu.tiles[size_t(s)]->available) shown.push_back({s, menu.tiles[size_t(s)]->caption});
    return shown;
}

std::unique_ptr<Tmenuform> Menu(int level) {
    auto menu = std::make_unique<Tmenuform>();
    // The unique_ptr owns the form; deletion on close would leave it pointing at a freed object
    // and delete it a second time.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->resize(1024, 768);
    // The level must be set before prepareform, which fills title, tiles and buttons for it.
    menu->level = level;
    menu->prepareform();
    return menu;
}

TEST_F(ClassicDispatch, TheDistributionsCodeOpensItsLevelAndStopAsksTheClassicQuestion) {
    common::trecordingsink sink;
    // The scripted Yes answers the quit question, so the dispatch can end without a user.
    sink.answers = {common::mrYes};
    StartCode = 2000;
    StartCodeCopy = 2000;
    // 0 and the empty title match neither expectation below, so the test also fails when the
    // handler never gets as far as reading the menu.
    int levelSeen = 0;
    std::string titleSeen;
    OnNextModal([&](QWidget* w) {
        auto* menu = qobject_cast<Tmenuform*>(w);
        ASSERT_NE(menu, nullptr) << w->metaObject()->className();
        levelSeen = menu->level;
        titleSeen = menu->title;
        // Started at a level: Info, Help and Stop.
        EXPECT_TRUE(menu->buttons[5]);
        EXPECT_FALSE(menu->buttons[4]);
        // The close acts on ChosenCode, so it is set first. With -1 the menu goes on to the quit
        // question, where a level code would keep it open on that level.
        ChosenCode = -1;
        menu->close();
    });
    DispatchStartCode();
    EXPECT_EQ(levelSeen, 2000);
    EXPECT_EQ(titleSeen, "Distributions");
    // Asked once, not twice; ASSERT because the next line indexes the first message.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Do you really want to quit Tabulon?");
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST_F(ClassicDispatch, CodesOfTabulonsOwnLevelsAndModulesOpenNothing) {
    for (int code : {15000, 17000, 2011, 2012, 5021, 5026, 5027, 5029, 5051, 5052, 5053, 8002, 8006, 8007}) {
        // Neither a level nor a window: the dispatch returns at once (else it would wait on a modal).
        ASSERT_FALSE(IsGroupCode(code)) << code;
        // Both checks are ASSERTs, so a code that does open something ends the test here: no
        // handler is queued that could close its window.
        ASSERT_FALSE(HasModule(code)) << code;
        StartCode = code;
        DispatchStartCode();
        EXPECT_EQ(VisibleWindows(), 0) << code;
    }
    // The counterpart: real level codes are recognised, so the refusals above don't come from an
    // IsGroupCode that refuses everything.
    for (int code : {2000, 3000, 4000, 5000, 6000, 8000, 10000, 11000}) EXPECT_TRUE(IsGroupCode(code)) << code;
}

TEST_F(ClassicDispatch, TheRegistryHoldsOnlyTheClassicModules) {
    const auto codes = classic::ClassicModuleCodes();
    const auto absent = classic::AbsentModuleCodes();
    RegisterLaunchers();  // the data table and data plot, as the main block registers them
    std::vector<int> pending;
    // Only one direction is a failure: a launcher outside the Classic list. A Classic code without
    // a launcher is merely collected and printed at the end.
    for (int code = 1; code < 20000; ++code) {
        const bool classicCode = std::find(codes.begin(), codes.end(), code) != codes.end();
        // The else below pairs with the HasModule test, since EXPECT_TRUE shields its own inner if
        // from taking it.
        if (HasModule(code)) EXPECT_TRUE(classicCode) << code << " has a launcher but no Classic window";
        else if (classicCode) pending.push_back(code);
    }
    for (int code : absent) EXPECT_FALSE(HasModule(code)) << code;
    // The windows both editions share today.
    for (int code : {1000, 3001, 3002, 3003, 3005, 3006, 6009}) EXPECT_TRUE(HasModule(code)) << code;
    std::string list;
    for (int code : pending) list += " " + std::to_string(code);
    std::printf("Classic module codes still without a window:%s\n", list.c_str());
}

TEST_F(ClassicDispatch, TestingHypothesesShowsFourTilesTwoPerColumnOnRowsTwoAndThree) {
    CurrentProfile->selbol_trouw = true;  // off in a new Classic profile
    auto menu = Menu(3000);
    EXPECT_EQ(menu->title, "Testing hypotheses");
    // Slots 2 and 3 are rows two and three of the first column, 7 and 8 the same rows of the
    // second.
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "Binomial test"}, {3, "z-test"}, {7, "t-test"}, {8, "Confidence intervals"}};
    EXPECT_EQ(Shown(*menu), expected);
    // The tests are live; nothing turns to one column.
    EXPECT_FALSE(menu->fewTiles);
    // Shown looks only at available, so whether a tile can be used needs its own check.
    EXPECT_TRUE(menu->tiles[2]->enabled);
}

TEST_F(ClassicDispatch, TheDistributionsLevelFollowsItsSwitches) {
    CurrentProfile->selbol_hyper_verdeling = false;
    auto menu = Menu(2000);
    const auto shown = Shown(*menu);
    auto has = [&](const char* caption) {
        return std::any_of(shown.begin(), shown.end(), [&](const auto& t) { return t.second == caption; });
    };
    EXPECT_TRUE(has("Poisson distribution"));
    EXPECT_FALSE(has("Hyper geometric distribution"));
    // The count catches a surplus or missing tile that the two captions above would not reveal.
    EXPECT_EQ(shown.size(), 5u);

    // The main menu's quick list of distributions drops it too, and keeps its own order.
    auto main = Menu(MainLevel);
    // ASSERT, as the loop dereferences the list.
    ASSERT_TRUE(main->tiles[8]->list);
    std::vector<std::string> entries;
    for (const tmenuentry& e : *main->tiles[8]->list) entries.push_back(e.text);
    EXPECT_EQ(entries, (std::vector<std::string>{"Binomial distribution", "Normal distribution",
                                                 "Plots of distributions", "Poisson distribution",
                                                 "Central Limit theorem"}));
    EXPECT_EQ(main->tiles[8]->caption, "Distributions ...");
    EXPECT_TRUE(main->tiles[8]->enabled);  // a level, not a window
}

// The page of the Classic window W that the code opens; -1 when another window opened.
template <class W, class Page>
int OpenedPage(int code, Page page) {
    // Stays -1 when the cast fails. The page is read inside the handler, while the window is still
    // open, and the window is closed whatever its class, so startenmodule returns.
    int shown = -1;
    OnNextModal([&](QWidget* m) {
        if (auto* w = qobject_cast<W*>(m)) shown = page(*w);
        m->close();
    });
    int c = code;
    startenmodule(c);
    return shown;
}

TEST_F(ClassicDispatch, TheDistributionsCodesOpenTheClassicWindowOnItsPage) {
    for (auto [code, page] : {std::pair{2002, classic::NormalPage}, std::pair{2007, classic::DicePage}})
        EXPECT_EQ(OpenedPage<classic::Tverdelingsform>(code, [](auto& w) { return w.NotebookPage(); }), page) << code;
}

TEST_F(ClassicDispatch, TheTestCodesOpenTheClassicWindows) {
    // Four codes share one window and differ only in the page; the numbering has a gap, so 3005
    // gives page 2, not 4.
    for (auto [code, page] : {std::pair{3001, 0}, std::pair{3002, 1}, std::pair{3005, 2}, std::pair{3006, 3}})
        EXPECT_EQ(OpenedPage<classic::Thypotheseform1>(code, [](auto& w) { return w.Page(); }), page) << code;
    // These windows have no page to compare: the constant 0 comes back only if the class was
    // right, otherwise -1.
    EXPECT_EQ(OpenedPage<classic::TtrouwForm>(3003, [](auto&) { return 0; }), 0);
    EXPECT_EQ(OpenedPage<classic::Tbetaform>(3007, [](auto&) { return 0; }), 0);
}

TEST_F(ClassicDispatch, TileNineOfAppliedSimulationsOpensScreening) {
    auto menu = Menu(4000);
    EXPECT_EQ(menu->tiles[9]->caption, "Screening");
    EXPECT_EQ(menu->tiles[9]->code, classic::ScreeningModuleCode);
    EXPECT_TRUE(menu->tiles[9]->enabled);
    bool opened = false;
    OnNextModal([&](QWidget* m) {
        opened = qobject_cast<classic::TScreeningform*>(m) != nullptr;
        m->close();
    });
    // Starts the code the tile itself carries, so the tile and its launcher are tested together.
    int c = menu->tiles[9]->code;
    startenmodule(c);
    EXPECT_TRUE(opened) << "the regression-lines window opened for 5022";
}

// Opens the module the user's way and hands the window of that class to the checks.
template <class W>
void OpenModule(int code, const std::function<void(W&)>& checks) {
    // Set only after the checks have run; without it a module that opens no window would pass
    // unnoticed.
    bool ran = false;
    OnNextModal([&](QWidget* m) {
        auto* w = dynamic_cast<W*>(m);
        ASSERT_NE(w, nullptr) << code;
        // An ASSERT that fails within checks leaves only that function, so the window is still
        // closed below.
        checks(*w);
        ran = true;
        m->close();
    });
    startenmodule(code);
    EXPECT_TRUE(ran) << code;
}

TEST_F(ClassicDispatch, TheGamesWindowsCarryTheClassicTexts) {
    EXPECT_STREQ(stats::CoinTailsCaption, "Tails");
    // No texts to check here: the test is that the code opens this class and that it closes again.
    OpenModule<Tmuntenform>(CoinsModuleCode, [](Tmuntenform&) {});
    OpenModule<Tshowrouletteform>(RouletteModuleCode, [](Tshowrouletteform& w) {
        // ASSERT on the count first, because the last bet kind is then read by its index.
        ASSERT_EQ(w.kind[0]->count(), RouletteBetKinds);
        EXPECT_EQ(w.kind[0]->itemText(RouletteBetKinds - 1), QStringLiteral("Color"));
    });
    OpenModule<Tregenform>(RainModuleCode, [](Tregenform& w) {
        EXPECT_EQ(w.GroupBox2->title(), QStringLiteral("Color cells"));
        EXPECT_TRUE(w.SpeedButton7->toolTip().isEmpty());
        EXPECT_TRUE(w.SpeedButton8->toolTip().isEmpty());
    });
    OpenModule<classic::Tspeelfruitform>(FruitModuleCode, [](classic::Tspeelfruitform& w) {
        EXPECT_EQ(w.LabelExpected->text(), QStringLiteral(" 82.06"));
    });
    OpenModule<TreactieForm>(ReactionTimeModuleCode, [](TreactieForm& w) {
        EXPECT_EQ(w.titel->Title(), QStringLiteral("Reaction speed"));
        EXPECT_EQ(w.OKbtn->text(), QStringLiteral("Begin"));
    });
    OpenModule<Tmetronoomform>(5020, [](Tmetronoomform& w) {
        EXPECT_EQ(w.LMDRadioGroup2->ItemIndex(), 1) << "On without sound";
        // The choice goes from 1 to 0 on starting and to 2 on stopping, so the order of these
        // calls matters; stopping also ends the run before the window closes.
        w.startsimuleren();
        EXPECT_EQ(w.LMDRadioGroup2->ItemIndex(), 0);
        w.stopsimuleren();
        EXPECT_EQ(w.LMDRadioGroup2->ItemIndex(), 2) << "Off";
    });
    OpenModule<Tslimform>(6010, [](Tslimform& w) {
        EXPECT_EQ(w.RadioButton3->text(), QStringLiteral("Colors"));
        EXPECT_EQ(w.Label5->text(), QStringLiteral("Number of colors"));
        // Both numbers are set before the clicks, since the sentence in Label7 contains them: 4 to
        // choose from, 3 chosen. The two wordings also differ at the end, where only the one for
        // colors has a full stop.
        w.LMDSpinEdit4->setValue(4);
        w.LMDSpinEdit3->setValue(3);
        w.RadioButton4->click();
        EXPECT_EQ(w.Label7->text(), QStringLiteral("From 4 characters you select 3"));
        w.RadioButton3->click();
        EXPECT_EQ(w.Label7->text(), QStringLiteral("From 4 colors you select 3."));
        // Checked again after going to characters and back, as the click could have put another
        // wording in the label.
        EXPECT_EQ(w.Label5->text(), QStringLiteral("Number of colors"));
    });
}

TEST_F(ClassicDispatch, TwoTilesOneAColumnMoveDownARow) {
    CurrentProfile->selbol_freediagram = false;
    CurrentProfile->selbol_vaas = false;
    auto menu = Menu(10000);
    // With one tile left in each column, they stand on row two: slots 2 and 7 instead of 1 and 6.
    const std::vector<std::pair<int, std::string>> expected = {{2, "Regular tree"}, {7, "Table and tree"}};
    EXPECT_EQ(Shown(*menu), expected);
    EXPECT_FALSE(menu->fewTiles);
}

TEST_F(ClassicDispatch, ProfilesStandsOnTheMainMenuOnlyWithItsSwitch) {
    auto on = Menu(MainLevel);
    EXPECT_TRUE(on->buttons[3]);
    EXPECT_TRUE(on->buttons[1] && on->buttons[2] && on->buttons[5]);
    EXPECT_FALSE(Menu(5000)->buttons[3]);
    // The button opens the settings (no password here: at once), as the keyboard does.
    bool settings = false;
    OnNextModal([&](QWidget* w) {
        settings = qobject_cast<Tsettingsform1*>(w) != nullptr;
        qobject_cast<QDialog*>(w)->reject();
    });
    // The press and the release both fall on the middle of the button, by whole-number division:
    // edges 100 and 181 would give 140.
    const canvas::TRect& r = on->buttonRects[3];
    on->FormMouseDown((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    on->FormMouseUp((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    EXPECT_TRUE(settings);
    // Opening the settings does not take the menu to another level.
    EXPECT_EQ(on->level, MainLevel);
    CurrentProfile->profiel = false;
    // A new menu is built, because the first one was prepared while the switch was still on.
    EXPECT_FALSE(Menu(MainLevel)->buttons[3]);
}

TEST_F(ClassicDispatch, ScreeningFollowsItsSwitchAndChoosingALevelStaysInTheMenu) {
    CurrentProfile->selbol_screening = true;
    auto menu = Menu(4000);
    const auto shown = Shown(*menu);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& t) { return t.second == "Screening"; }));
    CurrentProfile->selbol_screening = false;
    // The same form prepared again drops the tile, so a changed switch needs no new menu.
    menu->prepareform();
    for (const auto& t : Shown(*menu)) EXPECT_NE(t.second, "Screening");

    // From the main menu, "Distributions ..." and a code of 13000 open their levels in place.
    auto main = Menu(MainLevel);
    for (int code : {2000, 13000}) {
        ChosenCode = code;
        // Starts as true, so a false afterwards can only come from FormCloseQuery.
        bool canClose = true;
        main->FormCloseQuery(canClose);
        EXPECT_FALSE(canClose);
        EXPECT_EQ(main->level, code);
        // Back to the main level, so that the second code is also chosen from there and not from
        // level 2000.
        main->level = MainLevel;
        main->prepareform();
    }
    EXPECT_EQ(Menu(13000)->title, "Economy");
}

// The start builds the function table the Classic's formula dialogs offer.
TEST_F(ClassicDispatch, TheFormulaTableHasNoBinomialAndALowerCaseRandom) {
    const formula::TFunDesc* d = nullptr;
    EXPECT_FALSE(formula::FormulaNameTable.Vind("Binomial(10;0.5)", d));
    // The lookup ignores case and finds the entry by the name before the parenthesis. ASSERT,
    // since d is still null if nothing was found.
    ASSERT_TRUE(formula::FormulaNameTable.Vind("Random(6)", d));
    EXPECT_EQ(d->Name, "random");
    const auto menu = formula::FormulaNameTable.MenuEntries();
    EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const auto& e) { return e.caption == "random(  )"; }));
    // Compared by operation code, so a binomial entry under another caption would be noticed too.
    EXPECT_TRUE(std::none_of(menu.begin(), menu.end(), [](const auto& e) { return e.code == formula::op::Binomial; }));
}

}  // namespace
