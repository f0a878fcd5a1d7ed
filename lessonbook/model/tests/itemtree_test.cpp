/*
 * Edits a small fixed book tree and compares its shape, written as one line of text, with the
 * expected one. Sample builds the tree, Find picks an item by title, and the edit runs on that
 * item. The outline is then taken from the tree in memory or, after the moves and at the end of
 * the add and delete test, from the book written to a file and read again. The book's change
 * counter is set to 0 before an edit so that what it holds afterwards comes from that edit.
 */
#include "lessonbook/model/itemtree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"

namespace itemtree_test {

namespace fs = std::filesystem;
using namespace lessonbook;

// "A B(B1 B2) C(C1) D(D1)": the titles in order, children in brackets.
std::string Outline(const tstarter& item)
{
    std::string s;
    for (const auto& c : item.children) {
        // The blank goes in only once s holds something, so a last item with an empty title shows
        // as a trailing blank: "D(D1) ".
        if (!s.empty()) s += ' ';
        s += c->title;
        if (!c->children.empty()) s += "(" + Outline(*c) + ")";
    }
    return s;
}

tstarter& Add(tstartplanning& book, tstarter& parent, const std::string& title)
{
    // The parent owns the item on the heap, so the reference returned below stays good when more
    // children are pushed; Sample keeps b that way while it adds B1 and B2.
    parent.children.push_back(tstarter::Create(book));
    parent.children.back()->title = title;
    return *parent.children.back();
}

std::unique_ptr<tstartplanning> Sample()
{
    auto book = NewBook();
    book->root->children.clear();
    tstarter& root = *book->root;
    Add(*book, root, "A");
    tstarter& b = Add(*book, root, "B");
    Add(*book, b, "B1");
    Add(*book, b, "B2");
    Add(*book, Add(*book, root, "C"), "C1");
    Add(*book, Add(*book, root, "D"), "D1");
    return book;
}

// Searches depth first and returns the first match, or null. The item passed in is not compared
// itself. Callers dereference the result at once, so the title they ask for has to be in the tree.
tstarter* Find(tstarter& in, const std::string& title)
{
    for (auto& c : in.children) {
        if (c->title == title) return c.get();
        if (tstarter* f = Find(*c, title)) return f;
    }
    return nullptr;
}

struct tfolder {
    fs::path path = fs::temp_directory_path() / ("itemtree_test_" + std::to_string(getpid()));
    tfolder() { fs::create_directories(path); }
    ~tfolder() { fs::remove_all(path); }
};

// Saves and reads the book again: the moves must reach the file.
std::string OutlineAfterReopen(tstartplanning& book, const fs::path& file)
{
    book.fileName = book.fullFileName = file.string();
    WriteBook(book);
    auto again = LoadBookFile(file.string());
    // A book that does not load gives a text no outline equals, so the comparison fails instead of
    // a null pointer being followed.
    return again ? Outline(*again->root) : "(not read)";
}

TEST(ItemTree, MovesOfTheArrowButtons)
{
    using tmove = bool (*)(tstartplanning&, tstarter&);
    struct tcase {
        const char* what;
        tmove move;
        const char* item;
        const char* expected;  // empty: nothing moves
    };
    // Up and down can leave the parent: B1 going up lands before A, one place above its parent B,
    // and C1 going down lands after D, one place beyond its parent C. Left puts the item right
    // after its parent; right makes it the last child of the sibling before it, so a first child
    // has nowhere to go.
    const tcase cases[] = {
        {"up on the first child of the second top-level item", MoveItemUp, "B1", "B1 A B(B2) C(C1) D(D1)"},
        {"up on the first top-level item", MoveItemUp, "A", ""},
        {"up on a second child", MoveItemUp, "B2", "A B(B2 B1) C(C1) D(D1)"},
        {"down on the last top-level item", MoveItemDown, "D", ""},
        {"down on the only child of the second-to-last", MoveItemDown, "C1", "A B(B1 B2) C D(D1) C1"},
        {"down on the only child of the last", MoveItemDown, "D1", ""},
        {"down on the first top-level item", MoveItemDown, "A", "B(B1 B2) A C(C1) D(D1)"},
        {"left on a top-level item", MoveItemLeft, "A", ""},
        {"left on a first child", MoveItemLeft, "B1", "A B(B2) B1 C(C1) D(D1)"},
        {"left on the last child of the last item", MoveItemLeft, "D1", "A B(B1 B2) C(C1) D D1"},
        {"right on a first node", MoveItemRight, "A", ""},
        {"right on a first child", MoveItemRight, "B1", ""},
        {"right on a second child", MoveItemRight, "B2", "A B(B1(B2)) C(C1) D(D1)"},
        {"right on a top-level item", MoveItemRight, "C", "A B(B1 B2 C(C1)) D(D1)"},
    };
    tfolder dir;
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        auto book = Sample();
        const std::string before = Outline(*book->root);
        book->changed = 0;
        const bool moved = c.move(*book, *Find(*book->root, c.item));
        const std::string expected = *c.expected ? c.expected : before;
        EXPECT_EQ(moved, *c.expected != 0);
        EXPECT_EQ(book->changed, moved ? 1 : 0);
        EXPECT_EQ(OutlineAfterReopen(*book, dir.path / "moved.lpd"), expected);
    }
}

TEST(ItemTree, AddAndDelete)
{
    auto book = Sample();
    book->changed = 0;
    // A sub item without a selection is a top-level item; an empty title is allowed.
    AddItem(*book, nullptr, true, "");
    EXPECT_EQ(Outline(*book->root), "A B(B1 B2) C(C1) D(D1) ");
    EXPECT_EQ(book->changed, 1);
    // With false the new item becomes a sibling at the end of the row: B1 is selected, yet B3
    // comes after B2.
    AddItem(*book, Find(*book->root, "B1"), false, "B3");
    AddItem(*book, Find(*book->root, "C1"), true, "C11");
    EXPECT_EQ(Outline(*book->root), "A B(B1 B2 B3) C(C1(C11)) D(D1) ");
    EXPECT_EQ(ParentOf(*book, *Find(*book->root, "C11")), Find(*book->root, "C1"));
    // The reader's new items have its defaults.
    EXPECT_EQ(Find(*book->root, "C11")->mathunitedTopic(), NoSpareInt);
    EXPECT_EQ(AddItem(*book, nullptr, false, "R", FoliantoFormat()).mathunitedTopic(), 0);
    // Takes "R" off again, so the outlines below do not contain it.
    book->root->children.pop_back();

    book->changed = 0;
    EXPECT_TRUE(DeleteItem(*book, *Find(*book->root, "C")));  // its sub items go with it
    EXPECT_EQ(Outline(*book->root), "A B(B1 B2 B3) D(D1) ");
    EXPECT_EQ(book->changed, 1);
    // An item that belongs to another book is not found in this one, and the delete reports false.
    auto other = NewBook();
    EXPECT_FALSE(DeleteItem(*book, *other->root->children.front()));
    tfolder dir;
    EXPECT_EQ(OutlineAfterReopen(*book, dir.path / "added.lpd"), "A B(B1 B2 B3) D(D1) ");
}

}  // namespace itemtree_test
