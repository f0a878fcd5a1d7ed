/*
 * Lets the user edit, solve, save and print a linear programme. While the window is open the
 * controls hold the working text: vullp fills them from currentLpModel and haalinhoud writes them
 * back before a save and when the explanation window is freed. Solving bypasses the model and
 * translates the control texts directly; translation_, solution_ and reportLines_ then feed the
 * results window and the drawing. New and Open first settle unsaved changes, then close the
 * explanation window, and only then replace the model, because closing that window writes into
 * whichever model is current.
 */
#include "graphing/modules/lp/ui/lpform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/rtfform.h"
#include "common/frame/toolbarbutton.h"
#include "common/messages/messages.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/lp/lpdocument.h"
#include "graphing/modules/lp/lpreport.h"
#include "graphing/modules/lp/ui/lpshowform.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"

namespace graphing::lp {

namespace {

const char* const LpCaption = "Linear Programming";

QFont Arial16()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(16);
    return f;
}

// Needs a current model. The constructor provides one and the destructor removes it, which is why
// ExplanationFreed tests the pointer before calling this.
t_lp& Model() { return *currentLpModel; }

// A commentary item holds line breaks; the explanation window shows one line per paragraph.
std::vector<std::string> CommentaryLines(const std::vector<std::string>& items)
{
    std::vector<std::string> lines;
    for (const std::string& item : items) {
        size_t start = 0;
        // The line is added before the test for the end, so an empty item still yields one empty
        // line, and a break at the end of an item yields a last empty line.
        while (true) {
            const size_t end = item.find_first_of("\r\n", start);
            lines.push_back(item.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            // CR followed by LF counts as one break. In "a\r\nb" the break is at 1 and the next
            // line starts at 3; a lone CR or LF moves the start by one.
            start = end + ((item[end] == '\r' && end + 1 < item.size() && item[end + 1] == '\n') ? 2 : 1);
        }
    }
    return lines;
}

}  // namespace

// Builds the controls first, connects them next and loads the model last, so vullp finds every
// control in place.
Tstatlpform::Tstatlpform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("Tstatlpform"));
    // The conditions and the commentary are both printed through this function. It is looked up at
    // each print, so a replacement set later also applies to an explanation window that is already
    // open.
    printdocument = [](const richtext::Document& doc, const std::string& title) {
        richtext::ui::PrintDocumentJob(doc, title);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* menubar = new QMenuBar(this);
    layout->setMenuBar(menubar);
    Bestand1 = menubar->addMenu(QStringLiteral("&File"));
    auto action = [this](QMenu* m, const char* name, const char* text) {
        QAction* a = m->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    Nieuw2 = action(Bestand1, "Nieuw2", "New");
    openen1 = action(Bestand1, "openen1", "Open");
    Opslaan1 = action(Bestand1, "Opslaan1", "Save");
    opslaanAls1 = action(Bestand1, "opslaanAls1", "save As");
    Print1 = action(Bestand1, "Print1", "Print");
    Bestand1->addSeparator();
    Hoofdmenu1 = action(Bestand1, "Hoofdmenu1", "&Close");
    Oplossen1 = menubar->addMenu(QStringLiteral("Solve"));
    Start1 = action(Oplossen1, "Start1", "Run");

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    // A layout made with the widget as parent installs itself, so bar->layout() is valid from here
    // on. The cast that adds the stretch below relies on it being a QHBoxLayout.
    new QHBoxLayout(bar);
    bar->layout()->setContentsMargins(2, 2, 2, 2);
    NewButton = common::AddToolBarButton(bar, "NewButton", "New", "New");
    OpenButton = common::AddToolBarButton(bar, "OpenButton", "Open", "Open");
    SaveButton = common::AddToolBarButton(bar, "SaveButton", "Save", "Save");
    BitBtn12 = common::AddToolBarButton(bar, "BitBtn12", "Print", "Printer");
    Startbutton = common::AddToolBarButton(bar, "Startbutton", "Solve", "Run");
    SpeedButton1 = common::AddToolBarButton(bar, "SpeedButton1", "Commentary", "Info file");
    // The checked state stands for the explanation window being shown; the two callbacks at the
    // end of its life or visibility switch it off again.
    SpeedButton1->setCheckable(true);
    EditorButton = makeeditorbutton(bar, QStringLiteral("EditorButton"));
    bar->layout()->addWidget(EditorButton);
    BitBtn5 = common::AddToolBarButton(bar, "BitBtn5", "Help", "Help");
    SpeedButton11 = common::AddToolBarButton(bar, "SpeedButton11", "Close", "Main menu");
    static_cast<QHBoxLayout*>(bar->layout())->addStretch(1);
    layout->addWidget(bar);

    GroupBox1 = new QGroupBox(QStringLiteral("Objective function"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* objective = new QHBoxLayout(GroupBox1);
    // Radio buttons with the same parent exclude each other, so reading RadioButton1 alone is
    // enough to know the direction.
    RadioButton1 = new QRadioButton(QStringLiteral("Minimum"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Maximum"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(Arial16());
    objective->addWidget(RadioButton1);
    objective->addWidget(RadioButton2);
    objective->addWidget(Edit1, 1);
    layout->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Conditions"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* conditions = new QVBoxLayout(GroupBox2);
    RichEdit1 = new richtext::ui::Editor(GroupBox2);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->document()->setDefaultFont(Arial16());
    conditions->addWidget(RichEdit1);
    layout->addWidget(GroupBox2, 1);

    OpenDialog1.SetFilterText("LP files|*.lp");
    SaveDialog1.SetFilterText("LP files|*.lp");

    connect(NewButton, &QToolButton::clicked, this, [this] { Nieuw2Click(); });
    connect(Nieuw2, &QAction::triggered, this, [this] { Nieuw2Click(); });
    connect(OpenButton, &QToolButton::clicked, this, [this] { openen1Click(); });
    connect(openen1, &QAction::triggered, this, [this] { openen1Click(); });
    connect(SaveButton, &QToolButton::clicked, this, [this] { Opslaan1Click(); });
    connect(Opslaan1, &QAction::triggered, this, [this] { Opslaan1Click(); });
    connect(opslaanAls1, &QAction::triggered, this, [this] { opslaanAls1Click(); });
    connect(BitBtn12, &QToolButton::clicked, this, [this] { BitBtn12Click(); });
    connect(Print1, &QAction::triggered, this, [this] { BitBtn12Click(); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(Start1, &QAction::triggered, this, [this] { StartbuttonClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn5, &QToolButton::clicked, this, [this] { BitBtn5Click(); });
    connect(SpeedButton11, &QToolButton::clicked, this, &QDialog::close);
    // The model is edited in these controls; vullp filling them marks nothing.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { SetDocumentChanged(); });
    // textChanged also fires when the program sets the text, so filling_ has to mask it. The
    // textEdited signal of Edit1 and clicked of the radio buttons fire only on user action and
    // need no such guard.
    connect(RichEdit1, &QTextEdit::textChanged, this, [this] {
        if (!filling_) SetDocumentChanged();
    });
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::clicked, this, [this] { SetDocumentChanged(); });
    connect(Hoofdmenu1, &QAction::triggered, this, &QDialog::close);
    // Printing is offered, from the model, the results and the explanation, only where allowed.
    BitBtn12->setVisible(ActiveProfile().printen);
    Print1->setVisible(ActiveProfile().printen);

    // FormCreate: the example when no model is current; the caption names no file yet.
    if (!currentLpModel)
        currentLpModel = BuiltInLpExample();
    vullp();
    // Replaces the caption that vullp has just set from the model.
    setWindowTitle(QString::fromLatin1(LpCaption));
    resize(800, 600);
}

// Closing the explanation window in the destructor body matters: ExplanationFreed still needs the
// controls, the members and the current model, so the model is released only afterwards.
Tstatlpform::~Tstatlpform()
{
    // The explanation window copies its text back first; the next opening starts with the
    // example.
    CloseExplanation();
    currentLpModel.reset();
}

// Every file dialog of this window goes through here, so showeditor follows verdwijneditor after a
// cancelled dialog as well as an accepted one.
bool Tstatlpform::RunFileDialog(widgets::tfiledialog& dialog)
{
    verdwijneditor();
    const bool ok = dialog.Execute(this);
    showeditor();
    return ok;
}

void Tstatlpform::prepareform() { prepareeditorbuttons(EditorButton); }

// The counterpart of haalinhoud: it discards what the controls held, so callers must first have
// saved or asked. Afterwards the document counts as unchanged.
void Tstatlpform::vullp()
{
    const t_lp& m = Model();
    // Stays set while the texts are replaced; otherwise loading the conditions would mark the
    // document as changed.
    filling_ = true;
    RadioButton1->setChecked(m.minimise);
    RadioButton2->setChecked(!m.minimise);
    Edit1->setText(codec::ToQString(m.objective));
    RichEdit1->setPlainText(common::LinesPlainText(m.conditions));
    filling_ = false;
    SetDocumentChanged(false);
    setWindowTitle(geefcaption());
}

// Saving and solving both read the conditions through this method, so they split the text into the
// same lines.
std::vector<std::string> Tstatlpform::ConditionLines() const
{
    return common::PlainTextLines(RichEdit1->toPlainText());
}

// Copies the controls into the current model and leaves the changed mark alone; the save methods
// clear it once the file is written.
void Tstatlpform::haalinhoud()
{
    t_lp& m = Model();
    m.objective = codec::FromQString(Edit1->text());
    m.conditions = ConditionLines();
    // The file keeps the direction, so a saved model reopens as it was solved.
    m.minimise = RadioButton1->isChecked();
    // Without an explanation window the commentary already in the model is the valid one and must
    // stay.
    if (explanation_)
        m.commentary = explanation_->Lines();
}

QString Tstatlpform::geefcaption() const
{
    return CaptionWithFile(LpCaption, Model().fileName);
}

void Tstatlpform::Nieuw2Click()
{
    if (!AskSaveDocument())
        return;
    // Must come before the new model is made: the closing window writes its commentary and the
    // control texts into the current model, which would otherwise be the new one.
    CloseExplanation();
    currentLpModel = t_lp::Create();
    vullp();
}

void Tstatlpform::openen1Click()
{
    if (!AskSaveDocument())
        return;
    OpenDialog1.InitialDir = dataFolder;
    if (!RunFileDialog(OpenDialog1))
        return;
    // The file is read into a new model; a refused one leaves the current model as it was.
    std::unique_ptr<t_lp> m = t_lp::CreateFromFile(OpenDialog1.FileName);
    if (!m)
        return;
    // Comes after the file has been read, so a refused file leaves the explanation window open
    // too.
    CloseExplanation();
    currentLpModel = std::move(m);
    vullp();
}

void Tstatlpform::Opslaan1Click() { SaveDocument(); }

// Returns true only when the file has been written. After a cancelled dialog or a failed write the
// document keeps its changed mark.
bool Tstatlpform::SaveDocument()
{
    if (Model().NeedsSaveName())
        return SaveModelAs();
    // The model may still hold the texts from the last load or save, so the controls are collected
    // just before writing.
    haalinhoud();
    std::string error;
    if (!Model().SaveToFile(Model().path, error)) {
        ShowMessageKind(error, common::mtError, common::mbOK);
        return false;
    }
    SetDocumentChanged(false);
    return true;
}

void Tstatlpform::opslaanAls1Click() { SaveModelAs(); }

bool Tstatlpform::SaveModelAs()
{
    SaveDialog1.InitialDir = dataFolder;
    SaveDialog1.FileName = Model().path;
    if (!RunFileDialog(SaveDialog1))
        return false;
    // Runs only after the dialog is accepted; cancelling leaves the model untouched.
    haalinhoud();
    std::string error;
    if (!Model().SaveToFile(SaveDialog1.FileName, error)) {
        ShowMessageKind(error, common::mtError, common::mbOK);
        return false;
    }
    SetDocumentChanged(false);
    // Save keeps the same file and needs no new caption, but here the file may be another one.
    setWindowTitle(geefcaption());
    return true;
}

// Prints the editor's own document with a temporary first paragraph, such as "Minimum" followed by
// the objective, and removes that paragraph afterwards.
void Tstatlpform::BitBtn12Click()
{
    // The direction and the objective head the printed conditions, then leave the field; the
    // model is not edited by that.
    filling_ = true;
    const QString head = (RadioButton1->isChecked() ? RadioButton1->text() : RadioButton2->text()) + " " + Edit1->text();
    QTextCursor c(RichEdit1->document());
    c.movePosition(QTextCursor::Start);
    c.insertText(head);
    // Gives the heading a paragraph of its own, so removing the first paragraph later leaves the
    // first condition intact.
    c.insertBlock();
    // A failed print is reported here instead of leaving the method, so the heading is still
    // removed and filling_ is reset.
    try {
        printdocument(*RichEdit1->Doc(), Model().path);
    } catch (const std::exception& e) {
        ShowMessageKind(common::ErrorText(e), common::mtError, common::mbOK);
    }
    QTextCursor r(RichEdit1->document());
    r.movePosition(QTextCursor::Start);
    // Selects from the start of the document to the start of the second paragraph, which is the
    // heading with its paragraph break.
    r.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    r.removeSelectedText();
    filling_ = false;
}

// Solves what is in the controls now, saved or not, and does not change the model.
void Tstatlpform::StartbuttonClick()
{
    // A refused text ends here, so solution_, reportLines_ and graphicEnabled_ keep the values of
    // the previous run.
    if (!vertaalmodel(codec::FromQString(Edit1->text()), ConditionLines(), RadioButton1->isChecked(), translation_))
        return;
    solution_ = SolveTranslation(translation_);
    if (solution_.solved) {
        // The drawing has one axis for each variable, so it exists only for exactly two.
        graphicEnabled_ = translation_.VariableCount() == 2;
        maakoplossing(translation_, solution_, reportLines_);
        sendtortf();
    } else {
        // Both failures switch the drawing off; the message tells an unbounded objective from
        // conditions that cannot all hold.
        graphicEnabled_ = false;
        ShowMessageKind(solution_.infinite ? "No solution.\rInfinite" : "No solution.", common::mtWarning, common::mbOK);
    }
}

// Makes a new results window for each solve and returns only when the user has closed it.
void Tstatlpform::sendtortf()
{
    common::trtfformhooks hooks;
    hooks.showhelp = [](int context) { ShowHelpTopic(context); };
    hooks.datafolder = dataFolder;
    hooks.printtitle = "Curvello-Grafiek:  Lineair programmeren";
    auto* w = new common::Trtfform(this, hooks);
    // A QPointer, so it becomes null when the window is deleted below, and SpeedButton2Click can
    // tell whether the window exists.
    results_ = w;
    w->setWindowTitle(QStringLiteral("Results"));
    w->SetHelpContext(LinearProgrammingHelpContext);
    w->SpeedButton1->setVisible(false);  // no word processor here
    w->BitBtn4->setText(QStringLiteral("Printer"));
    w->BitBtn4->setToolTip(QStringLiteral("Printer"));
    w->BitBtn4->setVisible(ActiveProfile().printen);
    w->SaveDialog1.DefaultExt = "RTF";
    w->RichEdit1->document()->setDefaultFont(Arial16());
    auto* graphic = new QToolButton(w->ToolBar1);
    graphic->setObjectName(QStringLiteral("SpeedButton2"));
    graphic->setText(QStringLiteral("Show grafic solution"));
    graphic->setToolTip(QStringLiteral("Show grafic solution"));
    graphic->setAutoRaise(true);
    // The window is modal and made anew for each solve, so the state set here holds as long as it
    // is shown.
    graphic->setEnabled(graphicEnabled_);
    // Beside Printer, before the separator.
    auto* bar = static_cast<QHBoxLayout*>(w->ToolBar1->layout());
    bar->insertWidget(bar->indexOf(w->BitBtn4) + 1, graphic);
    connect(graphic, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    w->LoadRtf(JoinReport(reportLines_));
    verdwijneditor();
    w->exec();
    // The form is its parent and would otherwise keep every closed results window until it is
    // destroyed itself.
    delete w;
    showeditor();
}

void Tstatlpform::SpeedButton2Click()
{
    // The method is public and can be called without the button, so the greyed button alone does
    // not protect it. The drawing needs a solved model of two variables.
    if (!graphicEnabled_)
        return;
    // An open results window becomes the parent of the drawing; without one the form itself does.
    Tlpshowform w(results_ ? static_cast<QWidget*>(results_.data()) : this, MakeLpGraphic(translation_, solution_));
    w.exec();
}

void Tstatlpform::SpeedButton1Click()
{
    // Qt has already toggled the button when clicked arrives, so checked means that the window is
    // now wanted.
    if (SpeedButton1->isChecked()) {
        // A window that was only hidden still exists and is shown again with its text; a new one
        // starts from the commentary in the model.
        if (!explanation_) {
            common::texplanationsettings settings;
            settings.caption = SpeedButton1->text().toStdString();
            settings.clearText = settings.clearHint = "Erase";
            settings.printText = settings.printHint = "Printer";
            settings.fontName = "Arial";
            settings.fontSize = 16;
            // Without a print function the explanation's Printer stays greyed.
            if (ActiveProfile().printen) {
                settings.print = [this](const std::vector<std::string>& lines, const std::string& title) {
                    richtext::Document doc;
                    doc.setPlainText(common::LinesPlainText(lines));
                    try {
                        printdocument(doc, title);
                    } catch (const std::exception& e) {
                        ShowMessageKind(common::ErrorText(e), common::mtError, common::mbOK);
                    }
                };
            }
            settings.help = [] { ShowHelpTopic(LinearProgrammingHelpContext); };
            explanation_ =
                new common::Tlptoelichtingsform(this, this, settings, CommentaryLines(Model().commentary), Model().path);
            // The commentary is part of the model: typing or erasing it changes the document.
            connect(explanation_->RichViewEdit1, &QTextEdit::textChanged, this, [this] { SetDocumentChanged(); });
        }
        explanation_->ShowBesideOwner();
    } else {
        CloseExplanation();
    }
}

// setChecked emits toggled but not clicked, so this does not run SpeedButton1Click and the hidden
// window is kept.
void Tstatlpform::ExplanationHidden() { SpeedButton1->setChecked(false); }

// The pointer is cleared first so that haalinhoud does not ask the disappearing window for its
// lines; the lines passed in are stored after it instead.
void Tstatlpform::ExplanationFreed(const std::vector<std::string>& lines)
{
    // haalinhoud with the window's lines: the commentary and the control texts go into the model.
    explanation_ = nullptr;
    // With no model left there is nothing to write to, and Model() would dereference null.
    if (!currentLpModel)
        return;
    haalinhoud();
    Model().commentary = lines;
    SpeedButton1->setChecked(false);
}

// Deleting the window leads to ExplanationFreed, which brings its text into the model. Without a
// window this does nothing, so callers need not check.
void Tstatlpform::CloseExplanation()
{
    if (common::Tlptoelichtingsform* e = explanation_.data())
        delete e;
    explanation_ = nullptr;
}

void Tstatlpform::BitBtn5Click() { ShowHelpTopic(LinearProgrammingHelpContext); }

void startlp()
{
    auto* w = new Tstatlpform;
    // The editor buttons and the maximised state are set before the window is shown.
    w->prepareform();
    w->setWindowState(Qt::WindowMaximized);
    w->ShowModal();
}

}  // namespace graphing::lp
