/*
 * Matches parameters by name across up to three formulas, the function and the curve's x and y,
 * any of which may be null. Listing and finding pass over formulas that are not sliding, while
 * setting writes to every match regardless.
 */
#include "graphing/modules/diffeq/sliders.h"

#include <algorithm>

#include "graphing/formula/functie.h"
#include "graphing/graph/curve.h"

namespace graphing {

namespace {

// The result points into the formula's own params, so it must not outlive them.
tparam* Sliding(tfunctie* f, bool sliding, const std::string& name) {
    if (!f || !sliding || !f->params) return nullptr;
    for (tparamentry& e : *f->params)
        if (e.name == name) return &e.param;
    return nullptr;
}

}  // namespace

std::vector<std::string> SliderNames(tfunctie* function, tkromme* curve) {
    std::vector<std::string> names;
    // First appearance fixes the order: a, b in the function and b, c in the curve give a, b, c.
    auto collect = [&](tfunctie* f, bool sliding) {
        if (!f || !sliding || !f->params) return;
        for (const tparamentry& e : *f->params)
            if (std::find(names.begin(), names.end(), e.name) == names.end()) names.push_back(e.name);
    };
    if (function) collect(function, function->slidermode);
    if (curve) {
        collect(curve->xformula.get(), curve->sliders);
        collect(curve->yformula.get(), curve->sliders);
    }
    return names;
}

tparam* FindSlidingParameter(tfunctie* function, tkromme* curve, const std::string& name) {
    // The null test is needed here because the argument is evaluated before Sliding can check the
    // pointer.
    tparam* p = Sliding(function, function && function->slidermode, name);
    if (curve)
        for (tfunctie* f : {curve->xformula.get(), curve->yformula.get()})
            if (!p) p = Sliding(f, curve->sliders, name);
    return p;
}

void SetSliderValue(tfunctie* function, tkromme* curve, const std::string& name, rtl::extended value) {
    tfunctie* formulas[] = {function, curve ? curve->xformula.get() : nullptr, curve ? curve->yformula.get() : nullptr};
    // No early exit: equal names in several formulas stay in step, and an unknown name changes
    // nothing.
    for (tfunctie* f : formulas)
        if (f && f->params)
            for (tparamentry& e : *f->params)
                if (e.name == name) e.param.slidervalue = value;
}

}  // namespace graphing
