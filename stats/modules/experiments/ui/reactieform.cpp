/*
 * Measures reaction times: after a delay a growing circle or a button appears, and the player
 * answers with the space bar or the mouse. startsimuleren begins a run, startvolgendeworp prepares
 * an attempt, Timer1Timer brings the stimulus and starts the stopwatch, and afrondenworp hands the
 * measured time to model_ and then goes on or ends the run. The flags running, waiting and
 * stimulus in model_ decide which input counts. Drawing goes into picture_, which PaintBox1 shows
 * after an update(). The scores are turned into a data set for saving and for the analysis
 * windows.
 */
#include "stats/modules/experiments/ui/reactieform.h"
#include "common/widgets/cellcopy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/data/currentdataset.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/reactiondraw.h"
#include "stats/modules/experiments/ui/anareactform.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/modules/experiments/ui/experimentresults.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

// The model works with std::string and the widgets with QString; texts cross between the two
// through this pair.
QString ReactieQ(const std::string& s) { return codec::ToQString(s); }
std::string ReactieS(const QString& s) { return codec::FromQString(s); }

// A plain area that paints itself through the window and tells it of clicks and new sizes.
class tarea : public QWidget {
public:
    tarea(QWidget* parent, const char* name) : QWidget(parent) { setObjectName(QString::fromLatin1(name)); }
    std::function<void(QPainter&)> OnPaint;
    std::function<void()> OnResize;
    std::function<void(QPoint)> OnClick;

protected:
    // The handlers are set after construction and may be empty, hence the test before each call.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (OnPaint) OnPaint(p);
    }
    void resizeEvent(QResizeEvent*) override {
        if (OnResize) OnResize();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && OnClick) OnClick(e->position().toPoint());
    }
};

const QColor PanelColour(255, 255, 151);

const char* const SpaceHint = "Press the space bar as fast as you can after the appearance of the bullet";
const char* const MouseHint = "Use the mouse to click on the button after the appearance of the button";

}  // namespace

