/*
 * Counts one variable over the classes of a grouping and shows the counts as a grid of pie charts.
 * The work has two stages: maakuitvoer counts and builds one chart control per column, then
 * prepareform sizes the strips, places the charts and has EqualPies draw them at common radii.
 * Changes of variable, classes or division run both stages through refreshcalculations, while
 * title, panel and window size need only the layout, and 3D, roundness and labelling act on the
 * existing charts. The check boxes, combo box, Title and Grouping hold the settings, so charts can
 * be thrown away and rebuilt from them.
 */
#include "stats/charts/ui/showtaartform.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "common/frame/windowpicture.h"
#include "platform/chart/chartcontrol.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/charts/piechart.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/statplotform.h"
#include "stats/output/woordform.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/math/entryrules.h"

namespace stats {

namespace {

constexpr int PanelWidthPixels = 170;

// The labelling items; item i > 0 shows the chart layer's mark style i - 1.
const char* const LabelingItems[] = {"None",   "Value",          "Percentage",
                                     "Labels", "Label & Percentage", "Label & Value",
                                     "Legend", "Percentage from Total", "Label & % from Total"};

// Relies on maakuitvoer giving each control its one series before it enters Charts, so index 0
// exists for every chart in that list.
chart::tseries& PieOf(chart::tchartcontrol& c) { return c.Chart().Series(0); }

}  // namespace

// ------------------------------------------------------------------------------ the window
Tshowtaartform::Tshowtaartform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("showtaartform");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    // Maximised, as the design has it; restored, the window takes this size.
    resize(900, 620);
    setWindowState(windowState() | Qt::WindowMaximized);
    const tchartframe frame = MakeChartFrame(*this, "Pie chart");
    Histogram1 = frame.Histogram1;
    d3 = NamedItem(Histogram1, "d3", "3D", true);
    Rond1 = NamedItem(Histogram1, "Rond1", "&Round", true);
    Splitsen1 = NamedItem(Histogram1, "Splitsen1", "Divide");
    Indeling1 = NamedItem(Histogram1, "Indeling1", "Classes...");
    AddMenuFoot(Histogram1, "Variabele1", "Variable...").Into(Variabele1, Buttonszichtbaar1, Sluiten1);

    // The client area is laid out by prepareform, by pixels.
    Client = new QWidget(this);
    Client->setObjectName("Client");
    Client->setAutoFillBackground(true);
    QPalette white = Client->palette();
    white.setColor(QPalette::Window, Qt::white);
    Client->setPalette(white);
    // The filter lets the window see resizes of the client area itself, which is the area
    // prepareform divides up.
    Client->installEventFilter(this);
    frame.body->addWidget(Client, 1);

    // The picture is fetched through a callback, so a paint shows whatever prepareform last drew
    // in TitleStrip. The box stays hidden until prepareform finds both a division and a title.
    PaintBox2 = new tpicturebox("PaintBox2", [this] { return TitleStrip.Image(); }, false, Client);
    PaintBox2->hide();
    PaintBox3 = new tpicturebox(
        "PaintBox3",
        [this] {
            return DrawnPicture(*PaintBox3, [this](canvas::tcanvas& c, int w, int h) {
                if (Grouping() && Grouping()->variable) DrawPieCaption(c, w, h, *Grouping()->variable);
            });
        },
        false, Client);

