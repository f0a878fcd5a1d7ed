/*
 * Builds and drives two tab pages of the regression form: one bends a simulated sample away from
 * the linear model and judges its residuals, the other shows regression to the mean with talent
 * and luck scores. Each Build method creates and lays out its widgets before connecting them, so
 * start values trigger none of these handlers. On the first page the controls pass through
 * ResidualSettings into residu_, which transformresidu recomputes and plotregressie draws. On the
 * second page talent_ holds the data, with separate methods redrawing its bars, scatter plot and
 * group table.
 */
#include "stats/modules/regression/ui/regresptform.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/picturebox.h"
#include "common/frame/windowpicture.h"
#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/modules/regression/ui/regresptkit.h"
#include "stats/output/pictureoutput.h"

namespace stats {

using namespace regressionui;

namespace {

// BitBtn18 shows this text through Info. The breaks are written as \r\n inside the literal, and
// adjacent literals join without a separator, so a space at the end of a piece has to be kept.
constexpr const char* ResidualInfo =
    "In many way's the linear model for regression can fail.\r\nResidual plots often shows this inadequacies "
    "clear\r\nHeteroscedacity is the phenomen that the variance depends of the value of the independent "
    "variable\r\nHeteroscedacity goes from large to small or from small to large in this module\r\nIndependence: the "
    "value of the next point depends very much on the value of the previous point\r\nSkewness and kurtosis can be "
    "used as measure for normality of the residuals";
// BitBtn12 shows this text. The 300 persons are plain words here, so the text does not follow a
// change in the size of the simulation.
constexpr const char* MeanInfo =
    "Model to explain \"Regression to the mean\".\r\nTwo times the same task has to be done.\r\nAn example of such "
    "a task is:  Throwing a coin to a pile\r\nThe model is:  Succes = Talent + Luck with Talent and Luck both "
    "normally distributed.\r\nThe simulation is done with 300 persons.\r\nHow well predicts the score of first "
    "attempt the score of the second attempt and vice versa?";

}  // namespace

// The page is a horizontal row filled from left to right: the side panel with the controls, the
// two plots, and the table of points. The connections come last, when every widget they name
// exists.
void TregresptForm::BuildResidualPage() {
    // PageSide hands back the row, the side column and the panel. Controls take the panel as
    // parent, while the plots and the table take the tab sheet and are added to the row itself.
    const tpageside page = PageSide(LMDTabSheet2, 300);
    QHBoxLayout* h = page.page;
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
    BitBtn17 = Tool(panel, "BitBtn17", "Output", "Uitvoer");
    BitBtn18 = Tool(panel, "BitBtn18", "Info", "Info");
    editorbutton4 = makeeditorbutton(panel, QStringLiteral("editorbutton4"));
    BitBtn20 = Tool(panel, "BitBtn20", "Help", "Help");
    BitBtn19 = Tool(panel, "BitBtn19", "Close", "Sluiten");
    side->addLayout(ButtonRow({BitBtn17, BitBtn18, editorbutton4, BitBtn20, BitBtn19}));

    // ModelGroup creates the widgets under the given object names and starts them at beta0 60,
    // beta1 3 and sigma 10. They are copied into members because ResidualSettings and Button4Click
    // reach them there.
    const tmodelgroup model = ModelGroup(panel, "LMDGroupBox8", {"PaintBox11", "PaintBox12", "PaintBox13", "PaintBox14"},
                                         {"RVSpinEdit9", "RVSpinEdit10", "RVSpinEdit8"}, 60, 3, 10);
    LMDGroupBox8 = model.box;
    PaintBox11 = model.formula;
    PaintBox12 = model.beta0label;
    PaintBox13 = model.beta1label;
    PaintBox14 = model.sigmalabel;
    RVSpinEdit9 = model.beta0;
    RVSpinEdit10 = model.beta1;
    RVSpinEdit8 = model.sigma;
    QGridLayout* gm = model.grid;
    Button3 = Push(LMDGroupBox8, "Button3", "New Sample");
    Button4 = Push(LMDGroupBox8, "Button4", "Reset");
    gm->addWidget(Button3, 4, 0);
    gm->addWidget(Button4, 4, 1);
    side->addWidget(LMDGroupBox8);

    GroupBox8 = Named(new QGroupBox(QStringLiteral("Deviations from model"), panel), "GroupBox8");
    auto* gd = new QGridLayout(GroupBox8);
    Label1 = Text(GroupBox8, "Label1", "Non-linear(quadratic)");
    Label6 = Text(GroupBox8, "Label6", "Cyclical");
    Label7 = Text(GroupBox8, "Label7", "Heteroscedacity");
    Label36 = Text(GroupBox8, "Label36", "Independence");
    ScrollBar3 = Scroll(GroupBox8, "ScrollBar3");
    ScrollBar4 = Scroll(GroupBox8, "ScrollBar4");
    ScrollBar5 = Scroll(GroupBox8, "ScrollBar5");
    ScrollBar6 = Scroll(GroupBox8, "ScrollBar6");
    ScrollBar7 = Scroll(GroupBox8, "ScrollBar7");
    // The two symbol boxes stand in front of ScrollBar5 and ScrollBar6 and carry no text. The
    // funnel handler below draws in them which way the spread grows.
    PaintBox17 = SymbolBox(GroupBox8, "PaintBox17", 33, 41);
    PaintBox18 = SymbolBox(GroupBox8, "PaintBox18", 33, 41);
    gd->addWidget(Label1, 0, 0, 1, 2);
    gd->addWidget(ScrollBar3, 1, 0, 1, 2);
    gd->addWidget(Label6, 2, 0, 1, 2);
    gd->addWidget(ScrollBar4, 3, 0, 1, 2);
    gd->addWidget(Label7, 4, 0, 1, 2);
    gd->addWidget(PaintBox17, 5, 0);
    gd->addWidget(ScrollBar5, 5, 1);
    gd->addWidget(PaintBox18, 6, 0);
    gd->addWidget(ScrollBar6, 6, 1);
    gd->addWidget(Label36, 7, 0, 1, 2);
    gd->addWidget(ScrollBar7, 8, 0, 1, 2);
    side->addWidget(GroupBox8);

    GroupBox10 = Named(new QGroupBox(QStringLiteral("Estimated best regression line"), panel), "GroupBox10");
    auto* ge = new QVBoxLayout(GroupBox10);
    Label37 = Text(GroupBox10, "Label37");
    Label38 = Text(GroupBox10, "Label38");
    Label39 = Text(GroupBox10, "Label39");
    PaintBox19 = SymbolBox(GroupBox10, "PaintBox19", 200, 20);
    PaintBox20 = SymbolBox(GroupBox10, "PaintBox20", 200, 20);
    // The element type is spelled out because labels and picture boxes have different pointer
    // types, from which a plain braced list could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{Label37, Label38, Label39, PaintBox19, PaintBox20}) ge->addWidget(w);
    side->addWidget(GroupBox10);
    GroupBox11 = Named(new QGroupBox(QStringLiteral("Residual         "), panel), "GroupBox11");
    auto* gr = new QVBoxLayout(GroupBox11);
    Label8 = Text(GroupBox11, "Label8");
    Label25 = Text(GroupBox11, "Label25");
    Label35 = Text(GroupBox11, "Label35");
    for (QWidget* w : std::initializer_list<QWidget*>{Label8, Label25, Label35}) gr->addWidget(w);
    side->addWidget(GroupBox11);
    CheckBox7 = Check(panel, "CheckBox7", "Join points");
    CheckBox8 = Check(panel, "CheckBox8", "Fix vertical scale");
    side->addWidget(CheckBox7);
    side->addWidget(CheckBox8);
    side->addStretch();
    // Called once the side column is complete, with its closing stretch already in place.
    ScrollSideWhenShort(page);

    auto* plots = new QVBoxLayout;
    PaintBox15 = new common::tpicturebox(LMDTabSheet2, "PaintBox15");
    PaintBox16 = new common::tpicturebox(LMDTabSheet2, "PaintBox16");
    // Equal stretch gives both plots half of the height, and the stretch on their layout gives
    // them the width the fixed table leaves over.
    plots->addWidget(PaintBox15, 1);
    plots->addWidget(PaintBox16, 1);
    h->addLayout(plots, 1);
    // The table has one row for each residual point and keeps that size. plotregressie only
    // replaces the cells, so its loop must run to the same ResidualCount.
    DrawGrid3 = Named(new QTableWidget(ResidualCount, 2, LMDTabSheet2), "DrawGrid3");
    DrawGrid3->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
    DrawGrid3->verticalHeader()->hide();
    DrawGrid3->verticalHeader()->setDefaultSectionSize(22);
    DrawGrid3->setColumnWidth(0, 64);
    DrawGrid3->setColumnWidth(1, 98);
    DrawGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    common::CopySelectedCells(*DrawGrid3);
    // The fixed width is the two columns plus 24 pixels, 186 in all, so it has to change together
    // with the column widths above.
    DrawGrid3->setFixedWidth(64 + 98 + 24);
    h->addWidget(DrawGrid3);

    // The funnels of a spread growing to the right and to the left.
    auto funnel = [](common::tpicturebox* box, bool right) {
        // The lower bound of 1 keeps the bitmap from having an empty side while the box has no
        // size yet.
        canvas::tbitmap b(std::max(1, box->width()), std::max(1, box->height()));
        canvas::tcanvas& c = b.Canvas();
        const int W = b.Width(), H = b.Height();
        c.Brush.Color = canvas::clBtnFace;
        c.FillRect(canvas::TRect{0, 0, W, H});
        // The narrow end lies at from and the wide end at to. In a box 33 wide and 41 high, the
        // right-hand funnel runs from (0, 15) to (33, 0) and from (0, 25) to (33, 41); the other
        // one is its mirror image.
        const int from = right ? 0 : W, to = right ? W : 0;
        c.MoveTo(from, H / 2 - 5);
        c.LineTo(to, 0);
        c.MoveTo(from, H / 2 + 5);
        c.LineTo(to, H);
        box->SetPicture(b.Image());
    };
    // The handlers outlive this method, so they hold a copy of the local lambda; a reference to it
    // would dangle after the return.
    PaintBox17->OnResize = [this, funnel] { funnel(PaintBox17, true); };
    PaintBox18->OnResize = [this, funnel] { funnel(PaintBox18, false); };
    // A resize of either plot goes through the whole of plotregressie, which redraws both plots
    // and also refills the labels and the table.
    PaintBox15->OnResize = [this] { plotregressie(); };
    PaintBox16->OnResize = [this] { plotregressie(); };
    PaintBox19->OnResize = [this] { plotregressie(); };
    // PaintBox20 has no paint of its own: plotregressie writes it, and a click writes it again.
    PaintBox20->OnMousePress = [this](QMouseEvent*) {
        // Formats the same text as the end of plotregressie, from the sb1 that the latest
        // calculation left in residu_. A change of the format has to be made in both places.
        DrawSymbolPicture(PaintBox20, rtl::Format("s{\\sub b1} = %.4f", {residu_.sb1}), 0, 2, 8, true, canvas::clBtnFace);
    };
    // New Sample is the route to simulateresidu, and Reset joins it at the end. The scroll bars
    // and spin boxes below go to transformresidu instead, which reworks the sample already there
    // under the new settings.
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    for (QScrollBar* s : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7})
        connect(s, &QScrollBar::valueChanged, this, [this] { transformresidu(); });
    for (QDoubleSpinBox* s : {RVSpinEdit9, RVSpinEdit10, RVSpinEdit8})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { transformresidu(); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { transformresidu(); });
    // Joining the points changes only how the scatter is drawn, so this box skips transformresidu
    // and goes straight to the drawing.
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { plotregressie(); });
    // The picture is taken from the form at the moment of the click, so the output shows the page
    // with its current settings.
    connect(BitBtn17, &QToolButton::clicked, this, [this] { ShowBitmapOutput(common::WindowPicture(this, {}), this); });
    connect(BitBtn18, &QToolButton::clicked, this, [this] { Info(ResidualInfo, QPoint(200, 600)); });
}

