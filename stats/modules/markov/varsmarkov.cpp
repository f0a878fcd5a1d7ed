/*
 * Builds, steps, multiplies, loads and saves square transition matrices on states 1..n, and moves
 * random walkers through them. Cells lie row = to, column = from, while the draw tables lie column
 * by column, so a walker's next state is picked from one contiguous run. PrepareDraws fills those
 * tables and the two flags that Place and Move test first, so it has to run after cells or start
 * values change. Reading checks stored counts against the bytes left before arrays are sized, and
 * saving writes the same fields in the same order.
 */
#include "stats/modules/markov/varsmarkov.h"

#include <algorithm>
#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/documentreader.h"
#include "stats/app/documentversion.h"
#include "stats/app/globals.h"

namespace stats::varsmarkov {

namespace {

[[noreturn]] void Damaged() { throw stream::read_error("The data hold an impossible length: the file is damaged."); }

// The stored count of records of at least `each` bytes must fit in what is left.
void RequireRecords(const stream::Stream& s, int64_t count, int64_t each)
{
    // Dividing what is left, rather than multiplying the count, cannot overflow: with 100 bytes
    // left and records of 23, a count of 4 passes and 5 is refused. A count of zero passes even at
    // the end of the stream.
    if (count < 0 || (count > 0 && count > s.Remaining() / each)) Damaged();
}

inline constexpr int64_t ArrowBytes = 4 + 4 + 4 + 10 + 1;
inline constexpr int64_t NodeBytesWithoutArrows = 4 + 1 + 6 * 4 + 32 + 4;
inline constexpr int64_t SmallestMatrixBytes = 4 + 4 + 4 + 4 * 10 + 4 + NodeBytesWithoutArrows + 4 + 2 * 10 + 4;

}  // namespace

// ---------------------------------------------------------------- arrows and nodes

tverbinding tverbinding::CreateFromStream(stream::Stream& s)
{
    tverbinding a;
    a.fromState = stream::ReadInt32(s);
    a.toState = stream::ReadInt32(s);
    a.bulge = stream::ReadInt32(s);
    a.value = stream::ReadExtended(s);
    a.flipped = stream::ReadByte(s) != 0;
    return a;
}

void tverbinding::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, fromState);
    stream::WriteInt32(s, toState);
    stream::WriteInt32(s, bulge);
    stream::WriteExtended(s, value);
    stream::WriteByte(s, flipped ? 1 : 0);
}

bool tpunt::Contains(extended px, extended py) const
{
    const extended dx = (extended(x) - px) / halfWidth;
    const extended dy = (extended(y) - py) / halfHeight;
    return dx * dx + dy * dy < 1;
}

tpunt tpunt::CreateFromStream(stream::Stream& s, int32_t version, int32_t n)
{
    tpunt p;
    p.index = stream::ReadInt32(s);
    p.dotSide = version >= 2 ? stream::ReadByte(s) : 1;
    p.halfWidth = stream::ReadInt32(s);
    p.halfHeight = stream::ReadInt32(s);
    p.loopAngle = stream::ReadInt32(s);
    p.loopSize = stream::ReadInt32(s);
    p.x = stream::ReadInt32(s);
    p.y = stream::ReadInt32(s);
    s.ReadBuffer(p.reserved.data(), p.reserved.size());
    const int32_t count = stream::ReadInt32(s);
    // One arrow from every state: a node of another matrix is a damaged file.
    if (count != n + 1) Damaged();
    // The stored count includes the unused element 0, for which there is no record: with n = 4 it
    // is 5 and four arrows follow. The check precedes the resize, so a short file fails without
    // the allocation.
    RequireRecords(s, count - 1, ArrowBytes);
    p.arrows.resize(size_t(count));
    for (int32_t k = 1; k < count; ++k) {
        tverbinding a = tverbinding::CreateFromStream(s);
        if (a.fromState < 1 || a.fromState > n || a.toState < 1 || a.toState > n) Damaged();
        p.arrows[size_t(k)] = a;
    }
    return p;
}

