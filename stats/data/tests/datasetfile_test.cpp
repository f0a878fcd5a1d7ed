/*
 * Builds data sets in memory, writes them in the current or the old layout, reads them back and
 * compares bytes, shown values and flags. Sample() supplies the data set that many of the tests
 * share, and Write, WriteOld and Read turn it into bytes and back without touching the disk.
 * Several tests edit those bytes at computed offsets to imitate other versions, cut files and
 * false counts, so a change of layout or of Sample() must be followed in that arithmetic. The
 * fixture at the end repeats the work through files and a local web server, and also checks the
 * messages shown to the user.
 */
#include "stats/data/datasetfile.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testsupport/httpserver.h"
#include "platform/stream/stream.h"
#include "stats/data/grouping.h"
#include "common/messages/messages.h"
#include "stats/app/numbertext.h"
#include "common/records/streamrecords.h"
#include "testsupport/fuzzseeds.h"

namespace stats {
namespace datasetfile_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The index is the position in the list, in order of adding. For Sample() that gives 0 age, 1
// length, 2 sports, 3 remark, 4 sex and 5 story, the numbers used throughout the tests.
tvariabele& Var(tsetup& ds, int i) { return (*ds.variables)[i]; }

// Gives the value as it is displayed, so decimals and label texts play a part: -0.25 with one
// decimal comes out as "-0.3" and the sex value 1 as "boy". The two flags only have to exist for
// the call; their outcome is dropped.
std::string Text(tsetup& ds, int var, int c) {
    bool nottext = false, asnumber = false;
    return CaseValueText(&ds, &Var(ds, var), &(*ds.cases)[c], nottext, asnumber);
}

// The record h has a separate field per sort of value, and the variable's kind decides which one
// is used. Callers can therefore keep one h and fill in just the field that matters for the next
// call.
void Set(tsetup& ds, int var, tpersoon& c, const tgegrecord& h) { SetCaseValue(ds, Var(ds, var), c, h); }

Bytes Write(tsetup& ds) {
    stream::MemoryStream m;
    WriteDataSetStream(ds, m);
    return m.Bytes();
}

Bytes WriteOld(tsetup& ds) {
    stream::MemoryStream m;
    WriteDataSetStreamOld(ds, m);
    return m.Bytes();
}

// Takes either layout, since the loader works out the layout from the first word. Errors of the
// loader pass through to the caller, which the truncation tests count on.
std::unique_ptr<tsetup> Read(const Bytes& b) {
    stream::MemoryStream m(b);
    return LoadDataSetStream(m);
}

// A data set with one variable of every kind, labels, answer options, both divisions, texts and
// absent texts, comments, and the data-set flags away from their defaults.
std::unique_ptr<tsetup> Sample() {
    auto ds = NewDataSet();
    // Returns the variable as it sits in the list, so settings made through the reference end up
    // in the data set itself.
    auto add = [&](const std::string& name, int16_t kind) -> tvariabele& {
        return ds->variables->Add(tvariabele::Create(name, kind));
    };
    tvariabele& n = add("age", KindInteger);
    n.description = "age in years";
    n.designminint = 0;
    n.designmaxint = 120;
    n.storedint3 = 77;
    // Division 1 goes with the free boundaries 0, 18 and 65 added here; the next variable gets the
    // fixed division instead, so that the two sets of fields are both stored with values of their
    // own.
    n.grouping->division = 1;
    n.grouping->free.Add("0");
    n.grouping->free.Add("18");
    n.grouping->free.Add("65");
    tvariabele& r = add("length", KindReal);
    r.decimals = 1;
    r.grouping->fixed.count = 5;
    r.grouping->fixed.start = 150;
    r.grouping->fixed.width = 10;
    r.storedlow = 1.5;
    r.storedflag = 3;
    r.storedflag2 = 4;
    r.numberwidth = 7;
    r.showlabels = false;
    r.plotted = false;
    tvariabele& a = add("sports", KindAnswerSet);
    // The first element is spelled out as a pair so that the type of the list can be deduced; the
    // others follow it.
    for (auto [code, text] : {std::pair{'a', "football"}, {'b', "hockey"}, {'c', "tennis"}}) {
        auto o = tmultipunt::Create();
        o->code = code;
        o->text = text;
        a.options().Add(std::move(o));
    }
    add("remark", KindText);
    tvariabele& l = add("sex", KindLabels);
    for (auto [value, text] : {std::pair{1, "boy"}, {2, "girl"}}) {
        auto lab = tlabelrec::Create();
        lab->value = value;
        lab->text = text;
        l.labels().Add(std::move(lab));
    }
    add("story", KindMemo);
    // Has to come after the last variable, because it settles the offsets and the record size over
    // the whole list. The blank case and the cases added below are made to that size.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);

    // The two text fields are optional because an absent text and an empty one are different
    // values: row 1 has neither text, while row 2 has an empty remark, and the round trip must
    // keep them apart.
    struct Row { int32_t n; extended r; const char* a; std::optional<std::string> t; int32_t l; std::optional<std::string> m; };
    const Row rows[] = {
        {15, 171.5L, "ab", "fine", 1, "line one\r\nline two"},
        {MissingInteger, MissingReal, "", std::nullopt, MissingInteger, std::nullopt},
        {-3, -0.25L, "c", "", 2, "x"},
    };
    for (const Row& row : rows) {
        tpersoon& c = AddCase(*ds);
        // One h serves the whole row. The age and the sex value both travel in intvalue, and the
        // remark and the story both in textvalue, so a field must be refilled before the Set that
        // needs it.
        tgegrecord h;
        h.intvalue = row.n;
        Set(*ds, 0, c, h);
        h.realvalue = row.r;
        Set(*ds, 1, c, h);
        EXPECT_TRUE(TextToAnswerSet(row.a, h.answers));
        Set(*ds, 2, c, h);
        h.textvalue = row.t;
        Set(*ds, 3, c, h);
        h.intvalue = row.l;
        Set(*ds, 4, c, h);
        h.textvalue = row.m;
        Set(*ds, 5, c, h);
    }
    // The empty comment stands between two others so that dropping it would shift "third" and show
    // up in the comparison.
    ds->comments = {"first comment", "", "third"};
    ds->view3d = false;
    ds->storedword = 0xBEEF;
    return ds;
}

// The bytes where case c's record starts in a version -4 file of Sample(): after the version,
// the variable list and the case count.
size_t RecordStart(tsetup& ds) {
    // Writing the variable list apart gives its length, which depends on names, options and
    // labels. The 2 is the version word and the 4 the case count. Without variables the list takes
    // 6 bytes, its record size and count, so the records would start at 12.
    stream::MemoryStream vars;
    ds.variables->WriteToStream(vars);
    return 2 + vars.Bytes().size() + 4;
}

TEST(DataSetFile, AnEmptyDataSetWritesTwentyOneBytes) {
    auto ds = NewDataSet();
    // FC FF is -4 with the low byte first, and 01 00 is the record size, 1 even without variables.
    // Twelve zeros follow, which begin with the variable count and the case count, four bytes
    // each. The last five bytes are view3d (1), grouped, the stored word and the mark for a
    // grouping: 4 + 12 + 5 = 21.
    const Bytes expected{0xFC, 0xFF, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Write(*ds), expected);
    auto back = Read(expected);
    EXPECT_EQ(back->variables->Count(), 0);
    EXPECT_EQ(back->cases->Count(), 0);
    EXPECT_TRUE(back->view3d);
    // The blank case is not in the file, so the loader has to make it, even for an empty list.
    ASSERT_NE(back->cases->blank, nullptr);
}

TEST(DataSetFile, CurrentLayoutRoundTrips) {
    auto ds = Sample();
    const Bytes first = Write(*ds);
    auto back = Read(first);

    ASSERT_EQ(back->variables->Count(), 6);
    ASSERT_EQ(back->cases->Count(), 3);
    // Rows are cases and columns are variables. Row 1 shows the missing values: "*" for the
    // integer and the labels, "**" for the real, nothing for the answer set and the texts.
    const char* expected[3][6] = {
        {"15", "171.5", "ab", "fine", "boy", "line one\r\nline two"},
        {"*", "**", "", "", "*", ""},
        {"-3", "-0.3", "c", "", "girl", "x"},
    };
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 6; ++v) EXPECT_EQ(Text(*back, v, c), expected[c][v]) << c << "," << v;
    // An absent text stays absent, an empty one stays empty; reals keep every bit.
    EXPECT_EQ((*back->cases)[1].Text(Var(*back, 3).offset), nullptr);
    ASSERT_NE((*back->cases)[2].Text(Var(*back, 3).offset), nullptr);
    // The displayed text is rounded to "-0.3", so it cannot prove that the value survived; the
    // stored real is compared directly. -0.25 is exact in binary, which makes plain equality right
    // here.
    EXPECT_EQ(CaseReal(Var(*back, 1), (*back->cases)[2]), -0.25L);

