// The question program's sets: what a file keeps, the hand-made and older files, refusals that
// keep the set in hand, the sets it starts with, and the answer helpers of its checks.
#include "questions/model/questionset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace {

namespace fs = std::filesystem;
using questions::tles;
using questions::tquestion;

// The process id in the name keeps test runs going on at the same time apart. The destructor
// removes the folder with its contents, also when an ASSERT leaves the test early.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("questionset_test_" + std::to_string(getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before its path is returned.
        std::ofstream(path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return (path / name).string();
    }
    std::string Path(const std::string& name) const { return (path / name).string(); }
};

// Flattens the tree depth first, each level adding two spaces in front: a child of q stands plain,
// a grandchild as "  Vraag 1". The title of q itself is left out.
std::vector<std::string> Labels(const tquestion& q)
{
    std::vector<std::string> l;
    for (const auto& c : q.children) {
        l.push_back(c->title);
        for (const auto& s : Labels(*c))
            l.push_back("  " + s);
    }
    return l;
}

// A set in which every stored field differs from its default.
std::unique_ptr<tles> RichSet()
{
    auto set = tles::CreateDefault();
    auto& top = set->root->children;
    tquestion& vragen = *top[1];
    vragen.name = "Hoofdstuk";
    vragen.colour = 0x123456;
    vragen.checkallowed = true;
    vragen.answercount = 3;
    vragen.kind = 7;
    // The byte \xe9 alone is not valid UTF-8, so the round trip also shows that words are kept
    // byte for byte.
    vragen.extrawords = std::vector<std::string>{"gemiddelde", "mediaan \xe9"};
    // The zero in the middle would cut the text short if it were handled as a C string.
    vragen.text = common::tRVF(std::vector<uint8_t>{'R', 'V', 0, 'F'});
    // The second page keeps no list at all, so one set holds both cases that a reader has to tell
    // apart.
    vragen.children[0]->extrawords = std::vector<std::string>{};  // an empty list, not none
    set->controlfont = {"Times New Roman", 5, -13, 2, 0x0000FF};
    set->treefont = {"Courier", 8, 12, 1, 0x00FF00};
    set->titlecolour = 1;
    set->controlcolour = 2;
    // Gives {10, 20} up to {14, 24}, so two sizes swapped in the file would show.
    for (int i = 0; i < 5; ++i)
        set->sizes[size_t(i)] = {10 + i, 20 + i};
    set->pagecolour = 3;
    set->wholesetcheck = 0;
    set->checkablepages = 4;
    set->titlesize = 5;
    set->reserved = 6;
    set->treewidth = 250;
    set->panelcolour = 7;
    set->showcontents = 0;
    return set;
}

std::vector<uint8_t> Bytes(const tles& set)
{
    stream::MemoryStream m;
    set.WriteToStream(m);
    return m.Bytes();
}

// Reads a set and also expects that no byte is left over. A reader that loses its place in an
// altered file is thus noticed even where the fields checked later look right.
std::unique_ptr<tles> FromBytes(std::vector<uint8_t> bytes)
{
    auto set = std::make_unique<tles>();
    stream::MemoryStream m(std::move(bytes));
    set->ReadFromStream(m);
    EXPECT_EQ(m.Remaining(), 0);
    return set;
}

