// The "Discrete", "Decide under uncertainty", "Two sided" and "Normal distribution" pages of the
// Bayes window: their controls, their mouse and the normal page's animation.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/updown.h"
#include "stats/draw/drawing.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/ui/bayescontrols.h"
#include "stats/modules/bayes/ui/bayesform.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return BayesText(s); }

// Returns the same pointer with its own type, so a widget can be created, named and assigned to a
// typed member in one expression.
template <class T>
T* Named(T* w, const char* name) {
    return BayesNamed(w, name);
}

QGroupBox* Group(QWidget* parent, const char* name, const char* title) {
    return Named(new QGroupBox(QString::fromUtf8(title), parent), name);
}

// Makes one button of a run bar: the icon comes from the run bar's glyph set under the given key,
// and the hint becomes the tooltip. The button has no click handler yet; ConnectPages adds it.
QToolButton* RunButton(QWidget* parent, const char* name, const char* glyph, const char* hint, QHBoxLayout* row) {
    auto* b = Named(new QToolButton(parent), name);
    b->setIcon(common::SimulationRunBar::Glyph(glyph));
    b->setToolTip(QString::fromLatin1(hint));
    row->addWidget(b);
    return b;
}

// The event gives a fractional position. The conversion drops the fraction, so 12.7 becomes pixel
// 12, and the hit tests below can work with whole pixels.
int X(QMouseEvent* e) { return int(e->position().x()); }
int Y(QMouseEvent* e) { return int(e->position().y()); }

const QString InfoProblem1 = QString::fromLatin1(
    "A paint factory produces liter cans of paint.\r\nThe a priori distribution is a exponential. On the x-axis is "
    "the deficit. The factory made a number of observations. These observations are normally distributed. The "
    "closure of the factory costs a great deal of money.\r\nHowever, a shortage of paint in the cans also costs "
    "money. The greater the deficit the higher the costs (quadratic).");
const QString InfoProblem2 = QString::fromLatin1("Same factory, but now with the costs for too much paint added.");

// Hands the overlay box's mouse to the window.
class tmousefilter : public QObject {
public:
    tmousefilter(QObject* parent, std::function<bool(QEvent*)> f) : QObject(parent), f_(std::move(f)) {}

protected:
    // The result decides the event's fate: true would keep it from the watched widget, false lets
    // the widget handle it as usual. The watched object itself isn't passed on, so one filter
    // serves one widget.
    bool eventFilter(QObject*, QEvent* e) override { return f_(e); }

private:
    std::function<bool(QEvent*)> f_;
};

}  // namespace

// ============================================================================== discrete
QWidget* Tbayesform::BuildDiscretePage() {
    // Lays the controls out in a column on the left and lets the picture take the remaining width.
    // Signals are connected at the end, when each control they use exists, so filling the lists
    // and setting the defaults draws nothing.
    auto* sheet = Named(new QWidget, "TabSheet3");
    auto* row = new QHBoxLayout(sheet);
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    // Builds the same group for the prior and the likelihood. The list and the two up-down
    // controls come back through the reference parameters, which are the form's members. The
    // horizontal control shifts the shape and the vertical one changes its spread.
    auto shapegroup = [&](const char* name, const char* title, const char* combo, QComboBox*& list,
                          const char* shift, widgets::TUpDown*& s, const char* spread, widgets::TUpDown*& v) {
        QGroupBox* g = Group(sheet, name, title);
        auto* l = new QHBoxLayout(g);
        list = Named(new QComboBox(g), combo);
        for (int k = 0; k < BayesShapeCount; ++k) list->addItem(QString::fromLatin1(BayesShapeName(k)));
        // Adding the first item to an empty combo box selects it, so the selection is taken away
        // again. The list then shows no shape until the prepare hook chooses one for both lists.
        list->setCurrentIndex(-1);
        l->addWidget(list, 1);
        s = Named(new widgets::TUpDown(g, Qt::Horizontal), shift);
        v = Named(new widgets::TUpDown(g, Qt::Vertical), spread);
        for (widgets::TUpDown* u : {s, v}) {
            // Wide enough that every press moves and reports.
            u->SetRange(-1000000, 1000000);
            u->SetPosition(0);
            // Freezes the control at the size it has now, so the layout can't stretch or squeeze
            // it beside the list.
            u->setFixedSize(u->size());
            l->addWidget(u);
        }
        column->addWidget(g);
        return g;
    };
    GroupBox1 = shapegroup("GroupBox1", "Prior", "ComboBox1", ComboBox1, "UpDown1", UpDown1, "UpDown3", UpDown3);
    GroupBox2 = shapegroup("GroupBox2", "Likelihood", "ComboBox2", ComboBox2, "UpDown2", UpDown2, "UpDown4", UpDown4);

    RadioGroup1 = Group(sheet, "RadioGroup1", "Adapt with mouse");
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* radios = new QVBoxLayout(RadioGroup1);
    const char* items[3] = {"Not", "Prior", "Likelihood"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QRadioButton(QString::fromLatin1(items[k]), RadioGroup1);
        b->setObjectName(QStringLiteral("RadioGroup1_%1").arg(k));
        // The button's place in the items array is its id, and that id is stored unchanged in
        // discrete.adapt when it is clicked. Reordering the items therefore changes what
        // PaintBox3Mouse does.
        RadioGroup1Items->addButton(b, k);
        radios->addWidget(b);
    }
    RadioGroup1Items->button(0)->setChecked(true);
    column->addWidget(RadioGroup1);
    CheckBox4 = Named(new QCheckBox(QStringLiteral("Separators"), sheet), "CheckBox4");
    CheckBox4->setChecked(true);
    column->addWidget(CheckBox4);
    column->addStretch(1);

    PaintBox3 = new common::tpicturebox(sheet, "PaintBox3");
    // Without tracking, Qt reports moves only while a button is held, and the cursor couldn't
    // change when the mouse merely passes over a separator.
    PaintBox3->setMouseTracking(true);
    row->addWidget(PaintBox3, 1);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    // The two flags passed on are prior and spread. UpDown1 and UpDown2 shift the prior and the
    // likelihood, UpDown3 and UpDown4 change their spread, so the numbering runs across the two
    // groups.
    UpDown1->OnClick = [this](widgets::TUpDown*, widgets::TUDBtnType b) { UpDownClick(true, false, b == widgets::btNext); };
    UpDown2->OnClick = [this](widgets::TUpDown*, widgets::TUDBtnType b) { UpDownClick(false, false, b == widgets::btNext); };
    UpDown3->OnClick = [this](widgets::TUpDown*, widgets::TUDBtnType b) { UpDownClick(true, true, b == widgets::btNext); };
    UpDown4->OnClick = [this](widgets::TUpDown*, widgets::TUDBtnType b) { UpDownClick(false, true, b == widgets::btNext); };
    // idClicked comes from a click by the user and not from setChecked, so the preset choice above
    // doesn't pass through here.
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this](int id) {
        discrete.adapt = id;
        tekenen();
    });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        discrete.separators = on;
        tekenen();
    });
    PaintBox3->OnResize = [this] { tekenen(); };
    PaintBox3->OnMousePress = [this](QMouseEvent* e) { PaintBox3Mouse(e, 0); };
    PaintBox3->OnMouseMove = [this](QMouseEvent* e) { PaintBox3Mouse(e, 1); };
    PaintBox3->OnMouseRelease = [this](QMouseEvent* e) { PaintBox3Mouse(e, 2); };
    return sheet;
}

