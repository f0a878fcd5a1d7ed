/*
 * Checks the division of a variable into classes: the text that lists the class boundaries, the
 * storing and loading of typed bounds, and the change of the class count. Typed records pass
 * through StoreFreeRecords into a tindeling, whose division becomes 1 when the free page is active
 * and three bounds survive; LoadFreeRecords goes the other way. The expected start and width come
 * from ChooseAxisStepLimited itself, so those tests pin which range and decimals are handed to it,
 * not its rounding. A tindeling holds a bare pointer to its variable, so the tests keep the owner
 * alive beside it.
 */
#include "stats/data/classdesign.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats/numerics/axisscale.h"

namespace {

using namespace stats;

std::unique_ptr<tvariabele> Variable(int16_t kind, int16_t decimals = 2)
{
    auto v = tvariabele::Create("Length", kind);
    v->decimals = decimals;
    return v;
}

struct boundscase {
    int16_t kind;
    int16_t decimals;
    extended start, width;
    int count;
    const char* text;  // after the heading; nullptr: no text at all
};

TEST(ClassBoundariesText, ListsTheBoundsOfTheFixedDivision)
{
    // The last number is the upper end, start + count * width less one unit of the last decimal: 0
    // + 5 * 10 - 1 = 49, or 0 + 8 * 0.5 - 0.01 = 3.99. It is left out when it would repeat the
    // last lower bound. Five classes are listed in full; from six on, only the first three and
    // last two lower bounds appear around the dots. Rounding comes last, so 0.5, 1.5 and 2.5 show
    // as 0, 2 and 2.
    const boundscase cases[] = {
        {KindInteger, 0, 0, 10, 5, "0 - 10 - 20 - 30 - 40 - 49"},
        {KindReal, 2, 0, 0.5L, 8, "0.00 - 0.50 - 1.00 - .....  - 3.00 - 3.50 - 3.99"},
        {KindReal, 1, 0, 0.1L, 3, "0.0 - 0.1 - 0.2"},             // one unit is not below the width
        {KindReal, 0, 10, 5, 6, "10 - 15 - 20 - .....  - 30 - 35 - 39"},
        {KindInteger, 0, 0, 1, 3, "0 - 1 - 2"},                   // width 1: no upper end
        {KindInteger, 0, 0.5L, 1, 3, "0 - 2 - 2"},                // halves to even
        {KindInteger, 0, -20, 2.5L, 2, "-20 - -18 - -16"},
        {KindLabels, 0, 1, 2, 2, "1 - 3 - 4"},                   // not kind 1: real layout, no decimals
        {KindReal, 2, MissingReal, 1, 5, nullptr},
        {KindReal, 2, 0, MissingReal, 5, nullptr},
        {KindReal, 2, 0, 0, 5, nullptr},
        {KindReal, 2, 0, -1, 5, nullptr},
        {KindInteger, 0, 1e19L, 1, 5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " start " << double(c.start) << " width "
                                        << double(c.width) << " count " << c.count);
        auto v = Variable(c.kind, c.decimals);
        tindeling g;
        g.variable = v.get();
        g.fixed.start = c.start;
        g.fixed.width = c.width;
        g.fixed.count = int16_t(c.count);
        // Without a usable start and width the whole text is empty, heading included.
        const std::string expected = c.text ? std::string("Boundaries classes:\n\n") + c.text : std::string();
        EXPECT_EQ(ClassBoundariesText(g), expected);
    }
}

std::vector<std::string> FreeTexts(const tindeling& g)
{
    std::vector<std::string> out;
    for (int i = 0; i < g.free.Count(); ++i) out.push_back(g.free.Strings(i));
    return out;
}

// SetText also judges the text, so a record's valid flag is settled before the list takes the
// record over.
void Type(tfreerecords& records, std::initializer_list<const char*> texts)
{
    for (const char* t : texts) {
        auto r = records.NewItem();
        r->SetText(t);
        records.Add(std::move(r));
    }
}

TEST(StoreFreeRecords, DropsInvalidAndRepeatedBoundsAndSorts)
{
    tfreerecords records;
    Type(records, {"10", "5", "abc", "5", "20"});
    EXPECT_FALSE(records[2].valid);
    tindeling g;
    // A bound from before, which must be gone afterwards: storing replaces the list instead of
    // adding to it.
    g.free.Add("99");
    StoreFreeRecords(records, g, true);
    // Ordered by value; as texts "10" and "20" would come before "5".
    EXPECT_EQ(FreeTexts(g), (std::vector<std::string>{"5", "10", "20"}));
    EXPECT_EQ(g.division, 1);
    ASSERT_NE(g.free.Objects(0), nullptr);
    EXPECT_EQ(g.free.Objects(1)->value, 10);

    // Only two bounds left, or the equal page active: the fixed division.
    tfreerecords two;
    // Only 3 and 1 can be read. They are stored all the same, but the division falls back from 1
    // to 0.
    Type(two, {"3", "x", "1"});
    StoreFreeRecords(two, g, true);
    EXPECT_EQ(FreeTexts(g), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(g.division, 0);
    tfreerecords three;
    Type(three, {"1", "2", "3"});
    StoreFreeRecords(three, g, false);
    EXPECT_EQ(g.free.Count(), 3);
    EXPECT_EQ(g.division, 0);
}

// "5,0" and "5" have one value, so the spelling typed first is kept as it was typed. That leaves
// two bounds, too few for a free division.
TEST(StoreFreeRecords, TheFirstOfEqualBoundsStays)
{
    tfreerecords records;
    Type(records, {"7", "5,0", "5", " 5 "});
    tindeling g;
    StoreFreeRecords(records, g, true);
    EXPECT_EQ(FreeTexts(g), (std::vector<std::string>{"5,0", "7"}));
    EXPECT_EQ(g.division, 0);
}

TEST(LoadFreeRecords, ReadsEveryTextOfTheFreeDivision)
{
    tfreeindeling free;
    free.Add("1.5");
    free.Add("two");
    tfreerecords records;
    Type(records, {"old"});
    LoadFreeRecords(free, records);
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records[0].value, 1.5L);
    EXPECT_TRUE(records[0].valid);
    EXPECT_EQ(records[1].text, "two");
    EXPECT_FALSE(records[1].valid);
    EXPECT_FALSE(records.IsEmptyItem(1));
    // An item can be acceptable to the list while its bound is unreadable; such a bound is dropped
    // only when StoreFreeRecords runs.
    EXPECT_TRUE(records.IsValidItem(1));
}

TEST(ChangeClassCount, OnlyCountsFrom2To100)
{
    tindeling g;
    g.fixed.count = 7;
    // A refused count must leave the old 7 untouched, on both sides of the allowed range.
    for (int bad : {1, 0, -3, 101, 5000}) {
        EXPECT_FALSE(ChangeClassCount(g, bad));
        EXPECT_EQ(g.fixed.count, 7);
    }
    // Without a variable copied from a source only the count changes.
    g.fixed.start = 3;
    g.fixed.width = 4;
    EXPECT_TRUE(ChangeClassCount(g, 100));
    EXPECT_EQ(g.fixed.count, 100);
    EXPECT_EQ(g.fixed.start, 3);
    EXPECT_EQ(g.fixed.width, 4);
}

TEST(ChangeClassCount, RoundedScaleForTheObservedOrTheDesignRange)
{
    auto source = Variable(KindInteger);
    source->minint = 3;
    source->maxint = 97;
    // Six values are just enough for the observed range 3 to 97; with five, further down, the
    // copy's design range 0 to 1000 takes over.
    source->valuecount = 6;
    auto copy = tvariabele::CreateCopy(*source);
    ASSERT_EQ(copy->source, source.get());
    copy->designminint = 0;
    copy->designmaxint = 1000;
    tindeling g;
    g.variable = copy.get();

    extended start, step;
    // The source has the helper's default of 2 decimals, yet the scale is asked with 0, as its
    // values are whole numbers.
    ChooseAxisStepLimited(0, 3, 97, 5, start, step);
    ASSERT_TRUE(ChangeClassCount(g, 5));
    EXPECT_EQ(g.fixed.start, start);
    EXPECT_EQ(g.fixed.width, step);
    EXPECT_LE(g.fixed.start, 3);
    // The end of the last class must lie beyond the maximum, or 97 would fall in no class.
    EXPECT_GT(g.fixed.start + 5 * g.fixed.width, 97);

    // Too few values: the design range.
    source->valuecount = 5;
    ChooseAxisStepLimited(0, 0, 1000, 4, start, step);
    ASSERT_TRUE(ChangeClassCount(g, 4));
    EXPECT_EQ(g.fixed.start, start);
    EXPECT_EQ(g.fixed.width, step);

    // A source of another kind counts as too few values; reals use their decimals.
    auto real = Variable(KindReal, 1);
    real->minreal = 0.2L;
    real->maxreal = 0.9L;
    real->valuecount = 50;
    auto realcopy = tvariabele::CreateCopy(*real);
    realcopy->designminreal = 0;
    realcopy->designmaxreal = 10;
    g.variable = realcopy.get();
    ChooseAxisStepLimited(1, 0.2L, 0.9L, 3, start, step);
    ASSERT_TRUE(ChangeClassCount(g, 3));
    EXPECT_EQ(g.fixed.start, start);
    EXPECT_EQ(g.fixed.width, step);
    // Only the source's kind changes. Its 50 values remain, so the switch to the design range 0 to
    // 10 can't come from the count.
    real->kind = KindInteger;
    ChooseAxisStepLimited(1, 0, 10, 3, start, step);
    ASSERT_TRUE(ChangeClassCount(g, 3));
    EXPECT_EQ(g.fixed.start, start);
    EXPECT_EQ(g.fixed.width, step);
}

}  // namespace
