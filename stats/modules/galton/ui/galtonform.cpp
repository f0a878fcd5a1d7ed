/*
 * Fills the settings column of the shared frame and ties its edits, view buttons and run bar to
 * the one tgalton model. A change by the user is written to the model, which is rebuilt when the
 * rows or the probability change, and the picture follows through tekengalton. A run goes through
 * callbacks: the start locks the settings, a step drops one ball, and the step that drops the last
 * ball asks the run control to stop, which unlocks them. The updating_ flag tells values the
 * program puts into the edits from those the user types.
 */
#include "stats/modules/galton/ui/galtonform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"

namespace stats {

// The order matters: the controls are made first, then the run bar, then the model's values go
// into the edits, and the signals are connected last.
Tgaltonform::Tgaltonform(QWidget* parent, tgaltondesign design)
    : tgaltonframe(parent, QStringLiteral("Galton board"), false, design)
{
    setObjectName(QStringLiteral("Tgaltonform"));
    setWindowTitle(QStringLiteral("Probability"));
    // The frame's Help button reads this at the click, so setting it after the base constructor is
    // early enough.
    helpcontext_ = GaltonHelpContext;

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Grid"), this), "GroupBox1");
    auto* gl = new QGridLayout(GroupBox1);
    Label7 = Named(new QLabel(QStringLiteral("Number of rows"), GroupBox1), "Label7");
    LMDSpinEdit2 = Named(new QSpinBox(GroupBox1), "LMDSpinEdit2");
    LMDSpinEdit2->setRange(1, MaxGaltonRows);
    Label1 = Named(new QLabel(QStringLiteral("Probability of\nfalling to the right"), GroupBox1), "Label1");
    Edit4 = Named(new QLineEdit(GroupBox1), "Edit4");
    Label2 = Named(new QLabel(QStringLiteral("Number of balls"), GroupBox1), "Label2");
    LMDSpinEdit1 = Named(new QSpinBox(GroupBox1), "LMDSpinEdit1");
    LMDSpinEdit1->setRange(1, 100000);
    gl->addWidget(Label7, 0, 0);
    gl->addWidget(LMDSpinEdit2, 1, 0);
    gl->addWidget(Label1, 2, 0);
    gl->addWidget(Edit4, 3, 0);
    gl->addWidget(Label2, 4, 0);
    gl->addWidget(LMDSpinEdit1, 5, 0);
    // Each spin edit as wide as its label.
    LMDSpinEdit2->setMinimumWidth(Label7->sizeHint().width());
    LMDSpinEdit1->setMinimumWidth(Label2->sizeHint().width());
    side->addWidget(GroupBox1);

    LMDGroupBox1 = Named(new QGroupBox(QStringLiteral("View"), this), "LMDGroupBox1");
    auto* vl = new QVBoxLayout(LMDGroupBox1);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("Count"), LMDGroupBox1), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Graph"), LMDGroupBox1), "RadioButton2");
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Theory"), LMDGroupBox1), "CheckBox1");
    RadioButton1->setChecked(true);
    vl->addWidget(RadioButton1);
    vl->addWidget(RadioButton2);
    vl->addWidget(CheckBox1);
    side->addWidget(LMDGroupBox1);
    side->addStretch(1);

    common::trunactions run;
    // The callbacks capture this, so the run bar that holds them must go before the window does;
    // the destructor sees to that.
    run.canstart = [this] { return Model().valid; };
    run.onstart = [this] {
        Model().StartBalls();
        LockSettings(true);
        // Set before the redraw, so that the first picture of the run is drawn with the model
        // already marked as running.
        Model().running = true;
        tekengalton();
    };
    run.onstop = [this] {
        Model().running = false;
        LockSettings(false);
        tekengalton();
    };
    run.step = [this](bool draw) { volgendestap(draw); };
    MakeRunBar(common::GaltonRunProfile(), std::move(run));