    tvariabele& n = Var(*back, 0);
    EXPECT_EQ(n.description, "age in years");
    EXPECT_EQ(n.designmaxint, 120);
    EXPECT_EQ(n.storedint3, 77);
    EXPECT_EQ(n.grouping->division, 1);
    EXPECT_EQ(n.grouping->free.geefall_tekst(), "0 18 65 ");
    // The boundaries come back, but the link from a grouping to a variable does not: it is a
    // pointer, and after a read it is null.
    EXPECT_EQ(n.grouping->variable, nullptr);
    tvariabele& r = Var(*back, 1);
    EXPECT_EQ(r.grouping->fixed.count, 5);
    EXPECT_EQ(r.grouping->fixed.width, 10);
    EXPECT_EQ(r.storedlow, 1.5);
    EXPECT_FALSE(r.showlabels);
    EXPECT_FALSE(r.plotted);
    EXPECT_EQ(r.numberwidth, 7);
    EXPECT_EQ(OptionsText(Var(*back, 2).options()), "a football  b hockey  c tennis  ");
    EXPECT_EQ(LabelsText(Var(*back, 4).labels()), "1 boy  2 girl  ");
    EXPECT_EQ(back->comments, (std::vector<std::string>{"first comment", "", "third"}));
    EXPECT_FALSE(back->view3d);
    EXPECT_EQ(back->storedword, 0xBEEF);
    EXPECT_FALSE(back->changed);
    // The summary and the column are working state, not part of what is stored. A fresh read must
    // start with no valid summary and with column -1.
    for (const tvariabele& v : *back->variables) {
        EXPECT_FALSE(v.summaryvalid);
        EXPECT_EQ(v.column, -1);
    }
    // Everything that is stored comes back: writing again gives the same bytes.
    EXPECT_EQ(Write(*back), first);
}

