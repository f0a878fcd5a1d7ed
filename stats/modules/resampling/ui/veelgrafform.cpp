/*
 * Runs a window that shows one variable's population in an upper panel and sample after sample
 * drawn from it in a lower one. The run bar drives it through callbacks: each step has the model
 * draw a sample, after which the lower panel is painted and, in the slower modes, Timer2 drops the
 * dots while Timer1 is held. The drawing methods copy the check boxes into view_ and paint from
 * model_, view_ and scale_, so the model must be up to date before they are called. The dotsatonce
 * flag in view_ ties the parts together: it decides whether a repaint stops the fall and shows the
 * sample complete.
 */
#include "stats/modules/resampling/ui/veelgrafform.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/splitsenform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/variablehandle.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/resampling/ui/formparts.h"
#include "stats/modules/resampling/ui/steekproevenform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"
#include "stats/shell/settings/ontwerpindelingsform.h"

namespace stats {

using namespace formparts;

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

QCheckBox* Check(QWidget* parent, const char* name, const char* text, bool on) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setChecked(on);
    return c;
}

QPushButton* Push(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

Tveelgrafform::Tveelgrafform(QWidget* parent, common::tmsclock clock)
    : tdancingform(parent), model_(ActiveProfile().selbol_geheugen) {
    setObjectName("Tveelgrafform");
    setWindowTitle(QStringLiteral("Dancing samples"));
    auto* main = new QVBoxLayout(this);
    Button1 = Push(this, "Button1", "Variable");
    SpeedButton1 = Push(this, "Speedbutton1", "Classes");
    Button5 = Push(this, "Button5", "Divide");
    main->addLayout(MakeTopRow("Open file and select variable", {Button1, SpeedButton1, Button5}));

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    GroupBox1 = NewBox(this, "GroupBox1", "Population");
    CheckBox2 = Check(GroupBox1, "CheckBox2", "Bar chart", true);
    CheckBox3 = Check(GroupBox1, "CheckBox3", "Boxplot", true);
    auto* g1 = new QVBoxLayout(GroupBox1);
    g1->addWidget(CheckBox2);
    g1->addWidget(CheckBox3);
    GroupBox2 = NewBox(this, "GroupBox2", "Sample");
    CheckBox4 = Check(GroupBox2, "CheckBox4", "Bar chart", false);
    CheckBox5 = Check(GroupBox2, "CheckBox5", "Boxplot", true);
    CheckBox6 = Check(GroupBox2, "CheckBox6", "Dotplot", true);
    CheckBox1 = Check(GroupBox2, "CheckBox1", "Show memory", false);
    Label2 = NewLabel(GroupBox2, "Label2", "Sample size");
    MakeRunPanel(GroupBox2);
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(CheckBox4, 0, 0, 1, 2);
    g2->addWidget(CheckBox5, 1, 0, 1, 2);
    g2->addWidget(CheckBox6, 2, 0, 1, 2);
    g2->addWidget(CheckBox1, 3, 0, 1, 2);
    g2->addWidget(Label2, 4, 0);
    g2->addWidget(LMDSpinEdit2, 4, 1);
    g2->addWidget(Panel2, 5, 0, 1, 2);
    for (QWidget* w : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2)}) {
        w->setFixedWidth(220);
        left->addWidget(w);
    }
    left->addStretch(1);
    body->addLayout(left);
    Panel5 = new QWidget(this);
    Panel5->setObjectName("Panel5");
    auto* p5 = new QVBoxLayout(Panel5);
    p5->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, Panel5);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(5);
    Splitter1->setStyleSheet(QStringLiteral("QSplitter::handle { background: yellow; }"));
    Panel11 = new QWidget(Splitter1);
    Panel11->setObjectName("Panel11");
    auto* p11 = new QVBoxLayout(Panel11);
    p11->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = NewPaintBox(Panel11, "PaintBox1", this);
    p11->addWidget(PaintBox1);
    PaintBox2 = NewPaintBox(Splitter1, "PaintBox2", this);
    Splitter1->addWidget(Panel11);
    Splitter1->addWidget(PaintBox2);
    // Half and half until the user drags the yellow line.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 1);
    p5->addWidget(Splitter1);
    body->addWidget(Panel5, 1);
    main->addLayout(body, 1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(helpbtn, &QToolButton::clicked, this, [] { ShowHelpTopic(DancingSamplesHelpContext); });
    // The boxes are wired to clicked, which setChecked does not emit. SetBoxes can therefore
    // untick a box without causing a redraw, and its caller has to redraw afterwards.
    for (QCheckBox* b : {CheckBox2, CheckBox3})
        connect(b, &QCheckBox::clicked, this, [this] { tekenverdeling(); });
    for (QCheckBox* b : {CheckBox4, CheckBox5, CheckBox6})
        connect(b, &QCheckBox::clicked, this, [this] { SampleBoxClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });

    common::trunactions actions;
    // An empty refusal text means the run may start; otherwise the text is shown and the start is
    // called off. The dot plot's state is passed along with the sample size, since both count in
    // the decision.
    actions.canstart = [this] {
        const std::string refusal = model_.StartRefusal(LMDSpinEdit2->value(), CheckBox6->isChecked());
        if (refusal.empty()) return true;
        common::ShowMessageBox(refusal, "", common::mtInformation, common::mbOK);
        return false;
    };
    // maakschoon puts view_.running to false, so the flag can only be set after it. It also
    // empties the memory, which lets the run begin without grey samples from an earlier one.
    actions.onstart = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{Startbutton, Button1, Button5, SpeedButton1, LMDSpinEdit2, toonButton})
            w->setEnabled(false);
        maakschoon();
        view_.running = true;
        model_.StartRun();
    };
    // dotsatonce is still false only when the last sample's dots have not all landed. Timer2 is
    // then switched on again to finish the fall; with the dots already in place it stays off.
    actions.onstop = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button5, SpeedButton1, LMDSpinEdit2, toonButton})
            w->setEnabled(true);
        view_.running = false;
        // The bar stops its Timer2; dots on their way still fall into place.
        if (!view_.dotsatonce) Control().SetTimer2(true, fall_.interval);
    };
    actions.step = [this](bool) { volgendestap(); };
    actions.timer2 = [this] { Timer2Timer(); };
    MakeRunBar(common::ManyGraphsRunProfile(), std::move(actions), std::move(clock));
    resize(1100, 760);
}

