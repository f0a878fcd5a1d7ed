// The data table's variable, record and selection commands: each opens its dialog (or asks its
// question), changes the data set through the model's operations and brings the window up to
// date. Every change of the variable list replaces the variable objects, so the window's
// remembered variables are found again through their identities (tvariablehandle).
#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/deleterecform.h"
#include "stats/choice/splitsenform.h"
#include "stats/data/grouping.h"
#include "stats/data/variablehandle.h"
#include "stats/math/casecommands.h"
#include "stats/math/drawsample.h"
#include "stats/math/variableops.h"
#include "stats/shell/datatable/aggregateform.h"
#include "stats/shell/datatable/ppncontrols.h"
#include "stats/shell/datatable/steekproefform.h"
#include "stats/shell/filters/sellabelform.h"
#include "stats/shell/filters/selsplitsform.h"
#include "stats/formula/formulascript.h"
#include "stats/shell/formulas/formuleform.h"
#include "stats/shell/formulas/lijstformulesform.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/shell/variables/nieuwvarsform.h"
#include "stats/shell/variables/ontwerpform.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"

namespace stats {

using namespace ppn;

namespace {

// Uses the available area, so panels and task bars don't count. With an area of 1920 by 1040 at
// the origin, the centre is (959, 519) and a 400 by 300 window goes to (759, 369). Without a
// primary screen the window stays where it is.
void Centre(QWidget& w) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        w.move(r.center() - QPoint(w.width() / 2, w.height() / 2));
    }
}

// The value-label and class-design dialogs a variable dialog uses, made for one use.
struct tvariabledialogs {
    // Both dialogs are plain members, so they live exactly as long as this struct. The commands
    // declare it before the dialog that receives the pointers, so that dialog is destroyed first.
    explicit tvariabledialogs(QWidget* parent) : labels(parent), classes(parent) {}
    Tontwerplabelsform labels;
    Tontwerpindelingsform classes;
};

}  // namespace

// Maps a menu entry's name to its command. True means the name was recognised, not that something
// changed: the user may cancel, or the command may return early in a view-only window. False means
// an unknown name or no data set.
bool Tppnform::RunCommand(const QString& name) {
    tsetup* ds = DataSet();
    if (!ds) return false;
    const std::string n = S(name);
    // A data set whose structure is fixed (a survey's) keeps its variables and its cases.
    static const char* const structural[] = {
        "Insertvariableafter1", "Insertvariablebefore1", "Addvariable1", "Edit1", "Delete1", "Newvariables1",
        "Variables1", "Variables2", "Insertrecordbefore1", "Insertrecordafter1", "Deleterecord1", "Deleterecords1",
        "Deleterecords2", "Deletenonselectedrecords1", "Deletenonselectedrecords2"};
    // A blocked command still counts as handled, so the result is true although nothing happens.
    // Selection, division, filter, sample and calculation commands aren't in the list and go on as
    // usual. A new command that changes variables or records has to be added to it.
    if (fixedStructure)
        for (const char* s : structural)
            if (n == s) return true;
    if (n == "Insertvariableafter1") InsertVariableCommand(1);
    else if (n == "Insertvariablebefore1") InsertVariableCommand(-1);
    else if (n == "Addvariable1") {
        // Without a menu variable the insert command has no neighbour to work from: it presets no
        // kind, starts with OK disabled and passes position -2.
        menuVariable_ = nullptr;
        InsertVariableCommand(0);
    } else if (n == "Edit1") EditVariableCommand();
    else if (n == "Delete1") DeleteVariableCommand();
    else if (n == "Newvariables1") NewVariablesCommand();
    else if (n == "Variables1" || n == "Variables2") VariablesCommand();
    else if (n == "Insertrecordbefore1") InsertRecordCommand(true);
    else if (n == "Insertrecordafter1") InsertRecordCommand(false);
    else if (n == "Selectrecord1") SelectRecordCommand();
    else if (n == "Deleterecord1") DeleteRecordCommand();
    else if (n == "Deleterecords1" || n == "Deleterecords2") DeleteRecordsCommand();
    else if (n == "Deletenonselectedrecords1" || n == "Deletenonselectedrecords2") DeleteNonSelectedCommand();
    else if (n == "Undoselection1" || n == "Undoselection2") opheffenselectie();
    else if (n == "Undodivision1" || n == "Undodivision2") UndoDivisionCommand();
    else if (n == "Divide1" || n == "Divide2") DivideCommand();
    else if (n == "Drawonesample1") DrawOneSampleCommand();
    else if (n == "Aggregation1") AggregationCommand();
    else if (n == "Filter1") FilterCommand(false);
    else if (n == "Filter2") FilterCommand(true);
    else if (n == "Filterwithformula1" || n == "Filterwithformula2") FormulaFilterCommand();
    else if (n == "Calculate1") CalculateCommand(false);
    else if (n == "Calculate2") CalculateCommand(true);
    else if (n == "Listofformulas1") FormulaListCommand();
    else return false;
    return true;
}

