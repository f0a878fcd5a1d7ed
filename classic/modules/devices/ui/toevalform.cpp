#include "classic/modules/devices/ui/toevalform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include "platform/codec/codec.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/math/variableops.h"

namespace classic {

using stats::CurrentDataSet;

namespace {

std::string Text(const QLineEdit* e) { return codec::FromQString(e->text()); }

// A text edit in the place of a spin edit of the notebook; the spin edit stays, hidden.
QLineEdit* InPlaceOf(QWidget* spin, const char* name, const char* text) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), spin->parentWidget());
    edit->setObjectName(QString::fromLatin1(name));
    if (QLayout* l = spin->parentWidget()->layout()) delete l->replaceWidget(spin, edit);
    spin->hide();
    return edit;
}

// A number the set-up puts into a text edit: the profile's default decimals.
QString SetUpText(rtl::extended v) { return codec::ToQString(stats::FormatReal(stats::ActiveProfile().algdecimaal, v)); }

// The row of the run buttons moved to the top of its box's grid, the rows above it one lower.
void RunRowFirst(QGridLayout* grid, QWidget* runbutton) {
    struct tcell {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<tcell> cells;
    int runrow = -1;
    while (grid->count() > 0) {
        tcell c{};
        grid->getItemPosition(0, &c.row, &c.column, &c.rows, &c.columns);
        c.item = grid->takeAt(0);
        if (c.item->layout() && c.item->layout()->indexOf(runbutton) >= 0) runrow = c.row;
        cells.push_back(c);
    }
    for (const tcell& c : cells) {
        const int row = c.row == runrow ? 0 : (runrow >= 0 && c.row < runrow ? c.row + 1 : c.row);
        grid->addItem(c.item, row, c.column, c.rows, c.columns);
    }
    // Room the rows do not need goes below them, so hiding a row moves no row above it.
    grid->setRowStretch(grid->rowCount(), 1);
}

// The lowest pixel row of a group box's title, as its style draws it.
int TitleBottom(const QGroupBox& group) {
    if (group.title().isEmpty()) return 0;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group.isFlat()) option.features |= QStyleOptionFrame::Flat;
    if (group.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group).bottom();
}

// The number of a text edit; a text that does not read leaves the value as it was.
void ReadText(const QLineEdit* e, rtl::extended& value) {
    rtl::extended v = 0;
    std::string error;
    if (stats::TextToReal(Text(e), v, error)) value = v;
}

}  // namespace

Ttoevalform::Ttoevalform(common::tmsclock clock) : stats::Ttoevalform(std::move(clock)) {
    distributionpreview_ = false;
    targetonopen_ = false;
    reasonbreak_ = "\r";
    run_.valuedecimals = 2;
    graph_.meanline = false;
    // Thirteen models: the hypergeometric and the triangular ones and their pages go.
    ComboBox1->blockSignals(true);
    while (ComboBox1->count() > stats::ModelWildShot + 1) ComboBox1->removeItem(ComboBox1->count() - 1);
    ComboBox1->blockSignals(false);
    while (PageControl1->count() > stats::RandomModelPage(stats::ModelWildShot) + 1) {
        QWidget* page = PageControl1->widget(PageControl1->count() - 1);
        PageControl1->removeWidget(page);
        page->hide();
    }
    vanreal = InPlaceOf(RVSpinEditvan, "vanreal", "0");
    totreal = InPlaceOf(RVSpinEdittot, "totreal", "1");
    Edit5 = InPlaceOf(RVSpinEditpoisson, "Edit5", "1");
    Edit25 = InPlaceOf(RVSpinEditexp, "Edit25", "1");
    // The wild shot: N(0, 1) with 0.9 and N(0, 10) with 0.1; either probability sets the other.
    Edit2->setText(QStringLiteral("0"));
    Edit3->setText(QStringLiteral("1"));
    Edit8->setText(QStringLiteral("0"));
    Edit7->setText(QStringLiteral("10"));
    Edit9->setText(QStringLiteral("0.9"));
    Edit10->setText(QStringLiteral("0.1"));
    Edit10->setReadOnly(false);
    connect(Edit10, &QLineEdit::textEdited, this, [this] {
        rtl::extended p = 0;
        std::string error;
        if (!stats::TextToReal(Text(Edit10), p, error)) return;
        const QSignalBlocker quiet(Edit9);
        Edit9->setText(codec::ToQString(stats::FormatReal(-1, 1 - p)));
    });
    // The class count shows its number, also the 1 that leaves the classes to the chart.
    SpinEdit1->setSpecialValueText(QString());
    AnalyzeButton->setText(QStringLiteral("Analyze results"));
    Button3->hide();
    LMDSpinEdit4->setValue(10);
    // A run's start leaves the graph's up-down control where the user left it.
    updownkeepsposition_ = true;
    if (auto* grid = qobject_cast<QGridLayout*>(simulategroup->layout())) RunRowFirst(grid, Startbutton);
    PlaceRunButtons();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { PlaceRunButtons(); });
}

