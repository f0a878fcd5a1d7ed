#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "stats/app/globals.h"
#include "stats/data/dataset.h"
#include "stats/survey/survey.h"
#include "stats/survey/webanswers.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"

namespace {

using namespace stats;
namespace fs = std::filesystem;

const char* const Id = "{11111111-2222-3333-4444-555555555555}";

// A released survey whose data set has one variable of each kind the web answers fill:
// 0 the date, 1 age (integer), 2 length (real), 3 name (text), 4 story (open question),
// 5 colour (labels), 6 pets (answer set of three options), 7 agree (one check cell).
std::unique_ptr<tenquete> Released(bool dateVariable = true)
{
    auto e = std::make_unique<tenquete>();
    e->dateVariable = dateVariable;
    e->surveyId = Id;
    e->dataSet = NewDataSet();
    tvarlist& vars = *e->dataSet->variables;
    const std::pair<const char*, int16_t> kinds[] = {{"Date", KindText},     {"age", KindInteger},
                                                     {"length", KindReal},   {"name", KindText},
                                                     {"story", KindMemo},    {"colour", KindLabels},
                                                     {"pets", KindAnswerSet}};
    for (auto [name, kind] : kinds)
        vars.Add(tvariabele::Create(name, kind));
    for (int k = 0; k < 3; ++k)
        vars[6].options().Add(tmultipunt::Create());
    auto agree = tvariabele::CreateYesNo();
    agree->name = "agree";
    vars.Add(std::move(agree));
    LayoutCaseRecord(vars);
    ResetBlankCase(*e->dataSet);
    return e;
}

std::string Text(const tsetup& ds, int c, int v)
{
    tgegrecord h;
    LoadCaseValue(&ds, (*ds.variables)[v], &(*ds.cases)[c], h);
    return h.textvalue.value_or("<none>");
}
tgegrecord Value(const tsetup& ds, int c, int v)
{
    tgegrecord h;
    LoadCaseValue(&ds, (*ds.variables)[v], &(*ds.cases)[c], h);
    return h;
}

// One block as the web version writes it: the entries, then the date and the identifier.
std::string Block(const std::string& entries, const std::string& id = Id, const std::string& date = "17/12/2026")
{
    return "Array\n(\n" + entries + "    [tijd] => " + date + "\n    [identifier] => " + id + "\n)\n\n";
}

std::string Guarded(const std::string& blocks) { return std::string(WebAnswersGuard) + "\n" + blocks; }

twebreadcount Read(tenquete& e, const std::string& bytes) { return ReadWebAnswers(e, SplitWebAnswers(bytes)); }

TEST(WebAnswers, EscapedBlocksFillEveryKind)
{
    auto e = Released();
    common::trecordingsink sink;
    const std::string first = "    [id3f1] => 42\n"
                              "    [id4f2] => 2,5\n"
                              "    [id5f3] => Zo\xC3\xAB in C:\\\\temp\n"  // UTF-8, an escaped backslash
                              "    [id6f4] => line one\\r\\n    [f1] => 99\\nline three\n"
                              "    [id7c5] => 2\n"
                              "    [k6_1] => 1\n"
                              "    [k6_2] => 2\n"
                              "    [k6_3] => 1\n"
                              "    [k7_1] => 1\n";
    const std::string second = "    [r5] => 3\n    [k7_1] => 2\n    [k6_2] => 1\n";
    const twebreadcount n = Read(*e, Guarded(Block(first) + Block(second, Id, "01/02/2027")));
    EXPECT_EQ(n.added, 2);
    EXPECT_FALSE(n.stopped);
    EXPECT_TRUE(sink.messages.empty());
    const tsetup& ds = *e->dataSet;
    ASSERT_EQ(ds.cases->Count(), 2);
    EXPECT_EQ(Text(ds, 0, 0), "17/12/2026");  // the site's day/month/year, as text
    EXPECT_EQ(Value(ds, 0, 1).intvalue, 42);  // the line inside the open answer set nothing
    EXPECT_DOUBLE_EQ(double(Value(ds, 0, 2).realvalue), 2.5);
    EXPECT_EQ(Text(ds, 0, 3), "Zo\xEB in C:\\temp");
    EXPECT_EQ(Text(ds, 0, 4), "line one\r\n    [f1] => 99\r\nline three");
    EXPECT_EQ(Value(ds, 0, 5).intvalue, 2);
    EXPECT_EQ(Value(ds, 0, 6).answers, (uint64_t(1) << 10) | (uint64_t(1) << 12));  // options 1 and 3
    EXPECT_EQ(Value(ds, 0, 7).intvalue, 1);
    EXPECT_EQ(Text(ds, 1, 0), "01/02/2027");
    EXPECT_EQ(Value(ds, 1, 1).intvalue, MissingInteger);  // not answered
    EXPECT_EQ(Value(ds, 1, 5).intvalue, 3);
    EXPECT_EQ(Value(ds, 1, 6).answers, uint64_t(1) << 11);
    EXPECT_EQ(Value(ds, 1, 7).intvalue, 2);
    EXPECT_FALSE(e->changed);  // the caller decides
}

TEST(WebAnswers, OldLayoutOpenAnswerKeepsItsLines)
{
    // Raw values: the open answer runs on over lines that look like entries and a lone ")".
    // Keys of a block are unique, so a line whose key was given already or comes again later
    // belongs to the text; the block ends at the ")" that the writer's empty line follows.
    struct Case {
        const char* name;
        std::string entries;
        std::string story;
        int age;
    } cases[] = {
        {"entry given before", "    [f1] => 42\n    [f4] => one\n    [f1] => 99\n)\nthree\n", "one\r\n    [f1] => 99\r\n)\r\nthree", 42},
        {"entry given after", "    [f4] => one\n    [f1] => 99\ntwo\n    [f1] => 42\n", "one\r\n    [f1] => 99\r\ntwo", 42},
        {"empty line inside", "    [f4] => one\n\ntwo\n", "one\r\n\r\ntwo", MissingInteger},
    };
    for (const Case& c : cases) {
        auto e = Released();
        EXPECT_EQ(Read(*e, Block(c.entries) + Block("    [f1] => 7\n")).added, 2) << c.name;
        const tsetup& ds = *e->dataSet;
        ASSERT_EQ(ds.cases->Count(), 2) << c.name;
        EXPECT_EQ(Text(ds, 0, 4), c.story) << c.name;
        EXPECT_EQ(Value(ds, 0, 1).intvalue, c.age) << c.name;
        EXPECT_EQ(Text(ds, 0, 0), "17/12/2026") << c.name;
        EXPECT_EQ(Value(ds, 1, 1).intvalue, 7) << c.name;
    }
    // An escaped layout has no continuation lines: what follows an entry is passed over.
    auto e = Released();
    EXPECT_EQ(Read(*e, Guarded(Block("    [f4] => one\nstray\n"))).added, 1);
    EXPECT_EQ(Text(*e->dataSet, 0, 4), "one");
}

TEST(WebAnswers, OtherSurveyIsAskedAbout)
{
    const std::string file = Guarded(Block("    [f1] => 1\n") + Block("    [f1] => 2\n", "{OLD}") + Block("    [f1] => 3\n"));
    struct Case {
        int answer;
        int added;
        bool stopped;
    } cases[] = {{common::mrYes, 3, false}, {common::mrNo, 2, false}, {common::mrCancel, 1, true}};
    for (const Case& c : cases) {
        auto e = Released();
        common::trecordingsink sink;
        sink.answers = {c.answer};
        const twebreadcount n = Read(*e, file);
        EXPECT_EQ(n.added, c.added) << c.answer;
        EXPECT_EQ(n.stopped, c.stopped) << c.answer;
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "This data comes from a different survey\rContinue?");
        EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
        ASSERT_EQ(e->dataSet->cases->Count(), c.added);  // a refused block leaves no case
        EXPECT_EQ(Value(*e->dataSet, c.added - 1, 1).intvalue, c.added == 2 ? 3 : c.added);
    }
}

