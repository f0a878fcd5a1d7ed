/*
 * Shows numerical integration of the current calculus function on its graph, strip by strip,
 * either as one method's total or as several methods' running sums plotted as dots. The window's
 * parts meet in three shared members: interval holds the limits, width and count per tab, sum does
 * the arithmetic of a run, and drawing keeps the scales of the last background. Edits flow into
 * interval, a start copies them into sum, and each tick of the run control takes one strip, paints
 * it into picture and updates the labels. The order matters throughout: tekenf must have filled
 * drawing before limits are read from it or strips are drawn with it.
 */
#include "graphing/modules/study/ui/oppervlakteform.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/titlepanel.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/study/ui/calculusstart.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QString OppervlakteQ(const std::string& s) { return codec::ToQString(s); }

// The name is looked up at each call, so labels follow a change of axes; without a graph document
// or axes it falls back to "x", and YName likewise to "y".
std::string XName() { return moduleGraphDocument && moduleGraphDocument->axes ? moduleGraphDocument->axes->xname : "x"; }
std::string YName() { return moduleGraphDocument && moduleGraphDocument->axes ? moduleGraphDocument->axes->yname : "y"; }

// The text in front of the primitive and its dialog's formula label.
std::string PrimitivePrefix() { return ActiveProfile().left_to_right ? "F(" + XName() + ")=" : "Primitive "; }

// The pages list the methods in this order.
constexpr std::array<tareamethod, AreaMethodCount> PageOrder{amMiddle, amLeft, amRight, amRandom, amTrapezium,
                                                             amSimpson};
// Indexed by the value of tareamethod, not by the row on the page: MakeControls first takes the
// method from PageOrder and then its caption from here. Reordering the rows therefore means
// changing PageOrder alone.
constexpr std::array<const char*, AreaMethodCount> MethodCaptions{"Left", "Middle", "Right", "Random", "Trapezium",
                                                                  "Simpson"};

// Returns the label it was given, so that a label can be made, named and added to a layout in one
// expression.
QLabel* Named(QLabel* l, const char* name) {
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// An empty style sheet gives the label its ordinary look back, so the same call both marks a
// failure and removes the mark.
void SetFailed(QLabel* l, bool failed) { l->setStyleSheet(failed ? QStringLiteral("background: red;") : QString()); }

}  // namespace

// MakeControls has to come first, because the run bar is handed pointers to the buttons it makes.
// Until run_ exists running() answers false, so handlers that ask it are harmless during
// construction.
Toppervlakteform::Toppervlakteform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("oppervlakteform"));
    setWindowTitle(QStringLiteral("Area"));
    resize(1100, 720);
    MakeControls();

    // FormCreate: Normal speed, 10 and 400 strips, no mismatch, the first tab.
    interval.showstep = [this](extended w) { ShowStep(w); };
    BitBtn6->setVisible(ActiveProfile().printen);
    picture.SetSize(200, 200);
    // The run control reaches this window through these callbacks alone: onstart prepares a run,
    // step does one strip whatever its argument, and onstop gives the controls back.
    common::trunactions actions;
    actions.canstart = [this] { return calculusFunction != nullptr; };
    actions.onstart = [this] { startenoplossen(); };
    actions.step = [this](bool) { volgendestap(1); };
    actions.onstop = [this] { afsluitenoplossen(); };
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::AreaRunProfile(), std::move(actions),
        common::trunbuttons{Startbutton, stopbutton, onderbrbutton, doorgaanbutton, {SpeedButton0, SpeedButton1, SpeedButton2}});
    // The hints as the window gives them, not the bar's.
    Startbutton->setToolTip(QStringLiteral("Start"));
    onderbrbutton->setToolTip(QStringLiteral("Interrupt"));
    doorgaanbutton->setToolTip(QStringLiteral("continue"));
    PageControl1->setCurrentIndex(0);
}

// The run bar goes before the other members, while the labels, picture and sums that its callbacks
// use still exist. From then on running() is false for late events.
Toppervlakteform::~Toppervlakteform() { run_.reset(); }

