// Curvello's windows opened as the menu opens them, for the sweeps over them: the definition
// dialogs the module starters show first, and the graphing window with every dialog its menus
// open.
#pragma once

#include <QAction>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "common/assignment/programtable.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/shell/launcher.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/modaldriver.h"

namespace graphing::testing {

// Prepares a starter's dialog before it is answered: the first-order definition dialog proposes
// no equation and is given one.
inline void PrepareStarterDialog(QWidget* m)
{
    if (auto* dv = qobject_cast<Tdefdvform*>(m); dv && dv->Formule1->IsEmpty())
        dv->Formule1->SetFunctie(CreateFunctieFromText("y", nullptr));
}

// The menu entries a sweep leaves alone: they end the window, leave the program, open the help or
// drop the graph.
inline bool GraphMenuLeftAlone(const QAction& a)
{
    const QString t = a.text().remove('&');
    return t.startsWith("Exit") || t.startsWith("Close") || t == "Help" || t.contains("Website", Qt::CaseInsensitive) ||
           t.contains("www") || t == "New" || t == "Delete all";
}

// The graphing window as a lesson opens it first (module 1001), on the current document, with every
// dialog its menus open checked with `off`, the window itself with `windowOff` where there is
// one; faults go to `faults` after `prefix`. Returns the entries triggered.
inline int SweepGraphWindow(std::string (*off)(QWidget&), const std::string& prefix, std::vector<std::string>& faults,
                            std::string (*windowOff)(QWidget&) = nullptr)
{
    common::SetAssignmentProgram(CurvelloAssignment());
    common::trecordingsink quiet;
    return testsupport::SweepWindowMenus(
        [] { startmodule(1001); },
        [&](QWidget& m) {
            auto* w = qobject_cast<Ttekengrafiekform*>(&m);
            if (w && windowOff) {
                QTest::qWait(1);
                if (const std::string what = windowOff(m); !what.empty()) faults.push_back(prefix + "graphing window: " + what);
            }
            return w ? w->MainMenu1 : nullptr;
        },
        off, prefix, GraphMenuLeftAlone, faults);
}

// The graphing window as a lesson opens it first (module 1001), on the current document, handed
// to `act` once it shows; windows in front of it are answered as AnswerOtherWindow answers them.
// The window then closes without asking about its document.
inline void InGraphWindow(const std::function<void(Ttekengrafiekform&)>& act)
{
    testsupport::DriveModalWindows(
        [] {
            int code = 1001;
            startmodule(code);
        },
        [&](QWidget* m) {
            auto* w = qobject_cast<Ttekengrafiekform*>(m);
            if (!w) return testsupport::AnswerOtherWindow(m);
            QTest::qWait(1);
            act(*w);
            w->SetDocumentChanged(false);
            w->close();
        },
        3000);
}

}  // namespace graphing::testing