Tveelgrafform::~Tveelgrafform() = default;

const QImage& Tveelgrafform::PopulationPicture() const { return PaintBox1->Picture(); }
const QImage& Tveelgrafform::SamplePicture() const { return PaintBox2->Picture(); }

void Tveelgrafform::maakuitvoer() {
    if (model_.grouping) PrepareGrouping(*model_.grouping);
}

// Measures, swaps in the population, then draws. scale_.a has to be known first because both
// panels and the falling dots use it, and the data set pointer is handed to the model after the
// swap so that it is the current one.
void Tveelgrafform::prepareform() {
    prepareeditorbuttons(editorbutton);
    {
        // The label height of the shared axis: "h" in the population panel's font.
        canvas::tbitmap probe(10, 10);
        canvas::tcanvas& c = probe.Canvas();
        c.Font = canvas::tfont{};
        c.Font.Size = 11;
        c.Font.SetBold(true);
        scale_.a = c.TextHeight("h");
    }
    SwapInPopulation();
    // A variable a caller set belongs to the data set before the swap.
    model_.SetDataSet(CurrentDataSet.get());
    SetButtons();
    tekenverdeling();
    tekensample();
}

// Without a data set everything here is off; with data but no variable only toonButton and Button1
// work, so a variable must be chosen before a run, new classes or a division. BitBtn9 is left
// alone, which keeps opening a file possible at any stage.
void Tveelgrafform::SetButtons() {
    const bool data = bool(CurrentDataSet);
    const bool variable = data && model_.variable;
    toonButton->setEnabled(data);
    Button1->setEnabled(data);
    for (QWidget* w : std::initializer_list<QWidget*>{Startbutton, SpeedButton1, Button5}) w->setEnabled(variable);
}

// A boxplot needs numbers, so for other variables both boxplot boxes are unticked as well as
// disabled. Going from a numeric variable to a labels variable and back enables them again but
// leaves them unticked.
void Tveelgrafform::SetBoxes() {
    const bool numeric = model_.Numeric();
    for (QCheckBox* b : {CheckBox3, CheckBox5}) {
        b->setEnabled(numeric);
        if (!numeric) b->setChecked(false);
    }
}