// Wraps a change of the variable list. Handles are taken while the old objects still exist, and
// the four remembered pointers are looked up again after the change. The list of shown variables
// is left empty, so the caller must rebuild it afterwards, as the commands do with MakeShowVarList
// or prepareform.
void Tppnform::KeepVariables(const std::function<void()>& change) {
    tsetup* ds = DataSet();
    const tvariablehandle menu(*ds, menuVariable_), cell(*ds, cellVariable_), restore(*ds, restoreVariable_),
        list(*ds, listVariable_);
    // Nothing may be drawn over the old objects while the list changes.
    shownVariables_.clear();
    // An exception leaving this call would skip the lookups below and keep the old pointers. That
    // is why the insert commands catch range_error inside the function they pass.
    change();
    menuVariable_ = menu.Find(ds);
    cellVariable_ = cell.Find(ds);
    restoreVariable_ = restore.Find(ds);
    listVariable_ = list.Find(ds);
    // The card's case is held as a pointer into the case list, so it is taken again after the
    // change.
    FindCardCase();
}

// Derives cardCase_ from cardIndex_ after the cases have changed. An index past the end moves to
// the last case: 7 with five cases left becomes 4. With no cases or no data set the index is 0 and
// the pointer null. Call it after each insertion or deletion of cases, because the pointer refers
// to an element of the list.
void Tppnform::FindCardCase() {
    tsetup* ds = DataSet();
    const int n = ds ? ds->cases->Count() : 0;
    if (cardIndex_ >= n) cardIndex_ = std::max(n - 1, 0);
    cardCase_ = cardIndex_ < n ? &(*ds->cases)[cardIndex_] : nullptr;
}

// Ends a division of the data set and brings grids, title and counts up to date. It returns at
// once when nothing is divided, so commands can call it after a change without checking first.
void Tppnform::opheffensplitsing() {
    tsetup* ds = DataSet();
    if (!ds || !ds->grouped) return;
    CancelDivision(*ds);
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    setWindowTitle(QStringLiteral("Tabulon | ") + QString::fromStdString(DataSetTitleUtf8(*ds)));
    geeftelling();
}

// ---------------------------------------------------------------- variables

