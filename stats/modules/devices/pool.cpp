/*
 * Holds the set-ups of a ball pool and of a spinner, reads and writes them as streams, and derives
 * the tables that draws are looked up in. Reading fills the fields in stream order and ends in
 * PrepareBallValues, which parses the value lines, sorts them and calls RebuildCumulative.
 * BallIndexOfCumulative then turns a number into a colour index, and CountDrawnBalls sums up the
 * draws made. The derived tables are not updated by themselves: after a change to the counts
 * RebuildCumulative has to run, and after a change to the value lines or the shared rules
 * PrepareBallValues.
 */
#include "stats/modules/devices/pool.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/records/streamrecords.h"
#include "stats/app/documentreader.h"
#include "stats/app/documentversion.h"
#include "stats/app/numberlist.h"

namespace stats {

std::unique_ptr<tball> CurrentBallPool;
std::unique_ptr<tspinner> CurrentSpinner;

// Both palette arrays share one index, and files store that index rather than the colour itself,
// so changing the order would recolour saved set-ups.
const char* const PaletteNames[PaletteSize] = {"Red", "Lime", "Blue", "Yellow", "Green", "Grey-40%", "Aqua"};
const uint32_t PaletteRgb[PaletteSize] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x008000, 0x808080, 0x00FFFF};

namespace {

// A set-up of a file or an address: null after the user was told why it cannot be read.
template <class T, class Reader>
std::unique_ptr<T> LoadSetUp(const std::string& nameOrAddress, Reader read) {
    // An empty name gives null without any message.
    if (nameOrAddress.empty()) return nullptr;
    auto t = ReadDocumentReported(nameOrAddress, LargestBallPoolFile, read);
    if (t) t->filename = nameOrAddress;
    return t;
}

// Written whole in memory first, then through a temporary file and a rename.
template <class Writer>
void SaveSetUp(const std::string& name, Writer write) {
    // If write throws, nothing has touched the file of that name yet.
    stream::MemoryStream m;
    write(m);
    stream::SaveFileAtomic(name, m.Data(), m.Bytes().size());
}

}  // namespace

// An index outside the palette gives an empty name here and white below, so callers may pass one
// unchecked.
const char* PaletteName(int colour) { return colour >= 0 && colour < PaletteSize ? PaletteNames[colour] : ""; }
uint32_t PaletteColour(int colour) { return colour >= 0 && colour < PaletteSize ? PaletteRgb[colour] : 0xFFFFFF; }

tball::tball() {
    colours = {{0, 3, 0}, {1, 2, 0}, {2, 0, 0}, {3, 5, 0}};
    valuelines = {"1 2 3 4 5 6 7 1 2"};
    // Fills the derived tables, so a new pool is usable at once: the line above gives nine values,
    // seven of them distinct, with 1 and 2 occurring twice.
    PrepareBallValues();
}

// Takes the fields in exactly the order WriteBallPoolStream puts them. A throw leaves the object
// half filled, so it should be discarded, as the stream readers here do by letting their pointer
// go.
void tball::ReadPoolFields(stream::Stream& s) {
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, BallPoolVersion);
    // The windows work with four colours and the program writes four; another count is damage.
    const int32_t last = stream::ReadInt32(s);
    // The stream holds the index of the last colour, not the number of colours, hence the - 1 here
    // and in the writer.
    if (last != PoolColours - 1) throw stream::read_error("colour count");
    colours.assign(PoolColours, tbal{});
    for (tbal& b : colours) {
        b.count = stream::ReadInt32(s);
        b.colour = stream::ReadInt32(s);
        if (b.count < 0 || b.count > LargestColourCount || b.colour < 0 || b.colour >= PaletteSize)
            throw stream::read_error("colour");
    }
    withreplacement = stream::ReadBool(s);
    ballsatatime = stream::ReadInt32(s);
    series = stream::ReadInt32(s);
    // The window sizes its tables by these before its edits could hold them back.
    if (ballsatatime < 0 || ballsatatime > LargestBallsAtATime || series < 0 || series > LargestSeries)
        throw stream::read_error("balls at a time or series");
    colourquestion = stream::ReadInt32(s);
    numberquestion = stream::ReadInt32(s);
    common::ReadStringListStream(s, valuelines);
    valuetexts.clear();
    // A version 1 stream has no such field, and colourmode keeps the value it had before reading.
    if (version > 1) colourmode = stream::ReadBool(s);
    // PrepareBallValues returns before RebuildCumulative when the value lines cannot be parsed;
    // this gives the table its proper size in that case too.
    cumulative.assign(colours.size() + 1, 0);
    // The result is ignored on purpose of loading: a pool with unreadable value lines still opens,
    // with the message in errortext.
    PrepareBallValues();
}