TreactieForm::TreactieForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("reactieForm"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1180, 760);
    // The size set above is what the window falls back to when the user restores it from
    // maximized.
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* outer = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QString::fromLatin1(ReactionLook.title));
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Delete"), QStringLiteral("Delete results so far"));
    SpeedButton4 = titel->AddButton("SpeedButton4", QStringLiteral("Save"), QStringLiteral("Save results"));
    BitBtn7 = titel->AddButton("BitBtn7", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    BitBtn8 = titel->AddButton("BitBtn8", QStringLiteral("Close"), QStringLiteral("Close"));
    // There is nothing to delete yet; stopsimuleren enables the button when a run is finished.
    SpeedButton1->setEnabled(false);
    outer->addWidget(titel);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    // Lets the box itself hold the focus, which infobuttonClick gives it after showing the help.
    GroupBox1->setFocusPolicy(Qt::StrongFocus);
    auto* gs = new QGridLayout(GroupBox1);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Space bar"), GroupBox1), "CheckBox1");
    CheckBox1->setToolTip(QString::fromLatin1(SpaceHint));
    // The toggled signals are connected further down, so this does not call CheckBoxClick, which
    // needs OKbtn and PaintBox1 to exist.
    CheckBox1->setChecked(true);
    CheckBox2 = Named(new QCheckBox(QStringLiteral("Mouse"), GroupBox1), "CheckBox2");
    CheckBox2->setToolTip(QString::fromLatin1(MouseHint));
    gs->addWidget(CheckBox1, 0, 0, 1, 2);
    gs->addWidget(CheckBox2, 1, 0, 1, 2);
    Label4 = Named(new QLabel(QStringLiteral("Number of plays"), GroupBox1), "Label4");
    SpinEdit1 = Named(new QSpinBox(GroupBox1), "SpinEdit1");
    SpinEdit1->setRange(1, 10000);
    SpinEdit1->setValue(10);
    gs->addWidget(Label4, 2, 0);
    gs->addWidget(SpinEdit1, 2, 1);
    Label3 = Named(new QLabel(QStringLiteral("Player"), GroupBox1), "Label3");
    ComboBox1 = Named(new QComboBox(GroupBox1), "ComboBox1");
    ComboBox1->setEditable(true);
    // Pressing Enter in the box adds no name to the list; a name is added by startsimuleren, when
    // a run begins with it.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(140);
    gs->addWidget(Label3, 3, 0);
    gs->addWidget(ComboBox1, 3, 1);
    left->addWidget(GroupBox1);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Experiment "), this), "GroupBox2");
    auto* ge = new QVBoxLayout(GroupBox2);
    Label1 = Named(new QLabel(QStringLiteral("...."), GroupBox2), "Label1");
    Panel1 = Named(new QLabel(QStringLiteral("00:00:00"), GroupBox2), "Panel1");
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont clock = Panel1->font();
    clock.setPixelSize(22);
    clock.setBold(true);
    Panel1->setFont(clock);
    Panel1->setFixedHeight(ReactionLook.clockheight);
    // Without this the label would not paint its Window colour, and the clock would stand on the
    // background of the group box.
    Panel1->setAutoFillBackground(true);
    QPalette digits = Panel1->palette();
    digits.setColor(QPalette::Window, canvas::ToQColor(ReactionLook.clock));
    digits.setColor(QPalette::WindowText, Qt::red);
    Panel1->setPalette(digits);
    OKbtn = Named(new QPushButton(QString::fromLatin1(ReactionLook.start), GroupBox2), "OKbtn");
    OKbtn->setDefault(true);
    ge->addWidget(Label1);
    ge->addWidget(Panel1);
    ge->addWidget(OKbtn);
    left->addWidget(GroupBox2);

    GroupBox3 = Named(new QGroupBox(QStringLiteral("Data analysis"), this), "GroupBox3");
    auto* ga = new QVBoxLayout(GroupBox3);
    DrawGrid1 = Named(new widgets::TDrawGrid(GroupBox3), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetColCount(3);
    DrawGrid1->SetRowCount(4);
    DrawGrid1->SetDefaultRowHeight(22);
    DrawGrid1->SetColWidth(0, 80);
    DrawGrid1->SetColWidth(1, 80);
    DrawGrid1->SetColWidth(2, 80);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three columns of 80 and four rows of 22 with a little room for the frame: 252 by 98 pixels.
    // As the scroll bars are off, a change in the columns or rows must be followed here.
    DrawGrid1->setFixedSize(80 * 3 + 12, 22 * 4 + 10);
    // A table of figures, not a choice: no cell shows as selected.
    DrawGrid1->DefaultDrawing = false;
    DrawGrid1->setFocusPolicy(Qt::NoFocus);
    common::CopyFromWindow(*DrawGrid1, *this);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawGrid1DrawCell(p, col, row, rect);
    };
    BitBtn2 = Named(new QPushButton(QStringLiteral("Analyze results"), GroupBox3), "BitBtn2");
    BitBtn3 = Named(new QPushButton(QStringLiteral("Data analysis"), GroupBox3), "BitBtn3");
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    // In a dialog push buttons are autoDefault, and one of these having the focus would take the
    // Enter key away from OKbtn.
    for (QPushButton* b : {BitBtn2, BitBtn3}) b->setAutoDefault(false);
    ga->addWidget(DrawGrid1);
    ga->addWidget(BitBtn2);
    ga->addWidget(BitBtn3);
    left->addWidget(GroupBox3);
    left->addStretch(1);

    auto* panel = new tarea(this, "Panel2");
    Panel2 = panel;
    panel->OnPaint = [](QPainter& p) { p.fillRect(p.viewport(), PanelColour); };
    // FormResize needs Shape1 and PaintBox1, which are made below. That works because a hidden
    // widget gets its resize event only when it is shown.
    panel->OnResize = [this] { FormResize(); };
    // The drawing area takes its own clicks: only a click beside it answers.
    panel->OnClick = [this](QPoint at) {
        if (!PaintBox1->geometry().contains(at)) Panel2Click();
    };
    auto* shape = new tarea(Panel2, "Shape1");
    Shape1 = shape;
    shape->OnPaint = [shape](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(canvas::ToQColor(ReactionLook.area));
        // The half pixel puts the one-pixel outline on pixel centres inside the widget; on the
        // bare rectangle half of the line would fall outside and be cut off.
        p.drawRoundedRect(QRectF(shape->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    };
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    PaintBox1 = new tbitmapbox(Panel2, "PaintBox1", picture_);
    PaintBox1->OnResize = [this] { PaintBoxResized(); };
    // Clicks fall through to Panel2 and arrive in its coordinates, the same ones as
    // PaintBox1->geometry(), so the test in OnClick can compare them directly.
    PaintBox1->setAttribute(Qt::WA_TransparentForMouseEvents);
    bitbtn1 = Named(new QPushButton(QStringLiteral("Click!"), Panel2), "bitbtn1");
    bitbtn1->setFixedSize(72, 48);
    QFont big = bitbtn1->font();
    big.setBold(true);
    bitbtn1->setFont(big);
    bitbtn1->setStyleSheet(QStringLiteral("QPushButton { background: #3c78d8; color: white; border: 3px outset #9fc0f0; }"));
    // A click leaves the keyboard focus where it was. The button stands in no layout; Timer1Timer
    // places it by hand.
    bitbtn1->setFocusPolicy(Qt::NoFocus);
    bitbtn1->hide();
    body->addWidget(Panel2, 1);

    hints = new common::thintset(this);

    // Timer1 counts off the delay before the stimulus in steps of 100 ms. Timer2 and Idle both
    // refresh the clock and the circle: Timer2 every 30 ms, Idle, with interval 0, whenever the
    // event queue has been worked off.
    Timer1.setInterval(100);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer2.setInterval(30);
    Idle.setInterval(0);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(&Idle, &QTimer::timeout, this, [this] { doidle(); });
    // Runs outside a run too; toonstraal then returns at once.
    Timer2.start();

    connect(OKbtn, &QPushButton::clicked, this, [this] { OKbtnClick(); });
    connect(bitbtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBoxClick(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBoxClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn7Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn8, &QToolButton::clicked, this, &QDialog::close);

    // Every new window continues from the clock, unless a test fixed the seed.
    rtl::Randomize();
    // The window previews its keys: the space bar answers wherever the focus is.
    qApp->installEventFilter(this);
}

TreactieForm::~TreactieForm() {
    // eventFilter reads model_ and inforbutton, so it must no longer be called once the members
    // start to go.
    qApp->removeEventFilter(this);
    Idle.stop();
    Timer1.stop();
    Timer2.stop();
}

// Stops all three timers before the base class closes the window, so that no tick draws or brings
// a stimulus in a closed window.
void TreactieForm::FormClose() {
    Idle.stop();
    Timer1.stop();
    Timer2.stop();
    TshoweditForm::FormClose();
}

void TreactieForm::prepareform() { prepareeditorbuttons(editorbutton); }

bool TreactieForm::Both() const { return CheckBox1->isChecked() && CheckBox2->isChecked(); }

void TreactieForm::FormResize() {
    // The margin is a fortieth of the width and serves the height too. With a panel of 1000 by
    // 700, m is 25: Shape1 becomes 950 by 650 at (25, 25) and PaintBox1 900 by 600 at (50, 50), so
    // the drawing area keeps clear of the rounded edge.
    const int w = Panel2->width(), h = Panel2->height(), m = w / 40;
    Shape1->setGeometry(m, m, w - 2 * m, h - 2 * m);
    PaintBox1->setGeometry(2 * m, 2 * m, w - 4 * m, h - 4 * m);
}

void TreactieForm::PaintBoxResized() {
    // A very small panel can give a width or height of zero or less; the picture is kept at one
    // pixel or more.
    picture_.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    // The content is drawn again for the new size: the instructions outside a run, otherwise an
    // empty area with the circle if it is on show. In a mouse attempt the stimulus is a widget, so
    // there is nothing to draw for it.
    if (!model_.running) {
        geefmelding();
        return;
    }
    canvas::tcanvas& c = picture_.Canvas();
    c.Brush.Color = ReactionLook.area;
    c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    if (model_.stimulus && !model_.mouseattempt) DrawReactionCircle(model_, c);
    PaintBox1->update();
}

void TreactieForm::geefmelding() {
    DrawReactionInstructions(picture_.Canvas(), CheckBox1->isChecked(), CheckBox2->isChecked());
    PaintBox1->update();
}

void TreactieForm::CheckBoxClick() {
    // A run needs at least one kind of stimulus, so Start is available only while a box is
    // checked.
    OKbtn->setEnabled(CheckBox1->isChecked() || CheckBox2->isChecked());
    if (!model_.running) geefmelding();
}

void TreactieForm::startsimuleren() {
    if (model_.running || (!CheckBox1->isChecked() && !CheckBox2->isChecked())) return;
    canvas::tcanvas& c = picture_.Canvas();
    c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    model_.StartRun();
    // The settings stay locked for the whole run, because startvolgendeworp and afrondenworp read
    // the check boxes, the number of plays and the player again at each attempt.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, CheckBox1, CheckBox2, SpinEdit1, ComboBox1, OKbtn})
        w->setEnabled(false);
    Idle.start();
    const QString player = ComboBox1->currentText();
    // The comparison is exact and minds capitals, so "Anna" and "anna" become two entries. An
    // empty name is not listed, but the run still goes on.
    if (!player.isEmpty() && ComboBox1->findText(player, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        ComboBox1->addItem(player);
    DrawGrid1->Invalidate();
    startvolgendeworp();
}

void TreactieForm::startvolgendeworp() {
    canvas::tcanvas& c = picture_.Canvas();
    // FillRect paints with the current brush, so the area colour has to be set before it; the
    // stimulus colour goes in only after the area has been wiped.
    c.Brush.Color = ReactionLook.area;
    c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    model_.NextAttempt(CheckBox1->isChecked(), CheckBox2->isChecked(), picture_.Width(), picture_.Height());
    bitbtn1->hide();
    c.Brush.Color = ReactionStimulusColour;
    PaintBox1->update();
    // The number shown is one more than the attempts counted so far: with 3 counted it reads
    // "Attempt 4".
    Label1->setText(QStringLiteral("Attempt %1").arg(model_.run.attempts + 1));
    Timer1.start();
    // Already running after startsimuleren, but FormKeyPress stops it for its warning, so each
    // attempt starts it again.
    Idle.start();
    model_.stimulustime = rtl::Now();
}

void TreactieForm::Timer1Timer() {
    // The delay is not over until Tick returns true; up to then each tick ends here.
    if (!model_.Tick()) return;
    Panel1->setText(ReactieQ(ReactionClockText(0)));
    // Two clocks start here: stimulustime feeds the clock on the screen and the growth of the
    // circle, while the stopwatch gives the time that afrondenworp records.
    model_.stimulustime = rtl::Now();
    stopwatch_.StopWatchStart();
    Timer1.stop();
    Timer2.start();
    if (model_.mouseattempt) {
        // Random(100) gives 0 to 99, a percentage of the room left beside the button. With a
        // drawing area 872 wide and a button of 72, a draw of 50 gives 50 * 800 / 100 = 400 and
        // the highest draw 792, so the button stays inside. The x() and y() of PaintBox1 are added
        // because both are children of Panel2.
        const int l = PaintBox1->x() + int(rtl::Round(rtl::Random(100) * (PaintBox1->width() - bitbtn1->width()) / 100.0L));
        const int t = PaintBox1->y() + int(rtl::Round(rtl::Random(100) * (PaintBox1->height() - bitbtn1->height()) / 100.0L));
        bitbtn1->move(l, t);
        bitbtn1->show();
        bitbtn1->raise();
    } else {
        DrawReactionCircle(model_, picture_.Canvas());
        PaintBox1->update();
    }
}

void TreactieForm::toonstraal() {
    // Timer2 and Idle also call this during the delay and between runs, when there is no stimulus
    // to time.
    if (!model_.running || !model_.stimulus) return;
    // A TDateTime counts in days, so 1.25 seconds is about 0.0000145; it has to be split into
    // minutes, seconds and milliseconds before the model can use it.
    const rtl::TDateTime d = rtl::Now() - model_.stimulustime;
    Panel1->setText(ReactieQ(ReactionClockText(d)));
    // The button keeps its size; only the circle grows with the time passed.
    if (model_.mouseattempt) return;
    int minutes = 0, seconds = 0, msec = 0;
    SplitClockTime(d, minutes, seconds, msec);
    model_.Grow(minutes, seconds, msec, picture_.Width(), picture_.Height());
    DrawReactionCircle(model_, picture_.Canvas());
    PaintBox1->update();
}

void TreactieForm::Timer2Timer() { toonstraal(); }

void TreactieForm::doidle() { toonstraal(); }

// Gets the space bar from eventFilter. A press during the delay or in a mouse attempt records
// nothing: after the warning startvolgendeworp sets up a new attempt without a call of Answer.
void TreactieForm::FormKeyPress(char key) {
    if (key != ' ' || !model_.running) return;
    if (model_.waiting || model_.mouseattempt) {
        // With Timer1 stopped no stimulus can appear while the message is open.
        Timer1.stop();
        Idle.stop();
        common::ShowMessageBox("Press the space bar AFTER the appearance of the button!", "", common::mtWarning,
                               common::mbOK);
        startvolgendeworp();
    } else if (model_.stimulus) {
        afrondenworp();
    }
}

void TreactieForm::BitBtn1Click() {
    // An answer counts only while the stimulus of a mouse attempt is on show.
    if (model_.running && model_.stimulus && model_.mouseattempt) afrondenworp();
}

void TreactieForm::Panel2Click() {
    if (model_.running && model_.stimulus) afrondenworp();
}

void TreactieForm::afrondenworp() {
    // Comes first, so that neither the bookkeeping nor a message box counts in the reaction time.
    stopwatch_.StopWatchStop();
    // Answer files the time under the name now in the box and tells whether the run is complete,
    // given the number of plays and whether both kinds of stimulus are in use.
    const bool done = model_.Answer(stopwatch_.StopWatchInterval(), Both(), ReactieS(ComboBox1->currentText()), SpinEdit1->value());
    picture_.Canvas().Brush.Color = ReactionLook.area;
    DrawGrid1->Invalidate();
    if (done) {
        common::ShowMessageBox("Ready with the experiment\n\r", "", common::mtInformation, common::mbOK);
        stopsimuleren();
    } else {
        startvolgendeworp();
    }
}

void TreactieForm::stopsimuleren() {
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, CheckBox1, CheckBox2, SpinEdit1, ComboBox1})
        w->setEnabled(true);
    // Start is not simply enabled with the others: it depends on the check boxes, by the same rule
    // as in CheckBoxClick.
    OKbtn->setEnabled(CheckBox1->isChecked() || CheckBox2->isChecked());
    // With these flags down, toonstraal, the space bar and clicks no longer act on the finished
    // attempt, although Timer2 keeps running.
    model_.running = false;
    model_.waiting = false;
    model_.stimulus = false;
    Idle.stop();
    Timer1.stop();
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, BitBtn2, BitBtn3, BitBtn8}) w->setEnabled(true);
    bitbtn1->hide();
    geefmelding();
}

void TreactieForm::DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    // DefaultDrawing is off, so the background has to be painted here too: captions in the button
    // colour, figures on white.
    p.fillRect(rect, col == 0 || row == 0 ? DrawGrid1->palette().button() : QBrush(Qt::white));
    p.setPen(DrawGrid1->palette().text().color());
    // Column 0 is tested before row 0, so the top left cell is laid out as a row caption, to the
    // left with a margin of 10 pixels.
    if (col == 0) {
        p.drawText(rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ReactieQ(model_.GridText(col, row)));
    } else if (row == 0) {
        p.drawText(rect, Qt::AlignCenter, ReactieQ(model_.GridText(col, row)));
    } else {
        p.drawText(rect.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, ReactieQ(model_.GridText(col, row)));
    }
}

