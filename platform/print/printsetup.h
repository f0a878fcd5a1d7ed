// Printer choice and page set-up of the process-wide printer (print.h): which system printer
// prints, or PDF files; paper size, margins and the page set-up dialog.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace print {

// The system's printers by name, and the one the system prints to by default (empty: none).
std::vector<std::string> PrinterNames();
std::string DefaultPrinterName();

// Jobs go to this system printer from now on; false (and nothing changes) for a name the
// system does not know.
bool SelectPrinter(const std::string& name);
// Jobs go to PDF files (see print.h) even where printers exist.
void SelectPdfOutput();
// The printer that jobs go to; empty while they go to PDF files.
std::string SelectedPrinterName();

enum class tpaper { A4, A5, Letter, Legal };
tpaper Paper();
void SetPaper(tpaper paper);

// The margins round the printable area in millimetres.
struct tmargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};
tmargins Margins();
// False when the printer refuses them (larger than the paper, for example).
bool SetMargins(const tmargins& margins);

// The page set-up dialog (paper, orientation, margins) for the process-wide printer; true when
// confirmed.
bool ShowPageSetupDialog(QWidget* parent);

}  // namespace print