// Signals are connected near the end, after the initial values and both tabs are in place, so
// building the window doesn't set off the change handlers.
void Toppervlakteform::MakeControls() {
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Area"));
    auto add = [title](const char* name, const char* caption, const char* hint) {
        return title->AddButton(name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    };
    BitBtn7 = add("BitBtn7", "Clipboard", "Clipboard");
    BitBtn6 = add("BitBtn6", "Printer", "Printer");
    formulebutton = add("formulebutton", "formula", "Edit formula");
    primitievebutton = add("primitievebutton", "Primitive", "Primitive");
    SpeedButton5 = add("SpeedButton5", "Axes", "Axes");
    const tcalculusrunbuttons run = AddCalculusRunButtons(title, "Slow");
    Startbutton = run.Startbutton;
    onderbrbutton = run.onderbrbutton;
    doorgaanbutton = run.doorgaanbutton;
    SpeedButton0 = run.SpeedButton0;
    SpeedButton1 = run.SpeedButton1;
    SpeedButton2 = run.SpeedButton2;
    stopbutton = run.stopbutton;
    veegbutton = run.veegbutton;
    editorbutton = common::TshoweditForm::makeeditorbutton(title->ToolBar1);
    title->AddWidget(editorbutton);
    BitBtn9 = add("BitBtn9", "Help", "Help");
    BitBtn10 = add("BitBtn10", "Main menu", "Main menu");
    outer->addWidget(title);

    auto* body = new QHBoxLayout;
    const tcalculusgraph graph = AddCalculusGraph(this, body, 10);
    PaintBox1 = graph.PaintBox1;
    Formule1 = graph.Formule1;
    Formule2 = graph.Formule2;
    Label4 = graph.Label4;

    auto* side = new QVBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("Interval"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(GroupBox1);
    auto edit = [this](const char* name) {
        auto* e = new tnumberedit(GroupBox1);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(90);
        return e;
    };
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit1 = edit("Edit1");
    LMDSpinEdit1 = new QSpinBox(GroupBox1);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    LMDSpinEdit1->setRange(1, MostStrips);
    LMDSpinEdit1->setValue(AreaTabStrips);
    LMDSpinEdit1->setFixedWidth(90);
    LMDSpinEdit1->setAutoFillBackground(true);
    g->addWidget(Named(new QLabel(QStringLiteral("Start"), GroupBox1), "Label1"), 0, 0);
    g->addWidget(Edit2, 0, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("End"), GroupBox1), "Label2"), 1, 0);
    g->addWidget(Edit3, 1, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("Number"), GroupBox1), "Label3"), 2, 0);
    g->addWidget(LMDSpinEdit1, 2, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("Step"), GroupBox1), "Label12"), 3, 0);
    g->addWidget(Edit1, 3, 1);
    CheckBox7 = new QCheckBox(QStringLiteral("Random step"), GroupBox1);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox7->setLayoutDirection(Qt::RightToLeft);  // the text left of the box
    g->addWidget(CheckBox7, 4, 0, 1, 2, Qt::AlignLeft);
    side->addWidget(GroupBox1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedWidth(232);
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    auto* p1 = new QGridLayout(page1);
    Label5 = Named(new QLabel(page1), "Label5");
    Label6 = Named(new QLabel(QStringLiteral("Method"), page1), "Label6");
    Label7 = Named(new QLabel(QStringLiteral("Value"), page1), "Label7");
    Label8 = Named(new QLabel(page1), "Label8");
    p1->addWidget(Label5, 0, 0, 1, 2);
    p1->addWidget(Label6, 1, 0);
    p1->addWidget(Label7, 1, 1);
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    auto* p2 = new QGridLayout(page2);
    Label9 = Named(new QLabel(page2), "Label9");
    Label10 = Named(new QLabel(QStringLiteral("Method"), page2), "Label10");
    Label11 = Named(new QLabel(QStringLiteral("Value"), page2), "Label11");
    p2->addWidget(Label9, 0, 0, 1, 2);
    p2->addWidget(Label10, 1, 0);
    p2->addWidget(Label11, 1, 1);
    // The arrays are indexed by method while object names and grid rows follow the page. For row 0
    // the method is amMiddle: its button is named RadioButton1, stands in grid row 2 below the two
    // heading rows, and is stored as RadioButtons[amMiddle].
    for (int row = 0; row < AreaMethodCount; ++row) {
        const tareamethod m = PageOrder[size_t(row)];
        const QString caption = QString::fromLatin1(MethodCaptions[size_t(m)]);
        auto* r = new QRadioButton(caption, page1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(row + 1));
        RadioButtons[size_t(m)] = r;
        p1->addWidget(r, row + 2, 0);
        auto* c = new QCheckBox(caption, page2);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(row + 1));
        CheckBoxes[size_t(m)] = c;
        p2->addWidget(c, row + 2, 0);
        auto* v = new QLabel(page2);
        v->setObjectName(QStringLiteral("ValueLabel%1").arg(row + 1));
        v->hide();
        ValueLabels[size_t(m)] = v;
        p2->addWidget(v, row + 2, 1);
    }
    RadioButtons[amLeft]->setChecked(true);
    // amLeft is checked at the start and is second in PageOrder, index 1, so its grid row is 1 + 2
    // = 3. MoveTotalLabel works out the same row for other methods.
    p1->addWidget(Label8, 2 + 1, 1);
    p1->setRowStretch(AreaMethodCount + 2, 1);
    p2->setRowStretch(AreaMethodCount + 2, 1);
    PageControl1->addTab(page1, QStringLiteral("Area"));
    PageControl1->addTab(page2, QStringLiteral("Area function"));
    side->addWidget(PageControl1, 1);
    GroupBox1->setFixedWidth(232);
    body->addLayout(side);
    outer->addLayout(body, 1);

    // Layout resizes the box before the window is first shown; those are ignored, and showEvent
    // draws once settingup_ is off.
    PaintBox1->resized = [this] {
        if (!settingup_) FormResize();
    };
    connect(Edit1, &tnumberedit::OnChange, this, [this] { Edit1Change(); });
    connect(Edit2, &tnumberedit::OnChange, this, [this] { Edit2Change(); });
    connect(Edit3, &tnumberedit::OnChange, this, [this] { Edit3Change(); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit1Change(); });
    // interval.shown is the tab that counts, and volgendestap chooses its kind of step by it.
    // During a run a click on the other tab is undone, with signals blocked so that putting the
    // index back doesn't call this handler again.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == interval.shown) return;
        if (running()) {
            // The run's page stays in front.
            QSignalBlocker block(PageControl1);
            PageControl1->setCurrentIndex(interval.shown);
            return;
        }
        PageControl1Change();
    });
    connect(formulebutton, &QToolButton::clicked, this, [this] { formulebuttonClick(); });
    connect(primitievebutton, &QToolButton::clicked, this, [this] { primitievebuttonClick(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(veegbutton, &QToolButton::clicked, this, [this] { veegbuttonClick(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(picture.Image()); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(picture.Image(), this); });
    connect(BitBtn9, &QToolButton::clicked, this, [] { ShowHelpTopic(AreaHelpContext); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { close(); });
    // The primitive belongs to the second tab; PageControl1Change switches this button on when
    // interval.shown is 1.
    primitievebutton->setEnabled(false);
}

bool Toppervlakteform::running() const { return run_ && run_->control().running(); }

// The result is the first checked button in method order, with amLeft as the fallback, so callers
// get a usable method even if no button is checked.
tareamethod Toppervlakteform::CheckedMethod() const {
    for (int m = 0; m < AreaMethodCount; ++m)
        if (RadioButtons[size_t(m)]->isChecked()) return tareamethod(m);
    return amLeft;
}

void Toppervlakteform::prepform() { prepareeditorbuttons(editorbutton); }

// ------------------------------------------------------------------------------ the interval

void Toppervlakteform::ShowStep(extended w) {
    writingstep_ = true;
    Edit1->SetNumberEditText(AreaNumberText(w));
    writingstep_ = false;
}

// Copies count and colour from interval to the spin box. The signal blocker keeps setValue from
// coming back through LMDSpinEdit1Change as if the user had changed the count; its scope ends
// before the palette is touched.
void Toppervlakteform::SyncSpin() {
    {
        QSignalBlocker block(LMDSpinEdit1);
        LMDSpinEdit1->setValue(interval.spin);
    }
    QPalette p = LMDSpinEdit1->palette();
    p.setColor(QPalette::Base, canvas::ToQColor(interval.silver ? canvas::clSilver : canvas::clWhite));
    LMDSpinEdit1->setPalette(p);
}

// The count goes to interval first and is then read back by SyncSpin, so the box shows what
// interval made of it.
void Toppervlakteform::LMDSpinEdit1Change() {
    interval.LMDSpinEdit1Change(LMDSpinEdit1->value());
    SyncSpin();
}

void Toppervlakteform::Edit1Change() {
    if (writingstep_) return;
    // Unlike the two limits, a blank or incorrect width isn't dropped here: interval is told
    // whether the text is valid and decides itself what to do.
    interval.Edit1Change(Edit1->correct() && !Edit1->IsBlankText(), Edit1->value());
    SyncSpin();
}

void Toppervlakteform::Edit2Change() {
    // Half-typed or empty text leaves the limit in interval as it was, so the edit can for a
    // moment show something other than what a run would use. Edit3Change keeps the same rule.
    if (!Edit2->correct() || Edit2->IsBlankText()) return;
    interval.Edit2Change(Edit2->value());
    SyncSpin();
}

void Toppervlakteform::Edit3Change() {
    if (!Edit3->correct() || Edit3->IsBlankText()) return;
    interval.Edit3Change(Edit3->value());
    SyncSpin();
}

void Toppervlakteform::WriteInterval() {
    Edit2->SetNumberEditText(AreaNumberText(interval.a));
    Edit3->SetNumberEditText(AreaNumberText(interval.b));
}

// Brings buttons, edits and count in line with the profile and interval. It runs at each
// activation, tab change and change of axes, so it must not start or stop anything.
void Toppervlakteform::prepareform() {
    BitBtn6->setVisible(ActiveProfile().printen);
    ShowMainMenuButton(BitBtn10);
    run_->control().SetSpeedMode(run_->control().speedmode());
    run_->Sync();
    WriteInterval();
    interval.prepareform();
    SyncSpin();
    Startbutton->setEnabled(calculusFunction != nullptr && !running());
}

void Toppervlakteform::PageControl1Change() {
    // The tab's own count, colour and width, and the edits written, without their handlers.
    interval.suppress = true;
    // TabChanged comes first because the calls after it read interval.shown and the values of the
    // new tab. The suppress flag stays on through prepareform, which writes the edits, and goes
    // off before the drawing.
    interval.TabChanged(PageControl1->currentIndex());
    SyncSpin();
    prepareform();
    interval.suppress = false;
    // Redraws the background, which removes the strips or dots of the tab that was left and adds
    // the primitive if the second tab is now in front.
    tekenf();
    ShowPrimitive(4);
    primitievebutton->setEnabled(interval.shown == 1);
}

// ------------------------------------------------------------------------------ activation

void Toppervlakteform::FormActivate() {
    FormResize();
    if (moduleGraphDocument && moduleGraphDocument->axes) {
        interval.a = drawing.xmin;
        interval.b = drawing.xmax;
    }
    prepareform();
    // The width as shown is the width (the shown tab's; the tab "Area" would not match the
    // count of the other page).
    ShowStep(interval.tabs[size_t(interval.shown)].width);
    // Reads the width back from the text, so that the run uses exactly the number on the screen.
    // If the text came out as 0.33 for a width of 1/3, s becomes 0.33, and startenoplossen passes
    // that on.
    if (Edit1->correct() && !Edit1->IsBlankText()) interval.s = Edit1->value();
    run_->control().SetIdleInstalled(true);
    if (running()) run_->control().stopsimuleren();
}

// Leaving the window ends a run instead of pausing it: the idle stepping is taken out and the run
// is stopped, which lets afsluitenoplossen enable the controls again.
void Toppervlakteform::FormDeactivate() {
    run_->control().SetIdleInstalled(false);
    if (running()) run_->control().stopsimuleren();
}

void Toppervlakteform::changeEvent(QEvent* e) {
    common::TshoweditForm::changeEvent(e);
    // Activation changes that arrive before showEvent has cleared settingup_ are skipped;
    // showEvent calls FormActivate itself.
    if (e->type() != QEvent::ActivationChange || settingup_) return;
    if (isActiveWindow()) FormActivate();
    else FormDeactivate();
}

void Toppervlakteform::showEvent(QShowEvent* e) {
    common::TshoweditForm::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored, and needs no new set-up.
    if (e->spontaneous()) return;
    settingup_ = false;
    // As at every activation: the picture at the box's size and the interval the whole range.
    FormActivate();
    ShowFormula();
}

// A new size means a new background and new scales, and the strips already drawn aren't kept apart
// from the picture, so a run can't go on and is stopped before the redraw.
void Toppervlakteform::FormResize() {
    ShowPrimitive(4);
    if (running()) run_->control().stopsimuleren();
    tekenf();
}

// A double click on either formula does the same as its button. Returning true ends the event
// here; other events go to the base class.
bool Toppervlakteform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Formule1) {
            formulebuttonClick();
            return true;
        }
        if (watched == Formule2) {
            primitievebuttonClick();
            return true;
        }
    }
    return common::TshoweditForm::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------ pictures

void Toppervlakteform::tekenf() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // At least 2 pixels each way, so a collapsed or not yet laid out box still gives a picture
    // with an extent.
    const int w = std::max(PaintBox1->width(), 2), h = std::max(PaintBox1->height(), 2);
    picture.SetSize(w, h);
    moduleGraphDocument->FitAxes();
    t_assen& a = *moduleGraphDocument->axes;
    // The y limits are local copies, so an adjustment for equal units affects this drawing and not
    // the y limits stored in the document's axes.
    extended ymin = a.ymin, ymax = a.ymax;
    if (a.square) equalunits(DpiRatio(PaintBox1), w, h, a.xmin, a.xmax, ymin, ymax);
    drawing = DrawAreaBackground(picture, a, calculusFunction, canvas::tfont{}, a.xmin, a.xmax, ymin, ymax,
                                 ActiveProfile().diktegrafiek);
    if (interval.shown == 1) tekenprimitieve(interval.a);
    QApplication::restoreOverrideCursor();
    ShowPicture();
}

// Passes a null pointer when no primitive has been entered, and the left limit of the interval as
// the point that goes with ModifyConstant.
void Toppervlakteform::tekenprimitieve(extended a) {
    DrawPrimitive(picture.Canvas(), drawing, calculusSecondFunction.get(), a, ModifyConstant);
}

void Toppervlakteform::ShowPicture() {
    // Clearing the flag here makes a show that is still queued by PictureChanged do nothing, as
    // the picture is up to date from this moment.
    showpending_ = false;
    PaintBox1->DrawPicture(0, 0, picture.Image());
}

// Fast mode draws many strips between two frames: the picture goes to the screen once the
// messages of this round are done.
void Toppervlakteform::PictureChanged() {
    if (run_->control().speedmode() != common::ModeFast) {
        ShowPicture();
        return;
    }
    if (showpending_) return;
    showpending_ = true;
    // With three calls in one round of messages the first sets the flag and queues a show, the
    // other two return, and the box is drawn once. Having this window as context drops the queued
    // call if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (showpending_) ShowPicture();
    });
}

