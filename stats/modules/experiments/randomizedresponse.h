// The randomized-response simulation of module 5014: experiments of N interviews in which each
// respondent answers, by a random device, the real (sensitive) question with probability 1 - a or
// an alternative question whose "Yes" rate q is known; the real "Yes" rate p is estimated from
// the share of "Yes" answers. Plain C++: the window (ui/rrform.h) owns one and draws its answers
// chart with rrdraw.h.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/data/dataset.h"

namespace stats {

using rtl::extended;

// Counters of a result record: real Yes, real No, alternative Yes, alternative No.
enum { RealYes = 0, RealNo = 1, AltYes = 2, AltNo = 3 };

// The answers of one experiment by kind (index RealYes .. AltNo): 16 bytes, where a long run keeps
// one an experiment. An experiment has at most the 100 000 respondents the window allows.
struct trranswers {
    std::array<int32_t, 4> c{};
};

struct trrsettings {
    int32_t N = 100;    // respondents per experiment
    extended a = 0.3L;  // share of alternative questions
    extended p = 0.5L;  // probability of a real Yes
    extended q = 0.6L;  // probability of an alternative Yes
};

// The settings read from the controls' values and the percentage text; false when any is out of
// range or the text is no number (the share is then left as it was).
bool ReadRRSettings(int32_t N, extended p, const std::string& percentage, extended q, trrsettings& s);

class trrsimulation {
public:
    trrsettings settings;  // as the controls stand: the table of expected values
    bool valid = true;     // the settings of the last check are usable
    // The settings the results were made with (copied at Start): the estimates keep to them when
    // the controls change after a run.
    trrsettings run;

    std::deque<trranswers> records;  // a deque grows by blocks, not by doubling
    int32_t d = 0;  // interviews done in the current experiment
    extended sum = 0, sumsquares = 0;
    extended smallest = MissingReal, largest = -MissingReal;

    void Start();
    // One respondent; a new record first when d is 0. True when the experiment is complete.
    bool AskOne();

    // p^ of a record: (Y / N - a q) / (1 - a).
    extended Estimate(const trranswers& r) const;
    bool Complete(const trranswers& r) const;
    int RecordCount() const { return int(records.size()); }
    const trranswers* Current() const { return records.empty() ? nullptr : &records.back(); }

    // "Statistics of all experiments": maximum, minimum, mean, SD ("%.4f", "....." when missing).
    std::string MaximumText() const;
    std::string MinimumText() const;
    std::string MeanText() const;
    std::string SDText() const;

    // The results grid (9 columns) and its two header lines.
    static std::string HeaderLine(int col, int line);
    std::string CellText(int col, int row) const;
    // The table of expected values (4 x 4), empty while the settings are not valid.
    std::string ExpectedText(int col, int row) const;

    // Eight variables, one case per record; the estimate and deviation missing when incomplete.
    std::unique_ptr<tsetup> BuildResultDataSet() const;
};

}  // namespace stats
