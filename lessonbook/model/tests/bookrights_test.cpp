// Permissions of a book and taking groups over from another book.
#include <gtest/gtest.h>

#include "lessonbook/model/book.h"
#include "lessonbook/model/bookrights.h"

namespace {

using namespace lessonbook;

// Builds a choice with one group switched on, so a test can tie each changed field to that group.
tcopychoice Only(tcopygroup g)
{
    tcopychoice c{};
    c[g] = true;
    return c;
}

// Where a test checks that a field was left alone, the value here differs from the one NewBook()
// gives: line1Left is 5 against 201, endDate 1 against 50000. A wrongly copied field therefore
// shows up.
std::unique_ptr<tstartplanning> Source()
{
    auto b = NewBook();
    b->line1Text = "One";
    b->line2Text = "Two";
    b->line3Text = "Three";
    b->title = "T";
    b->subtitle = "S";
    b->headerColour = 0x123456;
    b->showClock = 0;
    b->centreLines = 0;
    b->line1Font.height = -40;
    b->itemListColour = 0x111111;
    b->backgroundColour = 0x222222;
    b->backgroundJpeg = tjpegplaatje{{9, 9}};
    b->updateAddress = "www.example.org";
    b->leftPicture = tbitmapbytes{1, 2};
    b->line1Left = 5;
    b->endDate = 1;
    b->rights[rightItems] = 0;  // the source's own permissions decide nothing but its use by others
    return b;
}

TEST(BookRights, CopyChoiceFollowsTheOpenBook)
{
    auto open = NewBook();
    // A new book forbids nothing in the default choice, so the choice comes back unchanged.
    EXPECT_EQ(AllowedCopyChoice(*open, DefaultCopyChoice()), DefaultCopyChoice());
    EXPECT_FALSE(DefaultCopyChoice()[copyItems]);
    open->rights[rightBackground] = 0;
    open->rights[rightItems] = 0;
    tcopychoice all;
    all.fill(true);
    // The open book's rights act as a mask on the request: all groups are asked for, and the two
    // whose right is 0 come back false.
    const tcopychoice allowed = AllowedCopyChoice(*open, all);
    EXPECT_FALSE(allowed[copyBackground]);
    EXPECT_FALSE(allowed[copyItems]);
    EXPECT_TRUE(allowed[copyHeaderTexts]);
}

TEST(BookRights, EachGroupCopiesItsFieldsOnly)
{
    // "Titles" alone: the three lines, nothing else.
    {
        auto open = NewBook();
        auto other = Source();
        ASSERT_TRUE(CopyFromBook(*open, *other, Only(copyHeaderTexts)));
        EXPECT_EQ(open->line1Text, "One");
        EXPECT_EQ(open->line3Text, "Three");
        EXPECT_EQ(open->title, "Heading 1");
        EXPECT_EQ(open->headerColour, 0xffff00);
        // The source's height of -40 must not arrive here, because the fonts are not part of the
        // text group.
        EXPECT_EQ(open->line1Font, NewBook()->line1Font);
        EXPECT_EQ(open->line1Left, 201);
    }
    // Pictures from a book without header pictures take the open book's away; the clock and
    // colours come along; places, end date and permissions never do.
    {
        auto open = NewBook();
        // The open book needs pictures of its own, otherwise the check that they are taken away
        // would prove nothing.
        open->middlePictureJpeg = tjpegplaatje{{7}};
        open->rightPicture = tbitmapbytes{3};
        auto other = Source();
        other->leftPicture.reset();
        ASSERT_TRUE(CopyFromBook(*open, *other, Only(copyHeaderPictures)));
        EXPECT_FALSE(open->leftPicture || open->middlePicture || open->middlePictureJpeg || open->rightPicture);
        EXPECT_EQ(open->headerColour, 0x123456);
        EXPECT_EQ(open->showClock, 0);
        EXPECT_EQ(open->centreLines, 0);
        EXPECT_EQ(open->line1Left, 201);
        EXPECT_EQ(open->endDate, 50000.0);
        // The source has 0 here, so a 1 shows that the open book kept its own permission.
        EXPECT_EQ(open->rights[rightItems], 1);
    }
    // Pictures move: the source gives them up.
    {
        auto open = NewBook();
        auto other = Source();
        tcopychoice c = DefaultCopyChoice();
        ASSERT_TRUE(CopyFromBook(*open, *other, c));
        EXPECT_EQ(open->leftPicture, (tbitmapbytes{1, 2}));
        // The copy empties the source, which is why each block builds a new one.
        EXPECT_FALSE(other->leftPicture);
        EXPECT_EQ(open->backgroundJpeg, (tjpegplaatje{{9, 9}}));
        EXPECT_FALSE(other->backgroundJpeg);
        EXPECT_EQ(open->itemListColour, 0x111111);
        EXPECT_EQ(open->updateAddress, "www.example.org");
        EXPECT_EQ(open->line1Font.height, -40);
        EXPECT_EQ(open->title, "T");
        // Both books start with one item, so copying the items as well would have given two.
        ASSERT_EQ(open->root->children.size(), 1u);  // items were not chosen
    }
}

TEST(BookRights, ItemsMoveToTheEndAndAForbiddingSourceGivesNothing)
{
    auto open = NewBook();
    auto other = Source();
    other->root->children[0]->title = "Theirs";
    other->root->children.push_back(tstarter::Create(*other));
    ASSERT_TRUE(CopyFromBook(*open, *other, Only(copyItems)));
    // One item of its own plus two from the source. This must stop the test on failure, since the
    // next line indexes the list.
    ASSERT_EQ(open->root->children.size(), 3u);
    EXPECT_EQ(open->root->children[1]->title, "Theirs");
    EXPECT_TRUE(other->root->children.empty());
    // A source without items changes nothing.
    EXPECT_TRUE(CopyFromBook(*open, *other, Only(copyItems)));
    EXPECT_EQ(open->root->children.size(), 3u);

    auto closed = Source();
    // This right is read from the source, and at 0 it refuses every group, whatever the choice
    // says.
    closed->rights[rightUseByOthers] = 0;
    tcopychoice all;
    all.fill(true);
    auto target = NewBook();
    EXPECT_FALSE(CopyFromBook(*target, *closed, all));
    EXPECT_EQ(target->line1Text, "Folianto");
    EXPECT_EQ(target->root->children.size(), 1u);
    // The refusal has to come before anything is moved, so the source still owns its picture.
    EXPECT_TRUE(closed->leftPicture);
}

}  // namespace
