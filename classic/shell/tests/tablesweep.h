// The data table of Tabulon and of Tabulon Classic with a data set, opened as the user opens it,
// and every dialog its menus open (the options, the variables' properties, import, printer
// set-up, the analysis choices, and the analyses' windows behind them), each checked.
#pragma once

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/shell.h"
#include "stats/app/moduleregistry.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/multivarform.h"
#include "stats/choice/twolistform.h"
#include "stats/choice/tweevarform.h"
#include "stats/choice/veelvarform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/ui/laptopsweep.h"

namespace classictest {

// A dialog that chooses the variables of an analysis is answered with the first variables, so
// that the analysis's window opens; true when `d` is one.
inline bool ChooseVariables(QWidget& d)
{
    stats::tvarlist& variables = *stats::CurrentDataSet->variables;
    if (auto* one = qobject_cast<stats::Teenvarform*>(&d)) {
        one->ListBox1->setCurrentRow(0);
        one->OKBtn->click();
    } else if (auto* two = qobject_cast<stats::Ttweevarform*>(&d)) {
        two->SetFirstVariable(&variables[0]);
        two->SetSecondVariable(&variables[1]);
        two->OKBtn->click();
    } else if (auto* lists = qobject_cast<stats::ttwolistform*>(&d)) {
        lists->MoveAll(lists->SrcList, lists->DstList);
        if (auto* many = qobject_cast<stats::Tveelvarform*>(&d)) many->OKBtn->click();
        else if (auto* multi = qobject_cast<stats::TmultivarForm*>(&d)) multi->OKBtn->click();
        else return false;
    } else {
        return false;
    }
    // A choice the analysis refuses leaves the dialog open.
    if (d.isVisible()) static_cast<QDialog&>(d).reject();
    return true;
}

// What the data table's dialogs need around them while they are swept: messages recorded, no
// browser opened, the choice dialogs and the shared resources.
struct ttablesurroundings {
    common::trecordingsink quiet;
    shell::trecordingopener opener;
    stats::tchoiceforms choices;
    stats::TresourcesForm resources;
};

// Two measurements and a grouping, so that the entries of one and of two variables open.
inline std::unique_ptr<stats::tsetup> TwoMeasurements()
{
    return shelltest::RealDataSet(
        30, {{"x", [](int i) { return i * 1.5L; }}, {"y", [](int i) { return 100 - i * i / 7.0L; }}, {"g", [](int i) { return stats::extended(i % 3 + 1); }}});
}

// With ttablesurroundings alive: opens the data table (code 1000) on the data set `data` makes,
// two measurements and a grouping unless another is given, and checks every dialog of its menus
// with `off`, the table itself too with `tableOff` where there is one (its grids' cells always);
// faults go to `faults` after `prefix`. Closing, the main menu, the help and the website end the
// table or leave the program; a new file drops the data set and the sample is a module window of
// its own. Returns the entries triggered.
inline int SweepDataTable(std::string (*off)(QWidget&), const std::string& prefix, std::vector<std::string>& faults,
                          std::string (*tableOff)(QWidget&) = nullptr,
                          const std::function<std::unique_ptr<stats::tsetup>()>& data = TwoMeasurements)
{
    auto leftAlone = [](const QAction& a) {
        static const QStringList names{"Close1", "Hoofdmenu2", "Help1", "Website1", "Newfile1", "Drawonesample1"};
        return names.contains(a.objectName()) || a.text() == "Help" || a.text() == "Website";
    };
    stats::RegisterLaunchers();
    stats::CurrentDataSet = data();
    return testsupport::SweepWindowMenus(
        [] {
            int code = 1000;
            stats::startenmodule(code);
        },
        [&](QWidget& m) {
            auto* table = qobject_cast<stats::Tppnform*>(&m);
            if (table && tableOff) {
                QTest::qWait(1);
                const std::string what = tableOff(m);
                if (!what.empty()) faults.push_back(prefix + "data table: " + what);
            }
            return table ? table->MainMenu3 : nullptr;
        },
        off, prefix, leftAlone, faults, ChooseVariables);
}

}  // namespace classictest
