#include "common/assignment/lesson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "common/messages/messages.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"

namespace {

namespace fs = std::filesystem;
using common::tles;
using common::tquestion;

// ---------------------------------------------------------------- a writer of tiny sets

struct Q {
    std::string doc{}, title{}, name{};
    int32_t colour = 0x00FFFFFF;
    bool check = true;
    int32_t wordcount = 0;  // as stored: 0 none, else 1 + the words
    std::vector<std::string> words{};
    int32_t right = 0;
    std::vector<Q> children{};
    uint8_t kind = 0;
};

void Text(stream::Stream& s, const std::string& t) {
    stream::WriteInt32(s, int32_t(t.size()));
    s.WriteBuffer(t.data(), t.size());
}

void WriteQ(stream::Stream& s, const Q& q) {
    stream::WriteByte(s, q.kind);
    Text(s, q.doc);
    Text(s, q.title);
    stream::WriteInt32(s, q.colour);
    stream::WriteBool(s, q.check);
    stream::WriteInt32(s, q.wordcount);
    for (const auto& w : q.words) Text(s, w);
    Text(s, q.name);
    stream::WriteInt32(s, int32_t(q.children.size()));
    stream::WriteInt32(s, q.right);
    for (const auto& c : q.children) WriteQ(s, c);
}

struct Tail {
    int32_t minimum = 40;   // the value after the repeated 13th layout value
    int32_t layout13 = 13;  // the repeated value
    uint8_t finalbyte = 7;
};

std::vector<uint8_t> SetBytes(int32_t version, const Q& root, Tail tail = {}) {
    stream::MemoryStream s;
    stream::WriteInt32(s, version);
    WriteQ(s, root);
    for (int f = 0; f < 2; ++f) {
        Text(s, f == 0 ? "Arial" : "Times New Roman");
        stream::WriteInt32(s, f == 0 ? 1 : 6);
        stream::WriteInt32(s, -11 - f);
        stream::WriteInt32(s, f);
        stream::WriteInt32(s, 0x0000FF + f);
    }
    for (int32_t i = 1; i <= 13; ++i) stream::WriteInt32(s, 100 + i);
    stream::WriteByte(s, 9);
    for (int32_t i = 1; i <= 3; ++i) stream::WriteInt32(s, 200 + i);
    stream::WriteInt32(s, tail.layout13);
    stream::WriteInt32(s, tail.minimum);
    stream::WriteInt32(s, 300);
    if (version >= 11) stream::WriteByte(s, tail.finalbyte);
    return s.Bytes();
}

// Root -> A (with A1, A2), B: the list is A, A1, A2, B.
Q Tree(int32_t right = 4) {
    Q a1{.doc = "page A1", .title = "", .name = "A1"};
    Q a2{.doc = "page A2", .title = "Second", .name = "A2", .right = right};
    Q a{.doc = "page A", .title = "First part", .name = "A", .wordcount = 3, .words = {"mean", "median"},
        .right = right, .children = {a1, a2}, .kind = 2};
    Q b{.doc = std::string("RVF\0b", 5), .title = "", .name = "B", .check = false, .wordcount = 1};
    return Q{.doc = "root page", .title = "", .name = "whatever", .right = right, .children = {a, b}};
}

std::unique_ptr<common::tles> Read(const std::vector<uint8_t>& bytes) {
    auto set = std::make_unique<common::tles>();
    stream::MemoryStream m(bytes);
    set->ReadFromStream(m);
    set->CollectQuestions();
    return set;
}

std::string Doc(const common::tRVF& d) { return std::string(d.Bytes().begin(), d.Bytes().end()); }

std::vector<std::string> Names(const common::tles& set) {
    std::vector<std::string> n;
    for (const auto* q : set.questions) n.push_back(q->name);
    return n;
}

// A folder of this test process, removed at the end.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("lesson_test_" + std::to_string(getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(path / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return (path / name).string();
    }
};

// ---------------------------------------------------------------- reading