// The order matters: tekenverdeling draws nothing until the population is computed, and both
// panels read the check boxes that SetBoxes may change. maakschoon repaints the lower panel, so
// only the upper one is left to draw at the end.
void Tveelgrafform::ChooseVariable(tvariabele* v) {
    model_.SetVariable(v);
    model_.berekenpopulatie();
    SetBoxes();
    maakschoon();
    SetButtons();
    tekenverdeling();
}

void Tveelgrafform::Button1Click() {
    if (!CurrentDataSet) return;
    Teenvarform dialog(this);
    dialog.ClearList();
    tvariablelist list;
    // Integer, real and labels variables: no values are read for an answer set.
    ListVariables(*CurrentDataSet, list, true, 19, 1);
    for (const auto& [name, v] : list) dialog.AddVariable(name, v);
    dialog.helpcontext = DancingSamplesHelpContext;
    dialog.setWindowTitle(Q(dialogcaption));
    if (execdialog(dialog) != QDialog::Accepted) return;
    // Accepting the dialog with nothing chosen changes nothing, just as cancelling does.
    if (tvariabele* v = dialog.Chosen()) ChooseVariable(v);
}

void Tveelgrafform::SpeedButton1Click() {
    if (!model_.grouping || !model_.variable) return;
    Tontwerpindelingsform form(this);
    // The form edits a copy, so cancelling leaves the model's grouping as it was.
    auto copy = tindeling::CreateCopy(*model_.grouping);
    copy->variable = model_.variable;
    form.SetGrouping(std::move(copy));
    form.prepareform();
    form.PageControl1->setTabVisible(1, false);  // no unequal classes here
    if (execdialog(form) != QDialog::Accepted) return;
    // Puts back the selection the model saved, before the grouping is rebuilt. The loop stops at
    // the shorter of the two lists: with 100 saved flags and 80 cases, 80 are restored.
    for (size_t i = 0; i < model_.savedselection.size() && i < size_t(CurrentDataSet->cases->Count()); ++i)
        (*CurrentDataSet->cases)[int(i)].setselected(model_.savedselection[i]);
    maakschoon();
    model_.grouping = form.TakeGrouping();
    model_.grouping->variable = model_.variable;
    // With this box ticked the variable gets a grouping of its own. It is a separate copy, because
    // the model keeps and goes on changing the one it took from the form.
    if (form.CheckBox1->isChecked()) {
        auto own = tindeling::CreateCopy(*model_.grouping);
        own->variable = model_.variable;
        model_.variable->grouping = std::move(own);
    }
    RebuildGrouping(*model_.grouping);
    PrepareGrouping(*model_.grouping);
    model_.berekenpopulatie();
    tekenverdeling();
    view_.newsample = true;
    model_.ClearMemory();
    model_.samplesize = 0;  // the sample's counts belong to the old classes
    tekensample();
}

// The editor is hidden around the dialog and brought back before the result is tested, so it also
// returns after a cancel. samplesize goes to 0 before maakschoon, as that call already repaints
// the lower panel and the old sample belongs to the old division.
void Tveelgrafform::Button5Click() {
    verdwijneditor();
    const bool divided = DivideDataSet(this);
    showeditor();
    if (!divided) return;
    model_.berekenpopulatie();
    model_.samplesize = 0;
    maakschoon();
    tekenverdeling();
}

// The choice is kept as a handle and looked up again in the data set that is current once the
// chooser has closed, so no bare pointer has to outlive it. If the lookup finds nothing, the
// window only refreshes its buttons and panels and waits for a variable.
void Tveelgrafform::BitBtn9Click() {
    tvariablehandle chosen;
    const bool opened = ChooseFile(1, [&](Tsteekproeven2form& chooser) {
        if (tvariabele* v = chooser.DancingVariable()) chosen = tvariablehandle(*CurrentDataSet, v);
    });
    if (!opened) return;
    model_.SetDataSet(CurrentDataSet.get());
    // Every case starts out selected in the newly opened data, before the population is computed
    // from it.
    for (tpersoon& c : *CurrentDataSet->cases) c.setselected(true);
    if (tvariabele* v = chosen.Find(CurrentDataSet.get())) {
        ChooseVariable(v);
    } else {
        SetButtons();
        tekenverdeling();
    }
    tekensample();
}

void Tveelgrafform::BitBtn4Click() { ShowBitmapOutput(common::WidgetPicture(this), this); }

