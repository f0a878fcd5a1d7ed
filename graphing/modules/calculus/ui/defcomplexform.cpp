/*
 * Edits the current complex model through a dialog and saves or loads it. prepareform copies the
 * model into the controls, and sluiten checks the controls and copies them back; done calls it for
 * OK, and both save commands call it before writing a file. New and Open replace the whole model
 * and then refill the controls, so that a later sluiten does not write the former contents over
 * it. Presets write the axis values to the model at once, so a caller that wants Cancel to undo
 * them must keep a copy.
 */
#include "graphing/modules/calculus/ui/defcomplexform.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/calculus/complexmodel.h"
#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"

namespace graphing {

namespace {

// Returns whatever model is current at the moment of the call. Do not hold the reference across
// New or Open, which replace the object.
tcomplexobject& Model()
{
    if (!currentComplexModel)
        currentComplexModel = tcomplexobject::CreateDefault();
    return *currentComplexModel;
}

void Warning(const std::string& text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

// Index 0 is for the horizontal axis and index 1 for the vertical one. The co-domain's edits use
// the same texts.
constexpr const char* StartMessages[2] = {"Starting point of the horizontal axis is incorrect",
                                          "Minimum vertical axis not correct"};
constexpr const char* EndMessages[2] = {"End point of the horizontal axis is incorrect",
                                        "End point of the vertical axis is incorrect"};
constexpr const char* RangeMessage = "Choose larger domain or range";

// The bounds are texts because they are put into the edits as if typed; the numbers are then read
// back from there.
struct tpreset {
    const char *xmin, *xmax, *ymin, *ymax;
};
// The domain's first preset has its decimal comma as the design gives it; the edits read both.
constexpr tpreset DomainPresets[4] = {
    {"-0,5", "5", "-0.5", "5"}, {"-1", "10", "-1", "10"}, {"-5", "5", "-5", "5"}, {"-10", "10", "-10", "10"}};
// The preset, caption and hint tables share one index, the button's number from 0 to 3, so a
// change of order has to be made in all of them.
constexpr tpreset RangePresets[4] = {
    {"-0.5", "5", "-0.5", "5"}, {"-1", "10", "-1", "10"}, {"-5", "5", "-5", "5"}, {"-10", "10", "-10", "10"}};
// The literals are split on purpose. A hex escape takes in every hex digit that follows, so the 5
// or the 10 would become part of it.
constexpr const char* PresetCaptions[4] = {"+5", "+10", "\xC2\xB1" "5", "\xC2\xB1" "10"};
constexpr const char* PresetHints[4] = {"first quadrant to 5", "first quadrant to 10", "four quadrants to 5",
                                        "four quadrants to 10"};

tnumberedit* DefcomplexRangeEdit(QWidget* parent, const char* name, int x, int y)
{
    auto* e = new tnumberedit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, 70, 24);
    return e;
}

QLabel* DefcomplexCaption(QWidget* parent, const char* name, const char* text, int x, int y, int w = 80)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 24);
    return l;
}

// The spin box limits what it is given to 0 to 100, so a count taken from it is within that range.
QSpinBox* DefcomplexSpin(QWidget* parent, const char* name, int x, int y)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 100);
    s->setGeometry(x, y, 60, 24);
    return s;
}

// The four edits of one plane, in the order x from, x to, y from, y to.
struct tplaneedits {
    tnumberedit *xmin, *xmax, *ymin, *ymax;

    // Shows the stored texts, not the numbers, so a bound reappears the way it was entered.
    void Show(const t_assen& a) const
    {
        xmin->SetNumberEditText(a.xmintext);
        xmax->SetNumberEditText(a.xmaxtext);
        ymin->SetNumberEditText(a.ymintext);
        ymax->SetNumberEditText(a.ymaxtext);
    }
    // Takes text and number together, to keep the two in step. The edits must have been checked
    // first, as the numbers are read without a further test.
    void TakeInto(t_assen& a) const
    {
        a.xmintext = xmin->Text();
        a.xmaxtext = xmax->Text();
        a.ymintext = ymin->Text();
        a.ymaxtext = ymax->Text();
        a.xmin = xmin->value();
        a.xmax = xmax->value();
        a.ymin = ymin->value();
        a.ymax = ymax->value();
    }
    // Fills the edits first and then reads the values back from them, so the model gets the
    // numbers the user sees. The axis texts are left to TakeInto.
    void Preset(const tpreset& p, t_assen& a) const
    {
        xmin->SetNumberEditText(p.xmin);
        xmax->SetNumberEditText(p.xmax);
        ymin->SetNumberEditText(p.ymin);
        ymax->SetNumberEditText(p.ymax);
        a.xmin = xmin->value();
        a.xmax = xmax->value();
        a.ymin = ymin->value();
        a.ymax = ymax->value();
    }
};