// Refills the prior from the shape now in discrete.priorshape, so that field must be set first.
// Without a distribution it does nothing. It doesn't draw; the caller does that afterwards.
void Tbayesform::vulgmat() {
    if (tbayesdist* m = BayesDistribution()) discrete.vulgmat(*m);
}

// The likelihood's counterpart of vulgmat, working from discrete.likshape.
void Tbayesform::vulgmat2() {
    if (tbayesdist* m = BayesDistribution()) discrete.vulgmat2(*m);
}

// The order matters: store the shape, refill the prior from it, then draw. The likelihood is not
// refilled, so what the user did to that curve by hand stays.
void Tbayesform::ComboBox1Change() {
    discrete.priorshape = ComboBox1->currentIndex();
    vulgmat();
    tekenen();
}

void Tbayesform::ComboBox2Change() {
    discrete.likshape = ComboBox2->currentIndex();
    vulgmat2();
    tekenen();
}

// Changes the chosen curve step by step without going through vulgmat, so the effect of successive
// presses adds up. The lists keep their selection. Picking another shape later fills the curve
// again.
void Tbayesform::UpDownClick(bool prior, bool spread, bool next) {
    tbayesdist* m = BayesDistribution();
    if (!m) return;
    if (spread)
        discrete.Spread(*m, prior, next);
    else
        discrete.Shift(*m, prior, next);
    tekenen();
}

void Tbayesform::tekenen() {
    tbayesdist* m = BayesDistribution();
    if (!m) return;
    // The page bitmap is shared with the other pages, so the picture must be handed to the paint
    // box in the same callback that draws it. The callback refers to local variables and is valid
    // only while this method runs.
    DrawPage(PaintBox3, [&] {
        discrete.tekenen(*m, bitmap, assen, schuiven);
        PaintBox3->SetPicture(bitmap.Image());
    });
}

// Handles the three mouse events in one place: kind 0 is a press, 1 a move and 2 a release. With
// discrete.adapt at MouseNot the mouse drags the separators; otherwise it reshapes the prior or
// the likelihood.
void Tbayesform::PaintBox3Mouse(QMouseEvent* e, int kind) {
    tbayesdist* m = BayesDistribution();
    if (!m) return;
    const int x = X(e);
    if (kind == 0) {
        if (discrete.adapt != MouseNot) {
            discrete.slepen = true;
            // Treats the press as a first move, so that a click without any movement already
            // shapes the curve at that point. slepen has to be set before this call.
            PaintBox3Mouse(e, 1);
        } else if (discrete.separators) {
            schuiven.gepaktschuif = schuiven.Grab(x, schuiven.schuif3, schuiven.schuif4);
        }
    } else if (kind == 1) {
        if (discrete.adapt == MouseNot) {
            // A held separator has precedence over the hover test. Returning early keeps the
            // cursor as it is during the drag, also when the mouse runs ahead of the line.
            if (t_schuif* s = schuiven.gepaktschuif) {
                // Moves that stay in the same pixel column, such as purely vertical ones, would
                // give the same value, so they cause no redraw.
                if (s->pixel != x) {
                    s->value = schuiven.ValueAt(x);
                    tekenen();
                }
                return;
            }
            // A separator can be found within 4 pixels on either side: with one at pixel 120,
            // columns 116 to 124 show the split cursor. Hidden separators give no such hint.
            const bool near = discrete.separators && (std::abs(x - schuiven.schuif3.pixel) <= 4 ||
                                                      std::abs(x - schuiven.schuif4.pixel) <= 4);
            PaintBox3->setCursor(near ? Qt::SplitHCursor : Qt::ArrowCursor);
        } else if (discrete.Shape(*m, x, Y(e))) {
            // The list follows a shape drawn by hand, without filling it again.
            const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
            // Setting the index would normally run ComboBox1Change, whose vulgmat would overwrite
            // the curve being drawn. Only the list's display may change here, hence the blockers,
            // which end with this branch.
            ComboBox1->setCurrentIndex(discrete.priorshape);
            ComboBox2->setCurrentIndex(discrete.likshape);
            tekenen();
        }
    } else {
        // A release ends both kinds of drag without asking which was active, so a change of adapt
        // mode can't leave one of them behind.
        schuiven.gepaktschuif = nullptr;
        discrete.slepen = false;
    }
}

