/*
 * Runs the formula dialog: the editor's check event compiles what is typed, the grid edits the
 * parameters inside that formula, and OK validates it and stores the remaining settings in it. The
 * opener sets the public fields and calls prepare; the first showing then fills the controls
 * through FormActivate. savedparameters carries the parameter values across recompiles. The
 * dialog's own axes supply the names to compile with: while they are null no formula counts as
 * correct, and a successful OK releases them. If an axis has no name, a timer hides the dialog to
 * ask for it, and exec loops so that the opener still sees one modal call.
 */
#include "graphing/graph/ui/defform3.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>

#include "graphing/formula/funtab1.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/ui/graphdialoghooks.h"
#include "graphing/graph/ui/optiesform.h"
#include "graphing/graph/ui/parametergrid.h"
#include "platform/codec/codec.h"
#include "platform/canvas/screenpainter.h"

namespace graphing {

// The object is built at the first call and shared, so a hook set through this reference is the
// one the List button finds.
tgraphdialoghooks& GraphDialogHooks()
{
    static tgraphdialoghooks hooks;
    return hooks;
}

namespace {

QString Defform3Q(const std::string& s) { return codec::ToQString(s); }

// Draws the read-only left-hand side beside the editor, centred on the editor panel.
class tleftsidebox : public QWidget {
public:
    tleftsidebox(Tformule* side, QWidget* parent) : QWidget(parent), side_(side) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Painted just before it is read, so the height used for centring fits the current
        // contents. In a box 60 high, a picture of 24 is drawn at y 18.
        side_->PaintBitmap();
        const QImage& im = side_->Bitmap();
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(QPoint(0, (height() - im.height()) / 2), im);
    }

private:
    Tformule* side_;
};

// Names must match exactly, case included, and the first match wins. The result points into the
// list, so use it before the list changes.
const tparamentry* FindEntry(const tparamlist& list, const std::string& name)
{
    for (const auto& e : list)
        if (e.name == name)
            return &e;
    return nullptr;
}

tparamentry* FindEntry(tparamlist& list, const std::string& name)
{
    for (auto& e : list)
        if (e.name == name)
            return &e;
    return nullptr;
}

constexpr int DialogWidth = 560;
// The parameter panel runs from y 300 to 460 and needs this height; the buttons end at 290, so the
// smaller height still shows them.
constexpr int HeightWithPanel = 470;
constexpr int HeightWithoutPanel = 333;

}  // namespace

Tdefform3::Tdefform3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("defform3"));
    CreateControls();
    parameterpanel = true;
    allowequation = true;
    needequation = ActiveProfile().yverplicht;
    savedparameters.clear();
}

Tdefform3::~Tdefform3() = default;

