/*
 * Builds two dialogs that edit one shared model of a pair of equations, dx/dt and dy/dt, held in
 * currentSimultaneousModel. Data runs in a circle: prepareformulier or brengassen copies the model
 * into the widgets, the user edits there, and done writes the input back when OK is pressed. In
 * the definition dialog that way back goes through sluiten, which checks both formulas and the x
 * range before it compiles copies into the model. Saving takes the same path before it writes. The
 * nine number edits in tlindvedits are common to both dialogs, so their checking and storing is
 * written once.
 */
#include "graphing/modules/diffeq/ui/deflindvform.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/diffeq/simultaneous.h"
#include "graphing/modules/diffeq/ui/dvdialog.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

// The model is created on first use, so callers get a reference without testing for null. New
// assigns another model to the pointer, therefore fetch the reference again after such a step
// instead of keeping it.
tlindvobject& DeflindvModel() {
    if (!currentSimultaneousModel) currentSimultaneousModel = tlindvobject::Create();
    return *currentSimultaneousModel;
}

void DeflindvWarning(const char* text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

// While f and g are compiled the vertical name is this placeholder, so that "y" is free as a
// variable.
constexpr const char* CompilingName = "difeferntiaalvergelijking";

// dx (or dy) over dt with an equals sign, placed as the reading direction wants it.
class tfractionbox : public QWidget {
public:
    // The numerator is kept as a bare pointer, so the text must outlive the widget; the callers in
    // this file pass string literals.
    tfractionbox(QWidget* parent, const char* numerator) : QWidget(parent), numerator_(numerator) {}

protected:
    // Everything is drawn in an off-screen bitmap first and copied to the widget at the end. The
    // bitmap is at least 1 by 1, also when the widget has no size yet. The fraction line lies at h
    // + 5, just under the numerator, and the equals sign is centred on it: with both text heights
    // 20 the line is at 25, "=" covers 15 to 35 and "dt" starts at 30.
    void paintEvent(QPaintEvent*) override {
        canvas::tbitmap b(std::max(width(), 1), std::max(height(), 1));
        canvas::tcanvas& c = b.Canvas();
        c.FillRect(canvas::TRect{0, 0, b.Width(), b.Height()});
        c.Font.Name = "Arial";
        c.Font.Size = 12;
        c.Brush.Style = canvas::bsClear;
        const int h = c.TextHeight(numerator_);
        const int eq = c.TextHeight("=");
        // Read from the right, the equals sign comes to stand left of the fraction, so the
        // fraction's x positions shift by the sign's width w.
        if (ProfileRightToLeft()) {
            const int w = c.TextWidth("=");
            c.TextOut(15, h - eq / 2 + 5, "=");
            c.MoveTo(w + 15, h + 5);
            c.LineTo(c.TextWidth(numerator_) + w + 20, h + 5);
            c.TextOut(w + 20, 5, numerator_);
            c.TextOut(w + 20, h + eq / 4 + 5, "dt");
        } else {
            c.TextOut(15, 5, numerator_);
            c.MoveTo(10, h + 5);
            c.LineTo(c.TextWidth("dt") + 20, h + 5);
            c.TextOut(c.TextWidth("dt") + 24, h - eq / 2 + 5, "=");
            c.TextOut(15, h + eq / 4 + 5, "dt");
        }
        QPainter(this).drawImage(0, 0, b.Image());
    }

private:
    const char* numerator_;
};

// The parent owns the edit, as Qt does with child widgets; the returned pointer is for access and
// must not be deleted. The increment is 0.1 for ranges, start values and the step alike.
tnumberedit* NumberEdit(QWidget* parent, const char* name, const QRect& r) {
    auto* e = new tnumberedit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(r);
    e->SetIncrement(0.1L);
    return e;
}

QLabel* Label(QWidget* parent, const char* text, const QRect& r) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(r);
    return l;
}

