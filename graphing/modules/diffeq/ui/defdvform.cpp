/*
 * Lets the user enter a first-order differential equation dy/dt or dy/dx = formula, with its axis
 * ranges, and stores it in the shared currentFirstOrderModel. preparerenform copies the model into
 * the widgets, and sluiten checks the widgets and copies them back. OK and both save commands go
 * through sluiten, so a formula that does not compile is neither accepted nor written. The slope
 * reaches the model only there, while the variable choice and the presets change the model's axes
 * at once. The label, the variable key and the compile calls take the variable's name from
 * Variable(), so they follow the radio buttons.
 */
#include "graphing/modules/diffeq/ui/defdvform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/editdialogs.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/diffeq/ui/dvdialog.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

// Creates the model on first use, so callers need no null check. Nieuw1Click puts another object
// in its place, so fetch the model again in each handler and don't keep the reference.
tdvobject& Model() {
    if (!currentFirstOrderModel) currentFirstOrderModel = tdvobject::Create();
    return *currentFirstOrderModel;
}

// dy over dt (or dx) followed by "=", mirrored when the profile writes right to left.
class tlabelbox : public QWidget {
public:
    // The owner is held apart from the parent because the label sits on the white panel, not
    // directly on the form. The form owns that panel, so the pointer stays valid as long as the
    // label lives.
    tlabelbox(Tdefdvform* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    // Positions follow from the font's measured widths. With "dy" 18 pixels wide, the bar runs
    // from 10 to 38 and the equals sign starts at 43. Right to left, the fraction moves over by
    // the width of "= " and the sign takes x = 15: at a width of 14, "dy" starts at 29 and the bar
    // runs from 24 to 52.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        const QFontMetrics fm(f);
        const QString dy = QStringLiteral("dy"), dv = QStringLiteral("d") + Q(owner_->Variable());
        const int a = fm.height() + 5;
        const bool rtl = !ActiveProfile().left_to_right;
        const int shift = rtl ? fm.horizontalAdvance(QStringLiteral("= ")) : 0;
        const int eqx = rtl ? 15 : fm.horizontalAdvance(dy) + 25;
        p.drawText(15 + shift, 5 + fm.ascent(), dy);
        p.drawLine(10 + shift, a, fm.horizontalAdvance(dy) + 20 + shift, a);
        p.drawText(rtl ? 15 : eqx, a + fm.ascent() / 2 - 2, QStringLiteral("="));
        p.drawText(15 + shift, a + fm.height() / 5 + fm.ascent(), dv);
    }

private:
    Tdefdvform* owner_;
};

// The limits are kept as text because they go into the range edits as if typed; haalassen then
// takes them from there.
struct tpreset {
    const char *xmin, *xmax, *ymin, *ymax;
};
// The index ties together a row here, its hint in PresetHints and its button, so all three must
// keep the same order and length. Row 4, for example, is -0.5 to 7 by -1.5 to 1.5, which leaves a
// margin around 0 to 2π (about 6.28) by -1 to 1.
constexpr tpreset Presets[5] = {{"-1.5", "5", "-0.5", "5"},
                                {"-1", "10", "-1", "10"},
                                {"-5", "5", "-5", "5"},
                                {"-10", "10", "-10", "10"},
                                {"-0.5", "7", "-1.5", "1.5"}};
constexpr const char* PresetHints[5] = {"first quadrant to 5", "first quadrant to 10", "four quadrants to 5",
                                        "four quadrants to 10", "0 to 2\xCF\x80 by -1 to 1"};

void Warning(const char* text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

}  // namespace

