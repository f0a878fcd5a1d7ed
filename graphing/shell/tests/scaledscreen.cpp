// Every module window of Curvello and the definition dialogs its starters show first, started as
// the menu starts them, on the screen a school laptop gives the program
// (testsupport::UseLaptopScreen): 1920 x 1080 at 150 %, so 1280 x 720 pixels. Each opens whole
// inside the screen, frame and all, on every page, with its buttons and tables inside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/assignment/programtable.h"
#include "common/frame/onscreen.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/tests/graphingsession.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/laptopsweep.h"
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
        codes, [](int code) { startmodule(code); },
        [](QWidget* m) {
            // The first-order definition dialog proposes no equation: it is given one.
            if (auto* dv = qobject_cast<Tdefdvform*>(m); dv && dv->Formule1->IsEmpty())
                dv->Formule1->SetFunctie(CreateFunctieFromText("y", nullptr));
        });
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

}  // namespace