// Overwrites four bytes in place, low byte first, so the length stays the same: 10 becomes 0A 00
// 00 00. The four bytes from at on must already exist in b.
void PutInt32(std::vector<uint8_t>& b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

TEST(QuestionSetFile, AWrittenSetReadsBackWithItsStoredFieldsAndZeroRunTimeFields)
{
    TempFolder tmp;
    auto set = RichSet();
    // Run-time fields are never written.
    tquestion& v1 = *set->root->children[1]->children[0];
    // Values other than zero are needed here: the zeros expected after reading then show that
    // these fields did not travel through the file.
    v1.rightcount = 5;
    v1.wrongcount = 6;
    v1.checked = v1.complete = v1.allright = v1.visited = true;
    set->rightitems = 9;
    set->setchecked = true;
    const std::string path = tmp.Path("set.les");
    questions::WriteLesson(*set, path);
    EXPECT_EQ(set->filename, path);
    EXPECT_EQ(set->folder, tmp.path.string() + "/");

    const auto back = questions::ReadLesson(path);
    EXPECT_TRUE(common::SameStoredLesson(*set, *back));
    EXPECT_EQ(back->filename, path);
    EXPECT_EQ(back->folder, tmp.path.string() + "/");
    EXPECT_EQ(Labels(*back->root),
              (std::vector<std::string>{"Opening", "Vragen", "  Vraag 1", "  Vraag 2", "  Vraag 3", "Afsluiting"}));
    // From here the fields are compared with literal values, which does not depend on what
    // SameStoredLesson takes into account.
    const tquestion& vragen = *back->root->children[1];
    EXPECT_EQ(vragen.name, "Hoofdstuk");
    EXPECT_EQ(vragen.kind, 7);
    EXPECT_EQ(vragen.answercount, 3);
    EXPECT_EQ(*vragen.extrawords, (std::vector<std::string>{"gemiddelde", "mediaan \xe9"}));
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(vragen.children[0]->extrawords);
    EXPECT_TRUE(vragen.children[0]->extrawords->empty());
    EXPECT_FALSE(vragen.children[1]->extrawords);
    EXPECT_EQ(back->treefont, (common::tlesfont{"Courier", 8, 12, 1, 0x00FF00}));
    EXPECT_EQ(back->showcontents, 0);
    EXPECT_EQ(back->root->name, common::RootQuestionName);
    const tquestion& b1 = *back->root->children[1]->children[0];
    EXPECT_EQ(b1.rightcount, 0);
    EXPECT_EQ(b1.wrongcount, 0);
    EXPECT_FALSE(b1.checked || b1.complete || b1.allright || b1.visited);
    EXPECT_EQ(back->rightitems, 0);
    EXPECT_FALSE(back->setchecked);

    // The distractor counts as stored: 0 for none, 1 for an empty list.
    const auto bytes = Bytes(*tles::CreateNew());
    auto one = tles::CreateNew();
    one->root->children[0]->extrawords = std::vector<std::string>{};
    EXPECT_EQ(Bytes(*one).size(), bytes.size());  // the same length, a different count
    EXPECT_NE(Bytes(*one), bytes);
}

TEST(QuestionSetFile, HandMadeAndOlderFiles)
{
    auto set = RichSet();
    set->root->children[0]->title.clear();  // an empty label shows the heading
    set->root->children[0]->name = "Welkom";
    // Too narrow to be kept: the reader is expected to give 185 instead, while the 250 of RichSet
    // comes back as written in the test above.
    set->treewidth = 5;
    const auto good = Bytes(*set);

    {  // two page colours: the later counts
        auto b = good;
        // Changes the earlier of the two page colours, which starts 30 bytes before the end. The
        // result must still be the 3 that RichSet stored in the later one.
        PutInt32(b, b.size() - 30, 0x111111);
        const auto r = FromBytes(b);
        EXPECT_EQ(r->pagecolour, 3);
        EXPECT_EQ(r->treewidth, 185);
        EXPECT_EQ(r->root->children[0]->title, "Welkom");
        EXPECT_EQ(r->root->children[1]->answercount, 3);
    }
    {  // version 10: no last byte, the contents tree shown
        auto b = good;
        b.pop_back();
        // The version is the first number of the file. RichSet stores showcontents as 0, so the 1
        // expected below comes from the reader and not from the bytes.
        PutInt32(b, 0, 10);
        const auto r = FromBytes(b);
        EXPECT_EQ(r->showcontents, 1);
        EXPECT_EQ(Labels(*r->root).size(), 6u);
    }
    {  // version 8: the answer counts read as 0
        auto b = good;
        b.pop_back();
        PutInt32(b, 0, 8);
        // The stored count of 3 is still among the bytes. The reader has to pass over it and give
        // 0, and the leftover check in FromBytes shows that it stays in step.
        EXPECT_EQ(FromBytes(b)->root->children[1]->answercount, 0);
    }
}

TEST(QuestionSetFile, RefusedFilesKeepTheSetInHand)
{
    TempFolder tmp;
    auto newer = Bytes(*RichSet());
    PutInt32(newer, 0, 12);
    auto cut = Bytes(*RichSet());
    // The version at the front survives the cut, so this file must be refused as unreadable and
    // not as newer.
    cut.resize(cut.size() / 2);
    const std::string newerpath = tmp.Write("newer.les", newer);
    const std::string cutpath = tmp.Write("cut.les", cut);
    const std::string missing = tmp.Path("missing.les");
    struct Case {
        std::string path, message;
    } cases[] = {
        {newerpath, "Dit bestand is aangemaakt met latere versie van Quizspeler\rKan bestand niet laden."},
        {cutpath, "Kan bestand " + cutpath + " niet laden."},
        {missing, "Kan bestand " + missing + " niet laden."},
    };
    for (const auto& c : cases) {
        {  // a set in hand stays
            // A new sink in each block starts without messages, so the count of one below belongs
            // to this call alone.
            common::trecordingsink sink;
            auto current = RichSet();
            // Comparing addresses shows that the very same object stays in hand, which an equal
            // copy would not.
            tles* before = current.get();
            EXPECT_FALSE(questions::OpenLesson(current, c.path));
            EXPECT_EQ(current.get(), before) << c.path;
            ASSERT_EQ(sink.messages.size(), 1u) << c.path;
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
        }
        {  // none in hand: the default set, without a file name
            common::trecordingsink sink;
            std::unique_ptr<tles> current;
            EXPECT_FALSE(questions::OpenLesson(current, c.path));
            ASSERT_TRUE(current);
            EXPECT_TRUE(common::SameStoredLesson(*current, *tles::CreateDefault()));
            // The path that failed must not stick to the default set that takes its place.
            EXPECT_TRUE(current->filename.empty());
            EXPECT_EQ(sink.messages.size(), 1u);
        }
    }
}

TEST(QuestionSetFile, TheSetTheProgramStartsWith)
{
    TempFolder tmp;
    auto a = RichSet();
    a->root->children[0]->title = "from A";
    auto b = RichSet();
    b->root->children[0]->title = "from B";
    // B is written before A, so getting A below shows that the name decides and not the order of
    // writing.
    questions::WriteLesson(*b, tmp.Path("BeginB.les"));
    questions::WriteLesson(*a, tmp.Path("BeginA.les"));
    questions::WriteLesson(*b, tmp.Path("other.les"));
    common::trecordingsink sink;

    // The folder alone would give "from A", so "from B" shows that the argument goes first.
    EXPECT_EQ(questions::StartLesson({tmp.Path("other.les")}, tmp.path.string())->root->children[0]->title, "from B");
    EXPECT_EQ(questions::StartLesson({}, tmp.path.string())->root->children[0]->title, "from A");
    EXPECT_TRUE(sink.messages.empty());

    // A named set that cannot be read: its name in the message, and the default set.
    const auto bad = questions::StartLesson({tmp.Path("nothere.les")}, tmp.path.string());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("nothere.les"), std::string::npos);
    // Both Begin files are still in the folder here: a failed argument leads to the default set
    // and not on to one of them.
    EXPECT_TRUE(common::SameStoredLesson(*bad, *tles::CreateDefault()));

    // What remains is "other.les", a good set whose name does not start with "Begin", so it must
    // be passed over.
    fs::remove(tmp.path / "BeginA.les");
    fs::remove(tmp.path / "BeginB.les");
    EXPECT_TRUE(common::SameStoredLesson(*questions::StartLesson({}, tmp.path.string()), *tles::CreateDefault()));
}