// ============================================================================== decision
QWidget* Tbayesform::BuildDecisionSheet() {
    // Builds the inputs on the left and the picture on the right, but connects nothing;
    // ConnectPages does that. The spin boxes are the only store of the inputs, and tekenbeslis
    // reads them anew for each drawing.
    auto* sheet = Named(new QWidget, "TabSheet1");
    auto* page = new QHBoxLayout(sheet);
    auto* column = new QVBoxLayout;
    page->addLayout(column);

    GroupBox6 = Group(sheet, "GroupBox6", "Data");
    auto* data = new QFormLayout(GroupBox6);
    RVSpinEditnumberdata = BayesSpin(GroupBox6, "RVSpinEditnumberdata", 1, 1000, 1, 0, 6);
    RVSpinEditgem = BayesSpin(GroupBox6, "RVSpinEditgem", 0, 1000, 0.01, 5, 0.05);
    RVSpinEditsigma = BayesSpin(GroupBox6, "RVSpinEditsigma", 0.001, 1000, 0.025, 3, 0.1);
    data->addRow(QStringLiteral("n"), RVSpinEditnumberdata);
    data->addRow(QString::fromUtf8("x\u0304"), RVSpinEditgem);
    data->addRow(QStringLiteral("s"), RVSpinEditsigma);
    column->addWidget(GroupBox6);

    GroupBox8 = Group(sheet, "GroupBox8", "Prior exponential");
    auto* prior = new QFormLayout(GroupBox8);
    RVSpinEditprior = BayesSpin(GroupBox8, "RVSpinEditprior", 0, 1000, 0.01, 2, 2);
    prior->addRow(QStringLiteral("m"), RVSpinEditprior);
    column->addWidget(GroupBox8);

    LMDGroupBox1 = Group(sheet, "LMDGroupBox1", "Costs");
    auto* costs = new QVBoxLayout(LMDGroupBox1);
    CheckBox2 = Named(new QCheckBox(QStringLiteral("Show costs"), LMDGroupBox1), "CheckBox2");
    costs->addWidget(CheckBox2);
    GroupBox9 = Group(LMDGroupBox1, "GroupBox9", "Quadratic loss function");
    auto* quadratic = new QFormLayout(GroupBox9);
    RVSpinEdit10 = BayesSpin(GroupBox9, "RVSpinEdit10", 0, 10000, 5, 2, 500);
    quadratic->addRow(QStringLiteral("a"), RVSpinEdit10);
    costs->addWidget(GroupBox9);
    Label25 = Named(new QLabel(QStringLiteral("Expected loss"), LMDGroupBox1), "Label25");
    costs->addWidget(Label25);
    GroupBox7 = Group(LMDGroupBox1, "GroupBox7", "Show cumulative loss");
    auto* row = new QHBoxLayout(GroupBox7);
    row->setSpacing(1);
    // Adds a button with only its object name, in contrast to RunButton, which also sets an icon
    // and a hint. The order of the calls is the order on screen.
    auto plain = [&](const char* name) {
        auto* b = Named(new QToolButton(GroupBox7), name);
        row->addWidget(b);
        return b;
    };
    Startbutton = plain("Startbutton");
    onderbrbutton = plain("onderbrbutton");
    doorgaanbutton = plain("doorgaanbutton");
    SpeedButton0 = plain("SpeedButton0");
    SpeedButton1 = plain("SpeedButton1");
    SpeedButton2 = plain("SpeedButton2");
    Stopbutton = plain("Stopbutton");
    row->addStretch(1);
    costs->addWidget(GroupBox7);
    column->addWidget(LMDGroupBox1);
    Button1 = Named(new QPushButton(QStringLiteral("Info problem"), sheet), "Button1");
    column->addWidget(Button1);
    column->addStretch(1);
    // CheckBox2 starts unchecked, so the parts that depend on it start hidden. Its toggled handler
    // shows and hides the same three widgets. The casts give the list one element type, as a
    // braced list in a range loop needs.
    for (QWidget* w : {static_cast<QWidget*>(GroupBox9), static_cast<QWidget*>(Label25), static_cast<QWidget*>(GroupBox7)})
        w->setVisible(false);

    PaintBox1 = new common::tpicturebox(sheet, "PaintBox1");
    PaintBox1->setMouseTracking(true);
    page->addWidget(PaintBox1, 1);
    return sheet;
}

// The spin boxes of the decision page report here. Recompute is false for a change of the sample
// mean alone and true for the other inputs. While actief is false a change is dropped altogether,
// without marking anything for recalculation.
void Tbayesform::DecisionChanged(bool recompute) {
    if (!actief) return;
    // The flag is only raised here, never lowered. If tekenbeslis then returns early, the request
    // stays pending until a later drawing.
    if (recompute) herberekenen = true;
    tekenbeslis();
}

// Gathers the inputs, draws the page and keeps the returned decisionpicture, whose positions
// PaintBox1Mouse uses for its hit tests. It returns at once before preparation is done or while
// another page is in front.
void Tbayesform::tekenbeslis() {
    if (!voorbereid || Page() != BayesDecisionPage) return;
    tdecisioninput in;
    in.n = RVSpinEditnumberdata->value();
    in.xbar = RVSpinEditgem->value();
    in.s = RVSpinEditsigma->value();
    in.m = RVSpinEditprior->value();
    in.a = RVSpinEdit10->value();
    in.costs = CheckBox2->isChecked();
    in.stap = stap;
    // The mean goes along as text too, exactly as the spin box shows it, next to the numeric value
    // used above.
    in.xtext = codec::FromQString(RVSpinEditgem->text());
    DrawPage(PaintBox1, [&] {
        decisionpicture = DrawDecisionPage(in, decision, verwachtverlies, herberekenen, assen, bitmap);
        // The drawing can hand back another mean than it was given, and the spin box then follows.
        // With signals on, setValue would lead through DecisionChanged back into this method while
        // it is still drawing.
        if (decisionpicture.xbar != in.xbar) {
            const QSignalBlocker b(RVSpinEditgem);
            RVSpinEditgem->setValue(double(decisionpicture.xbar));
        }
        Label25->setText(Q(decisionpicture.expectedloss));
        PaintBox1->SetPicture(bitmap.Image());
    });
}

// Lets the user drag the sample mean in the upper half and the quadratic loss in the lower
// picture. Drags only write to the spin boxes; their valueChanged signals cause the redraw, so
// typing and dragging take the same route.
void Tbayesform::PaintBox1Mouse(QMouseEvent* e, int kind) {
    const tdecisionpicture& p = decisionpicture;
    const int x = X(e), y = Y(e);
    // The mean's column can be grabbed within 10 pixels, but only in the upper half. With the
    // column at 200 and a box 600 high, that is x from 190 to 210 and y below 300.
    const bool overx = std::abs(x - p.xcolumn) <= 10 && y < PaintBox1->height() / 2;
    // The loss handle counts only when the lower picture is there; otherwise its coordinates have
    // no meaning.
    const bool overhandle = p.lower && std::abs(x - p.handlex) <= 4 && std::abs(y - p.handley) <= 4;
    if (kind == 0) {
        // The column is tested first, so at most one drag starts even where the two areas overlap.
        if (overx)
            slepen = true;
        else if (overhandle)
            sleepkwadratisch = true;
    } else if (kind == 1) {
        // The scale in decisionpicture is used only after a page has been drawn, since the
        // conversion divides by pixelsperunit.
        if (slepen && p.drawn) {
            // Turns a pixel into a mean, counted from the left edge. With left at 50 and 400
            // pixels per unit, x = 250 gives 200 / 400 = 0.5.
            const extended v = (x - p.left) / p.pixelsperunit;
            if (v != extended(RVSpinEditgem->value())) RVSpinEditgem->setValue(double(v));
        } else if (sleepkwadratisch && p.drawn) {
            // Losses are drawn downwards as negative values, so the sign is turned around. A loss
            // of -1.8 under the mouse gives -1.8 / 0.0036 = -500, hence a = 500. Rounding keeps
            // the factor whole during a drag.
            const double a = -double(rtl::Round(p.LossAt(y) / 0.0036L));
            // This change goes through DecisionChanged(true) and so asks for a recalculation,
            // whereas dragging the mean only asks for a redraw.
            if (a != RVSpinEdit10->value()) RVSpinEdit10->setValue(a);
        } else {
            PaintBox1->setCursor(overx || overhandle ? Qt::SplitHCursor : Qt::ArrowCursor);
        }
    } else {
        slepen = sleepkwadratisch = false;
    }
}

