#include "stats/modules/resampling/boot.h"

#include <algorithm>
#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/documentreader.h"
#include "stats/app/documentversion.h"
#include "stats/app/numberlist.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/math/descriptives.h"
#include "stats/modules/resampling/roll.h"
#include "stats/numerics/axisscale.h"

namespace stats {

std::unique_ptr<tBoot> CurrentBoot;

namespace {

void RemoveBlankLines(std::vector<std::string>& lines) {
    std::erase_if(lines, [](const std::string& l) { return l.find_first_not_of(" \t") == std::string::npos; });
}

// A line as one number (blanks removed, a comma as the point); false for an empty or bad line.
bool LineNumber(const std::string& line, extended& v) {
    std::string error;
    return TextToReal(line, v, error) && v != MissingReal;
}

}  // namespace

bool LeastSquaresLine(extended n, extended sx, extended sy, extended sxx, extended sxy, extended& constant,
                      extended& slope) {
    const extended d = n * sxx - sx * sx;
    if (n < 1 || !(d > 0)) {
        constant = slope = MissingReal;
        return false;
    }
    slope = (n * sxy - sx * sy) / d;
    constant = sy / n - slope * sx / n;
    return true;
}

tBoot::tBoot() {
    samplelines = {"36.3", " 42.1", "40.0", "39.3", "33.8", "33.9", " 39.7", " 84.9", " 40.7", "  39.7",
                   "39.5", "35.4", "75.1", "36.5", "38.7", "33.9", "34.4", "60.5", "53.6", "50.6"};
    linesB = {"49.5", "43.3", "86.0", "46.9", "49.2", "79.3", "47.4", "46.5", "59.7", "42.9",
              "49.3", "68.7", "41.6", "46.8", "43.8", "46.6", "42.3", "71.5", "79.0", "42.1"};
    linesA = samplelines;
    linesX = samplelines;
    linesY = linesB;
}

std::unique_ptr<tBoot> tBoot::ReadBootstrapStream(stream::Stream& s) {
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, BootVersion);
    auto b = std::make_unique<tBoot>();
    for (auto* list : {&b->samplelines, &b->linesA, &b->linesB, &b->linesX, &b->linesY, &b->commentlinesOne,
                       &b->commentlinesTwo, &b->commentlinesRegression})
        common::ReadStringListStream(s, *list);
    b->repetitions = stream::ReadInt32(s);
    for (auto* list : {&b->samplelines, &b->linesA, &b->linesB, &b->linesX, &b->linesY}) RemoveBlankLines(*list);
    // Kind and choices are not the file's: a read set-up starts on one sample with the first
    // statistic of every kind.
    b->statkindRegression = 0;
    return b;
}

void tBoot::WriteBootstrapStream(stream::Stream& s) const {
    stream::WriteInt32(s, BootVersion);
    for (const auto* list : {&samplelines, &linesA, &linesB, &linesX, &linesY, &commentlinesOne, &commentlinesTwo,
                             &commentlinesRegression})
        common::WriteStringListStream(*list, s);
    stream::WriteInt32(s, repetitions);
}

std::unique_ptr<tBoot> tBoot::LoadBootstrapFile(const std::string& nameOrAddress) {
    if (nameOrAddress.empty()) return nullptr;
    auto b = ReadDocumentReported(nameOrAddress, LargestBootFile,
                                  [](stream::Stream& s) { return ReadBootstrapStream(s); });
    if (b) b->filename = nameOrAddress;
    return b;
}

void tBoot::SaveBootstrap(const std::string& name) const {
    stream::MemoryStream m;
    WriteBootstrapStream(m);
    stream::SaveFileAtomic(name, m.Data(), m.Bytes().size());
}

int tBoot::StatKind(int of) const {
    return of == BootOneSample ? statkindOne : of == BootTwoSamples ? statkindTwo : statkindRegression;
}

extended tBoot::DataStatistic(int of, int which) const {
    if (of == BootOneSample) return which == 1 ? median : mean;
    if (of == BootTwoSamples) return which == 1 ? diffmedians : diffmeans;
    return which == 1 ? slope : constant;
}

extended tBoot::ResampleStatistic(int of, int which) const {
    if (of == BootOneSample) return which == 1 ? resamplemedian : resamplemean;
    if (of == BootTwoSamples) return which == 1 ? resamplediffmedians : resamplediffmeans;
    return which == 1 ? resampleslope : resampleconstant;
}

void tBoot::TrialRange(int which, extended& lo, extended& hi) const {
    lo = which == 1 ? trial2lo : trial1lo;
    hi = which == 1 ? trial2hi : trial1hi;
}

bool tBoot::HasValues(int of) const {
    if (of == BootOneSample) return count > 0 && int(positions.size()) == count;
    if (of == BootTwoSamples) return countA > 0 && countB > 0 && int(positions.size()) == countA + countB;
    return count > 0 && int(positions.size()) == count && slope != MissingReal;
}

void tBoot::Prepare() { Prepare(ActiveProfile().selbol_kwartned); }

