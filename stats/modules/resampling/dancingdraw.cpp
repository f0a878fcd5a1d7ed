// The scatterplots' picture.
#include "stats/modules/resampling/dancingdraw.h"

#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"

namespace stats {

using namespace canvas;

namespace {

int Even(extended v) { return int(std::nearbyint(double(v))); }

// Two end points at the limits of the x range fix the line. A steep one leaves the plot there, so
// it is clipped to the height of the vertical axis.
void Line(const tdancingplots& m, const t_assen& axes, tcanvas& c, extended a, extended b) {
    const t_as& v = axes.verticalaxis;
    DrawClippedLine(ScatterX(m, axes, m.xmin), ScatterY(m, axes, a + b * m.xmin), ScatterX(m, axes, m.xmax),
                    ScatterY(m, axes, a + b * m.xmax), c, v.y1, v.y2);
}

}  // namespace

// Takes its pixels from the axis ends, so it is meaningful only after DrawDancingScatter has
// placed the axes for the same model.
int ScatterX(const tdancingplots& m, const t_assen& axes, extended v) {
    const t_as& h = axes.horizontalaxis;
    return Even((v - m.xmin) * (h.x2 - h.x1) / (m.xmax - m.xmin) + h.x1);
}

// Screen y grows downwards, so ymin lies at y2 and ymax at y1. With y1 = 40, y2 = 340 and a range
// of 0 to 10, the value 2.5 lands at 340 - 75 = 265.
int ScatterY(const tdancingplots& m, const t_assen& axes, extended v) {
    const t_as& a = axes.verticalaxis;
    return Even((v - m.ymin) * (a.y1 - a.y2) / (m.ymax - m.ymin) + a.y2);
}

void DrawDancingScatter(tdancingplots& m, const tdancingplotsview& view, t_assen& axes, tcanvas& c, int width,
                        int height) {
    c.Brush = tbrush{};
    c.Pen = tpen{};
    c.FillRect(TRect{0, 0, width, height});
    c.Font = tfont{};
    c.Font.Size = 11;
    c.Font.SetBold(true);
    c.Font.Color = clBlue;
    c.TextOut(10, 0, rtl::Format(view.title.c_str(), {view.samplesize, m.N()}));

    axes.canvas = &c;
    t_as& hx = axes.horizontalaxis;
    t_as& vy = axes.verticalaxis;
    hx.horizontal = true, vy.horizontal = false;
    hx.fixedticks = vy.fixedticks = false;
    hx.minimum = m.xmin, hx.maximum = m.xmax;
    vy.minimum = m.ymin, vy.maximum = m.ymax;
    axes.MeasureFont();
    const int h = axes.lineheight;
    // The vertical extent comes first, because the width of this axis's labels, measured below,
    // decides where both axes stand in x. A height of 400 with lines of 15 gives 30 to 355.
    vy.y1 = 2 * h, vy.y2 = height - 3 * h;
    hx.y1 = hx.y2 = vy.y2;
    DrawAxis(vy, c, true);
    // Room for the vertical axis's rotated title as well, which stands left of its labels.
    const int w = MeasureAxisText(vy, c) + h + 10;
    vy.x1 = vy.x2 = w;
    hx.x1 = w, hx.x2 = width - w;
    axes.DrawAxes(true);
    DrawAxisText(hx, c, true, true, m.x ? m.x->name : std::string());
    DrawAxisText(vy, c, true, true, m.y ? m.y->name : std::string());
    axes.DrawGridLines();
    c.Font = tfont{};

    if (view.regressionline) {
        c.Pen.Color = clLime;
        c.Pen.Width = 3;
        Line(m, axes, c, m.populationline.intercept, m.populationline.slope);
        c.Pen = tpen{};
    }
    c.Brush = tbrush{};
    c.Brush.Color = clPurple;
    for (tpersoon* p : m.population) {
        // The selection flags left by the last volgendestap decide which points appear; cases
        // outside the sample keep their earlier screen places.
        if (!p->selected()) continue;
        const int x = ScatterX(m, axes, p->workvalue()), y = ScatterY(m, axes, p->extra1());
        p->setdotoffset(x);
        p->setdotheight(y);
        c.Ellipse(x - 5, y - 5, x + 5, y + 5);
    }
    if (m.current) {
        // The grey lines go before the red one, so the current sample's line stays on top where
        // they cross.
        if (view.showmemory) {
            c.Pen.Color = clSilver;
            for (const tregres* l : m.MemoryLines()) Line(m, axes, c, l->intercept, l->slope);
        }
        c.Pen.Color = clRed;
        c.Pen.Width = 3;
        Line(m, axes, c, m.current->intercept, m.current->slope);
        c.Pen = tpen{};
    }
    c.Brush = tbrush{};
}

}  // namespace stats