void Toppervlakteform::ShowFormula() {
    if (!calculusFunction) return;
    if (calculusFunction->IsTable()) {
        Formule1->tablexname = XName();
        Formule1->tableyname = YName();
    }
    // The display gets its own copy; calculusFunction remains the one that is computed with.
    Formule1->SetFunctie(CopyFunctie(*calculusFunction));
    Formule1->adjustSize();
    Formule1->move(10, 4);
}

// Places the primitive at the right edge with its prefix to the left. In a box 800 wide with
// margin 4 and a formula 120 wide, the formula starts at 800 - 4 - 120 = 676, and a label 40 wide
// at 636. Both sizes must be adjusted before these sums are made.
void Toppervlakteform::ShowPrimitive(int margin) {
    const bool shown = interval.shown == 1 && calculusSecondFunction;
    Label4->setVisible(shown);
    Formule2->setVisible(shown);
    if (!shown) return;
    Label4->setText(OppervlakteQ(PrimitivePrefix()));
    Formule2->SetFunctie(CopyFunctie(*calculusSecondFunction));
    Label4->adjustSize();
    Formule2->adjustSize();
    Formule2->move(PaintBox1->width() - margin - Formule2->width(), 4);
    // Centres the label on the formula's height: with heights 40 and 20 its top is at 4 + 10 = 14.
    Label4->move(Formule2->x() - Label4->width(), 4 + (Formule2->height() - Label4->height()) / 2);
}

