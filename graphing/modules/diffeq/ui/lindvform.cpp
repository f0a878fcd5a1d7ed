/*
 * Builds the window with the four panes and drives runs of the simultaneous model through views,
 * which computes and draws the pictures. The current model holds the start point, direction and
 * formulas; prepareform copies them into the controls, and the edits and the run steps write the
 * start back. Whatever changes the model or the sizes ends in toonpositie, which places the
 * current point and repaints the panes. klaar and editslive hold back resize and edit signals
 * while the window is being filled.
 */
#include "graphing/modules/diffeq/ui/lindvform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "common/messages/messages.h"
#include "common/frame/windowpicture.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/diffeq/ui/deflindvform.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "platform/codec/codec.h"

namespace graphing {

using namespace simultaneous;

namespace {

QString LindvQ(const std::string& s) { return codec::ToQString(s); }

tlindvobject& LindvModel() { return CurrentModel(currentSimultaneousModel); }
void LindvWarning(const std::string& text) { WarnOK(text); }

// Pane index to view: 0 and 1 are the upper row, 2 and 3 the lower one.
constexpr tview PaneViews[4] = {ViewXT, View3D, ViewYT, ViewXY};

}  // namespace

Tlindvform::Tlindvform(QWidget* parent)
    : Tsteppingform(parent, "lindvform", QString::fromLatin1(SimultaneousTitle), SimultaneousHelpContext,
                    SimultaneousDocument) {
    AddFileMenu();
    AddHelpMenu("Help");
    BitBtn7 = AddButton("BitBtn7", "Clipboard", "Clipboard");
    BitBtn6 = AddButton("BitBtn6", "Printer", "Printer");
    BitBtn11 = AddButton("BitBtn11", "d.e.", "Differential Equation");
    SpeedButton22 = AddButton("SpeedButton22", "Change direction", "");
    SpeedButton8 = AddButton("SpeedButton8", "Axes", "Axes");
    AddRunButtons();
    Veegbutton = AddButton("Veegbutton", "Erase", "Erase");
    std::tie(BitBtn5, BitBtn8) = AddClosingButtons("BitBtn5", "BitBtn8");

    // The four panes in a splitter panel, the right panel behind a splitter of its own.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    outer->addWidget(Splitter1, 1);
    SplitterPanel1 = new QSplitter(Qt::Vertical, Splitter1);
    SplitterPanel1->setObjectName(QStringLiteral("SplitterPanel1"));
    TopPanes = new QSplitter(Qt::Horizontal, SplitterPanel1);
    BottomPanes = new QSplitter(Qt::Horizontal, SplitterPanel1);
    // A pane or the right panel can be dragged down to its minimum width or height but not folded
    // away to nothing.
    for (QSplitter* s : {SplitterPanel1, TopPanes, BottomPanes}) s->setChildrenCollapsible(false);
    Splitter1->setChildrenCollapsible(false);
    for (int i = 0; i < 4; ++i) {
        auto* box = new tdvbox(i < 2 ? TopPanes : BottomPanes);
        box->setObjectName(QStringLiteral("PaintBox%1").arg(i + 1));
        box->setMinimumSize(50, 50);
        box->resized = [this] { AskRebuild(); };
        box->installEventFilter(this);
        PaintBoxes[size_t(i)] = box;
    }
    RightPanel = new QWidget(Splitter1);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    RightPanel->setMinimumWidth(60);
    // Extra width goes to the panes; the right panel keeps its width when the window grows.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({1000, 129});
    auto* side = new QVBoxLayout(RightPanel);
    side->setContentsMargins(2, 2, 2, 2);
    MethodGroup = new QGroupBox(QStringLiteral("Method"), RightPanel);
    MethodGroup->setObjectName(QStringLiteral("MethodGroup"));
    auto* mg = new QVBoxLayout(MethodGroup);
    MethodLabel = new QLabel(MethodGroup);
    MethodLabel->setObjectName(QStringLiteral("MethodLabel"));
    StepLabel = new QLabel(MethodGroup);
    StepLabel->setObjectName(QStringLiteral("StepLabel"));
    StepLabel->setWordWrap(true);
    mg->addWidget(MethodLabel);
    mg->addWidget(StepLabel);
    side->addWidget(MethodGroup);
    auto* grid = new QGridLayout;
    auto edit = [this](const char* name) {
        auto* e = new tnumberedit(RightPanel);
        e->setObjectName(QString::fromLatin1(name));
        e->SetIncrement(0.1L);
        e->Settospin(true);
        return e;
    };
    // Created in the order t, x, y, as they stand in the grid, because Qt's default tab order
    // follows creation. The numbering differs: tnumberedit3 is t, 1 is x and 2 is y.
    tnumberedit3 = edit("tnumberedit3");
    tnumberedit1 = edit("tnumberedit1");
    tnumberedit2 = edit("tnumberedit2");
    grid->addWidget(new QLabel(QStringLiteral("t :"), RightPanel), 0, 0);
    grid->addWidget(tnumberedit3, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("x :"), RightPanel), 1, 0);
    grid->addWidget(tnumberedit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("y :"), RightPanel), 2, 0);
    grid->addWidget(tnumberedit2, 2, 1);
    side->addLayout(grid);
    FormulaX = AddFormulaDisplay(RightPanel, side, "FormulaX");
    FormulaY = AddFormulaDisplay(RightPanel, side, "FormulaY");
    side->addStretch();

    MakeRunBar(common::SimultaneousRunProfile());
    WireCommands(BitBtn7, BitBtn6);
    stoprunonleave = true;
    connect(BitBtn11, &QToolButton::clicked, this, [this] { definedv(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { AxesClick(); });
    connect(Veegbutton, &QToolButton::clicked, this, [this] { schoon(); });
    connect(SpeedButton22, &QToolButton::clicked, this, [this] {
        LindvModel().direction = !LindvModel().direction;
        toonpositie(true);
    });
    // The second number is the index StartEdited gets, and matches start0, start1 and start2 of
    // the model: x, y, t.
    const std::pair<tnumberedit*, int> starts[] = {{tnumberedit1, 0}, {tnumberedit2, 1}, {tnumberedit3, 2}};
    for (const auto& [e, which] : starts)
        connect(e, &common::tnumberedit::OnChange, this, [this, which] { StartEdited(which); });
    views.SetArrowSize(QFontMetrics(font()).lineSpacing());
}

Tlindvform::~Tlindvform() = default;

tview Tlindvform::ViewOf(int pane) const { return PaneViews[pane]; }

// Fills the window from the model, and is called again after each accepted dialog or opened
// document. klaar is off meanwhile, so a resize of the panes asks for no rebuild of a half-filled
// window; the one rebuild is made explicitly at the end.
void Tlindvform::prepareform() {
    klaar = false;
    run_->control().SetSpeedMode(run_->control().speedmode());
    run_->control().zetwachttellen();
    tlindvobject& m = LindvModel();
    MethodLabel->setText(QString::fromLatin1(MethodName(m.method)));
    StepLabel->setText(QStringLiteral("Calculation step ") + LindvQ(m.steptext));
    ShowWithFraction(*FormulaX, *m.formula1, "dx", "dt");
    ShowWithFraction(*FormulaY, *m.formula2, "dy", "dt");
    for (Tformule* d : {FormulaX, FormulaY}) {
        d->RelayoutFormula();
        // The width is kept between 1 and 200 pixels: a formula of 340 pixels gets 200, and one
        // without width gets 1.
        d->setFixedSize(std::min(std::max(d->FormulaWidth(), 1), 200), std::max(d->FormulaHeight(), 1));
    }
    // On the first call editslive is still false, and SetEdits puts back the value it found, so
    // filling the edits does not run StartEdited before the views are prepared.
    SetEdits(true);
    views.Prepare(m);
    editslive = true;
    views.SetArrowSize(QFontMetrics(PaintBoxes[1]->font()).lineSpacing());
    m.axes->yname = "y";
    m.axes->equationname = "y";
    BitBtn8->setVisible(!NoMainMenu);
    MainMenu1->setVisible(!NoMainMenu);
    run_->Sync();
    klaar = true;
    rebuildscherm();
    geefcaption();
}

void Tlindvform::geefcaption() {
    const std::string& name = LindvModel().filename;
    setWindowTitle(CaptionWithFile(SimultaneousTitle, name));
}

void Tlindvform::AskRebuild() {
    if (!klaar || rebuildasked_) return;
    // The four panes resize together: one rebuild for all of them.
    rebuildasked_ = true;
    // A zero timer fires once the waiting resize events are handled. The flag is dropped before
    // the rebuild, so a resize that comes out of the rebuild can ask again.
    QTimer::singleShot(0, this, [this] {
        rebuildasked_ = false;
        rebuildscherm();
    });
}

void Tlindvform::rebuildscherm() {
    // startlindv drops the model after Cancel, and a rebuild may still be asked for afterwards;
    // then there is nothing to draw.
    if (!currentSimultaneousModel) return;
    auto size = [this](int pane) {
        return canvas::TSize{PaintBoxes[size_t(pane)]->width(), PaintBoxes[size_t(pane)]->height()};
    };
    // The sizes do not go in pane order: pane 1, the 3-D view, comes first, then pane 0 with x
    // against t. Swapping them would draw both upper pictures at the other's size.
    views.SetSizes(size(1), size(0), size(2), size(3));
    views.Rebuild(LindvModel());
    toonpositie(true);
}

void Tlindvform::updatescherm() {
    for (int i = 0; i < 4; ++i) PaintBoxes[size_t(i)]->DrawPicture(0, 0, views.Screen(ViewOf(i)));
}

// With draw false only the views are told the position; the panes keep their old picture until the
// next updatescherm.
void Tlindvform::toonpositie(bool draw) {
    views.Position(LindvModel(), draw);
    if (draw) updatescherm();
}

void Tlindvform::schoon() {
    views.Clear(LindvModel());
    toonpositie(true);
}

// Writes the start into the edits, either as the stored texts, after defining or opening a model,
// or as the numbers a run has reached. editslive is off meanwhile, since OnChange would otherwise
// send the values back through StartEdited and redraw for each edit.
void Tlindvform::SetEdits(bool astext) {
    const tlindvobject& m = LindvModel();
    const bool live = editslive;
    editslive = false;
    if (astext) {
        tnumberedit1->SetNumberEditText(m.start0text);
        tnumberedit2->SetNumberEditText(m.start1text);
        tnumberedit3->SetNumberEditText(m.start2text);
    } else {
        tnumberedit1->SetValueDirect(m.start0);
        tnumberedit2->SetValueDirect(m.start1);
        tnumberedit3->SetValueDirect(m.start2);
    }
    editslive = live;
}

void Tlindvform::StartEdited(int which) {
    // During a run the steps own the start point, so changes in the edits are not taken then.
    if (!editslive || views.bezig) return;
    tnumberedit* e = which == 0 ? tnumberedit1 : which == 1 ? tnumberedit2 : tnumberedit3;
    // A half-typed or wrong number leaves the model's start and the picture as they were.
    if (!e->correct()) return;
    tlindvobject& m = LindvModel();
    (which == 0 ? m.start0 : which == 1 ? m.start1 : m.start2) = e->value();
    toonpositie(true);
}

// Returning false reports that no run began, and then nothing has been disabled. After a good
// start the edits and the panes stay disabled until sluitenoplossen enables them; with the
// splitter panel disabled, the pane borders cannot be dragged during the run either.
bool Tlindvform::startoplossen() {
    tlindvobject& m = LindvModel();
    if (!views.StartRun(m)) {
        LindvWarning(UseDifferentStartMessage);
        return false;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{tnumberedit1, tnumberedit2, tnumberedit3, SplitterPanel1})
        w->setEnabled(false);
    return true;
}

// Makes one step and shows it. A failed step is reported and stops the run without showing a new
// position. Ended still shows the position and writes the edits before stopping, so the last point
// is not lost.
void Tlindvform::volgendestap() {
    if (!views.bezig || views.busy) return;
    tlindvobject& m = LindvModel();
    const tlindvviews::tstep r = views.Step(m, true);
    if (r == tlindvviews::Failed) {
        LindvWarning(NoDerivativeMessage);
        StopRun();
        return;
    }
    toonpositie(true);
    SetEdits(false);
    if (r == tlindvviews::Ended) StopRun();
}

// The controls are enabled before the test for a model, so the window does not stay locked when
// the model is gone. EndRun may change the start, which is why the edits and the position are
// written again after it.
void Tlindvform::sluitenoplossen() {
    for (QWidget* w : std::initializer_list<QWidget*>{tnumberedit1, tnumberedit2, tnumberedit3, SplitterPanel1})
        w->setEnabled(true);
    if (!currentSimultaneousModel) return;
    views.EndRun(LindvModel());
    SetEdits(false);
    toonpositie(true);
}

void Tlindvform::definedv() {
    StopRun();
    int r = QDialog::Rejected;
    {
        Tdeflindvform dialog(this);
        r = execdialog(dialog);
    }
    if (r == QDialog::Accepted) {
        // prepareform comes first because it prepares the views for the changed model; schoon then
        // clears them, since the curves drawn so far belong to the old equations.
        prepareform();
        schoon();
        SetDocumentChanged();
    }
}

void Tlindvform::AxesClick() {
    StopRun();
    int r = QDialog::Rejected;
    {
        Taslindvform dialog(this);
        // The dialog has to be filled with the axes before it is run.
        dialog.brengassen();
        r = execdialog(dialog);
    }
    if (r == QDialog::Accepted) {
        prepareform();
        schoon();
        SetDocumentChanged();
    }
}

void Tlindvform::OpenClick() {
    StopRun();
    // The test stops at the first false: without leave to drop the current document no file is
    // asked for, and without a file the window stays as it is.
    if (!AskSaveDocument() || !OpenSimultaneousDocument(this, "Open")) return;
    prepareform();
    schoon();
    // Comes last, so that nothing done while filling the window leaves the newly read document
    // marked as changed.
    SetDocumentChanged(false);
}

QImage Tlindvform::Screen() const { return common::WidgetPicture(SplitterPanel1); }

bool Tlindvform::eventFilter(QObject* watched, QEvent* e) {
    // A double-click on either formula opens the equation dialog, but not during a run. Returning
    // true keeps the event from going on to the display.
    if (e->type() == QEvent::MouseButtonDblClick && (watched == FormulaX || watched == FormulaY) &&
        !run_->control().running()) {
        definedv();
        return true;
    }
    return Tsteppingform::eventFilter(watched, e);
}

void startlindv() {
    auto show = [] {
        auto* w = new Tlindvform;
        w->prepform();
        w->prepareform();
        w->setWindowState(Qt::WindowMaximized);
        w->ShowModal();
        // Tested again, because the model may have been replaced or dropped while the window was
        // open.
        if (currentSimultaneousModel) currentSimultaneousModel->axes->yname = "y";
    };
    if (currentSimultaneousModel && currentSimultaneousModel->defined) {
        show();
        return;
    }
    // The model must exist before the window behind the dialog is prepared, since prepareform
    // reads its formulas and axes.
    if (!currentSimultaneousModel) currentSimultaneousModel = tlindvobject::Create();
    // Not defined yet: the dialog over a prepared window.
    auto* behind = new Tlindvform;
    behind->prepform();
    behind->prepareform();
    behind->showMaximized();
    int r = QDialog::Rejected;
    {
        Tdeflindvform dialog(behind);
        r = dialog.exec();
    }
    behind->close();
    if (r != QDialog::Accepted) {
        // Cancel leaves no model.
        currentSimultaneousModel.reset();
        return;
    }
    show();
}

}  // namespace graphing

GRAPHING_REGISTER_MODULE(graphing::SimultaneousModuleCode, [](int&) { graphing::startlindv(); })
