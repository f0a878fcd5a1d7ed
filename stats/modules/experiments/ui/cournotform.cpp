/*
 * Keeps one duopoly model in step with two cost boxes, two charts and a written derivation. A
 * handler changes the model first and redraws afterwards: tekenaanbod does the supply graph and
 * the derivation, tekenen recalculates and does the production graph. Both draw into off-screen
 * pictures that the paint boxes copy to the screen. The drawing calls and the mouse handlers share
 * views_, which ties the hit tests and the conversion from pixels to the drawn charts. Until
 * prepareform has set prepared_, resizes and cost changes draw nothing.
 */
#include "stats/modules/experiments/ui/cournotform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/rtl/rtl.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/cournotderivation.h"
#include "stats/modules/experiments/ui/experimentframe.h"

namespace stats {

namespace {

QString CournotQ(const std::string& s) { return codec::ToQString(s); }

QPoint At(QMouseEvent* e) { return e->position().toPoint(); }

// A firm's group: production, cost per unit with its edit, total cost and its formula.
QGroupBox* FirmGroup(QWidget* parent, const char* name, const QString& caption, QLabel*& production,
                     const char* productionname, const QString& productiontext, QLabel*& costs, const char* costsname,
                     QSpinBox*& edit, const char* editname, QLabel*& total, const char* totalname, QLabel*& formula,
                     const char* formulaname, const tcournotdesign& d) {
    // The controls are handed back through the reference parameters, so one function can fill the
    // members of either firm. The group box is their parent and deletes them.
    auto* box = Named(new QGroupBox(caption, parent), name);
    auto* g = new QGridLayout(box);
    production = Named(new QLabel(productiontext, box), productionname);
    costs = Named(new QLabel(d.costs, box), costsname);
    edit = Named(new QSpinBox(box), editname);
    // Bounded, so that no step of the model's integer arithmetic can overflow.
    edit->setRange(-CournotCostLimit, CournotCostLimit);
    edit->setValue(3);
    total = Named(new QLabel(d.totalcost, box), totalname);
    formula = Named(new QLabel(box), formulaname);
    g->addWidget(production, 0, 0, 1, 2);
    g->addWidget(costs, 1, 0);
    g->addWidget(edit, 1, 1);
    g->addWidget(total, 2, 0);
    g->addWidget(formula, 2, 1);
    return box;
}

}  // namespace

TcournotForm::TcournotForm(QWidget* parent, tcournotdesign design) : common::TshoweditForm(parent), design_(std::move(design)) {
    setObjectName(QStringLiteral("cournotForm"));
    // The window has to be made with new: closing it deletes it, and no pointer to it may be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(design_.caption);
    resize(1180, 760);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The parameter has been moved from by now, so the rest of the constructor reads the member
    // through d.
    const tcournotdesign& d = design_;

    auto* outer = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, d.caption);
    SpeedButton2 = titel->AddButton("SpeedButton2", d.points, d.points);
    // Checkable comes first, because setChecked does nothing on a button that is not checkable.
    // With the button down from the start, the first production graph is drawn with that option
    // on.
    SpeedButton2->setCheckable(true);
    SpeedButton2->setChecked(true);
    SpeedButton1 = titel->AddButton("SpeedButton1", d.arrows, d.arrows);
    BitBtn9 = titel->AddButton("BitBtn9", d.open, d.open);
    BitBtn10 = titel->AddButton("BitBtn10", d.save, d.save);
    wordbutton = titel->AddButton("wordbutton", d.word, d.word);
    BitBtn1 = titel->AddButton("BitBtn1", d.output, d.output);
    inforbutton = titel->AddButton("inforbutton", d.info, d.info);
    editorbutton = titel->AddButton("editorbutton", d.editor, QString());
    infobutton = titel->AddButton("infobutton", d.help, d.help);
    OKBtn = titel->AddButton("OKBtn", d.close, d.close);
    // The window has nothing to open, save or hand on, and no assignment: these stay shown but
    // cannot be pressed.
    for (QToolButton* b : {BitBtn9, BitBtn10, wordbutton, BitBtn1, editorbutton}) b->setEnabled(false);
    outer->addWidget(titel);