// ============================================================================== two-sided
QWidget* Tbayesform::BuildTwoSidedSheet() {
    // Has the same build as the decision sheet, with two exponential priors, three cost inputs and
    // a second, smaller paint box for the classical approach. Here too ConnectPages makes the
    // connections.
    auto* sheet = Named(new QWidget, "TabSheet4");
    auto* page = new QHBoxLayout(sheet);
    auto* column = new QVBoxLayout;
    page->addLayout(column);

    GroupBox11 = Group(sheet, "GroupBox11", "Prior exponential");
    auto* prior = new QFormLayout(GroupBox11);
    RVSpinEditprior1 = BayesSpin(GroupBox11, "RVSpinEditprior1", 0.01, 10, 1, 2, 1);
    RVSpinEditprior2 = BayesSpin(GroupBox11, "RVSpinEditprior2", 0.01, 10, 1, 2, 1);
    prior->addRow(QStringLiteral("Left"), RVSpinEditprior1);
    prior->addRow(QStringLiteral("Right"), RVSpinEditprior2);
    column->addWidget(GroupBox11);

    GroupBox10 = Group(sheet, "GroupBox10", "Data");
    auto* data = new QFormLayout(GroupBox10);
    RVSpinEditnumberdata2 = BayesSpin(GroupBox10, "RVSpinEditnumberdata2", 1, 1000, 1, 0, 6);
    RVSpinEditgem2 = BayesSpin(GroupBox10, "RVSpinEditgem2", -0.3, 0.3, 0.01, 5, 0.05);
    RVSpinEditsigma2 = BayesSpin(GroupBox10, "RVSpinEditsigma2", 0.001, 1000, 0.025, 3, 0.1);
    data->addRow(QStringLiteral("n"), RVSpinEditnumberdata2);
    data->addRow(QString::fromUtf8("x\u0304"), RVSpinEditgem2);
    data->addRow(QStringLiteral("s"), RVSpinEditsigma2);
    column->addWidget(GroupBox10);

    LMDGroupBox2 = Group(sheet, "LMDGroupBox2", "Costs");
    auto* costs = new QVBoxLayout(LMDGroupBox2);
    CheckBox3 = Named(new QCheckBox(QStringLiteral("Show costs"), LMDGroupBox2), "CheckBox3");
    costs->addWidget(CheckBox3);
    GroupBox12 = Group(LMDGroupBox2, "GroupBox12", "Loss function");
    auto* loss = new QFormLayout(GroupBox12);
    RVSpinEdit15 = BayesSpin(GroupBox12, "RVSpinEdit15", 0, 10000, 1, 2, 500);
    RVSpinEdit18 = BayesSpin(GroupBox12, "RVSpinEdit18", 0, 10000, 1, 2, 50);
    RVSpinEdit16 = BayesSpin(GroupBox12, "RVSpinEdit16", 0, 1000, 1, 2, 5);
    loss->addRow(QStringLiteral("Quadratic "), RVSpinEdit15);
    loss->addRow(QStringLiteral("Linear "), RVSpinEdit18);
    loss->addRow(QStringLiteral("Closure costs"), RVSpinEdit16);
    costs->addWidget(GroupBox12);
    Label15 = Named(new QLabel(QStringLiteral("Expected loss"), LMDGroupBox2), "Label15");
    costs->addWidget(Label15);
    column->addWidget(LMDGroupBox2);
    GroupBox13 = Group(sheet, "GroupBox13", "Classical approach");
    auto* classical = new QVBoxLayout(GroupBox13);
    PaintBox7 = new common::tpicturebox(GroupBox13, "PaintBox7");
    PaintBox7->setMinimumSize(280, 330);
    classical->addWidget(PaintBox7);
    column->addWidget(GroupBox13);
    Button2 = Named(new QPushButton(QStringLiteral("Info problem"), sheet), "Button2");
    column->addWidget(Button2);
    column->addStretch(1);
    // These follow CheckBox3, which starts unchecked. The classical panel belongs to them although
    // it isn't inside the costs group.
    for (QWidget* w : {static_cast<QWidget*>(GroupBox12), static_cast<QWidget*>(Label15), static_cast<QWidget*>(GroupBox13)})
        w->setVisible(false);

    PaintBox6 = new common::tpicturebox(sheet, "PaintBox6");
    PaintBox6->setMouseTracking(true);
    page->addWidget(PaintBox6, 1);
    return sheet;
}

// Works as DecisionChanged does and raises the same herberekenen flag; the two pages don't have
// one each.
void Tbayesform::TwoSidedChanged(bool recompute) {
    if (!actief) return;
    if (recompute) herberekenen = true;
    tekenbeslis2();
}

