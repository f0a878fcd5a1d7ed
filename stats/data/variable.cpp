/*
 * Keeps the variables of a data set with their value labels and answer options, moves them to and
 * from streams, and works out names, limits and widths for showing them. A variable reaches its
 * labels and options through the grouping it owns. Streams come in two layouts: an old one with
 * fixed-length texts, and a current one. Fields carry no tags, so each reader must take them in
 * the order and width its writer used. Offsets and the record size are computed from the kinds in
 * list order, so LayoutCaseRecord has to run after a change of kind or order and before cases are
 * laid out by them.
 */
#include "stats/data/variable.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "stats/data/grouping.h"
#include "common/records/streamrecords.h"

namespace stats {

std::vector<std::unique_ptr<Tpoll>> PollColumns;

namespace {

// The least bytes a stored item can take, so that a stored count can be checked against the
// bytes left before anything is made for it.
constexpr int64_t MinLabelBytes = 4 + 4;
constexpr int64_t MinOptionBytes = 1 + 4;
constexpr int64_t MinGroupingBytes = 4 + 2 + 10 + 10 + 4 + 4 + 1;
// The terms follow the order in which tvariabele::CreateFromStream reads, with each text at its
// 4-byte least; they add up to 112 bytes and the grouping adds 35, so 147 in all. A field added to
// the stream layout belongs here too.
constexpr int64_t MinVariableBytes = 4 + 2 + 4 + 4 + 10 + 10 + 8 + 8 + 2 + 2 + 2 + 2 + 1 + 10 + 10 +
                                     4 + 4 + 16 + 4 + 1 + 1 + 1 + 2 + MinGroupingBytes;

// The product is taken in 64 bits: a damaged count of 2147483647 times 147 bytes would overflow 32
// bits and could then pass the check.
void RequireItems(stream::Stream& s, int32_t count, int64_t minbytes) {
    s.Require(int64_t(count) * minbytes);
}

// The label and option lists share their copying and stream layout: a count, then the items.
template <class List>
void CopyItems(List& to, const List& from) {
    // Copying a list onto itself leaves its items in place, so references to them keep their
    // meaning.
    if (&to == &from) return;
    // The copy is completed before it replaces the target, so an exception halfway leaves the
    // target as it was.
    List copy;
    copy.Reserve(from.Count());
    for (const auto& item : from) copy.Add(std::make_unique<typename List::item_type>(item));
    to = std::move(copy);
}

// A count below 0, or above the most the list holds, reads as an empty list with no items after
// it. The list changes only when the whole list was read.
template <class List>
void ReadItems(List& list, stream::Stream& s, int version, int32_t most, int64_t minbytes) {
    int32_t count = stream::ReadInt32(s);
    if (count < 0 || count > most) count = 0;
    // This comes before Reserve, so that a damaged count is refused before memory is set aside for
    // it.
    RequireItems(s, count, minbytes);
    List read;
    read.Reserve(count);
    for (int32_t i = 0; i < count; ++i) read.Add(List::item_type::CreateFromStream(s, version));
    list = std::move(read);
}

template <class List>
std::unique_ptr<List> CopyOf(const List& from) {
    auto list = std::make_unique<List>();
    list->CopyFrom(from);
    return list;
}

// The list belongs to the unique_ptr while it is read, so a read that throws releases it and the
// caller gets no half-filled list.
template <class List>
std::unique_ptr<List> ReadOf(stream::Stream& s, int version) {
    auto list = std::make_unique<List>();
    list->ReadFromStream(s, version);
    return list;
}

// At most `most` items, so that what is written reads back.
template <class List>
void WriteItems(const List& list, stream::Stream& s, bool old, int32_t most = std::numeric_limits<int32_t>::max()) {
    // ReadItems takes a count above its limit as an empty list, so one item too many would lose
    // them all on reading. Items past the limit stay in memory but are not written.
    const int32_t count = std::min(list.Count(), most);
    stream::WriteInt32(s, count);
    for (int32_t i = 0; i < count; ++i) {
        if (old)
            list[i].WriteToStreamOld(s);
        else
            list[i].WriteToStream(s);
    }
}

// The decimals that the shortest text of x shows.
int ShownDecimals(extended x) {
    // Counts the characters after the decimal separator: "0.125" has 5 characters with the
    // separator at index 1, so 5 - 1 - 1 = 3. A text with an exponent gives -1, which the caller
    // has to handle before using the result as a count.
    std::string t = rtl::FloatToStr(x);
    if (t.find_first_of("Ee") != std::string::npos) return -1;  // scientific: take the most
    size_t p = t.find(rtl::DecimalSeparator());
    return p == std::string::npos ? 0 : int(t.size() - p - 1);
}

}  // namespace

// The decimals of a variable can come unchecked from a stream, or reach 32767 from a text import,
// so they are brought into 0 to 18 here and callers need not do it.
std::string FormatFixed(extended value, int decimals) {
    return rtl::FloatToStrFixed(value, std::clamp(decimals, 0, 18));
}

// Writes a length byte and then exactly k bytes, padded with zeros: "Yes" with k = 30 takes 31
// bytes, namely 3, the three letters and 27 zeros. A longer text is cut to k bytes. As the length
// has one byte, k may be at most 255.
void WriteFixedText(stream::Stream& s, const std::string& text, int k) {
    std::vector<uint8_t> buf(size_t(k) + 1, 0);
    size_t n = std::min(text.size(), size_t(k));
    buf[0] = uint8_t(n);
    std::memcpy(buf.data() + 1, text.data(), n);
    s.WriteBuffer(buf.data(), buf.size());
}

// All k + 1 bytes are consumed whatever the length byte says, so the next field starts at the
// right place.
std::string ReadFixedText(stream::Stream& s, int k) {
    std::vector<char> buf(size_t(k) + 1);
    s.ReadBuffer(buf.data(), buf.size());
    size_t n = uint8_t(buf[0]);
    // A length above k would take bytes from beyond the buffer, so it is treated as a damaged
    // stream.
    if (n > size_t(k)) throw stream::read_error("text longer than its field");
    return std::string(buf.data() + 1, n);
}

// ---------------------------------------------------------------- value labels

std::unique_ptr<tlabelrec> tlabelrec::CreateFromStream(stream::Stream& s, int version) {
    auto l = Create();
    l->value = stream::ReadInt32(s);
    l->text = version == OldLayoutVersion ? ReadFixedText(s, 30) : common::ReadStreamString(s);
    return l;
}

void tlabelrec::WriteToStream(stream::Stream& s) const {
    stream::WriteInt32(s, value);
    common::WriteStreamString(s, text);
}

// A label text longer than 30 bytes loses its tail in this layout; tlabelrec::CreateFromStream
// reads the same 30.
void tlabelrec::WriteToStreamOld(stream::Stream& s) const {
    stream::WriteInt32(s, value);
    WriteFixedText(s, text, 30);
}

// An index past the last label is not empty here and is valid in IsValidItem, so callers may ask
// about a row that has no label yet. The option list has no such check: there the index must be
// below Count().
bool tlabellist::IsEmptyItem(int index) const {
    if (index >= Count()) return false;
    return (*this)[index].value == MissingInteger;
}

bool tlabellist::IsValidItem(int index) const {
    if (index >= Count()) return true;
    const tlabelrec& l = (*this)[index];
    return l.value != MissingInteger && !l.text.empty();
}

// Lengths are in bytes, and the result is at least 2 even for an empty list.
int tlabellist::MaxTextLength() const {
    int m = 2;
    for (const tlabelrec& l : *this) m = std::max(m, int(l.text.size()));
    return m;
}

void tlabellist::CopyFrom(const tlabellist& other) { CopyItems(*this, other); }

std::unique_ptr<tlabellist> tlabellist::CreateCopy(const tlabellist& other) { return CopyOf(other); }

void tlabellist::ReadFromStream(stream::Stream& s, int version) {
    ReadItems(*this, s, version, std::numeric_limits<int32_t>::max(), MinLabelBytes);
}

std::unique_ptr<tlabellist> tlabellist::CreateFromStream(stream::Stream& s, int version) {
    return ReadOf<tlabellist>(s, version);
}

void tlabellist::WriteToStream(stream::Stream& s) const { WriteItems(*this, s, false); }

void tlabellist::WriteToStreamOld(stream::Stream& s) const { WriteItems(*this, s, true); }

// ---------------------------------------------------------------- answer options

std::unique_ptr<tmultipunt> tmultipunt::CreateFromStream(stream::Stream& s, int version) {
    auto o = Create();
    o->code = char(stream::ReadByte(s));
    o->text = version == OldLayoutVersion ? ReadFixedText(s, 62) : common::ReadStreamString(s);
    return o;
}

void tmultipunt::WriteToStream(stream::Stream& s) const {
    stream::WriteByte(s, uint8_t(code));
    common::WriteStreamString(s, text);
}

void tmultipunt::WriteToStreamOld(stream::Stream& s) const {
    stream::WriteByte(s, uint8_t(code));
    WriteFixedText(s, text, 62);
}

bool tmultipuntlist::IsEmptyItem(int index) const {
    const tmultipunt& o = (*this)[index];
    return o.code == ' ' && o.text.empty();
}

bool tmultipuntlist::IsValidItem(int index) const {
    const tmultipunt& o = (*this)[index];
    return o.code != ' ' && !o.text.empty();
}

int tmultipuntlist::MaxTextLength() const {
    int m = 0;
    for (const tmultipunt& o : *this) m = std::max(m, int(o.text.size()));
    return m;
}

// The code is compared exactly, so upper and lower case differ. With duplicate codes the first one
// is found; -1 means that there is none.
int tmultipuntlist::IndexOfCode(char code) const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].code == code) return i;
    return -1;
}

