/*
 * Runs modal dialogs on the graphs of a document and writes an accepted result back. The formula
 * and curve dialogs are loaded with copies, so Cancel leaves the document as it was; the table
 * dialog gets a pointer to the formula itself. An accepted formula takes the place of the old
 * object in the document's item list, and the old one is kept until the shared pointers
 * activeFunction, tracedFunction and incrementsFunction and the name table have let go of it. A
 * curve keeps its object and has its fields overwritten.
 */
#include "graphing/graph/ui/editdialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QPushButton>

#include "graphing/formula/funtab1.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/tabelin.h"
#include "graphing/graph/ui/tweefunform.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

// Finds a formula by address, so a copy with the same contents is not found. The test on f keeps a
// null from matching an item that holds a curve and no formula; null thus gives -1, which
// EditFormulaDialog() reads as a new formula.
int IndexOf(const tfunctielijst& d, const tfunctie* f)
{
    for (int i = 0; i < d.Count(); ++i)
        if (f && d.items[size_t(i)].formula.get() == f)
            return i;
    return -1;
}

// The window's references to a formula that is replaced (by its successor) or deleted (none).
void MoveReferences(const tfunctie* old, tfunctie* successor, int index)
{
    if (activeFunction == old)
        activeFunction = successor;
    if (tracedFunction == old)
        tracedFunction = successor;
    if (incrementsFunction == old)
        incrementsFunction = successor;
    // Deleting an item moves the later ones up, so the active row follows: with row 3 active,
    // deleting row 1 gives 2, deleting row 3 gives -1, and deleting row 5 changes nothing.
    if (!successor && index >= 0) {
        if (activeIndex == index)
            activeIndex = -1;
        else if (activeIndex > index)
            --activeIndex;
    }
}

// No user function may keep pointing at a formula that is about to be freed.
void ForgetUserFunctionsOf(const tfunctie* f)
{
    TNameTable& table = NameTable();
    // Runs from the end down, because a deletion at i must not move the entries still to be
    // visited.
    for (int i = table.Count() - 1; i >= 0; --i)
        if (SourceOf(&table.Entry(i)) == f || table.Entry(i).data == f) {
            TFunDesc* entry = &table.Entry(i);
            UnbindUserFunction(entry);
            table.Delete(i);
        }
}

}  // namespace

bool EditTableDialog(tfunctie& formula, QWidget* owner, tfunctielijst& document)
{
    Ttabelinform d(owner);
    d.isnew = false;
    d.table = &formula;
    d.vultabel(&document);
    // Renaming a table another formula calls would leave that call dangling.
    d.NameField()->setEnabled(!formula.inuse);
    return d.exec() == QDialog::Accepted;
}

bool EditFormulaDialog(tfunctie*& formula, QWidget* owner, tfunctielijst& document, const tparamlist* offered,
                       bool isgraph, bool allowequation, bool needequation, bool noprefix, bool allowempty,
                       const std::string& labeltext)
{
    // A table graph is edited in place and keeps its object, so there are no references to move.
    if (formula && formula->IsTable()) {
        if (!EditTableDialog(*formula, owner, document))
            return false;
        if (isgraph)
            RegisterGraphFunctions(document);
        return true;
    }

    Tdefform3 d(owner);
    d.Label2->setText(QStringLiteral("Formula"));
    d.isnew = formula == nullptr;
    d.document = &document;
    d.extraparameters = offered;
    d.needequation = needequation;
    d.allowequation = allowequation;
    d.noprefix = noprefix;
    d.allowempty = allowempty;
    if (formula)
        d.allowparameters = formula->params && !formula->params->empty();
    d.prepare();

    if (isgraph) {
        // A new graph is offered the document's next free name, so that OK works at once.
        d.Edit1->setText(codec::ToQString(formula ? formula->name : document.NewFunctionName()));
        const bool free = !formula || !formula->inuse;
        d.Edit1->setEnabled(free);
        d.RadioButton1->setEnabled(free);
        d.RadioButton2->setEnabled(free);
    } else {
        d.Edit1->hide();
        d.Label1->hide();
        if (!labeltext.empty())
            d.Label2->setText(codec::ToQString(labeltext));
    }
    if (document.axes)
        d.axes = CopyAxes(*document.axes);
    if (formula) {
        d.SpinEdit1->setValue(formula->familysize);
        auto copy = CopyFunctie(*formula);
        copy->edittree->ResetCaretAndSelection();
        d.Formule1->SetFunctie(std::move(copy));
    } else if (!noprefix) {
        d.Formule1->SetFunctie(CreateFunctieFromText(d.FormulaPrefix(), d.Formule1));
    }

    if (d.exec() != QDialog::Accepted)
        return false;

    const int index = IndexOf(document, formula);
    // The old object stays alive until the document and the name table no longer know it.
    std::unique_ptr<tfunctie> old;
    // Moving the pointer out leaves the item without a formula until it is erased or refilled
    // below.
    if (index >= 0)
        old = std::move(document.items[size_t(index)].formula);
    tfunctie* result = nullptr;
    // An emptied formula deletes its item; for a new formula nothing is added, but the answer is
    // still true and formula stays null.
    if (d.Formule1->IsEmpty()) {
        if (index >= 0)
            document.items.erase(document.items.begin() + index);
    } else {
        // The editor that holds the accepted formula goes away with the dialog on return, so the
        // document gets a copy of its own.
        auto accepted = CopyFunctie(d.Formule1->Functie());
        result = accepted.get();
        if (index < 0) {
            document.Add(std::move(accepted));
        } else {
            if (isgraph)
                result->SetName(codec::FromQString(d.Edit1->text()));
            document.items[size_t(index)].formula = std::move(accepted);
            PassSliderSettings(document, *result);
        }
    }
    if (old)
        MoveReferences(old.get(), result, index);
    document.FitAxes(false, nullptr);
    if (isgraph)
        RegisterGraphFunctions(document);
    // Compares addresses with the old object, so it has to run before old.reset(); coming after
    // the registration, it removes the entries that still refer to the old formula at that point.
    if (old)
        ForgetUserFunctionsOf(old.get());
    old.reset();
    formula = result;
    return true;
}