std::unique_ptr<tball> tball::ReadBallPoolStream(stream::Stream& s) {
    auto b = std::make_unique<tball>();
    b->ReadPoolFields(s);
    return b;
}

void tball::WriteBallPoolStream(stream::Stream& s) const {
    stream::WriteInt32(s, BallPoolVersion);
    stream::WriteInt32(s, int32_t(colours.size()) - 1);
    for (const tbal& b : colours) {
        stream::WriteInt32(s, b.count);
        stream::WriteInt32(s, b.colour);
    }
    stream::WriteBool(s, withreplacement);
    stream::WriteInt32(s, ballsatatime);
    stream::WriteInt32(s, series);
    stream::WriteInt32(s, colourquestion);
    stream::WriteInt32(s, numberquestion);
    common::WriteStringListStream(valuelines, s);
    stream::WriteBool(s, colourmode);
}

std::unique_ptr<tball> tball::LoadBallPoolFile(const std::string& nameOrAddress) {
    return LoadSetUp<tball>(nameOrAddress, [](stream::Stream& s) { return ReadBallPoolStream(s); });
}

void tball::SaveBallPool(const std::string& name) const {
    SaveSetUp(name, [this](stream::Stream& s) { WriteBallPoolStream(s); });
}

// Compares just the fields that are written to a file; the file name, the draws and the derived
// tables do not count as a difference.
bool tball::SameFile(const tball& o) const {
    if (colours.size() != o.colours.size()) return false;
    for (size_t i = 0; i < colours.size(); ++i)
        if (colours[i].count != o.colours[i].count || colours[i].colour != o.colours[i].colour) return false;
    return withreplacement == o.withreplacement && ballsatatime == o.ballsatatime && series == o.series &&
           colourquestion == o.colourquestion && numberquestion == o.numberquestion && valuelines == o.valuelines &&
           colourmode == o.colourmode;
}

// Counts 3, 2, 0, 5 give the table 3, 5, 5, 10 and a last entry of 11. That extra entry lies above
// the total, so a number equal to the total finds an index one past the last colour.
void tball::RebuildCumulative() {
    cumulative.assign(colours.size() + 1, 0);
    int32_t total = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
        total += std::max(0, colours[i].count);
        cumulative[i] = total;
    }
    totalballs = total;
    cumulative[colours.size()] = total + 1;
}

// One object is shared by all pools. A change to it reaches a pool's values only at its next
// PrepareBallValues.
tballpoolrules& BallPoolRules() {
    static tballpoolrules rules;
    return rules;
}

