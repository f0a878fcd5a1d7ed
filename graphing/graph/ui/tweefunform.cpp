/*
 * Builds and runs the dialog in which a parametric curve is typed as two formulas of t. When an
 * editor reports a check, CheckEditor saves the grid's values, compiles the formula and, with the
 * parameter button down, rebuilds the rows from both formulas. Rows refer to parameters inside the
 * formulas, while savedparameters carries start value, step and range across recompilations.
 * Callers go through prepareform or prepareformulier before showing; OK closes the dialog only
 * after FormCloseQuery has passed the formulas and both t limits.
 */
#include "graphing/graph/ui/tweefunform.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>

#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/ui/parametergrid.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

constexpr int DialogWidth = 560;
constexpr int HeightWithPanel = 580;
constexpr int HeightWithoutPanel = 460;

// Searches by exact name and returns a pointer into the list itself, so that callers can write
// through it; null means the name is not in the list.
tparamentry* FindSaved(tparamlist& list, const std::string& name)
{
    for (auto& e : list)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Start value, step and range: what the grid edits and what a parameter carries across
// recompilations; the slider value stays with the curve.
void TakeGridValues(tparam& target, const tparam& source)
{
    target.startvalue = source.startvalue;
    target.step = source.step;
    target.minimum = source.minimum;
    target.maximum = source.maximum;
}

// A null list and an empty one both count as no parameters, so callers need not tell them apart.
bool HasParams(const tfunctie& f) { return f.params && !f.params->empty(); }

}  // namespace

TtweefunForm::TtweefunForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tweefunform"));
    // taxes describes the axes for the final compilation in FormCloseQuery: the variable is t and
    // the other names are blank, whatever the document's own axes are called.
    taxes = DefaultAxes();
    taxes->xname = "t";
    taxes->yname.clear();
    taxes->equationname.clear();
    taxes->extraname.clear();
    CreateControls();
}

TtweefunForm::~TtweefunForm() = default;

