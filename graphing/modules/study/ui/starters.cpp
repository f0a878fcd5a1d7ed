// The study modules' starters: each window is made, prepared and shown modally, and frees
// itself when it closes. The calculus modules start on the calculus document (calculusstart.h).
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/modules/study/ui/calculusstart.h"
#include "graphing/modules/study/ui/gonioform.h"
#include "graphing/modules/study/ui/groeiform.h"
#include "graphing/modules/study/ui/koordeform.h"
#include "graphing/modules/study/ui/kwadraatform.h"
#include "graphing/graph/teacherhooks.h"
#include "graphing/modules/study/ui/lijnform.h"
#include "graphing/modules/study/ui/maakzoekform.h"
#include "graphing/modules/study/ui/numeriekform.h"
#include "graphing/modules/study/ui/oppervlakteform.h"
#include "graphing/modules/study/ui/toenameform.h"
#include "graphing/modules/study/ui/zoekform.h"

// These five starters drop the int& they are handed: the lambda leaves the caller's module code as
// it was and calls a plain start function. Registration happens while the program's static objects
// are initialised.
GRAPHING_REGISTER_MODULE(graphing::LineModuleCode, [](int&) { graphing::startlijn(); })
GRAPHING_REGISTER_MODULE(graphing::ParabolaModuleCode, [](int&) { graphing::startkwadraat(); })
GRAPHING_REGISTER_MODULE(graphing::GrowthModuleCode, [](int&) { graphing::startgroei(); })
GRAPHING_REGISTER_MODULE(graphing::GonioModuleCode, [](int&) { graphing::startgonio(); })
GRAPHING_REGISTER_MODULE(graphing::FindFormulaModuleCode, [](int&) { graphing::startzoekformule(); })

namespace {
// The teacher window's "Finding the formula" opens the list editor of the game's lists.
[[maybe_unused]] const bool formulaListEditorRegistered =
    (graphing::SetFormulaListEditor([] { graphing::ShowFormulaListEditor(); }), true);
}  // namespace

namespace graphing {
namespace {

// A recipe for the shared calculus starter: `create` makes the window, `prepare` loads the formula
// into it, and `showwaiting` prepares the window without one. The static_casts are unchecked, so
// this record must stay paired with windows made by its own `create`.
tcalculusmodule CobwebModule() {
    tcalculusmodule m;
    m.create = [] {
        auto* w = new Tnumeriekform;
        w->prepform();
        w->prepareform();
        return w;
    };
    m.showwaiting = [](common::TshoweditForm& w) { static_cast<Tnumeriekform&>(w).prepform(); };
    m.dropstable = true;
    m.asksformula = true;
    m.parametersallowed = true;
    m.slidersonly = true;
    // calculusFunction is dereferenced without a test, so a formula must have been chosen before
    // this runs; asksformula goes with that. The display gets a copy, so the document's formula
    // stays where it is. prepareform runs again once Formule1 holds the formula, and vulschuiven
    // comes last.
    m.prepare = [](common::TshoweditForm& window) {
        auto& w = static_cast<Tnumeriekform&>(window);
        w.prepform();
        w.prepareform();
        w.Formule1->SetFunctie(CopyFunctie(*calculusFunction));
        w.prepareform();
        w.vulschuiven();
    };
    return m;
}

// Unlike the other calculus modules this one does not ask for a formula, so `prepare` has to cope
// with calculusFunction being null.
tcalculusmodule ToenameModule() {
    tcalculusmodule m;
    m.create = [] {
        auto* w = new TToenameform;
        w->prepform();
        return w;
    };
    m.showwaiting = [](common::TshoweditForm& w) { static_cast<TToenameform&>(w).PREPAREFORM(); };
    m.asksformula = false;
    m.prepare = [](common::TshoweditForm& window) {
        auto& w = static_cast<TToenameform&>(window);
        const t_assen& a = *moduleGraphDocument->axes;
        w.Formule1->tablexname = a.xname;
        w.Formule1->tableyname = a.yname;
        // The step goes in before the axes are fitted: writing "1" here sets calculusChangeValue,
        // which FitAxes takes as an argument below.
        w.numberedit1->SetNumberEditText("1");
        w.numberedit2->SetNumberEditText(a.xmintext);
        // The axis text is tried first, as it keeps the way the bound was written; where the edit
        // cannot read it as a number, the numeric bound takes its place.
        if (!w.numberedit2->correct()) w.numberedit2->SetNumberValue(a.xmin);
        // Without a formula there is nothing to fit, to slide or to show, and the window opens
        // with the axes as they are.
        if (calculusFunction) {
            moduleGraphDocument->FitAxes(true, calculusFunction, calculusChangeValue);
            w.vulschuiven();
            w.ShowFormula();
        }
        w.PREPAREFORM();
    };
    return m;
}

tcalculusmodule GradientModule() {
    tcalculusmodule m;
    m.create = [] {
        auto* w = new Tkoordeform;
        w->prepform();
        return w;
    };
    m.showwaiting = [](common::TshoweditForm& w) { static_cast<Tkoordeform&>(w).prepareform(); };
    m.asksformula = true;
    m.parametersallowed = false;
    m.slidersonly = false;
    // No formula is handed over here, unlike in the cobweb and area recipes; the window is only
    // set up again by its own two methods, in this order.
    m.prepare = [](common::TshoweditForm& window) {
        auto& w = static_cast<Tkoordeform&>(window);
        w.prepform();
        w.prepareform();
    };
    return m;
}

// The formula is asked for when there is none; a table is dropped first, strips need a formula.
tcalculusmodule AreaModule() {
    tcalculusmodule m;
    m.create = [] {
        auto* w = new Toppervlakteform;
        w->prepform();
        return w;
    };
    m.showwaiting = [](common::TshoweditForm& w) { static_cast<Toppervlakteform&>(w).prepareform(); };
    m.dropstable = true;
    m.asksformula = true;
    m.parametersallowed = false;
    m.slidersonly = false;
    m.prepare = [](common::TshoweditForm& window) {
        auto& w = static_cast<Toppervlakteform&>(window);
        w.prepform();
        // The copy is in the display before prepareform runs, so that the window is laid out with
        // the formula already there. calculusFunction must not be null at this point.
        w.Formule1->SetFunctie(CopyFunctie(*calculusFunction));
        w.prepareform();
    };
    return m;
}

// The bools exist for their initialisers: registering is a side effect of setting them at program
// start, and nothing reads them afterwards.
[[maybe_unused]] const bool cobwebRegistered = RegisterCalculusModule(CobwebModuleCode, CobwebModule());
[[maybe_unused]] const bool toenameRegistered = RegisterCalculusModule(ToenameModuleCode, ToenameModule());
// Lesson books write 2001; 1008 is the module's older number.
[[maybe_unused]] const bool gradientRegistered = RegisterCalculusModule(GradientModuleCode, GradientModule());
// GradientModule() is called afresh, so the two codes own separate but equal recipes and open the
// same kind of window.
[[maybe_unused]] const bool gradientOldRegistered = RegisterCalculusModule(GradientOldModuleCode, GradientModule());
// Lesson books write 2002 as well.
[[maybe_unused]] const bool areaRegistered = RegisterCalculusModule(AreaModuleCode, AreaModule());

}  // namespace
}  // namespace graphing
