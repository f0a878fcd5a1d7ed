// What the two bulk-output dialogs share (tweebulkform.h, bulkform.h): their variable lists (the
// data set's variables of some kinds as the choice dialogs' items, stats/choice/choiceitem.h),
// their buttons, the output-target group, and the checks before a run starts.
#pragma once

#include <vector>

#include <QString>

class QButtonGroup;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QWidget;

namespace stats {

class tvariabele;

namespace bulk {

QPushButton* Button(QWidget* parent, const char* name, const char* text);
// A list of which several items can be selected.
QListWidget* List(QWidget* parent, const char* name);

// The variable of an item, and the variables of a list in its order.
tvariabele* VariableOf(const QListWidgetItem* item);
std::vector<tvariabele*> Variables(const QListWidget* list);
bool Holds(const QListWidget* list, const tvariabele* v);
// A copy of the item (text and variable) at the end of the list.
void Append(QListWidget* list, const QListWidgetItem& from);
// The selected items in the list's row order.
std::vector<QListWidgetItem*> Selected(const QListWidget* list);
// Fills the list with the current data set's variables of the kinds (mask) that have at least one
// value, their summaries brought up to date, in data-set order. For tables that count by class
// (counted), a labels variable of more labels than a count holds is left out.
void FillVariables(QListWidget* list, int mask, bool counted);

// Reorders by the variables' places in the data set and stops sorting by name.
void OriginalOrder(QListWidget* list);
// Toggles sorting by name.
void ToggleAlphabetic(QListWidget* list);

// The group "Output to" with "Printer", "File", "Clipboard" and "Word" (objectNames name_0 ..
// name_3); choosing one sets the shared output target. The item of the current target is checked.
QGroupBox* MakeTargetGroup(QWidget* parent, const char* name, QRadioButton* (&items)[4], QButtonGroup*& group);
// The caption of the target group's file item: "File" or "File " and the output file's name.
QString FileItemText();

// Lets the user choose the output file through the shared output dialog's chooser: an existing
// file is opened for appending, a new one made. False when the user cancels or the file does not
// open (then reported).
bool ChooseFile(QWidget* parent);
// Before a run to the target: the file chosen (target 1), printing allowed (target 0, else the
// warning "Printing not allowed"). False when the run must not start; the dialog stays open.
bool MayStart(int target, QWidget* parent);

}  // namespace bulk
}  // namespace stats
