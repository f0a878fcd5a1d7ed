#include "classic/modules/devices/ui/ballenform.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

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

const QSize AnalysisIconSize(20, 14);

// "Bar chart" and "Dotplot" are picture buttons with their hints, so that the five buttons of the
// "Analysis" box stand in one row beside Tabulon's three.
QIcon AnalysisIcon(bool bars) {
    QPixmap pm(AnalysisIconSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawLine(1, 13, 18, 13);
    if (bars) {
        const int heights[3] = {6, 11, 8};
        for (int i = 0; i < 3; ++i) p.fillRect(3 + 5 * i, 13 - heights[i], 4, heights[i], QColor(0, 0, 255));
    } else {
        p.setBrush(QColor(0, 0, 255));
        p.setRenderHint(QPainter::Antialiasing);
        const int stacks[4] = {1, 3, 2, 1};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < stacks[i]; ++k) p.drawEllipse(QPointF(3.5 + 4 * i, 10.5 - 4 * k), 1.6, 1.6);
    }
    return QIcon(pm);
}

QToolButton* AnalysisButton(QWidget* box, const char* name, const char* hint, bool bars) {
    auto* b = new QToolButton(box);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(AnalysisIcon(bars));
    b->setIconSize(AnalysisIconSize);
    b->setToolTip(QString::fromLatin1(hint));
    b->setAccessibleName(QString::fromLatin1(hint));
    if (box->layout()) box->layout()->addWidget(b);
    return b;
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
    SpeedButton3 = AnalysisButton(analysis, "SpeedButton3", "Bar chart", true);
    SpeedButton3->setProperty("tag", 1);
    BitBtn2 = AnalysisButton(analysis, "BitBtn2", "Dotplot", false);
    // The results band may give up some of its height, so that the window fits a screen of 1024
    // pixels with room to spare; the splitter still lets the user give it more.
    if (auto* results = findChild<QWidget*>(QStringLiteral("Splitter1"))) results->setMinimumHeight(ResultsLeastHeight);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
}

void Tballenform::showEvent(QShowEvent* e) {
    if (!e->spontaneous() && !placed_) {
        placed_ = true;
        // As high as its layout asks, but never past the bottom of the screen's free area.
        if (QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            // Before the window manager has framed the window its frame is unknown: allow a title bar.
            const int frame = frameGeometry().height() > height() ? frameGeometry().height() - height() : 32;
            resize(width(), std::max(minimumHeight(), std::min(sizeHint().height(), area.height() - frame)));
            if (pos().y() + frame + height() > area.bottom() + 1)
                move(pos().x(), std::max(area.top(), area.bottom() + 1 - frame - height()));
        }
    }
    stats::Tballenform::showEvent(e);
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
