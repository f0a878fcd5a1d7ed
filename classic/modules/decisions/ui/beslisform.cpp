/*
 * Opens Tabulon's decision-tree window under the Classic rules, which the constructor passes to
 * the base class; the window adds no behaviour of its own.
 */
#include "classic/modules/decisions/ui/beslisform.h"

#include "stats/app/moduleregistry.h"

namespace classic {

stats::tbeslisrules ClassicDecisionRules() {
    stats::tbeslisrules r;
    r.computeonread = false;
    r.onlypayoffcomputes = false;
    r.handout = true;
    r.silvercurrent = true;
    return r;
}

TbeslisForm::TbeslisForm(QWidget* parent) : stats::TbeslisForm(parent, ClassicDecisionRules()) {}

void startenbeslis() {
    auto* window = new TbeslisForm;
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    // Prepared before ShowModal, which returns only when the window closes.
    window->prepareform();
    window->ShowModal();
}

void RegisterDecisionModule() {
    stats::RegisterModule(stats::DecisionTreeModuleCode, [](int&) { startenbeslis(); });
}

}  // namespace classic
