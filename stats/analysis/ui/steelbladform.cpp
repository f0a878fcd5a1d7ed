/*
 * Rebuilds the stem-and-leaf window in one direction: maakuitvoer turns the chosen variable into
 * values, plots and tables, and naarcanvas lays those tables out and paints them on the bitmap
 * behind PaintBox1. The handlers for the variable, the division and the side-by-side box change
 * one input and run maakuitvoer again, while a resize runs only naarcanvas. Printer, text and
 * word-processor output work from the same tables, so they give what the last maakuitvoer built.
 */
#include "stats/analysis/ui/steelbladform.h"

#include <algorithm>

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "stats/analysis/contingency.h"
#include "stats/analysis/ui/stemleaftables.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/entryrules.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

tsetup& DataSet() { return ShownDataSet(); }

void UseTableFont(canvas::tcanvas& c) { c.Font = ChartFont(); }

// Space below a table: one line of its own text, or two when it has a title, so a lineheight of 14
// gives 14 or 28. naarcanvas calls it after LayoutOnCanvas, when the table has its measures for
// the current font.
int Gap(const ttabel& t) { return int(t.lineheight) * (t.title.empty() ? 1 : 2); }

}  // namespace

Tsteelbladform::Tsteelbladform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("steelbladform");
    resize(640, 520);
    auto* body = new QHBoxLayout(this);
    ScrollBox1 = MakeDrawingScrollBox(this);
    PaintBox1 = new twhitepicturebox([this] { return Bitmap().Image(); }, ScrollBox1);
    ScrollBox1->setWidget(PaintBox1);
    body->addWidget(ScrollBox1, 1);

    QWidget* panel = nullptr;
    QVBoxLayout* side = AddButtonPanel(*this, body, panel);
    Button1 = NamedButton(panel, "Button1", "Variable");
    Button5 = NamedButton(panel, "Button5", "Divide");
    CheckBox1 = new QCheckBox("Side by side", panel);
    CheckBox1->setObjectName("CheckBox1");
    side->addWidget(Button1);
    side->addWidget(Button5);
    side->addWidget(CheckBox1);
    side->addStretch(1);
    AddPanelFoot(panel, side, "BitBtn2").Into(editorbutton, BitBtn4, BitBtn2, helpbtn, okbtn);

    connect(Button1, &QPushButton::clicked, this, &Tsteelbladform::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &Tsteelbladform::Button5Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tsteelbladform::CheckBox1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tsteelbladform::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tsteelbladform::BitBtn2Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tsteelbladform::helpbtnClick);
    connect(okbtn, &QPushButton::clicked, this, &QDialog::close);

    CentreOnScreen(*this);
    SetCaption();
}

Tsteelbladform::~Tsteelbladform() = default;

void Tsteelbladform::SetCaption()
{
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Stem and leaf plot | ", &DataSet())));
}

void Tsteelbladform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    SetCaption();
}

void Tsteelbladform::maakuitvoer()
{
    common::tbusycursor busy;
    // Everything derived is emptied before the variable is tested, so without a variable the
    // window draws no tables rather than those of an earlier choice.
    tables.clear();
    values.clear();
    plots = tstemleaf{};
    SetCaption();
    if (!variable) {
        CheckBox1->setVisible(false);
        naarcanvas();
        return;
    }
    tsetup& ds = DataSet();
    UpdateVariableSummary(ds, *variable);
    CollectVariableValues(ds, values, *variable);
    plots = BuildStemLeaf(values, *variable, ds, VariableMinimum(*variable), VariableMaximum(*variable));
    const bool offered = SideBySideOffered(plots, ds);
    CheckBox1->setVisible(offered);
    // "Visible" is the box's own state, so a window that is never shown behaves the same.
    sidebyside = offered && CheckBox1->isChecked();
    // StemLeafTables reads the pairing from the flag inside plots, not from sidebyside, so the
    // plots have to be paired before the tables are built.
    if (sidebyside) PairPlots(plots);
    tables = StemLeafTables(plots, variable->name, IsDivided(ds));
    naarcanvas();
}