void tmultipuntlist::CopyFrom(const tmultipuntlist& other) { CopyItems(*this, other); }

std::unique_ptr<tmultipuntlist> tmultipuntlist::CreateCopy(const tmultipuntlist& other) { return CopyOf(other); }

void tmultipuntlist::ReadFromStream(stream::Stream& s, int version) {
    ReadItems(*this, s, version, MaxStoredOptions, MinOptionBytes);
}

std::unique_ptr<tmultipuntlist> tmultipuntlist::CreateFromStream(stream::Stream& s, int version) {
    return ReadOf<tmultipuntlist>(s, version);
}

void tmultipuntlist::WriteToStream(stream::Stream& s) const { WriteItems(*this, s, false, MaxStoredOptions); }

void tmultipuntlist::WriteToStreamOld(stream::Stream& s) const { WriteItems(*this, s, true, MaxStoredOptions); }

// ---------------------------------------------------------------- the variable

namespace {
// It is raised before it is handed out, so the first serial is 1.
uint64_t lastserial = 0;
}  // namespace

uint64_t NewObjectSerial() { return ++lastserial; }

// Each variable starts with a serial of its own and a grouping, which is why labels() and
// options() can follow the grouping without testing it.
tvariabele::tvariabele() : serial(NewObjectSerial()), grouping(tindeling::Create()) {}
tvariabele::~tvariabele() = default;

