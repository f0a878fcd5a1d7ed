/*
 * Three dialogs: two edit the options of the function in `formula`, one asks for a number. Each
 * fills or resets its controls in FormActivate when the program shows it, so `formula` has to be
 * set before that; when it is null, nothing is loaded or stored. The option dialogs write to the
 * formula only on OK: Toptiekortform checks its bounds first and may refuse to close, while
 * Toptiefunform takes what it can read and closes. An absent bound is stored as -1e100 or 1e100.
 * Tgetalform instead updates `number` while the user types.
 */
#include "graphing/graph/ui/optiesform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <charconv>

#include "graphing/formula/functie.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/numbertext.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit would
    // then press one of them.
    b->setAutoDefault(false);
    return b;
}

// Only Cancel is connected here. OK is handed back through the reference, because each dialog does
// something different before it accepts. The layout has no owner until the caller adds it to its
// own, and the caller may append further buttons first.
QHBoxLayout* OkCancel(QDialog* d, QPushButton*& ok, const QString& cancel)
{
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    ok = Button(d, "OKbtn", QStringLiteral("OK"));
    auto* c = Button(d, "CancelBtn", cancel);
    l->addWidget(ok);
    l->addWidget(c);
    QObject::connect(c, &QPushButton::clicked, d, &QDialog::reject);
    return l;
}

// The platform's float-to-text form of a bound; the no-bound value shows nothing.
QString BoundText(extended v)
{
    // The limit matches the 1e100 that an empty field is stored as, so an absent bound comes back
    // as an empty field. With 15 digits a bound of 0.1 shows as 0.1, without the rounding tail of
    // its binary form.
    if (std::fabs(v) >= 1e100L) return {};
    return QString::number(double(v), 'g', 15);
}

// A plain number as the platform reads one; false for anything else.
bool ReadPlain(const QString& text, extended& v)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (ok) v = d;
    return ok;
}

}  // namespace

// ------------------------------------------------------------------ restricted domain

Toptiekortform::Toptiekortform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Toptiekortform"));
    setWindowTitle(QStringLiteral("Extra options for functions"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Restrict domain"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QHBoxLayout(group);
    from_ = new tnumberedit(group);
    from_->setObjectName(QStringLiteral("NumberEdit1"));
    from_->Setkanleeg(true);
    to_ = new tnumberedit(group);
    to_->setObjectName(QStringLiteral("NumberEdit2"));
    to_->Setkanleeg(true);
    gl->addWidget(new QLabel(QStringLiteral("from"), group));
    gl->addWidget(from_);
    gl->addWidget(new QLabel(QStringLiteral("to"), group));
    gl->addWidget(to_);
    outer->addWidget(group);
    integers_ = new QCheckBox(QStringLiteral("Domain integers"), this);
    integers_->setObjectName(QStringLiteral("CheckBox1"));
    outer->addWidget(integers_);
    QPushButton* ok = nullptr;
    auto* buttons = OkCancel(this, ok, QStringLiteral("Cancel"));
    auto* help = Button(this, "HelpBtn", QString());
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(QStringLiteral("Help"));
    buttons->addWidget(help);
    outer->addLayout(buttons);
    // accept() ends in done(), where the bounds are checked before the dialog may close.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(7); });
}

Toptiekortform::~Toptiekortform() = default;

void Toptiekortform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Filling the fields again then would wipe out what the user has typed.
    if (!e->spontaneous()) FormActivate();
}

void Toptiekortform::FormActivate()
{
    if (!formula) return;
    // The stored texts are loaded, not the numbers, so the user finds the bounds as they were
    // typed.
    from_->SetNumberEditText(formula->domainfromtext);
    to_->SetNumberEditText(formula->domaintotext);
    integers_->setChecked(formula->integerdomain);
}