// ------------------------------------------------------------------------------ the run

void Toppervlakteform::SetEditing(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, LMDSpinEdit1, Edit1, Edit2, Edit3, CheckBox7})
        w->setEnabled(on);
    for (QWidget* w : CheckBoxes) w->setEnabled(on);
    for (QWidget* w : RadioButtons) w->setEnabled(on);
    veegbutton->setEnabled(on);
}

void Toppervlakteform::MoveTotalLabel() {
    auto* grid = static_cast<QGridLayout*>(PageControl1->widget(0)->layout());
    int row = 2;
    for (int r = 0; r < AreaMethodCount; ++r)
        if (PageOrder[size_t(r)] == CheckedMethod()) row = r + 2;
    // Adding a widget that is already in the layout moves it, so there is one total label that
    // follows the checked method.
    grid->addWidget(Label8, row, 1);
}

// Freezes the settings of a run: limits, width, random choice and methods are copied into sum, so
// the steps no longer look at the edits. Both tabs' choices are copied, whichever is in front.
void Toppervlakteform::startenoplossen() {
    tekenf();
    SetEditing(false);
    for (int m = 0; m < AreaMethodCount; ++m) {
        const bool on = CheckBoxes[size_t(m)]->isChecked();
        sum.methods[size_t(m)] = on;
        QLabel* v = ValueLabels[size_t(m)];
        v->setVisible(on);
        v->clear();
        SetFailed(v, false);
    }
    Label6->setText(QStringLiteral("Method"));
    Label10->setText(QStringLiteral("Method"));
    sum.method = CheckedMethod();
    sum.Start(interval.a, interval.b, interval.s, CheckBox7->isChecked());
    // Has to follow tekenf, which assigns the whole of drawing anew and would wipe out a baseline
    // set earlier.
    drawing.baseline = AreaBaseline(drawing);
    Label8->setText(OppervlakteQ(AreaNumberText(0)));
    MoveTotalLabel();
}

