/*
 * Builds the single graph document that the calculus modules share, keeping it and its companions
 * in namespace-level variables. maakcalculusdocument first decides whether the existing state is
 * dropped or reused, then settles the axes, and last puts a copy of one qualifying formula at the
 * front. calculusFunction points into that document's items, so both are cleared together, while
 * activeFunction and the source document are only borrowed.
 */
#include "graphing/graph/calculusdocument.h"

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

tfunctie* activeFunction = nullptr;
std::unique_ptr<tfunctielijst> moduleGraphDocument;
tfunctie* calculusFunction = nullptr;
std::unique_ptr<tfunctie> calculusSecondFunction;
std::unique_ptr<tfunctie> calculusDerivative;
std::unique_ptr<tfunctielijst>* graphDocumentSlot = nullptr;
tfunctielijst* calculusSourceDocument = nullptr;

namespace {

// Compares addresses without reading through f, so the caller can ask about activeFunction before
// touching what it points to.
bool InDocument(const tfunctielijst& d, const tfunctie* f) {
    for (int i = 0; i < d.Count(); ++i)
        if (d.Formula(i) == f) return true;
    return false;
}

}  // namespace

void ResetCalculusState() {
    calculusFunction = nullptr;
    moduleGraphDocument.reset();
    FreeDerivedFormulas();
    calculusChangeValue = UnsetValue;
}

void FreeDerivedFormulas() {
    calculusDerivative.reset();
    calculusSecondFunction.reset();
}

tcalculusstarter& CalculusModuleStarter() {
    // Made on first use, so that a family's registrar may set it before this file's statics.
    static tcalculusstarter starter;
    return starter;
}

bool QualifiesForCalculus(const tfunctie& formula, int n) {
    if (!formula.params || formula.params->empty()) return true;
    return (n == 1004 || n == 2003) && formula.slidermode;
}

void maakcalculusdocument(bool reset, int n, tfunctielijst* source) {
    // A formula with sliders qualifies only for 1004 and 2003; without this reset the early return
    // below could hand it to another module.
    if (calculusFunction && calculusFunction->HasSliders() && n != 1004 && n != 2003) reset = true;
    if (reset) ResetCalculusState();
    // On reuse nothing of source is looked at, and calculusSourceDocument keeps naming the
    // document used earlier.
    if (moduleGraphDocument && moduleGraphDocument->axes && !moduleGraphDocument->axes->xname.empty()) return;
    if (!moduleGraphDocument) moduleGraphDocument = std::make_unique<tfunctielijst>();
    tfunctielijst& d = *moduleGraphDocument;
    if (source && source->axes && !source->axes->xname.empty()) {
        d.axes = CopyAxes(*source->axes);
    } else {
        const tinstelobject& profile = ActiveProfile();
        // Axes that exist but lack a horizontal name keep their ranges; only names and units are
        // filled in from the profile.
        if (!d.axes) d.axes = t_assen::CreateWithRanges("", "", profile.from, profile.to);
        d.axes->xname = profile.xaxis;
        d.axes->yname = profile.yaxis;
        d.axes->xunit = profile.eenheidx.substr(0, 30);
        d.axes->yunit = profile.eenheidy.substr(0, 30);
    }
    if (source && source->Count() > 0) {
        const tfunctie* chosen = nullptr;
        // The active formula only while it still belongs to the source document.
        if (activeFunction && InDocument(*source, activeFunction) && QualifiesForCalculus(*activeFunction, n))
            chosen = activeFunction;
        for (int i = 0; !chosen && i < source->Count(); ++i) {
            const tfunctie* f = source->Formula(i);
            if (f && QualifiesForCalculus(*f, n)) chosen = f;
        }
        if (chosen) {
            auto copy = CopyFunctie(*chosen);
            // The raw pointer is taken before the move below empties copy; moving a unique_ptr
            // leaves the formula at the same address.
            calculusFunction = copy.get();
            d.items.insert(d.items.begin(), tgraphitem{});
            d.items.front().formula = std::move(copy);
        }
    }
    calculusSourceDocument = source;
}

}  // namespace graphing
