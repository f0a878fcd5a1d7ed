#include "platform/print/print.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
    const QDir dir(QString::fromStdString(shell::SpecialFolder(shell::tfolder::Documents)));
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty()) program = "output";
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(QString("%1 print %2.pdf").arg(program).arg(n));
        if (!QFileInfo::exists(path)) return path;
    }
}

// Points the printer at its target for one job; returns whether the job goes to an automatic
// PDF file.
bool ChooseTarget(QPrinter& printer)
{
    if (!PdfName().empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(PdfName()));
        return false;
    }
    if (HasSystemPrinter() && printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
        printer.setOutputFileName(QString());
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(AutomaticPdfName());
    return true;
}

class tjob {
public:
    tjob()
    {
        QPrinter& printer = Printer();
        automatic_ = ChooseTarget(printer);
        if (!painter_.begin(&printer))
            throw print_error("The printer could not be started: " + Utf8(printer.outputFileName().isEmpty()
                                                                               ? printer.printerName()
                                                                               : printer.outputFileName()));
        LastPdf() = printer.outputFormat() == QPrinter::PdfFormat ? Utf8(printer.outputFileName()) : std::string();
    }
    ~tjob()
    {
        if (painter_.isActive()) painter_.end();
        if (automatic_ && !LastPdf().empty()) shell::OpenDocument(LastPdf());
    }
    QPainter& Painter() { return painter_; }

private:
    QPainter painter_;
    bool automatic_ = false;
};

}  // namespace

QPrinter& Printer()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!HasSystemPrinter()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setResolution(600);
        }
    }
    return *printer;
}

bool HasSystemPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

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
        p.drawRect(target.adjusted(-1, -1, 0, 0));
    }
    if (!picture.isNull()) p.drawImage(target, picture);
}

QRect ScaledToPage(QSize picture, QSize page)
{
    if (picture.isEmpty() || page.isEmpty()) return QRect(QPoint(0, 0), page);
    const QSize fit = picture.scaled(page, Qt::KeepAspectRatio);
    return QRect((page.width() - fit.width()) / 2, (page.height() - fit.height()) / 2, fit.width(), fit.height());
}

void PrintPictureScaledToPage(const QImage& picture)
{
    tjob job;
    job.Painter().drawImage(ScaledToPage(picture.size(), QSize(PageWidth(), PageHeight())), picture);
}

bool ShowPrinterSetupDialog(QWidget* parent)
{
    QPrintDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QObject::tr("Printer setup"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace print
