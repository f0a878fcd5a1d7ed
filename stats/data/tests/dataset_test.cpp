#include "stats/data/dataset.h"
#include "stats/data/casestorage.h"
#include "stats/data/datasetfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/stream/stream.h"

namespace stats {
namespace {

// A data set of the given variables, laid out, with a blank case.
std::unique_ptr<tsetup> DataSet(std::vector<std::pair<std::string, int16_t>> vars) {
    auto ds = NewDataSet();
    for (auto& [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

tvariabele& Var(tsetup& ds, int i) { return (*ds.variables)[i]; }

void SetInt(tsetup& ds, tvariabele& v, tpersoon& c, int32_t x) {
    tgegrecord h;
    h.intvalue = x;
    SetCaseValue(ds, v, c, h);
}
void SetReal(tsetup& ds, tvariabele& v, tpersoon& c, extended x) {
    tgegrecord h;
    h.realvalue = x;
    SetCaseValue(ds, v, c, h);
}
void SetText(tsetup& ds, tvariabele& v, tpersoon& c, std::optional<std::string> t) {
    tgegrecord h;
    h.textvalue = std::move(t);
    SetCaseValue(ds, v, c, h);
}

std::string Text(tsetup& ds, tvariabele& v, const tpersoon* c) {
    bool nottext = false, asnumber = false;
    return CaseValueText(&ds, &v, c, nottext, asnumber);
}

// The texts of one variable over all cases, joined by "|".
std::string Column(tsetup& ds, tvariabele& v) {
    std::string s;
    bool first = true;
    for (const tpersoon& c : *ds.cases) {
        s += (first ? "" : "|") + Text(ds, v, &c);
        first = false;
    }
    return s;
}

TEST(DataSet, ANewDataSetAndItsFirstCase) {
    auto ds = NewDataSet();
    EXPECT_EQ(ds->cases->Count(), 0);
    ASSERT_NE(ds->cases->blank, nullptr);
    EXPECT_EQ(ds->variables->recordsize, 1);
    EXPECT_EQ(ds->cases->blank->recordsize(), 1);
    EXPECT_EQ(DataSetTitle(*ds), "File : <New>");
    EXPECT_TRUE(ds->view3d);
    EXPECT_EQ(ds->groupcount, 1);

    auto d = DataSet({{"n", KindInteger}, {"r", KindReal}, {"l", KindLabels}, {"t", KindText}, {"a", KindAnswerSet}});
    tpersoon& c = AddCase(*d);
    EXPECT_TRUE(c.selected());
    EXPECT_EQ(c.firstclass(), 0);
    EXPECT_EQ(Text(*d, Var(*d, 0), &c), "*");
    EXPECT_EQ(Text(*d, Var(*d, 1), &c), "**");
    EXPECT_EQ(Text(*d, Var(*d, 2), &c), "*");
    EXPECT_EQ(Text(*d, Var(*d, 3), &c), "");
    EXPECT_EQ(Text(*d, Var(*d, 4), &c), "");
    EXPECT_FALSE(d->changed);
}

// The case storage's count grows by at least a record a case and its text blocks, and falls back
// to where it was when the data set goes.
TEST(DataSet, TheCaseStorageCountsItsCasesAndTexts) {
    const size_t before = CaseStorageInUse();
    {
        auto ds = DataSet({{"r", KindReal}, {"t", KindText}});
        const size_t empty = CaseStorageInUse();
        const int cases = 3000;
        for (int i = 0; i < cases; ++i) {
            tpersoon& c = AddCase(*ds);
            SetText(*ds, Var(*ds, 1), c, std::string(40, 'x'));
        }
        const size_t full = CaseStorageInUse();
        EXPECT_GE(full - empty, size_t(cases) * (sizeof(tpersoon) + size_t(ds->variables->recordsize)));
        // Each text takes a slot of a text block: at least its string's own bytes a case more.
        EXPECT_GE(full - empty, size_t(cases) * (sizeof(tpersoon) + size_t(ds->variables->recordsize) + sizeof(std::string)));
        EXPECT_LT(full - empty, size_t(cases) * 400);
        ds->cases->Delete(0);
        EXPECT_LT(CaseStorageInUse(), full);
    }
    EXPECT_EQ(CaseStorageInUse(), before);
}

TEST(DataSet, ValuesGoInAndOutThroughTheHolder) {
    auto ds = DataSet({{"n", KindInteger}, {"r", KindReal}, {"a", KindAnswerSet}, {"t", KindText}, {"m", KindMemo}});
    tpersoon& c = AddCase(*ds);
    Var(*ds, 0).summaryvalid = true;
    ds->firststatsvalid = true;
    tgegrecord in;
    in.intvalue = -12;
    in.realvalue = 0.1L;
    in.answers = 0b101;
    in.textvalue = std::string("two\0words", 9);
    for (tvariabele& v : *ds->variables) SetCaseValue(*ds, v, c, in);
    EXPECT_TRUE(ds->changed);
    EXPECT_FALSE(ds->firststatsvalid);
    EXPECT_FALSE(Var(*ds, 0).summaryvalid);

    tgegrecord out;
    for (tvariabele& v : *ds->variables) LoadCaseValue(ds.get(), v, &c, out);
    EXPECT_EQ(out.intvalue, -12);
    EXPECT_EQ(out.realvalue, 0.1L);
    EXPECT_EQ(out.answers, 0b101u);
    EXPECT_EQ(out.textvalue, std::optional<std::string>("two"));  // a text ends at a zero
    EXPECT_EQ(Text(*ds, Var(*ds, 2), &c), "02");

    // the record holds the real's file image and a 32-bit handle for each text
    uint8_t image[10];
    stream::ExtendedToBytes(0.1L, image);
    EXPECT_EQ(std::memcmp(c.record() + Var(*ds, 1).offset - 1, image, 10), 0);
    uint32_t h1, h2;
    std::memcpy(&h1, c.record() + Var(*ds, 3).offset - 1, 4);
    std::memcpy(&h2, c.record() + Var(*ds, 4).offset - 1, 4);
    EXPECT_NE(h1, 0u);
    EXPECT_NE(h1, h2);

    SetText(*ds, Var(*ds, 3), c, std::nullopt);
    EXPECT_EQ(c.Text(Var(*ds, 3).offset), nullptr);
    EXPECT_EQ(*c.Text(Var(*ds, 4).offset), "two");

    // no case: the missing value of every kind
    LoadCaseValue(nullptr, Var(*ds, 0), nullptr, out);
    LoadCaseValue(nullptr, Var(*ds, 1), nullptr, out);
    LoadCaseValue(nullptr, Var(*ds, 2), nullptr, out);
    LoadCaseValue(nullptr, Var(*ds, 4), nullptr, out);
    EXPECT_EQ(out.intvalue, MissingInteger);
    EXPECT_EQ(out.realvalue, MissingReal);
    EXPECT_EQ(out.answers, 0u);
    EXPECT_FALSE(out.textvalue);
}

TEST(DataSet, RealsAreKeptAsTheirFileImage) {
    auto ds = DataSet({{"r", KindReal}});
    tvariabele& r = Var(*ds, 0);
    tpersoon& c = AddCase(*ds);
    const extended values[] = {0.0L, -0.0L, 1.0L, -2.5L, 1e100L, 1e-4940L, std::numeric_limits<extended>::max(),
                               std::numeric_limits<extended>::infinity(), -std::numeric_limits<extended>::infinity(),
                               std::numeric_limits<extended>::quiet_NaN()};
    for (extended v : values) {
        SetReal(*ds, r, c, v);
        uint8_t image[10];
        stream::ExtendedToBytes(v, image);
        EXPECT_EQ(std::memcmp(c.record() + r.offset - 1, image, 10), 0) << double(v);
        extended back = CaseReal(r, c);
        if (std::isnan(v))
            EXPECT_TRUE(std::isnan(back));
        else
            EXPECT_EQ(back, v);
    }
    // bytes the processor would not make (an unnormal, a pseudo-denormal, from a file) are read
    // as the stream layer reads them
    const uint8_t odd[][10] = {{0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}, {0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}};
    for (const auto& bytes : odd) {
        std::memcpy(c.record() + r.offset - 1, bytes, 10);
        extended expected = stream::BytesToExtended(bytes);
        extended got = CaseReal(r, c);
        EXPECT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected)));
    }
}

TEST(DataSet, AHolderKeepsItsTextWhenTheCaseGoes) {
    auto ds = DataSet({{"t", KindText}});
    tpersoon& c = AddCase(*ds);
    SetText(*ds, Var(*ds, 0), c, "kept");
    tgegrecord h;
    LoadCaseValue(ds.get(), Var(*ds, 0), &c, h);
    ds->cases->Delete(0);
    EXPECT_EQ(h.textvalue, std::optional<std::string>("kept"));
    // and storing a case's own text back into it is safe
    tpersoon& d = AddCase(*ds);
    SetText(*ds, Var(*ds, 0), d, "self");
    LoadCaseValue(ds.get(), Var(*ds, 0), &d, h);
    SetCaseValue(*ds, Var(*ds, 0), d, h);
    EXPECT_EQ(*d.Text(Var(*ds, 0).offset), "self");
}

TEST(DataSet, OffsetsOutsideTheRecordAreRangeErrors) {
    auto ds = DataSet({{"n", KindInteger}, {"r", KindReal}, {"t", KindText}});
    tpersoon& c = AddCase(*ds);
    std::vector<uint8_t> before(c.record(), c.record() + c.recordsize());
    struct Case {
        int kind;
        int offset;
    };
    // offset 0 and 50001 lie outside any record; 14 and 13 lie inside, but the value would run
    // past the 19-byte record
    for (Case k : std::vector<Case>{{1, 0}, {1, 50001}, {2, 13}, {8, 17}, {4, 13}, {1, 17}, {16, 40000}}) {
        auto v = tvariabele::Create("bad", int16_t(k.kind));
        v->offset = uint16_t(k.offset);
        tgegrecord h;
        h.textvalue = "x";
        bool nt = false, an = false;
        EXPECT_THROW(SetCaseValue(*ds, *v, c, h), range_error) << k.kind << " " << k.offset;
        EXPECT_THROW(LoadCaseValue(ds.get(), *v, &c, h), range_error);
        EXPECT_THROW(CaseValueText(ds.get(), v.get(), &c, nt, an), range_error);
        EXPECT_THROW(CaseSortsBefore(*v, c, c), range_error);
        EXPECT_THROW(SortCases(*ds, *v, true), range_error);
    }
    EXPECT_EQ(std::vector<uint8_t>(c.record(), c.record() + c.recordsize()), before);
    EXPECT_FALSE(ds->changed);
}

TEST(DataSet, TextHandlesBelongToTheirCaseAndValue) {
    auto ds = DataSet({{"a", KindText}, {"b", KindText}});
    tvariabele& a = Var(*ds, 0);
    tvariabele& b = Var(*ds, 1);
    tpersoon& c = AddCase(*ds);
    SetText(*ds, a, c, "alpha");
    SetText(*ds, b, c, "beta");
    auto copy = tpersoon::CreateCopy(c);
    SetText(*ds, a, *copy, "changed");
    EXPECT_EQ(*c.Text(a.offset), "alpha");
    EXPECT_EQ(*copy->Text(b.offset), "beta");

    // bytes from elsewhere (a file, a raw copy) never reach another value's text
    auto stray = tpersoon::Create(*ds->variables);
    std::memcpy(stray->record(), c.record(), c.recordsize());
    EXPECT_EQ(stray->Text(a.offset), nullptr);
    std::memcpy(c.record() + b.offset - 1, c.record() + a.offset - 1, 4);  // b now holds a's handle
    EXPECT_EQ(c.Text(b.offset), nullptr);
    SetText(*ds, b, c, "new b");
    EXPECT_EQ(*c.Text(a.offset), "alpha");
    EXPECT_EQ(*c.Text(b.offset), "new b");
    c.ForgetTexts();
    EXPECT_EQ(c.Text(a.offset), nullptr);
    SetText(*ds, b, c, "after");
    EXPECT_EQ(c.Text(a.offset), nullptr);
}

TEST(DataSet, FullCopiesAndWorkValues) {
    auto ds = DataSet({{"t", KindText}});
    tpersoon& c = AddCase(*ds);
    SetText(*ds, Var(*ds, 0), c, "x");
    c.setfirstclass(3);
    c.setextra1(1.5L);
    c.setextra2(-2);
    c.setworkvalue(9);
    c.setdotoffset(4);
    auto full = tpersoon::CreateFullCopy(c);
    EXPECT_FALSE(full->selected());
    EXPECT_EQ(full->firstclass(), 0);
    EXPECT_EQ(full->extra1(), 1.5L);
    EXPECT_EQ(full->extra2(), -2);
    EXPECT_EQ(full->workvalue(), 0);
    EXPECT_EQ(full->dotoffset(), 0);
    EXPECT_EQ(*full->Text(Var(*ds, 0).offset), "x");
    EXPECT_EQ(c.workvalue(), 9);
    EXPECT_EQ(c.dotheight(), 0);
    auto plain = tpersoon::CreateCopy(c);
    EXPECT_TRUE(plain->selected());
    EXPECT_EQ(plain->extra1(), 0);
}

// ---------------------------------------------------------------- texts in the case storage
// Many cases of one storage chunk share its text table: these tests look at what sharing could
// get wrong (texts of neighbours, slots freed and taken again, handles that are not the value's
// own) and at the data-set reader that fills the table from a file.

int Offset(tsetup& ds, int i) { return (*ds.variables)[i].offset; }

std::string Shown(const ttext* t) { return t ? t->str() : std::string("<none>"); }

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
    std::vector<const ttext*> first;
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

TEST(CaseTexts, AZeroAnywhereEndsTheText) {
    // Every length up to a few words, with a zero at every place and with none.
    auto owner = tpersoon::Create(8);
    tpersoon& c = *owner;
    for (size_t n = 0; n <= 40; ++n) {
        std::string given(n, 'x');
        for (size_t i = 0; i < n; ++i) given[i] = char('a' + i % 26);
        c.SetText(1, given);
        ASSERT_EQ(*c.Text(1), given) << n;
        for (size_t zero = 0; zero < n; ++zero) {
            std::string withzero = given;
            withzero[zero] = '\0';
            if (zero + 1 < n) withzero[n - 1] = '\0';  // a later zero changes nothing
            c.SetText(1, withzero);
            ASSERT_EQ(*c.Text(1), given.substr(0, zero)) << n << " " << zero;
        }
    }
}

TEST(CaseTexts, ATextEndsInAZeroAndKeepsItsPlaceWhateverItsLength) {
    // A text is kept in its slot up to some length and in a copy of its own beyond: every length
    // on both sides of that, set the ordinary way and by the reader's path, and set again from
    // one length to another in its place.
    tppnlist list;
    tnewtexts fromfile(8, {5});
    const auto check = [](const ttext* t, const std::string& expected) {
        ASSERT_NE(t, nullptr) << expected;
        EXPECT_EQ(t->size(), expected.size()) << expected;
        EXPECT_EQ(t->empty(), expected.empty()) << expected;
        EXPECT_EQ(std::string(t->c_str()), expected);  // closed by a zero after its characters
        EXPECT_EQ(std::string_view(*t), expected);
    };
    for (size_t n = 0; n <= 40; ++n) {
        std::string given(n, 'x');
        for (size_t i = 0; i < n; ++i) given[i] = char('a' + i % 26);
        list.AddMany(8, 1, false);
        tpersoon& c = list[list.Count() - 1];
        std::memset(c.record(), 0xA5, 8);
        fromfile.Set(c, 0, given + '\0' + "after");  // as a file holds it: the zero, then more
        check(c.Text(5), given);
        c.SetText(1, given);
        check(c.Text(1), given);
        const ttext* place = c.Text(1);
        for (size_t m : {size_t(0), size_t(15), size_t(16), size_t(40), n}) {
            const std::string other(m, char('A' + m % 26));
            c.SetText(1, other);
            ASSERT_EQ(c.Text(1), place) << n << " " << m;
            check(place, other);
        }
    }
    // Texts compare and order as their characters do.
    tpersoon& c = list[0];
    c.SetText(1, "pupil 10");
    c.SetText(5, std::string(20, 'z'));
    EXPECT_TRUE(*c.Text(1) < *c.Text(5));
    EXPECT_TRUE(*c.Text(1) == "pupil 10" && "pupil 10" == *c.Text(1) && *c.Text(1) != std::string("pupil 1"));
    // Only the sign of a comparison says anything: its size is the library's.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const char* other : {"pupil 9", "pupil 10", "pupil 1", "pupil 100", ""}) {
        EXPECT_EQ(sign(c.Text(1)->compare(other)), sign(std::string("pupil 10").compare(other))) << other;
    }
}

TEST(CaseTexts, NewTextsEndAtTheirFirstZero) {
    // The reader's path: every length up to a few words, with a zero at every place and with
    // none, each given to a case just made whose handle bytes hold whatever the file had.
    tppnlist list;
    tnewtexts texts(8, {5});
    std::vector<std::string> expected;
    for (size_t n = 0; n <= 40; ++n) {
        std::string given(n, 'x');
        for (size_t i = 0; i < n; ++i) given[i] = char('a' + i % 26);
        for (size_t zero = 0; zero <= n; ++zero) {
            std::string withzero = given;
            if (zero < n) withzero[zero] = '\0';
            if (zero + 1 < n) withzero[n - 1] = '\0';  // a later zero changes nothing
            list.AddMany(8, 1, false);
            tpersoon& c = list[list.Count() - 1];
            std::memset(c.record(), 0xA5, 8);
            texts.Set(c, 0, withzero);
            expected.push_back(given.substr(0, zero));
        }
    }
    for (int i = 0; i < list.Count(); ++i) {
        ASSERT_NE(list[i].Text(5), nullptr) << i;
        EXPECT_EQ(*list[i].Text(5), expected[size_t(i)]) << i;
        EXPECT_EQ(list[i].Text(1), nullptr) << i;  // the stray bytes there name no text
    }
}

TEST(CaseTexts, NewTextsShareTheirStretchWithOtherCases) {
    // Cases of one record size share stretches: new cases come after older ones whose texts
    // were dropped, and texts set the ordinary way come between the new ones.
    constexpr int Size = 12;
    tppnlist older;
    older.AddMany(Size, 3000);
    for (int i = 0; i < older.Count(); ++i) older[i].SetText(1, "older " + std::to_string(i));
    for (int i = older.Count() - 1; i >= 0; i -= 3) older.Delete(i);  // free slots in the table
    tppnlist fresh;
    fresh.AddMany(Size, 5000, false);
    tnewtexts texts(Size, {1, 9});
    std::map<int, std::string> between;
    for (int i = 0; i < fresh.Count(); ++i) {
        std::memset(fresh[i].record(), 0, Size);
        texts.Set(fresh[i], 0, "first " + std::to_string(i));
        if (i % 7 == 0) {
            between[i % older.Count()] = "between " + std::to_string(i);
            older[i % older.Count()].SetText(5, between[i % older.Count()]);
        }
        if (i % 5 != 0) texts.Set(fresh[i], 1, "second " + std::to_string(i));
    }
    for (int i = 0; i < fresh.Count(); ++i) {
        ASSERT_NE(fresh[i].Text(1), nullptr) << i;
        EXPECT_EQ(*fresh[i].Text(1), "first " + std::to_string(i)) << i;
        if (i % 5 != 0) {
            ASSERT_NE(fresh[i].Text(9), nullptr) << i;
            EXPECT_EQ(*fresh[i].Text(9), "second " + std::to_string(i)) << i;
        } else {
            EXPECT_EQ(fresh[i].Text(9), nullptr) << i;
        }
    }
    for (int i = 0, n = 0; i < older.Count(); ++i, ++n) {
        if (n % 3 == 2) ++n;  // the deleted ones
        ASSERT_NE(older[i].Text(1), nullptr) << i;
        EXPECT_EQ(*older[i].Text(1), "older " + std::to_string(n)) << i;
        const ttext* t = older[i].Text(5);
        if (between.count(i)) {
            ASSERT_NE(t, nullptr) << i;
            EXPECT_EQ(*t, between[i]) << i;
        } else {
            EXPECT_EQ(t, nullptr) << i;
        }
    }
    // A copy holds the new texts, a forgotten case none.
    auto copy = tpersoon::CreateCopy(fresh[1]);
    EXPECT_EQ(*copy->Text(9), "second 1");
    fresh[1].ForgetTexts();
    EXPECT_EQ(fresh[1].Text(1), nullptr);
    EXPECT_EQ(*copy->Text(1), "first 1");
    // A case of another size, and a value outside the record, are refused.
    tppnlist other;
    other.AddMany(Size + 1, 1);
    EXPECT_THROW(texts.Set(other[0], 0, "x"), range_error);
    EXPECT_EQ(other[0].Text(1), nullptr);
    EXPECT_THROW(tnewtexts(Size, {Size - 2}), range_error);
}

TEST(CaseTexts, TextsFarIntoALongRecord) {
    // A text at the last place a record of the largest size has, beside one at its start.
    auto c = tpersoon::Create(MaxRecordSize);
    const int last = MaxRecordSize - 3;
    c->SetText(1, "start");
    c->SetText(last, "end");
    EXPECT_EQ(*c->Text(1), "start");
    EXPECT_EQ(*c->Text(last), "end");
    auto copy = tpersoon::CreateCopy(*c);
    c->SetText(last, std::nullopt);
    EXPECT_EQ(c->Text(last), nullptr);
    EXPECT_EQ(*c->Text(1), "start");
    EXPECT_EQ(*copy->Text(last), "end");
    EXPECT_EQ(*copy->Text(1), "start");
    EXPECT_THROW(c->SetText(last + 1, "out"), range_error);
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
        const ttext* v = (*ds->cases)[i].Text(u);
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

TEST(CaseTexts, TheReaderFillsManyChunksOfSmallCases) {
    // Over a million cases of a text alone: several chunks of a quarter of a million cases
    // each, made ahead while the reader fills them; a damaged file of the same size after it
    // leaves nothing behind that the next reading would see.
    constexpr int Count = 1100000;
    auto ds = DataSet({{"t", KindText}});
    const int t = Offset(*ds, 0);
    auto textof = [](int i) -> std::optional<std::string> {
        if (i % 11 == 0) return std::nullopt;
        return i % 3 == 0 ? "a longer text of case " + std::to_string(i) : std::to_string(i);
    };
    ds->cases->AddMany(ds->variables->recordsize, Count);
    for (int i = 0; i < Count; ++i)
        if (std::optional<std::string> s = textof(i)) (*ds->cases)[i].SetText(t, *s);
    stream::MemoryStream written;
    WriteDataSetStream(*ds, written);
    const std::vector<uint8_t> bytes = written.Bytes();
    ds.reset();

    std::vector<uint8_t> damaged = bytes;
    damaged.resize(bytes.size() - 100);
    stream::MemoryStream cut(damaged);
    EXPECT_THROW(LoadDataSetStream(cut), stream::read_error);

    for (int round = 0; round < 2; ++round) {
        stream::MemoryStream s(bytes);
        auto back = LoadDataSetStream(s);
        ASSERT_EQ(back->cases->Count(), Count);
        for (int i = 0; i < Count; ++i) {
            const std::optional<std::string> expected = textof(i);
            const ttext* got = (*back->cases)[i].Text(t);
            ASSERT_EQ(got != nullptr, expected.has_value()) << i;
            if (got) {
                ASSERT_EQ(*got, *expected) << i;
            }
        }
        // Texts of cases far into a chunk are their own: set again, dropped, set anew.
        tpersoon& far = (*back->cases)[Count - 2];
        far.SetText(t, "changed");
        (*back->cases)[Count - 1].SetText(t, std::nullopt);
        EXPECT_EQ(*far.Text(t), "changed");
        EXPECT_EQ((*back->cases)[Count - 1].Text(t), nullptr);
        EXPECT_EQ(*(*back->cases)[Count - 3].Text(t), *textof(Count - 3));
    }
}

TEST(DataSet, ManyCasesComeAndGo) {
    // enough cases for several storage chunks, half of them freed all over the chunks, then all
    auto ds = DataSet({{"r", KindReal}, {"t", KindText}});
    for (int i = 0; i < 100000; ++i) {
        tpersoon& c = AddCase(*ds);
        SetReal(*ds, Var(*ds, 0), c, i);
        if (i % 7 == 0) SetText(*ds, Var(*ds, 1), c, "case " + std::to_string(i));
    }
    {
        auto& items = ds->cases->Items();
        std::vector<std::unique_ptr<tpersoon>> even;
        for (size_t i = 0; i < items.size(); i += 2) even.push_back(std::move(items[i]));
        items.swap(even);
    }
    for (int i = 0; i < 5000; ++i) AddCase(*ds);
    int sevens = 0;
    for (const tpersoon& c : *ds->cases) sevens += c.Text(Var(*ds, 1).offset) != nullptr;
    EXPECT_EQ(sevens, 7143);  // the even cases below 100000 that are multiples of 7
    EXPECT_EQ(CaseReal(Var(*ds, 0), (*ds->cases)[100]), 200);
    EXPECT_EQ(*(*ds->cases)[7].Text(Var(*ds, 1).offset), "case 14");
    ds->cases->Clear();
    tpersoon& fresh = AddCase(*ds);
    EXPECT_EQ(fresh.recordsize(), 15);
    EXPECT_EQ(fresh.Text(Var(*ds, 1).offset), nullptr);
    EXPECT_EQ(fresh.workvalue(), 0);
}

// A walk's record sizes follow every case, over many storage chunks and cases of two sizes in
// turns, in list order and in a shuffled order.
TEST(DataSet, RecordSizesOfAWalkFollowEveryCase) {
    tppnlist list;
    for (int i = 0; i < 60000; ++i) list.Add(tpersoon::Create(i % 3 == 0 ? 41 : 12));
    list.AddMany(300, 20000);
    trecordsizes sizes;
    for (const tpersoon& c : list) ASSERT_EQ(sizes.Of(c), c.recordsize());
    auto& items = list.Items();
    std::reverse(items.begin(), items.end());
    std::swap(items[5], items[70000]);
    trecordsizes again;
    for (const tpersoon& c : list) ASSERT_EQ(again.Of(c), c.recordsize());
}

// ---------------------------------------------------------------- rebuilding the cases

// Bulk cases join the list after what it holds, each with its own slot of the right size,
// selected, class fields 0; zeroed ones hold zero bytes. Across a chunk border too.
TEST(DataSet, ManyCasesAtOnce) {
    struct tcase {
        int recordsize;
        int count;
        bool zeroed;
    };
    for (const tcase& t : std::vector<tcase>{{12, 5, true}, {40, 70000, true}, {40, 70000, false}, {0, 3, true}}) {
        tppnlist list;
        list.Add(tpersoon::Create(t.recordsize));
        list.AddMany(t.recordsize, t.count, t.zeroed);
        ASSERT_EQ(list.Count(), t.count + 1);
        std::vector<const uint8_t*> seen;
        for (int i = 1; i < list.Count(); ++i) {
            tpersoon& c = list[i];
            EXPECT_EQ(c.recordsize(), t.recordsize);
            EXPECT_TRUE(c.selected());
            EXPECT_EQ(c.firstclass(), 0);
            if (t.zeroed) {
                for (int b = 0; b < t.recordsize; ++b) ASSERT_EQ(c.record()[b], 0) << i;
            }
            std::memset(c.record(), 0xA5, size_t(t.recordsize));  // every byte is the case's own
            seen.push_back(c.record());
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    }
    tppnlist list;
    EXPECT_THROW(list.AddMany(MaxRecordSize + 1, 2), range_error);
    EXPECT_THROW(list.AddMany(-1, 2), range_error);
    list.AddMany(8, 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Rebuild, KindChangesConvertThroughTheShownValue) {
    auto ds = DataSet({{"i", KindInteger}, {"r", KindReal}, {"t", KindText}, {"l", KindLabels}});
    Var(*ds, 3).labels().Add(tlabelrec::CreateCopy(tlabelrec{1, "yes"}));
    struct Row {
        int32_t i;
        extended r;
        std::optional<std::string> t;
        int32_t l;
    };
    const std::vector<Row> rows = {
        {7, 2.25L, "abc", 1},
        {MissingInteger, 3.75L, "12,5", 2},
        {-3, 3e9L, std::nullopt, MissingInteger},
        {0, MissingReal, "*", 1},
    };
    for (const Row& row : rows) {
        tpersoon& c = AddCase(*ds);
        SetInt(*ds, Var(*ds, 0), c, row.i);
        SetReal(*ds, Var(*ds, 1), c, row.r);
        SetText(*ds, Var(*ds, 2), c, row.t);
        SetInt(*ds, Var(*ds, 3), c, row.l);
    }
    (*ds->cases)[1].setselected(false);
    (*ds->cases)[2].setfirstclass(5);
    ds->changed = false;

    auto nv = tvarlist::CreateCopy(*ds->variables);
    nv->Insert(0, tvariabele::Create("new", KindReal));
    (*nv)[1].kind = KindReal;     // integer -> real
    (*nv)[2].kind = KindInteger;  // real -> integer
    (*nv)[3].kind = KindInteger;  // text -> integer
    (*nv)[4].kind = KindText;     // labels -> text
    auto t2 = tvariabele::CreateCopy(Var(*ds, 2));
    t2->kind = KindReal;  // text -> real
    nv->Add(std::move(t2));
    auto r2 = tvariabele::CreateCopy(Var(*ds, 1));
    r2->kind = KindText;  // real -> text
    nv->Add(std::move(r2));
    auto i2 = tvariabele::CreateCopy(Var(*ds, 0));
    i2->kind = KindAnswerSet;
    nv->Add(std::move(i2));
    auto same = tvariabele::CreateCopy(Var(*ds, 2));  // text stays text
    nv->Add(std::move(same));

    RebuildCases(*ds, *nv);
    ds->variables = std::move(nv);
    ResetBlankCase(*ds);
    tsetup& d = *ds;
    EXPECT_TRUE(d.changed);
    EXPECT_EQ(d.cases->Count(), 4);
    EXPECT_EQ(d.cases->blank->recordsize(), d.variables->recordsize);
    EXPECT_EQ(Column(d, Var(d, 0)), "**|**|**|**");
    EXPECT_EQ(Column(d, Var(d, 1)), "7.00|**|-3.00|0.00");
    EXPECT_EQ(Column(d, Var(d, 2)), "2|4|*|*");  // 3e9 is no 32-bit integer
    EXPECT_EQ(Column(d, Var(d, 3)), "*|12|*|*");  // 12,5 reads as 12.5, which rounds half to even
    EXPECT_EQ(Column(d, Var(d, 4)), "yes|2||yes");
    EXPECT_EQ(Column(d, Var(d, 5)), "**|12.50|**|**");
    EXPECT_EQ(Column(d, Var(d, 6)), "2.25|3.75|3000000000.00|");
    EXPECT_EQ(Column(d, Var(d, 7)), "|||");
    EXPECT_EQ(Column(d, Var(d, 8)), "abc|12,5||*");
    EXPECT_FALSE((*d.cases)[1].selected());
    EXPECT_EQ((*d.cases)[2].firstclass(), 5);
}

TEST(Rebuild, SameKindsCopyAndNewVariablesStartMissing) {
    auto ds = DataSet({{"a", KindAnswerSet}, {"t", KindMemo}, {"i", KindInteger}});
    tpersoon& c = AddCase(*ds);
    tgegrecord h;
    h.answers = 6;
    SetCaseValue(*ds, Var(*ds, 0), c, h);
    SetText(*ds, Var(*ds, 1), c, "memo text");
    SetInt(*ds, Var(*ds, 2), c, 42);
    ds->changed = false;
    auto nv = tvarlist::CreateCopy(*ds->variables);
    nv->Move(2, 0);
    nv->Add(tvariabele::Create("fresh", KindInteger));
    nv->Add(tvariabele::Create("txt", KindText));
    RebuildCases(*ds, *nv);
    EXPECT_FALSE(ds->changed);  // nothing was converted
    ds->variables = std::move(nv);
    tsetup& d = *ds;
    EXPECT_EQ(Column(d, Var(d, 0)), "42");
    EXPECT_EQ(Column(d, Var(d, 1)), "12");
    EXPECT_EQ(Column(d, Var(d, 2)), "memo text");
    EXPECT_EQ(Column(d, Var(d, 3)), "*");
    EXPECT_EQ(Column(d, Var(d, 4)), "");
}

// ---------------------------------------------------------------- sorting

std::unique_ptr<tsetup> Reals(const std::vector<extended>& values, const std::vector<bool>& selected = {}) {
    auto ds = DataSet({{"r", KindReal}});
    for (size_t i = 0; i < values.size(); ++i) {
        tpersoon& c = AddCase(*ds);
        SetReal(*ds, Var(*ds, 0), c, values[i]);
        c.setselected(selected.empty() || selected[i]);
        c.setgroupindex(int32_t(i));  // where the case came from
    }
    Var(*ds, 0).decimals = 0;
    return ds;
}

std::string Origins(const tsetup& ds) {
    std::string s;
    for (const tpersoon& c : *ds.cases) s += std::to_string(c.groupindex());
    return s;
}

TEST(Sort, MissingNumbersStayAtTheEndOfTheirBlock) {
    auto ds = Reals({3, MissingReal, 1});
    SortCases(*ds, Var(*ds, 0), true);
    EXPECT_EQ(Column(*ds, Var(*ds, 0)), "1|3|**");
    SortCases(*ds, Var(*ds, 0), false);
    EXPECT_EQ(Column(*ds, Var(*ds, 0)), "3|1|**");
    const std::vector<int> positions{1, 0, 2};
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*ds->cases)[i].position(), positions[size_t(i)]);
}

TEST(Sort, UnselectedCasesFormTheirOwnBlock) {
    struct Case {
        std::vector<extended> values;
        std::vector<bool> selected;
        bool ascending;
        std::string origins;
    };
    const extended M = MissingReal;
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6}, {true, true, true, false, false, false}, false, "210543"},
        {{6, 5, 4, 3, 2, 1}, {false, true, false, true, false, true}, true, "531420"},
        {{5, M, 2, 8, M, 1}, {true, true, true, false, false, false}, false, "021354"},
        {{M, M, 4}, {true, true, false}, false, "102"},
        {{2, 2, 1, 2}, {true, true, true, true}, true, "2013"},
        {{2, 2, 1, 2}, {true, true, true, true}, false, "3102"},
        {{7}, {false}, false, "0"},
        {{}, {}, false, ""},
    };
    for (const Case& c : cases) {
        auto ds = Reals(c.values, c.selected);
        SortCases(*ds, Var(*ds, 0), c.ascending);
        EXPECT_EQ(Origins(*ds), c.origins) << c.origins;
        bool seenUnselected = false;
        for (const tpersoon& p : *ds->cases) {
            if (!p.selected()) seenUnselected = true;
            EXPECT_FALSE(seenUnselected && p.selected());
        }
    }
}

