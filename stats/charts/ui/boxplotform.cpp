/*
 * Shows box plots of one or more variables, or of one variable per group, in a scrollable picture.
 * The plot member holds the settings and results: maakuitvoer has it calculate from the data set,
 * prepareform copies the controls into it and sizes the bitmap, and drawboxplot paints that bitmap
 * when PaintBox1 asks for its image. A change of data or variable therefore goes through
 * refreshcalculations, while a change of appearance needs just prepareform and Repaint. The output
 * buttons use the same bitmap.
 */
#include "stats/charts/ui/boxplotform.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/edition.h"
#include "stats/app/settings.h"
#include "stats/charts/freqtable.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"

namespace stats {

// ------------------------------------------------------------------------------ the window
Tboxplotform::Tboxplotform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("boxplotform");
    // Maximised, as the design has it; restored, the window takes this size.
    resize(900, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
    const tchartframe frame = MakeChartFrame(*this, "Boxplot");
    Histogram1 = frame.Histogram1;
    Horizontaal1 = NamedItem(Histogram1, "Horizontaal1", "Horizontal", true);
    Uitschieters1 = NamedItem(Histogram1, "Uitschieters1", "Outliers", true);
    Titel1 = NamedItem(Histogram1, "Titel1", "Title...");
    Splitsen1 = NamedItem(Histogram1, "Splitsen1", "Divide");
    AddMenuFoot(Histogram1, "Variabele1", "Variable...").Into(Variabele1, Buttonszichtbaar1, Sluiten1);

    QHBoxLayout* body = frame.body;
    ScrollBox1 = WhiteScrollBox(*this);
    // The picture box gets its image through this callback, which draws afresh on white each time.
    // When drawboxplot returns false, as it does during closing, the result is an empty image.
    PaintBox1 = new tpicturebox(
        "PaintBox1", [this] { return drawboxplot(canvas::clWhite) ? ChartBitmap().Image() : QImage(); }, true,
        ScrollBox1);
    ScrollBox1->setWidget(PaintBox1);
    body->addWidget(ScrollBox1, 1);

    QVBoxLayout* side = AddButtonPanel(*this, body, Panel1);
    Button1 = NamedButton(Panel1, "Button1", "Variable");
    Button4 = NamedButton(Panel1, "Button4", "Title");
    Button5 = NamedButton(Panel1, "Button5", "Divide");
    for (QPushButton* b : {Button1, Button4, Button5}) side->addWidget(b);
    GroupBox1 = new QGroupBox("Boxplot", Panel1);
    GroupBox1->setObjectName("GroupBox1");
    auto* group = new QVBoxLayout(GroupBox1);
    CheckBox1 = new QCheckBox("Outliers", GroupBox1);
    CheckBox1->setObjectName("CheckBox1");
    RadioButton1 = new QRadioButton("Horizontal", GroupBox1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("Vertical", GroupBox1);
    RadioButton2->setObjectName("RadioButton2");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, RadioButton1, RadioButton2}) group->addWidget(w);
    // The older edition's form has no median interval.
    if (Edition().medianinterval) {
        LMDCheckBox2 = new QCheckBox("Betrouwb. Int\nMediaan", GroupBox1);
        LMDCheckBox2->setObjectName("LMDCheckBox2");
        group->addWidget(LMDCheckBox2);
        // The handler of the radio buttons serves here too: it prepares and repaints, and
        // prepareform picks up the state of this box.
        connect(LMDCheckBox2, &QCheckBox::toggled, this, &Tboxplotform::RadioButton1Click);
    }
    side->addWidget(GroupBox1);
    side->addStretch(1);
    AddPanelFoot(Panel1, side, "BitBtn2").Into(editorbutton, BitBtn4, BitBtn2, helpbtn, okbtn);