TEST(DataSetFile, TextReferencesAreWrittenAsZeros) {
    auto ds = Sample();
    const Bytes file = Write(*ds);
    const size_t start = RecordStart(*ds);
    // The record size is also the length of a record in the file, so the texts of case 0 begin
    // exactly this many bytes after start.
    const int size = ds->variables->recordsize;
    // Case 0: its text and memo references are non-zero handles in memory.
    for (int var : {3, 5}) {
        uint32_t inmemory = 0;
        // Offsets count from 1, hence the -1 to reach the byte in the record. The same sum works
        // in the file, because a record is stored with the layout it has in memory.
        std::memcpy(&inmemory, (*ds->cases)[0].record() + Var(*ds, var).offset - 1, 4);
        EXPECT_NE(inmemory, 0u);
        // Starts at 1 so that the zero expected below must come from the file; inmemory starts at
        // 0 for the opposite reason.
        uint32_t stored = 1;
        std::memcpy(&stored, file.data() + start + Var(*ds, var).offset - 1, 4);
        EXPECT_EQ(stored, 0u) << var;
    }
    // After the record come its two texts as zero-terminated records.
    stream::MemoryStream m(Bytes(file.begin() + long(start) + size, file.end()));
    // The texts stand in the order of the variables, remark before story, and each read leaves the
    // stream at the start of the next one.
    EXPECT_EQ(common::ReadZeroTerminated(m), std::optional<std::string>("fine"));
    EXPECT_EQ(common::ReadZeroTerminated(m), std::optional<std::string>("line one\r\nline two"));
}

TEST(DataSetFile, OldLayoutRoundTripsWithShorterTexts) {
    auto ds = Sample();
    // Each length lies above what the old layout holds: 40 against 30 for a name, 70 against 62
    // for an option and 35 against 30 for a label.
    const std::string longname(40, 'n'), longoption(70, 'o'), longlabel(35, 'l');
    Var(*ds, 0).name = longname;
    Var(*ds, 2).options()[0].text = longoption;
    Var(*ds, 4).labels()[1].text = longlabel;
    Var(*ds, 3).description = "";
    // A grouping and the grouped flag are set before the old file is written, to show that neither
    // comes back from a read.
    ds->firstgrouping = tindeling::CreateCopy(*Var(*ds, 4).grouping);
    ds->grouped = true;

    const Bytes old = WriteOld(*ds);
    // No version word: the file starts with the record size.
    uint16_t recordsize = 0;
    std::memcpy(&recordsize, old.data(), 2);
    EXPECT_EQ(recordsize, ds->variables->recordsize);

    auto back = Read(old);
    ASSERT_EQ(back->variables->Count(), 6);
    EXPECT_EQ(Var(*back, 0).name, longname.substr(0, 30));
    EXPECT_EQ(Var(*back, 2).options()[0].text, longoption.substr(0, 62));
    EXPECT_EQ(Var(*back, 4).labels()[1].text, longlabel.substr(0, 30));
    EXPECT_EQ(Var(*back, 0).description, "age in years");
    EXPECT_EQ(Var(*back, 0).grouping->free.geefall_tekst(), "0 18 65 ");
    EXPECT_TRUE(back->view3d);  // the old layout has no view3d byte
    EXPECT_FALSE(back->grouped);
    EXPECT_EQ(back->firstgrouping, nullptr);
    for (int c = 0; c < 3; ++c)
        for (int v : {1, 2, 3, 5}) EXPECT_EQ(Text(*back, v, c), Text(*ds, v, c)) << c << "," << v;
    // Case 2 has the sex value 2, whose label was replaced by the long one, so it shows the
    // shortened text. That is why variable 4 is absent from the comparison above.
    EXPECT_EQ(Text(*back, 4, 2), longlabel.substr(0, 30));
    back->grouped = true;  // the one stored byte a read does not keep
    // Shortening a second time changes nothing, so the bytes can match. The first grouping was not
    // read back either, so equality also means that it leaves no mark in the old bytes.
    EXPECT_EQ(WriteOld(*back), old);
}

