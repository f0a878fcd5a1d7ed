/*
 * Checks the way from the text cells of a sheet to a data set. AnalyseColumn guesses a kind for
 * one column and collects its distinct values and items; AnalyseSheetColumns does this for a whole
 * sheet and leaves the results in the global PollColumns. BuildSheetDataSet then makes variables
 * and cases from the sheet and those columns. Tests edit PollColumns between these two calls, as a
 * user's choices would, so each sheet test first analyses its own sheet.
 */
#include "stats/data/columnanalysis.h"

#include <gtest/gtest.h>

#include "stats/app/globals.h"
#include "stats/data/datasetcommands.h"

namespace stats {
namespace {

using Texts = std::vector<std::string>;

TEST(ColumnAnalysis, KindGuessedFromTheCells) {
    Texts words;
    for (int i = 0; i < 20; ++i) words.push_back("word" + std::to_string(i));
    Texts manyItems;
    // Each cell adds an item of its own to the shared "b", which makes 31 different items.
    for (int i = 0; i < 30; ++i) manyItems.push_back("a" + std::to_string(i) + ",b");
    // Numbers are tried first, so "3,5" is a decimal and not two answers. Empty cells don't count
    // against a number kind, and a column with nothing else is integer. Among words, repetition
    // makes labels, while values that all differ make text.
    struct Case { const char* name; Texts values; int kind; } cases[] = {
        {"real", {"1", "2", "3.5"}, KindReal},
        {"integer", {"1", "2", "3"}, KindInteger},
        {"comma decimal", {"3,5", "2"}, KindReal},
        {"empty", {"", ""}, KindInteger},
        {"integer with gap", {"1", "", "3"}, KindInteger},
        {"twenty words", words, KindText},
        {"yes no", {"yes", "no", "yes", "no"}, KindLabels},
        {"all distinct", {"x", "y"}, KindText},
        {"answers", {"A,B", "B, C"}, KindAnswerSet},
        {"too many items", manyItems, KindText},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyseColumn("h", c.values)->chosenkind, c.kind) << c.name;
}

TEST(ColumnAnalysis, SortedListsAndTrimmedItems) {
    auto p = AnalyseColumn("q", {"A,B", "B, C"});
    EXPECT_EQ(p->items, (Texts{"A", "B", "C"}));
    // Values keep the cell's own spacing; only the items split from them are trimmed.
    EXPECT_EQ(p->values, (Texts{"A,B", "B, C"}));
    // The empty piece between two commas stays as an item of its own.
    EXPECT_EQ(SplitCommaText(" a , b,,c "), (Texts{"a", "b", "", "c"}));
    auto labels = AnalyseColumn("g", {"yes", "no", "yes", "no"});
    EXPECT_EQ(labels->values, (Texts{"no", "yes"}));
}

// Lays the cells out column after column, each starting with its heading. The columns must be
// equally long, or the cells of later ones would shift.
tsheetcells Sheet(std::vector<Texts> columns) {
    tsheetcells s;
    s.colcount = int(columns.size());
    for (const Texts& col : columns) s.cells.insert(s.cells.end(), col.begin(), col.end());
    return s;
}

std::string Cell(tsetup& ds, int var, int c) {
    // CaseValueText needs both flags, but these tests look only at the text.
    bool nottext = false, asnumber = false;
    return CaseValueText(&ds, &(*ds.variables)[var], &(*ds.cases)[c], nottext, asnumber);
}

TEST(SheetImport, BuildsTheDataSetFromTheChosenKinds) {
    const std::string longtext(600, 'x');
    auto sheet = Sheet({{"n", "1", "", "3"},
                        {"r", "2,5", "1", "x"},
                        {"g", "yes", "no", "yes"},
                        {"m", "A,B", "B, C", "Z"},
                        {"t", "ab", "", longtext}});
    AnalyseSheetColumns(sheet);
    ASSERT_EQ(PollColumns.size(), 5u);
    PollColumns[1]->chosenkind = KindReal;  // the user's choice over the guess (text)
    // The order of the values decides the label numbers: after the swap "yes" is 1 and "no" is 2.
    std::swap(PollColumns[2]->values[0], PollColumns[2]->values[1]);  // "yes" moved up
    std::string error;
    auto ds = BuildSheetDataSet(sheet, PollColumns, error);
    ASSERT_TRUE(ds) << error;
    ASSERT_EQ(ds->variables->Count(), 5);
    ASSERT_EQ(ds->cases->Count(), 3);
    const tvarlist& v = *ds->variables;
    EXPECT_EQ(v[0].name, "n");
    EXPECT_EQ(v[0].kind, KindInteger);
    // An empty cell becomes the missing value, and so does the unreadable "x" in the real column
    // below.
    EXPECT_EQ(CaseInteger(v[0], (*ds->cases)[1]), MissingInteger);
    EXPECT_EQ(CaseInteger(v[0], (*ds->cases)[2]), 3);
    EXPECT_EQ(CaseReal(v[1], (*ds->cases)[0]), 2.5L);
    EXPECT_EQ(CaseReal(v[1], (*ds->cases)[2]), MissingReal);
    EXPECT_EQ(v[2].kind, KindLabels);
    ASSERT_EQ(v[2].labels().Count(), 2);
    EXPECT_EQ(v[2].labels()[0].text, "yes");
    EXPECT_EQ(v[2].labels()[0].value, 1);
    EXPECT_EQ(CaseInteger(v[2], (*ds->cases)[1]), 2);
    EXPECT_EQ(v[3].kind, KindAnswerSet);
    // Option codes follow the place in the sorted items A, B, C, Z, not the item's own letter, so
    // "Z" is stored as D.
    ASSERT_EQ(v[3].options().Count(), 4);
    EXPECT_EQ(v[3].options()[2].text, "C");
    EXPECT_EQ(v[3].options()[2].code, 'C');
    EXPECT_EQ(Cell(*ds, 3, 0), "AB");
    EXPECT_EQ(Cell(*ds, 3, 1), "BC");
    EXPECT_EQ(Cell(*ds, 3, 2), "D");  // "Z" sorts after "C"
    EXPECT_EQ(v[4].kind, KindText);
    EXPECT_EQ(Cell(*ds, 4, 1), "");
    EXPECT_EQ(Cell(*ds, 4, 2).size(), MaxImportText);
    EXPECT_FALSE(ds->changed);
}

TEST(SheetImport, AnItemThatIsNoOptionDropsTheLettersBeforeIt) {
    auto sheet = Sheet({{"m", "A,B", "C"}});
    AnalyseSheetColumns(sheet);
    PollColumns[0]->chosenkind = KindAnswerSet;
    // Letters are given by place in the edited list: "B" now gets A and "C" gets B.
    PollColumns[0]->items = {"B", "C"};  // "A" no longer an option
    std::string error;
    auto ds = BuildSheetDataSet(sheet, PollColumns, error);
    ASSERT_TRUE(ds);
    EXPECT_EQ(Cell(*ds, 0, 0), "A");  // only "B", lettered A
    EXPECT_EQ(Cell(*ds, 0, 1), "B");
}

TEST(SheetImport, TooManyOptionsAreRefusedNamingTheColumn) {
    Texts col{"many"};
    // Makes MaxImportOptions() + 1 different x items besides the shared "y", more than an answer
    // set can take.
    for (int i = 0; i <= MaxImportOptions(); ++i) col.push_back("x" + std::to_string(i) + ",y");
    auto sheet = Sheet({Texts(col.size(), "1"), col});
    // A heading of its own for the filler column, so that "many" in the error can only mean the
    // second.
    sheet.cells[0] = "ok";
    AnalyseSheetColumns(sheet);
    PollColumns[1]->chosenkind = KindAnswerSet;
    std::string error;
    EXPECT_EQ(BuildSheetDataSet(sheet, PollColumns, error), nullptr);
    EXPECT_NE(error.find("many"), std::string::npos) << error;
    // One option fewer fits.
    PollColumns[1]->items.resize(size_t(MaxImportOptions()));
    // Cells still hold items cut from the list, but these don't stop the import; only the length
    // of the list counts.
    EXPECT_NE(BuildSheetDataSet(sheet, PollColumns, error), nullptr);
}

TEST(SheetImport, ValueListPerKind) {
    auto sheet = Sheet({{"c", "1", "x", "1"}});
    AnalyseSheetColumns(sheet);
    Tpoll& p = *PollColumns[0];
    // The number kinds and text give one entry per cell in row order, with "*" for a cell that is
    // no number. Labels and answer sets give each different entry once.
    struct Case { int kind; Texts list; } cases[] = {
        {KindInteger, {"1", "*", "1"}},
        {KindReal, {"1", "*", "1"}},
        {KindText, {"1", "x", "1"}},
        {KindLabels, {"1", "x"}},
        // Once neither number kind is possible a number counts as an item too.
        {KindAnswerSet, {"1", "x"}},
    };
    for (const Case& c : cases) {
        // Only the chosen kind changes between rounds; the analysis isn't repeated, so each list
        // must follow from the same column.
        p.chosenkind = int16_t(c.kind);
        EXPECT_EQ(ColumnValueList(p, sheet, 0), c.list) << c.kind;
    }
}

}  // namespace
}  // namespace stats