Tdefdvform::Tdefdvform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("defdvform"));
    setFixedSize(752, 543);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    const tdvfilemenu menu = MakeDvFileMenu(
        this, 752, [this] { Nieuw1Click(); }, [this] { Openen1Click(); }, [this] { Opslaan1Click(); },
        [this] { OpslaanAls1Click(); });
    Nieuw1 = menu.Nieuw1;
    // Nieuw1Click and Openen1Click ask this guard before they replace the document.
    documentguard = new tdefinitionguard(this);
    Openen1 = menu.Openen1;
    Opslaan1 = menu.Opslaan1;
    OpslaanAls1 = menu.OpslaanAls1;
    Hoofdmenu1 = menu.Hoofdmenu1;

    // The palette along the top: keys type their caption or send an editor command; the
    // variable keys type the variables' names.
    Keypad = new tformulakeypad(this, [this] { return Formule1; }, 34, 28, 2);
    Keypad->move(8, 30);
    static const tformulakey keys[] = {
        {"key0", "0", "0", 0, nullptr}, {"key1", "1", "1", 0, nullptr}, {"key2", "2", "2", 0, nullptr},
        {"key3", "3", "3", 0, nullptr}, {"key4", "4", "4", 0, nullptr}, {"key5", "5", "5", 0, nullptr},
        {"key6", "6", "6", 0, nullptr}, {"key7", "7", "7", 0, nullptr}, {"key8", "8", "8", 0, nullptr},
        {"key9", "9", "9", 0, nullptr}, {"kommabutton", ".", ".", 0, nullptr}, {"ebutton", "e", "e", 0, nullptr},
        {"pibutton", "\xCF\x80", nullptr, 8, nullptr}, {"sinbutton", "sin", "sin", 0, nullptr},
        {"cosbutton", "cos", "cos", 0, nullptr}, {"tanbutton", "tan", "tan", 0, nullptr},
        {"logbutton", "log", "log", 0, nullptr}, {"lnbutton", "ln", "ln", 0, nullptr},
        {"haakjesbutton", "( )", nullptr, 6, nullptr}, {"breukbutton", "a/b", nullptr, 1, nullptr},
        {"deelbutton", "/", nullptr, 106, nullptr}, {"plusbutton", "+", nullptr, 101, nullptr},
        {"minbutton", "\xE2\x88\x92", nullptr, 102, nullptr}, {"maalbutton", "\xC3\x97", nullptr, 103, nullptr},
        {"clearbutton", "C", nullptr, 10, "Clear"}, {"wortelbutton", "\xE2\x88\x9A", nullptr, 4, nullptr},
        {"kwadraatbutton", "x\xC2\xB2", nullptr, 12, nullptr}, {"derdebutton", "x\xC2\xB3", nullptr, 13, nullptr},
        {"machtbutton", "x\xCA\xB8", nullptr, 2, nullptr}, {"absbutton", "|x|", nullptr, 5, nullptr},
    };
    // The table's thirty keys at fifteen to a row fill two rows, columns 0 to 14, so the t and y
    // keys below go in column 15. A longer table would run into them.
    Keypad->AddRows(keys, 15);
    // The typed text is asked for at each press and so follows the radio buttons. The caption is
    // not: VariableClick and preparerenform have to set it.
    tbutton = Keypad->AddTextKey("tbutton", QStringLiteral("t"), [this] { return Variable(); }, 15, 0);
    ybutton = Keypad->AddTextKey("ybutton", QStringLiteral("y"), [] { return std::string("y"); }, 15, 1);
    auto* vars = new QGroupBox(QStringLiteral("Variables"), this);
    vars->setObjectName(QStringLiteral("GroupBox1"));
    vars->setGeometry(590, 26, 70, 64);
    auto* vl = new QVBoxLayout(vars);
    vl->setContentsMargins(6, 2, 6, 2);
    RadioButton1 = new QRadioButton(QStringLiteral("t"), vars);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("x"), vars);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    vl->addWidget(RadioButton1);
    vl->addWidget(RadioButton2);
    // One connection is enough: the two buttons exclude each other, so RadioButton1 toggles
    // whichever of them is chosen. It is made after setChecked above, since VariableClick uses
    // widgets that don't exist yet at this point.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { VariableClick(); });
    FunctionBox = Keypad->AddTemplateDropDown(QRect(8, 94, 200, 26), QRect(214, 94, 70, 26), "FunctionBox", "PasteButton");
    PasteButton = Keypad->pastebutton();

    // The white panel with the label and the editor.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 126, 736, 150);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    LabelBox = new tlabelbox(this, panel);
    LabelBox->setObjectName(QStringLiteral("LabelBox"));
    LabelBox->setGeometry(0, 30, 90, 80);
    // The keypad was made earlier but reads this member through its callback, so no key may be
    // used before this line.
    Formule1 = new Tformule(panel);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->Color = canvas::clWhite;
    Formule1->font.Name = "Arial";
    Formule1->font.Size = 13;  // 17 pixels
    Formule1->kanchange = true;
    Formule1->setGeometry(96, 20, 630, 110);
    Formule1->Oncorrect = [this](Tformule& e) {
        // An empty formula counts as incorrect without being compiled. The arguments are the same
        // as in sluiten, so the editor's mark and the check on OK agree.
        e.correct = !e.IsEmpty() && CompileFunctie(e.Functie(), Variable(), "y", false, false, false, false, "", "");
    };

    // The axes' preview with its four range edits; presets beside it.
    // The range edits hold the longest range they take, ten digits and four decimals with a sign;
    // the preview stands beside the vertical ones, the horizontal ones under its ends.
    const int rangewidth = RangeEditWidth(*this);
    const QRect preview(16 + rangewidth, 290, 256, 119);
    ymaxedit = MakeRangeEdit(this, "ymaxedit", QRect(8, 290, rangewidth, 24), true);
    yminedit = MakeRangeEdit(this, "yminedit", QRect(8, 385, rangewidth, 24), true);
    // The axes are looked up at each call, so the preview also follows a model put in place by
    // New.
    PreviewBox = new tdvpreviewbox(this, []() -> t_assen& { return *Model().axes; });
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->setGeometry(preview);
    xminedit = MakeRangeEdit(this, "xminedit", QRect(preview.left(), 415, rangewidth, 24), false);
    // QRect::right() is left + width - 1, hence the + 1. With edits 80 wide the preview spans 96
    // to 351, and this edit starts at 272 and ends at 351 too.
    xmaxedit = MakeRangeEdit(this, "xmaxedit", QRect(preview.right() + 1 - rangewidth, 415, rangewidth, 24), false);
    for (int i = 0; i < 5; ++i) {
        PresetButtons[i] = new QPushButton(QString::number(i), this);
        PresetButtons[i]->setObjectName(QStringLiteral("PresetButton%1").arg(i));
        PresetButtons[i]->setToolTip(QString::fromUtf8(PresetHints[i]));
        PresetButtons[i]->setGeometry(preview.right() + 29 + i * 56, 300, 50, 50);
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        connect(PresetButtons[i], &QPushButton::clicked, this, [this, i] { Preset(i); });
    }

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setGeometry(420, 495, 96, 30);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(530, 495, 96, 30);
    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    HelpButton->setGeometry(640, 495, 96, 30);
    // accept ends in done, which can still refuse to close.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(FirstOrderDialogHelpContext); });
    // Must stay last, as it fills widgets created throughout the constructor.
    preparerenform();
}

