/*
 * Checks the import of separated text, from cutting one line into fields to replacing the current
 * data set with the contents of a file. ReadSeparatedLines receives the lines, the separators, the
 * missing marker and whether the first line holds names, and derives kind and decimals of a column
 * from its fields. ImportTextData takes a path with the same settings, reports through messages
 * and touches CurrentDataSet only on success. That variable is global, so the file tests set it up
 * and clear it in a fixture.
 */
#include "stats/data/textimport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/messages/messages.h"

namespace stats {
namespace textimport_test {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::vector<std::string> Fields(const std::string& line, const std::string& separators) {
    std::vector<std::string> fields;
    const std::string trimmed = rtl::Trim(line);
    int p = 1;
    // NextField moves the 1-based position p past the field it returns. The test comes after the
    // call, so an empty line still gives one empty field, while "a;" gives only "a", because p is
    // then already past the end.
    do fields.push_back(NextField(trimmed, p, separators));
    while (p <= int(trimmed.size()));
    return fields;
}

TEST(TextImport, NextField) {
    // Quotes are passed among the separators. A run of spaces is one break, but two semicolons or
    // tabs enclose an empty field. A doubled quote is no escape: 'it''s' yields "it", and the rest
    // up to the comma is dropped.
    struct Case { const char* line; const char* separators; std::vector<std::string> fields; } cases[] = {
        {"1;2,5;abc", ";", {"1", "2,5", "abc"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"1   2", " ", {"1", "2"}},
        {"\"x, y\",3", "\",", {"x, y", "3"}},
        {"'it''s',2", "',", {"it", "2"}},
        {"a\tb\t\tc", "\t", {"a", "b", "", "c"}},
        {"a ; b ;c", ";", {"a", "b", "c"}},
        {"1,2;3", ",;", {"1", "2", "3"}},
        {"", ";", {""}},
        {"a;", ";", {"a"}},
        // After a closing quote the next chosen separator ends the field, so nothing is lost.
        {"\"x\";\"y\";3", "\";", {"x", "y", "3"}},
        {"\"x y\" 3", "\" ", {"x y", "3"}},
        {"\"x\"junk,3", "\",", {"x", "3"}},
        {"\"open", "\"", {"open"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Fields(c.line, c.separators), c.fields) << c.line;
}

// Indexes count from zero, and the header line is no case. A missing number shows as "*", which
// keeps it apart from an empty text.
std::string Cell(tsetup& ds, int var, int c) {
    bool nottext = false, asnumber = false;
    return CaseValueText(&ds, &(*ds.variables)[var], &(*ds.cases)[c], nottext, asnumber);
}

// Puts the choices for the columns in one string to compare: "2/2 " is a real column with two
// decimals, "8/0 " text and "1/0 " whole numbers.
std::string Kinds(const tsetup& ds) {
    std::string s;
    for (const tvariabele& v : *ds.variables) s += std::to_string(v.kind) + "/" + std::to_string(v.decimals) + " ";
    return s;
}

TEST(TextImport, TypesAndDecimalsFromTheColumns) {
    auto ds = ReadSeparatedLines({"1;2,5;abc"}, ";", "-", false);
    ASSERT_EQ(ds->variables->Count(), 3);
    EXPECT_EQ((*ds->variables)[0].name, "V1");
    EXPECT_EQ((*ds->variables)[2].name, "V3");
    EXPECT_EQ((*ds->variables)[0].kind, KindInteger);
    EXPECT_EQ((*ds->variables)[1].kind, KindReal);
    EXPECT_EQ((*ds->variables)[1].decimals, 1);
    EXPECT_EQ((*ds->variables)[2].kind, KindText);
    ASSERT_EQ(ds->cases->Count(), 1);
    EXPECT_EQ(Cell(*ds, 0, 0), "1");
    // The decimal comma of the input is read as a decimal point, since the comma is no separator
    // here.
    EXPECT_EQ(Cell(*ds, 1, 0), "2.5");
    EXPECT_EQ(Cell(*ds, 2, 0), "abc");
    EXPECT_FALSE(ds->changed);

    // Decimals are the most any value shows; one text makes the whole column text.
    auto more = ReadSeparatedLines({"x;y;z;w", "1.25;3;a;-", "2.5;4;5;", "3;x7;6;-"}, ";", "-", true);
    EXPECT_EQ(Kinds(*more), "2/2 8/0 8/0 1/0 ");
    EXPECT_EQ((*more->variables)[0].name, "x");
    // Entered as 2.5, but shown with the two decimals that 1.25 gave the column.
    EXPECT_EQ(Cell(*more, 0, 1), "2.50");
    EXPECT_EQ(Cell(*more, 1, 0), "3");
    EXPECT_EQ(Cell(*more, 2, 1), "5");
    // A column of missing markers and empty fields only is a whole-number column of missing values.
    EXPECT_EQ(Cell(*more, 3, 0), "*");
    EXPECT_EQ(Cell(*more, 3, 1), "*");
}

TEST(TextImport, MissingMarkersShortAndLongLines) {
    auto ds = ReadSeparatedLines({"a;b;c", "1;;x", "", "  ", "-;2", "3;4;-;9;9"}, ";", "-", true);
    ASSERT_EQ(ds->cases->Count(), 3);  // empty lines make no case
    EXPECT_EQ(Cell(*ds, 0, 0), "1");
    EXPECT_EQ(Cell(*ds, 1, 0), "*");  // an empty field
    EXPECT_EQ(Cell(*ds, 0, 1), "*");  // the marker
    EXPECT_EQ(Cell(*ds, 1, 1), "2");
    EXPECT_EQ(Cell(*ds, 2, 1), "");   // the line ended: the blank case's value
    // A text that was never reached is a null pointer, not an empty string, so code that reads
    // texts directly must check for it. Case 1 is the line "-;2".
    EXPECT_EQ((*ds->cases)[1].Text((*ds->variables)[2].offset), nullptr);
    EXPECT_EQ(Cell(*ds, 2, 2), "-");  // a text column keeps the marker as its text
    EXPECT_EQ(ds->variables->Count(), 3);  // extra fields are dropped
}

TEST(TextImport, NumbersThatAreNoWholeNumbersStayReal) {
    // 3000000000 does not fit a 32-bit integer, which ends at 2147483647, so its column turns
    // real. An exponent shows no digits after a decimal point, hence zero decimals for 1e-3.
    auto ds = ReadSeparatedLines({"1e-3;3000000000;2", "5;6;7"}, ";", "-", false);
    EXPECT_EQ(Kinds(*ds), "2/0 2/0 1/0 ");
    // Zero decimals affect only how the value is shown; the stored value keeps its fraction.
    EXPECT_EQ(CaseReal((*ds->variables)[0], (*ds->cases)[0]), 1e-3L);
    EXPECT_EQ(CaseReal((*ds->variables)[1], (*ds->cases)[0]), 3e9L);
    EXPECT_THROW(ReadSeparatedLines({}, ";", "-", false), std::exception);
}

class ImportFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's directory.
        dir = fs::temp_directory_path() / ("textimport_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
        CurrentDataSet = NewDataSet();
        // The name marks the old data set, so a test can tell whether it was replaced.
        CurrentDataSet->name = "before";
    }
    void TearDown() override {
        fs::remove_all(dir);
        CurrentDataSet.reset();
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        // Binary mode keeps "\r\n" as written on any platform. The temporary stream closes at the
        // end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path dir;
    common::trecordingsink sink;
};

TEST_F(ImportFile, ReplacesTheCurrentDataSet) {
    const std::string path = Write("class.txt", "name\tlength\r\nAnn\t1.62\r\nBob\t1.80\r\n");
    EXPECT_TRUE(ImportTextData(path, "\t", "-", true));
    ASSERT_NE(CurrentDataSet, nullptr);
    EXPECT_NE(CurrentDataSet->name, "before");
    ASSERT_EQ(CurrentDataSet->cases->Count(), 2);
    EXPECT_EQ(Cell(*CurrentDataSet, 0, 1), "Bob");
    const tvariabele& length = (*CurrentDataSet->variables)[1];
    // The import also computes the summaries, so ranges can be used at once without a separate
    // pass over the cases.
    EXPECT_TRUE(length.summaryvalid);
    EXPECT_EQ(length.valuecount, 2);
    EXPECT_EQ(length.maxreal, 1.80L);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Import done");
    EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
    // Busy was switched on and released again; a count left above zero would keep the program
    // looking busy.
    EXPECT_EQ(sink.busy, 0);
    EXPECT_EQ(sink.busyseen, 1);
}

TEST_F(ImportFile, AFailureKeepsTheCurrentDataSet) {
    // A file that cannot be read, one without lines, and one too wide for a case record.
    std::string wide;
    // A real takes ten bytes in a case record, so 5001 of them need 50010, above the limit of
    // 50000.
    for (int i = 0; i < 5001; ++i) wide += "1.5;";
    const std::string paths[] = {(dir / "missing.txt").string(), Write("empty.txt", ""), Write("wide.txt", wide)};
    for (const std::string& path : paths) {
        // Emptied in each round, so the single message found below belongs to this file.
        sink.messages.clear();
        EXPECT_FALSE(ImportTextData(path, ";", "-", false)) << path;
        EXPECT_EQ(CurrentDataSet->name, "before") << path;
        ASSERT_EQ(sink.messages.size(), 1u) << path;
        // The three causes share one message, so its mention of Excel says nothing about what went
        // wrong.
        EXPECT_EQ(sink.messages[0].text, "Import has not succeeded. Maybe file is active in Excel");
        EXPECT_EQ(sink.messages[0].caption, "Warning");
        EXPECT_EQ(sink.busy, 0);
    }
}

}  // namespace textimport_test
}  // namespace stats
