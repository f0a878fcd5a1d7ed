// The data set: variables, cases, the blank case that new cases are made from, comment lines and
// the state of a split into groups. A case keeps its values in one byte record laid out by the
// variable list; every value goes in and out through the value holder. This file also rebuilds
// all cases when the variable list changes, sorts the cases and keeps each variable's observed
// summary. The data model is used from one thread, as the programs are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stats/data/casetext.h"
#include "stats/data/grouping.h"
#include "common/records/mylist.h"
#include "stats/data/variable.h"

namespace stats {

class tstatistic;  // the running summary of one class of a grouping (group statistics)
struct tcaseside;  // a case's work values, made when first needed

// The case storage hands out cases from stretches of this many bytes (aligned to it), and the
// cases of one stretch share their record size.
inline constexpr uintptr_t CaseStretchBytes = uintptr_t(2) << 20;

// The start of every stretch of the case storage, so that a case reaches the fields that most
// data sets never set by its own address: one table per field, by slot, made when a case of the
// stretch first sets the field to other than 0 (no table: every case there holds 0).
struct tcasestretch {
    enum tfield { FirstClass, SecondClass, GroupIndex, Position, FieldCount };
    static constexpr uintptr_t SlotsStart = 128;  // bytes from the stretch's start to its first slot
    static constexpr int SlotShift = 40;

    uint64_t slotfactor = 0;  // ceil(2^SlotShift / slot stride): a multiply in place of a division
    int32_t* fields[FieldCount] = {};
    int32_t recordsize = 0;  // of every case in the stretch, read without a call

    // Exact for every byte of every slot: the distance is below 2^21 and the stride below 2^16.
    size_t SlotOf(const void* c) const {
        uint64_t distance = (reinterpret_cast<uintptr_t>(c) & (CaseStretchBytes - 1)) - SlotsStart;
        return size_t((distance * slotfactor) >> SlotShift);
    }
};

// A value of one variable of one case. The text is the holder's own copy, so it stays valid
// whatever later happens to the case it was loaded from.
class tgegrecord {
public:
    int32_t intvalue = 0;                 // kinds 1 and 16
    extended realvalue = 0;               // kind 2
    uint64_t answers = 0;                 // kind 4: bit i = the answer code AnswerCodes[i]
    std::optional<std::string> textvalue; // kinds 8 and 32; none = no text
};

// One case. The record follows the case in the same allocation; a text or memo value is held
// in the record as a 32-bit handle into the case's own text table (0 = no text), never as an
// address. Cases are made by the factories below and owned through std::unique_ptr; the case
// storage knows each case's record size and keeps its texts and work values beside it, so that
// a case costs one byte beyond its record: the flags. The class and sort fields, which most data
// sets never set, live in tables of the case's stretch (see tcasestretch), read without a call.
class tpersoon final {
    struct trecordspace {
        size_t bytes;
    };

public:
    // A case for the list: a record of its record size, all zero bytes; selected.
    static std::unique_ptr<tpersoon> Create(const tvarlist& variables);
    static std::unique_ptr<tpersoon> Create(int recordsize);
    // Same record, text values duplicated; selected, class fields 0.
    static std::unique_ptr<tpersoon> CreateCopy(const tpersoon& c);
    // Same record and texts, and extra1 and extra2; not selected, class fields 0.
    static std::unique_ptr<tpersoon> CreateFullCopy(const tpersoon& c);

    ~tpersoon();
    tpersoon(const tpersoon&) = delete;
    tpersoon& operator=(const tpersoon&) = delete;

    uint8_t* record() { return reinterpret_cast<uint8_t*>(this) + sizeof(tpersoon); }
    const uint8_t* record() const { return reinterpret_cast<const uint8_t*>(this) + sizeof(tpersoon); }
    int recordsize() const { return stretch().recordsize; }

