/*
 * Runs the reaction-time experiment as a small state machine driven from outside. StartRun clears
 * the run's statistics, NextAttempt picks the kind, place and delay, Tick counts the delay down
 * until the stimulus appears, Grow enlarges the circle and Answer stores the score and ends the
 * run at the wanted number of attempts. Scores outlive a run, whereas the statistics that GridText
 * shows belong to the current one. vertaalexperiment turns all scores into a data set.
 */
#include "stats/modules/experiments/reaction.h"

#include <algorithm>

#include "stats/app/numbertext.h"
#include "stats/data/variable.h"

namespace stats {

void treactionrun::Reset() {
    attempts = mousecount = spacecount = 0;
    // Start values that the first answer replaces: a time is below MissingReal and above -1.
    // GridText takes a fastest time of MissingReal to mean no answer of that kind.
    mousefastest = spacefastest = MissingReal;
    mouseslowest = spaceslowest = -1;
}

void treactie::StartRun() {
    run.Reset();
    running = true;
}

void treactie::NextAttempt(bool space, bool mouse, int width, int height) {
    if (space && mouse)
        mouseattempt = rtl::Random(2) == 1;
    else
        mouseattempt = mouse;
    // A width of 400 gives a centre from 30 to 369. Both sides must exceed 60 pixels for the
    // random range to be positive.
    x = rtl::Random(width - 60) + 30;
    y = rtl::Random(height - 60) + 30;
    tickcount = 0;
    targetticks = rtl::Random(20) + 10;
    waiting = true;
    stimulus = false;
}

bool treactie::Tick() {
    if (!waiting) return false;
    // Testing for equality is enough: the count starts at 0, the target is at least 10, and
    // waiting ends on the tick that reaches it.
    if (++tickcount != targetticks) return false;
    radius = 8;
    stimulus = true;
    waiting = false;
    return true;
}

void treactie::Grow(int minutes, int seconds, int msec, int width, int height) {
    // Computed from the whole elapsed time rather than added to, so late or skipped timer calls do
    // not slow the growth. After 2 s 400 ms it is 5 * 2.4 + 8 = 20.
    radius = int32_t(rtl::Round(5 * (extended(msec) / 1000 + seconds + 60 * minutes))) + 8;
    if (2 * radius > height || 2 * radius > width) radius = width < height ? width / 2 : height / 2;
    // The radius is at most half of either side by now, so moving the centre away from one edge
    // cannot push the circle over the opposite one.
    if (x - radius < 0)
        x = radius;
    else if (x + radius > width)
        x = width - radius;
    if (y - radius < 0)
        y = radius;
    else if (y + radius > height)
        y = height - radius;
}

bool treactie::Answer(int64_t ms, bool mixed, const std::string& player, int attemptsperrun) {
    ++run.attempts;
    if (mouseattempt)
        ++run.mousecount;
    else
        ++run.spacecount;
    const extended t = extended(ms);
    // The score is kept in seconds, but the run's extremes below stay in milliseconds: an answer
    // after 350 ms is stored as 0.35 and compared as 350.
    scores.push_back(tscore{t / 1000, mouseattempt, mixed, player});
    extended& fastest = mouseattempt ? run.mousefastest : run.spacefastest;
    extended& slowest = mouseattempt ? run.mouseslowest : run.spaceslowest;
    if (t < fastest) fastest = t;
    // Not an else branch: the first answer of a kind is both its fastest and its slowest.
    if (t > slowest) slowest = t;
    stimulus = false;
    if (run.attempts == attemptsperrun) {
        running = false;
        return true;
    }
    return false;
}

void treactie::DeleteScores() {
    scores.clear();
    // This also sets the attempt count to 0, so a run in progress would need its full number of
    // attempts again.
    run.Reset();
}

std::string treactie::GridText(int col, int row) const {
    // The times are milliseconds where the clock shows seconds: the corner names their unit.
    static const char* const rows[4] = {"ms", "Fastest", "Slowest", "Count"};
    if (col == 0) return row >= 0 && row < 4 ? rows[row] : "";
    if (row == 0) return col == 1 ? "Space bar" : "Mouse";
    // Without scores even the counts show "...". With scores from earlier runs, a fresh run shows
    // a count of 0 and "..." for the times.
    if (scores.empty() || col < 1 || col > 2 || row < 1 || row > 3) return "...";
    const bool mouse = col == 2;
    if (row == 3) return std::to_string(mouse ? run.mousecount : run.spacecount);
    if ((mouse ? run.mousefastest : run.spacefastest) == MissingReal) return "...";
    const extended t = row == 1 ? (mouse ? run.mousefastest : run.spacefastest)
                                : (mouse ? run.mouseslowest : run.spaceslowest);
    return rtl::Format("%.2f", {t});
}

std::unique_ptr<tsetup> treactie::vertaalexperiment() const {
    auto ds = NewDataSet();
    auto type = tvariabele::Create("Type", KindLabels);
    const char* const kinds[4] = {"Space bar", "Spacebar mixed", "Mouse", "mouse mixed"};
    for (int code = 0; code < 4; ++code) {
        auto label = tlabelrec::Create();
        label->value = code;
        label->text = kinds[code];
        type->labels().Add(std::move(label));
    }
    auto time = tvariabele::Create("Time", KindReal);
    time->decimals = 2;
    auto player = tvariabele::Create("Player ", KindLabels);
    auto number = tvariabele::Create("Number", KindInteger);
    // Add takes over the variable, so the reference it returns is used from here on instead of the
    // moved pointer.
    tvariabele& vtype = ds->variables->Add(std::move(type));
    tvariabele& vtime = ds->variables->Add(std::move(time));
    tvariabele& vplayer = ds->variables->Add(std::move(player));
    tvariabele& vnumber = ds->variables->Add(std::move(number));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    bool used[4] = {false, false, false, false};
    tlabellist& players = vplayer.labels();
    int position = 0;
    for (const tscore& s : scores) {
        tpersoon& c = AddCase(*ds);
        tgegrecord v;
        // Gives the index into kinds: space bar 0, space bar mixed 1, mouse 2, mouse mixed 3.
        const int code = 2 * int(s.mouse) + int(s.mixed);
        used[code] = true;
        v.intvalue = code;
        SetCaseValue(*ds, vtype, c, v);
        v.realvalue = s.time;
        SetCaseValue(*ds, vtime, c, v);
        // Exact, case-sensitive match; when texts repeat the last label counts.
        int32_t value = MissingInteger;
        for (const tlabelrec& l : players)
            if (l.text == s.player) value = l.value;
        // A player not met before gets the next number from 1 on, so scores by "A", "B" and "A"
        // are coded 1, 2 and 1.
        if (value == MissingInteger) {
            auto label = tlabelrec::Create();
            label->value = value = players.Count() + 1;
            label->text = s.player;
            players.Add(std::move(label));
        }
        v.intvalue = value;
        SetCaseValue(*ds, vplayer, c, v);
        // Numbers the scores through all runs, in the order they were answered.
        v.intvalue = ++position;
        SetCaseValue(*ds, vnumber, c, v);
    }
    tlabellist& labels = vtype.labels();
    // Removes the labels of types that no score has. The inner loop runs backwards because a
    // deletion shifts the labels after it.
    for (int code = 3; code >= 0; --code)
        if (!used[code])
            for (int i = labels.Count() - 1; i >= 0; --i)
                if (labels[i].value == code) labels.Delete(i);
    ds->changed = false;
    return ds;
}

void SplitClockTime(rtl::TDateTime d, int& minutes, int& seconds, int& msec) {
    int hours = 0;
    // A negative time shows as zero.
    if (d < 0) d = 0;
    rtl::DecodeTime(d, hours, minutes, seconds, msec);
    // The clock has no hours field, so 1 hour and 5 minutes become 65 minutes.
    minutes += 60 * hours;
}

std::string ReactionClockText(rtl::TDateTime d) {
    int minutes = 0, seconds = 0, msec = 0;
    SplitClockTime(d, minutes, seconds, msec);
    // Hundredths are cut off, not rounded: 987 ms shows as 98, so the value never reaches 100.
    return TwoDigitText(minutes) + ":" + TwoDigitText(seconds) + "." + TwoDigitText(msec / 10);
}

}  // namespace stats