    Panel1 = new QWidget(Client);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QPalette());
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(4, 4, 4, 4);
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName("Panel2");
    auto* side = new QVBoxLayout(Panel2);
    side->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel("Labeling", Panel2);
    Label1->setObjectName("Label1");
    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* item : LabelingItems) ComboBox1->addItem(item);
    // Item 3 is "Labels", which ApplyMarks turns into mark style 2.
    ComboBox1->setCurrentIndex(3);
    side->addWidget(Label1);
    side->addWidget(ComboBox1);
    Button2 = NamedButton(Panel2, "Button2", "Variable");
    Button5 = NamedButton(Panel2, "Button5", "Divide");
    Button1 = NamedButton(Panel2, "Button1", "Classes");
    Button4 = NamedButton(Panel2, "Button4", "Title");
    for (QPushButton* b : {Button2, Button5, Button1, Button4}) side->addWidget(b);
    CheckBox1 = new QCheckBox("3D", Panel2);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    checkbox2 = new QCheckBox("&Round", Panel2);
    checkbox2->setObjectName("checkbox2");
    checkbox2->setChecked(true);
    side->addWidget(CheckBox1);
    side->addWidget(checkbox2);
    BitBtn1 = NamedButton(Panel2, "BitBtn1", "Dataplot", "Dataplot");
    side->addWidget(BitBtn1);
    AddPanelFoot(Panel2, side, "BitBtn2").Into(editorbutton, BitBtn4, BitBtn2, helpbtn, okbtn);
    panel->addWidget(Panel2);
    // Undivided, the single chart shows its own legend and this box is just filled with the button
    // face colour. Divided, the charts have no legends of their own when there are several, and
    // the classes are explained here once for all pies.
    PaintBox1 = new tpicturebox(
        "PaintBox1",
        [this] {
            return DrawnPicture(*PaintBox1, [this](canvas::tcanvas& c, int w, int h) {
                if (Divided()) return tekenlegenda(c);
                c.Brush = canvas::tbrush{canvas::clBtnFace, canvas::bsSolid};
                c.FillRect(canvas::Rect(0, 0, w, h));
            });
        },
        false, Panel1);
    PaintBox1->setAutoFillBackground(false);
    panel->addWidget(PaintBox1, 1);
    // prepareform reads this width back and takes it off the room for the pies.
    Panel1->setFixedWidth(PanelWidthPixels);

    OnCommand(Button2, Variabele1, this, [this] { Button2Click(); });
    OnCommand(Button1, Indeling1, this, [this] { Button1Click(); });
    OnCommand(Button5, Splitsen1, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, &Tshowtaartform::Button4Click);
    // The check boxes hold the state and the menu items mirror it. The boxes are followed by
    // toggled, which also fires on a change from code, so d3Click and Rond1Click need only toggle
    // a box. The items are followed by triggered, which setChecked does not emit, so mirroring the
    // state back starts no loop.
    connect(CheckBox1, &QCheckBox::toggled, this, &Tshowtaartform::CheckBox1Click);
    connect(checkbox2, &QCheckBox::toggled, this, &Tshowtaartform::checkbox2Click);
    connect(d3, &QAction::triggered, this, &Tshowtaartform::d3Click);
    connect(Rond1, &QAction::triggered, this, &Tshowtaartform::Rond1Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tshowtaartform::ComboBox1Change);
    connect(Buttonszichtbaar1, &QAction::triggered, this, &Tshowtaartform::Buttonszichtbaar1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tshowtaartform::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tshowtaartform::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tshowtaartform::BitBtn2Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tshowtaartform::HelpBtnClick);
    OnCommand(okbtn, Sluiten1, this, [this] { close(); });
    d3->setChecked(true);
    Rond1->setChecked(true);
}

// Closing makes eventFilter ignore resizes of the client area from here on.
Tshowtaartform::~Tshowtaartform() { Closing = true; }

bool Tshowtaartform::Divided() const { return CurrentDataSet && DivisionGroupings(*CurrentDataSet) > 0; }

void Tshowtaartform::SetCaption()
{
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Pie chart | ", CurrentDataSet.get())));
}

// Deleting a control also takes it out of Client's children. The list has to be emptied with it,
// since the other methods walk Charts without checking the pointers.
void Tshowtaartform::FreeCharts()
{
    for (chart::tchartcontrol* c : Charts) delete c;
    Charts.clear();
}