// Same layout as the residual page: a side panel for the model and the view options, then to its
// right the bar picture above the Result group with the scatter plot and the table.
void TregresptForm::BuildMeanPage() {
    const tpageside page = PageSide(LMDTabSheet1, 300);
    QHBoxLayout* h = page.page;
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
    BitBtn11 = Tool(panel, "BitBtn11", "Output", "Uitvoer");
    BitBtn12 = Tool(panel, "BitBtn12", "Info", "Info");
    editorbutton5 = makeeditorbutton(panel, QStringLiteral("editorbutton5"));
    BitBtn13 = Tool(panel, "BitBtn13", "Help", "Help");
    BitBtn14 = Tool(panel, "BitBtn14", "Close", "Sluiten");
    side->addLayout(ButtonRow({BitBtn11, BitBtn12, editorbutton5, BitBtn13, BitBtn14}));

    auto* model = new QHBoxLayout;
    Label28 = Text(panel, "Label28", "Success = ");
    Label29 = Text(panel, "Label29", "Talent");
    Label30 = Text(panel, "Label30", " + ");
    Label31 = Text(panel, "Label31", "Luck");
    for (QWidget* w : std::initializer_list<QWidget*>{Label28, Label29, Label30, Label31}) model->addWidget(w);
    model->addStretch();
    side->addLayout(model);
    // The spin boxes and the group box are passed as references to the member pointers, so the
    // helper fills the members themselves. Capturing by reference is fine because the helper is
    // called only inside this method.
    auto group = [&](QGroupBox*& box, const char* name, const char* title, QDoubleSpinBox*& mean, const char* meanname,
                     double m, QDoubleSpinBox*& sd, const char* sdname, double s) {
        box = Named(new QGroupBox(QString::fromUtf8(title), panel), name);
        auto* g = new QGridLayout(box);
        mean = Spin(box, meanname, m, 0);
        sd = Spin(box, sdname, s, 0);
        g->addWidget(new QLabel(QStringLiteral("\u00B5 ="), box), 0, 0);
        g->addWidget(mean, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("s ="), box), 1, 0);
        g->addWidget(sd, 1, 1);
        side->addWidget(box);
    };
    // Talent belongs to RVSpinEdit3 and RVSpinEdit4, luck to RVSpinEdit1 and RVSpinEdit2, so the
    // numbering runs against the order on the page. Mean and spread start at 40 and 10 for talent,
    // 40 and 15 for luck.
    group(GroupBox4, "GroupBox4", "Talent", RVSpinEdit3, "RVSpinEdit3", 40, RVSpinEdit4, "RVSpinEdit4", 10);
    group(GroupBox3, "GroupBox3", "Luck", RVSpinEdit1, "RVSpinEdit1", 40, RVSpinEdit2, "RVSpinEdit2", 15);
    GroupBox7 = Named(new QGroupBox(QStringLiteral("Equation regression lines model"), panel), "GroupBox7");
    auto* ge = new QVBoxLayout(GroupBox7);
    Label20 = Text(GroupBox7, "Label20");
    PaintBox6 = SymbolBox(GroupBox7, "PaintBox6", 200, 20);
    Label26 = Text(GroupBox7, "Label26");
    Label27 = Text(GroupBox7, "Label27");
    for (QWidget* w : std::initializer_list<QWidget*>{Label20, PaintBox6, Label26, Label27}) ge->addWidget(w);
    side->addWidget(GroupBox7);
    Button2 = Push(panel, "Button2", "New Sample");
    side->addWidget(Button2);
    GroupBox6 = Named(new QGroupBox(QStringLiteral("View"), panel), "GroupBox6");
    auto* gv = new QVBoxLayout(GroupBox6);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("In order number"), GroupBox6), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(QStringLiteral("In order total first attempt"), GroupBox6), "RadioButton2");
    RadioButton3 = Named(new QRadioButton(QStringLiteral("In order total second attempt"), GroupBox6), "RadioButton3");
    RadioButton4 = Named(new QRadioButton(QStringLiteral("In order luck first attempt"), GroupBox6), "RadioButton4");
    RadioButton5 = Named(new QRadioButton(QStringLiteral("In order luck second attempt"), GroupBox6), "RadioButton5");
    RadioButton6 = Named(new QRadioButton(QStringLiteral("In order talent"), GroupBox6), "RadioButton6");
    // Checked before the toggled signals are connected, so building the page does not ask for a
    // redraw of the bars.
    RadioButton1->setChecked(true);
    CheckBox4 = Check(GroupBox6, "CheckBox4", "Show talent");
    CheckBox5 = Check(GroupBox6, "CheckBox5", "Show luck");
    CheckBox6 = Check(GroupBox6, "CheckBox6", "Show rank order\r\nper attempt");
    CheckBox6->setText(QStringLiteral("Show rank order\nper attempt"));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                      RadioButton5, RadioButton6, CheckBox4, CheckBox5, CheckBox6})
        gv->addWidget(w);
    side->addWidget(GroupBox6);
    side->addStretch();
    ScrollSideWhenShort(page);

    auto* right = new QVBoxLayout;
    auto* graphrow = new QHBoxLayout;
    Label32 = Text(LMDTabSheet1, "Label32", "Graph");
    SpeedButton5 = Tool(LMDTabSheet1, "SpeedButton5", "\u21C4", "Volgorde wijzigen");
    graphrow->addWidget(Label32);
    graphrow->addWidget(SpeedButton5);
    graphrow->addStretch();
    right->addLayout(graphrow);
    ScrollBox1 = Named(new widgets::TScrolledPicture(LMDTabSheet1), "ScrollBox1");
    ScrollBox1->PaintBox()->setObjectName(QStringLiteral("PaintBox4"));
    right->addWidget(ScrollBox1, 1);
    GroupBox5 = Named(new QGroupBox(QStringLiteral("Result"), LMDTabSheet1), "GroupBox5");
    auto* gres = new QHBoxLayout(GroupBox5);
    PaintBox5 = new common::tpicturebox(GroupBox5, "PaintBox5");
    gres->addWidget(PaintBox5, 1);
    auto* table = new QVBoxLayout;
    auto* tablerow = new QHBoxLayout;
    Label33 = Text(GroupBox5, "Label33", "Table");
    SpeedButton6 = Tool(GroupBox5, "SpeedButton6", "\u21C4", "Volgorde wijzigen");
    tablerow->addWidget(Label33);
    tablerow->addWidget(SpeedButton6);
    tablerow->addStretch();
    table->addLayout(tablerow);
    Label34 = Text(GroupBox5, "Label34", "Score 1=");
    Label34->hide();  // the design's caption, unused by the page
    // Starts with the four columns that are there without the means. FillGroupTable sets the
    // column count anew each time, to 4 or 7.
    DrawGrid2 = Named(new QTableWidget(5, 4, GroupBox5), "DrawGrid2");
    DrawGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid2->horizontalHeader()->hide();
    DrawGrid2->verticalHeader()->hide();
    common::CopySelectedCells(*DrawGrid2);
    // Its seven columns whole; on a narrow screen it gives way to the plot down to the score column
    // and the three counts, and scrolls sideways to the means.
    common::NarrowWhenShort(*DrawGrid2, 85 + 6 * 64 + 8, 85 + 3 * 64 + 8);
    table->addWidget(DrawGrid2, 1);
    LMDCheckBox1 = Check(GroupBox5, "LMDCheckBox1", "Show regression line");
    LMDCheckBox2 = Check(GroupBox5, "LMDCheckBox2", "Show mean");
    table->addWidget(LMDCheckBox1);
    table->addWidget(LMDCheckBox2);
    gres->addLayout(table);
    right->addWidget(GroupBox5, 1);
    h->addLayout(right, 1);

    // As high as the view; fifteen screens wide, of which only the part in view is drawn.
    ScrollBox1->SetDrawer([this](canvas::tbitmap& visible, int ox, int) {
        // The picture's size is set again at each drawing because its height follows the visible
        // part. With the full height in view there is no vertical shift, so that argument stays
        // unnamed; ox tells DrawBarPicture which stretch of the wide picture is wanted.
        ScrollBox1->SetPictureSize(barwidth_, visible.Height());
        DrawBarPicture(visible.Canvas(), talent_, BarView(), barwidth_, ox);
    });
    PaintBox5->OnResize = [this] { tekenplot(); };
    // The equations include a picture that has to fit its box, so a resize of PaintBox6 runs the
    // same method as a changed spin box.
    PaintBox6->OnResize = [this] { ShowModelEquations(); };
    for (QDoubleSpinBox* s : {RVSpinEdit1, RVSpinEdit2, RVSpinEdit3, RVSpinEdit4})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { ShowModelEquations(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing another radio button sends toggled twice, once for the button going off and
            // once for the one coming on. Acting only on the latter gives one redraw for each
            // choice.
            if (on) tekengemiddelde();
        });
    for (QCheckBox* c : {CheckBox4, CheckBox5, CheckBox6}) connect(c, &QCheckBox::toggled, this, [this] { tekengemiddelde(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        // swapped_ is handed to the scatter drawing in tekenplot.
        swapped_ = !swapped_;
        tekenplot();
        FillGroupTable();
    });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        // groupby1_ decides in FillGroupTable which of the two groupings is shown and how its
        // headers read.
        groupby1_ = !groupby1_;
        tekenplot();
        FillGroupTable();
    });
    for (QCheckBox* c : {LMDCheckBox1, LMDCheckBox2})
        connect(c, &QCheckBox::toggled, this, [this] {
            // The two check boxes share one handler: LMDCheckBox1 is read by tekenplot for the
            // regression line, LMDCheckBox2 by FillGroupTable for the three extra columns.
            FillGroupTable();
            tekenplot();
        });
    connect(BitBtn11, &QToolButton::clicked, this, [this] { ShowBitmapOutput(common::WindowPicture(this, {}), this); });
    connect(BitBtn12, &QToolButton::clicked, this, [this] { Info(MeanInfo, QPoint(200, 600)); });
}

