/*
 * Covers the variable and the lists around it: the layout of case records, the search for names,
 * labels and answer options, and the stream forms of them. LayoutCaseRecord turns the kinds in a
 * list into byte offsets and a record size, and runs again after a list is read or written. A
 * variable owns its grouping, labels and options, so copies must be deep and their back pointers
 * reset. The stream tests write in the current or the old layout, rewind and read back, checking
 * what is cut, what returns to its default and how damaged input is refused.
 */
#include "stats/data/variable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/data/grouping.h"
#include "common/records/streamrecords.h"

namespace stats {
namespace variable_test {

// Builds a list in the given order and lets names repeat, which the tests for double names rely
// on.
std::unique_ptr<tvarlist> ListOf(std::vector<std::pair<std::string, int16_t>> vars) {
    auto l = std::make_unique<tvarlist>();
    for (auto& [name, kind] : vars) l->Add(tvariabele::Create(name, kind));
    return l;
}

std::unique_ptr<tlabelrec> Label(int32_t value, const std::string& text) {
    auto l = tlabelrec::Create();
    l->value = value;
    l->text = text;
    return l;
}

std::unique_ptr<tmultipunt> Option(char code, const std::string& text) {
    auto o = tmultipunt::Create();
    o->code = code;
    o->text = text;
    return o;
}

// ---------------------------------------------------------------- record layout

TEST(Layout, OffsetsFollowTheKindWidths) {
    struct Case {
        std::vector<int16_t> kinds;
        std::vector<uint16_t> offsets;
        uint16_t recordsize;
    };
    // Offsets start at 1, and a variable begins where the one before it ends. Kinds 1, 2, 8 and 4
    // take 4, 10, 4 and 8 bytes, giving 1, 5, 15, 19 and a size of 27. Kind 0 takes none, so it
    // shares its offset with the next variable.
    const std::vector<Case> cases = {
        {{}, {}, 1},
        {{1, 2, 8, 4}, {1, 5, 15, 19}, 27},
        {{0, 16, 32, 0, 2}, {1, 1, 5, 9, 9}, 19},
        {{7, 1}, {1, 1}, 5},  // a code that is no kind takes no bytes
    };
    for (const Case& c : cases) {
        tvarlist l;
        for (int16_t k : c.kinds) l.Add(tvariabele::Create("v", k));
        LayoutCaseRecord(l);
        std::vector<uint16_t> got;
        for (const tvariabele& v : l) got.push_back(v.offset);
        EXPECT_EQ(got, c.offsets);
        EXPECT_EQ(l.recordsize, c.recordsize);
    }
}

TEST(Layout, ARecordPastFiftyThousandBytesIsRefusedWhole) {
    tvarlist l;
    for (int i = 0; i < 4999; ++i) l.Add(tvariabele::Create("r", KindReal));
    LayoutCaseRecord(l);
    // 1 + 4999 * 10 = 49991. Another real would bring it to 50001.
    EXPECT_EQ(l.recordsize, 49991);
    l.Add(tvariabele::Create("one more", KindReal));
    EXPECT_THROW(LayoutCaseRecord(l), range_error);
    // The refusal must come before anything is changed: size and earlier offsets stay valid for
    // existing records, and the added variable keeps offset 0.
    EXPECT_EQ(l.recordsize, 49991);
    EXPECT_EQ(l.Last().offset, 0);
    EXPECT_EQ(l[4998].offset, 49981);
}

// ---------------------------------------------------------------- names

TEST(Names, FindingIgnoresCaseAndTakesTheLastMatch) {
    auto l = ListOf({{"age", 1}, {"Length", 2}, {"AGE", 2}});
    // Both "age" and "AGE" match, and the later one at index 2 wins.
    EXPECT_EQ(FindVariableIndex(*l, "AGE"), 2);
    EXPECT_EQ(FindVariableIndex(*l, "length"), 1);
    EXPECT_EQ(FindVariableIndex(*l, "weight"), -1);
    // The record number is a reserved name and not an entry of the list. 32000 is therefore no
    // index, and a caller has to test for it, as for -1, before using the result.
    EXPECT_EQ(FindVariableIndex(*l, "RECORD NUMBER"), 32000);
    EXPECT_EQ(FindVariableIndex(*l, "Record number"), 32000);
}

TEST(Names, NewNamesTakeTheFreeNumbers) {
    // Case is ignored here too, so "v3" occupies V3.
    EXPECT_EQ(NewVariableName(*ListOf({{"V1", 1}, {"V2", 1}, {"v3", 1}})), "V4");
    EXPECT_EQ(NewVariableName(*ListOf({{"V2", 1}})), "V1");
    auto gap = ListOf({{"V1", 1}, {"V2", 1}, {"V4", 1}});
    // Gaps are filled first: 3 is free, 4 is taken, then come 5 and 6. Each name is followed by a
    // space, the last one too.
    EXPECT_EQ(NewVariableNames(*gap, 3), "V3 V5 V6 ");
    // A number below one still gives one name.
    EXPECT_EQ(NewVariableNames(*gap, 0), "V3 ");
    EXPECT_EQ(NewVariableNames(*ListOf({}), -2), "V1 ");
}

TEST(Names, UniqueNamesNumberTheTakenOnes) {
    EXPECT_EQ(UniqueVariableName(*ListOf({{"x", 1}, {"x_1", 1}}), "x"), "x_2");
    EXPECT_EQ(UniqueVariableName(*ListOf({{"x", 1}}), "y"), "y");
    // The reserved name counts as taken although no variable in the list has it.
    EXPECT_EQ(UniqueVariableName(*ListOf({{"a", 1}}), "record number"), "record number_1");
    tvarlist full;
    full.Add(tvariabele::Create("n", 1));
    for (int i = 1; i <= 1000; ++i) full.Add(tvariabele::Create("n_" + std::to_string(i), 1));
    // With n and n_1 up to n_1000 in use the search gives up. The empty result is the only sign of
    // it, so callers must check before naming a variable.
    EXPECT_EQ(UniqueVariableName(full, "N"), "");
}

// ---------------------------------------------------------------- the variable

TEST(Variable, ANewVariableHoldsTheDefaults) {
    auto v = tvariabele::Create();
    EXPECT_EQ(v->kind, 0);
    EXPECT_EQ(v->minint, -2147483647);
    EXPECT_EQ(v->maxint, 2147483647);
    EXPECT_EQ(v->minreal, -1e100L);
    EXPECT_EQ(v->maxreal, 1e100L);
    EXPECT_EQ(v->storedhigh, 2147483647.0);
    EXPECT_EQ(v->decimals, 2);
    EXPECT_TRUE(v->showlabels);
    EXPECT_TRUE(v->plotted);
    EXPECT_EQ(v->column, -1);
    EXPECT_EQ(v->storedint3, -2147483647);
    ASSERT_NE(v->grouping, nullptr);
    EXPECT_EQ(v->grouping->variable, nullptr);
    EXPECT_EQ(v->grouping->fixed.count, 12);
    // The default limits mean that no range is known. They are shown as an empty text instead of
    // as huge numbers.
    EXPECT_EQ(VariableMinimumText(*v), "");
    EXPECT_EQ(VariableMaximumText(*v), "");
}

TEST(Variable, ACopyRefersToItsSourceAndOwnsItsGrouping) {
    auto v = tvariabele::Create("score", KindLabels);
    v->labels().Add(Label(1, "low"));
    v->grouping->variable = v.get();
    // The values from here on differ from the defaults, so the checks can tell a copied field from
    // a reset one.
    v->storedint1 = 5;
    v->answersseen = 3;
    v->valuecount = 9;
    v->summaryvalid = true;
    v->plotted = false;
    v->numberpixels = 40;
    v->offset = 17;
    v->formula = "x+1";
    auto c = tvariabele::CreateCopy(*v);
    // A plain pointer to the original, which has to outlive any use of it.
    EXPECT_EQ(c->source, v.get());
    EXPECT_EQ(c->name, "score");
    EXPECT_EQ(c->offset, 17);
    EXPECT_EQ(c->numberpixels, 40);
    EXPECT_EQ(c->formula, "x+1");
    // Stored integers, answers seen, the summary and the plotted flag start afresh in the copy,
    // since they are not taken over with the definition. Name, offset, pixels and formula are.
    EXPECT_EQ(c->storedint1, -2147483647);
    EXPECT_EQ(c->answersseen, 0u);
    EXPECT_EQ(c->valuecount, 0);
    EXPECT_FALSE(c->summaryvalid);
    EXPECT_TRUE(c->plotted);
    ASSERT_NE(c->grouping.get(), v->grouping.get());
    // The copy's grouping must point at the copy. Copying a grouping by itself keeps the old
    // variable, so this pointer has to be set separately.
    EXPECT_EQ(c->grouping->variable, c.get());
    c->labels()[0].text = "changed";
    c->labels().Add(Label(2, "high"));
    EXPECT_EQ(v->labels().Count(), 1);
    EXPECT_EQ(v->labels()[0].text, "low");

    auto list = ListOf({{"a", 1}, {"b", 2}});
    auto copy = tvarlist::CreateCopy(*list);
    ASSERT_EQ(copy->Count(), 2);
    // Copying a list links each new variable tested here to its counterpart in the old list, not
    // to a temporary.
    EXPECT_EQ(copy->Last().source, &list->Last());
}

TEST(Variable, HasLabelsAndYesNo) {
    auto v = tvariabele::Create("i", KindInteger);
    v->labels().Add(Label(1, "one"));
    // An integer variable needs two labels before it counts as labelled, whereas a label variable
    // does so even with none.
    EXPECT_FALSE(v->HasLabels());
    v->labels().Add(Label(2, "two"));
    EXPECT_TRUE(v->HasLabels());
    EXPECT_TRUE(tvariabele::Create("l", KindLabels)->HasLabels());
    EXPECT_FALSE(tvariabele::Create("r", KindReal)->HasLabels());
    auto yn = tvariabele::CreateYesNo();
    EXPECT_EQ(yn->kind, KindLabels);
    EXPECT_EQ(LabelsText(yn->labels()), "1 Yes  2 No  ");
}

TEST(Variable, ValueTextsAndWidths) {
    auto r = tvariabele::Create("height", KindReal);
    r->decimals = 1;
    r->minreal = 1.25L;
    r->maxreal = 123.5L;
    EXPECT_EQ(VariableDecimals(*r), 1);
    // 1.25 is exact in binary, so this shows that a half is rounded away from zero, to 1.3 and not
    // to 1.2.
    EXPECT_EQ(VariableMinimumText(*r), "1.3");
    EXPECT_EQ(VariableMaximumText(*r), "123.5");
    EXPECT_EQ(VariableMinimum(*r), 1.25L);
    // decimals + 2 = 3, the name is longer: 6 + 2
    EXPECT_EQ(VariableColumnWidth(*r), 8);
    r->name = "h";
    r->summaryvalid = true;
    r->valuecount = 2;
    // Once the summary is valid and has values, the longest value text decides, plus two; the
    // one-letter name no longer matters.
    EXPECT_EQ(VariableColumnWidth(*r), 5 + 2);  // "123.5"
    r->grouping->fixed.start = -1000;
    r->grouping->fixed.width = 10;
    // The class bounds count as well, so a fixed start far below the observed values widens the
    // column.
    EXPECT_EQ(VariableColumnWidth(*r), 7 + 2);  // "-1000.0"
    r->numberwidth = 20;
    EXPECT_EQ(VariableColumnWidth(*r), 9);  // labelwidth 0 and labels shown: computed
    r->showlabels = false;
    EXPECT_EQ(VariableColumnWidth(*r), 20);

    auto i = tvariabele::Create("n", KindInteger);
    i->decimals = 3;
    // The decimals set on an integer variable are ignored, not cleared.
    EXPECT_EQ(VariableDecimals(*i), 0);
    EXPECT_EQ(VariableColumnWidth(*i), 2 + 2);  // labels shown: the longest label text, at least 2
    i->labels().Add(Label(1, "a long label"));
    EXPECT_EQ(VariableColumnWidth(*i), 12 + 2);
    i->showlabels = false;
    EXPECT_EQ(VariableColumnWidth(*i), 5 + 2);
    EXPECT_EQ(VariableColumnWidth(*tvariabele::Create("t", KindMemo)), 12);
    EXPECT_EQ(VariableTitle(*i), "n");
    i->description = "count";
    EXPECT_EQ(VariableTitle(*i), "n (count)");
    // A text has no numeric minimum. The upper default 1e100 stands in, so it cannot lower a
    // minimum taken over several variables.
    EXPECT_EQ(VariableMinimum(*tvariabele::Create("t", KindText)), 1e100L);
}

TEST(Variable, DecimalsNeededForClassBounds) {
    auto r = tvariabele::Create("r", KindReal);
    r->decimals = 3;
    // Counts the decimals that the start and the width need to be written in full: 1.5 needs one
    // and 0.25 needs two, so the answer is two.
    EXPECT_EQ(RoundToVariableDecimals(*r, 1.5L, 0.25L), 2);
    EXPECT_EQ(RoundToVariableDecimals(*r, 2, 1), 0);
    // 0.12345 would need five, but the decimals of the variable are the ceiling.
    EXPECT_EQ(RoundToVariableDecimals(*r, 0.12345L, 1), 3);
    r->decimals = -1;
    // A negative setting is passed on as it is, so the result can be below zero.
    EXPECT_EQ(RoundToVariableDecimals(*r, 0.5L, 1), -1);
    EXPECT_EQ(RoundToVariableDecimals(*tvariabele::Create("i", KindInteger), 0.5L, 1), 0);
}

// ---------------------------------------------------------------- labels and options

TEST(Labels, ItemQuestionsTextsAndOrder) {
    tlabellist l;
    // An index outside the list is no error: it counts as not empty and as valid, so an absent row
    // does not block an editor.
    EXPECT_FALSE(l.IsEmptyItem(0));
    EXPECT_TRUE(l.IsValidItem(0));
    l.Add(tlabelrec::Create());
    EXPECT_TRUE(l.IsEmptyItem(0));
    EXPECT_FALSE(l.IsValidItem(0));
    l[0].value = 3;
    // A value without a text does not make a usable label.
    EXPECT_FALSE(l.IsValidItem(0));
    l[0].text = "three";
    EXPECT_TRUE(l.IsValidItem(0));
    l.Add(Label(1, "first one"));
    l.Add(Label(3, "again"));
    l.Add(Label(-4, "neg"));
    // The first of two equal values wins, unlike the search for variable names, which takes the
    // last.
    EXPECT_EQ(LabelText(l, 3), "three");
    // A value without a label is shown as the number itself.
    EXPECT_EQ(LabelText(l, 8), "8");
    EXPECT_EQ(l.MaxTextLength(), 9);
    // The sort must be stable. "three" stays ahead of "again", otherwise LabelText would answer
    // differently for 3 after sorting.
    SortLabelList(l);
    EXPECT_EQ(LabelsText(l), "-4 neg  1 first one  3 three  3 again  ");
    auto v = tvariabele::Create("v", KindLabels);
    // Without labels the highest lies below the lowest, so the two can be compared to see that
    // there is no range.
    EXPECT_EQ(HighestLabelValue(*v), -2147483646);
    EXPECT_EQ(LowestLabelValue(*v), 2147483647);
    v->labels().CopyFrom(l);
    EXPECT_EQ(HighestLabelValue(*v), 3);
    EXPECT_EQ(LowestLabelValue(*v), -4);
    std::vector<std::string> texts{"old"};
    LabelsToStrings(l, texts);
    // The old contents are replaced, not added to.
    EXPECT_EQ(texts, (std::vector<std::string>{"neg", "first one", "three", "again"}));
    // An empty label list still reports 2, which is the least width a column with labels falls
    // back on. An empty option list reports 0.
    EXPECT_EQ(tlabellist().MaxTextLength(), 2);
}

TEST(Options, ItemQuestionsAndTexts) {
    tmultipuntlist o;
    o.AddNewItem();
    EXPECT_TRUE(o.IsEmptyItem(0));
    EXPECT_FALSE(o.IsValidItem(0));
    o[0].code = 'A';
    // A code alone makes an option no longer empty, but it is valid only with a text as well.
    EXPECT_FALSE(o.IsEmptyItem(0));
    EXPECT_FALSE(o.IsValidItem(0));
    o[0].text = "apples";
    EXPECT_TRUE(o.IsValidItem(0));
    o.Add(Option('B', "pears"));
    EXPECT_EQ(OptionsText(o), "A apples  B pears  ");
    EXPECT_EQ(o.MaxTextLength(), 6);
    EXPECT_EQ(tmultipuntlist().MaxTextLength(), 0);
    EXPECT_EQ(o.IndexOfCode('B'), 1);
    std::vector<std::string> texts;
    OptionsToStrings(o, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"apples", "pears"}));
}

