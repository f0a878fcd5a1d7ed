// What the graphing benchmarks build their documents of: a formula compiled under a name, and a
// document on the axes x and y from -10 to 10.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"

namespace bench {

inline std::unique_ptr<graphing::tfunctie> CompiledFormula(const std::string& text, const std::string& name,
                                                           bool sliders = false)
{
    auto f = graphing::CreateFunctieFromText(text, nullptr);
    std::string error;
    if (!f->Compile(graphing::tcompileoptions{}, error)) throw std::runtime_error("does not compile: " + text);
    f->SetName(name);
    f->slidermode = sliders;
    return f;
}

inline std::unique_ptr<graphing::tfunctielijst> DocumentOnTens()
{
    auto d = std::make_unique<graphing::tfunctielijst>();
    d->axes = graphing::t_assen::CreateWithRanges("-10", "10", "-10", "10");
    d->axes->xname = "x";
    d->axes->yname = "y";
    return d;
}

}  // namespace bench