Tdefdvform::~Tdefdvform() = default;

std::string Tdefdvform::Variable() const { return RadioButton2->isChecked() ? "x" : "t"; }

void Tdefdvform::preparerenform() {
    tdvobject& m = Model();
    t_assen& a = *m.axes;
    ymaxedit->SetNumberEditText(a.ymaxtext);
    yminedit->SetNumberEditText(a.ymintext);
    xminedit->SetNumberEditText(a.xmintext);
    xmaxedit->SetNumberEditText(a.xmaxtext);
    // The editor gets its own copy, so typing leaves the model's slope alone until sluiten.
    Formule1->SetFunctie(CopyFunctie(*m.slope));
    a.equationname = "y";
    a.yname = "y";
    {
        // Blocks the toggled signal, so loading a model does not run VariableClick halfway
        // through. Any variable name other than "t" selects the x button.
        const QSignalBlocker b1(RadioButton1), b2(RadioButton2);
        (a.xname != "t" ? RadioButton2 : RadioButton1)->setChecked(true);
    }
    // Reduces the stored name to one the form offers: a model with "u", say, selects the x button
    // and gets "x" here.
    a.xname = Variable();
    tbutton->setText(Q(a.xname));
    const bool ltr = ActiveProfile().left_to_right;
    Keypad->SetPasteVisible(ltr);
    Formule1->setLayoutDirection(ltr ? Qt::LeftToRight : Qt::RightToLeft);
    Formule1->RelayoutFormula();
    Formule1->update();
    LabelBox->update();
    PreviewBox->update();
    SetCaption();
    Formule1->setFocus();
}

