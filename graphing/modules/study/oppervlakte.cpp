/*
 * Turns edits of an interval and a strip count into a signed strip width, then walks from one end
 * to the other adding strip areas. tareainterval holds one live set of values (spin, silver, s)
 * and copies it to the shown tab after a width or count change, so switching tabs only has to
 * load. tareasum needs Start first, then StepArea or StepFunction until Done. Both steps take a
 * width from StripWidth, sample f, add to their sums and move x on.
 */
#include "graphing/modules/study/oppervlakte.h"

#include <cmath>

#include "graphing/graph/numberformat.h"
#include "graphing/modules/study/koorden.h"
#include "platform/rtl/rtl.h"

namespace graphing {

std::string AreaNumberText(extended v) {
    std::string text;
    FormatNumber(-1, text, v);
    return text;
}

// ------------------------------------------------------------------------------ the interval

tareainterval::tareainterval() {
    // With the default interval [0, 1] the widths become 1/10 = 0.1 and 1/400 = 0.0025. s takes
    // the first because shown starts at 0.
    tabs[0].count = AreaTabStrips;
    tabs[1].count = AreaFunctionStrips;
    for (tstriptab& t : tabs) t.width = (b - a) / t.count;
    s = tabs[0].width;
}

void tareainterval::Store() {
    tstriptab& t = tabs[size_t(shown)];
    t.count = spin;
    t.width = s;
    t.mismatch = silver;
}

// A count below 1 is raised to 1, which also keeps the division from having a zero divisor. The
// width keeps the sign of b - a: four strips over [1, 0] give -0.25.
void tareainterval::LMDSpinEdit1Change(int32_t n) {
    if (suppress) return;
    spin = std::max<int32_t>(n, 1);
    s = (b - a) / spin;
    silver = false;
    Store();
    if (showstep) showstep(s);
}

void tareainterval::Edit1Change(bool valid, extended width) {
    if (suppress) return;
    if (!valid) {
        silver = true;
    } else {
        s = width;
        // Keeps a zero or nearly zero width out of the division below.
        if (std::fabs(width) > 1e-10L) {
            const extended n = (b - a) / width;
            const extended whole = std::round(n);
            // Within a hair of a whole number on either side: 0.7 / 0.1 comes out just below 7.
            // A count the spin cannot show stays a mismatch.
            if (n > 0 && std::fabs(n - whole) < 1e-10L && whole >= 1 && whole <= MostStrips) {
                LMDSpinEdit1Change(int32_t(whole));
                return;
            }
            silver = true;
        }
    }
    Store();
}

void tareainterval::Edit2Change(extended v) {
    if (suppress || v == a) return;
    a = v;
    // While silver, the typed width outlives a change of the interval, since no count exists for
    // it to follow. The other tab catches up in TabChanged or prepareform.
    if (!silver) LMDSpinEdit1Change(spin);
}

void tareainterval::Edit3Change(extended v) {
    if (suppress || v == b) return;
    b = v;
    if (!silver) LMDSpinEdit1Change(spin);
}

// Expects 0 or 1, as tab indexes tabs directly. Nothing is saved for the page being left, because
// Store already ran when its count or width changed.
void tareainterval::TabChanged(int tab) {
    shown = tab;
    tstriptab& t = tabs[size_t(tab)];
    // The interval may have changed while the other page was shown: a width that follows its
    // count follows it for the interval as it is now.
    if (!t.mismatch) t.width = (b - a) / t.count;
    silver = t.mismatch;
    spin = t.count;
    s = t.width;
    if (showstep) showstep(s);
}

void tareainterval::prepareform() {
    if (suppress) return;
    if (!silver) {
        s = (b - a) / spin;
        if (showstep) showstep(s);
    }
    for (tstriptab& t : tabs)
        if (!t.mismatch) t.width = (b - a) / t.count;
}

// ------------------------------------------------------------------------------ the run

void tareasum::Start(extended from, extended to, extended width, bool random) {
    a = from;
    b = to;
    x = from;
    ascending = to > from;
    // The sign comes from the direction alone, so a width of 0.1 becomes -0.1 for a run from 1 to
    // 0. The choice of method and the methods array are left as the caller set them; a method that
    // StepFunction switched off stays off until it is set again.
    s = ascending ? std::fabs(width) : -std::fabs(width);
    randomwidth = random;
    total = 0;
    sums.fill(0);
    failed.fill(false);
}

extended tareasum::StripWidth() {
    const extended w = randomwidth ? rtl::Random() * s : s;
    // Cuts the last strip to what is left, so that x lands on b and Done can become true. Over [0,
    // 1] with width 0.3 the strips are 0.3, 0.3, 0.3 and 0.1.
    if (ascending ? x + w > b : x + w < b) return b - x;
    return w;
}

void tareasum::Advance(extended q) { x += q; }

bool tareasum::Done() const { return std::fabs(b - x) < AreaEndTolerance; }

std::string tareasum::TotalText() const { return total == UnsetValue ? NoTotalText : AreaNumberText(total); }

tareastrip tareasum::StepArea(const tfunctie& f) {
    tareastrip st;
    st.x = x;
    st.q = StripWidth();
    const extended q = st.q;
    // Left and right are meant on the axis, not along the run: going from 1 to 0 in steps of 0.25,
    // the first strip has left 0.75 and right 1.
    const extended left = std::min(x, x + q), right = std::max(x, x + q);
    bool ok = false;
    extended area = 0;
    switch (method) {
        case amLeft:
        case amMiddle:
        case amRight:
        case amRandom: {
            const extended at = method == amLeft     ? left
                                : method == amRight  ? right
                                : method == amMiddle ? x + q / 2
                                                     : x + rtl::Random() * q;
            st.height = ValueAt(f, at, ok);
            st.fM = st.height;
            st.okM = ok;
            area = st.height * q;
            break;
        }
        case amTrapezium:
            st.fL = ValueAt(f, x, st.okL);
            st.fR = ValueAt(f, x + q, st.okR);
            ok = st.okL && st.okR;
            area = (st.fL + st.fR) * q / 2;
            break;
        case amSimpson:
            st.fL = ValueAt(f, x, st.okL);
            st.fM = ValueAt(f, x + q / 2, st.okM);
            st.fR = ValueAt(f, x + q, st.okR);
            ok = st.okL && st.okM && st.okR;
            // For values 0, 0.25 and 1 over a strip of width 1 this gives (4 * 0.25 + 0 + 1) / 6 =
            // 1/3, where the trapezium rule gives 0.5.
            area = (4 * st.fM + st.fL + st.fR) * q / 6;
            break;
    }
    // Depends on this strip's values only, so strips after a failed one are still drawn although
    // the total stays unset.
    st.drawn = ok;
    if (ok && total != UnsetValue && std::isfinite(area)) {
        total += area;
        // An overflow of the sum is a failure of the step like any other.
        if (!std::isfinite(total) || std::fabs(total) >= UnsetValue) total = UnsetValue;
    } else {
        total = UnsetValue;
    }
    Advance(q);
    return st;
}

tareastrip tareasum::StepFunction(const tfunctie& f) {
    tareastrip st;
    st.x = x;
    st.q = StripWidth();
    const extended q = st.q;
    st.fL = ValueAt(f, x, st.okL);
    st.fM = ValueAt(f, (2 * x + q) / 2, st.okM);
    st.fR = ValueAt(f, x + q, st.okR);
    // The draw is made whether or not the random method is on, so switching methods does not shift
    // the random sequence of the strips that follow.
    const extended r = rtl::Random();
    st.fRand = ValueAt(f, r * q + x, st.okRand);
    for (int m = 0; m < AreaMethodCount; ++m) {
        if (!methods[size_t(m)]) continue;
        bool ok = false;
        extended add = 0;
        switch (m) {
            case amLeft: ok = st.okL, add = st.fL * q; break;
            case amMiddle: ok = st.okM, add = st.fM * q; break;
            case amRight: ok = st.okR, add = st.fR * q; break;
            case amRandom: ok = st.okRand, add = st.fRand * q; break;
            case amTrapezium: ok = st.okL && st.okR, add = (st.fL + st.fR) * q / 2; break;
            default: ok = st.okL && st.okM && st.okR, add = (4 * st.fM + st.fL + st.fR) * q / 6; break;
        }
        const extended sum = sums[size_t(m)] + add;
        // A sum beyond what can be drawn or shown stops the method as a value it lacks does.
        if (!ok || !std::isfinite(sum) || std::fabs(sum) >= UnsetValue) {
            // The method drops out of later strips and its sum keeps the last good value; the
            // other methods go on.
            methods[size_t(m)] = false;
            failed[size_t(m)] = true;
            st.failednow[size_t(m)] = true;
            continue;
        }
        sums[size_t(m)] = sum;
        st.dotted[size_t(m)] = true;
    }
    Advance(q);
    return st;
}

}  // namespace graphing
