#include "stats/math/samplestats.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "stats/math/descriptives.h"
#include "stats/math/sortedsummary.h"
#include "stats/app/settings.h"

namespace stats {

namespace {

// A result that a division by zero or an overflow spoilt is no result.
extended Checked(extended x) { return std::isfinite(x) ? x : MissingReal; }

}  // namespace

// ---------------------------------------------------------------- summaries

void tuitkomst::CopySummaryFrom(const tuitkomst& o) {
    count = o.count;
    roundedsum = o.roundedsum;
    minimum = o.minimum;
    maximum = o.maximum;
    mean = o.mean;
    median = o.median;
    skewness = o.skewness;
    kurtosis = o.kurtosis;
    sd = o.sd;
    firstquartile = o.firstquartile;
    thirdquartile = o.thirdquartile;
    sum = o.sum;
    sumsquareddeviations = o.sumsquareddeviations;
    momentskewness = o.momentskewness;
    momentkurtosis = o.momentkurtosis;
    sumabsolutedeviations = o.sumabsolutedeviations;
    spreadabsolutedeviations = o.spreadabsolutedeviations;
    further = o.further;
}

void tsortlist::InsertSorted(tmysort item) {
    const extended v = item.value;
    if (items_.empty() || v >= items_.back().value) {
        items_.push_back(item);
        return;
    }
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        extended m = items_[size_t(mid)].value;
        if (v == m) {
            lo = mid;  // before the equal item
            break;
        }
        if (v > m)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    items_.insert(items_.begin() + lo, item);
}

void tsortlist::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("list index out of bounds");
    items_.erase(items_.begin() + index);
}

namespace {

// A key whose unsigned order is the order of the values: the bits of the nearest double, the
// negative ones flipped. Rounding to a double never turns the order round, it only makes near
// values equal.
uint64_t OrderKey(extended v) {
    double d = double(v);
    if (d == 0) d = 0;  // -0 beside 0
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return (b >> 63) != 0 ? ~b : b | (uint64_t(1) << 63);
}

}  // namespace

void tsortlist::Sort() {
    // Equal values cannot be told apart, so any correct sort gives the same list.
    const size_t n = items_.size();
    if (n < 128 || n > std::numeric_limits<uint32_t>::max()) {
        std::sort(items_.begin(), items_.end(), [](const tmysort& a, const tmysort& b) { return a.value < b.value; });
        return;
    }
    // A sample's values (a thousand, drawn 25 at a time) are sorted by the high half of their
    // keys a byte at a time, which costs far less than comparing extended values; the bytes all
    // keys share are skipped. The values whose high halves agree (few, and side by side then)
    // are put in order by comparing them.
    struct tkeyed {
        uint32_t key;
        uint32_t index;
    };
    std::vector<tkeyed> a(n), b(n);
    std::array<std::array<uint32_t, 256>, 4> counts{};
    for (size_t i = 0; i < n; ++i) {
        a[i] = {uint32_t(OrderKey(items_[i].value) >> 32), uint32_t(i)};
        for (int k = 0; k < 4; ++k) ++counts[size_t(k)][(a[i].key >> (8 * k)) & 255];
    }
    for (int k = 0; k < 4; ++k) {
        std::array<uint32_t, 256>& c = counts[size_t(k)];
        if (c[(a[0].key >> (8 * k)) & 255] == n) continue;
        uint32_t at = 0;
        for (uint32_t& slot : c) at += std::exchange(slot, at);
        for (const tkeyed& e : a) b[c[(e.key >> (8 * k)) & 255]++] = e;
        a.swap(b);
    }
    std::vector<tmysort> sorted(n);
    for (size_t i = 0; i < n; ++i) sorted[i] = items_[a[i].index];
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && a[j].key == a[i].key) ++j;
        if (j - i > 1)
            std::sort(sorted.begin() + ptrdiff_t(i), sorted.begin() + ptrdiff_t(j),
                      [](const tmysort& x, const tmysort& y) { return x.value < y.value; });
        i = j;
    }
    items_ = std::move(sorted);
}