void tpunt::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, index);
    // Written whatever version the node was read from: WriteMatrices stamps the file with
    // markovFileVersion, so a version 1 set becomes version 2 when saved.
    stream::WriteByte(s, dotSide);
    stream::WriteInt32(s, halfWidth);
    stream::WriteInt32(s, halfHeight);
    stream::WriteInt32(s, loopAngle);
    stream::WriteInt32(s, loopSize);
    stream::WriteInt32(s, x);
    stream::WriteInt32(s, y);
    s.WriteBuffer(reserved.data(), reserved.size());
    stream::WriteInt32(s, int32_t(arrows.size()));
    for (size_t k = 1; k < arrows.size(); ++k) arrows[k].SaveToStream(s);
}

// ---------------------------------------------------------------- vectors

tvector tvector::CreateStart(int32_t n)
{
    tvector v(n);
    // The values sum to 1 for n of 1 or more, so PrepareDraws finds a valid start. In the Markov
    // examples of 4, 6 and 8 states the start lies on states that can be left, not on the
    // absorbing ones.
    if (n == 4 || n == 5 || n == 6) {
        v.values[1] = 0.5;
        v.values[2] = 0.5;
    } else if (n == 8) {
        for (int j = 1; j <= 4; ++j) v.values[size_t(j)] = 0.25;
    } else if (n >= 1) {
        v.values[1] = 1;
    }
    return v;
}

void tvector::CopyValues(const tvector& other)
{
    // Element n + 1, the total, goes along, but the members total and maximum keep their old
    // values until Summarize. The other vector must have at least this dimension.
    for (int j = 1; j <= dimension + 1; ++j) values[size_t(j)] = other.values[size_t(j)];
}

void tvector::ApplyMatrix(const tmatrix& m)
{
    // Each new value needs all the old ones, so none may be overwritten before the last row is
    // done. With columns (0, 1) and (0.5, 0.5) the vector (1, 0) becomes (0, 1), and a second call
    // gives (0.5, 0.5). The total is stale until Summarize.
    std::vector<extended> next(values.size(), 0);
    for (int g = 1; g <= dimension; ++g) {
        extended sum = 0;
        for (int l = 1; l <= dimension; ++l) sum += m.cells(g, l) * values[size_t(l)];
        next[size_t(g)] = sum;
    }
    for (int g = 1; g <= dimension; ++g) values[size_t(g)] = next[size_t(g)];
}

void tvector::Summarize()
{
    total = 0;
    maximum = dimension >= 1 ? values[1] : 0;
    for (int j = 1; j <= dimension; ++j) {
        total += values[size_t(j)];
        maximum = std::max(maximum, values[size_t(j)]);
    }
    values[size_t(dimension) + 1] = total;
}

tvector tvector::CreateFromStream(stream::Stream& s, int32_t n)
{
    const int32_t stored = stream::ReadInt32(s);
    if (stored != n) Damaged();
    RequireRecords(s, int64_t(n) + 1, 10);
    tvector v(n);
    for (int j = 0; j <= n; ++j) v.values[size_t(j)] = stream::ReadExtended(s);
    v.Summarize();
    return v;
}

void tvector::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, dimension);
    for (int j = 0; j <= dimension; ++j) stream::WriteExtended(s, values[size_t(j)]);
}

// ---------------------------------------------------------------- matrices

tmatrix::tmatrix(int32_t n)
    : dimension(n), stateNames(size_t(n) + 1), nodes(size_t(n) + 1), startVector(n),
      startCumulative(size_t(n) + 1, 0), cells_((size_t(n) + 1) * (size_t(n) + 1), 0),
      cumulative_((size_t(n) + 1) * (size_t(n) + 1), 0)
{
    for (int j = 1; j <= n; ++j) {
        stateNames[size_t(j)] = DefaultStateName(j);
        tpunt& p = nodes[size_t(j)];
        p = tpunt(j);
        p.arrows.resize(size_t(n) + 1);
        for (int k = 1; k <= n; ++k) p.arrows[size_t(k)] = tverbinding(k, j);
    }
}

std::unique_ptr<tmatrix> tmatrix::CreateValues(int32_t n)
{
    // Starting from dimension 0 avoids building nodes and arrows. The nodes, start vector and
    // cumulative table keep their size for n = 0, so PrepareDraws, CopyArrowValues and
    // SaveToStream must not be called on such a matrix.
    auto m = std::make_unique<tmatrix>(0);
    m->dimension = n;
    m->stateNames.resize(size_t(n) + 1);
    m->cells_.assign((size_t(n) + 1) * (size_t(n) + 1), 0);
    return m;
}

