// The texts of cases as the case storage keeps them: many cases of one storage chunk share its
// text table, so these tests look at what sharing could get wrong (texts of neighbours, slots
// freed and taken again, handles that are not the value's own) and at the data-set reader that
// fills the table from a file.
#include "stats/data/dataset.h"
#include "stats/data/datasetfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/stream/stream.h"

namespace stats {
namespace {

std::unique_ptr<tsetup> DataSet(std::vector<std::pair<std::string, int16_t>> vars) {
    auto ds = NewDataSet();
    for (auto& [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

int Offset(tsetup& ds, int i) { return (*ds.variables)[i].offset; }

std::string Shown(const std::string* t) { return t ? *t : std::string("<none>"); }

// Texts of every length class: none, empty, short, one word long, longer than a file keeps.
std::optional<std::string> TextOf(int i) {
    switch (i % 5) {
        case 0: return std::nullopt;
        case 1: return std::string();
        case 2: return "n" + std::to_string(i);
        case 3: return "a text longer than sixteen characters " + std::to_string(i);
        default: return std::string(300, char('a' + i % 26)) + std::to_string(i);
    }
}

TEST(CaseTexts, ManyTextsInOneChunkKeepTheirPlaces) {
    // Thousands of cases with two texts each: the chunk's table grows by many blocks while the
    // texts already handed out stay where they are.
    auto ds = DataSet({{"a", KindText}, {"n", KindInteger}, {"b", KindMemo}});
    const int a = Offset(*ds, 0), b = Offset(*ds, 2);
    std::vector<tpersoon*> cases;
    std::vector<const std::string*> first;
    for (int i = 0; i < 3000; ++i) {
        tpersoon& c = AddCase(*ds);
        c.SetText(a, "a" + std::to_string(i));
        cases.push_back(&c);
        first.push_back(c.Text(a));
    }
    for (int i = 0; i < 3000; ++i) cases[size_t(i)]->SetText(b, "b" + std::to_string(i));
    for (int i = 0; i < 3000; i += 3) cases[size_t(i)]->SetText(a, "again " + std::to_string(i));
    for (int i = 0; i < 3000; ++i) {
        const std::string expected = (i % 3 == 0 ? "again " : "a") + std::to_string(i);
        ASSERT_EQ(cases[size_t(i)]->Text(a), first[size_t(i)]) << i;  // set again in its place
        ASSERT_EQ(*first[size_t(i)], expected);
        ASSERT_EQ(*cases[size_t(i)]->Text(b), "b" + std::to_string(i));
    }
}

TEST(CaseTexts, LengthsAndZeros) {
    auto ds = DataSet({{"t", KindText}});
    const int t = Offset(*ds, 0);
    tpersoon& c = AddCase(*ds);
    EXPECT_EQ(c.Text(t), nullptr);
    c.SetText(t, std::string_view());
    ASSERT_NE(c.Text(t), nullptr);  // an empty text is a text
    EXPECT_EQ(*c.Text(t), "");
    const std::string longtext(5000, 'x');
    c.SetText(t, longtext);
    EXPECT_EQ(*c.Text(t), longtext);
    c.SetText(t, "short");
    EXPECT_EQ(*c.Text(t), "short");
    struct tzero {
        std::string_view given;
        std::string kept;
    };
    for (const tzero& z : std::vector<tzero>{{std::string_view("ab\0cd", 5), "ab"},
                                             {std::string_view("\0", 1), ""},
                                             {std::string_view("12345678\0abc", 12), "12345678"},
                                             {std::string_view("123456789abcdef\0", 16), "123456789abcdef"},
                                             {std::string_view("123456789abcdefghij\0k", 21), "123456789abcdefghij"},
                                             {std::string_view("1234567\0", 8), "1234567"}}) {
        c.SetText(t, z.given);
        EXPECT_EQ(*c.Text(t), z.kept) << z.kept;
    }
    c.SetText(t, std::nullopt);
    EXPECT_EQ(c.Text(t), nullptr);
}

TEST(CaseTexts, FreedTextsAndSlotsAreTakenAgainCleanly) {
    auto ds = DataSet({{"t", KindText}, {"u", KindText}});
    const int t = Offset(*ds, 0), u = Offset(*ds, 1);
    auto& items = ds->cases->Items();
    for (int i = 0; i < 2000; ++i) {
        tpersoon& c = AddCase(*ds);
        if (std::optional<std::string> s = TextOf(i)) c.SetText(t, *s);
        c.SetText(u, "u" + std::to_string(i));
    }
    // Every other case goes, and so do the u texts of the rest: their slots are free again.
    std::vector<std::unique_ptr<tpersoon>> kept;
    for (size_t i = 1; i < items.size(); i += 2) kept.push_back(std::move(items[i]));
    items.swap(kept);
    kept.clear();
    for (tpersoon& c : *ds->cases) c.SetText(u, std::nullopt);

    // New cases take the freed places; unzeroed ones still hold the old record bytes, whose
    // handles now name slots that other cases took: none of them is theirs.
    const int before = ds->cases->Count();
    for (int i = 0; i < 500; ++i) (*ds->cases)[i * 2].SetText(u, "taken " + std::to_string(i));
    ds->cases->AddMany((*ds->variables).recordsize, 1000, false);
    for (int i = before; i < ds->cases->Count(); ++i) {
        tpersoon& c = (*ds->cases)[i];
        ASSERT_EQ(c.Text(t), nullptr) << i;
        ASSERT_EQ(c.Text(u), nullptr) << i;
        c.SetText(u, "new " + std::to_string(i));
    }
    for (int i = 0; i < before; ++i) {
        const int original = 2 * i + 1;
        const std::optional<std::string> s = TextOf(original);
        ASSERT_EQ(Shown((*ds->cases)[i].Text(t)), s ? *s : "<none>") << i;
        const std::string* v = (*ds->cases)[i].Text(u);
        if (i < 1000 && i % 2 == 0)
            ASSERT_EQ(Shown(v), "taken " + std::to_string(i / 2));
        else
            ASSERT_EQ(v, nullptr) << i;
    }
    for (int i = before; i < ds->cases->Count(); ++i) ASSERT_EQ(*(*ds->cases)[i].Text(u), "new " + std::to_string(i));
}

TEST(CaseTexts, StrayHandlesMatchNone) {
    auto ds = DataSet({{"t", KindText}, {"u", KindText}});
    const int t = Offset(*ds, 0), u = Offset(*ds, 1);
    tpersoon& one = AddCase(*ds);
    tpersoon& two = AddCase(*ds);
    one.SetText(t, "one");
    two.SetText(t, "two");
    uint32_t handle;
    std::memcpy(&handle, one.record() + t - 1, 4);
    for (uint32_t stray : {handle, handle + 1, handle + 600, 0xFFFFFFFFu}) {
        std::memcpy(two.record() + u - 1, &stray, 4);
        EXPECT_EQ(two.Text(u), nullptr) << stray;  // another case's slot, a free one, none at all
        two.SetText(u, "mine");
        EXPECT_EQ(*two.Text(u), "mine");
        EXPECT_EQ(*one.Text(t), "one");
        two.SetText(u, std::nullopt);
    }
    std::memcpy(one.record() + u - 1, one.record() + t - 1, 4);  // its own slot, another value
    EXPECT_EQ(one.Text(u), nullptr);
    one.SetText(u, std::nullopt);
    EXPECT_EQ(*one.Text(t), "one");
}

TEST(CaseTexts, CopiesHaveTextsOfTheirOwn) {
    auto ds = DataSet({{"t", KindText}, {"n", KindInteger}, {"u", KindText}});
    const int t = Offset(*ds, 0), u = Offset(*ds, 2);
    std::vector<std::unique_ptr<tpersoon>> copies;
    for (int i = 0; i < 700; ++i) {
        tpersoon& c = AddCase(*ds);
        if (std::optional<std::string> s = TextOf(i)) c.SetText(t, *s);
        c.SetText(u, "u" + std::to_string(i));
        copies.push_back(i % 2 ? tpersoon::CreateCopy(c) : tpersoon::CreateFullCopy(c));
    }
    // A text whose handle was overwritten in the record is no longer the value's: not copied.
    tpersoon& last = (*ds->cases)[699];
    std::memset(last.record() + u - 1, 0, 4);
    auto orphan = tpersoon::CreateCopy(last);
    EXPECT_EQ(orphan->Text(u), nullptr);

    for (int i = 0; i < 700; ++i) {
        tpersoon& c = (*ds->cases)[i];
        tpersoon& copy = *copies[size_t(i)];
        ASSERT_EQ(Shown(copy.Text(t)), Shown(c.Text(t))) << i;
        if (c.Text(t)) {
            ASSERT_NE(copy.Text(t), c.Text(t));
        }
        copy.SetText(u, "changed");
        ASSERT_EQ(*copy.Text(u), "changed");
    }
    ds->cases->Clear();  // the originals go, the copies keep their texts
    for (int i = 0; i < 700; ++i) {
        const std::optional<std::string> s = TextOf(i);
        ASSERT_EQ(Shown(copies[size_t(i)]->Text(t)), s ? *s : "<none>") << i;
    }
}

TEST(CaseTexts, RebuildingMovesTextsToTheNewRecords) {
    // Once to a larger record (another chunk family) and once to one of the same size, where the
    // new cases share the old cases' chunks while the old texts are copied over.
    auto ds = DataSet({{"t", KindText}, {"n", KindInteger}, {"m", KindMemo}});
    for (int i = 0; i < 1500; ++i) {
        tpersoon& c = AddCase(*ds);
        if (std::optional<std::string> s = TextOf(i)) c.SetText(Offset(*ds, 0), *s);
        c.SetText(Offset(*ds, 2), "memo " + std::to_string(i));
    }
    auto wider = tvarlist::CreateCopy(*ds->variables);
    wider->Add(tvariabele::Create("r", KindReal));
    RebuildCases(*ds, *wider);
    ds->variables = std::move(wider);
    auto swapped = tvarlist::CreateCopy(*ds->variables);
    swapped->Exchange(0, 2);  // memo first, text third: same record size, other offsets
    RebuildCases(*ds, *swapped);
    ds->variables = std::move(swapped);
    ASSERT_EQ((*ds->variables)[0].kind, KindMemo);
    for (int i = 0; i < 1500; ++i) {
        const tpersoon& c = (*ds->cases)[i];
        const std::optional<std::string> s = TextOf(i);
        ASSERT_EQ(Shown(c.Text(Offset(*ds, 2))), s ? *s : "<none>") << i;
        ASSERT_EQ(*c.Text(Offset(*ds, 0)), "memo " + std::to_string(i));
    }
}

TEST(CaseTexts, SortingKeepsEveryText) {
    auto ds = DataSet({{"t", KindText}, {"n", KindInteger}});
    for (int i = 0; i < 5000; ++i) {
        tpersoon& c = AddCase(*ds);
        c.SetText(Offset(*ds, 0), std::to_string((i * 7919) % 5000 + 10000));
    }
    SortCases(*ds, (*ds->variables)[0], true);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(*(*ds->cases)[i].Text(Offset(*ds, 0)), std::to_string(10000 + i));
}

// A data set with texts in a file longer than the reader's window, embedded in a stream with
// bytes after it: every text comes back, the stream stops right after the data set, and a file
// cut anywhere in its cases is refused.
TEST(CaseTexts, TheReaderFillsTheTablesFromLargeFiles) {
    auto ds = DataSet({{"t", KindText}, {"n", KindInteger}, {"m", KindMemo}});
    for (int i = 0; i < 40000; ++i) {
        tpersoon& c = AddCase(*ds);
        if (std::optional<std::string> s = TextOf(i)) c.SetText(Offset(*ds, 0), s->substr(0, 255));
        c.SetText(Offset(*ds, 2), "memo " + std::to_string(i));
    }
    stream::MemoryStream written;
    WriteDataSetStream(*ds, written);
    const std::vector<uint8_t> bytes = written.Bytes();
    ASSERT_GT(bytes.size(), size_t(3) << 20);  // more than one window

    std::vector<uint8_t> embedded = bytes;
    for (uint8_t b : {0xDE, 0xAD, 0xBE, 0xEF}) embedded.push_back(b);
    stream::MemoryStream s(embedded);
    auto back = LoadDataSetStream(s);
    EXPECT_EQ(s.Position(), int64_t(bytes.size()));
    ASSERT_EQ(back->cases->Count(), 40000);
    for (int i = 0; i < 40000; ++i) {
        const tpersoon& c = (*back->cases)[i];
        const std::optional<std::string> t = TextOf(i);
        ASSERT_EQ(Shown(c.Text(Offset(*back, 0))), t ? t->substr(0, 255) : "<none>") << i;
        ASSERT_EQ(*c.Text(Offset(*back, 2)), "memo " + std::to_string(i));
    }
    stream::MemoryStream again;
    WriteDataSetStream(*back, again);
    EXPECT_EQ(again.Bytes(), bytes);

    for (size_t cut : {bytes.size() - 30, bytes.size() / 2 + 1, size_t(3) << 20, size_t(2) << 20, size_t(200)}) {
        stream::MemoryStream m(bytes.data(), cut);
        EXPECT_THROW(LoadDataSetStream(m), stream::read_error) << cut;
    }
    // A text length no writer makes, far into the file.
    std::vector<uint8_t> damaged = bytes;
    const size_t last = bytes.size() - 30;
    size_t at = last;
    while (at > 0 && !(damaged[at] == 11 && damaged[at + 1] == 0 && damaged[at + 2] == 0 && damaged[at + 3] == 0)) --at;
    ASSERT_GT(at, size_t(3) << 20);  // the length of "memo 39xxx" and its zero
    damaged[at + 1] = 1;
    stream::MemoryStream m(damaged);
    EXPECT_THROW(LoadDataSetStream(m), stream::read_error);
}

}  // namespace
}  // namespace stats
