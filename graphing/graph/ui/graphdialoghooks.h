// The one dialog the formula dialog opens but this folder does not hold: the chooser of "List",
// which offers the calculus source document's formulas. The document commands install it; while
// it is missing, "List" stays disabled.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace graphing {

class tfunctie;
class tfunctielijst;

struct tgraphdialoghooks {
    // The chooser of "List" over the formulas offered; the formula chosen (a copy), none on Cancel.
    std::function<std::unique_ptr<tfunctie>(QWidget* owner, tfunctielijst& formulas)> listchooser;
};

tgraphdialoghooks& GraphDialogHooks();

}  // namespace graphing
