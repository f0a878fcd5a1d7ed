/*
 * Exercises the owning list through a small item type, comparing the order of items after each
 * change. Abc builds the starting list and Texts flattens a list to one string, so a whole order
 * is checked in one comparison. The tests cover item addresses, refused indexes, use through the
 * base class and iteration.
 */
#include "common/records/mylist.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

struct titem {
    std::string text;
};

// A list whose items are complete once they hold a text.
class ttextlist : public townedlist<titem> {
public:
    bool IsEmptyItem(int index) const override { return (*this)[index].text.empty(); }
    bool IsValidItem(int index) const override { return !(*this)[index].text.empty(); }
    // A new item has an empty text, so the list counts it as empty until a text is set.
    std::unique_ptr<titem> NewItem() const override { return std::make_unique<titem>(); }
};

std::unique_ptr<titem> Item(const char* t) { return std::make_unique<titem>(titem{t}); }

// An empty item shows as "_", otherwise it would vanish from the string and its place could not be
// checked.
std::string Texts(const ttextlist& l) {
    std::string s;
    for (const titem& i : l) s += i.text.empty() ? "_" : i.text;
    return s;
}

ttextlist Abc() {
    ttextlist l;
    l.Add(Item("a"));
    l.Add(Item("b"));
    l.Add(Item("c"));
    return l;
}

TEST(MyList, InsertMoveExchangeAndDeleteKeepItemAddresses) {
    ttextlist l = Abc();
    titem* b = &l[1];
    l.Insert(0, Item("x"));
    // The target is the index after removal: "xabc" becomes "abcx", so 3 is the last place among
    // four items.
    l.Move(0, 3);
    EXPECT_EQ(Texts(l), "abcx");
    l.Exchange(0, 2);
    EXPECT_EQ(Texts(l), "cbax");
    EXPECT_EQ(&l[1], b);
    EXPECT_EQ(l.IndexOf(b), 1);
    std::unique_ptr<titem> taken = l.Extract(1);
    EXPECT_EQ(taken.get(), b);
    EXPECT_EQ(l.IndexOf(b), -1);
    auto old = l.Replace(0, Item("y"));
    EXPECT_EQ(old->text, "c");
    EXPECT_EQ(Texts(l), "yax");
}

TEST(MyList, BadIndexesAreListErrorsAndLoseNothing) {
    ttextlist l = Abc();
    EXPECT_THROW(l[3], list_error);
    EXPECT_THROW(l[-1], list_error);
    // With three items, 3 would still be a valid insert position (the end); 4 is the first one
    // refused.
    EXPECT_THROW(l.Insert(4, Item("z")), list_error);
    EXPECT_THROW(l.Move(0, 3), list_error);
    EXPECT_THROW(l.Move(5, 0), list_error);
    EXPECT_THROW(l.Delete(3), list_error);
    EXPECT_THROW(l.Exchange(0, 9), list_error);
    EXPECT_THROW(l.Add(nullptr), std::invalid_argument);
    EXPECT_EQ(Texts(l), "abc");
    try {
        l[7];
        FAIL();
    } catch (const list_error& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (7)");
    }
}

TEST(MyList, TheGridWorksThroughTheBaseAlone) {
    ttextlist typed = Abc();
    tmylist& l = typed;
    l.AddNewItem();
    l.InsertNewItem(0);
    EXPECT_EQ(l.Count(), 5);
    EXPECT_TRUE(l.IsEmptyItem(0));
    EXPECT_FALSE(l.IsValidItem(4));
    EXPECT_TRUE(l.IsValidItem(1));
    l.Delete(0);
    // Five items "_abc_" lost the first, leaving "abc_"; the last empty item now moves to the
    // front.
    l.Move(3, 0);
    EXPECT_EQ(Texts(typed), "_abc");
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(MyList, IteratesOverTheItemsThemselves) {
    ttextlist l = Abc();
    for (titem& i : l) i.text += "!";
    EXPECT_EQ(Texts(l), "a!b!c!");
    EXPECT_EQ(l.end() - l.begin(), 3);
    EXPECT_EQ(l.begin()[2].text, "c!");
    EXPECT_EQ(l.First().text, "a!");
    EXPECT_EQ(l.Last().text, "c!");
}

}  // namespace
}  // namespace common