std::unique_ptr<tvariabele> tvariabele::Create() { return std::make_unique<tvariabele>(); }

std::unique_ptr<tvariabele> tvariabele::Create(const std::string& name, int16_t kind) {
    auto v = Create();
    v->name = name;
    v->kind = kind;
    return v;
}

// The copy is a new object with its own serial and its own grouping, labels and options included.
// It keeps the source's offset and column, so it fits the same case record until a new layout is
// made.
std::unique_ptr<tvariabele> tvariabele::CreateCopy(const tvariabele& s) {
    auto v = Create();
    v->name = s.name;
    v->kind = s.kind;
    v->minint = s.minint;
    v->maxint = s.maxint;
    v->minreal = s.minreal;
    v->maxreal = s.maxreal;
    v->storedlow = s.storedlow;
    v->storedhigh = s.storedhigh;
    v->decimals = s.decimals;
    v->storedflag = s.storedflag;
    v->description = s.description;
    v->storedflag2 = s.storedflag2;
    v->numberwidth = s.numberwidth;
    v->labelwidth = s.labelwidth;
    v->numberpixels = s.numberpixels;
    v->labelpixels = s.labelpixels;
    v->showlabels = s.showlabels;
    v->offset = s.offset;
    v->column = s.column;
    // This is only the address of the source, without ownership; it may be followed only as long
    // as the source exists.
    v->source = &s;
    v->designmaxreal = s.designmaxreal;
    v->designminreal = s.designminreal;
    v->designmaxint = s.designmaxint;
    v->designminint = s.designminint;
    // The limits were copied above but count as out of date, so VariableColumnWidth leaves them
    // aside until a summary is made for the copy.
    v->summaryvalid = false;
    v->plotted = true;
    v->formula = s.formula;
    v->grouping = tindeling::CreateCopy(*s.grouping);
    // The copy's grouping divides the copy: the source is usually destroyed once its cases
    // have been rebuilt, and a reference to it would be left dangling.
    if (v->grouping->variable == &s) v->grouping->variable = v.get();
    return v;
}

