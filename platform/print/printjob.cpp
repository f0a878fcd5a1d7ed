#include "platform/print/printjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/shell/shell.h"

namespace print {

namespace {

// Where a job on the process-wide printer goes, decided the way single pictures decide it: the
// named PDF, the chosen system printer, or else the next free numbered PDF of the documents
// folder (which is then shown to the user, who has no other way to see the output).
struct ttarget {
    QString pdf;
    bool automatic = false;
};

ttarget TargetFor(const QPrinter& printer)
{
    if (!PdfFileName().empty()) return {QString::fromStdString(PdfFileName()), false};
    if (HasSystemPrinter() && printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        return {};
    const QDir dir(QString::fromStdString(shell::SpecialFolder(shell::tfolder::Documents)));
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty()) program = "output";
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(QString("%1 print %2.pdf").arg(program).arg(n));
        if (!QFileInfo::exists(path)) return {path, true};
    }
}

}  // namespace

tprintjob::tprintjob(const std::string& title) : printer_(&print::Printer())
{
    const ttarget target = TargetFor(*printer_);
    if (target.pdf.isEmpty()) {
        printer_->setOutputFileName(QString());
    } else {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(target.pdf);
        pdf_ = target.pdf.toStdString();
        openpdf_ = target.automatic;
    }
    Begin(title);
}

tprintjob::tprintjob(QPrinter& printer, const std::string& title) : printer_(&printer)
{
    Begin(title);
}

void tprintjob::Begin(const std::string& title)
{
    printer_->setDocName(QString::fromStdString(title));
    canvas_ = std::make_unique<canvas::tcanvas>(static_cast<QPaintDevice&>(*printer_));
    // The canvas opens its painter with its first drawing; an empty text cell opens it now, so a
    // printer that cannot start is known before anything is drawn and NewPage always has a page
    // to end.
    canvas_->TextRect(canvas::TRect{0, 0, 0, 0}, 0, 0, "");
    if (!printer_->paintingActive()) {
        canvas_.reset();
        ended_ = true;
        const QString where = printer_->outputFileName().isEmpty() ? printer_->printerName() : printer_->outputFileName();
        throw print_error("The printer could not be started: " + where.toStdString());
    }
}

tprintjob::~tprintjob()
{
    if (!ended_) End();
}

int tprintjob::PageWidth() const
{
    return printer_->width();
}

int tprintjob::PageHeight() const
{
    return printer_->height();
}

int tprintjob::DpiX() const
{
    return printer_->logicalDpiX();
}

int tprintjob::DpiY() const
{
    return printer_->logicalDpiY();
}

void tprintjob::NewPage()
{
    if (ended_ || aborted_) return;
    printer_->newPage();
    ++page_;
}

void tprintjob::End()
{
    if (ended_) return;
    ended_ = true;
    canvas_->Flush();  // ends the painter, which finishes the document
    if (openpdf_ && !aborted_) shell::OpenDocument(pdf_);
}

void tprintjob::Abort()
{
    if (ended_) return;
    aborted_ = true;
    printer_->abort();
    End();
    if (!pdf_.empty()) QFile::remove(QString::fromStdString(pdf_));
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
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* printer) {
        try {
            tprintjob job(*printer, caption.toStdString());
            pages(job);
            job.End();
        } catch (const print_error&) {
            // The preview stays empty; the dialog itself reports nothing more.
        }
    });
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace print