void Tbayesform::tekenbeslis2() {
    // Only when design_.twosidedwhenshown is set must this page be in front. Without it the page
    // is also drawn while hidden, once preparation is done.
    if (!voorbereid || (design_.twosidedwhenshown && Page() != BayesTwoSidedPage)) return;
    ttwosidedinput in;
    in.n = RVSpinEditnumberdata2->value();
    in.xbar = RVSpinEditgem2->value();
    in.s = RVSpinEditsigma2->value();
    in.m1 = RVSpinEditprior1->value();
    in.m2 = RVSpinEditprior2->value();
    in.aq = RVSpinEdit15->value();
    in.al = RVSpinEdit18->value();
    in.C = RVSpinEdit16->value();
    in.costs = CheckBox3->isChecked();
    in.xtext = codec::FromQString(RVSpinEditgem2->text());
    DrawPage(PaintBox6, [&] {
        // The same grenzen object goes into this call and into tekenklassiek, so the classical
        // panel has to be drawn after the main picture, as it is below.
        twosidedpicture = DrawTwoSidedPage(in, twosided, verwachtverlies, herberekenen, grenzen, assen, bitmap);
        Label15->setText(Q(twosidedpicture.expectedloss));
        PaintBox6->SetPicture(bitmap.Image());
    });
    tekenklassiek();
}

// Draws with its own bitmap and axes, klassiekbitmap and assen2, so it can also run alone when the
// small box is resized, without disturbing the shared page bitmap.
void Tbayesform::tekenklassiek() {
    // A paint box without any width or height would ask for an empty bitmap; the lower limit of 1
    // prevents that.
    const int w = std::max(PaintBox7->width(), 1), h = std::max(PaintBox7->height(), 1);
    klassiekbitmap.SetSize(w, h);
    // The standard error of the mean, s / sqrt(n). With s = 0.1 and n = 6 it is about 0.041. The
    // conversion of n makes the root and the division run in the extended type.
    const extended se = RVSpinEditsigma2->value() / std::sqrt(extended(RVSpinEditnumberdata2->value()));
    klassiekregels = DrawClassicalPanel(grenzen, RVSpinEditgem2->value(), se, assen2, klassiekbitmap, design_.classical);
    PaintBox7->SetPicture(klassiekbitmap.Image());
}

// Works like PaintBox1Mouse, with two more handles: one for the linear loss and one for the
// closure costs. The four drag flags are kept apart by the else chain, so a press starts at most
// one drag.
void Tbayesform::PaintBox6Mouse(QMouseEvent* e, int kind) {
    const tdecisionpicture& p = twosidedpicture;
    const int x = X(e), y = Y(e);
    const bool overx = std::abs(x - p.xcolumn) <= 9 && y < PaintBox6->height() / 2;
    const bool overq = p.lower && std::abs(x - p.handlex) <= 4 && std::abs(y - p.handley) <= 4;
    const bool overl = p.lower && std::abs(x - p.linearx) <= 4 && std::abs(y - p.lineary) <= 4;
    // The closure handle lies to the right of the plot. Only its height is compared, so any column
    // beyond p.right will do.
    const bool overc = p.lower && x > p.right && std::abs(y - p.closurey) <= 4;
    if (kind == 0) {
        if (overx)
            slepen = true;
        else if (overq)
            sleepkwadratisch = true;
        else if (overl)
            sleeplineair = true;
        else if (overc)
            sleepkosten = true;
    } else if (kind == 1) {
        // Before the first drawing there is no scale, so a move is ignored altogether and the
        // cursor isn't updated either.
        if (!p.drawn) return;
        // Without a lower picture v becomes 0. The loss branches below then change nothing, since
        // 0 passes neither the test for more than 1 nor the one for more than 0.
        const extended v = p.lower ? p.LossAt(y) : 0;
        if (slepen) {
            // Here zero lies in the middle of the plot, so means can be negative. With left 100,
            // right 500 and 500 pixels per unit, x = 350 gives (350 - 300) / 500 = 0.1, and x =
            // 250 gives -0.1.
            const extended xbar = (x - (p.left + p.right) / 2) / p.pixelsperunit;
            if (xbar != extended(RVSpinEditgem2->value())) RVSpinEditgem2->setValue(double(xbar));
        } else if (sleepkwadratisch) {
            // The same sign change as on the decision page with another scale: a loss of -5 gives
            // 500 for the quadratic factor. The linear factor below divides by 0.1, so the same
            // height gives 50.
            const double a = -double(rtl::Round(v / 0.01L));
            // Dragging to the axis or above it would give a factor of 0 or less. Values up to 1
            // are ignored, so the last accepted one stays; smaller factors can still be typed.
            if (a > 1 && a != RVSpinEdit15->value()) RVSpinEdit15->setValue(a);
        } else if (sleeplineair) {
            const double a = -double(rtl::Round(v / 0.1L));
            if (a > 1 && a != RVSpinEdit18->value()) RVSpinEdit18->setValue(a);
        } else if (sleepkosten) {
            // The closure cost is the height itself, without a scale factor or rounding to a whole
            // number. Only heights below the axis, where v is negative, are accepted.
            if (-v > 0 && double(-v) != RVSpinEdit16->value()) RVSpinEdit16->setValue(double(-v));
        } else {
            PaintBox6->setCursor(overx || overq || overl || overc ? Qt::SplitHCursor : Qt::ArrowCursor);
        }
    } else {
        // A release clears all four flags, whichever was set. The decision page uses the first two
        // as well, so none may stay set.
        slepen = sleepkwadratisch = sleeplineair = sleepkosten = false;
    }
}

