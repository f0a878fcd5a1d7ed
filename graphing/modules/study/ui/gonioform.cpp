/*
 * Shows an angle on a circle beside the graph of its sine, cosine or tangent, with a small table,
 * all taken from one model. The radio buttons, the mouse and the run bar change the model, and
 * teken then draws it into picture and passes that to the paint box. Nothing is drawn there until
 * prepareform has worked out the geometry and set model.ready, so it has to run before the window
 * is shown.
 */
#include "graphing/modules/study/ui/gonioform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/titlepanel.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/study/studystate.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QRadioButton* Radio(QWidget* parent, const char* name, const char* text) {
    auto* b = new QRadioButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A widget painted by the window.
class tpainted : public QWidget {
public:
    // The callbacks run long after the constructor, so what they capture must live as long as the
    // widget; here that is the window that holds it. Without a click callback a mouse press does
    // nothing.
    tpainted(QWidget* parent, std::function<void(QPainter&, QWidget&)> paint, std::function<void()> click = {})
        : QWidget(parent), paint_(std::move(paint)), click_(std::move(click)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p, *this);
    }
    void mousePressEvent(QMouseEvent*) override {
        if (click_) click_();
    }

private:
    std::function<void(QPainter&, QWidget&)> paint_;
    std::function<void()> click_;
};

// The widget's own resolution turns the point size into pixels, so the text keeps its size on
// screens of different density.
QFont QtFont(const canvas::tfont& f, const QWidget& w) { return canvas::ToQFont(f, w.logicalDpiY()); }

}  // namespace

