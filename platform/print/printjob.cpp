#include "platform/print/printjob.h"

#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/print/destination.h"

namespace print {

namespace {
canvas::tfont& SharedPrinterFont()
{
    static canvas::tfont font{.Name = "Monospace", .Size = 8};
    return font;
}
}  // namespace

const canvas::tfont& PrinterFont()
{
    return SharedPrinterFont();
}

void SetPrinterFont(const canvas::tfont& font)
{
    SharedPrinterFont() = font;
}

tprintjob::tprintjob(const std::string& title) : printer_(&print::Printer())
{
    destination_ = std::make_unique<tdestination>(*printer_, title);
    device_ = &destination_->Device();
    pdf_ = destination_->PdfFile();
    Begin(title);
}

tprintjob::tprintjob(QPrinter& printer, const std::string& title) : printer_(&printer)
{
    destination_ = std::make_unique<tdestination>(printer, title, tdestination::tgiven{});
    device_ = &destination_->Device();
    pdf_ = destination_->PdfFile();
    Begin(title);
}

void tprintjob::Begin(const std::string&)
{
    canvas_ = std::make_unique<canvas::tcanvas>(static_cast<QPaintDevice&>(*device_));
    canvas_->Font = PrinterFont();
    // The canvas opens its painter with its first drawing; an empty text cell opens it now, so a
    // printer that cannot start is known before anything is drawn and NewPage always has a page
    // to end.
    canvas_->TextRect(canvas::TRect{0, 0, 0, 0}, 0, 0, "");
    if (!device_->paintingActive()) {
        canvas_.reset();
        ended_ = true;
        throw print_error("The printer could not be started: " + destination_->Name());
    }
}

tprintjob::~tprintjob()
{
    if (ended_) return;
    try {
        End();
    } catch (const print_error&) {
        // Too late to report; End called by the job's owner reports it.
    }
}

int tprintjob::PageWidth() const
{
    return device_->width();
}

int tprintjob::PageHeight() const
{
    return device_->height();
}

int tprintjob::DpiX() const
{
    return device_->logicalDpiX();
}

int tprintjob::DpiY() const
{
    return device_->logicalDpiY();
}

void tprintjob::NewPage()
{
    if (ended_ || aborted_) return;
    device_->newPage();
    ++page_;
}

void tprintjob::End()
{
    if (ended_) return;
    ended_ = true;
    canvas_->Flush();  // ends the painter, which finishes the document
    if (!aborted_) destination_->Finish();
}

void tprintjob::Abort()
{
    if (ended_) return;
    aborted_ = true;
    // A PDF is written only when the job ends whole, so an old file of that name stays as it was.
    if (destination_->PdfFile().empty()) printer_->abort();
    End();
}

void PrintPages(const tpagesource& pages, const std::string& title)
{
    tprintjob job(title);
    pages(job);
    job.End();
}

int CountPages(const tpagesource& pages)
{
    // The same page as the process-wide printer, drawn into a throw-away PDF.
    QTemporaryDir dir;
    QPrinter counter(QPrinter::HighResolution);
    counter.setOutputFormat(QPrinter::PdfFormat);
    counter.setResolution(print::Printer().resolution());
    counter.setPageLayout(print::Printer().pageLayout());
    counter.setOutputFileName(dir.filePath("count.pdf"));
    tprintjob job(counter, "count");
    pages(job);
    job.End();
    return job.PageNumber();
}

bool ShowPrintPreview(QWidget* parent, const tpagesource& pages, const QString& caption)
{
    QPrintPreviewDialog dialog(&print::Printer(), parent);
    dialog.setWindowTitle(caption);
    std::string failed;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* printer) {
        failed.clear();
        try {
            tprintjob job(*printer, caption.toStdString());
            pages(job);
            job.End();
        } catch (const print_error& e) {
            // The preview stays empty; printing from it is reported once the dialog is closed.
            failed = e.what();
        }
    });
    const bool printed = dialog.exec() == QDialog::Accepted;
    if (printed && !failed.empty()) {
        QMessageBox::warning(parent, caption, QString::fromStdString(failed));
        return false;
    }
    return printed;
}

}  // namespace print
