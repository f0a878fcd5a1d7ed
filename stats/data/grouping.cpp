/*
 * Turns the definitions of a grouping into class bounds, class titles and a class count, and moves
 * those definitions to and from a stream. PrepareGrouping leads the work: it settles the
 * variable's kind, lets HasClasses fill in a missing start and width or switch the division, has
 * RebuildGrouping derive the bounds, and then makes the titles. The variable pointer must be set
 * before that. A stream holds the definitions only, so a grouping just read has no bounds or
 * titles until it is prepared.
 */
#include "stats/data/grouping.h"

#include <algorithm>
#include <stdexcept>

#include "stats/numerics/axisscale.h"
#include "stats/app/numbertext.h"
#include "common/records/streamrecords.h"

namespace stats {

namespace {

tvariabele& VariableOf(const tindeling& g) {
    // A grouping is prepared for the variable it divides; whoever prepares it sets that first.
    if (!g.variable) throw std::logic_error("a grouping without its variable cannot be prepared");
    return *g.variable;
}

// The limit counts bounds, not classes: 1001 bounds pass and 1002 throw. Callers therefore hand in
// their class count plus one.
void CheckBoundCount(size_t n) {
    if (n > size_t(MaxClassBounds)) throw range_error("a grouping holds at most 1000 classes");
}

// The value a bound text reads as; an unreadable text reads as the missing value.
extended BoundValue(const std::string& text) {
    extended v = MissingReal;
    std::string error;
    TextToReal(text, v, error);
    return v;
}

}  // namespace

// ---------------------------------------------------------------- fixed division

bool tfixedIndeling::EnsureBounds(const tvariabele& variable) {
    // The result tells whether the variable has values, not whether anything was computed. A start
    // and width already present are kept, even when the data has changed since.
    bool hadvalues = variable.valuecount > 0;
    if (start == MissingReal || width == MissingReal) ComputeBounds(variable);
    return hadvalues;
}

void tfixedIndeling::ComputeBounds(const tvariabele& variable) {
    extended low, high;
    int d;
    if (IsIntegerKind(variable.kind)) {
        // Without values the integer summary holds its start values: nothing to divide.
        if (variable.minint == MissingInteger) return;
        low = variable.minint;
        high = variable.maxint;
        d = 0;
    } else {
        low = variable.minreal;
        high = variable.maxreal;
        d = VariableDecimals(variable);
    }
    // A real variable without values ends here, so start and width stay missing and a later
    // EnsureBounds tries again.
    if (low == MissingReal) return;
    extended s = 0, w = 0;
    // A count of zero or less still asks for one class.
    ChooseAxisStepLimited(d, low, high, std::max<int>(count, 1), s, w);
    // The loop below then drops top classes that begin above the highest value. With start 0,
    // width 10, count 12 and high 95, the classes beginning at 110 and 100 go and count becomes
    // 10. A class beginning exactly at high stays, because that value falls in it. The reduced
    // count is kept in the field.
    start = s;
    width = w;
    while (count > 1 && start + (count - 1) * width > high) --count;
}

void tfixedIndeling::MakeBounds(std::vector<extended>& bounds) const {
    bounds.clear();
    // This must come before the size conversion: a count of -1 would wrap to zero bounds and pass
    // the limit check.
    if (count < 0) throw range_error("a fixed division needs at least one bound");
    CheckBoundCount(size_t(count) + 1);
    bounds.reserve(size_t(count) + 1);
    // Each bound is multiplied out from start, so rounding errors do not add up over the classes.
    // Start 10, width 5 and count 3 give 10, 15, 20 and 25.
    for (int i = 0; i <= count; ++i) bounds.push_back(i * width + start);
}

void tfixedIndeling::MakeTitles(std::vector<std::string>& titles, int decimals) const {
    titles.clear();
    // The bounds run evenly from first to last, so the longer of these two texts sets a common
    // number width for the titles.
    int w = int(std::max(FormatFixed(start, decimals).size(), FormatFixed(start + count * width, decimals).size()));
    for (int i = 0; i < count; ++i)
        titles.push_back(FormatIntervalText(w, decimals, start + (i + 1) * width, start + i * width));
}

std::string tfixedIndeling::BoundsText(int decimals) const {
    std::vector<extended> b;
    MakeBounds(b);
    // Only the printed text of the last bound is lowered; the bounds used for classing come from
    // MakeBounds unchanged.
    bool reduce = width > Power10(decimals);
    std::string text;
    for (int i = 0; i <= count; ++i) {
        extended x = b[size_t(i)];
        if (i == count && reduce) x = RoundDownUnit(decimals, x);
        text += FormatFixed(x, decimals) + " ";
    }
    return text;
}

// ---------------------------------------------------------------- free division

tfreeindeling::tfreeindeling(const tfreeindeling& other) { *this = other; }

tfreeindeling& tfreeindeling::operator=(const tfreeindeling& other) {
    if (&other == this) return *this;
    // The copy is complete before items_ is replaced, so a failed allocation leaves the target as
    // it was. Boxed values are cloned, since each division owns its own.
    std::vector<item> copy;
    copy.reserve(other.items_.size());
    for (const item& it : other.items_)
        copy.push_back({it.text, it.object ? std::make_unique<trealobject>(*it.object) : nullptr});
    items_ = std::move(copy);
    return *this;
}

const std::string& tfreeindeling::Strings(int index) const {
    if (index < 0 || index >= Count()) throw common::list_error(index);
    return items_[size_t(index)].text;
}

void tfreeindeling::SetString(int index, const std::string& text) {
    if (index < 0 || index >= Count()) throw common::list_error(index);
    // Only the text changes. A boxed value stays as it is until maakobjects reads the text again
    // or SetObject replaces it.
    items_[size_t(index)].text = text;
}

trealobject* tfreeindeling::Objects(int index) const {
    if (index < 0 || index >= Count()) throw common::list_error(index);
    return items_[size_t(index)].object.get();
}

void tfreeindeling::SetObject(int index, std::unique_ptr<trealobject> object) {
    if (index < 0 || index >= Count()) throw common::list_error(index);
    items_[size_t(index)].object = std::move(object);
}

void tfreeindeling::Add(const std::string& text, std::unique_ptr<trealobject> object) {
    items_.push_back({text, std::move(object)});
}

void tfreeindeling::Insert(int index, const std::string& text) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) throw common::list_error(index);
    items_.insert(items_.begin() + index, item{text, nullptr});
}