TEST(LessonReader, ReadsTheTreeFontsAndLayoutValues) {
    const auto set = Read(SetBytes(11, Tree()));
    ASSERT_TRUE(set->root);
    EXPECT_EQ(set->root->name, "Startvraag");
    EXPECT_EQ(set->version, 11);
    // The root is not in the list; each question comes before its children.
    EXPECT_EQ(Names(*set), (std::vector<std::string>{"A", "A1", "A2", "B"}));
    EXPECT_TRUE(set->Playable());

    const common::tquestion& a = *set->questions[0];
    EXPECT_EQ(a.kind, 2);
    EXPECT_EQ(Doc(a.text), "page A");
    EXPECT_EQ(Doc(a.initialtext), "page A");
    EXPECT_EQ(a.title, "First part");
    EXPECT_EQ(a.colour, 0x00FFFFFF);
    EXPECT_TRUE(a.checkallowed);
    ASSERT_TRUE(a.extrawords);
    EXPECT_EQ(*a.extrawords, (std::vector<std::string>{"mean", "median"}));
    EXPECT_EQ(a.answercount, 4);
    EXPECT_EQ(a.rightcount, 0);  // the stored count is kept apart from the checks' counts
    EXPECT_EQ(a.wrongcount, 0);
    EXPECT_TRUE(a.answers.empty());
    EXPECT_TRUE(a.fresh);
    EXPECT_FALSE(a.visited);
    EXPECT_FALSE(a.checked);

    // An empty title shows the name; a word count of 1 is an empty list, 0 none.
    EXPECT_EQ(set->questions[1]->title, "A1");
    EXPECT_EQ(set->questions[2]->title, "Second");
    const common::tquestion& b = *set->questions[3];
    EXPECT_EQ(b.title, "B");
    EXPECT_FALSE(b.checkallowed);
    ASSERT_TRUE(b.extrawords);
    EXPECT_TRUE(b.extrawords->empty());
    EXPECT_EQ(Doc(b.text), std::string("RVF\0b", 5));
    EXPECT_FALSE(set->questions[1]->extrawords);

    EXPECT_EQ(set->controlfont, (common::tlesfont{"Arial", 1, -11, 0, 0x0000FF}));
    EXPECT_EQ(set->treefont, (common::tlesfont{"Times New Roman", 6, -12, 1, 0x000100}));
    EXPECT_EQ(set->titlecolour, 101);
    EXPECT_EQ(set->controlcolour, 102);
    EXPECT_EQ(set->sizes[0], (common::tcontrolsize{103, 104}));
    EXPECT_EQ(set->sizes[4], (common::tcontrolsize{111, 112}));
    EXPECT_EQ(set->pagecolour, 13);  // the repeated value replaces the first
    EXPECT_EQ(set->wholesetcheck, 9);
    EXPECT_EQ(set->checkablepages, 201);
    EXPECT_EQ(set->titlesize, 202);
    EXPECT_EQ(set->reserved, 203);
    EXPECT_EQ(set->treewidth, 40);
    EXPECT_EQ(set->panelcolour, 300);
    EXPECT_EQ(set->showcontents, 7);
    EXPECT_EQ(set->rightitems, 0);
    EXPECT_EQ(set->wrongitems, 0);
}

TEST(LessonReader, OlderVersions) {
    struct Case { int32_t version; int32_t right; uint8_t finalbyte; } cases[] = {
        {8, 0, 1},   // the right count is in the file but reads as 0
        {9, 4, 1},
        {10, 4, 1},  // no final byte before version 11: the file ends after the last value
        {11, 4, 7},
    };
    for (const auto& c : cases) {
        const auto bytes = SetBytes(c.version, Tree(4));
        auto set = std::make_unique<common::tles>();
        stream::MemoryStream m(bytes);
        set->ReadFromStream(m);
        set->CollectQuestions();
        EXPECT_EQ(m.Remaining(), 0) << c.version;
        EXPECT_EQ(set->root->answercount, c.right) << c.version;
        for (const auto* q : set->questions) {
            const bool stored = q->name == "A" || q->name == "A2";  // Tree() gives these 4
            EXPECT_EQ(q->answercount, stored ? c.right : 0) << c.version << q->name;
        }
        EXPECT_EQ(set->showcontents, c.finalbyte) << c.version;
    }
}

TEST(LessonReader, SmallLayoutValueBecomes185) {
    for (auto [stored, kept] : {std::pair{9, 185}, {-3, 185}, {10, 10}, {500, 500}}) {
        EXPECT_EQ(Read(SetBytes(11, Tree(), Tail{.minimum = stored}))->treewidth, kept) << stored;
    }
}

TEST(LessonReader, RootWithoutChildrenGivesAnEmptyList) {
    const auto set = Read(SetBytes(11, Q{.doc = "only", .name = "x"}));
    ASSERT_TRUE(set->root);
    EXPECT_TRUE(set->questions.empty());
    EXPECT_FALSE(set->Playable());
}