// ---------------------------------------------------------------- stream blocks

std::vector<uint8_t> Bytes(stream::MemoryStream& s) { return s.Bytes(); }

// The name of 40 and the option text of 80 characters are longer than the old layout can hold, so
// the same variable shows the loss in one layout and none in the other.
std::unique_ptr<tvariabele> SampleVariable() {
    auto v = tvariabele::Create(std::string(40, 'n'), KindAnswerSet);
    v->column = 7;
    v->decimals = 4;
    v->minreal = 1.5L;
    v->designminint = -3;
    v->storedint2 = 12;
    v->storedflag2 = 9;
    v->plotted = false;
    v->offset = 33;
    v->numberpixels = 50;
    v->formula = "a*b";
    v->options().Add(Option('A', std::string(80, 'o')));
    v->labels().Add(Label(5, "five"));
    v->grouping->fixed.start = 2.5L;
    v->grouping->free.Add("10");
    v->grouping->division = 1;
    return v;
}

TEST(VariableStream, CurrentLayoutRoundTrips) {
    auto v = SampleVariable();
    v->summaryvalid = true;
    stream::MemoryStream s;
    v->WriteToStream(s);
    // Writing clears the flag on the variable that was written, so its summary has to be computed
    // again afterwards.
    EXPECT_FALSE(v->summaryvalid);
    s.Seek(0);
    auto r = tvariabele::CreateFromStream(s, DataSetVersion);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(r->name, v->name);
    EXPECT_EQ(r->kind, KindAnswerSet);
    // The column, pixels, formula and the grouping's pointer are not stored. They come back as
    // defaults, and the caller must connect the grouping before preparing it.
    EXPECT_EQ(r->column, -1);
    EXPECT_EQ(r->decimals, 4);
    EXPECT_EQ(r->minreal, 1.5L);
    EXPECT_EQ(r->designminint, -3);
    EXPECT_EQ(r->storedint2, 12);
    EXPECT_EQ(r->storedflag2, 9);
    EXPECT_FALSE(r->plotted);
    EXPECT_EQ(r->offset, 33);
    EXPECT_EQ(r->numberpixels, 0);
    EXPECT_EQ(r->formula, "");
    EXPECT_EQ(r->grouping->variable, nullptr);
    EXPECT_EQ(r->options()[0].text, std::string(80, 'o'));
    EXPECT_EQ(r->labels()[0].value, 5);
    EXPECT_EQ(r->grouping->fixed.start, 2.5L);
    EXPECT_EQ(r->grouping->free.Strings(0), "10");
    EXPECT_EQ(r->grouping->division, 1);
}

