// Printing with page set-up and print preview, PDF where no printer is, and the ruler.
#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QScrollBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "platform/print/destination.h"
#include "platform/print/print.h"
#include <QPrinterInfo>
#include <QTextBlock>

#include "platform/print/pdfchoice.h"
#include "platform/print/pdfoutput.h"
#include "platform/richtext/native.h"
#include "platform/richtext/ui/richtextui.h"

namespace richtext::ui {

// Paints a document page by page on a printer or into a PDF, and lets the user drag paragraph
// indents on a ruler. The print and export functions all end in PaintPages, which lays out a
// clone; the PDF ones go through PaintPdf, which finishes the output only after painting. The
// editor's dialogs first bring the live controls' states into the document, and turn failures into
// message boxes. The ruler keeps nothing but the number of the dragged mark between press and
// release, and takes its geometry afresh from the editor each time.
bool HavePrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

namespace {

// The pages from..to (0: to the end) of the document on a device with pages: a printer, or a
// PDF drawn in memory.
void PaintPages(const Document& doc, QPagedPaintDevice& device, int fromPage, int toPage, const CellPainter& cells)
{
    QPainter p;
    if (!p.begin(&device))
        throw print::print_error("The printer could not be started");
    // The copy is laid out on the printer's pages; the view keeps its own layout.
    std::unique_ptr<Document> copy = Clone(doc);
    const int resolution = device.logicalDpiY();
    QRectF paper = device.pageLayout().paintRectPixels(resolution);
    // Layout runs at 96 units to the inch and the painter scales it up. At 1200 dpi the scale is
    // 12.5, so a printable width of 9600 device pixels is laid out as 768 units.
    double scale = resolution / 96.0;
    QSizeF page(paper.width() / scale, paper.height() / scale);
    copy->setPageSize(page);
    // The paint rectangle already leaves out the paper's margins; a document margin would be added
    // on top of them.
    copy->setDocumentMargin(0);
    // Runs once the page size is known and before the pages are counted, so that the count is of
    // the final layout.
    KeepTablesOnPages(*copy);
    int pages = copy->pageCount();
    // Page numbers start at 1, and 0 leaves that end open. For a document of 5 pages, 2 to 9
    // paints pages 2 to 5.
    int from = fromPage > 0 ? fromPage : 1;
    int to = toPage > 0 ? std::min(toPage, pages) : pages;
    QPalette pal;
    pal.setColor(QPalette::Text, Qt::black);
    for (int i = from; i <= to; ++i) {
        // Starting the painter has already opened the first page, so a new one is needed only
        // between pages.
        if (i > from)
            device.newPage();
        p.save();
        p.scale(scale, scale);
        // The clone is one tall strip cut into page-high bands. With a height of 1000, page 3 is
        // the band from 2000 to 3000, moved up by 2000 to the top of the sheet.
        QRectF clip(0, (i - 1) * page.height(), page.width(), page.height());
        p.translate(0, -clip.top());
        p.setClipRect(clip);
        if (copy->Background().isValid())
            p.fillRect(clip, copy->Background());
        PaintDocument(p, *copy, clip, cells, false, pal);
        p.restore();
    }
    p.end();
}

void PaintPdf(const Document& doc, print::tpdfoutput& pdf, int fromPage, int toPage, const CellPainter& cells)
{
    PaintPages(doc, pdf.Writer(), fromPage, toPage, cells);
    // Not reached when painting throws, so a broken-off run is never finished as a whole file.
    pdf.Finish();
}

// A PDF printer with the document's page set-up on the paper given (the printer's default where
// none is).
std::unique_ptr<QPrinter> PdfSetup(const Document& doc, const QPageSize& paper)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    if (paper.isValid())
        printer->setPageSize(paper);
    const auto& pg = doc.PageSetup();
    // Millimetres here match what PageSetupDialog stores, so margins set there come back unchanged
    // in a PDF.
    printer->setPageMargins(QMarginsF(pg.left, pg.top, pg.right, pg.bottom), QPageLayout::Millimeter);
    printer->setPageOrientation(pg.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return printer;
}

}  // namespace

void PrintDocument(const Document& doc, QPrinter* printer, const CellPainter& cells)
{
    if (print::PrintsToPdfFile(*printer)) {
        // The printer only supplies the file name and the page set-up here; the painting goes to
        // the PDF output.
        print::tpdfoutput pdf(printer->outputFileName().toStdString(), *printer);
        PaintPdf(doc, pdf, printer->fromPage(), printer->toPage(), cells);
        return;
    }
    PaintPages(doc, *printer, printer->fromPage(), printer->toPage(), cells);
}

void PrintDocumentJob(const Document& doc, const std::string& title, const CellPainter& cells)
{
    print::tdestination job(print::Printer(), title);
    PaintPages(doc, job.Device(), 0, 0, cells);
    job.Finish();
}

void ExportPdf(const Document& doc, const QString& path, const CellPainter& cells, const QPageSize& paper)
{
    print::tpdfoutput pdf(path.toStdString(), *PdfSetup(doc, paper));
    PaintPdf(doc, pdf, 0, 0, cells);
}

void ExportPdf(const Document& doc, QIODevice& device, const CellPainter& cells)
{
    print::tpdfoutput pdf(device, *PdfSetup(doc, QPageSize()));
    PaintPdf(doc, pdf, 0, 0, cells);
}

void Editor::PageSetupDialog()
{
    QPrinter* pr = Printer();
    QPageSetupDialog d(pr, this);
    if (d.exec() != QDialog::Accepted)
        return;
    QMarginsF m = pr->pageLayout().margins(QPageLayout::Millimeter);
    auto& pg = Doc()->PageSetup();
    pg.left = m.left();
    pg.top = m.top();
    pg.right = m.right();
    pg.bottom = m.bottom();
    pg.landscape = pr->pageLayout().orientation() == QPageLayout::Landscape;
    // The page set-up is written straight into its fields, not by a text edit, so the document is
    // marked as changed by hand.
    Doc()->setModified(true);
}

void Editor::PrintDialog()
{
    if (!MayPrint()) return;
    // Pages are painted from the document, not from the widgets, so what the user typed or ticked
    // must be written back first.
    SyncControls();
    if (!HavePrinter()) {
        // No printer on this machine: the document goes to a PDF file instead, asked and named as
        // every print of the program does.
        const print::tpdfchoice& choice = print::PdfChoice();
        // A chooser set by the program takes the place of the file dialog; an empty name from
        // either one cancels.
        QString f = choice.choose ? QString::fromStdString(choice.choose(print::ProposedPdfName()))
                                  : QFileDialog::getSaveFileName(this, "Print to PDF", QString(), "PDF (*.pdf)");
        if (f.isEmpty()) return;
        // "a.PDF" stays as it is, while "a" becomes "a.pdf".
        if (!f.endsWith(".pdf", Qt::CaseInsensitive)) f += ".pdf";
        QString error;
        if (!ExportPdf(f, &error))
            QMessageBox::warning(this, "Print to PDF", error);
        else if (choice.told)
            choice.told(f.toStdString());
        return;
    }
    // The dialog and Print share one printer object, which is how the chosen page range reaches
    // PrintDocument.
    QPrintDialog d(Printer(), this);
    if (d.exec() == QDialog::Accepted)
        Print(Printer());
}

bool Editor::Print(QPrinter* printer)
{
    try {
        PrintDocument(*Doc(), printer, Painter());
        return true;
    } catch (const std::exception& e) {
        QMessageBox::warning(this, "Print", QString::fromUtf8(e.what()));
        return false;
    }
}

void Editor::PrintPreview()
{
    if (!MayPrint()) return;
    SyncControls();
    QPrintPreviewDialog d(Printer(), this);
    // The preview may ask for the pages again, for instance after a change of paper or
    // orientation; each request lays out a new clone. Print catches exceptions, so none passes
    // through Qt's signal call.
    connect(&d, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Print(p); });
    d.exec();
}

