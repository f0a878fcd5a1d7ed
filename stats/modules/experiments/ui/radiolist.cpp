/*
 * Builds one radio button per caption and gives it its place in the list as id in the
 * QButtonGroup. The group holds the choice, so no index is kept beside it.
 */
#include "stats/modules/experiments/ui/radiolist.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stats {

tradiolist::tradiolist(QWidget* parent, const char* name, const QString& caption, const QStringList& items, int index)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(this);
    l->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(QString::fromLatin1(name) + QStringLiteral("_") + QString::number(i));
        group_->addButton(b, i);
        l->addWidget(b);
    }
    SetItemIndex(index);
    // idClicked does not come from setChecked, which keeps SetItemIndex silent.
    connect(group_, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick) OnClick();
    });
}

// Gives -1 while no button is checked.
int tradiolist::ItemIndex() const { return group_->checkedId(); }

void tradiolist::SetItemIndex(int i) {
    // An index without a button leaves the choice as it was.
    if (QAbstractButton* b = group_->button(i)) b->setChecked(true);
}

QRadioButton* tradiolist::Item(int i) const { return static_cast<QRadioButton*>(group_->button(i)); }

int tradiolist::Count() const { return int(group_->buttons().size()); }

}  // namespace stats
