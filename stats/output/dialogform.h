// The common dialogs every window of the statistics program shares: opening and saving data
// sets, opening and saving text files, choosing picture files, and the printer set-up. Windows
// set a dialog's folder, proposed name and filter index, run Execute and read the chosen name.
#pragma once

#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace stats {

// One open or save dialog. Filters are description / pattern pairs in order; FilterIndex counts
// from 1. Names and folders are UTF-8 paths.
class tfiledialog {
public:
    enum tkind { Open, Save };
    explicit tfiledialog(tkind kind, std::string defaultExt = {}) : Kind(kind), DefaultExt(std::move(defaultExt)) {}

    tkind Kind;
    std::string DefaultExt;  // without the point; added to a chosen name without an extension
    std::vector<std::pair<std::string, std::string>> Filter;
    int FilterIndex = 1;
    std::string InitialDir;
    std::string FileName;
    std::string Title;

    // Sets the filters from the "description|pattern|description|pattern" form.
    void SetFilterText(const std::string& text);
    // Shows the dialog modally; on OK FileName and FilterIndex hold the choice and the result
    // is true. The file dialog's object name is "FileDialog".
    bool Execute(QWidget* parent = nullptr);

    // The Qt filter texts of the filters, in order ("Text file (*.TXT)").
    std::vector<std::string> QtFilters() const;
};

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

// The name with its extension (from the last point after the last separator) replaced by ext
// (".JPG"); added when it has none.
std::string ChangeFileExt(const std::string& name, const std::string& ext);

}  // namespace stats