void TreactieForm::SpeedButton1Click() {
    model_.DeleteScores();
    Label1->setText(QStringLiteral("...."));
    Panel1->setText(QStringLiteral("00:00:00"));
    DrawGrid1->Invalidate();
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, BitBtn2, BitBtn3, BitBtn8}) w->setEnabled(false);
    // The names go; what stands in the box stays, to be the next player.
    const QString player = ComboBox1->currentText();
    // Clearing an editable combo box empties its edit line as well, so the text is kept beforehand
    // and put back afterwards.
    ComboBox1->clear();
    ComboBox1->setEditText(player);
}

// Takes the same route as the Save button, but drops the result that tells how the saving went.
void TreactieForm::bewaarexperiment() { SpeedButton4Click(); }

bool TreactieForm::SpeedButton4Click() {
    // The scores are handed over as a function that builds the data set, next to their number.
    return SaveExperimentResults(*this, int(model_.scores.size()), {"REAC", false, "", 0},
                                 [this] { return model_.vertaalexperiment(); });
}

// Answers BitBtn2, "Analyze results", in spite of its name. The data set is built anew at each
// click, so scores added since the last time are included.
void TreactieForm::BitBtn4Click() {
    dataset_ = model_.vertaalexperiment();
    verdwijneditor();
    try {
        OpenExperimentAnalysis(this, dataset_, tanalysisopening{1, 0, 2, "", ""});
    } catch (const std::exception& e) {
        // The exception is caught here, so that showeditor below still follows verdwijneditor when
        // the analysis fails.
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
    }
    showeditor();
}