// Positions are fixed pixels without a layout, so a longer text needs its width changed here.
void Tdefform3::CreateControls()
{
    setWindowTitle(QStringLiteral("New Formula"));
    resize(DialogWidth, HeightWithoutPanel);

    Label1 = new QLabel(QStringLiteral("Formula name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 12, 90, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(100, 10, 150, 24);

    Label2 = new QLabel(QStringLiteral("Formula"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 54, 60, 20);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(70, 40, 252, 60);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(pal);

    // This editor stays hidden and takes no keystrokes; PaintBox1 draws its bitmap instead.
    Formule2 = new Tformule(Panel1);
    Formule2->setObjectName(QStringLiteral("Formule2"));
    Formule2->hide();
    PaintBox1 = new tleftsidebox(Formule2, Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->hide();

    Formule1 = new Tformule(Panel1);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->Color = canvas::clWhite;
    Formule1->font.Name = "Arial";
    Formule1->font.Size = 12;
    Formule1->font.SetBold(true);
    Formule1->move(4, 4);

    CheckBox2 = new QCheckBox(QStringLiteral("Modify constant"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(70, 102, 200, 20);
    CheckBox2->hide();

    // The key pad under the editor, with the paste list of the document's formulas and the
    // special functions at the top.
    Keypad = new tformulakeypad(this, [this] { return Formule1; }, 38, 28, 4);
    Keypad->move(70, 126);
    // A key has either a text in its third field or a number in its fourth: "sin" carries its
    // text, "a/b" a null text and 1. The order sets the place: 28 entries in rows of seven fill
    // four rows, and the keys added singly stand beside them.
    static const tformulakey keys[] = {
        {"key7", "7", "7", 0, nullptr}, {"key8", "8", "8", 0, nullptr}, {"key9", "9", "9", 0, nullptr},
        {"plusbutton", "+", nullptr, 101, nullptr}, {"sinbutton", "sin", "sin", 0, nullptr},
        {"breukbutton", "a/b", nullptr, 1, nullptr}, {"machtbutton", "x\xCA\xB8", nullptr, 2, nullptr},
        {"key4", "4", "4", 0, nullptr}, {"key5", "5", "5", 0, nullptr}, {"key6", "6", "6", 0, nullptr},
        {"minbutton", "\xE2\x88\x92", nullptr, 102, nullptr}, {"cosbutton", "cos", "cos", 0, nullptr},
        {"wortelbutton", "\xE2\x88\x9A", nullptr, 4, nullptr}, {"nwortelbutton", "\xE2\x81\xBF\xE2\x88\x9A", nullptr, 3, nullptr},
        {"key1", "1", "1", 0, nullptr}, {"key2", "2", "2", 0, nullptr}, {"key3", "3", "3", 0, nullptr},
        {"maalbutton", "\xC3\x97", nullptr, 103, nullptr}, {"tanbutton", "tan", "tan", 0, nullptr},
        {"absbutton", "|x|", nullptr, 5, nullptr}, {"haakjesbutton", "( )", nullptr, 6, nullptr},
        {"key0", "0", "0", 0, nullptr}, {"kommabutton", ",", ",", 0, nullptr}, {"ebutton", "e", "e", 0, nullptr},
        {"deelbutton", "\xC3\xB7", nullptr, 106, nullptr}, {"lnbutton", "ln", "ln", 0, nullptr},
        {"logbutton", "log\xE2\x82\x90", nullptr, 11, nullptr}, {"kwadraatbutton", "x\xC2\xB2", nullptr, 12, nullptr},
    };
    Keypad->AddRows(keys, 7);
    Keypad->AddKey({"pibutton", "\xCF\x80", nullptr, 8, nullptr}, 7, 1);
    // The variable keys type the axes' names, which may change while the dialog is open.
    xbutton = Keypad->AddTextKey("xbutton", QStringLiteral("x"), [this] { return axes ? axes->xname : std::string("x"); },
                                 7, 0);
    // Timer1Timer replaces the axes and FormCloseQuery clears them, so the function reads the
    // member when it is called and falls back to y when there is none.
    ybutton = Keypad->AddTextKey("ybutton", QStringLiteral("y"), [this] { return axes ? axes->yname : std::string("y"); },
                                 7, 2);
    isbutton = Keypad->AddTextKey("isbutton", QStringLiteral("="), [] { return std::string("="); }, 7, 3);
    QPushButton* clear = Keypad->AddButton("clearbutton", QStringLiteral("C"), 8, 0);
    clear->setToolTip(QStringLiteral("Clear formula"));
    connect(clear, &QPushButton::clicked, this, &Tdefform3::ClearClick);
    ListBox1 = Keypad->AddTemplateList(QRect(330, 8, 150, 90), QRect(486, 8, 66, 26), "ListBox1", "Button2");
    Button2 = Keypad->pastebutton();

    const int by = 262;
    auto button = [this, by](QPushButton*& b, const char* name, const char* text, int x, int w) {
        b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, by, w, 28);
    };
    button(OKButton, "OKButton", "OK", 8, 80);
    button(CancelButton, "CancelButton", "Cancel", 94, 80);
    button(HelpButton, "HelpButton", "Help", 180, 70);
    button(BitBtn5, "BitBtn5", "Domain", 256, 80);
    button(parameterbutton, "parameterbutton", "Parameters", 342, 100);
    button(Button1, "Button1", "List", 448, 80);
    Button1->hide();
    OKButton->setDefault(true);
    // Being checkable, the button has already flipped when clicked arrives, so
    // parameterbuttonClick reads its state as the wanted one.
    parameterbutton->setCheckable(true);
    connect(OKButton, &QPushButton::clicked, this, &Tdefform3::OKClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, &Tdefform3::helpgeven);
    connect(BitBtn5, &QPushButton::clicked, this, &Tdefform3::BitBtn5Click);
    connect(parameterbutton, &QPushButton::clicked, this, &Tdefform3::parameterbuttonClick);
    connect(Button1, &QPushButton::clicked, this, &Tdefform3::Button1Click);

    const tparameterpanel panel =
        MakeParameterPanel(this, QRect(8, 300, DialogWidth - 16, 160), "Label3", QStringLiteral("Number of copies"), false);
    Panel2 = panel.panel;
    Panel2title = panel.title;
    RadioButton1 = panel.family;
    RadioButton2 = panel.sliding;
    Label3 = panel.spinlabel;
    SpinEdit1 = panel.spin;
    CheckBox1 = panel.colours;
    DrawGrid1 = panel.grid;
    // clicked comes from the user and not from setChecked, so FormActivate can set these buttons
    // freely and then has to call CheckBox3Click itself.
    connect(RadioButton1, &QRadioButton::clicked, this, &Tdefform3::CheckBox3Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &Tdefform3::CheckBox3Click);
    // The pointers lead into the editor's own formula, so a value typed in the grid lands there
    // directly. They go stale when the formula is replaced, which is why the list is gathered anew
    // at each call.
    DrawGrid1->parameters = [this] {
        std::vector<tgridparam> list;
        if (Formule1->Functie().params)
            for (auto& e : *Formule1->Functie().params)
                list.push_back({e.name, &e.param});
        return list;
    };

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    // The timer repeats, so Timer1Timer has to stop it before it does anything else.
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &Tdefform3::Timer1Timer);
    // The check event reads the controls above, so it comes last.
    Formule1->Oncorrect = [this](Tformule& e) { Formule1correct(e); };
}

int Tdefform3::ParameterCount()
{
    const auto& p = Formule1->Functie().params;
    return p ? int(p->size()) : 0;
}

// The tall window needs both allowparameters and parameterpanel. parameterbuttonClick calls this
// again after changing them; setChecked emits no clicked, so that does not recurse.
void Tdefform3::prepare()
{
    Panel2->setVisible(allowparameters);
    const bool open = allowparameters && parameterpanel;
    resize(DialogWidth, open ? HeightWithPanel : HeightWithoutPanel);
    parameterbutton->setChecked(open);
    Formule1->kanchange = true;
}

// For an axis named y, yis 0 gives "y = ", 1 gives "  = y" and other values give nothing. Without
// axes the name is empty.
std::string Tdefform3::FormulaPrefix() const
{
    const std::string y = axes ? axes->yname : std::string();
    switch (ActiveProfile().yis) {
    case 0: return y + " = ";
    case 1: return "  = " + y;
    default: return {};
    }
}

void Tdefform3::ResetCaret()
{
    teditnode* root = Formule1->EditTree();
    if (!root)
        return;
    root->ResetCaretAndSelection();
    // With yis 1 the name stands behind the equals sign and the expression is typed in front of
    // it, so the caret belongs at the start.
    root->caretatstart = ActiveProfile().yis == 1;
    Formule1->update();
}

// Puts the prefix back after clearing, so that the user types just the other side. With noprefix
// or an empty prefix the editor is left as the command made it.
void Tdefform3::ClearClick()
{
    Formule1->ApplyFormulaCommand(10);
    if (!noprefix) {
        const std::string prefix = FormulaPrefix();
        if (!prefix.empty())
            Formule1->SetFunctie(CreateFunctieFromText(prefix, Formule1));
    }
    ResetCaret();
    Formule1->setFocus();
}

void Tdefform3::FormActivate()
{
    // Set at once, so that showing the dialog again after the names were asked does not reload the
    // controls over the user's work.
    activated_ = true;
    setWindowTitle(!caption.isEmpty() ? caption : isnew ? QStringLiteral("New Formula") : QStringLiteral("Edit formula"));
    tfunctie& f = Formule1->Functie();
    // Must precede prepareformulier, which leaves the formula of this name out of the paste list.
    // FormCloseQuery uses it too, to let a formula keep its own name.
    oldname = isnew ? std::string() : f.name;
    prepareformulier();
    // Timer1Timer lifts the dialog by 35 while it asks for the names. Starting no higher than 35
    // keeps that position on the screen: y 10 becomes 35, then 0.
    if (Panel2->isVisibleTo(this) && y() < 35)
        move(x(), 35);
    ResetCaret();
    // The box means different colours and the field one colour, hence the negation here and in
    // FormCloseQuery.
    CheckBox1->setChecked(!f.onecolour);
    if (axes)
        xbutton->setText(Defform3Q(axes->xname));
    savedparameters.clear();
    SpinEdit1->setValue(f.familysize);
    // A formula without parameters and not in slider mode touches neither button, so the panel's
    // initial choice stands.
    if (f.slidermode)
        RadioButton2->setChecked(true);
    else if (ParameterCount() > 0)
        RadioButton1->setChecked(true);
    DrawGrid1->SetRows(ParameterCount());
    if (f.params)
        savedparameters = *f.params;
    CheckBox3Click();
    Formule1->update();
    // The names are asked in a second modal dialog, so that waits for the timer until this showing
    // has been handled.
    Timer1->setInterval(10);
    if (!axes || axes->xname.empty() || axes->yname.empty())
        Timer1->start();
}

// Runs at activation and again once the axes are named, so it clears the list and sets the key
// texts afresh.
void Tdefform3::prepareformulier()
{
    const tinstelobject& profile = ActiveProfile();
    if (axes) {
        CheckBox1->setChecked(!Formule1->Functie().onecolour);
        ListBox1->clear();
        xbutton->setText(Defform3Q(axes->xname));
        bool shown = false;
        // isHidden tells whether the name field itself was hidden; isVisible would also be false
        // while the dialog is not on the screen.
        if (profile.eigenformules && !Edit1->isHidden() && document)
            for (const auto& item : document->items) {
                // Formulas without parameters and those with sliders are offered; one with family
                // parameters is passed over.
                const tfunctie* f = item.formula.get();
                if (!f || !(!f->params || f->params->empty() || f->slidermode))
                    continue;
                // Set before the own name is skipped, so the list also appears, empty, when the
                // edited formula is the sole candidate.
                shown = true;
                if (f->name == oldname)
                    continue;
                // A name of 20 characters just fits with its brackets (2 + 20 + 1 = 23). From 21
                // on the closing bracket is cut off, and at most 21 characters of the name remain.
                std::string entry = " [" + f->name.substr(0, 22) + "]";
                ListBox1->addItem(Defform3Q(entry.substr(0, 23)));
            }
        if (profile.specialefuncties) {
            shown = true;
            TNameTable& table = NameTable();
            for (int i = 0; i < table.Count(); ++i) {
                const TFunDesc& d = table.Entry(i);
                if (d.templatetext.empty())
                    continue;
                tformulakeypad::AddTemplateEntry(ListBox1, d);
            }
        }
        if (listmode) {
            ListBox1->hide();
            // Hiding the name field also switches off the name checks and the storing of a name in
            // FormCloseQuery.
            Edit1->hide();
            Label1->hide();
            bool offer = false;
            if (calculusSourceDocument)
                for (const auto& item : calculusSourceDocument->items)
                    if (const tfunctie* f = item.formula.get())
                        if (!f->params || f->params->empty() || (f->slidermode && !f->IsTable()))
                            offer = true;
            Button1->setVisible(offer);
            // Without an installed chooser the button can be seen but not pressed.
            Button1->setEnabled(bool(GraphDialogHooks().listchooser));
            // Overrides what was gathered above: list mode has no paste list.
            shown = false;
        }
        Button2->setVisible(shown);
        ListBox1->setVisible(shown);
        if (shown && ListBox1->count() > 0)
            ListBox1->setCurrentRow(0);
        ybutton->setText(Defform3Q(axes->yname));
        // With yis 2 the formula gets no prefix, so the user needs keys for the y name and the
        // equals sign.
        ybutton->setVisible(profile.yis == 2);
        isbutton->setVisible(profile.yis == 2);
        Label1->setVisible(!Edit1->isHidden());
        if (profile.parameter == 0) {
            parameterbutton->hide();
            parameterbutton->setChecked(false);
        }
    }
    // Comes last because it overrules the visibility chosen above, and it also holds when there
    // are no axes.
    if (!profile.left_to_right) {
        ListBox1->hide();
        Button2->hide();
    }
    BitBtn5->setEnabled(document != nullptr);
}

// Values are saved before CompileFunctie and copied back after it, since compiling may rebuild the
// parameters. An entry stays when its parameter leaves the formula, so a value of 3 for a is found
// again when a returns.
void Tdefform3::Formule1correct(Tformule& editor)
{
    tfunctie& f = editor.Functie();
    // Remember what was typed for each parameter, so that recompiling keeps it.
    if (f.params)
        for (const auto& e : *f.params) {
            if (tparamentry* saved = FindEntry(savedparameters, e.name)) {
                saved->param = e.param;
                continue;
            }
            tparamentry added{e.name, e.param};
            // A parameter not met before takes its value from extraparameters if the opener gave
            // them, otherwise from the document. With extraparameters set the document is not
            // asked, even for a name missing there; a name found nowhere keeps its own value.
            if (extraparameters) {
                if (const tparamentry* offered = FindEntry(*extraparameters, e.name))
                    added.param = offered->param;
            } else if (document) {
                if (auto found = FindParameter(*document, e.name))
                    added.param = *found;
            }
            savedparameters.push_back(added);
        }
    // Without axes there are no variable names to compile with, so the formula is marked incorrect
    // and left as it is.
    if (!axes) {
        editor.correct = false;
        DrawGrid1->setEnabled(false);
        return;
    }
    const bool ok = CompileFunctie(f, axes->xname, axes->equationname, allowempty, allowequation, needequation,
                                   allowparameters, axes->yname, axes->extraname);
    if (ok) {
        if (allowparameters && f.params)
            for (auto& e : *f.params)
                if (const tparamentry* saved = FindEntry(savedparameters, e.name))
                    e.param = saved->param;
        DrawGrid1->setEnabled(allowparameters && ParameterCount() > 0);
        DrawGrid1->SetRows(ParameterCount());
        DrawGrid1->Invalidate();
        editor.correct = true;
    } else {
        // savedparameters is kept, so the values return at the next successful compile.
        editor.correct = false;
        DrawGrid1->setEnabled(false);
        DrawGrid1->Invalidate();
    }
}

void Tdefform3::CheckBox3Click()
{
    ShowParameterMode({Panel2, Panel2title, RadioButton1, RadioButton2, Label3, SpinEdit1, CheckBox1, DrawGrid1});
    // In sliding mode the step after this ends in prepare, which resizes the window. updatepanel
    // comes first because it may uncheck the button that parameterbuttonClick reads.
    updatepanel();
    if (RadioButton2->isChecked())
        parameterbuttonClick();
}

void Tdefform3::updatepanel()
{
    if (!allowparameters) {
        DrawGrid1->setEnabled(false);
        parameterbutton->setChecked(false);
        return;
    }
    // The number of copies belongs to family mode, yet FormCloseQuery stores it in either mode.
    SpinEdit1->setEnabled(RadioButton1->isChecked());
    DrawGrid1->setEnabled(ParameterCount() > 0 && Formule1->correct);
}

void Tdefform3::parameterbuttonClick()
{
    const bool down = parameterbutton->isChecked();
    allowparameters = down;
    parameterpanel = down;
    if (down) {
        // Leaves a third of the free height above the dialog: on a screen 1080 high, (1080 - 470)
        // / 3 = 203.
        const int open = HeightWithPanel;
        if (QScreen* s = screen())
            move(x(), (s->geometry().height() - open) / 3);
    }
    prepare();
    // Painting runs the check event, so the formula is compiled again under the changed
    // allowparameters.
    Formule1->PaintBitmap();
    Formule1->update();
}

void Tdefform3::Button2Click() { Keypad->Paste(); }

void Tdefform3::Button1Click()
{
    if (!GraphDialogHooks().listchooser)
        return;
    // The chooser gets a temporary document of copies, so the source formulas stay untouched.
    // Tables and formulas with parameters are left out.
    auto reduced = std::make_unique<tfunctielijst>();
    if (calculusSourceDocument) {
        if (calculusSourceDocument->axes)
            reduced->axes = CopyAxes(*calculusSourceDocument->axes);
        for (const auto& item : calculusSourceDocument->items)
            if (const tfunctie* f = item.formula.get())
                if ((!f->params || f->params->empty()) && !f->IsTable())
                    reduced->Add(CopyFunctie(*f));
    }
    if (reduced->Count() == 0) {
        ShowMessageKind("No functions available", 2, common::mbOK);
        return;
    }
    if (auto chosen = GraphDialogHooks().listchooser(this, *reduced)) {
        // Must happen before the move, after which chosen is empty. An empty choice leaves the
        // editor unchanged.
        chosen->edittree->ResetCaretAndSelection();
        Formule1->SetFunctie(std::move(chosen));
    }
}

void Tdefform3::BitBtn5Click()
{
    if (!document)
        return;
    // The domain dialog works on a copy, so Cancel leaves the editor's formula alone. It borrows
    // the pointer, so the copy is handed over after exec has returned.
    auto copy = CopyFunctie(Formule1->Functie());
    Toptiekortform d(this);
    d.formula = copy.get();
    if (document->axes)
        d.axes = CopyAxes(*document->axes);
    if (d.exec() == QDialog::Accepted)
        Formule1->SetFunctie(std::move(copy));
}

void Tdefform3::helpgeven() { ShowHelpTopic(HelpContext); }

void Tdefform3::Timer1Timer()
{
    Timer1->stop();
    if (!axes)
        return;
    const bool panel = Panel2->isVisibleTo(this);
    // Hiding a dialog ends its modal loop; exec() opens it again once the names are given.
    hide();
    if (panel)
        move(x(), y() - 35);
    // Curve mode is off, so an axis may be named t here.
    auto named = AxisNamesOnCopy(*axes, false, this);
    if (panel)
        move(x(), y() + 35);
    if (named) {
        axes = CopyAxes(*named);
        if (document && document->axes)
            CopyAxisNames(*document->axes, *axes);
        prepareformulier();
        // The formula starts again from the prefix with the new names; with x and y under yis 0 it
        // reads "y = ".
        Formule1->SetFunctie(CreateFunctieFromText(FormulaPrefix(), Formule1));
        ResetCaret();
    } else if (axes->xname.empty()) {
        // Cancel without an x name gives up the whole dialog, and clearing the flag lets exec end.
        // If just the y name is missing, the dialog comes back.
        reopen_ = false;
        reject();
        return;
    }
    // Under exec the flag is enough: its loop opens the dialog again once this slot has returned.
    // A dialog shown without exec has no such loop and is shown here.
    if (inexec_)
        reopen_ = true;
    else
        show();
}

// The flag is cleared before each round, so an ordinary close ends the loop, and the opener gets
// the result of the last round, not the Rejected caused by hiding.
int Tdefform3::exec()
{
    inexec_ = true;
    int result = QDialog::Rejected;
    do {
        reopen_ = false;
        result = QDialog::exec();
    } while (reopen_);
    inexec_ = false;
    return result;
}

// Checks the name, the formula and the slider ranges in that order; the first failure warns and
// keeps the dialog open. Apart from the colour setting, the formula's fields are written after all
// checks have passed.
bool Tdefform3::FormCloseQuery()
{
    auto warn = [](const std::string& text) { ShowMessageKind(text, 0, common::mbOK); };
    // The check event runs at every repaint; run it once more so that the last keystroke counts.
    Formule1->PaintBitmap();
    tfunctie& f = Formule1->Functie();
    const std::string name = codec::FromQString(Edit1->text());
    if (!Edit1->isHidden()) {
        // Spaces are removed for the emptiness test alone: a name of spaces is refused, while "f
        // 1" is compared and stored as typed.
        std::string bare = rtl::AnsiUpperCase(name);
        bare.erase(std::remove(bare.begin(), bare.end(), ' '), bare.end());
        if (bare.empty()) {
            warn("No formula name");
            return false;
        }
        // Case is ignored, so changing f to F counts as keeping the name and skips the search.
        const std::string upper = rtl::AnsiUpperCase(name);
        if (upper != rtl::AnsiUpperCase(oldname) && document)
            for (const auto& item : document->items)
                if (item.formula && rtl::AnsiUpperCase(item.formula->name) == upper) {
                    warn("Name " + name + " name is in use. Choose another name");
                    return false;
                }
    }
    // When the colour box is not on show, the formula gets one colour.
    f.onecolour = CheckBox1->isVisibleTo(this) ? !CheckBox1->isChecked() : true;
    if (!(f.compiledok || (allowempty && Formule1->IsEmpty()))) {
        warn("Not a correct formula");
        Formule1->setFocus();
        return false;
    }
    // A slider needs a minimum below its maximum, so 2 to 2 is refused. Family parameters are not
    // tested.
    const bool sliding = RadioButton2->isChecked();
    if (sliding && f.params)
        for (const auto& e : *f.params)
            if (!(e.param.minimum < e.param.maximum)) {
                warn("Parameter \"" + e.name + "\" wrong starting values");
                return false;
            }
    f.slidermode = sliding;
    if (!Edit1->isHidden())
        f.SetName(name);
    // Mode and name are stored first, so this last compile sees the formula as it will be handed
    // over.
    if (axes)
        CompileForAxes(f, *axes, needequation);
    // A slider value outside its range moves to the nearer end: with 0 to 5, 7 becomes 5.
    if (f.params)
        for (auto& e : *f.params) {
            if (e.param.slidervalue < e.param.minimum)
                e.param.slidervalue = e.param.minimum;
            else if (e.param.slidervalue > e.param.maximum)
                e.param.slidervalue = e.param.maximum;
        }
    f.familysize = SpinEdit1->value();
    // From here on the check event returns before compiling, so a late repaint does not recompile
    // the formula the opener is about to copy.
    axes.reset();
    return true;
}

// Activation happens once, but the editor gets the focus at each showing, also after the names
// were asked.
void Tdefform3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!activated_)
        FormActivate();
    Formule1->setFocus();
}

void Tdefform3::OKClick()
{
    if (FormCloseQuery())
        accept();
}

}  // namespace graphing