void Tdefdvform::SetCaption() {
    const std::string& name = Model().filename;
    setWindowTitle(CaptionWithFile("New Formula", name));
}

void Tdefdvform::VariableClick() {
    Model().axes->xname = Variable();
    tbutton->setText(Q(Variable()));
    PreviewBox->update();
    LabelBox->update();
    Formule1->update();
}

// Does no checking of its own: sluiten runs Check first, and Preset has just filled in fixed
// numbers.
void Tdefdvform::haalassen() { Ranges().TakeInto(*Model().axes); }

// The order is x from, x to, y from, y to, as in tpreset.
trangeedits Tdefdvform::Ranges() const { return {xminedit, xmaxedit, yminedit, ymaxedit}; }

void Tdefdvform::Preset(int index) {
    const tpreset& p = Presets[index];
    Ranges().Show(p.xmin, p.xmax, p.ymin, p.ymax);
    // Reads the edits back, so it has to come after Show and before the preview repaints from the
    // axes.
    haalassen();
    PreviewBox->update();
}

// Returns false when the formula or a range is refused; axes and slope are then unchanged. defined
// is cleared first and set again only at the end, so it is true only after a complete transfer.
bool Tdefdvform::sluiten() {
    tdvobject& m = Model();
    m.defined = false;
    tfunctie& f = Formule1->Functie();
    if (Formule1->IsEmpty() || !CompileFunctie(f, Variable(), "y", false, false, false, false, "", "")) {
        Warning(NotCorrectFormulaMessage);
        Formule1->setFocus();
        return false;
    }
    if (!Ranges().Check()) return false;
    haalassen();
    t_assen& a = *m.axes;
    a.xname = Variable();
    a.equationname = "y";
    // The vertical axis's name would take "y" from the variable while compiling.
    const std::string keep = a.yname;
    // The blank name must last through CompileForAxes and be put back afterwards; a name that was
    // empty before becomes "y".
    a.yname.clear();
    m.slope = CopyFunctie(f);
    CompileForAxes(*m.slope, a, false);
    a.yname = keep.empty() ? "y" : keep;
    m.defined = true;
    return true;
}

// Returning without the base call keeps the dialog open for correction. Cancel passes straight
// through, with no check.
void Tdefdvform::done(int r) {
    if (r == QDialog::Accepted && !sluiten()) return;
    QDialog::done(r);
}

void Tdefdvform::Nieuw1Click() {
    if (!documentguard->MayReplace()) return;
    currentFirstOrderModel = tdvobject::Create();
    preparerenform();
}

void Tdefdvform::Openen1Click() {
    if (!documentguard->MayReplace()) return;
    // The form is refilled only after a successful open; otherwise it keeps what was typed.
    if (OpenFirstOrderDocument(this, "Openen differentiaalvergelijking")) preparerenform();
}

void Tdefdvform::Opslaan1Click() {
    // Brings the model up to date first, since the file is written from the model and not from the
    // widgets.
    if (!sluiten()) return;
    if (firstOrderFileName.empty()) {
        OpslaanAls1Click();
        return;
    }
    Model().nostart = true;
    if (WriteFirstOrderDocument(firstOrderFileName)) SetCaption();
}

void Tdefdvform::OpslaanAls1Click() {
    // Checked before the name is asked, so an incorrect formula never leads to the file dialog.
    // Coming from Opslaan1Click this is a second pass over the same input, with the same result.
    if (!sluiten()) return;
    std::string name;
    if (!AskFirstOrderSaveName(this, "Opslaan differentiaal vergelijking", name)) return;
    // The name is kept only once the file is written.
    Model().nostart = true;
    if (WriteFirstOrderDocument(name)) SetCaption();
}

}  // namespace graphing
