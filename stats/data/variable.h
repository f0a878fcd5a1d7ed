// One variable of a data set with its kind, display settings, observed summary and grouping; the
// list of variables, which also lays out the byte record of every case; value labels and answer
// options; the naming rules for new variables; and a few small records other parts build on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "common/records/mylist.h"

namespace stats {

using rtl::extended;

// ---------------------------------------------------------------- kinds and the record layout
// The kind codes. 8 and 32 behave alike in the data model; only the data table tells them apart.
inline constexpr int16_t KindNone = 0;
inline constexpr int16_t KindInteger = 1;
inline constexpr int16_t KindReal = 2;
inline constexpr int16_t KindAnswerSet = 4;
inline constexpr int16_t KindText = 8;
inline constexpr int16_t KindLabels = 16;
inline constexpr int16_t KindMemo = 32;

// Bytes a value of the kind takes in a case record: 0, 4, 10, 8, 4 (a text handle), 4, 4.
// A code that is none of the kinds takes no bytes and holds no value.
constexpr int KindWidth(int kind) {
    switch (kind) {
        case KindInteger: case KindLabels: case KindText: case KindMemo: return 4;
        case KindReal: return 10;
        case KindAnswerSet: return 8;
        default: return 0;
    }
}
constexpr bool IsTextKind(int kind) { return kind == KindText || kind == KindMemo; }
constexpr bool IsIntegerKind(int kind) { return kind == KindInteger || kind == KindLabels; }
constexpr bool IsNumericKind(int kind) { return IsIntegerKind(kind) || kind == KindReal; }

// A case record holds at most this many bytes; offsets lie in 1 .. MaxRecordSize.
inline constexpr int MaxRecordSize = 50000;
// FindVariableIndex of "Record number": the pseudo-variable of the case number.
inline constexpr int RecordNumberIndex = 32000;

// Data-set stream versions: the current layout and the old one without a version word.
inline constexpr int DataSetVersion = -4;
inline constexpr int OldLayoutVersion = -1;

// An offset outside 1 .. 50000, a value that does not fit its record, a class bound past the
// 1001 a grouping holds, a record layout beyond 50000 bytes.
struct range_error : std::out_of_range {
    range_error() : std::out_of_range("Range check error") {}
    explicit range_error(const std::string& what) : std::out_of_range(what) {}
};

// "%.*f" with the decimals kept within what the runtime's format accepts (0 .. 18).
std::string FormatFixed(extended value, int decimals);

// Fixed text[k] of the old layout: a length byte (0 .. k) and k character positions, the unused
// ones written as zeros. A stored length above k is a damaged stream.
void WriteFixedText(stream::Stream& s, const std::string& text, int k);
std::string ReadFixedText(stream::Stream& s, int k);

// ---------------------------------------------------------------- value labels
class tlabelrec {
public:
    int32_t value = MissingInteger;
    std::string text;

    static std::unique_ptr<tlabelrec> Create() { return std::make_unique<tlabelrec>(); }
    static std::unique_ptr<tlabelrec> CreateCopy(const tlabelrec& l) { return std::make_unique<tlabelrec>(l); }
    static std::unique_ptr<tlabelrec> CreateFromStream(stream::Stream& s, int version);
    void WriteToStream(stream::Stream& s) const;
    void WriteToStreamOld(stream::Stream& s) const;  // text as fixed text[30]
};

class tlabellist : public common::townedlist<tlabelrec> {
public:
    // Past the end: not empty, and valid (the grid may leave the last row).
    bool IsEmptyItem(int index) const override;
    bool IsValidItem(int index) const override;
    std::unique_ptr<tlabelrec> NewItem() const override { return tlabelrec::Create(); }

    // The length of the longest label text, at least 2.
    int MaxTextLength() const;

    void CopyFrom(const tlabellist& other);
    static std::unique_ptr<tlabellist> CreateCopy(const tlabellist& other);
    // Count (int32; below 0 gives an empty list), then the labels. Replaces the contents only
    // when the whole list was read.
    void ReadFromStream(stream::Stream& s, int version);
    static std::unique_ptr<tlabellist> CreateFromStream(stream::Stream& s, int version);
    void WriteToStream(stream::Stream& s) const;
    void WriteToStreamOld(stream::Stream& s) const;
};

// ---------------------------------------------------------------- answer options
class tmultipunt {
public:
    char code = ' ';  // the letter of the option in the answer-code alphabet
    std::string text;