// Takes up to count strips and then shows the picture once. Strips are painted over the existing
// picture, so the earlier ones stay visible without being drawn again.
void Toppervlakteform::volgendestap(int count) {
    if (!calculusFunction) return;
    const tfunctie& f = *calculusFunction;
    const std::string position = XName() + " = ";
    // running() is asked before each strip because the stop at the end of the loop body can end
    // the run with part of count still to go.
    for (int i = 0; i < count && running(); ++i) {
        if (interval.shown == 0) {
            const tareastrip st = sum.StepArea(f);
            Label5->setText(OppervlakteQ("  " + position + AreaNumberText(st.x + st.q)));
            DrawAreaStrip(picture.Canvas(), drawing, sum.method, st, sum.ascending, f, ActiveProfile().diktegrafiek);
            Label8->setText(OppervlakteQ(sum.TotalText()));
        } else {
            const tareastrip st = sum.StepFunction(f);
            Label9->setText(OppervlakteQ("   " + position + AreaNumberText(st.x + st.q)));
            DrawAreaDots(picture.Canvas(), drawing, st, sum);
            for (int m = 0; m < AreaMethodCount; ++m) {
                QLabel* v = ValueLabels[size_t(m)];
                // Failure goes before a value. A method that neither failed nor got a dot in this
                // step keeps its previous text, and the red of a failure stays until
                // startenoplossen clears it.
                if (st.failednow[size_t(m)]) {
                    SetFailed(v, true);
                    v->setText(QString::fromLatin1(FailedMethodText));
                } else if (st.dotted[size_t(m)]) {
                    v->setText(OppervlakteQ(AreaNumberText(sum.sums[size_t(m)])));
                }
            }
        }
        if (sum.Done()) run_->control().stopsimuleren();
    }
    PictureChanged();
}

