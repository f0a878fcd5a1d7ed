/*
 * Runs the window that shows one variable's distribution as bars or a polygon. The constructor
 * builds the menu and button panel and ties menu items to the matching controls. A handler that
 * changes the variable, classes or division calls maakuitvoer to recount and then prepareform,
 * which brings the controls into line, copies their state into chart and asks for a repaint; a
 * change of appearance skips the recount. Painting and both picture outputs go through tekenhist,
 * which draws the chart afresh into the bitmap from ChartBitmap(). An open normal probability plot
 * is refilled by each prepareform.
 */
#include "stats/charts/ui/showhistform.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/normaalform.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/entryrules.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/statplotform.h"
#include "stats/output/woordform.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

tsetup& DataSet() { return ShownDataSet(); }

// Auto-exclusive buttons exclude their siblings, so the six mode buttons in Panel1 form one set:
// checking one releases whichever was down, even a hidden one of the other chart kind.
QToolButton* ModeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(caption));
    b->setToolTip(QString::fromLatin1(caption));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    return b;
}

}  // namespace

// ------------------------------------------------------------------------------ the paint box
thistpaintbox::thistpaintbox(Tshowhistform& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName("PaintBox1");
}

void thistpaintbox::paintEvent(QPaintEvent*)
{
    // A failure while drawing leaves the box as it was: the last picture that was drawn.
    const QImage picture = form_.Picture();
    if (!picture.isNull()) shown_ = picture;
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    // The white fill covers whatever the picture does not reach, such as the new edge of an
    // enlarged box when shown_ is still the older, smaller picture. Before any drawing has
    // succeeded shown_ is null and the box stays white.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, shown_);
}

