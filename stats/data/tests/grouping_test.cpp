/*
 * Exercises how a grouping divides the values of a variable into classes: fixed classes of equal
 * width, free bounds entered as text, and classes made from labels or answer options. Most tests
 * let Grouped tie a variable to its grouping, set the division and its inputs, and call
 * PrepareGrouping or RebuildGrouping before looking at bounds, titles and counts. Division 0 goes
 * with the fixed classes here and division 1 with the free bounds. Both calls work through the
 * pointer from the grouping back to its variable and throw when it is null. The stream tests show
 * that the inputs of a division are stored, while bounds, titles and that pointer are not.
 */
#include "stats/data/grouping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stream/stream.h"

namespace stats {
namespace {

// A variable whose grouping divides it, with an observed summary already in place.
std::unique_ptr<tvariabele> Grouped(int16_t kind, const std::string& name = "x") {
    auto v = tvariabele::Create(name, kind);
    // A plain pointer back to the owner: it stays good when the unique_ptr is moved, but not after
    // the variable is destroyed.
    v->grouping->variable = v.get();
    return v;
}

// Sets the summary by hand, so that a test can pick a range without any cases. The real limits are
// left as created, so this is of use for variables whose values are whole numbers.
void Observed(tvariabele& v, int32_t lo, int32_t hi) {
    v.minint = lo;
    v.maxint = hi;
    v.valuecount = 10;
    v.summaryvalid = true;
}

std::unique_ptr<tlabelrec> Label(int32_t value, const std::string& text) {
    auto l = tlabelrec::Create();
    l->value = value;
    l->text = text;
    return l;
}

TEST(Grouping, ANewGroupingIsAnEmptyFixedDivision) {
    tindeling g;
    EXPECT_EQ(g.variable, nullptr);
    EXPECT_EQ(g.fixed.count, 12);
    // MissingReal stands for a start or width not chosen yet. Zero cannot do that, since it is a
    // usable start.
    EXPECT_EQ(g.fixed.start, MissingReal);
    EXPECT_EQ(g.fixed.width, MissingReal);
    EXPECT_EQ(g.division, 0);
    EXPECT_EQ(g.boundcount, 0);
    EXPECT_TRUE(g.bounds.empty());
    EXPECT_EQ(g.minimum, 0);
    EXPECT_EQ(GroupingDescription(g), "Divided");
}

TEST(Grouping, ClassesTextOfFixedAndOtherDivisions) {
    auto i = Grouped(KindInteger);
    i->grouping->fixed.start = 0;
    i->grouping->fixed.width = 10;
    i->grouping->fixed.count = 3;
    // Three classes have four bounds, 0, 10, 20 and 30. The last is shown one unit lower, as 29,
    // because 30 itself falls outside the last class.
    EXPECT_EQ(i->grouping->ClassesText(), "0 10 20 29 ");
    i->grouping->fixed.width = 1;  // no wider than one unit: the last bound as it is
    EXPECT_EQ(i->grouping->ClassesText(), "0 1 2 3 ");

    auto r = Grouped(KindReal);
    r->decimals = 1;
    r->grouping->fixed.start = 0;
    r->grouping->fixed.width = 5;
    r->grouping->fixed.count = 2;
    EXPECT_EQ(r->grouping->ClassesText(), "0.0 5.0 10.0 ");  // 5 does not exceed 10^1
    r->grouping->fixed.width = 20;
    // Now 20 exceeds 10^1, so the last bound 40.0 is lowered by one step of the single decimal to
    // 39.9.
    EXPECT_EQ(r->grouping->ClassesText(), "0.0 20.0 39.9 ");
    r->grouping->free.Add("1");
    r->grouping->free.Add("2.5");
    r->grouping->division = 1;
    // Free bounds are shown as they were entered, not with the decimals of the variable: "1" does
    // not become "1.0".
    EXPECT_EQ(r->grouping->ClassesText(), "1 2.5 ");
    r->grouping->division = 5;
    // A division that is neither fixed nor free gives an empty text rather than an error, even
    // with both sets of inputs filled in.
    EXPECT_EQ(r->grouping->ClassesText(), "");

    auto l = Grouped(KindLabels);
    l->labels().Add(Label(1, "boy"));
    l->labels().Add(Label(2, "girl"));
    EXPECT_EQ(l->grouping->ClassesText(), "1 boy  2 girl  ");
    EXPECT_EQ(Grouped(KindText)->grouping->ClassesText(), "");
}

TEST(Grouping, AFixedDivisionIsChosenForTheObservedRange) {
    auto v = Grouped(KindInteger, "age");
    Observed(*v, 3, 47);
    ASSERT_TRUE(PrepareGrouping(*v->grouping));
    // A reference, so the checks after PrefixTitles see the changed titles and not an earlier
    // copy.
    const tindeling& g = *v->grouping;
    // steps of 1, 2 and 3 do not pass 47 in twelve classes, 5 from 0 does; the classes from 50
    // on are empty and go
    EXPECT_EQ(g.fixed.start, 0);
    EXPECT_EQ(g.fixed.width, 5);
    EXPECT_EQ(g.fixed.count, 10);
    EXPECT_EQ(g.classcount, 10);
    // One more bound than classes: 0, 5, and so on up to 50. The minimum and maximum below follow
    // these outer bounds, not the observed 3 and 47.
    EXPECT_EQ(g.boundcount, 11);
    EXPECT_EQ(g.minimum, 0);
    EXPECT_EQ(g.maximum, 50);
    ASSERT_EQ(g.titles.size(), 10u);
    // Numbers are padded to the width of the widest one, and a class ends one unit below the next
    // bound: 0 up to 5 reads " 0 -  4".
    EXPECT_EQ(g.titles[0], " 0 -  4");
    EXPECT_EQ(g.titles[9], "45 - 49");
    v->grouping->PrefixTitles();
    EXPECT_EQ(g.titles[9], "age 45 - 49");
    EXPECT_EQ(GroupingDescription(g), "Divided with variable age");
}

TEST(Grouping, AnIntegerVariableWithoutValuesKeepsItsDivision) {
    auto v = Grouped(KindInteger);
    v->minint = MissingInteger;  // what a summary over no values leaves
    v->maxint = LowestInteger;
    v->summaryvalid = true;
    // With no values there is no range to choose classes for. The call answers false and must
    // leave start and count alone, so that a later summary with values still finds an unchosen
    // division.
    EXPECT_FALSE(v->grouping->fixed.EnsureBounds(*v));
    EXPECT_EQ(v->grouping->fixed.start, MissingReal);
    EXPECT_EQ(v->grouping->fixed.count, 12);
}

TEST(Grouping, LabelVariables) {
    auto none = Grouped(KindLabels);
    Observed(*none, 1, 4);
    EXPECT_TRUE(PrepareGrouping(*none->grouping));
    // Preparing does more than fill the grouping: it changes the kind of the variable itself, so
    // code that read the kind earlier must read it again.
    EXPECT_EQ(none->kind, KindInteger);  // no labels: an integer variable

    auto one = Grouped(KindLabels);
    Observed(*one, 1, 4);
    one->labels().Add(Label(1, "only"));
    one->grouping->division = 1;
    EXPECT_TRUE(PrepareGrouping(*one->grouping));
    // A single label also overrides the free division that was asked for, and the label text
    // becomes the only title.
    EXPECT_EQ(one->grouping->division, 0);
    EXPECT_EQ(one->grouping->titles, std::vector<std::string>{"only"});

    auto two = Grouped(KindLabels);
    two->labels().Add(Label(4, "four"));
    two->labels().Add(Label(2, "two"));
    EXPECT_TRUE(PrepareGrouping(*two->grouping));
    // Label values serve as bounds in list order, closed by the highest 32-bit integer. They need
    // not rise, as 4 before 2 shows, so a search over them cannot rely on sorted bounds.
    EXPECT_EQ(two->grouping->bounds, (std::vector<extended>{4, 2, 2147483647}));
    EXPECT_EQ(two->grouping->classcount, 2);
    EXPECT_EQ(two->grouping->titles, (std::vector<std::string>{"four", "two"}));
}

TEST(Grouping, AnAnswerSetWithoutOptionsHasNoClasses) {
    auto v = Grouped(KindAnswerSet);
    v->grouping->titles = {"stale"};
    EXPECT_FALSE(PrepareGrouping(*v->grouping));
    // Titles are emptied even when the answer is false, so a caller that ignores the result does
    // not show old ones.
    EXPECT_TRUE(v->grouping->titles.empty());
    RebuildGrouping(*v->grouping);
    // The closing bound is there even without options, which is why one bound goes with zero
    // classes.
    EXPECT_EQ(v->grouping->bounds, std::vector<extended>{2147483647});
    EXPECT_EQ(v->grouping->boundcount, 1);
    EXPECT_EQ(v->grouping->classcount, 0);

    auto o = tmultipunt::Create();
    o->code = 'B';
    o->text = "bus";
    v->options().Add(std::move(o));
    EXPECT_TRUE(PrepareGrouping(*v->grouping));
    EXPECT_EQ(v->grouping->titles, std::vector<std::string>{"bus"});
    RebuildGrouping(*v->grouping);
    // The option's character code is used as a number for the bound, followed by the same closing
    // value.
    EXPECT_EQ(v->grouping->bounds, (std::vector<extended>{'B', 2147483647}));
    EXPECT_EQ(v->grouping->classcount, 1);
}

TEST(Grouping, FreeBoundsAreTrimmedAndEmptyOnesDropped) {
    auto v = Grouped(KindInteger);
    tfreeindeling& f = v->grouping->free;
    for (const char* t : {" 10", "", "20 ", "30"}) f.Add(t);
    v->grouping->division = 1;
    ASSERT_TRUE(PrepareGrouping(*v->grouping));
    ASSERT_EQ(f.Count(), 3);
    EXPECT_EQ(f.Strings(0), "10");
    EXPECT_EQ(f.Strings(1), "20");
    // Empty entries go before the bounds are counted. Four entries leave three bounds, and these
    // enclose two classes.
    EXPECT_EQ(v->grouping->bounds, (std::vector<extended>{10, 20, 30}));
    EXPECT_EQ(v->grouping->classcount, 2);
    EXPECT_EQ(v->grouping->minimum, 10);
    EXPECT_EQ(v->grouping->maximum, 30);
    EXPECT_EQ(v->grouping->titles, (std::vector<std::string>{"10 - 19", "20 - 29"}));
    EXPECT_EQ(f.geefall_tekst(), "10 20 30 ");
    // The bounds were added as text alone; preparing attaches the parsed value to the entry.
    ASSERT_NE(f.Objects(2), nullptr);
    EXPECT_EQ(f.Objects(2)->value, 30);

    // a bound that carries a value uses it; real titles with the variable's decimals
    auto r = Grouped(KindReal);
    r->decimals = 1;
    r->grouping->free.Add("0");
    // A decimal comma is accepted: the bound becomes 2.5, and the title ends one step of the
    // single decimal lower, at 2.4.
    r->grouping->free.Add("2,5");
    r->grouping->division = 1;
    ASSERT_TRUE(PrepareGrouping(*r->grouping));
    EXPECT_EQ(r->grouping->bounds, (std::vector<extended>{0, 2.5L}));
    EXPECT_EQ(r->grouping->titles, std::vector<std::string>{"0.0 - 2.4"});
}

TEST(Grouping, OneFreeBoundFallsBackToTheFixedDivision) {
    auto v = Grouped(KindInteger);
    Observed(*v, 0, 9);
    v->grouping->free.Add("5");
    v->grouping->division = 1;
    // One bound cannot enclose a class. HasClasses is not a pure question here: it sets the
    // division back to 0 and then answers for the fixed classes, which the observed range 0 to 9
    // makes possible.
    EXPECT_TRUE(HasClasses(*v->grouping));
    EXPECT_EQ(v->grouping->division, 0);
    v->grouping->division = 2;
    EXPECT_FALSE(HasClasses(*v->grouping));
}

TEST(Grouping, CopiesAreDeep) {
    auto v = Grouped(KindReal);
    tindeling& g = *v->grouping;
    g.free.Add("1", std::make_unique<trealobject>(trealobject{1}));
    g.free.Add("2");
    g.division = 1;
    g.labels.Add(Label(1, "a"));
    g.titles = {"t"};
    g.bounds = {1, 2};
    g.boundcount = 2;
    g.classcount = 1;
    auto c = tindeling::CreateCopy(g);
    // The variable is shared and not copied, so whoever gives the copy to another variable must
    // set this pointer anew.
    EXPECT_EQ(c->variable, v.get());
    EXPECT_EQ(c->division, 1);
    EXPECT_EQ(c->bounds, g.bounds);
    EXPECT_EQ(c->titles, g.titles);
    ASSERT_NE(c->free.Objects(0), nullptr);
    EXPECT_NE(c->free.Objects(0), g.free.Objects(0));
    // Changing the copy and reading the original shows that neither value objects nor labels are
    // shared.
    c->free.Objects(0)->value = 7;
    c->labels[0].text = "b";
    EXPECT_EQ(g.free.Objects(0)->value, 1);
    EXPECT_EQ(g.labels[0].text, "a");

    // The division stays 1 in the original; only the copy made from it falls back to 0.
    g.free.Clear();
    EXPECT_EQ(tindeling::CreateCopy(g)->division, 0);  // an empty free division is not used
}

TEST(Grouping, LimitsAndMissingVariableAreErrors) {
    auto v = Grouped(KindInteger);
    v->grouping->fixed.start = 0;
    v->grouping->fixed.width = 1;
    // A thousand classes need 1001 bounds, the most accepted here. One class more is refused, and
    // so are the 1002 free bounds below, which would make 1001 classes.
    v->grouping->fixed.count = 1000;
    RebuildGrouping(*v->grouping);
    EXPECT_EQ(v->grouping->boundcount, 1001);
    v->grouping->fixed.count = 1001;
    EXPECT_THROW(RebuildGrouping(*v->grouping), range_error);
    v->grouping->division = 1;
    for (int i = 0; i < 1002; ++i) v->grouping->free.Add(std::to_string(i));
    EXPECT_THROW(RebuildGrouping(*v->grouping), range_error);

    tindeling orphan;
    EXPECT_THROW(PrepareGrouping(orphan), std::logic_error);
    EXPECT_THROW(RebuildGrouping(orphan), std::logic_error);
}

TEST(Grouping, TitleWidthIsMeasuredByTheCaller) {
    tindeling g;
    // Seven units per character: the longer title has 12 characters and gives 84. With no titles
    // the width is still 35, not zero.
    auto width = [](const std::string& s) { return int(s.size()) * 7; };
    EXPECT_EQ(g.MaxTitleWidth(width), 35);
    g.titles = {"a", "a long title"};
    EXPECT_EQ(g.MaxTitleWidth(width), 84);
}

TEST(GroupingStream, BothLayoutsRoundTrip) {
    tindeling g;
    g.free.Add("1.5");
    // Longer than a bound text may be in either layout; it comes back cut to 255 characters.
    g.free.Add(std::string(300, '9'));
    g.fixed.count = 7;
    g.fixed.start = -2.25L;
    g.fixed.width = 0.5L;
    g.labels.Add(Label(3, "three"));
    g.division = 1;
    // Filled in only to show that they are not restored. A reader has to set the variable and
    // rebuild before using the classes.
    g.bounds = {1};
    g.titles = {"x"};
    for (int version : {DataSetVersion, OldLayoutVersion}) {
        stream::MemoryStream s;
        if (version == OldLayoutVersion)
            g.WriteToStreamOld(s);
        else
            g.WriteToStream(s);
        s.Seek(0);
        auto r = tindeling::CreateFromStream(s, version);
        // Nothing may be left over, or whatever follows a grouping in a stream would be read from
        // the wrong place.
        EXPECT_EQ(s.Remaining(), 0);
        ASSERT_EQ(r->free.Count(), 2);
        EXPECT_EQ(r->free.Strings(0), "1.5");
        EXPECT_EQ(r->free.Strings(1), std::string(255, '9'));
        EXPECT_EQ(r->fixed.count, 7);
        EXPECT_EQ(r->fixed.start, -2.25L);
        EXPECT_EQ(r->fixed.width, 0.5L);
        EXPECT_EQ(r->labels[0].text, "three");
        EXPECT_EQ(r->division, 1);
        EXPECT_TRUE(r->bounds.empty());
        EXPECT_TRUE(r->titles.empty());
        EXPECT_EQ(r->variable, nullptr);
    }
}

TEST(GroupingStream, OldBoundTextsAndBadCounts) {
    stream::MemoryStream s;
    stream::WriteInt32(s, 1);
    // The old layout stores a count n, a length byte and the characters, so "abc" has n = 1 + 3 =
    // 4.
    stream::WriteUInt16(s, 4);  // n = length + 1
    stream::WriteByte(s, 3);
    s.WriteBuffer("abc", 3);
    s.Seek(0);
    tfreeindeling f;
    f.ReadFromStream(s, OldLayoutVersion);
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(f.Strings(0), "abc");

    stream::MemoryStream big;
    stream::WriteInt32(big, 1);
    // More than a length byte and 255 characters can fill, which is 256 at most.
    stream::WriteUInt16(big, 300);
    big.WriteBuffer(std::string(300, 'x').data(), 300);
    big.Seek(0);
    EXPECT_THROW(f.ReadFromStream(big, OldLayoutVersion), stream::read_error);
    // The failed read leaves the list as it was, with the entry from the read before.
    EXPECT_EQ(f.Strings(0), "abc");

    stream::MemoryStream many;
    // A count of 101 is read as no bounds and is no error. The 42 behind it proves that only the
    // count was consumed.
    stream::WriteInt32(many, 101);
    stream::WriteInt32(many, 42);
    many.Seek(0);
    f.ReadFromStream(many, DataSetVersion);
    EXPECT_EQ(f.Count(), 0);
    EXPECT_EQ(stream::ReadInt32(many), 42);
}

}  // namespace
}  // namespace stats