void tfreeindeling::Delete(int index) {
    if (index < 0 || index >= Count()) throw common::list_error(index);
    items_.erase(items_.begin() + index);
}

void tfreeindeling::store(stream::Stream& s) const {
    // Boxed values are not written; they can be made again from the texts.
    stream::WriteInt32(s, Count());
    for (const item& it : items_) common::WriteStreamString(s, it.text);
}

void tfreeindeling::storeold(stream::Stream& s) const {
    stream::WriteInt32(s, Count());
    for (const item& it : items_) {
        // old bound text: n = length + 1, a length byte and the characters
        size_t len = std::min(it.text.size(), size_t(255));
        // The text is cut at 255 characters because its length must fit in one byte. "12.5" is
        // written as the word 5, the byte 4 and the four characters.
        stream::WriteUInt16(s, uint16_t(len + 1));
        stream::WriteByte(s, uint8_t(len));
        s.WriteBuffer(it.text.data(), len);
    }
}

void tfreeindeling::ReadFromStream(stream::Stream& s, int version) {
    int32_t count = stream::ReadInt32(s);
    // Checked before the reserve, so a damaged count cannot ask for a huge block of memory.
    if (count < 0 || count > MaxStoredBounds) count = 0;
    std::vector<item> read;
    read.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        if (version != OldLayoutVersion) {
            read.push_back({common::ReadStreamString(s), nullptr});
            continue;
        }
        uint16_t n = stream::ReadUInt16(s);
        if (n > 256) throw stream::read_error("bound text longer than 255 characters");
        std::string bytes(n, '\0');
        s.ReadBuffer(bytes.data(), n);
        // The length byte is not relied on beyond the bytes read: with n = 5, a length byte of 4
        // or of 9 both give four characters. A record with n = 0 has no length byte and gives an
        // empty text.
        size_t len = n == 0 ? 0 : std::min(size_t(uint8_t(bytes[0])), size_t(n) - 1);
        read.push_back({n == 0 ? std::string() : bytes.substr(1, len), nullptr});
    }
    // The old texts are replaced only now, so a stream that ends early leaves the division
    // unchanged.
    items_ = std::move(read);
}

std::string tfreeindeling::geefall_tekst() const {
    std::string text;
    for (const item& it : items_) text += it.text + " ";
    return text;
}

void tfreeindeling::maakobjects() {
    for (item& it : items_) {
        // An existing box is reused, so pointers obtained from Objects stay valid.
        if (!it.object) it.object = std::make_unique<trealobject>();
        std::string error;
        TextToReal(it.text, it.object->value, error);
    }
}