// ============================================================================== normal distribution
QWidget* Tbayesform::BuildNormalPage() {
    auto* sheet = Named(new QWidget, "TabSheet5");
    auto* page = new QHBoxLayout(sheet);
    // The settings scroll where a low screen leaves them short.
    QVBoxLayout* column = common::AddColumnThatScrollsWhenShort(*page, sheet);

    GroupBox14 = Group(sheet, "GroupBox14", "Data");
    auto* data = new QFormLayout(GroupBox14);
    RVSpinEdit8 = BayesSpin(GroupBox14, "RVSpinEdit8", 0, 1000, 0.01, 5, 38);
    RVSpinEdit4 = BayesSpin(GroupBox14, "RVSpinEdit4", 0.001, 1000, 0.025, 3, 4);
    RVSpinEdit7 = BayesSpin(GroupBox14, "RVSpinEdit7", 1, 1000, 1, 0, 6);
    data->addRow(QString::fromUtf8("x\u0304"), RVSpinEdit8);
    data->addRow(QStringLiteral("S"), RVSpinEdit4);
    data->addRow(QStringLiteral("n"), RVSpinEdit7);
    column->addWidget(GroupBox14);

    GroupBox18 = Group(sheet, "GroupBox18", "Prior");
    auto* prior = new QVBoxLayout(GroupBox18);
    auto* choice = new QHBoxLayout;
    auto* radios = new QVBoxLayout;
    // Radio buttons under one parent exclude each other in Qt, so these two need no button group.
    // For the same reason other radio buttons should not be placed directly in GroupBox18.
    RadioButton5 = Named(new QRadioButton(QStringLiteral("Non informative prior"), GroupBox18), "RadioButton5");
    RadioButton6 = Named(new QRadioButton(QStringLiteral("Informative prior"), GroupBox18), "RadioButton6");
    RadioButton5->setChecked(true);
    radios->addWidget(RadioButton5);
    radios->addWidget(RadioButton6);
    choice->addLayout(radios);
    // p(mu, sigma) ~ 1/sigma, drawn with the symbols.
    auto* formula = new common::tpicturebox(GroupBox18, "PaintBox10");
    // The formula never changes, so it is drawn once into a picture of exactly this size and needs
    // no member or resize handler. GroupBox18 owns the box.
    formula->setFixedSize(110, 28);
    {
        canvas::tbitmap pic(110, 28);
        pic.Canvas().Brush.Color = canvas::clWhite;
        pic.Canvas().FillRect(canvas::Rect(0, 0, 110, 28));
        int out = 0;
        // The white background has been filled by now. A clear brush lets the text be drawn
        // without a filled rectangle behind it.
        pic.Canvas().Brush.Style = canvas::bsClear;
        DrawSymbolText(4, 4, pic.Canvas(), out, "p({\\mu },{\\sigma })~ 1/{\\sigma } ");
        formula->SetPicture(pic.Image());
    }
    choice->addWidget(formula);
    prior->addLayout(choice);
    auto* priorform = new QFormLayout;
    RVSpinEdit9 = BayesSpin(GroupBox18, "RVSpinEdit9", 0.001, 42, 1, 2, 40);
    RVSpinEdit3 = BayesSpin(GroupBox18, "RVSpinEdit3", 0, 1000, 1, 2, 6);
    RVSpinEdit11 = BayesSpin(GroupBox18, "RVSpinEdit11", 1, 1000, 1, 0, 6);
    priorform->addRow(QString::fromUtf8("\u03bc\u2080"), RVSpinEdit9);
    priorform->addRow(QString::fromUtf8("\u03c3\u2080"), RVSpinEdit3);
    priorform->addRow(QString::fromUtf8("n\u2080"), RVSpinEdit11);
    prior->addLayout(priorform);
    column->addWidget(GroupBox18);

    GroupBox16 = Group(sheet, "GroupBox16", "View");
    auto* view = new QVBoxLayout(GroupBox16);
    LMDCheckGroup1 = Group(GroupBox16, "LMDCheckGroup1", "");
    auto* checks = new QVBoxLayout(LMDCheckGroup1);
    CheckPrior = Named(new QCheckBox(QStringLiteral("Prior"), LMDCheckGroup1), "LMDCheckGroup1_0");
    CheckLikelihood = Named(new QCheckBox(QStringLiteral("Likelihood"), LMDCheckGroup1), "LMDCheckGroup1_1");
    CheckPosterior = Named(new QCheckBox(QStringLiteral("Posterior"), LMDCheckGroup1), "LMDCheckGroup1_2");
    for (QCheckBox* b : {CheckPrior, CheckLikelihood, CheckPosterior}) {
        b->setChecked(true);
        checks->addWidget(b);
    }
    view->addWidget(LMDCheckGroup1);
    column->addWidget(GroupBox16);

    // Builds a row with two choices of which the first is checked. Each pair gets its own group
    // box as parent, which also keeps the choice in one pair independent of the other.
    auto pair = [&](const char* name, const char* title, QRadioButton*& a, const char* an, const char* at,
                    QRadioButton*& b, const char* bn, const char* bt) {
        QGroupBox* g = Group(sheet, name, title);
        auto* l = new QHBoxLayout(g);
        a = Named(new QRadioButton(QString::fromUtf8(at), g), an);
        b = Named(new QRadioButton(QString::fromUtf8(bt), g), bn);
        a->setChecked(true);
        l->addWidget(a);
        l->addWidget(b);
        column->addWidget(g);
        return g;
    };
    GroupBox19 = pair("GroupBox19", "y-axis", RadioButton3, "RadioButton3", "\u03c3", RadioButton4, "RadioButton4", "log");
    GroupBox15 = pair("GroupBox15", "Marginal distribution", RadioButton1, "RadioButton1", "\u03bc", RadioButton2,
                      "RadioButton2", "\u03c3");

    GroupBox17 = Group(sheet, "GroupBox17", "Show creation");
    auto* row = new QHBoxLayout(GroupBox17);
    row->setSpacing(1);
    startbutton1 = RunButton(GroupBox17, "startbutton1", "start", "Start", row);
    onderbrbutton1 = RunButton(GroupBox17, "onderbrbutton1", "interrupt", "Onderbreken", row);
    doorgaanbutton1 = RunButton(GroupBox17, "doorgaanbutton1", "next", "Doorgaan", row);
    SpeedButton3 = RunButton(GroupBox17, "SpeedButton3", "step", "Stap", row);
    SpeedButton5 = RunButton(GroupBox17, "SpeedButton5", "normal", "Normaal", row);
    SpeedButton6 = RunButton(GroupBox17, "SpeedButton6", "fast", "Snel", row);
    Stopbutton1 = RunButton(GroupBox17, "Stopbutton1", "stop", "Stop", row);
    // Only the speed buttons stay down. They are not made exclusive, so a click flips just the one
    // clicked; SyncNormalRunButtons then sets all three to match the run control.
    for (QToolButton* b : {SpeedButton3, SpeedButton5, SpeedButton6}) b->setCheckable(true);
    row->addStretch(1);
    column->addWidget(GroupBox17);
    column->addStretch(1);

    // This box takes a page picture through DrawPicture and keeps marks on top of it through
    // DrawMark and ClearMarks. The animation can thus change its marks without drawing the page
    // again.
    PaintBox9 = Named(new common::toverlaypaintbox(sheet), "PaintBox9");
    PaintBox9->setMouseTracking(true);
    // The filter is a child of the paint box, so it is deleted together with it.
    PaintBox9->installEventFilter(new tmousefilter(PaintBox9, [this](QEvent* e) { return PaintBox9Mouse(e); }));
    page->addWidget(PaintBox9, 1);
    return sheet;
}