// Returns true when the input is wrong, so calls can be joined with || and stop at the first
// faulty edit. The user then gets one message and finds the cursor in that edit.
bool DefcomplexIncorrect(tnumberedit* e, const char* message)
{
    if (e->correct())
        return false;
    Warning(message);
    e->setFocus();
    return true;
}

// A range of 1e-11 (2 to 2.00000000001) is still taken; only a narrower one is refused.
bool TooSmall(tnumberedit* from, tnumberedit* to)
{
    // The limit lies a factor of ten under the smallest accepted width, because 2.00000000001 - 2
    // does not come out as exactly 1e-11. Reversed bounds are refused as well: from 5 to -5 gives
    // -10.
    if (to->value() - from->value() >= 1e-12L)
        return false;
    Warning(RangeMessage);
    return true;
}

}  // namespace

// Builds the controls at fixed positions in a dialog of fixed size. Their contents come from
// prepareform, which has to be called before showing.
Tdefcomplexform::Tdefcomplexform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("defcomplexform"));
    setWindowTitle(QStringLiteral("Complex functions"));
    setFixedSize(700, 516);

    // The width equals the dialog's, so the bar spans the whole top.
    const tcalculusfilemenu menu = MakeCalculusFileMenu(this, 700);
    Nieuw1 = menu.Nieuw1;
    documentguard = new tdefinitionguard(this);
    Open1 = menu.Open1;
    Bewaar1 = menu.Bewaar1;
    Bewaarals1 = menu.Bewaarals1;
    Hoofdmenu1 = menu.Hoofdmenu1;
    connect(Nieuw1, &QAction::triggered, this, [this] { Nieuw1Click(); });
    connect(Open1, &QAction::triggered, this, [this] { Open1Click(); });
    connect(Bewaar1, &QAction::triggered, this, [this] { Bewaar1Click(); });
    connect(Bewaarals1, &QAction::triggered, this, [this] { Bewaarals1Click(); });

    // The key pad: keys with a text type it, the others apply the editor's command.
    Panel10 = new QWidget(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setGeometry(8, 30, 684, 70);
    // The key pad asks for the editor at the moment of use. It can therefore be made here,
    // although Formule1 is only created further down.
    Keypad = new tformulakeypad(Panel10, [this] { return Formule1; }, 36, 30, 4);
    Keypad->move(0, 0);
    static const tformulakey keys[] = {
        {"SpeedButton11", "0", "0", 0, nullptr}, {"SpeedButton12", "1", "1", 0, nullptr},
        {"SpeedButton13", "2", "2", 0, nullptr}, {"SpeedButton14", "3", "3", 0, nullptr},
        {"SpeedButton15", "4", "4", 0, nullptr}, {"SpeedButton16", "5", "5", 0, nullptr},
        {"SpeedButton17", "6", "6", 0, nullptr}, {"SpeedButton18", "7", "7", 0, nullptr},
        {"SpeedButton19", "8", "8", 0, nullptr}, {"SpeedButton20", "9", "9", 0, nullptr},
        {"SpeedButton21", ".", ".", 0, nullptr}, {"SpeedButton22", "e", "e", 0, nullptr},
        {"SpeedButton23", "i", "i", 0, nullptr}, {"SpeedButton2", "z", "z", 0, nullptr},
        {"SpeedButton24", "\xCF\x80", nullptr, 8, nullptr}, {"SpeedButton6", "C", nullptr, 10, "Clear"},
        {"SpeedButton25", "sin", "sin", 0, nullptr}, {"SpeedButton26", "cos", "cos", 0, nullptr},
        {"SpeedButton27", "tan", "tan", 0, nullptr}, {"SpeedButton28", "ln", "ln", 0, nullptr},
        {"SpeedButton29", "a/b", nullptr, 1, nullptr}, {"SpeedButton30", "x\xCA\xB8", nullptr, 2, nullptr},
        {"SpeedButton31", "\xE2\x88\x9A", nullptr, 4, nullptr}, {"SpeedButton32", "|x|", nullptr, 5, nullptr},
        {"SpeedButton33", "( )", nullptr, 6, nullptr}, {"SpeedButton34", "x\xC2\xB2", nullptr, 12, nullptr},
        {"SpeedButton35", "\xCF\x80", nullptr, 8, nullptr}, {"SpeedButton36", "+", nullptr, 101, nullptr},
        {"SpeedButton37", "\xE2\x88\x92", nullptr, 102, nullptr}, {"SpeedButton38", "\xC3\x97", nullptr, 103, nullptr},
        {"SpeedButton39", "/", nullptr, 106, nullptr},
    };
    Keypad->AddRows(keys, 16);

    // The white formula panel.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 104, 684, 110);
    // A plain child widget does not paint its own background unless this is on, and the white
    // palette colour would not show.
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(pal);
    Label6 = new QLabel(QStringLiteral("f(z)="), Panel1);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont lf(QStringLiteral("Arial"));
    lf.setPixelSize(17);
    Label6->setFont(lf);
    Label6->setGeometry(8, 40, 50, 30);
    Formule1 = new Tformule(Panel1);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->Color = canvas::clWhite;
    Formule1->font.Name = "Arial";
    Formule1->font.Size = 13;
    Formule1->kanchange = true;
    Formule1->move(64, 20);
    // This is the check during editing. An empty formula counts as incorrect and is not compiled
    // at all. OK does not rely on this result: sluiten compiles the formula again as a complex
    // function.
    Formule1->Oncorrect = [](Tformule& e) {
        e.correct = !e.IsEmpty() && CompileFunctie(e.Functie(), "z", "", false, false, false, true, "", "");
    };
    // Runs when the formula's size changes. In the panel of 110 pixels a formula 40 high is put at
    // y = 35, and one higher than the panel at 0, so its top stays visible. Right to left, with
    // formule2 at x = 654, a formula 100 wide starts at 539 and ends at 639.
    Formule1->onchangemeasures = [this](Tformule& e) {
        // Centred in the panel; right to left, its right edge 15 pixels left of formule2.
        const int y = std::max(0, (Panel1->height() - e.height()) / 2);
        const int x = ActiveProfile().left_to_right ? 64 : formule2->x() - 15 - e.width();
        e.move(x, y);
    };
    formule2 = new Tformule(Panel1);
    formule2->setObjectName(QStringLiteral("formule2"));
    formule2->Color = canvas::clWhite;
    formule2->kanchange = false;
    formule2->setEnabled(false);
    // Relies on the panel's geometry set above: 684 - 30 puts it at x = 654.
    formule2->move(Panel1->width() - 30, 40);
    // It only marks the right edge the formula keeps to when written right to left.
    formule2->hide();

    // Domain and co-domain, each with its presets.
    auto plane = [&](const char* name, const char* title, int x, const char* const labels[4], const char* const lnames[4],
                     const char* const enames[4], tnumberedit** edits, const char* const bnames[4],
                     QPushButton** buttons, bool domain) {
        auto* g = new QGroupBox(QString::fromUtf8(title), this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGeometry(x, 222, 336, 130);
        // The index runs in the order x from, x to, y from, y to, the same as in tplaneedits. Odd
        // indices are the "To" fields in the right column, with a narrower caption: the edit for
        // index 0 starts at 94, the one for index 1 at 204.
        const int cx[4] = {10, 170, 10, 170}, cy[4] = {24, 24, 58, 58};
        for (int i = 0; i < 4; ++i) {
            DefcomplexCaption(g, lnames[i], labels[i], cx[i], cy[i], i % 2 ? 30 : 80);
            edits[i] = DefcomplexRangeEdit(g, enames[i], cx[i] + (i % 2 ? 34 : 84), cy[i]);
        }
        for (int t = 0; t < 4; ++t) {
            buttons[t] = new QPushButton(QString::fromUtf8(PresetCaptions[t]), g);
            buttons[t]->setObjectName(QString::fromLatin1(bnames[t]));
            buttons[t]->setToolTip(QString::fromUtf8(PresetHints[t]));
            buttons[t]->setGeometry(10 + t * 80, 94, 72, 26);
            // The click comes long after this function has ended, so t and domain are captured by
            // value. The flag decides which plane's presets the button applies.
            connect(buttons[t], &QPushButton::clicked, this,
                    [this, t, domain] { domain ? BitBtn8Click(t) : BitBtn1Click(t); });
        }
        return g;
    };
    {
        static const char* const labels[4] = {"x-axis from", "To", "y-axis from", "To"};
        static const char* const lnames[4] = {"Label7", "Label9", "Label8", "Label10"};
        static const char* const enames[4] = {"numberedit2", "numberedit3", "numberedit4", "numberedit5"};
        static const char* const bnames[4] = {"BitBtn8", "BitBtn6", "BitBtn9", "BitBtn7"};
        tnumberedit* e[4];
        QPushButton* b[4];
        GroupBox4 = plane("GroupBox4", "Domain", 8, labels, lnames, enames, e, bnames, b, true);
        // Hands the edits to their members in the order in which they were built; each later
        // tplaneedits list repeats that order.
        numberedit2 = e[0], numberedit3 = e[1], numberedit4 = e[2], numberedit5 = e[3];
        // The member numbers do not follow the preset numbers: presets 0 to 3 belong to BitBtn8,
        // BitBtn6, BitBtn9 and BitBtn7.
        BitBtn8 = b[0], BitBtn6 = b[1], BitBtn9 = b[2], BitBtn7 = b[3];
    }
    {
        static const char* const labels[4] = {"u-axis from", "To", "v-axis from", "To"};
        static const char* const lnames[4] = {"Label11", "Label13", "Label12", "Label14"};
        static const char* const enames[4] = {"tnumberedit2", "tnumberedit3", "tnumberedit4", "tnumberedit5"};
        static const char* const bnames[4] = {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5"};
        tnumberedit* e[4];
        QPushButton* b[4];
        GroupBox5 = plane("GroupBox5", "Co-domain", 356, labels, lnames, enames, e, bnames, b, false);
        tnumberedit2 = e[0], tnumberedit3 = e[1], tnumberedit4 = e[2], tnumberedit5 = e[3];
        // Presets 0 to 3 are BitBtn1, BitBtn3, BitBtn4 and BitBtn5 here; BitBtn2 is the Cancel
        // button.
        BitBtn1 = b[0], BitBtn3 = b[1], BitBtn4 = b[2], BitBtn5 = b[3];
    }

    GroupBox1 = new QGroupBox(QStringLiteral("Grid"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 360, 220, 90);
    DefcomplexCaption(GroupBox1, "Label1", "Vertical lines", 10, 24, 120);
    LMDSpinEdit1 = DefcomplexSpin(GroupBox1, "LMDSpinEdit1", 140, 24);
    DefcomplexCaption(GroupBox1, "Label2", "Horizontal lines", 10, 56, 120);
    LMDSpinEdit2 = DefcomplexSpin(GroupBox1, "LMDSpinEdit2", 140, 56);

    GroupBox2 = new QGroupBox(QStringLiteral("Polar grid"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(236, 360, 200, 90);
    DefcomplexCaption(GroupBox2, "Label3", "Circles", 10, 24, 100);
    LMDSpinEdit3 = DefcomplexSpin(GroupBox2, "LMDSpinEdit3", 120, 24);
    DefcomplexCaption(GroupBox2, "Label4", "Rays", 10, 56, 100);
    LMDSpinEdit4 = DefcomplexSpin(GroupBox2, "LMDSpinEdit4", 120, 56);

    GroupBox3 = new QGroupBox(QStringLiteral("Cut point"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(444, 360, 248, 90);
    // The helper gives the edit a width of 70, which the next line widens to 100 for the cut
    // point.
    tnumberedit1 = DefcomplexRangeEdit(GroupBox3, "tnumberedit1", 10, 24);
    tnumberedit1->setFixedWidth(100);
    DefcomplexCaption(GroupBox3, "Label5", "cutpoint<angle<cutpoint+2pi", 10, 56, 230);

    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(376, 466, 96, 32);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(486, 466, 96, 32);
    OKbtn = new QPushButton(QStringLiteral("OK"), this);
    OKbtn->setObjectName(QStringLiteral("OKbtn"));
    // Makes Enter act as OK, and thereby run the checks.
    OKbtn->setDefault(true);
    OKbtn->setGeometry(596, 466, 96, 32);
    // accept() leads to done(Accepted), and the override of done can still refuse to close.
    connect(OKbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(ComplexHelpContext); });
}

Tdefcomplexform::~Tdefcomplexform() = default;

// Has to run after each replacement of the model and before each use of the dialog, because
// sluiten takes all controls back, including those the user never touched.
void Tdefcomplexform::prepareform()
{
    tcomplexobject& m = Model();
    tplaneedits{numberedit2, numberedit3, numberedit4, numberedit5}.Show(*m.domainAxes);
    tplaneedits{tnumberedit2, tnumberedit3, tnumberedit4, tnumberedit5}.Show(*m.rangeAxes);
    // The editor works on a copy, so typing does not touch the model's formula. It comes back in
    // sluiten.
    Formule1->SetFunctie(CopyFunctie(*m.formula));
    LMDSpinEdit1->setValue(m.verticalLines);
    LMDSpinEdit2->setValue(m.horizontalLines);
    LMDSpinEdit3->setValue(m.polarCircles);
    LMDSpinEdit4->setValue(m.polarRays);
    tnumberedit1->SetNumberEditText(m.cutText);
    const bool ltr = ActiveProfile().left_to_right;
    Formule1->setLayoutDirection(ltr ? Qt::LeftToRight : Qt::RightToLeft);
    // The layout direction may have changed just above, so the formula is laid out again before it
    // is repainted.
    Formule1->RelayoutFormula();
    Formule1->update();
    geefcaption();
}

// Takes the name from the current model, so it has to run after each step that can change the
// model or its file.
void Tdefcomplexform::geefcaption()
{
    const std::string& name = Model().fileName;
    setWindowTitle(CaptionWithFile("Complex functions", name));
}

// Makes all checks before the first write, so a refusal leaves the model as it was on entry. The
// domain and the cut point are tested first, then the co-domain and finally the formula.
bool Tdefcomplexform::sluiten()
{
    tcomplexobject& m = Model();
    if (DefcomplexIncorrect(numberedit2, StartMessages[0]) || DefcomplexIncorrect(numberedit3, EndMessages[0]) ||
        DefcomplexIncorrect(tnumberedit1, "Wrong cut") || DefcomplexIncorrect(numberedit4, StartMessages[1]) ||
        DefcomplexIncorrect(numberedit5, EndMessages[1]))
        return false;
    // Comes after the tests for correctness, because the width is computed from the edits' values
    // and those mean something only for valid input.
    if (TooSmall(numberedit2, numberedit3) || TooSmall(numberedit4, numberedit5))
        return false;
    if (DefcomplexIncorrect(tnumberedit2, StartMessages[0]) || DefcomplexIncorrect(tnumberedit3, EndMessages[0]) ||
        DefcomplexIncorrect(tnumberedit4, StartMessages[1]) || DefcomplexIncorrect(tnumberedit5, EndMessages[1]))
        return false;
    if (TooSmall(tnumberedit2, tnumberedit3) || TooSmall(tnumberedit4, tnumberedit5))
        return false;
    // Compiles a separate copy, so a formula that is refused reaches neither the model nor changes
    // what stands in the editor.
    auto f = CopyFunctie(Formule1->Functie());
    // Compiling is not enough: the resulting code must also lie in the allowed set. Either failure
    // gives the same message and puts the cursor back in the formula.
    if (!CompileComplexFormula(*f) || !f->CodeInAllowedSet()) {
        Warning("Not a complex function");
        Formule1->setFocus();
        return false;
    }
    f->compiledok = true;
    tplaneedits{numberedit2, numberedit3, numberedit4, numberedit5}.TakeInto(*m.domainAxes);
    tplaneedits{tnumberedit2, tnumberedit3, tnumberedit4, tnumberedit5}.TakeInto(*m.rangeAxes);
    // As with the axes, the cut point is kept both as typed, for showing it again, and as a
    // number, for computing.
    m.cutText = tnumberedit1->Text();
    m.SetCut(tnumberedit1->value());
    m.verticalLines = LMDSpinEdit1->value();
    m.horizontalLines = LMDSpinEdit2->value();
    m.polarCircles = LMDSpinEdit3->value();
    m.polarRays = LMDSpinEdit4->value();
    // Hands the compiled copy over to the model; f is not to be used after this.
    m.formula = std::move(f);
    return true;
}

// Returning without calling the base class keeps the dialog open, so the user can correct the
// input. Cancel and "Main menu" pass unchecked, and what stands in the controls is then not taken
// into the model.
void Tdefcomplexform::done(int r)
{
    if (r == QDialog::Accepted && !sluiten())
        return;
    QDialog::done(r);
}

// Runs at each showing, as the same dialog can be opened repeatedly, and puts the cursor in the
// formula every time.
void Tdefcomplexform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Formule1->kanchange = true;
    Formule1->setFocus();
}

// Changes the model's domain straight away, not only at OK. A tag outside 0 to 3 is ignored, which
// protects the table lookup.
void Tdefcomplexform::BitBtn8Click(int tag)
{
    if (tag >= 0 && tag < 4)
        tplaneedits{numberedit2, numberedit3, numberedit4, numberedit5}.Preset(DomainPresets[tag], *Model().domainAxes);
}

// Does for the co-domain what BitBtn8Click does for the domain.
void Tdefcomplexform::BitBtn1Click(int tag)
{
    if (tag >= 0 && tag < 4)
        tplaneedits{tnumberedit2, tnumberedit3, tnumberedit4, tnumberedit5}.Preset(RangePresets[tag], *Model().rangeAxes);
}

void Tdefcomplexform::Nieuw1Click()
{
    // The guard can refuse, and then both the model and the controls stay untouched.
    if (!documentguard->MayReplace())
        return;
    // The new model is whole before the old one goes.
    auto m = tcomplexobject::Create();
    currentComplexModel = std::move(m);
    // Without this the controls would still hold the former model, and the next OK or save would
    // write it into the new one.
    prepareform();
}

// There are three ways out before anything changes: the guard refuses, the file dialog is
// cancelled, or the file gives no model.
void Tdefcomplexform::Open1Click()
{
    if (!documentguard->MayReplace())
        return;
    widgets::tfiledialog d(widgets::tfiledialog::Open, ComplexFileExtension);
    d.SetFilterText(ComplexFileFilter);
    d.InitialDir = dataFolder;
    d.Title = "Open";
    if (!d.Execute(this))
        return;
    // A file that cannot be read leaves the model as it was.
    auto m = tcomplexobject::CreateFromFile(d.FileName);
    if (!m)
        return;
    currentComplexModel = std::move(m);
    prepareform();
}

// Writes the model as it stands, not the controls, so callers must have run sluiten first. On
// failure it shows the reason that SaveToFile put into error.
bool Tdefcomplexform::SaveUnder(const std::string& name)
{
    std::string error;
    if (Model().SaveToFile(name, error))
        return true;
    Warning("The file " + codec::FromUtf8(name) + " could not be saved\r" + error);
    return false;
}

bool Tdefcomplexform::Bewaar1Click()
{
    // A model from a web address has no file to write back to.
    if (Model().NeedsSaveName())
        return Bewaarals1Click();
    // Invalid input stops the save before the file is touched.
    if (!sluiten())
        return false;
    const bool saved = SaveUnder(Model().filePath);
    // Renewed after a failed save as well, so the title matches the model either way.
    geefcaption();
    return saved;
}

bool Tdefcomplexform::Bewaarals1Click()
{
    widgets::tfiledialog d(widgets::tfiledialog::Save, ComplexFileExtension);
    d.SetFilterText(ComplexFileFilter);
    d.InitialDir = dataFolder;
    d.FileName = Model().fileName;
    d.Title = "Save As";
    // The order matters: cancelling the file dialog skips the checks, and input that fails them
    // keeps the file from being written. Only when all three succeed does the caller get true.
    const bool saved = d.Execute(this) && sluiten() && SaveUnder(d.FileName);
    geefcaption();
    return saved;
}

}  // namespace graphing
