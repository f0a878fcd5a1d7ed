/*
 * Models a Galton board as a triangle of linked pins, which can also be laid out as a lattice, and
 * fills it either with random balls or with every route in turn. Build creates and links the pins,
 * passes the probabilities down and calls Layout; a change of rows or p needs a new Build. Balls
 * run through StartBalls and DropBall, routes through StartRoutes and CountNextRoute. Both ways
 * share done and the pins' count and taken, so each start wipes the other's results. The pins
 * vector owns the pins; all links between them are plain pointers that end with the next Build.
 */
#include "stats/modules/galton/galton.h"

#include <algorithm>

#include "stats/draw/chartaxes.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

// ------------------------------------------------------------------------------ pins

void tgat::CountRoute()
{
    for (tgat* pin = this; pin; pin = pin->taken)
        ++pin->count;
}

void tgat::ClearRoute()
{
    tgat* pin = this;
    while (pin) {
        // Read before the link is cleared, or the walk would stop at the first pin.
        tgat* next = pin->taken;
        pin->taken = nullptr;
        pin = next;
    }
}

// Works from this pin's own position, so parents must be placed first. An inner pin is placed by
// both its parents, which agree: the right-hand parent stands two half cells further on and steps
// one back.
void tgat::PlaceChildren()
{
    const tgalton& m = *owner;
    if (m.lattice) {
        if (next1) {
            next1->x = x + m.cellw;
            next1->y = y;
        }
        if (next2) {
            next2->x = x;
            next2->y = y - m.cellh;
        }
        return;
    }
    labely = y + m.h;
    if (next1) {
        next1->x = x - m.cellw / 2;
        next1->y = y + m.cellh;
    }
    if (next2) {
        next2->x = x + m.cellw / 2;
        next2->y = y + m.cellh;
    }
}

// ------------------------------------------------------------------------------ the model

tgalton::tgalton(canvas::tbitmap* picture)
    : bitmap(picture), axes(std::make_unique<t_assen>()), extraaxis(std::make_unique<t_as>())
{
    MeasureUnits();
    Build();
}

tgalton::~tgalton() = default;

void tgalton::MeasureUnits()
{
    if (bitmap) {
        canvas::tcanvas& c = bitmap->Canvas();
        h = std::max(1, c.TextHeight("H") / 2);
        cellw = std::max(2, c.TextWidth(" 99.99% "));
    } else {
        h = 1;
        cellw = 2;
    }
    cellh = cellw;
}

void tgalton::Build()
{
    // Counted in 64 bits so that a large number of rows cannot overflow before the limit is
    // tested. Four rows of decisions need five rows of pins: 5 * 6 / 2 = 15. When refused, the old
    // pins stay and valid keeps the other methods off them.
    const int64_t n = int64_t(rows) + 1;
    if (rows < 0 || n * (n + 1) / 2 > MaxGaltonPins) {
        valid = false;
        errortext = TooManyBranchesText;
        routetext.clear();
        upcount = 0;
        return;
    }
    valid = true;
    errortext.clear();
    pins.clear();
    route.clear();
    moreroutes = false;
    done = 0;  // the new pins hold no counts
    const int count = int(n * (n + 1) / 2);
    pins.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        pins.push_back(std::make_unique<tgat>(this));
    ups.assign(size_t(rows) + 1, false);
    // The last row gets no links; its null next1 is what marks the end of a route.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j <= i; ++j) {
            tgat& pin = Pin(i, j);
            pin.next1 = &Pin(i + 1, j);
            pin.next2 = &Pin(i + 1, j + 1);
        }
    Root().prob = 1;
    Root().routeprob = 1;
    // List order visits every parent before its children, so each prob is complete when passed on.
    for (const auto& pin : pins) {
        if (!pin->next1)
            continue;
        // prob adds up over both parents, while routeprob is the chance of one single route and is
        // the same from either side. With p = 0.5 the middle pin of the third row gets 0.25 + 0.25
        // = 0.5, and 0.25 for each route.
        pin->next1->prob += p * pin->prob;
        pin->next2->prob += (1 - p) * pin->prob;
        pin->next1->routeprob = p * pin->routeprob;
        pin->next2->routeprob = (1 - p) * pin->routeprob;
    }
    Layout();
    routetext.clear();
    upcount = 0;
}

int32_t tgalton::StartWidth() const { return bitmap ? bitmap->Canvas().TextWidth("START") : 0; }

int32_t tgalton::NeededWidth() const { return rows * cellw + (lattice ? 8 : 2) * StartWidth(); }

int32_t tgalton::NeededHeight()
{
    if (lattice)
        return (rows + 1) * cellh + 15 * h;
    // Layout relies on this side effect: each call sets the bar height again, and Layout lowers it
    // afterwards when room is short.
    barheight = 25 * h;
    return (rows + 5) * cellh + 4 * h + (barchart ? barheight : 0);
}

