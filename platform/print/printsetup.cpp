/*
 * Reads and changes the single printer returned by Printer() and keeps no settings of its own, so
 * a getter also shows what a dialog changed. Paper sizes are translated through one table,
 * searched in both directions. Margins are checked against the paper in force, so set the paper
 * before the margins.
 */
#include "platform/print/printsetup.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/print.h"

namespace print {

namespace {

struct tpapersize {
    tpaper paper;
    QPageSize::PageSizeId id;
};
// A tpaper value without a row here makes SetPaper do nothing.
constexpr tpapersize PaperSizes[] = {
    {tpaper::A4, QPageSize::A4},
    {tpaper::A5, QPageSize::A5},
    {tpaper::Letter, QPageSize::Letter},
    {tpaper::Legal, QPageSize::Legal},
};

}  // namespace

std::vector<std::string> PrinterNames()
{
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    return names;
}

std::string DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName().toStdString();
}

bool SelectPrinter(const std::string& name)
{
    const QString n = QString::fromStdString(name);
    // Checked before the printer is touched, so a refused name leaves format and printer as they
    // were.
    if (name.empty() || !QPrinterInfo::availablePrinterNames().contains(n)) return false;
    QPrinter& p = Printer();
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(n);
    return true;
}

void SelectPdfOutput()
{
    QPrinter& p = Printer();
    p.setOutputFormat(QPrinter::PdfFormat);
}

std::string SelectedPrinterName()
{
    const QPrinter& p = Printer();
    if (p.outputFormat() != QPrinter::NativeFormat) return std::string();
    return p.printerName().toStdString();
}

tpaper Paper()
{
    const QPageSize::PageSizeId id = Printer().pageLayout().pageSize().id();
    for (const tpapersize& s : PaperSizes)
        if (s.id == id) return s.paper;
    // A size outside the table, such as A3, reads as A4.
    return tpaper::A4;
}

void SetPaper(tpaper paper)
{
    for (const tpapersize& s : PaperSizes)
        if (s.paper == paper) Printer().setPageSize(QPageSize(s.id));
}

tmargins Margins()
{
    const QMarginsF m = Printer().pageLayout().margins(QPageLayout::Millimeter);
    return {m.left(), m.top(), m.right(), m.bottom()};
}

bool SetMargins(const tmargins& margins)
{
    if (margins.left < 0 || margins.top < 0 || margins.right < 0 || margins.bottom < 0) return false;
    // Something must be left to print on.
    const QSizeF paper = Printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
    // Equality is refused too, since it leaves no width or height: on upright A4, 150 + 150 = 300
    // mm against 210 mm fails.
    if (margins.left + margins.right >= paper.width() || margins.top + margins.bottom >= paper.height()) return false;
    return Printer().setPageMargins(QMarginsF(margins.left, margins.top, margins.right, margins.bottom),
                                    QPageLayout::Millimeter);
}

bool ShowPageSetupDialog(QWidget* parent)
{
    // The dialog edits the shared printer itself, so nothing is copied back after it closes.
    QPageSetupDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QObject::tr("Page setup"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace print
