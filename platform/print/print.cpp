/*
 * Runs print jobs on one shared printer and decides for each where its page goes. A job builds a
 * tdestination, which picks the target and prepares either a PDF in memory or the printer, then
 * paints on its Device and calls Finish once the painter has ended. The PDF name, the choice
 * functions and the printer are process-wide state read when a job starts, so they must be set
 * before it.
 */
#include "platform/print/print.h"

#include <memory>

#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "platform/print/destination.h"
#include "platform/print/pdfchoice.h"
#include "platform/shell/shell.h"

namespace print {

namespace {

std::string& PdfName()
{
    static std::string name;
    return name;
}

std::string& LastPdf()
{
    static std::string name;
    return name;
}

std::string Utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

// The first free "<program> print <n>.pdf" in the documents folder.
QString AutomaticPdfName()
{
    // The lowest free number wins: with 1 and 3 present the result is 2. Nothing is created here,
    // so the same name comes back until a file of that name exists.
    const QDir dir(QString::fromStdString(shell::OutputDocumentsFolder()));
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty()) program = "output";
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(QString("%1 print %2.pdf").arg(program).arg(n));
        if (!QFileInfo::exists(path)) return path;
    }
}

// One page painted straight on the destination.
class tjob {
public:
    tjob() : destination_(Printer(), std::string())
    {
        if (!painter_.begin(&destination_.Device()))
            throw print_error("The printer could not be started: " + destination_.Name());
    }
    QPainter& Painter() { return painter_; }
    // Finishes the page; the PDF of a job left without End (an error while drawing) is not
    // written.
    void End()
    {
        // Ending the painter completes the PDF in the buffer, which Finish then reads; the other
        // way round the file would be incomplete.
        painter_.end();
        destination_.Finish();
    }

private:
    // Declared before the painter, so it is destroyed after it: when drawing throws, the painter
    // still ends on a living device.
    tdestination destination_;
    QPainter painter_;
};

}  // namespace

tdestination::tdestination(QPrinter& printer, const std::string& title) : printer_(printer)
{
    QString pdf;
    // The file the user chose in the set-up dialog ("Print to file") stays the printer's target
    // for every job until the user chooses again.
    const QString chosen =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    // The order is the rule: a name from SetPdfFileName beats the file of the set-up dialog, and
    // the automatic name comes last.
    if (!PdfName().empty()) {
        pdf = QString::fromStdString(PdfName());
    } else if (!chosen.isEmpty()) {
        pdf = chosen;
    } else if (!(HasSystemPrinter() && printer.outputFormat() == QPrinter::NativeFormat &&
                 !printer.printerName().isEmpty())) {
        pdf = AutomaticPdfName();
        automatic_ = true;
        if (PdfChoice().choose) {
            pdf = QString::fromStdString(PdfChoice().choose(Utf8(pdf)));
            if (pdf.isEmpty()) {
                // Cancelled: the job is drawn into memory and thrown away.
                printer.setDocName(QString::fromStdString(title));
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(QString());
                discarded_ = std::make_unique<QBuffer>();
                discarded_->open(QIODevice::WriteOnly);
                output_ = std::make_unique<tpdfoutput>(*discarded_, printer);
                // pdf_ stays empty too, so neither LastPdfFile nor PdfFile names a file for a
                // cancelled job.
                LastPdf().clear();
                return;
            }
        }
    }
    printer.setDocName(QString::fromStdString(title));
    if (pdf.isEmpty()) {
        // An empty file name ends printing to a file, so the job reaches the printer itself.
        printer.setOutputFileName(QString());
    } else {
        // The printer keeps the page set-up; the PDF itself is written by tpdfoutput (nothing
        // paints on the printer itself while it does).
        printer.setOutputFormat(QPrinter::PdfFormat);
        // An automatic name is not put on the printer (chosen is empty then), or the next job
        // would take it for the user's own choice.
        printer.setOutputFileName(PdfName().empty() ? chosen : QString());
        pdf_ = Utf8(pdf);
        output_ = std::make_unique<tpdfoutput>(pdf_, printer);
    }
    LastPdf() = pdf_;
}

// Leaves LastPdfFile as it was, and automatic_ stays false, so Finish neither tells nor opens
// anything.
tdestination::tdestination(QPrinter& printer, const std::string& title, tgiven) : printer_(printer)
{
    printer.setDocName(QString::fromStdString(title));
    if (PrintsToPdfFile(printer)) {
        pdf_ = Utf8(printer.outputFileName());
        output_ = std::make_unique<tpdfoutput>(pdf_, printer);
    }
}