TEST(VariableStream, OldLayoutCutsNamesAndOptionTexts) {
    auto v = SampleVariable();
    stream::MemoryStream s;
    v->WriteToStreamOld(s);
    s.Seek(0);
    auto r = tvariabele::CreateFromStream(s, OldLayoutVersion);
    // Cut texts still have to fill the exact space that the reader expects.
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(r->name, std::string(30, 'n'));
    // The old layout keeps at most 62 characters of an option text and 30 of a name, and cuts the
    // rest without an error.
    EXPECT_EQ(r->options()[0].text, std::string(62, 'o'));
    EXPECT_EQ(r->labels()[0].text, "five");
    EXPECT_EQ(r->grouping->free.Strings(0), "10");
    EXPECT_EQ(r->offset, 33);
}

TEST(VariableStream, EmptyDescriptionsInBothLayouts) {
    // Empty texts make the difference between the layouts smallest and easy to count.
    auto v = tvariabele::Create("", KindInteger);
    stream::MemoryStream cur, old;
    v->WriteToStream(cur);
    v->WriteToStreamOld(old);
    // current: name n=0 (4 bytes) ... description n = 0 right after the stored integers
    const size_t descAt = 4 + 2 + 4 + 4 + 10 + 10 + 8 + 8 + 2 + 2 + 2 + 2 + 1 + 10 + 10 + 4 + 4 + 16;
    std::vector<uint8_t> c = Bytes(cur);
    EXPECT_EQ(std::vector<uint8_t>(c.begin() + descAt, c.begin() + descAt + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
    // old: name as 31 bytes, description n = 1 and a single zero byte
    std::vector<uint8_t> o = Bytes(old);
    // Only the name comes before the description with another size: a 4-byte count now, a length
    // byte plus 30 characters in the old layout. So the description moves from byte 103 to 103 - 4
    // + 31 = 130.
    size_t oldDescAt = descAt - 4 + 31;
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + oldDescAt, o.begin() + oldDescAt + 5),
              (std::vector<uint8_t>{1, 0, 0, 0, 0}));
    // The extra byte is the zero that the old layout writes for an empty description.
    EXPECT_EQ(o.size(), c.size() - 4 + 31 + 1);
}

