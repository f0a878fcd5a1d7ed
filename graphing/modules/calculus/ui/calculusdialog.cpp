/*
 * Builds a "File" menu on a bar owned by the dialog and hands the actions back, wiring only "Main
 * menu" itself.
 */
#include "graphing/modules/calculus/ui/calculusdialog.h"

#include <QAction>
#include <QDialog>
#include <QMenuBar>

namespace graphing {

tcalculusfilemenu MakeCalculusFileMenu(QDialog* dialog, int width)
{
    auto* menubar = new QMenuBar(dialog);
    menubar->setObjectName(QStringLiteral("MainMenu1"));
    menubar->setGeometry(0, 0, width, 24);
    QMenu* file = menubar->addMenu(QStringLiteral("File"));
    // Captures the menu pointer by value; the actions belong to that menu, so the returned struct
    // owns nothing.
    auto act = [file](const char* name, const char* text) {
        QAction* a = file->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    tcalculusfilemenu m;
    m.Nieuw1 = act("Nieuw1", "&New");
    m.Open1 = act("Open1", "&Open");
    m.Bewaar1 = act("Bewaar1", "Save");
    m.Bewaarals1 = act("Bewaarals1", "Save &As...");
    file->addSeparator();
    m.Hoofdmenu1 = act("Hoofdmenu1", "Main menu");
    // Ends through done(), which is virtual, so a dialog that overrides it sees MainMenuResult
    // too.
    QObject::connect(m.Hoofdmenu1, &QAction::triggered, dialog, [dialog] { dialog->done(MainMenuResult); });
    return m;
}

}  // namespace graphing