    OnCommand(Button1, Variabele1, this, [this] { Button1Click(); });
    OnCommand(Button4, Titel1, this, [this] { Button4Click(); });
    OnCommand(Button5, Splitsen1, this, [this] { Button5Click(); });
    // The handlers hang on clicked and not on toggled, so a setChecked or toggle from code does
    // not run them. Code that changes these controls has to call the handler or prepareform
    // itself.
    connect(CheckBox1, &QCheckBox::clicked, this, &Tboxplotform::CheckBox1Click);
    connect(Uitschieters1, &QAction::triggered, this, &Tboxplotform::Uitschieters1Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &Tboxplotform::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &Tboxplotform::RadioButton1Click);
    connect(Horizontaal1, &QAction::triggered, this, &Tboxplotform::Horizontaal1Click);
    connect(Buttonszichtbaar1, &QAction::triggered, this, &Tboxplotform::Buttonszichtbaar1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tboxplotform::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tboxplotform::BitBtn2Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tboxplotform::helpbtnClick);
    OnCommand(okbtn, Sluiten1, this, [this] { close(); });
    Horizontaal1->setChecked(true);
}

Tboxplotform::~Tboxplotform() = default;

bool Tboxplotform::Divided() const { return CurrentDataSet && DivisionGroupings(*CurrentDataSet) > 0; }

void Tboxplotform::maakuitvoer()
{
    // Without a data set the plot keeps the results it had.
    if (!CurrentDataSet) return;
    // Divided, a variable chosen before the division goes on being shown per group.
    if (Divided() && !plot.Variable && !plot.ChosenVariables.empty()) plot.Variable = plot.ChosenVariables.back();
    plot.maakuitvoer(*CurrentDataSet);
}

void Tboxplotform::prepareform()
{
    if (Closing) return;
    prepareeditorbuttons(editorbutton);
    Panel1->setVisible(Buttonszichtbaar1->isChecked());
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Boxplot ", CurrentDataSet.get())));
    Button5->setVisible(plot.ChosenVariables.size() < 2);
    // A profile without the choice draws horizontally and without outliers, whatever the
    // controls held before.
    const tinstelobject& profile = ActiveProfile();
    // With selbol_verticaal off the second operand is true, so the plot is horizontal even if
    // RadioButton2 is still checked.
    plot.Horizontal = RadioButton1->isChecked() || !profile.selbol_verticaal;
    plot.Outliers = CheckBox1->isChecked() && profile.selbol_boxplot_uitschieters;
    // LMDCheckBox2 is created only for editions with a median interval, hence the test of the
    // pointer first.
    plot.MedianInterval = LMDCheckBox2 && LMDCheckBox2->isChecked();
    canvas::tbitmap& b = ChartBitmap();
    // The plot sets the bitmap's size from the room in the scroll box. PaintBox1 then takes over
    // that size, so the scroll box can scroll when the plot is larger than the window.
    plot.prepareform(b, ScrollBox1->width(), ScrollBox1->height());
    PaintBox1->resize(b.Width(), b.Height());
}

// Runs prepareform first, so that the bitmap's size and the settings are current at the moment of
// drawing. When the size has not changed, the resize of PaintBox1 in there does nothing.
bool Tboxplotform::drawboxplot(canvas::TColor colour)
{
    if (Closing) return false;
    prepareform();
    return plot.drawboxplot(ChartBitmap(), colour, ScrollBox1->width(), ScrollBox1->height());
}

// update() merely schedules a paint, so several calls in a row lead to one redraw.
void Tboxplotform::Repaint() { PaintBox1->update(); }

void Tboxplotform::refreshcalculations()
{
    maakuitvoer();
    prepareform();
    Repaint();
}