// The 29 keys above a formula: 32 x 32, the variables 53 wide, Clear over both rows.
void MakeKeypad(QWidget* parent, std::function<Tformule*()> editor, int top, const char* suffix) {
    // A key either types its text, with command 0, or has a null text and sends its command number
    // to the editor.
    struct tkey {
        const char* name;
        const char* caption;
        const char* text;
        int command;
        int width;
    };
    // Fifteen keys of 32 make this row 480 wide, so x ends at 488, where Clear is placed. The
    // lower row has ten keys of 32 and three of 53, together 479, and so ends level with it.
    // Changing a width or adding a key in one row breaks that match.
    static const tkey upper[] = {
        {"key1", "1", "1", 0, 32},          {"key2", "2", "2", 0, 32},
        {"key3", "3", "3", 0, 32},          {"key4", "4", "4", 0, 32},
        {"key5", "5", "5", 0, 32},          {"haakjesbutton", "( )", nullptr, 6, 32},
        {"plusbutton", "+", nullptr, 101, 32}, {"minbutton", "\xE2\x88\x92", nullptr, 102, 32},
        {"breukbutton", "a/b", nullptr, 1, 32}, {"deelbutton", "/", nullptr, 106, 32},
        {"maalbutton", "\xC3\x97", nullptr, 103, 32}, {"sinbutton", "sin", "sin", 0, 32},
        {"cosbutton", "cos", "cos", 0, 32}, {"tanbutton", "tan", "tan", 0, 32},
        {"pibutton", "\xCF\x80", nullptr, 8, 32},
    };
    static const tkey lower[] = {
        {"key6", "6", "6", 0, 32},       {"key7", "7", "7", 0, 32},
        {"key8", "8", "8", 0, 32},       {"key9", "9", "9", 0, 32},
        {"key0", "0", "0", 0, 32},       {"kommabutton", ".", ".", 0, 32},
        {"tbutton", "t", "t", 0, 53},    {"xbutton", "x", "x", 0, 53},
        {"ybutton", "y", "y", 0, 53},    {"wortelbutton", "\xE2\x88\x9A", nullptr, 4, 32},
        {"kwadraatbutton", "x\xC2\xB2", nullptr, 12, 32}, {"machtbutton", "x\xCA\xB8", nullptr, 2, 32},
        {"absbutton", "|x|", nullptr, 5, 32},
    };
    // The suffix keeps the object names of the two pads apart within one dialog: "tbutton" on the
    // first is "tbutton2" on the second. The joined name is a local string, so the pointer in the
    // key is valid only until this lambda returns.
    auto place = [&](const tkey& k, int x, int y, int h) {
        const std::string name = std::string(k.name) + suffix;
        const tformulakey key{name.c_str(), k.caption, k.text, k.command, nullptr};
        MakeFormulaKey(parent, editor, key, QRect(x, y, k.width, h));
    };
    int x = 8;
    for (const tkey& k : upper) {
        place(k, x, top, 32);
        x += k.width;
    }
    // Clear uses the x left over by the loop above, so it must be placed before x is set back to 8
    // for the lower row.
    place({"clearbutton", "C", nullptr, 10, 53}, x, top, 64);
    x = 8;
    for (const tkey& k : lower) {
        place(k, x, top + 32, 32);
        x += k.width;
    }
}

// Makes the white band with the fraction at the left and the editor beside it. The band comes back
// through the reference parameter and the editor as the result. The editor must be the band's
// direct child, because eventFilter centres it by its parent's height.
Tformule* FormulaRow(QWidget* parent, const char* panelname, const char* editorname, const char* numerator,
                     int top, QWidget*& panel) {
    panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(panelname));
    panel->setGeometry(8, top, 703, 96);
    // A plain child widget does not paint its palette's window colour unless this is switched on;
    // without it the white set below would not show.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    auto* fraction = new tfractionbox(panel, numerator);
    fraction->setGeometry(0, 18, 90, 60);
    auto* f = new Tformule(panel);
    f->setObjectName(QString::fromLatin1(editorname));
    f->Color = canvas::clWhite;
    f->font.Name = "Arial";
    f->font.Size = 13;
    f->kanchange = true;
    f->setGeometry(96, 4, 600, 88);
    // The editor's own mark of correctness comes from the same test that sluiten applies, so what
    // is shown while typing agrees with what OK accepts.
    f->Oncorrect = [](Tformule& e) { e.correct = CorrectLindvFormula(e.Functie()); };
    return f;
}

}  // namespace

