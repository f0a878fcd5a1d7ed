// What the ball-pool and spinner windows share of a run: the results data set (one case per
// experiment: summary variables, then one variable per ball or spin), the columns a question
// shows, one experiment drawn and recorded, and the summaries of the balls revealed so far.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/modules/devices/pool.h"

namespace stats {

class tvariabele;

// The colour questions and the number questions, by item.
enum { ColourColours = 0, ColourHowOften = 1, ColourUnique = 2 };
enum { NumberNumbers = 0, NumberMinimum = 1, NumberMaximum = 2, NumberSum = 3, NumberMean = 4, NumberUnique = 5 };

struct tpoolrun {
    // The run's data set: made in `results`, which the window then lends to CurrentDataSet;
    // `data` stays on it wherever it lives.
    std::unique_ptr<tsetup> results;
    tsetup* data = nullptr;
    bool colourpage = true;
    std::vector<tvariabele*> colourvariables;  // per colour with balls, in pool order
    tvariabele *uniquevariable = nullptr, *minimumvariable = nullptr, *maximumvariable = nullptr,
               *sumvariable = nullptr, *meanvariable = nullptr;
    int firstballvariable = 0;
    std::vector<tvariabele*> shownvariables;
    int summarycolumns = 0;
    int selectorrange = 0;
    std::vector<int32_t> drawnballs;
    std::vector<uint32_t> windowcolours;  // 0xRRGGBB per pool colour, as at the start

    // The fresh data set of a run (the pool's empty colours first moved back). prefix: "CB", "NB"
    // or "Colour". parse: the number list gives the outcomes' kind (not for a distribution's).
    void MakeResults(tball& pool, bool colourpage, const char* prefix, bool parse = true);
    // The columns of the question chosen, then the ball variables.
    void MakeShownList(const tball& pool);
    int Cases() const { return data ? data->cases->Count() : 0; }

    // One ball-pool experiment drawn into the pool's drawnindex / drawnvalue and recorded as a
    // new case; false (nothing recorded) when the pool has no ball to give.
    bool DrawExperiment(tball& pool);
    // The value of ball (or spin) i of the pool's current experiment into a new case's variables,
    // with the summaries: the spinner's record after it filled drawnindex / drawnvalue.
    tpersoon& RecordExperiment(tball& pool);

    // The text of a summary column c (0-based among the summary columns) over the first n balls of
    // the experiment under way: counts as whole numbers, the number summaries with the column's
    // decimals, "**" when missing.
    std::string RevealedSummary(tball& pool, int c, int n);
};

// The most balls (or spins) one experiment of the pool may take: its case holds the summaries and
// every ball, and a case record holds at most MaxRecordSize bytes. Colour balls are labels, numbers
// whole or real as the pool's allintegers says (the number list or distribution prepared).
int MostBallsAtATime(const tball& pool, bool colourpage);

// The spinner's pages and distributions.
enum { SpinnerColours = 0, SpinnerNumbers = 1, SpinnerDistributions = 2 };
enum { DistUniform = 0, DistDiscrete = 1, DistBernoulli = 2, DistNormal = 3 };

// The distribution's inputs allow a run: From at least 1e-10 below To, To not below From,
// p within [0, 1], a standard deviation above 0.
bool DistributionSound(const tspinner& s);
// At Start on the distributions page: whole outcomes or not, and their decimals.
void PrepareDistributionOutcomes(tspinner& s);
// Spin i of the experiment under way lands at the fraction u of the turn: its outcome into the
// spinner's drawnindex / drawnvalue; returns the outcome's text ("" on the colour page).
// A u of exactly 0 has no normal quantile: the normal spinner is given a fresh u.
std::string SpinInto(tspinner& s, int page, int i, extended& u);

// The top of a histogram's count axis over its largest count m: above m, at a step of 5 up to
// 29, of 25 up to 79, of 50 from 80.
int CountAxisTop(int m);

}  // namespace stats
