/*
 * Draws samples of blue and other balls from a population with a set proportion of blue, and shows
 * the proportions found, their intervals and a hypothesis test. The constructor builds the
 * controls; prepareform must follow it, as it loads the profile, draws the population and lets the
 * handlers act. A run begins in OnStart, which replaces run_, and goes on sample by sample from
 * BeginStep to FinishSample, with AnimationTick in between when a sample is animated. Pictures and
 * lists read run_, pop_ and iv_ when they are drawn, so after a change there a redraw is enough.
 */
#include "stats/modules/resampling/ui/samplebelgform.h"
#include "common/widgets/cellcopy.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/richtext/richtext.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/modules/experiments/ui/experimentresults.h"
#include "stats/modules/resampling/ui/formparts.h"
#include "stats/numerics/gammanormal.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"

namespace stats {

using namespace formparts;

namespace {

// Serves one window only: the constructor takes it out, so the window after that is back on the
// steady clock.
common::tmsclock SamplebelgNextClock;

constexpr int CellSize = 16;
// The length of one animated sample whatever its size: 10 balls come 150 ms apart, 100 balls 15 ms
// apart.
constexpr int StepMilliseconds = 1500;
// The narrowest the left side gets during runs; OnStart widens it when the results list needs
// more.
constexpr int LeftWidth = 215;

QString SamplebelgQ(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

// The range also limits values set from code: QSpinBox clamps in setValue, so a profile value
// outside lo to hi ends at the nearest bound.
QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(lo, hi);
    return s;
}

QAction* Item(QMenu* menu, const char* name, const char* text, bool checkable) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

// The reason for a failed conversion is dropped, because the callers take text that is no number,
// such as a half-typed entry, as no change or as a missing value.
bool Number(const QString& text, extended& v) {
    std::string error;
    return TextToReal(S(text), v, error);
}

widgets::TDrawGrid* Grid(QWidget* parent, const char* name) {
    auto* g = new widgets::TDrawGrid(parent);
    common::CopyGridAsDrawn(*g);
    g->setObjectName(name);
    return g;
}

}  // namespace

void SetProportionSamplingClock(common::tmsclock clock) { SamplebelgNextClock = std::move(clock); }

// ---------------------------------------------------------------- the formula view

tformulaview::tformulaview(QWidget* parent) : richtext::ui::Viewer(parent) {}

// The base class paints the text first, so that the roofs come on top. The painter works on the
// viewport because cursorRect gives its positions there, and so the roofs move along when the text
// scrolls.
void tformulaview::paintEvent(QPaintEvent* e) {
    richtext::ui::Viewer::paintEvent(e);
    // The hat over p: a small roof from the text's left to its right, a sixth of its height high.
    QPainter p(viewport());
    p.setPen(QPen(Qt::black, 1));
    // Counted anew at each paint, so it holds the roofs of the last paint and not a running total.
    hatsdrawn = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // HatProperty is the mark that AddText puts on its style 2; text without it gets no
            // roof.
            if (!f.isValid() || f.length() == 0 || !f.charFormat().hasProperty(HatProperty)) continue;
            QTextCursor c(document());
            c.setPosition(f.position());
            // The cursor before the first character gives the left side, the one after the last
            // character the right side. With left 100, top 20, width 8 and height 18 the roof runs
            // from (100, 23) over (104, 20) to (108, 23). This reckoning holds for a fragment that
            // stays on one text line.
            const QRect a = cursorRect(c);
            c.setPosition(f.position() + f.length());
            const QRect z = cursorRect(c);
            const int left = a.left(), width = z.left() - a.left(), top = a.top(), height = a.height();
            const QPoint roof[3] = {{left, top + height / 6}, {left + width / 2, top}, {left + width, top + height / 6}};
            p.drawPolyline(roof, 3);
            ++hatsdrawn;
        }
    }
}

Tsample_toonrekenwijzeform::Tsample_toonrekenwijzeform(QWidget* parent) : QDialog(parent) {
    setObjectName("Tsample_toonrekenwijzeform");
    auto* l = new QVBoxLayout(this);
    RichViewEdit1 = new tformulaview(this);
    RichViewEdit1->setObjectName("RichViewEdit1");
    RichViewEdit1->setReadOnly(true);
    l->addWidget(RichViewEdit1);
    auto doc = std::make_unique<richtext::Document>();
    richtext::StyleSheet sheet;
    auto style = [](const char* name, const char* family, bool bold) {
        richtext::TextStyle s;
        s.name = name;
        s.format.setFontFamilies({family});
        s.format.setFontPointSize(12);
        s.format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        s.format.setForeground(Qt::black);
        return s;
    };
    // The order is what AddText goes by: 0 is plain text, 1 the root sign, 2 a letter with a roof.
    // A style put in front would shift the numbers that BitBtn1Click passes.
    sheet.text = {style("Normal text", "Arial", false), style("wortel", "Symbol", true), style("pdakje", "Arial", false)};
    richtext::ParaStyle left, centred;
    left.name = "Paragraph Style";
    centred.name = "Centered";
    centred.format.setAlignment(Qt::AlignHCenter);
    // Paragraph styles go by place as well: 0 keeps the default alignment, 1 is the centred one
    // used for the formula.
    sheet.para = {left, centred};
    doc->SetStyles(sheet);
    // The document passes to the viewer here; from now on Doc() is the way to reach it.
    RichViewEdit1->SetDocument(std::move(doc));
    resize(600, 300);
}

richtext::Document& Tsample_toonrekenwijzeform::Doc() { return *RichViewEdit1->Doc(); }

// Each call takes a new cursor at the end of the document, so a text is built by calls in reading
// order, one for every change of style.
void Tsample_toonrekenwijzeform::AddText(const QString& text, int style) {
    QTextCursor c(&Doc());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f = richtext::TextStyleFormat(Doc(), style);
    // This only marks the text; tformulaview::paintEvent looks for the mark and draws the roof.
    if (style == 2) f.setProperty(tformulaview::HatProperty, true);
    c.insertText(text, f);
}

void Tsample_toonrekenwijzeform::NewParagraph(int parastyle) {
    QTextCursor c(&Doc());
    c.movePosition(QTextCursor::End);
    c.insertBlock(richtext::ParaStyleFormat(Doc(), parastyle));
}

// ---------------------------------------------------------------- the window

