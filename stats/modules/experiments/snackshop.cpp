/*
 * Plays the shop in continuous time and sums it up at whole minutes. Start must run before the
 * first step, as it sets lambda and draws the first arrival. volgendestap then moves m on and
 * calls speelsimulatie, which takes the arrivals up to m in order and has verwerktot settle ended
 * services and the queue before each newcomer is placed. work and idle hold closed stretches of
 * time, to which volgendestap adds the open ones for the totals shown.
 */
#include "stats/modules/experiments/snackshop.h"

#include <cmath>

namespace stats {

tsnackshop::tsnackshop() {
    // The chance to walk on is 0 percent for no wait, 50 for 10 minutes and 100 for 20.
    for (int k = 0; k <= SnackLongestWait; ++k) pct[size_t(k)] = 5 * k;
}

rtl::extended tsnackshop::Gap() const { return -std::log(1.0L - rtl::Random()) / lambda; }

void tsnackshop::Start() {
    m = 0;
    waited = idle = work = worked = notworked = 0;
    served = walked = busy = 0;
    queue.clear();
    staff = std::clamp(staff, 1, SnackMostStaff);
    for (int i = 1; i <= staff; ++i) assistants[size_t(i)] = tassistant{};
    // Arrivals per minute: 3 per five minutes gives 0.6, a mean gap of 1.67 minutes. Gap divides
    // by it, so it is set first.
    lambda = rtl::extended(std::max(1, perfive)) / 5;
    nextarrival = Gap();
}

int64_t tsnackshop::ExpectedWait() const {
    const rtl::extended s = bedientijd();
    // With a service of 5, 2 assistants and 3 waiting this is 7.5 + 2.5 = 10. The newcomer is not
    // in the queue yet.
    return rtl::Round(rtl::extended(queue.size()) * s / staff + s / 2);
}

void tsnackshop::verwerktot(rtl::extended x) {
    const rtl::extended s = bedientijd();
    // An assistant who takes a customer may finish before x too, so the passes repeat until one
    // assigns nobody.
    for (bool assigned = true; assigned;) {
        assigned = false;
        for (int i = 1; i <= staff; ++i) {
            tassistant& a = assistants[size_t(i)];
            // Strictly later: a service that ends exactly at x stays busy until a later call
            // closes it.
            if (!a.free && x > a.second) {
                a.free = true;
                work += a.second - a.start;
                ++served;
            }
        }
        while (!queue.empty()) {
            int pick = 0;
            for (int i = 1; i <= staff; ++i) {
                const tassistant& a = assistants[size_t(i)];
                if (a.free && a.second < x && (pick == 0 || a.second < assistants[size_t(pick)].second)) pick = i;
            }
            if (pick == 0) break;
            tassistant& a = assistants[size_t(pick)];
            const rtl::extended r = queue.front().arrival, f = a.second;
            // The customer was already there when the assistant came free, so service starts at f
            // and the wait is f - r.
            if (f >= r) {
                waited += f - r;
                a.start = f;
            } else if (r < x) {
                idle += r - f;
                a.start = r;
            } else {
                break;
            }
            a.second = a.start + s;
            a.free = false;
            queue.pop_front();
            assigned = true;
        }
    }
}

void tsnackshop::speelsimulatie(rtl::extended t) {
    const rtl::extended s = bedientijd();
    for (;;) {
        const rtl::extended a = nextarrival;
        // An arrival exactly at t is still handled, so on return nextarrival lies beyond t.
        if (a > t) {
            verwerktot(t);
            return;
        }
        verwerktot(a);
        int pick = 0;
        if (queue.empty())
            for (int i = 1; i <= staff && pick == 0; ++i)
                if (assistants[size_t(i)].free) pick = i;
        if (pick > 0) {
            tassistant& as = assistants[size_t(pick)];
            // second still holds the moment this assistant came free, so the idle time is added
            // before it is overwritten.
            idle += a - as.second;
            as.start = a;
            as.second = a + s;
            as.free = false;
        } else {
            const int64_t k = ExpectedWait();
            if (k <= SnackLongestWait && rtl::Random(100) < pct[size_t(k)]) {
                ++walked;
            } else {
                queue.push_back({a});
            }
        }
        nextarrival = a + Gap();
    }
}

void tsnackshop::volgendestap() {
    ++m;
    speelsimulatie(m);
    busy = 0;
    // Rebuilt from the closed sums each minute, so open stretches are not added twice. With 2
    // assistants at minute 10 the two totals add up to 20.
    worked = work;
    notworked = idle;
    for (int i = 1; i <= staff; ++i) {
        const tassistant& a = assistants[size_t(i)];
        if (a.free) {
            notworked += m - a.second;
        } else {
            ++busy;
            worked += m - a.start;
        }
    }
}

std::string tsnackshop::AverageText() const {
    // waited grows when a service starts, so customers being served count here and those still
    // queueing do not.
    if (served + busy == 0) return "";
    return rtl::Format("%.2f minutes", {waited / (served + busy)});
}

std::string tsnackshop::MinutesText(rtl::extended v) { return rtl::Format("%.0f", {v}) + " minutes"; }

void DrawSnackClock(canvas::tcanvas& c, int width, int height, int m) {
    using namespace canvas;
    constexpr TColor Teal = 0x808000;
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, width, height));
    const int R = width * 2 / 5, cx = width / 2, cy = height / 2;
    const long double pi = 3.14159265358979323846L;
    // Angles run clockwise from twelve o'clock, as y grows downwards.
    auto at = [&](long double theta, long double rho) {
        return TPoint{cx + int(rtl::Round(rho * std::sin(theta))), cy - int(rtl::Round(rho * std::cos(theta)))};
    };
    for (int i = 0; i < 60; ++i) {
        const long double theta = i * pi / 30;
        const int x = cx - int(rtl::Round(R * std::sin(theta))), y = cy - int(rtl::Round(R * std::cos(theta)));
        if (i % 5 == 0) {
            c.Pen.Color = Teal;
            c.Brush.Color = Teal;
            c.Ellipse(x - 1, y - 1, x + 1, y + 1);
        } else {
            c.Pen.Color = clWhite;
            c.Brush.Color = clWhite;
            c.Ellipse(x, y, x + 1, y + 1);
        }
    }
    const int s = m % 720, u = s % 60;
    auto hand = [&](long double theta, long double tip, long double side, long double back) {
        const TPoint p[4] = {at(theta, tip * R), at(theta - pi / 2, side * R), at(theta + pi, back * R),
                             at(theta + pi / 2, side * R)};
        c.Pen.Color = clWhite;
        c.Brush.Color = Teal;
        c.Polygon(p);
    };
    // Minute 90 gives a quarter of pi, halfway between one and two; the minute hand then points
    // straight down.
    hand(s * pi / 360, 0.7L, 0.1L, 0.1L);
    hand(u * pi / 30, 0.9L, 0.05L, 0.2L);
}

}  // namespace stats
