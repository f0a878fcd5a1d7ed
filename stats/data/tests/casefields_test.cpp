// The case fields that live beside the records: the flags in the case, the class and sort fields
// in tables of the storage made when first set. These tests aim at where that storage could go
// wrong: fields set on a few cases only, a table made after its chunk filled, slots freed and
// handed out again, copies, rebuilding to another record size and sorting.
#include "stats/data/dataset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace stats {
namespace {

struct tfields {
    int32_t first, second, group, position;
    bool selected, mark;
    bool operator==(const tfields&) const = default;
};

tfields FieldsOf(const tpersoon& c) {
    return {c.firstclass(), c.secondclass(), c.groupindex(), c.position(), c.selected(), c.mark()};
}

void SetFields(tpersoon& c, const tfields& f) {
    c.setfirstclass(f.first);
    c.setsecondclass(f.second);
    c.setgroupindex(f.group);
    c.setposition(f.position);
    c.setselected(f.selected);
    c.setmark(f.mark);
}

// Values that differ per case and per field, so that a case reading another's slot shows.
tfields Pattern(int i) { return {i + 1, -i - 7, i * 3 + 2, 1000000 - i, i % 3 != 0, i % 5 == 0}; }

const tfields Defaults{0, 0, 0, 0, true, false};

// Enough cases to fill more than one storage chunk of this record size (a slot holds at least a
// pointer).
int ChunksWorth(int recordsize) {
    return int(CaseStretchBytes / size_t(std::max(recordsize + 1, 8)) * 11 / 10) + 50;
}

// Every slot of every chunk finds its own table entries, for record sizes from the smallest to
// the largest, the last slots of each chunk included.
TEST(CaseFields, EverySlotHasItsOwnEntries) {
    for (int recordsize : {0, 1, 7, 41, 333, MaxRecordSize}) {
        tppnlist list;
        list.AddMany(recordsize, ChunksWorth(recordsize));
        for (int i = 0; i < list.Count(); ++i) SetFields(list[i], Pattern(i));
        for (int i = 0; i < list.Count(); ++i) ASSERT_EQ(FieldsOf(list[i]), Pattern(i)) << recordsize << " " << i;
        if (recordsize > 0) {
            // the record bytes are the case's own: writing them leaves every field as it was
            for (int i = 0; i < list.Count(); ++i) std::memset(list[i].record(), 0xFF, size_t(recordsize));
            for (int i = 0; i < list.Count(); ++i) ASSERT_EQ(FieldsOf(list[i]), Pattern(i)) << recordsize << " " << i;
        }
    }
}

// A field set on a few cases of one chunk only, long after the chunk filled: the others keep the
// default, in that chunk and in the others, and every field stays apart from the rest.
TEST(CaseFields, SetOnAFewCasesOnly) {
    tppnlist list;
    const int n = ChunksWorth(41);
    list.AddMany(41, n);
    const int some = n / 2;
    list[some].setgroupindex(MissingInteger);
    list[some + 1].setsecondclass(4);
    list[n - 1].setmark(true);
    list[0].setselected(false);
    for (int i = 0; i < n; ++i) {
        tfields want = Defaults;
        if (i == some) want.group = MissingInteger;
        if (i == some + 1) want.second = 4;
        if (i == n - 1) want.mark = true;
        if (i == 0) want.selected = false;
        ASSERT_EQ(FieldsOf(list[i]), want) << i;
    }
    list[some].setgroupindex(0);  // back to the default
    EXPECT_EQ(FieldsOf(list[some]), Defaults);
    // the flags are two apart
    list[3].setmark(true);
    list[3].setselected(false);
    list[3].setselected(true);
    EXPECT_TRUE(list[3].mark());
    list[3].setmark(false);
    EXPECT_TRUE(list[3].selected());
}

// A freed case's slot goes to the next case with the defaults, whether the slot comes from the
// free list of a chunk that holds other cases or from a chunk emptied and kept.
TEST(CaseFields, FreedSlotsComeBackWithTheDefaults) {
    tppnlist list;
    const int n = ChunksWorth(41);
    list.AddMany(41, n);
    for (int i = 0; i < n; ++i) SetFields(list[i], Pattern(i));
    auto& items = list.Items();
    std::vector<std::unique_ptr<tpersoon>> kept;
    for (int i = 0; i < n; ++i)
        if (i % 4 != 0) kept.push_back(std::move(items[size_t(i)]));
    items.swap(kept);
    list.AddMany(41, n / 4 + 1);
    std::vector<int> origin;
    for (int i = 0; i < n; ++i)
        if (i % 4 != 0) origin.push_back(i);
    for (int i = 0; i < list.Count(); ++i) {
        const tfields want = i < int(origin.size()) ? Pattern(origin[size_t(i)]) : Defaults;
        ASSERT_EQ(FieldsOf(list[i]), want) << i;
    }
    list.Clear();
    list.AddMany(41, n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(FieldsOf(list[i]), Defaults) << i;
    auto single = tpersoon::Create(41);
    EXPECT_EQ(FieldsOf(*single), Defaults);
}

// The field tables sit beside the chunk's texts and work values: a case's slot freed and taken
// again starts with none of the three, and the cases around it keep all of theirs. One text
// variable makes a record shorter than the pointer a free slot holds.
TEST(CaseFields, TextsWorkValuesAndFieldsComeAndGoTogether) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("t", KindText));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const int t = (*ds->variables)[0].offset;
    const int n = ChunksWorth(ds->variables->recordsize);
    auto fill = [&](tpersoon& c, int i) {
        SetFields(c, Pattern(i));
        c.SetText(t, "case " + std::to_string(i));
        c.setworkvalue(extended(i) / 4);
    };
    for (int i = 0; i < n; ++i) fill(AddCase(*ds), i);
    auto& items = ds->cases->Items();
    std::vector<std::unique_ptr<tpersoon>> kept;
    std::vector<int> origin;
    for (int i = 0; i < n; ++i)
        if (i % 3 != 1) {
            kept.push_back(std::move(items[size_t(i)]));
            origin.push_back(i);
        }
    items.swap(kept);
    kept.clear();
    const int before = ds->cases->Count();
    for (int i = before; i < n; ++i) {
        tpersoon& c = AddCase(*ds);
        ASSERT_EQ(FieldsOf(c), Defaults) << i;
        ASSERT_EQ(c.Text(t), nullptr) << i;
        ASSERT_EQ(c.workvalue(), 0) << i;
        if (i % 2 == 0) fill(c, n + i);
    }
    for (int i = 0; i < ds->cases->Count(); ++i) {
        const tpersoon& c = (*ds->cases)[i];
        const bool old = i < before, filled = old || i % 2 == 0;
        const int from = old ? origin[size_t(i)] : n + i;
        ASSERT_EQ(FieldsOf(c), filled ? Pattern(from) : Defaults) << i;
        if (filled) {
            ASSERT_NE(c.Text(t), nullptr) << i;
            ASSERT_EQ(*c.Text(t), "case " + std::to_string(from)) << i;
            ASSERT_EQ(c.workvalue(), extended(from) / 4) << i;
        } else {
            ASSERT_EQ(c.Text(t), nullptr) << i;
        }
    }
}