Tgonioform::Tgonioform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("gonioform"));
    resize(1100, 700);
    auto* outer = new QVBoxLayout(this);
    // The paint box spans the window's whole width: the geometry is worked out from the window's
    // width, and a margin would push the graph's right end under the frame.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Trigonometrical graphs"));
    PrinterButton = title->AddButton("PrinterButton", QStringLiteral("Printer"), QStringLiteral("Printer"));
    ClipboardButton = title->AddButton("ClipboardButton", QStringLiteral("Clipboard"), QStringLiteral("Clipboard"));
    Startbutton = title->AddButton("Startbutton", QStringLiteral("Start"), QStringLiteral("Start"));
    onderbrbutton = title->AddButton("onderbrbutton", QStringLiteral("Interrupt"), QStringLiteral("Interrupt"));
    doorgaanbutton = title->AddButton("doorgaanbutton", QStringLiteral("continue"), QStringLiteral("continue"));
    SpeedButton0 = title->AddButton("SpeedButton0", QStringLiteral("Step"), QStringLiteral("Step"));
    SpeedButton2 = title->AddButton("SpeedButton2", QStringLiteral("Normal"), QStringLiteral("Normal"));
    SpeedButton3 = title->AddButton("SpeedButton3", QStringLiteral("Fast"), QStringLiteral("Fast"));
    Stopbutton = title->AddButton("Stopbutton", QStringLiteral("Stop"), QStringLiteral("Stop"));
    AddStudyTail(title, editorbutton, HelpButton, MainMenuButton);
    outer->addWidget(title);

    UpperPanel = new QWidget(this);
    UpperPanel->setObjectName(QStringLiteral("UpperPanel"));
    auto* upper = new QHBoxLayout(UpperPanel);
    auto* fgroup = new QGroupBox(UpperPanel);
    fgroup->setObjectName(QStringLiteral("RadioGroup2"));
    auto* fl = new QVBoxLayout(fgroup);
    SineButton = Radio(fgroup, "SineButton", "Sine");
    CosineButton = Radio(fgroup, "CosineButton", "Cosine");
    TangentButton = Radio(fgroup, "TangentButton", "Tangent");
    // The first choices are checked before any toggled signal is connected, so no handler runs
    // while the paint box and run bar do not exist yet.
    SineButton->setChecked(true);
    for (QRadioButton* b : {SineButton, CosineButton, TangentButton}) fl->addWidget(b);
    upper->addWidget(fgroup);
    auto* ugroup = new QGroupBox(UpperPanel);
    ugroup->setObjectName(QStringLiteral("RadioGroup1"));
    auto* ul = new QVBoxLayout(ugroup);
    RadiansButton = Radio(ugroup, "RadiansButton", "Radians");
    DegreesButton = Radio(ugroup, "DegreesButton", "Degrees");
    DegreesButton->setChecked(true);
    ul->addWidget(RadiansButton);
    ul->addWidget(DegreesButton);
    upper->addWidget(ugroup);
    auto* igroup = new QGroupBox(UpperPanel);
    igroup->setObjectName(QStringLiteral("IntervalGroup"));
    auto* il = new QGridLayout(igroup);
    Interval1Button = Radio(igroup, "Interval1Button", "");
    Interval2Button = Radio(igroup, "Interval2Button", "");
    Interval1Button->setChecked(true);
    // The interval boxes write the interval in the unit: degrees in Arial, radians in Symbol.
    auto intervalpaint = [this](bool second) {
        return [this, second](QPainter& p, QWidget& w) {
            canvas::tfont f;
            f.Name = model.radians ? "Symbol" : "Arial";
            f.Size = 10;
            // In the Symbol font the letter p shows as pi, so the radian text needs no special
            // characters. In degrees the two boxes read [ 0 ; 360 ] and [ -180 ; 180 ].
            const std::string text = model.radians ? (second ? " [ -p ; p ]" : " [ 0 ; 2 p ]")
                                                   : rtl::Format(" [ %d ; %d ]", {second ? -180 : 0, second ? 180 : 360});
            p.setFont(QtFont(f, w));
            p.drawText(w.rect(), Qt::AlignLeft | Qt::AlignVCenter, canvas::FontText(f, text));
        };
    };
    // A click on the text only checks the radio button beside it; the toggled signal of that
    // button changes the model and redraws.
    IntervalBox1 = new tpainted(igroup, intervalpaint(false), [this] { Interval1Button->setChecked(true); });
    IntervalBox2 = new tpainted(igroup, intervalpaint(true), [this] { Interval2Button->setChecked(true); });
    IntervalBox1->setObjectName(QStringLiteral("IntervalBox1"));
    IntervalBox2->setObjectName(QStringLiteral("IntervalBox2"));
    for (QWidget* b : {IntervalBox1, IntervalBox2}) b->setFixedSize(120, 22);
    il->addWidget(Interval1Button, 0, 0);
    il->addWidget(IntervalBox1, 0, 1);
    il->addWidget(Interval2Button, 1, 0);
    il->addWidget(IntervalBox2, 1, 1);
    upper->addWidget(igroup);
    DrawGrid1 = new tpainted(UpperPanel, [this](QPainter& p, QWidget& w) {
        p.fillRect(w.rect(), QColor(240, 240, 240));
        // The value column is 120 wide and the first column takes the rest. At the minimum width
        // of 300 the first is 300 - 120 - 2 = 178 wide and the second starts at 179.
        const int second = 120, first = w.width() - second - 2;
        for (int row = 0; row < 3; ++row) {
            const QRect r0(0, row * 24, first, 24), r1(first + 1, row * 24, second, 24);
            p.setPen(Qt::gray);
            p.drawRect(r0.adjusted(0, 0, -1, -1));
            p.drawRect(r1.adjusted(0, 0, -1, -1));
            p.setPen(Qt::black);
            bool symbol = false;
            const std::string t0 = model.CellText(0, row, symbol);
            p.setFont(w.font());
            p.drawText(r0.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, codec::ToQString(t0));
            const std::string t1 = model.CellText(1, row, symbol);
            // The call before this one tells through symbol whether the value needs the Symbol
            // font. The first column keeps the widget's font whatever the flag says.
            canvas::tfont f = symbol ? symbolFont() : model.degreefont;
            p.setFont(QtFont(f, w));
            p.drawText(r1.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, canvas::FontText(f, t1));
        }
    });
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    // Three rows of 24 and one pixel more make 73; the row height must agree with the 24 used in
    // the painting above.
    DrawGrid1->setFixedHeight(3 * 24 + 1);
    DrawGrid1->setMinimumWidth(300);
    upper->addWidget(DrawGrid1, 1);
    outer->addWidget(UpperPanel);

    PaintBox1 = new tstudybox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    outer->addWidget(PaintBox1, 1);
    picture.SetSize(200, 200);
    model.degreefont.Name = codec::FromQString(PaintBox1->font().family());
    // Qt gives a point size of -1 for a font set in pixels; the lower bound of 8 catches that as
    // well as very small fonts.
    model.degreefont.Size = std::max(PaintBox1->font().pointSize(), 8);

    common::trunprofile profile = common::GonioRunProfile();
    // These hints follow the order of the speed buttons handed to the run bar below: SpeedButton0
    // is Step, SpeedButton2 Normal and SpeedButton3 Fast.
    profile.hints.speed = {"Step", "Normal", "Fast"};
    common::trunactions actions;
    actions.step = [this](bool) { volgendestap(); };
    actions.onstop = [this] { stopsimuleren(); };
    // The run bar takes the title panel's buttons, so it can only be made once they exist, and it
    // must exist before the speed is set at the end of the constructor.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, profile, std::move(actions),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton2, SpeedButton3}});

    // The geometry comes first, because teken draws with what FormResize has put into the model.
    PaintBox1->resized = [this] {
        FormResize();
        teken();
    };
    PaintBox1->down = [this](int x, int y, Qt::KeyboardModifiers) {
        dragging = true;
        checkpoint(x, y);
    };
    // Moves are passed on whether or not a drag is going on: without one, checkpoint only sets the
    // cursor.
    PaintBox1->moved = [this](int x, int y) { checkpoint(x, y); };
    PaintBox1->up = [this](int, int) { dragging = false; };
    for (QRadioButton* b : {SineButton, CosineButton, TangentButton})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // One choice toggles two buttons, the old one off and the new one on. Only the one
            // going on counts, so the graph is drawn once.
            if (on) RadioGroup2Click();
        });
    // One of the two unit buttons is enough: RadiansButton toggles at each change of unit, on or
    // off, so the handler looks at no argument.
    connect(RadiansButton, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    for (QRadioButton* b : {Interval1Button, Interval2Button})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            model.symmetric = Interval2Button->isChecked();
            teken();
        });
    connect(PrinterButton, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(picture.Image(), this); });
    connect(ClipboardButton, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(picture.Image()); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(GonioHelpContext); });
    connect(MainMenuButton, &QToolButton::clicked, this, [this] { close(); });
    run_->control().SetSpeedMode(common::ModeFast);
    setWindowTitle(codec::ToQString(model.Caption()));
}