void tBoot::Prepare(bool middleinhalves) {
    if (kind == BootTwoSamples)
        PrepareTwoSamples(middleinhalves);
    else if (kind == BootRegression)
        PreparePairedSample();
    else
        PrepareOneSample(middleinhalves);
}

void tBoot::ClearRecords(int n) {
    positions.assign(size_t(n), tposition{});
    resampled.assign(size_t(n), tposition{});
    drawn.assign(size_t(n), 0);
    drawcounts.assign(size_t(n), 0);
}

// The trial range of both statistics: the data's and those of n trial resamples. A kind without
// what a resample needs keeps -10 .. 10.
void tBoot::Trials(int of, int n) {
    if (!HasValues(of)) {
        trial1lo = trial2lo = rangelo = -10;
        trial1hi = trial2hi = rangehi = 10;
        return;
    }
    trial1lo = trial1hi = DataStatistic(of, 0);
    trial2lo = trial2hi = DataStatistic(of, 1);
    for (int i = 0; i < n; ++i) {
        DrawBootstrapResample(of);
        trial1lo = std::min(trial1lo, ResampleStatistic(of, 0));
        trial1hi = std::max(trial1hi, ResampleStatistic(of, 0));
        trial2lo = std::min(trial2lo, ResampleStatistic(of, 1));
        trial2hi = std::max(trial2hi, ResampleStatistic(of, 1));
    }
    TrialRange(StatKind(of), rangelo, rangehi);
}

void tBoot::PrepareOneSample(bool middleinhalves) {
    errortext.clear();
    values.clear();
    rowindex.assign(samplelines.size() + 1, -1);
    extended sum = 0;
    for (size_t i = 0; i < samplelines.size(); ++i) {
        extended x;
        if (!LineNumber(samplelines[i], x)) continue;
        rowindex[i + 1] = int32_t(values.size());
        values.push_back(x);
        sum += x;
    }
    const int j = int(values.size());
    ClearRecords(j);
    for (int k = 0; k < j; ++k) positions[size_t(k)].value = values[size_t(k)];
    count = j;
    mean = j >= 1 ? sum / j : MissingReal;
    if (j >= 1) {
        const tfivenumbers f = FiveNumberSummary(values, 0, j - 1, middleinhalves);
        minimum = f.minimum, q1 = f.q1, median = f.median, q3 = f.q3, maximum = f.maximum;
    } else {
        median = q1 = q3 = minimum = maximum = MissingReal;
    }
    Trials(BootOneSample, 50);
}

bool tBoot::PrepareTwoSamples(bool middleinhalves) {
    errortext.clear();
    // Word by word, as the run draws them: every value read gets a record, and a typed line maps
    // to its value only when it holds exactly one number (the grid's Count column).
    const tnumberlist list = ReadNumberLists({&linesA, &linesB});
    const int read = int(list.values.size());
    rowindex.assign(linesA.size() + linesB.size() + 1, -1);
    int k = 0, readA = 0;
    size_t row = 1;
    for (const auto* lines : {&linesA, &linesB}) {
        if (lines == &linesB) readA = k;
        for (const std::string& line : *lines) {
            const std::vector<std::string> one{line};
            const tnumberlist l = ReadNumberLists({&one});
            const int n = int(l.values.size());
            if (n == 1 && l.counted[0] == 1) rowindex[row] = k;
            k += n;
            ++row;
        }
    }
    // A word that does not read leaves fewer values than counted: each group is what was read
    // of its own lines, so that every slot of a resample has a value to draw and no value
    // changes group.
    countA = readA;
    countB = read - countA;
    count = countA + countB;
    maxdecimals = list.maxdecimals;
    decimals = maxdecimals <= 1 ? 3 : maxdecimals + 2;
    values.assign(list.values.begin(), list.values.end());
    ClearRecords(read);
    extended sumA = 0, sumsqA = 0, sumB = 0, sumsqB = 0;
    for (int i = 0; i < read; ++i) {
        const extended v = values[size_t(i)];
        positions[size_t(i)].value = v;
        positions[size_t(i)].group = i < countA ? GroupACode : GroupBCode;
        (i < countA ? sumA : sumB) += v;
        (i < countA ? sumsqA : sumsqB) += v * v;
    }
    meanA = countA >= 1 ? sumA / countA : MissingReal;
    meanB = countB >= 1 ? sumB / countB : MissingReal;
    if (countA > 0) {
        const tfivenumbers f = FiveNumberSummary(values, 0, countA - 1, middleinhalves);
        minA = f.minimum, q1A = f.q1, medianA = f.median, q3A = f.q3, maxA = f.maximum;
    }
    if (countB > 0) {
        const tfivenumbers f = FiveNumberSummary(values, countA, read - 1, middleinhalves);
        minB = f.minimum, q1B = f.q1, medianB = f.median, q3B = f.q3, maxB = f.maximum;
    }
    if (countA > 0 && countB > 0) {
        minimum = std::min(minA, minB);
        maximum = std::max(maxA, maxB);
    } else if (countA > 0) {
        minimum = minA, maximum = maxA;
    } else if (countB > 0) {
        minimum = minB, maximum = maxB;
    } else {
        minimum = 0, maximum = 100;
    }
    const bool both = countA >= 1 && countB >= 1;
    diffmeans = both ? meanA - meanB : MissingReal;
    diffmedians = both ? medianA - medianB : MissingReal;
    sdA = SampleSD(countA, sumsqA, sumA);
    sdB = SampleSD(countB, sumsqB, sumB);
    // The pooled SD; a single value in a group adds nothing to it, and one value in each leaves
    // none at all.
    stddiff = MissingReal;
    if (both && countA + countB > 2 && (sdA == MissingReal || sdA > 0) && (sdB == MissingReal || sdB > 0)) {
        const extended va = countA >= 2 ? (countA - 1) * sdA * sdA : 0;
        const extended vb = countB >= 2 ? (countB - 1) * sdB * sdB : 0;
        const extended s2 = (va + vb) / (countA + countB - 2);
        if (s2 > 0) stddiff = (meanA - meanB) / std::sqrt(s2);
    }
    if (!list.ok) errortext = list.errortext;
    Trials(BootTwoSamples, 51);
    return list.ok;
}