// Sends the two panel bitmaps one after the other, population first. A dot still in the air is a
// mark on PaintBox2 and not part of sample_, so it is not in the picture sent.
void Tveelgrafform::BitBtn2Click() {
    woordForm().plaatjenaarword(population_.Image());
    woordForm().plaatjenaarword(sample_.Image());
}

// Setting dotsatonce makes the repaint show the whole sample in place. "Show memory" is offered
// only with bars or a boxplot; with the dot plot alone it is hidden and counts as off, though it
// keeps its tick.
void Tveelgrafform::SampleBoxClick() {
    view_.newsample = true;
    view_.dotsatonce = true;
    CheckBox1->setVisible(CheckBox4->isChecked() || CheckBox5->isChecked());
    tekensample();
}

// Runs for ticking and unticking alike, so the memory starts empty both ways.
void Tveelgrafform::CheckBox1Click() {
    model_.ClearMemory();
    tekensample();
}

// The hint set is made at the first click and reused afterwards.
void Tveelgrafform::inforbuttonClick() {
    if (!hints_) {
        hints_ = new common::thintset(this);
        hints_->SetLeader(QStringLiteral("shintmemory"));
    }
    hints_->ShowAt(QStringLiteral("shintalgemeen"), Q(generalhint), QPoint(300, 200));
    hints_->ShowPointingAt(QStringLiteral("shintmemory"), QStringLiteral("Data from the sample."), CheckBox1);
}

// Clears the memory and repaints the sample, but leaves samplesize alone. Callers that change the
// classes or the division set that to 0 themselves.
void Tveelgrafform::maakschoon() {
    view_.running = false;
    model_.ClearMemory();
    tekensample();
}

// Each test relies on the one before: data, then a variable, then a number of groups that fits,
// then a computed population. The first three failures paint a message instead of the graph. Sizes
// are kept at 1 or more because a panel can have no height, for instance when the splitter is
// dragged shut.
void Tveelgrafform::tekenverdeling() {
    const int w = std::max(1, PaintBox1->width()), h = std::max(1, PaintBox1->height());
    population_.SetSize(w, h);
    if (!CurrentDataSet) {
        ShowMessageOnBitmap(*PaintBox1, population_, nodatamessage);
        return;
    }
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8(caption, CurrentDataSet.get())));
    if (!model_.variable) {
        ShowMessageOnBitmap(*PaintBox1, population_, novariablemessage);
        return;
    }
    if (model_.Groups() > DancingMaxGroups) {
        ShowMessageOnBitmap(*PaintBox1, population_, view_.toomanygroups);
        return;
    }
    if (!model_.computed) return;
    view_.populationbars = CheckBox2->isChecked();
    view_.populationbox = CheckBox3->isChecked();
    // The button for the classes is shown only while the population's bars are.
    SpeedButton1->setVisible(view_.populationbars);
    DrawDancingPopulation(model_, view_, scale_, population_.Canvas(), w, h);
    PaintBox1->DrawPicture(0, 0, population_.Image());
}

void Tveelgrafform::tekensample() {
    // With nothing to sample the panel is wiped blank; the message about what to do appears in the
    // upper panel only.
    if (!CurrentDataSet || !model_.variable) {
        sample_.SetSize(std::max(1, PaintBox2->width()), std::max(1, PaintBox2->height()));
        sample_.Canvas().Brush = canvas::tbrush{};
        sample_.Canvas().FillRect(canvas::TRect{0, 0, sample_.Width(), sample_.Height()});
        PaintBox2->DrawPicture(0, 0, sample_.Image());
        return;
    }
    // Timer2 must stop before the complete sample is painted, or its next tick would draw falling
    // dots over ones already in place.
    if (view_.dotsatonce) {
        Control().SetTimer2(false);
        PaintBox2->ClearMarks();
    }
    const int w = std::max(1, PaintBox2->width()), h = std::max(1, PaintBox2->height());
    sample_.SetSize(w, h);
    view_.samplebars = CheckBox4->isChecked();
    view_.samplebox = CheckBox5->isChecked();
    view_.dotplot = CheckBox6->isChecked();
    // isVisibleTo asks whether the box would show if this window did. A plain isVisible would be
    // false while the window is not yet on screen, as when prepareform draws.
    view_.showmemory = CheckBox1->isChecked() && CheckBox1->isVisibleTo(this);
    DrawDancingSample(model_, view_, scale_, sample_.Canvas(), w, h);
    PaintBox2->DrawPicture(0, 0, sample_.Image());
}

