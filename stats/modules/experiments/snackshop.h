// The fast-food shop of module 5006, minute by minute: customers arrive at random (exponential
// gaps), are served at once by the lowest-numbered free assistant, join one queue, or walk on to
// another shop with a chance that grows with the wait they expect; the queue goes to the assistant
// free longest. Plain C++: the window (ui/showsnackform.h) owns one and draws its clock with
// DrawSnackClock.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace stats {

inline constexpr int SnackMostStaff = 20;
inline constexpr int SnackLongestWait = 20;  // walk-on percentages for 0..20 minutes

// One waiting customer: the arrival time in minutes since the start of the run.
struct twachtrec {
    rtl::extended arrival = 0;
};

struct tassistant {
    bool free = true;
    rtl::extended start = 0;
    // The end of the current service while busy; once it has ended, the moment it became free.
    rtl::extended second = 0;
};

class tsnackshop {
public:
    tsnackshop();

    // Settings, changed only between runs.
    int perfive = 3;  // customers per 5 minutes, 1..1000
    int service = 5;  // minutes per customer, at least 1
    int staff = 2;    // assistants, 1..20
    std::array<int, SnackLongestWait + 1> pct{};  // pct[k] for an expected wait of k minutes; pct[0] = 0

    // The run.
    int m = 0;  // the minute shown
    rtl::extended lambda = 0, nextarrival = 0;
    std::deque<twachtrec> queue;
    std::array<tassistant, SnackMostStaff + 1> assistants{};  // 1..staff take part
    rtl::extended waited = 0, idle = 0, work = 0, worked = 0, notworked = 0;
    int served = 0, walked = 0, busy = 0;

    // A fresh run at minute 0 (the generator reseeded by the caller); the first arrival drawn.
    void Start();
    // One simulated minute and the totals at its end.
    void volgendestap();
    void speelsimulatie(rtl::extended t);
    void verwerktot(rtl::extended x);
    rtl::extended bedientijd() const { return rtl::extended(service); }
    // An exponential gap of mean 1/lambda: -ln(1 - U) / lambda, so a draw of 0 gives a gap of 0.
    rtl::extended Gap() const;
    // The wait a newcomer expects: the queue's share of the staff plus half a service, rounded.
    int64_t ExpectedWait() const;

    // The shown totals.
    std::string LengthText() const { return std::to_string(m) + " minutes"; }
    std::string AverageText() const;  // "" while nobody has been served
    static std::string MinutesText(rtl::extended v);
};

// The clock at minute m on a picture of the panel's size: sixty marks, an hour hand of one turn
// per 720 minutes and a minute hand of one turn per 60, white outline and teal fill.
void DrawSnackClock(canvas::tcanvas& c, int width, int height, int m);

}  // namespace stats
