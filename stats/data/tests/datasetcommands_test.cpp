/*
 * Checks, by exact bytes, messages and counts, how a data set is written out as tab-separated
 * text, how the cases of one data set are merged into another, and how blank cases are appended. A
 * test builds its data set with Make, adds blank cases, then fills single cells by variable index
 * and case index. Cells left unfilled stay missing, and the expected texts rely on that to show
 * how a missing value of each kind is written.
 */
#include "stats/data/datasetcommands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/data/variable.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// A data set of the given (name, kind) variables, laid out, with no cases.
std::unique_ptr<tsetup> Make(std::initializer_list<std::pair<const char*, int16_t>> vars) {
    // The layout is computed from the variable list, so it comes after the loop that fills the
    // list.
    auto ds = NewDataSet();
    for (auto [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

// Serves KindLabels variables too: the cell takes the label's value, so storing 1 is exported as
// the text of the label whose value is 1.
void SetInt(tsetup& ds, int var, int c, int32_t value) {
    tgegrecord h;
    h.intvalue = value;
    SetCaseValue(ds, (*ds.variables)[var], (*ds.cases)[c], h);
}
void SetText(tsetup& ds, int var, int c, std::optional<std::string> text) {
    tgegrecord h;
    h.textvalue = std::move(text);
    SetCaseValue(ds, (*ds.variables)[var], (*ds.cases)[c], h);
}
// A failed ASSERT_TRUE returns from this helper but not from the calling test, which then goes on
// with the cell unset.
void SetAnswers(tsetup& ds, int var, int c, const std::string& letters) {
    tgegrecord h;
    ASSERT_TRUE(TextToAnswerSet(letters, h.answers));
    SetCaseValue(ds, (*ds.variables)[var], (*ds.cases)[c], h);
}
// The order of the calls matters: the per-option export writes its columns in the order in which
// the options were added.
void AddOption(tvariabele& v, char code, const std::string& text) {
    auto o = tmultipunt::Create();
    o->code = code;
    o->text = text;
    v.options().Add(std::move(o));
}

TEST(TextExport, IntegerAndTextColumnsWithMissingValues) {
    auto ds = Make({{"x", KindInteger}, {"t", KindText}});
    AddBlankCases(*ds, 2);
    SetInt(*ds, 0, 0, 3);
    SetText(*ds, 1, 0, "ab");
    // Without an answer set variable the flag makes no difference, so both styles must give the
    // same bytes.
    for (bool spss : {false, true})
        EXPECT_EQ(TextExportBytes(*ds, spss), "x\t\"t\"\r\nx:3\tt:'ab'\r\nx:*\tt:''\r\n") << spss;
}

TEST(TextExport, AnswerSetsPlainAndPerOption) {
    // The variable's own name holds the letters A and C: only the case's answers count.
    auto ds = Make({{"AC", KindAnswerSet}, {"n", KindReal}, {"g", KindLabels}});
    tvariabele& v = (*ds->variables)[0];
    AddOption(v, 'A', "red");
    AddOption(v, 'B', "green");
    AddOption(v, 'C', "blue");
    auto yes = tlabelrec::Create();
    yes->value = 1;
    yes->text = "yes";
    (*ds->variables)[2].labels().Add(std::move(yes));
    // The second case stays blank to show the missing forms: an empty field for the answer set, **
    // for the real and a quoted '*' for the labels.
    AddBlankCases(*ds, 2);
    SetAnswers(*ds, 0, 0, "AC");
    SetInt(*ds, 2, 0, 1);
    EXPECT_EQ(TextExportBytes(*ds, false), "AC\tn\tg\r\nAC:AC\tn:**\tg:'yes'\r\nAC:\tn:**\tg:'*'\r\n");
    // Each option gets its own column, headed by its text and holding a plain 1 or 0 without a
    // name prefix. Answers A and C give 1, 0, 1; a case without answers gives three zeros, not a
    // missing mark.
    EXPECT_EQ(TextExportBytes(*ds, true),
              "red\tgreen\tblue\tn\tg\r\n1\t0\t1\tn:**\tg:'yes'\r\n0\t0\t0\tn:**\tg:'*'\r\n");
    // Without options the per-option style writes the plain field.
    v.options().Clear();
    // Nine characters cover the eight of the header line and the first of the first case, here the
    // variable's name again instead of a 1 or 0.
    EXPECT_EQ(TextExportBytes(*ds, true).substr(0, 9), "AC\tn\tg\r\nA");
}

TEST(TextExport, BareFieldsAreTheDisplayTextsAlone) {
    auto ds = Make({{"x", KindInteger}, {"t", KindText}, {"g", KindLabels}, {"ac", KindAnswerSet}});
    auto yes = tlabelrec::Create();
    yes->value = 1;
    yes->text = "yes";
    (*ds->variables)[2].labels().Add(std::move(yes));
    tvariabele& set = (*ds->variables)[3];
    AddOption(set, 'a', "one");
    AddOption(set, 'b', "two");
    AddOption(set, 'c', "three");
    AddBlankCases(*ds, 2);
    SetInt(*ds, 0, 0, 3);
    SetText(*ds, 1, 0, "ab");
    SetInt(*ds, 2, 0, 1);
    SetAnswers(*ds, 3, 0, "ac");
    // The header stays the named form's; a missing value is its display text.
    EXPECT_EQ(TextExportBytes(*ds, false, ttextfieldform::bare),
              "x\t\"t\"\tg\tac\r\n3\tab\tyes\tac\r\n*\t\t*\t\r\n");
    // The 1 and 0 fields look the same as in the named form. The missing text in the second case
    // leaves nothing between two tabs, so the column count holds.
    EXPECT_EQ(TextExportBytes(*ds, true, ttextfieldform::bare),
              "x\t\"t\"\tg\tone\ttwo\tthree\r\n3\tab\tyes\t1\t0\t1\r\n*\t\t*\t0\t0\t0\r\n");
}

TEST(TextExport, BreaksAndTabsInsideTextsBecomeBlanksInEveryForm) {
    auto ds = Make({{"t", KindText}, {"m", KindMemo}});
    AddBlankCases(*ds, 1);
    SetText(*ds, 0, 0, "a\tb");
    // The pair \r\n must become one blank, not two, while a lone \r or \n becomes one blank each.
    SetText(*ds, 1, 0, "one\r\ntwo\rthree\nfour");
    // The forms differ in quoting: named quotes both fields, namedmemo leaves the memo unquoted,
    // and bare drops names and quotes alike.
    const struct {
        ttextfieldform form;
        const char* line;
    } cases[] = {{ttextfieldform::named, "t:'a b'\tm:'one two three four'"},
                 {ttextfieldform::namedmemo, "t:'a b'\tm:one two three four"},
                 {ttextfieldform::bare, "a b\tone two three four"}};
    for (const auto& c : cases)
        EXPECT_EQ(TextExportBytes(*ds, false, c.form), "\"t\"\t\"m\"\r\n" + std::string(c.line) + "\r\n");
}

TEST(TextExport, WritesEveryCaseAndProposesTheName) {
    auto ds = Make({{"x", KindInteger}});
    AddBlankCases(*ds, 3);
    (*ds->cases)[1].setselected(false);
    ds->deselectedcount = 1;
    std::string bytes = TextExportBytes(*ds, false);
    // Four line ends are the header plus three cases, so the deselected case is written as well.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);
    EXPECT_EQ(TextExportName("survey.tbn"), "survey.txt");
    EXPECT_EQ(TextExportName(""), "txt");
    // A short name without an extension is not extended: the result is "txt", not "ab.txt".
    EXPECT_EQ(TextExportName("ab"), "txt");
}

TEST(TextExport, AWriteErrorKeepsTheOlderFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("textexport" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "out.txt";
    { std::ofstream(target) << "older"; }
    auto ds = Make({{"x", KindInteger}});
    AddBlankCases(*ds, 1);
    // The target already exists here, and a successful export must replace its whole content.
    WriteTextExport(*ds, target.string(), false);
    std::stringstream got;
    got << std::ifstream(target, std::ios::binary).rdbuf();
    EXPECT_EQ(got.str(), "x\r\nx:*\r\n");

    { std::ofstream(target) << "older"; }
    // A folder nobody may write into: the temporary file cannot be made.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // A user such as root can write despite the mode bits, and then no error would occur, so the
    // check is skipped.
    if (access(dir.c_str(), W_OK) != 0) {
        EXPECT_THROW(WriteTextExport(*ds, target.string(), false), stream::io_error);
        std::stringstream kept;
        kept << std::ifstream(target).rdbuf();
        EXPECT_EQ(kept.str(), "older");
    }
    // Write permission has to come back before remove_all can delete the file inside. It also
    // leaves the absent folder as the reason for the next failure.
    fs::permissions(dir, fs::perms::owner_all);
    // A path in a folder that does not exist.
    EXPECT_THROW(WriteTextExport(*ds, (dir / "none" / "x.txt").string(), false), stream::io_error);
    fs::remove_all(dir);
}

TEST(Merge, RefusalsChangeNothing) {
    struct Case {
        // The arrays behind these lists live as long as the local cases array, but a copy of a
        // Case would not prolong them, so the loop binds by reference.
        std::initializer_list<std::pair<const char*, int16_t>> other;
        const char* message;
    } cases[] = {
        {{{"a", KindInteger}}, "The number of variables is not equal"},
        {{{"a", KindInteger}, {"b", KindText}, {"c", KindReal}}, "The number of variables is not equal"},
        {{{"a", KindInteger}, {"second", KindReal}}, "Variable second are not equal"},
        {{{"first", KindLabels}, {"b", KindText}}, "Variable first are not equal"},
    };
    for (const Case& c : cases) {
        auto current = Make({{"a", KindInteger}, {"b", KindText}});
        AddBlankCases(*current, 2);
        auto other = Make(c.other);
        AddBlankCases(*other, 3);
        // On a kind mismatch the message names the variable of the other data set: "first", not
        // "a".
        EXPECT_EQ(MergeDataSet(*current, *other), c.message);
        EXPECT_EQ(current->cases->Count(), 2);
        EXPECT_EQ(other->cases->Count(), 3);
        // The flag is not reset beforehand, so this also requires AddBlankCases to leave it clear.
        EXPECT_FALSE(current->changed);
    }
}

TEST(Merge, EqualKindsUnderOtherNamesAppendInOrder) {
    auto current = Make({{"a", KindInteger}, {"b", KindText}});
    AddBlankCases(*current, 1);
    SetInt(*current, 0, 0, 1);
    SetText(*current, 1, 0, "one");
    // Cleared after the cells are filled, so that a true value later can come only from the merge.
    current->changed = false;
    (*current->variables)[0].summaryvalid = true;
    auto other = Make({{"p", KindInteger}, {"q", KindText}});
    AddBlankCases(*other, 2);
    SetInt(*other, 0, 0, 2);
    SetText(*other, 1, 0, "two");
    SetInt(*other, 0, 1, 3);
    (*other->cases)[1].setselected(false);
    other->deselectedcount = 1;

    // An empty message means the merge was done; the cases are then moved, which leaves the other
    // data set with none.
    EXPECT_EQ(MergeDataSet(*current, *other), "");
    EXPECT_EQ(other->cases->Count(), 0);
    other.reset();  // the moved cases outlive the data set they came from
    ASSERT_EQ(current->cases->Count(), 3);
    EXPECT_EQ((*current->variables)[0].name, "a");
    EXPECT_EQ((*current->variables)[1].name, "b");
    EXPECT_TRUE(current->changed);
    EXPECT_FALSE((*current->variables)[0].summaryvalid);
    // The counts add up: 0 deselected before plus 1 brought in.
    EXPECT_EQ(current->deselectedcount, 1);
    EXPECT_EQ(TextExportBytes(*current, false), "a\t\"b\"\r\na:1\tb:'one'\r\na:2\tb:'two'\r\na:3\tb:''\r\n");
}

TEST(AddRecords, BlankCasesAtTheEnd) {
    auto ds = Make({{"x", KindInteger}});
    AddBlankCases(*ds, 20);
    // Index 19 is the last case before the second append, so its value shows that growing the list
    // leaves existing cases intact.
    SetInt(*ds, 0, 19, 7);
    AddBlankCases(*ds, 5);
    ASSERT_EQ(ds->cases->Count(), 25);
    EXPECT_EQ(CaseInteger((*ds->variables)[0], (*ds->cases)[19]), 7);
    for (int i = 20; i < 25; ++i) EXPECT_EQ(CaseInteger((*ds->variables)[0], (*ds->cases)[i]), MissingInteger);
    // Zero and negative counts must be accepted and add nothing.
    AddBlankCases(*ds, 0);
    AddBlankCases(*ds, -3);
    EXPECT_EQ(ds->cases->Count(), 25);
}

}  // namespace
}  // namespace stats