    static std::unique_ptr<tmultipunt> Create() { return std::make_unique<tmultipunt>(); }
    static std::unique_ptr<tmultipunt> CreateCopy(const tmultipunt& o) { return std::make_unique<tmultipunt>(o); }
    static std::unique_ptr<tmultipunt> CreateFromStream(stream::Stream& s, int version);
    void WriteToStream(stream::Stream& s) const;
    void WriteToStreamOld(stream::Stream& s) const;  // text as fixed text[62]
};

// The most answer options a variable's file holds.
inline constexpr int MaxStoredOptions = 100;

class tmultipuntlist : public common::townedlist<tmultipunt> {
public:
    bool IsEmptyItem(int index) const override;
    bool IsValidItem(int index) const override;
    std::unique_ptr<tmultipunt> NewItem() const override { return tmultipunt::Create(); }

    // The length of the longest option text, at least 0.
    int MaxTextLength() const;
    // The position of the option with this code, -1 when none.
    int IndexOfCode(char code) const;

    void CopyFrom(const tmultipuntlist& other);
    static std::unique_ptr<tmultipuntlist> CreateCopy(const tmultipuntlist& other);
    // Count (int32), then the options. A count below 0 or above 100 reads as no options, with
    // none following it; the writer writes the first 100.
    void ReadFromStream(stream::Stream& s, int version);
    static std::unique_ptr<tmultipuntlist> CreateFromStream(stream::Stream& s, int version);
    void WriteToStream(stream::Stream& s) const;
    void WriteToStreamOld(stream::Stream& s) const;
};

// ---------------------------------------------------------------- small records
// A boxed real; the free class division keeps one per bound text.
struct trealobject {
    extended value = MissingReal;
};

// An item of the collected-values lists: a value with the case's class in the data set's first
// and second grouping.
struct tsort {
    extended value = 0;
    int32_t firstclass = 0;
    int32_t secondclass = 0;
    tsort() = default;
    tsort(int32_t first, extended v, int32_t second) : value(v), firstclass(first), secondclass(second) {}
};

// A column of the printed data list; the data printing fills it.
struct tmycolumn {
    std::string name;
    std::string valuetext;   // the value of the current case
    uint8_t flag = 0;
    uint8_t leftaligned = 0;  // the four option bytes
    uint8_t underline = 0;
    uint8_t topline = 0;
    uint8_t option4 = 0;
    int32_t width = 0;       // characters
    int32_t pixelwidth = 0;
    int32_t left = 0;
    int32_t right = 0;
};

// What the spreadsheet import found in one column.
struct Tpoll {
    std::string header;            // the column's first cell
    int32_t possiblekinds = 27;    // bit set of the kind codes still possible
    int16_t chosenkind = 0;
    std::vector<std::string> values;  // distinct cell texts
    std::vector<std::string> items;   // distinct comma-separated items
};
// The import window's columns, one per sheet column; emptied by that window and at exit.
extern std::vector<std::unique_ptr<Tpoll>> PollColumns;

// ---------------------------------------------------------------- the variable
class tindeling;

// A number that no variable or data set of this run had before (from 1 up).
uint64_t NewObjectSerial();

class tvariabele {
public:
    tvariabele();
    ~tvariabele();
    tvariabele(const tvariabele&) = delete;
    tvariabele& operator=(const tvariabele&) = delete;

    static std::unique_ptr<tvariabele> Create();
    static std::unique_ptr<tvariabele> Create(const std::string& name, int16_t kind);
    // Every field of the source except: source = the source, summary not valid, plotted, a deep
    // copy of the grouping (working on the copy), and the observed answers, value count, whole
    // numbers flag, work word and the four stored integers as in a new variable.
    static std::unique_ptr<tvariabele> CreateCopy(const tvariabele& source);
    // Kind 16 with the labels 1 "Yes" and 2 "No".
    static std::unique_ptr<tvariabele> CreateYesNo();
    // The variable block of a data-set stream; the grouping read has no variable set.
    static std::unique_ptr<tvariabele> CreateFromStream(stream::Stream& s, int version);
    // Writing marks the summary out of date, so the next use recomputes it.
    void WriteToStream(stream::Stream& s);
    void WriteToStreamOld(stream::Stream& s);

    // Kind 16, or kind 1 whose grouping holds more than one value label.
    bool HasLabels() const;
    const tlabellist& labels() const;
    tlabellist& labels();
    const tmultipuntlist& options() const;
    tmultipuntlist& options();