TEST(Sort, TextsCompareByCharacterCodes) {
    auto ds = DataSet({{"t", KindText}, {"n", KindInteger}});
    for (std::optional<std::string> t : std::vector<std::optional<std::string>>{"apple", std::nullopt, "Banana", "apple", std::nullopt, "\xe9t\xe9"}) {
        tpersoon& c = AddCase(*ds);
        SetText(*ds, Var(*ds, 0), c, t);
        c.setgroupindex(ds->cases->Count() - 1);
    }
    SortCases(*ds, Var(*ds, 0), true);
    EXPECT_EQ(Origins(*ds), "142035");
    EXPECT_EQ(Column(*ds, Var(*ds, 0)), "||Banana|apple|apple|\xe9t\xe9");
    SortCases(*ds, Var(*ds, 0), false);
    EXPECT_EQ(Column(*ds, Var(*ds, 0)), "\xe9t\xe9|apple|apple|Banana||");

    EXPECT_TRUE(CaseSortsBefore(Var(*ds, 0), (*ds->cases)[3], (*ds->cases)[1]));  // B before a
    EXPECT_FALSE(CaseSortsBefore(Var(*ds, 0), (*ds->cases)[4], (*ds->cases)[5]));  // no text ties
    (*ds->cases)[0].setselected(false);
    EXPECT_TRUE(CaseSortsBefore(Var(*ds, 0), (*ds->cases)[4], (*ds->cases)[0]));
}