void tgalton::Layout()
{
    if (!valid || pins.empty())
        return;
    cellh = cellw;
    if (!lattice && bitmap) {
        const int32_t current = bitmap->Height();
        const int32_t needed = NeededHeight();
        // Tried with square cells first. With a height of 600, a need of 700 halves the cells and
        // a need of 550, above 500, takes two thirds.
        if (current < needed)
            cellh = cellw / 2;
        else if (current * 5 / 6 < needed)
            cellh = cellw * 2 / 3;
    }
    int32_t width = 0, height = 0;
    const int32_t neededw = NeededWidth();
    if (neededw < availablewidth) {
        width = availablewidth;
        const int32_t room = availablewidth - neededw;
        xoffset = lattice ? (8 * h <= room ? 8 * h : 0) : room / 2;
    } else {
        width = neededw;
        xoffset = 0;
    }
    const int32_t neededh = NeededHeight();
    if (neededh < availableheight) {
        height = availableheight;
        const int32_t room = availableheight - neededh;
        yoffset = lattice ? (3 * h <= room ? 3 * h : 0) : 5 * h;
    } else {
        height = neededh;
        yoffset = h;
        if (!lattice)
            barheight = 20 * h;
    }
    if (bitmap && (bitmap->Width() != width || bitmap->Height() != height))
        bitmap->SetSize(std::max(1, width), std::max(1, height));
    tgat& root = Root();
    if (lattice) {
        root.x = xoffset + StartWidth();
        // The lattice grows upwards, so its root lies at the bottom.
        root.y = yoffset + rows * cellh + 9 * h;
    } else {
        root.x = width / 2 - cellw / 2;
        root.y = yoffset + 4 * h;
    }
    for (const auto& pin : pins)
        pin->PlaceChildren();
}

// Takes the routes by number of steps up, and within a number from the last steps to the first.
// For three rows: RRR, RRU, RUR, URR, RUU, URU, UUR, UUU. The call that sets the last route
// already returns false.
bool tgalton::NextRoute()
{
    if (!moreroutes)
        return false;
    const int n = rows;
    // Finds the last block of set flags: i is its end, j the clear flag before it and r its
    // length.
    int i = n - 1;
    while (i >= 0 && !ups[size_t(i)])
        --i;
    int j = i;
    while (j >= 0 && ups[size_t(j)])
        --j;
    const int r = i - j;
    bool result = true;
    if (j == -1) {
        // The set flags all stand at the front: the first route with one more step up.
        moreroutes = r + 1 < n;
        for (int k = 0; k < n; ++k)
            ups[size_t(k)] = k >= n - (r + 1);
        result = moreroutes;
    } else {
        // The flag before the block is set and the other r - 1 flags move to the far end: RUU
        // becomes URU.
        ups[size_t(j)] = true;
        for (int k = j + 1; k < n; ++k)
            ups[size_t(k)] = k >= n - (r - 1);
    }
    Root().ClearRoute();
    routetext.clear();
    upcount = 0;
    // The route text is kept in every view, so that switching to the routes table mid-run shows
    // the route that is marked.
    tgat* pin = &Root();
    for (int k = 0; k < n && pin; ++k) {
        if (ups[size_t(k)]) {
            pin->taken = pin->next2;
            routetext += 'U';
            ++upcount;
        } else {
            pin->taken = pin->next1;
            routetext += 'R';
        }
        pin = pin->taken;
    }
    return result;
}

void tgalton::StartBalls()
{
    for (const auto& pin : pins) {
        pin->count = 0;
        pin->taken = nullptr;
    }
    done = 0;
    route.assign(size_t(rows) + 1, nullptr);
}

bool tgalton::DropBall()
{
    if (!valid || done >= balls)
        return false;
    if (route.size() != size_t(rows) + 1)
        route.assign(size_t(rows) + 1, nullptr);
    ++done;
    for (const auto& pin : pins)
        pin->taken = nullptr;
    tgat* pin = &Root();
    route[0] = pin;
    ++pin->count;
    for (int i = 0; i < rows; ++i) {
        const extended u = rtl::Random();
        // Compares in the same sense as Build, where next1 receives the share p.
        tgat* next = p > u ? pin->next1 : pin->next2;
        pin->taken = next;
        route[size_t(i) + 1] = next;
        ++next->count;
        pin = next;
    }
    return true;
}

void tgalton::StartRoutes()
{
    if (!valid)
        return;
    for (const auto& pin : pins) {
        pin->count = 0;
        pin->taken = nullptr;
    }
    // The first route, all R, is marked and counted here, so the count starts at 1.
    done = 1;
    route.assign(size_t(rows) + 1, nullptr);
    std::fill(ups.begin(), ups.end(), false);
    for (tgat* pin = &Root(); pin->next1; pin = pin->next1)
        pin->taken = pin->next1;
    Root().CountRoute();
    moreroutes = true;
    routetext.assign(size_t(rows), 'R');
    upcount = 0;
}

bool tgalton::CountNextRoute()
{
    if (!valid || !moreroutes)
        return false;
    // The result is ignored on purpose: false also comes with the last route, which still has to
    // be counted.
    NextRoute();
    Root().CountRoute();
    ++done;
    return true;
}

extended tgalton::LargestBinomial() const
{
    const int n = rows;
    // P(X >= k) for X ~ Bin(n, p).
    auto atleast = [&](int k) -> extended {
        // The ends are answered directly, since the beta function needs both parameters above
        // zero.
        if (k <= 0)
            return 1;
        if (k > n)
            return 0;
        return IncompleteBeta(p, k, n - k + 1);
    };
    auto exactly = [&](int k) { return atleast(k) - atleast(k + 1); };
    // The most likely value is n * p rounded down or the one after it, so two candidates are
    // enough. For n = 4 and p = 0.7 these are 2 and 3, with 0.2646 and 0.4116.
    const int k0 = int(rtl::Trunc(n * p));
    extended best = exactly(k0);
    if (k0 + 1 <= n)
        best = std::max(best, exactly(k0 + 1));
    return best;
}

}  // namespace stats