void tfreeindeling::maaktitels(std::vector<std::string>& titles, int decimals) {
    maakobjects();
    titles.clear();
    size_t w = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        extended b = items_[i].object->value;
        w = std::max(w, FormatFixed(b, decimals).size());
        // An upper bound may be printed one unit lower, and that can be longer: 0 becomes -1. Both
        // forms therefore count towards the width.
        if (i > 0) w = std::max(w, FormatFixed(RoundDownUnit(decimals, b), decimals).size());
    }
    // There is one title fewer than there are bounds. Writing the test as i + 1 < size keeps an
    // empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < items_.size(); ++i)
        titles.push_back(FormatIntervalText(int(w), decimals, items_[i + 1].object->value, items_[i].object->value));
}

void tfreeindeling::maakgrensmat(std::vector<extended>& bounds) {
    // Runs backwards because erasing shifts only the items after it, which have been handled. The
    // list itself is changed: " 10 ", "" and "20" leave "10" and "20".
    for (int i = Count() - 1; i >= 0; --i) {
        item& it = items_[size_t(i)];
        it.text = rtl::Trim(it.text);
        if (it.text.empty()) items_.erase(items_.begin() + i);
    }
    bounds.clear();
    CheckBoundCount(items_.size());
    bounds.reserve(items_.size());
    // A boxed value takes precedence over the text, which is parsed only when there is no box.
    for (const item& it : items_) bounds.push_back(it.object ? it.object->value : BoundValue(it.text));
}

// ---------------------------------------------------------------- grouping

tindeling::tindeling(const tindeling& o)
    : variable(o.variable),
      fixed(o.fixed),
      free(o.free),
      bounds(o.bounds),
      boundcount(o.boundcount),
      classcount(o.classcount),
      division(o.division),
      titles(o.titles),
      minimum(o.minimum),
      maximum(o.maximum) {
    labels.CopyFrom(o.labels);
    options.CopyFrom(o.options);
    // This holds for whatever division the source had, not only the free one.
    if (free.Count() == 0) division = 0;
}

std::unique_ptr<tindeling> tindeling::CreateFromStream(stream::Stream& s, int version) {
    auto g = Create();
    // The reads must keep the order of WriteGroupingBlock, since the block carries no field marks.
    // The version matters only to the three lists; the numbers and the division byte are the same
    // in both layouts.
    g->free.ReadFromStream(s, version);
    g->fixed.count = stream::ReadInt16(s);
    g->fixed.start = stream::ReadExtended(s);
    g->fixed.width = stream::ReadExtended(s);
    g->labels.ReadFromStream(s, version);
    g->options.ReadFromStream(s, version);
    g->division = stream::ReadByte(s);
    return g;
}

namespace {

void WriteGroupingBlock(const tindeling& g, stream::Stream& s, bool old) {
    if (old)
        g.free.storeold(s);
    else
        g.free.store(s);
    stream::WriteInt16(s, g.fixed.count);
    stream::WriteExtended(s, g.fixed.start);
    stream::WriteExtended(s, g.fixed.width);
    if (old) {
        g.labels.WriteToStreamOld(s);
        g.options.WriteToStreamOld(s);
    } else {
        g.labels.WriteToStream(s);
        g.options.WriteToStream(s);
    }
    stream::WriteByte(s, g.division);
}

}  // namespace

void tindeling::WriteToStream(stream::Stream& s) const { WriteGroupingBlock(*this, s, false); }
void tindeling::WriteToStreamOld(stream::Stream& s) const { WriteGroupingBlock(*this, s, true); }

std::string tindeling::ClassesText() const {
    if (!variable) return std::string();
    switch (variable->kind) {
        case KindInteger:
        case KindReal: {
            int d = variable->kind == KindInteger ? 0 : VariableDecimals(*variable);
            if (division == 0) return fixed.BoundsText(d);
            if (division == 1) return free.geefall_tekst();
            return std::string();
        }
        case KindAnswerSet:
            return OptionsText(options);
        case KindLabels:
            return LabelsText(labels);
        default:
            return std::string();
    }
}

int tindeling::MaxTitleWidth(const std::function<int(const std::string&)>& textwidth) const {
    int w = textwidth("WWWWW");
    for (const std::string& t : titles) w = std::max(w, textwidth(t));
    return w;
}

void tindeling::PrefixTitles() {
    if (!variable || (variable->kind != KindInteger && variable->kind != KindReal)) return;
    // Each call adds the name again, so call it once after the titles are made. PrepareGrouping
    // builds them afresh without the name.
    for (std::string& t : titles) t = variable->name + " " + t;
}

int tindeling::CountClasses() const {
    switch (VariableOf(*this).kind) {
        // Without options an answer set has no classes: counting arrays are sized by this.
        case KindAnswerSet: return options.Count();
        case KindLabels: return labels.Count();
        default:
            if (division == 0) return fixed.count;
            // Four bounds enclose three classes. An empty list would give -1, but RebuildGrouping
            // throws on it before it asks for the count.
            if (division == 1) return free.Count() - 1;
            return classcount;
    }
}

