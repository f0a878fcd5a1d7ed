// Opening the formula, table and curve dialogs on a graph of a document, and taking back what the
// user accepted: the document gets the new formula (or loses the emptied graph) before the old
// object is freed, the window's references to it follow, and the graphs are registered again as
// functions so that no formula calls a freed one.
#pragma once

#include <string>

#include "graphing/formula/functie.h"

class QComboBox;
class QWidget;

namespace graphing {

class tfunctielijst;
class tkromme;
class TtweefunForm;

// The formula dialog on a formula: none for a new one, else an item of the document. On OK the
// formula points to the document's new item (none when the graph was emptied and deleted) and
// the answer is true. A table graph opens the table entry instead. For a graph of the document
// the name field shows its name and is locked while another formula calls it; otherwise the
// name field is hidden and the label text, when given, labels the formula.
bool EditFormulaDialog(tfunctie*& formula, QWidget* owner, tfunctielijst& document, const tparamlist* offered,
                       bool isgraph, bool allowequation, bool needequation, bool noprefix, bool allowempty,
                       const std::string& labeltext = {});

// The table-entry dialog on a table graph of the document (its name locked while another
// formula calls it); true when the user accepts.
bool EditTableDialog(tfunctie& formula, QWidget* owner, tfunctielijst& document);

// The curve dialog on a curve of the document, captioned "Edit the formula of the parametric
// curve"; on OK the curve takes both formulas, the t range and the parameter settings.
bool EditCurveDialog(tkromme& curve, QWidget* owner, tfunctielijst& document);
// What the curve dialog was accepted with goes into the curve: both formulas, the t range and the
// parameter settings.
void TakeDialogCurve(const TtweefunForm& d, tkromme& curve);

// The 26 function templates, each with the number of ";" it holds as its item's data.
void FillFunctionPicker(QComboBox* box);

}  // namespace graphing
