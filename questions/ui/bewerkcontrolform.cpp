/*
 * Builds a dialog for the properties of one control and carries them between richtext::ControlData
 * and its widgets. SetItem picks one of three stacked pages by the control's class name and fills
 * it. GetItem writes back alignment, shift and size alone, so the caller collects the rest through
 * Lines, AnswerMode, FileName, LookFont and LookColour. The chosen look lives in font_ and
 * colour_, and ShowLook passes it on to the text boxes. UpdateOk ties the OK button to the text of
 * the page in front, and OKBtnClick tidies that text before the dialog is accepted.
 */
#include "questions/ui/bewerkcontrolform.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/widgets/filedialog.h"

namespace questions {

// The three flags are separate bits, so a mode runs from 0 to 7 and can be taken apart again:
// number and nospaces without upper give 4 + 1 = 5. SetItem holds the reverse of this sum, and the
// two must change together.
int AnswerModeOf(bool upper, bool nospaces, bool number) { return (number ? 4 : 0) + (nospaces ? 1 : 0) + (upper ? 2 : 0); }

Tbewerkcontrolform::Tbewerkcontrolform(QWidget* parent) : QDialog(parent)
{
    setObjectName("bewerkcontrolform");
    setWindowTitle("Bewerken object");
    auto* layout = new QVBoxLayout(this);

    auto* align = new QGroupBox("Verticale uitlijning", this);
    auto* af = new QFormLayout(align);
    Uitlijnen = new QComboBox(align);
    Uitlijnen->setObjectName("Uitlijnen");
    Uitlijnen->addItems({"onderkant van tekst", "midden van tekst"});
    af->addRow("&Uitlijnen:", Uitlijnen);
    auto* shiftrow = new QHBoxLayout;
    Shift = new QSpinBox(align);
    Shift->setObjectName("Shift");
    Shift->setRange(-500, 500);
    Eenheid = new QComboBox(align);
    Eenheid->setObjectName("Eenheid");
    Eenheid->addItems({"procenten", "pixels"});
    shiftrow->addWidget(Shift);
    shiftrow->addWidget(Eenheid);
    auto* shiftlabel = new QLabel("&Shift by:", align);
    shiftlabel->setBuddy(Shift);
    af->addRow(shiftlabel, shiftrow);
    layout->addWidget(align);

    auto* size = new QGroupBox("Uitrekken", this);
    auto* sf = new QFormLayout(size);
    Breedte = new QSpinBox(size);
    Breedte->setObjectName("Breedte");
    Hoogte = new QSpinBox(size);
    Hoogte->setObjectName("Hoogte");
    // setValue clamps to this range, so a control stored 800 wide is shown as 500, and GetItem
    // then returns 500.
    for (QSpinBox* b : {Breedte, Hoogte})
        b->setRange(1, 500);
    sf->addRow("&Breedte:", Breedte);
    sf->addRow("&Hoogte:", Hoogte);
    layout->addWidget(size);

    auto* text = new QGroupBox("Tekst", this);
    auto* tl = new QVBoxLayout(text);
    auto* buttons = new QHBoxLayout;
    Kleur = new QPushButton("Kleur", text);
    Kleur->setObjectName("Kleur");
    FontBtn = new QPushButton("Font", text);
    FontBtn->setObjectName("FontBtn");
    Schoon = new QPushButton("Schoon", text);
    Schoon->setObjectName("Schoon");
    Default = new QCheckBox("Default", text);
    Default->setObjectName("Default");
    for (QWidget* w : {static_cast<QWidget*>(Kleur), static_cast<QWidget*>(FontBtn), static_cast<QWidget*>(Schoon),
                       static_cast<QWidget*>(Default)})
        buttons->addWidget(w);
    tl->addLayout(buttons);
    Pages = new QStackedWidget(text);
    Pages->setObjectName("Pages");
    auto* pageedit = new QWidget(Pages);
    pageedit->setObjectName("edit");
    auto* pe = new QVBoxLayout(pageedit);
    Edit1 = new QLineEdit(pageedit);
    Edit1->setObjectName("Edit1");
    pe->addWidget(Edit1);
    pe->addStretch(1);
    auto* pagememo = new QWidget(Pages);
    pagememo->setObjectName("memo");
    auto* pm = new QVBoxLayout(pagememo);
    Memo1 = new QPlainTextEdit(pagememo);
    Memo1->setObjectName("Memo1");
    pm->addWidget(Memo1);
    Hoofdletters = new QCheckBox("Identieke hoofdletters/ kleine letters", pagememo);
    Hoofdletters->setObjectName("Hoofdletters");
    Spaties = new QCheckBox("Negeer spaties", pagememo);
    Spaties->setObjectName("Spaties");
    Getal = new QCheckBox("Getal", pagememo);
    Getal->setObjectName("Getal");
    for (QCheckBox* c : {Hoofdletters, Spaties, Getal})
        pm->addWidget(c);
    auto* pagefile = new QWidget(Pages);
    pagefile->setObjectName("filenaam");
    auto* pf = new QVBoxLayout(pagefile);
    Memo2 = new QPlainTextEdit(pagefile);
    Memo2->setObjectName("Memo2");
    pf->addWidget(Memo2);
    Bestand = new widgets::tfilenameedit(pagefile);
    Bestand->setObjectName("Bestand");
    pf->addWidget(Bestand);
    // The pages must be added in the order of tpage, because SetPage and Page cast between the
    // enum and the stack's index.
    Pages->addWidget(pageedit);
    Pages->addWidget(pagememo);
    Pages->addWidget(pagefile);
    tl->addWidget(Pages, 1);
    layout->addWidget(text, 1);

    auto* box = new QDialogButtonBox(this);
    OKBtn = box->addButton("OK", QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName("OKBtn");
    box->addButton("Annuleren", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    // There is no help to show yet.
    QPushButton* help = box->addButton("Help", QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    help->setEnabled(false);
    // The text is tidied before accept, so a caller that sees Accepted from exec already reads the
    // trimmed boxes.
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        OKBtnClick();
        accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    // A cancelled colour dialog returns an invalid colour, and then the look stays as it was.
    // Otherwise the font is passed through unchanged, since SetLook takes both halves at once.
    connect(Kleur, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(colour_, this);
        if (c.isValid())
            SetLook(font_, c);
    });
    connect(FontBtn, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, font_, this);
        if (ok)
            SetLook(f, colour_);
    });
    connect(Schoon, &QPushButton::clicked, this, [this] {
        Memo1->clear();
        Memo2->clear();
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { UpdateOk(); });
    connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { UpdateOk(); });
    // This marks a change of the file name from whatever source, so SetItem has to reset the flag
    // after it has filled the box itself.
    connect(Bestand, &widgets::tfilenameedit::fileNameChanged, this, [this] { filechanged_ = true; });
    Uitlijnen->setCurrentIndex(1);
    // SetPage ends in UpdateOk, which uses OKBtn, so this call must come after the button box has
    // been built.
    SetPage(PageEdit);
    resize(420, 560);
}

void Tbewerkcontrolform::SetPage(tpage p)
{
    Pages->setCurrentIndex(int(p));
    UpdateOk();
}

Tbewerkcontrolform::tpage Tbewerkcontrolform::Page() const { return tpage(Pages->currentIndex()); }

// On the edit page OK stays enabled with an empty text; the other two pages need something besides
// white space in their own box. It has to run after a page switch as well as after typing, because
// the answer depends on which page is in front.
void Tbewerkcontrolform::UpdateOk()
{
    bool ok = true;
    if (Page() == PageMemo)
        ok = !Memo1->toPlainText().trimmed().isEmpty();
    else if (Page() == PageFile)
        ok = !Memo2->toPlainText().trimmed().isEmpty();
    OKBtn->setEnabled(ok);
}

void Tbewerkcontrolform::SetLook(const QFont& f, const QColor& c)
{
    font_ = f;
    colour_ = c;
    ShowLook();
}

// The font goes to all three boxes, the colour to the background of Memo1 alone. An invalid colour
// leaves that background as it stands, so a colour shown earlier remains visible.
void Tbewerkcontrolform::ShowLook()
{
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Memo2)})
        w->setFont(font_);
    QPalette p = Memo1->palette();
    if (colour_.isValid())
        p.setColor(QPalette::Base, colour_);
    Memo1->setPalette(p);
}