Tsamplebelgform::Tsamplebelgform(QWidget* parent, common::tmsclock clock) : common::TshoweditForm(parent) {
    setObjectName("Tsamplebelgform");
    setWindowTitle("Simulations");
    // A clock passed in wins and leaves the pending one for a later window. Without it the pending
    // one is taken and cleared in one step.
    clock_ = clock ? clock : std::exchange(SamplebelgNextClock, {});
    // From here on clock_ can be called, which BeginStep and AnimationTick do without a test.
    if (!clock_) clock_ = [] { return common::SteadyMilliseconds(); };
    const tinstelobject& profile = ActiveProfile();

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->setSpacing(3);

    // ---- menus
    auto* menubar = new QMenuBar(this);
    menubar->setObjectName("MainMenu1");
    main->setMenuBar(menubar);
    QMenu* file = menubar->addMenu("File");
    ToExcel1 = Item(file, "ToExcel1", "To Excel", false);
    Output1 = Item(file, "Output1", "Output", false);
    file->addSeparator();
    Close1 = Item(file, "Close1", "Close", false);
    QMenu* sim = menubar->addMenu("Simulation ");
    Withredrawal1 = Item(sim, "Withredrawal1", "With redrawal", true);
    Withoutredrawal1 = Item(sim, "Withoutredrawal1", "Without redrawal", true);
    // The group makes the two items exclude each other, so it is enough to read one of them, as
    // WithoutReplacement does. The group for theory further on serves Theory in the same way.
    auto* redrawal = new QActionGroup(this);
    redrawal->addAction(Withredrawal1);
    redrawal->addAction(Withoutredrawal1);
    sim->addSeparator();
    Withtheory1 = Item(sim, "Withtheory1", "With theory", true);
    Withouttheory1 = Item(sim, "Withouttheory1", "Without theory", true);
    auto* theory = new QActionGroup(this);
    theory->addAction(Withtheory1);
    theory->addAction(Withouttheory1);
    Newpopulation1 = Item(sim, "Newpopulation1", "New population", false);
    QMenu* view = menubar->addMenu("View");
    QMenu* general = view->addMenu("General");
    Sizepopulation1 = Item(general, "Sizepopulation1", "Size population", true);
    Numberofsamples1 = Item(general, "Numberofsamples1", "Number of samples", true);
    general->addSeparator();
    Round1 = Item(general, "Round1", "Round", true);
    Rectangle1 = Item(general, "Rectangle1", "Rectangle", true);
    auto* shape = new QActionGroup(this);
    shape->addAction(Round1);
    shape->addAction(Rectangle1);
    QMenu* drawone = view->addMenu("Draw one sample");
    Clustering1 = Item(drawone, "Clustering1", "Clustering", true);
    QMenu* results = view->addMenu("Results simulation");
    MarginofError1 = Item(results, "MarginofError1", "Margin of Error", true);
    Normaldistribution1 = Item(results, "Normaldistribution1", "Normal distribution", true);
    QMenu* ci = view->addMenu("Confidence intervals");
    Confidenceintervals1 = ci->menuAction();
    Confidenceintervals1->setObjectName("Confidenceintervals1");
    Visible1 = Item(ci, "Visible1", "Visible", true);
    QMenu* ht = view->addMenu("Testing hypotheses");
    Testinghypotheses1 = ht->menuAction();
    Testinghypotheses1->setObjectName("Testinghypotheses1");
    Visible2 = Item(ht, "Visible2", "Visible", true);
    Compare1 = Item(ht, "Compare1", "Compare", true);
    Significant1 = Item(ht, "Significant1", "Significant", true);
    // The two further pages cannot be opened from this window.
    Confidenceintervals1->setVisible(false);
    Testinghypotheses1->setVisible(false);

    // ---- title and tool bar
    titel = new common::ttitlepanel(this, "Sampling for proportion");
    Startbutton = titel->AddButton("Startbutton", QString(), "Begin");
    onderbrbutton = titel->AddButton("onderbrbutton", QString(), "Interrupt");
    doorgaanbutton = titel->AddButton("doorgaanbutton", QString(), "Next");
    SpeedButton0 = titel->AddButton("SpeedButton0", QString(), "Step");
    SpeedButton1 = titel->AddButton("SpeedButton1", QString(), "Normal");
    SpeedButton2 = titel->AddButton("SpeedButton2", QString(), "Fast");
    Stopbutton = titel->AddButton("Stopbutton", QString(), "Stop");
    SpeedButton15 = titel->AddButton("SpeedButton15", "Excel", "Excel");
    BitBtn4 = titel->AddButton("BitBtn4", "Output", "Output");
    inforbutton = titel->AddButton("inforbutton", "Info", "Info");
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    BitBtn5 = titel->AddButton("BitBtn5", "Help", "Help");
    okbtn = titel->AddButton("okbtn", "Close", "Close");
    main->addWidget(titel);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);

    // ---- left: sizes, the secret, the result and the results list
    auto* left = new QWidget(this);
    left->setFixedWidth(LeftWidth);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* sizes = new QGridLayout;
    Label2 = NewLabel(left, "Label2", "Sample size");
    LMDSpinEdit1 = Spin(left, "LMDSpinEdit1", 1, 1000000);  // a sample holds at least one ball
    Label17 = NewLabel(left, "Label17", "Number of samples");
    LMDSpinEdit2 = Spin(left, "LMDSpinEdit2", 0, 10000000);
    Label20 = NewLabel(left, "Label20", "Size population");
    LMDSpinEdit4 = Spin(left, "LMDSpinEdit4", 0, 1000000);
    PlaceRows(sizes, {{Label2, LMDSpinEdit1}, {Label17, LMDSpinEdit2}, {Label20, LMDSpinEdit4}});
    ll->addLayout(sizes);
    button1 = new QPushButton("Secret proportion \nblue", left);
    button1->setObjectName("button1");
    ll->addWidget(button1);
    GroupBox1 = NewBox(left, "GroupBox1", "Result");
    Label4 = NewLabel(GroupBox1, "Label4", "Number sample");
    Label30 = NewLabel(GroupBox1, "Label30");
    Label5 = NewLabel(GroupBox1, "Label5", "Proportion blue");
    Label27 = NewLabel(GroupBox1, "Label27");
    PlaceRows(new QGridLayout(GroupBox1), {{Label4, Label30}, {Label5, Label27}});
    GroupBox1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Stays hidden until OnStart, as there is no sample to report before the first run.
    GroupBox1->hide();
    ll->addWidget(GroupBox1);
    Panel8 = new QWidget(left);
    Panel8->setObjectName("Panel8");
    auto* p8 = new QVBoxLayout(Panel8);
    p8->setContentsMargins(0, 0, 0, 0);
    DrawGrid2 = Grid(Panel8, "DrawGrid2");
    p8->addWidget(DrawGrid2, 1);
    auto* p8b = new QHBoxLayout;
    SpeedButton6 = ToolButton(Panel8, "SpeedButton6", "Save", "Save results experiment");
    SpeedButton3 = ToolButton(Panel8, "SpeedButton3", "Analysis", "Data analysis");
    Button2 = new QPushButton("Sort", Panel8);
    Button2->setObjectName("Button2");
    p8b->addWidget(SpeedButton6);
    p8b->addWidget(SpeedButton3);
    p8b->addWidget(Button2);
    p8->addLayout(p8b);
    ll->addWidget(Panel8, 1);
    ll->addStretch(0);
    body->addWidget(left);

    // ---- the pages
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    body->addWidget(PageControl1, 1);
    // The order of the calls fixes the tab indexes. They matter: 2 and 3 are hidden by number
    // below, and BitBtn1Click takes its window title from tab 2.
    auto page = [&](const char* name, const char* caption) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(name);
        PageControl1->addTab(w, caption);
        return w;
    };
    TabSheet1 = page("TabSheet1", "Draw one sample");
    TabSheet2 = page("TabSheet2", "Results");
    TabSheet3 = page("TabSheet3", "Confidence intervals");
    TabSheet4 = page("TabSheet4", "Testing hypotheses");
    PageControl1->setTabVisible(2, false);
    PageControl1->setTabVisible(3, false);

    // Draw one sample.
    {
        auto* l = new QHBoxLayout(TabSheet1);
        auto* popcol = new QVBoxLayout;
        auto* head = new QHBoxLayout;
        Label12 = NewLabel(TabSheet1, "Label12", " Population ");
        Label25 = NewLabel(TabSheet1, "Label25", "Clustering");
        TrackBar1 = new QSlider(Qt::Horizontal, TabSheet1);
        TrackBar1->setObjectName("TrackBar1");
        TrackBar1->setRange(0, 5);
        TrackBar1->setToolTip("Clustering");
        TrackBar1->setFixedWidth(120);
        CheckBox1 = new QCheckBox("Hide colours", TabSheet1);
        CheckBox1->setObjectName("CheckBox1");
        head->addWidget(Label12);
        head->addStretch(1);
        head->addWidget(Label25);
        head->addWidget(TrackBar1);
        head->addWidget(CheckBox1);
        popcol->addLayout(head);
        DrawGrid1 = Grid(TabSheet1, "DrawGrid1");
        DrawGrid1->SetFixedCols(0);
        DrawGrid1->SetFixedRows(0);
        // Options, grid lines and default drawing are off, because DrawGridCell fills a cell
        // completely. The line width of 0 also makes a column exactly CellSize wide in the
        // reckoning of VisibleGridCols.
        DrawGrid1->SetOptions(0);
        DrawGrid1->SetGridLineWidth(0);
        DrawGrid1->SetDefaultColWidth(CellSize);
        DrawGrid1->SetDefaultRowHeight(CellSize);
        DrawGrid1->DefaultDrawing = false;
        DrawGrid1->viewport()->installEventFilter(this);  // the columns follow the visible width
        popcol->addWidget(DrawGrid1, 1);
        l->addLayout(popcol, 3);
        auto* split = new QSplitter(Qt::Vertical, TabSheet1);
        split->setObjectName("Splitter1");
        // A caption over a paint box, one pane of the splitter.
        auto pane = [&](const char* label, const char* caption, const char* box, QLabel*& l, common::toverlaypaintbox*& b) {
            // The parameters l and b refer to the members, so a call fills Label13 and PaintBox3
            // themselves. Within the lambda l hides the page layout of the same name.
            auto* w = new QWidget(split);
            auto* vl = new QVBoxLayout(w);
            vl->setContentsMargins(0, 0, 0, 0);
            l = NewLabel(w, label, caption);
            b = NewPaintBox(w, box, this);
            vl->addWidget(l);
            vl->addWidget(b, 1);
            split->addWidget(w);
        };
        pane("Label13", "Sample", "PaintBox3", Label13, PaintBox3);
        pane("Label14", "Proportion", "PaintBox4", Label14, PaintBox4);
        l->addWidget(split, 2);
    }
    // Results.
    {
        auto* l = new QVBoxLayout(TabSheet2);
        auto* head = new QHBoxLayout;
        Label6 = NewLabel(TabSheet2, "Label6", "Margin of Error");
        tnumberedit1 = new common::tnumberedit(TabSheet2);
        tnumberedit1->setObjectName("tnumberedit1");
        tnumberedit1->SetIncrement(0.1L);
        tnumberedit1->Settospin(true);
        tnumberedit1->setFixedWidth(80);
        // A starting text only; prepareform puts the profile's margin in its place.
        tnumberedit1->SetNumberEditText("2.0");
        Label7 = NewLabel(TabSheet2, "Label7", "%");
        LMDCheckBox1 = new QCheckBox("Normal distribution", TabSheet2);
        LMDCheckBox1->setObjectName("LMDCheckBox1");
        head->addWidget(Label6);
        head->addWidget(tnumberedit1);
        head->addWidget(Label7);
        head->addSpacing(20);
        head->addWidget(LMDCheckBox1);
        head->addStretch(1);
        l->addLayout(head);
        PaintBox2 = NewPaintBox(TabSheet2, "PaintBox2", this);
        l->addWidget(PaintBox2, 1);
    }
    // Confidence intervals.
    {
        auto* l = new QVBoxLayout(TabSheet3);
        auto* head = new QHBoxLayout;
        Label19 = NewLabel(TabSheet3, "Label19", "Percentage (%)");
        ComboBox3 = new QComboBox(TabSheet3);
        ComboBox3->setObjectName("ComboBox3");
        ComboBox3->setEditable(true);
        ComboBox3->addItems({"90", "95", "99"});
        ComboBox3->setCurrentText("95");
        Label8 = NewLabel(TabSheet3, "Label8", "Percentage");
        Label10 = NewLabel(TabSheet3, "Label10", "...");
        Label9 = NewLabel(TabSheet3, "Label9", "Number correct ");
        Label11 = NewLabel(TabSheet3, "Label11", "...");
        Label31 = NewLabel(TabSheet3, "Label31");
        Label28 = NewLabel(TabSheet3, "Label28", "Margin of Error");
        Label29 = NewLabel(TabSheet3, "Label29");
        BitBtn1 = new QPushButton("Algorithm", TabSheet3);
        BitBtn1->setObjectName("BitBtn1");
        for (QWidget* w : std::initializer_list<QWidget*>{Label19, ComboBox3, Label8, Label10, Label9, Label11, Label31,
                                                         Label28, Label29, BitBtn1})
            head->addWidget(w);
        head->addStretch(1);
        l->addLayout(head);
        Label24 = NewLabel(TabSheet3, "Label24",
                           "The calculation of confidence intervals can only be done after all simulations have been "
                           "carried out");
        Label24->setWordWrap(true);
        Label24->setAlignment(Qt::AlignCenter);
        Label24->setStyleSheet("background: yellow");
        Label24->hide();
        l->addWidget(Label24);
        DrawGrid3 = Grid(TabSheet3, "DrawGrid3");
        DrawGrid3->SetColCount(4);
        DrawGrid3->SetFixedCols(0);
        DrawGrid3->SetFixedRows(1);
        DrawGrid3->SetRowCount(102);
        const int widths[] = {48, 126, 147, 428};
        for (int c = 0; c < 4; ++c) DrawGrid3->SetColWidth(c, widths[c]);
        DrawGrid3->SetOption(widgets::goColSizing, true);
        DrawGrid3->SetRowHeight(0, DrawGrid3->DefaultRowHeight() * 3 / 2);
        l->addWidget(DrawGrid3, 1);
    }
    // Testing hypotheses.
    {
        auto* l = new QHBoxLayout(TabSheet4);
        auto* pic = new QVBoxLayout;
        Label26 = NewLabel(TabSheet4, "Label26",
                           "The testing of hypothesis can only be done after all simulations are carried out.");
        Label26->setWordWrap(true);
        Label26->setAlignment(Qt::AlignCenter);
        Label26->setStyleSheet("background: yellow");
        Label26->hide();
        pic->addWidget(Label26);
        PaintBox1 = NewPaintBox(TabSheet4, "PaintBox1", this);
        pic->addWidget(PaintBox1, 1);
        l->addLayout(pic, 1);
        auto* side = new QVBoxLayout;
        GroupBox2 = NewBox(TabSheet4, "GroupBox2", "Null hypothesis");
        Label15 = NewLabel(GroupBox2, "Label15", "p");
        Label16 = NewLabel(GroupBox2, "Label16", "0");  // the index of p
        QFont small = Label16->font();
        // Seven tenths of the normal size, 10 points becoming 7, so that the 0 reads as an index
        // at the foot of the p.
        small.setPointSizeF(small.pointSizeF() * 0.7);
        Label16->setFont(small);
        Label1 = NewLabel(GroupBox2, "Label1");
        Label18 = NewLabel(GroupBox2, "Label18", "Significance level (alpha)");
        ComboBox2 = new QComboBox(GroupBox2);
        ComboBox2->setObjectName("ComboBox2");
        ComboBox2->setEditable(true);
        ComboBox2->addItems({"10", "5", "1", ".5", "0.1", ""});
        ComboBox2->setCurrentText("5");
        Label3 = NewLabel(GroupBox2, "Label3", "%");
        auto* g2 = new QGridLayout(GroupBox2);
        auto* pline = new QHBoxLayout;
        pline->addWidget(Label15);
        pline->addWidget(Label16, 0, Qt::AlignBottom);
        pline->addWidget(Label1);
        pline->addStretch(1);
        g2->addLayout(pline, 0, 0, 1, 3);
        g2->addWidget(Label18, 1, 0, 1, 3);
        g2->addWidget(ComboBox2, 2, 0);
        g2->addWidget(Label3, 2, 1);
        side->addWidget(GroupBox2);
        GroupBox12 = NewBox(TabSheet4, "GroupBox12", "Compare");
        Label21 = NewLabel(GroupBox12, "Label21", "Number blue in sample");
        LMDSpinEdit3 = Spin(GroupBox12, "LMDSpinEdit3", 0, 100000);
        Label23 = NewLabel(GroupBox12, "Label23");
        Label22 = NewLabel(GroupBox12, "Label22");
        Label22->setWordWrap(true);
        auto* g12 = new QVBoxLayout(GroupBox12);
        for (QWidget* w : std::initializer_list<QWidget*>{Label21, LMDSpinEdit3, Label23, Label22}) g12->addWidget(w);
        side->addWidget(GroupBox12);
        RadioGroup3 = NewBox(TabSheet4, "RadioGroup3", "Test");
        LeftSide = new QRadioButton("Left side", RadioGroup3);
        LeftSide->setObjectName("LeftSide");
        RightSide = new QRadioButton("Right side", RadioGroup3);
        RightSide->setObjectName("RightSide");
        BothSides = new QRadioButton("Both sides", RadioGroup3);
        BothSides->setObjectName("BothSides");
        // Set before the toggled handlers are connected, so the starting choice asks for no
        // drawing.
        BothSides->setChecked(true);
        auto* g3 = new QVBoxLayout(RadioGroup3);
        for (QWidget* w : std::initializer_list<QWidget*>{LeftSide, RightSide, BothSides}) g3->addWidget(w);
        side->addWidget(RadioGroup3);
        side->addStretch(1);
        auto* sidew = new QWidget(TabSheet4);
        sidew->setLayout(side);
        sidew->setFixedWidth(230);
        l->addWidget(sidew);
    }
    PageControl1->setCurrentIndex(0);

    // ---- the lists
    DrawGrid2->SetColCount(3);
    DrawGrid2->SetFixedCols(0);
    DrawGrid2->SetFixedRows(1);
    // A header and 101 samples to begin with; FinishSample adds rows when a run goes beyond that.
    DrawGrid2->SetRowCount(102);
    DrawGrid2->SetColWidth(0, 48);
    DrawGrid2->SetColWidth(1, 65);
    DrawGrid2->SetColWidth(2, 69);
    DrawGrid2->SetOption(widgets::goRowSelect, true);
    DrawGrid2->SetRowHeight(0, DrawGrid2->DefaultRowHeight() * 2);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned s) {
        DrawGridCell(p, col, row, r, s);
    };
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        DrawListCell(p, col, row, r);
    };
    DrawGrid3->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        DrawIntervalCell(p, col, row, r);
    };

    // ---- handlers
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(ToExcel1, &QAction::triggered, this, [this] { SpeedButton15Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(Output1, &QAction::triggered, this, [this] { BitBtn4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(BitBtn5, &QToolButton::clicked, this, [] { ShowHelpTopic(ProportionSamplingHelpContext); });
    // Unlike Close in the menu, this button ends a running simulation before it asks the window to
    // close. FormClose deals with a run that is still going by then.
    connect(okbtn, &QToolButton::clicked, this, [this] {
        afsluitensimuleren();
        close();
    });
    connect(Close1, &QAction::triggered, this, [this] { close(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Newpopulation1, &QAction::triggered, this, [this] { treksteekproef(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { DrawGrid1->Invalidate(); });
    // A slider that lands on the level already in pop_ changes nothing. Before created_ is set the
    // level is only noted, and prepareform draws the population later.
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) {
        if (v == pop_.clusterlevel) return;
        pop_.clusterlevel = v;
        if (created_) treksteekproef();
    });
    // A new size means new balls. The two flags hold this back while prepareform fills the
    // controls, so that it can draw the population itself once everything is in place.
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this] {
        if (created_ && !guard_) treksteekproef();
    });
    // The target is kept apart from the box because FinishSample and afrondenstap compare the
    // sample counter with it.
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (created_) targetsamples_ = v;
    });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { UpdateCompareLabel(); });
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this] {
        UpdateCompareLabel();
        tekenhypothese();
    });
    connect(ComboBox3, &QComboBox::currentTextChanged, this, [this] { ComboBox3Change(); });
    connect(ComboBox2, &QComboBox::currentTextChanged, this, [this] { tekenhypothese(); });
    // The signal toggled comes from the button that goes off as well as from the one that goes on;
    // acting on the second only gives one redraw per choice.
    for (QRadioButton* r : {LeftSide, RightSide, BothSides})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) tekenhypothese();
        });
    connect(LMDCheckBox1, &QCheckBox::clicked, this, [this] { tekentrekking(); });
    // A valid margin goes straight into the present run, so the samples already taken can be
    // judged by it without a new run. Text that is no number, or a negative value, leaves the
    // run's margin as it was.
    connect(tnumberedit1, &common::tnumberedit::OnChange, this, [this] {
        extended v = 0;
        if (run_ && Number(tnumberedit1->text(), v) && v >= 0) run_->marginpercent = v;
        tekentrekking();
    });
    // The results list gives way on the intervals page, which has a list of its own. The redraw is
    // needed because RedrawShownPage passes over pages out of view, so the page turned to may
    // still show an older state.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        Panel8->setVisible(PageControl1->currentWidget() != TabSheet3);
        RedrawShownPage();
    });
    // The visibility is settled first and the redraw, if one is given, comes after it. The
    // callback is captured by copy, as the parameter is gone by the time the handler runs.
    auto toggle = [this](QAction* a, std::function<void()> after) {
        connect(a, &QAction::triggered, this, [this, after] {
            zetzichtbaar();
            if (after) after();
        });
    };
    toggle(Sizepopulation1, {});
    toggle(Numberofsamples1, {});
    toggle(Clustering1, {});
    toggle(Visible1, {});
    toggle(Visible2, {});
    toggle(MarginofError1, [this] { tekentrekking(); });
    toggle(Normaldistribution1, {});
    toggle(Significant1, [this] { tekenhypothese(); });
    toggle(Compare1, [this] { tekenhypothese(); });
    connect(Round1, &QAction::triggered, this, [this] { tekentrekking(); });
    connect(Rectangle1, &QAction::triggered, this, [this] { tekentrekking(); });

    // ---- the Step animation: a precise clock, paced by the elapsed time.
    animation_ = new QTimer(this);
    animation_->setTimerType(Qt::PreciseTimer);
    // This only sets how often the picture is refreshed. AnimationTick works out from the clock
    // how many balls are due, so a late tick catches up.
    animation_->setInterval(15);
    connect(animation_, &QTimer::timeout, this, [this] { AnimationTick(); });

    // ---- the run bar
    common::trunprofile runprofile = common::SampleBeltRunProfile();
    runprofile.hints.start = "Begin";
    common::trunactions actions;
    // Without replacement at least ten balls must be left in the population: of 100 balls a sample
    // of 90 may start, and one of 91 is refused with a message. With replacement the sample may be
    // larger than the population.
    actions.canstart = [this] {
        if (WithoutReplacement() && LMDSpinEdit1->value() > LMDSpinEdit4->value() - 10) {
            common::ShowMessageBox("Size of the sample too large", "", common::mtWarning, common::mbOK);
            return false;
        }
        return true;
    };
    actions.onstart = [this] { OnStart(); };
    actions.onstop = [this] { OnStop(); };
    // The flag passed by the bar is not used, since BeginStep asks the control itself for the
    // speed mode.
    actions.step = [this](bool) { BeginStep(); };
    actions.afrondenstap = [this] { afrondenstap(); };
    bar_ = std::make_unique<common::SimulationRunBar>(
        this, runprofile, std::move(actions),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}},
        clock_);

    // ---- creation
    Withoutredrawal1->setChecked(profile.selbol_steekproef_zonder_teruglegging);
    Withredrawal1->setChecked(!profile.selbol_steekproef_zonder_teruglegging);
    Withtheory1->setChecked(profile.selbol_steekproef_theorie);
    Withouttheory1->setChecked(!profile.selbol_steekproef_theorie);
    // Seeding comes before the secret proportion is set and before prepareform draws the first
    // population.
    rtl::Randomize();
    pop_.secretp = InitialSecretProportion(profile.geheime_kans);
    iv_.confidencelevel = 0.95L;
    resize(1100, 720);
}