// Takes a snapshot of the page's controls. Both the page drawing and the animation steps use it,
// so they work from the same settings. The mu and sigma fields of the prior are filled in also
// when the non-informative prior is chosen; in.informative tells which applies.
tbayesnormalinput Tbayesform::NormalInput() const {
    tbayesnormalinput in;
    in.xbar = RVSpinEdit8->value();
    in.S = RVSpinEdit4->value();
    in.n = RVSpinEdit7->value();
    in.mu0 = RVSpinEdit9->value();
    in.sigma0 = RVSpinEdit3->value();
    in.n0 = RVSpinEdit11->value();
    in.informative = RadioButton6->isChecked();
    in.logaxis = RadioButton4->isChecked();
    in.prior = CheckPrior->isChecked();
    in.likelihood = CheckLikelihood->isChecked();
    in.posterior = CheckPosterior->isChecked();
    // One radio button of each pair is enough to read, as the other is its opposite: false here
    // means the marginal distribution of mu.
    in.sigmamarginal = RadioButton2->isChecked();
    return in;
}

void Tbayesform::tekennormaal() {
    // The controls are read inside the callback, so the picture shows their values at the moment
    // of drawing.
    DrawPage(PaintBox9, [this] {
        normal.tekennormaal(NormalInput(), bitmap);
        PaintBox9->DrawPicture(0, 0, bitmap.Image());
    });
}

// Draws one step of the animation and is reached through hooks.volgendestap1. It reads stap1 but
// doesn't advance it; whoever calls it has to do so, or the same step is drawn again.
void Tbayesform::volgendestap1() {
    // Step 148 is the last one drawn. The run is stopped before the message appears, so the run is
    // over while the box waits for the user.
    if (stap1 >= 149) {
        stopsimuleren1();
        common::ShowMessageBox("press ENTER to continue", "", common::mtWarning, common::mbOK);
        return;
    }
    // Each step starts again from the page's picture.
    PaintBox9->ClearMarks();
    // Takes the settings afresh at each step, so a change made during the run shows up from the
    // next step on.
    const tbayesnormalinput in = NormalInput();
    const int a = stap1;
    PaintBox9->DrawMark([&](canvas::tcanvas& c) { normal.tekennormaalextra(in, a, c); });
}

// Gets its events through the filter, before the box itself. It returns false on each path, so the
// box still does its own handling. A press near a marker starts a drag, and moves then change the
// mean and sigma together.
bool Tbayesform::PaintBox9Mouse(QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::Resize) {
        // The filter runs before the box has handled its resize. The queued call waits until
        // control is back in the event loop, so the drawing happens after that handling.
        QMetaObject::invokeMethod(this, [this] { tekennormaal(); }, Qt::QueuedConnection);
        return false;
    }
    // The cast below is valid only for these three types, so the other events must leave here.
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    const int x = X(m), y = Y(m);
    // A marker can be picked up from a square of 5 pixels on each side of its point.
    auto near = [&](canvas::TPoint p) { return std::abs(x - p.X) <= 5 && std::abs(y - p.Y) <= 5; };
    if (t == QEvent::MouseButtonPress) {
        // Where the markers lie on top of each other, the data marker wins and the prior can't be
        // picked up until they are apart.
        if (near(normal.datamarker))
            sleepdata = true;
        else if (near(normal.priormarker))
            sleepprior = true;
    } else if (t == QEvent::MouseMove) {
        // Moves outside the plane are ignored but don't end the drag; it goes on when the mouse
        // comes back with the button still held.
        if ((sleepdata || sleepprior) && normal.InsidePlane(x, y)) {
            const extended mu = normal.MuAt(x), v = normal.YAt(y);
            // With the log axis the vertical position stands for the logarithm of sigma, so it is
            // turned back: a height of about 1.386 gives sigma 4. On the plain axis the height is
            // sigma itself.
            const extended s = RadioButton4->isChecked() ? std::exp(v) : v;
            QDoubleSpinBox* a = sleepdata ? RVSpinEdit8 : RVSpinEdit9;
            QDoubleSpinBox* b = sleepdata ? RVSpinEdit4 : RVSpinEdit3;
            {
                // One move changes two spin boxes. With their signals blocked, the page isn't
                // drawn halfway with a new mean and an old sigma; the single call after this block
                // draws both.
                const QSignalBlocker ba(a), bb(b);
                a->setValue(double(mu));
                b->setValue(double(s));
            }
            tekennormaal();
        } else if (!sleepdata && !sleepprior) {
            PaintBox9->setCursor(near(normal.datamarker) || near(normal.priormarker) ? Qt::PointingHandCursor
                                                                                    : Qt::ArrowCursor);
        }
    } else {
        sleepdata = sleepprior = false;
    }
    return false;
}

// Sets the buttons from the run control's state and never the other way round. It is called when
// the run changes, after a speed click and once at the end of ConnectPages.
void Tbayesform::SyncNormalRunButtons() {
    const common::SimulationRunControl& rc = RunControl();
    // The run control serves more than one kind of run, and normalrun_ tells whether the present
    // one belongs to this page. Start is off during any run, but the other buttons react only to
    // this page's own.
    const bool mine = rc.running() && normalrun_;
    startbutton1->setEnabled(!rc.running());
    Stopbutton1->setEnabled(mine);
    // Only the decision page's pause and continue follow the pause state: here pause is a toggle.
    onderbrbutton1->setEnabled(mine && rc.speedmode() != common::ModeStep);
    // In step mode pausing has no use, so pause is off and continue becomes the button for the
    // next step, with a hint to match. In the other modes pause is on and continue is off.
    doorgaanbutton1->setEnabled(mine && rc.speedmode() == common::ModeStep);
    doorgaanbutton1->setToolTip(rc.speedmode() == common::ModeStep && mine ? QStringLiteral("Next")
                                                                           : QStringLiteral("Doorgaan"));
    // The bar's value is the index of the pressed speed button, in the same order as the tags in
    // ConnectPages. setChecked emits no clicked signal, so this doesn't set the speed again.
    const int down = rc.bar().down;
    SpeedButton3->setChecked(down == 0);
    SpeedButton5->setChecked(down == 1);
    SpeedButton6->setChecked(down == 2);
}

