/*
 * Holds a guessing game: two pools of numbers typed as text, the settings and counters that go
 * into its file, and the results of simulated samples. ParseNumberList turns the texts into
 * values, CountDistinctValues then builds one list of distinct numbers for both pools, and
 * ClearComparisonCounts sizes the sample counts by that list, so they must run in this order. The
 * file holds the texts but not the values, which are worked out again after reading. The summaries
 * at the end share the member order, which keeps the sorting of the latest one.
 */
#include "stats/modules/devices/gok.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "common/records/streamrecords.h"
#include "stats/app/documentreader.h"
#include "stats/app/documentversion.h"
#include "stats/app/numberlist.h"
#include "stats/app/settings.h"

namespace stats {

std::unique_ptr<tgok> CurrentGuessingGame;

tgok::tgok() {
    lines1 = {"Fair dice", "1 2 3 4 5 6"};
    lines2 = {"False dice", "1 1 1", "2 2", "3 3 3", "4 4 4", "5 5", "6 6 6"};
    // A new game takes over the counters of the active profile; for a game read from a file, the
    // file's own replace them.
    const tinstelobject& p = ActiveProfile();
    poolcorrect = p.selbol_goedbak;
    poolwrong = p.selbol_foutbak;
    normalcorrect = p.selbol_goednorm;
    normalwrong = p.selbol_foutnorm;
    propcorrect = p.selbol_goedprop;
    propwrong = p.selbol_foutprop;
    // The rows start without columns; ClearComparisonCounts gives them one per distinct number.
    simcounts1.assign(ComparisonSamples, {});
    simcounts2.assign(ComparisonSamples, {});
    simsums1.assign(ComparisonSamples, 0);
    simsums2.assign(ComparisonSamples, 0);
    std::iota(order.begin(), order.end(), 0);
    if (ParseNumberList()) CountDistinctValues();
}

std::unique_ptr<tgok> tgok::ReadFromStream(stream::Stream& s) {
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, GuessingGameVersion);
    // The constructor has already filled in the default dice and the profile's counters, so
    // whatever the file does not replace must be cleared below.
    auto g = std::make_unique<tgok>();
    common::ReadStringListStream(s, g->lines1);
    common::ReadStringListStream(s, g->lines2);
    // The fields must come in the same order here as in WriteToStream, as nothing in the stream
    // names them. The reserved ones are kept so that saving writes them back unchanged.
    for (extended* r : {&g->mean1, &g->sd1, &g->mean2, &g->sd2, &g->prop1, &g->prop2}) *r = stream::ReadExtended(s);
    for (int32_t* w : {&g->poolcorrect, &g->poolwrong, &g->reservedpool, &g->normalcorrect, &g->normalwrong,
                       &g->reservednormal, &g->propcorrect, &g->propwrong, &g->reservedprop})
        *w = stream::ReadInt32(s);
    // The pools as the defaults read them: a list that does not read only draws nothing.
    g->numbertexts1.clear();
    // ParseNumberList stops at a first list that does not read and then leaves the second pool
    // untouched; without this clearing the default false dice would remain there.
    g->numbertexts2.clear();
    g->values1.clear();
    g->values2.clear();
    g->distinct.clear();
    g->freq1.clear();
    g->freq2.clear();
    g->map1.clear();
    g->map2.clear();
    g->count1 = g->count2 = 0;
    g->maxrelfreq = 0;
    if (g->ParseNumberList()) g->CountDistinctValues();
    return g;
}

void tgok::WriteToStream(stream::Stream& s) const {
    stream::WriteInt32(s, GuessingGameVersion);
    common::WriteStringListStream(lines1, s);
    common::WriteStringListStream(lines2, s);
    for (extended r : {mean1, sd1, mean2, sd2, prop1, prop2}) stream::WriteExtended(s, r);
    for (int32_t w : {poolcorrect, poolwrong, reservedpool, normalcorrect, normalwrong, reservednormal, propcorrect,
                      propwrong, reservedprop})
        stream::WriteInt32(s, w);
}

std::unique_ptr<tgok> tgok::LoadFromFile(const std::string& nameOrAddress) {
    if (nameOrAddress.empty()) return nullptr;
    auto g = ReadDocumentReported(nameOrAddress, LargestGuessingGameFile,
                                  [](stream::Stream& s) { return ReadFromStream(s); });
    // Set after a successful read, as the name is not part of the stream.
    if (g) g->filename = nameOrAddress;
    return g;
}

void tgok::SaveToFile(const std::string& name) {
    stream::MemoryStream m;
    // The game is first written to memory, so a failure in this step does not touch the file.
    // filename changes last, and an exception before that leaves the old name in place.
    WriteToStream(m);
    stream::SaveFileAtomic(name, m.Data(), m.Bytes().size());
    filename = name;
}

// Compares what WriteToStream saves; the file name, the values worked out from the texts and the
// simulated samples do not take part.
bool tgok::SameFile(const tgok& o) const {
    // NaN differs even from itself, so a != a picks it out. Without that case a game holding a NaN
    // would not equal its own copy.
    auto same = [](extended a, extended b) { return a == b || (a != a && b != b); };
    return lines1 == o.lines1 && lines2 == o.lines2 && same(mean1, o.mean1) && same(sd1, o.sd1) &&
           same(mean2, o.mean2) && same(sd2, o.sd2) && same(prop1, o.prop1) && same(prop2, o.prop2) &&
           poolcorrect == o.poolcorrect && poolwrong == o.poolwrong && reservedpool == o.reservedpool &&
           normalcorrect == o.normalcorrect && normalwrong == o.normalwrong && reservednormal == o.reservednormal &&
           propcorrect == o.propcorrect && propwrong == o.propwrong && reservedprop == o.reservedprop;
}

