// The Taylor polynomials module's starter, on the calculus document: a table as formula is
// dropped, a formula is asked for when there is none (Cancel ends the module), and the window is
// prepared on a copy of it and shown modally.
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/modules/calculus/ui/taylorform.h"
#include "graphing/modules/study/ui/calculusstart.h"

namespace graphing {
namespace {

tcalculusmodule TaylorModule() {
    tcalculusmodule m;
    m.create = [] {
        auto* w = new Ttaylorform;
        w->prepform();
        return w;
    };
    m.showwaiting = [](common::TshoweditForm& w) { static_cast<Ttaylorform&>(w).prepform(); };
    m.dropstable = true;
    m.asksformula = true;
    m.parametersallowed = false;
    m.slidersonly = false;
    m.prepare = [](common::TshoweditForm& window) {
        auto& w = static_cast<Ttaylorform&>(window);
        w.prepform();
        w.formule2->SetFunctie(CopyFunctie(*calculusFunction));
        w.prepareform();
    };
    return m;
}

[[maybe_unused]] const bool taylorRegistered = RegisterCalculusModule(TaylorModuleCode, TaylorModule());

}  // namespace
}  // namespace graphing