// Parses valuelines into values and texts and derives the sorted and distinct lists from them.
// When parsing fails it returns early: values and valuetexts then hold what was read, in the order
// typed, while valuecount, the sorted texts and the distinct lists still belong to the previous
// list.
bool tball::PrepareBallValues() {
    valuetexts.clear();
    errortext.clear();
    const tnumberlist list = ReadNumberLists({&valuelines});
    const size_t read = list.values.size();
    values.assign(list.values.begin(), list.values.end());
    valuetexts = list.texts;
    maxdecimals = 0;
    allintegers = BallPoolRules().wholenumbers;
    for (size_t k = 0; k < read; ++k) {
        const extended v = list.values[k];
        const bool whole = v == std::nearbyint(v);
        // A whole number beyond what an integer variable holds is recorded as a real.
        if (!whole || std::fabs(v) > extended(MissingInteger - 1) || !BallPoolRules().wholenumbers) allintegers = false;
        // A whole number counts as 0 decimals however it was typed, so 3.00 does not widen the
        // display of the others.
        maxdecimals = std::max(maxdecimals, whole ? 0 : list.decimals[k]);
    }
    if (!list.ok) {
        errortext = list.errortext;
        return false;
    }
    valuecount = int32_t(read);
    if (read > 0) {
        std::vector<size_t> order(read);
        std::iota(order.begin(), order.end(), size_t(0));
        // Sorting indexes rather than values lets the texts follow their numbers, and the stable
        // sort keeps equal values such as 1 and 1.0 in the order typed.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return list.values[a] < list.values[b]; });
        sortedtexts.resize(read);
        for (size_t k = 0; k < read; ++k) {
            values[k] = list.values[order[k]];
            sortedtexts[k] = list.texts[order[k]];
        }
        distinctvalues.clear();
        distinctcounts.clear();
        for (size_t k = 0; k < read; ++k) {
            // Equal values are neighbours after the sort, so comparing with the last distinct one
            // is enough: 1 1 2 gives values 1, 2 with counts 2, 1.
            if (distinctvalues.empty() || values[k] != distinctvalues.back()) {
                distinctvalues.push_back(values[k]);
                distinctcounts.push_back(0);
            }
            ++distinctcounts.back();
        }
    } else {
        sortedtexts.clear();
        distinctvalues.clear();
        distinctcounts.clear();
    }
    RebuildCumulative();
    return read > 0 || BallPoolRules().emptylistreads;
}

// Finds the first entry above r. With the table 3, 5, 5, 10, 11 an r of 4 gives index 1 and an r
// of 5 gives index 3: a colour without balls repeats the entry before it and is never chosen.
int tball::BallIndexOfCumulative(int32_t r) const {
    for (size_t i = 0; i < cumulative.size(); ++i)
        if (r < cumulative[i]) return int(i);
    return int(cumulative.size()) - 1;
}

// For u from 0 up to but not including 1 the product gives a whole number from 0 to totalballs -
// 1. With 10 balls, u = 0.55 gives 5.
int tball::SpinnerOutcome(extended u) const { return BallIndexOfCumulative(int32_t(std::floor(u * totalballs))); }

