/*
 * Edits the formula and the axes of one tzoekfunctie that belongs to the caller. The formula is
 * edited as a copy and the ranges as text, and both reach entry only through analyseerfunctie,
 * which checks everything first; the axis names are written while the user types, because the axes
 * picture is drawn from entry. OK and the graph preview both go through that same check. The
 * keypad and the compile test read the name edits at the moment they are needed, so a renamed
 * variable counts at once.
 */
#include "graphing/modules/study/ui/defform4.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/modules/study/ui/zoekform.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"

namespace graphing {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

// The check runs first so that the flag and the value belong to the text as it stands. A blank
// field counts as not usable even where the edit itself allows blank, and the text returned tells
// blank from wrong.
tdefnumber Field(tnumberedit* e) {
    e->CheckNumberEditText();
    return {e->Text(), e->correct() && !e->IsBlankText(), e->value()};
}

}  // namespace

// Each key has either a text to type or a nonzero command number, not both. The table is static,
// so the pointers in it stay valid after the call.
void AddZoekKeys(tformulakeypad* pad) {
    static const tformulakey keys[] = {
        {"key7", "7", "7", 0, nullptr}, {"key8", "8", "8", 0, nullptr}, {"key9", "9", "9", 0, nullptr},
        {"plusbutton", "+", nullptr, 101, nullptr}, {"sinbutton", "sin", "sin", 0, nullptr},
        {"breukbutton", "a/b", nullptr, 1, nullptr}, {"machtbutton", "x\xCA\xB8", nullptr, 2, nullptr},
        {"key4", "4", "4", 0, nullptr}, {"key5", "5", "5", 0, nullptr}, {"key6", "6", "6", 0, nullptr},
        {"minbutton", "\xE2\x88\x92", nullptr, 102, nullptr}, {"cosbutton", "cos", "cos", 0, nullptr},
        {"wortelbutton", "\xE2\x88\x9A", nullptr, 4, nullptr}, {"absbutton", "|x|", nullptr, 5, nullptr},
        {"key1", "1", "1", 0, nullptr}, {"key2", "2", "2", 0, nullptr}, {"key3", "3", "3", 0, nullptr},
        {"maalbutton", "\xC3\x97", nullptr, 103, nullptr}, {"tanbutton", "tan", "tan", 0, nullptr},
        {"haakjesbutton", "( )", nullptr, 6, nullptr}, {"kwadraatbutton", "x\xC2\xB2", nullptr, 12, nullptr},
        {"key0", "0", "0", 0, nullptr}, {"pibutton", "\xCF\x80", nullptr, 8, nullptr},
        {"deelbutton", "/", nullptr, 106, nullptr},
    };
    // Seven keys a row: the 24 keys fill three rows and the first three cells of the fourth. The
    // decimal key then takes cell 3 of that row, and the dialog adds the variable key and C in
    // cells 4 and 5. A key added to the table would run into these.
    pad->AddRows(keys, 7);
    // The decimal key types the separator numbers are read with.
    const std::string separator(1, rtl::DecimalSeparator());
    // The lambda holds its own copy of the separator, since the local string is gone when the key
    // is pressed.
    pad->AddTextKey("kommabutton", Q(separator), [separator] { return separator; }, 3, 3);
}