// ---------------------------------------------------------------- residual page

void TregresptForm::ResidualSettings() {
    // Copies the controls into the settings that residu_ works from. The scroll bars are passed on
    // as raw positions, where 0 is the value Reset puts them back to. It has to run before
    // residu_.transformresidu.
    tresidusettings& t = residu_.settings;
    t.beta0 = RVSpinEdit9->value();
    t.beta1 = RVSpinEdit10->value();
    t.sigma = RVSpinEdit8->value();
    t.quadratic = ScrollBar3->value();
    t.cyclical = ScrollBar4->value();
    t.growing = ScrollBar5->value();
    t.shrinking = ScrollBar6->value();
    t.dependence = ScrollBar7->value();
}

// Draws new data first and then applies the current settings to it; the second call also refreshes
// the plots, labels and table.
void TregresptForm::Button3Click() {
    residu_.simulateresidu();
    transformresidu();
}

// Resets eight controls as one change. Each setValue that alters a value sends valueChanged, and
// without preparing_ each of those would recompute and redraw the page with half of the settings
// still old.
void TregresptForm::Button4Click() {
    preparing_ = true;
    for (QScrollBar* s : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7}) s->setValue(0);
    RVSpinEdit9->setValue(60);
    RVSpinEdit10->setValue(3);
    RVSpinEdit8->setValue(20);
    preparing_ = false;
    // The flag has to be down again before this call, or transformresidu would return at once and
    // the new sample would not appear.
    Button3Click();
}