// The run buttons stand at top 18 of their box: the box's grid starts with their row. A style that
// leaves more room under the box's title than that gives up the part of it the title does not
// cover; the grid's top margin makes up a style that leaves less.
void Ttoevalform::PlaceRunButtons() {
    auto* grid = qobject_cast<QGridLayout*>(simulategroup->layout());
    if (!grid) return;
    QMargins box = simulategroup->contentsMargins();
    if (box.top() > RunButtonsTop && TitleBottom(*simulategroup) < RunButtonsTop) {
        box.setTop(RunButtonsTop);
        simulategroup->setContentsMargins(box);
    }
    const QMargins m = grid->contentsMargins();
    const int top = std::max(0, RunButtonsTop - box.top());
    if (m.top() != top) grid->setContentsMargins(m.left(), top, m.right(), m.bottom());
}

void Ttoevalform::showEvent(QShowEvent* event) {
    stats::Ttoevalform::showEvent(event);
    PlaceRunButtons();  // the box's title has its shown font now
}

void Ttoevalform::prepareform() {
    stats::Ttoevalform::prepareform();
    Button3->hide();
}

bool Ttoevalform::startcheck(std::string& reason) {
    reason.clear();
    if (Aantalkeertrekken->value() > ClassicMostAtATime) {
        reason = "Too many draws";
        return false;
    }
    // The typed numbers of the chosen model must read; the range and the means are checked by
    // the model as in Tabulon's window.
    std::vector<const QLineEdit*> typed;
    switch (ComboBox1->currentIndex()) {
        case stats::ModelUniform: typed = {vanreal, totreal}; break;
        case stats::ModelPoisson: typed = {Edit5}; break;
        case stats::ModelExponential: typed = {Edit25}; break;
        default: break;
    }
    for (const QLineEdit* e : typed) {
        rtl::extended v = 0;
        if (!stats::TextToReal(Text(e), v, reason)) return false;
    }
    return stats::Ttoevalform::startcheck(reason);
}

stats::trandomform Ttoevalform::ReadControls() const {
    stats::trandomform f = stats::Ttoevalform::ReadControls();
    ReadText(vanreal, f.input.uniformfrom);
    ReadText(totreal, f.input.uniformto);
    ReadText(Edit5, f.input.poissonlambda);
    ReadText(Edit25, f.input.exponentialmean);
    return f;
}

void Ttoevalform::WriteControls(const stats::trandomform& f) {
    stats::Ttoevalform::WriteControls(f);
    vanreal->setText(SetUpText(f.input.uniformfrom));
    totreal->setText(SetUpText(f.input.uniformto));
    Edit5->setText(SetUpText(f.input.poissonlambda));
    Edit25->setText(SetUpText(f.input.exponentialmean));
    rtl::extended p = 0.9L;
    ReadText(Edit9, p);
    Edit10->setText(codec::ToQString(stats::FormatReal(-1, 1 - p)));
}

void Ttoevalform::LockInputs(bool running) {
    stats::Ttoevalform::LockInputs(running);
    // The end of a run: the first entry of the shown-variable list is the current variable.
    if (!running) current_ = CurrentDataSet && CurrentDataSet->variables->Count() > 0 && ComboBox3->count() > 0
                                 ? &(*CurrentDataSet->variables)[0]
                                 : nullptr;
    // The Poisson mean is locked during a run, the exponential mean is not.
    for (QWidget* w : {static_cast<QWidget*>(vanreal), static_cast<QWidget*>(totreal), static_cast<QWidget*>(Edit5)})
        w->setEnabled(!running);
}

stats::tvariabele* Ttoevalform::AnalysedVariable(tanalysis button) {
    if (button != AnalysisDescriptive && button != AnalysisDotplot)
        return current_ = stats::Ttoevalform::AnalysedVariable(button);
    if (!current_ || !CurrentDataSet) return nullptr;
    stats::tvarlist& vars = *CurrentDataSet->variables;
    for (int i = 0; i < vars.Count(); ++i)
        if (&vars[i] == current_) {
            stats::InvalidateVariableSummaries(*CurrentDataSet);
            stats::UpdateVariableSummary(*CurrentDataSet, *current_);
            return current_;
        }
    return current_ = nullptr;  // no longer the results' variable
}

void RegisterRandomNumbersModule() {
    stats::RegisterModule(RandomNumbersCode, [](int&) {
        auto* w = new Ttoevalform;
        w->prepareform();
        w->ShowModal();
    });
}

}  // namespace classic