TEST(DataSetFile, EmptyDescriptionsInBothLayouts) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("x", KindInteger));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    // The description follows the name, kind and the fixed-size fields (99 bytes) of the block.
    const Bytes current = Write(*ds);
    // Adds up version, record size, variable count, the name and the fixed fields: 2 + 2 + 4 + 6 +
    // 99 = 113. A one-letter name takes 6 bytes because five bytes precede its text.
    const size_t at = 2 + 2 + 4 + 6 /* short-string "x" */ + 99;
    EXPECT_EQ(Bytes(current.begin() + at, current.begin() + at + 4), (Bytes{0, 0, 0, 0}));
    const Bytes old = WriteOld(*ds);
    // There is no version word here, and the name has a fixed width of 31 bytes whatever its
    // length: 2 + 4 + 31 + 99 = 136.
    const size_t oldat = 2 + 4 + 31 + 99;
    // The old form of an empty description starts with 1 instead of 0 and has one more zero byte
    // after it, so the two layouts differ in length here.
    EXPECT_EQ(Bytes(old.begin() + oldat, old.begin() + oldat + 5), (Bytes{1, 0, 0, 0, 0}));
}

// The version rule: a positive first word is a record size; -2, -3 and 0 read as -4 without the
// view3d byte; -5 and below like -4 with it; -1 as a word selects the old text forms.
TEST(DataSetFile, VersionRule) {
    auto ds = Sample();
    const Bytes current = Write(*ds);
    const Bytes old = WriteOld(*ds);
    // view3d is the 5th byte from the end: view3d, grouped, stored word (2), grouping present.
    auto without_view3d = [](Bytes b, int16_t version) {
        // The vector arrives by value, so current itself stays as it was for the other cases. The
        // byte must go because these versions do not expect it; left in, it would shift everything
        // after it by one.
        b.erase(b.end() - 5);
        std::memcpy(b.data(), &version, 2);
        return b;
    };
    auto with_version = [](Bytes b, int16_t version) {
        std::memcpy(b.data(), &version, 2);
        return b;
    };
    Bytes oldword = old;
    // FF FF is the word -1, put in front of bytes that otherwise begin with the record size.
    oldword.insert(oldword.begin(), {0xFF, 0xFF});
    // Sample() switches view3d off while the default is on, so the last column tells whether the
    // byte was read: false means it came from the file, true that the default stayed.
    struct Case { const char* what; Bytes bytes; bool view3d; } cases[] = {
        {"-4", current, false},
        {"-5", with_version(current, -5), false},
        {"-300", with_version(current, -300), false},
        {"-3", without_view3d(current, -3), true},
        {"-2", without_view3d(current, -2), true},
        {"0", without_view3d(current, 0), true},
        {"old, no word", old, true},
        {"old, word -1", oldword, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<tsetup> back;
        ASSERT_NO_THROW(back = Read(c.bytes)) << c.what;
        EXPECT_EQ(back->view3d, c.view3d) << c.what;
        // The stored word follows view3d and grouped, so a reader that is one byte out would not
        // find 0xBEEF here.
        EXPECT_EQ(back->storedword, 0xBEEF) << c.what;
        ASSERT_EQ(back->cases->Count(), 3) << c.what;
        EXPECT_EQ(Text(*back, 5, 0), "line one\r\nline two") << c.what;
        EXPECT_EQ(Var(*back, 2).options().Count(), 3) << c.what;
    }
}

// Records of every size from a few bytes to a few hundred, each case's bytes its own, read back
// as they were written, in files of many cases.
TEST(DataSetFile, RecordsOfEverySizeReadBack) {
    // Seven kinds repeat over the variables, so each extra variable lengthens the record and the
    // fields fall at ever different places.
    const int16_t kinds[] = {KindInteger, KindReal, KindAnswerSet, KindText, KindReal, KindLabels, KindInteger};
    for (int count = 1; count <= 48; ++count) {
        auto ds = NewDataSet();
        for (int i = 0; i < count; ++i) ds->variables->Add(tvariabele::Create("v", kinds[i % 7]));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        tgegrecord h;
        for (int c = 0; c < 50; ++c) {
            tpersoon& p = AddCase(*ds);
            for (int i = 0; i < count; ++i) {
                // The values differ by case and by variable, so swapped records or fields show.
                // For c = 3 and i = 5 they are 3005, 4.25, the bits of 26 and "fff". Quarters are
                // exact in binary, and text lengths run from 0 to 19, with empty texts at cases 0,
                // 20 and 40.
                h.intvalue = c * 1000 + i;
                h.realvalue = c + i / 4.0L;
                h.answers = uint64_t(c * 7 + i) & 0x3FF;
                h.textvalue = std::string(size_t(c % 20), char('a' + i % 26));
                Set(*ds, i, p, h);
            }
        }
        const Bytes bytes = Write(*ds);
        auto back = Read(bytes);
        ASSERT_EQ(back->cases->Count(), 50) << count;
        EXPECT_EQ(Write(*back), bytes) << "record of " << ds->variables->recordsize << " bytes";
    }
}

TEST(DataSetFile, EveryTruncationIsRefused) {
    auto ds = Sample();
    // Cases of both record sizes stay alive, so the case pool keeps its chunks between reads.
    auto warm = NewDataSet();
    // With a first grouping present the current file goes on past its closing flags, so cuts
    // inside the stored grouping are tried as well.
    ds->firstgrouping = tindeling::CreateCopy(*Var(*ds, 0).grouping);
    for (const Bytes& full : {Write(*ds), WriteOld(*ds)}) {
        // Runs from the empty file to one byte short of the whole. Even the last byte must be
        // missed by the reader, so no part of the file may be treated as optional.
        for (size_t n = 0; n < full.size(); ++n) {
            stream::MemoryStream m(full.data(), n);
            EXPECT_THROW(LoadDataSetStream(m), stream::read_error) << "length " << n << " of " << full.size();
        }
        EXPECT_NO_THROW(Read(full));
    }
}

TEST(DataSetFile, ImpossibleCountsAreRefusedBeforeAnythingIsMade) {
    auto ds = Sample();
    const Bytes good = Write(*ds);
    auto patch32 = [](Bytes b, size_t at, int32_t v) {
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    const size_t casecount = RecordStart(*ds) - 4;
    // The variable count follows the version word and the record size, two bytes each.
    const size_t varcount = 4;
    EXPECT_THROW(Read(patch32(good, varcount, 0x7FFFFFFF)), stream::read_error);
    EXPECT_THROW(Read(patch32(good, casecount, 0x7FFFFFFF)), stream::read_error);
    // A count just one above the three stored cases is also refused: a fourth record would have to
    // come out of the bytes that follow the cases.
    EXPECT_THROW(Read(patch32(good, casecount, 4)), stream::read_error);

    // Variables whose records would exceed 50000 bytes.
    auto wide = NewDataSet();
    // 5001 reals pass the limit of 50000 once a real takes ten bytes: 50010.
    for (int i = 0; i < 5001; ++i) wide->variables->Add(tvariabele::Create("r", KindReal));
    stream::MemoryStream m;
    stream::WriteInt16(m, -4);
    stream::WriteUInt16(m, 1);
    stream::WriteInt32(m, wide->variables->Count());
    for (tvariabele& v : *wide->variables) v.WriteToStream(m);
    m.Seek(0);
    EXPECT_THROW(LoadDataSetStream(m), stream::read_error);
}

TEST(DataSetFile, AnOptionCountAboveAHundredReadsAsNoOptions) {
    auto ds = NewDataSet();
    tvariabele& a = ds->variables->Add(tvariabele::Create("many", KindAnswerSet));
    auto o = tmultipunt::Create();
    o->code = 'A';
    o->text = "the only option";
    a.options().Add(std::move(o));
    a.grouping->division = 7;
    ds->variables->Add(tvariabele::Create("after", KindInteger));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    h.intvalue = 42;
    Set(*ds, 1, AddCase(*ds), h);
    ds->comments = {"end"};

    // The count 101 in place of the one option, which is taken out: code, length, text.
    Bytes file = Write(*ds);
    const std::string text = "the only option";
    // Finds the option by its text, which occurs once in this file, instead of adding up the sizes
    // of everything before it.
    const auto at = std::search(file.begin(), file.end(), text.begin(), text.end());
    ASSERT_NE(at, file.end());
    // Steps back over the five bytes that precede the text and the one byte of the code, to the
    // start of the option. The option count is the four bytes before that, and the check below
    // makes sure of it.
    const auto record = at - 1 - 4 - 1;
    const auto count = record - 4;
    ASSERT_EQ(std::vector<uint8_t>(count, record), (std::vector<uint8_t>{1, 0, 0, 0}));
    file.erase(record, at + std::ptrdiff_t(text.size()));
    // The count was 1 with its other three bytes zero, so changing the low byte makes it 101. The
    // iterator count lies before the erased part and is still valid.
    file[size_t(count - file.begin())] = 101;

    auto back = Read(file);
    ASSERT_EQ(back->variables->Count(), 2);
    EXPECT_EQ(Var(*back, 0).options().Count(), 0);
    // The grouping is stored behind the options. Finding 7 here, and the next variable and case
    // intact below, proves that the reader took no option bytes for the count of 101.
    EXPECT_EQ(Var(*back, 0).grouping->division, 7);
    EXPECT_EQ(Var(*back, 1).name, "after");
    EXPECT_EQ(Text(*back, 1, 0), "42");
    EXPECT_EQ(back->comments, std::vector<std::string>{"end"});

    // More than a hundred options are written as the first hundred, so the file reads back.
    for (int i = 1; i < 101; ++i) {
        auto more = tmultipunt::Create();
        more->code = AnswerCodes[size_t(i % 63)];
        more->text = "option " + std::to_string(i);
        a.options().Add(std::move(more));
    }
    back = Read(Write(*ds));
    ASSERT_EQ(Var(*back, 0).options().Count(), 100);
    EXPECT_EQ(Var(*back, 0).options()[99].text, "option 99");
    EXPECT_EQ(Text(*back, 1, 0), "42");
}

TEST(DataSetFile, ASplitDataSetReadsBackWhole) {
    auto ds = Sample();
    ds->grouped = true;
    ds->firstgrouping = tindeling::CreateCopy(*Var(*ds, 4).grouping);
    // The grouping points at a variable of ds, as it does when a data set is really split. The
    // pointer must not reach the data set that is read back.
    ds->firstgrouping->variable = &Var(*ds, 4);
    const Bytes file = Write(*ds);
    auto back = Read(file);
    EXPECT_FALSE(back->grouped);
    EXPECT_EQ(back->firstgrouping, nullptr);
    EXPECT_EQ(back->secondgrouping, nullptr);
    EXPECT_EQ(back->cases->Count(), 3);
}

class DataSetFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number in the name keeps test processes that run at the same time out of
        // each other's folder. TearDown removes the folder with whatever a test left in it.
        dir = fs::temp_directory_path() / ("datasetfile_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static void Put(const std::string& path, const Bytes& b) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when Put returns. An existing file is emptied first.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    static Bytes Get(const std::string& path) { return stream::ReadWholeFile(path, size_t(64) << 20); }
    fs::path dir;
    // Collects the messages that the saving and opening functions show, so a test can read them.
    // The tests do not hand it over; it is enough that it exists. Each test gets a new fixture and
    // so starts with an empty list.
    common::trecordingsink sink;
};

TEST_F(DataSetFileOnDisk, SaveAsWritesTheCurrentLayoutAndSaysSo) {
    auto ds = Sample();
    ds->changed = true;
    const std::string path = Path("class.tbn");
    SaveDataSetAs(*ds, path);
    EXPECT_EQ(Get(path), Write(*ds));
    EXPECT_EQ(ds->name, "class.tbn");
    EXPECT_FALSE(ds->changed);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The two spaces after "file" belong to the expected text; the message for the old layout has
    // one.
    EXPECT_EQ(sink.messages[0].text, "The file  " + path + " is saved on disk");
    EXPECT_EQ(sink.messages[0].caption, "Information");
    EXPECT_EQ(sink.messages[0].buttons, common::mbOK);

    auto back = LoadDataSetFile(path);
    EXPECT_EQ(back->name, "class.tbn");
    // The path is kept in absolute, normalised form, while the name is the file name without its
    // folder.
    EXPECT_EQ(back->path, fs::absolute(path).lexically_normal().string());
    EXPECT_EQ(Write(*back), Write(*ds));
}

// Files larger than the reader's buffer: records and texts cross its borders.
TEST_F(DataSetFileOnDisk, LargeFiles) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("n", KindInteger));
    ds->variables->Add(tvariabele::Create("r", KindReal));
    ds->variables->Add(tvariabele::Create("t", KindText));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (int i = 0; i < 60000; ++i) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = i;
        Set(*ds, 0, c, h);
        h.realvalue = i / 8.0L;
        Set(*ds, 1, c, h);
        // One case in seven has no text, so the texts differ in number as well as in length, and
        // the borders of the buffer fall at varying places in a case.
        h.textvalue = i % 7 ? std::optional<std::string>("case " + std::to_string(i)) : std::nullopt;
        Set(*ds, 2, c, h);
    }
    const std::string current = Path("large.tbn"), old = Path("large_old.tbn");
    SaveDataSetAs(*ds, current);
    SaveDataSetFile(*ds, old);
    ASSERT_GT(fs::file_size(current), 1u << 20);  // more than one buffer
    for (const std::string& p : {current, old}) {
        auto back = LoadDataSetFile(p);
        ASSERT_EQ(back->cases->Count(), 60000) << p;
        // Both files lead to the same current bytes. That works for the old layout because names
        // and texts are short enough not to be cut and view3d still has its default.
        EXPECT_EQ(Write(*back), Write(*ds)) << p;
    }
    Bytes cut = Get(current);
    // Three bytes less takes away the stored word and the grouping mark from the closing five, so
    // the error comes after 60000 cases have been read.
    cut.resize(cut.size() - 3);
    Put(current, cut);
    EXPECT_THROW(LoadDataSetFile(current), stream::read_error);
}