TEST(LessonReader, NewerVersionShowsTheWarningAndLoadsNothing) {
    TempFolder tmp;
    const std::string path = tmp.Write("new.les", SetBytes(12, Tree()));
    common::trecordingsink sink;
    const auto set = common::tles::CreateFromFile(path);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "This file has been make with a newer version of Quizplay. \r\nThe file cannot be loaded.");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].buttons, common::mbOK);
    EXPECT_EQ(set->root, nullptr);
    EXPECT_TRUE(set->questions.empty());
    EXPECT_FALSE(set->Playable());
    EXPECT_EQ(set->filename, path);
}

// Every stored length and count is checked against the bytes left: each of these is refused
// before anything is allocated for it.
TEST(LessonReader, DamagedCountsAndLengthsAreRefused) {
    const auto good = SetBytes(11, Tree());
    auto patched = [&](size_t at, int32_t v) {
        auto b = good;
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        return b;
    };
    // Offsets in the root record: version 4, kind 1, document length at 5.
    const size_t doclen = 5;
    const size_t titlelen = doclen + 4 + 9;      // "root page"
    const size_t wordcount = titlelen + 4 + 4 + 1;
    const size_t namelen = wordcount + 4;
    const size_t childcount = namelen + 4 + 8;   // "whatever"
    struct Case { const char* what; std::vector<uint8_t> bytes; } cases[] = {
        {"document length", patched(doclen, 0x7FFFFFFF)},
        {"title length", patched(titlelen, 1 << 30)},
        {"word count", patched(wordcount, 0x7FFFFFFF)},
        {"negative word count", patched(wordcount, -2)},
        {"name length", patched(namelen, 100000)},
        {"child count", patched(childcount, 0x7FFFFFFF)},
        {"negative child count", patched(childcount, -1)},
    };
    for (const auto& c : cases) {
        common::tles set;
        stream::MemoryStream m(c.bytes);
        EXPECT_THROW(set.ReadFromStream(m), stream::read_error) << c.what;
        EXPECT_EQ(set.root, nullptr) << c.what;
    }
}

TEST(LessonReader, VersionsBelowOneAreDamage) {
    auto set = Read(SetBytes(11, Q{.name = "old", .children = {Q{.name = "kept"}}}));
    for (int32_t v : {0, -1, int32_t(0x80000000)}) {
        stream::MemoryStream m(SetBytes(v, Tree()));
        EXPECT_THROW(set->ReadFromStream(m), stream::read_error) << v;
    }
    EXPECT_EQ(Names(*set), (std::vector<std::string>{"kept"}));
    EXPECT_NO_THROW(Read(SetBytes(1, Tree())));
}

TEST(LessonReader, EveryTruncationIsRefusedAndKeepsWhatWasThere) {
    const auto good = SetBytes(11, Tree());
    auto set = Read(SetBytes(11, Q{.name = "old", .children = {Q{.name = "kept"}}}));
    for (size_t n = 0; n < good.size(); ++n) {
        stream::MemoryStream m(std::vector<uint8_t>(good.begin(), good.begin() + long(n)));
        EXPECT_THROW(set->ReadFromStream(m), stream::read_error) << n;
    }
    // Nothing half-read replaced the set it had.
    EXPECT_EQ(set->root->children[0]->name, "kept");
    EXPECT_EQ(set->showcontents, 7);
    EXPECT_EQ(Names(*set), (std::vector<std::string>{"kept"}));
}

TEST(LessonReader, DeepNestingIsRefused) {
    Q q{.name = "leaf"};
    for (int i = 0; i < 1100; ++i) {
        Q up{.name = "level"};
        up.children.push_back(std::move(q));
        q = std::move(up);
    }
    common::tles set;
    stream::MemoryStream m(SetBytes(11, q));
    EXPECT_THROW(set.ReadFromStream(m), stream::read_error);
}

TEST(LessonFile, NameFolderAndMessages) {
    TempFolder tmp;
    {
        const std::string path = tmp.Write("set.les", SetBytes(11, Tree()));
        common::trecordingsink sink;
        const auto set = common::tles::CreateFromFile(path);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(set->filename, path);
        EXPECT_EQ(set->folder, tmp.path.string() + "/");
        EXPECT_EQ(Names(*set), (std::vector<std::string>{"A", "A1", "A2", "B"}));
    }
    {
        auto bytes = SetBytes(11, Tree());
        bytes.resize(bytes.size() - 3);
        const std::string path = tmp.Write("cut.les", bytes);
        common::trecordingsink sink;
        const auto set = common::tles::CreateFromFile(path);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + path + " cannot be read");
        EXPECT_EQ(sink.messages[0].kind, common::mtError);
        EXPECT_EQ(set->root, nullptr);
        EXPECT_TRUE(set->questions.empty());
    }
    EXPECT_THROW(common::tles::CreateFromFile((tmp.path / "absent.les").string()), stream::io_error);
}