// Tells whether the dialog may close, and stores the options if so. All checks come before the
// first assignment, so a refused input leaves the formula untouched. The order of the bounds is
// checked only when both are filled in: from 1 to 2 passes, from 2 to 2 is refused. The tolerance
// matters only near zero, where bounds less than 1e-30 apart count as equal.
bool Toptiekortform::FormCloseQuery()
{
    // Returns false in every case, so that a failed check can warn, move the focus and refuse in
    // one statement.
    auto warn = [](const char* text, QWidget* focus) {
        ShowMessageKind(text, common::mtWarning, common::mbOK);
        if (focus) focus->setFocus();
        return false;
    };
    // Both fields are evaluated before correct() and value() are asked for the outcome.
    from_->CheckNumberEditText();
    to_->CheckNumberEditText();
    if (!from_->correct()) return warn("Starting point of the horizontal axis is incorrect", from_);
    if (!to_->correct()) return warn("End point of the horizontal axis is incorrect", to_);
    // Equal bounds leave nothing to draw: the tolerance cannot tell them apart in an 80-bit real.
    if (!from_->IsBlankText() && !to_->IsBlankText() && from_->value() >= to_->value() - 1e-30L)
        return warn("Choose minimum domain < maximum", nullptr);
    if (!formula) return true;
    // A blank field becomes the no-bound value. The texts are kept beside the numbers for the next
    // FormActivate.
    formula->domainfrom = from_->IsBlankText() ? -1e100L : from_->value();
    formula->domainto = to_->IsBlankText() ? 1e100L : to_->value();
    formula->domainfromtext = from_->Text();
    formula->domaintotext = to_->Text();
    formula->integerdomain = integers_->isChecked();
    return true;
}

void Toptiekortform::done(int r)
{
    // Returning without the base call keeps the dialog open with its fields intact. Cancel, Escape
    // and the close button arrive as Rejected and skip the checks.
    if (r == QDialog::Accepted && !FormCloseQuery()) return;
    QDialog::done(r);
}

// ------------------------------------------------------------------ drawing options

Toptiefunform::Toptiefunform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Toptiefunform"));
    auto* outer = new QVBoxLayout(this);
    auto* domain = new QGroupBox(QStringLiteral("Restrict domain"), this);
    domain->setObjectName(QStringLiteral("GroupBox1"));
    auto* dl = new QHBoxLayout(domain);
    from_ = new QLineEdit(domain);
    from_->setObjectName(QStringLiteral("Edit1"));
    to_ = new QLineEdit(domain);
    to_->setObjectName(QStringLiteral("Edit2"));
    dl->addWidget(new QLabel(QStringLiteral("from"), domain));
    dl->addWidget(from_);
    dl->addWidget(new QLabel(QStringLiteral("to"), domain));
    dl->addWidget(to_);
    outer->addWidget(domain);
    auto* row = new QHBoxLayout;
    auto* modes = new QGroupBox(QStringLiteral("Drawing mode"), this);
    modes->setObjectName(QStringLiteral("GroupBox2"));
    auto* ml = new QVBoxLayout(modes);
    const char* modetexts[] = {"Line plot", "Dot plot", "Random plot", "Binary plot"};
    // Radio buttons exclude each other within one parent, so the separate group boxes keep drawing
    // mode and number of points two independent choices. The index in modes_ is the value stored
    // in drawmode.
    for (int i = 0; i < 4; ++i) {
        modes_[i] = new QRadioButton(QString::fromLatin1(modetexts[i]), modes);
        modes_[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        ml->addWidget(modes_[i]);
    }
    auto* density = new QGroupBox(QStringLiteral("Number of points"), this);
    density->setObjectName(QStringLiteral("GroupBox3"));
    auto* pl = new QVBoxLayout(density);
    const char* densitytexts[] = {"few points", "normal", "many points"};
    for (int i = 0; i < 3; ++i) {
        density_[i] = new QRadioButton(QString::fromLatin1(densitytexts[i]), density);
        // Numbering goes on after the four drawing modes: RadioButton5 to RadioButton7.
        density_[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 5));
        pl->addWidget(density_[i]);
    }
    row->addWidget(modes);
    row->addWidget(density);
    outer->addLayout(row);
    QPushButton* ok = nullptr;
    outer->addLayout(OkCancel(this, ok, QStringLiteral("Cancel")));
    // The values are stored before accept(), so they are in place when the caller sees the result.
    // Nothing here can hold the dialog open.
    connect(ok, &QPushButton::clicked, this, [this] {
        OKbtnClick();
        accept();
    });
}