// Appends to Charts and leaves older entries in place, which is why refreshcalculations calls
// FreeCharts first. The columns are cleared before the early return, so without a data set or
// grouping no old counts remain.
void Tshowtaartform::maakuitvoer()
{
    Columns().Clear();
    SetCaption();
    if (!CurrentDataSet || !Grouping()) return;
    tsetup& ds = *CurrentDataSet;
    // This fills the columns and classes that the lines below read, so it has to come before Count
    // and Classes.
    frequency.maakuitvoer(ds);
    const int n = Columns().Count();
    const int classes = frequency.Classes();
    const bool divided = Divided();
    for (int k = 0; k < n; ++k) {
        const tfrekcolumn& column = Columns()[k];
        auto* control = new chart::tchartcontrol(Client);
        control->setObjectName(QString("Chart%1").arg(k + 1));
        // Every change of a pie goes through EqualPies, which draws it; a paint only shows it.
        control->SetAutoRepaint(false);
        chart::tchart& c = control->Chart();
        c.Panel.Color = canvas::clWhite;
        c.Title.Font.Size = 14;
        c.Title.Font.Color = canvas::clBlack;
        // With several pies each legend would repeat the same classes and take room from its pie,
        // so a legend is shown only beside a single one.
        c.Legend.Visible = n == 1;
        c.View3D = CheckBox1->isChecked();
        c.AllowZoom = false;
        c.AllowPanning = chart::tpanning::None;
        if (divided) c.Title.Text = {frequency.GroupName(ds, k)};
        else c.Title.Visible = false;
        chart::tseries& s = c.AddSeries(chart::tserieskind::Pie, Grouping()->variable ? Grouping()->variable->name : "");
        s.Name = "pieseries" + rtl::IntToStr(k) + rtl::IntToStr(rtl::Random(10000000));
        s.Circled = checkbox2->isChecked();
        // Classes with a zero count are added too, so point i is class i in every pie and a class
        // has the same colour throughout.
        for (int i = 0; i < classes; ++i)
            s.Add(double(column.counts[size_t(i)]), frequency.ClassTitle(i), SeriesPalette(i));
        // An empty group's chart is hidden but stays in Charts, so that index k still matches
        // column k and its place in the grid. The explicit call is also needed for the others: a
        // new child widget counts as hidden until it is shown.
        control->setVisible(column.total > 0);
        Charts.push_back(control);
    }
    ApplyMarks();
}

// Lays out from the current sizes and settings without recounting. The order matters: caption and
// title heights feed the grid, the grid gives the charts their sizes, and only then can EqualPies
// measure the pies.
void Tshowtaartform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    if (Charts.empty() || !CurrentDataSet) return;
    const tvariabele* v = Grouping() ? Grouping()->variable : nullptr;
    canvas::tcanvas& measure = MeasureBitmap().Canvas();
    // The font is set before measuring, because the caption height here and the legend line height
    // further down are both taken from this canvas.
    measure.Font = ChartFont();
    CaptionHeight = v ? PieCaptionHeight(measure, *v) : 0;

    const bool panel = Buttonszichtbaar1->isChecked();
    Panel1->setVisible(panel);
    const int cw = Client->width(), ch = Client->height();
    const int panelwidth = panel ? Panel1->width() : 0;
    // With a client 900 wide and the panel's 170 this gives 720. The lower bound of 1 keeps the
    // bitmaps from getting a zero or negative width in a very narrow window.
    const int stripwidth = std::max(1, cw - panelwidth - 10);
    ChartBitmap().SetSize(stripwidth, std::max(1, ChartBitmap().Height()));
    if (Divided()) {
        TitleStrip.SetSize(stripwidth, 100);
        // The strip is cleared first, so that a changed title replaces the old one.
        canvas::tcanvas& c = TitleStrip.Canvas();
        c.Brush = canvas::tbrush{};
        c.FillRect(canvas::Rect(0, 0, TitleStrip.Width(), TitleStrip.Height()));
        DrawTextOnBitmap(TitleStrip, Title, TitleHeight);
        if (!Title.empty()) {
            PaintBox2->setGeometry(0, 0, TitleStrip.Width(), TitleHeight);
            PaintBox2->show();
            PaintBox2->update();
        } else {
            PaintBox2->hide();
        }
    } else {
        PaintBox2->hide();
        // Undivided, the chart carries the title itself, so no strip is reserved above the grid
        // and TitleHeight goes back to 0.
        chart::tchart& first = Charts.front()->Chart();
        first.Panel.BevelOuter = false;
        first.Title.Text = {Title};
        first.Title.Visible = !Title.empty();
        TitleHeight = 0;
    }

    Rond1->setChecked(checkbox2->isChecked());
    d3->setChecked(CheckBox1->isChecked());
    // Only integer and real variables can have their classes edited. Button1Click relies on the
    // button being hidden here for other kinds.
    const bool classes = v && (v->kind == KindInteger || v->kind == KindReal);
    Button1->setVisible(classes);
    Indeling1->setEnabled(classes);

    const int n = int(Charts.size());
    const tpiegrid grid = PieGrid(n, cw, ch, panelwidth, TitleHeight, CaptionHeight);
    PanelColumns = grid.columns;
    PanelWidth = grid.width;
    PanelHeight = grid.height;
    if (panel) Panel1->setGeometry(cw - panelwidth, 0, panelwidth, ch);
    PaintBox3->setGeometry(0, ch - CaptionHeight, PanelWidth * PanelColumns, CaptionHeight);
    // Fills the grid row by row: with 3 columns, chart 4 lands in column 1 of row 1, counted from
    // 0. A hidden chart keeps its cell, leaving a gap.
    for (int k = 0; k < n; ++k)
        Charts[size_t(k)]->setGeometry((k % PanelColumns) * PanelWidth, (k / PanelColumns) * PanelHeight + TitleHeight,
                                       PanelWidth, PanelHeight);
    EqualPies();
    LegendLineHeight = measure.TextHeight("h");
    // tekenlegenda uses both heights. The updates below only schedule a paint, so the legend is
    // painted with these new values.
    LegendRowHeight = LegendLineHeight + 3;
    PaintBox1->update();
    PaintBox3->update();
}

