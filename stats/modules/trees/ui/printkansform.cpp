/*
 * Draws a tree on a printer page and runs the dialog that starts it. The dialog knows its tree
 * only as a tpagedrawer: printboom opens the job, sets the font and passes the page size and the
 * two check boxes to DrawPrintedPage. Both page classes turn their tree to the printer's canvas
 * for the drawing and then put back its flags and canvas. They differ in measuring: the regular
 * tree is measured on the printer, the free tree on the screen.
 */
#include "stats/modules/trees/ui/printkansform.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/trees/freetree.h"
#include "stats/modules/trees/regulartree.h"
#include "stats/output/abortform.h"

namespace stats {

// Returning before the restoring lines would leave the tree pointing at the printer's canvas,
// which belongs to the job in printboom.
void tregulartreepage::DrawPrintedPage(canvas::tcanvas& printer, int pagewidth, int pageheight, bool texts,
                                       bool numbers)
{
    canvas::tcanvas* keptcanvas = tree_.canvas;
    const bool keptt = tree_.showtexts, keptn = tree_.numbersincells;
    const int32_t keptheight = tree_.textheight;
    tree_.canvas = &printer;
    tree_.pagewidth = pagewidth;
    tree_.pageheight = pageheight;
    tree_.showtexts = texts;
    tree_.numbersincells = numbers;
    // Half the height of a capital in the printer's units: 121 gives 60. It depends on the font
    // already set on the printer's canvas.
    tree_.textheight = printer.TextHeight("H") / 2;
    printer.Pen.Width = 6;
    // The count boxes are measured on the printer's canvas.
    tree_.Rebuild();
    tree_.RecomputeCountColumn();
    tree_.DrawPage();
    tree_.showtexts = keptt;
    tree_.numbersincells = keptn;
    tree_.textheight = keptheight;
    tree_.canvas = keptcanvas;
    // Worked out again now that the screen's canvas is back, because the column still has the
    // printer's widths.
    tree_.RecomputeCountColumn();
}

void tfreetreepage::DrawPrintedPage(canvas::tcanvas& printer, int pagewidth, int pageheight, bool texts,
                                    bool numbers)
{
    const bool keptt = tree_.showtexts, keptp = tree_.showprobabilities;
    // Set before Measure, so that the layout already follows the print choices. numbers governs
    // the probabilities here, where the regular tree uses it for the numbers in its cells.
    tree_.showtexts = texts;
    tree_.showprobabilities = numbers;
    // Placed on the screen's canvas, as shown; only the drawing goes to the printer.
    tree_.Measure();
    canvas::tcanvas* screen = tree_.canvas;
    tree_.canvas = &printer;
    tree_.pagewidth = pagewidth;
    tree_.pageheight = pageheight;
    tree_.DrawPage();
    tree_.canvas = screen;
    tree_.showtexts = keptt;
    tree_.showprobabilities = keptp;
    // Brings the layout back in line with the restored flags.
    tree_.Measure();
}

// Starts from old, so whatever is not set here carries over. The style is built anew: bold and
// italic give fsBold | fsItalic.
canvas::tfont TreeFontFromDialog(const QFont& chosen, const canvas::tfont& old)
{
    canvas::tfont f = old;
    f.Name = codec::FromQString(chosen.family());
    // Qt gives -1 for a font sized in pixels; the old size then stays.
    if (chosen.pointSize() > 0)
        f.Size = chosen.pointSize();
    f.Style = (chosen.bold() ? canvas::fsBold : 0) | (chosen.italic() ? canvas::fsItalic : 0) |
              (chosen.underline() ? canvas::fsUnderline : 0);
    return f;
}

// The caller owns drawer and has to keep it alive for as long as the dialog can print.
Tprintkansform::Tprintkansform(QWidget* parent, tpagedrawer& drawer) : QDialog(parent), drawer_(drawer)
{
    setObjectName(QStringLiteral("Tprintkansform"));
    setWindowTitle(QStringLiteral("Print the probability free tree"));
    auto* main = new QVBoxLayout(this);
    auto* format = new QGroupBox(QStringLiteral("Format"), this);
    format->setObjectName(QStringLiteral("LMDRadioGroup1"));
    auto* fl = new QHBoxLayout(format);
    WholePage = new QRadioButton(QStringLiteral("Whole page"), format);
    WholePage->setObjectName(QStringLiteral("WholePage"));
    HalfPage = new QRadioButton(QStringLiteral("Half a page"), format);
    HalfPage->setObjectName(QStringLiteral("HalfPage"));
    WholePage->setChecked(true);
    fl->addWidget(WholePage);
    fl->addWidget(HalfPage);
    main->addWidget(format);

    auto* row = new QHBoxLayout;
    BitBtn3 = new QPushButton(QStringLiteral("Font"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2 = new QPushButton(QStringLiteral("Setup Printer"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    row->addWidget(BitBtn3);
    row->addWidget(BitBtn2);
    main->addLayout(row);

    LMDCheckBox1 = new QCheckBox(QStringLiteral("Print numbers in cells"), this);
    LMDCheckBox1->setObjectName(QStringLiteral("LMDCheckBox1"));
    LMDCheckBox1->setChecked(true);
    LMDCheckBox2 = new QCheckBox(QStringLiteral("Print text in hand-out"), this);
    LMDCheckBox2->setObjectName(QStringLiteral("LMDCheckBox2"));
    LMDCheckBox2->setChecked(true);
    main->addWidget(LMDCheckBox1);
    main->addWidget(LMDCheckBox2);

    auto* buttons = new QHBoxLayout;
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    buttons->addWidget(HelpBtn);
    buttons->addStretch(1);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(OKBtn);
    main->addLayout(buttons);

    // Separate from the font on the screen: each dialog starts with this one, and a choice made
    // here affects the printing alone.
    PrinterFont.Name = "Arial";
    PrinterFont.Size = 10;

    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        QFontDialog dialog(canvas::ToQFont(PrinterFont, 72), this);
        dialog.setObjectName(QStringLiteral("FontDialog"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        PrinterFont = TreeFontFromDialog(dialog.selectedFont(), PrinterFont);
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { print::ShowPrinterSetupDialog(this); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(PrintTreeHelpContext); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        printboom();
        accept();
    });
}

// True only when the job was drawn and ended. Without permission no job is made, and a print_error
// is reported here before false is returned.
bool Tprintkansform::printboom()
{
    if (!PrintingAllowed())
        return false;
    try {
        print::tprintjob job("Probability tree");
        canvas::tcanvas& c = job.Canvas();
        c.Font = PrinterFont;
        // Half a page halves the width and leaves the height: 4800 by 6800 becomes 2400 by 6800.
        const int width = HalfPage->isChecked() ? job.PageWidth() / 2 : job.PageWidth();
        // A disabled box counts as off, even when it is checked.
        drawer_.DrawPrintedPage(c, width, job.PageHeight(), LMDCheckBox2->isChecked(),
                                LMDCheckBox1->isChecked() && LMDCheckBox1->isEnabled());
        // Inside the try, so that an error on ending the job is reported like one during the
        // drawing.
        job.End();
    } catch (const print::print_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    return true;
}

}  // namespace stats
