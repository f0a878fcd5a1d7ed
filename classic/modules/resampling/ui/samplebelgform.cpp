#include "classic/modules/resampling/ui/samplebelgform.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include "common/frame/titlepanel.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/moduleregistry.h"

namespace classic {

Tsamplebelgform::Tsamplebelgform(QWidget* parent, common::tmsclock clock)
    : stats::Tsamplebelgform(parent, std::move(clock)) {
    titel->SetTitle(QStringLiteral("Sampling"));
    Label6->setText(QStringLiteral("Margin Error"));
    MarginofError1->setText(QStringLiteral("Margin Error"));
    CheckBox1->setText(QStringLiteral("Hide colors"));
    // The hypothesis entry is the user's; the confidence-interval entry stays hidden.
    Testinghypotheses1->setVisible(true);
    zetzichtbaar();
}

void Tsamplebelgform::zetzichtbaar() {
    stats::Tsamplebelgform::zetzichtbaar();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), Visible1->isChecked());
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), Visible2->isChecked());
}

// ---------------------------------------------------------------- many samples

namespace {

// The spin edit taken out of its grid cell and put at a fixed gap right of the caption in front
// of it, in a row of their own over the grid's columns from the caption's on.
void RightOfCaption(QWidget* host, QLabel* caption, QWidget* spin, int gap) {
    if (!caption) return;
    for (QGridLayout* grid : host->findChildren<QGridLayout*>()) {
        const int at = grid->indexOf(caption);
        if (at < 0 || grid->indexOf(spin) < 0) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->removeWidget(caption);
        grid->removeWidget(spin);
        caption->setSizePolicy(QSizePolicy::Fixed, caption->sizePolicy().verticalPolicy());
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(gap);
        line->addWidget(caption);
        line->addWidget(spin);
        line->addStretch(1);
        grid->addLayout(line, row, column, 1, grid->columnCount() - column);
        return;
    }
}

}  // namespace

Tsteekproevenform::Tsteekproevenform(QWidget* parent) : stats::Tsteekproevenform(parent) {
    if (auto* label = findChild<QLabel*>(QStringLiteral("Label5"))) label->setText(QStringLiteral("Number samples"));
    // The sample size stands 10 pixels right of its caption, not under the number of samples.
    RightOfCaption(this, findChild<QLabel*>(QStringLiteral("Label4")), LMDSpinEdit1, SampleSizeGap);
    leastvalues_ = 1;
    leastpairvalues_ = 2;
    statisticshint_ = QStringLiteral(
        "The purpose of this module is to demonstrate the influence of the size of the sample on the sample "
        "results.\n"
        "To see the effect of this module, it make sense to use a large file.\n"
        "On the top half of the screen the population. The bottom half shows the samples drawn. The results are "
        "presented using a boxplot, histogram or dotplot. If memory turned on, box plot and histogram shows the "
        "results of the last 30 drawings. It is clear that with a small sample of 30 individuals the variation is "
        "very large. With a size of 300 there is much less variation.");
}

void Tsteekproevenform::prepareform() {
    stats::Tsteekproevenform::prepareform();
    // Only the statistics page: the dancing pages have windows of their own in this edition.
    const int statistics = PageControl1->indexOf(PageWidget(0));
    PageControl1->setCurrentIndex(statistics);
    for (int page : {1, 2}) PageControl1->setTabVisible(PageControl1->indexOf(PageWidget(page)), false);
}

// ---------------------------------------------------------------- the launchers

namespace {

void startensamplebelg() {
    auto* window = new Tsamplebelgform;
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

void OpenDrawManySamples(QWidget* owner) {
    auto* window = new Tsteekproevenform(owner);
    window->prepareform();
    window->ShowModal();
}

}  // namespace

void RegisterResamplingModules() {
    stats::RegisterModule(ProportionSamplingCode, [](int&) { startensamplebelg(); });
    stats::RegisterDataTableWindow("Steekproeventrekken1Click", OpenDrawManySamples);
}

}  // namespace classic