// ------------------------------------------------------------------------------ the window
Tshowhistform::Tshowhistform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("showhistform");
    resize(860, 560);
    const tchartframe frame = MakeChartFrame(*this, "Bar chart");
    Histogram1 = frame.Histogram1;
    Cumulatief1 = NamedItem(Histogram1, "Cumulatief1", "Cumulative", true);
    Normaleverdeling1 = NamedItem(Histogram1, "Normaleverdeling1", "Normal distribution", true);
    Normaalwaarschijnlijkheidspapier1 =
        NamedItem(Histogram1, "Normaalwaarschijnlijkheidspapier1", "Normal probability plot");
    Splitsen1 = NamedItem(Histogram1, "Splitsen1", "Divide");
    Indeling1 = NamedItem(Histogram1, "Indeling1", "Classes");
    Titel1 = NamedItem(Histogram1, "Titel1", "Title...");
    // Into fills the member pointers named here. The connections at the end of the constructor use
    // them, so the menu and panel must be complete first.
    AddMenuFoot(Histogram1, "Variabele1", "Variable").Into(Variabele1, Buttonszichtbaar1, Sluiten1);

    QHBoxLayout* body = frame.body;
    PaintBox1 = new thistpaintbox(*this, this);
    body->addWidget(PaintBox1, 1);

    QVBoxLayout* side = AddButtonPanel(*this, body, Panel1);
    // A narrow column at the right, so that the chart keeps the room.
    Panel1->setFixedWidth(230);
    Button1 = NamedButton(Panel1, "Button1", "Variable");
    Button5 = NamedButton(Panel1, "Button5", "Divide");
    Button2 = NamedButton(Panel1, "Button2", "Classes");
    Button4 = NamedButton(Panel1, "Button4", "Title");
    Button3 = NamedButton(Panel1, "Button3", "Prob.plot");
    for (QPushButton* b : {Button1, Button5, Button2, Button4, Button3}) side->addWidget(b);
    auto box = [this, side](const char* name, const char* caption) {
        auto* b = new QCheckBox(QString::fromLatin1(caption), Panel1);
        b->setObjectName(QString::fromLatin1(name));
        side->addWidget(b);
        return b;
    };
    Checkprocent = box("Checkprocent", "Percentage");
    Checkcumul = box("Checkcumul", "Cumulative");
    CheckBox1 = box("CheckBox1", "Mean");
    CheckBox2 = box("CheckBox2", "Median");
    Checknormaal = box("Checknormaal", "Normal distribution");
    auto* modes = new QHBoxLayout;
    SpeedButton1 = ModeButton(Panel1, "SpeedButton1", "Side by side");
    SpeedButton2 = ModeButton(Panel1, "SpeedButton2", "Stacked");
    SpeedButton3 = ModeButton(Panel1, "SpeedButton3", "Panels");
    SpeedButton6 = ModeButton(Panel1, "SpeedButton6", "Side by side");
    SpeedButton5 = ModeButton(Panel1, "SpeedButton5", "Stacked");
    SpeedButton4 = ModeButton(Panel1, "SpeedButton4", "Panels");
    // Tags 1 to 3 belong to the bar chart and 4 to 6 to the polygon, in mirrored order: 1 and 6
    // are side by side, 2 and 5 stacked, 3 and 4 panels. The array order is also the order in the
    // row.
    const std::pair<QToolButton*, int> tags[] = {{SpeedButton1, 1}, {SpeedButton2, 2}, {SpeedButton3, 3},
                                                 {SpeedButton4, 4}, {SpeedButton5, 5}, {SpeedButton6, 6}};
    for (const auto& [b, tag] : tags) {
        modes->addWidget(b);
        // The tag is copied into the lambda because the loop variable is gone by the time of a
        // click. The signal is clicked, not toggled, so the setChecked in prepareform does not
        // come back here.
        connect(b, &QToolButton::clicked, this, [this, t = tag] { SpeedButtonClick(t); });
    }
    side->addLayout(modes);
    BitBtn1 = NamedButton(Panel1, "BitBtn1", "Data plot");
    side->addWidget(BitBtn1);
    side->addStretch(1);
    AddPanelFoot(Panel1, side, "BitBtn2").Into(editorbutton, BitBtn4, BitBtn2, helpbtn, okbtn);

    connect(Checkprocent, &QCheckBox::toggled, this, &Tshowhistform::CheckprocentClick);
    connect(Checknormaal, &QCheckBox::toggled, this, &Tshowhistform::CheckprocentClick);
    connect(Checkcumul, &QCheckBox::toggled, this, &Tshowhistform::CheckcumulClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tshowhistform::CheckcumulClick);
    connect(CheckBox2, &QCheckBox::toggled, this, &Tshowhistform::CheckcumulClick);
    // The menu item flips the check box instead of the chart, so the box stays the one place that
    // holds the choice; its toggled signal then runs prepareform, which sets the menu tick from
    // the box.
    connect(Cumulatief1, &QAction::triggered, this, [this] { Checkcumul->toggle(); });
    connect(Normaleverdeling1, &QAction::triggered, this, [this] { Checknormaal->toggle(); });
    OnCommand(Button1, Variabele1, this, [this] { Button1Click(); });
    OnCommand(Button2, Indeling1, this, [this] { Button2Click(); });
    OnCommand(Button3, Normaalwaarschijnlijkheidspapier1, this, [this] { Button3Click(); });
    OnCommand(Button4, Titel1, this, [this] { Button4Click(); });
    OnCommand(Button5, Splitsen1, this, [this] { Button5Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &Tshowhistform::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tshowhistform::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tshowhistform::BitBtn2Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tshowhistform::helpbtnClick);
    connect(Buttonszichtbaar1, &QAction::triggered, this, [this] { prepareform(canvas::clWhite); });
    OnCommand(okbtn, Sluiten1, this, [this] { close(); });
}

Tshowhistform::~Tshowhistform()
{
    // NormalPlot is a QPointer and turns null when the plot window is deleted, so a plot that is
    // already gone is skipped. Closing it here happens while chart and the other members still
    // exist.
    if (NormalPlot) NormalPlot->close();
}

bool Tshowhistform::Divided() const { return DivisionGroupings(DataSet()) > 0; }

// Without a grouping or a variable this gives KindNone, which prepareform treats like a variable
// with free classes: the class and normal controls stay enabled.
int Tshowhistform::Kind() const
{
    const tindeling* g = chart.ShownGrouping();
    return g && g->variable ? g->variable->kind : KindNone;
}

// Asks for no repaint, so a handler that recounts must call prepareform afterwards.
void Tshowhistform::maakuitvoer() { chart.maakuitvoer(DataSet()); }