TEST(LessonFile, FromAnAddress) {
    TempFolder tmp;
    tmp.Write("web.les", SetBytes(10, Tree()));
    testsupport::HttpServer server(tmp.path.string());
    common::trecordingsink sink;
    const auto set = common::tles::CreateFromUrl(server.Url("/files/web.les"), "/program/");
    EXPECT_EQ(Names(*set), (std::vector<std::string>{"A", "A1", "A2", "B"}));
    EXPECT_EQ(set->folder, "/program/");
    EXPECT_TRUE(set->filename.empty());
    // A failed download reads nothing, and says nothing.
    const auto none = common::tles::CreateFromUrl(server.Url("/files/missing.les"), "/program/");
    EXPECT_EQ(none->root, nullptr);
    EXPECT_TRUE(none->questions.empty());
    EXPECT_TRUE(sink.messages.empty());
}

// ---------------------------------------------------------------- playing

TEST(LessonPlay, CollectAndResetStartAgain) {
    auto set = Read(SetBytes(11, Tree()));
    common::tquestion& a = *set->questions[0];
    a.text.Clear();
    a.text.Write("learner's page", 14);
    a.checked = true;
    a.fresh = false;
    a.visited = true;
    set->questions[3]->visited = true;
    set->rightitems = 5;
    set->wrongitems = 2;

    set->CollectQuestions();
    EXPECT_EQ(set->questions.size(), 4u);
    EXPECT_TRUE(a.fresh);
    EXPECT_FALSE(a.visited);
    EXPECT_FALSE(set->questions[3]->visited);
    EXPECT_EQ(set->rightitems, 0);
    EXPECT_EQ(set->wrongitems, 0);
    EXPECT_EQ(Doc(a.text), "learner's page");  // collecting leaves the texts alone

    a.fresh = false;
    a.visited = true;
    a.ResetAnswer();
    EXPECT_EQ(Doc(a.text), "page A");
    EXPECT_EQ(a.text.Position(), 0);
    EXPECT_FALSE(a.checked);
    EXPECT_TRUE(a.fresh);
    EXPECT_FALSE(a.visited);
    // The copy is a copy: the learner's changes never reach the initial text.
    a.text.Write("x", 1);
    EXPECT_EQ(Doc(a.initialtext), "page A");
}

TEST(AnswerTextToReal, BothDecimalSignsTrailingSignsAndBlanks) {
    struct Case { const char* text; bool ok; rtl::extended value; } cases[] = {
        {"3,5", true, 3.5L},  {"3.5", true, 3.5L},  {"12-", true, -12},  {"4.", true, 4},
        {"4,", true, 4},      {"1 000", true, 1000}, {" -2,25 ", true, -2.25L}, {"1.5,", true, 1.5L}, {"1.5.5", false, 0},
        {"", false, 0},       {"   ", false, 0},     {"-", false, 0},    {"abc", false, 0},
        {".", false, 0},      {"1e3", true, 1000},
    };
    const char saved = rtl::DecimalSeparator();
    for (char sep : {'.', ','}) {
        rtl::SetDecimalSeparator(sep);
        for (const auto& c : cases) {
            rtl::extended v = 0;
            EXPECT_EQ(common::AnswerTextToReal(c.text, v), c.ok) << c.text << " with " << sep;
            EXPECT_EQ(v, c.ok ? c.value : common::NoAnswerNumber) << c.text << " with " << sep;
        }
    }
    rtl::SetDecimalSeparator(saved);
}

struct FakeControl : common::tanswercontrol {
    tkind kind;
    std::string text, hint;
    int32_t index = -1;
    FakeControl(tkind k, std::string t, std::string h = "", int32_t i = -1) : kind(k), text(std::move(t)), hint(std::move(h)), index(i) {}
    tkind Kind() const override { return kind; }
    std::string Text() const override { return text; }
    std::string Hint() const override { return hint; }
    int32_t ItemIndex() const override { return index; }
};

