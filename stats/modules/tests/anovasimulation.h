// The run of the analysis-of-variance simulation without its window: the two experiments of the
// run, the lists of sampled outcomes, the shared F-axis maximum, drawing new samples, the F of
// stored samples for other shifts or another effect, the histogram bins and separator counts
// of the F panel, the texts of the ANOVA tables and the checks of the set-up dialogs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/modules/tests/anovasim.h"
#include "stats/numerics/distribution.h"

namespace stats {

// The experiments of the run: made when the window first opens and kept until the program ends,
// so that a reopened window finds its experiments and shifts as they were.
extern std::unique_ptr<t_anova> CurrentAnova;
extern std::unique_ptr<t_twoanova> CurrentTwoAnova;

using tsamplelist = std::vector<std::unique_ptr<tuitkomstF>>;

// The F axis never ends below this maximum (the panels show 0 .. 1.1 times it).
inline constexpr extended StartFMaximum = 3.0L;
// The fewest observations per group or cell: the within and error degrees of freedom need 2.
inline constexpr int LowestObservations = 2;
// One arrow step moves a shift by sigma / StepsPerSigma.
inline constexpr int StepsPerSigma = 20;

// The effects of the two-factor list: the null hypothesis whose F is shown.
enum { NoRowEffect = 0, NoColumnEffect = 1, NoInteraction = 2 };

// The stored F of a two-factor sample for an effect.
extended EffectF(const tuitkomstF& sample, int effect);
// fmax raised to f (a missing F raises nothing).
void RaiseFMaximum(extended& fmax, extended f);

// count new samples of the experiment (new random numbers, the shifts kept), each appended to
// the list with the F-axis maximum raised to its F.
void DrawAnovaSamples(t_anova& anova, tsamplelist& list, int count, extended& fmax);
void DrawTwoAnovaSamples(t_twoanova& anova, tsamplelist& list, int count, int effect, extended& fmax);

// The F of every stored sample for the current shifts, from its raw means and within sum of
// squares; fmax starts again at 3.0 and is raised to each. A sample of another layout (another
// group, row or column count) has no means for these shifts and is left as it was.
void verschuiftotlist(tsamplelist& list, const t_anova& anova, extended& fmax);
void verschuiftotlisttwo(tsamplelist& list, const t_twoanova& anova, int effect, extended& fmax);
// Every sample shows its stored F of the effect; fmax is 3.0 raised to the largest.
void ChooseEffect(tsamplelist& list, int effect, extended& fmax);

// The F distribution of the page's null hypothesis (kind F, numerator and denominator df).
tverdeling OneFactorFDistribution(const t_anova& anova);
tverdeling TwoFactorFDistribution(const t_twoanova& anova, int effect);
// p of the experiment: FisherUpperTail(k - 1, N - k, F).
void UpdatePValue(t_anova& anova);

// The histogram's bin width and count for an F range: range / 80, made 1 or 0.1 when close.
void HistogramBins(extended range, extended& width, int& count);
// Valid samples with an F beyond value count right, the other valid ones left.
void SeparatorCounts(const tsamplelist& list, extended value, int& left, int& right);

// The texts of the ANOVA tables, column col and row row (row 0 the header). output: the text for
// the word processor, whose fourth header reads "Mean sum of squares ".
std::string OneFactorCell(const t_anova& anova, int col, int row, bool output);
std::string TwoFactorCell(const t_twoanova& anova, int col, int row, bool output);
inline constexpr int OneFactorTableRows = 4, TwoFactorTableRows = 6, AnovaTableColumns = 6;

// The message of the first set-up check that fails, empty when all pass.
std::string CheckOneFactorSetup(int groups, int observations, extended sigma);
std::string CheckTwoFactorSetup(int columns, int observations, int rows, extended sigma);

}  // namespace stats