Toptiefunform::~Toptiefunform() = default;

void Toptiefunform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only a show by the program loads the formula; a window restored by the system keeps the
    // user's edits.
    if (!e->spontaneous()) FormActivate();
}

void Toptiefunform::FormActivate()
{
    setWindowTitle(QStringLiteral("Extra options for functions"));
    if (!formula) return;
    // A stored mode beyond the last button selects the last one, which also keeps the index inside
    // the array: drawmode 7 checks button 3, and OK then stores 3.
    modes_[std::min<int>(formula->drawmode, 3)]->setChecked(true);
    density_[std::min<int>(formula->pointsmode, 2)]->setChecked(true);
    // This dialog shows the bounds as numbers, unlike Toptiekortform, which shows their texts.
    from_->setText(BoundText(formula->domainfrom));
    to_->setText(BoundText(formula->domainto));
}

void Toptiefunform::OKbtnClick()
{
    if (!formula) return;
    // A bound that is no plain number is left as it was; the switches are still taken.
    extended v = 0;
    // Spaces alone count as empty and remove the bound. Otherwise "3" sets it to 3, and "abc"
    // fails in ReadPlain and changes nothing.
    if (from_->text().trimmed().isEmpty())
        formula->domainfrom = -1e100L;
    else if (ReadPlain(from_->text(), v))
        formula->domainfrom = v;
    if (to_->text().trimmed().isEmpty())
        formula->domainto = 1e100L;
    else if (ReadPlain(to_->text(), v))
        formula->domainto = v;
    // The checked button's index is the stored value; the last mode is what remains when none of
    // the others is checked.
    formula->drawmode = modes_[0]->isChecked() ? 0 : modes_[1]->isChecked() ? 1 : modes_[2]->isChecked() ? 2 : 3;
    formula->pointsmode = density_[0]->isChecked() ? 0 : density_[1]->isChecked() ? 1 : 2;
}

// ------------------------------------------------------------------ a number asked for

Tgetalform::Tgetalform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tgetalform"));
    setWindowTitle(QStringLiteral("Probleem!!!"));
    auto* outer = new QVBoxLayout(this);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("Define it"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit1"));
    outer->addWidget(label1_);
    outer->addWidget(label2);
    auto* row = new QHBoxLayout;
    row->addWidget(label3_);
    row->addWidget(edit_, 1);
    outer->addLayout(row);
    outer->addLayout(OkCancel(this, ok_, QStringLiteral("Annuleren")));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Each change of the text is judged at once, so OK is enabled only while the text reads as a
    // number.
    connect(edit_, &QLineEdit::textChanged, this, &Tgetalform::Edit1Change);
}

Tgetalform::~Tgetalform() = default;

void Tgetalform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

// OK starts disabled at each show by the program, until a change of the text proves valid.
void Tgetalform::FormActivate() { ok_->setEnabled(false); }

void Tgetalform::Edit1Change()
{
    std::string error;
    extended v = 0;
    const bool ok = TextToNumber(codec::FromQString(edit_->text()), v, error);
    // `number` follows every valid text, also before OK, and keeps the last valid value when the
    // text turns invalid. A caller therefore has to go by the dialog's result to tell OK from
    // Cancel. The error text is not shown; the disabled button is the only sign.
    if (ok) number = v;
    ok_->setEnabled(ok);
}

}  // namespace graphing