TEST(WebAnswers, LinesThatFitNoFormArePassedOver)
{
    auto e = Released(false);
    const std::string entries = "    [f99] => 5\n"       // beyond the data set
                                "    [k99_1] => 1\n"
                                "    [k6_40] => 1\n"     // past the last member
                                "    [k6_0] => 1\n"
                                "    [xyz] => 5\n"       // no letter of a value key
                                "    [f1x] => 5\n"
                                "    [f12345678901] => 5\n"
                                "    [f1] => 6\n"
                                "    [id2f2] => not a number\n"
                                "    [f5] => four\n"      // labels: no whole number
                                "    broken line\n";
    common::trecordingsink sink;
    EXPECT_EQ(Read(*e, Guarded(Block(entries))).added, 1);
    const tsetup& ds = *e->dataSet;
    EXPECT_EQ(Text(ds, 0, 0), "<none>");  // no date variable: the date is left out
    EXPECT_EQ(Value(ds, 0, 1).intvalue, 6);
    EXPECT_EQ(double(Value(ds, 0, 2).realvalue), double(MissingReal));
    EXPECT_EQ(Value(ds, 0, 5).intvalue, MissingInteger);  // not the 6 read before
    EXPECT_EQ(Value(ds, 0, 6).answers, 0u);

    // A block without entries, an unclosed last block and an empty file add nothing.
    auto f = Released();
    EXPECT_EQ(Read(*f, "Array\n(\n)\n\nArray\n(\n    [f1] => 3\n").added, 0);
    EXPECT_EQ(Read(*f, "").added, 0);
    EXPECT_EQ(Read(*f, Guarded("")).added, 0);
    EXPECT_EQ(f->dataSet->cases->Count(), 0);
    // CR LF line ends read as line feeds.
    EXPECT_EQ(Read(*f, "Array\r\n(\r\n    [f1] => 3\r\n)\r\n\r\n").added, 1);
    EXPECT_EQ(Value(*f->dataSet, 0, 1).intvalue, 3);
}