tdestination::~tdestination() = default;

QPagedPaintDevice& tdestination::Device()
{
    if (output_) return output_->Writer();
    return printer_;
}

std::string tdestination::Name() const
{
    return pdf_.empty() ? Utf8(printer_.printerName()) : pdf_;
}

void tdestination::Finish()
{
    // Without an output the painter drew on the printer itself, and nothing is left to write.
    if (!output_) return;
    output_->Finish();
    // Reached only after a successful write, since a failure throws above. A cancelled job is
    // automatic as well, hence the second test.
    if (!automatic_ || discarded_) return;
    if (PdfChoice().told)
        PdfChoice().told(pdf_);
    else
        shell::OpenDocument(pdf_);
}

QPrinter& Printer()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!HasSystemPrinter()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            // Page coordinates follow this resolution: at 600 dots per inch, two inches are 1200
            // pixels.
            printer->setResolution(600);
        }
    }
    return *printer;
}

bool HasSystemPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

namespace {
// Only an answer for callers: the jobs here do not read it.
bool& Offered()
{
    static bool on = true;
    return on;
}
}  // namespace

bool OffersPrinter()
{
    return Offered();
}

void SetOffersPrinter(bool on)
{
    Offered() = on;
}

// Takes effect with the next tdestination; a job already begun keeps its target. An empty path
// clears the name.
void SetPdfFileName(const std::string& path)
{
    PdfName() = path;
}

const std::string& PdfFileName()
{
    return PdfName();
}

const std::string& LastPdfFile()
{
    return LastPdf();
}

namespace {

tpdfchoice& Choice()
{
    static tpdfchoice choice;
    return choice;
}

}  // namespace

// Either function may be left empty, as each is tested before its call: without choose the
// proposed file is used, without told it is opened.
void SetPdfChoice(tpdfchoice choice)
{
    Choice() = std::move(choice);
}

const tpdfchoice& PdfChoice()
{
    return Choice();
}

std::string ProposedPdfName()
{
    return Utf8(AutomaticPdfName());
}

// Measured afresh at each call, so read it again after a change of orientation or printer.
int PageWidth()
{
    return Printer().width();
}

int PageHeight()
{
    return Printer().height();
}

int DpiX()
{
    return Printer().logicalDpiX();
}

int DpiY()
{
    return Printer().logicalDpiY();
}

torientation Orientation()
{
    return Printer().pageLayout().orientation() == QPageLayout::Landscape ? torientation::Landscape
                                                                         : torientation::Portrait;
}

void SetOrientation(torientation orientation)
{
    Printer().setPageOrientation(orientation == torientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
}

void PrintPicture(const QImage& picture, const QRect& target, bool frame)
{
    tjob job;
    QPainter& p = job.Painter();
    if (frame) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // The frame lies just outside the picture: for a target 200 wide at x = 100 the picture
        // covers 100 to 299, the frame's lines fall on 99 and 300.
        p.drawRect(target.adjusted(-1, -1, 0, 0));
    }
    if (!picture.isNull()) p.drawImage(target, picture);
    job.End();
}

QRect ScaledToPage(QSize picture, QSize page)
{
    // An empty size has no proportions to keep, so the whole page is returned.
    if (picture.isEmpty() || page.isEmpty()) return QRect(QPoint(0, 0), page);
    // A 400 x 300 picture on a 1000 x 1500 page becomes 1000 x 750, placed at (0, 375).
    const QSize fit = picture.scaled(page, Qt::KeepAspectRatio);
    return QRect((page.width() - fit.width()) / 2, (page.height() - fit.height()) / 2, fit.width(), fit.height());
}

void PrintPictureScaledToPage(const QImage& picture)
{
    // The job comes before the measuring, because its destination may switch the printer's output
    // format and with it the printable area.
    tjob job;
    job.Painter().drawImage(ScaledToPage(picture.size(), QSize(PageWidth(), PageHeight())), picture);
    job.End();
}

bool PrintsToPdfFile(const QPrinter& printer)
{
    // A preview paints on its own engine while the printer keeps its format and file name.
    const QPaintEngine* engine = printer.paintEngine();
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() && engine &&
           engine->type() == QPaintEngine::Pdf;
}

bool ShowPrinterSetupDialog(QWidget* parent)
{
    // The dialog works on the shared printer itself, so a file chosen there is found by the next
    // job's tdestination.
    QPrintDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QObject::tr("Printer setup"));
    // The set-up only chooses the printer: its confirming button says so instead of "Print".
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QObject::tr("OK"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace print
