/*
 * Runs the window of a game in which batches are drawn from one of two distributions and the
 * player says which one it was. The pair of distributions lives in CurrentGuessingGame, outside
 * the window, so it outlasts a closing; edits reach it through the change handlers, which setform
 * silences with setupready_ while it fills the controls. BitBtn4Click opens a game and adds
 * batches, Timer1Timer lets a batch fall, BitBtn2Click takes the answer, and stopsimuleren frees
 * the set-up again. The game's state sits in game_, and the pictures are redrawn from it and from
 * the pair. prepareform has to run between construction and showing.
 */
#include "stats/modules/devices/ui/kiezenform.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/maximised.h"
#include "common/frame/picturebox.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/widgets/memolines.h"
#include "common/widgets/realspinedit.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/documentnames.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/devices/ui/setupfiledialog.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

const char* const Caption = "What distribution is it?";

// Empty unless SetGuessingGameClock has filled it; the constructor then falls back on
// SteadyMilliseconds.
std::function<int64_t()> KiezenNextClock;

// A steady clock, so that setting the system time during a fall cannot make a batch jump or hang.
// Its zero point is arbitrary: only the difference between two readings means anything.
int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The hint doubles as the button's text. The parent owns the button, so the pointer needs no
// delete.
QToolButton* KiezenTool(QWidget* parent, const char* name, const char* hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(hint);
    b->setToolTip(hint);
    return b;
}

// Hands back the pointer it was given, with its own type, so that a widget can be made, named and
// stored in a member in one expression.
template <class W>
W* KiezenNamed(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text) { return KiezenNamed(new QLabel(text, parent), name); }

// Gives a colour in style sheet notation: red 255, green 128, blue 0 becomes "rgb(255, 128, 0)".
QString Css(canvas::TColor c) {
    return QString("rgb(%1, %2, %3)").arg(canvas::GetRValue(c)).arg(canvas::GetGValue(c)).arg(canvas::GetBValue(c));
}

// The selector keeps the colour to the title; without it the labels and editors inside the box
// would take it too. A later call replaces the whole style sheet of the box.
void TitleColour(QGroupBox* box, canvas::TColor c) {
    box->setStyleSheet(QString("QGroupBox::title { color: %1; }").arg(Css(c)));
}

// Has no selector, so the colour also reaches children of the widget; here it is used on buttons,
// which have none.
void FontColour(QWidget* w, canvas::TColor c) { w->setStyleSheet(QString("color: %1;").arg(Css(c))); }

QString Proportion(const char* colour) { return QString::fromStdString(rtl::Format("Proportion %s", {colour})); }

QString Fixed2(extended v) { return QString::fromStdString(rtl::Format("%.2f", {v})); }

// A proportion in hundredths for the track bar; a value from a file outside 0 .. 1 is held to it.
int Hundredths(extended p) {
    // Written as a negated comparison so that a NaN, which compares false with everything, ends up
    // at 0 as well; p <= 0 would let it through to the rounding.
    if (!(p > 0)) return 0;
    // 0.456 gives 45.6 and so position 46; 1.7 is first held to 1 and gives 100, the end of the
    // track.
    return int(rtl::Round(std::min<extended>(p, 1) * 100));
}

// A format text for Button6Click: %% yields one percent sign, and the four %s take the names in
// the order one, two, one, two. A change in the number or order of the %s needs the same change in
// that argument list.
const char* const RulesText =
    "Every time a distribution is chosen randomly. There is a 50%% probability of %s and a 50%% probability of %s.\n"
    "Your task is to judge whether the samples have been drawn from %s or %s.\n"
    "The game starts with the Play button.\n"
    "As long as you are unsure, you can draw more sample batches, but in the end you must always make a choice.\n"
    "A wrong choice deducts far more points than a good choice yields.\n"
    "The clear button in the upper right hand corner starts all over again.";

}  // namespace

// Works for windows made after the call: the constructor copies the clock, so a window that is
// already open keeps the one it started with.
void SetGuessingGameClock(std::function<int64_t()> clock) { KiezenNextClock = std::move(clock); }

// ---------------------------------------------------------------- the window