// The values are fixed at 1 for "Yes" and 2 for "No". KindLabels makes HasLabels true whatever the
// number of labels.
std::unique_ptr<tvariabele> tvariabele::CreateYesNo() {
    auto v = Create();
    v->kind = KindLabels;
    auto yes = tlabelrec::Create();
    yes->value = 1;
    yes->text = "Yes";
    auto no = tlabelrec::Create();
    no->value = 2;
    no->text = "No";
    v->labels().Add(std::move(yes));
    v->labels().Add(std::move(no));
    return v;
}

// The order of the reads mirrors WriteVariableBlock and must change together with it. The two
// layouts differ only in the name, the description and the grouping; the numbers between them are
// the same.
std::unique_ptr<tvariabele> tvariabele::CreateFromStream(stream::Stream& s, int version) {
    using namespace stream;
    bool old = version == OldLayoutVersion;
    auto v = Create();
    v->name = old ? ReadFixedText(s, 30) : common::ReadStreamString(s);
    v->kind = ReadInt16(s);
    v->minint = ReadInt32(s);
    v->maxint = ReadInt32(s);
    v->minreal = ReadExtended(s);
    v->maxreal = ReadExtended(s);
    v->storedlow = ReadDouble(s);
    v->storedhigh = ReadDouble(s);
    // The two bytes must still be read, or all later fields would shift.
    ReadInt16(s);  // the stored column: a variable read is not yet placed
    v->column = -1;
    v->numberwidth = ReadInt16(s);
    v->labelwidth = ReadInt16(s);
    v->decimals = ReadInt16(s);
    v->storedflag = ReadByte(s);
    v->designminreal = ReadExtended(s);
    v->designmaxreal = ReadExtended(s);
    v->designminint = ReadInt32(s);
    v->designmaxint = ReadInt32(s);
    v->storedint1 = ReadInt32(s);
    v->storedint2 = ReadInt32(s);
    v->storedint3 = ReadInt32(s);
    v->storedint4 = ReadInt32(s);
    // The old reader can return no text at all, which becomes an empty description.
    v->description = old ? common::ReadZeroTerminated(s).value_or(std::string()) : common::ReadStreamString(s);
    v->storedflag2 = ReadByte(s);
    v->plotted = ReadBool(s);
    v->showlabels = ReadBool(s);
    // This offset holds only until tvarlist::CreateFromStream lays out the whole list again.
    v->offset = ReadUInt16(s);
    v->grouping = tindeling::CreateFromStream(s, version);
    v->summaryvalid = false;
    return v;
}

namespace {

// Serves both layouts, so that the common fields are written in one place. The variable is not
// const because writing also changes it: see the last step.
void WriteVariableBlock(tvariabele& v, stream::Stream& s, bool old) {
    using namespace stream;
    if (old)
        WriteFixedText(s, v.name, 30);
    else
        common::WriteStreamString(s, v.name);
    WriteInt16(s, v.kind);
    WriteInt32(s, v.minint);
    WriteInt32(s, v.maxint);
    WriteExtended(s, v.minreal);
    WriteExtended(s, v.maxreal);
    WriteDouble(s, v.storedlow);
    WriteDouble(s, v.storedhigh);
    WriteInt16(s, v.column);
    WriteInt16(s, v.numberwidth);
    WriteInt16(s, v.labelwidth);
    WriteInt16(s, v.decimals);
    WriteByte(s, v.storedflag);
    WriteExtended(s, v.designminreal);
    WriteExtended(s, v.designmaxreal);
    WriteInt32(s, v.designminint);
    WriteInt32(s, v.designmaxint);
    WriteInt32(s, v.storedint1);
    WriteInt32(s, v.storedint2);
    WriteInt32(s, v.storedint3);
    WriteInt32(s, v.storedint4);
    if (old)
        common::WriteZeroTerminated(std::optional<std::string>(v.description), s);
    else
        common::WriteStreamString(s, v.description);
    WriteByte(s, v.storedflag2);
    WriteBool(s, v.plotted);
    WriteBool(s, v.showlabels);
    WriteUInt16(s, v.offset);
    if (old)
        v.grouping->WriteToStreamOld(s);
    else
        v.grouping->WriteToStream(s);
    // Writing marks the summary as out of date, so code that relies on valid limits needs a new
    // summary after a save.
    v.summaryvalid = false;
}

}  // namespace

