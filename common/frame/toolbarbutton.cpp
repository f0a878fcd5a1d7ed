/*
 * Makes the button a child of the bar, which then owns it, and appends it to the bar's layout,
 * which must already be set.
 */
#include "common/frame/toolbarbutton.h"

#include <QLayout>
#include <QToolButton>

namespace common {

QToolButton* AddToolBarButton(QWidget* bar, const char* name, const char* text, const char* hint)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoRaise(true);
    bar->layout()->addWidget(b);
    return b;
}

}  // namespace common