Tsamplebelgform::~Tsamplebelgform() = default;

common::SimulationRunControl& Tsamplebelgform::Control() { return bar_->control(); }

bool Tsamplebelgform::Theory() const { return Withtheory1->isChecked(); }

// The population counts as limited only while Size population is checked; with that item off,
// Without redrawal has no effect and sampling is with replacement. The start test, the drawing of
// balls and the intervals all ask here, so that they agree.
bool Tsamplebelgform::WithoutReplacement() const {
    return Withoutredrawal1->isChecked() && Sizepopulation1->isChecked();
}

tintervalmode Tsamplebelgform::IntervalMode() const { return {Theory(), WithoutReplacement()}; }

// Must be called after the constructor and before the window is shown. It copies the profile into
// the controls, brings their visibility in line, draws the population and sets a compare count
// that fits the sample size and the secret proportion.
void Tsamplebelgform::prepareform() {
    const tinstelobject& profile = ActiveProfile();
    Control().SetSpeedMode(Control().speedmode());
    prepareeditorbuttons(editorbutton);
    // On a first call created_ already holds back the handler of the population size; guard_ does
    // so when a window is prepared again.
    guard_ = true;
    CheckBox1->setChecked(profile.selbol_sample_kleuren);
    CheckBox1->setVisible(profile.selbol_sample_kleuren_visible);
    LMDSpinEdit1->setValue(profile.selbol_steekproef_omvang_steekproef);
    LMDSpinEdit2->setValue(profile.selbol_steekproef_aantal_steekproef);
    LMDSpinEdit4->setValue(profile.selbol_steekproef_omvang_populatie_nu);
    button1->setVisible(profile.steekproef_geheim);
    tnumberedit1->SetNumberEditText(rtl::FloatToStr(profile.selbol_steekproef_foutenmarge));
    Visible1->setChecked(profile.selbol_steekproef_trouw);
    Visible2->setChecked(profile.selbol_steekproef_hypothese);
    Compare1->setChecked(profile.selbol_steekproef_vergelijken);
    Significant1->setChecked(profile.selbol_steekproef_significantie);
    Round1->setChecked(profile.selbol_steekproef_rond);
    Rectangle1->setChecked(!profile.selbol_steekproef_rond);
    Normaldistribution1->setChecked(profile.selbol_steekproef_normale_verdeling);
    LMDCheckBox1->setChecked(profile.selbol_steekproef_normale_verdeling);
    Sizepopulation1->setChecked(profile.selbol_steekproef_omvang_populatie_true);
    Numberofsamples1->setChecked(profile.selbol_steekproef_aantal_steekproeven);
    Clustering1->setChecked(profile.selbol_steekproef_clustering);
    MarginofError1->setChecked(profile.selbol_steekproef_foutenmarge_true);
    guard_ = false;
    // Read here because the handler of LMDSpinEdit2 ignores changes until created_ is set.
    targetsamples_ = LMDSpinEdit2->value();
    SetText(Label1, rtl::Format("= %.3f", {pop_.secretp}));
    // QAction::setChecked does not emit triggered, so the toggle handlers have not run for the
    // settings above.
    zetzichtbaar();
    pop_.clusterlevel = TrackBar1->value();
    created_ = true;
    // The clamp keeps the profile's level within the slider's range, so 7 would become 5. When the
    // slider does not move, its handler stays silent, and the call of treksteekproef below still
    // draws the population.
    TrackBar1->setValue(std::clamp(int(profile.selbol_steekproef_cluster), 0, 5));
    treksteekproef();
    LMDSpinEdit3->setValue(CompareCount(LMDSpinEdit1->value(), pop_.secretp));
    UpdateCompareLabel();
}

