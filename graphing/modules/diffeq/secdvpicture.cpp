/*
 * Draws the off-screen picture of the second-order window: blank axes, the comparison function and
 * curve with their families, the stored runs and finally the axis labels. Rebuild first lets
 * DrawBlankAxes set the mapping, on which the later conversions between world and pixel
 * coordinates rely. Computed runs are kept in world coordinates, so a rebuild at another size or
 * view only converts them to pixels again. DrawSegment adds one piece to the finished picture.
 */
#include "graphing/modules/diffeq/secdvpicture.h"

#include <algorithm>

#include "graphing/formula/functie.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/plotting.h"
#include "graphing/modules/diffeq/dvpicture.h"

namespace graphing::secondorder {

using namespace canvas;

TPoint tsecdvpicture::Pixel(extended x, extended y) const { return firstorder::ToPixel(mapping, x, y); }

void tsecdvpicture::ToWorld(int px, int py, extended& x, extended& y) const {
    const firstorder::tworldpoint p = firstorder::ToWorld(mapping, px, py);
    x = p.x;
    y = p.y;
}

void tsecdvpicture::Rebuild(tsecdvobject& model, const tviewrect& view, const std::vector<tsolve>& runs, int w,
                            int h) {
    t_assen& axes = *model.axes;
    const tplotarea area = firstorder::DrawBlankAxes(picture, axes, view, w, h, mapping);
    tcanvas& c = picture.Canvas();
    functiongraphs = curvegraphs = 0;
    if (tfunctie* f = model.comparefunction.get()) {
        // k = 0 .. the family size: a family of 3 draws four graphs; without parameters one.
        const int n = f->params && !f->params->empty() ? std::max(f->familysize, 0) : 0;
        for (int k = 0; k <= n; ++k) {
            SetParameterSlots(*f, f->slidermode, k);
            PlotFunctie(*f, area, c, clGreen, area.xmin, area.xmax);
            ++functiongraphs;
        }
    }
    if (tkromme* k = model.comparecurve.get(); k && k->xformula && k->yformula) {
        // Unlike the function above, a family of 3 gives three curves here, s = 0 to 2, and a size
        // of 0 still gives one.
        for (int s = 0; s < std::max(k->familysize, 1); ++s) {
            SetParameterSlots(*k->xformula, k->sliders, s);
            SetParameterSlots(*k->yformula, k->sliders, s);
            PlotKromme(*k, area, c, clGreen, k->tmin, k->tmax);
            ++curvegraphs;
        }
    }
    replayed = 0;
    if (model.slope) {
        c.Pen = tpen{};
        c.Pen.Color = clRed;
        std::vector<TPoint> pixels;
        const std::string& code = model.slope->code;
        const std::vector<extended>& constants = model.slope->constants;
        // Entries are matched to runs by position. Appending a run keeps the earlier entries;
        // removing the first of three shifts the others, so both are computed again.
        replays.resize(runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            treplay& r = replays[i];
            // A new entry has no states yet and is therefore computed; otherwise a change in the
            // record, the formula's code or its constants makes the kept states outdated.
            if (r.states.empty() || !(r.record == runs[i]) || r.code != code || r.constants != constants) {
                r.record = runs[i];
                r.code = code;
                r.constants = constants;
                r.states = ReplayRun(*model.slope, runs[i]);
                ++replayed;
            }
            pixels.clear();
            for (const tstate& s : r.states) pixels.push_back(Pixel(s.x, s.y));
            if (pixels.size() > 1) c.Polyline(pixels);
        }
    } else {
        replays.clear();
    }
    // The labels come last so that the curves do not run over them.
    c.Pen = tpen{};
    DrawAxisLabels(c, mapping);
}

void tsecdvpicture::DrawSegment(const tstate& from, const tstate& to) {
    tcanvas& c = picture.Canvas();
    c.Pen = tpen{};
    c.Pen.Color = clRed;
    const TPoint a = Pixel(from.x, from.y), b = Pixel(to.x, to.y);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    firstorder::KeepLabelsOverSegment(c, mapping, a, b);
    c.Pen.Color = clBlack;
}

}  // namespace graphing::secondorder