// The common end of the page's controls: read the settings, recompute, redraw, in that order.
// While preparing_ is set it does nothing, so whoever sets the flag has to call it afterwards.
void TregresptForm::transformresidu() {
    if (preparing_) return;
    ResidualSettings();
    residu_.transformresidu();
    plotregressie();
}

// Draws from what residu_ holds and reads only the two check boxes, not the spin boxes or scroll
// bars. It can therefore serve a resize, where the settings have not changed.
void TregresptForm::plotregressie() {
    // Comes first because the label texts, the standard errors and both drawings below are read
    // from residu_ after it.
    residu_.plotregressie();
    Label8->setText(Q(residu_.SkewnessText()));
    Label25->setText(Q(residu_.KurtosisText()));
    Label35->setText(Q(residu_.DurbinWatsonText()));
    Label37->setText(Q(residu_.EquationText()));
    Label38->setText(Q(residu_.CorrelationText()));
    Label39->setText(Q(residu_.SText()));
    // The bitmap is fitted to the box before its width and height are read for the drawing. The
    // same order is kept for the residual plot.
    Fit(scatterpicture_, PaintBox15);
    DrawResidualScatter(scatterpicture_.Canvas(), scatterpicture_.Width(), scatterpicture_.Height(), residu_,
                        CheckBox7->isChecked());
    PaintBox15->SetPicture(scatterpicture_.Image());
    Fit(residualpicture_, PaintBox16);
    DrawResidualPlot(residualpicture_.Canvas(), residualpicture_.Width(), residualpicture_.Height(), residu_,
                     residu_.ResidualRange(CheckBox8->isChecked()));
    // The box receives the finished image; the bitmap stays a member and is used again at the next
    // drawing.
    PaintBox16->SetPicture(residualpicture_.Image());
    for (int i = 0; i < ResidualCount; ++i) {
        auto cell = [](const QString& t) {
            // The table takes ownership of an item given to setItem and deletes the one it
            // replaces, so refilling the cells at each redraw leaks nothing.
            auto* item = new QTableWidgetItem(t);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            return item;
        };
        // The X column shows the index of the point, counting from 0 up to ResidualCount - 1.
        DrawGrid3->setItem(i, 0, cell(QString::number(i)));
        DrawGrid3->setItem(i, 1, cell(Q(rtl::Format("%.2f", {residu_.y[size_t(i)]}))));
    }
    // The {\sub ...} group is markup within the text for DrawSymbolPicture. The C++ literal needs
    // the doubled backslash.
    DrawSymbolPicture(PaintBox19, rtl::Format("s{\\sub b0} = %.4f", {residu_.sb0}), 0, 2, 8, true, canvas::clBtnFace);
    DrawSymbolPicture(PaintBox20, rtl::Format("s{\\sub b1} = %.4f", {residu_.sb1}), 0, 2, 8, true, canvas::clBtnFace);
}