void tsortlist::ClearAll() {
    items_.clear();
    previous.hasprevious = 0;
}

void tsortlist::ComputeStatistics() {
    SummariseSorted(current, Count(), [this](int i) { return items_[size_t(i)].value; },
                    ActiveProfile().selbol_kwartned);
}

// ---------------------------------------------------------------- two samples

extended tuitkomst2::ChiSquare() {
    const extended s1 = successes1, s2 = successes2, m1 = n1, m2 = n2, total = N;
    const int32_t c = successes1 + successes2;
    totalsuccesses = c;
    extended chi = 0;
    if (c > 0) {
        extended e1 = c * m1 / total, e2 = c * m2 / total;
        chi = (s1 - e1) * (s1 - e1) / e1 + (s2 - e2) * (s2 - e2) / e2;
    }
    const int32_t f = N - c;
    totalfailures = f;
    if (f > 0) {
        extended e1 = f * m1 / total, e2 = f * m2 / total;
        extended o1 = m1 - s1, o2 = m2 - s2;
        chi += (o1 - e1) * (o1 - e1) / e1 + (o2 - e2) * (o2 - e2) / e2;
    }
    return Checked(chi);
}

extended tuitkomst2::VarianceRatio() const {
    if (sd1 == MissingReal || sd2 == MissingReal) return MissingReal;
    return Checked(sd1 * sd1 / (sd2 * sd2));
}

extended tuitkomst2::PooledT() {
    if (sd1 == MissingReal || sd2 == MissingReal) {
        pooledvariance = MissingReal;
        return MissingReal;
    }
    const extended a = n1, b = n2;
    pooledvariance = Checked(((a - 1) * sd1 * sd1 + (b - 1) * sd2 * sd2) / (a + b - 2));
    if (pooledvariance == MissingReal) return MissingReal;
    return Checked((mean1 - mean2) / std::sqrt((1 / a + 1 / b) * pooledvariance));
}

extended tuitkomst2::WelchT() const {
    if (sd1 == MissingReal || sd2 == MissingReal) return MissingReal;
    const extended a = n1, b = n2;
    return Checked((mean1 - mean2) / std::sqrt(sd1 * sd1 / a + sd2 * sd2 / b));
}

extended RankSum(const tsortlist& list1, const tsortlist& list2) {
    const int n1 = list1.Count(), n2 = list2.Count();
    int i = 0, j = 0;
    extended rank = 0, sum = 0;
    while (i < n1 || j < n2) {
        // An exhausted list offers 1e100; the first list wins ties.
        extended a = i < n1 ? list1.Value(i) : MissingReal;
        extended b = j < n2 ? list2.Value(j) : MissingReal;
        rank += 1;
        if (i < n1 && (j >= n2 || a <= b)) {
            sum += rank;
            ++i;
        } else {
            ++j;
        }
    }
    return sum;
}

// ---------------------------------------------------------------- dot stacking

