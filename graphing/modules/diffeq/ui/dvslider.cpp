/*
 * Runs the graphs' own formula and curve dialogs on a temporary tfunctielijst and hands the
 * outcome back through the caller's unique_ptr, which is touched only after the dialog was
 * accepted. A third routine fills the slider frame with parameter names and returns the one to
 * drive, which the window then looks up itself.
 */
#include "graphing/modules/diffeq/ui/dvslider.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "graphing/graph/axes.h"
#include "graphing/graph/curve.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/ui/editdialogs.h"
#include "graphing/graph/ui/frame1.h"
#include "platform/codec/codec.h"

namespace graphing {

bool EditComparisonFunction(QWidget* owner, const t_assen& axes, const std::string& label,
                            std::unique_ptr<tfunctie>& f) {
    tfunctielijst doc;
    doc.axes = CopyAxes(axes);
    tfunctie* shown = nullptr;
    if (f) {
        doc.Add(CopyFunctie(*f));
        // The list owns the copy and shown only points at it, so the result is found again by
        // address below and moved out before doc is destroyed.
        shown = doc.Formula(0);
    }
    if (!EditFormulaDialog(shown, owner, doc, nullptr, false, false, false, true, true, label)) return false;
    std::unique_ptr<tfunctie> taken;
    for (auto& item : doc.items)
        if (item.formula && item.formula.get() == shown) taken = std::move(item.formula);
    if (taken && taken->IsEmpty()) taken.reset();
    f = std::move(taken);
    return true;
}

bool EditComparisonCurve(QWidget* owner, std::unique_ptr<t_assen> axes, std::unique_ptr<tkromme>& k) {
    tfunctielijst doc;
    doc.axes = std::move(axes);
    auto edited = k ? tkromme::CreateCopy(*k) : std::make_unique<tkromme>();
    if (!EditCurveDialog(*edited, owner, doc)) return false;
    // Only the x formula decides whether there is a curve; an accepted curve without one clears k.
    if (edited->xformula && !edited->xformula->IsEmpty()) k = std::move(edited);
    else k.reset();
    return true;
}

std::string FillSliderFrame(TFrame1& frame, const std::vector<std::string>& names, const std::string& remembered) {
    if (names.empty()) {
        frame.StopRun();
        frame.hide();
        return {};
    }
    frame.show();
    auto at = std::find(names.begin(), names.end(), remembered);
    const std::string chosen = at == names.end() ? names.front() : remembered;
    {
        // Without the blocker, clear and addItem would fire currentIndexChanged, and a window's
        // handler could select the first name instead of the chosen one.
        const QSignalBlocker block(frame.ComboBox1);
        frame.ComboBox1->clear();
        for (const std::string& n : names) frame.ComboBox1->addItem(codec::ToQString(n));
        frame.ComboBox1->setCurrentIndex(int(std::find(names.begin(), names.end(), chosen) - names.begin()));
    }
    frame.ComboBox1->setVisible(names.size() > 1);
    frame.Label1->setVisible(names.size() == 1);
    return chosen;
}

}  // namespace graphing