TEST(LessonPlay, CheckAnswersByKindOfControl) {
    using K = common::tanswercontrol::tkind;
    struct Case {
        const char* what;
        FakeControl control;
        std::vector<std::string> accepted;
        std::string rightword;
        int32_t rightindex;
        bool right, complete;
    } cases[] = {
        {"text exact", {K::Edit, "mean"}, {"median", "mean"}, "", 0, true, true},
        {"text differs in case", {K::Edit, "Mean"}, {"mean"}, "", 0, false, true},
        {"text upper case", {K::Edit, "Mean", "2"}, {"MEAN"}, "", 0, true, true},
        {"text without blanks", {K::Edit, " me an ", "1"}, {"mean"}, "", 0, true, true},
        {"both flags", {K::Edit, "m ean", "3"}, {"MEAN"}, "", 0, true, true},
        {"empty text", {K::Edit, ""}, {"mean"}, "", 0, false, false},
        {"blanks only, no blanks flag", {K::Edit, "  ", "1"}, {"x"}, "", 0, false, false},
        {"number", {K::Edit, "3,50", "4"}, {"7", "3.5"}, "", 0, true, true},
        {"number negative", {K::Edit, "12-", "5"}, {"-12"}, "", 0, true, true},
        {"number wrong", {K::Edit, "3.6", "4"}, {"3.5"}, "", 0, false, true},
        {"number empty is wrong, not incomplete", {K::Edit, "", "4"}, {"3.5"}, "", 0, false, true},
        {"number unreadable", {K::Edit, "three", "4"}, {"3"}, "", 0, false, true},
        {"choice right", {K::ChoiceList, "", "", 2}, {}, "", 2, true, true},
        {"choice wrong", {K::ChoiceList, "", "", 1}, {}, "", 2, false, true},
        {"choice none", {K::ChoiceList, "", "", -1}, {}, "", 2, false, false},
        {"word right", {K::WordLabel, "median"}, {}, "median", 0, true, true},
        {"word wrong", {K::WordLabel, "mode"}, {}, "median", 0, false, true},
        {"word empty", {K::WordLabel, ""}, {}, "median", 0, false, false},
    };
    const char saved = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
    for (auto& c : cases) {
        common::tquestion q;
        q.answers.push_back({.rightword = c.rightword, .accepted = c.accepted, .rightindex = c.rightindex, .control = &c.control});
        q.CheckAnswers();
        EXPECT_EQ(q.answers[0].right, c.right) << c.what;
        EXPECT_EQ(q.allright, c.right) << c.what;
        EXPECT_EQ(q.complete, c.complete) << c.what;
        EXPECT_EQ(q.rightcount, c.right ? 1 : 0) << c.what;
        EXPECT_EQ(q.wrongcount, c.right ? 0 : 1) << c.what;
        if (c.control.kind == K::WordLabel) {
            EXPECT_EQ(q.answers[0].givenword, c.control.text) << c.what;
        }
    }
    rtl::SetDecimalSeparator(saved);

    // Several answers: the counts add up, one wrong answer clears all right.
    FakeControl e1(K::Edit, "a"), e2(K::Edit, "b"), w(K::WordLabel, "c");
    common::tquestion q;
    q.answers = {{.accepted = {"a"}, .control = &e1}, {.accepted = {"a"}, .control = &e2}, {.rightword = "c", .control = &w}};
    q.CheckAnswers();
    EXPECT_EQ(q.rightcount, 2);
    EXPECT_EQ(q.wrongcount, 1);
    EXPECT_FALSE(q.allright);
    EXPECT_TRUE(q.complete);
}

TEST(LessonPlay, NormalisedAnswers) {
    EXPECT_EQ(common::AnswerFlags(""), 0);
    EXPECT_EQ(common::AnswerFlags(" 3 "), 3);
    EXPECT_EQ(common::AnswerFlags("x"), 0);
    EXPECT_EQ(common::NormaliseAnswerText("a b\xe9", 0), "a b\xe9");
    EXPECT_EQ(common::NormaliseAnswerText("a b\xe9", 1), "ab\xe9");
    EXPECT_EQ(common::NormaliseAnswerText("a b\xe9", 2), "A B\xc9");
    EXPECT_EQ(common::NormaliseAnswerText("a b\xe9", 3), "AB\xc9");
    EXPECT_EQ(common::NormaliseAnswerText("a b", 4), "a b");
}

// The fuzz target's seed corpus is made here from the writer above.
TEST(LessonReader, FuzzSeeds) {
    fuzzseeds::WriteOrCheck("lesson", {
        {"seed_v11_tree", SetBytes(11, Tree())},
        {"seed_v8_tree", SetBytes(8, Tree())},
        {"seed_v10_root_only", SetBytes(10, Q{.doc = "p", .name = "r", .wordcount = 2, .words = {"w"}})},
        {"seed_v12_newer", SetBytes(12, Tree())},
        {"seed_v0_damaged", SetBytes(0, Tree())},
    });
}

}  // namespace