bool tgok::ParseNumberList() {
    maxdecimals = 0;
    // Minimum, maximum and decimals run over both pools together, so they are reset here and not
    // inside read.
    valuemin = MissingReal;
    valuemax = -MissingReal;
    errortext.clear();
    numbertexts1.clear();
    auto read = [&](const std::vector<std::string>& lines, std::vector<std::string>& texts,
                    std::vector<extended>& values) {
        const tnumberlist list = ReadNumberLists({&lines});
        texts = list.texts;
        values = list.values;
        for (size_t k = 0; k < list.values.size(); ++k) {
            valuemin = std::min(valuemin, list.values[k]);
            valuemax = std::max(valuemax, list.values[k]);
            maxdecimals = std::max(maxdecimals, int32_t(list.decimals[k]));
        }
        // The values of a list that fails have already been taken over, so a caller must go by the
        // result and not by whether values1 or values2 is empty.
        if (!list.ok) errortext = list.errortext;
        return list.ok;
    };
    if (!read(lines1, numbertexts1, values1)) return false;
    return read(lines2, numbertexts2, values2);
}

// Both pools share one index. Pools 5 7 5 and 7 9 give distinct 5 7 9, map1 0 1 0, map2 1 2, freq1
// 2 1 0 and freq2 0 1 1, so a number that a pool lacks has frequency 0 there.
void tgok::CountDistinctValues() {
    count1 = int32_t(values1.size());
    count2 = int32_t(values2.size());
    distinct.clear();
    // Sized as if all numbers differed, since the number of distinct ones is not known yet; both
    // are cut to length after counting.
    freq1.assign(values1.size() + values2.size(), 0);
    freq2.assign(values1.size() + values2.size(), 0);
    // Distinct numbers in the order first met; a hash keeps a pool of many numbers linear (0 and
    // -0 are one number, as they compare equal).
    std::unordered_map<extended, int32_t> index;
    index.reserve(values1.size() + values2.size());
    auto count = [&](const std::vector<extended>& values, std::vector<int32_t>& map, std::vector<int32_t>& freq) {
        map.assign(values.size(), -1);
        for (size_t i = 0; i < values.size(); ++i) {
            // The offered index is the place a new number would get in distinct; for a number met
            // before, try_emplace keeps the index it has.
            const auto [at, added] = index.try_emplace(values[i], int32_t(distinct.size()));
            if (added) distinct.push_back(values[i]);
            map[i] = at->second;
            ++freq[size_t(at->second)];
        }
    };
    count(values1, map1, freq1);
    count(values2, map2, freq2);
    freq1.resize(distinct.size());
    freq2.resize(distinct.size());
    // An empty pool has no relative frequencies: it takes no part.
    maxrelfreq = 0;
    // The largest share of a single number in either pool: 1 2 3 4 5 6 gives 1/6, a pool of 16
    // numbers with three ones at most 3/16, so the result is 0.1875. A count above 0 also means
    // that freq1 is not empty, which reading the largest element requires.
    if (count1 > 0) maxrelfreq = extended(*std::max_element(freq1.begin(), freq1.end())) / count1;
    if (count2 > 0) maxrelfreq = std::max(maxrelfreq, extended(*std::max_element(freq2.begin(), freq2.end())) / count2);
}

// Run this again whenever distinct has changed, as the rows take their width from it. The sums in
// simsums1 and simsums2 are left as they are.
void tgok::ClearComparisonCounts() {
    for (auto* rows : {&simcounts1, &simcounts2}) {
        rows->resize(ComparisonSamples);
        for (auto& row : *rows) row.assign(distinct.size(), 0);
    }
}

// Sorts sample numbers instead of values, so that order[0] afterwards tells which sample had the
// smallest value. The next summary overwrites this. values must hold at least ComparisonSamples
// entries, which both callers see to.
tfivenumbers tgok::OrderedSummary(const std::vector<extended>& values) {
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return values[size_t(a)] < values[size_t(b)]; });
    std::vector<extended> sorted(ComparisonSamples);
    for (int i = 0; i < ComparisonSamples; ++i) sorted[size_t(i)] = values[size_t(order[size_t(i)])];
    return FiveNumberSummary(sorted, 0, ComparisonSamples - 1, false);
}

tfivenumbers tgok::CountColumnSummary(int pool, int index) {
    const auto& rows = pool == 1 ? simcounts1 : simcounts2;
    std::vector<extended> column(ComparisonSamples, 0);
    // A missing row or an index outside it counts as 0, so the column keeps its full length even
    // before the counts are sized.
    for (int i = 0; i < ComparisonSamples && size_t(i) < rows.size(); ++i)
        if (index >= 0 && size_t(index) < rows[size_t(i)].size()) column[size_t(i)] = rows[size_t(i)][size_t(index)];
    return OrderedSummary(column);
}

tfivenumbers tgok::SumSummary(int distribution) {
    // Works on a copy, so filling up with zeros leaves the stored sums alone.
    std::vector<extended> sums = distribution == 1 ? simsums1 : simsums2;
    sums.resize(ComparisonSamples, 0);
    return OrderedSummary(sums);
}

}  // namespace stats
