// Runs of the proportion-sampling tests: samples with given counts, and a run simulated on a
// fresh population.
#pragma once

#include <vector>

#include "stats/modules/resampling/proportion.h"

namespace stats {

// A run whose samples have the given counts, out of n, at p.
inline tsample Counts(const std::vector<int>& counts, int n, extended p = 0.5L) {
    tsample run(int(counts.size()), n);
    run.trueproportion = p;
    for (int c : counts) {
        run.bluedrawn = c;
        StoreSample(run);
    }
    return run;
}

inline tproportionpopulation Population(int N, extended p, int level, int cols = 40) {
    tproportionpopulation pop;
    pop.secretp = p;
    pop.clusterlevel = level;
    pop.treksteekproef(N, cols);
    return pop;
}

// `samples` samples of n with replacement from a population of N at p, no clustering.
inline tsample Simulated(int N, extended p, int samples, int n) {
    tproportionpopulation pop = Population(N, p, 0);
    tsample run(samples, n);
    run.trueproportion = p;
    for (int k = 0; k < samples; ++k) DrawSample(pop, run, false);
    return run;
}

}  // namespace stats