void TtweefunForm::CreateControls()
{
    resize(DialogWidth, HeightWithoutPanel);
    auto panel = [this](QFrame*& p, const char* name, int y) {
        p = new QFrame(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setFrameShape(QFrame::StyledPanel);
        p->setGeometry(80, y, DialogWidth - 88, 56);
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, Qt::white);
        p->setPalette(pal);
    };
    panel(Panel1, "Panel1", 8);
    panel(Panel3, "Panel3", 160);
    auto editor = [this](Tformule*& e, const char* name, QFrame* p) {
        e = new Tformule(p);
        e->setObjectName(QString::fromLatin1(name));
        e->Color = canvas::clWhite;
        e->font.Name = "Arial";
        e->font.Size = 12;
        e->font.SetBold(true);
        e->kanchange = true;
        e->move(4, 4);
        // Centred on its label; right to left the formula keeps its right edge and grows leftwards.
        e->onchangemeasures = [p](Tformule& f) {
            // Example: a formula 20 high in the 56 high panel gets y = 18, and one taller than the
            // panel starts at 0 instead of above it. Right to left, a 100 wide formula in the 472
            // wide panel gets x = 472 - 15 - 100 = 357.
            const int y = std::max(0, (p->height() - f.height()) / 2);
            const int x = ActiveProfile().left_to_right ? 4 : std::max(0, p->width() - 15 - f.width());
            f.move(x, y);
        };
    };
    editor(Formule1, "Formule1", Panel1);
    editor(Formule2, "Formule2", Panel3);
    Panel1->installEventFilter(this);
    Panel3->installEventFilter(this);
    Formule1->SetFunctie(CreateFunctieFromText("", Formule1));
    Formule2->SetFunctie(CreateFunctieFromText("", Formule2));
    Label1 = new QLabel(QStringLiteral("x(t)="), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 28, 70, 20);
    Label2 = new QLabel(QStringLiteral("y(t)="), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 178, 70, 20);

    // Each keypad acts on its own editor only.
    static const tformulakey keys[] = {
        {"key7", "7", "7", 0, nullptr}, {"key8", "8", "8", 0, nullptr}, {"key9", "9", "9", 0, nullptr},
        {"key4", "4", "4", 0, nullptr}, {"key5", "5", "5", 0, nullptr}, {"key6", "6", "6", 0, nullptr},
        {"key1", "1", "1", 0, nullptr}, {"key2", "2", "2", 0, nullptr}, {"key3", "3", "3", 0, nullptr},
        {"key0", "0", "0", 0, nullptr}, {"puntbutton", ".", ".", 0, nullptr}, {"tbutton", "t", "t", 0, nullptr},
        {"sinbutton", "sin", "sin", 0, nullptr}, {"cosbutton", "cos", "cos", 0, nullptr},
        {"tanbutton", "tan", "tan", 0, nullptr}, {"pibutton", "\xCF\x80", nullptr, 8, nullptr},
        {"plusbutton", "+", nullptr, 101, nullptr}, {"minbutton", "\xE2\x88\x92", nullptr, 102, nullptr},
        {"maalbutton", "\xC3\x97", nullptr, 103, nullptr}, {"deelbutton", "\xC3\xB7", nullptr, 106, nullptr},
        {"breukbutton", "a/b", nullptr, 1, nullptr}, {"machtbutton", "x\xCA\xB8", nullptr, 2, nullptr},
        {"wortelbutton", "\xE2\x88\x9A", nullptr, 4, nullptr}, {"absbutton", "|x|", nullptr, 5, nullptr},
        {"haakjesbutton", "( )", nullptr, 6, nullptr}, {"kwadraatbutton", "x\xC2\xB2", nullptr, 12, nullptr},
        {"clearbutton", "C", nullptr, 10, "Clear formula"},
    };
    const int kw = 42, kh = 24, perrow = 10;
    for (int pad = 0; pad < 2; ++pad) {
        Tformule* target = pad == 0 ? Formule1 : Formule2;
        // target is captured by value: the lambda runs when a key is pressed, long after the loop
        // variable is gone.
        auto* keypad = new tformulakeypad(this, [target] { return target; }, kw, kh, 2, 4);
        keypad->setObjectName(pad == 0 ? QStringLiteral("Keypad1") : QStringLiteral("Keypad2"));
        keypad->move(80, pad == 0 ? 68 : 220);
        keypad->AddRows(keys, perrow);
    }

    GroupBox1 = new QGroupBox(QStringLiteral("t-axis"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 310, 320, 56);
    Label3 = new QLabel(QStringLiteral("from"), GroupBox1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(10, 24, 40, 20);
    Edit1 = new tnumberedit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(50, 22, 100, 24);
    Label4 = new QLabel(QStringLiteral("to"), GroupBox1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(170, 24, 30, 20);
    Edit2 = new tnumberedit(GroupBox1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(200, 22, 100, 24);
    Edit1->SetNumberEditText("-10");
    Edit2->SetNumberEditText("10");

    auto button = [this](QPushButton*& b, const char* name, const char* text, int x, int y, int w) {
        b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, 28);
    };
    button(OKButton, "OKButton", "OK", 8, 376, 80);
    button(CancelButton, "CancelButton", "Cancel", 94, 376, 80);
    button(HelpButton, "HelpButton", "Help", 180, 376, 70);
    button(parameterbutton, "parameterbutton", "Parameters", 344, 330, 110);
    parameterbutton->setCheckable(true);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TtweefunForm::OKClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, &TtweefunForm::helpgeven);
    connect(parameterbutton, &QPushButton::clicked, this, &TtweefunForm::parameterbuttonClick);

    const tparameterpanel params =
        MakeParameterPanel(this, QRect(8, 412, DialogWidth - 16, 160), "Label5", QStringLiteral("Number of graphs"), true);
    Panel2 = params.panel;
    Panel2title = params.title;
    RadioButton1 = params.family;
    RadioButton2 = params.sliding;
    Label5 = params.spinlabel;
    SpinEdit1 = params.spin;
    CheckBox1 = params.colours;
    DrawGrid1 = params.grid;
    connect(RadioButton1, &QRadioButton::clicked, this, &TtweefunForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TtweefunForm::RadioButton1Click);
    // The list is made afresh at each call, so it follows recompilations, and an entry whose Param
    // gives null is left out.
    DrawGrid1->parameters = [this] {
        std::vector<tgridparam> list;
        for (const auto& p : parameters)
            if (tparam* q = p.Param())
                list.push_back({p.name, q});
        return list;
    };

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TtweefunForm::Timer1Timer);
    // The check events read the controls above, so they come last.
    Formule1->Oncorrect = [this](Tformule& e) { formule1correct(e); };
    Formule2->Oncorrect = [this](Tformule& e) { formule2correct(e); };
}

void TtweefunForm::prepareform()
{
    setWindowTitle(isnew ? QStringLiteral("New parametric curve") : QStringLiteral("Edit parametric curve"));
    prepareformulier();
    // Asking for axis names is put off to the timer, so prepareform returns first and the names
    // dialog opens from the event loop with this form as its parent.
    if (!axes || axes->xname.empty() || axes->yname.empty())
        Timer1->start();
}

void TtweefunForm::prepareformulier()
{
    combineerparameters();
    // Without axes the labels fall back to x and y. Empty names in existing axes are shown as they
    // are, as "(t)=", until Timer1Timer has asked for them.
    const std::string xn = axes ? axes->xname : std::string("x");
    const std::string yn = axes ? axes->yname : std::string("y");
    Label1->setText(codec::ToQString(xn + "(t)="));
    Label2->setText(codec::ToQString(yn + "(t)="));
    Label1->adjustSize();
    Label2->adjustSize();
    Label1->move(Panel1->x() - 5 - Label1->width(), Panel1->y() + (Panel1->height() - Label1->height()) / 2);
    Label2->move(Panel3->x() - 5 - Label2->width(), Panel3->y() + (Panel3->height() - Label2->height()) / 2);
    // A profile with parameter 0 hides the button and also releases it, because its checked state
    // decides below and in CheckEditor whether parameters are in use.
    if (ActiveProfile().parameter == 0) {
        parameterbutton->setChecked(false);
        parameterbutton->hide();
    }
    const bool down = parameterbutton->isChecked();
    Panel2->setVisible(down);
    resize(DialogWidth, down ? HeightWithPanel : HeightWithoutPanel);
    Formule1->kanchange = true;
    Formule2->kanchange = true;
    RadioButton1Click();
    DrawGrid1->setEnabled(down);
}

// Values come from the first source that knows the name: savedparameters, then the document, else
// the parameter keeps what it has. They are written into the formula's own parameter, and the new
// row refers back to f, which therefore has to outlive it.
void TtweefunForm::AddParameters(tfunctie& f)
{
    if (!f.params)
        return;
    for (auto& e : *f.params) {
        // A name already listed stays with the formula that brought it; the other formula's
        // parameter of that name gets its values in FormCloseQuery.
        if (std::any_of(parameters.begin(), parameters.end(), [&](const tcurveparam& p) { return p.name == e.name; }))
            continue;
        if (const tparamentry* saved = FindSaved(savedparameters, e.name))
            TakeGridValues(e.param, saved->param);
        else if (document)
            if (auto found = FindParameter(*document, e.name))
                TakeGridValues(e.param, *found);
        parameters.push_back({e.name, &f});
    }
}

void TtweefunForm::combineerparameters()
{
    parameters.clear();
    // Formule1 goes first, so a name used by both formulas is tied to x(t). A formula that did not
    // compile adds nothing.
    for (Tformule* e : {Formule1, Formule2})
        if (e->correct && HasParams(e->Functie()))
            AddParameters(e->Functie());
    std::sort(parameters.begin(), parameters.end(),
              [](const tcurveparam& a, const tcurveparam& b) { return a.name < b.name; });
    DrawGrid1->SetRows(int(parameters.size()));
    DrawGrid1->Invalidate();
}

// Copies the values behind the rows into savedparameters, adding names not seen before. Entries
// are not removed here, so a parameter that disappears while its formula is being retyped gets its
// values back when the name returns.
void TtweefunForm::updatetotal()
{
    for (const auto& p : parameters) {
        const tparam* q = p.Param();
        if (!q)
            continue;
        if (tparamentry* saved = FindSaved(savedparameters, p.name))
            TakeGridValues(saved->param, *q);
        else
            savedparameters.push_back({p.name, *q});
    }
}

bool TtweefunForm::CheckEditor(Tformule& editor, bool isx)
{
    // Has to come before the compilation: the rows still reach the parameters as last edited, and
    // combineerparameters below copies the saved values into the fresh ones.
    updatetotal();
    // With allowempty, an empty x(t) is accepted by itself, but an empty y(t) only while x(t) is
    // empty as well; beside a typed x(t) it goes to CompileFunctie like other text.
    const bool empty = isx ? Formule1->IsEmpty() : Formule1->IsEmpty() && Formule2->IsEmpty();
    if (allowempty && empty)
        editor.correct = true;
    else
        editor.correct = CompileFunctie(editor.Functie(), "t", "", false, false, false, parameterbutton->isChecked(), "", "");
    if (parameterbutton->isChecked())
        combineerparameters();
    else
        parameters.clear();  // nothing the grid shows may point into a recompiled formula
    return editor.correct;
}

void TtweefunForm::formule1correct(Tformule& editor) { CheckEditor(editor, true); }
void TtweefunForm::formule2correct(Tformule& editor) { CheckEditor(editor, false); }

void TtweefunForm::parameterbuttonClick()
{
    const bool down = parameterbutton->isChecked();
    // Both formulas are compiled with the new button state before prepareformulier, whose
    // combineerparameters reads the resulting correct flags and parameter lists.
    for (Tformule* e : {Formule2, Formule1})
        e->correct = CompileFunctie(e->Functie(), "t", "", false, false, false, down, "", "");
    prepareformulier();
    // A third of the free height goes above the dialog: 580 high on a 1000 high screen gives y =
    // 140.
    if (QScreen* s = screen())
        move(x(), (s->geometry().height() - height()) / 3);
    // Painted anew, so that each frame shows what the new compilation made of its formula.
    for (Tformule* e : {Formule1, Formule2}) {
        e->PaintBitmap();
        e->update();
    }
}

bool TtweefunForm::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true ends the handling of the press here, so the panel itself does not see it;
    // other events pass to the base class.
    if (e->type() == QEvent::MouseButtonPress && (watched == Panel1 || watched == Panel3)) {
        (watched == Panel1 ? Formule1 : Formule2)->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TtweefunForm::RadioButton1Click()
{
    ShowParameterMode({Panel2, Panel2title, RadioButton1, RadioButton2, Label5, SpinEdit1, CheckBox1, DrawGrid1});
}

void TtweefunForm::helpgeven() { ShowHelpTopic(HelpContext); }

void TtweefunForm::Timer1Timer()
{
    // Stopped first, so that the timer gives one delayed call and cannot tick again while the
    // names dialog is open.
    Timer1->stop();
    if (!axes)
        return;
    // No result rejects the whole form; otherwise the form stores a copy of its own and prepares
    // again, so that the labels show the new names.
    if (auto named = AxisNamesOnCopy(*axes, true, this)) {
        axes = CopyAxes(*named);
        prepareformulier();
    } else {
        reject();
    }
}

void TtweefunForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Formule1->setFocus();
}

bool TtweefunForm::FormCloseQuery()
{
    auto fail = [](QWidget* focus) {
        ShowMessageKind("Not a correct formula", 0, common::mbOK);
        focus->setFocus();
        return false;
    };
    // The checks run at every repaint; once more so that the last keystroke counts.
    Formule1->PaintBitmap();
    Formule2->PaintBitmap();
    tfunctie& fx = Formule1->Functie();
    tfunctie& fy = Formule2->Functie();
    if (!(allowempty && Formule1->IsEmpty())) {
        if (!Formule1->correct)
            return fail(Formule1);
        CompileForAxes(fx, *taxes, false);
    }
    if (!(allowempty && Formule2->IsEmpty())) {
        if (!Formule2->correct)
            return fail(Formule2);
        CompileForAxes(fy, *taxes, false);
    }
    Edit1->CheckNumberEditText();
    if (!Edit1->correct())
        return fail(Edit1);
    Edit2->CheckNumberEditText();
    if (!Edit2->correct())
        return fail(Edit2);
    if (!Formule1->IsEmpty() && !Formule2->IsEmpty()) {
        // A row is tied to one formula. With a in both x(t) and y(t) the row points at the a of
        // x(t); here its values are copied to the a of y(t), and the test q != &e.param passes
        // over the row's own parameter.
        for (tfunctie* f : {&fx, &fy})
            if (f->params)
                for (auto& e : *f->params)
                    for (const auto& p : parameters)
                        if (p.name == e.name)
                            if (const tparam* q = p.Param(); q && q != &e.param)
                                TakeGridValues(e.param, *q);
        // A sliding parameter goes with a single graph, so the family count is put back to 1.
        if (RadioButton2->isChecked())
            SpinEdit1->setValue(1);
    }
    return true;
}

void TtweefunForm::OKClick()
{
    if (FormCloseQuery())
        accept();
}

}  // namespace graphing
