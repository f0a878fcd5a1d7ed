/*
 * Edits a script of formula lines in a memo, checks it and applies it to the data set. Buttons and
 * menus insert their text at the caret through zendtext, or by a paste for a new variable, and
 * changing the text disables Apply until Check succeeds again. Showing the window runs Check, so
 * the data set and the lines must be set before. The script's file name is a global in the formula
 * namespace, which New, Open and Save keep up to date.
 */
#include "stats/shell/formulas/lijstformulesform.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/output/dialogform.h"
#include "stats/output/printselform.h"
#include "stats/shell/filters/selsplitsform.h"
#include "stats/shell/variables/ontwerpvarform.h"

namespace stats {

namespace {

QString LijstformulesQ(const std::string& s) { return codec::ToQString(s); }
std::string LijstformulesS(const QString& s) { return codec::FromQString(s); }

constexpr int HelpContext = 530;

// Adds a tool button to the row and gives it the object name by which it can be found. The texts
// are read as Latin-1, and the parent owns the button.
QToolButton* ToolButton(QWidget* parent, QLayout* row, const char* name, const char* text, const char* hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoRaise(true);
    row->addWidget(b);
    return b;
}

QAction* MenuItem(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

}  // namespace

Tlijstformulesform::Tlijstformulesform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("lijstformulesform"));
    setWindowTitle(QStringLiteral("List of formulas"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = MainMenu1->addMenu(QStringLiteral("File"));
    New1 = MenuItem(file, "New1", "New");
    Open1 = MenuItem(file, "Open1", "Open");
    Save1 = MenuItem(file, "Save1", "Save");
    SaveAs1 = MenuItem(file, "SaveAs1", "Save &As...");
    Print1 = MenuItem(file, "Print1", "Print");
    file->addSeparator();
    Close1 = MenuItem(file, "Close1", "Close");
    layout->addWidget(MainMenu1);

    auto* tools = new QHBoxLayout;
    NewButton = ToolButton(this, tools, "NewButton", "New", "New");
    OpenButton = ToolButton(this, tools, "OpenButton", "Open", "Open");
    SaveButton = ToolButton(this, tools, "SaveButton", "Save", "Save");
    PrintButton = ToolButton(this, tools, "PrintButton", "Print", "Print");
    HelpButton = ToolButton(this, tools, "HelpButton", "Help", "Help");
    CloseButton = ToolButton(this, tools, "CloseButton", "Close", "Close");
    tools->addStretch(1);
    layout->addLayout(tools);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, each formula line takes one row on screen, so a line number in a message
    // can be counted off in the memo.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    body->addWidget(Memo1, 1);

    auto* side = new QVBoxLayout;
    ApplyButton = PaletteButton(this, QStringLiteral("ApplyButton"), QStringLiteral("Apply formulas"));
    CancelBtn = PaletteButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"));
    CheckButton = PaletteButton(this, QStringLiteral("CheckButton"), QStringLiteral("Check formulas"));
    NewVariableButton = PaletteButton(this, QStringLiteral("NewVariableButton"), QStringLiteral("New variable"));
    SpecialButton = PaletteButton(this, QStringLiteral("SpecialButton"), QStringLiteral("Special functions"));
    for (QPushButton* b : {ApplyButton, CancelBtn, CheckButton, NewVariableButton, SpecialButton}) side->addWidget(b);
    // The variable buttons and the function menu share this callback, so both insert at the caret
    // and return the focus to the memo.
    const tinsertfunction insert = [this](const std::string& text) { zendtext(text); };
    buttons_ = std::make_unique<tvariablebuttons>(this, 12, 12, 12, insert);
    VariableButtons = buttons_->Buttons;
    ScrollBar1 = buttons_->ScrollBar1;
    side->addLayout(buttons_->Layout(), 1);
    OverviewButton = PaletteButton(this, QStringLiteral("OverviewButton"), QStringLiteral("View labels \nand variables"));
    DeleteButton = PaletteButton(this, QStringLiteral("DeleteButton"), QStringLiteral("Delete records"));
    side->addWidget(OverviewButton);
    side->addWidget(DeleteButton);
    body->addLayout(side);

    FunctionMenu = BuildFunctionMenu(this, {2, 3, 0, -1}, false, "AND", "OR", insert);
    SpecialButton->setMenu(FunctionMenu);
    ApplyButton->setEnabled(false);

    connect(New1, &QAction::triggered, this, &Tlijstformulesform::NewList);
    connect(NewButton, &QToolButton::clicked, this, &Tlijstformulesform::NewList);
    connect(Open1, &QAction::triggered, this, &Tlijstformulesform::OpenList);
    connect(OpenButton, &QToolButton::clicked, this, &Tlijstformulesform::OpenList);
    connect(Save1, &QAction::triggered, this, [this] { SaveList(false); });
    connect(SaveButton, &QToolButton::clicked, this, [this] { SaveList(false); });
    connect(SaveAs1, &QAction::triggered, this, [this] { SaveList(true); });
    // The menu item prints straight away; the tool button first shows the output dialog.
    connect(Print1, &QAction::triggered, this, [this] { PrintList(false); });
    connect(PrintButton, &QToolButton::clicked, this, [this] { PrintList(true); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    // The menu's Close accepts, so an opener that stores Lines() on acceptance keeps the edits;
    // the Close button and Cancel reject.
    connect(Close1, &QAction::triggered, this, &QDialog::accept);
    connect(CloseButton, &QToolButton::clicked, this, &QDialog::reject);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // This connection keeps Apply tied to the checked text: a change by typing, inserting or
    // loading disables it.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { ApplyButton->setEnabled(false); });
    connect(CheckButton, &QPushButton::clicked, this, &Tlijstformulesform::Check);
    connect(ApplyButton, &QPushButton::clicked, this, &Tlijstformulesform::Apply);
    connect(NewVariableButton, &QPushButton::clicked, this, &Tlijstformulesform::NewVariable);
    connect(DeleteButton, &QPushButton::clicked, this, &Tlijstformulesform::DeleteRecords);
    // The list is read at the click, so the overview shows the variables that the buttons hold at
    // that moment.
    connect(OverviewButton, &QPushButton::clicked, this,
            [this] { OpenFormulaOverview(this, overview_, buttons_->List()); });
    resize(720, 460);
}

Tlijstformulesform::~Tlijstformulesform() = default;

// Puts a line break between lines but none after the last, so Lines gives the same list back: "a",
// "", "b" becomes a, an empty row and b. A list holding one empty string is the exception, as it
// reads back as no lines.
void Tlijstformulesform::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    Memo1->setPlainText(LijstformulesQ(text));
}

std::vector<std::string> Tlijstformulesform::Lines() const {
    std::vector<std::string> lines;
    const QString text = Memo1->toPlainText();
    // Splitting an empty text would give one empty line; an empty memo has to give none.
    if (text.isEmpty()) return lines;
    for (const QString& l : text.split(QLatin1Char('\n'))) lines.push_back(LijstformulesS(l));
    return lines;
}

void Tlijstformulesform::prepareform() { buttons_->Fill(FormulaButtonList(dataset_)); }

void Tlijstformulesform::zendtext(const std::string& text) {
    Memo1->insertPlainText(LijstformulesQ(text));
    Memo1->setFocus();
}

void Tlijstformulesform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Check();
}

// Checks the memo's present text and sets Apply to the result. Without a data set the script is
// not run and Apply stays disabled.
bool Tlijstformulesform::Check() {
    const bool ok = dataset_ && script_.Check(*dataset_, Lines());
    ApplyButton->setEnabled(ok);
    return ok;
}

void Tlijstformulesform::Apply() {
    if (!dataset_ || !ApplyButton->isEnabled()) return;
    bool ok = false;
    // Whether all cases are computed is taken from the check box of the shared Calculate dialog;
    // without that dialog it is all of them. Only the mark counts here, not whether the box is
    // hidden.
    const bool all = formuleform ? formuleform->CheckBox1->isChecked() : true;
    // The callback refers to local variables and ok is read right after it, so changedata has to
    // run it before returning.
    auto run = [&] { ok = script_.Apply(*dataset_, Lines(), all); };
    if (changedata) changedata(run);
    else run();
    // The script may have created variables, so the buttons are filled again, also after a failed
    // run that leaves the window open.
    prepareform();
    // A second run needs a new check, because the data set may no longer be what the last check
    // saw.
    ApplyButton->setEnabled(false);
    if (ok) accept();
}

void Tlijstformulesform::NewList() {
    Memo1->clear();
    ApplyButton->setEnabled(false);
    // With the name gone, the next Save asks for one instead of overwriting the previous file.
    formula::FormulaListFileName.clear();
}

void Tlijstformulesform::OpenList() {
    tfiledialog d(tfiledialog::Open, "txt");
    d.SetFilterText("ASCII-files |*.txt;*.dat;*.asc|any file|*.*");
    d.FileName = formula::FormulaListFileName;
    if (!d.Execute(this)) return;
    std::vector<std::string> lines;
    std::string message;
    // A failed read shows its message and leaves both the memo and the remembered file name as
    // they were.
    if (!formula::ReadFormulaList(d.FileName, lines, message)) {
        common::ShowMessageBox(message, "", common::mtError, common::mbOK);
        return;
    }
    SetLines(lines);
    formula::FormulaListFileName = d.FileName;
    ApplyButton->setEnabled(false);
}

// Writes to the remembered file, or asks for a name when told to or when there is none. Returns
// false when the user cancels or the write fails; the new name is remembered only after a
// successful write.
bool Tlijstformulesform::SaveList(bool ask) {
    std::string name = formula::FormulaListFileName;
    if (ask || name.empty()) {
        tfiledialog d(tfiledialog::Save, "txt");
        d.SetFilterText("ASCII bestanden|*.txt|alle bestanden|*.*");
        d.FileName = name;
        if (!d.Execute(this)) return false;
        name = d.FileName;
    }
    std::string message;
    if (!formula::WriteFormulaList(name, Lines(), message)) {
        common::ShowMessageBox(message, "", common::mtError, common::mbOK);
        return false;
    }
    formula::FormulaListFileName = name;
    return true;
}

void Tlijstformulesform::PrintList(bool choose) {
    // The shared output dialog is used when it exists; otherwise a temporary one is made, which
    // own frees on return.
    std::unique_ptr<Tprintselform> own;
    Tprintselform* out = printselform;
    if (!out) {
        own = std::make_unique<Tprintselform>(this);
        out = own.get();
    }
    const int32_t remembered = OutputTarget;
    if (choose) {
        // A cancelled dialog returns before the output memo is touched.
        if (out->exec() != QDialog::Accepted) return;
    } else {
        // Direct printing forces target 0, the same target for which the profile's permission is
        // tested below; other targets are not held back by it.
        OutputTarget = 0;
    }
    if (OutputTarget == 0 && !ActiveProfile().selbol_printen) {
        common::ShowMessageBox("Printing not allowed", "", common::mtWarning, common::mbOK);
    } else {
        out->Memo1->Clear();
        // Direct printing puts the window title above the lines; after the dialog only the lines
        // are added.
        if (!choose) out->Memo1->Add(LijstformulesS(windowTitle()));
        for (const std::string& line : Lines()) out->Memo1->Add(line);
        out->doit(true);
    }
    // The menu's printing leaves the target the user chose last as it was.
    if (!choose) OutputTarget = remembered;
}

// Designs a variable that serves only to compose a CREATEVAR line and is then freed; the data set
// gets its variable when the list is applied. A variable score of kind 2 with 2 decimals and
// description points gives score = CREATEVAR(2,2,'points').
void Tlijstformulesform::NewVariable() {
    auto v = tvariabele::Create();
    Tontwerpvarform d(this);
    d.SetDialogs(nullptr, nullptr);
    d.SetVariable(v.get());
    d.prepareform();
    const bool ok = d.exec() == QDialog::Accepted;
    d.SetVariable(nullptr);
    if (!ok) return;
    const std::string text = v->name + " = CREATEVAR(" + rtl::IntToStr(v->kind) + "," +
                             rtl::IntToStr(VariableDecimals(*v)) + ",'" + v->description + "')";
    // Through the clipboard, which keeps the text afterwards.
    QGuiApplication::clipboard()->setText(LijstformulesQ(text));
    Memo1->paste();
    Memo1->setFocus();
}

// Borrows the formula filter dialog to build a condition and inserts it as a DELETE line, so [Age]
// > 3 becomes DELETE([Age] > 3). No case is removed until the list is applied.
void Tlijstformulesform::DeleteRecords() {
    std::unique_ptr<Tselsplitsform> own;
    Tselsplitsform* d = selsplitsform;
    if (!d) {
        own = std::make_unique<Tselsplitsform>(this);
        d = own.get();
    }
    const QString caption = d->windowTitle();
    d->setWindowTitle(QStringLiteral("Delete records"));
    d->RemoveButton->hide();
    d->SetDataSet(dataset_);
    d->prepareform();
    if (d->exec() == QDialog::Accepted) zendtext("DELETE(" + d->Condition() + ")");
    // The dialog may be the shared one, so its button, caption and data set are put back or
    // cleared after acceptance and cancellation alike; otherwise its next user would find it set
    // up for deleting.
    d->RemoveButton->show();
    d->setWindowTitle(caption);
    d->SetDataSet(nullptr);
}

void Tlijstformulesform::done(int result) {
    // The overview is a separate window and would stay open without this; closing it also frees
    // it.
    if (overview_) overview_->close();
    QDialog::done(result);
}

}  // namespace stats