// An empty formula is refused before the compiler sees it. The names t, x and y passed here are
// the ones the pads' variable keys type.
bool CorrectLindvFormula(tfunctie& f) {
    return !f.IsEmpty() && CompileFunctie(f, "t", "x", false, false, false, false, "", "y");
}

// Each text is checked before correct() is asked. The loop stops at the first bad end, so there is
// one warning at most, and sluiten relies on the focus set here to find the offending edit.
bool tlindvedits::CheckXRange() const {
    for (tnumberedit* e : {xfrom, xto}) {
        e->CheckNumberEditText();
        if (!e->correct()) {
            DeflindvWarning(NotCorrectFormulaMessage);
            e->setFocus();
            return false;
        }
    }
    return true;
}

// All nine texts are checked before any value is read. Ranges and start values are stored both as
// typed text and as number, so that the dialogs can show again what the user wrote.
void tlindvedits::TakeInto() const {
    for (tnumberedit* e : {tfrom, tto, xfrom, xto, yfrom, yto, startt, startx, starty}) e->CheckNumberEditText();
    tlindvobject& m = DeflindvModel();
    t_assen& a = *m.axes;
    a.yname = "y";
    a.xmintext = xfrom->Text();
    a.xmin = xfrom->value();
    a.xmaxtext = xto->Text();
    a.xmax = xto->value();
    a.ymintext = yfrom->Text();
    a.ymin = yfrom->value();
    a.ymaxtext = yto->Text();
    a.ymax = yto->value();
    m.tfromtext = tfrom->Text();
    m.tfrom = tfrom->value();
    m.ttotext = tto->Text();
    m.tto = tto->value();
    // The start values are numbered by role, not in the order of the edits: 0 is x, 1 is y and 2
    // is t. The functions that fill the dialogs use the same mapping, so change them together.
    m.start0 = startx->value();
    m.start0text = startx->Text();
    m.start1 = starty->value();
    m.start1text = starty->Text();
    m.start2 = startt->value();
    m.start2text = startt->Text();
}

// ---------------------------------------------------------------- definition dialog