void tvariabele::WriteToStream(stream::Stream& s) { WriteVariableBlock(*this, s, false); }
void tvariabele::WriteToStreamOld(stream::Stream& s) { WriteVariableBlock(*this, s, true); }

// An integer variable needs at least two labels to count as labelled; a single one is not enough.
bool tvariabele::HasLabels() const {
    return kind == KindLabels || (kind == KindInteger && labels().Count() > 1);
}

const tlabellist& tvariabele::labels() const { return grouping->labels; }
tlabellist& tvariabele::labels() { return grouping->labels; }
const tmultipuntlist& tvariabele::options() const { return grouping->options; }
tmultipuntlist& tvariabele::options() { return grouping->options; }

// ---------------------------------------------------------------- the list of variables

bool tvarlist::IsEmptyItem(int index) const {
    const tvariabele& v = (*this)[index];
    return v.name.empty() && v.kind == KindNone;
}

// The offsets come along with each copied variable, so the record size is taken over as well and
// no new layout is needed.
std::unique_ptr<tvarlist> tvarlist::CreateCopy(const tvarlist& list) {
    auto copy = std::make_unique<tvarlist>();
    copy->Reserve(list.Count());
    for (const tvariabele& v : list) copy->Add(tvariabele::CreateCopy(v));
    copy->recordsize = list.recordsize;
    return copy;
}

std::unique_ptr<tvarlist> tvarlist::CreateFromStream(stream::Stream& s, int version) {
    auto list = std::make_unique<tvarlist>();
    stream::ReadUInt16(s);  // the stored record size: the layout is computed again below
    int32_t count = stream::ReadInt32(s);
    // A negative count reads as an empty list, to which the layout below gives a record size of 1,
    // the spare byte alone.
    if (count < 0) count = 0;
    RequireItems(s, count, MinVariableBytes);
    list->Reserve(count);
    for (int32_t i = 0; i < count; ++i) list->Add(tvariabele::CreateFromStream(s, version));
    // A layout that is too large is reported as a read error here, so that callers meet a damaged
    // file as one kind of exception.
    try {
        LayoutCaseRecord(*list);
    } catch (const range_error&) {
        throw stream::read_error("The variables do not fit a case record: the file is damaged.");
    }
    return list;
}

namespace {

// The record size and offsets go out as they stand before the new layout at the end. That does no
// harm to reading, which computes both again from the kinds.
void WriteVariableList(tvarlist& list, stream::Stream& s, bool old) {
    stream::WriteUInt16(s, list.recordsize);
    stream::WriteInt32(s, list.Count());
    for (tvariabele& v : list) {
        if (old)
            v.WriteToStreamOld(s);
        else
            v.WriteToStream(s);
    }
    LayoutCaseRecord(list);
}

}  // namespace

void tvarlist::WriteToStream(stream::Stream& s) { WriteVariableList(*this, s, false); }
void tvarlist::WriteToStreamOld(stream::Stream& s) { WriteVariableList(*this, s, true); }

// ---------------------------------------------------------------- variable operations

void LayoutCaseRecord(tvarlist& variables) {
    // Offsets are gathered first and assigned only when the whole record fits, so a range_error
    // leaves the variables and the record size untouched. Offsets count from 1: widths of 4 and 10
    // give offsets 1 and 5 and a record size of 15, which is 14 bytes of values and the spare one.
    std::vector<uint16_t> offsets;
    offsets.reserve(size_t(variables.Count()));
    int next = 1;
    for (const tvariabele& v : variables) {
        offsets.push_back(uint16_t(std::min(next, int(UINT16_MAX))));
        next += KindWidth(v.kind);
        // next - 1 bytes of values plus the spare byte make up the record
        if (next > MaxRecordSize) throw range_error("a case record holds at most 50000 bytes");
    }
    for (int i = 0; i < variables.Count(); ++i) variables[i].offset = offsets[size_t(i)];
    variables.recordsize = uint16_t(next);
}

