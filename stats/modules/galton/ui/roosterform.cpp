/*
 * Adds the settings, the four views and the route-counting run to the shared frame, with its model
 * in lattice mode. Edits go to the model, which is rebuilt and redrawn; a step of the run counts
 * one route and stops the run when none are left. The chosen view also decides whether the
 * probability can be edited, so a change of view and the end of a run both go through
 * EnableProbability. That method asks the run bar for its state and can be called only after
 * MakeRunBar.
 */
#include "stats/modules/galton/ui/roosterform.h"

#include <QButtonGroup>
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
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/output/pictureoutput.h"

namespace stats {

TroosterForm::TroosterForm(QWidget* parent, tgaltondesign design)
    : tgaltonframe(parent, QStringLiteral("Grid"), true, design)
{
    setObjectName(QStringLiteral("TroosterForm"));
    setWindowTitle(QStringLiteral("Grid"));
    helpcontext_ = RoosterHelpContext;

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    auto* gl = new QGridLayout(GroupBox1);
    Label7 = Named(new QLabel(QStringLiteral("Number of steps"), GroupBox1), "Label7");
    LMDSpinEdit2 = Named(new QSpinBox(GroupBox1), "LMDSpinEdit2");
    LMDSpinEdit2->setRange(0, MaxGaltonRows);
    Label1 = Named(new QLabel(QStringLiteral("Probability of success"), GroupBox1), "Label1");
    Edit4 = Named(new QLineEdit(GroupBox1), "Edit4");
    gl->addWidget(Label7, 0, 0);
    gl->addWidget(LMDSpinEdit2, 1, 0);
    gl->addWidget(Label1, 2, 0);
    gl->addWidget(Edit4, 3, 0);
    side->addWidget(GroupBox1);

    LMDRadioGroup1 = Named(new QGroupBox(QStringLiteral("View"), this), "LMDRadioGroup1");
    auto* vl = new QGridLayout(LMDRadioGroup1);
    viewgroup = new QButtonGroup(this);
    const char* items[4] = {"Routes", "Routes table", "Prob. table", "Bar chart"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(items[i]), LMDRadioGroup1);
        r->setObjectName(QStringLiteral("LMDRadioGroup1Item%1").arg(i));
        LMDRadioGroup1Items[i] = r;
        // The button's id is its index, and ViewClick hands that id to the model as the view. For
        // i = 2, "Prob. table", the id is 2 and the place is row 0, column 1.
        viewgroup->addButton(r, i);
        // Two columns, filled column by column.
        vl->addWidget(r, i % 2, i / 2);
    }
    LMDRadioGroup1Items[0]->setChecked(true);
    side->addWidget(LMDRadioGroup1);
    side->addStretch(1);
    // Switched off directly, as the first view, Routes, does not use the probability;
    // EnableProbability cannot be called yet because it needs the run bar made below.
    Label1->setEnabled(false);
    Edit4->setEnabled(false);

    common::trunactions run;
    run.canstart = [this] { return Model().valid; };
    run.onstart = [this] {
        Model().StartRoutes();
        Edit4->setEnabled(false);
        LMDSpinEdit2->setEnabled(false);
        Model().running = true;
        tekengalton();
    };
    // The probability edit is not simply switched on again, since the view may have changed during
    // the run. EnableProbability decides, and counts on the run control no longer reporting a run
    // when it calls this.
    run.onstop = [this] {
        Model().running = false;
        LMDSpinEdit2->setEnabled(true);
        EnableProbability();
        tekengalton();
    };
    run.step = [this](bool draw) { volgendestap(draw); };
    MakeRunBar(common::RoosterRunProfile(), std::move(run));

    // Done before the signals are connected, so these first values do not come back as changes by
    // the user.
    updategalton();

    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (!updating_)
            LMDSpinEdit2Change(v);
    });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    // idClicked comes from clicks only, so the setChecked above did not call ViewClick.
    connect(viewgroup, &QButtonGroup::idClicked, this, [this](int id) { ViewClick(id); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { ShowInfo(); });
}

