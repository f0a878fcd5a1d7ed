// Small graph documents for the tests of the graphing window's model and window.
#pragma once

#include <memory>
#include <string>

#include "graphing/graph/axes.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"

namespace graphing::testing {

inline std::unique_ptr<tfunctie> Formula(const std::string& text, const std::string& name, bool sliders = false,
                                         int familysize = 1)
{
    auto f = CreateFunctieFromText(text, nullptr);
    f->SetName(name);
    tcompileoptions o;
    std::string error;
    f->Compile(o, error);
    f->slidermode = sliders;
    f->familysize = familysize;
    // A family is drawn in separate colours here (a new formula's flag says one colour).
    f->onecolour = familysize < 2;
    return f;
}

// A parametric curve in t.
inline std::unique_ptr<tkromme> Curve(const std::string& x, const std::string& y, extended tmin, extended tmax)
{
    auto k = std::make_unique<tkromme>();
    for (auto* part : {&k->xformula, &k->yformula}) {
        *part = CreateFunctieFromText(part == &k->xformula ? x : y, nullptr);
        tcompileoptions o;
        o.horizontal = "t";
        std::string error;
        (*part)->Compile(o, error);
    }
    k->tmin = tmin;
    k->tmax = tmax;
    return k;
}

// A document over -5 .. 5 both ways with the given formulas (no grid, so that pictures only
// hold axes and graphs).
inline std::unique_ptr<tfunctielijst> Document()
{
    auto d = std::make_unique<tfunctielijst>();
    d->axes = t_assen::CreateWithRanges("-5", "5", "-5", "5");
    d->axes->grid = 0;
    d->axes->xname = "x";
    d->axes->yname = "y";
    return d;
}

// The graphing window's picture without a window: a document, its view and draw switches, the
// picture and a paint box of the size, with the pixel of a value on the drawn picture.
struct tpicturescene {
    std::unique_ptr<tfunctielijst> doc = Document();
    tgraphview view;
    tdrawswitches switches;
    tgraphpicture picture{13};
    canvas::timagepaintbox box;

    explicit tpicturescene(int width = 600, int height = 400) : box(width, height) {}
    int Column(extended x) const { return ClampToScreen(x * picture.mapping.xscale + picture.mapping.xoffset); }
    int Row(extended y) const { return ClampToScreen(y * picture.mapping.yscale + picture.mapping.yoffset); }
};

}  // namespace graphing::testing
