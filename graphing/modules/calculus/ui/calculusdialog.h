// What the definition dialogs of the calculus modules share: the result with which "Main menu"
// ends them (the window that showed the dialog closes too), and their menu "File": "&New",
// "&Open", "Save", "Save &As...", a separator and "Main menu".
#pragma once

class QAction;
class QDialog;

namespace graphing {

inline constexpr int MainMenuResult = -5;

struct tcalculusfilemenu {
    QAction *Nieuw1, *Open1, *Bewaar1, *Bewaarals1, *Hoofdmenu1;
};
// The menu bar across the dialog's top, `width` pixels wide; "Main menu" ends the dialog with
// MainMenuResult, the other actions are the dialog's to connect.
tcalculusfilemenu MakeCalculusFileMenu(QDialog* dialog, int width);

}  // namespace graphing