void TreactieForm::BitBtn3Click() {
    dataset_ = model_.vertaalexperiment();
    verdwijneditor();
    try {
        // A local object, so it lasts until the end of the try block, through the whole of
        // ShowDataTable, and goes on an exception too.
        tcurrentdataset current(dataset_);
        // Marks the summary of each variable as out of date before the table is shown.
        for (tvariabele& v : *CurrentDataSet->variables) v.summaryvalid = false;
        ShowDataTable("");
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
    }
    showeditor();
    Timer1.start();
}

void TreactieForm::BitBtn7Click() { ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this); }

// Four of the hints point at a control; shintalgemeen stands at a fixed place. SetLeader finds its
// hint by name, so the two spellings of shintresultaat must stay the same.
void TreactieForm::inforbuttonClick() {
    hints->ShowPointingAt(QStringLiteral("shintspeler"),
                          QStringLiteral("Fill in the name of the new player.\r\nThat name appears when you analyze the results."),
                          ComboBox1);
    hints->ShowPointingAt(QStringLiteral("shintscherm"),
                          QStringLiteral("The bullet or mouse image, to which you have to react with the spacebar or mouse "
                                         "respectively, appears here."),
                          PaintBox1);
    hints->ShowPointingAt(QStringLiteral("shintanalyse"),
                          QStringLiteral("You can analyze the results.\r\nIf there is more than one player, you can make "
                                         "comparisons."),
                          BitBtn2);
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("Experiment for measuring reaction times. The results for different people can be compared."),
                  QPoint(50, 50));
    hints->ShowPointingAt(QStringLiteral("shintresultaat"), QStringLiteral("Results of all of the experiments together."),
                          DrawGrid1);
    hints->SetLeader(QStringLiteral("shintresultaat"));
}