void Tbewerkcontrolform::SetItem(const richtext::ControlData& d, const QString& itemname)
{
    // The box offers two choices, so an alignment other than Baseline is shown as the middle one.
    Uitlijnen->setCurrentIndex(d.align == richtext::ControlAlign::Baseline ? 0 : 1);
    Shift->setValue(d.vshift);
    Eenheid->setCurrentIndex(d.shiftInPixels ? 1 : 0);
    Breedte->setValue(d.width);
    Hoogte->setValue(d.height);
    QFont f = richtext::ControlFont(d);
    SetLook(f, d.color);
    if (d.className == "TEdit") {
        Memo1->setPlainText(QString(d.text).replace("\r\n", "\n"));
        // Takes AnswerModeOf apart. Text that is no number gives 0, so all three boxes end up
        // clear. Mode 5 ticks Spaties, since it is odd, and Getal, since it is above 3; mode 6
        // ticks Hoofdletters and Getal.
        const int mode = d.hint.trimmed().toInt();
        Spaties->setChecked(mode % 2 == 1);
        Hoofdletters->setChecked(mode == 2 || mode == 3 || mode == 6 || mode == 7);
        Getal->setChecked(mode > 3);
        SetPage(PageMemo);
    } else if (d.className == "TMyComboBox") {
        Memo1->setPlainText(d.items.join('\n'));
        SetPage(PageMemo);
    } else if (d.className == "TWavButton" || d.className == "TBitBtn") {
        Memo2->setPlainText(QString(d.text).replace("\r\n", "\n"));
        const bool sound = d.className == "TWavButton";
        Bestand->SetFilter(sound ? "*.wav|*.wav|*.*|*.*" : "*.les|*.les|*.*|*.*");
        Bestand->SetDefaultExt(sound ? "wav" : "les");
        Bestand->SetFileName(itemname.toStdString());
        // Must follow SetFileName: if filling the box signals a change, the flag would otherwise
        // say that the user picked another file, and EditControlFrom would read the sound again.
        filechanged_ = false;
        // Editing a button leaves its stored colour alone, as EditControlFrom skips the colour for
        // these two classes.
        Kleur->setVisible(false);
        SetPage(PageFile);
    } else if (d.className == "TLMDRadioButton") {
        Memo1->setPlainText(d.text);
        SetPage(PageMemo);
    } else {
        // Classes not named above, drag labels among them, are edited as a single line.
        Edit1->setText(d.text);
        SetPage(PageEdit);
    }
}

