/*
 * Edits the current second-order model, d²y/dx² as a formula in x, y and y', together with the
 * ranges of its axes. preparerenform fills the widgets from the model and also sets the variable
 * names there, on which the label and the check of the formula depend, so it has to run after each
 * change of model. On the way back sluiten checks formula and ranges, stores them and compiles a
 * copy of the formula; done then marks the model defined. Saving goes through sluiten as well,
 * while a preset writes its range values to the model at once so that the preview can show them.
 */
#include "graphing/modules/diffeq/ui/defsecdvform.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QString DefsecdvQ(const std::string& s) { return codec::ToQString(s); }

// Creates the model on first use, so callers need no null test. New puts another model in its
// place, so take the reference afresh and do not store it in a widget.
tsecdvobject& DefsecdvModel() {
    if (!currentSecondOrderModel) currentSecondOrderModel = tsecdvobject::Create();
    return *currentSecondOrderModel;
}

// d²y over dx² followed by "=", in bold 16-pixel Arial.
class tdefsecdvlabelbox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        const QFontMetrics fm(f);
        // The horizontal variable is read from the model at each paint, so an update is enough
        // after its name changes. An empty name is shown as "x", the same default that
        // preparerenform sets.
        const std::string x = DefsecdvModel().axes->xname.empty() ? "x" : DefsecdvModel().axes->xname;
        // In a UTF-16 literal \xB2 is the single character ². The escape ends before the "y" only
        // because that is not a hexadecimal digit; a letter from a to f there would be read as
        // part of it.
        const QString top = QStringLiteral("d\xB2y"), bottom = QStringLiteral("d") + DefsecdvQ(x) + QStringLiteral("\xB2");
        // Both parts are centred on the wider one. With widths 20 and 30, w is 30, the upper text
        // starts at 15, the lower at 10, the line runs from 6 to 44 and the equals sign starts at
        // 52.
        const int w = std::max(fm.horizontalAdvance(top), fm.horizontalAdvance(bottom));
        const int line = height() / 2;
        p.drawText(10 + (w - fm.horizontalAdvance(top)) / 2, line - 3 - fm.descent(), top);
        p.drawLine(6, line, w + 14, line);
        p.drawText(10 + (w - fm.horizontalAdvance(bottom)) / 2, line + 2 + fm.ascent(), bottom);
        p.drawText(w + 22, line + fm.ascent() / 2 - 2, QStringLiteral("="));
    }
};

// The bounds are texts because they are put into the range edits as if typed; the numbers are then
// read back from there.
struct tdefsecdvpreset {
    const char *xmin, *xmax, *ymin, *ymax;
};
constexpr tdefsecdvpreset DefsecdvPresets[5] = {{"-0.5", "5", "-0.5", "5"},
                                {"-1", "10", "-1", "10"},
                                {"-5", "5", "-5", "5"},
                                {"-10", "10", "-10", "10"},
                                {"-0.5", "7", "-1.5", "1.5"}};
// Runs parallel to the table of presets: entry i describes preset i and becomes the tooltip of
// button i + 1. Keep the order of both the same.
constexpr const char* DefsecdvPresetHints[5] = {"first quadrant to 5", "first quadrant to 10", "four quadrants to 5",
                                        "four quadrants to 10", "0 to 2\xCF\x80 by -1.5 to 1.5"};

void DefsecdvWarning(const char* text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

}  // namespace