void tball::CountDrawnBalls(int n) {
    // drawnindex holds colour indexes in colour mode and the drawn values themselves when all are
    // whole; other values are in drawnvalue. n is limited to the list in use.
    n = std::min<int>(n, int(colourmode || allintegers ? drawnindex.size() : drawnvalue.size()));
    distinctdrawn = 0;
    auto distinct = [&](auto& list) {
        // A draw counts when no earlier one equals it, so 3, 1, 3 gives 2. The time grows with the
        // square of n.
        for (int i = 0; i < n; ++i)
            if (std::find(list.begin(), list.begin() + i, list[size_t(i)]) == list.begin() + i) ++distinctdrawn;
    };
    if (colourmode) {
        for (tbal& b : colours) b.drawn = 0;
        for (int i = 0; i < n; ++i) {
            const int32_t k = drawnindex[size_t(i)];
            // The table lookup can yield an index one past the colours, which must not be counted
            // in the vector.
            if (k >= 0 && size_t(k) < colours.size()) ++colours[size_t(k)].drawn;
        }
        distinct(drawnindex);
        return;
    }
    if (allintegers)
        distinct(drawnindex);
    else
        distinct(drawnvalue);
    sum = 0;
    minimum = MissingReal;
    maximum = -MissingReal;
    for (int i = 0; i < n; ++i) {
        const extended v = allintegers ? extended(drawnindex[size_t(i)]) : drawnvalue[size_t(i)];
        sum += v;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    // The start value survives when there were no draws; mean, minimum and maximum are then all
    // MissingReal, and the division by n is skipped.
    if (maximum == -MissingReal) {
        maximum = mean = MissingReal;
    } else {
        mean = sum / n;
    }
}

void tball::MoveEmptyColoursBack() {
    // The stable partition keeps the order within both groups: counts 3, 0, 5, 2 become 3, 5, 2,
    // 0. The cumulative table goes by position and has to be rebuilt.
    std::stable_partition(colours.begin(), colours.end(), [](const tbal& b) { return b.count > 0; });
    RebuildCumulative();
}

// ---------------------------------------------------------------- spinner

tspinner::tspinner() = default;

// Zeros stand in for fields that a shorter stream does not supply.
tspinner::tspinner(tfromfile) {
    uniformfrom = uniformto = normalmean = normalsd = bernoullip = 0;
    discretefrom = discreteto = 0;
}

std::unique_ptr<tspinner> tspinner::ReadSpinnerStream(stream::Stream& s) {
    std::unique_ptr<tspinner> p(new tspinner(tfromfile{}));
    p->ReadPoolFields(s);
    // A pool file read as a spinner ends here; one that stops inside a field is damaged.
    extended* reals[] = {&p->uniformfrom, &p->uniformto, &p->normalmean, &p->normalsd, &p->bernoullip};
    int32_t* whole[] = {&p->discretefrom, &p->discreteto, &p->spinnerpage, &p->distribution};
    for (extended* r : reals) {
        if (s.Remaining() == 0) return p;
        *r = stream::ReadExtended(s);
    }
    for (int32_t* w : whole) {
        // Leaving the loop instead of returning lets the range check below see a value that was
        // already read.
        if (s.Remaining() == 0) break;
        *w = stream::ReadInt32(s);
    }
    for (const int32_t v : {p->discretefrom, p->discreteto})
        if (v < SmallestSpinnerWhole || v > LargestSpinnerWhole) throw stream::read_error("discrete range");
    return p;
}

void tspinner::WriteSpinnerStream(stream::Stream& s) const {
    // The pool part comes first, which is what lets a plain pool file be read as a spinner.
    WriteBallPoolStream(s);
    stream::WriteExtended(s, uniformfrom);
    stream::WriteExtended(s, uniformto);
    stream::WriteExtended(s, normalmean);
    stream::WriteExtended(s, normalsd);
    stream::WriteExtended(s, bernoullip);
    stream::WriteInt32(s, discretefrom);
    stream::WriteInt32(s, discreteto);
    stream::WriteInt32(s, spinnerpage);
    stream::WriteInt32(s, distribution);
}

std::unique_ptr<tspinner> tspinner::LoadSpinnerFile(const std::string& nameOrAddress) {
    return LoadSetUp<tspinner>(nameOrAddress, [](stream::Stream& s) { return ReadSpinnerStream(s); });
}

void tspinner::SaveSpinner(const std::string& name) const {
    SaveSetUp(name, [this](stream::Stream& s) { WriteSpinnerStream(s); });
}

bool tspinner::SameSpinnerFile(const tspinner& o) const {
    // A NaN is unequal to itself; without this a set-up holding one would differ from its own
    // saved copy.
    auto same = [](extended a, extended b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return SameFile(o) && same(uniformfrom, o.uniformfrom) && same(uniformto, o.uniformto) &&
           same(normalmean, o.normalmean) && same(normalsd, o.normalsd) && same(bernoullip, o.bernoullip) &&
           discretefrom == o.discretefrom && discreteto == o.discreteto && spinnerpage == o.spinnerpage &&
           distribution == o.distribution;
}

}  // namespace stats
