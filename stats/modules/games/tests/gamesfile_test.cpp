/*
 * Writes game trees to bytes, disk and EFG text and checks what comes back. Bytes and Read do the
 * round trip through memory streams, and Fingerprint turns a tree into text lines, so that two
 * trees can be compared without comparing pointers. The damage tests start from the bytes of a
 * good example set, change or cut them, and expect the reader to throw. The EFG tests export and
 * import lines of text, with information sets linked in a separate step after the import. The last
 * test hands examples of both formats to the fuzz seed helper.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "common/assignment/assignment.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gamesfile.h"
#include "testsupport/fuzzseeds.h"

using namespace stats;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(tgamesarray& set)
{
    stream::MemoryStream m;
    SaveGamesSet(set, m);
    return m.Bytes();
}

// The name takes the place of a file path. It matters for data without a tree name, where the tree
// is named after it.
std::unique_ptr<tgamesarray> Read(const std::vector<uint8_t>& b, const std::string& name = "x.games")
{
    stream::MemoryStream m(b);
    return ReadGamesSet(m, name);
}

// The fields a reader must bring back, node by node in level order.
std::vector<std::string> Fingerprint(tgamesboom& t)
{
    std::vector<std::string> out;
    // NumberNodes has to run first: the loop below follows the next pointers and prints the
    // numbers, and both must be up to date for the tree as it is now.
    t.NumberNodes();
    for (tgamestak* n = t.root.get(); n; n = n->next) {
        // An end node gives "end" instead of its player number, so a difference in that number
        // does not count there. Links are compared by how many there are, not by their targets.
        std::string s = std::to_string(n->number) + "|" + n->branchname + "|" + n->probability.displaytext + "|" +
                        (n->children.empty() ? std::string("end") : std::to_string(n->playernumber)) + "|" + std::to_string(n->links.size()) + "|";
        for (auto& f : n->payoffs) s += f.displaytext + ",";
        out.push_back(s);
    }
    for (auto& p : t.players) out.push_back(p->name + "#" + std::to_string(p->colour));
    return out;
}

// The directory name holds the process id, so test programs running side by side do not delete
// each other's files. TearDown clears CurrentProfile because it points into the fixture, which is
// about to go.
class GamesFiles : public ::testing::Test {
protected:
    tinstelobject profile;
    fs::path dir;
    void SetUp() override {
        CurrentProfile = &profile;
        dir = fs::temp_directory_path() / ("games_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        fs::remove_all(dir);
    }
};

}  // namespace

TEST_F(GamesFiles, TheExampleSetReadsBackAsItWasWritten)
{
    tgamesarray set(false);
    tgamesboom& t = *set.trees[0];
    t.title = "Example";
    const char text[] = "{\\rtf1 a comment}";
    // The size less one leaves the terminating zero of the literal out of the comment.
    t.comment->Write(text, sizeof text - 1);
    t.root->children[0]->links.push_back(t.root->children[1].get());
    t.root->children[1]->links.push_back(t.root->children[0].get());
    const auto bytes = Bytes(set);
    auto back = Read(bytes);
    ASSERT_EQ(back->trees.size(), 1u);
    tgamesboom& b = *back->trees[0];
    b.root->ResolvePlayers();
    b.root->LinkParents();
    EXPECT_EQ(b.name, "Games 1");
    EXPECT_EQ(b.zoom, 100);
    EXPECT_EQ(b.title, "Example");
    EXPECT_EQ(b.comment->Bytes(), t.comment->Bytes());
    EXPECT_EQ(Fingerprint(b), Fingerprint(t));
    EXPECT_EQ(Bytes(*back), bytes);  // and writes the same bytes again

    // On disk too, through the atomic writer.
    const std::string path = (dir / "set.games").string();
    SaveGamesFile(set, path);
    auto disk = ReadGamesFile(path);
    EXPECT_EQ(Fingerprint(*disk->trees[0]), Fingerprint(t));
}

TEST_F(GamesFiles, AnOlderFileNamesItsTreeAfterTheFile)
{
    tgamesarray set(false);
    auto bytes = Bytes(set);
    // Version 2: no tree count, no name at the end; version 1 neither the mixed bytes.
    stream::MemoryStream m;
    stream::WriteInt32(m, 2);
    std::vector<uint8_t> v2 = m.Bytes();
    // The first 8 bytes are the version and the tree count; the version 2 written above replaces
    // them. The 12 at the end are the name record, 4 + 1 bytes and the 7 characters of "Games 1".
    v2.insert(v2.end(), bytes.begin() + 8, bytes.end() - 12);  // without the count and the name record
    auto back = Read(v2, "/tmp/Prisoners.dilemma.games");
    ASSERT_EQ(back->trees.size(), 1u);
    // The directory goes and the name stops at the first dot, not the last, so "dilemma" is
    // dropped along with the extension.
    EXPECT_EQ(back->trees[0]->name, "Prisoners");
    EXPECT_EQ(Fingerprint(*back->trees[0]), Fingerprint(*set.trees[0]));
}

TEST_F(GamesFiles, DamagedAndNewerFilesAreRefused)
{
    tgamesarray set(false);
    const auto bytes = Bytes(set);
    // Cut anywhere: refused, never half read.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        // The cut runs from 0 to one byte short of the whole, so the empty file is tried too and
        // the complete one is not.
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut));
        EXPECT_THROW(Read(part), stream::read_error) << cut;
    }
    auto patched = [&](size_t at, int32_t v) {
        std::vector<uint8_t> b = bytes;
        // Stores the number with its lowest byte first, in a copy, so each case below damages the
        // good bytes in one place.
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        return b;
    };
    // The version is the first number of the file. One too high has its own exception, apart from
    // the one for damaged data.
    EXPECT_THROW(Read(patched(0, 4)), newer_version_error);
    EXPECT_THROW(Read(patched(0, 0)), stream::read_error);
    // The example has 15 nodes, so 14 is a believable count that does not fit the data after it.
    EXPECT_THROW(Read(patched(8, 14)), stream::read_error);          // node count
    EXPECT_THROW(Read(patched(8, 1 << 30)), stream::read_error);     // a count beyond the bytes
    // The root's number twice: the root is 0, make it 1 like its first child.
    const size_t rootAt = 8 + 4 + 4 + (4 + 1 + 6 + 4) + 2 * (4 + 1 + 8 + 4);  // "Chance", "Player 1", "Player 2"
    // The offset comes to 8 + 4 + 4 + 15 + 2 * 17 = 65.
    EXPECT_THROW(Read(patched(rootAt, 1)), stream::read_error);
}

TEST_F(GamesFiles, ALinkToNoNodeIsRefused)
{
    tgamesarray set(false);
    tgamesboom& t = *set.trees[0];
    // Linked in one direction only, so "A" is the one node that writes a link.
    t.root->children[0]->links.push_back(t.root->children[1].get());
    auto bytes = Bytes(set);
    // "A"'s link count 1 and the number of "B", 2: make the number 77.
    bool patched = false;
    // The bound keeps i + 7 inside the data, and the search stops at the first match. The
    // example's nodes are numbered 0 to 14, so 77 names none of them.
    for (size_t i = 0; i + 8 <= bytes.size() && !patched; ++i)
        if (bytes[i] == 1 && bytes[i + 1] == 0 && bytes[i + 2] == 0 && bytes[i + 3] == 0 && bytes[i + 4] == 2 &&
            bytes[i + 5] == 0 && bytes[i + 6] == 0 && bytes[i + 7] == 0) {
            bytes[i + 4] = 77;
            patched = true;
        }
    ASSERT_TRUE(patched);
    EXPECT_THROW(Read(bytes), stream::read_error);
}

TEST_F(GamesFiles, TheExampleTreeAsEfg)
{
    tgamesboom t(false);
    const auto lines = ExportEfg(t);
    // One header line and one line for each of the 15 nodes.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "EFG 2 R \"\"  { \" Player 1\"  \"Player 2\" }");
    EXPECT_EQ(lines[1], "p  \"\" 1 2 \"\" {  \"A\"  \"B\" } 0");
    EXPECT_EQ(lines.back(), "t  \"\" 16 \"\"  {   111  112 } 0");
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].size() - 2), " 0") << lines[i];

    // Read back: the same shape and payoffs.
    auto back = CreateFromEfg(lines);
    back->root->SetPendingAll(true);
    LinkEfgInfosets(*back->root);
    back->root->ResolvePlayers();
    back->root->LinkParents();
    EXPECT_EQ(back->NumberNodes(), 15);
    // The header line has a blank before this name, " Player 1"; the import takes it off.
    EXPECT_EQ(back->players[1]->name, "Player 1");
    std::string msg;
    EXPECT_TRUE(back->root->Check(msg)) << msg;
    EXPECT_EQ(back->root->children[1]->children[1]->children[1]->payoffs[1].displaytext, "111");
}

TEST_F(GamesFiles, EfgWordsPlayersAndInformationSets)
{
    const std::vector<std::string> lines = {
        "EFG 2 R \"Three\" { \"Ann\" \"Bob\" \"Cy\" }",
        "c \"\" 1 \"\" { \"h\" 1/2 \"t\" 1/2 } 0",
        "p \"\" 1 1 \"\" { \"L\" \"R\" } 0",
        "t \"\" 1 \"\" { 2.500000 3.000000 1 }",
        "t \"\" 2 \"\" { 0 0 0 }",
        "p \"\" 1 1 \"\" { \"L\" \"R\" } 0",
        "t \"\" 3 \"\" { 1 1 1 }",
        "t \"\" 4 \"\" { 1 1 1 }",
    };
    auto t = CreateFromEfg(lines);
    // Three names give four players, because place 0 belongs to chance. For the same reason
    // payoffs[1] below is the first number in the braces.
    ASSERT_EQ(t->players.size(), 4u);
    EXPECT_EQ(t->players[1]->colour, 0x0000FF);
    EXPECT_EQ(t->players[2]->colour, 0xFF0000);
    EXPECT_EQ(t->players[3]->colour, 0xFF00FF);
    tgamestak* first = t->root->children[0].get();
    EXPECT_EQ(first->children[0]->payoffs[1].displaytext, "2.5");
    EXPECT_EQ(first->children[0]->payoffs[2].displaytext, "3");
    LinkEfgInfosets(*t->root);
    // Both "p" lines carry player 1 and information set 1, which makes their nodes one set: each
    // links to the other.
    ASSERT_EQ(first->links.size(), 1u);
    EXPECT_EQ(first->links[0], t->root->children[1].get());
    // Players from the 14th on take the palette again.
    EXPECT_EQ(GamePlayerColour(14), GamePlayerColour(1));
    // The palette repeats after 13 players, so 26 gets the colour of 13.
    EXPECT_EQ(GamePlayerColour(26), 0x000000);
}

TEST_F(GamesFiles, FuzzSeeds)
{
    tgamesarray example(false);
    tgamesarray two(false);
    two.trees.push_back(std::make_unique<tgamesboom>(true));
    two.trees.back()->name = "Games 2";
    tgamestak& a = *two.trees[0]->root->children[0];
    a.links.push_back(two.trees[0]->root->children[1].get());
    two.trees[0]->root->children[1]->links.push_back(&a);
    SetCurrentGameTree(two.trees[0].get());
    two.trees[0]->root->SetPendingAll(true);
    two.trees[0]->root->AddMixedBranch(two.trees[0]->root.get(), nullptr);
    // The tree set as current is local to this test, so the pointer is cleared before the tree is
    // destroyed.
    SetCurrentGameTree(nullptr);
    std::string efg;
    for (const auto& l : ExportEfg(*example.trees[0])) efg += l + "\n";
    fuzzseeds::WriteOrCheck("games_file", {{"example.games", Bytes(example)}, {"linked-mixed.games", Bytes(two)}});
    fuzzseeds::WriteOrCheck("games_efg", {{"example.efg", std::vector<uint8_t>(efg.begin(), efg.end())}});
}