TEST(QuestionSetModel, NewAndDefaultSetsCopiesAndCounts)
{
    auto fresh = tles::CreateNew();
    EXPECT_EQ(Labels(*fresh->root), (std::vector<std::string>{"Opening", "Afsluiting"}));
    auto set = tles::CreateDefault();
    EXPECT_EQ(Labels(*set->root),
              (std::vector<std::string>{"Opening", "Vragen", "  Vraag 1", "  Vraag 2", "  Vraag 3", "Afsluiting"}));
    const tquestion& page = *set->root->children[1]->children[2];
    EXPECT_EQ(page.kind, 3);
    EXPECT_EQ(page.colour, 0xCEFFFF);
    EXPECT_FALSE(page.checkallowed);
    EXPECT_FALSE(page.extrawords);
    EXPECT_EQ(set->root->name, "Startvraag");
    EXPECT_EQ(set->wholesetcheck, 1);
    EXPECT_EQ(set->treewidth, 118);
    EXPECT_EQ(set->panelcolour, 0xD8D8D8);
    EXPECT_EQ(set->sizes[4], (common::tcontrolsize{100, 40}));
    EXPECT_EQ(set->reserved, 28);

    auto rich = RichSet();
    // With these two lines the flag has been set on three questions: the root, "Vragen" (in
    // RichSet) and "Afsluiting". The expected count is 3.
    rich->root->checkallowed = true;
    rich->root->children[2]->checkallowed = true;
    EXPECT_EQ(questions::NumberQuestions(*rich), 3);

    tquestion& vragen = *rich->root->children[1];
    // Three kinds of state to tell apart in a copy: active is expected to be carried over, while
    // checked and the answers start afresh.
    vragen.active = true;
    vragen.checked = true;
    vragen.answers.emplace_back();
    const auto flat = tquestion::CreateCopy(vragen, false);
    const auto deep = tquestion::CreateCopy(vragen, true);
    EXPECT_TRUE(flat->children.empty());
    EXPECT_TRUE(common::SameStoredQuestion(vragen, *deep));
    EXPECT_TRUE(deep->active);
    EXPECT_FALSE(deep->checked);
    EXPECT_TRUE(deep->answers.empty());
    EXPECT_EQ(deep->text.Bytes(), vragen.text.Bytes());
}

