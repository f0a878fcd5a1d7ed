/*
 * Collects four numbers in four text fields and publishes them in bounds only when all of them
 * read as finite values. The fields, LabelTexts and bounds share one order, so an index means the
 * same boundary throughout. A caller fills the fields through SetBounds or FillFromVariable, runs
 * the dialog and reads bounds after OK.
 */
#include "stats/choice/splitsform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "stats/choice/dialogbuttons.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/numbertext.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"

namespace stats {

namespace {

// Indexed like the edit fields; OKClick also uses these texts to name a field left empty.
constexpr const char* LabelTexts[4] = {
    "Lower bound first group",
    "Upper bound (EXCLUSIVE) first group",
    "Lower bound (INCLUSIVE) second group",
    "Upper bound second group",
};

}  // namespace

Tsplitsform::Tsplitsform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("splitsform"));
    setWindowTitle(QStringLiteral("Choose boundaries"));
    auto* fields = new QGridLayout;
    // Addresses of the members, so that the loop can create each field and store it in its own
    // member.
    QLineEdit** edits[4] = {&Edit1, &Edit2, &Edit3, &Edit4};
    for (int i = 0; i < 4; ++i) {
        Labels[i] = new QLabel(QString::fromLatin1(LabelTexts[i]), this);
        Labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        (*edits[i])->setMinimumWidth(120);
        Labels[i]->setBuddy(*edits[i]);
        fields->addWidget(Labels[i], i, 0);
        fields->addWidget(*edits[i], i, 1);
    }
    auto button = [this](const char* name, const char* text) { return DialogButton(this, name, text); };
    OKBtn = button("OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &Tsplitsform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
}

void Tsplitsform::SetBounds(const std::array<rtl::extended, 4>& values)
{
    QLineEdit* edits[4] = {Edit1, Edit2, Edit3, Edit4};
    for (int i = 0; i < 4; ++i) edits[i]->setText(codec::ToQString(rtl::FloatToStr(values[i])));
}

// For observed values from 10 to 50 the fields become 10, 30, 30 and 50. The middle stands twice
// because the first group excludes its upper bound and the second includes its lower one, so a
// value of 30 belongs to the second group only.
void Tsplitsform::FillFromVariable(const tvariabele& variable)
{
    const rtl::extended low = VariableMinimum(variable);
    const rtl::extended high = VariableMaximum(variable);
    const rtl::extended middle = (low + high) / 2;
    SetBounds({low, middle, middle, high});
}

void Tsplitsform::OKClick()
{
    QLineEdit* edits[4] = {Edit1, Edit2, Edit3, Edit4};
    // Read into a local array first, so a field that fails leaves bounds as it was.
    std::array<rtl::extended, 4> read{};
    for (int i = 0; i < 4; ++i) {
        const std::string text = codec::FromQString(edits[i]->text());
        std::string error;
        bool ok = TextToReal(text, read[i], error);
        // Rejects infinities and NaN, should the parser accept such a text, since they cannot
        // serve as boundaries.
        if (ok && !std::isfinite(read[i])) {
            ok = false;
            error = rtl::Trim(text) + " is not a valid number";
        }
        if (!ok) {
            // The parser has no words for an empty field: name the field instead.
            if (error.empty()) error = std::string("No number given: ") + LabelTexts[i];
            // Focus is set before the message, so the user returns to the field that needs
            // correcting.
            edits[i]->setFocus();
            common::ShowMessageBox(error, "", common::mtWarning, common::mbOKOnly);
            return;
        }
    }
    // Reached only when all four fields were read; their order relative to each other is not
    // checked.
    bounds = read;
    accept();
}

}  // namespace stats
