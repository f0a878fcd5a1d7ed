/*
 * Fills a combo box with swatch rows and keeps each row's colour value in its item data.
 * SelectedColor and SetSelectedColor work on that data and not on the names or positions, so rows
 * added later behave like the standard ones.
 */
#include "platform/widgets/colorcombobox.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

namespace widgets {

namespace {

constexpr canvas::TColor StandardColours[16] = {
    canvas::clBlack, canvas::clMaroon, canvas::clGreen,  canvas::clOlive,  canvas::clNavy, canvas::clPurple,
    canvas::clTeal,  canvas::clGray,   canvas::clSilver, canvas::clRed,    canvas::clLime, canvas::clYellow,
    canvas::clBlue,  canvas::clFuchsia, canvas::clAqua,  canvas::clWhite};

QIcon Swatch(canvas::TColor c) {
    QPixmap pm(24, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(canvas::ToQColor(c));
    p.drawRect(0, 0, 23, 13);
    return QIcon(pm);
}

QString Name(canvas::TColor c) {
    std::string n = canvas::ColorName(c);
    // Drops the "cl" in front, so clMaroon reads "Maroon"; a name without it stays whole.
    if (n.rfind("cl", 0) == 0) n = n.substr(2);
    return QString::fromStdString(n);
}

}  // namespace

TColorComboBox::TColorComboBox(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(24, 14));
    for (canvas::TColor c : StandardColours) addItem(Swatch(c), Name(c), QVariant::fromValue(uint(c)));
    setMaxVisibleItems(16);
    // Qt sends activated for a choice by the user, not for setCurrentIndex from code.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange) OnChange(SelectedColor());
    });
}

canvas::TColor TColorComboBox::SelectedColor() const {
    const int i = currentIndex();
    // With no current row the answer is black.
    return i < 0 ? canvas::clBlack : canvas::TColor(itemData(i).toUInt());
}

void TColorComboBox::SetSelectedColor(canvas::TColor colour) {
    // Keeps the combo box's own signals, such as currentIndexChanged, from reaching listeners
    // while code sets the colour.
    const QSignalBlocker quiet(this);
    int i = findData(QVariant::fromValue(uint(colour)));
    // The added row stays in the list, so the same colour is found and not added again next time.
    if (i < 0) {
        addItem(Swatch(colour), Name(colour), QVariant::fromValue(uint(colour)));
        i = count() - 1;
    }
    setCurrentIndex(i);
}

}  // namespace widgets