TEST_F(DataSetFileOnDisk, ManyStretchesOfCasesOnOneProcessorAndOnAll) {
    // Enough cases for several stretches of the storage, which the reader prepares with a thread
    // of its own where another processor can run it and takes page by page where none can.
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("n", KindInteger));
    // The fifteen reals serve to widen the record, so that the same number of cases fills much
    // more storage. They are not set below; the text comes after them as variable 16.
    for (int i = 0; i < 15; ++i) ds->variables->Add(tvariabele::Create("r" + std::to_string(i), KindReal));
    ds->variables->Add(tvariabele::Create("t", KindText));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (int i = 0; i < 60000; ++i) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = i;
        Set(*ds, 0, c, h);
        h.textvalue = i % 5 ? std::optional<std::string>("pupil " + std::to_string(i)) : std::nullopt;
        Set(*ds, 16, c, h);
    }
    const std::string path = Path("many.tbn");
    SaveDataSetAs(*ds, path);
    const Bytes expected = Write(*ds);
    Bytes cut = Get(path);
    // Nine bytes follow the cases when there are no comments, and the last text, "pupil 59999"
    // with its closing zero, takes 12. Cutting 40 bytes therefore ends the file inside the last
    // record.
    cut.resize(cut.size() - 40);
    const std::string cutpath = Path("cut.tbn");
    Put(cutpath, cut);

    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the first processor this process is allowed to use. Processor 0 may be outside the
    // allowed set, and asking for it alone would then fail.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    // The 0 in the calls below means the calling thread, and threads it starts later inherit the
    // setting, so a helper thread of the reader is bound by it too. The full set comes last.
    for (const cpu_set_t* processors : {&one, &all}) {
        ASSERT_EQ(sched_setaffinity(0, sizeof *processors, processors), 0);
        auto back = LoadDataSetFile(path);
        ASSERT_EQ(back->cases->Count(), 60000);
        EXPECT_EQ(Write(*back), expected) << CPU_COUNT(processors);
        EXPECT_THROW(LoadDataSetFile(cutpath), stream::read_error) << CPU_COUNT(processors);
    }
    sched_setaffinity(0, sizeof all, &all);
}