void tmatrix::CopyArrowValues()
{
    for (int j = 1; j <= dimension; ++j)
        for (int k = 1; k <= dimension; ++k) nodes[size_t(j)].arrows[size_t(k)].value = cells(j, k);
}

std::unique_ptr<tmatrix> tmatrix::CreateMarkov(int32_t n)
{
    auto m = Create(n);
    m->name = "Markov" + std::to_string(n);
    // from -> to states, each with an equal share.
    auto from = [&](int k, std::initializer_list<int> to) {
        // The lists below have one, two or four targets, so the shares 1, 0.5 and 0.25 are exact
        // in binary and each column sums to exactly 1, as isStochastic demands.
        const extended share = extended(1) / extended(to.size());
        for (int j : to) m->cells(j, k) = share;
    };
    switch (n) {
    case 4:
        from(1, {2, 3});
        from(2, {1, 4});
        from(3, {3});
        from(4, {4});
        m->nodes[1].dotSide = m->nodes[2].dotSide = 1;
        m->nodes[3].dotSide = m->nodes[4].dotSide = 0;
        break;
    case 5:
        from(1, {2});
        from(2, {1, 3});
        from(3, {2, 4});
        from(4, {3, 5});
        from(5, {1, 4});
        break;
    case 6:
        from(1, {1, 3});
        from(2, {2, 4});
        from(3, {2, 5});
        from(4, {1, 6});
        from(5, {5});
        from(6, {6});
        break;
    case 7:
        from(1, {1, 3});
        from(2, {2, 4});
        from(3, {2, 6});
        from(4, {3, 5});
        from(5, {1, 7});
        from(6, {6});
        from(7, {7});
        break;
    case 8:
        from(1, {2, 3, 4, 5});
        from(2, {1, 3, 4, 6});
        from(3, {1, 2, 4, 7});
        from(4, {1, 2, 3, 8});
        for (int k = 5; k <= 8; ++k) from(k, {k});
        break;
    default:
        for (int k = 1; k <= n; ++k) from(k, {k});
    }
    m->CopyArrowValues();
    m->startVector = tvector::CreateStart(n);
    return m;
}

std::unique_ptr<tmatrix> tmatrix::CreateLeslie(int32_t n)
{
    auto m = Create(n);
    m->name = "Leslie " + std::to_string(n);
    // Column 1 sums to 0.5 once n is 2 or more, so such a matrix is not stochastic and Move leaves
    // the walkers in place. For n = 4 the first row's extra cells bring the other columns to 0.6,
    // 0.7 and 1.1.
    for (int i = 1; i <= n - 1; ++i) {
        m->cells(i, i) = 0.4L;
        m->cells(i + 1, i) = 0.1L;
    }
    if (n >= 1) m->cells(n, n) = 1;
    if (n >= 2) m->cells(1, 2) = 0.1L;
    if (n >= 3) m->cells(1, 3) = 0.2L;
    if (n >= 4) m->cells(1, 4) = 0.1L;
    m->CopyArrowValues();
    m->startVector = tvector::CreateStart(n);
    return m;
}

void tmatrix::CopyValues(const tmatrix& other)
{
    // The dimension is not copied and must already be the same: stride() follows from it, so with
    // another size cells(j, k) would land on the wrong element. The cumulative table still belongs
    // to the old cells.
    stateNames = other.stateNames;
    cells_ = other.cells_;
}

void tmatrix::MultiplyBy(const tmatrix& other)
{
    // Row by row with the inner index in the middle: each result cell still adds its terms for
    // l = 1..n in that order, and the rows of `other` are read straight through.
    const size_t w = stride();
    std::vector<extended> result(cells_.size(), 0);
    for (int m = 1; m <= dimension; ++m) {
        extended* row = &result[size_t(m) * w];
        for (int l = 1; l <= dimension; ++l) {
            const extended a = cells(m, l);
            const extended* b = &other.cells_[size_t(l) * w];
            for (int g = 1; g <= dimension; ++g) row[g] += a * b[g];
        }
    }
    // The old cells stay whole until here, so `other` may be this matrix itself. Row 0 and column
    // 0 of the product are zero whatever the factors held there.
    cells_ = std::move(result);
}