    // The text of the variable at this offset (1-based), null when the case has none. The text
    // stays where it is until this value is set again, its case's texts are forgotten or the
    // case goes, whatever happens to other values and cases.
    const ttext* Text(int offset) const;
    // Stores a copy of the text (up to a zero character, which a text cannot hold), or no text.
    void SetText(int offset, std::optional<std::string_view> text);
    // SetText for a case that holds no text at this offset and whose handle bytes there are
    // zero: a case just read, whose texts follow it. Costs no look at a text that is not there.
    void SetNewText(int offset, std::string_view text);
    // Drops every text: for a record whose bytes came from elsewhere (a file), before its texts
    // are set one by one.
    void ForgetTexts();
    // Room for this many texts, for a reader that knows how many a case will get (the storage
    // needs no notice today).
    void ReserveTexts(int count);

    // Work values that counting, sorting and chart routines park in the case; made on first use.
    extended workvalue() const;
    void setworkvalue(extended v);
    extended extra1() const;
    void setextra1(extended v);
    extended extra2() const;
    void setextra2(extended v);
    int32_t dotoffset() const;
    void setdotoffset(int32_t v);
    int32_t dotheight() const;
    void setdotheight(int32_t v);

    static void* operator new(size_t size, trecordspace extra);
    static void operator delete(void* p, trecordspace extra);
    static void operator delete(void* p);

private:
    // The record is a copy of `from`, or zero bytes without it.
    tpersoon(int recordsize, const uint8_t* from);
    struct tunfilled {};
    explicit tpersoon(tunfilled) {}
    friend class tppnlist;
    static std::unique_ptr<tpersoon> Make(int recordsize, const uint8_t* from);
    tcaseside* findside() const;
    tcaseside& side();

public:
    // Takes part in analyses.
    bool selected() const { return (flags_ & SelectedFlag) != 0; }
    void setselected(bool v) { flags_ = uint8_t(v ? flags_ | SelectedFlag : flags_ & ~SelectedFlag); }
    bool mark() const { return (flags_ & MarkFlag) != 0; }
    void setmark(bool v) { flags_ = uint8_t(v ? flags_ | MarkFlag : flags_ & ~MarkFlag); }
    // Class in the data set's first grouping, or the missing integer; 0 until set.
    int32_t firstclass() const { return field(tcasestretch::FirstClass); }
    void setfirstclass(int32_t v) { setfield(tcasestretch::FirstClass, v); }
    // The same for the second grouping.
    int32_t secondclass() const { return field(tcasestretch::SecondClass); }
    void setsecondclass(int32_t v) { setfield(tcasestretch::SecondClass, v); }
    // The case's group, or the missing integer; also a work field.
    int32_t groupindex() const { return field(tcasestretch::GroupIndex); }
    void setgroupindex(int32_t v) { setfield(tcasestretch::GroupIndex, v); }
    // Place in the list before the last sort.
    int32_t position() const { return field(tcasestretch::Position); }
    void setposition(int32_t v) { setfield(tcasestretch::Position, v); }

private:
    static constexpr uint8_t SelectedFlag = 1;
    static constexpr uint8_t MarkFlag = 2;

    const tcasestretch& stretch() const {
        return *reinterpret_cast<const tcasestretch*>(reinterpret_cast<uintptr_t>(this) & ~(CaseStretchBytes - 1));
    }
    tcasestretch& stretch() { return const_cast<tcasestretch&>(std::as_const(*this).stretch()); }
    int32_t field(int f) const {
        const tcasestretch& s = stretch();
        const int32_t* table = s.fields[f];
        return table ? table[s.SlotOf(this)] : 0;
    }
    void setfield(int f, int32_t v) {
        tcasestretch& s = stretch();
        int32_t* table = s.fields[f];
        if (!table) {
            if (v == 0) return;  // what the missing table says already
            table = makefield(f);
        }
        table[s.SlotOf(this)] = v;
    }
    int32_t* makefield(int f);

