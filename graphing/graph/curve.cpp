/*
 * Joins two formulas into one parametric curve that can be copied, loaded and saved. The merged
 * parameter list holds names and unowned pointers to the formulas, and values are looked up
 * through them at each use. CollectParameters must therefore run again after a formula is replaced
 * or its parameter names change; loading and copying both end with it. In a file, colour and
 * visibility travel inside the x formula.
 */
#include "graphing/graph/curve.h"

#include <algorithm>

#include "graphing/graph/axes.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

namespace {

tparamentry* FindIn(tfunctie* f, const std::string& name)
{
    if (!f || !f->params)
        return nullptr;
    for (auto& e : *f->params)
        if (e.name == name)
            return &e;
    return nullptr;
}

}  // namespace

void CopySliderValues(tparam& target, const tparam& source)
{
    target.slidervalue = source.slidervalue;
    target.minimum = source.minimum;
    target.maximum = source.maximum;
}

tparam* tcurveparam::Param() const
{
    // Searched anew on each call, because a stored pointer would dangle once the owner's parameter
    // vector reallocates. The result is null when the owner no longer has the name.
    tparamentry* e = FindIn(owner, name);
    return e ? &e->param : nullptr;
}

tkromme::tkromme() : tmin(-UnsetValue), tmax(UnsetValue) {}
tkromme::~tkromme() = default;

void tkromme::CollectParameters()
{
    // Starting from a fresh list lets this run repeatedly without doubling entries.
    parameters.emplace();
    for (tfunctie* f : {xformula.get(), yformula.get()})
        if (f && f->params)
            for (const auto& e : *f->params)
                parameters->push_back(tcurveparam{e.name, f});
    // The stable sort keeps x before y for equal names: x with b, a and y with a gives a of x, a
    // of y, b of x.
    std::stable_sort(parameters->begin(), parameters->end(),
                     [](const tcurveparam& a, const tcurveparam& b) { return a.name < b.name; });
}

tparam* tkromme::FindParameter(const std::string& name) const
{
    if (!parameters)
        return nullptr;
    // When both formulas use the name, the first match is the x formula's parameter, so a change
    // made through it does not reach y.
    for (const auto& p : *parameters)
        if (p.name == name)
            return p.Param();
    return nullptr;
}

void tkromme::TakeParameterValues(const tparamlist& list)
{
    if (!sliders || !parameters)
        return;
    for (const auto& p : *parameters)
        for (const auto& given : list)
            if (given.name == p.name) {
                // A name both formulas use is handled twice with the same values, which changes
                // nothing the second time.
                for (tfunctie* f : {xformula.get(), yformula.get()})
                    if (tparamentry* e = FindIn(f, p.name))
                        CopySliderValues(e->param, given.param);
                // If the given list repeats a name, its first entry wins.
                break;
            }
}

std::unique_ptr<tkromme> tkromme::CreateFromStream(stream::Stream& s, int32_t version)
{
    auto k = std::make_unique<tkromme>();
    k->xformula = CreateFunctieFromStream(s, version, nullptr);
    k->yformula = CreateFunctieFromStream(s, version, nullptr);
    // The reads must follow the order of the fields in the file; each version test decides whether
    // a field is there to be consumed, and a wrong one would shift everything after it.
    if (version >= 8) {
        k->tmintext = ReadShortString(s);
        k->tmin = stream::ReadExtended(s);
        k->tmaxtext = ReadShortString(s);
        k->tmax = stream::ReadExtended(s);
    } else {
        ReadOldRangeEnd(s, version, k->tmintext, k->tmin);
        ReadOldRangeEnd(s, version, k->tmaxtext, k->tmax);
    }
    if (version >= 23) {
        k->sliders = stream::ReadBool(s);
        k->familysize = stream::ReadInt32(s);
        k->samecolour = stream::ReadBool(s);
    } else {
        k->sliders = true;
        k->familysize = 1;
        // Older files get false here, unlike the true a newly made curve starts with.
        k->samecolour = false;
    }
    if (version >= 27)
        k->penwidth = StoredPenWidth(stream::ReadInt32(s));
    k->shown = k->xformula->visible;
    // For versions below 30 the colour stays at the constructor's 0 and is not taken from the
    // formula.
    if (version >= 30) {
        k->colour = k->xformula->usercolour;
        k->dialogcolour = 0;
    }
    k->CollectParameters();
    return k;
}

std::unique_ptr<tkromme> tkromme::CreateCopy(const tkromme& source)
{
    auto k = std::make_unique<tkromme>();
    if (source.xformula)
        k->xformula = CopyFunctie(*source.xformula);
    if (source.yformula)
        k->yformula = CopyFunctie(*source.yformula);
    k->tmin = source.tmin;
    k->tmax = source.tmax;
    k->tmintext = source.tmintext;
    k->tmaxtext = source.tmaxtext;
    k->shown = source.shown;
    k->sliders = source.sliders;
    k->familysize = source.familysize;
    k->samecolour = source.samecolour;
    k->colour = source.colour;
    k->dialogcolour = source.dialogcolour;
    k->penwidth = source.penwidth;
    // The source's list is not copied, since its entries point to the source's formulas; a new one
    // is built over the copies.
    k->CollectParameters();
    return k;
}

void tkromme::SaveToStream(stream::Stream& s)
{
    // The reader expects two formulas in each block, so a missing one is created empty and stays
    // in the curve afterwards.
    if (!xformula)
        xformula = std::make_unique<tfunctie>();
    if (!yformula)
        yformula = std::make_unique<tfunctie>();
    // Both must be set before the x formula is written, as CreateFromStream takes them back from
    // there.
    xformula->usercolour = colour;
    xformula->visible = shown;
    WriteFunctie(s, *xformula);
    WriteFunctie(s, *yformula);
    WriteShortString(s, tmintext);
    stream::WriteExtended(s, tmin);
    WriteShortString(s, tmaxtext);
    stream::WriteExtended(s, tmax);
    stream::WriteBool(s, sliders);
    stream::WriteInt32(s, familysize);
    stream::WriteBool(s, samecolour);
    stream::WriteInt32(s, penwidth);
}

}  // namespace graphing
