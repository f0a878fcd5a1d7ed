/*
 * Lets the user name a book file and tick the groups to copy from it. One index runs through the
 * captions, the check boxes, the rights and the returned choice, so all four must keep the same
 * order. The caller runs prepareform with the open book before showing the dialog, and reads
 * Choice and FileName after it was accepted; the dialog itself copies nothing.
 */
#include "lessonbook/author/copyform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/dialogs/dialogbutton.h"
#include "lessonbook/model/book.h"
#include "platform/widgets/filedialog.h"

namespace lessonbook {

TKopieerform::TKopieerform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Kopieerform"));
    setWindowTitle(QStringLiteral("Copy from other folianto"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Name folianto"), this));
    auto* name = new QHBoxLayout;
    bestandleerpad = new QLineEdit(this);
    bestandleerpad->setObjectName(QStringLiteral("bestandleerpad"));
    BrowseButton = new QToolButton(this);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    BrowseButton->setText(QStringLiteral("..."));
    name->addWidget(bestandleerpad, 1);
    name->addWidget(BrowseButton);
    outer->addLayout(name);
    // The position of a caption decides which group its box stands for; moving one here without
    // its entry in CopyGroupRights would tick one group and copy another.
    const char* captions[copyGroupCount] = {"Pictures header and clock", "Layout titles header", "Titles", "WWW adres",
                                            "Layout titles item", "Titles item", "Background", "Layout items", "Items"};
    auto* boxes = new QGridLayout;
    const tcopychoice start = DefaultCopyChoice();
    for (size_t i = 0; i < copyGroupCount; ++i) {
        CheckBoxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        // Object names count from 1, the array from 0: CheckBoxes[0] is "CheckBox1".
        CheckBoxes[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        CheckBoxes[i]->setChecked(start[i]);
        // Five boxes to a column: index 4 ends the first column, and index 7 comes at row 2 of the
        // second.
        boxes->addWidget(CheckBoxes[i], int(i % 5), int(i / 5));
    }
    outer->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto button = [&](const char* caption, const char* objectName) {
        QPushButton* b = common::DialogButton(this, objectName, caption);
        buttons->addWidget(b);
        return b;
    };
    CancelBtn = button("Cancel", "CancelBtn");
    HelpBtn = button("Help", "HelpBtn");  // no help page of its own
    HelpBtn->setEnabled(false);
    OKBtn = button("OK", "OKBtn");
    OKBtn->setDefault(true);
    outer->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires when the text is set from code, so a file picked with the browse
    // button enables OK just as typing does.
    connect(bestandleerpad, &QLineEdit::textChanged, this, [this] { bestandleerpadChange(); });
    connect(BrowseButton, &QToolButton::clicked, this, [this] {
        widgets::tfiledialog dialog(widgets::tfiledialog::Open, "LPD");
        dialog.SetFilterText("Leerpad(*.lpd)|*.lpd");
        // A cancelled file dialog leaves the name already typed.
        if (dialog.Execute(this)) bestandleerpad->setText(QString::fromStdString(dialog.FileName));
    });
    // No signal has fired yet for the empty name, so OK is disabled by this call.
    bestandleerpadChange();
}

// Only an empty name is held back; whether the file exists is not tested here.
void TKopieerform::bestandleerpadChange() { OKBtn->setEnabled(!bestandleerpad->text().isEmpty()); }

void TKopieerform::prepareform(const tstartplanning& book)
{
    for (size_t i = 0; i < copyGroupCount; ++i) {
        const bool allowed = Allowed(book, CopyGroupRights[i]);
        CheckBoxes[i]->setEnabled(allowed);
        // The tick is not put back later: a box cleared for one book stays clear when the next
        // book allows its group, until the user ticks it.
        if (!allowed) CheckBoxes[i]->setChecked(false);
    }
}

tcopychoice TKopieerform::Choice() const
{
    tcopychoice c{};
    // The enabled test keeps a forbidden group out even if its box were ticked from code after
    // prepareform.
    for (size_t i = 0; i < copyGroupCount; ++i) c[i] = CheckBoxes[i]->isChecked() && CheckBoxes[i]->isEnabled();
    return c;
}

std::string TKopieerform::FileName() const { return bestandleerpad->text().toStdString(); }

}  // namespace lessonbook
