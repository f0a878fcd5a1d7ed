#include "stats/modules/resampling/roll.h"

#include <algorithm>
#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/documentreader.h"
#include "stats/app/documentversion.h"
#include "stats/app/numberlist.h"
#include "stats/app/settings.h"
#include "stats/math/descriptives.h"
#include "stats/numerics/axisscale.h"

namespace stats {

std::unique_ptr<tRoll> CurrentRoll;

tRoll::tRoll() {
    linesA = {"1  3   5   7   9 "};
    linesB = {"2   2   4    6   8   10"};
}

std::unique_ptr<tRoll> tRoll::ReadRandomisationTestStream(stream::Stream& s) {
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, RollVersion);
    auto r = std::make_unique<tRoll>();
    // The fields carry no tags, so this order must match WriteRandomisationTestStream exactly.
    common::ReadStringListStream(s, r->linesA);
    common::ReadStringListStream(s, r->linesB);
    common::ReadStringListStream(s, r->commentlines);
    r->repetitions = stream::ReadInt32(s);
    return r;
}

void tRoll::WriteRandomisationTestStream(stream::Stream& s) const {
    stream::WriteInt32(s, RollVersion);
    common::WriteStringListStream(linesA, s);
    common::WriteStringListStream(linesB, s);
    common::WriteStringListStream(commentlines, s);
    stream::WriteInt32(s, repetitions);
}

std::unique_ptr<tRoll> tRoll::LoadRandomisationTestFile(const std::string& nameOrAddress) {
    if (nameOrAddress.empty()) return nullptr;
    return ReadDocumentReported(nameOrAddress, LargestRollFile,
                                [](stream::Stream& s) { return ReadRandomisationTestStream(s); });
}

void tRoll::SaveRandomisationTest(const std::string& name) const {
    // The whole document is built in memory first, so an exception while writing it leaves an
    // existing file untouched.
    stream::MemoryStream m;
    WriteRandomisationTestStream(m);
    stream::SaveFileAtomic(name, m.Data(), m.Bytes().size());
}

bool tRoll::PrepareRandomisationTest() { return PrepareRandomisationTest(ActiveProfile().selbol_kwartned); }