void Tppnform::InsertVariableCommand(int where) {
    // The sign of where matters only when there is a menu variable: negative inserts before it,
    // anything else after it. The variable is built outside the data set, so cancelling the dialog
    // leaves the data untouched.
    tsetup* ds = DataSet();
    if (viewOnly || !ds) return;
    auto v = tvariabele::Create();
    // The new variable starts with the kind of the one the menu was opened on.
    if (menuVariable_) v->kind = menuVariable_->kind;
    tvariabledialogs dialogs(this);
    Tontwerpvarform d(this);
    // In plot mode the dialog gets no class-design dialog, just the one for value labels.
    d.SetDialogs(plotMode ? nullptr : &dialogs.classes, &dialogs.labels);
    d.SetVariable(v.get());
    d.prepareform();
    d.OKBtn->setEnabled(menuVariable_ != nullptr);
    if (execdialog(d) != QDialog::Accepted) return;
    // The dialog lives until the end of the function, while the variable is about to be moved into
    // the data set, so the dialog lets go of it first.
    d.SetVariable(nullptr);
    // The index is read before the insertion replaces the objects. For a menu variable at index 3,
    // inserting after passes 3 and inserting before passes 2. Before the first variable this gives
    // -1, which stays distinct from the -2 used when there is no menu variable.
    const int menuIndex = menuVariable_ ? ds->variables->IndexOf(menuVariable_) : -1;
    int position = -2;
    if (menuIndex >= 0) position = where < 0 ? menuIndex - 1 : menuIndex;
    tvariabele* added = nullptr;
    // The flag covers the time in which the list of shown variables is empty, from KeepVariables
    // until MakeShowVarList has filled it again.
    busy = true;
    KeepVariables([&] {
        try {
            added = &InsertVariable(*ds, nullptr, std::move(v), position);
        } catch (const range_error& e) {
            SetStatus(1, common::ErrorText(e));
        }
    });
    // After a range_error this is still null: the new variable's settings are skipped, but the
    // window is refreshed all the same.
    if (added) {
        ds->changed = true;
        // Set after KeepVariables, which would otherwise overwrite it with the variable the cell
        // had before.
        cellVariable_ = added;
        // A name of fewer than ten bytes gets a width of 10; a longer one keeps the width from the
        // dialog.
        if (added->name.size() < 10) added->numberwidth = 10;
        added->column = int16_t(mouseCol_);
        added->showlabels = added->HasLabels() && Labels1->isChecked();
    }
    MakeShowVarList();
    busy = false;
    int col = DrawGrid1->Col();
    if (!menuVariable_) {
        // Column 0 is not a variable's, so the shown variables fill columns 1 to size, and this is
        // the first column after them.
        col = int(shownVariables_.size()) + 1;
    } else {
        // The menu variable has been found again by now, so its index counts the insertion. If it
        // is now at index 4, inserting before focuses column 4 and inserting after column 5. An
        // index of 0 or less leaves the cursor's column as it was.
        const int index = ds->variables->IndexOf(menuVariable_) - (where < 0 ? 1 : 0);
        if (index > 0) col = index + 1;
    }
    // The wanted column can lie outside the grid, for instance when it is already full, so it is
    // kept between the fixed columns and the last one.
    DrawGrid1->FocusCell(std::clamp(col, DrawGrid1->FixedCols(), DrawGrid1->ColCount() - 1), 1);
    invalidategrids();
    zetlabels();
    opheffensplitsing();
}