TEST(WebAnswers, ExportAddressAndNames)
{
    struct Case {
        const char* field;
        const char* address;
    } cases[] = {
        {"example.org/survey", "https://example.org/survey/export.php"},
        {"  example.org/survey/  ", "https://example.org/survey/export.php"},
        {"http://127.0.0.1:8000", "http://127.0.0.1:8000/export.php"},
        {"HTTPS://Example.org/s/", "HTTPS://Example.org/s/export.php"},
        {"https:\\\\server\\poll\\", "https://server/poll/export.php"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebExportAddress(c.field), c.address) << c.field;
    EXPECT_EQ(WebKeyFile("/home/u/pets.poll"), "/home/u/pets.poll.webkey");
}

// The seeds of the reader's fuzz target: a first byte for the answer to the question about
// another survey (0 Yes, 1 No, 2 Cancel), then a file of each layout.
TEST(WebAnswers, FuzzSeeds)
{
    const std::string kinds = "    [id3f1] => 42\n    [id4f2] => 2,5\n    [id5f3] => C:\\\\temp\n"
                              "    [id6f4] => one\\r\\n    [f1] => 99\n    [id7c5] => 2\n    [r5] => 1\n"
                              "    [k6_1] => 1\n    [k6_2] => 2\n    [k6_22] => 1\n    [k7_1] => 1\n";
    const std::string open = "    [f1] => 42\n    [f4] => one\n    [f1] => 99\n)\n\n    [f3] => x\n";
    const std::string other = Block("    [f1] => 1\n") + Block("    [f1] => 2\n", "{OLD}") + Block("    [f1] => 3\n");
    auto seed = [](char answer, const std::string& file) {
        std::vector<uint8_t> bytes{uint8_t(answer)};
        bytes.insert(bytes.end(), file.begin(), file.end());
        return bytes;
    };
    fuzzseeds::WriteOrCheck("webanswers", {
                                              {"seed-escaped", seed(0, Guarded(Block(kinds) + Block("    [f99] => 1\n")))},
                                              {"seed-old-open-answer", seed(0, Block(open) + Block("    [f4] => a\n\nb\n"))},
                                              {"seed-other-no", seed(1, Guarded(other))},
                                              {"seed-other-cancel", seed(2, other)},
                                              {"seed-crlf", seed(0, "Array\r\n(\r\n    [f1] => 3\r\n)\r\n\r\nArray\r\n(\r\n")},
                                          });
}

class WebImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("webimport_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        e = Released();
        e->fileName = (dir / "pets.poll").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

    fs::path dir;
    std::unique_ptr<tenquete> e;
    common::trecordingsink sink;
};

TEST_F(WebImport, LocalFileTwiceAndRenamed)
{
    const std::string two = Block("    [f1] => 1\n") + Block("    [f1] => 2\n");
    Write(dir / "answers.txt", two);
    twebimportrequest r;
    r.web = false;
    r.file = " " + (dir / "answers.txt").string() + " ";
    for (int round = 0; round < 2; ++round)  // "Delete old data": the same cases again
        ASSERT_TRUE(ImportWebAnswers(*e, r));
    EXPECT_EQ(e->dataSet->cases->Count(), 2);
    r.deleteOld = false;
    ASSERT_TRUE(ImportWebAnswers(*e, r));
    EXPECT_EQ(e->dataSet->cases->Count(), 4);
    EXPECT_TRUE(fs::exists(dir / "answers.txt"));  // another name stays
    EXPECT_EQ(sink.messages.back().text, "Added 2 persons");
    EXPECT_TRUE(e->changed);

    // A "datafile.txt" is renamed to the first free name, so it is not read twice by accident.
    r.file = (dir / "DataFile.TXT").string();
    Write(r.file, two);
    Write(r.file + "1.TXT", "");
    r.deleteOld = true;
    ASSERT_TRUE(ImportWebAnswers(*e, r));
    EXPECT_FALSE(fs::exists(r.file));
    EXPECT_TRUE(fs::exists(r.file + "2.TXT"));
    EXPECT_EQ(sink.messages.back().text, "File " + r.file + " is renamed to " + r.file + "2.TXT\r\nAdded 2 persons");
    // Gone now: the dialog stays open and the cases stay.
    sink.messages.clear();
    EXPECT_FALSE(ImportWebAnswers(*e, r));
    EXPECT_EQ(sink.messages.at(0).text, "File " + r.file + " does not exist");
    EXPECT_EQ(e->dataSet->cases->Count(), 2);
    // A datafile.txt that gives no case keeps its name.
    Write(dir / "datafile.txt", "");
    r.file = (dir / "datafile.txt").string();
    ASSERT_TRUE(ImportWebAnswers(*e, r));
    EXPECT_TRUE(fs::exists(r.file));
    EXPECT_EQ(sink.messages.back().text, "Added 0 persons");
}

TEST_F(WebImport, SiteGivesItsAnswersOnlyForTheKey)
{
    const std::string key(64, 'a');
    Write(dir / "export.php", Guarded(Block("    [id1f1] => 30\n") + Block("    [id1f1] => 31\n")));
    testsupport::HttpServer server(dir.string());
    // The test server's stand-in for export.php: the file for the right key, 403 otherwise.
    const std::string site = server.Url("/keyed/" + key);
    const std::string wrong = server.Url("/keyed/" + std::string(64, 'b') + "/");
    twebimportrequest r;
    r.address = site;

    // No key file: the input box asks; Cancel leaves everything as it was.
    EXPECT_FALSE(ImportWebAnswers(*e, r));
    ASSERT_EQ(sink.prompts.size(), 1u);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(e->webAddress, "");
    sink.typed = {key};
    EXPECT_TRUE(ImportWebAnswers(*e, r));
    EXPECT_EQ(e->dataSet->cases->Count(), 2);
    EXPECT_EQ(e->webAddress, site);
    EXPECT_EQ(sink.messages.back().text, "Added 2 persons");

    // The key beside the survey file; twice with "Delete old data" keeps two, without doubles.
    Write(dir / "pets.poll.webkey", key + "\n");
    sink.prompts.clear();
    EXPECT_TRUE(ImportWebAnswers(*e, r));
    EXPECT_EQ(e->dataSet->cases->Count(), 2);
    r.deleteOld = false;
    EXPECT_TRUE(ImportWebAnswers(*e, r));
    EXPECT_EQ(e->dataSet->cases->Count(), 4);
    EXPECT_TRUE(sink.prompts.empty());
    EXPECT_TRUE(fs::exists(dir / "export.php"));  // nothing is renamed on the web

    // A wrong key gets 403: nothing is read, the old cases stay, the dialog stays open.
    r.address = wrong;
    r.deleteOld = true;
    EXPECT_FALSE(ImportWebAnswers(*e, r));
    EXPECT_EQ(sink.messages.back().text, "File " + wrong + "export.php does not exist");
    EXPECT_EQ(e->dataSet->cases->Count(), 4);
    EXPECT_EQ(e->webAddress, site);
}

}  // namespace
