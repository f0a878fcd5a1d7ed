// What the chart windows share: their named buttons and menu items, the road of an output table
// to the text targets and the word processor, and telling the host that a docked pane closed.
#pragma once

#include <string>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace common {
class TshoweditForm;
}

namespace stats {

class ttabel;
class tvariabele;

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr);
QAction* NamedItem(QMenu* menu, const char* name, const char* caption, bool checkable = false);

// The foot of a window's button panel: the assignment button ("editorbutton"), "Output"
// (BitBtn4), "Word" (BitBtn1), "Help" (helpbtn) and "Close" (okbtn).
struct tpanelfoot {
    QToolButton* editorbutton;
    QPushButton* BitBtn4;
    QPushButton* BitBtn1;
    QPushButton* helpbtn;
    QPushButton* okbtn;
};
tpanelfoot AddPanelFoot(QWidget* panel, QVBoxLayout* side);

// Target 1 (file) or 2 (clipboard): the data set's title, the variable's name and description
// (with description, when it has one), an empty line and the table's lines go through the output
// dialog (interactive as its doit takes it); target 3: the table to the word processor. Other
// targets do nothing here.
void SendTableToTarget(ttabel& table, int target, const tvariabele* variable, bool description, bool interactive);

// The several-variables dialog of a chart window: the numeric variables with at least one value,
// those of `current` on the chosen side first, in their order; at least one must be chosen. The
// assignment window is out of the way meanwhile. False after Cancel, with nothing chosen, and
// after the warning "variables not suitable" when none qualifies.
bool ChooseChartVariables(common::TshoweditForm& window, const char* caption, int helpcontext,
                          const std::vector<const tvariabele*>& current, std::vector<tvariabele*>& chosen);

// A docked window (dockPanel set) closes: its host hears that the pane is gone.
void ReportPaneClosed(QWidget* dockPanel, int pane);

}  // namespace stats