Tdeflindvform::Tdeflindvform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("deflindvform"));
    setFixedSize(719, 524);
    const tdvfilemenu menu = MakeDvFileMenu(
        this, 719, [this] { Nieuw1Click(); }, [this] { Open1Click(); }, [this] { Bewaar1Click(); },
        [this] { Bewaarals1Click(); });
    Nieuw1 = menu.Nieuw1;
    documentguard = new tdefinitionguard(this);
    Open1 = menu.Openen1;
    Bewaar1 = menu.Opslaan1;
    Bewaarals1 = menu.OpslaanAls1;
    Hoofdmenu1 = menu.Hoofdmenu1;

    // The lambda reads the member each time it is called, so the pad can be made before its
    // editor, which the next line creates.
    MakeKeypad(this, [this] { return Formule1; }, 28, "");
    Formule1 = FormulaRow(this, "Panel1", "Formule1", "dx", 94, Panel1);
    MakeKeypad(this, [this] { return Formule2; }, 194, "2");
    Formule2 = FormulaRow(this, "Panel2", "Formule2", "dy", 260, Panel2);
    // The filter lets this dialog see the editors' paint events, which is where they are centred
    // in their bands.
    for (Tformule* f : {Formule1, Formule2}) f->installEventFilter(this);

    // Ranges, start point, method and step.
    auto row = [this](const char* from, const char* a, const char* b, int y, tnumberedit*& lo, tnumberedit*& hi) {
        Label(this, from, QRect(8, y + 3, 78, 20));
        lo = NumberEdit(this, a, QRect(88, y, 70, 24));
        Label(this, "to", QRect(164, y + 3, 24, 20));
        hi = NumberEdit(this, b, QRect(190, y, 70, 24));
    };
    // The row helper sets the edits through reference parameters, so these calls are what gives
    // the pointers in edits their values. No function that uses edits may run before them.
    row("x-axis from", "xfromedit", "xtoedit", 372, edits.xfrom, edits.xto);
    row("y-axis from", "yfromedit", "ytoedit", 402, edits.yfrom, edits.yto);
    row("t-axis from", "tfromedit", "ttoedit", 432, edits.tfrom, edits.tto);
    auto* start = new QGroupBox(QStringLiteral("Startposition"), this);
    start->setObjectName(QStringLiteral("StartGroup"));
    start->setGeometry(272, 362, 130, 112);
    Label(start, "t =", QRect(8, 22, 26, 20));
    Label(start, "x =", QRect(8, 52, 26, 20));
    Label(start, "y =", QRect(8, 82, 26, 20));
    edits.startt = NumberEdit(start, "startt", QRect(36, 20, 84, 24));
    edits.startx = NumberEdit(start, "startx", QRect(36, 50, 84, 24));
    edits.starty = NumberEdit(start, "starty", QRect(36, 80, 84, 24));
    auto* method = new QGroupBox(QStringLiteral("Method"), this);
    method->setObjectName(QStringLiteral("MethodBox"));
    method->setGeometry(412, 362, 170, 112);
    // The ids given to the buttons below, 0 to 2, are the model's method numbers: haalassen stores
    // the checked id directly. Reordering the names would change the meaning of stored methods.
    MethodGroup = new QButtonGroup(this);
    const char* names[3] = {"Euler", "Euler with predictor", "Runge-Kutta"};
    for (int i = 0; i < 3; ++i) {
        MethodButtons[i] = new QRadioButton(QString::fromLatin1(names[i]), method);
        MethodButtons[i]->setObjectName(QStringLiteral("MethodButton%1").arg(i));
        MethodButtons[i]->setGeometry(10, 22 + 28 * i, 150, 24);
        MethodGroup->addButton(MethodButtons[i], i);
    }
    MethodButtons[2]->setChecked(true);
    auto* steplabel = Label(this, "Input increment", QRect(592, 366, 120, 20));
    steplabel->setObjectName(QStringLiteral("StepLabel"));
    stepedit = NumberEdit(this, "stepedit", QRect(592, 390, 100, 24));

    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(412, 484, 92, 30);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(514, 484, 92, 30);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setGeometry(616, 484, 92, 30);
    // accept ends in the overridden done, so pressing OK runs sluiten first and can be refused
    // there.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(SimultaneousHelpContext); });
    // This must stay last, as it writes to the editors, edits and buttons made above.
    prepareformulier();
}

Tdeflindvform::~Tdeflindvform() = default;

bool Tdeflindvform::eventFilter(QObject* o, QEvent* e) {
    // Each editor keeps its formula in the middle of its row (the formula stands at the editor's
    // top; what reaches below the row is cut off by it).
    if (e->type() == QEvent::Paint && (o == Formule1 || o == Formule2)) {
        auto* f = static_cast<Tformule*>(o);
        // In a band of 96 a formula 40 high gets top 48 - 20 = 28; one of 120 would get -12 and is
        // held at 0, so that its upper part stays visible.
        const int top = std::max(0, f->parentWidget()->height() / 2 - f->FormulaHeight() / 2);
        // Moving only when the place differs ends the cycle: the repaint asked for below finds the
        // editor in position and asks for nothing more.
        if (f->y() != top) {
            f->move(f->x(), top);
            // What this paint draws stands at the old place: paint once more at the new one.
            QMetaObject::invokeMethod(f, [f] { f->update(); }, Qt::QueuedConnection);
        }
    }
    // The paint event is passed on, not swallowed, so the editor still draws itself.
    return QDialog::eventFilter(o, e);
}

