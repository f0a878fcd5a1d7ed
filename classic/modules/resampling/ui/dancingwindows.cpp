/*
 * Adapts two shared windows to this edition by rebuilding the first one's layout, drawing its
 * pictures through the Classic drawing functions and switching off the buttons that have no place
 * here. The functions at the end create a window, fill its model and then call prepareform, which
 * needs that model complete. prepareform keeps a copy of the cases' selection marks before
 * anything is counted, and FormClose writes it back. Pictures go into an off-screen bitmap first
 * and are then copied to a paint box. In the dancing samples the population must be drawn before
 * the sample, because drawing it lays out the scale that the sample picture reads.
 */
#include "classic/modules/resampling/ui/dancingwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <initializer_list>

#include "common/frame/overlaypaintbox.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/choice/eenvarform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"
#include "stats/modules/resampling/dancingdraw.h"
#include "stats/shell/settings/ontwerpindelingsform.h"

namespace classic {

using stats::CurrentDataSet;

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

QWidget* NewPanel(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// Every case's selection mark into the kept copy.
void KeepSelection(std::vector<bool>& kept) {
    // Without a data set the copy stays empty, and PutBack then has nothing to write.
    kept.clear();
    if (!CurrentDataSet) return;
    for (const stats::tpersoon& c : *CurrentDataSet->cases) kept.push_back(c.selected());
}

// Marks are matched to cases by position, so the order of the cases must not change in between.
// The loop ends at the shorter of the two: 100 kept marks and 98 cases write 98 marks.
void PutBack(const std::vector<bool>& kept, stats::tsetup* dataset) {
    if (!dataset) return;
    for (size_t i = 0; i < kept.size() && i < size_t(dataset->cases->Count()); ++i)
        (*dataset->cases)[int(i)].setselected(kept[i]);
}

}  // namespace

// ---------------------------------------------------------------- dancing samples

Tveelgrafform::Tveelgrafform(QWidget* parent, common::tmsclock clock) : stats::Tveelgrafform(parent, std::move(clock)) {
    model_.equalclasses = true;
    model_.maxgroups = INT_MAX;  // the colours wrap after 11 groups
    model_.notenoughmessage = stats::NotEnoughInGroupDutch;
    // No file of its own, no hints.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn9, toonButton, inforbutton}) {
        // Disabled as well as hidden, so that a later show alone would not bring a working button
        // back.
        w->hide();
        w->setEnabled(false);
    }

    // One option column at the right, the run control in the top bar.
    delete layout();
    // A widget takes one layout at a time, so the old ones must be gone before new ones are set on
    // the window and on GroupBox2 below. Deleting a layout leaves its widgets alive; they are
    // placed again further down.
    delete GroupBox2->layout();
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Panel3 = NewPanel(this, "Panel3");
    auto* p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton2, BitBtn4, BitBtn2, editorbutton, helpbtn, okbtn})
        p3->addWidget(w);
    Panel2->setParent(this);
    Panel2->setFixedHeight(41);
    // The cast is unchecked and relies on the base giving Panel2 a horizontal box layout. Its own
    // controls stay in the middle, between the variable's title in front and Panel3 at the end.
    auto* top = static_cast<QHBoxLayout*>(Panel2->layout());
    top->setContentsMargins(4, 0, 4, 0);
    top->insertWidget(0, Label4);
    top->addWidget(Panel3);

    Panel1 = NewPanel(this, "Panel1");
    Panel1->setFixedWidth(129);
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(2, 2, 2, 2);
    Panel4 = NewPanel(Panel1, "Panel4");
    auto* p4 = new QVBoxLayout(Panel4);
    p4->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button5, SpeedButton1}) p4->addWidget(w);
    column->addWidget(Panel4);
    // Panel6 and Panel8 hold no controls; they only stand between the blocks of the column.
    column->addWidget(NewPanel(Panel1, "Panel6"));
    // The width limits of both group boxes are lifted so that the column's fixed 129 pixels
    // decide.
    GroupBox1->setMinimumWidth(0);
    GroupBox1->setMaximumWidth(QWIDGETSIZE_MAX);
    column->addWidget(GroupBox1);
    column->addWidget(NewPanel(Panel1, "Panel8"));
    GroupBox2->setMinimumWidth(0);
    GroupBox2->setMaximumWidth(QWIDGETSIZE_MAX);
    auto* g2 = new QVBoxLayout(GroupBox2);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox4, CheckBox5, CheckBox6}) g2->addWidget(w);
    column->addWidget(GroupBox2);
    Panel9 = NewPanel(Panel1, "Panel9");
    auto* p9 = new QVBoxLayout(Panel9);
    p9->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, LMDSpinEdit2, CheckBox1}) p9->addWidget(w);
    column->addWidget(Panel9);
    // Takes up the spare height, which keeps the controls at the top of the column.
    column->addStretch(1);

    // The population picture 304 high over the yellow splitter; the sample picture takes the rest.
    Splitter1->setHandleWidth(9);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({304, 400});

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(Panel2);
    auto* body = new QHBoxLayout;
    body->addWidget(Panel5, 1);
    body->addWidget(Panel1);
    main->addLayout(body, 1);
}