TEST(Sort, IntegersAndOtherKinds) {
    auto ds = DataSet({{"n", KindLabels}, {"a", KindAnswerSet}});
    for (int32_t v : {5, MissingInteger, -2, 5, 0}) {
        tpersoon& c = AddCase(*ds);
        SetInt(*ds, Var(*ds, 0), c, v);
        c.setgroupindex(ds->cases->Count() - 1);
    }
    SortCases(*ds, Var(*ds, 0), true);
    EXPECT_EQ(Origins(*ds), "24031");
    SortCases(*ds, Var(*ds, 0), false);
    EXPECT_EQ(Origins(*ds), "30421");
    // answer sets do not order cases: only the selected ones come first, in their order
    (*ds->cases)[1].setselected(false);
    SortCases(*ds, Var(*ds, 1), true);
    EXPECT_EQ(Origins(*ds), "34210");
}

TEST(Sort, NotANumberSortsWithTheMissingValues) {
    auto ds = Reals({std::numeric_limits<extended>::quiet_NaN(), 2, MissingReal, 1});
    SortCases(*ds, Var(*ds, 0), true);
    EXPECT_EQ(Origins(*ds), "3102");
    SortCases(*ds, Var(*ds, 0), false);
    EXPECT_EQ(Origins(*ds), "1302");
}

