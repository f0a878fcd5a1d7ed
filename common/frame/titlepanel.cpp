#include "common/frame/titlepanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace common {

ttitlepanel::ttitlepanel(QWidget* parent, const QString& title) : QWidget(parent)
{
    setObjectName(QStringLiteral("titelpanel"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    titellabel = new QLabel(title, this);
    titellabel->setObjectName(QStringLiteral("titellabel"));
    QFont f = titellabel->font();
    f.setPixelSize(TitleFontPixels);
    f.setBold(true);
    titellabel->setFont(f);
    row->addWidget(titellabel);
    row->addStretch(1);
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(1);
    row->addWidget(ToolBar1);
}

void ttitlepanel::SetTitle(const QString& title) { titellabel->setText(title); }

QString ttitlepanel::Title() const { return titellabel->text(); }

QToolButton* ttitlepanel::AddButton(const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    ToolBar1->layout()->addWidget(b);
    return b;
}

void ttitlepanel::AddWidget(QWidget* w)
{
    if (!w)
        return;
    if (w->parentWidget() != ToolBar1)
        w->setParent(ToolBar1);
    ToolBar1->layout()->addWidget(w);
}

}  // namespace common