Tveelgrafform::~Tveelgrafform() = default;

// Runs when the window is opened and again after new classes are accepted. The marks are copied
// from the data set at this moment, so they must stand as the user left them: a caller that has
// already drawn samples puts them back first.
void Tveelgrafform::prepareform(int) {
    prepareeditorbuttons(editorbutton);
    {
        // The axis text height: "h" in the population picture's font.
        canvas::tbitmap probe(10, 10);
        // The small bitmap is there only to measure text. FallingDotY reads the height from scale_
        // while the pictures use classicscale_, so both must get the same value.
        probe.Canvas().Font = canvas::tfont{};
        scale_.a = classicscale_.a = probe.Canvas().TextHeight("h");
    }
    model_.dataset = CurrentDataSet.get();
    KeepSelection(model_.savedselection);
    SetBoxes();  // before counting
    model_.berekenpopulatie();
    SetButtons();
    // Lays out classicscale_, which tekensample only reads; the other way round the dots would be
    // placed by an outdated scale.
    tekenverdeling();
    tekensample();
}

void Tveelgrafform::PutBackSelection() { PutBack(model_.savedselection, model_.dataset); }

void Tveelgrafform::FormClose() {
    // Goes before the base's close, so that whatever runs there already finds the user's
    // selection.
    PutBackSelection();
    stats::Tveelgrafform::FormClose();
}

void Tveelgrafform::Button1Click() {
    if (!CurrentDataSet) return;
    stats::Teenvarform dialog(this);
    dialog.ClearList();
    stats::tvariablelist list;
    ListVariables(*CurrentDataSet, list, true,
                  stats::KindInteger | stats::KindReal | stats::KindAnswerSet | stats::KindLabels, 1);
    for (const auto& [name, v] : list) dialog.AddVariable(name, v);
    dialog.helpcontext = stats::DancingSamplesHelpContext;
    dialog.setWindowTitle(Q(dialogcaption));
    if (execdialog(dialog) != QDialog::Accepted) return;
    // A cancelled dialog or an empty choice leaves the model and both pictures as they were.
    if (stats::tvariabele* v = dialog.Chosen()) ChooseVariable(v);
}

void Tveelgrafform::SpeedButton1Click() {
    if (!model_.grouping || !model_.variable) return;
    stats::Tontwerpindelingsform form(this);
    // The dialog edits a copy, so Cancel leaves the window's grouping untouched.
    auto copy = stats::tindeling::CreateCopy(*model_.grouping);
    copy->variable = model_.variable;
    form.SetGrouping(std::move(copy));
    form.prepareform();  // both pages, equal and unequal width
    if (execdialog(form) != QDialog::Accepted) return;
    // Must come before prepareform, which copies the marks anew and would otherwise keep those of
    // the last sample as the user's selection.
    PutBackSelection();
    model_.grouping = form.TakeGrouping();
    model_.grouping->variable = model_.variable;
    if (form.CheckBox1->isChecked()) {
        // The variable gets a copy of its own, since the window and the variable each own their
        // grouping and may change it separately.
        auto own = stats::tindeling::CreateCopy(*model_.grouping);
        own->variable = model_.variable;
        model_.variable->grouping = std::move(own);
    }
    tekenverdeling();
    // Counts the population again with the accepted grouping; the colour passed is not used.
    prepareform(16777215);
    // The dots have to be placed anew on the changed scale, and the remembered samples belong to
    // the former classes, so both are dealt with before the sample is drawn again.
    view_.newsample = true;
    model_.ClearMemory();
    tekensample();
}