TEST_F(DataSetFileOnDisk, TheOldExportKeepsNameAndPath) {
    auto ds = Sample();
    ds->name = "kept";
    ds->path = "/somewhere/kept.tbn";
    ds->changed = true;
    const std::string path = Path("old.tbn");
    SaveDataSetFile(*ds, path);
    EXPECT_EQ(Get(path), WriteOld(*ds));
    // Unlike SaveDataSetAs, this save leaves the data set tied to its former name and path, though
    // it does clear the changed flag.
    EXPECT_EQ(ds->name, "kept");
    EXPECT_EQ(ds->path, "/somewhere/kept.tbn");
    EXPECT_FALSE(ds->changed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file " + path + " is saved on disk");
    auto back = LoadDataSetFile(path);
    EXPECT_EQ(Var(*back, 0).name, "age");
}

TEST_F(DataSetFileOnDisk, AFailedSaveChangesNothing) {
    auto ds = Sample();
    ds->changed = true;
    const std::string path = Path("no such folder/class.tbn");
    EXPECT_THROW(SaveDataSetAs(*ds, path), stream::io_error);
    EXPECT_THROW(SaveDataSetFile(*ds, path), stream::io_error);
    EXPECT_TRUE(ds->changed);
    EXPECT_EQ(ds->name, "");
    EXPECT_TRUE(sink.messages.empty());
    // Saving over a file replaces it whole.
    const std::string there = Path("there.tbn");
    // The filler is unlike the new content, so bytes of the old file left behind would make the
    // comparison fail.
    Put(there, Bytes(5000, 0xAA));
    SaveDataSetAs(*ds, there);
    EXPECT_EQ(Get(there), Write(*ds));
}

// A save that fails after much of the file went out (a case that does not follow the layout, far
// down the list) leaves the old file whole and no temporary file beside it.
TEST_F(DataSetFileOnDisk, ASaveThatFailsHalfwayLeavesTheOldFile) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("r", KindReal));
    ds->variables->Add(tvariabele::Create("t", KindText));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    h.textvalue = "a text of some length";
    for (int i = 0; i < 100000; ++i) Set(*ds, 1, AddCase(*ds), h);
    // One byte more than the layout, placed after 100000 good cases. Their texts alone come to 2.1
    // million characters, so a good deal has been written before the save meets this case and
    // throws.
    ds->cases->Add(tpersoon::Create(ds->variables->recordsize + 1));
    ds->changed = true;
    const std::string there = Path("there.tbn");
    const Bytes before = Write(*Sample());
    for (bool old : {false, true}) {
        // Put back in each round, so that the second save is judged against a full old file too.
        Put(there, before);
        EXPECT_THROW(old ? SaveDataSetFile(*ds, there) : SaveDataSetAs(*ds, there), std::logic_error) << old;
        EXPECT_EQ(Get(there), before) << old;
        // Counts the entries in the folder: the old file and nothing else.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << old;
    }
    EXPECT_TRUE(ds->changed);
    EXPECT_EQ(ds->name, "");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DataSetFileOnDisk, UnreadableFilesAreReportedAndNothingIsReplaced) {
    const std::string damaged = Path("damaged.tbn");
    Bytes b = Write(*Sample());
    b.resize(b.size() / 2);
    Put(damaged, b);
    const std::string missing = Path("missing.tbn");

    EXPECT_THROW(LoadDataSetFile(missing), stream::io_error);
    EXPECT_THROW(LoadDataSetFile(damaged), stream::read_error);
    EXPECT_THROW(LoadDataSetFile(dir.string()), stream::io_error);
    // An empty path is not an error but gives a new, empty data set.
    EXPECT_EQ(LoadDataSetFile("")->variables->Count(), 0);

    for (const std::string& p : {missing, damaged}) {
        sink.messages.clear();
        // OpenDataSet turns the exceptions seen above into a null result and a single message. The
        // list is cleared before each call so that the count belongs to this file.
        EXPECT_EQ(OpenDataSet(p), nullptr);
        ASSERT_EQ(sink.messages.size(), 1u) << p;
        EXPECT_EQ(sink.messages[0].text, "The file " + p + " cannot be read");
        EXPECT_EQ(sink.messages[0].caption, "Mistake");
    }
    sink.messages.clear();
    const std::string good = Path("good.tbn");
    Put(good, Write(*Sample()));
    auto ds = OpenDataSet(good);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->cases->Count(), 3);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DataSetFileOnDisk, WebAddresses) {
    Put(Path("web.tbn"), Write(*Sample()));
    Bytes half = Write(*Sample());
    // Forty bytes end inside the fixed fields of the first variable: the header takes 8 and the
    // name "age" another 8, and 99 bytes of fields follow. The server delivers the file without
    // trouble, so the error must come from the reader.
    half.resize(40);
    Put(Path("half.tbn"), half);
    testsupport::HttpServer server(dir.string());

    auto ds = LoadDataSetUrl(server.Url("/files/web.tbn"));
    EXPECT_EQ(ds->name, "web.tbn");
    // For a web address the path is the address in full, and the name is its last part.
    EXPECT_EQ(ds->path, server.Url("/files/web.tbn"));
    EXPECT_EQ(ds->cases->Count(), 3);
    EXPECT_THROW(LoadDataSetUrl(server.Url("/status/404")), stream::io_error);
    EXPECT_THROW(LoadDataSetUrl(server.Url("/files/half.tbn")), stream::read_error);

    ASSERT_NE(OpenDataSet(server.Url("/files/web.tbn")), nullptr);
    for (const char* p : {"/status/404", "/files/half.tbn"}) {
        sink.messages.clear();
        EXPECT_EQ(OpenDataSet(server.Url(p)), nullptr) << p;
        ASSERT_EQ(sink.messages.size(), 1u) << p;
        EXPECT_EQ(sink.messages[0].text, "The file " + server.Url(p) + " cannot be read");
    }
}

// The seeds of the data-set reader's fuzz target: both layouts, texts, options and the grouping.
TEST(DataSetFile, FuzzSeeds) {
    auto ds = Sample();
    auto grouped = Sample();
    grouped->grouped = true;
    grouped->firstgrouping = tindeling::CreateCopy(*Var(*grouped, 0).grouping);
    // The bytes come straight from the writers, so a change to Sample() or to a layout changes
    // these seeds as well.
    const fuzzseeds::Seeds seeds = {
        {"seed-empty", Write(*NewDataSet())},
        {"seed-sample", Write(*ds)},
        {"seed-old", WriteOld(*ds)},
        {"seed-grouped", Write(*grouped)},
    };
    // Each seed must first be readable, so that the fuzz target starts from files that get through
    // the whole reader.
    for (const auto& [name, bytes] : seeds) EXPECT_NO_THROW(Read(bytes)) << name;
    fuzzseeds::WriteOrCheck("datasetfile", seeds);
}

}  // namespace datasetfile_test
}  // namespace stats
