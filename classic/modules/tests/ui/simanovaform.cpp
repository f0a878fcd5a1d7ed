/*
 * Reworks the base ANOVA simulation window once that is built: widgets are found by object name,
 * taken out of their layouts and placed elsewhere, while captions, label cells, picture style and
 * set-up dialogs change through overrides. Both set-up dialogs lean on tmeasuresedits, which puts
 * number edits where the spin edits stood; prepareform fills them from the current experiment,
 * Check tests the input and Replace builds a new experiment from it. The registration at the end
 * makes the module codes open this window.
 */
#include "classic/modules/tests/ui/simanovaform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "common/frame/onscreen.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "platform/codec/codec.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/tests/anovasimulation.h"

namespace classic {

namespace {

// The layout under root that holds w itself, or null.
QLayout* HolderOf(QLayout* root, QWidget* w) {
    if (!root) return nullptr;
    // indexOf sees direct items only; nested layouts are searched depth first below. Layouts
    // inside child widgets are not entered, so the search has to start from the layout of the
    // widget's own parent.
    if (root->indexOf(w) >= 0) return root;
    for (int i = 0; i < root->count(); ++i)
        if (QLayout* inner = root->itemAt(i)->layout())
            if (QLayout* found = HolderOf(inner, w)) return found;
    return nullptr;
}

// Puts w at the end of its row (its holder a box layout).
void MoveToEnd(QWidget* w) {
    auto* row = qobject_cast<QBoxLayout*>(HolderOf(w->parentWidget()->layout(), w));
    if (!row) return;
    row->removeWidget(w);
    row->addWidget(w, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// The parameter label beside an F picture: at the right edge, 143 pixels wide, two lines.
void WrapFLabel(QLabel* l) {
    l->setFixedWidth(TsimanovaForm::FLabelWidth);
    l->setWordWrap(true);
    MoveToEnd(l);
}

// The page's "Shifts 0" and "Formulas" buttons leave the "Settings" group for a row of their own
// under the page's tool bar.
void UnderToolBar(QWidget* page, const char* toolbar, QPushButton* shifts, QPushButton* formulas) {
    auto* bar = page->findChild<QWidget*>(QString::fromLatin1(toolbar));
    if (!bar) return;
    QLayout* holder = HolderOf(page->layout(), bar);
    // The buttons leave their old layouts first, while parentWidget() still leads to them; after
    // setParent below that path is gone.
    for (QPushButton* b : {shifts, formulas})
        if (QLayout* l = HolderOf(b->parentWidget()->layout(), b)) l->removeWidget(b);
    auto* panel = new QWidget(page);
    panel->setObjectName(QString::fromLatin1(toolbar) + QStringLiteral("Panel"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    // replaceWidget hands back the tool bar's old layout item, which the caller owns; deleting it
    // frees the item and leaves the bar itself alive to move into the panel.
    delete holder->replaceWidget(bar, panel);
    bar->setParent(panel);
    v->addWidget(bar);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {shifts, formulas}) {
        b->setParent(panel);
        row->addWidget(b);
        // Qt hides a widget when its parent changes, so the button is shown again explicitly.
        b->show();
    }
    v->addLayout(row);
    v->addStretch();
}

}  // namespace

int ExactDecimals(extended x) {
    char text[64];
    // Prints with d decimals and reads the text back: 10.25 fails with none and with one, and
    // matches with two, so 2 is returned. For 1/3 no try from 0 to 5 matches, and 6 is returned
    // without a test.
    for (int d = 0; d < 6; ++d) {
        std::snprintf(text, sizeof text, "%.*Lf", d, x);
        if (std::strtold(text, nullptr) == x) return d;
    }
    return 6;
}

// The label is written only when the answer is true, and callers must go by that answer, not by
// the text, as a profile caption may be empty. The profile is read at each call, so a change shows
// in the next cell asked for.
bool AnovaRowLabel(bool twofactor, int row, std::string& label) {
    const stats::tinstelobject& p = stats::ActiveProfile();
    if (!twofactor) {
        if (row == 1) label = p.tussen_groepen;
        else if (row == 2) label = p.binnen_groepen;
        else return false;
        return true;
    }
    switch (row) {
        case 1: label = p.anova_rijen; return true;
        case 2: label = p.anova_kolommen; return true;
        case 3: label = p.anova_interactie; return true;
        case 4: label = p.anova_error; return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- the "Measures" dialogs

void tmeasuresedits::Adopt(stats::tanovasetupbase& dialog) {
    dialog.setWindowTitle(QStringLiteral("Measures"));
    tnumberedit1 = new common::tnumberedit(&dialog);
    tnumberedit2 = new common::tnumberedit(&dialog);
    tnumberedit1->setObjectName(QStringLiteral("tnumberedit1"));
    tnumberedit2->setObjectName(QStringLiteral("tnumberedit2"));
    QLayout* l = dialog.layout();
    for (auto [spin, edit] : {std::pair{dialog.RVSpinEdit1, tnumberedit1}, std::pair{dialog.RVSpinEdit2, tnumberedit2}}) {
        if (QLayout* holder = HolderOf(l, spin)) delete holder->replaceWidget(spin, edit);
        // The spin edits are hidden and not deleted, as the base class still holds pointers to
        // them.
        spin->hide();
    }
}

void tmeasuresedits::Show(extended mu, extended sigma) {
    // As few decimals as write each exactly, so that OK without retyping keeps the experiment.
    for (auto [edit, v] : {std::pair{tnumberedit1, mu}, std::pair{tnumberedit2, sigma}}) {
        edit->Setfixeddecimals(ExactDecimals(v));
        edit->SetFixedValue(v);
    }
}

Tanovasetupform::Tanovasetupform(QWidget* parent) : stats::Tanovasetupform(parent) { Adopt(*this); }

void Tanovasetupform::prepareform() {
    stats::Tanovasetupform::prepareform();
    if (stats::CurrentAnova) Show(stats::CurrentAnova->mean, stats::CurrentAnova->standarddeviation);
}

std::string Tanovasetupform::Check() const {
    return stats::CheckOneFactorSetup(SpinEdit1->value(), SpinEdit2->value(), tnumberedit2->value());
}

void Tanovasetupform::Replace() {
    // A new object replaces the old one, so pointers or references to the previous experiment must
    // be fetched again afterwards.
    stats::CurrentAnova = stats::t_anova::Create(SpinEdit1->value(), SpinEdit2->value(), tnumberedit1->value(),
                                                 tnumberedit2->value());
}

Tanovasetup2form::Tanovasetup2form(QWidget* parent) : stats::Tanovasetup2form(parent) { Adopt(*this); }

void Tanovasetup2form::prepareform() {
    stats::Tanovasetup2form::prepareform();
    if (stats::CurrentTwoAnova) Show(stats::CurrentTwoAnova->mean, stats::CurrentTwoAnova->standarddeviation);
}

std::string Tanovasetup2form::Check() const {
    return stats::CheckTwoFactorSetup(SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), tnumberedit2->value());
}

void Tanovasetup2form::Replace() {
    // The counts go in as SpinEdit3, 2, 1, the reverse of the order in Check: Create(3, 5, 2, ...)
    // belongs to a dialog with 3 in SpinEdit3. Swapping them would exchange the design's sizes
    // without an error.
    stats::CurrentTwoAnova = stats::t_twoanova::Create(SpinEdit3->value(), SpinEdit2->value(), SpinEdit1->value(),
                                                       tnumberedit1->value(), tnumberedit2->value());
}

// ---------------------------------------------------------------- the window

TsimanovaForm::TsimanovaForm(QWidget* parent) : stats::TsimanovaForm(parent) {
    // While the base constructor runs, virtual calls do not yet reach this class, so the texts are
    // set again here to pick up the caption overrides.
    SetTexts();
    AdoptClassicForm();
}

void TsimanovaForm::AdoptClassicForm() {
    UnderToolBar(findChild<QWidget*>(QStringLiteral("TabSheet1")), "ToolBar1", BitBtn4, Button3);
    UnderToolBar(findChild<QWidget*>(QStringLiteral("TabSheet2")), "ToolBar2", BitBtn7, Button2);
    WrapFLabel(Label12);
    WrapFLabel(Label24);
    // The design texts of the Classic form.
    GroupBox6->setTitle(QStringLiteral("Gemiddelden"));
    for (QToolButton* b : {okbtn, BitBtn8}) b->setToolTip(QStringLiteral("Sluiten"));
    for (QToolButton* b : {BitBtn5, BitBtn9}) b->setToolTip(QStringLiteral("Uitvoer naar printer, bestand of klembord"));
    for (QToolButton* b : {inforbutton, BitBtn10}) b->setToolTip(QString());
    PlaceCounts();
    common::FoldWhenNarrow(*this, [this] {
        // The flag goes first because SampleCaption reads it; it is not cleared again, so later
        // requests for the caption get two lines too.
        twolinecaption_ = true;
        for (QLabel* l : {Label13, Label11}) l->setText(SampleCaption());
    });
}

void TsimanovaForm::PlaceCounts() {
    // The row and column counts stand 10 pixels after the wider of their captions; the
    // observations count keeps its place.
    auto* settings = findChild<QGroupBox*>(QStringLiteral("GroupBox7"));
    auto* g = settings ? qobject_cast<QGridLayout*>(settings->layout()) : nullptr;
    // The checks come before the first move, so a group with another layout is left untouched.
    if (!g || !g->itemAtPosition(0, 0) || !g->itemAtPosition(1, 0)) return;
    QWidget* captions[2] = {g->itemAtPosition(0, 0)->widget(), g->itemAtPosition(1, 0)->widget()};
    if (!captions[0] || !captions[1]) return;
    captions[0]->setObjectName(QStringLiteral("Label2"));
    captions[1]->setObjectName(QStringLiteral("Label25"));
    // Only these two captions share the inner grid's first column, so it is as wide as the wider
    // of them: at 90 and 110 pixels both counts start at 120. In the outer grid the observations
    // caption could widen it as well.
    auto* inner = new QGridLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setHorizontalSpacing(10);
    inner->setVerticalSpacing(g->verticalSpacing());
    QLabel* values[2] = {LabelRows, LabelColumns};
    for (int r = 0; r < 2; ++r) {
        g->removeWidget(captions[r]);
        g->removeWidget(values[r]);
        inner->addWidget(captions[r], r, 0);
        inner->addWidget(values[r], r, 1);
    }
    inner->setColumnStretch(1, 1);
    g->addLayout(inner, 0, 0, 2, 2);
}

QString TsimanovaForm::SampleCaption() const {
    return twolinecaption_ ? QStringLiteral("Number\nsample") : QStringLiteral("Number sample");
}
QString TsimanovaForm::SeparatorCaption() const { return QStringLiteral("Separator"); }
QString TsimanovaForm::MuCaption() const { return QStringLiteral("\u00B5"); }
// The design's "s" in the Symbol font, which shows as σ.
QString TsimanovaForm::SigmaCaption() const { return QStringLiteral("\u03C3"); }

QString TsimanovaForm::FDistributionText(const stats::tverdeling& f) const {
    return codec::ToQString(stats::DistributionName(f)) + QLatin1Char('\n') +
           codec::ToQString(stats::DistributionDescription(f));
}

stats::tanovastyle TsimanovaForm::PictureStyle() const { return ClassicAnovaStyle(); }

stats::tanovastyle ClassicAnovaStyle() {
    stats::tanovastyle s;
    s.boldtitles = false;
    s.meanlines = 1;
    s.sliderbelow = false;
    s.shiftformat = "Separator = %.3f";
    return s;
}

std::string ClassicOneFactorCell(const stats::t_anova& x, int col, int row, bool output) {
    std::string label;
    // Only the first column's effect rows are taken over; headings, totals and numbers fall
    // through.
    if (col == 0 && AnovaRowLabel(false, row, label)) return label;
    return stats::OneFactorCell(x, col, row, output);
}

std::string TsimanovaForm::geefcel1(int col, int row, bool output) const {
    return ClassicOneFactorCell(*stats::CurrentAnova, col, row, output);
}

std::string TsimanovaForm::geefcel2(int col, int row, bool output) const {
    std::string label;
    if (col == 0 && AnovaRowLabel(true, row, label)) return label;
    return stats::TsimanovaForm::geefcel2(col, row, output);
}

std::unique_ptr<stats::tanovasetupbase> TsimanovaForm::MakeSetupDialog(int page) {
    // The base's set-up buttons reach these dialogs through this override; page 0 stands for the
    // one-factor type, page 1 for the two-factor.
    return stats::MakeAnovaSetup<Tanovasetupform, Tanovasetup2form>(this, page);
}

void RegisterAnovaModules() {
    // Both codes share one launcher; the code passed on tells ShowSimAnova which page to open, and
    // a new window is made at each start.
    for (int code : {stats::OneFactorAnovaModuleCode, stats::TwoFactorAnovaModuleCode})
        stats::RegisterModule(code, [](int& c) { stats::ShowSimAnova(new TsimanovaForm, c); });
}

}  // namespace classic