TEST(CaseFields, CopiesFollowTheirRules) {
    auto c = tpersoon::Create(12);
    SetFields(*c, Pattern(5));  // selected and marked
    auto copy = tpersoon::CreateCopy(*c);
    EXPECT_EQ(FieldsOf(*copy), Defaults);
    auto full = tpersoon::CreateFullCopy(*c);
    EXPECT_EQ(FieldsOf(*full), (tfields{0, 0, 0, 0, false, false}));
    EXPECT_EQ(FieldsOf(*c), Pattern(5));
}

// A rebuild to another record size carries the selection and the first class, as it always
// did; the other fields start over.
TEST(CaseFields, ARebuildCarriesSelectionAndFirstClass) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("i", KindInteger));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const int n = 3000;
    for (int i = 0; i < n; ++i) SetFields(AddCase(*ds), Pattern(i));
    auto nv = tvarlist::CreateCopy(*ds->variables);
    nv->Add(tvariabele::Create("r", KindReal));
    const int before = (*ds->cases)[0].recordsize();
    RebuildCases(*ds, *nv);
    ds->variables = std::move(nv);
    ASSERT_NE((*ds->cases)[0].recordsize(), before);
    for (int i = 0; i < n; ++i) {
        const tfields p = Pattern(i);
        ASSERT_EQ(FieldsOf((*ds->cases)[i]), (tfields{p.first, 0, 0, 0, p.selected, false})) << i;
    }
}

// The fields belong to the case, not to its place in the list: a sort moves them with it and
// gives every case its place before the sort.
TEST(CaseFields, ASortMovesTheFieldsWithTheirCases) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("i", KindInteger));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const tvariabele& v = (*ds->variables)[0];
    const int n = 100000;  // over several chunks
    tgegrecord h;
    for (int i = 0; i < n; ++i) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = int32_t((i * 7919) % n);  // a key that tells the case's origin
        SetCaseValue(*ds, (*ds->variables)[0], c, h);
        tfields f = Pattern(h.intvalue);
        f.selected = true;
        SetFields(c, f);
    }
    SortCases(*ds, v, true);
    for (int i = 0; i < n; ++i) {
        const tpersoon& c = (*ds->cases)[i];
        const int key = CaseInteger(v, c);
        ASSERT_EQ(key, i);
        tfields want = Pattern(key);
        want.selected = true;
        want.position = c.position();
        ASSERT_EQ(FieldsOf(c), want) << i;
        ASSERT_EQ(int32_t((int64_t(c.position()) * 7919) % n), key) << i;  // its place before the sort
    }
}

}  // namespace
}  // namespace stats