    // The variable's identity: new for every variable made (copies too), handed on only to the
    // copy that takes its place when the data set's variable list is rebuilt, so a remembered
    // variable is found again through those copies (tvariablehandle).
    uint64_t serial;
    std::string name;
    int16_t kind = KindNone;
    int32_t minint = LowestInteger;
    int32_t maxint = MissingInteger;
    extended minreal = -MissingReal;
    extended maxreal = MissingReal;
    double storedlow = 0;
    double storedhigh = 2147483647.0;
    int16_t decimals = 2;
    uint8_t storedflag = 0;
    std::string description;
    uint8_t storedflag2 = 0;
    int16_t numberwidth = 0;
    int16_t labelwidth = 0;
    int16_t numberpixels = 0;
    int16_t labelpixels = 0;
    bool showlabels = true;
    uint16_t offset = 0;
    int16_t column = -1;           // -2 hidden, -1 not yet placed, else the data table's order
    const tvariabele* source = nullptr;  // the variable this one was copied from (not owned)
    extended designmaxreal = MissingReal;
    extended designminreal = -MissingReal;
    int32_t designmaxint = MissingInteger;
    int32_t designminint = LowestInteger;
    uint64_t answersseen = 0;
    int32_t storedint1 = LowestInteger;
    int32_t storedint2 = LowestInteger;
    int32_t storedint3 = LowestInteger;
    int32_t storedint4 = LowestInteger;
    bool summaryvalid = false;
    int32_t valuecount = 0;
    bool plotted = true;
    std::unique_ptr<tindeling> grouping;  // never null
    int32_t scratch = 0;
    bool wholenumbers = false;
    std::string formula;
};

// ---------------------------------------------------------------- the list of variables
class tvarlist : public common::townedlist<tvariabele> {
public:
    uint16_t recordsize = 1;

    bool IsEmptyItem(int index) const override;
    bool IsValidItem(int) const override { return true; }
    std::unique_ptr<tvariabele> NewItem() const override { return tvariabele::Create(); }

    // Copies of every variable in order, each with source = the variable it copies. Not laid out.
    static std::unique_ptr<tvarlist> CreateCopy(const tvarlist& list);
    // Record size (ignored), count, variable blocks; laid out after reading. Variables that do
    // not fit a case record make the stream damaged.
    static std::unique_ptr<tvarlist> CreateFromStream(stream::Stream& s, int version);
    // Record size, count, variable blocks; then laid out again.
    void WriteToStream(stream::Stream& s);
    void WriteToStreamOld(stream::Stream& s);
};

// ---------------------------------------------------------------- variable operations
// Offsets from 1 in list order, each the previous plus the previous width; recordsize is 1 plus
// all widths (one spare byte). A layout past 50000 bytes is a range error and changes nothing.
void LayoutCaseRecord(tvarlist& variables);
// The variable with this name, case ignored (the last one when several match); 32000 for
// "Record number"; -1 when none.
int FindVariableIndex(const tvarlist& variables, const std::string& name);
// "V" and the smallest number from 1 up that no variable is named.
std::string NewVariableName(const tvarlist& variables);
// The next `count` (at least one) free names of that form, each followed by a blank.
std::string NewVariableNames(const tvarlist& variables, int count);
// The name, or name_1 .. name_1000 for the first free one; empty when all are taken.
std::string UniqueVariableName(const tvarlist& variables, const std::string& name);
std::string VariableTitle(const tvariabele& v);
std::string VariableDescription(const tvariabele& v);
int VariableDecimals(const tvariabele& v);
extended VariableMinimum(const tvariabele& v);
extended VariableMaximum(const tvariabele& v);
std::string VariableMinimumText(const tvariabele& v);
std::string VariableMaximumText(const tvariabele& v);
// The width in characters of the variable's column in text and printed output.
int VariableColumnWidth(const tvariabele& v);
// The decimals needed to show a class bound and the bound plus a width.
int RoundToVariableDecimals(const tvariabele& v, extended lower, extended width);
// The text of the first label with the value, else the value's decimal text.
std::string LabelText(const tlabellist& labels, int32_t value);
void LabelsToStrings(const tlabellist& labels, std::vector<std::string>& strings);
void OptionsToStrings(const tmultipuntlist& options, std::vector<std::string>& strings);
// By ascending value; labels with equal values keep their order.
void SortLabelList(tlabellist& labels);
// The largest label value, or -2147483646 without labels; the smallest, or 2147483647.
int32_t HighestLabelValue(const tvariabele& v);
int32_t LowestLabelValue(const tvariabele& v);

}  // namespace stats