    uint8_t flags_ = SelectedFlag;
};

// The record sizes of case after case in one walk over cases that stay in the list: the storage
// is asked once per stretch, not once per case.
class trecordsizes {
public:
    int Of(const tpersoon& c) {
        const uintptr_t stretch = reinterpret_cast<uintptr_t>(&c) & ~(CaseStretchBytes - 1);
        if (stretch != stretch_) {
            stretch_ = stretch;
            size_ = c.recordsize();
        }
        return size_;
    }

private:
    uintptr_t stretch_ = 1;  // no stretch starts at an odd address
    int size_ = 0;
};

// The cases of a data set, and the blank case that holds the missing value of every variable.
class tppnlist : public common::townedlist<tpersoon> {
public:
    std::unique_ptr<tpersoon> blank;

    bool IsEmptyItem(int) const override { return false; }
    bool IsValidItem(int) const override { return true; }
    // A copy of the blank case.
    std::unique_ptr<tpersoon> NewItem() const override;
    // Appends count new cases of this record size in one trip to the case storage, for a reader
    // that fills a whole data set: the list and the storage grow once, not case by case.
    // zeroed = false leaves the record bytes unset, for a caller that writes every byte before it
    // reads any. Selected, class fields 0. Throws range_error for a bad record size; on a memory
    // shortage the list is left as it was.
    void AddMany(int recordsize, int count, bool zeroed = true);
};

// The texts of cases just made by tppnlist::AddMany, given as a reader of a file meets them:
// case after case, each value of a case at most once and none that the case holds already
// (SetNewText's promise). It keeps the stretch it gave a text last and the unused slots of that
// stretch's text table that follow, so that a text costs its copy and a few stores; the offsets
// are checked against the record once, when it is made.
class tnewtexts {
public:
    // The text values at these record offsets (1-based) of cases of this record size. Throws
    // range_error for an offset whose handle would lie outside the record.
    tnewtexts(int recordsize, std::vector<int> offsets);
    // Value `which` (an index into the offsets) of case c gets the text, up to its first zero;
    // the value's handle bytes are written, whatever they held. Throws range_error for a case of
    // another record size; when the text cannot be stored, the case is as it was.
    void Set(tpersoon& c, size_t which, std::string_view text);

private:
    // The stretch of c, taken up: false when its table has no unused slots in a row to hand out.
    bool Open(tpersoon& c);

    int recordsize_;
    std::vector<int> offsets_;
    uintptr_t stretch_ = 0;  // the stretch whose slots next_ hands out (0: none yet)
    void* table_ = nullptr;  // its text table
    void* next_ = nullptr;   // its next unused slot
    uint32_t handle_ = 0;    // and that slot's handle
    uint32_t left_ = 0;      // unused slots in a row from next_
};

// Fresh memory for a reader about to make many cases: the chunks of their records and the
// blocks of their texts are mapped and touched on a thread of its own while the reader fills
// the ones before, so that the reader does not wait for the system to clear pages (where the
// process may run on another processor: on one alone the reader takes its pages as it goes). A
// hint only: the cases are made as always, and what is left unused when it goes is given back.
class tstorageahead {
public:
    // `cases` cases of this record size for the list, with at most `texts` texts among them.
    // The list gets room for them at once.
    tstorageahead(tppnlist& list, int recordsize, int64_t cases, int64_t texts);
    ~tstorageahead();
    tstorageahead(const tstorageahead&) = delete;
    tstorageahead& operator=(const tstorageahead&) = delete;

private:
    static constexpr size_t MinChunks = 4;
    struct tworker;
    std::unique_ptr<tworker> worker_;
    size_t firstbytes_ = 0;  // the slot size of a first chunk offered without the thread
};

class tsetup {
public:
    tsetup();
    ~tsetup();
    tsetup(const tsetup&) = delete;
    tsetup& operator=(const tsetup&) = delete;