void Tveelgrafform::tekenverdeling() {
    // At least one pixel each way, so the bitmap never gets an empty size while the paint box has
    // none.
    const int w = std::max(1, PaintBox1->width()), h = std::max(1, PaintBox1->height());
    population_.SetSize(w, h);
    if (CurrentDataSet) setWindowTitle(QString::fromStdString(stats::CaptionWithDataSetUtf8(caption, CurrentDataSet.get())));
    if (model_.variable) Label4->setText(Q(stats::VariableTitle(*model_.variable)));
    // The classes matter to the bars, so their button comes and goes with the bar chart.
    SpeedButton1->setVisible(CheckBox2->isChecked());
    DrawClassicPopulation(model_, classicscale_, population_.Canvas(), w, h, CheckBox2->isChecked(),
                          CheckBox3->isChecked());
    PaintBox1->DrawPicture(0, 0, population_.Image());
}

void Tveelgrafform::tekensample() {
    if (view_.dotsatonce) {
        // With the dots drawn in one go there is nothing left to fall: the fall timer stops and a
        // dot still hanging over the picture is wiped.
        Control().SetTimer2(false);
        PaintBox2->ClearMarks();
    }
    const int w = std::max(1, PaintBox2->width()), h = std::max(1, PaintBox2->height());
    sample_.SetSize(w, h);
    view_.samplebars = CheckBox4->isChecked();
    view_.samplebox = CheckBox5->isChecked();
    view_.dotplot = CheckBox6->isChecked();
    // isVisibleTo asks whether the box would show once the window does. Plain isVisible would be
    // false during prepareform, which runs before the window is shown.
    view_.showmemory = CheckBox1->isChecked() && CheckBox1->isVisibleTo(this);
    DrawClassicSample(model_, view_, classicscale_, sample_.Canvas(), w, h);
    PaintBox2->DrawPicture(0, 0, sample_.Image());
}

// One step of the fall. Progress counts ticks over the whole sample, ten for each dot, and the
// groups drop their dots side by side.
void Tveelgrafform::Timer2Timer() {
    const int64_t now = Control().now();
    // The ticks owed follow from the time passed, rounded to the nearest and at least one, so a
    // late timer catches up. With an interval of 40 ms, 100 ms give (100 + 20) / 40 = 3 ticks, and
    // 10 ms still give 1. The inner max keeps an interval of 0 from dividing by zero.
    const int owed = int(std::max<int64_t>(1, (now - fallmark_ + fall_.interval / 2) / std::max(fall_.interval, 1)));
    fallmark_ = now;
    const int before = fall_.progress;
    fall_.progress += owed;
    if (fall_.progress >= 10 * fall_.n) {
        fall_.progress = 10 * fall_.n;
        // Must be set before tekensample, which then stops the fall timer and draws the dots in
        // place. The pause that follows is bound to this window, so it lapses if the window is
        // destroyed first.
        view_.dotsatonce = true;
        tekensample();  // all in place; Timer2 off
        // A pause of a second before the next sample; Stop meanwhile leaves the clock idle.
        QTimer::singleShot(1000, this, [this] { Control().SetTimer1(true); });
        return;
    }
    // The dots whose ten ticks are complete stand in their places, white.
    const size_t from = size_t(before / 10), to = size_t(std::min(fall_.progress / 10, fall_.n));
    // Example: progress going from 18 to 31 gives from = 1 and to = 3, so dots 1 and 2 are drawn
    // into the picture for good and dot 3 is falling at tick 1.
    canvas::tcanvas& c = sample_.Canvas();
    c.Pen = canvas::tpen{};
    for (const stats::ttelgeg& g : model_.samplecounts)
        if (to > from) stats::DrawDancingDots(c, g.cases, from, to, canvas::clWhite);
    c.Brush = canvas::tbrush{};
    PaintBox2->DrawPicture(0, 0, sample_.Image());
    // Each group's falling dot, in the paint box's own pen and brush.
    PaintBox2->ClearMarks();
    const size_t falling = size_t(fall_.progress / 10);
    const int k = fall_.progress % 10;
    // The falling dots are marks over the picture and never part of sample_, so the next tick can
    // clear them without drawing the sample again.
    PaintBox2->DrawMark([&](canvas::tcanvas& mark) {
        mark.Pen = canvas::tpen{};
        mark.Brush = canvas::tbrush{};
        for (const stats::ttelgeg& g : model_.samplecounts) {
            // A group with fewer cases than the others has no dot left to drop.
            if (falling >= g.cases.size()) continue;
            const stats::tpersoon& p = *g.cases[falling];
            const int y = FallingDotY(k, p.dotheight());
            mark.Ellipse(p.dotoffset() - 4, y - 4, p.dotoffset() + 4, y + 4);
        }
    });
}