void Tdeflindvform::prepareformulier() {
    tlindvobject& m = DeflindvModel();
    const t_assen& a = *m.axes;
    Formule1->setFocus();
    edits.xfrom->SetNumberEditText(a.xmintext);
    edits.xto->SetNumberEditText(a.xmaxtext);
    edits.yfrom->SetNumberEditText(a.ymintext);
    edits.yto->SetNumberEditText(a.ymaxtext);
    edits.tfrom->SetNumberEditText(m.tfromtext);
    edits.tto->SetNumberEditText(m.ttotext);
    edits.startt->SetNumberEditText(m.start2text);
    edits.startx->SetNumberEditText(m.start0text);
    edits.starty->SetNumberEditText(m.start1text);
    stepedit->SetNumberEditText(m.steptext);
    // The editors get copies. What is typed changes the model only when sluiten copies it back, so
    // Cancel can simply drop it.
    Formule1->SetFunctie(CopyFunctie(*m.formula1));
    Formule2->SetFunctie(CopyFunctie(*m.formula2));
    for (Tformule* f : {Formule1, Formule2}) {
        f->kanchange = true;
        f->RelayoutFormula();
        f->update();
    }
    // The method indexes an array of three buttons, so a number outside 0 to 2, say 7, is replaced
    // by Runge-Kutta before it is used.
    const int method = m.method >= 0 && m.method <= 2 ? m.method : simultaneous::RungeKutta;
    MethodButtons[method]->setChecked(true);
    Panel1->update();
    Panel2->update();
    setWindowTitle(geefcaption());
}

QString Tdeflindvform::geefcaption() const {
    return CaptionWithFile(SimultaneousTitle, DeflindvModel().filename);
}

void Tdeflindvform::haalassen() {
    edits.TakeInto();
    tlindvobject& m = DeflindvModel();
    stepedit->CheckNumberEditText();
    m.step = stepedit->value();
    m.steptext = stepedit->Text();
    // checkedId gives -1 when no button is checked; the maximum turns that into 0, the first
    // method, so a negative number is not stored.
    m.method = std::max(MethodGroup->checkedId(), 0);
}

bool Tdeflindvform::sluiten() {
    tlindvobject& m = DeflindvModel();
    // Cleared before the first test, so that each refusal below leaves the model not defined, even
    // if it was defined before.
    m.defined = false;
    // A refused input is replaced by what the model holds, the offending field keeping the focus.
    const auto refill = [this](QWidget* offending) {
        prepareformulier();
        // The focus is set after the refill because prepareformulier itself moves it to the first
        // formula.
        if (offending) offending->setFocus();
        return false;
    };
    for (Tformule* f : {Formule1, Formule2})
        if (!CorrectLindvFormula(f->Functie())) {
            DeflindvWarning(NotCorrectFormulaMessage);
            return refill(f);
        }
    // focusWidget() is evaluated before refill runs, so it still names the edit that CheckXRange
    // has just given the focus.
    if (!edits.CheckXRange()) return refill(focusWidget());
    t_assen& a = *m.axes;
    // The placeholder must be in place before either formula is compiled and be taken out again
    // after both, which the assignment of "y" below does.
    a.yname = CompilingName;
    m.formula1 = CopyFunctie(Formule1->Functie());
    CompileForAxes(*m.formula1, a, false);
    m.formula2 = CopyFunctie(Formule2->Functie());
    CompileForAxes(*m.formula2, a, false);
    a.yname = "y";
    m.defined = true;
    // Ranges, start point, step and method are taken over only here, after the tests, so a refused
    // OK leaves the model's old values for refill to show.
    haalassen();
    return true;
}

void Tdeflindvform::done(int r) {
    // On refusal the base class is not called, so the dialog stays open. Cancel arrives with
    // another result and skips sluiten altogether.
    if (r == QDialog::Accepted && !sluiten()) return;
    QDialog::done(r);
}

void Tdeflindvform::Nieuw1Click() {
    if (!documentguard->MayReplace()) return;
    // The new model replaces the current one at once, so the question to the user has to come
    // before this. The dialog is then refilled, because its widgets still show the old model.
    currentSimultaneousModel = tlindvobject::Create();
    prepareformulier();
}

void Tdeflindvform::Open1Click() {
    if (!documentguard->MayReplace()) return;
    // The dialog is refilled only after a document was opened; if opening fails or is given up,
    // the typed input stays.
    if (OpenSimultaneousDocument(this, "Open")) prepareformulier();
}

void Tdeflindvform::Bewaar1Click() {
    // The input is applied first, so the document is written from what the dialog shows. It
    // thereby reaches the model without OK, and a later Cancel does not take it back.
    if (!sluiten()) return;
    if (simultaneousFileName.empty()) {
        Bewaarals1Click();
        return;
    }
    WriteSimultaneousDocument(simultaneousFileName);
    setWindowTitle(geefcaption());
}

