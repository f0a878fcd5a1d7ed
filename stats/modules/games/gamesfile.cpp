/*
 * Saves and reads game trees in two forms: a versioned binary file holding a set of trees, and
 * .efg text holding one tree. Both store a tree depth first, a node ahead of its children, so
 * writer and reader must take nodes and fields in exactly the same order. Pointers between nodes
 * are not stored. The binary form writes node numbers, which become links again once the whole
 * tree is read; the text form gives the members of an information set a common number, from which
 * LinkEfgInfosets rebuilds the links. Counts and nesting are checked while reading, before the
 * tree is handed on.
 */
#include "stats/modules/games/gamesfile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_set>

#include "common/assignment/assignment.h"
#include "common/download/download.h"
#include "common/records/streamrecords.h"
#include "platform/rtl/rtl.h"
#include "stats/app/documentversion.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"

namespace stats {

namespace {

// The fewest bytes a node and a player take: what a count is held against before anything is
// made for it.
constexpr int64_t MinNodeBytes = 4 * 5 + 3 * 4 + 28 + 8 + 32 + 8 + 4 + 4 + 10 + 4;
// An empty name still takes its 4-byte length, and the colour takes another 4.
constexpr int64_t MinPlayerBytes = 4 + 4;
// Bounds the counts of payoffs and of mix probabilities, both stored as fractions.
constexpr int64_t MinFractionBytes = 28;

// Rejects a count that the rest of the stream cannot hold, so a damaged number cannot cause a huge
// allocation. The unit is the smallest size of one item: with 1300 bytes left and a unit of 130, a
// count of 10 passes and 11 throws. Passing does not prove that the items fit, since they may be
// larger than the minimum.
int32_t ReadCount(stream::Stream& s, int64_t unit)
{
    const int32_t n = stream::ReadInt32(s);
    if (n < 0 || (unit > 0 && int64_t(n) > s.Remaining() / unit)) throw stream::read_error("count beyond the file");
    return n;
}

// Writes one node and then its subtree, always in the newest layout. ReadNode mirrors it field by
// field, so a new field needs a higher version and a matching branch there. The node numbers and
// player indexes must be current, which SaveGameTree sees to first.
void SaveNode(const tgamestak& n, stream::Stream& s)
{
    stream::WriteInt32(s, n.number);
    stream::WriteInt32(s, n.x);
    stream::WriteInt32(s, n.y);
    stream::WriteInt32(s, n.dx);
    stream::WriteInt32(s, n.dy);
    common::WriteStreamString(s, n.branchname);
    common::WriteStreamString(s, n.nodename);
    common::WriteStreamString(s, n.setname);
    n.probability.SaveToStream(s);
    stream::WriteInt32(s, n.rangetop);
    stream::WriteInt32(s, n.rangebottom);
    common::WriteRectRecord(s, n.labelrect);
    common::WriteRectRecord(s, n.noderect);
    stream::WriteInt32(s, n.reserved);
    // An attached player decides the number. Without one, an end node is stored as -1 and an inner
    // node keeps its own playernumber.
    stream::WriteInt32(s, n.player != nullptr ? n.player->index : (n.children.empty() ? -1 : n.playernumber));
    stream::WriteInt32(s, int32_t(n.links.size()));
    // A link can point to a node that comes later in the stream, so only its number is written;
    // ReadNode keeps it in linknumbers until all nodes exist.
    for (const tgamestak* l : n.links) stream::WriteInt32(s, l->number);
    stream::WriteInt32(s, int32_t(n.payoffs.size()));
    for (const tbreuk& f : n.payoffs) f.SaveToStream(s);
    stream::WriteExtended(s, n.outcomevalue);
    // The probabilities follow only when this byte is 1, so a node that is not mixed costs a
    // single byte here.
    stream::WriteByte(s, n.mixed ? 1 : 0);
    if (n.mixed) {
        stream::WriteInt32(s, int32_t(n.mixprobabilities.size()));
        for (const tbreuk& f : n.mixprobabilities) f.SaveToStream(s);
    }
    stream::WriteInt32(s, int32_t(n.children.size()));
    for (auto& c : n.children) SaveNode(*c, s);
}

// Rebuilds a node and its subtree by recursion, with the root at depth 0. The count goes up once
// for each node made, and ReadGameTree compares it with the number in the header. The links are
// still bare numbers on return.
std::unique_ptr<tgamestak> ReadNode(stream::Stream& s, int32_t version, int32_t depth, int32_t& count)
{
    // Checked before anything is read for the node, so nested data cannot exhaust the call stack.
    if (depth > MaxGameTreeDepth) throw stream::read_error("tree nested too deeply");
    ++count;
    auto n = std::make_unique<tgamestak>();
    n->number = stream::ReadInt32(s);
    n->x = stream::ReadInt32(s);
    n->y = stream::ReadInt32(s);
    n->dx = stream::ReadInt32(s);
    n->dy = stream::ReadInt32(s);
    n->branchname = common::ReadStreamString(s);
    n->nodename = common::ReadStreamString(s);
    n->setname = common::ReadStreamString(s);
    n->probability = tbreuk::CreateFromStream(s);
    n->rangetop = stream::ReadInt32(s);
    n->rangebottom = stream::ReadInt32(s);
    n->labelrect = common::ReadRectRecord(s);
    n->noderect = common::ReadRectRecord(s);
    n->reserved = stream::ReadInt32(s);
    n->playernumber = stream::ReadInt32(s);
    const int32_t links = ReadCount(s, 4);
    n->linknumbers.resize(size_t(links));
    for (int32_t& k : n->linknumbers) k = stream::ReadInt32(s);
    const int32_t payoffs = ReadCount(s, MinFractionBytes);
    for (int32_t i = 0; i < payoffs; ++i) n->payoffs.push_back(tbreuk::CreateFromStream(s));
    n->outcomevalue = stream::ReadExtended(s);
    // Version 1 has no mixed byte. Reading one there would shift every later field by a byte.
    if (version >= 2) {
        n->mixed = stream::ReadByte(s) == 1;
        if (n->mixed) {
            const int32_t k = ReadCount(s, MinFractionBytes);
            for (int32_t i = 0; i < k; ++i) n->mixprobabilities.push_back(tbreuk::CreateFromStream(s));
        }
    }
    const int32_t children = ReadCount(s, MinNodeBytes);
    for (int32_t i = 0; i < children; ++i) {
        n->children.push_back(ReadNode(s, version, depth + 1, count));
        // The parent is a plain back pointer; ownership runs downward through children.
        n->children.back()->parent = n.get();
    }
    return n;
}

// Cuts at the first dot, not the last: "duel.v2.games" gives "duel". A name without a dot comes
// back whole.
std::string BeforeFirstDot(const std::string& name)
{
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The number of decimals comes from the active profile, so the exported text depends on that
// setting.
std::string ValueText(rtl::extended v) { return FormatReal(ActiveProfile().algdecimaal, v); }

bool IsWeb(const std::string& name)
{
    const std::string lower = rtl::LowerCase(name.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

// ---------------------------------------------------------------- .games

void SaveGameTree(tgamesboom& t, stream::Stream& s)
{
    // Numbering has to come before SaveNode, because the links are written as these numbers.
    const int32_t count = t.NumberNodes();
    t.PrepareStrategies();  // players carry their current index
    stream::WriteInt32(s, count);
    stream::WriteInt32(s, int32_t(t.players.size()));
    for (auto& p : t.players) {
        common::WriteStreamString(s, p->name);
        stream::WriteInt32(s, p->colour);
    }
    SaveNode(*t.root, s);
    stream::WriteByte(s, t.reservedflag ? 1 : 0);
    stream::WriteExtended(s, t.zoom);
    t.comment->WriteToStream(s);
    common::WriteStreamString(s, t.title);
    common::WriteStreamString(s, t.name);
}

// Reads one tree in the order SaveGameTree wrote it. Any inconsistency throws, and the half-built
// tree is then freed by its unique_ptr, so a caller gets a complete tree or none.
std::unique_ptr<tgamesboom> ReadGameTree(stream::Stream& s, int32_t version)
{
    auto t = std::make_unique<tgamesboom>(true);
    t->layoutneeded = true;
    t->normalvalid = false;
    const int32_t nodes = ReadCount(s, MinNodeBytes);
    const int32_t players = ReadCount(s, MinPlayerBytes);
    // Entry 0 is the chance player and must be present, which is also why the upper limit is one
    // above MaxGamePlayers.
    if (players < 1) throw stream::read_error("a tree without the chance player");
    if (players > MaxGamePlayers + 1) throw stream::read_error("too many players");
    t->players.clear();
    for (int32_t i = 0; i < players; ++i) {
        std::string name = common::ReadStreamString(s);
        const int32_t colour = stream::ReadInt32(s);
        t->players.push_back(std::make_unique<tspeler>(std::move(name), colour));
        // The index is the position in the file, matching the player numbers stored in the nodes.
        t->players.back()->index = i;
    }
    int32_t read = 0;
    t->root = ReadNode(s, version, 0, read);
    if (read != nodes) throw stream::read_error("node count does not match the nodes");
    // Maps a node number to its node. As many nodes were read as the table has entries, so numbers
    // that are all in range and all different fill it without gaps. With 3 nodes, the numbers 0,
    // 2, 2 fail at the second 2.
    std::vector<tgamestak*> table(size_t(nodes), nullptr);
    bool numbered = true;
    t->root->ForEach([&](tgamestak& n) {
        if (n.number < 0 || n.number >= nodes || table[size_t(n.number)] != nullptr) numbered = false;
        else table[size_t(n.number)] = &n;
    });
    if (!numbered) throw stream::read_error("node numbers do not match the nodes");
    // Links can be resolved only now, with every node read and every table entry filled.
    if (!t->root->ResolveLinks(table)) throw stream::read_error("a link names no node");
    // Not stored in the file, so it is worked out again from the nodes.
    t->hasmixed = t->root->ContainsMarkedNode();
    t->reservedflag = stream::ReadByte(s) != 0;
    t->zoom = stream::ReadExtended(s);
    t->comment = common::trtf::CreateFromStream(s);
    t->title = common::ReadStreamString(s);
    // Older trees carry no name; ReadGamesSet gives them one taken from the file name.
    if (version >= 3) t->name = common::ReadStreamString(s);
    t->root->SetTree(t.get());
    return t;
}

// The version written is always the current one, since SaveGameTree knows only that layout.
void SaveGamesSet(tgamesarray& set, stream::Stream& s)
{
    stream::WriteInt32(s, GamesFileVersion);
    stream::WriteInt32(s, int32_t(set.trees.size()));
    for (auto& t : set.trees) SaveGameTree(*t, s);
}

std::unique_ptr<tgamesarray> ReadGamesSet(stream::Stream& s, const std::string& setname)
{
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, GamesFileVersion);
    if (version < 1) throw stream::read_error("not a games file");
    std::vector<std::unique_ptr<tgamesboom>> trees;
    // From version 3 a file holds a count and that many trees; before that it holds exactly one
    // tree and no count. A tree contains at least its root, so the smallest node size also bounds
    // the number of trees.
    if (version >= 3) {
        const int32_t count = ReadCount(s, MinNodeBytes);
        for (int32_t i = 0; i < count; ++i) trees.push_back(ReadGameTree(s, version));
    } else {
        trees.push_back(ReadGameTree(s, version));
        trees.back()->name = BeforeFirstDot(common::FileNameFromPath(setname));
    }
    auto set = std::make_unique<tgamesarray>(std::move(trees));
    set->filename = setname;
    return set;
}

// The set is built in memory first, so an exception while saving the trees comes before the file
// at path is touched.
void SaveGamesFile(tgamesarray& set, const std::string& path)
{
    stream::MemoryStream m;
    SaveGamesSet(set, m);
    m.SaveToFile(path);
}

// A failed or oversized download does not throw: it returns a set without a tree read from it,
// carrying the address as its filename. Data that did arrive but is malformed still throws from
// ReadGamesSet.
std::unique_ptr<tgamesarray> ReadGamesFile(const std::string& nameOrAddress)
{
    stream::MemoryStream m;
    if (IsWeb(nameOrAddress)) {
        if (!common::DownloadToStream(nameOrAddress, m) || m.Size() > int64_t(MaxGamesFileBytes)) {
            auto set = std::make_unique<tgamesarray>(false);
            set->filename = nameOrAddress;
            return set;
        }
        // Reading must begin at the first byte, wherever the download left the position.
        m.Seek(0);
    } else {
        m.LoadFromFile(nameOrAddress, MaxGamesFileBytes);
    }
    return ReadGamesSet(m, nameOrAddress);
}

// ---------------------------------------------------------------- .efg

namespace {

// The blanks around the quotes keep neighbouring fields apart, which Word relies on when the line
// is read back.
std::string Q(const std::string& s) { return " \"" + s + "\" "; }

// Appends a line per node, a parent before its children and the children in order, the order in
// which ReadEfgNode consumes them. Needs efgexportset to be filled in, as ExportEfg does
// beforehand.
void EfgLines(tgamestak& n, std::vector<std::string>& lines, size_t players)
{
    const std::string v = ValueText(n.outcomevalue);
    std::string line;
    if (n.children.empty()) {
        line = "t " + Q(n.nodename) + std::to_string(n.efgexportset) + Q(n.setname) + " { ";
        // Starts at 1 because entry 0 belongs to the chance player. A payoff the node lacks is
        // written as zero, so each end node lists the same number of values.
        for (size_t i = 1; i < players; ++i)
            line += "  " + ValueText(i < n.payoffs.size() ? n.payoffs[i].value : rtl::extended(0));
        line += " } " + v;
    } else if (n.playernumber == 0) {
        line = "c " + Q(n.nodename) + std::to_string(n.efgexportset) + Q(n.setname) + "{";
        for (auto& c : n.children) line += Q(c->branchname) + " " + c->probability.displaytext;
        line += " } " + v;
    } else {
        line = "p " + Q(n.nodename) + std::to_string(n.playernumber) + " " + std::to_string(n.efgexportset) +
               Q(n.setname) + "{ ";
        for (auto& c : n.children) line += Q(c->branchname);
        line += "} " + v;
    }
    lines.push_back(line);
    for (auto& c : n.children) EfgLines(*c, lines, players);
}

// A cursor over one line of the text format.
struct tefgline {
    // Only a reference: the string must outlive the cursor.
    const std::string& s;
    size_t at = 0;

    void SkipBlanks() {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
    }
    // The next text between double quotes; empty when there is none.
    std::string Quoted() {
        const size_t open = s.find('"', at);
        if (open == std::string::npos) {
            at = s.size();
            return {};
        }
        const size_t close = s.find('"', open + 1);
        // Without a closing quote the rest of the line is taken as the text and the cursor goes to
        // the end.
        if (close == std::string::npos) {
            at = s.size();
            return s.substr(open + 1);
        }
        at = close + 1;
        return s.substr(open + 1, close - open - 1);
    }
    // Ends only at a blank or tab, so a brace counts as a word of its own only when blanks
    // surround it. At the end of the line the word is empty.
    std::string Word() {
        SkipBlanks();
        const size_t start = at;
        while (at < s.size() && s[at] != ' ' && s[at] != '\t') ++at;
        return s.substr(start, at - start);
    }
    // A missing word, or one that does not begin with a number, gives 0 instead of an error.
    int32_t Integer() {
        const std::string w = Word();
        try {
            return w.empty() ? 0 : int32_t(std::stol(w));
        } catch (...) {
            return 0;
        }
    }
    // Moves past the next c; false when there is none.
    bool Past(char c) {
        // When c is not found the cursor stays where it was.
        const size_t p = s.find(c, at);
        if (p == std::string::npos) return false;
        at = p + 1;
        return true;
    }
    bool AtClose() {
        SkipBlanks();
        // The end of the line counts as closed too, so a line without its brace still ends the
        // loops.
        return at >= s.size() || s[at] == '}';
    }
};

std::string Trimmed(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// What an import has made so far, held against MaxEfgNodes and MaxEfgPayoffs: a line of a few
// bytes can name many branches, and every end node takes a payoff per player.
struct tefgbudget {
    // Starts at 1 for the root, which CreateFromEfg makes without calling Add.
    size_t nodes = 1;
    size_t payoffs = 0;
    void Add(size_t madenodes, size_t madepayoffs)
    {
        nodes += madenodes;
        payoffs += madepayoffs;
        if (nodes > MaxEfgNodes || payoffs > MaxEfgPayoffs) throw stream::read_error("tree too large");
    }
};

// Fills n from the next usable line and then recurses into the children that line named. The index
// is shared by the whole recursion: after a line with branches "L" and "R", the next line
// describes L, L's whole subtree follows, and only then comes R's line.
void ReadEfgNode(tgamestak& n, const std::vector<std::string>& lines, size_t& index, size_t players, int32_t depth,
                 tefgbudget& budget)
{
    std::string text;
    while (index < lines.size()) {
        std::string l = Trimmed(lines[index++]);
        // Lines of three characters or fewer after trimming, blank ones among them, are skipped.
        if (l.size() > 3) {
            text = std::move(l);
            break;
        }
    }
    // When the lines run out, the node stays as it was made.
    if (text.empty()) return;
    const char kind = text[0];
    tefgline line{text, 1};
    n.nodename = line.Quoted();
    // A player line has the player's number ahead of the set number, so the two reads must keep
    // this order; the other kinds have only one number.
    n.playernumber = kind == 'p' ? line.Integer() : 0;
    if (kind == 't') line.Integer();
    else n.efginfoset = line.Integer();
    n.setname = line.Quoted();
    if (kind == 'c') {
        if (line.Past('{'))
            while (!line.AtClose() && line.s.find('"', line.at) != std::string::npos) {
                // Charged before the child is made, so the tree never grows past the limit. The
                // quote test in the loop guarantees that each pass consumes some text.
                budget.Add(1, 0);
                tgamestak* c = n.AddChild(line.Quoted());
                c->probability.SetText(line.Word());
            }
    } else if (kind == 'p') {
        line.at = 0;
        if (line.Past('{'))
            while (!line.AtClose() && line.s.find('"', line.at) != std::string::npos) {
                budget.Add(1, 0);
                n.AddChild(line.Quoted());
            }
    } else if (kind == 't') {
        n.payoffs.clear();
        // Entry 0 is the chance player's slot, which the file does not list; the players' payoffs
        // follow from entry 1.
        n.payoffs.emplace_back();
        if (line.Past('{')) {
            budget.Add(0, players);
            for (size_t i = 1; i < players; ++i) {
                std::string w = line.Word();
                if (w == "}") w.clear();
                // Only a word with a dot loses trailing zeros: "2.500" becomes "2.5" and "3.000"
                // becomes "3", while "100" is left alone.
                if (w.find('.') != std::string::npos) {
                    while (!w.empty() && w.back() == '0') w.pop_back();
                    if (!w.empty() && w.back() == '.') w.pop_back();
                }
                tbreuk f;
                f.SetText(w);
                n.payoffs.push_back(f);
            }
        }
    }
    // A deeper tree than any walk may recurse into keeps its lines unread.
    if (depth >= MaxGameTreeDepth) {
        n.children.clear();
        return;
    }
    for (auto& c : n.children) ReadEfgNode(*c, lines, index, players, depth + 1, budget);
}

}  // namespace

std::vector<std::string> ExportEfg(tgamesboom& t)
{
    std::vector<std::string> lines;
    // Export numbers: depth first, one number for an information set; the root gets 2.
    t.root->SetPendingAll(true);
    int32_t counter = 1;
    // An explicit stack walks the tree, while the inner one spreads a number along the links. If A
    // links to B and B to C, reaching A gives all three the same number even though A and C are
    // not linked directly.
    std::vector<tgamestak*> stack{t.root.get()};
    while (!stack.empty()) {
        tgamestak* n = stack.back();
        stack.pop_back();
        if (n->pending) {
            ++counter;
            std::vector<tgamestak*> set{n};
            n->pending = false;
            while (!set.empty()) {
                tgamestak* m = set.back();
                set.pop_back();
                m->efgexportset = counter;
                for (tgamestak* l : m->links)
                    if (l->pending) {
                        // Cleared on pushing, not on popping, so a node linked from several
                        // members enters the set once.
                        l->pending = false;
                        set.push_back(l);
                    }
            }
        }
        // Pushed in reverse so that the first child is popped first.
        for (size_t i = n->children.size(); i-- > 0;) stack.push_back(n->children[i].get());
    }
    const std::string p1 = t.players.size() > 1 ? t.players[1]->name : std::string();
    const std::string p2 = t.players.size() > 2 ? t.players[2]->name : std::string();
    // The blank before the first name is harmless on import, where CreateFromEfg trims each name.
    lines.push_back("EFG 2 R \"" + t.title + "\"  { \" " + p1 + "\"  \"" + p2 + "\" }");
    EfgLines(*t.root, lines, t.players.size());
    return lines;
}

std::unique_ptr<tgamesboom> CreateFromEfg(const std::vector<std::string>& lines)
{
    auto t = std::make_unique<tgamesboom>(true);
    if (!lines.empty()) {
        std::vector<std::string> names;
        tefgline first{lines[0]};
        if (first.Past('{'))
            while (!first.AtClose() && first.s.find('"', first.at) != std::string::npos) names.push_back(Trimmed(first.Quoted()));
        if (!names.empty()) {
            // Keeps only the chance player at entry 0, so the first name becomes player 1. A
            // header without names leaves the tree's initial players in place.
            t->players.resize(1);
            for (size_t k = 1; k <= names.size(); ++k) {
                t->players.push_back(std::make_unique<tspeler>(names[k - 1], GamePlayerColour(int32_t(k))));
                t->players.back()->index = int32_t(k);
            }
        }
    }
    if (t->players.size() > size_t(MaxGamePlayers) + 1) throw stream::read_error("too many players");
    size_t index = 1;
    tefgbudget budget;
    t->root = std::make_unique<tgamestak>();
    ReadEfgNode(*t->root, lines, index, t->players.size(), 0, budget);
    t->root->SetTree(t.get());
    t->root->LinkParents();
    return t;
}

void LinkEfgInfosets(tgamestak& root)
{
    // The sets first, each in tree order; then every member gets the others it lacks. The work
    // is that of the links made, and a tree whose sets would make too many is refused whole.
    std::map<std::pair<int32_t, int32_t>, std::vector<tgamestak*>> sets;
    root.ForEach([&sets](tgamestak& n) {
        // The player is part of the key, so set 1 of player 1 and set 1 of player 2 stay apart.
        // End nodes are left out.
        if (!n.children.empty()) sets[{n.efginfoset, n.playernumber}].push_back(&n);
    });
    size_t links = 0;
    for (const auto& [key, members] : sets) {
        // Each member links to all the others, so a set of 4 takes 12 links. The total is checked
        // before the first link is made.
        links += members.size() * (members.size() - 1);
        if (links > MaxEfgLinks) throw stream::read_error("information sets too large");
    }
    for (const auto& [key, members] : sets) {
        if (members.size() < 2) continue;
        for (tgamestak* a : members) {
            // Links already present are not added twice, so a second run changes nothing.
            const std::unordered_set<tgamestak*> had(a->links.begin(), a->links.end());
            for (tgamestak* b : members)
                if (b != a && had.count(b) == 0) a->links.push_back(b);
        }
    }
}

std::unique_ptr<tgamesboom> ReadEfgFile(const std::string& path)
{
    const std::vector<uint8_t> bytes = stream::ReadWholeFile(path, MaxGamesFileBytes);
    std::vector<std::string> lines;
    std::string cur;
    for (uint8_t b : bytes) {
        if (b == '\n') {
            lines.push_back(cur);
            // Dropping carriage returns lets both Windows and Unix line endings through.
            cur.clear();
        } else if (b != '\r') {
            cur += char(b);
        }
    }
    // Keeps a last line that has no line break after it.
    if (!cur.empty()) lines.push_back(cur);
    auto t = CreateFromEfg(lines);
    t->name = BeforeFirstDot(common::FileNameFromPath(path));
    t->root->SetTree(t.get());
    t->root->SetPendingAll(true);
    // Depends on the set and player numbers that ReadEfgNode stored, so it must follow
    // CreateFromEfg.
    LinkEfgInfosets(*t->root);
    t->root->ResolvePlayers();
    t->root->LinkParents();
    return t;
}

// The complete text is put together first and handed over in a single write.
void SaveEfgFile(tgamesboom& t, const std::string& path)
{
    std::string text;
    for (const std::string& l : ExportEfg(t)) text += l + "\r\n";
    stream::SaveFileAtomic(path, text.data(), text.size());
}

}  // namespace stats
