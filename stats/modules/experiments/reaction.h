// The reaction-time experiment: the answered attempts (scores) kept across runs, the state of the
// run in progress (delay, stimulus, circle, extremes and counts of the run), and the data set the
// scores make for the statistics program. Plain C++, driven by the window's timers and keys, so
// a test runs whole experiments on a fixed seed without a display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"

namespace stats {

using rtl::extended;

inline constexpr int ReactionTimeModuleCode = 5005;
inline constexpr int ReactionTimeHelpContext = 1400;

// One answered attempt.
struct tscore {
    extended time = 0;   // seconds: the stopwatch's whole milliseconds / 1000
    bool mouse = false;  // a mouse attempt (else the space bar)
    bool mixed = false;  // both ways of answering were ticked
    std::string player;  // the player box's text at the answer
};

// What the statistics grid of the window shows for a run.
struct treactionrun {
    int32_t attempts = 0, mousecount = 0, spacecount = 0;
    extended mousefastest = 0, mouseslowest = -1, spacefastest = 0, spaceslowest = -1;
    treactionrun() { Reset(); }
    void Reset();
};

class treactie {
public:
    std::vector<tscore> scores;
    treactionrun run;

    bool running = false;       // "Start experiment" until the run ends
    bool waiting = false;       // the delay before the stimulus counts
    bool stimulus = false;      // the stimulus is shown
    bool mouseattempt = false;  // this attempt asks for the mouse
    rtl::TDateTime stimulustime = 0;
    int32_t tickcount = 0, targetticks = 0;
    int32_t radius = 8, x = 0, y = 0;  // the space-bar circle in drawing-area pixels

    // A new run: the extremes and counts of the grid start again; the scores stay.
    void StartRun();
    // The next attempt in a drawing area of width x height: its kind (both ticked: a mouse
    // attempt when Random(2) is 1), the circle's centre 30 pixels or more from every edge, and a
    // delay of 10 .. 29 ticks of 100 ms.
    void NextAttempt(bool space, bool mouse, int width, int height);
    // One delay tick while waiting; true when it shows the stimulus (radius 8, the wait over).
    bool Tick();
    // The circle after the elapsed time (minutes, seconds, milliseconds) since the stimulus in a
    // drawing area of width x height: 5 pixels a second from 8, at most half the smaller side,
    // the centre moved so the circle stays inside.
    void Grow(int minutes, int seconds, int msec, int width, int height);
    // The answer after `ms` whole milliseconds; the score gets the player and whether both ways
    // were ticked. True when the run is complete after `attemptsperrun` attempts.
    bool Answer(int64_t ms, bool mixed, const std::string& player, int attemptsperrun);
    // "Delete results so far": no scores, the grid's extremes and counts reset.
    void DeleteScores();

    // The statistics grid's text of a cell: a value cell (columns 1 "Space bar" and 2 "Mouse",
    // rows 1 "Fastest", 2 "Slowest" in milliseconds, 3 "Count") or "..." while there is nothing
    // to show; row 0 and column 0 hold the headings, the corner the times' unit "ms".
    std::string GridText(int col, int row) const;

    // The data set of every score: "Type", "Time", "Player " and "Number".
    std::unique_ptr<tsetup> vertaalexperiment() const;
};

// Minutes ":" seconds "." hundredths of a clock time d (days), each as two digits.
std::string ReactionClockText(rtl::TDateTime d);
// The same time split for the circle.
void SplitClockTime(rtl::TDateTime d, int& minutes, int& seconds, int& msec);

}  // namespace stats