Tdefsecdvform::Tdefsecdvform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("defsecdvform"));
    setFixedSize(690, 447);
    const tdvfilemenu menu = MakeDvFileMenu(
        this, 690, [this] { Nieuw1Click(); }, [this] { Openen1Click(); }, [this] { Opslaan1Click(); },
        [this] { OpslaanAls1Click(); });
    Nieuw1 = menu.Nieuw1;
    documentguard = new tdefinitionguard(this);
    Openen1 = menu.Openen1;
    Opslaan1 = menu.Opslaan1;
    OpslaanAls1 = menu.OpslaanAls1;
    Hoofdmenu1 = menu.Hoofdmenu1;

    // Two rows of keys: each types its caption or sends an editor command; the variable keys
    // type the names of the variables.
    Keypad = new tformulakeypad(this, [this] { return Formule1; }, 30, 28, 2);
    Keypad->move(8, 30);
    static const tformulakey row1[] = {
        {"pibutton", "\xCF\x80", nullptr, 8, nullptr},        {"key1", "1", "1", 0, nullptr},
        {"key2", "2", "2", 0, nullptr},                        {"key3", "3", "3", 0, nullptr},
        {"key4", "4", "4", 0, nullptr},                        {"key5", "5", "5", 0, nullptr},
        {"haakjesbutton", "( )", nullptr, 6, nullptr},         {"plusbutton", "+", nullptr, 101, nullptr},
        {"minbutton", "\xE2\x88\x92", nullptr, 102, nullptr},  {"breukbutton", "a/b", nullptr, 1, nullptr},
        {"deelbutton", "/", nullptr, 106, nullptr},            {"maalbutton", "\xC3\x97", nullptr, 103, nullptr},
        {"sinbutton", "sin", "sin", 0, nullptr},               {"cosbutton", "cos", "cos", 0, nullptr},
        {"tanbutton", "tan", "tan", 0, nullptr},               {"logbutton", "log", "log", 0, nullptr},
        {"lnbutton", "ln", "ln", 0, nullptr},
    };
    static const tformulakey row2[] = {
        {"ebutton", "e", "e", 0, nullptr},   {"key6", "6", "6", 0, nullptr},       {"key7", "7", "7", 0, nullptr},
        {"key8", "8", "8", 0, nullptr},      {"key9", "9", "9", 0, nullptr},       {"key0", "0", "0", 0, nullptr},
        {"kommabutton", ".", ".", 0, nullptr},
    };
    static const tformulakey row2b[] = {
        {"wortelbutton", "\xE2\x88\x9A", nullptr, 4, nullptr}, {"kwadraatbutton", "x\xC2\xB2", nullptr, 12, nullptr},
        {"derdebutton", "x\xC2\xB3", nullptr, 13, nullptr},    {"machtbutton", "x\xCA\xB8", nullptr, 2, nullptr},
        {"absbutton", "|x|", nullptr, 5, nullptr},
    };
    // The counts here and in the loops below must equal the lengths of the arrays, since nothing
    // derives them: 17 keys in the upper row, 7 and 5 in the two parts of the lower one.
    Keypad->AddRows(row1, 17);
    for (int i = 0; i < 7; ++i) Keypad->AddKey(row2[i], i, 1);
    // The text is fetched through the lambda, so the key follows the name in the current model.
    // Its caption does not, and preparerenform renews that. The three variable keys fill columns 7
    // to 9, between the parts of the lower row.
    xbutton = Keypad->AddTextKey("xbutton", QStringLiteral("x"), [] { return DefsecdvModel().axes->xname; }, 7, 1);
    Keypad->AddTextKey("ybutton", QStringLiteral("y"), [] { return std::string("y"); }, 8, 1);
    Keypad->AddTextKey("yaccentbutton", QStringLiteral("y'"), [] { return std::string("y'"); }, 9, 1);
    for (int i = 0; i < 5; ++i) Keypad->AddKey(row2b[i], 10 + i, 1);
    // The factors are the first free columns at a pitch of 32: the lower row uses columns 0 to 14,
    // so the list starts at column 15, and the upper uses 0 to 16, so the paste button starts at
    // 17.
    FunctionBox = Keypad->AddTemplateDropDown(QRect(8 + 15 * 32, 30 + 30, 160, 28),
                                              QRect(8 + 17 * 32, 30, 64, 28), "FunctionBox", "PasteButton");
    PasteButton = Keypad->pastebutton();
    PasteButton->setToolTip(QStringLiteral("Plakken"));
    static const tformulakey clear{"clearbutton", "C", nullptr, 10, "Clear"};
    // The height of 58 spans both rows: two keys of 28 and the gap of 2 between them.
    MakeFormulaKey(this, [this] { return Formule1; }, clear, QRect(690 - 8 - 40, 30, 40, 58));

    // The white band with the label and the editor.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 96, 674, 150);
    // Needed for the white below to appear, as a plain child widget otherwise leaves its
    // background unpainted.
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(pal);
    LabelBox = new tdefsecdvlabelbox(Panel1);
    LabelBox->setObjectName(QStringLiteral("LabelBox"));
    LabelBox->setGeometry(0, 35, 90, 80);
    Formule1 = new Tformule(Panel1);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->Color = canvas::clWhite;
    Formule1->font.Name = "Arial";
    Formule1->font.Size = 13;  // 17 pixels
    Formule1->kanchange = true;
    Formule1->setGeometry(96, 20, 570, 110);
    // Live checking while editing and the check in sluiten share Correct, so both judge by the
    // same variable names.
    Formule1->Oncorrect = [this](Tformule& e) { e.correct = Correct(e.Functie()); };
    Formule1->installEventFilter(this);

    // The axes' preview with its four range edits; presets and buttons beside it.
    // The range edits hold the longest range they take, ten digits and four decimals with a sign;
    // the preview stands beside the vertical ones, the horizontal ones under its ends.
    const int rangewidth = RangeEditWidth(*this);
    // The left edge leaves a margin of 8, the vertical edits and a gap of 8. The lower edit at 351
    // with height 24 ends at 375, level with the preview's bottom, 256 + 119.
    const QRect preview(16 + rangewidth, 256, 256, 119);
    ymaxedit = MakeRangeEdit(this, "ymaxedit", QRect(8, 256, rangewidth, 24), true);
    yminedit = MakeRangeEdit(this, "yminedit", QRect(8, 351, rangewidth, 24), true);
    // The preview asks for the axes through a function instead of holding a reference, so it keeps
    // working when New replaces the model.
    PreviewBox = new tdvpreviewbox(this, []() -> t_assen& { return *DefsecdvModel().axes; });
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->setGeometry(preview);
    xminedit = MakeRangeEdit(this, "xminedit", QRect(preview.left(), 381, rangewidth, 24), false);
    // QRect::right() is the last pixel inside, left + width - 1; the added 1 makes the edit end
    // flush with the preview.
    xmaxedit = MakeRangeEdit(this, "xmaxedit", QRect(preview.right() + 1 - rangewidth, 381, rangewidth, 24), false);
    // Presets and buttons share what is right of the preview up to 680 (52 and 92 pixels wide,
    // 60 and 104 apart, where the edits leave the room).
    const int left = preview.right() + 29, right = 680;
    // The last button needs no gap after it, hence the 8 and 12 added before dividing. With range
    // edits 90 wide, left is 390: the preset step is 298 / 5 = 59 and the fifth button ends at
    // 677; the button step is 302 / 3 = 100 and OK ends at 678, both within 680.
    const int presetstep = std::min(60, (right - left + 8) / 5), buttonstep = std::min(104, (right - left + 12) / 3);
    for (int i = 0; i < 5; ++i) {
        PresetButtons[i] = new QPushButton(QString::number(i + 1), this);
        PresetButtons[i]->setObjectName(QStringLiteral("PresetButton%1").arg(i + 1));
        PresetButtons[i]->setToolTip(QString::fromUtf8(DefsecdvPresetHints[i]));
        PresetButtons[i]->setGeometry(left + i * presetstep, 262, presetstep - 8, 52);
        // i is captured by value, so each button keeps its own number; Preset counts from 1.
        connect(PresetButtons[i], &QPushButton::clicked, this, [this, i] { Preset(i + 1); });
    }
    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    HelpButton->setGeometry(left, 400, buttonstep - 12, 30);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(left + buttonstep, 400, buttonstep - 12, 30);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setGeometry(left + 2 * buttonstep, 400, buttonstep - 12, 30);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(SecondOrderDialogHelpContext); });
    // Comes last because it writes to the widgets made above, and it gives the model the names
    // that Correct needs.
    preparerenform();
}