// Shows or hides controls after the View menu, while the sample size box follows the profile. It
// changes no values: a hidden box keeps its number, and OnStart still reads it.
void Tsamplebelgform::zetzichtbaar() {
    const bool size = Sizepopulation1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label20, LMDSpinEdit4, Label12}) w->setVisible(size);
    const bool samplesize = ActiveProfile().selbol_sample_steekproef;
    Label2->setVisible(samplesize);
    LMDSpinEdit1->setVisible(samplesize);
    Label17->setVisible(Numberofsamples1->isChecked());
    LMDSpinEdit2->setVisible(Numberofsamples1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, tnumberedit1, Label7})
        w->setVisible(MarginofError1->isChecked());
    LMDCheckBox1->setVisible(Normaldistribution1->isChecked());
    TrackBar1->setVisible(Clustering1->isChecked());
    Label25->setVisible(Clustering1->isChecked());
    GroupBox12->setVisible(Compare1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, ComboBox2, Label3}) w->setVisible(Significant1->isChecked());
    Label28->setVisible(false);
    Label29->setVisible(false);
}

// A viewport of 800 gives 800 / 16 = 50 columns, and so does one of 805, as a partly visible
// column does not count. The minimum of 5 holds for a narrow viewport or one without a width yet,
// so that no column count of 0 comes from here; AnimationTick divides by it.
int Tsamplebelgform::VisibleGridCols() const {
    return std::max(5, DrawGrid1->viewport()->width() / (CellSize + DrawGrid1->GridLineWidth()));
}

