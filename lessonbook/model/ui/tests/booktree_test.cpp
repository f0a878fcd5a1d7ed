// The tree views of a book: nodes made from the items, titles edited in a view going back to the
// items, the tree state saved and restored, "Something rotten" where view and book disagree, and
// a book and its view freed in either order.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "platform/codec/codec.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/ui/booktree.h"
#include "testsupport/qtapp.h"

namespace {

using namespace lessonbook;

// Two top-level items, the first with two children, the second of which has one.
std::unique_ptr<tstartplanning> Book() {
    auto b = NewBook();
    tstarter& first = *b->root->children[0];
    for (const char* t : {"A", "B"}) {
        first.children.push_back(tstarter::Create(*b));
        first.children.back()->title = t;
    }
    first.children[1]->children.push_back(tstarter::Create(*b));
    first.children[1]->children.back()->title = "B1";
    b->root->children.push_back(tstarter::Create(*b));
    b->root->children.back()->title = "Item 2";
    return b;
}

std::vector<std::string> Titles(const tstartplanning& b) {
    std::vector<std::string> t;
    for (const auto& c : b.root->children) ForEachItem(static_cast<const tstarter&>(*c), [&](const tstarter& i) {
            t.push_back(i.title);
        });
    return t;
}

}  // namespace

TEST(BookTree, NodesShowTheItems) {
    auto book = Book();
    QTreeWidget tree;
    ShowBookTree(tree, *book);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* first = tree.topLevelItem(0);
    EXPECT_EQ(first->text(0), "Item 1");
    EXPECT_EQ(NodeItem(first), book->root->children[0].get());
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(1)->child(0)->text(0), "B1");
    EXPECT_EQ(NodeItem(first->child(1)->child(0)), book->root->children[0]->children[1]->children[0].get());
    EXPECT_EQ(NodeItem(nullptr), nullptr);
}

TEST(BookTree, EditedNodeTextsBecomeTitles) {
    auto book = Book();
    QTreeWidget tree;
    ShowBookTree(tree, *book);
    tree.topLevelItem(0)->child(1)->child(0)->setText(0, QString::fromUtf8("B1 \xC3\xA9"));
    tree.topLevelItem(1)->setText(0, "Second");
    common::trecordingsink sink;
    createtree(tree, *book);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Titles(*book), (std::vector<std::string>{"Item 1", "A", "B", "B1 \xE9", "Second"}));
}

TEST(BookTree, AViewThatDoesNotShowTheBookIsRotten) {
    struct tcase {
        const char* what;
        void (*spoil)(QTreeWidget&);
        size_t messages;
        std::vector<std::string> titles;
    };
    const std::vector<tcase> cases = {
        {"a node more", [](QTreeWidget& t) { t.topLevelItem(0)->child(0)->addChild(new QTreeWidgetItem({"new"})); }, 1,
         {"Item 1", "A", "B", "B1", "Item 2 edited"}},
        {"nodes swapped",
         [](QTreeWidget& t) {
             QTreeWidgetItem* a = t.topLevelItem(0)->takeChild(0);
             t.topLevelItem(0)->addChild(a);
         },
         2, {"Item 1", "A", "B", "B1", "Item 2 edited"}},
        {"a top node less", [](QTreeWidget& t) { delete t.takeTopLevelItem(0); }, 1, {"Item 1", "A", "B", "B1", "Item 2"}},
    };
    for (const tcase& c : cases) {
        auto book = Book();
        QTreeWidget tree;
        ShowBookTree(tree, *book);
        tree.topLevelItem(tree.topLevelItemCount() - 1)->setText(0, "Item 2 edited");
        c.spoil(tree);
        common::trecordingsink sink;
        createtree(tree, *book);
        EXPECT_EQ(sink.messages.size(), c.messages) << c.what;
        for (const auto& m : sink.messages) EXPECT_EQ(m.text, SomethingRotten);
        EXPECT_EQ(Titles(*book), c.titles) << c.what;
    }
}

TEST(BookTree, TreeStateIsSavedAndRestored) {
    auto book = Book();
    QTreeWidget tree;
    tree.resize(200, 300);
    ShowBookTree(tree, *book);
    tree.show();
    QTreeWidgetItem* first = tree.topLevelItem(0);
    first->setExpanded(true);
    first->child(1)->setExpanded(true);
    tree.setCurrentItem(first->child(1)->child(0));
    common::trecordingsink sink;
    SaveBookTreeState(*book, tree);
    const tstarter& i1 = *book->root->children[0];
    EXPECT_EQ(i1.wasExpanded, 1);
    EXPECT_EQ(i1.wasTopItem, 1);
    EXPECT_EQ(i1.children[1]->wasExpanded, 1);
    EXPECT_EQ(i1.children[0]->wasExpanded, 0);
    EXPECT_EQ(i1.children[1]->children[0]->wasSelected, 1);
    EXPECT_EQ(book->root->children[1]->wasSelected, 0);

    // A new view of the same book gets the state back.
    QTreeWidget again;
    again.resize(200, 300);
    ShowBookTree(again, *book);
    again.show();
    RestoreBookTreeState(*book, again);
    EXPECT_TRUE(again.topLevelItem(0)->isExpanded());
    EXPECT_TRUE(again.topLevelItem(0)->child(1)->isExpanded());
    EXPECT_FALSE(again.topLevelItem(0)->child(0)->isExpanded());
    EXPECT_EQ(again.currentItem(), again.topLevelItem(0)->child(1)->child(0));
    EXPECT_TRUE(sink.messages.empty());

    // Saving again clears the old marks; a node whose text is not its item's title is rotten once.
    again.topLevelItem(0)->child(0)->setText(0, "changed");
    again.setCurrentItem(again.topLevelItem(1));
    SaveBookTreeState(*book, again);
    EXPECT_EQ(i1.children[1]->children[0]->wasSelected, 0);
    EXPECT_EQ(book->root->children[1]->wasSelected, 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, SomethingRotten);
    RestoreTreeState(*book->root->children[0], again.topLevelItem(0));
    EXPECT_EQ(sink.messages.size(), 2u);
}

// The view never owns an item: a book freed after its view was shown, synced and shown again, or
// a view that outlives its book's items, frees each item once.
TEST(BookTree, BookAndViewAreFreedInEitherOrder) {
    for (bool bookFirst : {true, false}) {
        auto book = Book();
        auto tree = std::make_unique<QTreeWidget>();
        ShowBookTree(*tree, *book);
        createtree(*tree, *book);
        ShowBookTree(*tree, *book);
        createtree(*tree, *book);
        if (bookFirst) {
            book.reset();
            tree.reset();
        } else {
            tree.reset();
            book.reset();
        }
        SUCCEED();
    }
}
