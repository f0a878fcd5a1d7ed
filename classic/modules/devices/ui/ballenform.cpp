#include "classic/modules/devices/ui/ballenform.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <initializer_list>

#include "common/messages/messages.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/dotplotform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"

namespace classic {

using stats::CurrentDataSet;

namespace {

QToolButton* AnalysisButton(QWidget* box, const char* name, const char* text, const char* hint) {
    auto* b = new QToolButton(box);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    return b;
}

// The five buttons of the "Analysis" box in two rows, so that none is cut short.
void ArrangeAnalysis(QWidget* box, std::initializer_list<QWidget*> first, std::initializer_list<QWidget*> second) {
    delete box->layout();
    auto* grid = new QGridLayout(box);
    int c = 0;
    for (QWidget* w : first) grid->addWidget(w, 0, c++);
    c = 0;
    for (QWidget* w : second) grid->addWidget(w, 1, c++);
}

}  // namespace

Tballenform::Tballenform(common::tmsclock clock) : stats::Tballenform(std::move(clock)) {
    const char* const questions[] = {"Colors", "How often each color appears", "Number of unique colors"};
    for (int i = 0; i < 3; ++i)
        if (QAbstractButton* b = LMDRadioGroup2->button(i)) b->setText(QString::fromLatin1(questions[i]));
    if (auto* box = findChild<QGroupBox*>(QStringLiteral("LMDGroupBox3"))) box->setTitle(QStringLiteral("Composition vase"));
    PageControl1->setTabText(0, QStringLiteral("Color balls"));
    DrawGrid1->setHorizontalHeaderLabels({QStringLiteral("Color"), QStringLiteral("Count")});
    QWidget* analysis = findChild<QGroupBox*>(QStringLiteral("LMDGroupBox4"));
    if (!analysis) analysis = this;
    SpeedButton3 = AnalysisButton(analysis, "SpeedButton3", "Bar chart", "Bar chart");
    SpeedButton3->setProperty("tag", 1);
    BitBtn2 = AnalysisButton(analysis, "BitBtn2", "Dotplot", "Dotplot");
    if (analysis != this) ArrangeAnalysis(analysis, {SpeedButton7, BitBtn15, BitBtn5}, {SpeedButton3, BitBtn2});
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
}

void Tballenform::RunEnded() {
    SpeedButton3->setEnabled(true);
    if (Run().Cases() < DotplotMostSeries) BitBtn2->setEnabled(true);
}

void Tballenform::SetUpClosed() {
    SpeedButton3->setEnabled(false);
    BitBtn2->setEnabled(false);
}

stats::tvariabele* Tballenform::FirstShownVariable() const {
    // Before a run has made its data set there is nothing to show.
    if (!CurrentDataSet || !Run().data || Run().shownvariables.empty()) return nullptr;
    stats::tvariabele* v = Run().shownvariables.front();
    stats::InvalidateVariableSummaries(*CurrentDataSet);
    return v;
}

void Tballenform::SpeedButton3Click() {
    stats::tvariabele* v = FirstShownVariable();
    if (!v) return;
    auto* w = new stats::Tshowhistform;
    w->Button5->hide();
    w->Splitsen1->setVisible(false);
    w->BitBtn1->hide();
    w->Variabele1->setVisible(false);
    const bool bars = SpeedButton3->property("tag").toInt() == 1;
    w->IsBarChart() = bars;
    w->HelpContext = bars ? 1550 : 1015;
    w->Checknormaal->setVisible(stats::ActiveProfile().selbol_hist_normaal);
    w->Normaleverdeling1->setVisible(stats::ActiveProfile().selbol_hist_normaal);
    w->setWindowTitle(QStringLiteral("Bar chart"));
    w->Grouping() = v->grouping ? stats::tindeling::CreateCopy(*v->grouping) : stats::tindeling::Create();
    w->Grouping()->variable = v;
    stats::UpdateVariableSummary(*CurrentDataSet, *v);
    stats::SetNewClassCount(*w->Grouping(), stats::BarChartClassCount(v->valuecount));
    w->maakuitvoer();
    w->prepareform(canvas::clWhite);
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void Tballenform::BitBtn2Click() {
    stats::tvariabele* v = FirstShownVariable();
    if (!v) return;
    stats::UpdateVariableSummary(*CurrentDataSet, *v);
    stats::Tdotplotform* w = stats::PrepareResultsDotplot(*v);
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void RegisterBallPoolModule() {
    // The pool of this edition: reals for the numbers, and a list without a number is read (a
    // start then finds too few balls).
    stats::BallPoolRules() = {false, true};
    stats::RegisterModule(BallPoolCode, [](int&) {
        auto* w = new Tballenform;
        w->prepareform();
        w->ShowModal();
    });
}

}  // namespace classic
