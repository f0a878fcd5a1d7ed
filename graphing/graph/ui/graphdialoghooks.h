// The dialogs the formula and curve dialogs open but do not own: the table entry, the domain
// dialog, the axes-names dialog and the chooser of the calculus formulas. Their own files
// install them; while one is missing, the control that opens it stays disabled (the table entry
// and the axes names are then not offered at all).
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace graphing {

class t_assen;
class tfunctie;
class tfunctielijst;

struct tgraphdialoghooks {
    // The table-entry dialog on a table graph of the document; true when the user accepts.
    std::function<bool(tfunctie& formula, QWidget* owner, tfunctielijst& document)> tableentry;
    // The domain dialog on copies of the axes and the formula; on OK the formula holds the
    // result and the answer is true.
    std::function<bool(QWidget* owner, const t_assen& axes, tfunctie& formula)> domain;
    // The axes-names dialog on a copy of the axes (curvemode refuses an axis named t); none on
    // Cancel.
    std::function<std::unique_ptr<t_assen>(QWidget* owner, const t_assen& axes, bool curvemode)> axisnames;
    // The chooser of "List" over the formulas offered; the formula chosen (a copy), none on Cancel.
    std::function<std::unique_ptr<tfunctie>(QWidget* owner, tfunctielijst& formulas)> listchooser;
};

tgraphdialoghooks& GraphDialogHooks();

}  // namespace graphing