Tkiezenform::Tkiezenform() : common::TshoweditForm(nullptr) {
    setObjectName("kiezenform");
    setWindowTitle(Caption);
    rtl::Randomize();
    // StartBatch and Tick both get their time from this one copy, so the start and the progress of
    // a fall are measured on the same scale.
    clock_ = KiezenNextClock ? KiezenNextClock : std::function<int64_t()>(SteadyMilliseconds);
    // About 33 ticks a second. The interval sets how smooth the fall looks; the time itself is
    // handed to Tick from clock_, so a late tick does not lose time.
    Timer1.setInterval(30);
    // The pair is still there when the window is opened a second time in the same session, and the
    // start-up document is then left alone.
    if (!CurrentGuessingGame) {
        // The start-up document is read once; a refused one leaves the defaults, after its message.
        const std::string name = std::exchange(GuessingGameName, std::string());
        CurrentGuessingGame = tgok::LoadFromFile(name);
        if (!CurrentGuessingGame) CurrentGuessingGame = tgok::CreateDefault();
    }

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->setSpacing(3);

    // ---- tool bar, in the upper right hand corner
    ToolBar1 = KiezenNamed(new QWidget(this), "ToolBar1");
    auto* tools = new QHBoxLayout(ToolBar1);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addStretch(1);
    SpeedButton2 = KiezenTool(ToolBar1, "SpeedButton2", "Start game again");
    SpeedButton5 = KiezenTool(ToolBar1, "SpeedButton5", "Open");
    SpeedButton1 = KiezenTool(ToolBar1, "SpeedButton1", "Save");
    BitBtn1 = KiezenTool(ToolBar1, "BitBtn1", "Output");
    inforbutton = KiezenTool(ToolBar1, "inforbutton", "Info");
    editorbutton = makeeditorbutton(ToolBar1);
    infobutton = KiezenTool(ToolBar1, "infobutton", "Help");
    OKBtn = KiezenTool(ToolBar1, "OKBtn", "Close");
    for (QToolButton* b : {SpeedButton2, SpeedButton5, SpeedButton1, BitBtn1, inforbutton, editorbutton, infobutton, OKBtn})
        tools->addWidget(b);
    // There is nothing to start again yet; BitBtn2Click enables the button after the first answer.
    SpeedButton2->setEnabled(false);
    main->addWidget(ToolBar1);

    // ---- the three set-up pages
    PageControl1 = KiezenNamed(new QTabWidget(this), "PageControl1");
    TabSheet3 = KiezenNamed(new QWidget(PageControl1), "TabSheet3");
    TabSheet1 = KiezenNamed(new QWidget(PageControl1), "TabSheet1");
    TabSheet2 = KiezenNamed(new QWidget(PageControl1), "TabSheet2");
    // The order of the tabs is a contract: Page() casts the tab index straight to tgokpage, so
    // moving a tab without moving its enumerator would draw and play the wrong kind of
    // distribution.
    PageControl1->addTab(TabSheet3, " Number pool  ");
    PageControl1->addTab(TabSheet1, " Proportions  ");
    PageControl1->addTab(TabSheet2, "  Normal distribution  ");

    // The minimum size keeps a picture from being squeezed away by its neighbours, and the
    // expanding policy hands it the room that the fixed-width boxes leave.
    auto picture = [](QWidget* parent, const char* name) {
        auto* b = new common::tpicturebox(parent, name);
        b->setMinimumSize(120, 100);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return b;
    };
    {
        auto* l = new QHBoxLayout(TabSheet3);
        // The box and the memo are references to the member pointers, so one call creates both
        // widgets and fills the members. The lambda for the proportions page and the one for the
        // normal page work the same way.
        auto pool = [&](QGroupBox*& box, const char* boxname, const char* title, QPlainTextEdit*& memo,
                        const char* memoname) {
            box = KiezenNamed(new QGroupBox(title, TabSheet3), boxname);
            auto* bl = new QVBoxLayout(box);
            memo = KiezenNamed(new QPlainTextEdit(box), memoname);
            bl->addWidget(memo);
            box->setFixedWidth(170);
        };
        pool(LMDGroupBox6, "LMDGroupBox6", "Pool 1", Memo1, "Memo1");
        pool(LMDGroupBox7, "LMDGroupBox7", "Pool 2", Memo2, "Memo2");
        PaintBox6 = picture(TabSheet3, "PaintBox6");
        PaintBox7 = picture(TabSheet3, "PaintBox7");
        l->addWidget(LMDGroupBox6);
        l->addWidget(PaintBox6, 1);
        l->addWidget(LMDGroupBox7);
        l->addWidget(PaintBox7, 1);
    }
    {
        auto* l = new QHBoxLayout(TabSheet1);
        auto distribution = [&](QGroupBox*& box, const char* boxname, QLabel*& black, const char* blackname,
                                QLabel*& blackvalue, const char* blackvaluename, QLabel*& white, const char* whitename,
                                QLabel*& whitevalue, const char* whitevaluename, QSlider*& track, const char* trackname) {
            // The title hangs on the object name: in "LMDGroupBox1" the character at index 11 is
            // the digit. A name of another length would read the wrong character, or past the end.
            box = KiezenNamed(new QGroupBox(boxname[11] == '1' ? "Distribution 1" : "Distribution 2", TabSheet1), boxname);
            auto* g = new QGridLayout(box);
            black = NewLabel(box, blackname, Proportion("Black"));
            blackvalue = NewLabel(box, blackvaluename, "");
            white = NewLabel(box, whitename, Proportion("White"));
            whitevalue = NewLabel(box, whitevaluename, "");
            track = KiezenNamed(new QSlider(Qt::Horizontal, box), trackname);
            // One step is a hundredth, the unit in which Hundredths fills the track and getform
            // and TrackBarChange read it back.
            track->setRange(0, 100);
            g->addWidget(black, 0, 0);
            g->addWidget(blackvalue, 0, 1);
            g->addWidget(white, 1, 0);
            g->addWidget(whitevalue, 1, 1);
            g->addWidget(track, 2, 0, 1, 2);
            g->setRowStretch(3, 1);
            g->setColumnStretch(2, 1);
            box->setFixedWidth(190);
        };
        distribution(LMDGroupBox1, "LMDGroupBox1", Label12, "Label12", Label14, "Label14", Label13, "Label13", Label15,
                     "Label15", TrackBar1, "TrackBar1");
        distribution(LMDGroupBox2, "LMDGroupBox2", Label24, "Label24", Label26, "Label26", Label25, "Label25", Label27,
                     "Label27", TrackBar2, "TrackBar2");
        PaintBox1 = picture(TabSheet1, "PaintBox1");
        PaintBox2 = picture(TabSheet1, "PaintBox2");
        l->addWidget(LMDGroupBox1);
        l->addWidget(PaintBox1, 1);
        l->addWidget(LMDGroupBox2);
        l->addWidget(PaintBox2, 1);
    }
    {
        auto* l = new QHBoxLayout(TabSheet2);
        auto* column = new QVBoxLayout;
        auto normal = [&](QGroupBox*& box, const char* boxname, const char* title, QDoubleSpinBox*& mean,
                          const char* meanname, QDoubleSpinBox*& sd, const char* sdname) {
            box = KiezenNamed(new QGroupBox(title, TabSheet2), boxname);
            auto* g = new QGridLayout(box);
            mean = common::NewRealSpinEdit(box, meanname, 0);
            sd = common::NewRealSpinEdit(box, sdname, 1);
            for (QDoubleSpinBox* e : {mean, sd}) {
                // Bounds what can be typed and also what setform can show: a value from a file
                // outside 0 .. 1000 appears as the nearest bound.
                e->setRange(0, 1000);
                e->setSingleStep(1);
            }
            g->addWidget(new QLabel(QString::fromUtf8("\xCE\xBC"), box), 0, 0);  // mu
            g->addWidget(mean, 0, 1);
            g->addWidget(new QLabel(QString::fromUtf8("\xCF\x83"), box), 1, 0);  // sigma
            g->addWidget(sd, 1, 1);
            box->setFixedWidth(190);
            column->addWidget(box);
        };
        normal(LMDGroupBox3, "LMDGroupBox3", "Distribution 1", RVSpinEdit1, "RVSpinEdit1", RVSpinEdit2, "RVSpinEdit2");
        normal(LMDGroupBox4, "LMDGroupBox4", "Distribution 2", RVSpinEdit3, "RVSpinEdit3", RVSpinEdit4, "RVSpinEdit4");
        column->addStretch(1);
        PaintBox4 = picture(TabSheet2, "PaintBox4");
        l->addLayout(column);
        l->addWidget(PaintBox4, 1);
    }
    // The view of the set-up pictures, beside the tabs of the pages it serves.
    viewbox = KiezenNamed(new QWidget(PageControl1), "viewbox");
    {
        auto* vl = new QHBoxLayout(viewbox);
        vl->setContentsMargins(0, 0, 4, 0);
        RadioButton1 = KiezenNamed(new QRadioButton("Balls", viewbox), "RadioButton1");
        RadioButton2 = KiezenNamed(new QRadioButton("Bar chart", viewbox), "RadioButton2");
        // Set before the signals are connected, so that this first choice does not ask for a
        // picture while the window is still being built.
        RadioButton1->setChecked(true);
        vl->addWidget(RadioButton1);
        vl->addWidget(RadioButton2);
    }
    // Placed beside the tabs because the pool and proportions pages share it; PageControl1Change
    // hides it on the normal page, whose curves have no choice of view.
    PageControl1->setCornerWidget(viewbox, Qt::TopRightCorner);
    main->addWidget(PageControl1, 1);

    // ---- lower half: the sample | the game's controls
    auto* lower = new QHBoxLayout;
    main->addLayout(lower, 1);
    PaintBox3 = picture(this, "PaintBox3");
    lower->addWidget(PaintBox3, 1);
    auto* side = KiezenNamed(new QWidget(this), "Panel3");
    side->setFixedWidth(300);
    auto* sl = new QVBoxLayout(side);
    sl->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(side);

    auto* counts = new QGridLayout;
    counts->setHorizontalSpacing(5);
    Label2 = NewLabel(side, "Label2", "Number of games");
    Label6 = NewLabel(side, "Label6", "0");
    Label4 = NewLabel(side, "Label4", "Number correct");
    Label7 = NewLabel(side, "Label7", "0");
    Label5 = NewLabel(side, "Label5", "Score");
    Label8 = NewLabel(side, "Label8", "0");
    Label44 = NewLabel(side, "Label44", "Number of draws");
    Label42 = NewLabel(side, "Label42", "0");
    int row = 0;
    // The caption and its value share a row; the increment in the second call moves on only after
    // both are placed.
    for (auto [caption, value] : {std::pair{Label2, Label6}, std::pair{Label4, Label7}, std::pair{Label5, Label8},
                                  std::pair{Label44, Label42}}) {
        counts->addWidget(caption, row, 0);
        counts->addWidget(value, row++, 1);
    }
    counts->setColumnStretch(2, 1);
    // The rows keep their room while hidden, so showing them does not move the pictures (a new
    // pool picture size would place the balls anew).
    for (QLabel* l : {Label5, Label8, Label44, Label42}) {
        QSizePolicy p = l->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        l->setSizePolicy(p);
    }
    Label44->hide();
    Label42->hide();
    sl->addLayout(counts);
    CheckBox1 = KiezenNamed(new QCheckBox("Percentages", side), "CheckBox1");
    sl->addWidget(CheckBox1);

    GroupBox2 = KiezenNamed(new QGroupBox("Drawings", side), "GroupBox2");
    {
        auto* g = new QGridLayout(GroupBox2);
        RadioButton3 = KiezenNamed(new QRadioButton("1 X", GroupBox2), "RadioButton3");
        RadioButton6 = KiezenNamed(new QRadioButton("10 X", GroupBox2), "RadioButton6");
        RadioButton4 = KiezenNamed(new QRadioButton("100 X", GroupBox2), "RadioButton4");
        RadioButton5 = KiezenNamed(new QRadioButton("1000 X", GroupBox2), "RadioButton5");
        // Must agree with BatchSize, where this button stands for a single draw.
        RadioButton3->setChecked(true);
        g->addWidget(RadioButton3, 0, 0);
        g->addWidget(RadioButton6, 0, 1);
        g->addWidget(RadioButton4, 1, 0);
        g->addWidget(RadioButton5, 1, 1);
        BitBtn4 = KiezenNamed(new QPushButton("Play", GroupBox2), "BitBtn4");
        g->addWidget(BitBtn4, 0, 2, 2, 1);
    }
    sl->addWidget(GroupBox2);

    GroupBox3 = KiezenNamed(new QGroupBox("Conclusion", side), "GroupBox3");
    {
        auto* g = new QGridLayout(GroupBox3);
        BitBtn2 = KiezenNamed(new QPushButton("Pool 1", GroupBox3), "BitBtn2");
        BitBtn3 = KiezenNamed(new QPushButton("Pool 2", GroupBox3), "BitBtn3");
        BitBtn2->setProperty("Tag", 1);
        BitBtn3->setProperty("Tag", 2);
        FontColour(BitBtn2, GokColour1);
        FontColour(BitBtn3, GokColour2);
        // Answers are accepted only during a game: startsimuleren enables both buttons and
        // stopsimuleren disables them.
        BitBtn2->setEnabled(false);
        BitBtn3->setEnabled(false);
        PaintBox5 = new common::tpicturebox(GroupBox3, "PaintBox5");
        // A fixed size, because RedrawLights makes its bitmap as large as this box and is first
        // called before the window is laid out.
        PaintBox5->setFixedSize(40, 80);
        g->addWidget(BitBtn2, 0, 0);
        g->addWidget(BitBtn3, 1, 0);
        g->addWidget(PaintBox5, 0, 1, 2, 1);
    }
    sl->addWidget(GroupBox3);
    Button6 = KiezenNamed(new QPushButton("Rules of the game", side), "Button6");
    sl->addWidget(Button6);
    CheckBox2 = KiezenNamed(new QCheckBox("Show scores", side), "CheckBox2");
    sl->addWidget(CheckBox2);

    Panel12 = KiezenNamed(new QFrame(side), "Panel12");
    {
        auto* g = new QGridLayout(Panel12);
        g->setHorizontalSpacing(2);
        Label111 = NewLabel(Panel12, "Label111", "");
        Label116 = NewLabel(Panel12, "Label116", "");
        g->addWidget(NewLabel(Panel12, "Label110", "Correct"), 0, 0);
        g->addWidget(Label111, 0, 1, Qt::AlignRight);
        g->addWidget(NewLabel(Panel12, "Label112", "points added"), 0, 2);
        g->addWidget(NewLabel(Panel12, "Label115", "Wrong"), 1, 0);
        g->addWidget(Label116, 1, 1, Qt::AlignRight);
        g->addWidget(NewLabel(Panel12, "Label117", "points off"), 1, 2);
        g->addWidget(NewLabel(Panel12, "Label118", "Each draw takes 1 point"), 2, 0, 1, 3);
        g->setColumnStretch(3, 1);
    }
    sl->addWidget(Panel12);

    GroupBox1 = KiezenNamed(new QGroupBox("Results game", side), "GroupBox1");
    {
        auto* g = new QGridLayout(GroupBox1);
        // Two labels with a line between them form a fraction, and Label19 after the equals sign
        // is its value. It starts at 1 because both distributions are equally likely before
        // anything is drawn.
        auto* above = NewLabel(GroupBox1, "Label16", "P(Orange | outcome)");
        auto* line = KiezenNamed(new QFrame(GroupBox1), "Bevel1");
        line->setFrameShape(QFrame::HLine);
        auto* below = NewLabel(GroupBox1, "Label17", "P(Blue | outcome)");
        Label19 = NewLabel(GroupBox1, "Label19", "1");
        g->addWidget(above, 0, 0);
        g->addWidget(line, 1, 0);
        g->addWidget(below, 2, 0);
        g->addWidget(NewLabel(GroupBox1, "Label18", "="), 1, 1);
        g->addWidget(Label19, 1, 2);
        g->setColumnStretch(3, 1);
    }
    // Depends on the profile at the moment of opening. Label19 is kept up to date even while the
    // box is hidden.
    GroupBox1->setVisible(ActiveProfile().selbol_gokodds);
    sl->addWidget(GroupBox1);

    // Never offered: the box plots of the comparison samples stay out of the window.
    Panel5 = KiezenNamed(new QFrame(side), "Panel5");
    {
        auto* l = new QVBoxLayout(Panel5);
        CheckBox3 = KiezenNamed(new QCheckBox("Simulation info", Panel5), "CheckBox3");
        l->addWidget(CheckBox3);
        l->addWidget(new QLabel("Show boxplot on the basis of 100 samples from each distribution", Panel5));
    }
    Panel5->hide();
    sl->addWidget(Panel5);
    sl->addStretch(1);

    // ---- wiring
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { ShowBitmapOutput(common::WindowPicture(this, ToolBar1), this); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(GuessingGameHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn2Click(2); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    for (QPlainTextEdit* m : {Memo1, Memo2}) connect(m, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBarChange(1); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBarChange(2); });
    for (QDoubleSpinBox* e : {RVSpinEdit1, RVSpinEdit2, RVSpinEdit3, RVSpinEdit4})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { RVSpinEdit1Change(); });
    // Qt sends currentChanged after the page has already changed, so a refusal can only switch
    // back. That switch sends the signal again, and pageguard_ makes the inner call return at
    // once; without it the player would get the warning a second time.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (pageguard_) return;
        if (!PageControl1Changing()) {
            // The page may not change during a game: back to the one before.
            pageguard_ = true;
            PageControl1->setCurrentIndex(lastpage_);
            pageguard_ = false;
            return;
        }
        // Moves on only when the change was accepted, so it holds the page to return to.
        lastpage_ = index;
        PageControl1Change();
    });
    // A switch toggles both buttons, one off and one on; acting on the one that goes on gives one
    // redraw instead of two.
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) tekenvaas(game_.showcomparison);
        });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { RedrawSample(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    // A pool picture of a new size places the balls anew (tekenvaas sees the size change).
    for (common::tpicturebox* b : {PaintBox6, PaintBox7, PaintBox1, PaintBox2, PaintBox4})
        b->OnResize = [this] { tekenvaas(false); };
    PaintBox3->OnResize = [this] { RedrawSample(); };

    PageControl1->setCurrentIndex(0);
    // The first page was current before currentChanged was connected, and choosing index 0 again
    // sends no signal. PageControl1Change therefore does not run at opening, and the points and
    // captions have to be set here.
    justifylabels();
    SetAnswerCaptions();
    resize(1200, 800);
    setWindowState(windowState() | Qt::WindowMaximized);
}

Tkiezenform::~Tkiezenform() = default;

// The second stage of opening: it fills the controls from the pair and brings the pictures and
// lights in line with a window in which no game is running.
void Tkiezenform::prepareform() {
    TitleColour(LMDGroupBox6, GokColour1);
    TitleColour(LMDGroupBox7, GokColour2);
    TitleColour(LMDGroupBox1, GokColour1);
    TitleColour(LMDGroupBox2, GokColour2);
    prepareeditorbuttons(editorbutton);
    setform();
    game_.playing = false;
    // Called directly because the unticked box has sent no signal; this hides the score rows and
    // the points panel at the start.
    CheckBox2Click();
    RedrawLights();
}

void Tkiezenform::FormShow() {
    TshoweditForm::FormShow();
    // Comes after the base class has done its own work for showing the window.
    common::TakeScreenWhenMaximised(*this);
}

// Relies on the tab order matching the enumerators of tgokpage.
tgokpage Tkiezenform::Page() const { return tgokpage(PageControl1->currentIndex()); }
bool Tkiezenform::Bars() const { return RadioButton2->isChecked(); }

// Collects the sizes of all five set-up pictures, whichever page is in front, so that the drawing
// code can work without knowing the widgets.
tgoksizes Tkiezenform::Sizes() const {
    tgoksizes s;
    s.pool1w = PaintBox6->width();
    s.pool1h = PaintBox6->height();
    s.pool2w = PaintBox7->width();
    s.pool2h = PaintBox7->height();
    s.dist1w = PaintBox1->width();
    s.dist1h = PaintBox1->height();
    s.dist2w = PaintBox2->width();
    s.dist2h = PaintBox2->height();
    s.curvesw = PaintBox4->width();
    s.curvesh = PaintBox4->height();
    return s;
}

void Tkiezenform::setform() {
    // Filling a control sends its change signal, and the handlers copy several controls at once.
    // Without this flag, setting Memo1 would run Memo1Change, which would put the old text of
    // Memo2 into lines2 before the new lines2 had been shown, and the document would count as
    // changed.
    setupready_ = false;
    const tgok& g = Pair();
    TrackBar1->setValue(Hundredths(g.prop1));
    TrackBar2->setValue(Hundredths(g.prop2));
    RVSpinEdit1->setValue(double(g.mean1));
    RVSpinEdit2->setValue(double(g.sd1));
    RVSpinEdit3->setValue(double(g.mean2));
    RVSpinEdit4->setValue(double(g.sd2));
    common::SetMemoLines(Memo1, g.lines1);
    common::SetMemoLines(Memo2, g.lines2);
    setupready_ = true;
    // Must follow the flag, since tekenvaas returns without drawing while setupready_ is false.
    // New contents call for newly placed balls, hence true.
    tekenvaas(true);
    vullabels();
    justifylabels();
}

// Copies the proportions and the pool texts back; a track position of 37 becomes 0.37. The means
// and standard deviations are not read here: RVSpinEdit1Change puts them in the pair as they are
// edited.
void Tkiezenform::getform() {
    tgok& g = Pair();
    g.prop1 = extended(TrackBar1->value()) / 100;
    g.prop2 = extended(TrackBar2->value()) / 100;
    g.lines1 = common::MemoLines(Memo1);
    g.lines2 = common::MemoLines(Memo2);
}

// ---------------------------------------------------------------- pictures

void Tkiezenform::ShowPictures() {
    // Refreshes the boxes of the page in front only. The others catch up when their page is
    // chosen, because PageControl1Change draws again.
    switch (Page()) {
        case tgokpage::pool:
            PaintBox6->SetPicture(pictures_.pool1.Image());
            PaintBox7->SetPicture(pictures_.pool2.Image());
            break;
        case tgokpage::proportions:
            PaintBox1->SetPicture(pictures_.dist1.Image());
            PaintBox2->SetPicture(pictures_.dist2.Image());
            break;
        case tgokpage::normal:
            PaintBox4->SetPicture(pictures_.curves.Image());
            break;
    }
}

// Has the same name as the free function that does the drawing, so the call inside needs its
// stats:: prefix; without it the name would find this method. With placeanew false, balls keep
// their places as long as the size of the picture allows it.
void Tkiezenform::tekenvaas(bool placeanew) {
    // Before the window is laid out its paint boxes have no size worth drawing.
    if (!setupready_) return;
    // A list that does not read leaves the pool pictures as they were.
    if (stats::tekenvaas(pictures_, Pair(), Page(), Bars(), placeanew, Sizes())) ShowPictures();
    // Runs even when nothing was redrawn, so the numbers beside the tracks follow the pair.
    if (Page() == tgokpage::proportions) vullabels();
}

// Draws the sample from game_, and draws it twice when the scale has moved under a normal game:
// the first pass finds the new scale, the dots are put on it, and the second pass shows them
// there.
void Tkiezenform::RedrawSample() {
    // Outside a game the sample area follows the chosen tab. During a game it stays on the page
    // the game was started on.
    if (!game_.playing) game_.page = Page();
    // Kept from before the drawing, because drawsample writes the new scale and bottom into game_
    // and the comparison below needs both.
    const tgokscale before = game_.scale;
    const int bottom = game_.bottom;
    auto draw = [&] {
        drawsample(samplepicture_, PaintBox3->width(), PaintBox3->height(), game_, Pair(), game_.shown,
                   CheckBox1->isChecked(), &sampleview_);
    };
    draw();
    // The normal game's dots were placed for the picture they were drawn in; a new size places them anew.
    if (game_.page == tgokpage::normal && game_.Count() > 0 &&
        (before.xscale != game_.scale.xscale || before.xoffset != game_.scale.xoffset || bottom != game_.bottom)) {
        // Places all draws of the game, not just the latest batch, since a new scale shifts every
        // dot. The height offered is the distance from bottom to top: 280 for a bottom at 300 and
        // a top at 20.
        PlaceDotsOnAxis(std::span<tposition>(game_.draws), game_.bottom, game_.bottom - game_.top, game_.scale.xoffset,
                        game_.scale.xscale, 0);
        draw();
    }
    PaintBox3->SetPicture(samplepicture_.Image());
}

void Tkiezenform::RedrawLights() {
    canvas::tbitmap b(PaintBox5->width(), PaintBox5->height());
    DrawVerdictLights(b.Canvas(), game_.playing, game_.answerstate);
    PaintBox5->SetPicture(b.Image());
}

// Shows each proportion with its complement, so 0.37 black stands beside 0.63 white. On other
// pages the labels are out of sight, and tekenvaas calls this again when the page comes back.
void Tkiezenform::vullabels() {
    if (Page() != tgokpage::proportions) return;
    const tgok& g = Pair();
    Label14->setText(Fixed2(g.prop1));
    Label15->setText(Fixed2(1 - g.prop1));
    Label26->setText(Fixed2(g.prop2));
    Label27->setText(Fixed2(1 - g.prop2));
}

// Shows the points for a right and a wrong answer. Each kind of game has its own two values in the
// pair, so this has to run again after a change of page or of document.
void Tkiezenform::justifylabels() {
    const tgok& g = Pair();
    int right = g.poolcorrect, wrong = g.poolwrong;
    if (Page() == tgokpage::proportions) {
        right = g.propcorrect;
        wrong = g.propwrong;
    } else if (Page() == tgokpage::normal) {
        right = g.normalcorrect;
        wrong = g.normalwrong;
    }
    Label111->setText(QString::number(right));
    Label116->setText(QString::number(wrong));
}

void Tkiezenform::SetAnswerCaptions() {
    const bool pools = Page() == tgokpage::pool;
    BitBtn2->setText(pools ? "Pool 1" : "Distribution 1");
    BitBtn3->setText(pools ? "Pool 2" : "Distribution 2");
}

// ---------------------------------------------------------------- editing

void Tkiezenform::Memo1Change() {
    // setform is filling the memos; these are not edits by the user.
    if (!setupready_) return;
    SetDocumentChanged();
    // Both memos are copied whichever one changed, because they share this handler.
    Pair().lines1 = common::MemoLines(Memo1);
    Pair().lines2 = common::MemoLines(Memo2);
    tekenvaas(true);
}

// Writes one proportion, chosen by number, and redraws just the picture on that side, which keeps
// dragging quick and leaves the other picture untouched.
void Tkiezenform::TrackBarChange(int distribution) {
    if (!setupready_) return;
    SetDocumentChanged();
    tgok& g = Pair();
    (distribution == 1 ? g.prop1 : g.prop2) = extended((distribution == 1 ? TrackBar1 : TrackBar2)->value()) / 100;
    if (Page() == tgokpage::proportions) {
        DrawProportionPicture(pictures_, g, distribution, Bars(), Sizes());
        (distribution == 1 ? PaintBox1 : PaintBox2)->SetPicture((distribution == 1 ? pictures_.dist1 : pictures_.dist2).Image());
    }
    vullabels();
}

void Tkiezenform::RVSpinEdit1Change() {
    if (!setupready_) return;
    SetDocumentChanged();
    tgok& g = Pair();
    g.mean1 = RVSpinEdit1->value();
    // An entry of 0.001 or less is not taken over: with sd1 at 5, typing 0 leaves it at 5. The
    // curve drawn below thus always has some width to work with from this editor.
    if (RVSpinEdit2->value() > 0.001) g.sd1 = RVSpinEdit2->value();
    g.mean2 = RVSpinEdit3->value();
    if (RVSpinEdit4->value() > 0.001) g.sd2 = RVSpinEdit4->value();
    tekenvaas(false);
    // The sample picture of a normal game depends on the means and standard deviations as well, so
    // it is drawn again with the curves.
    RedrawSample();
}

// Answers whether another page may be shown. The pair stays the same during a game, but the page
// decides which part of it is played, so a change has to wait for the conclusion.
bool Tkiezenform::PageControl1Changing() {
    if (!game_.playing) return true;
    common::ShowMessageBox("You are in the middle of a game.\nFirst draw a conclusion.", "", common::mtWarning,
                           common::mbOK);
    return false;
}

void Tkiezenform::PageControl1Change() {
    viewbox->setVisible(Page() != tgokpage::normal);
    tekenvaas(false);
    RedrawSample();
    justifylabels();
    SetAnswerCaptions();
}

void Tkiezenform::CheckBox2Click() {
    const bool on = CheckBox2->isChecked();
    Panel12->setVisible(on);
    Label5->setVisible(on);
    Label8->setVisible(on);
}

void Tkiezenform::SpeedButton2Click() {
    // The running game is ended first, which unlocks the set-up and stops the timer; only then are
    // the totals cleared.
    if (game_.playing) stopsimuleren();
    game_.StartAgain();
    for (QLabel* l : {Label6, Label7, Label8}) l->setText("0");
    RedrawSample();
}

// ---------------------------------------------------------------- the game

int Tkiezenform::BatchSize() const {
    // RadioButton6 is not asked for: 10 is what remains when the other three are off.
    if (RadioButton3->isChecked()) return 1;
    if (RadioButton4->isChecked()) return 100;
    if (RadioButton5->isChecked()) return 1000;
    return 10;
}

void Tkiezenform::ShowDrawCount(int n) { Label42->setText(QString::number(n)); }

// The odds and the verdict are worked out from the pair, so its parameters must not move while a
// game runs. The memos become read-only instead of disabled, so that a long list can still be
// scrolled and read.
void Tkiezenform::LockSetUp(bool locked) {
    for (QWidget* w : {static_cast<QWidget*>(RVSpinEdit1), static_cast<QWidget*>(RVSpinEdit2),
                       static_cast<QWidget*>(RVSpinEdit3), static_cast<QWidget*>(RVSpinEdit4),
                       static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(TrackBar2)})
        w->setEnabled(!locked);
    Memo1->setReadOnly(locked);
    Memo2->setReadOnly(locked);
}

void Tkiezenform::BitBtn4Click() {
    // The first press opens a game and draws its first batch; later presses skip this part and add
    // a batch to the same game, so the sizes may be mixed.
    if (!game_.playing) {
        // Nothing to draw from: a pool without numbers, an SD not above 0.001.
        if (!tgokgame::CanPlay(Pair(), Page())) return;
        startsimuleren();
    }
    const int n = BatchSize();
    // The draws must be in stock before StartBatch lets them fall. The score label is renewed
    // right after it, since drawing costs points.
    game_.opvoorraad(Pair(), n);
    Label8->setText(QString::number(game_.score));
    game_.StartBatch(n, clock_());
    Timer1.start();
    RedrawSample();
}

// Opens the controls that belong to a game and locks the set-up before the model starts, then
// redraws from the new state. The distribution is settled here, for the whole game.
void Tkiezenform::startsimuleren() {
    Label44->show();
    Label42->show();
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    LockSetUp(true);
    game_.startsimuleren(Pair(), Page());
    RedrawSample();
    RedrawLights();
    ShowDrawCount(0);
}

void Tkiezenform::Timer1Timer() {
    // Nothing is falling any more, so a leftover tick just switches the timer off.
    if (!game_.falling) {
        Timer1.stop();
        return;
    }
    // True means that the whole batch has landed. The odds are worked out here and not at each
    // tick, so they refer to complete batches.
    if (game_.Tick(clock_())) {
        Timer1.stop();
        ShowDrawCount(game_.shown);
        RedrawSample();
        berekenodds();
        return;
    }
    // shown counts the draws of finished batches and settled those of this batch that have landed:
    // 10 shown and 3 settled make 13.
    ShowDrawCount(game_.shown + game_.settled);
    // Draws directly and not through RedrawSample, because the count includes the settled draws
    // and the one still falling has to be laid over the picture afterwards.
    drawsample(samplepicture_, PaintBox3->width(), PaintBox3->height(), game_, Pair(), game_.shown + game_.settled,
               CheckBox1->isChecked(), &sampleview_);
    PaintBox3->SetPicture(WithFallingDraw(samplepicture_, game_));
}

// Needs the pair as well as the game, since the odds compare how likely the same draws are under
// both distributions.
void Tkiezenform::berekenodds() { Label19->setText(QString::fromStdString(game_.OddsText(Pair()))); }

// The order matters: the answer is judged and shown, with the lights and totals, before the
// message appears, and the game is closed only after it. Closing first would wipe the verdict
// while the player reads it.
void Tkiezenform::BitBtn2Click(int answer) {
    // A click can count for one game at most; without a running game there is nothing to judge.
    if (!game_.playing) return;
    // An answer while a batch falls ends the game at once.
    Timer1.stop();
    (answer == 1 ? BitBtn3 : BitBtn2)->setEnabled(false);
    const bool right = game_.Answer(Pair(), answer);
    RedrawSample();
    RedrawLights();
    Label6->setText(QString::number(game_.games));
    Label7->setText(QString::number(game_.correct));
    Label8->setText(QString::number(game_.score));
    common::ShowMessageBox(right ? "Right" : "Wrong", "", common::mtInformation, common::mbOK);
    stopsimuleren();
    // The comparison has been seen once the message is gone, so the flag is cleared and the sample
    // drawn once more without it.
    game_.showcomparison = false;
    RedrawSample();
    // Back to even odds, ready for the next game.
    Label19->setText("1");
    SpeedButton2->setEnabled(true);
}

// Shared by an answer, a fresh start and the opening of another document. The model is ended
// first, because RedrawSample and RedrawLights look at game_.playing to decide what to show.
void Tkiezenform::stopsimuleren() {
    game_.stopsimuleren();
    Timer1.stop();
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    LockSetUp(false);
    tekenvaas(false);
    RedrawSample();
    Label44->hide();
    Label42->hide();
    RedrawLights();
}

// ---------------------------------------------------------------- files

bool Tkiezenform::OpenFile(const std::string& nameOrAddress) {
    // Read into a local variable, so that a file that cannot be read leaves the current pair and
    // any running game as they are.
    auto g = tgok::LoadFromFile(nameOrAddress);
    if (!g) return false;  // told why; the current pair stays
    // Another pair ends the game played on this one, as "Start game again" does.
    if (game_.playing) stopsimuleren();
    CurrentGuessingGame = std::move(g);
    setform();
    // The pair now equals what was read, so closing need not ask about saving.
    SetDocumentChanged(false);
    return true;
}

bool Tkiezenform::SaveFile(const std::string& name) {
    // Brings the proportions and pool texts in the pair up to date before it is written.
    getform();
    try {
        Pair().SaveToFile(name);
        // Reached only when SaveToFile did not throw; after a failure the document still counts as
        // changed, and the false result tells the caller.
        SetDocumentChanged(false);
        return true;
    } catch (const stream::io_error&) {
        common::ShowMessageBox("Saving failed ", "", common::mtError, common::mbOK);
        return false;
    }
}

bool Tkiezenform::ChooseFile(bool save, std::string& name) { return ChooseSetUpFile(*this, save, "gok", name); }

void Tkiezenform::SpeedButton5Click() {
    std::string name;
    // Evaluated from left to right: first the question about unsaved changes, then the file
    // dialog. A refusal at either step leaves the current pair in place.
    if (AskSaveDocument() && ChooseFile(false, name)) OpenFile(name);
}

void Tkiezenform::SpeedButton1Click() { SaveDocument(); }

// False when the dialog was cancelled or the writing failed, so a caller must not take the
// document as saved without looking at the result.
bool Tkiezenform::SaveDocument() {
    std::string name;
    return ChooseFile(true, name) && SaveFile(name);
}

// ---------------------------------------------------------------- hints and closing

void Tkiezenform::inforbuttonClick() {
    // Made at the first request and shared with Button6Click, so the pointer can still be null;
    // FormClose tests for that.
    if (!hints_) hints_ = new common::thintset(this);
    hints_->ShowAt(QStringLiteral("shintalgemeen"),
                   "A sample is drawn from one of the two distributions.\n"
                   "Your task is to determine from which distribution the sample has been drawn.",
                   QPoint(50, 400));
    hints_->ShowPointingAt(QStringLiteral("shintbak"), "Here you can alter the parameters of the distribution.",
                           RVSpinEdit4);
    hints_->ShowPointingAt(QStringLiteral("shintconclusie"),
                           "When the game is started, these two buttons are activated.\n"
                           "Once you are really sure, you give your choice here.\n"
                           "When your choice has been made, your choice is checked.\n"
                           "The program again selects one of the two distributions.",
                           GroupBox3);
}

// Fills the names in by page, so that the rules speak of pools on the first tab and of
// distributions on the other two.
void Tkiezenform::Button6Click() {
    if (!hints_) hints_ = new common::thintset(this);
    const bool pools = Page() == tgokpage::pool;
    const char* one = pools ? "Pool 1" : "distribution 1";
    const char* two = pools ? "Pool 2" : "distribution 2";
    hints_->ShowAt(QStringLiteral("shintalgemeen"), QString::fromStdString(rtl::Format(RulesText, {one, two, one, two})),
                   QPoint(50, 250));
}

void Tkiezenform::OKBtnClick() {
    // Collects the controls before the window closes, since the pair is what remains for the next
    // opening.
    getform();
    close();
}

void Tkiezenform::FormClose() {
    // Stopped before the rest of the closing, so that no tick draws into a window that is going
    // away.
    Timer1.stop();
    if (hints_) hints_->HideAll();
    common::TshoweditForm::FormClose();
    // The pair stays for the next opening.
}

}  // namespace stats

// prepareform comes before ShowModal, so the window appears with its controls already filled from
// the pair.
STATS_REGISTER_MODULE(stats::GuessingGameModuleCode, [](int&) {
    auto* w = new stats::Tkiezenform;
    w->prepareform();
    w->ShowModal();
})
