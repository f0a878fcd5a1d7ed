// Curvello on a pupil's dark desktop: the desktop's theme hands the program a dark palette before
// its start. The start menu, every module window with the definition dialogs its starter shows
// first, and the graphing window with a formula and every dialog its menus open then write each
// text of their labels, buttons and fields, and each cell of their grids, clearly off the colour
// behind it, as on a light desktop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/assignment/programtable.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/modules/calculus/complexmodel.h"
#include "graphing/modules/lp/lpdocument.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/programstart.h"
#include "graphing/shell/tests/graphingsession.h"
#include "graphing/shell/tests/windowsweep.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/darkdesktop.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/programicon.h"

namespace {

using namespace graphing;

class CurvelloOnDarkDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With axis names in the profile the calculus starters come to their formula dialogs.
        currentProfile->xaxis = "x";
        currentProfile->yaxis = "y";
    }
    void TearDown() override { common::SetAssignmentProgram({}); }
    // The program's start, each time without the models a module keeps from one opening to the
    // next, so that the starters show their definition dialogs on both desktops.
    static void StartAnew()
    {
        graphing::SetUpApplication();
        ResetCalculusState();
        currentFirstOrderModel.reset();
        currentSecondOrderModel.reset();
        currentSimultaneousModel.reset();
        currentTwoVariableModel.reset();
        currentComplexModel.reset();
        currentSequenceModel.reset();
        lp::currentLpModel.reset();
    }
    // The windows opened after the program's start on the light desktop and then on the dark one;
    // what does not read on the dark one.
    static std::vector<std::string> Unreadable(const std::function<std::vector<std::string>()>& windows)
    {
        return testsupport::UnreadableOnDarkDesktop(StartAnew, windows);
    }
    testsupport::tapplicationkeeper keeper_;
    graphing::testing::tgraphingsession session_;
};

TEST_F(CurvelloOnDarkDesktop, TheStartMenuReads)
{
    const std::vector<std::string> faults = Unreadable([] {
        std::vector<std::string> all;
        for (int level : {MainLevel, CalculusLevel, ExtraLevel}) {
            Tmenuform m;
            m.level = level;
            m.vulmenu();
            m.resize(1024, 768);
            m.show();
            for (std::string& f : testsupport::UnreadableTexts(m)) all.push_back(std::to_string(level) + " " + f);
        }
        return all;
    });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(CurvelloOnDarkDesktop, EveryModuleWindowAndItsDialogsRead)
{
    common::SetAssignmentProgram(CurvelloAssignment());
    // The graphing window (1001) has a test of its own, with a graph.
    std::vector<int> codes = ModuleStarters().Codes();
    std::erase(codes, 1001);
    const std::vector<std::string> faults = Unreadable([&] {
        return testsupport::WindowsOffLaptopScreen(
            codes, [](int code) { startmodule(code); }, graphing::testing::PrepareStarterDialog, testsupport::UnreadableText);
    });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(CurvelloOnDarkDesktop, TheGraphingWindowWithAFormulaAndTheDialogsOfItsMenusRead)
{
    currentGraphDocument->axes->xname = "x";
    currentGraphDocument->axes->yname = "y";
    currentGraphDocument->Add(CreateFunctieFromText("y=x^2-3", nullptr));
    const std::vector<std::string> faults = Unreadable([] {
        std::vector<std::string> found;
        EXPECT_GT(graphing::testing::SweepGraphWindow(testsupport::UnreadableText, "", found, testsupport::UnreadableText), 20);
        return found;
    });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
