// The common dialogs every window of the statistics program shares: opening and saving data
// sets, opening and saving text files, choosing picture files, and the printer set-up. Windows
// set a dialog's folder, proposed name and filter index, run Execute and read the chosen name.
#pragma once

#include <string>

#include "platform/widgets/filedialog.h"

class QWidget;

namespace stats {

// The open and save dialogs are the platform's.
using widgets::tfiledialog;
using widgets::ChangeFileExt;

// The printer set-up of the process-wide printer.
class tprintersetupdialog {
public:
    bool Execute(QWidget* parent = nullptr);
};

// The shared holder of the dialogs, made once; windows never show it.
class Tdialogform {
public:
    Tdialogform();
    // Sets the English filters of the four data-set and text dialogs.
    void FormCreate();

    tfiledialog tbnOpenDialog{tfiledialog::Open, "tbn"};
    tfiledialog tbnSaveDialog{tfiledialog::Save, "tbn"};
    tfiledialog txtOpenDialog{tfiledialog::Open, "txt"};
    tfiledialog txtSaveDialog{tfiledialog::Save, "txt"};
    tfiledialog SaveDialog1{tfiledialog::Save, "jpg"};
    tprintersetupdialog PrinterSetupDialog1;
};

// The process-wide holder, made on first use.
Tdialogform& DialogForm();

}  // namespace stats
