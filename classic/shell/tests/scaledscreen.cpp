// Every module window of Tabulon and of Tabulon Classic, and the dialogs in front of them, on the
// screen a school laptop gives the programs (testsupport::UseLaptopScreen): 1920 x 1080 at 150 %,
// so 1280 x 720 pixels, wider than the 1024 x 768 projectors but lower. Each opens whole inside
// the screen, frame and all, on every page, with its buttons and tables inside the window.
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "common/frame/onscreen.h"
#include "platform/shell/shell.h"
#include "stats/app/moduleregistry.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/multivarform.h"
#include "stats/choice/twolistform.h"
#include "stats/choice/tweevarform.h"
#include "stats/choice/veelvarform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/cellsweep.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/screen.h"

namespace {

// Every registered module's windows that do not fit, with what does not.
std::vector<std::string> UnfitWindows()
{
    return testsupport::WindowsOffLaptopScreen(stats::RegisteredModuleCodes(), [](int code) { stats::startenmodule(code); });
}

// The laptop's screen for the suite, the windows kept inside it as the programs keep them.
template <class Base>
class OnLaptopScreen : public Base {
protected:
    static void SetUpTestSuite() { testsupport::UseLaptopScreen(); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override
    {
        Base::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

class TabulonShell : public ::testing::Test {
protected:
    void SetUp() override { shelltest::ResetShellGlobals(); }
    void TearDown() override { shelltest::ResetShellGlobals(); }
};

using TabulonOnLaptopScreen = OnLaptopScreen<TabulonShell>;
using ClassicOnLaptopScreen = OnLaptopScreen<classictest::ClassicTest>;

TEST_F(TabulonOnLaptopScreen, EveryModuleWindowOpensWhole)
{
    const std::vector<std::string> unfit = UnfitWindows();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

TEST_F(ClassicOnLaptopScreen, EveryModuleWindowOpensWhole)
{
    const std::vector<std::string> unfit = UnfitWindows();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

// After a moment's run, where the window has one, each number of a module window's grids stands
// whole in its cell, the windows that resample a data set on one of long values.
std::unique_ptr<stats::tsetup> LongValues();

std::vector<std::string> CellsCutAfterARun()
{
    stats::CurrentDataSet = LongValues();
    return testsupport::CellsCutAfterARun(stats::RegisteredModuleCodes(), [](int code) { stats::startenmodule(code); });
}

TEST_F(TabulonOnLaptopScreen, EveryModuleWindowShowsItsCellsWholeAfterARun)
{
    const std::vector<std::string> cut = CellsCutAfterARun();
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

TEST_F(ClassicOnLaptopScreen, EveryModuleWindowShowsItsCellsWholeAfterARun)
{
    const std::vector<std::string> cut = CellsCutAfterARun();
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

// The data table with a data set, and every dialog its menus open (the options, the variables'
// properties, import, printer set-up, the analysis choices), then the settings window, on the
// screens of school laptops: 1280 x 720 at 150 % and 1366 x 768.
// A dialog that chooses the variables of an analysis is answered with the first variables, so
// that the analysis's window opens; true when `d` is one.
bool ChooseVariables(QWidget& d)
{
    stats::tvarlist& variables = *stats::CurrentDataSet->variables;
    if (auto* one = qobject_cast<stats::Teenvarform*>(&d)) {
        one->ListBox1->setCurrentRow(0);
        one->OKBtn->click();
    } else if (auto* two = qobject_cast<stats::Ttweevarform*>(&d)) {
        two->SetFirstVariable(&variables[0]);
        two->SetSecondVariable(&variables[1]);
        two->OKBtn->click();
    } else if (auto* lists = qobject_cast<stats::ttwolistform*>(&d)) {
        lists->MoveAll(lists->SrcList, lists->DstList);
        if (auto* many = qobject_cast<stats::Tveelvarform*>(&d)) many->OKBtn->click();
        else if (auto* multi = qobject_cast<stats::TmultivarForm*>(&d)) multi->OKBtn->click();
        else return false;
    } else {
        return false;
    }
    // A choice the analysis refuses leaves the dialog open.
    if (d.isVisible()) static_cast<QDialog&>(d).reject();
    return true;
}

// Two measurements and a grouping, so that the entries of one and of two variables open.
std::unique_ptr<stats::tsetup> TwoMeasurements()
{
    return shelltest::RealDataSet(
        30, {{"x", [](int i) { return i * 1.5L; }}, {"y", [](int i) { return 100 - i * i / 7.0L; }}, {"g", [](int i) { return stats::extended(i % 3 + 1); }}});
}

// The same of long values and long names: numbers of many digits, tiny and huge, negative too,
// and a grouping of long value labels.
std::unique_ptr<stats::tsetup> LongValues()
{
    using namespace stats;
    static const extended xs[] = {123456789.123L, -0.000012345L, 1e15L, -98765432.125L, 0.5L};
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("Length of the pupil", KindReal));
    ds->variables->Add(tvariabele::Create("Weight of the school bag", KindReal));
    ds->variables->Add(tvariabele::Create("Group", KindLabels));
    for (int i = 1; i <= 3; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = "Pupils of the " + std::to_string(i) + "th class of the school";
        (*ds->variables)[2].labels().Add(std::move(l));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < 30; ++i) {
        tpersoon& c = AddCase(*ds);
        tgegrecord v;
        v.realvalue = xs[i % 5] + i;
        SetCaseValue(*ds, (*ds->variables)[0], c, v);
        v.realvalue = -xs[(i + 2) % 5] / 3 + i;
        SetCaseValue(*ds, (*ds->variables)[1], c, v);
        v.intvalue = i % 3 + 1;
        SetCaseValue(*ds, (*ds->variables)[2], c, v);
    }
    ds->changed = false;
    return ds;
}

std::vector<std::string> UnfitTableDialogs(const std::function<std::unique_ptr<stats::tsetup>()>& makeData = TwoMeasurements)
{
    // Closing, the main menu, the help and the website end the table or leave the program; a new
    // file drops the data set and the sample is a module window of its own.
    auto leftAlone = [](const QAction& a) {
        static const QStringList names{"Close1", "Hoofdmenu2", "Help1", "Website1", "Newfile1", "Drawonesample1"};
        return names.contains(a.objectName()) || a.text() == "Help" || a.text() == "Website";
    };
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        screen.use();
        common::KeepWindowsInsideScreen();
        stats::RegisterLaunchers();
        stats::CurrentDataSet = makeData();
        common::trecordingsink quiet;
        shell::trecordingopener opener;  // nothing opens a browser
        stats::tchoiceforms choices;
        stats::TresourcesForm resources;
        const int entries = testsupport::SweepWindowMenus(
            [] {
                int code = 1000;
                stats::startenmodule(code);
            },
            [](QWidget& m) {
                auto* table = qobject_cast<stats::Tppnform*>(&m);
                return table ? table->MainMenu3 : nullptr;
            },
            screen.off, screen.name + " ", leftAlone, off, ChooseVariables);
        EXPECT_GT(entries, 30) << screen.name;
        // The settings window, as the tile menu's profile button opens it, on every page.
        bool settings = false;
        testsupport::DriveModalWindows([] { stats::ShowSettingsWindow(); }, [&](QWidget* m) {
            settings = true;
            testsupport::NoteAndCancel(*m, screen.off, screen.name + " settings ", off);
        });
        EXPECT_TRUE(settings) << screen.name;
    }
    return off;
}

// Each test remakes the application on the screens in turn.
template <class Base>
class OnLaptopScreens : public Base {
protected:
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};
using TabulonOnLaptopScreens = OnLaptopScreens<TabulonShell>;
using ClassicOnLaptopScreens = OnLaptopScreens<classictest::ClassicTest>;

TEST_F(TabulonOnLaptopScreens, TheDataTableDialogsAndTheSettingsOpenWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

TEST_F(ClassicOnLaptopScreens, TheDataTableDialogsAndTheSettingsOpenWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

// The table of a data set of long numbers and the analyses of its variables show each number
// whole in its cell.
TEST_F(TabulonOnLaptopScreens, TheDataTableAndItsAnalysesShowLongValuesWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs(LongValues);
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

TEST_F(ClassicOnLaptopScreens, TheDataTableAndItsAnalysesShowLongValuesWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs(LongValues);
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

}  // namespace
