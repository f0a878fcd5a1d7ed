// Printing: the one printer of the process (the system's default printer, or a PDF file where
// the system has none) and pictures printed on a page.
//
// Coordinates on a page are printer pixels from the top-left corner of its printable area, as
// PageWidth and PageHeight measure it.
#pragma once

#include <stdexcept>
#include <string>

#include <QImage>
#include <QRect>

class QPrinter;
class QWidget;

namespace print {

// A print job could not be started (no printer and no writable PDF file, for example).
struct print_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The PDF file that stands in for a printer could not be made or written (a read-only or
// missing folder, a full disk): a file error, which the user hears of also where a command
// passes over the printer's own failures.
struct pdf_file_error : print_error {
    using print_error::print_error;
};

// The process-wide printer, made on first use. Needs the application object.
QPrinter& Printer();
// True when the system offers a printer.
bool HasSystemPrinter();
// Whether the process has anything to print on: the system's printer or the PDF target. Only a
// set-up without printing switches it off (the tests of the programs' "no printer" paths).
bool OffersPrinter();
void SetOffersPrinter(bool on);

// With a name set, printing goes to that PDF file (also where a printer exists) until the name
// is cleared. Without one, a system without printers prints into the first free
// "<program> print <n>.pdf" of the documents folder and opens it in the desktop's viewer.
void SetPdfFileName(const std::string& path);
const std::string& PdfFileName();
// The PDF file the last job went to; empty when it went to a printer.
const std::string& LastPdfFile();

// The printable area in printer pixels and the printer's resolution in dots per inch.
int PageWidth();
int PageHeight();
int DpiX();
int DpiY();

enum class torientation { Portrait, Landscape };
torientation Orientation();
void SetOrientation(torientation orientation);

// One page with the picture stretched into the rectangle, and a one-pixel black frame round it
// when frame is true. Throws print_error when the job cannot be started or its PDF file cannot
// be written (with the platform's text); the old file of that name is then kept.
void PrintPicture(const QImage& picture, const QRect& target, bool frame);
// One page with the picture as large as the printable area allows, keeping its proportions,
// centred.
void PrintPictureScaledToPage(const QImage& picture);
// The rectangle PrintPictureScaledToPage uses for a picture of that size on a page of that size.
QRect ScaledToPage(QSize picture, QSize page);

// True when the printer would write a PDF file itself (a PDF printer with a file name, outside
// a print preview). Jobs on such a printer go through tpdfoutput instead, so that the file is
// written as every save is.
bool PrintsToPdfFile(const QPrinter& printer);

// The system's printer set-up dialog for the process-wide printer; true when confirmed.
bool ShowPrinterSetupDialog(QWidget* parent);

}  // namespace print
