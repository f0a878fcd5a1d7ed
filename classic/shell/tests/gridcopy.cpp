// Ctrl+C on the grids of the module windows of Tabulon and Tabulon Classic, each window started
// the user's way by its module code: the grid found by its name goes to the clipboard as it
// shows, heads included, a tab between cells and a line per row.
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/gridcopysweep.h"

namespace {

std::vector<std::string> Faults(const std::vector<testsupport::tgridcopycase>& cases) {
    return testsupport::GridCopyFaults(cases, [](int code) { stats::startenmodule(code); });
}

using TabulonShell = classictest::TabulonTest;

TEST_F(TabulonShell, ModuleGridsCopyAsTheyShow) {
    const std::vector<testsupport::tgridcopycase> cases = {
        {2012, "DrawGrid1", "No.\tValue\r\n"},                     // bootstrap: the sample
        {3003, "DrawGrid1", "exp.\tMean\tInterval\t"},            // confidence intervals, heads of two lines
        {5005, "DrawGrid1", "ms\tSpace bar\tMouse\r\n"},           // reaction times, copied in the window
        {5006, "StringGrid1", "minutes\tPercentage\r\n"},          // snack bar
        {5008, "DrawGrid2", "1\t4\t7\t10\t13\t16\t19\t22\t25\t28\t31\t34"},  // roulette table
        {5009, "DrawGrid2", "Numbers\tRoll 1\tRoll 2\tRoll 3\tPrice\r\n"},    // fruit machine
        {5009, "DrawGrid1", "Hour\tCosts\r\n"},
        {5011, "DrawGrid1", "combination\tCount\t"},              // typing: a head broken over two lines
        {5012, "DrawGrid1", "No.\tGood\tFalse\tNumber of words\tTime\r\n"},   // memory
        {5016, "DrawGrid2", "No.\tNumber blue\tProportion blue\r\n"},         // proportions in samples
        {5017, "DrawGrid1", "No.\t0 pt.\t1 pt.\t>1 pt.\r\n"},     // rain drops
        {5017, "DrawGrid2", "Mean\t..\t..\t..\r\n"},
        {5021, "DrawGrid1", "State\tCounty\tPopulation\tKidney cancer\t"},    // counties
        {5025, "DrawGrid1", "\t3\r\n"},                             // ball pool: a colour and its count
        {6004, "DrawGrid1", "\tA\tB\tC\tD\r\n"},                    // Markov matrix
        {6004, "DrawGrid3", "\tV0\r\n"},
        {6009, "StringGrid1", "\tGymnasium\tOther school type\tTotal\r\n"},  // table and tree
        {6011, "DrawGrid5", "Choice\tNumber of combinations\r\n"},           // counting
        {6011, "DrawGrid6", "n\tn!\r\n"},
        // Tables of item views, filled by a run.
        {5015, "DrawGrid1", "1\t", nullptr, {"Startbutton", "SpeedButton0", "stopbutton"}},  // random numbers
        {5025, "DrawGrid4", "1\t", nullptr, {"Startbutton", "SpeedButton0", "stopbutton"}},  // ball pool: the draws
        {5026, "DrawGrid1", "1\t", nullptr, {"Startbutton", "Stopbutton"}},  // simulated regression lines
        // Grids of the dialogs a module window's buttons open.
        {6004, "StringGrid1", "\tNames\r\n1\tA\r\n", "stats::Tmarkovnieuwform", {"SpeedButton5"}},  // a new matrix
        {6005, "DrawGrid1", "Step  1 Name\tStep  1 Probability\t", "stats::TFreetreenieuwform", {"SpeedButton2"}},  // composing a free tree
        {3009, "DrawGrid1", "Source\tdf\tSum of squares\tMean square\tF\tp-value\r\nBetween groups\t3\t"},  // ANOVA,
        {3010, "DrawGrid2", "Source\tdf\tSum of squares\tMean sum of squares\tF\tp-value\r\nRows\t3\t"},  // in the window
        {6015, "DrawGrid1", "No.\tCategorie\tPriror\tLikelihood\tProduct\tPosterior\r\n"},  // Bayes
    };
    const std::vector<std::string> faults = Faults(cases);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

using ClassicShell = classictest::ClassicTest;

TEST_F(ClassicShell, ModuleGridsCopyAsTheyShow) {
    const std::vector<testsupport::tgridcopycase> cases = {
        {2001, "DrawGrid5", "n\tExp. Sum\tVariance Sum\tSD Sum\tExp. Mean\tVariance Mean\tSD Mean\r\n"},  // root n
        {3003, "DrawGrid1", "exp.\tMean\tInterval\t"},
        {3009, "DrawGrid1", "Source\tdf\tSum of squares\t"},
        {5009, "DrawGrid2", "Numbers\tRoll 1\tRoll 2\tRoll 3\tPrice\r\n"},
        {5016, "DrawGrid2", "No.\tNumber blue\tProportion blue\r\n"},
        {6004, "DrawGrid1", "\tA\tB\tC\tD\r\n"},
        {6015, "DrawGrid1", "No.\tCategorie\tPRIOR\tLIKELIHOOD\tPRODUCT\tPOSTERIOR\r\n"},
    };
    const std::vector<std::string> faults = Faults(cases);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
