/*
 * Checks the survey file: what is written comes back, older versions take defaults, and newer,
 * damaged or cut files are refused. Write and Read go through memory, while the saving test uses
 * real files. OldFile puts a file together field by field without the survey's own writer, so a
 * layout change made alike in reader and writer still shows up here; the refusal test takes its
 * bytes and spoils them at known offsets. A change of the format therefore has to be followed in
 * OldFile.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/messages/messages.h"
#include "platform/stream/stream.h"
#include "stats/data/datasetfile.h"
#include "stats/survey/survey.h"
#include "testsupport/guiapp.h"

namespace {

using namespace stats;
using stream::WriteByte;
using stream::WriteInt32;

std::vector<uint8_t> Write(const tenquete& e)
{
    stream::MemoryStream m;
    e.WriteToStream(m);
    return m.Bytes();
}

std::unique_ptr<tenquete> Read(const std::vector<uint8_t>& b)
{
    stream::MemoryStream m(b.data(), b.size());
    return tenquete::CreateFromStream(m);
}

void Text(stream::Stream& s, const std::string& t)
{
    WriteInt32(s, int32_t(t.size()));
    s.Write(t.data(), t.size());
}

// A file of an older version written field by field: one item under the root. The item's
// reserved number is 5 and its input numbers (when the version has them) 7 and 9.
std::vector<uint8_t> OldFile(int32_t version, bool withData, int32_t colour9 = 0x111111, int32_t colour14 = 0x222222)
{
    stream::MemoryStream m;
    WriteInt32(m, version);
    auto item = [&](const std::string& title, const std::string& name, int children) {
        WriteInt32(m, 0);      // first variable
        WriteByte(m, 3);       // kind
        WriteInt32(m, 0);      // empty page
        Text(m, title);
        WriteInt32(m, 0xCEFFFF);
        WriteByte(m, 0);
        WriteInt32(m, 0);      // no option list
        Text(m, name);
        WriteInt32(m, children);
        WriteInt32(m, 5);      // reserved number
        WriteByte(m, 0);
        if (version >= 13) {
            WriteInt32(m, 7);
            WriteInt32(m, 9);
        }
    };
    // The root's record is written whole, input numbers included, before its child's; its count of
    // 1 is what makes the next record a child.
    item("", "root", 1);
    item("", "Question", 0);
    for (int f = 0; f < 2; ++f) {
        Text(m, "Arial");
        WriteInt32(m, 0);
        WriteInt32(m, -15);
        WriteInt32(m, 0);
        WriteInt32(m, 0);
    }
    WriteInt32(m, 0xC0C0C0);
    WriteInt32(m, 0xFFFFFF);
    // Four control sizes and the spare size, two numbers each.
    for (int i = 0; i < 10; ++i)
        WriteInt32(m, 100);
    // The page colour stands twice in the file; this first copy differs from the later one so that
    // the test can tell which is kept.
    WriteInt32(m, colour9);
    WriteByte(m, 1);
    WriteInt32(m, 0);
    WriteInt32(m, 70);
    WriteInt32(m, 28);
    WriteInt32(m, colour14);
    WriteInt32(m, 4);  // a tree width below 10
    WriteInt32(m, 0xD8D8D8);
    // Only announces the data set, which comes last, after the fields that depend on the version.
    WriteByte(m, withData ? 1 : 0);
    // From here on a field exists only from its version on, and older files go straight to the
    // next: version 8 has none of them, version 11 the first two.
    if (version >= 10)
        Text(m, "web");
    if (version >= 11)
        WriteByte(m, 0);
    if (version >= 12)
        Text(m, "{ID}");
    if (version >= 14) {
        WriteByte(m, 0);
        WriteByte(m, 0);
        WriteByte(m, 0);
    }
    if (version >= 15)
        Text(m, "http://x");
    if (withData) {
        auto ds = NewDataSet();
        ds->variables->Add(tvariabele::Create("Date", KindText));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        WriteDataSetStream(*ds, m);
    }
    return m.Bytes();
}

TEST(SurveyFile, RoundTripKeepsEveryField)
{
    auto e = tenquete::CreateTemplate();
    // The values set from here on differ from the defaults, so a field that comes back with its
    // default has been lost.
    e->controlFont = {"Times", 3, -20, 2, 0x123456};
    e->controlColour = 0x010203;
    e->controlSizes[2][1] = 77;
    e->spareSize[0] = 55;
    e->pageColour = 0x0A0B0C;
    e->frameColour = 0x0D0E0F;
    e->treeWidth = 222;
    e->reservedColour = 0x101010;
    e->reservedFlag = 0;
    e->reservedValues[1] = 71;
    e->dateVariable = false;
    e->webFolder = "folder";
    e->webAddress = "http://example.org/s";
    e->surveyId = "{ABC}";
    e->oneTimeKeys = 1;
    e->invitationLetter = std::make_unique<tRVF>();
    e->invitationLetter->Bytes() = {1, 2, 3};
    tquestion& q = *e->rootItem->children[1]->children[0];
    q.page.Bytes() = {9, 8, 7, 6};
    q.pageColour = 0x445566;
    q.requiredChoice = 1;
    q.required = 1;
    q.firstVariable = 4;
    q.firstInput = 2;
    q.nextInput = 5;
    // A list without entries is not the same as no list; the file tells them apart by the stored
    // count, 1 against 0.
    q.options = std::vector<std::string>{};
    e->rootItem->children[0]->options = std::vector<std::string>{"one"};
    e->dataSet = NewDataSet();
    e->dataSet->variables->Add(tvariabele::Create("age", KindInteger));
    LayoutCaseRecord(*e->dataSet->variables);
    ResetBlankCase(*e->dataSet);
    AddCase(*e->dataSet);

    // The root's empty title reads as its name; from then on the bytes stay.
    const std::vector<uint8_t> first = Write(*e);
    const std::vector<uint8_t> bytes = Write(*Read(first));
    // The root is first written with an empty title, length 0; the survey read back has the title
    // "Startvraag", so the second writing is 10 bytes longer.
    EXPECT_EQ(first.size() + 10, bytes.size());
    auto r = Read(bytes);
    EXPECT_EQ(Write(*r), bytes);
    EXPECT_EQ(r->rootItem->title, "Startvraag");
    // The fuzz target's seeds are these files (written on request).
    if (const char* dir = std::getenv("SURVEY_CORPUS_DIR")) {
        stream::SaveFileAtomic(std::string(dir) + "/full.poll", bytes.data(), bytes.size());
        for (int v : {8, 11, 12, 14, 15}) {
            const auto old = OldFile(v, v != 12);
            stream::SaveFileAtomic(std::string(dir) + "/v" + std::to_string(v) + ".poll", old.data(), old.size());
        }
    }
    EXPECT_EQ(r->controlFont, e->controlFont);
    EXPECT_EQ(r->pageColour, 0x0A0B0C);
    EXPECT_EQ(r->treeWidth, 222);
    EXPECT_EQ(r->reservedValues[1], 71);
    EXPECT_EQ(r->webAddress, "http://example.org/s");
    EXPECT_EQ(r->surveyId, "{ABC}");
    EXPECT_FALSE(r->thanksLetter);
    ASSERT_TRUE(r->invitationLetter);
    EXPECT_EQ(r->invitationLetter->Bytes(), (std::vector<uint8_t>{1, 2, 3}));
    const tquestion& rq = *r->rootItem->children[1]->children[0];
    EXPECT_EQ(rq.title, "Question 1");
    EXPECT_EQ(rq.page.Bytes(), q.page.Bytes());
    EXPECT_EQ(rq.firstInput, 2);
    EXPECT_EQ(rq.nextInput, 5);
    ASSERT_TRUE(rq.options);
    EXPECT_TRUE(rq.options->empty());  // stored as count 1
    EXPECT_EQ(r->rootItem->children[0]->options, std::vector<std::string>{"one"});
    EXPECT_FALSE(r->rootItem->children[2]->options);
    ASSERT_TRUE(r->dataSet);
    EXPECT_EQ(r->dataSet->cases->Count(), 1);
    // A data set that came from the file counts as saved; without one the flag stays true.
    EXPECT_FALSE(r->dataSetUnsaved);
    EXPECT_FALSE(r->changed);
}

TEST(SurveyFile, OlderVersionsTakeTheirDefaults)
{
    // The second copy of the page colour holds; a narrow tree panel becomes 185; an empty title
    // shows the name; the root is always "Startvraag".
    auto v15 = Read(OldFile(15, false));
    EXPECT_EQ(v15->pageColour, 0x222222);
    EXPECT_EQ(v15->treeWidth, 185);
    EXPECT_EQ(v15->rootItem->name, "Startvraag");
    EXPECT_EQ(v15->rootItem->children[0]->title, "Question");
    EXPECT_EQ(v15->rootItem->children[0]->firstInput, 7);
    EXPECT_EQ(v15->rootItem->children[0]->reservedNumber, 5);
    EXPECT_EQ(v15->webAddress, "http://x");
    EXPECT_TRUE(v15->dataSetUnsaved);

    auto v12 = Read(OldFile(12, false));
    // Files below version 13 hold no input numbers, so these keep their 0.
    EXPECT_EQ(v12->rootItem->children[0]->firstInput, 0);
    EXPECT_EQ(v12->rootItem->children[0]->nextInput, 0);
    EXPECT_EQ(v12->surveyId, "{ID}");
    EXPECT_TRUE(v12->webAddress.empty());

    auto v8 = Read(OldFile(8, false));
    // The record holds 5 here too, but the reader does not take it over from a version 8 file.
    EXPECT_EQ(v8->rootItem->children[0]->reservedNumber, 0);
    EXPECT_TRUE(v8->webFolder.empty());
    EXPECT_TRUE(v8->dateVariable);

    // Version 11 has no identifier: one with data gets a new one on every read.
    const auto with = OldFile(11, true);
    auto a = Read(with), b = Read(with);
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(a->surveyId.size(), 38u);
    EXPECT_EQ(a->surveyId.front(), '{');
    EXPECT_NE(a->surveyId, b->surveyId);
    ASSERT_TRUE(a->dataSet);
    EXPECT_FALSE(a->dataSet->cases->Count());
    EXPECT_TRUE(Read(OldFile(11, false))->surveyId.empty());
}

TEST(SurveyFile, RefusesNewerDamagedAndTruncatedFiles)
{
    std::vector<uint8_t> newer = OldFile(15, false);
    // The version comes first with its low byte in front, so this turns 15 into 16.
    newer[0] = 16;
    try {
        Read(newer);
        FAIL();
    } catch (const stream::read_error& e) {
        EXPECT_EQ(std::string(e.what()), NewerSurveyMessage());
    }
    const std::vector<uint8_t> good = OldFile(15, true);
    // Cuts in various places: nothing at all, inside the version, inside the root's record (its
    // reserved number takes bytes 38 to 41), halfway, and one byte short.
    for (size_t n : {size_t(0), size_t(3), size_t(40), good.size() / 2, good.size() - 1})
        EXPECT_THROW(Read(std::vector<uint8_t>(good.begin(), good.begin() + long(n))), stream::read_error) << n;
    // A child count beyond the bytes left is damage, not an allocation.
    std::vector<uint8_t> counts = good;
    // Version 4, first variable 4, kind 1, page length 4, title length 4, colour 4, flag 1, option
    // count 4 and the name "root" with its length 8: offset 34.
    const size_t childcount = 4 + 4 + 1 + 4 + 4 + 4 + 1 + 4 + 8;  // the root's child count
    // The four bytes, lowest first, make 0x7FFFFFFF, the largest positive count.
    counts[childcount] = 0xFF;
    counts[childcount + 1] = 0xFF;
    counts[childcount + 2] = 0xFF;
    counts[childcount + 3] = 0x7F;
    EXPECT_THROW(Read(counts), stream::read_error);
    // A negative version is damage, not the oldest layout; 0 is read as the oldest.
    for (int32_t v : {-1, -15, int32_t(0x80000000)}) {
        std::vector<uint8_t> b = OldFile(0, true);
        // Writes v over the version, lowest byte first: -15 is 0xFFFFFFF1 and becomes F1 FF FF FF.
        // The unsigned cast keeps the sign out of the shift.
        for (int i = 0; i < 4; ++i) b[size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        try {
            Read(b);
            // Unlike FAIL, this does not leave the test, so the other values are still tried.
            ADD_FAILURE() << v;
        } catch (const stream::read_error& e) {
            EXPECT_NE(std::string(e.what()), NewerSurveyMessage()) << v;
        }
    }
    EXPECT_NO_THROW(Read(OldFile(0, true)));
}

TEST(SurveyFile, SaveIsAtomicAndOpenShowsTheNewerWarning)
{
    const std::string dir = testing::TempDir() + "/surveyfile";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/s.poll";
    auto e = tenquete::CreateTemplate();
    e->changed = true;
    e->bewaren(path);
    EXPECT_EQ(e->fileName, path);
    EXPECT_FALSE(e->changed);
    EXPECT_TRUE(e->dataSetUnsaved);  // no data set was written
    auto r = tenquete::CreateFromFile(path);
    EXPECT_EQ(r->fileName, path);
    EXPECT_EQ(r->rootItem->children.size(), 3u);

    std::vector<uint8_t> newer = Write(*e);
    newer[0] = 16;
    stream::SaveFileAtomic(path, newer.data(), newer.size());
    common::trecordingsink sink;
    EXPECT_FALSE(OpenSurvey(path));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "This file has been make with a newer version of Tabulon. \r\nThe file cannot be loaded.");
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    EXPECT_FALSE(OpenSurvey(dir + "/missing.poll"));
    // The warning above is still in the sink, so the missing file has added one message.
    EXPECT_EQ(sink.messages.size(), 2u);

    // A text or a file of another kind holds no survey version: refused as damaged, not as newer.
    for (const std::string& bytes : {std::string("Vraag 1\nVraag 2\n"), std::string("\x3f\0\0\0\x02\0\0\0", 8)}) {
        // Both begin with a number above 15: "Vrai" read lowest byte first is 1767993942, the
        // other 63. Being higher than the current version is thus not enough to count as newer.
        // The second text is given its length of 8, as it would otherwise end at its first zero
        // byte.
        stream::SaveFileAtomic(path, bytes.data(), bytes.size());
        sink.messages.clear();
        EXPECT_FALSE(OpenSurvey(path));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(path));
    }
}

TEST(SurveyFile, TemplateAndCopies)
{
    auto e = tenquete::CreateTemplate();
    ASSERT_EQ(e->rootItem->children.size(), 3u);
    EXPECT_EQ(e->rootItem->children[1]->title, "Questions");
    EXPECT_EQ(e->rootItem->children[1]->children[2]->title, "Question 3");
    // Opening, Questions and Closure, and the three questions below Questions.
    EXPECT_EQ(e->rootItem->CountDescendants(), 6);
    EXPECT_EQ(e->rootItem->children[0]->pageColour, 0xCEFFFF);
    e->rootItem->children[1]->firstInput = 3;
    auto copy = tquestion::CreateCopy(*e->rootItem->children[1], true);
    EXPECT_EQ(copy->children.size(), 3u);
    EXPECT_EQ(copy->firstInput, 0);
    EXPECT_TRUE(tquestion::CreateCopy(*e->rootItem->children[1], false)->children.empty());
}

}  // namespace