Tdefsecdvform::~Tdefsecdvform() = default;

bool Tdefsecdvform::Correct(tfunctie& f) const {
    // The variables are the names held by the axes: the horizontal one, "y" and "y'". The last two
    // are set in preparerenform, so a model must have passed through it before its formula is
    // checked here.
    const t_assen& a = *DefsecdvModel().axes;
    return !f.IsEmpty() && CompileFunctie(f, a.xname, a.equationname, false, false, false, false, "", a.extraname);
}

// The editor stands at the band's top when its formula is tall, else in the band's middle.
void Tdefsecdvform::PlaceEditor() {
    const int band = Panel1->height();
    const int h = Formule1->height();
    // In the band of 150 an editor 110 high stands at (150 - 110 - 6) / 2 = 17, and one of 140,
    // above the limit of 135, at 0. Up to that limit the result cannot become negative.
    const int top = h > band - 15 ? 0 : (band - h - 6) / 2;
    // Moving only on a real change keeps a paint from setting off another paint without end.
    if (Formule1->y() != top) Formule1->move(Formule1->x(), top);
}

bool Tdefsecdvform::eventFilter(QObject* o, QEvent* e) {
    // The editor is placed before its paint event is passed on, so a change in its height is
    // followed at the next paint.
    if (o == Formule1 && e->type() == QEvent::Paint) PlaceEditor();
    return QDialog::eventFilter(o, e);
}

void Tdefsecdvform::preparerenform() {
    tsecdvobject& m = DefsecdvModel();
    t_assen& a = *m.axes;
    Formule1->setFocus();
    ymaxedit->SetNumberEditText(a.ymaxtext);
    yminedit->SetNumberEditText(a.ymintext);
    xminedit->SetNumberEditText(a.xmintext);
    xmaxedit->SetNumberEditText(a.xmaxtext);
    // A copy goes into the editor, so typing leaves the model's formula alone until sluiten copies
    // it back.
    Formule1->SetFunctie(CopyFunctie(*m.slope));
    Formule1->kanchange = true;
    // The default must be set before the key's caption is taken from it on the next line.
    if (a.xname.empty()) a.xname = "x";
    xbutton->setText(DefsecdvQ(a.xname));
    // These names tie the typed variables to the compiler: Correct reads both, and they have to
    // match what the y and y' keys type.
    a.equationname = "y";
    a.extraname = "y'";
    a.yname = "y";
    Formule1->RelayoutFormula();
    Formule1->update();
    LabelBox->update();
    PreviewBox->update();
    setWindowTitle(geefcaption());
}

