/*
 * Builds a titled group box with three named radio buttons, stacked for a vertical orientation and
 * side by side otherwise. Qt's parent chain owns the widgets, so the returned struct holds plain
 * pointers that the caller must not delete, and no button starts checked.
 */
#include "stats/modules/trees/ui/probabilitykinds.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace stats {

tprobabilitykinds MakeProbabilityKinds(QWidget* parent, Qt::Orientation orientation)
{
    tprobabilitykinds k{};
    k.group = new QGroupBox(QStringLiteral("Probabilities"), parent);
    k.group->setObjectName(QStringLiteral("LMDRadioGroup1"));
    auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, k.group);
    auto radio = [&](const char* name, const char* text) {
        auto* r = new QRadioButton(QString::fromLatin1(text), k.group);
        r->setObjectName(QString::fromLatin1(name));
        layout->addWidget(r);
        return r;
    };
    k.none = radio("RadioNone", "None");
    k.fractions = radio("RadioFractions", "Fractions");
    k.percentage = radio("RadioPercentage", "Percentage");
    return k;
}

}  // namespace stats