// The dialog edits a copy, so cancelling changes nothing. On acceptance there are two ways on:
// with the same kind the copy is swapped in for the old object, and with a changed kind it goes
// through InsertVariable, which gets the old variable as well.
void Tppnform::EditVariableCommand() {
    tsetup* ds = DataSet();
    if (viewOnly || !ds || !menuVariable_ || ds->variables->IndexOf(menuVariable_) < 0) return;
    UpdateVariableSummary(*ds, *menuVariable_);
    auto copy = tvariabele::CreateCopy(*menuVariable_);
    tvariabledialogs dialogs(this);
    Tontwerpvarform d(this);
    d.SetDialogs(plotMode ? nullptr : &dialogs.classes, &dialogs.labels);
    d.SetVariable(copy.get());
    d.prepareform();
    d.setWindowTitle(Q("Edit variable " + menuVariable_->name));
    Centre(d);
    if (execdialog(d) != QDialog::Accepted) return;
    d.SetVariable(nullptr);
    ds->changed = true;
    // A column narrower than the new name is widened to it.
    const auto shown = std::find(shownVariables_.begin(), shownVariables_.end(), menuVariable_);
    // A variable without a column has nothing to widen. The iterator is used again below to put
    // the new object in the same slot, so the list of shown variables must not change in between.
    if (shown != shownVariables_.end()) {
        const int col = int(shown - shownVariables_.begin()) + 1;
        // Ten pixels are added to the text: a name 80 pixels wide asks for 90. A column that is
        // already wider keeps its width.
        const int want = QFontMetrics(DrawGrid1->font()).horizontalAdvance(Q(copy->name)) + 10;
        if (DrawGrid1->ColWidth(col) < want) DrawGrid1->SetColWidth(col, want);
    }
    bewaarlengte();
    if (!d.kindchanged) {
        // The same layout: the copy takes the variable's place and identity; no case changes.
        tvariabele* old = menuVariable_;
        // The handles find a variable by its identity, so the copy has to carry the old one's
        // serial.
        copy->serial = old->serial;
        copy->source = nullptr;
        tvariabele* now = copy.get();
        const int index = ds->variables->IndexOf(old);
        // This branch does without KeepVariables, so each pointer to the old object is moved by
        // hand: the formula variable, both groupings, the shown column and the four remembered
        // ones. A new field that remembers a variable has to be added here and in KeepVariables.
        if (ds->formulavariable == old) ds->formulavariable = now;
        for (tindeling* g : {ds->firstgrouping.get(), ds->secondgrouping.get()})
            if (g && g->variable == old) g->variable = now;
        if (shown != shownVariables_.end()) *shown = now;
        if (cellVariable_ == old) cellVariable_ = now;
        if (restoreVariable_ == old) restoreVariable_ = now;
        if (listVariable_ == old) listVariable_ = now;
        menuVariable_ = now;
        // Comes last, because the old object gives up its place here and nothing may point to it
        // any more.
        ds->variables->Replace(index, std::move(copy));
        DrawGrid1->Invalidate();
        DrawGrid2->Invalidate();
    } else {
        const tvariabele* old = menuVariable_;
        // Another kind can change how cases are laid out, so the full route is needed, and
        // prepareform then sets up the window again, including the shown list that KeepVariables
        // emptied.
        KeepVariables([&] { InsertVariable(*ds, old, std::move(copy), 0); });
        prepareform();
        DrawGrid1->FocusCell(std::max(mouseCol_, DrawGrid1->FixedCols()), 1);
    }
    opheffensplitsing();
}

void Tppnform::DeleteVariableCommand() {
    tsetup* ds = DataSet();
    if (viewOnly || !ds || !menuVariable_) return;
    // Only Yes goes on; No, Cancel and closing the box leave the variable in place.
    if (common::ShowMessageBox("Delete variable  " + menuVariable_->name, "", common::mtWarning,
                               common::mbYesNoCancel) != common::mrYes)
        return;
    // The column is worked out before KeepVariables empties the shown list. It counts from 1, and
    // -1 stands for a variable that isn't shown.
    const auto at = std::find(shownVariables_.begin(), shownVariables_.end(), menuVariable_);
    const int oldIndex = at == shownVariables_.end() ? -1 : int(at - shownVariables_.begin()) + 1;
    const tvariabele* gone = menuVariable_;
    busy = true;
    KeepVariables([&] { DeleteVariable(*ds, gone); });
    // The column's values are gone from the data set: the save prompt must guard them.
    ds->changed = true;
    MakeShowVarList();
    busy = false;
    int col = DrawGrid1->Col();
    // The cursor moves only when the deleted column was the last. Deleting column 5 of five leaves
    // four, so it goes to 4; deleting column 2 leaves it where it is.
    if (oldIndex > 0 && int(shownVariables_.size()) < oldIndex) col = int(shownVariables_.size());
    DrawGrid1->FocusCell(std::clamp(col, DrawGrid1->FixedCols(), DrawGrid1->ColCount() - 1), 1);
    invalidategrids();
    zetlabel2(nullptr);
}