// Fits the controls to the profile and the division. The boxes and buttons are corrected first and
// the menu marks copied from them afterwards; none of this runs the click handlers, so the closing
// prepareform does the work once.
void Tboxplotform::FormActivate()
{
    const tinstelobject& profile = ActiveProfile();
    Button1->setText(Divided() ? "Variable" : "Variables");
    Variabele1->setText(Button1->text() + "...");
    const bool outliers = profile.selbol_boxplot_uitschieters, vertical = profile.selbol_verticaal;
    if (!outliers) CheckBox1->setChecked(false);
    if (!vertical) RadioButton1->setChecked(true);
    CheckBox1->setVisible(outliers);
    Uitschieters1->setVisible(outliers);
    RadioButton1->setVisible(vertical);
    RadioButton2->setVisible(vertical);
    Horizontaal1->setVisible(vertical);
    GroupBox1->setVisible(outliers || vertical);
    Horizontaal1->setChecked(RadioButton1->isChecked());
    Uitschieters1->setChecked(CheckBox1->isChecked());
    prepareform();
}

void Tboxplotform::FormShow()
{
    TshoweditForm::FormShow();
    FormActivate();
}

// The bitmap depends on the size of the scroll box and has to follow each resize. Qt holds back
// the resize event of a window that is not yet shown, so the resize in the constructor does not
// arrive here before the controls exist.
void Tboxplotform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    prepareform();
}

void Tboxplotform::Button1Click()
{
    if (!CurrentDataSet) return;
    std::vector<tvariabele*> chosen;
    if (Divided()) {
        tvariabele* v = ChooseChartVariable(*this, "Boxplot", HelpContext, 19, 0, false);
        if (!v) return;
        chosen = {v};
    } else if (!ChooseChartVariables(*this, "Boxplot", HelpContext, plot.ChosenVariables, chosen)) {
        return;
    }
    plot.ChosenVariables.assign(chosen.begin(), chosen.end());
    // The last variable chosen is the one shown per group after a later division.
    plot.Variable = chosen.back();
    refreshcalculations();
}

void Tboxplotform::Button4Click()
{
    if (!AskChartTitle(*this, "Give the title for the boxplot", plot.Title)) return;
    // A title changes the layout but not the figures, so no recalculation is needed.
    prepareform();
    Repaint();
}

void Tboxplotform::Button5Click()
{
    if (!DivideFromChart(*this)) return;
    // The division undone: back to the one variable.
    if (!Divided() && plot.Variable) plot.ChosenVariables = {plot.Variable};
    // Comes after the division has changed, because the captions "Variable" and "Variables" depend
    // on Divided().
    FormActivate();
    refreshcalculations();
}

void Tboxplotform::CheckBox1Click()
{
    Uitschieters1->setChecked(CheckBox1->isChecked());
    prepareform();
    Repaint();
}

void Tboxplotform::Uitschieters1Click()
{
    // toggle() does not emit clicked, so the handler is called directly; it also sets the item's
    // mark from the box.
    CheckBox1->toggle();
    CheckBox1Click();
}

void Tboxplotform::RadioButton1Click()
{
    Horizontaal1->setChecked(RadioButton1->isChecked());
    prepareform();
    Repaint();
}

void Tboxplotform::Horizontaal1Click()
{
    // The other button is checked instead of this one being unchecked: Qt does not let the checked
    // button of an exclusive pair be switched off by itself.
    if (RadioButton1->isChecked()) RadioButton2->setChecked(true);
    else RadioButton1->setChecked(true);
    RadioButton1Click();
}

void Tboxplotform::Buttonszichtbaar1Click()
{
    // The item checks itself; the panel follows.
    prepareform();
}

void Tboxplotform::BitBtn4Click()
{
    // Hands over the bitmap as it stands; nothing is drawn again here.
    ShowChartPicture(*this, ChartBitmap().Image());
}

void Tboxplotform::BitBtn2Click() { woordForm().plaatjenaarword(ChartBitmap().Image()); }

void Tboxplotform::helpbtnClick() { ShowHelpTopic(HelpContext); }

void Tboxplotform::FormClose()
{
    // Set before anything else, so that a resize or paint arriving during the close turns back at
    // the start of prepareform and drawboxplot.
    Closing = true;
    ReportPaneClosed(DockPanel, 4);
    TshoweditForm::FormClose();
}

}  // namespace stats