void Tshowtaartform::EqualPies()
{
    std::vector<chart::tchartcontrol*> shown;
    // isHidden tells whether a chart was itself hidden, not whether it is on screen. The pies are
    // therefore included even when the layout runs before the window is first shown.
    for (chart::tchartcontrol* c : Charts)
        if (!c->isHidden()) shown.push_back(c);
    if (shown.empty()) return;
    // Each pie is drawn once at its own size to learn its radii; an empty group's hidden chart
    // is never drawn and takes no part.
    int rx = shown.back()->width(), ry = shown.back()->height();
    for (chart::tchartcontrol* c : shown) {
        chart::tseries& s = PieOf(*c);
        // Zero lets the pie choose its own radii again. With the values of an earlier round still
        // set, the pies could not grow after the window is enlarged.
        s.CustomXRadius = s.CustomYRadius = 0;
        c->Repaint();
        // The two radii are minimised separately: pies of 80 by 60 and 70 by 65 all become 70 by
        // 60.
        rx = std::min(rx, s.XRadius());
        ry = std::min(ry, s.YRadius());
    }
    for (chart::tchartcontrol* c : shown) {
        chart::tseries& s = PieOf(*c);
        s.CustomXRadius = rx;
        s.CustomYRadius = ry;
        c->Repaint();
    }
}

// The old charts go first because maakuitvoer appends. If it builds none, prepareform returns
// before the layout.
void Tshowtaartform::refreshcalculations()
{
    FreeCharts();
    maakuitvoer();
    prepareform();
    PaintBox1->update();
    if (Edition().piechartlegendrepaint) PaintBox3->update();
}

void Tshowtaartform::tekenlegenda(canvas::tcanvas& c)
{
    if (!Grouping()) return;
    // The legend box spans the paint box, which fills the panel's width inside its margins.
    DrawPieLegend(c, *Grouping(), PaintBox1->width(), LegendRowHeight, LegendLineHeight);
}

bool Tshowtaartform::eventFilter(QObject* watched, QEvent* e)
{
    // A new size of the client area lays the grid out again; the counts stay as they are.
    if (watched == Client && e->type() == QEvent::Resize && !Closing && Grouping()) prepareform();
    return TshoweditForm::eventFilter(watched, e);
}

void Tshowtaartform::Button2Click()
{
    if (!CurrentDataSet) return;
    tvariabele* chosen = ChooseChartVariable(*this, "Pie chart", HelpContext, 23, 1, false);
    if (!chosen) return;
    tvariabele& v = *chosen;
    UpdateVariableSummary(*CurrentDataSet, v);
    // The new grouping replaces the old one, so classes edited for the previous variable are
    // dropped.
    Grouping() = CountingGrouping(v);
    refreshcalculations();
}

void Tshowtaartform::Button1Click()
{
    // The menu item leads here as well as the button. Switching off the button panel does not make
    // isHidden true for the button itself, so the menu item keeps working then.
    if (!Grouping() || Button1->isHidden()) return;
    if (!EditClassDesign(Grouping(), Grouping()->variable, this)) return;
    refreshcalculations();
}

void Tshowtaartform::Button5Click()
{
    if (DivideFromChart(*this)) refreshcalculations();
}

void Tshowtaartform::Button4Click()
{
    // A new title changes no counts, so laying out again is enough.
    if (AskChartTitle(*this, "Edit title of pie chart", Title)) prepareform();
}

void Tshowtaartform::CheckBox1Click()
{
    for (chart::tchartcontrol* c : Charts) c->Chart().View3D = CheckBox1->isChecked();
    d3->setChecked(CheckBox1->isChecked());
    EqualPies();
}