// Lays the same balls out anew and draws none: ball i goes to row i / gridcols. A resize during a
// run therefore leaves the sample under way alone, whereas treksteekproef would replace the
// population.
void Tsamplebelgform::ResizeGrid() {
    pop_.gridcols = VisibleGridCols();
    DrawGrid1->SetColCount(pop_.gridcols);
    DrawGrid1->SetRowCount(std::max(0, pop_.Rows()));
    DrawGrid1->Invalidate();
}

void Tsamplebelgform::treksteekproef() {
    // Afterwards the grid takes its columns and rows from pop_, because DrawGridCell turns a cell
    // into a ball with pop_.gridcols and the two must match.
    pop_.treksteekproef(LMDSpinEdit4->value(), VisibleGridCols());
    DrawGrid1->SetColCount(pop_.gridcols);
    DrawGrid1->SetRowCount(std::max(0, pop_.Rows()));
    DrawGrid1->Invalidate();
}

// Cancelling, or text that ParseSecretProportion refuses, leaves the proportion and the population
// as they were. An accepted value takes effect at once in the label, a new population and the
// compare count.
void Tsamplebelgform::Button1Click() {
    std::string text = rtl::Format("%.3f", {pop_.secretp});
    verdwijneditor();
    const bool ok = common::AskText("Secret proportion blue", "Enter percentage blue", text);
    // Comes before the early return, so that it follows verdwijneditor on every path.
    showeditor();
    extended p = 0;
    if (!ok || !ParseSecretProportion(text, p)) return;
    pop_.secretp = p;
    SetText(Label1, rtl::Format("= %.3f", {p}));
    treksteekproef();
    LMDSpinEdit3->setValue(CompareCount(LMDSpinEdit1->value(), p));
}

// The sort works on the run itself, so afterwards row 1 need not be the first sample taken. The
// lists read the run when they paint, which makes a repaint enough.
void Tsamplebelgform::Button2Click() {
    if (!run_) return;
    SortSamples(*run_);
    RepaintLists();
}

// OnStart reads the sizes once, but Theory and WithoutReplacement are asked again for each sample.
// A change halfway would mix samples of different kinds in one run, so these controls stay locked
// until OnStop.
void Tsamplebelgform::LockInputs(bool running) {
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit1, LMDSpinEdit2, LMDSpinEdit4, button1})
        w->setEnabled(!running);
    for (QAction* a : {Withredrawal1, Withoutredrawal1, Withtheory1, Withouttheory1}) a->setEnabled(!running);
}

// With theory each sample has its own limits, so both pages can be filled from the first sample
// on. Without theory the limits come from the run as a whole, and a note takes the place of the
// list and the picture until FinishSample meets the last sample.
void Tsamplebelgform::SetPagesForTheory() {
    const bool theory = Theory();
    Label24->setVisible(!theory);
    DrawGrid3->setVisible(theory);
    Label26->setVisible(!theory);
    PaintBox1->setVisible(theory);
}

// Sets up a run from the controls. The new tsample takes the place of the last run, whose results
// are gone from here on. Column widths, limits and the axis depend on the sample size and number,
// and are worked out once because LockInputs holds those still.
void Tsamplebelgform::OnStart() {
    // Saving and analysis wait for OnStop, so that their buttons cannot take a run that is still
    // growing.
    SpeedButton3->setEnabled(false);
    SpeedButton6->setEnabled(false);
    for (QLabel* l : {Label10, Label11, Label31}) l->setText("....");
    LockInputs(true);
    const int samples = LMDSpinEdit2->value(), n = LMDSpinEdit1->value();
    run_ = std::make_unique<tsample>(samples, n);
    run_->correctcount = 0;
    run_->trueproportion = pop_.secretp;
    for (widgets::TDrawGrid* g : {DrawGrid2, DrawGrid3}) {
        g->SetRowCount(102);
        g->SetRow(1);
    }
    // The lists number their samples right-aligned: the run's last number must stand whole.
    widgets::WidenColumnToText(*DrawGrid2, 0, QString::number(samples), 10);
    widgets::WidenColumnToText(*DrawGrid3, 0, QString::number(samples), 5);
    // The left side grows with the list, so that its last column stays in view beside the scroll bar.
    int listwidth = 2 * DrawGrid2->frameWidth() + DrawGrid2->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < DrawGrid2->ColCount(); ++c) listwidth += DrawGrid2->ColWidth(c) + DrawGrid2->GridLineWidth();
    QWidget* left = Panel8->parentWidget();
    // Whatever the left side has beside the list is kept. With side and list both 215 wide and 240
    // needed, it becomes 215 - 215 + 240 = 240; a need of less than LeftWidth leaves it at 215.
    left->setFixedWidth(std::max(LeftWidth, left->width() - DrawGrid2->width() + listwidth));
    samplecounter_ = 0;
    targetsamples_ = samples;
    // A run stopped in the middle of an animated sample can leave these set. With stepbusy_ still
    // true, BeginStep would only note the request and the new run would never get its first
    // sample.
    stepbusy_ = steprequested_ = false;
    extended v = 0;
    // Text that is no number, or a margin of 0, keeps the value that the new run came with.
    if (Number(tnumberedit1->text(), v) && v > 0) run_->marginpercent = v;
    // The box holds a percentage and iv_ a fraction: 95 becomes 0.95. An unreadable entry keeps
    // the last level.
    if (Number(ComboBox3->currentText(), v)) iv_.confidencelevel = v / 100;
    // Needed before the first sample, because with theory FinishSample judges each sample with iv_
    // as soon as it is stored.
    calculategrenzen(iv_, n);
    intervalaxis_ = IntervalAxisFor(n, pop_.secretp);
    SetPagesForTheory();
    run_->populationsize = pop_.ballcount;
    runseen_ = true;
    tekensteekproef();
    GroupBox1->show();
}

// Serves a completed run as well as one broken off. The timer goes first, so that no further tick
// draws balls for a run that has ended.
void Tsamplebelgform::OnStop() {
    animation_->stop();
    SpeedButton3->setEnabled(true);
    SpeedButton6->setEnabled(true);
    LockInputs(false);
    extended v = 0;
    // The level must lie strictly between 50 and 100 percent; with another entry the simulated
    // margin is not worked out and Label29 keeps its text.
    if (run_ && Number(ComboBox3->currentText(), v) && v > 50 && v < 100) {
        // The simulated margin; with theory the correct count stays the theory intervals'.
        const int32_t kept = run_->correctcount;
        bepalengrenzen(iv_, *run_, v / 100);
        SetText(Label29, rtl::Format("%.3f", {iv_.simmargin}));
        if (Theory()) run_->correctcount = kept;
    }
}