// Rebuilds everything derived from the two text lists. After a failed read it still fills in what
// the values read so far allow, sets errortext and returns false, so the fields can be used for a
// partial picture.
bool tRoll::PrepareRandomisationTest(bool middleinhalves) {
    numbertexts.clear();
    errortext.clear();
    const tnumberlist list = ReadNumberLists({&linesA, &linesB});
    countA = list.counted[0];
    countB = list.counted[1];
    maxdecimals = list.maxdecimals;
    const int read = int(list.values.size());
    positions.assign(size_t(read), tposition{});
    extensions.assign(size_t(read), tuitbreiding{});
    values.assign(list.values.begin(), list.values.end());
    numbertexts = list.texts;
    // The limits start reversed so that the first value sets both; if no value is read they stay
    // reversed, which the check near the end turns into -10 to 10.
    valuemin = MissingReal;
    valuemax = -MissingReal;
    extended sumA = 0, sumsqA = 0, sumB = 0, sumsqB = 0;
    for (int k = 0; k < read; ++k) {
        const extended v = list.values[size_t(k)];
        tposition& p = positions[size_t(k)];
        p.value = v;
        p.group = k < countA ? GroupACode : GroupBCode;
        extensions[size_t(k)].origin = k;
        if (k < countA) {
            sumA += v;
            sumsqA += v * v;
        } else {
            sumB += v;
            sumsqB += v * v;
        }
        valuemin = std::min(valuemin, v);
        valuemax = std::max(valuemax, v);
    }
    // The groups as far as their values exist: a failed read leaves group B (or A) short.
    const int nA = std::min(countA, read);
    // With countA 5 but only 3 values read, nA is 3 and nB is 0, so B's statistics stay missing.
    const int nB = read - nA;
    meanA = nA > 0 ? sumA / nA : MissingReal;
    meanB = nB > 0 ? sumB / nB : MissingReal;
    medianA = q1A = q3A = minA = maxA = MissingReal;
    medianB = q1B = q3B = minB = maxB = MissingReal;
    if (nA > 0) {
        const tfivenumbers f = FiveNumberSummary(values, 0, nA - 1, middleinhalves);
        minA = f.minimum, q1A = f.q1, medianA = f.median, q3A = f.q3, maxA = f.maximum;
    }
    if (nB > 0) {
        const tfivenumbers f = FiveNumberSummary(values, nA, read - 1, middleinhalves);
        minB = f.minimum, q1B = f.q1, medianB = f.median, q3B = f.q3, maxB = f.maximum;
    }
    const bool both = nA >= 1 && nB >= 1;
    diffmeans = both ? meanA - meanB : MissingReal;
    diffmedians = both ? medianA - medianB : MissingReal;
    sdA = SampleSD(nA, sumsqA, sumA);
    sdB = SampleSD(nB, sumsqB, sumB);
    stddiff = MissingReal;
    // Both groups need two values and some spread; if either is constant, the standardised
    // difference stays missing.
    if (nA >= 2 && nB >= 2 && sdA != MissingReal && sdB != MissingReal && sdA > 0 && sdB > 0) {
        // Pooled variance, each group weighted by its degrees of freedom: sizes 3 and 3 with SDs 1
        // and 7 give (2 + 98) / 4 = 25, so a mean difference of 10 becomes 10 / 5 = 2.
        const extended s2 = ((nA - 1) * sdA * sdA + (nB - 1) * sdB * sdB) / (nA + nB - 2);
        stddiff = (meanA - meanB) / std::sqrt(s2);
    }
    if (!list.ok) errortext = list.errortext;
    // Data with 0 or 1 decimals give 3, data with 2 give 4.
    decimals = maxdecimals <= 1 ? 3 : maxdecimals + 2;
    if (both && Complete()) {
        // Starting from the observed difference keeps it inside the range whatever the 50 trial
        // draws give. The trials use up random numbers and leave the last one behind as the
        // current reallocation.
        rangelo = rangehi = Observed();
        for (int i = 0; i < 50; ++i) {
            DrawRandomAllocation();
            rangelo = std::min(rangelo, Reallocated());
            rangehi = std::max(rangehi, Reallocated());
        }
    } else {
        rangelo = -10;
        rangehi = 10;
    }
    if (valuemax < valuemin) {
        valuemin = -10;
        valuemax = 10;
    }
    return list.ok;
}

void tRoll::DrawRandomAllocation() {
    const int n = int(positions.size());
    for (int i = 0; i < n; ++i) extensions[size_t(i)].origin = i;
    // Fisher-Yates shuffle from the top down: j may equal i, so a slot can keep its value, and
    // leaving that out would make the orders unequally likely.
    for (int i = n - 1; i >= 1; --i) {
        const int j = int(rtl::Random(i + 1));
        std::swap(extensions[size_t(i)].origin, extensions[size_t(j)].origin);
    }
    const int nI = std::min(countA, n);
    const int nII = n - nI;
    work_.resize(size_t(n));
    extended sumI = 0, sumII = 0;
    for (int i = 0; i < n; ++i) {
        const extended v = Shuffled(i).value;
        work_[size_t(i)] = v;
        (i < nI ? sumI : sumII) += v;
    }
    meanI = nI > 0 ? sumI / nI : MissingReal;
    meanII = nII > 0 ? sumII / nII : MissingReal;
    // Selection, not a sort: the trial reallocations of large groups stay linear.
    medianI = nI > 0 ? MedianBySelection(work_, 0, size_t(nI) - 1) : MissingReal;
    medianII = nII > 0 ? MedianBySelection(work_, size_t(nI), size_t(n) - 1) : MissingReal;
    const bool both = nI > 0 && nII > 0;
    diffmeansI = both ? meanI - meanII : MissingReal;
    diffmediansI = both ? medianI - medianII : MissingReal;
}

}  // namespace stats