namespace {

int32_t PixelOf(extended v) {
    if (!(v == v)) return 0;
    if (v <= extended(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (v >= extended(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(rtl::Round(v));
}

// The dots of one stacking, by pixel column.
//
// A dot's height is a walk over its placed neighbours (|dx| < 2r) in list order: it starts at r,
// and a neighbour at height q lifts it to q + rise(dx) when q > y - r. Each such step is
// "y < key ? top : y" with top = q + rise and key = q + min(r, rise), so the walk of a column is
// a fold of the steps of its neighbours in list order, and every dot of the column that is still
// waiting gets the fold's outcome. Each column keeps its steps with the height after each: a
// newly placed dot enters the folds of the columns it reaches, and only the steps after it are
// redone, up to the first whose height comes out as before (from there on the walk is the same).
// A dot later in the list than every placed one just adds its step to each fold, so laying dots
// one after another needs no walk at all.
class tstacker {
public:
    tstacker(std::vector<tposition*> dots, int radius) : dots_(std::move(dots)), r_(radius) {
        FindColumns();
        const size_t columns = columnx_.size();
        reachfrom_.resize(columns);
        reachto_.resize(columns);
        const int64_t reach = 2 * int64_t(r_);
        for (size_t c = 0; c < columns; ++c) {
            if (reach <= 0) {
                reachfrom_[c] = reachto_[c] = int32_t(c);
                continue;
            }
            reachfrom_[c] = int32_t(std::upper_bound(columnx_.begin(), columnx_.end(), columnx_[c] - reach) -
                                    columnx_.begin());
            reachto_[c] = int32_t(std::lower_bound(columnx_.begin(), columnx_.end(), columnx_[c] + reach) -
                                  columnx_.begin());
        }
        // No two columns lie further apart than the first and the last.
        const int64_t span = columns ? columnx_.back() - columnx_.front() : 0;
        for (int64_t dx = 0; dx < reach && dx <= span; ++dx)
            rise_.push_back(rtl::Round(std::sqrt(extended(4 * int64_t(r_) * r_ - dx * dx))));
        value_.assign(columns, r_);
        steps_.resize(columns);
    }

    size_t size() const { return dots_.size(); }
    tposition& dot(size_t i) { return *dots_[i]; }

    // The height the dot's placed neighbours push it to, from its radius up.
    int32_t HeightFor(size_t i) const {
        return int32_t(std::min<int64_t>(value_[size_t(column_[i])], std::numeric_limits<int32_t>::max()));
    }

    // Places dot i at height y. Unless `last` (i comes after every placed dot of the list), the
    // folds keep their steps, so that a dot placed before others of the list can still enter.
    void Place(size_t i, int32_t y, bool last) {
        tposition& d = dot(i);
        d.y = y;
        d.placed = 1;
        const int32_t c = column_[i];
        for (int32_t k = reachfrom_[size_t(c)]; k < reachto_[size_t(c)]; ++k) {
            const int64_t dx = columnx_[size_t(k)] - columnx_[size_t(c)];
            const int64_t rise = rise_[size_t(dx < 0 ? -dx : dx)];
            const tstep s{int32_t(i), y + std::min<int64_t>(r_, rise), y + rise, 0};
            if (last)
                value_[size_t(k)] = value_[size_t(k)] < s.key ? s.top : value_[size_t(k)];
            else
                Enter(size_t(k), s);
        }
    }

    // Passes over the unplaced dots from..to, each placed when its height stays within the limit,
    // the limit growing by `step` after a pass that left any; returns the final limit. Passes in
    // which no dot could be placed are skipped.
    int64_t StackInPasses(size_t from, size_t to, int64_t limit, int64_t step) {
        std::vector<size_t> waiting;
        for (size_t i = from; i <= to; ++i)
            if (!dot(i).placed) waiting.push_back(i);
        for (;;) {
            size_t kept = 0;
            for (size_t i : waiting) {
                const int32_t y = HeightFor(i);
                if (y > limit)
                    waiting[kept++] = i;
                else
                    Place(i, y, false);
            }
            waiting.resize(kept);
            if (waiting.empty()) return limit;
            limit += step;
            int64_t lowest = std::numeric_limits<int64_t>::max();
            for (size_t i : waiting) lowest = std::min<int64_t>(lowest, HeightFor(i));
            if (lowest > limit) limit += (lowest - limit + step - 1) / step * step;
        }
    }

    // The heights squeezed into `height` when the stack is taller, then screen positions.
    void Finish(size_t from, size_t to, int basey, int height, int64_t limit) {
        for (size_t i = from; i <= to && i < size(); ++i) {
            tposition& d = dot(i);
            if (height < limit) d.y = int32_t(rtl::Round(extended(d.y) * height / extended(limit)));
            d.y = basey - d.y;
        }
    }

private:
    struct tstep {
        int32_t dot;
        int64_t key, top;
        int64_t after;  // the fold's height after this step
    };

    // The distinct x in order and each dot's column: counted out on a table of the pixels between
    // the outer dots when that is not much longer than the list, else sorted.
    void FindColumns() {
        const size_t n = dots_.size();
        column_.resize(n);
        if (n == 0) return;
        int64_t low = dots_[0]->x, high = low;
        for (const tposition* d : dots_) {
            low = std::min<int64_t>(low, d->x);
            high = std::max<int64_t>(high, d->x);
        }
        if (high - low < 4 * int64_t(n) + 4096) {
            std::vector<int32_t> at(size_t(high - low + 1), -1);
            for (const tposition* d : dots_) at[size_t(d->x - low)] = 0;
            for (size_t k = 0; k < at.size(); ++k) {
                if (at[k] < 0) continue;
                at[k] = int32_t(columnx_.size());
                columnx_.push_back(low + int64_t(k));
            }
            for (size_t i = 0; i < n; ++i) column_[i] = at[size_t(dots_[i]->x - low)];
            return;
        }
        std::vector<int64_t> xs(n);
        for (size_t i = 0; i < n; ++i) xs[i] = dots_[i]->x;
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        columnx_ = std::move(xs);
        for (size_t i = 0; i < n; ++i)
            column_[i] = int32_t(std::lower_bound(columnx_.begin(), columnx_.end(), int64_t(dots_[i]->x)) -
                                 columnx_.begin());
    }

    // Puts the step into column k's fold in list order and redoes the steps after it.
    void Enter(size_t k, tstep s) {
        std::vector<tstep>& steps = steps_[k];
        auto at = steps.end();
        if (!steps.empty() && steps.back().dot > s.dot)
            at = std::upper_bound(steps.begin(), steps.end(), s.dot,
                                  [](int32_t dot, const tstep& t) { return dot < t.dot; });
        int64_t y = at == steps.begin() ? r_ : std::prev(at)->after;
        s.after = y < s.key ? s.top : y;
        y = s.after;
        at = steps.insert(at, s);
        for (++at; at != steps.end(); ++at) {
            const int64_t after = y < at->key ? at->top : y;
            if (after == at->after) return;  // the rest of the walk is as before
            at->after = y = after;
        }
        value_[k] = y;
    }

    std::vector<tposition*> dots_;
    int r_;
    std::vector<int64_t> columnx_;           // the distinct x, ascending
    std::vector<int32_t> column_;            // each dot's column
    std::vector<int32_t> reachfrom_, reachto_;  // the columns within reach of each column
    std::vector<int64_t> rise_;              // by |dx|
    std::vector<int64_t> value_;             // each column's walk over the placed dots
    std::vector<std::vector<tstep>> steps_;  // each column's fold, in list order
};

void StackRange(int basey, int height, int first, int last, int radius, std::vector<tposition*> all) {
    if (first < 0) first = 0;
    if (last >= int(all.size())) last = int(all.size()) - 1;
    if (first > last) return;
    std::vector<tposition*> range(all.begin() + first, all.begin() + last + 1);
    for (tposition* d : range) {
        d->placed = 0;
        d->y = 0;
    }
    tstacker s(std::move(range), radius);
    int64_t limit = s.StackInPasses(0, s.size() - 1, 2 * int64_t(radius), std::max(radius, 1));
    s.Finish(0, s.size() - 1, basey, height, limit);
}

void PlaceOnAxis(std::vector<tposition*> all, int basey, int height, extended offset, extended scale,
                 int stackedcount) {
    constexpr int r = 4;
    if (all.empty()) return;
    for (tposition* d : all) {
        d->x = PixelOf(offset + scale * d->value);
        d->placed = 0;
        d->y = 0;
    }
    tstacker s(std::move(all), r);
    const size_t n = s.size();
    int64_t limit = 2 * r;
    size_t rest = 0;
    if (stackedcount > 0) {
        size_t last = std::min(size_t(stackedcount), n - 1);
        limit = s.StackInPasses(0, last, limit, r);
        rest = last + 1;
    }
    for (size_t i = rest; i < n; ++i) {
        const int32_t y = s.HeightFor(i);
        s.Place(i, y, true);
        limit = std::max<int64_t>(limit, y);
    }
    s.Finish(0, n - 1, basey, height, limit);
}

std::vector<tposition*> Pointers(std::span<tposition> dots) {
    std::vector<tposition*> p;
    p.reserve(dots.size());
    for (tposition& d : dots) p.push_back(&d);
    return p;
}

}  // namespace

void StackDotPositions(int basey, int height, int first, int last, int radius, std::span<tposition* const> dots) {
    StackRange(basey, height, first, last, radius, std::vector<tposition*>(dots.begin(), dots.end()));
}

void StackDotPositions(int basey, int height, int first, int last, int radius, std::span<tposition> dots) {
    StackRange(basey, height, first, last, radius, Pointers(dots));
}

void PlaceDotsOnAxis(std::span<tposition* const> dots, int basey, int height, extended offset, extended scale,
                     int stackedcount) {
    PlaceOnAxis(std::vector<tposition*>(dots.begin(), dots.end()), basey, height, offset, scale, stackedcount);
}

void PlaceDotsOnAxis(std::span<tposition> dots, int basey, int height, extended offset, extended scale,
                     int stackedcount) {
    PlaceOnAxis(Pointers(dots), basey, height, offset, scale, stackedcount);
}

int MostShownDots(int width, int height, int radius) {
    constexpr int64_t Fewest = 500, Most = 5000;
    const int64_t r = std::max(radius, 1);
    const int64_t covering = 4 * int64_t(std::max(width, 0)) * std::max(height, 0) / (4 * r * r);
    return int(std::clamp(covering, Fewest, Most));
}

int ShownDotStep(int count, int most) {
    const int64_t shown = std::max(most, 1);
    return int(std::max<int64_t>(1, (int64_t(count) + shown - 1) / shown));
}

int MarkShownDots(int first, int last, int most, std::span<tposition* const> dots) {
    first = std::max(first, 0);
    last = std::min(last, int(dots.size()) - 1);
    if (first > last) return 1;
    const int step = ShownDotStep(last - first + 1, most);
    for (int i = first; i <= last; ++i) dots[size_t(i)]->placed = (i - first) % step == 0;
    return step;
}

int MarkShownDots(int first, int last, int most, std::span<tposition> dots) {
    return MarkShownDots(first, last, most, std::span<tposition* const>(Pointers(dots)));
}

void StackShownDotPositions(int basey, int height, int first, int last, int radius, int most,
                            std::span<tposition* const> dots) {
    first = std::max(first, 0);
    last = std::min(last, int(dots.size()) - 1);
    if (first > last) return;
    if (int64_t(last) - first < most) {
        StackDotPositions(basey, height, first, last, radius, dots);
        return;
    }
    MarkShownDots(first, last, most, dots);
    std::vector<tposition*> shown;
    for (int i = first; i <= last; ++i) {
        tposition* d = dots[size_t(i)];
        if (d->placed) {
            shown.push_back(d);
        } else {
            d->y = basey - radius;
        }
    }
    const int count = int(shown.size());
    StackRange(basey, height, 0, count - 1, radius, std::move(shown));
}

void StackShownDotPositions(int basey, int height, int first, int last, int radius, int most,
                            std::span<tposition> dots) {
    StackShownDotPositions(basey, height, first, last, radius, most, std::span<tposition* const>(Pointers(dots)));
}

}  // namespace stats