// ---------------------------------------------------------------- regression to the mean

void TregresptForm::ShowModelEquations() {
    // The qualifier picks the free function in the namespace; without it the name would find this
    // member, which takes no arguments. The order is talent mean, talent spread, luck mean, luck
    // spread.
    const auto m = stats::ShowModelEquations(RVSpinEdit3->value(), RVSpinEdit4->value(), RVSpinEdit1->value(),
                                             RVSpinEdit2->value());
    // The settings reach talent_ even when no equations come back. In that case the method leaves
    // early and the labels and the picture keep their former contents. Bars, scatter and table are
    // not redrawn here; Button2Click does that.
    talent_.muT = RVSpinEdit3->value();
    talent_.sT = RVSpinEdit4->value();
    talent_.muL = RVSpinEdit1->value();
    talent_.sL = RVSpinEdit2->value();
    if (!m) return;
    Label20->setText(Q(m->label20));
    Label26->setText(Q(m->label26));
    Label27->setText(Q(m->label27));
    DrawSymbolPicture(PaintBox6, m->rhosquared, 0, 3, 8, false, canvas::clBtnFace);
}

// talent_ is recomputed first because the bars, the scatter plot and the table are each drawn from
// it. The three calls after it do not depend on one another.
void TregresptForm::Button2Click() {
    talent_.regressiegemiddelde();
    tekengemiddelde();
    tekenplot();
    FillGroupTable();
}