// The caller gets a window that is filled but not yet shown. The variable must outlive it, as the
// model and the grouping point to it.
Tveelgrafform* PrepareDancingSamples(QWidget* owner, stats::tvariabele& variable) {
    auto* window = new Tveelgrafform(owner);
    stats::tdancingsamples& m = window->Model();
    m.dataset = CurrentDataSet.get();
    // Comes before the class count below, which is taken from variable.valuecount.
    if (CurrentDataSet) stats::UpdateVariableSummary(*CurrentDataSet, variable);
    // A copy, so changes made in the window reach the variable only when the user asks for it in
    // the classes dialog.
    m.grouping = variable.grouping ? stats::tindeling::CreateCopy(*variable.grouping) : stats::tindeling::Create();
    m.grouping->variable = &variable;
    // A missing start means that no equal-width division has been made yet; an existing one is
    // kept.
    if (m.grouping->fixed.start == stats::MissingReal)
        stats::SetNewClassCount(*m.grouping, stats::DancingSamplesClassCount(variable.valuecount));
    m.variable = &variable;
    window->maakuitvoer();
    window->prepareform(16777215);
    return window;
}

void startenveelgraf(QWidget* owner, stats::tvariabele& variable) {
    PrepareDancingSamples(owner, variable)->ShowModal();
}

// ---------------------------------------------------------------- dancing scatterplots

Tveelplotsform::Tveelplotsform(QWidget* parent, common::tmsclock clock) : stats::Tveelplotsform(parent, std::move(clock)) {
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn9, toonButton, inforbutton, Label1}) {
        w->hide();
        w->setEnabled(false);
    }
}

Tveelplotsform::~Tveelplotsform() = default;

void Tveelplotsform::prepareform() {
    prepareeditorbuttons(editorbutton);
    model_.dataset = CurrentDataSet.get();
    KeepSelection(model_.savedselection);
    soortscherm();
}

void Tveelplotsform::soortscherm() {
    if (!CurrentDataSet) return;
    // Clearing, filling and selecting all make a combo box report a change. The flag marks these
    // as the window's own work rather than the user's choice.
    filling_ = true;
    for (auto [box, current] : {std::pair{ComboBox1, model_.x}, std::pair{ComboBox2, model_.y}}) {
        box->clear();
        stats::tvariablelist list;
        ListVariables(*CurrentDataSet, list, true, stats::KindInteger | stats::KindReal | stats::KindLabels, 2);
        // The variable's address is stored with its name, so the current one is found by identity
        // and not by text.
        for (const auto& [name, v] : list) box->addItem(Q(name), QVariant::fromValue(quintptr(v)));
        // A variable that is not in the list gives index -1, which leaves the box without a
        // choice.
        box->setCurrentIndex(box->findData(QVariant::fromValue(quintptr(current))));
    }
    filling_ = false;
    // The population of the pair, its line and picture.
    ComboBox2Change();
}

void Tveelplotsform::tekensample() {
    const int w = std::max(1, PaintBox2->width()), h = std::max(1, PaintBox2->height());
    picture_.SetSize(w, h);
    if (!CurrentDataSet || !model_.x || !model_.y) {
        // Without a data set or a complete pair the picture is painted blank and still copied, so
        // no former plot stays on the screen.
        picture_.Canvas().Brush = canvas::tbrush{};
        picture_.Canvas().FillRect(canvas::TRect{0, 0, w, h});
        PaintBox2->DrawPicture(0, 0, picture_.Image());
        return;
    }
    view.regressionline = CheckBox2->isChecked();
    view.showmemory = CheckBox1->isChecked();
    view.samplesize = LMDSpinEdit2->value();
    DrawDancingScatter(model_, view, axes_, picture_.Canvas(), w, h);
    PaintBox2->DrawPicture(0, 0, picture_.Image());
}

void Tveelplotsform::volgendestap() {
    // The model draws the next sample first; the picture is then made from its new state.
    model_.volgendestap(LMDSpinEdit2->value(), CheckBox1->isChecked());
    tekensample();
}

void Tveelplotsform::FormClose() {
    PutBack(model_.savedselection, model_.dataset);
    // The results data set is released with the window's work.
    model_.statistics.reset();
    stats::Tveelplotsform::FormClose();
}

Tveelplotsform* PrepareDancingScatterplots(QWidget* owner, stats::tvariabele& x, stats::tvariabele& y) {
    auto* window = new Tveelplotsform(owner);
    // Both variables must be set before prepareform, because soortscherm looks them up in the
    // lists and then works out the population from them.
    window->Model().x = &x;
    window->Model().y = &y;
    window->prepareform();
    return window;
}

void startenveelplots(QWidget* owner, stats::tvariabele& x, stats::tvariabele& y) {
    PrepareDancingScatterplots(owner, x, y)->ShowModal();
}

}  // namespace classic