// Shows the picture directly, so the last strips of a fast run are on the screen without waiting
// for a queued show.
void Toppervlakteform::afsluitenoplossen() {
    SetEditing(true);
    Startbutton->setEnabled(calculusFunction != nullptr);
    ShowPicture();
}

// ------------------------------------------------------------------------------ tool bar

void Toppervlakteform::formulebuttonClick() {
    tcalculusformula o;
    o.parametersallowed = false;
    o.slidersonly = false;
    o.namefield = false;
    // An existing function that isn't a table keeps its name. Otherwise the document supplies a
    // new one, or "f" is used without a document. A name of 23 characters is cut to its first 20.
    o.fixedname = calculusFunction && !calculusFunction->IsTable()
                      ? calculusFunction->name
                      : (moduleGraphDocument ? moduleGraphDocument->NewFunctionName() : std::string("f"));
    if (o.fixedname.size() > 20) o.fixedname.resize(20);
    o.withincrements = false;
    // Results are blanked when the formula is accepted, because they belong to the old one. The
    // redraw below happens after a cancel too, so the strips vanish in both cases.
    if (EditCalculusFormula(this, o)) {
        Label6->setText(QStringLiteral("     "));
        Label8->setText(QStringLiteral("     "));
        Label10->clear();
        for (QLabel* v : ValueLabels) v->clear();
    }
    tekenf();
    Startbutton->setEnabled(calculusFunction != nullptr && !running());
    ShowFormula();
    ShowPrimitive(4);
}