bool Tsamplebelgform::startsimuleren() { return Control().startsimuleren(); }

void Tsamplebelgform::afsluitensimuleren() {
    if (Control().running()) Control().stopsimuleren();
}

void Tsamplebelgform::volgendestap() { Control().volgendestap(); }

// Both tests are needed: stepbusy_ is also set while CompleteSample takes a sample in one go,
// without the timer.
bool Tsamplebelgform::Animating() const { return stepbusy_ && animation_->isActive(); }

// Begins one sample. In Step mode with the first page in view the timer takes over and this
// returns with the sample unfinished; otherwise CompleteSample draws and stores it before the
// return. Either way FinishSample closes the sample and clears stepbusy_.
void Tsamplebelgform::BeginStep() {
    if (!run_) return;
    if (stepbusy_) {
        // The sample under way is finished first; the next follows at once.
        steprequested_ = true;
        return;
    }
    steprequested_ = false;
    stepbusy_ = true;
    // Counts samples begun, while run_->samplestaken counts samples stored. The first is therefore
    // one ahead while a sample is under way, which ListCellText allows for.
    ++samplecounter_;
    // The moment from which AnimationTick reckons when each ball is due.
    samplemark_ = clock_();
    BeginSample(pop_, *run_);
    DrawGrid1->Invalidate();  // the last sample's marks go
    tekensteekproef();
    // Animation makes sense only with the grid in view. A sample without balls is completed at
    // once, since AnimationTick divides by their number.
    if (Control().speedmode() == common::ModeStep && PageControl1->currentWidget() == TabSheet1 &&
        run_->ballspersample > 0) {
        animation_->start();
        // The first tick is given by hand: the first ball is due at 0 ms and would otherwise wait
        // for the timer's first interval.
        AnimationTick();
        return;
    }
    CompleteSample();
}

void Tsamplebelgform::AnimationTick() {
    // Drops a tick that arrives when the sample has been finished or the timer stopped in the
    // meantime.
    if (!stepbusy_ || !run_ || !animation_->isActive()) return;
    const int32_t n = run_->ballspersample;
    const int64_t elapsed = clock_() - samplemark_;
    const bool without = WithoutReplacement();
    // Ball i is drawn at (i - 1) * 1500 / n ms; the sample is done at 1500 ms.
    // Only the cells of the new balls are painted again, so that a frame stays cheap on a grid of
    // any size.
    while (run_->ballsdrawn < n && int64_t(run_->ballsdrawn) * StepMilliseconds / n <= elapsed) {
        // With 10 balls, a tick at 400 ms finds the balls of 0, 150 and 300 ms due and that of 450
        // ms not, so three have been drawn when the loop ends. After a late tick several come at
        // once. The loop relies on DrawBall to raise ballsdrawn.
        const int32_t cell = DrawBall(pop_, *run_, without);
        // With 50 columns, cell 107 is column 7 of row 2. A negative result means there is no cell
        // to paint.
        if (cell >= 0) DrawGrid1->InvalidateCell(cell % pop_.gridcols, cell / pop_.gridcols);
    }
    tekensteekproef();
    // The last of 10 balls comes at 1350 ms, and the second test keeps the full sample in view
    // until 1500 ms.
    if (run_->ballsdrawn >= n && elapsed >= StepMilliseconds) {
        // The timer must stop before FinishSample, not after it: a step asked for in the meantime
        // starts the timer again from there, and a later stop would leave that new sample hanging.
        animation_->stop();
        FinishSample();
    }
}

// Goes on from ballsdrawn, so balls that the animation has already drawn stay in the sample and
// only the remaining ones are added.
void Tsamplebelgform::CompleteSample() {
    const bool without = WithoutReplacement();
    while (run_->ballsdrawn < run_->ballspersample) DrawBall(pop_, *run_, without);
    FinishSample();
}

// Completes an animated sample in one go and does nothing when none is playing. While stopping_ is
// set, FinishSample neither stops the run nor asks for the next step; a step requested during the
// animation is dropped as well.
void Tsamplebelgform::afrondenstap() {
    if (!Animating()) return;
    animation_->stop();
    stopping_ = true;
    CompleteSample();
    stopping_ = false;
    steprequested_ = false;
    // A sample that completed the run ends it once the speed change or stop is through.
    if (samplecounter_ >= targetsamples_)
        QTimer::singleShot(0, this, [this] {
            // Tested again, because the run may have been stopped, or a new one begun, before the
            // event loop gets here. With this window as the context, the call lapses when the
            // window is gone.
            if (Control().running() && samplecounter_ >= targetsamples_) Control().stopsimuleren();
        });
}

// With 19 correct intervals in 20 samples the labels read 95.0 %, 19 and of 20. Without theory the
// dots from OnStart stay until ComboBox3Change fills the percentage and the count after the last
// sample.
void Tsamplebelgform::ShowCountLabels() {
    Label10->show();
    if (Theory() && run_ && run_->samplestaken > 0) {
        SetText(Label10, rtl::Format("%.1f", {100.0L * run_->correctcount / run_->samplestaken}) + " %");
        SetText(Label11, std::to_string(run_->correctcount));
        SetText(Label31, rtl::Format("of %d", {int64_t(run_->samplestaken)}));
    }
}

// Both the animated and the direct route end here: the sample is stored, judged and shown, and
// then the run stops, goes on at once with a requested step, or waits for the next one.
void Tsamplebelgform::FinishSample() {
    tsample& run = *run_;
    // Storing comes first, because the new sample is then the last of the run and is judged at
    // index samplestaken - 1.
    StoreSample(run);
    if (Theory()) berekencorrect(iv_, run, run.samplestaken - 1, IntervalMode());
    tekensteekproef();
    ShowCountLabels();
    SetText(Label30, std::to_string(samplecounter_));
    SetText(Label27, rtl::Format(" %.3f", {run.ballspersample > 0 ? extended(run.bluedrawn) / run.ballspersample : 0}));
    for (widgets::TDrawGrid* g : {DrawGrid2, DrawGrid3}) {
        // Row 0 is the header, so sample 102 needs row 102, while a grid of 102 rows ends at row
        // 101. The test adds 100 rows just then, before SetRow moves to the new sample.
        if (samplecounter_ >= g->RowCount()) g->SetRowCount(g->RowCount() + 100);
        g->SetRow(std::min(samplecounter_, g->RowCount() - 1));
    }
    DrawGrid1->Invalidate();
    RepaintLists();
    RedrawShownPage();
    // Has to be cleared before a next step is asked for below, or BeginStep would take this sample
    // as still under way and only note the request.
    stepbusy_ = false;
    if (samplecounter_ >= targetsamples_) {
        // The run is complete, so the list and the picture replace the notes that
        // SetPagesForTheory may have put up.
        PaintBox1->show();
        DrawGrid3->show();
        Label24->hide();
        Label26->hide();
        // Works out limits and labels over all samples, which without theory is possible only now.
        ComboBox3Change();
        // When stopping_ is set, the method that set it sees to the end of the run: afrondenstap
        // by its delayed call, FormClose directly.
        if (!stopping_ && Control().running()) Control().stopsimuleren();
        // Comes after the stop, because OnStop may have worked out iv_ again and the test uses it.
        tekenhypothese();
    } else if (steprequested_ && !stopping_ && Control().running()) {
        // Carries out the step that BeginStep noted while this sample was playing.
        Control().volgendestap();
    }
}

void Tsamplebelgform::RepaintLists() {
    DrawGrid2->Invalidate();
    DrawGrid3->Invalidate();
}

// Draws only the page in view, which spares a fast run the work for the others; turning to a page
// calls this again. The intervals page is absent because its grid is repainted by RepaintLists.
// Without theory the hypothesis picture is left to FinishSample at the end of the run.
void Tsamplebelgform::RedrawShownPage() {
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet1) {
        tekensteekproef();
        tekentrekking4();
    } else if (page == TabSheet2) {
        tekentrekking();
    } else if (page == TabSheet4 && Theory()) {
        tekenhypothese();
    }
}

// With 18 blue in a sample of 40 the label reads 0.450. A size of 0 would have no proportion and
// gives dots.
void Tsamplebelgform::UpdateCompareLabel() {
    const int n = LMDSpinEdit1->value();
    if (n <= 0)
        Label23->setText("...");
    else
        SetText(Label23, rtl::Format("(Proportion  %.3f )", {extended(LMDSpinEdit3->value()) / n}));
}