// Unticking a box in here emits toggled, whose handler calls prepareform again before this run
// goes on. That ends by itself: the inner run finds the box already unticked, and setChecked emits
// nothing when the state stays the same.
void Tshowhistform::prepareform(canvas::TColor)
{
    const tinstelobject& profile = ActiveProfile();
    const bool divided = Divided();
    const int kind = Kind();
    const bool discrete = kind == KindAnswerSet || kind == KindLabels;
    prepareeditorbuttons(editorbutton);
    if (divided) {
        Checknormaal->setEnabled(false);
        Checknormaal->setChecked(false);
        Checknormaal->hide();
        Button3->hide();
    } else {
        Checknormaal->setVisible(profile.selbol_hist_normaal);
        Checknormaal->setEnabled(!discrete);
        Button3->setEnabled(!discrete);
        Button3->setVisible(profile.selbol_hist_normaliteit);
    }
    // The mean and median boxes are offered for an undivided chart or for panels (mode 1), but not
    // for labels. A divided chart in mode 2 or 3 hides both.
    const bool markers = !(divided && chart.GroupMode != 1) && kind != KindLabels;
    CheckBox1->setVisible(markers);
    CheckBox2->setVisible(markers);
    Histogram1->setTitle(IsBarChart() ? "Bar chart" : "Frequency polygon");
    // isHidden tells whether the control itself was hidden. isVisible would not do: it is false
    // for every control until the window is on screen, and openers call prepareform before
    // ShowModal.
    if (Checknormaal->isHidden() || !Checknormaal->isEnabled()) Checknormaal->setChecked(false);
    Normaleverdeling1->setVisible(!Checknormaal->isHidden());
    Normaleverdeling1->setEnabled(Checknormaal->isEnabled());
    Normaleverdeling1->setChecked(Checknormaal->isChecked());
    // The box goes when the profile leaves it out; the menu item still reaches it.
    if (!profile.selbol_hist_cumulatief && !Checkcumul->isHidden()) {
        // Reached only while the box is still showing, so the tick is cleared once. Clearing it on
        // every run would undo the tick that the menu item sets on the hidden box.
        Checkcumul->setChecked(false);
        Checkcumul->hide();
    } else if (profile.selbol_hist_cumulatief) {
        Checkcumul->show();
    }
    if (AutoCaption)
        setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8(std::string(IsBarChart() ? "Bar chart" : "Frequency polygon") + " | ", &DataSet())));
    // The data plot is offered only for plain counts, undivided or side by side, as FillDataPlot
    // passes on counts and makes one series per column.
    BitBtn1->setEnabled(!Checkcumul->isChecked() && !Checkprocent->isChecked() && (!divided || chart.GroupMode == 2));
    // Must come before HandToNormalPlot below, which reads chart.Statistics.
    chart.CollectStatistics(DataSet());
    Button2->setEnabled(!discrete);
    Indeling1->setEnabled(!discrete);
    Panel1->setVisible(Buttonszichtbaar1->isChecked());
    Cumulatief1->setVisible(IsBarChart());
    Cumulatief1->setChecked(Checkcumul->isChecked());
    Normaalwaarschijnlijkheidspapier1->setVisible(!Button3->isHidden());
    Normaalwaarschijnlijkheidspapier1->setEnabled(Button3->isEnabled());
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) b->setVisible(divided && IsBarChart());
    for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton6}) b->setVisible(divided && !IsBarChart());
    // Mode 1 presses panels and 3 stacked; any other value presses side by side. With mode 3 on a
    // polygon, SpeedButton5 goes down.
    if (divided) {
        const bool bars = IsBarChart();
        QToolButton* pressed = chart.GroupMode == 1   ? (bars ? SpeedButton3 : SpeedButton4)
                               : chart.GroupMode == 3 ? (bars ? SpeedButton2 : SpeedButton5)
                                                      : (bars ? SpeedButton1 : SpeedButton6);
        pressed->setChecked(true);
    }

    // From here the chart takes its settings from the controls. A value written straight into
    // these chart fields is overwritten by the next prepareform, so change the check box instead.
    chart.Percent = Checkprocent->isChecked();
    chart.Cumulative = Checkcumul->isChecked();
    chart.Normal = Checknormaal->isChecked() && !Checknormaal->isHidden() && Checknormaal->isEnabled();
    // The mean and median boxes keep their tick while hidden, so the markers return when the user
    // goes back from stacked to panels; the hidden test keeps them out of the chart meanwhile.
    chart.Mean = CheckBox1->isChecked() && !CheckBox1->isHidden();
    chart.Median = CheckBox2->isChecked() && !CheckBox2->isHidden();
    HandToNormalPlot();
    Repaint();
}