void Toppervlakteform::primitievebuttonClick() {
    if (running()) {
        ++beeps;
        QApplication::beep();
        return;
    }
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    // The dialog works on copies of the axes and of the primitive, so cancelling leaves both
    // unchanged.
    Tdefform3 d(this);
    d.document = moduleGraphDocument.get();
    d.axes = CopyAxes(*moduleGraphDocument->axes);
    d.allowempty = true;
    d.isnew = !calculusSecondFunction;
    d.xbutton->setText(OppervlakteQ(XName()));
    d.Formule1->SetFunctie(calculusSecondFunction ? CopyFunctie(*calculusSecondFunction)
                                                  : CreateFunctieFromText("", d.Formule1));
    d.Edit1->hide();
    d.Label1->hide();
    d.parameterbutton->hide();
    d.Label2->setText(ActiveProfile().left_to_right ? OppervlakteQ("F(" + XName() + ")=") : QStringLiteral("Primitive"));
    d.CheckBox2->show();
    d.CheckBox2->setChecked(ModifyConstant);
    d.noprefix = true;
    d.caption = QStringLiteral("Primitive");
    d.prepare();
    if (execdialog(d) == QDialog::Accepted) {
        // Accepting an empty formula removes the primitive: the old one is dropped first and a new
        // one is stored only if something was entered. ShowPrimitive then hides the formula and
        // its label.
        calculusSecondFunction.reset();
        if (!d.Formule1->IsEmpty()) calculusSecondFunction = CopyFunctie(d.Formule1->Functie());
        ModifyConstant = d.CheckBox2->isChecked();
    }
    ShowPrimitive(1);
    tekenf();
}

void Toppervlakteform::SpeedButton5Click() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    if (auto axes = AskStudyAxes(*this, *moduleGraphDocument->axes, true)) {
        moduleGraphDocument->axes = std::move(axes);
        Startbutton->setEnabled(calculusFunction != nullptr);
        // tekenf has to run between storing the new axes and reading drawing, otherwise the
        // interval would get the range of the old picture.
        tekenf();
        interval.a = drawing.xmin;
        interval.b = drawing.xmax;
        prepareform();
        ShowPicture();
    }
}

// Wiping is simply a redraw of the background; the numbers in the labels stay.
void Toppervlakteform::veegbuttonClick() { tekenf(); }

}  // namespace graphing