void tmatrix::PrepareDraws()
{
    const int n = dimension;
    const size_t w = stride();
    for (int k = 0; k <= n; ++k) {
        // Row k of this table holds the running sums of column k of the cells, which lets
        // CumulativeColumn hand it out as one pointer. A column (0.25, 0, 0.75) gives 0.25, 0.25,
        // 1 after element 0.
        extended* column = &cumulative_[size_t(k) * w];
        column[0] = cells(0, k);
        for (int j = 1; j <= n; ++j) column[j] = column[j - 1] + cells(j, k);
    }
    isStochastic = true;
    for (int k = 1; k <= n; ++k)
        if (cumulative(k, n) != 1) isStochastic = false;
    const std::vector<extended>& v = startVector.values;
    startCumulative.assign(size_t(n) + 1, 0);
    startCumulative[0] = v[0];
    for (int j = 1; j <= n; ++j) startCumulative[size_t(j)] = startCumulative[size_t(j) - 1] + v[size_t(j)];
    const extended total = startCumulative[size_t(n)];
    // Dividing by the total lets a start vector hold weights of any sum: 1 and 3 become 0.25 and
    // 1. A total of zero or less, or a negative running sum, leaves startValid false, and then the
    // table must not be drawn from.
    startValid = total > 0;
    if (startValid)
        for (extended& c : startCumulative) {
            if (c < 0)
                startValid = false;
            else
                c /= total;
        }
}

std::unique_ptr<tmatrix> tmatrix::CreateFromStream(stream::Stream& s, int32_t version)
{
    std::string name = common::ReadLongString(s);
    std::string vectorName = common::ReadLongString(s);
    const int32_t n = stream::ReadInt32(s);
    if (n < 1 || n > MaxMarkovDimension) Damaged();
    const int64_t side = int64_t(n) + 1;
    // The cells, the names and the nodes with their arrows must all fit before anything is made.
    RequireRecords(s, side * side, 10);
    // RequireRecords has just shown that the cells fit, so the difference is not negative. For n =
    // 4 the cells take 250 bytes and the names and nodes are counted as another 644.
    if (s.Remaining() - side * side * 10 < int64_t(n) * (4 + NodeBytesWithoutArrows + int64_t(n) * ArrowBytes)) Damaged();
    auto m = Create(n);
    m->name = std::move(name);
    m->vectorName = std::move(vectorName);
    for (int j = 0; j <= n; ++j)
        for (int k = 0; k <= n; ++k) m->cells(j, k) = stream::ReadExtended(s);
    for (int j = 1; j <= n; ++j) m->stateNames[size_t(j)] = common::ReadLongString(s);
    for (int j = 1; j <= n; ++j) {
        m->nodes[size_t(j)] = tpunt::CreateFromStream(s, version, n);
        // Node j belongs to state j; the drawing looks its state up by the stored number.
        if (m->nodes[size_t(j)].index != j) Damaged();
    }
    m->startVector = tvector::CreateFromStream(s, n);
    common::ReadShortStringList(s, m->comments);
    // The draw tables are not stored: startValid is still false here, so Place and Move do nothing
    // until PrepareDraws has run.
    return m;
}

void tmatrix::SaveToStream(stream::Stream& s) const
{
    common::WriteLongString(s, name);
    common::WriteLongString(s, vectorName);
    stream::WriteInt32(s, dimension);
    for (int j = 0; j <= dimension; ++j)
        for (int k = 0; k <= dimension; ++k) stream::WriteExtended(s, cells(j, k));
    for (int j = 1; j <= dimension; ++j) common::WriteLongString(s, stateNames[size_t(j)]);
    for (int j = 1; j <= dimension; ++j) nodes[size_t(j)].SaveToStream(s);
    startVector.SaveToStream(s);
    common::WriteShortStringList(comments, s);
}

// ---------------------------------------------------------------- random draws

std::string DefaultStateName(int state)
{
    return state >= 1 && state <= 27 ? std::string(1, char(64 + state)) : std::to_string(state);
}

int PickRandomState(const extended* cum, int n)
{
    const extended u = rtl::Random();
    // With sums 0.25, 0.25, 1 a u of 0.2 gives state 1 and a u of 0.6 gives state 3. State 2 adds
    // nothing to the sum, so the loop has stopped at 1 whenever 2 would pass.
    for (int j = 1; j <= n; ++j)
        if (cum[j] >= u) return j;
    return n;
}

