// Ctrl+C on the grids of Curvello's module windows, each started as the menu starts it: the grid
// found by its name goes to the clipboard as it shows, heads included, its numbers with the
// desktop's decimal separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/assignment/programtable.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/tests/graphingsession.h"
#include "testsupport/pupildesktop.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/gridcopysweep.h"

namespace {

using namespace graphing;

class CurvelloGrids : public ::testing::Test {
protected:
    void SetUp() override
    {
        common::SetAssignmentProgram(CurvelloAssignment());
        // With axis names in the profile the calculus starters come to their formula dialogs.
        currentProfile->xaxis = "x";
        currentProfile->yaxis = "y";
    }
    void TearDown() override { common::SetAssignmentProgram({}); }
    graphing::testing::tgraphingsession session_;
};

TEST_F(CurvelloGrids, ModuleGridsCopyAsTheyShow)
{
    const std::vector<testsupport::tgridcopycase> cases = {
        {2004, "DrawGrid1", "nr.\tderivative\r\n"},  // Taylor polynomials
        {2003, "DrawGrid1", "n\t"},                   // numerical methods
        {1008, "DrawGrid2", "x\ty\tSlope\r\n"},       // chords
        {2014, "Table", "n\tu"},                      // sequences
    };
    const std::vector<std::string> faults = testsupport::GridCopyFaults(cases, [](int code) { startmodule(code); });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// On a pupil's Dutch desktop the sequences window shows the terms of its first sequence with the
// desktop's decimal comma, on an English one with a point.
TEST_F(CurvelloGrids, TheSequencesTableShowsTheDesktopsDecimalSeparator)
{
    struct Case {
        const char* desktop;
        char separator;
        const char* first;
    };
    const Case cases[] = {
        {"nl_NL.UTF-8", ',', "n\tu\r\n1\t4\r\n2\t5,2\r\n3\t5,56\r\n4\t5,668\r\n"},
        {"C", '.', "n\tu\r\n1\t4\r\n2\t5.2\r\n3\t5.56\r\n4\t5.668\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        testsupport::PupilDesktop desktop(c.desktop, TakeDesktopDecimalSeparator, startDecimalSeparator);
        if (!desktop.Active()) GTEST_SKIP() << desktop.Missing();
        EXPECT_EQ(startDecimalSeparator, c.separator);
        const std::vector<std::string> faults =
            testsupport::GridCopyFaults({{2014, "Table", c.first}}, [](int code) { startmodule(code); });
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

}  // namespace