void Tppnform::NewVariablesCommand() {
    tsetup* ds = DataSet();
    if (viewOnly || !ds) return;
    // The number follows from where the mouse is: with five shown variables and the mouse in
    // column 8, columns 6 to 8 become three new variables. A column already in use gives less than
    // 1, and nothing happens.
    const int count = mouseCol_ - int(shownVariables_.size());
    if (count < 1) return;
    auto templ = tvariabele::Create();
    tvariabledialogs dialogs(this);
    Tnieuwvarsform d(this);
    d.SetDialogs(plotMode ? nullptr : &dialogs.classes, &dialogs.labels);
    d.SetVariable(templ.get());
    d.prepareform();
    const widgets::TGridRect saved = DrawGrid1->Selection();
    const int first = int(shownVariables_.size()) + 1;
    // Marks the columns to be filled while the dialog is open. The selection of before is put back
    // at the end, whether the dialog is accepted or cancelled.
    DrawGrid1->SetSelection({first, 1, first + count - 1, DrawGrid1->RowCount() - 1});
    d.setWindowTitle(Q("Definition of " + rtl::IntToStr(count) + " new variables"));
    d.Label5->setText(Q(NewVariableNames(*ds->variables, count)));
    Centre(d);
    if (execdialog(d) == QDialog::Accepted) {
        busy = true;
        ds->changed = true;
        KeepVariables([&] {
            try {
                // The name is asked for inside the loop, once the previous variable is in the
                // list, so that it is taken into account. A range_error ends the loop without
                // undoing the insertions that succeeded.
                for (int i = 0; i < count; ++i) {
                    auto v = tvariabele::CreateCopy(*templ);
                    v->source = nullptr;  // the template holds no values
                    v->name = NewVariableName(*ds->variables);
                    v->numberwidth = 10;
                    v->column = -1;
                    v->showlabels = v->HasLabels() && Labels1->isChecked();
                    InsertVariable(*ds, nullptr, std::move(v), -2);
                }
            } catch (const range_error& e) {
                SetStatus(1, common::ErrorText(e));
            }
        });
        MakeShowVarList();
        busy = false;
        d.prepareform();
        DrawGrid1->FocusCell(std::clamp(mouseCol_, DrawGrid1->FixedCols(), DrawGrid1->ColCount() - 1), 1);
    }
    d.SetVariable(nullptr);
    DrawGrid1->SetSelection(saved);
    geeftelling();
    invalidategrids();
}

// The caller owns the dialog, and VariablesCommand works with it only through TontwerpForm.
std::unique_ptr<TontwerpForm> Tppnform::MakeVariablesDialog() { return std::make_unique<TontwerpForm>(this); }

void Tppnform::VariablesCommand() {
    // Edits a copy of the whole variable list and takes it over at one go, so cancelling leaves
    // the data set's own list as it was.
    tsetup* ds = DataSet();
    if (viewOnly || !ds) return;
    verdwijneditor();
    busy = true;
    bewaarlengte();
    for (tvariabele& v : *ds->variables) UpdateVariableSummary(*ds, v);
    auto copy = tvarlist::CreateCopy(*ds->variables);
    tvariabledialogs dialogs(this);
    // Declared before the main dialog, which receives its address, so it is destroyed after it.
    Tontwerpvarform definition(this);
    std::unique_ptr<TontwerpForm> dialog = MakeVariablesDialog();
    TontwerpForm& w = *dialog;
    w.SetList(copy.get());
    w.SetDialogs(&definition, &dialogs.labels, plotMode ? nullptr : &dialogs.classes);
    w.prepareform(DataSetTitleUtf8(*ds));
    if (w.exec() == QDialog::Accepted) {
        bool laidout = true;
        try {
            // A trial on the copy: a list that can't be laid out as a case record throws here,
            // while the data set still has its old variables, and the user just sees the message.
            LayoutCaseRecord(*copy);
        } catch (const range_error& e) {
            common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
            laidout = false;
        }
        if (laidout) {
            KeepVariables([&] { TakeOverVariables(*ds, std::move(copy), w.structurechanged); });
            // Stored column positions belong to the old list, so they are cleared before
            // MakeShowVarList runs.
            for (tvariabele& v : *ds->variables) v.column = -1;
            MakeShowVarList();
            // The blank case has to fit the record layout of the list just taken over.
            ResetBlankCase(*ds);
            opheffensplitsing();
            ds->changed = true;
            prepareform();
        }
    }
    // Acceptance, a failed layout and cancelling all come together here, so the flag is cleared
    // and the cell editor hidden at the start comes back in each case.
    busy = false;
    invalidategrids();
    showeditor();
}