tbarview TregresptForm::BarView() const {
    tbarview v;
    // The position in this array is the order code: RadioButton2 gives 0 and RadioButton6 gives 4.
    // RadioButton1 is left out, so when it is checked order keeps the value a new tbarview starts
    // with. Reordering the array changes the meaning of the codes.
    const QRadioButton* orders[5] = {RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    for (int k = 0; k < 5; ++k)
        if (orders[k]->isChecked()) v.order = k;
    v.talent = CheckBox4->isChecked();
    v.luck = CheckBox5->isChecked();
    v.ranks = CheckBox6->isChecked();
    return v;
}

// Only asks for a repaint. The drawer set in BuildMeanPage then calls BarView, so the options are
// read when drawing and need not be stored.
void TregresptForm::tekengemiddelde() {
    ScrollBox1->Redraw();
}

// Redraws the scatter at the present size of its box, which is why it serves as the resize handler
// too.
void TregresptForm::tekenplot() {
    Fit(plotpicture_, PaintBox5);
    DrawTalentScatter(plotpicture_.Canvas(), plotpicture_.Width(), plotpicture_.Height(), talent_, swapped_,
                      LMDCheckBox1->isChecked());
    PaintBox5->SetPicture(plotpicture_.Image());
}

// The table's fixed row and column are its first row and column: the grouping score's name in
// the corner, the other score's counts, the group sizes, and with "Show mean" both means and
// their difference.
void TregresptForm::FillGroupTable() {
    // One column for the row names plus three counts, and three more for the means and their
    // difference when Show mean is on.
    const int columns = LMDCheckBox2->isChecked() ? 7 : 4;
    // Index 0 holds the grouping by score 1 and index 1 the one by score 2. The two names below
    // follow the same switch, so the header texts match the chosen data.
    const tgrouptable& t = talent_.groups[groupby1_ ? 0 : 1];
    const QString grouping = groupby1_ ? QStringLiteral("score 1") : QStringLiteral("score 2");
    const QString other = groupby1_ ? QStringLiteral("score 2") : QStringLiteral("score 1");
    // The old cells are dropped and the grid is resized before any cell is filled, because an item
    // can only be placed inside the present rows and columns.
    DrawGrid2->clear();
    DrawGrid2->setColumnCount(columns);
    DrawGrid2->setRowCount(5);
    // The first row is higher because its headers take two lines.
    const int heights[5] = {36, 24, 24, 24, 24};
    for (int r = 0; r < 5; ++r) DrawGrid2->setRowHeight(r, heights[r]);
    for (int c = 0; c < columns; ++c) DrawGrid2->setColumnWidth(c, c == 0 ? 85 : 64);
    auto cell = [this](int r, int c, const QString& text, Qt::Alignment align) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(align);
        // Shades the first row and column like buttons, so that they look like headers although
        // they are ordinary cells.
        if (r == 0 || c == 0) item->setBackground(DrawGrid2->palette().button());
        DrawGrid2->setItem(r, c, item);
    };
    const Qt::Alignment head = Qt::AlignHCenter | Qt::AlignVCenter, value = Qt::AlignRight | Qt::AlignTop;
    cell(0, 0, grouping, Qt::AlignLeft | Qt::AlignVCenter);
    // Entry c - 1 belongs to column c, since column 0 holds the row names. Grouped by score 1, the
    // first two read "score 2 Lower" and "score 2 Higher" over two lines. The arrays of values
    // further down use the same offset.
    const QString headers[6] = {other + QStringLiteral("\nLower"), other + QStringLiteral("\nHigher"),
                                QStringLiteral("Total"),           QStringLiteral("score 1\nMean"),
                                QStringLiteral("score 2\nMean"),   QStringLiteral("Difference\n(2) - (1)")};
    for (int c = 1; c < columns; ++c) cell(0, c, headers[c - 1], c == 3 ? value | Qt::AlignBottom : head);
    // Entries 0 to 2 of the grouping are the lowest, middle and top group, and entry 3 is the
    // total. The sizes in the names come from the data.
    const QString rows[4] = {QStringLiteral("Lowest %1").arg(t[0].size), QStringLiteral("Middle %1").arg(t[1].size),
                             QStringLiteral("Top %1").arg(t[2].size), QStringLiteral("Total")};
    for (int r = 0; r < 4; ++r) {
        cell(r + 1, 0, rows[r], Qt::AlignLeft | Qt::AlignTop);
        const tgrouprow& row = t[size_t(r)];
        // All six texts are made for each row, but the loop below places only the first three when
        // the means are hidden.
        const QString values[6] = {QString::number(row.lower), QString::number(row.higher), QString::number(row.size),
                                   Q(rtl::Format("%.2f", {row.mean1})), Q(rtl::Format("%.2f", {row.mean2})),
                                   Q(rtl::Format("%.2f", {row.difference}))};
        for (int c = 1; c < columns; ++c) cell(r + 1, c, values[c - 1], value);
    }
}

}  // namespace stats