    Splitter1 = Named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    outer->addWidget(Splitter1, 1);

    auto* left = new QWidget(Splitter1);
    auto* l = new QVBoxLayout(left);
    l->setContentsMargins(0, 0, 0, 0);
    auto* firms = new QHBoxLayout;
    LMDGroupBox3 = FirmGroup(left, "LMDGroupBox3", d.firm1, Label8, "Label8", d.production1, Label5, "Label5", var1,
                             "var1", Label4, "Label4", Label1, "Label1", d);
    LMDGroupBox2 = FirmGroup(left, "LMDGroupBox2", d.firm2, Label6, "Label6", d.production2, Label3, "Label3", var2,
                             "var2", Label7, "Label7", Label2, "Label2", d);
    firms->addWidget(LMDGroupBox3);
    firms->addWidget(LMDGroupBox2);
    l->addLayout(firms);
    LMDGroupBox4 = Named(new QGroupBox(d.estimation, left), "LMDGroupBox4");
    auto* e = new QVBoxLayout(LMDGroupBox4);
    RichView1 = Named(new richtext::ui::Viewer(LMDGroupBox4), "RichView1");
    RichView1->setLineWrapMode(d.wraplines ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    auto doc = std::make_unique<richtext::Document>();
    // The styles go in before the viewer takes the document over; after the move the document is
    // reached through RichView1->Doc(), as bewerkenuitwerking does.
    doc->SetStyles(d.styles ? d.styles() : CournotDerivationStyles());
    RichView1->SetDocument(std::move(doc));
    e->addWidget(RichView1);
    l->addWidget(LMDGroupBox4, 1);

    Splitter2 = Named(new QSplitter(Qt::Vertical, Splitter1), "Splitter2");
    LMDGroupBox1 = Named(new QGroupBox(d.supply, Splitter2), "LMDGroupBox1");
    auto* s = new QVBoxLayout(LMDGroupBox1);
    // The box keeps a reference to the member picture, so redrawing the picture and calling update
    // is enough to show a new state.
    PaintBox2 = new tbitmapbox(LMDGroupBox1, "PaintBox2", supplypicture_);
    s->addWidget(PaintBox2);
    PaintBox1 = new tbitmapbox(Splitter2, "PaintBox1", productionpicture_);
    // A child made with a splitter as its parent is already in it, and addWidget moves it to the
    // end. Adding them in this order puts the firms at index 0 and the graphs at index 1, which
    // the stretch factors below and setSizes in showEvent count on.
    Splitter1->addWidget(left);
    Splitter1->addWidget(Splitter2);
    Splitter2->addWidget(LMDGroupBox1);
    Splitter2->addWidget(PaintBox1);
    // The bars at 46 % of the window's width and 41 % of its height.
    Splitter1->setStretchFactor(0, 46);
    Splitter1->setStretchFactor(1, 54);
    Splitter2->setStretchFactor(0, 41);
    Splitter2->setStretchFactor(1, 59);

    hints = new common::thintset(this);

    // Layout can resize the boxes before prepareform has set up the model, hence the test here and
    // in the next callback.
    PaintBox2->OnResize = [this] {
        if (prepared_) tekenaanbod();
    };
    PaintBox1->OnResize = [this] {
        if (prepared_) tekenen();
    };
    // Without tracking, Qt sends move events only while a button is held, and the hand cursor over
    // a handle would not appear.
    PaintBox1->setMouseTracking(true);
    PaintBox2->setMouseTracking(true);
    PaintBox1->OnMouseDown = [this](QMouseEvent* ev) { PaintBox1MouseDown(ev); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* ev) { PaintBox1MouseMove(ev); };
    PaintBox1->OnMouseUp = [this](QMouseEvent* ev) { PaintBox1MouseUp(ev); };
    PaintBox2->OnMouseDown = [this](QMouseEvent* ev) { PaintBox2MouseDown(ev); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* ev) { PaintBox2MouseMove(ev); };
    PaintBox2->OnMouseUp = [this](QMouseEvent* ev) { PaintBox2MouseUp(ev); };

    // Both boxes lead to the same handler, since SetCosts takes the two costs together.
    connect(var1, &QSpinBox::valueChanged, this, [this] { var1Change(); });
    connect(var2, &QSpinBox::valueChanged, this, [this] { var1Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
}

TcournotForm::~TcournotForm() = default;

// Starts from a fresh model, so earlier drags of the demand line and the arrows are dropped, while
// the costs are taken over from the spin boxes as they stand. The productions are set before
// SetCosts because that call computes.
void TcournotForm::prepareform() {
    model_ = tcournot();
    model_.x = design_.startx;
    model_.y = design_.starty;
    model_.SetCosts(var1->value(), var2->value());
    dragquantity = dragprice = dragfirm1 = dragfirm2 = false;
    prepared_ = true;
    maaklabels();
    // SetCosts has computed; the charts and the derivation may wait for the first showing.
    if (!design_.drawonprepare) return;
    tekenaanbod();
    tekenen();
}

void TcournotForm::showEvent(QShowEvent* e) {
    common::TshoweditForm::showEvent(e);
    // The bars are placed at the first showing only, so a position the user has dragged them to
    // survives hiding and showing again.
    if (!shown_) {
        // The bars where the design has them: at 46 % of the width and 41 % of the height.
        shown_ = true;
        const int across = std::max(Splitter1->width(), 100), down = std::max(Splitter2->height(), 100);
        // The second part is what remains after integer division, so the two add up exactly: a
        // width of 1180 gives 542 and 638.
        Splitter1->setSizes({across * 46 / 100, across - across * 46 / 100});
        Splitter2->setSizes({down * 41 / 100, down - down * 41 / 100});
    }
    // The paint boxes have their final sizes only now.
    if (prepared_) {
        tekenaanbod();
        tekenen();
    }
}

void TcournotForm::maaklabels() {
    // The cost replaces the %d in the design's text: a cost of 3 turns "TC1 = %dx " into "TC1 = 3x
    // ". A design with its own label has to keep one integer placeholder.
    Label1->setText(CournotQ(rtl::Format(design_.costlabel1, {model_.c1})));
    Label2->setText(CournotQ(rtl::Format(design_.costlabel2, {model_.c2})));
}

// Calculates nothing itself but draws the model as it stands, so a caller changes the model first.
// The picture is fitted before drawing, so that the graph is laid out for the present size of the
// box.
void TcournotForm::tekenaanbod() {
    FitPicture(supplypicture_, *PaintBox2);
    DrawSupplyAndPrice(model_, views_, supplypicture_.Canvas(), design_.draw);
    PaintBox2->update();
    bewerkenuitwerking();
}

void TcournotForm::tekenen() {
    // The drag handlers write x and y straight into the model, so the results are brought up to
    // date here before they are drawn.
    model_.calculaties();
    FitPicture(productionpicture_, *PaintBox1);
    DrawProduction(model_, views_, SpeedButton2->isChecked(), productionpicture_.Canvas(), design_.draw);
    // Set again after each calculation, because whether the arrows can still be moved to the
    // equilibrium depends on the model's state at that moment.
    SpeedButton1->setEnabled(model_.EquilibriumArrowsEnabled());
    PaintBox1->update();
}

// The qualifier is needed: inside the class the plain name finds this member, which hides the free
// function with the same name.
void TcournotForm::bewerkenuitwerking() { stats::bewerkenuitwerking(*RichView1->Doc(), model_, design_.derivation); }

void TcournotForm::var1Change() {
    // Before prepareform the model has no starting values yet; prepareform reads both spin boxes
    // itself, so a change made earlier is not lost.
    if (!prepared_) return;
    model_.SetCosts(var1->value(), var2->value());
    maaklabels();
    tekenaanbod();
    tekenen();
}

void TcournotForm::SpeedButton1Click() {
    // Tested here as well as on the button, since the handler is public and a direct call bypasses
    // the disabled state.
    if (!model_.EquilibriumArrowsEnabled()) return;
    model_.EquilibriumArrows();
    tekenen();
}

// Qt has already switched the button's checked state when clicked arrives, and tekenen reads that
// state.
void TcournotForm::SpeedButton2Click() { tekenen(); }

void TcournotForm::OKBtnClick() { close(); }

void TcournotForm::infobuttonClick() { ShowHelpTopic(design_.helpcontext); }

void TcournotForm::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"), design_.general, QPoint(50, 50));
    hints->ShowPointingAt(QStringLiteral("shintformules"), design_.formulas, PaintBox2);
    hints->ShowPointingAt(QStringLiteral("shintoplossen"), design_.solving, RichView1);
    hints->ShowPointingAt(QStringLiteral("shintgrafiek"), design_.graph, PaintBox1);
    hints->SetLeader(QStringLiteral("shintgrafiek"));
}

void TcournotForm::PaintBox1MouseDown(QMouseEvent* e) {
    // Cleared before the button test, so pressing another mouse button ends a drag that is under
    // way. Where both arrows are hit, the first firm's wins, and at most one flag is ever set
    // here.
    dragfirm1 = dragfirm2 = false;
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = At(e);
    if (OnArrow1(views_, p.x(), p.y()))
        dragfirm1 = true;
    else if (OnArrow2(views_, p.x(), p.y()))
        dragfirm2 = true;
}

void TcournotForm::PaintBox1MouseMove(QMouseEvent* e) {
    const QPoint p = At(e);
    extended value = 0;
    // The first firm's arrow lies along the x-axis and follows only p.x(); the second firm's
    // follows only p.y(). When the conversion returns false, the production keeps its last value
    // and nothing is redrawn.
    if (dragfirm1) {
        if (DraggedX(model_, views_, p.x(), value)) {
            model_.x = value;
            tekenen();
        }
    } else if (dragfirm2) {
        if (DraggedY(model_, views_, p.y(), value)) {
            model_.y = value;
            tekenen();
        }
    } else if (design_.hovercursor) {
        // Reached only when no drag is active, so the cursor keeps its shape while an arrow is
        // being pulled, even if the pointer leaves it.
        const bool over = OnArrow1(views_, p.x(), p.y()) || OnArrow2(views_, p.x(), p.y());
        PaintBox1->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TcournotForm::PaintBox1MouseUp(QMouseEvent*) { dragfirm1 = dragfirm2 = false; }

void TcournotForm::PaintBox2MouseDown(QMouseEvent* e) {
    // Same scheme as for the production arrows: one flag at most, with the quantity handle tried
    // before the price handle.
    dragquantity = dragprice = false;
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = At(e);
    if (OnQuantityHandle(views_, p.x(), p.y()))
        dragquantity = true;
    else if (OnPriceHandle(views_, p.x(), p.y()))
        dragprice = true;
}

void TcournotForm::PaintBox2MouseMove(QMouseEvent* e) {
    const QPoint p = At(e);
    int32_t value = 0;
    bool changed = false;
    // The setter runs only if the pixel could be converted, and changed becomes true only if the
    // setter returns true as well. Other moves cost no redraw.
    if (dragquantity)
        changed = DraggedQ0(model_, views_, p.x(), value) && model_.SetQ0(value);
    else if (dragprice)
        changed = DraggedA(model_, views_, p.y(), value) && model_.SetA(value);
    else if (design_.hovercursor) {
        const bool over = OnQuantityHandle(views_, p.x(), p.y()) || OnPriceHandle(views_, p.x(), p.y());
        PaintBox2->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // The demand line enters into the price and both profits, so both graphs and the derivation
    // are renewed, whereas a dragged production arrow redraws its own graph alone.
    if (changed) {
        tekenaanbod();
        tekenen();
    }
}

void TcournotForm::PaintBox2MouseUp(QMouseEvent*) { dragquantity = dragprice = false; }

void startencournot() {
    auto* window = new TcournotForm;
    // Has to come before exec: showEvent draws only when prepared_ is set, and the window would
    // otherwise open with empty charts.
    window->prepareform();
    window->exec();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::CournotModuleCode, [](int&) { stats::startencournot(); })