// Ends the run bar while this class is still whole; its callbacks use members that are gone by the
// time the base destructor runs.
TroosterForm::~TroosterForm() { run_.reset(); }

// Here p goes into the edit as it stands, being the probability of success; the Galton window
// shows 1 - p instead. The flag keeps both fields from writing back to the model, and one redraw
// follows.
void TroosterForm::updategalton()
{
    updating_ = true;
    Edit4->setText(codec::ToQString(FormatReal(-1, Model().p)));
    LMDSpinEdit2->setValue(Model().rows);
    updating_ = false;
    tekengalton();
}

int TroosterForm::ViewIndex() const { return viewgroup->checkedId(); }

void TroosterForm::LMDSpinEdit2Change(int value)
{
    tgalton& m = Model();
    // The field's range starts at 0, so a 0 can arrive here; the model then keeps its former
    // number of steps. The bounds also hold for callers that pass a value directly.
    if (value == m.rows || value < 1 || value > MaxGaltonRows)
        return;
    m.rows = value;
    m.Build();
    // The count of the former grid is not carried over to the new one.
    m.done = 0;
    tekengalton();
}

void TroosterForm::Edit4Change()
{
    if (updating_)
        return;
    extended x = 0;
    // Text that is no number from 0 to 1 is passed over without a message, as is an unchanged
    // value; either way no rebuild takes place.
    if (!ReadProbability(Edit4->text(), x) || x == Model().p)
        return;
    Model().p = x;
    Model().Build();
    tekengalton();
}

void TroosterForm::ViewClick(int index)
{
    Model().view = index;
    // Must follow the assignment above, because it reads the new view from the model.
    EnableProbability();
    tekengalton();
}

void TroosterForm::EnableProbability()
{
    // The probability matters only where the views show it, and not while routes are counted.
    const bool shown = Model().view == 2 || Model().view == 3;
    Label1->setEnabled(shown);
    // During a run in view 3 the label is enabled but the edit is not; in views 0 and 1 both are
    // off.
    Edit4->setEnabled(shown && !RunBar().control().running());
}

void TroosterForm::volgendestap(bool draw)
{
    tgalton& m = Model();
    // A grid of n steps has 2^n routes, so a full run takes 16 steps for n = 4 and 4096 for n =
    // 12. Once none are left, a further call counts nothing and at most redraws.
    if (m.moreroutes) {
        m.CountNextRoute();
        if (!m.moreroutes)
            RunBar().control().stopsimuleren();
    }
    // The steps a fast tick catches up are not drawn; the stop above drew the last route.
    if (draw)
        tekengalton();
}

// Hands on the bitmap as last drawn, where the frame's version takes a picture of the window.
void TroosterForm::BitBtn4Click() { ShowBitmapOutput(Picture(), this); }

void TroosterForm::ShowInfo()
{
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("Grid diagrams are used with situations where there are two options/choices: yes-no, "
                                 "for-against, success-failure. (They may be modelled by the binomial distribution).\r\n"
                                 "You can use the grid to count the number of routes and calculate probabilities.\r\n"
                                 "p is the probability of success.\r\n"
                                 "q is the probability of failure."),
                  QPoint(200, 300));
    hints->ShowPointingAt(QStringLiteral("shintbeeld"),
                          QStringLiteral("You can show the routes taken through the table in several different ways.\r\n"
                                         "As the simulation progresses, the probabilities in the table, and the graphs, are modified."),
                          LMDRadioGroup1);
    // Closing the view hint closes the general one with it.
    hints->SetLeader(QStringLiteral("shintbeeld"));
}

void startenrooster(tgaltondesign design) { StartGaltonWindow<TroosterForm>(std::move(design)); }

}  // namespace stats

// Enters the lattice launcher under its own module code; the int argument is ignored and the
// default design is used.
STATS_REGISTER_MODULE(stats::RoosterModuleCode, [](int&) { stats::startenrooster(); })