// Touches five fields and leaves the others in `d` alone, so a caller can pass a control that
// already has its text, font and colour.
void Tbewerkcontrolform::GetItem(richtext::ControlData& d) const
{
    d.align = Uitlijnen->currentIndex() == 0 ? richtext::ControlAlign::Baseline : richtext::ControlAlign::Middle;
    d.vshift = Shift->value();
    d.shiftInPixels = Eenheid->currentIndex() == 1;
    d.width = Breedte->value();
    d.height = Hoogte->value();
}

// Splitting an empty text still gives one empty line, and the loop stops at one, so the list is
// never empty. Blank lines in the middle stay: "a", "", "b", "", "" becomes "a", "", "b". With the
// edit page in front this reads Memo1.
QStringList Tbewerkcontrolform::Lines() const
{
    QStringList lines = (Page() == PageFile ? Memo2 : Memo1)->toPlainText().split('\n');
    while (lines.size() > 1 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

int Tbewerkcontrolform::AnswerMode() const
{
    return AnswerModeOf(Hoofdletters->isChecked(), Spaties->isChecked(), Getal->isChecked());
}

std::string Tbewerkcontrolform::FileName() const { return Bestand->FileName(); }

// The box is rewritten only when trailing blank lines were dropped, since setPlainText resets the
// caret and the undo history and sends textChanged.
void Tbewerkcontrolform::OKBtnClick()
{
    QPlainTextEdit* box = Page() == PageFile ? Memo2 : Memo1;
    const QStringList lines = Lines();
    if (box->toPlainText() != lines.join('\n'))
        box->setPlainText(lines.join('\n'));
}

}  // namespace questions