// ---------------------------------------------------------------- titles and summaries

TEST(DataSet, TitleNamesTheSplit) {
    auto ds = DataSet({{"A", KindLabels}, {"B", KindLabels}});
    ds->name = "x";
    EXPECT_EQ(DataSetTitle(*ds), "File x");
    ds->firstgrouping = tindeling::CreateCopy(*Var(*ds, 0).grouping);
    ds->firstgrouping->variable = &Var(*ds, 0);
    EXPECT_EQ(DataSetTitle(*ds), "File x");
    ds->grouped = true;
    EXPECT_EQ(DataSetTitle(*ds), "File x | Divided with variable A");
    ds->secondgrouping = tindeling::CreateCopy(*Var(*ds, 1).grouping);
    ds->secondgrouping->variable = &Var(*ds, 1);
    EXPECT_EQ(DataSetTitle(*ds), "File x | Divided with variable A and variable B");
}

// The window's title in UTF-8: the file's own name whole, a name of the user's own as kept.
TEST(DataSet, TitleInUtf8ShowsTheFilesNameWhole) {
    const struct {
        std::string path, name, title;
    } cases[] = {
        {"/m/\xc3\x9cnal-\xc5\x9e" "ahin.tbn", "\xdcnal-?ahin.tbn", "File \xc3\x9cnal-\xc5\x9e" "ahin.tbn | Divided with variable A"},
        {"/m/Zo\xc3\xab.tbn", "Zo\xeb.tbn", "File Zo\xc3\xab.tbn | Divided with variable A"},
        {"/m/\xc5\x81.tbn", "Klas 3", "File Klas 3 | Divided with variable A"},
        {"", "caf\xe9", "File caf\xc3\xa9 | Divided with variable A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto ds = DataSet({{"A", KindLabels}});
        ds->path = c.path;
        ds->name = c.name;
        ds->firstgrouping = tindeling::CreateCopy(*Var(*ds, 0).grouping);
        ds->firstgrouping->variable = &Var(*ds, 0);
        ds->grouped = true;
        EXPECT_EQ(DataSetTitleUtf8(*ds), c.title);
    }
}

TEST(Summary, ASingleRealWidensByOneUnitEachWay) {
    auto ds = Reals({2});
    Var(*ds, 0).decimals = 2;
    UpdateVariableSummary(*ds, Var(*ds, 0));
    EXPECT_TRUE(Var(*ds, 0).summaryvalid);
    EXPECT_EQ(Var(*ds, 0).valuecount, 1);
    EXPECT_DOUBLE_EQ(double(Var(*ds, 0).minreal), 1.99);
    EXPECT_DOUBLE_EQ(double(Var(*ds, 0).maxreal), 2.01);
    EXPECT_TRUE(Var(*ds, 0).wholenumbers);
}

TEST(Summary, OverSelectedCasesWithValues) {
    auto ds = Reals({2.5L, -4, MissingReal, 100, 1e12L}, {true, true, true, true, false});
    tvariabele& r = Var(*ds, 0);
    UpdateVariableSummary(*ds, r);
    EXPECT_EQ(r.minreal, -4);
    EXPECT_EQ(r.maxreal, 100);
    EXPECT_EQ(r.valuecount, 3);
    EXPECT_FALSE(r.wholenumbers);
    // valid summaries are kept until a value changes
    r.minreal = 77;
    UpdateVariableSummary(*ds, r);
    EXPECT_EQ(r.minreal, 77);
    SetReal(*ds, r, (*ds->cases)[0], 3);
    UpdateVariableSummary(*ds, r);
    EXPECT_EQ(r.minreal, -4);
    EXPECT_TRUE(r.wholenumbers);
    (*ds->cases)[4].setselected(true);
    r.summaryvalid = false;
    UpdateVariableSummary(*ds, r);
    EXPECT_FALSE(r.wholenumbers);  // 1e12 lies beyond the 32-bit integers

    auto ints = DataSet({{"n", KindInteger}, {"t", KindText}});
    tvariabele& n = Var(*ints, 0);
    AddCase(*ints);
    UpdateVariableSummary(*ints, n);
    EXPECT_EQ(n.valuecount, 0);
    EXPECT_EQ(VariableMinimumText(n), "2147483647");
    EXPECT_EQ(VariableMaximumText(n), "-2147483647");
    for (int32_t x : {9, -1, 4}) SetInt(*ints, n, AddCase(*ints), x);
    UpdateVariableSummary(*ints, n);
    EXPECT_EQ(n.minint, -1);
    EXPECT_EQ(n.maxint, 9);
    EXPECT_EQ(n.valuecount, 3);
    UpdateVariableSummary(*ints, Var(*ints, 1));
    EXPECT_FALSE(Var(*ints, 1).summaryvalid);  // texts have no summary
}

TEST(Summary, AnswerSetsGainOptionsForTheLettersSeen) {
    auto ds = DataSet({{"a", KindAnswerSet}});
    tvariabele& a = Var(*ds, 0);
    auto keep = tmultipunt::Create();
    keep->code = 'A';
    keep->text = "apples";
    a.options().Add(std::move(keep));
    auto odd = tmultipunt::Create();
    odd->code = '~';
    odd->text = "outside the codes";
    a.options().Add(std::move(odd));
    tgegrecord h;
    h.answers = (uint64_t(1) << 10) | (uint64_t(1) << 1);  // A and 1
    SetCaseValue(*ds, a, AddCase(*ds), h);
    h.answers = uint64_t(1) << 31;  // the code outside "0" .. "z"
    SetCaseValue(*ds, a, AddCase(*ds), h);
    AddCase(*ds);
    UpdateVariableSummary(*ds, a);
    EXPECT_EQ(a.valuecount, 2);
    EXPECT_EQ(a.answersseen, (uint64_t(1) << 10) | (uint64_t(1) << 1) | (uint64_t(1) << 31));
    EXPECT_EQ(OptionsText(a.options()), "A apples  1 1  ");
}

TEST(DataSet, CurrentDataSetIsReplacedWhole) {
    CurrentDataSet = NewDataSet();
    CurrentDataSet->name = "first";
    auto own = NewDataSet();
    own->previous = CurrentDataSet.get();
    std::unique_ptr<tsetup> kept = std::move(CurrentDataSet);
    CurrentDataSet = std::move(own);
    EXPECT_EQ(CurrentDataSet->previous->name, "first");
    CurrentDataSet = std::move(kept);
    EXPECT_EQ(CurrentDataSet->name, "first");
    CurrentDataSet.reset();
}

}  // namespace
}  // namespace stats