TEST(QuestionSetModel, AnswerTextsAndLines)
{
    struct Case {
        const char* text;
        bool ok;
        // Point and comma both count as the decimal sign, inner spaces are ignored, and a minus
        // may stand behind the number, so "3-" is -3. Text that is no number, the empty one
        // included, gives false and the value 1e100.
        rtl::extended value;
    } cases[] = {
        {"2,5", true, 2.5L}, {" 2 . 5 ", true, 2.5L}, {"2.5", true, 2.5L}, {"3-", true, -3},
        {"4,", true, 4},     {"4.", true, 4},         {"", false, 1e100L}, {"abc", false, 1e100L},
        {",5", true, 0.5L},  {"0.50", true, 0.5L},
    };
    // The separator is shared by the whole process, so it is put back at the end for the tests
    // that follow. Running the table under both signs shows that the result does not depend on it.
    const char before = rtl::DecimalSeparator();
    for (char sep : {'.', ','}) {
        rtl::SetDecimalSeparator(sep);
        for (const auto& c : cases) {
            // Starting from 0 shows that a failed call also writes its 1e100 into v.
            rtl::extended v = 0;
            EXPECT_EQ(common::AnswerTextToReal(c.text, v), c.ok) << c.text << " " << sep;
            EXPECT_EQ(v, c.value) << c.text << " " << sep;
        }
    }
    rtl::SetDecimalSeparator(before);

    using L = std::vector<std::string>;
    // Blank lines are dropped from the end, also those with just spaces or tabs, while an empty
    // line between two answers stays. Spaces inside a line that has text are kept, and blank lines
    // alone give an empty string.
    EXPECT_EQ(questions::JoinAnswerLines(L{"dog", "hond", " \t", ""}), "dog\r\nhond");
    EXPECT_EQ(questions::JoinAnswerLines(L{"dog", "", "cat"}), "dog\r\n\r\ncat");
    EXPECT_EQ(questions::JoinAnswerLines(L{"  dog "}), "  dog ");
    EXPECT_EQ(questions::JoinAnswerLines(L{" ", ""}), "");
}

}  // namespace