// ---------------------------------------------------------------- ruler
Ruler::Ruler(Editor* editor, QWidget* parent) : QWidget(parent), ed_(editor)
{
    setMinimumHeight(24);
    // The marks follow the caret's paragraph, and the scale's origin moves with horizontal
    // scrolling.
    connect(editor, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void Ruler::SetMargins(double leftMm, double rightMm)
{
    auto& pg = ed_->Doc()->PageSetup();
    pg.left = leftMm;
    pg.right = rightMm;
    update();
}

double Ruler::x0() const
{
    // Where the document's text starts, in the ruler's coordinates.
    QPoint vp = ed_->viewport()->mapTo(const_cast<Ruler*>(this)->window(), QPoint(0, 0));
    QPoint me = mapTo(const_cast<Ruler*>(this)->window(), QPoint(0, 0));
    // A viewport 30 pixels to the right of the ruler, a document margin of 4 and a scroll of 10
    // put the origin at 24.
    return vp.x() - me.x() + ed_->Doc()->documentMargin() - ed_->horizontalScrollBar()->value();
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    double x = x0();
    double width = ed_->viewport()->width() - 2 * ed_->Doc()->documentMargin();
    p.fillRect(QRectF(x, 4, width, height() - 8), Qt::white);
    p.setPen(Qt::black);
    const double pxPerCm = 96.0 / 2.54;
    QFont f = font();
    f.setPointSize(7);
    p.setFont(f);
    for (int mm = 0; mm * pxPerCm / 10 < width; ++mm) {
        double px = x + mm * pxPerCm / 10;
        // Ticks are longest at whole centimetres, middling at halves and short at millimetres; mm
        // 20 gets a long tick and the label 2.
        int len = mm % 10 == 0 ? 6 : mm % 5 == 0 ? 4 : 2;
        p.drawLine(QPointF(px, height() - 4), QPointF(px, height() - 4 - len));
        if (mm % 10 == 0 && mm > 0)
            p.drawText(QPointF(px - 3, 12), QString::number(mm / 10));
    }
    QTextBlockFormat b = ed_->textCursor().blockFormat();
    auto tri = [&](double px, bool up) {
        QPolygonF t;
        double y = up ? height() - 1 : 1;
        double d = up ? -6 : 6;
        t << QPointF(px - 4, y) << QPointF(px + 4, y) << QPointF(px, y + d);
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawPolygon(t);
    };
    // The first-line indent is relative to the left margin: margin 40 and indent -20 put this mark
    // at 20.
    tri(x + b.leftMargin() + b.textIndent(), false);
    tri(x + b.leftMargin(), true);
    tri(x + width - b.rightMargin(), true);
}

void Ruler::mousePressEvent(QMouseEvent* e)
{
    QTextBlockFormat b = ed_->textCursor().blockFormat();
    double x = x0();
    double width = ed_->viewport()->width() - 2 * ed_->Doc()->documentMargin();
    double px = e->position().x();
    // The left and first-line marks share an x when the indent is 0; the half of the ruler pressed
    // tells them apart.
    bool top = e->position().y() < height() / 2;
    if (top && std::abs(px - (x + b.leftMargin() + b.textIndent())) < 6)
        drag_ = 2;
    else if (!top && std::abs(px - (x + b.leftMargin())) < 6)
        drag_ = 1;
    else if (!top && std::abs(px - (x + width - b.rightMargin())) < 6)
        drag_ = 3;
    else
        drag_ = 0;
}

void Ruler::mouseMoveEvent(QMouseEvent* e)
{
    if (!drag_)
        return;
    update();
    (void)e;
}

void Ruler::mouseReleaseEvent(QMouseEvent* e)
{
    if (!drag_)
        return;
    QTextBlockFormat b = ed_->textCursor().blockFormat();
    double x = x0();
    double width = ed_->viewport()->width() - 2 * ed_->Doc()->documentMargin();
    double px = e->position().x() - x;
    double left = b.leftMargin(), first = b.textIndent(), right = b.rightMargin();
    if (drag_ == 1) {
        // Moving the left margin leaves the first line where it stands. With left 40 and first 20,
        // a drag to 50 keeps 60 and makes first 10.
        double keep = left + first;
        left = std::clamp(px, 0.0, width);
        first = keep - left;
    } else if (drag_ == 2) {
        // A drop to the left of the left margin gives a negative value, a hanging indent.
        first = std::clamp(px, 0.0, width) - left;
    } else {
        // Measured from the right edge: with width 600, a drop at 550 gives a margin of 50.
        right = std::clamp(width - px, 0.0, width);
    }
    drag_ = 0;
    ed_->ApplyIndents(left, first, right);
    update();
}

}  // namespace richtext::ui
