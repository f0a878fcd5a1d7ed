// Print jobs of several pages drawn on a canvas, and the print preview of such a job.
//
//   print::tprintjob job("Table");       starts a document on the process-wide printer (or its
//   job.Canvas().TextOut(10, 10, "x");   PDF file, see print.h); coordinates are printer pixels
//   job.NewPage();                        from the top-left of the printable area
//   job.End();                            ends the document (also done by the destructor)
//
// A page source is a function that draws every page of a document on a job; the same source
// prints, previews and counts pages, so the preview shows exactly what is printed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "platform/canvas/canvas.h"
#include "platform/print/print.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace print {

class tdestination;

// The font every job's canvas starts with, for the whole process: a monospaced face of 8 points
// (the line printer's), until SetPrinterFont changes it.
const canvas::tfont& PrinterFont();
void SetPrinterFont(const canvas::tfont& font);

class tprintjob {
public:
    // A document on the process-wide printer: the PDF file named with SetPdfFileName, the chosen
    // printer, or, where the system has no printer, the next free "<program> print <n>.pdf" of the
    // documents folder, which is opened in the desktop's viewer when the job ends. Throws
    // print_error when the document cannot be started.
    explicit tprintjob(const std::string& title = std::string());
    // A document on another printer (the preview's, or one a print dialog set up); nothing is
    // opened afterwards. One that prints to a PDF file writes it as the process-wide one does.
    tprintjob(QPrinter& printer, const std::string& title);
    ~tprintjob();
    tprintjob(const tprintjob&) = delete;
    tprintjob& operator=(const tprintjob&) = delete;

    canvas::tcanvas& Canvas() { return *canvas_; }
    QPrinter& Printer() { return *printer_; }

    // The printable area of a page in printer pixels, and the resolution.
    int PageWidth() const;
    int PageHeight() const;
    int DpiX() const;
    int DpiY() const;

    // 1 on the first page; one more after every NewPage.
    int PageNumber() const { return page_; }
    // Ends the page and starts the next; ignored once the job ended or was aborted.
    void NewPage();
    // Ends the document: a PDF file is written now, whole (print_error with the platform's text
    // when it cannot be), and one made because no printer exists is opened.
    void End();
    // Stops the job: nothing more is drawn, and no PDF file is written. Drawing routines ask
    // Aborted() between lines or pages and stop.
    void Abort();
    bool Aborted() const { return aborted_; }
    bool Ended() const { return ended_; }
    // The PDF file of this job; empty when it goes to a printer or a preview.
    const std::string& PdfFile() const { return pdf_; }

private:
    void Begin(const std::string& title);

    QPrinter* printer_;
    std::unique_ptr<tdestination> destination_;
    QPagedPaintDevice* device_ = nullptr;        // the printer, or the PDF drawn in memory
    std::unique_ptr<canvas::tcanvas> canvas_;
    std::string pdf_;
    bool ended_ = false;
    bool aborted_ = false;
    int page_ = 1;
};

// Draws every page of a document on the job it is given.
using tpagesource = std::function<void(tprintjob&)>;

// Prints the pages on the process-wide printer; throws print_error when the job cannot start or
// its PDF file cannot be written.
void PrintPages(const tpagesource& pages, const std::string& title);
// How many pages the source makes on the process-wide printer's page.
int CountPages(const tpagesource& pages);
// The print preview window of the pages, with its print button; true when printed from it.
bool ShowPrintPreview(QWidget* parent, const tpagesource& pages, const QString& caption);

}  // namespace print
