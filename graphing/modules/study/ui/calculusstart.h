// What the calculus modules (diagram of change, cobweb methods, and the gradient, area and Taylor
// windows that follow them) share: their starter on the calculus document, which makes the
// document, asks for axis names and a formula when there are none, and shows the window; and the
// formula dialog of their windows, which replaces the calculus formula.
//
//   RegisterCalculusModule(2003, {.create = ..., .showwaiting = ..., .asksformula = true, ...});
//   StartCalculusModule(2003, false, source);   // the launcher's route; the graphing window's
//                                                // reaches it through CalculusModuleStarter()
#pragma once

#include <functional>
#include <string>

#include "graphing/graph/programvalues.h"

namespace common {
class TshoweditForm;
}

namespace graphing {

class Tdefform3;
class TFrame1;
class tfunctielijst;

struct tcalculusmodule {
    // Makes the window with its first preparation.
    std::function<common::TshoweditForm*()> create;
    // What the window does before it is shown without waiting, while the starter asks for what
    // is missing (toonmodulevenster).
    std::function<void(common::TshoweditForm&)> showwaiting;
    // A data table as calculus formula is dropped first.
    bool dropstable = false;
    // Without a calculus formula one is asked for (vraagformule) with these options; Cancel ends
    // the starter without a window.
    bool asksformula = true;
    bool parametersallowed = false;
    bool slidersonly = false;
    // The preparation before the modal show, on the calculus document as it now is.
    std::function<void(common::TshoweditForm&)> prepare;
};

// Registers module n with the launcher (its starter: StartCalculusModule(n, false) on the
// program's graph document) and makes the calculus starter reachable from the graphing window.
bool RegisterCalculusModule(int n, tcalculusmodule module);

// Starts calculus module n: on reset the calculus document is made anew from source (the
// graphing window's own document), else the one of the last calculus module is used again when
// it has axis names. True when the window was shown modally (it has closed again by then).
bool StartCalculusModule(int n, bool reset, tfunctielijst* source);

// How the calculus formula dialog opens and what OK does.
struct tcalculusformula {
    bool parametersallowed = true;   // the Parameters button shown
    bool slidersonly = true;         // only sliding parameters: the family choice disabled
    bool namefield = true;           // the name edit shown; hidden, the formula is named fixedname
    std::string fixedname = "f";
    bool alwaysnew = false;          // a new formula even when there is one
    bool withincrements = false;     // the axes fitted to f and its increments over h as well
    extended h = UnsetValue;
    // The window's own changes to the dialog before it is prepared.
    std::function<void(Tdefform3&)> adjust;
};

// The formula dialog on the calculus formula (a copy), or on a new one holding the profile's
// "yis" prefix and the document's next free name when there is none or it is a table. OK: the
// accepted formula replaces the document's item 0 (or becomes it), the axes are fitted, and the
// derivative and primitive of the old formula are freed. True on OK.
bool EditCalculusFormula(common::TshoweditForm* window, const tcalculusformula& options);

// The starter's question for a formula when the document has none (vraagformule): the dialog
// with the name hidden; OK makes the formula "f", Cancel frees the calculus document.
bool vraagformule(common::TshoweditForm* window, bool parametersallowed, bool slidersonly);

// The slider frame of a calculus window from the calculus formula's sliding parameters (its
// family size becomes 1): shown only when there is one, its list box with more than one, its
// label with exactly one; the parameter chosen before is chosen again (else the first), and
// ChooseCalculusSlider runs. Without parameters the frame's run stops. Returns their number.
int FillCalculusSliders(TFrame1& frame, std::string& chosen);
// The parameter chosen in the frame's list: its name, and its value and range to the frame as
// the values its "Original" button restores.
void ChooseCalculusSlider(TFrame1& frame, std::string& chosen);

}  // namespace graphing