// Defined here, where SimulationRunBar is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Tgonioform::~Tgonioform() = default;

// Puts the window in its starting state, both at the start and after a change of unit. Unit and
// interval are read from the radio buttons, so the pupil's choice survives; the angle goes back to
// step 0 and the timer is switched off. The chosen function is left alone, as only
// RadioGroup2Click sets it.
void Tgonioform::prepareform() {
    prepareeditorbuttons(editorbutton);
    const tinstelobject& profile = ActiveProfile();
    PrinterButton->setVisible(profile.printen);
    ShowMainMenuButton(MainMenuButton);
    model.lefttoright = profile.left_to_right;
    model.radians = RadiansButton->isChecked();
    model.symmetric = Interval2Button->isChecked();
    run_->control().SetSpeedMode(common::ModeFast);
    model.k = goniok = 0;
    FormResize();
    run_->control().SetTimer1(false);
    dragging = false;
    // Set only after FormResize has filled in the geometry; until then teken returns before it
    // draws.
    model.ready = true;
    teken();
    run_->Sync();
    setWindowTitle(codec::ToQString(model.Caption()));
    update();
}

void Tgonioform::FormResize() {
    const int wwidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('W'));
    // Only UpperPanel is taken off, so this height still includes the title panel: a window of 700
    // with a panel of 100 gives 600. The paint box's own height goes along as a separate argument.
    const int paintheight = height() - UpperPanel->height();
    model.FormResize(width(), paintheight, wwidth, PaintBox1->height());
}

void Tgonioform::resizeEvent(QResizeEvent* e) {
    TshoweditForm::resizeEvent(e);
    // Only the geometry is redone here; the drawing follows from the paint box's resized callback,
    // when it has its new size.
    FormResize();
}

void Tgonioform::teken() {
    // The interval texts depend on the unit alone, so they are refreshed even when the graph
    // cannot be drawn yet.
    IntervalBox1->update();
    IntervalBox2->update();
    if (!model.ready || PaintBox1->width() < 2 || PaintBox1->height() < 2) return;
    picture.SetSize(PaintBox1->width(), PaintBox1->height());
    model.teken(picture);
    goniok = model.k;
    // Repainted after model.teken, so the table shows the angle that has just been drawn.
    DrawGrid1->update();
    PaintBox1->screen.Assign(picture.Image());
    PaintBox1->update();
}

void Tgonioform::volgendestap() {
    model.volgendestap();
    teken();
}

// Called by the run bar as its onstop action, and directly by RadioGroup1Click when no run is
// going on.
void Tgonioform::stopsimuleren() {
    model.k = 0;
    teken();
}

void Tgonioform::checkpoint(int X, int Y) {
    int32_t index;
    // The circle is tried first, then the axis, and index is used only when one of them is hit. A
    // drag that strays from both keeps the last angle and goes on when the mouse comes back to
    // either.
    if (model.cirkelpunt(X, Y, index) || model.aspunt(X, Y, index)) {
        PaintBox1->setCursor(Qt::PointingHandCursor);
        if (dragging) {
            model.k = index;
            teken();
        }
    } else {
        PaintBox1->setCursor(Qt::ArrowCursor);
    }
}

void Tgonioform::RadioGroup2Click() {
    // The model numbers the functions 0 for sine, 1 for cosine and 2 for tangent. The caption is
    // asked for after this, so that it can follow the new choice.
    model.f = SineButton->isChecked() ? 0 : CosineButton->isChecked() ? 1 : 2;
    setWindowTitle(codec::ToQString(model.Caption()));
    teken();
}

void Tgonioform::RadioGroup1Click() {
    // A change of unit ends the run and starts the window afresh.
    if (run_->control().running()) run_->control().stopsimuleren();
    else stopsimuleren();
    // Only here does the model take over the new unit; the redraw by stopsimuleren above still
    // used the old one.
    prepareform();
}

void startgonio() {
    auto* window = new Tgonioform;
    window->prepareform();
    window->ShowModal();
}

}  // namespace graphing
