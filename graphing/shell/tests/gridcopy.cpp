// Ctrl+C on the grids of Curvello's module windows, each started as the menu starts it: the grid
// found by its name goes to the clipboard as it shows, heads included, its numbers with the
// desktop's decimal separator.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <string>
#include <vector>

#include "common/assignment/programtable.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/flijst.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/shell/settings/settingsform.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tablecommands.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/tests/graphingsession.h"
#include "graphing/shell/tests/windowsweep.h"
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
        // The formula game: the table of the hidden graph once a game starts, and the scores.
        {1005, "TableGrid", "x\ty\r\n- 4\t- 8\r\n", nullptr, {"StartButton"}},
        {1005, "ScoresGrid", "Type\tnr.\t\r\n", nullptr, {"StartButton", "NextButton"}},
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

// The graphing window on two formulas and a table: its list window, and the grids of the dialogs
// its menus open that list the formulas or the tables to choose, each a row as the list shows it.
TEST_F(CurvelloGrids, GraphingWindowGridsCopyAsTheyShow)
{
    currentGraphDocument->Add(graphing::testing::Formula("y = x*x", "f"));
    currentGraphDocument->Add(graphing::testing::Formula("y = x+1", "g"));
    currentGraphDocument->Add(BuildTableGraph({{1, 3, "1", "3"}, {2, 5, "2", "5"}}));
    currentGraphDocument->Formula(2)->SetName("T");
    currentGraphDocument->listshown = 1;
    struct tcase {
        const char* entry;   // of the window's menus; none for the list window
        const char* dialog;  // its class
        const char* first;   // the first lines copied
    };
    const tcase cases[] = {
        {nullptr, nullptr, "f : y = x*x\r\ng : y = x+1\r\nT : x 1 2; y 3 5\r\n"},
        {"Somgrafiek1", "graphing::Tsomform", "f: y = x*x\r\ng: y = x+1\r\n"},
        {"Wijzigen1", "graphing::Tselectieform", "f: y = x*x\r\ng: y = x+1\r\n"},
        {"Omzetten1", "graphing::Ttabellenform", "T: x 1 2; y 3 5\r\n"},
        {"Fitten1", "graphing::Ttabellenform", "T: x 1 2; y 3 5\r\n"},
    };
    std::vector<std::string> faults;
    common::trecordingsink quiet;
    bool opened = false;
    graphing::testing::InGraphWindow([&](Ttekengrafiekform& window) {
        Ttekengrafiekform* w = &window;
        opened = true;
        w->updatelijst(true);
        QApplication::processEvents();
        for (const tcase& c : cases) {
            std::string copied = "no grid";
            if (!c.entry) {
                if (Tlijstform* list = w->lijstform()) copied = testsupport::CopiedByCtrlC(*list->DrawGrid1);
            } else if (auto* a = w->findChild<QAction*>(QString::fromLatin1(c.entry))) {
                testsupport::DriveModalWindows(
                    [a] { a->trigger(); },
                    [&](QWidget* d) {
                        QTest::qWait(1);
                        if (std::string(d->metaObject()->className()) == c.dialog)
                            if (QWidget* g = testsupport::NamedGrid(*d, "DrawGrid1")) copied = testsupport::CopiedByCtrlC(*g);
                        if (auto* dialog = qobject_cast<QDialog*>(d)) dialog->reject();
                        else testsupport::AnswerOtherWindow(d);
                    },
                    3000);
            }
            if (copied.rfind(c.first, 0) != 0) faults.push_back(std::string(c.entry ? c.entry : "list") + ": " + copied.substr(0, 400));
        }
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The settings window's grid of example names, heads and numbers included.
TEST_F(CurvelloGrids, TheSettingsWindowsNamesCopyAsTheyShow)
{
    std::string copied = "no grid";
    testsupport::DriveModalWindows([] { ShowSettingsWindow(); }, [&](QWidget* m) {
        QTest::qWait(1);
        if (QWidget* g = testsupport::NamedGrid(*m, "StringGrid1")) copied = testsupport::CopiedByCtrlC(*g);
        testsupport::AnswerOtherWindow(m);
    });
    EXPECT_EQ(copied.rfind("\tHoriz.axis\tunits\tVert.axis\tunits\r\n1\tx\t\ty\t\r\n", 0), 0u) << copied;
}

}  // namespace