TEST(VariableStream, CountsOutsideTheirRange) {
    stream::MemoryStream s;
    stream::WriteInt32(s, 101);  // options: above 100 reads as none, and none follow
    stream::WriteInt32(s, -5);   // the next field: labels, below zero counts as none
    stream::WriteInt32(s, 7);    // and what follows stays in its place
    s.Seek(0);
    tmultipuntlist o;
    // Present beforehand to show that a successful read replaces the contents, even when it yields
    // nothing.
    o.Add(Option('a', "replaced by what was read"));
    o.ReadFromStream(s, DataSetVersion);
    EXPECT_EQ(o.Count(), 0);
    tlabellist l;
    l.Add(Label(1, "replaced by what was read"));
    l.ReadFromStream(s, DataSetVersion);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(stream::ReadInt32(s), 7);

    // variables that cannot share a case record
    stream::MemoryStream big;
    // A variable list starts with its record size in two bytes, followed by the number of
    // variables.
    stream::WriteUInt16(big, 0);
    stream::WriteInt32(big, 5001);
    for (int i = 0; i < 5001; ++i) tvariabele::Create("r", KindReal)->WriteToStream(big);
    big.Seek(0);
    // The layout needs 50011 bytes and fails. On reading, this surfaces as a read error, so
    // callers have one type to catch for bad input.
    EXPECT_THROW(tvarlist::CreateFromStream(big, DataSetVersion), stream::read_error);
}