// ---------------------------------------------------------------- records and selection

void Tppnform::InsertRecordCommand(bool before) {
    tsetup* ds = DataSet();
    if (viewOnly || !ds) return;
    // Row 0 holds the headings, so row 5 is the case with index 4. Inserting before passes 4,
    // inserting after passes 5.
    const int index = DrawGrid1->Row() - 1;
    InsertBlankCase(*ds, before ? index : index + 1);
    // The record is kept only by a save: the save prompt must guard it.
    ds->changed = true;
    // The grid keeps blank rows below the data: 100 cases with 15 added gives the heading row, the
    // cases and 14 empty rows.
    DrawGrid1->SetRowCount(ds->cases->Count() + (before ? 15 : 10));
    // Inserting can move the cases in memory, so the card's pointer is taken again.
    FindCardCase();
    DrawGrid1->FocusCell(DrawGrid1->FixedCols(), DrawGrid1->Row());
    invalidategrids();
    geeftelling();
}

void Tppnform::SelectRecordCommand() {
    tsetup* ds = DataSet();
    if (!ds) return;
    // There is no view-only check here: selecting marks a case but leaves its values alone.
    ToggleCaseSelection(*ds, DrawGrid1->Row() - 1);
    geeftelling();
    invalidategrids();
}

void Tppnform::DeleteRecordCommand() {
    tsetup* ds = DataSet();
    if (viewOnly || !ds) return;
    // When no case was deleted, the grid and the card need no update.
    if (!DeleteCase(*ds, DrawGrid1->Row() - 1)) return;
    DrawGrid1->SetRowCount(ds->cases->Count() + 15);
    FindCardCase();
    invalidategrids();
    // The grid may just have become shorter than the cursor's row, so the row is limited to the
    // last one.
    DrawGrid1->FocusCell(DrawGrid1->FixedCols(), std::min(DrawGrid1->Row(), DrawGrid1->RowCount() - 1));
    geeftelling();
}

void Tppnform::DeleteRecordsCommand() {
    tsetup* ds = DataSet();
    if (viewOnly || !ds) return;
    TDeleterecform d(this);
    d.SetRange(ds->cases->Count(), DrawGrid1->Row());
    if (execdialog(d) != QDialog::Accepted) return;
    busy = true;
    DeleteCaseRange(*ds, d.FirstRecord(), d.LastRecord());
    DrawGrid1->SetRowCount(ds->cases->Count() + 15);
    FindCardCase();
    busy = false;
    // Summaries were computed with the deleted cases included and must be worked out again.
    InvalidateVariableSummaries(*ds);
    invalidategrids();
    geeftelling();
}

void Tppnform::DeleteNonSelectedCommand() {
    tsetup* ds = DataSet();
    if (viewOnly || !ds) return;
    // The question shows the number of deselected records, which are the ones to go. Anything but
    // Yes stops the command.
    if (common::ShowMessageBox(rtl::Format("%d records are to be deleted. Continue?", {ds->deselectedcount}),
                               "Delete non selected records", common::mtConfirmation,
                               common::mbYesNo) != common::mrYes)
        return;
    DeleteUnselectedCases(*ds);
    DrawGrid1->SetRowCount(ds->cases->Count() + 10);
    FindCardCase();
    geeftelling();
    invalidategrids();
}

// Besides being a menu command, this is what the filter dialogs call to remove a selection and
// what drawing a sample uses, so those routes update counts and grids in the same way.
void Tppnform::opheffenselectie() {
    tsetup* ds = DataSet();
    if (!ds) return;
    UndoSelection(*ds);
    geeftelling();
    invalidategrids();
}

void Tppnform::UndoDivisionCommand() {
    tsetup* ds = DataSet();
    if (!ds) return;
    UndoDivision(*ds);
    c_->undoDivision->setEnabled(false);
    maakcaption();
    invalidategrids();
}

// ---------------------------------------------------------------- division, sample, aggregation