QString Tdefsecdvform::geefcaption() const {
    return CaptionWithFile(SecondOrderTitle, DefsecdvModel().filename);
}

trangeedits Tdefsecdvform::Ranges() const { return {xminedit, xmaxedit, yminedit, ymaxedit}; }

void Tdefsecdvform::haalassen() { Ranges().TakeInto(*DefsecdvModel().axes); }

void Tdefsecdvform::Preset(int index) {
    // Numbers outside 1 to 5 are ignored, which protects the table access below. Preset(5) reads
    // entry 4 and shows -0.5 to 7 by -1.5 to 1.5.
    if (index < 1 || index > 5) return;
    const tdefsecdvpreset& p = DefsecdvPresets[index - 1];
    Ranges().Show(p.xmin, p.xmax, p.ymin, p.ymax);
    // The values reach the model at once, its texts only when the input is accepted.
    t_assen& a = *DefsecdvModel().axes;
    // The values are read back from the edits that Show has just filled, and must be in the model
    // before the preview is updated, since it draws from the model's axes.
    a.xmin = xminedit->value();
    a.xmax = xmaxedit->value();
    a.ymin = yminedit->value();
    a.ymax = ymaxedit->value();
    PreviewBox->update();
}

bool Tdefsecdvform::sluiten() {
    tsecdvobject& m = DefsecdvModel();
    // Cleared first, so a refusal leaves the model not defined. Success does not set it again
    // here; done does that once this function has returned true.
    m.defined = false;
    tfunctie& f = Formule1->Functie();
    if (!Correct(f)) {
        DefsecdvWarning(NotCorrectFormulaMessage);
        // The editor is not refilled after a refusal: the formula stays as typed, with the focus
        // on it, to be corrected.
        Formule1->setFocus();
        return false;
    }
    if (!Ranges().Check()) return false;
    // Ranges are stored only after both tests have passed, so a refused input does not overwrite
    // the model's texts.
    haalassen();
    t_assen& a = *m.axes;
    // The vertical axis's name would take "y" from the variable while compiling.
    const std::string keep = a.yname;
    // The name was saved as a copy, not a reference, because this line empties the original. It is
    // put back after compiling, as "y" if it was empty.
    a.yname.clear();
    m.slope = CopyFunctie(f);
    CompileForAxes(*m.slope, a, false);
    a.yname = keep.empty() ? "y" : keep;
    return true;
}

void Tdefsecdvform::done(int r) {
    if (r == QDialog::Accepted) {
        // Returning without calling the base class keeps the dialog open. Cancel skips this block,
        // so it neither checks nor stores.
        if (!sluiten()) return;
        DefsecdvModel().defined = true;
    }
    QDialog::done(r);
}

void Tdefsecdvform::Nieuw1Click() {
    if (!documentguard->MayReplace()) return;
    // Replaces the model before the refill, which gives the new one its variable names and shows
    // its contents.
    currentSecondOrderModel = tsecdvobject::Create();
    preparerenform();
}

void Tdefsecdvform::Openen1Click() {
    if (!documentguard->MayReplace()) return;
    // Without an opened document there is no refill, so the input already typed is kept.
    if (OpenSecondOrderDocument(this, "Open differential equation")) preparerenform();
}

void Tdefsecdvform::Opslaan1Click() {
    // Saving applies the dialog's input to the model first; invalid input stops it before a file
    // name is looked at. Without a name the work passes to OpslaanAls1Click, which runs the same
    // check again on the same input.
    if (!sluiten()) return;
    if (secondOrderFileName.empty()) {
        OpslaanAls1Click();
        return;
    }
    if (WriteSecondOrderDocument(secondOrderFileName)) setWindowTitle(geefcaption());
}

void Tdefsecdvform::OpslaanAls1Click() {
    if (!sluiten()) return;
    std::string name;
    // If no name is chosen, nothing is written and the title stays, but the model already holds
    // the input taken over by sluiten.
    if (!AskSecondOrderSaveName(this, "Save differential equation", name)) return;
    // The name is kept only once the file is written.
    if (WriteSecondOrderDocument(name)) setWindowTitle(geefcaption());
}

}  // namespace graphing
