/*
 * Keeps one set of axes for each study window in globals that are filled on first use. The
 * accessors build from the active profile only when the pointer is empty, so changes made to the
 * axes last until a registered reset clears them.
 */
#include "graphing/modules/study/studystate.h"

#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/teacherhooks.h"

namespace graphing {

std::unique_ptr<t_assen> LineAxes;
std::unique_ptr<t_assen> ParabolaAxes;
std::unique_ptr<t_assen> GrowthAxes;
int32_t goniok = 0;

namespace {

// New settings give the next opening axes made from them.
[[maybe_unused]] const bool resetsregistered = [] {
    RegisterKeptAxesReset([] { LineAxes.reset(); });
    RegisterKeptAxesReset([] { ParabolaAxes.reset(); });
    RegisterKeptAxesReset([] { GrowthAxes.reset(); });
    return true;
}();

std::string Or(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

}  // namespace

std::unique_ptr<t_assen> StudyAxesFromProfile() {
    const tinstelobject& p = ActiveProfile();
    const std::string from = Or(p.from, "-5"), to = Or(p.to, "5");
    auto a = t_assen::CreateWithRanges(from, to, from, to);
    a->xname = Or(p.xaxis, "x");
    a->yname = Or(p.yaxis, "y");
    a->xunit = p.eenheidx.substr(0, MaxUnitLength);
    a->yunit = p.eenheidy.substr(0, MaxUnitLength);
    return a;
}

std::unique_ptr<t_assen> GrowthAxesFromProfile() {
    const tinstelobject& p = ActiveProfile();
    auto a = t_assen::CreateWithRanges("-2", "10", p.set_groei_van, p.set_groei_tot);
    a->xname = Or(p.set_groei_naamxas, "x");
    a->yname = Or(p.set_groei_naamyas, "y");
    return a;
}

t_assen& TheLineAxes() {
    if (!LineAxes) LineAxes = StudyAxesFromProfile();
    return *LineAxes;
}

t_assen& TheParabolaAxes() {
    if (!ParabolaAxes) {
        ParabolaAxes = StudyAxesFromProfile();
        // Set only when the axes are made, so later changes to the steps or origin are not
        // overwritten at the next call.
        ParabolaAxes->xstep = ParabolaAxes->ystep = 1;
        ParabolaAxes->xorigin = ParabolaAxes->yorigin = 0;
        ParabolaAxes->userticks = true;
    }
    return *ParabolaAxes;
}

t_assen& TheGrowthAxes() {
    if (!GrowthAxes) GrowthAxes = GrowthAxesFromProfile();
    return *GrowthAxes;
}

void maakvierkant(extended ratio, int width, int height, extended xmin, extended xmax, extended& ymin,
                  extended& ymax) {
    // Written as a negation so that a NaN bound is turned away too; the vertical range then stays
    // as it was.
    if (width <= 0 || height <= 0 || !(xmax > xmin)) return;
    // Pixels per horizontal unit. For 400 x 200 pixels, x from -5 to 5 and ratio 1, d is 40 and
    // the height holds 5 units: a range of -1 to 3 becomes -1.5 to 3.5, and one of 0 to 3 becomes
    // 0 to 5.
    const extended d = width / (xmax - xmin);
    if (ymin != 0) {
        const extended m = (ymin + ymax) / 2;
        const extended h = ratio / 2 * height / d;
        ymin = m - h;
        ymax = m + h;
    } else {
        ymax = ratio * height / d;
    }
}

}  // namespace graphing
