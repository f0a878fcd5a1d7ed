/*
 * Implements the shared base of the stepping windows: title row, menus, run bar, document saving
 * and the drawing box's event forwarding. A derived window first adds its menus and buttons, then
 * calls MakeRunBar and WireCommands, which use the pointers those calls stored. The run bar drives
 * the solving through startoplossen, volgendestap and sluitenoplossen, while StopRun ends a run
 * from outside. Saving passes through SaveDocument or SaveAs into Write, which updates the changed
 * state and the caption.
 */
#include "graphing/modules/diffeq/ui/steppingform.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/printbmpform.h"
#include "platform/codec/codec.h"

namespace graphing {

// The box decides nothing itself: each mouse event goes to a callback set by its owner, and an
// empty callback means the event is dropped here.
void tdvbox::mousePressEvent(QMouseEvent* e) {
    if (down) down(e);
}
void tdvbox::mouseMoveEvent(QMouseEvent* e) {
    if (moved) moved(e);
}
void tdvbox::mouseReleaseEvent(QMouseEvent* e) {
    if (up) up(e);
}
// The base class handles the new size first, so the owner's callback runs after the overlay box
// has processed it.
void tdvbox::resizeEvent(QResizeEvent* e) {
    common::toverlaypaintbox::resizeEvent(e);
    if (resized) resized();
}

void WarnOK(const std::string& text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

// Shows a formula behind a fraction and an equals sign: with numerator dy, denominator dx and
// formula x+y the display reads dy/dx = x+y. Only the edit tree of a copy is rebuilt, so the
// caller's function stays as it was. Without an edit tree just the fraction and equals sign
// appear.
void ShowWithFraction(Tformule& display, const tfunctie& f, const std::string& numerator,
                      const std::string& denominator) {
    auto shown = CopyFunctie(f);
    // A typed formula may be one text node: it becomes the third part of a new list.
    auto root = BuildFractionEquals(numerator, denominator);
    std::unique_ptr<teditnode> old = std::move(shown->edittree);
    if (old && old->kind == EditList) {
        // The parts of a list are moved one by one, keeping the new root a single flat list. Each
        // parent pointer must be reset, because the old list node is destroyed when this function
        // returns.
        for (auto& c : old->children) {
            c->parent = root.get();
            root->children.push_back(std::move(c));
        }
    } else if (old) {
        old->parent = root.get();
        root->children.push_back(std::move(old));
    }
    shown->edittree = std::move(root);
    display.SetFunctie(std::move(shown));
}

Tsteppingform::Tsteppingform(QWidget* parent, const char* objectname, const QString& caption, int helpcontext,
                             tdvdocument document)
    : common::TshoweditForm(parent), helpcontext_(helpcontext), document_(document) {
    setObjectName(QString::fromLatin1(objectname));
    // Closing deletes the window, so it must be created with new, and a pointer to it is invalid
    // after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 760);
    outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    menubar = new QMenuBar(this);
    menubar->setObjectName(QStringLiteral("MainMenu1"));
    outer->setMenuBar(menubar);
    title = new common::ttitlepanel(this, caption);
    outer->addWidget(title);
    setWindowTitle(caption);
}

Tsteppingform::~Tsteppingform() = default;

QAction* Tsteppingform::AddAction(QMenu* menu, const char* name, const char* text) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QToolButton* Tsteppingform::AddButton(const char* name, const char* text, const char* hint) {
    return title->AddButton(name, QString::fromUtf8(text), QString::fromUtf8(hint));
}

void Tsteppingform::AddFileMenu() {
    FileMenu = menubar->addMenu(QStringLiteral("File"));
    Open1 = AddAction(FileMenu, "Open1", "&Open");
    Save1 = AddAction(FileMenu, "Save1", "Save");
    SaveAs1 = AddAction(FileMenu, "SaveAs1", "Save &As...");
    FileMenu->addSeparator();
    Print1 = AddAction(FileMenu, "Print1", "&Print");
    FileMenu->addSeparator();
    MainMenu1 = AddAction(FileMenu, "MainMenu1", "Main menu");
}

void Tsteppingform::AddHelpMenu(const char* menutitle) {
    HelpMenu = menubar->addMenu(QString::fromUtf8(menutitle));
    Help1 = AddAction(HelpMenu, "Help1", "&Help");
}

void Tsteppingform::AddRunButtons() {
    Startbutton = AddButton("Startbutton", "Start", "Start");
    onderbrbutton = AddButton("onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = AddButton("doorgaanbutton", "continue", "continue");
    SpeedButton0 = AddButton("SpeedButton0", "Step", "Step");
    SpeedButton1 = AddButton("SpeedButton1", "Normal", "Normal");
    SpeedButton2 = AddButton("SpeedButton2", "Fast", "Fast");
    Stopbutton = AddButton("Stopbutton", "Stop", "Stop");
}

// Also stores both buttons in members, because WireCommands connects help and leaving through
// those and not through the returned pair.
std::pair<QToolButton*, QToolButton*> Tsteppingform::AddClosingButtons(const char* helpname, const char* mainname) {
    editorbutton = makeeditorbutton(title->ToolBar1);
    title->AddWidget(editorbutton);
    helpbutton_ = AddButton(helpname, "Help", "Help");
    mainmenubutton_ = AddButton(mainname, "Main menu", "Main menu");
    return {helpbutton_, mainmenubutton_};
}

// The form filters the display's events, so a derived window can react to them in its eventFilter.
Tformule* Tsteppingform::AddFormulaDisplay(QWidget* panel, QBoxLayout* layout, const char* name) {
    auto* d = new Tformule(panel);
    d->setObjectName(QString::fromLatin1(name));
    d->Color = canvas::clBtnFace;
    layout->addWidget(d, 0, Qt::AlignLeft);
    d->installEventFilter(this);
    return d;
}

// Call this after AddRunButtons: the button pointers are copied into the run bar here, so buttons
// made later would not reach it. The callbacks capture this window, which owns the run bar through
// run_.
void Tsteppingform::MakeRunBar(common::trunprofile profile, std::function<void()> changed) {
    common::trunactions actions;
    actions.changed = std::move(changed);
    actions.canstart = [this] { return startoplossen(); };
    actions.onstop = [this] { sluitenoplossen(); };
    actions.step = [this](bool) { volgendestap(); };
    run_ = std::make_unique<common::SimulationRunBar>(
        this, std::move(profile), actions,
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}});
}

// Connects just the menus and buttons that exist at this moment; one added afterwards stays
// without a command. The clipboard and printer buttons are required, as they are used without a
// check.
void Tsteppingform::WireCommands(QToolButton* clipboard, QToolButton* printer) {
    connect(clipboard, &QToolButton::clicked, this, [this] { QGuiApplication::clipboard()->setImage(Screen()); });
    // Screen() is called at the click, so the print holds the picture of that moment and not the
    // one at wiring time.
    auto print = [this] { PrintOrCopyBitmap(Screen(), this); };
    connect(printer, &QToolButton::clicked, this, print);
    printer->setVisible(ActiveProfile().printen);
    if (FileMenu) {
        connect(Print1, &QAction::triggered, this, print);
        connect(Open1, &QAction::triggered, this, [this] { OpenClick(); });
        connect(Save1, &QAction::triggered, this, [this] { SaveClick(); });
        connect(SaveAs1, &QAction::triggered, this, [this] { SaveAsClick(); });
    }
    auto help = [this] { ShowHelpTopic(helpcontext_); };
    if (helpbutton_) connect(helpbutton_, &QToolButton::clicked, this, help);
    if (Help1) connect(Help1, &QAction::triggered, this, help);
    // The run is stopped before close(), while the window and its run bar still exist.
    auto leave = [this] {
        StopRun();
        close();
    };
    if (mainmenubutton_) connect(mainmenubutton_, &QToolButton::clicked, this, leave);
    if (MainMenu1) connect(MainMenu1, &QAction::triggered, this, leave);
}

void Tsteppingform::SaveClick() { SaveDocument(); }

// A document without a name yet goes through the save dialog; the result tells whether it was
// really written.
bool Tsteppingform::SaveDocument() {
    const std::string name = DvDocumentName(document_);
    if (name.empty()) return SaveAs();
    return Write(name);
}

void Tsteppingform::SaveAsClick() { SaveAs(); }

// When the dialog returns false, the && skips Write, so nothing is written and the changed state
// stays.
bool Tsteppingform::SaveAs() {
    std::string name;
    return AskDvSaveName(document_, this, "Save", name) && Write(name);
}

// BeforeSave comes first so that a derived window can bring the model up to date before it is
// written. On failure the function returns before the changed flag is cleared, so the document
// still counts as unsaved.
bool Tsteppingform::Write(const std::string& name) {
    BeforeSave();
    if (!WriteDvDocument(document_, name)) return false;
    SetDocumentChanged(false);
    ShowMessageKind("The file " + codec::FromUtf8(name) + " saved on disk", common::mtInformation, common::mbOK);
    geefcaption();
    return true;
}

// Can be called at any time: before MakeRunBar run_ is null, and without a running simulation
// nothing happens.
void Tsteppingform::StopRun() {
    if (run_ && run_->control().running()) run_->control().stopsimuleren();
}

void Tsteppingform::prepform() { prepareeditorbuttons(editorbutton); }

// Qt sends ActivationChange both on gaining and on losing activation; the isActiveWindow test
// keeps the loss only. Forms that leave stoprunonleave off keep running in the background.
void Tsteppingform::changeEvent(QEvent* e) {
    if (stoprunonleave && e->type() == QEvent::ActivationChange && !isActiveWindow()) StopRun();
    common::TshoweditForm::changeEvent(e);
}

// The picture is rebuilt only once klaar is set, so showing a form that is not ready draws nothing
// through this path.
void Tsteppingform::showEvent(QShowEvent* e) {
    common::TshoweditForm::showEvent(e);
    FitTitleRow();
    if (klaar) rebuildscherm();
}

void Tsteppingform::resizeEvent(QResizeEvent* e) {
    common::TshoweditForm::resizeEvent(e);
    FitTitleRow();
}

// Moves the button bar to a row of its own when heading and buttons no longer fit side by side.
// With a heading of 300, a bar of 700, margins of 4 and 4 and spacing 6, need is 300 + 700 + 8 +
// 12 + 4 = 1024: one row at width 1100, two at 1000.
void Tsteppingform::FitTitleRow() {
    QWidget* bar = title->ToolBar1;
    const QLabel* heading = title->titellabel;
    const QMargins m = title->layout()->contentsMargins();
    const int need = heading->fontMetrics().horizontalAdvance(heading->text()) + bar->sizeHint().width() + m.left() +
                     m.right() + 2 * title->layout()->spacing() + 4;
    const bool split = need > width();
    // titlesplit_ records where the bar is now; without this return each resize would take the bar
    // out and insert it again.
    if (split == titlesplit_) return;
    titlesplit_ = split;
    if (split) {
        title->layout()->removeWidget(bar);
        // The bar lands directly under the title: with the title at index 0 it gets index 1,
        // pushing the rest of the window down.
        outer->insertWidget(outer->indexOf(title) + 1, bar, 0, Qt::AlignRight);
    } else {
        outer->removeWidget(bar);
        bar->setParent(title);
        title->layout()->addWidget(bar);
    }
    // Changing a widget's parent hides it in Qt, so the bar has to be shown again after the move.
    bar->show();
}

}  // namespace graphing