void Tppnform::DivideCommand() {
    // The data set is asked for again after the division instead of being kept in a variable, and
    // the undo entry follows its grouped flag, also when the user divided nothing.
    if (!DataSet()) return;
    DivideDataSet(this);
    c_->undoDivision->setEnabled(DataSet() && DataSet()->grouped);
    maakcaption();
    invalidategrids();
}

void Tppnform::DrawOneSampleCommand() {
    tsetup* ds = DataSet();
    if (!ds) return;
    // Yes clears the old selection, No keeps it and draws within it, and Cancel ends the command.
    if (ds->deselectedcount > 0) {
        const int answer =
            common::ShowMessageBox("Undo old selection", "", common::mtInformation, common::mbYesNoCancel);
        if (answer == common::mrCancel) return;
        if (answer == common::mrYes) opheffenselectie();
    }
    // Computed after the question, since Yes may have changed the count. With 100 records of which
    // 30 are deselected, No leaves 70 as the upper limit offered.
    const int selected = ds->cases->Count() - ds->deselectedcount;
    Tsteekproefform d(this, this);
    d.Label1->setText(QStringLiteral("The number of records in the file is "));
    d.SetRange(selected, ProposedSampleSize(selected));
    if (execdialog(d) != QDialog::Accepted) return;

    int result = 0;
    // Remembered so that a window that was hidden before the sample doesn't appear afterwards.
    const bool shown = isVisible();
    // The sample is a new, unnamed data set: its caption names the file it was drawn from.
    const std::string source = ds->name;
    {
        // The sample is current while its window is open; the data set before it comes back,
        // its cases and selection as they were, when the window closes.
        tcurrentsample current(DrawSample(*ds, d.SampleSize()));
        // Refers to the current data set, which is the sample only inside this block.
        tsetup& sample = *CurrentDataSet;
        hide();
        auto* window = MakeDataTable();
        window->closing = false;
        window->canOpenFiles = false;
        window->canReplaceDataSet = false;
        window->ShowInformation("This is the sample");
        window->Hoofdmenu2->setText(QStringLiteral("Close"));
        window->prepareform();
        window->prepareformulier();
        // A data set without a name has no file to mention, so the sample's own title is used.
        const std::string from = source.empty() ? DataSetTitle(sample) : source;
        window->SetFixedCaption("Data analysis : " +
                                rtl::Format("Sample : %d records from file %s", {sample.cases->Count(), from}));
        // Becomes null if the window deletes itself while it runs; the delete below then does
        // nothing. Otherwise it frees the window inside the block, before the sample stops being
        // current.
        QPointer<Tppnform> alive(window);
        result = window->ShowModal();
        delete alive.data();  // released here when it did not free itself
    }
    if (shown) show();
    maakcaption();
    invalidategrids();
    // The sample window asked for the data plot (its aggregation, or the switch button).
    if (result == SwitchDataModeResult) done(SwitchDataModeResult);
}

void Tppnform::AggregationCommand() {
    tsetup* ds = DataSet();
    if (!ds) return;
    Taggregateform d(this);
    d.prepareform();
    const bool ok = execdialog(d) == QDialog::Accepted;
    // Its "Divide" may have changed the division either way.
    c_->undoDivision->setEnabled(DataSet() && DataSet()->grouped);
    maakcaption();
    invalidategrids();
    if (!ok) return;
    // Yes closes this window with the result that asks for the data plot. When this is a sample's
    // window, DrawOneSampleCommand receives that result and passes it on.
    if (common::ShowMessageBox("Done. You can now look at the aggregated dataset in Data plot. Do you wish to do so?",
                               "", common::mtInformation, common::mbYesNo) == common::mrYes)
        done(SwitchDataModeResult);
}

// ---------------------------------------------------------------- filters

void Tppnform::FilterCommand(bool preselect) {
    // With preselect the dialog starts on the menu variable, otherwise on none.
    tsetup* ds = DataSet();
    if (!ds) return;
    Tsellabelform d(this);
    d.SetDataSet(ds);
    d.removeselection = [this] { opheffenselectie(); };
    d.prepareform(preselect ? menuVariable_ : nullptr);
    if (execdialog(d) == QDialog::Accepted) {
        // A filter changes which cases count, so summaries from the old selection no longer hold.
        InvalidateVariableSummaries(*ds);
        invalidategrids();
    }
    maakcaption();
}

