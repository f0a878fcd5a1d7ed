/*
 * Two dialogs built in code from Qt widgets. The first turns four check boxes into a
 * toverviewoptions value; the second shows a list of text lines, read-only, with an optional hint
 * below. Both constructors create the widgets, hand them to the dialog as parent so that it
 * deletes them, and call FormCreate last, because FormCreate writes into widgets that must exist
 * by then. OK and Cancel just end the dialog; whoever opened it reads Options() afterwards.
 */
#include "lessonbook/author/overviewdialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lessonbook/model/overview.h"
#include "platform/codec/codec.h"

namespace lessonbook {

Toverzichtform::Toverzichtform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("overzichtform"));
    auto* box = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    box->addWidget(Label1);
    // Makes a box and puts it in the layout in one go, so the order of the calls below is the
    // order on the screen.
    auto check = [&](const char* name, bool on) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::fromUtf8(name));
        c->setChecked(on);
        box->addWidget(c);
        return c;
    };
    CheckBox1 = check("CheckBox1", true);
    CheckBox2 = check("CheckBox2", false);
    CheckBox3 = check("CheckBox3", true);
    CheckBox4 = check("CheckBox4", false);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromUtf8(name));
        // With auto-default off, Enter goes to OKBtn, the default button, even while another
        // button has the focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    CancelBtn = button("CancelBtn");
    HelpBtn = button("HelpBtn");  // the overview has no help page of its own
    HelpBtn->setEnabled(false);
    OKBtn = button("OKBtn");
    OKBtn->setDefault(true);
    box->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Toverzichtform::FormCreate()
{
    setWindowTitle(QStringLiteral("Overview"));
    Label1->setText(QStringLiteral("Add to overview"));
    CheckBox1->setText(QStringLiteral("Text of items"));
    CheckBox2->setText(QStringLiteral("Name files"));
    CheckBox3->setText(QStringLiteral("RVF-files"));
    CheckBox4->setText(QStringLiteral("Sub guides"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));
    OKBtn->setText(QStringLiteral("OK"));
}

// The captions and the option fields have different names: "Text of items" fills comments, "Name
// files" fills links, "RVF-files" fills assignmentTexts and "Sub guides" fills followLinkedBooks.
// Left untouched, the dialog gives comments and assignmentTexts true and the other two false.
toverviewoptions Toverzichtform::Options() const
{
    toverviewoptions o;
    o.comments = CheckBox1->isChecked();
    o.links = CheckBox2->isChecked();
    o.assignmentTexts = CheckBox3->isChecked();
    o.followLinkedBooks = CheckBox4->isChecked();
    return o;
}

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    resize(640, 360);
    auto* box = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Without wrapping one problem stays one line, and a long path scrolls sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->addWidget(Memo1, 1);
    LocationsHint = new QLabel(this);
    LocationsHint->setObjectName(QStringLiteral("LocationsHint"));
    LocationsHint->setWordWrap(true);
    LocationsHint->hide();
    box->addWidget(LocationsHint);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(OKBtn);
    row->addStretch();
    box->addLayout(row);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

void TForm5::FormCreate() { setWindowTitle(QStringLiteral("Unknown files")); }

void TForm5::SetLines(const std::vector<std::string>& lines)
{
    Memo1->clear();
    QStringList text;
    for (const std::string& l : lines) text << codec::ToQString(l);
    // The separator goes between lines, not after the last: three problems give two line breaks,
    // and an empty vector leaves the memo empty.
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
}

void TForm5::SetLocationsHint(const std::string& text)
{
    LocationsHint->setText(codec::ToQString(text));
    LocationsHint->setVisible(!text.empty());
}

}  // namespace lessonbook