// Goes over the tables twice. The first pass only measures, so that the bitmap can be fitted to
// the total height and the widest table; the second lays them out again with the drawing pens and
// paints them one below the other.
void Tsteelbladform::naarcanvas()
{
    canvas::tcanvas& c = bitmap_.Canvas();
    const QSize client = ScrollBox1->maximumViewportSize();
    UseTableFont(c);
    int height = 0, width = 0;
    for (ttabel& t : tables) {
        t.thickpen = 2;
        t.thinpen = 1;
        t.LayoutOnCanvas(c);
        height += int(t.totalheight) + Gap(t);
        width = std::max(width, int(t.totalwidth));
    }
    // An empty list has no back(), so the font gives the line height then. Example for the start
    // height below: in a view 500 high with lines of 15, a drawing of 400 is under 500 - 60 = 440
    // and starts at 30, one of 460 starts at (500 - 460) / 2 = 20, and one of 500 or more starts
    // at 0.
    const int lineheight = tables.empty() ? c.TextHeight("Ag") : int(tables.back().lineheight);
    // A short drawing stands two lines below the top, or in the middle where that leaves less.
    if (height >= client.height()) drawy = 0;
    else drawy = height < client.height() - 4 * lineheight ? 2 * lineheight : (client.height() - height) / 2;
    FitBitmapToDrawing(bitmap_, *PaintBox1, *ScrollBox1, client, width, height, drawx);
    // Set again after the fitting, so the drawing pass does not depend on the canvas having kept
    // its font.
    UseTableFont(c);
    int y = drawy;
    for (ttabel& t : tables) {
        t.thickpen = 3;
        t.thinpen = 1;
        t.LayoutOnCanvas(c);
        t.DrawOnCanvas(drawx, y, c);
        y += Gap(t) + int(t.totalheight);
    }
    PaintBox1->update();
}

void Tsteelbladform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    // The view's size decides the start height and the fitting of the bitmap, so the drawing is
    // made again from the existing tables; nothing is recounted.
    naarcanvas();
}

void Tsteelbladform::exportnaarprinter()
{
    PrintWithBusyWindow("Stem and leaf plot",
                        [this](print::tprintjob& job, tbusyprinting&) { PrintTablesDown(job, tables, nullptr); });
    // Back to the screen's pens and layout.
    naarcanvas();
}

void Tsteelbladform::exportbestand()
{
    if (!printselform) return;
    tlinememo& memo = *printselform->Memo1;
    memo.Clear();
    memo.Add(DataSetTitle(DataSet()));
    for (ttabel& t : tables) {
        // MakeTextLines has to run before t.lines is read. The empty line added next parts each
        // table from the title or table above it.
        t.MakeTextLines();
        memo.Add("");
        for (const std::string& line : t.lines) memo.Add(line);
    }
    printselform->doit(true);
}

void Tsteelbladform::exportnaarword()
{
    for (ttabel& t : tables) woordForm().SendTableToWord(t);
}

void Tsteelbladform::Button1Click()
{
    tvariablechoice choice = StemAndLeafChoice();
    tvariabele* chosen = ChooseChartVariable(*this, choice);
    // A null result leaves the variable, the tables and the drawing as they were.
    if (!chosen) return;
    variable = chosen;
    maakuitvoer();
}

void Tsteelbladform::Button5Click()
{
    if (DivideFromChart(*this)) maakuitvoer();
}

void Tsteelbladform::CheckBox1Click() { maakuitvoer(); }

void Tsteelbladform::BitBtn4Click()
{
    if (!printselform) return;
    if (execdialog(*printselform) != QDialog::Accepted) return;
    switch (printselform->ItemIndex()) {
        case 0: exportnaarprinter(); break;
        // Both text items take one route: exportbestand fills the dialog's memo and leaves the
        // rest to its doit.
        case 1:
        case 2: exportbestand(); break;
        case 3: exportnaarword(); break;
        default: break;
    }
}

void Tsteelbladform::BitBtn2Click() { exportnaarword(); }

void Tsteelbladform::helpbtnClick() { ShowHelpTopic(HelpContext); }

tvariablechoice StemAndLeafChoice()
{
    tvariablechoice c;
    c.caption = "Stem and leaf plot";
    c.helpcontext = Tsteelbladform::HelpContext;
    c.mask = 3;
    c.minimumvalues = 5;
    c.accept = StemAndLeafListed;
    c.takeonly = true;
    c.warnwhennone = true;
    return c;
}

void OpenStemAndLeaf(tvariabele& variable)
{
    auto* w = new Tsteelbladform;
    // Only the address is kept, so the variable must outlive the window. It is set before
    // maakuitvoer, which builds no tables without it.
    w->variable = &variable;
    w->maakuitvoer();
    w->prepareform();
    w->ShowModal();
}

}  // namespace stats
