#include "classic/shell/datatable/ppnform.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "classic/analysis/ui/anovaform.h"
#include "classic/shell/variables/ontwerpform.h"
#include "platform/rtl/rtl.h"

namespace classic {

Tppnform::Tppnform(QWidget* parent) : stats::Tppnform(parent) {
    if (QAction* a = ActionNamed("Formulier1")) a->setText(CardTrayCaption());
    if (QToolButton* b = ButtonNamed("TowardsTableButton")) {
        b->setText(QStringLiteral("Towards statistics"));
        b->setToolTip(QStringLiteral("Towards statistics"));
    }
    for (const char* name : {"Opties1", "optiesplot"})
        if (QAction* a = ActionNamed(name)) a->setText(QStringLiteral("&Options"));
    // This edition has no two-factor analysis of variance.
    delete ActionNamed("ANOVAtwofactors1");
}

QString Tppnform::CardTrayCaption() const { return QStringLiteral("Records"); }

void Tppnform::FinishPrepare() {
    // The profile's settings come with every activation instead; the dancing samples and
    // scatterplots are reached only from the sampling modules.
    for (const char* name : {"Dancingsamples1", "Dancingscatterplots1", "N18"})
        if (QAction* a = ActionNamed(name)) a->setVisible(false);
}

void Tppnform::Activated() {
    // A child window may have shown what the profile hides.
    dosettings();
}

std::string Tppnform::CardRecordText(int index, int) const { return "Record " + rtl::IntToStr(index + 1); }

stats::tvariabele* Tppnform::SearchVariable() const {
    return shownVariables().empty() ? nullptr : shownVariables().front();
}

QString Tppnform::PlotVariablesCaption() const { return QStringLiteral("Select variables for Curvello"); }

std::unique_ptr<stats::TontwerpForm> Tppnform::MakeVariablesDialog() { return std::make_unique<TontwerpForm>(this); }

void Tppnform::OpenOneFactorAnova() { classic::OpenAnovaForm(this); }

void InstallDataTable() {
    stats::SetDataTableCreator([]() -> stats::Tppnform* { return new Tppnform; });
}

}  // namespace classic