    // The data set's identity: another data set, even one made at the same address, has
    // another number.
    const uint64_t serial;
    std::unique_ptr<tvarlist> variables;  // never null
    std::unique_ptr<tppnlist> cases;      // never null
    tgegrecord valueholder;
    std::string name;  // the file name shown in titles
    std::string path;  // the full path of the file read
    bool changed = false;
    bool grouped = false;
    std::unique_ptr<tindeling> firstgrouping;
    std::unique_ptr<tindeling> secondgrouping;
    uint16_t storedword = 0;
    bool firststatsvalid = false;
    bool secondstatsvalid = false;
    // The cases' class indices in the first and second grouping are those of the groupings now;
    // cleared with the summaries' flags, which cover the indices too.
    bool firstclassesvalid = false;
    bool secondclassesvalid = false;
    std::vector<std::string> comments;
    tvariabele* formulavariable = nullptr;
    int32_t deselectedcount = 0;
    std::unique_ptr<tlabellist> copiedlabels;
    std::unique_ptr<tmultipuntlist> copiedoptions;
    int32_t secondclasscount = 1;
    int32_t firstclasscount = 1;
    int32_t groupcount = 1;
    bool view3d = true;
    tsetup* previous = nullptr;  // the data set to make current again (not owned)
    std::vector<std::shared_ptr<tstatistic>> firststats;
    std::vector<std::shared_ptr<tstatistic>> secondstats;
};

// The current data set; none until one is made or read. A window that shows a data set of its
// own keeps this one aside, makes its own current with `previous` set, and puts it back on close.
extern std::unique_ptr<tsetup> CurrentDataSet;

// A new empty data set: no variables (record size 1), no cases, a blank case.
std::unique_ptr<tsetup> NewDataSet();
// A new blank case for the current variable list: 2147483647 for kinds 1 and 16, 1e100 for
// kind 2, zero bytes elsewhere.
void ResetBlankCase(tsetup& dataset);
// Appends a copy of the blank case and returns it.
tpersoon& AddCase(tsetup& dataset);

// Every value access checks the variable's offset (1 .. 50000) and that the value lies inside
// the case's record; otherwise it throws range_error and touches nothing.
// The value of the variable into the holder; no case gives the missing value of the kind. The
// data set is not used.
void LoadCaseValue(const tsetup* dataset, const tvariabele& variable, const tpersoon* c, tgegrecord& holder);
// The holder's value into the case, marking the data set changed and the statistics and the
// variable's summary out of date.
void SetCaseValue(tsetup& dataset, tvariabele& variable, tpersoon& c, const tgegrecord& holder);
// The display text of the value. asnumber: the text is a number or a missing mark; nottext: the
// variable is not of a text kind. No variable: empty text, flags unchanged.
std::string CaseValueText(const tsetup* dataset, const tvariabele* variable, const tpersoon* c, bool& nottext,
                          bool& asnumber);

// Direct readers for loops over many cases (same checks as LoadCaseValue).
int32_t CaseInteger(const tvariabele& variable, const tpersoon& c);
extended CaseReal(const tvariabele& variable, const tpersoon& c);
uint64_t CaseAnswers(const tvariabele& variable, const tpersoon& c);

// Converts every case to the layout of a new variable list made with tvarlist::CreateCopy and
// changed by the caller: a variable with a source takes its value from it (converted when the
// kind changed), one without holds the missing value. The caller then installs the new list.
void RebuildCases(tsetup& dataset, tvarlist& newvariables);
// Selected cases first, each block by the variable's values (missing numbers at its end, absent
// texts at its start when ascending, at its end when descending).
void SortCases(tsetup& dataset, const tvariabele& variable, bool ascending);
bool CaseSortsBefore(const tvariabele& variable, const tpersoon& a, const tpersoon& b);
// "File " and the name, or "File : <New>", and the groupings when the data set is split.
std::string DataSetTitle(const tsetup& dataset);
// The same in UTF-8 for a window's title: a name taken from the file's own name shows that name
// whole, letters outside Windows-1252 too ("?" in the name the data set keeps).
std::string DataSetTitleUtf8(const tsetup& dataset);
// A window's caption (Windows-1252) followed by the data set's title as above, all in UTF-8; the
// caption alone without a data set.
std::string CaptionWithDataSetUtf8(const std::string& caption, const tsetup* dataset);
// Recomputes the variable's observed summary over the selected cases, unless it is valid.
void UpdateVariableSummary(tsetup& dataset, tvariabele& variable);

}  // namespace stats
