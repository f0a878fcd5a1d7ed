/*
 * Keeps one colour, possibly none, and shows it as the button's icon and text. The menu entries, a
 * click on the button and calls from outside all end in SetColor, the one place that changes
 * color_, redraws the swatch and signals a change. An invalid QColor stands for "Auto" throughout.
 */
#include "platform/widgets/colorbox.h"

#include <QColorDialog>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace widgets {

tcolorbox::tcolorbox(const char* objectName, QWidget* parent, bool autoentry)
    : QToolButton(parent), autoentry_(autoentry)
{
    setObjectName(objectName);
    setPopupMode(QToolButton::MenuButtonPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setMinimumWidth(110);
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("colourmenu"));
    if (autoentry_)
        m->addAction("Auto", this, [this] { SetColor(QColor()); });
    m->addAction("Other...", this, [this] { ChooseOther(); });
    setMenu(m);
    connect(this, &QToolButton::clicked, this, [this] { ChooseOther(); });
    // Nobody listens yet, so the first colour is only drawn.
    SetColor(autoentry_ ? QColor() : QColor(Qt::black));
}

void tcolorbox::SetColor(const QColor& wanted)
{
    // Without "Auto" there is no colourless state: an invalid colour keeps the one shown.
    const QColor c = !wanted.isValid() && !autoentry_ ? color_ : wanted;
    // Compared before color_ is overwritten; setting the same colour again redraws the button but
    // signals nothing.
    const bool changed = c != color_;
    color_ = c;
    QPixmap swatch(16, 12);
    swatch.fill(c.isValid() ? c : QColor(Qt::transparent));
    // "Auto" has no colour to fill with, so a grey frame marks the empty swatch.
    if (!c.isValid()) {
        QPainter p(&swatch);
        p.setPen(Qt::gray);
        p.drawRect(0, 0, 15, 11);
    }
    setIcon(QIcon(swatch));
    setText(c.isValid() ? c.name().toUpper() : QStringLiteral("Auto"));
    if (changed)
        emit colorChanged(c);
}

void tcolorbox::ChooseOther()
{
    emit dialogOpening();
    QColor c = QColorDialog::getColor(color_.isValid() ? color_ : QColor(Qt::white), window());
    // Sent whether or not a colour was picked, and before SetColor, so the owner hears of the
    // closed dialog ahead of colorChanged. A cancelled dialog returns an invalid colour, which
    // must not be taken for "Auto".
    emit dialogClosed();
    if (c.isValid())
        SetColor(c);
}

}  // namespace widgets