void Tppnform::FormulaFilterCommand() {
    tsetup* ds = DataSet();
    if (!ds) return;
    // The shared instance keeps its condition between uses; without one (a window made on its
    // own) a dialog of this use serves.
    std::unique_ptr<Tselsplitsform> own;
    Tselsplitsform* d = selsplitsform;
    if (!d) {
        own = std::make_unique<Tselsplitsform>(this);
        d = own.get();
    }
    d->SetDataSet(ds);
    d->removeselection = [this] { opheffenselectie(); };
    d->prepareform();
    const int result = execdialog(*d);
    // A shared dialog outlives this call, so the callback, which captures this window, and the
    // pointer to the data set are both taken back.
    d->removeselection = nullptr;
    d->SetDataSet(nullptr);
    if (result == QDialog::Accepted) {
        InvalidateVariableSummaries(*ds);
        invalidategrids();
    }
    maakcaption();
}

// ---------------------------------------------------------------- computed variables

void Tppnform::CalculateCommand(bool onvariable) {
    tsetup* ds = DataSet();
    if (!ds) return;
    std::unique_ptr<Tformuleform> own;
    Tformuleform* d = formuleform;
    if (!d) {
        own = std::make_unique<Tformuleform>(this);
        d = own.get();
    }
    tvariabele* target = onvariable ? menuVariable_ : nullptr;
    // Only integer, real and label variables can receive a computed value. For another kind the
    // dialog opens without a target, as it does for Calculate1.
    if (target && target->kind != KindInteger && target->kind != KindReal && target->kind != KindLabels)
        target = nullptr;
    d->SetDataSet(ds);
    ds->formulavariable = target;
    d->newvariable = false;
    d->setWindowTitle(QStringLiteral("Calculate"));
    // Lets the dialog change the variable list while it is open. The window's pointers are found
    // again and its columns rebuilt at once, so that it can go on drawing behind the dialog.
    d->changevariables = [this](const std::function<void()>& change) {
        KeepVariables(change);
        MakeShowVarList();
        invalidategrids();
    };
    const int count = ds->variables->Count();
    busy = true;
    const int result = execdialog(*d);
    // The shared dialog must not keep a callback that captures this window.
    d->changevariables = nullptr;
    // A variable made while the dialog was open stays in the data set even if the user then
    // cancels, so that case needs the refresh too.
    if (result == QDialog::Accepted || d->newvariable) {
        if (count != ds->variables->Count()) MakeShowVarList();
        // Statistics and classes kept for the first and second grouping may rest on values that
        // have just been recomputed.
        ds->firststatsvalid = false;
        ds->firstclassesvalid = false;
        ds->secondstatsvalid = false;
        ds->secondclassesvalid = false;
        invalidategrids();
    }
    busy = false;
    invalidategrids();
}

void Tppnform::FormulaListCommand() {
    tsetup* ds = DataSet();
    if (!ds) return;
    if (formuleform) formuleform->SetDataSet(ds);
    Tlijstformulesform d(this);
    d.SetDataSet(ds);
    // The same callback as for a single calculation. The dialog is local here, so it needs no
    // clearing afterwards.
    d.changedata = [this](const std::function<void()>& change) {
        KeepVariables(change);
        MakeShowVarList();
        invalidategrids();
    };
    d.SetLines(formula::FormulaListLines);
    d.prepareform();
    // The lines are kept outside the window and fill the dialog the next time; after a cancel the
    // earlier lines remain.
    if (execdialog(d) == QDialog::Accepted) formula::FormulaListLines = d.Lines();
    // An apply that stopped at a fault has changed the data set too.
    geeftelling();
    // Runs after a cancel as well. The formulas may have added variables, so the columns are
    // rebuilt and the blank case is reset to match.
    MakeShowVarList();
    ResetBlankCase(*ds);
    invalidategrids();
}

}  // namespace stats
