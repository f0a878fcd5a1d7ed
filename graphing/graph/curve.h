// A parametric curve of a graph document: two formulas x(t) and y(t) drawn for t over a range,
// with their parameters as sliders or as a family of curves, and the curve block of the files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"

namespace graphing {

// A parameter of the merged list: the name and the formula whose parameter list holds it.
struct tcurveparam {
    std::string name;
    tfunctie* owner = nullptr;
    tparam* Param() const;  // the owner's parameter of that name
};

// Slider value and bounds from one parameter into another.
void CopySliderValues(tparam& target, const tparam& source);

class tkromme {
public:
    tkromme();  // the values of a new curve; the caller sets both formulas
    ~tkromme();
    tkromme(const tkromme&) = delete;
    tkromme& operator=(const tkromme&) = delete;

    std::unique_ptr<tfunctie> xformula, yformula;
    extended tmin, tmax;
    std::string tmintext, tmaxtext;
    bool shown = true;
    int32_t colour = 0;
    int32_t dialogcolour = 0;  // not stored
    std::optional<std::vector<tcurveparam>> parameters;
    bool sliders = true;
    int32_t familysize = 1;
    bool samecolour = true;
    int32_t penwidth = -1;

    // Reads a curve block of the file version; formulas come back uncompiled.
    static std::unique_ptr<tkromme> CreateFromStream(stream::Stream& s, int32_t version);
    static std::unique_ptr<tkromme> CreateCopy(const tkromme& source);
    // Puts colour and shown into the x formula, then writes the current layout.
    void SaveToStream(stream::Stream& s);
    // The parameters of x(t), then of y(t), sorted by name (a name both use stands twice).
    void CollectParameters();
    // With sliders on: slider value and bounds of each name the list holds, into both formulas.
    void TakeParameterValues(const tparamlist& list);
    // The one parameter a look-up of the name in the merged list finds; none when absent.
    tparam* FindParameter(const std::string& name) const;
};

}  // namespace graphing
