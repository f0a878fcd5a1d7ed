// Every module window of Curvello and the definition dialogs its starters show first, started as
// the menu starts them, on the screen a school laptop gives the program
// (testsupport::UseLaptopScreen): 1920 x 1080 at 150 %, so 1280 x 720 pixels. Each opens whole
// inside the screen, frame and all, on every page, with its buttons and tables inside the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <string>
#include <vector>

#include "common/assignment/programtable.h"
#include "common/frame/onscreen.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/settings/leraarform.h"
#include "graphing/shell/tests/graphingsession.h"
#include "graphing/shell/tests/windowsweep.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/cellsweep.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/modaldriver.h"
#include "testsupport/ui/screen.h"

namespace {

using namespace graphing;

class CurvelloOnLaptopScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseLaptopScreen(); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override
    {
        common::KeepWindowsInsideScreen();
        // As the program starts: module windows maximised, in the font of its table.
        common::SetAssignmentProgram(CurvelloAssignment());
        // With axis names in the profile the calculus starters come to their formula dialogs.
        currentProfile->xaxis = "x";
        currentProfile->yaxis = "y";
    }
    void TearDown() override { common::SetAssignmentProgram({}); }
    graphing::testing::tgraphingsession session_;
};

TEST_F(CurvelloOnLaptopScreen, EveryModuleWindowAndItsDialogsOpenWhole)
{
    // The graphing window (1001) is left out: opened maximised on the offscreen platform it shows
    // without a size until a window manager gives it the screen.
    std::vector<int> codes = ModuleStarters().Codes();
    std::erase(codes, 1001);
    const std::vector<std::string> unfit = testsupport::WindowsOffLaptopScreen(
        codes, [](int code) { startmodule(code); }, graphing::testing::PrepareStarterDialog);
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

// After a moment's run, where the window has one, each number of a module window's grids stands
// whole in its cell.
TEST_F(CurvelloOnLaptopScreen, EveryModuleWindowShowsItsCellsWholeAfterARun)
{
    std::vector<int> codes = ModuleStarters().Codes();
    std::erase(codes, 1001);
    const std::vector<std::string> cut = testsupport::CellsCutAfterARun(codes, [](int code) { startmodule(code); });
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

// The graphing window, as a lesson opens it first (module 1001), on a graph, and every dialog its
// menus open, on the screens of school laptops: 1280 x 720 at 150 % and 1366 x 768. Each dialog
// opens whole, its buttons inside it; the window itself fills the screen, and restored by the
// user it stands inside the screen, frame and all.
class CurvelloGraphWindowOnLaptopScreens : public ::testing::Test {
protected:
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void TearDown() override { common::SetAssignmentProgram({}); }
};

TEST_F(CurvelloGraphWindowOnLaptopScreens, TheWindowAndTheDialogsOfItsMenusOpenWhole)
{
    // One document for the run, as the program keeps it from one opening of the window to the
    // next, with a graph, so that its list window and value tables show.
    graphing::testing::tgraphingsession session;
    currentGraphDocument->axes->xname = "x";
    currentGraphDocument->axes->yname = "y";
    currentGraphDocument->Add(CreateFunctieFromText("y=x^2-3", nullptr));
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        screen.use();
        common::KeepWindowsInsideScreen();
        const int entries = graphing::testing::SweepGraphWindow(screen.off, screen.name + " ", off, testsupport::RestoredOffScreen);
        EXPECT_GT(entries, 20) << screen.name;
    }
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

// The teacher's start windows on the laptops' screens: the teacher window (the menu's Profile
// button), the settings window on every page and the finding-the-formula lists behind it.
TEST_F(CurvelloGraphWindowOnLaptopScreens, TheTeacherWindowAndTheSettingsOpenWhole)
{
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        screen.use();
        common::KeepWindowsInsideScreen();
        graphing::testing::tgraphingsession session;
        common::trecordingsink quiet;
        int windows = 0;
        testsupport::DriveModalWindows(
            [] { startleraar(); },
            [&](QWidget* m) {
                auto* teacher = qobject_cast<Tleraarform*>(m);
                if (!teacher) return testsupport::AnswerOtherWindow(m);
                ++windows;
                QTest::qWait(1);
                if (const std::string o = screen.off(*teacher); !o.empty()) off.push_back(screen.name + " teacher window: " + o);
                for (QPushButton* b : {teacher->Button2, teacher->Button1}) {
                    if (!b->isEnabled()) continue;
                    testsupport::DriveModalWindows([b] { b->click(); }, [&](QWidget* d) {
                        ++windows;
                        testsupport::NoteAndCancel(*d, screen.off, screen.name + " " + b->text().remove('&').toStdString() + " ", off);
                    }, 3000);
                }
                teacher->reject();
            },
            3000);
        EXPECT_GE(windows, 2) << screen.name;
    }
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

}  // namespace
