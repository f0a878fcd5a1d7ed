// Where a job on the process-wide printer goes, shared by the print jobs of this folder: the PDF
// file named with SetPdfFileName, the chosen system printer, or else the next free
// "<program> print <n>.pdf" of the documents folder, or the file the user chooses for it
// (pdfchoice.h), which is shown or named to the user when the job is done (who has no other way
// to see it). A PDF goes through tpdfoutput. Internal to the
// printing layer.
#pragma once

#include <memory>
#include <string>

#include "platform/print/pdfoutput.h"

class QBuffer;
class QPagedPaintDevice;
class QPrinter;

namespace print {

class tdestination {
public:
    // The process-wide printer's target. Throws print_error when the PDF file cannot be written.
    tdestination(QPrinter& printer, const std::string& title);
    // Another printer (a preview's, or the one a print dialog set up) as it is, unless it prints
    // to a PDF file (PrintsToPdfFile). Nothing is opened afterwards.
    struct tgiven {};
    tdestination(QPrinter& printer, const std::string& title, tgiven);
    ~tdestination();
    QPagedPaintDevice& Device();
    // Empty when the job goes to a printer or nowhere (the choice of its file was cancelled).
    const std::string& PdfFile() const { return pdf_; }
    // The PDF file or the printer, for the messages.
    std::string Name() const;
    // After the painter ended: writes the PDF (print_error when it cannot) and names an
    // automatic one as the installed choice says, or opens it.
    void Finish();

private:
    QPrinter& printer_;
    std::unique_ptr<QBuffer> discarded_;  // before the output that writes into it
    std::unique_ptr<tpdfoutput> output_;
    std::string pdf_;
    bool automatic_ = false;
};

}  // namespace print