// Case is ignored, and the search runs from the end, so of two variables with the same name the
// later one is found.
int FindVariableIndex(const tvarlist& variables, const std::string& name) {
    std::string wanted = rtl::LowerCase(name);
    for (int i = variables.Count() - 1; i >= 0; --i)
        if (rtl::LowerCase(variables[i].name) == wanted) return i;
    // Tested after the variables, so a real variable called "record number" goes before the
    // built-in one.
    if (wanted == "record number") return RecordNumberIndex;
    return -1;
}

namespace {

// "V" and the number (built in place: g++ 12 warns falsely on a literal + string here).
std::string NumberedName(int i) {
    std::string name("V");
    name += rtl::IntToStr(i);
    return name;
}

// The text must already be in upper case, as only the variables' names are converted; "V" with
// digits meets this.
bool HoldsUpperName(const tvarlist& variables, const std::string& upper) {
    for (const tvariabele& v : variables)
        if (rtl::UpperCase(v.name) == upper) return true;
    return false;
}

}  // namespace

// Gives the lowest free number: with V1 and v3 present the answer is V2. The loop ends because a
// list of variables can occupy only so many numbers.
std::string NewVariableName(const tvarlist& variables) {
    for (int i = 1;; ++i) {
        std::string candidate = NumberedName(i);
        if (!HoldsUpperName(variables, candidate)) return candidate;
    }
}

// The names are not added to the list, so the number keeps rising to avoid giving one twice. With
// V2 present, a count of 2 gives "V1 V3 ", with a blank after each name. A count below 1 still
// gives one name.
std::string NewVariableNames(const tvarlist& variables, int count) {
    std::string result;
    int made = 0;
    for (int i = 1; made < std::max(count, 1); ++i) {
        std::string candidate = NumberedName(i);
        if (HoldsUpperName(variables, candidate)) continue;
        result += candidate + " ";
        ++made;
    }
    return result;
}

// Appends _1, _2 and so on until the name is free, ignoring case: "Age" beside "age" and "AGE_1"
// becomes "Age_2". When all suffixes up to 1000 are taken the result is empty, which the caller
// must check.
std::string UniqueVariableName(const tvarlist& variables, const std::string& name) {
    if (FindVariableIndex(variables, name) == -1) return name;
    for (int i = 1; i <= 1000; ++i) {
        std::string candidate = name + "_" + rtl::IntToStr(i);
        if (FindVariableIndex(variables, candidate) == -1) return candidate;
    }
    return std::string();
}

std::string VariableTitle(const tvariabele& v) {
    if (v.description.empty()) return v.name;
    return v.name + " (" + v.description + ")";
}

std::string VariableDescription(const tvariabele& v) { return v.description; }

int VariableDecimals(const tvariabele& v) { return IsIntegerKind(v.kind) ? 0 : v.decimals; }

// Kinds without numeric limits give MissingReal, both here and in VariableMaximum, so test for it
// before calculating.
extended VariableMinimum(const tvariabele& v) {
    if (IsIntegerKind(v.kind)) return v.minint;
    if (v.kind == KindReal) return v.minreal;
    return MissingReal;
}

extended VariableMaximum(const tvariabele& v) {
    if (IsIntegerKind(v.kind)) return v.maxint;
    if (v.kind == KindReal) return v.maxreal;
    return MissingReal;
}

// LowestInteger and -MissingReal mean that no minimum is set and show as an empty text; for the
// maximum, MissingInteger and MissingReal do so.
std::string VariableMinimumText(const tvariabele& v) {
    if (IsIntegerKind(v.kind)) return v.minint == LowestInteger ? std::string() : rtl::IntToStr(v.minint);
    return v.minreal == -MissingReal ? std::string() : FormatFixed(v.minreal, VariableDecimals(v));
}

std::string VariableMaximumText(const tvariabele& v) {
    if (IsIntegerKind(v.kind)) return v.maxint == MissingInteger ? std::string() : rtl::IntToStr(v.maxint);
    return v.maxreal == MissingReal ? std::string() : FormatFixed(v.maxreal, VariableDecimals(v));
}