void TakeDialogCurve(const TtweefunForm& d, tkromme& curve)
{
    curve.xformula = CopyFunctie(d.Formule1->Functie());
    curve.yformula = CopyFunctie(d.Formule2->Functie());
    curve.tmintext = d.Edit1->Text();
    curve.tmin = d.Edit1->value();
    curve.tmaxtext = d.Edit2->Text();
    curve.tmax = d.Edit2->value();
    // Comes after both formulas have been assigned, so that the parameters are collected from the
    // new ones.
    curve.CollectParameters();
    curve.familysize = d.SpinEdit1->value();
    curve.sliders = d.RadioButton2->isChecked();
    curve.samecolour = !d.CheckBox1->isChecked();
}

bool EditCurveDialog(tkromme& curve, QWidget* owner, tfunctielijst& document)
{
    TtweefunForm d(owner);
    d.setWindowTitle(QStringLiteral("Edit the formula of the parametric curve"));
    if (curve.xformula)
        d.Formule1->SetFunctie(CopyFunctie(*curve.xformula));
    if (curve.yformula)
        d.Formule2->SetFunctie(CopyFunctie(*curve.yformula));
    d.Edit1->SetNumberEditText(curve.tmintext);
    d.Edit2->SetNumberEditText(curve.tmaxtext);
    if (document.axes)
        d.axes = CopyAxes(*document.axes);
    d.document = &document;
    if (curve.parameters && !curve.parameters->empty()) {
        d.parameterbutton->setChecked(true);
        // setChecked() does not emit clicked, so the handler is called by hand to bring the dialog
        // in line with the button.
        d.parameterbuttonClick();
    }
    (curve.sliders ? d.RadioButton2 : d.RadioButton1)->setChecked(true);
    // The box means the opposite of samecolour, here and in TakeDialogCurve().
    d.CheckBox1->setChecked(!curve.samecolour);
    d.SpinEdit1->setValue(curve.familysize);
    d.prepareformulier();
    if (d.exec() != QDialog::Accepted)
        return false;
    TakeDialogCurve(d, curve);
    document.FitAxes(false, nullptr);
    return true;
}

void FillFunctionPicker(QComboBox* box)
{
    static const struct {
        const char* text;
        int separators;
    } templates[] = {
        {"abs(   )", 0},    {"arccos(  )", 0}, {"arccot(  )", 0}, {"arcsin(  )", 0},  {"arctan(  )", 0},
        {"area( ; ; ; )", 3}, {"bin( ; )", 1}, {"bl(  )", 0},     {"cosec(  )", 0},   {"cosh(  )", 0},
        {"cot(  )", 0},     {"coth(  )", 0},   {"fac(   )", 0},   {"grad( ; ;  )", 2}, {"if(  ;  ;  )", 2},
        {"int(  )", 0},     {"max( ; ; )", 2}, {"min( ; ; )", 2}, {"norm( ; ; )", 2}, {"rat(  )", 0},
        {"sec(  )", 0},     {"sgn(  )", 0},    {"sinh(  )", 0},   {"sqr(  )", 0},     {"sqrt(  )", 0},
        {"tanh(  )", 0},
    };
    box->clear();
    for (const auto& t : templates)
        box->addItem(QString::fromLatin1(t.text), t.separators);
    box->setPlaceholderText(QStringLiteral("Functions"));
    // Adding to an empty box makes the first item current; index -1 undoes that, so that the
    // placeholder text shows.
    box->setCurrentIndex(-1);
    box->setToolTip(QStringLiteral("Functions"));
}

}  // namespace graphing