// update only schedules a paint, so the nested runs of prepareform end in one drawing rather than
// several.
void Tshowhistform::Repaint() { PaintBox1->update(); }

// Callers draw right before they read ChartBitmap(), so the picture follows the current settings
// and box size and not whatever the bitmap held last.
bool Tshowhistform::tekenhist(canvas::TColor background)
{
    canvas::tbitmap& b = ChartBitmap();
    return chart.tekenhist(DataSet(), b, PaintBox1->width(), PaintBox1->height(), ChartFont(), background);
}

QImage Tshowhistform::Picture()
{
    if (!tekenhist(canvas::clWhite)) return QImage();
    return ChartBitmap().Image();
}

void Tshowhistform::SpeedButtonClick(int tag)
{
    // Both button sets map to the same modes: tag 5, stacked for the polygon, gives 3 just as tag
    // 2 does, and tags 3 and 4 fall through to 1.
    chart.GroupMode = tag == 1 || tag == 6 ? 2 : tag == 2 || tag == 5 ? 3 : 1;
    prepareform(canvas::clWhite);
}

void Tshowhistform::CheckprocentClick()
{
    Normaleverdeling1->setChecked(Checknormaal->isChecked());
    prepareform(canvas::clWhite);
}

void Tshowhistform::CheckcumulClick() { prepareform(canvas::clWhite); }

void Tshowhistform::TakeVariable(tvariabele& v)
{
    // The chart gets its own copy, so a later change of classes leaves the variable's grouping
    // alone. The copy points back to v without owning it, so v must outlive its use here.
    chart.Grouping() = tindeling::CreateCopy(*v.grouping);
    chart.Grouping()->variable = &v;
    if (CurrentDataSet) UpdateVariableSummary(*CurrentDataSet, v);
    SetNewClassCount(*chart.Grouping(), BarChartClassCount(v.valuecount));
}

void Tshowhistform::Button1Click()
{
    if (!CurrentDataSet) return;
    tvariabele* v = ChooseChartVariable(*this, IsBarChart() ? "Bar chart" : "Frequency polygon", HelpContext, 23, 1, true);
    if (!v) return;
    TakeVariable(*v);
    maakuitvoer();
    prepareform(canvas::clWhite);
}

void Tshowhistform::Button2Click()
{
    if (!chart.Grouping()) return;
    verdwijneditor();
    const bool changed = EditClassDesign(chart.Grouping(), chart.Grouping()->variable, this);
    // The editor comes back before the result is tested, so it also returns when the class design
    // was left unchanged.
    showeditor();
    if (!changed) return;
    maakuitvoer();
    prepareform(canvas::clWhite);
}

void Tshowhistform::HandToNormalPlot()
{
    if (!NormalPlot) return;
    // Only the first statistics entry is used; with none, NormalPlotData receives a null pointer.
    const tbesstat* s = chart.Statistics.empty() ? nullptr : chart.Statistics[0].object.get();
    NormalPlot->plot = NormalPlotData(chart.ShownGrouping(), s, chart.StatValues);
    NormalPlot->opener = this;
    NormalPlot->PaintBox1->update();
}

void Tshowhistform::Button3Click()
{
    // A window of the bar chart's own: the bar chart is modal, and a window of no owner would
    // open behind it where it takes no input.
    if (!NormalPlot) NormalPlot = new TNormaalform(this);
    // Filled before it is shown, so the first paint already has the data. A plot that is still
    // open is reused and brought to the front.
    HandToNormalPlot();
    NormalPlot->show();
    NormalPlot->raise();
    NormalPlot->activateWindow();
}

void Tshowhistform::Button4Click()
{
    if (!AskChartTitle(*this, IsBarChart() ? "Title for the bar chart" : "Title for the frequency polygon", chart.Title))
        return;
    // The title does not affect the counts, so a repaint is enough.
    Repaint();
}