// A nonzero stored width for the present way of showing is returned as it is, without the margin
// of 2. Otherwise the width is computed: a real variable "Income" with 2 decimals, limits -3.5 and
// 120.25 and no fixed grouping starts at 4, grows to 5 for "-3.50" and 6 for "120.25", and returns
// 8.
int VariableColumnWidth(const tvariabele& v) {
    if (v.showlabels && v.labelwidth != 0) return v.labelwidth;
    if (!v.showlabels && v.numberwidth != 0) return v.numberwidth;
    int w = 5;
    switch (v.kind) {
        case KindText:
        case KindMemo:
            w = 10;
            break;
        case KindInteger:
            w = v.showlabels ? v.labels().MaxTextLength() : 5;
            break;
        case KindReal: {
            w = v.decimals + 2;
            // Limits that are out of date, or rest on fewer than two values, must not set the
            // width.
            if (v.summaryvalid && v.valuecount > 1) {
                w = std::max(w, int(FormatFixed(v.minreal, v.decimals).size()));
                w = std::max(w, int(FormatFixed(v.maxreal, v.decimals).size()));
            }
            const tfixedIndeling& f = v.grouping->fixed;
            // The start and the next boundary can be longer than any value, so both must fit; they
            // count only when start and width are both set.
            if (f.start != MissingReal && f.width != MissingReal) {
                w = std::max(w, int(FormatFixed(f.start, v.decimals).size()));
                w = std::max(w, int(FormatFixed(f.start + f.width, v.decimals).size()));
            }
            break;
        }
        default:
            w = 5;
    }
    w = std::max(w, int(v.name.size()));
    return w + 2;
}

// Finds the fewest decimals that still show both lower and lower + width after rounding to the
// variable's own decimals. With 2 decimals, lower 0 and width 0.5, the texts "0.00" and "0.50"
// read back as 0 and 0.5, which need 0 and 1 decimals, so the result is 1.
int RoundToVariableDecimals(const tvariabele& v, extended lower, extended width) {
    int d = VariableDecimals(v);
    if (d <= 0) return d;
    int shown = 0;
    for (extended x : {lower, lower + width}) {
        extended back = x;
        // Going through text removes the binary remainder of a sum such as 0.1 + 0.2, which could
        // otherwise show a long row of decimals.
        rtl::TryStrToFloat(rtl::Format("%1.*f", {std::min(d, 18), x}), back);
        int k = ShownDecimals(back);
        shown = std::max(shown, k < 0 ? d : k);
    }
    return std::min(shown, d);
}

// The first label with the value wins; a value without a label is shown as its number.
std::string LabelText(const tlabellist& labels, int32_t value) {
    for (const tlabelrec& l : labels)
        if (l.value == value) return l.text;
    return rtl::IntToStr(value);
}

// Each string has the index of its label, so a position chosen in the strings can be used in the
// label list.
void LabelsToStrings(const tlabellist& labels, std::vector<std::string>& strings) {
    strings.clear();
    for (const tlabelrec& l : labels) strings.push_back(l.text);
}

void OptionsToStrings(const tmultipuntlist& options, std::vector<std::string>& strings) {
    strings.clear();
    for (const tmultipunt& o : options) strings.push_back(o.text);
}

void SortLabelList(tlabellist& labels) {
    auto& items = labels.Items();
    if (items.size() < 2) return;
    // The sort is stable, so labels with equal values keep their order and LabelText finds the
    // same one as before. Only the pointers move; references to the labels themselves stay good.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->value < b->value; });
}

int32_t HighestLabelValue(const tvariabele& v) {
    int32_t m = -2147483646;
    // The flag lets the first label count even when its value is below the starting one, as
    // -2147483647 is. Without labels the starting value is returned.
    bool any = false;
    for (const tlabelrec& l : v.labels()) {
        if (!any || l.value > m) m = l.value;
        any = true;
    }
    return m;
}

int32_t LowestLabelValue(const tvariabele& v) {
    // Without labels the result is MissingInteger, which callers must not take for a real value.
    int32_t m = MissingInteger;
    for (const tlabelrec& l : v.labels()) m = std::min(m, l.value);
    return m;
}

}  // namespace stats