void TreactieForm::infobuttonClick() {
    ShowHelpTopic(HelpContext);
    GroupBox1->setFocus();
}

void TreactieForm::FormActivate() {
    // A look at another window does not leave the attempt hanging: the delay goes on counting.
    if (model_.running && model_.waiting) Timer1.start();
}

// Only the delay pauses. With a stimulus already on show nothing stops the stopwatch, so time
// spent in another window counts in the reaction time.
void TreactieForm::FormDeactivate() { Timer1.stop(); }

// The base class still gets both events after the delay has been resumed or paused.
bool TreactieForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    if (e->type() == QEvent::WindowDeactivate) FormDeactivate();
    return TshoweditForm::event(e);
}

bool TreactieForm::eventFilter(QObject* watched, QEvent* e) {
    // The filter sits on the application and sees the events of all its windows. Keys for another
    // window, such as a message box, pass through untouched, and isWidgetType must come before the
    // cast, because objects that are not widgets arrive here too.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space) {
            if (model_.running) {
                FormKeyPress(' ');
                // The key is used up here, so a focused button is not pressed by it as well.
                // Outside a run the space goes on to its widget, so a player's name can contain
                // one.
                return true;
            }
            // The space bar never presses Info.
            if (watched == inforbutton) return true;
        }
    }
    return TshoweditForm::eventFilter(watched, e);
}

void startenreactie() { StartExperimentWindow<TreactieForm>(); }

}  // namespace stats

// Links the module code to startenreactie; the int& that the lambda receives is not used.
STATS_REGISTER_MODULE(stats::ReactionTimeModuleCode, [](int&) { stats::startenreactie(); })
