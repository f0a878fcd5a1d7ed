/*
 * Runs the table-and-tree window modally on the stack with its reshaping and renaming buttons
 * hidden, and installs that function as the table-tree hook.
 */
#include "stats/modules/trees/ui/readonlytabletree.h"

#include <initializer_list>

#include <QPushButton>

#include "stats/analysis/ui/tabletreehook.h"
#include "stats/modules/trees/ui/lptoelichtingsform.h"
#include "stats/modules/trees/ui/tabelboomform.h"

namespace stats {

void ShowReadOnlyTableTree(QWidget* owner)
{
    Ttabelboomform form(owner);
    for (QWidget* w : std::initializer_list<QWidget*>{form.AddColumnButton, form.DeleteColumnButton, form.AddRowButton,
                                                     form.DeleteRowButton, form.RenameHorizontalButton,
                                                     form.RenameVerticalButton})
        w->hide();
    form.prepareform();
    form.exec();
}

void RegisterReadOnlyTableTree() { SetTableTreeWindow(&ShowReadOnlyTableTree); }

namespace {
// The comma expression registers the window as a side effect of initializing this constant; the
// value true itself carries nothing.
const bool registered = (RegisterReadOnlyTableTree(), true);
}

}  // namespace stats
