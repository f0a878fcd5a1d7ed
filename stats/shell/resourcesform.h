// The launcher form of Tabulon: never shown, it runs the menu loops and holds the launchers of
// the module windows, which the dispatcher (startenmodule) reaches through its table.
//
// Every launcher creates its window without an owner, prepares it and shows it modally; the
// window frees itself when it closes. The data table and the data plot switch into each other for
// as long as their window closes with the switch result.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "stats/output/dialogform.h"

namespace stats {

class Tnormaalplotform;
class Tshowallform;
class tvariabele;

// The group codes: menu levels, not windows.
bool IsGroupCode(int code);

class TresourcesForm : public QObject {
    Q_OBJECT

public:
    explicit TresourcesForm(QObject* parent = nullptr);
    ~TresourcesForm() override;

    // The main menu loop: the tile menu opens, what is chosen is dispatched, until Stop.
    void hoofdmenu(bool noCodeGiven);
    // The data table on the current data set, and the data table in plot mode on PlotDataSet.
    void startenppn();
    void startendataplot();

    // The composite chart windows the docked chart windows report to; each is cleared when its
    // window goes.
    QPointer<QWidget> showAllWindow;
    QPointer<QWidget> normalPlotWindow;
    // The show-all window on the variable, kept as showAllWindow; returned unprepared and
    // unshown (the caller shows it modally).
    Tshowallform* startshowall(tvariabele& variable);
    // The normal-plot window, kept as normalPlotWindow; returned unprepared and unshown (the
    // caller calls its preparevariabele and shows it modally).
    Tnormaalplotform* startnormaalplot();

    // The survey file dialogs.
    tfiledialog OpenDialog1{tfiledialog::Open, "poll"};
    tfiledialog SaveDialog1{tfiledialog::Save, "poll"};
};

// The launcher form of the run; null while there is none.
TresourcesForm* ResourcesForm();

// The submenu loop: the tile menu on the group's level until the user stops.
void submenu(int groupCode);

// Fills the dispatcher's table with the launchers of the windows this program has.
void RegisterLaunchers();

}  // namespace stats