// Takes over a new confidence level and counts anew how many intervals are correct. With theory
// this works at any point of a run; without it the run must be complete. Text that is no number
// changes nothing.
void Tsamplebelgform::ComboBox3Change() {
    extended v = 0;
    if (!Number(ComboBox3->currentText(), v)) return;
    iv_.confidencelevel = v / 100;
    if (!Theory()) {
        if (!run_ || run_->samplestaken < targetsamples_) {
            Label10->setText("....");
            Label11->setText("...");
            return;
        }
        // One call works out the limits from all samples together, and the correct count shown
        // below is read from the run after it.
        bepalengrenzen(iv_, *run_, iv_.confidencelevel);
        RepaintLists();
        SetText(Label10, rtl::Format("%.1f", {100.0L * run_->correctcount / run_->samplestaken}) + " %");
        SetText(Label11, std::to_string(run_->correctcount));
        return;
    }
    if (!run_) return;
    calculategrenzen(iv_, run_->ballspersample);
    RepaintLists();
    // The loop judges the samples one at a time and builds the count up again, so it must start
    // from 0, or the count for the former level would be added in.
    run_->correctcount = 0;
    for (int i = 0; i < run_->samplestaken; ++i) berekencorrect(iv_, *run_, i, IntervalMode());
    if (run_->samplestaken > 0)
        SetText(Label10, rtl::Format("%.1f", {100.0L * run_->correctcount / run_->samplestaken}) + " %");
    else
        Label10->setText("...");
    SetText(Label11, std::to_string(run_->correctcount));
}

// ---------------------------------------------------------------- pictures

namespace {

// A box that has not been laid out can be without width or height; at least one pixel each way
// keeps the bitmap usable.
canvas::tbitmap& Sized(canvas::tbitmap& b, QWidget* box) {
    b.SetSize(std::max(1, box->width()), std::max(1, box->height()));
    return b;
}

}  // namespace

// Before the first run run_ is null and the proportion comes from the population; after that it is
// the one noted when the run began. The prefix stats:: is needed because the member of the same
// name would be found first.
void Tsamplebelgform::tekensteekproef() {
    canvas::tbitmap& b = Sized(sampleimage_, PaintBox3);
    canvas::tcanvas& c = b.Canvas();
    c.Font = ChartFont();
    // At least 1, so that the bars keep a height even if the font gives none.
    bars_.textheight = std::max(1, c.TextHeight("h"));
    stats::tekensteekproef(c, b.Width(), b.Height(), run_.get(), run_ ? run_->trueproportion : pop_.secretp, bars_,
                           colours_);
    PaintBox3->DrawPicture(0, 0, b.Image());
}

// The bitmap picture_ is shared with tekentrekking and tekenhypothese. Each of them sizes it,
// draws on it and hands it to its own box before returning, so nothing may count on its contents
// afterwards.
void Tsamplebelgform::tekentrekking4() {
    canvas::tbitmap& b = Sized(picture_, PaintBox4);
    stats::tekentrekking4(b.Canvas(), b.Width(), b.Height(), run_.get(), resultaxes_, &dotstacks_);
    PaintBox4->DrawPicture(0, 0, b.Image());
}

void Tsamplebelgform::tekentrekking() {
    canvas::tbitmap& b = Sized(picture_, PaintBox2);
    // The options are read from the controls at each drawing, so a handler only has to call this
    // method after a change.
    tresultsview view;
    view.round = Round1->isChecked();
    view.margin = MarginofError1->isChecked();
    view.normal = LMDCheckBox1->isChecked();
    view.marksecret = ActiveProfile().steekproef_geheim;
    view.colours = colours_;
    stats::tekentrekking(b.Canvas(), b.Width(), b.Height(), run_.get(), resultaxes_, view);
    PaintBox2->DrawPicture(0, 0, b.Image());
}

void Tsamplebelgform::tekenhypothese() {
    // Handlers can get here before prepareform is through or before the first run, and then there
    // is nothing to test.
    if (!created_ || !run_) return;
    // Without theory the test rests on the full set of samples.
    if (!Theory() && run_->samplestaken < targetsamples_) return;
    const ttestside side = LeftSide->isChecked()    ? ttestside::LeftSide
                           : RightSide->isChecked() ? ttestside::RightSide
                                                    : ttestside::BothSides;
    // The free function does the reckoning, and test_ carries its result to DrawHypothesisView,
    // which makes the picture. When no sentence comes back, Label22 keeps the last one.
    test_ = stats::tekenhypothese(iv_, *run_, LMDSpinEdit3->value(), side, S(ComboBox2->currentText()), Theory());
    if (!test_.sentence.empty()) SetText(Label22, test_.sentence);
    thypothesisview view;
    view.round = Round1->isChecked();
    view.significant = Significant1->isChecked();
    view.compare = Compare1->isChecked();
    view.normal = LMDCheckBox1->isChecked();
    view.side = side;
    canvas::tbitmap& b = Sized(picture_, PaintBox1);
    DrawHypothesisView(b.Canvas(), b.Width(), b.Height(), run_.get(), test_, resultaxes_, view);
    const int n = run_->ballspersample;
    if (n > 0) SetText(Label23, rtl::Format("(Proportion  %.3f )", {extended(LMDSpinEdit3->value()) / n}));
    PaintBox1->DrawPicture(0, 0, b.Image());
}

// Numbers follow the names of the boxes; one other than 1, 2 or 3 gives the picture of PaintBox4.
QImage Tsamplebelgform::Picture(int box) const {
    switch (box) {
        case 1: return PaintBox1->Picture();
        case 2: return PaintBox2->Picture();
        case 3: return PaintBox3->Picture();
        default: return PaintBox4->Picture();
    }
}

void Tsamplebelgform::DrawGridCell(QPainter& p, int col, int row, const QRect& r, unsigned state) {
    // A fast run repaints the whole grid at every step, thousands of balls: each of the few
    // pictures a cell can show is drawn once and copied after.
    const int32_t index = row * pop_.gridcols + col;
    const bool hide = CheckBox1->isChecked();
    // Size, hiding and colours hold for all stored pictures together. As soon as one of them
    // differs the whole store is emptied, or cells would be copied in the old size or colours.
    const tcellkey key{r.width(), r.height(), hide, colours_.blue, colours_.other, colours_.sample};
    if (!(key == cellkey_)) {
        cellpictures_.fill(QImage());
        cellkey_ = key;
    }
    // The last row can run past the last ball. Such a cell takes picture 0, and pop_ is asked
    // about sample and colour only for a ball that exists.
    const bool ball = index >= 0 && index < pop_.ballcount;
    // A ball takes 1, plus 2 when it is in the sample and plus 1 when it is blue: a blue ball in
    // the sample has picture 4, another colour outside it picture 1. The store therefore needs
    // five places.
    QImage& picture = cellpictures_[ball ? size_t(1 + (pop_.InSample(index) ? 2 : 0) + (pop_.Blue(index) ? 1 : 0)) : 0];
    if (picture.isNull()) {
        cellimage_.SetSize(r.width(), r.height());
        DrawPopulationCell(cellimage_.Canvas(), {0, 0, r.width(), r.height()}, pop_, index,
                           (state & widgets::gdSelected) != 0, hide, colours_);
        // The copy is needed because cellimage_ is drawn over for the next picture and also by
        // DrawIntervalCell.
        picture = cellimage_.Image().copy();
    }
    p.drawImage(r.topLeft(), picture);
}

std::string Tsamplebelgform::ListCellText(int col, int row) const {
    if (row == 0) {
        static const char* const top[] = {"No.", "Number", "Proportion"};
        static const char* const below[] = {"", "blue", "blue"};
        // The slash separates the two lines of a heading; DrawListCell splits the text there.
        return col >= 0 && col < 3 ? std::string(top[col]) + "/" + below[col] : "";
    }
    // The row of a sample under way stays blank: samplecounter_ has reached it already, but its
    // count is not yet in the run.
    if (!run_ || row > samplecounter_ || row > run_->samplestaken) return "";
    // Rows count from 1 because of the header and samples from 0, so row 1 shows bluecounts[0].
    const int32_t count = run_->bluecounts[size_t(row - 1)];
    switch (col) {
        case 0: return std::to_string(row);
        case 1: return std::to_string(count);
        case 2:
            return rtl::Format("%.3f", {run_->ballspersample > 0 ? extended(count) / run_->ballspersample : 0});
        default: return "";
    }
}

