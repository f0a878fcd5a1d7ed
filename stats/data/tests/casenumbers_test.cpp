// The numbers of several variables of one case in one call, against the reads one at a time.
#include "stats/data/casenumbers.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats/app/globals.h"
#include "stats/data/columnanalysis.h"
#include "stats/data/datasetcommands.h"

namespace stats {
namespace casenumbers_test {

using Texts = std::vector<std::string>;

TEST(CaseNumbers, ReadsAsTheSingleReadsAndStopsAtTheFirstGap) {
    tsheetcells sheet;
    const std::vector<Texts> columns = {{"n", "1", "", "3", "-7"},
                                        {"r", "2,5", "1", "x", "1e300"},
                                        {"g", "yes", "no", "yes", "no"},
                                        {"t", "ab", "cd", "", "ef"}};
    sheet.colcount = int(columns.size());
    for (const Texts& col : columns) sheet.cells.insert(sheet.cells.end(), col.begin(), col.end());
    AnalyseSheetColumns(sheet);
    PollColumns[0]->chosenkind = KindInteger;
    PollColumns[1]->chosenkind = KindReal;
    PollColumns[2]->chosenkind = KindLabels;
    PollColumns[3]->chosenkind = KindText;
    std::string error;
    auto ds = BuildSheetDataSet(sheet, PollColumns, error);
    ASSERT_TRUE(ds) << error;
    const tvarlist& v = *ds->variables;
    const std::vector<const tvariabele*> numbers = {&v[2], &v[1], &v[0]};
    for (int i = 0; i < ds->cases->Count(); ++i) {
        const tpersoon& c = (*ds->cases)[i];
        std::vector<extended> got(3, -1);
        const bool whole = CaseNumbers(numbers, c, got);
        EXPECT_EQ(got[0], CaseInteger(v[2], c)) << i;
        const bool realknown = CaseReal(v[1], c) != MissingReal;
        EXPECT_EQ(got[1], CaseReal(v[1], c)) << i;
        if (realknown) {
            EXPECT_EQ(got[2], CaseInteger(v[0], c)) << i;
        }
        EXPECT_EQ(whole, realknown && CaseInteger(v[0], c) != MissingInteger) << i;
        // Every third place of a column gives the same, and stops at the same gap.
        std::vector<extended> column(9, -1);
        EXPECT_EQ(CaseNumbers(numbers, c, column.data(), 3), whole) << i;
        for (size_t j = 0; j < 3; ++j) {
            if (j == 2 && !realknown) continue;
            EXPECT_EQ(column[3 * j], got[j]) << i << " " << j;
        }
        for (size_t j : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(column[j], -1) << i << " " << j;
    }
    // The second case lacks its integer, the third its real ("x"); the fourth has every number.
    std::vector<extended> got(3, 0);
    EXPECT_FALSE(CaseNumbers(numbers, (*ds->cases)[1], got));
    EXPECT_FALSE(CaseNumbers(numbers, (*ds->cases)[2], got));
    EXPECT_TRUE(CaseNumbers(numbers, (*ds->cases)[3], got));
    EXPECT_EQ(got[1], 1e300L);
    EXPECT_EQ(got[2], -7);
    // A text is no number, nor is a variable that is not there.
    const std::vector<const tvariabele*> withtext = {&v[0], &v[3]}, withnone = {&v[0], nullptr};
    EXPECT_FALSE(CaseNumbers(withtext, (*ds->cases)[0], got));
    EXPECT_FALSE(CaseNumbers(withnone, (*ds->cases)[0], got));
    EXPECT_TRUE(CaseNumbers({}, (*ds->cases)[0], {}));
}

}  // namespace casenumbers_test
}  // namespace stats