void Tdeflindvform::Bewaarals1Click() {
    if (!sluiten()) return;
    std::string name;
    // Giving up here leaves the file unwritten, but sluiten has already taken the input into the
    // model.
    if (!AskSimultaneousSaveName(this, "Save", name)) return;
    // The name becomes the path only once the file is written.
    if (WriteSimultaneousDocument(name)) setWindowTitle(geefcaption());
}

// ---------------------------------------------------------------- axes dialog

Taslindvform::Taslindvform(QWidget* parent) : QDialog(parent) {
    // The edits are created here but not filled; brengassen does that and has to run before the
    // user sees the dialog.
    setObjectName(QStringLiteral("aslindvform"));
    setFixedSize(347, 220);
    setWindowTitle(QStringLiteral("Simultaneous D.E."));
    auto* heading = Label(this, "Axes", QRect(8, 6, 200, 22));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    Label(this, "Startposition", QRect(254, 32, 90, 20));
    // One row holds a variable's whole input: both ends of its range and its start value, returned
    // through the three reference parameters.
    auto row = [this](const char* from, const char* var, const char* a, const char* b, const char* s, int y,
                      tnumberedit*& lo, tnumberedit*& hi, tnumberedit*& st) {
        Label(this, from, QRect(8, y + 3, 70, 20));
        lo = NumberEdit(this, a, QRect(80, y, 64, 24));
        Label(this, "to", QRect(150, y + 3, 20, 20));
        hi = NumberEdit(this, b, QRect(172, y, 64, 24));
        Label(this, var, QRect(244, y + 3, 12, 20));
        st = NumberEdit(this, s, QRect(260, y, 76, 24));
    };
    row("t-axis from", "t", "tfromedit", "ttoedit", "startt", 56, edits.tfrom, edits.tto, edits.startt);
    row("x-axis from", "x", "xfromedit", "xtoedit", "startx", 88, edits.xfrom, edits.xto, edits.startx);
    row("y-axis from", "y", "yfromedit", "ytoedit", "starty", 120, edits.yfrom, edits.yto, edits.starty);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(8, 176, 80, 30);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelButton->setToolTip(QStringLiteral("Cancel"));
    CancelButton->setGeometry(166, 176, 80, 30);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setGeometry(256, 176, 80, 30);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(SimultaneousAxesHelpContext); });
}

Taslindvform::~Taslindvform() = default;

void Taslindvform::brengassen() {
    const tlindvobject& m = DeflindvModel();
    const t_assen& a = *m.axes;
    // The texts are held as pointers into the model and the numbers as copies, so this table is
    // good only while the model stays in place, which it does within this function.
    const std::pair<tnumberedit*, std::pair<const std::string*, extended>> ranges[] = {
        {edits.xfrom, {&a.xmintext, a.xmin}}, {edits.xto, {&a.xmaxtext, a.xmax}},
        {edits.yfrom, {&a.ymintext, a.ymin}}, {edits.yto, {&a.ymaxtext, a.ymax}},
        {edits.tfrom, {&m.tfromtext, m.tfrom}}, {edits.tto, {&m.ttotext, m.tto}}};
    for (const auto& [edit, v] : ranges) {
        edit->SetNumberEditText(*v.first);
        edit->Setvalue(v.second);
    }
    const std::pair<tnumberedit*, std::pair<const std::string*, extended>> starts[] = {
        {edits.startx, {&m.start0text, m.start0}},
        {edits.starty, {&m.start1text, m.start1}},
        {edits.startt, {&m.start2text, m.start2}}};
    for (const auto& [edit, v] : starts) {
        // For the start values the number is set first and the stored text last, the reverse of
        // the ranges above.
        edit->SetNumberValue(v.second);
        edit->SetNumberEditText(*v.first);
    }
}

void Taslindvform::done(int r) {
    if (r == QDialog::Accepted) {
        // A bad x range keeps the dialog open with the typed text still in it, since nothing is
        // refilled here. Otherwise ranges and start point go straight into the model; formulas,
        // step, method and the defined mark are not touched.
        if (!edits.CheckXRange()) return;
        edits.TakeInto();
    }
    QDialog::done(r);
}

}  // namespace graphing