void twalkers::Place(tmatrix& m)
{
    if (!m.startValid) return;
    for (tpunt& p : m.nodes) p.walkerCount = 0;
    for (int32_t& w : start) w = PickRandomState(m.startCumulative.data(), m.dimension);
    for (int32_t w : start) ++m.nodes[size_t(w)].walkerCount;
    state = start;
}

void twalkers::Move(const tmatrix& m)
{
    // Returning here takes no number from the generator; a full move takes one per walker, in
    // order, so the same generator state repeats the same walk.
    if (!m.isStochastic || !m.startValid) return;
    for (int32_t& w : state) {
        // A walker left from a larger matrix starts again where this one can take it.
        const int s = std::clamp<int>(w, 1, m.dimension);
        w = PickRandomState(m.CumulativeColumn(s), m.dimension);
    }
}

int twalkers::CountIn(int s) const { return int(std::count(state.begin(), state.end(), s)); }

// ---------------------------------------------------------------- powers and states

void tmarkovrun::creeermachten(int count, int32_t n)
{
    powers.clear();
    powers.reserve(size_t(count));
    for (int i = 0; i < count; ++i) powers.push_back(tmatrix::CreateValues(n));
}

void tmarkovrun::berekenmachten(const tmatrix& m)
{
    for (size_t i = 0; i < powers.size(); ++i) {
        // The first power is the matrix itself and each later one is its predecessor times m, so
        // powers[2] is M^2 x M. creeermachten must have made the powers with m's dimension.
        powers[i]->CopyValues(i == 0 ? m : *powers[i - 1]);
        if (i > 0) powers[i]->MultiplyBy(m);
    }
}

void tmarkovrun::creeertoestanden(int32_t n) { states.assign(size_t(maxSteps) + 1, tvector(n)); }

void tmarkovrun::berekentoestanden(tmatrix& m)
{
    m.startVector.Summarize();
    runningMaximum = m.startVector.maximum;
    startTotal = m.startVector.total;
    // creeertoestanden must have made the vectors with m's dimension. CopyValues brings only the
    // elements, so Summarize follows to fill this vector's own total and maximum.
    states[0].CopyValues(m.startVector);
    states[0].Summarize();
    for (size_t t = 1; t < states.size(); ++t) {
        states[t].CopyValues(states[t - 1]);
        states[t].ApplyMatrix(m);
        states[t].Summarize();
    }
}

// ---------------------------------------------------------------- the set and its file

std::unique_ptr<tmatricen> tmatricen::ReadFromStream(stream::Stream& s)
{
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, markovFileVersion);
    const int32_t count = stream::ReadInt32(s);
    RequireRecords(s, count, SmallestMatrixBytes);
    auto set = std::make_unique<tmatricen>();
    for (int32_t i = 0; i < count; ++i) set->items.push_back(tmatrix::CreateFromStream(s, version));
    return set;
}

void WriteMatrices(stream::Stream& s, const std::vector<std::unique_ptr<tmatrix>>& items)
{
    stream::WriteInt32(s, markovFileVersion);
    stream::WriteInt32(s, int32_t(items.size()));
    for (const auto& m : items) m->SaveToStream(s);
}

void SaveMatricesToFile(const std::string& path, const std::vector<std::unique_ptr<tmatrix>>& items)
{
    // The set is laid out in memory first, so an error while writing it comes before the file is
    // touched.
    stream::MemoryStream m;
    WriteMatrices(m, items);
    stream::SaveFileAtomic(path, m.Data(), m.Bytes().size());
}

void tmatricen::SaveToStream(stream::Stream& s) const { WriteMatrices(s, items); }

std::unique_ptr<tmatricen> tmatricen::CreateFromSource(const std::string& source)
{
    if (source.empty()) return std::make_unique<tmatricen>();
    auto set = ReadDocumentReported(source, MaxMarkovFileBytes, [](stream::Stream& s) { return ReadFromStream(s); });
    if (set) set->source = source;
    return set;
}

void tmatricen::SaveToFile(const std::string& path) const { SaveMatricesToFile(path, items); }

}  // namespace stats::varsmarkov