// Draws one sample of n and starts its fall. In fast mode, or without a dot plot, the dots are
// placed at once and Timer1 keeps its rhythm. Otherwise Timer1 is held so that no new sample
// replaces this one in mid-fall; Timer2Timer starts it again.
void Tveelgrafform::volgendestap() {
    const int n = LMDSpinEdit2->value();
    model_.volgendestap(n, CheckBox1->isChecked() && CheckBox1->isVisibleTo(this));
    view_.newsample = true;
    view_.dotsatonce = Control().speedmode() == common::ModeFast || !CheckBox6->isChecked();
    tekensample();
    // The dots fall on Timer2 while Timer1 waits.
    fall_ = tdotfall{};
    fall_.n = n;
    fall_.interval = DancingDotInterval(n);
    // The moment from which Timer2Timer counts the steps that are due.
    fallmark_ = Control().now();
    if (!view_.dotsatonce) {
        Control().SetTimer2(true, fall_.interval);
        Control().SetTimer1(false);
    }
}

void Tveelgrafform::Timer2Timer() {
    const int64_t now = Control().now();
    // Late ticks are caught up by taking several steps at once: the elapsed time is rounded to the
    // nearest whole number of intervals, with a minimum of one. At an interval of 20, 50 elapsed
    // gives (50 + 10) / 20 = 3 steps, 49 gives 2 and 5 gives 1. The max in the divisor keeps an
    // interval of 0 from dividing by zero.
    const int owed = std::max<int64_t>(1, (now - fallmark_ + fall_.interval / 2) / std::max(fall_.interval, 1));
    fallmark_ = now;
    // Advance is given the canvas of sample_, so landed dots become part of that picture. Once it
    // reports the end, dotsatonce is set first, because that is what makes tekensample stop Timer2
    // and clear the marks.
    if (fall_.Advance(model_, sample_.Canvas(), int(owed))) {
        view_.dotsatonce = true;
        tekensample();  // all in place; Timer2 off
        // A pause of a second before the next sample; Stop meanwhile leaves the clock idle.
        QTimer::singleShot(1000, this, [this] { Control().SetTimer1(true); });
        return;
    }
    PaintBox2->DrawPicture(0, 0, sample_.Image());
    ShowFallingDots();
}

// Draws the dots now in the air as marks over the finished picture, clearing the previous ones so
// that no trail is left.
void Tveelgrafform::ShowFallingDots() {
    PaintBox2->ClearMarks();
    // Ten units of progress belong to one case: from 30 to 39 k is 3, the fourth case of each
    // list. All lists drop their k-th case together, and a list with fewer cases is skipped.
    const int k = fall_.progress / 10;
    PaintBox2->DrawMark([&](canvas::tcanvas& c) {
        for (size_t i = 0; i < model_.samplecounts.size(); ++i) {
            const tcaselist& cases = model_.samplecounts[i].cases;
            if (size_t(k) >= cases.size()) continue;
            const tpersoon& p = *cases[size_t(k)];
            const int y = fall_.FallingY(p, scale_.a);
            c.Brush.Color = DarkColour(int(i));
            c.Ellipse(p.dotoffset() - 4, y - 4, p.dotoffset() + 4, y + 4);
        }
    });
}

// Both pictures are made to the size of their paint box, so a resize, including a drag of the
// splitter, needs a new drawing. The event is always passed on to the base class.
bool Tveelgrafform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == PaintBox1) {
            tekenverdeling();
        } else if (watched == PaintBox2) {
            // Any redraw shows the sample's dots in place.
            view_.newsample = true;
            view_.dotsatonce = true;
            tekensample();
        }
    }
    return tdancingform::eventFilter(watched, event);
}

// The grouping is prepared before prepareform, which already draws both panels.
void startenveelgraf(QWidget* owner) {
    auto* window = new Tveelgrafform(owner);
    window->maakuitvoer();
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

namespace {
void OpenDancingSamples(QWidget* owner) { stats::startenveelgraf(owner); }
}  // namespace

// Two ways into the same window: by module code, where no owner is passed, and from the data
// table, which hands over its own widget as owner.
STATS_REGISTER_MODULE(stats::DancingSamplesModuleCode, [](int&) { stats::startenveelgraf(); })
STATS_REGISTER_DATA_TABLE_WINDOW("Veelsteekproeven1Click", OpenDancingSamples)