TEST(VariableStream, AHundredOptionsReadAndMoreAreNotWritten) {
    tmultipuntlist many;
    // The codes repeat after forty options; the list accepts double codes.
    for (int i = 0; i < 101; ++i) many.Add(Option(char('0' + i % 40), "o" + std::to_string(i)));
    for (bool old : {false, true}) {
        stream::MemoryStream s;
        if (old)
            many.WriteToStreamOld(s);
        else
            many.WriteToStream(s);
        // A marker behind the list: it is found again only if the reader stops exactly where the
        // writer did.
        stream::WriteInt32(s, 7);
        s.Seek(0);
        // The count itself is limited to 100. Writing 101 would make the reader take the whole
        // list as empty, so the last option is given up to keep the others.
        EXPECT_EQ(stream::ReadInt32(s), 100);
        s.Seek(0);
        tmultipuntlist back;
        back.ReadFromStream(s, old ? OldLayoutVersion : DataSetVersion);
        ASSERT_EQ(back.Count(), 100);
        EXPECT_EQ(back.Last().text, "o99");
        EXPECT_EQ(stream::ReadInt32(s), 7);
    }
}

TEST(VariableStream, DamagedOrShortStreamsAreReadErrors) {
    auto v = SampleVariable();
    stream::MemoryStream full;
    v->WriteToStream(full);
    // The cuts fall before the first byte, inside the 4-byte count of the name, further on in the
    // variable, and one byte before the end.
    for (size_t cut : {size_t(0), size_t(3), size_t(60), full.Bytes().size() - 1}) {
        stream::MemoryStream s(std::vector<uint8_t>(full.Bytes().begin(), full.Bytes().begin() + cut));
        EXPECT_THROW(tvariabele::CreateFromStream(s, DataSetVersion), stream::read_error) << cut;
    }
    // a label list claiming far more labels than bytes left fails before anything is made
    stream::MemoryStream huge;
    // No bytes follow the count, so it can be refused against what remains, without reserving room
    // for a billion labels. Unlike the options, a high label count is an error and not an empty
    // list.
    stream::WriteInt32(huge, 1 << 30);
    huge.Seek(0);
    tlabellist l;
    l.Add(Label(1, "kept"));
    EXPECT_THROW(l.ReadFromStream(huge, DataSetVersion), stream::read_error);
    // The old labels survive the failure, so a list is replaced only after a complete read.
    EXPECT_EQ(l.Count(), 1);
    // a fixed text whose length byte exceeds its field
    std::vector<uint8_t> bad(31, 0);
    // The field is a length byte and 30 characters, so a length of 31 would run past its end.
    bad[0] = 31;
    stream::MemoryStream f(bad);
    EXPECT_THROW(ReadFixedText(f, 30), stream::read_error);
}

TEST(VariableStream, AListIsLaidOutAfterReading) {
    auto l = ListOf({{"a", KindReal}, {"b", KindText}, {"c", KindInteger}});
    LayoutCaseRecord(*l);
    l->Last().offset = 999;  // a stale offset is written as it stands ...
    stream::MemoryStream s;
    l->WriteToStream(s);
    // The three variables take 10, 4 and 4 bytes, so the last starts at 1 + 10 + 4 = 15 and the
    // record ends at 19.
    EXPECT_EQ(l->Last().offset, 15);  // ... and the list is laid out again
    s.Seek(0);
    EXPECT_EQ(stream::ReadUInt16(s), 19);
    s.Seek(0);
    auto r = tvarlist::CreateFromStream(s, DataSetVersion);
    ASSERT_EQ(r->Count(), 3);
    EXPECT_EQ(r->recordsize, 19);
    // The stream holds 999, yet the reader gives 15: offsets follow from the kinds after reading,
    // not from what was stored.
    EXPECT_EQ(r->Last().offset, 15);
    EXPECT_EQ(r->Last().name, "c");
}

}  // namespace variable_test
}  // namespace stats