void tBoot::PreparePairedSample() {
    errortext.clear();
    values.clear();
    rowindex.assign(linesX.size() + 1, -1);
    xmin = ymin = MissingReal;
    xmax = ymax = -MissingReal;
    extended sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < linesX.size(); ++i) {
        extended x, y;
        if (!LineNumber(linesX[i], x) || i >= linesY.size() || !LineNumber(linesY[i], y)) continue;
        rowindex[i + 1] = int32_t(values.size() / 2);
        values.push_back(x);
        values.push_back(y);
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const int j = int(values.size() / 2);
    ClearRecords(j);
    for (int k = 0; k < j; ++k) {
        positions[size_t(k)].value = values[size_t(2 * k)];
        positions[size_t(k)].secondvalue = values[size_t(2 * k + 1)];
    }
    count = j;
    // Equal x values have no line; neither has a set-up without pairs.
    if (j < 1 || xmin == xmax || !LeastSquaresLine(j, sx, sy, sxx, sxy, constant, slope))
        constant = slope = MissingReal;
    if (j < 1) xmin = xmax = ymin = ymax = MissingReal;
    Trials(BootRegression, 50);
}

void tBoot::DrawBootstrapResample(int of) {
    if (of == BootOneSample) {
        const int n = count;
        values.resize(size_t(n));
        resampled.resize(size_t(n));
        extended sum = 0;
        for (int i = 0; i < n; ++i) {
            drawcounts[size_t(i)] = 0;
            resampled[size_t(i)].landed = 0;
            drawn[size_t(i)] = rtl::Random(n);
            const extended v = positions[size_t(drawn[size_t(i)])].value;
            values[size_t(i)] = v;
            resampled[size_t(i)].value = v;
            sum += v;
        }
        resamplemean = sum / n;
        // Selection, not a sort: the trial resamples of a large set-up stay linear.
        resamplemedian = MedianBySelection(values, 0, size_t(n) - 1);
    } else if (of == BootTwoSamples) {
        const int n = countA + countB;
        values.resize(size_t(n));
        resampled.resize(size_t(n));
        extended sumA = 0, sumB = 0;
        for (int i = 0; i < n; ++i) {
            drawcounts[size_t(i)] = 0;
            resampled[size_t(i)].landed = 0;
            drawn[size_t(i)] = i < countA ? rtl::Random(countA) : countA + rtl::Random(countB);
            const extended v = positions[size_t(drawn[size_t(i)])].value;
            values[size_t(i)] = v;
            resampled[size_t(i)].value = v;
            (i < countA ? sumA : sumB) += v;
        }
        resamplemeanA = sumA / countA;
        resamplemeanB = sumB / countB;
        resamplemedianA = MedianBySelection(values, 0, size_t(countA) - 1);
        resamplemedianB = MedianBySelection(values, size_t(countA), size_t(n) - 1);
        resamplediffmeans = resamplemeanA - resamplemeanB;
        resamplediffmedians = resamplemedianA - resamplemedianB;
    } else {
        const int n = count;
        resampled.resize(size_t(n));
        // A resample whose x values are all equal has no line: it is drawn again (the data's x
        // values vary, so another draw soon has a line).
        for (;;) {
            extended sx = 0, sy = 0, sxx = 0, sxy = 0;
            bool varies = false;
            for (int i = 0; i < n; ++i) {
                drawcounts[size_t(i)] = 0;
                resampled[size_t(i)].landed = 0;
                drawn[size_t(i)] = rtl::Random(n);
                const tposition& p = positions[size_t(drawn[size_t(i)])];
                resampled[size_t(i)].value = p.value;
                resampled[size_t(i)].secondvalue = p.secondvalue;
                varies = varies || p.value != resampled[0].value;
                sx += p.value, sy += p.secondvalue, sxx += p.value * p.value, sxy += p.value * p.secondvalue;
            }
            if (varies && LeastSquaresLine(n, sx, sy, sxx, sxy, resampleconstant, resampleslope)) break;
        }
    }
}

}  // namespace stats