// entry is kept by reference and must outlive the dialog. The widgets are all made before
// FormActivate fills them at the end.
Tdefform4::Tdefform4(tzoekfunctie& entry_, QWidget* parent) : QDialog(parent), entry(entry_) {
    setObjectName(QStringLiteral("Defform4"));
    setWindowTitle(QStringLiteral("Edit formula for finding the formula"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    auto* vars = new QGroupBox(QStringLiteral("Variables"), this);
    vars->setObjectName(QStringLiteral("VariablesGroup"));
    auto* vg = new QGridLayout(vars);
    vg->addWidget(new QLabel(QStringLiteral("Name horizontal axis"), vars), 0, 0);
    Edit1 = new QLineEdit(vars);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    vg->addWidget(Edit1, 0, 1);
    vg->addWidget(new QLabel(QStringLiteral("Name vertical axis"), vars), 1, 0);
    Edit2 = new QLineEdit(vars);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    vg->addWidget(Edit2, 1, 1);
    top->addWidget(vars);

    auto* axes = new QGroupBox(QStringLiteral("Axes"), this);
    axes->setObjectName(QStringLiteral("AxesGroup"));
    auto* ag = new QGridLayout(axes);
    // blank says whether the edit accepts an empty text: the two vertical limits do, the
    // horizontal ones do not.
    auto number = [&](const char* name, bool blank) {
        auto* e = new tnumberedit(axes);
        e->setObjectName(QString::fromLatin1(name));
        e->Setkanleeg(blank);
        e->setMaximumWidth(70);
        return e;
    };
    YmaxEdit = number("YmaxEdit", true);
    YminEdit = number("YminEdit", true);
    XminEdit = number("XminEdit", false);
    XmaxEdit = number("XmaxEdit", false);
    AxesPicture = new QLabel(axes);
    AxesPicture->setObjectName(QStringLiteral("AxesPicture"));
    AxesPicture->setFixedSize(120, 90);
    ag->addWidget(YmaxEdit, 0, 0, Qt::AlignTop);
    ag->addWidget(YminEdit, 1, 0, Qt::AlignBottom);
    ag->addWidget(AxesPicture, 0, 1, 2, 2);
    ag->addWidget(XminEdit, 2, 1);
    ag->addWidget(XmaxEdit, 2, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("Scrollbars"), axes);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Square"), axes);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    ag->addWidget(CheckBox1, 0, 3);
    ag->addWidget(CheckBox2, 1, 3);
    auto* presets = new QHBoxLayout;
    static const char* const hints[5] = {"first quadrant to 5", "first quadrant to 10", "four quadrants to 5",
                                         "four quadrants to 10", "trigonometric graphs"};
    // The buttons show 1 to 5 but pass 0 to 4: the button marked 3 has tag 2 and the hint for four
    // quadrants to 5. The tag is captured by value, as the loop variable is gone when the click
    // comes.
    for (int tag = 0; tag < 5; ++tag) {
        auto* b = new QPushButton(QString::number(tag + 1), axes);
        b->setObjectName(QStringLiteral("BitBtn8_%1").arg(tag));
        b->setToolTip(QString::fromLatin1(hints[tag]));
        b->setMaximumWidth(30);
        connect(b, &QPushButton::clicked, this, [this, tag] { BitBtn8Click(tag); });
        presets->addWidget(b);
    }
    ag->addLayout(presets, 3, 0, 1, 4);
    top->addWidget(axes);
    outer->addLayout(top);

    // The editor does not exist yet at this point, so the pad gets a function that reads the
    // member when a key is pressed, not the pointer itself.
    auto* pad = new tformulakeypad(this, [this] { return Formule1; }, 34, 26, 2);
    pad->setObjectName(QStringLiteral("Keypad"));
    AddZoekKeys(pad);
    // Types the name that is in the edit at the press; the label x is replaced by the axis name in
    // FormActivate.
    VariableKey = pad->AddTextKey("VariableKey", QStringLiteral("x"), [this] { return S(Edit1->text()); }, 4, 3);
    ClearKey = pad->AddButton("ClearKey", QStringLiteral("C"), 5, 3);
    ClearKey->setToolTip(QStringLiteral("Delete formula"));
    connect(ClearKey, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    // Cell (6, 3) is the last of the 7 by 4 cells, so its corner plus a margin of 2 pixels holds
    // the whole pad, including the cell that stays empty.
    pad->setMinimumSize(pad->Cell(6, 3).bottomRight().x() + 2, pad->Cell(6, 3).bottomRight().y() + 2);
    outer->addWidget(pad);

    auto* formula = new QHBoxLayout;
    auto* formulalabel = new QLabel(QStringLiteral("Formula"), this);
    formulalabel->setObjectName(QStringLiteral("FormulaLabel"));
    formula->addWidget(formulalabel);
    Formule1 = new Tformule(this);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->setMinimumSize(360, 50);
    Formule1->kanchange = true;
    // A copy, so typing leaves entry.formula alone until the check has passed.
    Formule1->SetFunctie(CopyFunctie(*entry.formula));
    // An empty formula is refused before compiling. The names come from the edits and not from
    // entry, and the profile decides whether the vertical name is required.
    Formule1->Oncorrect = [this](Tformule& e) {
        e.correct = !e.IsEmpty() && CompileFunctie(e.Functie(), S(Edit1->text()), "", false, true,
                                                   ActiveProfile().yverplicht, false, S(Edit2->text()), "");
    };
    // The editor sizes itself to its formula; it stays beside the label, the rest of the row empty.
    formula->addWidget(Formule1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    formula->addStretch(1);
    outer->addLayout(formula);

    auto* buttons = new QHBoxLayout;
    ViewButton = new QPushButton(QStringLiteral("View \nGraph"), this);
    ViewButton->setObjectName(QStringLiteral("ViewButton"));
    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    HelpButton->setToolTip(QStringLiteral("Help"));
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setToolTip(QStringLiteral("Cancel"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    for (QPushButton* b : {ViewButton, HelpButton, CancelButton, OKButton}) buttons->addWidget(b);
    outer->addLayout(buttons);
    connect(ViewButton, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(DefinitionHelpContext); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // accept ends in done, where the check can still keep the dialog open.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // textEdited comes only from the user's typing and not from setText. With textChanged, filling
    // Edit1 in FormActivate would run Edit1Change while Edit2 is still empty and wipe the vertical
    // name in entry.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    FormActivate();
}

// Fills the fields from entry. The limits are set from their stored texts and not from the
// numbers, so they appear as they were typed.
void Tdefform4::FormActivate() {
    const t_assen& a = *entry.axes;
    VariableKey->setText(Q(a.xname));
    YmaxEdit->SetNumberEditText(a.ymaxtext);
    YminEdit->SetNumberEditText(a.ymintext);
    XminEdit->SetNumberEditText(a.xmintext);
    XmaxEdit->SetNumberEditText(a.xmaxtext);
    CheckBox1->setChecked(a.scrollbars);
    CheckBox2->setChecked(a.square);
    Edit1->setText(Q(a.xname));
    Edit2->setText(Q(a.yname));
    tekenassen();
    Formule1->setFocus();
}

// Serves both name edits and writes both names whichever one changed. They must be in entry before
// tekenassen, which draws from there.
void Tdefform4::Edit1Change() {
    VariableKey->setText(Edit1->text());
    entry.axes->xname = S(Edit1->text());
    entry.axes->yname = S(Edit2->text());
    tekenassen();
    Formule1->update();
}

// Reads entry's axes and not the fields, so it shows what has been written to entry so far.
void Tdefform4::tekenassen() {
    canvas::tbitmap b(AxesPicture->width(), AxesPicture->height());
    DrawAxesPreview(b, *entry.axes);
    AxesPicture->setPixmap(QPixmap::fromImage(b.Image()));
}

// Replaces the editor's whole formula by the profile's opening text for yname and leaves the
// editor ready for typing behind or before it, as the profile's text prescribes.
void SetYisFormula(Tformule* editor, const std::string& yname) {
    const tyistext y = YisText(ActiveProfile().yis, yname);
    editor->SetFunctie(CreateFunctieFromText(y.text, editor));
    // An editor without a tree has no caret to place. The reset comes first, so that the caret
    // position set after it is the one that stands.
    if (teditnode* root = editor->EditTree()) {
        root->ResetCaretAndSelection();
        root->caretatstart = !y.caretatend;
    }
    editor->update();
    editor->setFocus();
}

void Tdefform4::SpeedButton1Click() {
    Formule1->ApplyFormulaCommand(10);
    // The emptied editor gets its opening text back, with the vertical name as it is typed now.
    SetYisFormula(Formule1, S(Edit2->text()));
}

// A tag without ranges changes nothing. The four texts come in the order xmin, xmax, ymin, ymax
// and go into the fields only; analyseerfunctie carries them to entry.
void Tdefform4::BitBtn8Click(int tag) {
    const auto r = ZoekPresetRanges(tag);
    if (!r) return;
    XminEdit->SetNumberEditText((*r)[0]);
    XmaxEdit->SetNumberEditText((*r)[1]);
    YminEdit->SetNumberEditText((*r)[2]);
    YmaxEdit->SetNumberEditText((*r)[3]);
    tekenassen();
}

// Returns false with a message, and the focus on the field at fault if there is one, before any
// range or formula is written. On true, entry holds the texts, the numbers, the names and the
// compiled formula together.
bool Tdefform4::analyseerfunctie() {
    Formule1->PaintBitmap();  // the correct flag of the text as it stands
    const tdefcheck c =
        CheckZoekDefinition(Formule1->correct, Field(XminEdit), Field(XmaxEdit), Field(YminEdit), Field(YmaxEdit));
    if (!c.message.empty()) {
        ShowMessageKind(c.message, common::mtWarning, common::mbOK);
        // The cast gives the branches QWidget as their common type, since the formula editor and
        // the number edits are different classes.
        QWidget* focus = c.focus == DefFocusFormula ? static_cast<QWidget*>(Formule1)
                         : c.focus == DefFocusXmin  ? XminEdit
                         : c.focus == DefFocusXmax  ? XmaxEdit
                         : c.focus == DefFocusYmin  ? YminEdit
                         : c.focus == DefFocusYmax  ? YmaxEdit
                                                    : nullptr;
        if (focus) focus->setFocus();
        return false;
    }
    t_assen& a = *entry.axes;
    // Text and number are both stored: FormActivate shows the text again when the dialog is next
    // opened on this entry.
    a.xmintext = XminEdit->Text();
    a.xmaxtext = XmaxEdit->Text();
    a.ymintext = YminEdit->Text();
    a.ymaxtext = YmaxEdit->Text();
    a.xmin = XminEdit->value();
    a.xmax = XmaxEdit->value();
    a.ymin = YminEdit->value();
    a.ymax = YmaxEdit->value();
    a.xname = S(Edit1->text());
    a.yname = S(Edit2->text());
    a.scrollbars = CheckBox1->isChecked();
    a.square = CheckBox2->isChecked();
    // Compiling comes after the names and ranges are stored, because it works from these axes.
    CompileForAxes(Formule1->Functie(), a, ActiveProfile().yverplicht);
    entry.formula = CopyFunctie(Formule1->Functie());
    // The copy is compiled too, so entry's formula is ready for these axes by itself and does not
    // lean on the one in the editor, which goes with the dialog.
    CompileForAxes(*entry.formula, a, ActiveProfile().yverplicht);
    return true;
}

void Tdefform4::BitBtn3Click() {
    // A definition that fails the check opens no preview. One that passes is already stored in
    // entry here, so the copy made below shows the current fields.
    if (!analyseerfunctie()) return;
    auto* preview = new TZoekform;
    // The preview gets its own copy, so nothing done in it reaches the entry being edited.
    preview->OpenPreview(tzoekfunctie::CreateCopy(entry));
    preview->ShowModal();
}

// Both accept and reject end here. Returning without the base call keeps the dialog open after a
// failed check, with the user's input still in the fields; Cancel skips the check, so a wrong
// formula does not hold the user in the dialog.
void Tdefform4::done(int r) {
    if (r == QDialog::Accepted && !analyseerfunctie()) return;
    QDialog::done(r);
}

}  // namespace graphing