void Tsamplebelgform::DrawListCell(QPainter& p, int col, int row, const QRect& r) {
    if (row == 0) {
        const std::string t = ListCellText(col, 0);
        // The heading Number/blue is drawn as Number in the upper half and blue in the lower; for
        // No./ the lower half stays blank.
        const size_t slash = t.find('/');
        p.drawText(r.adjusted(0, 5, 0, 0), Qt::AlignHCenter | Qt::AlignTop, SamplebelgQ(t.substr(0, slash)));
        p.drawText(QRect(r.left(), r.center().y(), r.width(), r.height() / 2), Qt::AlignHCenter | Qt::AlignTop,
                   SamplebelgQ(t.substr(slash + 1)));
        return;
    }
    p.drawText(r.adjusted(0, 5, -10, 0), Qt::AlignRight | Qt::AlignTop, SamplebelgQ(ListCellText(col, row)));
}

std::string Tsamplebelgform::IntervalText(int col, int row) const {
    return IntervalCellText(iv_, run_.get(), samplecounter_, Theory(), col, row);
}

void Tsamplebelgform::DrawIntervalCell(QPainter& p, int col, int row, const QRect& r) {
    if (col == 3) {
        // DrawIntervalBar needs a tcanvas, so the bar is made in cellimage_ and copied to the
        // grid. The background is filled first, since the bitmap may still hold an earlier cell.
        cellimage_.SetSize(r.width(), r.height());
        canvas::tcanvas& c = cellimage_.Canvas();
        c.Brush.Color = row == 0 ? canvas::clBtnFace : canvas::clWhite;
        c.Brush.Style = canvas::bsSolid;
        c.FillRect({0, 0, r.width(), r.height()});
        DrawIntervalBar(c, {0, 0, r.width(), r.height()}, iv_, run_.get(), samplecounter_, Theory(), row,
                        intervalaxis_);
        p.drawImage(r.topLeft(), cellimage_.Image());
        return;
    }
    const QString t = SamplebelgQ(IntervalText(col, row));
    if (row == 0)
        p.drawText(r.adjusted(0, 5, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t);
    else
        p.drawText(r.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignTop, t);
}

// Draws one cell into a new image through the same methods the screen uses, with state 0, so as
// not selected. A grid that is neither DrawGrid1 nor DrawGrid2 is treated as DrawGrid3.
QImage Tsamplebelgform::GridCell(widgets::TDrawGrid* grid, int col, int row) {
    const QSize size(grid->ColWidth(col), grid->RowHeight(row));
    QImage image = canvas::NewCanvasImage(size.width(), size.height());
    QPainter p(&image);
    const QRect r(QPoint(0, 0), size);
    if (grid == DrawGrid1)
        DrawGridCell(p, col, row, r, 0);
    else if (grid == DrawGrid2)
        DrawListCell(p, col, row, r);
    else
        DrawIntervalCell(p, col, row, r);
    // The painter has to let go of the image before it is handed out.
    p.end();
    return image;
}

// ---------------------------------------------------------------- results and the rest

void Tsamplebelgform::SpeedButton15Click() {
    if (!run_) return;
    common::tbusycursor busy;
    std::unique_ptr<tsetup> results = maaksetup(*run_);
    // The sheet is filled only when startexcel reports success.
    if (woordForm().startexcel()) woordForm().vulsheet(*results);
}

void Tsamplebelgform::SpeedButton3Click() {
    if (!run_) return;
    std::unique_ptr<tsetup> results = maaksetup(*run_);
    // Has to exist before CurrentDataSet is used on the next line, and lives until the method
    // returns, so also while the table is shown.
    tcurrentdataset shown(results);
    InvalidateVariableSummaries(*CurrentDataSet);
    verdwijneditor();
    ShowDataTable("");
    showeditor();
}

bool Tsamplebelgform::SpeedButton6Click() {
    const int count = run_ ? run_->samplestaken : 0;
    // The lambda uses run_ without a test, so it may be called only when there is a run; a count
    // of 0 covers the case without one.
    return SaveExperimentResults(*this, count, {"Sample", true, "", 1}, [this] { return maaksetup(*run_); });
}

void Tsamplebelgform::BitBtn4Click() { ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this); }

void Tsamplebelgform::inforbuttonClick() {
    // Made at the first click and used again for later ones.
    if (!hints_) hints_ = new common::thintset(this);
    hints_->ShowAt(QStringLiteral("shintalgemeen"),
                   "A large grid with green and red balls is plotted.\n"
                   "The proportion of red balls is determined by a simple random sample.\n"
                   "The proportion of red balls in the sample is drawn on the left-hand side.\n"
                   "This proportion changes with every sample.",
                   QPoint(150, 250));
}

// Explains how the margin is found: with theory as a formula put together from styled pieces,
// without theory as a sentence with the numbers of the simulation.
void Tsamplebelgform::BitBtn1Click() {
    auto* view = new Tsample_toonrekenwijzeform(this);
    // The window is deleted by hand at the end, so it must not delete itself on closing as well.
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    view->setWindowTitle(PageControl1->tabText(2));
    extended v = 0;
    const bool level = Number(ComboBox3->currentText(), v);
    if (Theory()) {
        if (level) iv_.confidencelevel = v / 100;
        // At 95 percent this gives 1 - 0.05 / 2 = 0.975, whose normal quantile is 1.96, so the
        // formula begins with 1.96 *.
        const extended cl = iv_.confidencelevel;
        // Without a level strictly between 0 and 100 percent there is no z to show.
        const std::string z = level && cl > 0 && cl < 1
                                  ? rtl::Format("%.2f *", {NormalQuantile(1 - (1 - cl) / 2)})
                                  : std::string("... *");
        view->AddText("The error margin is calculated for each sample with the formula ", 0);
        view->NewParagraph();
        view->NewParagraph();
        // Paragraph style 1 centres the formula. The root sign goes in with text style 1 and each
        // p with style 2, which gives it a roof.
        view->NewParagraph(1);
        view->AddText(SamplebelgQ(z), 0);
        view->AddText(QString(QChar(0x221A)), 1);
        view->AddText(" ( ", 0);
        view->AddText("p", 2);
        view->AddText(" * ( 1 - ", 0);
        view->AddText("p", 2);
        view->AddText(" ) /  n)", 0);
    } else {
        std::string text = rtl::Format("The confidence intervals are calculated based on %d samples.",
                                       {int64_t(LMDSpinEdit2->value())}) +
                           rtl::Format("The size of each sample is %d.", {int64_t(LMDSpinEdit1->value())});
        // The simulated margin is quoted only when all samples have been taken; before that the
        // text says that they have not.
        if (run_ && run_->samplestaken >= targetsamples_) {
            const std::string pct = S(ComboBox3->currentText()) + "%";
            const extended p = run_->trueproportion;
            text += " " + rtl::Format("For a %s confidence interval the program is looking for the smallest value f such "
                                      "that at least %s of the samples are inside the interval (%.3f - f , %.3f + f). "
                                      "Here is %.3f the \"secret\" proportion blue. In this case the margin of error "
                                      "f= %.3f.",
                                      {pct, pct, p, p, p, iv_.simmargin});
        } else {
            text += "These samples are not all taken.";
        }
        view->AddText(SamplebelgQ(text), 0);
    }
    execdialog(*view);
    delete view;
}

bool Tsamplebelgform::eventFilter(QObject* watched, QEvent* event) {
    // The pictures are bitmaps made to the size of their box, so a new size calls for a new
    // drawing. The grid waits for created_, as there is no population to lay out before
    // prepareform.
    if (event->type() == QEvent::Resize) {
        if (watched == DrawGrid1->viewport() && created_) ResizeGrid();
        else if (watched == PaintBox3) tekensteekproef();
        else if (watched == PaintBox4) tekentrekking4();
        else if (watched == PaintBox2) tekentrekking();
        else if (watched == PaintBox1) tekenhypothese();
    }
    // The resize is only watched here; whether the event goes on is left to the base class.
    return common::TshoweditForm::eventFilter(watched, event);
}

void Tsamplebelgform::FormClose() {
    // The timer stops first, so Animating() is false during the stop below and afrondenstap would
    // not complete a half-drawn sample for a window that is closing.
    animation_->stop();
    if (Control().running()) {
        stopping_ = true;
        Control().stopsimuleren();
        stopping_ = false;
    }
    common::TshoweditForm::FormClose();
}

void startensamplebelg() {
    auto* window = new Tsamplebelgform;
    // Comes before ShowModal, so that the window opens with the profile's settings and a
    // population.
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::ProportionSamplingModuleCode, [](int&) { stats::startensamplebelg(); })
