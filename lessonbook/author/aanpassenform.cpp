/*
 * Builds the dialog's widgets in code and keeps the two chosen colours beside them as 0x00BBGGRR
 * numbers. Each setter stores its number and recolours its button in one go, so the buttons show
 * what the getters return. A click on a colour button runs ChooseColour, which ends in the same
 * setters. The dialog changes no book itself: the choices stay in the widgets and the two fields,
 * to be read from there.
 */
#include "lessonbook/author/aanpassenform.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"

namespace lessonbook {

namespace {

// Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255, and bits above the low 24
// are ignored. ValueOf packs in the same order and drops alpha, so the two must change together.
QColor ColourOf(int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }
int32_t ValueOf(const QColor& c) { return int32_t(c.red() | (c.green() << 8) | (c.blue() << 16)); }

void ShowColour(QPushButton* box, int32_t colour)
{
    // QColor::name() writes "#rrggbb", the reverse of the stored byte order: 0x000000FF becomes
    // "#ff0000".
    box->setStyleSheet(QStringLiteral("background-color: %1;").arg(ColourOf(colour).name()));
}

}  // namespace

Taanpassenform::Taanpassenform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aanpassenform"));
    setWindowTitle(QStringLiteral("Aanpassen font en achtergrond"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItem(QStringLiteral("None"));
    ComboBox1->addItems(QFontDatabase::families());
    ComboBox1->setCurrentIndex(0);
    form->addRow(QStringLiteral("Lettertype"), ComboBox1);
    auto colourBox = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromUtf8(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter on a focused
        // colour button would then open the colour dialog instead of pressing OK.
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        return b;
    };
    ColorBox1 = colourBox("ColorBox1");
    ColorBox2 = colourBox("ColorBox2");
    form->addRow(QStringLiteral("Tekstkleur"), ColorBox1);
    form->addRow(QStringLiteral("Achtergrondkleur"), ColorBox2);
    column->addLayout(form);
    auto check = [this, column](const char* caption, const char* name) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromUtf8(name));
        column->addWidget(c);
        return c;
    };
    CheckBox1 = check("Commentaar", "CheckBox1");
    CheckBox2 = check("Opdrachtteksten", "CheckBox2");
    CheckBox3 = check("Gekoppelde leerpaden", "CheckBox3");
    CheckBox1->setChecked(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Annuleren"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    column->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ColorBox1, &QPushButton::clicked, this, [this] { ChooseColour(true); });
    connect(ColorBox2, &QPushButton::clicked, this, [this] { ChooseColour(false); });

    // Both colours start as the colour of the window's text areas.
    const int32_t window = ValueOf(palette().color(QPalette::Base));
    // The setters recolour ColorBox1 and ColorBox2 through their pointers, so they can run only
    // after both buttons exist.
    SetTextColour(window);
    SetBackgroundColour(window);
}

std::string Taanpassenform::FontName() const
{
    // The test is on the index, not the text: 0 is the "None" entry and -1 is no selection, and
    // both give an empty name.
    return ComboBox1->currentIndex() <= 0 ? std::string() : codec::FromQString(ComboBox1->currentText());
}

void Taanpassenform::SetTextColour(int32_t colour)
{
    textColour_ = colour;
    ShowColour(ColorBox1, colour);
}

void Taanpassenform::SetBackgroundColour(int32_t colour)
{
    backgroundColour_ = colour;
    ShowColour(ColorBox2, colour);
}

void Taanpassenform::ChooseColour(bool text)
{
    const QColor chosen = QColorDialog::getColor(ColourOf(text ? textColour_ : backgroundColour_), this);
    // Cancel returns an invalid colour; the field and its button then keep what they had.
    if (!chosen.isValid()) return;
    if (text)
        SetTextColour(ValueOf(chosen));
    else
        SetBackgroundColour(ValueOf(chosen));
}

}  // namespace lessonbook