void Tshowtaartform::checkbox2Click()
{
    for (chart::tchartcontrol* c : Charts) PieOf(*c).Circled = checkbox2->isChecked();
    Rond1->setChecked(checkbox2->isChecked());
    EqualPies();
}

void Tshowtaartform::d3Click()
{
    CheckBox1->toggle();
    PaintBox1->update();
}

void Tshowtaartform::Rond1Click() { checkbox2->toggle(); }

void Tshowtaartform::ComboBox1Change()
{
    ApplyMarks();
    // Marks take room beside the pies: the radii are found again.
    EqualPies();
}

void Tshowtaartform::ApplyMarks()
{
    const int item = ComboBox1->currentIndex();
    for (chart::tchartcontrol* c : Charts) {
        chart::tmarks& marks = PieOf(*c).Marks;
        // Both "None" and an empty selection (index -1) switch the marks off, and the style is
        // then left alone, as item - 1 would not be a valid one.
        marks.Visible = item > 0;
        if (item > 0) marks.Style = chart::tmarkstyle(item - 1);
    }
}

void Tshowtaartform::Buttonszichtbaar1Click() { prepareform(); }

void Tshowtaartform::BitBtn1Click()
{
    if (!CurrentDataSet || !Grouping()) return;
    tsetup& ds = *CurrentDataSet;
    // Paired with showeditor after the modal form has returned; a return added in between would
    // skip that call.
    verdwijneditor();
    auto* form = new Tstatplotform(this);
    chart::tchart& c = form->Chart1->Chart();
    const int classes = frequency.Classes();
    const bool divided = Divided();
    const tvariabele* v = Grouping()->variable;
    // Every column becomes a series, including empty groups whose pies this window hides. The
    // names and colours follow k, so they match the group order of the grid.
    for (int k = 0; k < Columns().Count(); ++k) {
        chart::tseries& s =
            c.AddSeries(chart::tserieskind::Bar, divided ? frequency.GroupName(ds, k) : (v ? v->name : ""));
        s.Name = "lineseries" + rtl::IntToStr(k);
        s.SeriesColor = SeriesPalette(k);
        for (int i = 0; i < classes; ++i) s.Add(double(Columns()[k].counts[size_t(i)]), frequency.ClassTitle(i));
    }
    // From 10 classes on, the axis labels are turned upright and the marks below are left out;
    // with 9 they lie flat and the values are shown.
    if (classes >= 10) c.BottomAxis().LabelsAngle = 90;
    for (int i = 0; i < c.SeriesCount(); ++i) {
        c.ChangeSeriesType(i, chart::tserieskind::Pie);
        // After the change, which colours each point of a new pie: divided, every group keeps
        // its own colour.
        chart::tseries& s = c.Series(i);
        s.ColorEachPoint = !divided;
        s.Marks.Visible = classes < 10;
        s.Marks.Style = chart::smsValue;
    }
    form->HelpContext = HelpContext;
    c.Legend.Visible = c.SeriesCount() > 1;
    if (c.SeriesCount() == 1 && v) {
        c.Title.Text = {v->name};
        const std::string description = VariableDescription(*v);
        if (!description.empty()) c.Foot.Text = {description};
    }
    form->ShowModal();
    showeditor();
}

QImage Tshowtaartform::ShownPicture()
{
    // prepareform puts the panel against the right edge, so its x is the width of the chart area:
    // 730 for a client of 900. With the panel hidden the whole client is taken.
    const int w = Panel1->isHidden() ? Client->width() : Panel1->x();
    return common::WidgetPicture(
        Client, QRect(0, 0, std::max(1, w), std::max(1, Panel1->isHidden() ? Client->height() : Panel1->height())));
}

void Tshowtaartform::BitBtn4Click()
{
    ShowChartPicture(*this, ShownPicture());
}

void Tshowtaartform::BitBtn2Click() { woordForm().plaatjenaarword(ShownPicture()); }

void Tshowtaartform::HelpBtnClick() { ShowHelpTopic(HelpContext); }

void Tshowtaartform::FormClose()
{
    // Set before the pane is reported closed, so that a resize caused by the closing does not
    // start a new layout.
    Closing = true;
    ReportPaneClosed(DockPanel, 3);
    TshoweditForm::FormClose();
}

}  // namespace stats