// ============================================================================== wiring
void Tbayesform::ConnectPages() {
    // Both calculations work on the form's own tables through pointers and share expprior and
    // datanormaal; only expprior2 is for the two-sided page alone. This method uses the controls
    // directly, so all pages must be built before it runs.
    decision.expprior = &expprior;
    decision.datanormaal = &datanormaal;
    twosided.expprior = &expprior;
    twosided.expprior2 = &expprior2;
    twosided.datanormaal = &datanormaal;

    // The first time, both lists are set to the normal shape and both curves are filled. The
    // signals are blocked because the change handlers would also draw, so the two fills are called
    // here explicitly. Later calls leave the user's shapes alone.
    hooks.prepare = [this](bool first) {
        if (first) {
            const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
            ComboBox1->setCurrentIndex(ShapeNormal);
            ComboBox2->setCurrentIndex(ShapeNormal);
            discrete.priorshape = discrete.likshape = ShapeNormal;
            vulgmat();
            vulgmat2();
        }
        // The signals aren't blocked here, so if the posterior was switched off, turning it on
        // redraws the normal page.
        CheckPosterior->setChecked(true);
    };
    hooks.tekenbeslissing = [this] { tekenbeslis(); };
    hooks.startsimuleren1 = [this] { PaintBox9->ClearMarks(); };
    hooks.volgendestap1 = [this] { volgendestap1(); };
    // Removes the last step's marks and then draws the page from the current settings.
    hooks.stopsimuleren1 = [this] {
        PaintBox9->ClearMarks();
        tekennormaal();
    };
    hooks.runchanged = [this] { SyncNormalRunButtons(); };

    // The decision page.
    connect(RVSpinEditgem, &QDoubleSpinBox::valueChanged, this, [this] { DecisionChanged(false); });
    // These inputs ask for a new calculation. The mean above is left out of the list because a
    // change of it passes false.
    for (QDoubleSpinBox* s : {RVSpinEditsigma, RVSpinEditnumberdata, RVSpinEditprior, RVSpinEdit10})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { DecisionChanged(true); });
    // The check box already has its new state when toggled arrives, so the drawing reads the right
    // costs setting even before the widgets are shown or hidden.
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        tekenbeslis();
        for (QWidget* w : {static_cast<QWidget*>(Label25), static_cast<QWidget*>(GroupBox9),
                           static_cast<QWidget*>(GroupBox7)})
            w->setVisible(on);
        tekenbeslis();
    });
    connect(Button1, &QPushButton::clicked, this,
            [this] { hints->ShowAt(QStringLiteral("shintprobleem"), InfoProblem1, QPoint(350, 350)); });
    PaintBox1->OnResize = [this] { tekenbeslis(); };
    PaintBox1->OnMousePress = [this](QMouseEvent* e) { PaintBox1Mouse(e, 0); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PaintBox1Mouse(e, 1); };
    PaintBox1->OnMouseRelease = [this](QMouseEvent* e) { PaintBox1Mouse(e, 2); };

    // The two-sided page.
    connect(RVSpinEditgem2, &QDoubleSpinBox::valueChanged, this, [this] { TwoSidedChanged(false); });
    // As on the decision page, everything but the mean raises the recalculation flag, the costs
    // included.
    for (QDoubleSpinBox* s : {RVSpinEditprior1, RVSpinEditprior2, RVSpinEditsigma2, RVSpinEditnumberdata2,
                              RVSpinEdit15, RVSpinEdit18, RVSpinEdit16})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { TwoSidedChanged(true); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        Label15->setVisible(on);
        tekenbeslis2();
        GroupBox12->setVisible(on);
        GroupBox13->setVisible(on);
        tekenbeslis2();
    });
    connect(Button2, &QPushButton::clicked, this,
            [this] { hints->ShowAt(QStringLiteral("shintprobleem2"), InfoProblem2, QPoint(350, 350)); });
    PaintBox6->OnResize = [this] { tekenbeslis2(); };
    // A resize of the classical panel redraws only that panel, from the grenzen it already has.
    PaintBox7->OnResize = [this] { tekenklassiek(); };
    PaintBox6->OnMousePress = [this](QMouseEvent* e) { PaintBox6Mouse(e, 0); };
    PaintBox6->OnMouseMove = [this](QMouseEvent* e) { PaintBox6Mouse(e, 1); };
    PaintBox6->OnMouseRelease = [this](QMouseEvent* e) { PaintBox6Mouse(e, 2); };

    // The normal page.
    for (QDoubleSpinBox* s : {RVSpinEdit8, RVSpinEdit4, RVSpinEdit7, RVSpinEdit9, RVSpinEdit3, RVSpinEdit11})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { tekennormaal(); });
    // Radio buttons and check boxes are connected alike through their common base class. toggled
    // also reports changes made in code, which the prepare hook relies on for the posterior.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                                      RadioButton5, RadioButton6, CheckPrior,
                                                                      CheckLikelihood, CheckPosterior})
        connect(b, &QAbstractButton::toggled, this, [this] { tekennormaal(); });
    connect(startbutton1, &QToolButton::clicked, this, [this] { startsimuleren1(); });
    connect(Stopbutton1, &QToolButton::clicked, this, [this] { stopsimuleren1(); });
    // Pause and continue share one handler, because pausing is a toggle. SyncNormalRunButtons
    // decides which of the two can be clicked.
    connect(onderbrbutton1, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton1, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    const std::array<QToolButton*, 3> speed{SpeedButton3, SpeedButton5, SpeedButton6};
    // The place in the array is the tag given to SpeedButton0Click: 0 for step, 1 for normal and 2
    // for fast. Each lambda holds its own copy of the tag.
    for (int tag = 0; tag < 3; ++tag)
        connect(speed[size_t(tag)], &QToolButton::clicked, this, [this, tag] {
            SpeedButton0Click(tag);
            // A click has already flipped the clicked button by itself. Pressing the speed that is
            // in force would leave it up, so the buttons are set again from the run control.
            SyncNormalRunButtons();
        });
    // No run has changed yet, so the hook hasn't been called; this gives the buttons their first
    // state.
    SyncNormalRunButtons();

    // A page shown is drawn, as its paint box's paint event does.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        // currentChanged arrives when the new page is already current, so the page tests in the
        // drawing methods pass. A change skipped while a page was hidden becomes visible here.
        switch (page) {
            case BayesDiscretePage: tekenen(); break;
            case BayesDecisionPage: tekenbeslis(); break;
            case BayesTwoSidedPage: tekenbeslis2(); break;
            case BayesNormalPage: tekennormaal(); break;
            default: break;
        }
    });
}

}  // namespace stats