void Tshowhistform::Button5Click()
{
    if (!DivideFromChart(*this)) return;
    // Mode 0 stands for undivided. A first division starts in panels, while a change to an
    // existing division keeps the chosen mode: 3 stays 3.
    if (!Divided()) chart.GroupMode = 0;
    else if (chart.GroupMode == 0) chart.GroupMode = 1;
    maakuitvoer();
    prepareform(canvas::clWhite);
}

void Tshowhistform::FillDataPlot(Tstatplotform& form) const
{
    chart::tchart& c = form.Chart1->Chart();
    c.RemoveAllSeries();
    const tsetup& ds = DataSet();
    const tindeling* g = chart.ShownGrouping();
    // The old series are already gone at this point, so without a grouping the plot is left empty.
    if (!g) return;
    const bool divided = DivisionGroupings(ds) > 0;
    const bool cumulative = Checkcumul->isChecked() && !Checkcumul->isHidden();
    const tfreklist& columns = chart.Columns();
    const int classes = chart.frequency.Classes();
    const std::string name = g->variable ? g->variable->name : std::string();
    for (int col = 0; col < columns.Count(); ++col) {
        chart::tseries& s = c.AddSeries(chart.IsBarChart ? chart::tserieskind::Bar : chart::tserieskind::Line,
                                        divided ? GroupTitle(ds, col) : name);
        s.Name = "lineseries" + rtl::IntToStr(col) + rtl::IntToStr(rtl::Random(10000));
        s.SeriesColor = SeriesPalette(col % SeriesPaletteSize);
        s.Marks.Visible = classes < 10;
        s.ColorEachPoint = !divided;
        const tfrekcolumn& column = columns[col];
        // Stops at the shorter of the class count and the column's counts. Only counts is
        // measured, so cumulative must be at least as long; a class without a title gets an empty
        // label.
        for (int i = 0; i < classes && i < int(column.counts.size()); ++i) {
            const std::string label = size_t(i) < g->titles.size() ? g->titles[size_t(i)] : std::string();
            s.Add(double(cumulative ? column.cumulative[size_t(i)] : column.counts[size_t(i)]), label);
        }
    }
    // Ten classes is the turning point: 9 give value marks and level labels, 10 drop the marks and
    // turn the labels upright.
    c.BottomAxis().LabelsAngle = classes >= 10 ? 90 : 0;
    c.Legend.Visible = columns.Count() > 1;
    c.Title.Text.clear();
    c.Foot.Text.clear();
    // A single column is named by the title and has no legend; with more columns the legend tells
    // them apart and the title stays empty.
    if (columns.Count() == 1) {
        c.Title.Text.push_back(cumulative ? name + " - " + "Cumulative" : name);
        const std::string description = g->variable ? VariableDescription(*g->variable) : std::string();
        if (!description.empty()) {
            c.Foot.Text.push_back(description);
            c.Foot.Visible = true;
        }
    }
}

void Tshowhistform::BitBtn1Click()
{
    verdwijneditor();
    auto* form = new Tstatplotform;
    form->HelpContext = 320;
    // The plot is filled before ShowModal, which returns only when its window closes; the editor
    // stays away until then.
    FillDataPlot(*form);
    form->ShowModal();
    showeditor();
}

void Tshowhistform::BitBtn4Click()
{
    // Nothing is sent out when the drawing fails.
    if (tekenhist(canvas::clWhite)) ShowBitmapOutput(ChartBitmap(), this);
}

void Tshowhistform::BitBtn2Click()
{
    if (tekenhist(canvas::clWhite)) woordForm().plaatjenaarword(ChartBitmap().Image());
}

void Tshowhistform::helpbtnClick() { ShowHelpTopic(HelpContext); }

void Tshowhistform::FormClose()
{
    // The panel is told which kind closed: 1 for the bar chart, 2 for the polygon. The normal plot
    // has this window as its opener, so it is closed before the base class finishes the closing.
    ReportPaneClosed(DockPanel, IsBarChart() ? 1 : 2);
    if (NormalPlot) NormalPlot->close();
    TshoweditForm::FormClose();
}

}  // namespace stats
