/*
 * Three dialogs made of plain Qt widgets. One offers five check boxes, one a text field with four
 * action buttons that end it with different result codes, and one a date picker that trades its
 * date as a count of days. They carry out no path or date change themselves: the outcome is read
 * from the public widgets, the result code or Date(). Where there is a FormCreate, it runs at the
 * end of the constructor, since it sets captions on widgets made before it.
 */
#include "lessonbook/author/pathdialogs.h"

#include <cmath>

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs/dialogbutton.h"
#include "lessonbook/author/aboutfolioforge.h"

namespace lessonbook {

namespace {

// Captions of the design break their lines with "\r\n"; a button shows one line each.
QString Lines(const char* caption) { return QString::fromUtf8(caption).remove(QLatin1Char('\r')); }

// Day 0 for Date and SetDate, which must use the same start to undo each other. 1 January 1900 is
// day 2 and 1 January 2000 is day 36526; dates before day 0 count as negative.
const QDate DayZero(1899, 12, 30);

}  // namespace

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    auto* box = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // A label leaves its background to its parent unless told to fill it, so the pale colour set
    // below would not show without this.
    Label1->setAutoFillBackground(true);
    Label1->setMargin(6);
    QPalette pale = Label1->palette();
    pale.setColor(QPalette::Window, QColor(255, 255, 225));
    // The text colour is fixed together with the background: under a dark desktop theme the label
    // would otherwise put light letters on the pale note.
    pale.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(pale);
    box->addWidget(Label1);
    // The boxes start unchecked; the present settings have to be put in after construction and
    // before the dialog is shown.
    auto check = [&](const char* name) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::fromUtf8(name));
        box->addWidget(c);
        return c;
    };
    CheckBox1 = check("CheckBox1");
    CheckBox2 = check("CheckBox2");
    CheckBox3 = check("CheckBox3");
    CheckBox4 = check("CheckBox4");
    CheckBox5 = check("CheckBox5");
    auto* row = new QHBoxLayout;
    OKBtn = common::DialogButton(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = common::DialogButton(this, "CancelBtn", "Cancel");
    HelpBtn = common::DialogButton(this, "HelpBtn", "&Help");
    row->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) row->addWidget(b);
    box->addLayout(row);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowFolioforgeHelp(0); });
    FormCreate();
}

void TForm6::FormCreate()
{
    setWindowTitle(QStringLiteral("Relative paths"));
    Label1->setText(QStringLiteral("Relative paths are given based on the position of the folianto.\n"
                                   "Relative paths makes it easier to move a folianto."));
    CheckBox1->setText(QStringLiteral("Name files"));
    CheckBox2->setText(QStringLiteral("Name inifiles"));
    CheckBox3->setText(QStringLiteral("Name extra program"));
    CheckBox4->setText(QStringLiteral("Position Basic Software"));
    CheckBox5->setText(QStringLiteral("Save new files relative"));
}

TadaptForm::TadaptForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("adaptForm"));
    setWindowTitle(QStringLiteral("Aanpassen paden"));
    auto* box = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Onderstaande tekst wordt aan alle paden toegevoegd of verwijderd"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    box->addWidget(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    box->addWidget(Edit1);
    auto* grid = new QGridLayout;
    // Made without a caption because the two-line texts must first pass through Lines:
    // "Verwijderen\r\ntekst" loses its "\r" and shows as "Verwijderen" above "tekst".
    OKBtn = common::DialogButton(this, "OKBtn", "");
    BitBtn1 = common::DialogButton(this, "BitBtn1", "");
    BitBtn2 = common::DialogButton(this, "BitBtn2", "");
    BitBtn3 = common::DialogButton(this, "BitBtn3", "");
    OKBtn->setText(Lines("Toevoegen \r\ntekst"));
    BitBtn1->setText(Lines("Verwijderen\r\ntekst"));
    BitBtn2->setText(Lines("Verwijder info\r\nwebsite of directory"));
    BitBtn3->setText(Lines("Bestandsnamen met\r\nkleine letters"));
    grid->addWidget(OKBtn, 0, 0);
    grid->addWidget(BitBtn1, 0, 1);
    grid->addWidget(BitBtn2, 1, 0);
    grid->addWidget(BitBtn3, 1, 1);
    box->addLayout(grid);
    auto* row = new QHBoxLayout;
    CancelBtn = common::DialogButton(this, "CancelBtn", "Annuleren");
    HelpBtn = common::DialogButton(this, "HelpBtn", "Help");  // the design gives it no action
    HelpBtn->setEnabled(false);
    row->addStretch();
    row->addWidget(CancelBtn);
    row->addWidget(HelpBtn);
    box->addLayout(row);
    // The four slots end the dialog with 1 to 4. Since 1 equals QDialog::Accepted, a test for
    // Accepted recognises just OKBtn; the result has to be compared with the numbers to tell the
    // other three actions from a cancel.
    connect(OKBtn, &QPushButton::clicked, this, &TadaptForm::OKBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TadaptForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TadaptForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TadaptForm::BitBtn3Click);
    // 0 equals QDialog::Rejected, so this button gives the same result as Escape.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(0); });
}

Teinddatumform::Teinddatumform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("einddatumform"));
    auto* box = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    box->addWidget(Label1);
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    // A Qt date field starts at 14 September 1752 by default, so the lower bound is widened for
    // older dates. A date set outside the two bounds is moved to the nearer one.
    DateTimePicker1->setMinimumDate(QDate(100, 1, 1));
    DateTimePicker1->setMaximumDate(QDate(9999, 12, 31));
    box->addWidget(DateTimePicker1);
    auto* row = new QHBoxLayout;
    OKBtn = common::DialogButton(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = common::DialogButton(this, "CancelBtn", "Cancel");
    row->addStretch();
    row->addWidget(OKBtn);
    row->addWidget(CancelBtn);
    box->addLayout(row);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Teinddatumform::FormCreate()
{
    setWindowTitle(QStringLiteral("End date"));
    Label1->setText(QStringLiteral("folianto valid until"));
}

// Always a whole number, because the picker holds a date without a time; it is negative for a date
// before 30 December 1899.
double Teinddatumform::Date() const { return double(DayZero.daysTo(DateTimePicker1->date())); }

void Teinddatumform::SetDate(double days)
{
    // NaN and the infinities become day 0, as turning them into an integer is undefined in C++.
    if (!std::isfinite(days)) days = 0;
    // floor takes the time of day off: 45.75 becomes day 45, 13 February 1900. It rounds down
    // below zero too, so -1.5 becomes day -2, 28 December 1899.
    DateTimePicker1->setDate(DayZero.addDays(qint64(std::floor(days))));
}

}  // namespace lessonbook