    // Nothing is connected yet, so filling the edits here calls no handler.
    updategalton();

    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_ || v == Model().rows)
            return;
        Model().rows = v;
        Model().Build();
        tekengalton();
    });
    // A new number of balls needs no rebuild and no redraw: volgendestap compares it with the
    // balls done at each step.
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (!updating_)
            Model().balls = v;
    });
    // Either button reports the state of RadioButton2, so one handler serves both.
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::clicked, this, [this] {
            Model().barchart = RadioButton2->isChecked();
            tekengalton();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        Model().theory = on;
        tekengalton();
    });
    connect(inforbutton, &QToolButton::clicked, this, [this] { ShowInfo(); });
}

// The base destructor resets run_ as well, but only after this class's part is gone; resetting it
// here ends the run bar while its callbacks still find a whole Tgaltonform.
Tgaltonform::~Tgaltonform() { run_.reset(); }

void Tgaltonform::updategalton()
{
    const tgalton& m = Model();
    // setText and setValue emit their change signals at once. Without the flag Edit4Change would
    // read the formatted text back into the model and rebuild it, with a redraw for each field
    // instead of the single one at the end.
    updating_ = true;
    // The user sees the probability of falling to the right; the model keeps that of the left.
    Edit4->setText(codec::ToQString(FormatReal(-1, 1 - m.p)));
    LMDSpinEdit2->setValue(m.rows);
    LMDSpinEdit1->setValue(m.balls);
    updating_ = false;
    tekengalton();
}

void Tgaltonform::Edit4Change()
{
    if (updating_)
        return;
    extended x = 0;
    if (!ReadProbability(Edit4->text(), x) || 1 - x == Model().p)
        return;  // no number, none in 0 .. 1, or no change: the model stays as it was
    Model().p = 1 - x;
    Model().Build();
    tekengalton();
}

void Tgaltonform::volgendestap(bool draw)
{
    tgalton& m = Model();
    // A step asked for after the last ball drops nothing and only redraws, so done does not pass
    // the number set.
    if (m.done >= m.balls) {
        tekengalton();
        return;
    }
    m.DropBall();
    if (draw)
        tekengalton();
    // With 100 balls the step that brings done from 99 to 100 also ends the run. The onstop
    // callback redraws, so the last ball is seen even when this step was not to be drawn.
    if (m.done >= m.balls)
        RunBar().control().stopsimuleren();
}

void Tgaltonform::startsimuleren() { RunBar().control().startsimuleren(); }

void Tgaltonform::stopsimuleren() { RunBar().control().stopsimuleren(); }

// The rows and the probability rebuild the model, and the number of balls decides when the run
// ends, so all three stay fixed during a run. The view buttons stay usable, because they change
// only how the results are shown.
void Tgaltonform::LockSettings(bool locked)
{
    Edit4->setEnabled(!locked);
    LMDSpinEdit1->setEnabled(!locked);
    LMDSpinEdit2->setEnabled(!locked);
}

void Tgaltonform::ShowInfo()
{
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("Balls come from \"start\" and fall on a pin in the first row, then on one in the second row, etc.\r\n"
                                 "The balls can go to the same end position by different routes.\r\n"
                                 "The maximum number of rows is 12.\r\n"
                                 "The speed of the simulation can be changed by using the arrow buttons."),
                  QPoint(200, 400));
    hints->ShowPointingAt(QStringLiteral("shintkans"),
                          QStringLiteral("Normally the probability of falling to the right is the same as that of falling to the left.\r\n"
                                         "If you keep the grid skewed, the probabilities change."),
                          Edit4);
    hints->ShowPointingAt(QStringLiteral("shintbeeld"), QStringLiteral("The theoretical value is presented in yellow."), CheckBox1);
    // Closing the view hint closes the other two.
    hints->SetLeader(QStringLiteral("shintbeeld"));
}

void startengalton(tgaltondesign design) { StartGaltonWindow<Tgaltonform>(std::move(design)); }

}  // namespace stats

// Enters the launcher under this module's code; the callback ignores its int argument and opens
// the window with the default design.
STATS_REGISTER_MODULE(stats::GaltonModuleCode, [](int&) { stats::startengalton(); })