void LabelBounds(const tlabellist& labels, std::vector<extended>& bounds) {
    bounds.clear();
    CheckBoundCount(size_t(labels.Count()) + 1);
    for (const tlabelrec& l : labels) bounds.push_back(l.value);
    // The closing bound gives the last label a class too, so bounds outnumber classes by one as in
    // the numeric divisions. Labels 1, 2 and 5 give four bounds and three classes, in list order.
    bounds.push_back(MissingInteger);
}

void OptionBounds(const tmultipuntlist& options, std::vector<extended>& bounds) {
    bounds.clear();
    CheckBoundCount(size_t(options.Count()) + 1);
    // The cast keeps codes above 127 positive where char is signed.
    for (const tmultipunt& o : options) bounds.push_back(uint8_t(o.code));
    bounds.push_back(MissingInteger);
}

void RebuildGrouping(tindeling& g) {
    const tvariabele& v = VariableOf(g);
    g.bounds.clear();
    g.boundcount = 0;
    if (v.kind == KindLabels) {
        LabelBounds(g.labels, g.bounds);
    } else if (v.kind == KindAnswerSet) {
        OptionBounds(g.options, g.bounds);
    } else if (g.division == 0 || g.division == 1) {
        if (g.division == 1)
            g.free.maakgrensmat(g.bounds);
        else
            g.fixed.MakeBounds(g.bounds);
        if (g.bounds.empty()) throw range_error("a free division needs at least one bound");
        // Set for the numeric divisions only; with labels or answer options minimum and maximum
        // keep their earlier values.
        g.minimum = g.bounds.front();
        g.maximum = g.bounds.back();
    }
    g.boundcount = int32_t(g.bounds.size());
    // Must follow the building of the bounds: maakgrensmat may have dropped blank texts, and the
    // free count is taken from the list that remains.
    g.classcount = g.CountClasses();
}

bool HasClasses(tindeling& g) {
    const tvariabele& v = VariableOf(g);
    if (v.kind == KindLabels) {
        if (g.labels.Count() > 1) return true;
        // With at most one label the answer depends on whether the variable has values, and the
        // grouping is switched to the fixed division whatever that answer is.
        bool result = g.fixed.EnsureBounds(v);
        g.division = 0;
        return result;
    }
    if (g.division == 0) return g.fixed.EnsureBounds(v);
    if (g.division == 1) {
        if (g.free.gevuld()) return true;
        bool result = g.fixed.EnsureBounds(v);
        g.division = 0;
        return result;
    }
    return false;
}

bool PrepareGrouping(tindeling& g) {
    tvariabele& v = VariableOf(g);
    // This changes the variable itself, not just the grouping: other users of it will see an
    // integer variable from now on.
    if (v.kind == KindLabels && g.labels.Count() == 0) v.kind = KindInteger;
    if (v.kind == KindAnswerSet) {
        // Answer sets return before RebuildGrouping, so bounds, boundcount and classcount are not
        // refreshed here.
        OptionsToStrings(g.options, g.titles);
        return g.options.Count() > 0;
    }
    // The result is true although nothing was built: bounds and titles keep what they held, so
    // true does not promise classes.
    if (!HasClasses(g)) return true;
    // Comes before the titles so that a free division has lost its blank texts, and bounds and
    // titles then match one to one.
    RebuildGrouping(g);
    switch (v.kind) {
        case KindInteger:
            if (g.division == 0)
                g.fixed.MakeTitles(g.titles, 0);
            else if (g.division == 1)
                g.free.maaktitels(g.titles, 0);
            break;
        case KindReal:
            if (g.division == 0)
                g.fixed.MakeTitles(g.titles, VariableDecimals(v));
            else if (g.division == 1)
                g.free.maaktitels(g.titles, VariableDecimals(v));
            break;
        case KindLabels:
            LabelsToStrings(g.labels, g.titles);
            break;
        default:
            break;
    }
    return true;
}

std::string GroupingDescription(const tindeling& g) {
    if (!g.variable) return "Divided";
    return "Divided with variable " + g.variable->name;
}

std::string LabelsText(const tlabellist& labels) {
    std::string text;
    for (const tlabelrec& l : labels) text += rtl::IntToStr(l.value) + " " + l.text + "  ";
    return text;
}

std::string OptionsText(const tmultipuntlist& options) {
    std::string text;
    for (const tmultipunt& o : options) text += std::string(1, o.code) + " " + o.text + "  ";
    // The code is made a string first; adding a character directly to a literal would move the
    // pointer instead of joining text.
    return text;
}

}  // namespace stats
