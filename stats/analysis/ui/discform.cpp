/*
 * Lets the user pick a dividing variable and a set of other variables, and shows the resulting
 * weights and scores. The picks are kept as handles, not pointers; a change ends in Recompute,
 * which resolves the handles against CurrentDataSet, hands the pointers to analysis and shows its
 * memo and score cells. Nothing is computed until both a divider and at least one variable are
 * present, so the two can be picked in either order. The score page opens only when a result
 * exists, and the output takes its text from the page in front.
 */
#include "stats/analysis/ui/discform.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsform.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/printselform.h"

namespace stats {

namespace {

constexpr int HelpContext = 350;

QString Q(const std::string& s) { return codec::ToQString(s); }

template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* hint)
{
    auto* b = Named(new QPushButton(QString::fromLatin1(text), parent), name);
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoDefault(false);
    return b;
}

// Looks the variable up anew at each use; a null result means there is nothing to work with, and
// the callers test for it.
tvariabele* Resolve(const tvariablehandle& h) { return h.Find(CurrentDataSet.get()); }

}  // namespace

Tdiscform::Tdiscform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tdiscform"));
    setWindowTitle(QStringLiteral("Discriminant analysis"));
    resize(560, 460);
    auto* layout = new QVBoxLayout(this);
    TabSet1 = Named(new QTabBar(this), "TabSet1");
    TabSet1->addTab(QStringLiteral("Variable"));
    TabSet1->addTab(QStringLiteral("Scores individuals"));
    layout->addWidget(TabSet1);
    Notebook1 = Named(new QStackedWidget(this), "Notebook1");
    layout->addWidget(Notebook1, 1);

    auto* page0 = new QWidget;
    auto* p0 = new QVBoxLayout(page0);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Dividing variable"), page0), "GroupBox1");
    auto* g1 = new QHBoxLayout(GroupBox1);
    ComboBox2 = Named(new QComboBox(GroupBox1), "ComboBox2");
    g1->addWidget(ComboBox2, 1);
    Button2 = Button(page0, "Button2", "Choose variables", "");
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Weights"), page0), "GroupBox2");
    auto* g2 = new QVBoxLayout(GroupBox2);
    Memo1 = Named(new QPlainTextEdit(GroupBox2), "Memo1");
    Memo1->setReadOnly(true);
    g2->addWidget(Memo1);
    p0->addWidget(GroupBox1);
    p0->addWidget(Button2, 0, Qt::AlignLeft);
    p0->addWidget(GroupBox2, 1);
    Notebook1->addWidget(page0);

    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    DrawGrid1 = Named(new QTableWidget(page1), "DrawGrid1");
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->setColumnCount(4);
    common::CopySelectedCells(*DrawGrid1);
    p1->addWidget(DrawGrid1);
    Notebook1->addWidget(page1);

    BitBtn4 = Button(this, "BitBtn4", "Output", "Output");
    HelpBtn = Button(this, "HelpBtn", "Help", "Help");
    OKBtn = Button(this, "OKBtn", "Close", "Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn4);
    buttons->addStretch(1);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(OKBtn);
    layout->addLayout(buttons);

    connect(TabSet1, &QTabBar::tabBarClicked, this, &Tdiscform::TabSet1Click);
    connect(ComboBox2, &QComboBox::activated, this, &Tdiscform::ComboBox2Change);
    connect(Button2, &QPushButton::clicked, this, &Tdiscform::Button2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tdiscform::BitBtn4Click);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// dividers_ and ComboBox2 are filled in step, so an index in the list is also the index of its
// handle; both are emptied even without a data set.
void Tdiscform::FillDividers()
{
    dividers_.clear();
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->clear();
    if (!CurrentDataSet) return;
    tvariablelist list;
    ListVariables(*CurrentDataSet, list, true, KindInteger | KindReal | KindLabels, 2);
    for (const auto& [name, v] : list) {
        dividers_.emplace_back(*CurrentDataSet, v);
        ComboBox2->addItem(Q(name));
    }
    // Qt selects the first entry added to an empty combo box; -1 takes that back, so that no
    // divider appears chosen.
    ComboBox2->setCurrentIndex(-1);
}

void Tdiscform::Button2Click()
{
    tvariablechoice choice;
    choice.caption = "Discriminant analysis";
    choice.helpcontext = HelpContext;
    choice.mask = KindInteger | KindReal | KindLabels;
    choice.minimumvalues = 1;
    // One variable is enough to discriminate.
    choice.minimum = 1;
    choice.takeonly = false;
    if (!ChooseVariables(choice)) return;
    SetVariables(choice.result);
}

void Tdiscform::SetVariables(const std::vector<tvariabele*>& chosen)
{
    variables_.clear();
    for (const tvariabele* v : chosen)
        if (CurrentDataSet) variables_.emplace_back(*CurrentDataSet, v);
    Recompute();
}

void Tdiscform::ComboBox2Change(int index)
{
    if (index < 0 || index >= int(dividers_.size()) || !CurrentDataSet) return;
    tvariabele* v = Resolve(dividers_[size_t(index)]);
    if (!v) return;
    // Variables whose labels give the two groups need no question. For the others the summary is
    // updated before the bounds dialog fills itself from the variable.
    if (!analysis.TakeLabelGroups(*v)) {
        UpdateVariableSummary(*CurrentDataSet, *v);
        Tsplitsform bounds(this);
        bounds.helpcontext = HelpContext;
        bounds.setWindowTitle(Q("Dividing variable " + v->name));
        bounds.FillFromVariable(*v);
        if (bounds.exec() != QDialog::Accepted) {
            // Nothing changed: the list shows the dividing variable in force again.
            SelectDivider();
            return;
        }
        // Two ranges as low and high pairs: bounds of 0, 10, 11 and 20 set 0 to 10 for the first
        // group and 11 to 20 for the second.
        analysis.low1 = bounds.bounds[0];
        analysis.high1 = bounds.bounds[1];
        analysis.low2 = bounds.bounds[2];
        analysis.high2 = bounds.bounds[3];
    }
    // Set only now, because SelectDivider reads divider_ to restore the list after a cancel.
    divider_ = tvariablehandle(*CurrentDataSet, v);
    Recompute();
}

// Finds the list entry for divider_: a match with the third handle gives index 2, and -1, an empty
// selection, remains when no divider is set or it is not in the list.
void Tdiscform::SelectDivider()
{
    const QSignalBlocker quiet(ComboBox2);
    int index = -1;
    for (size_t i = 0; i < dividers_.size(); ++i)
        if (divider_.IsSet() && dividers_[i] == divider_) index = int(i);
    ComboBox2->setCurrentIndex(index);
}

// Rebuilds the input of analysis from the handles. A variable that can no longer be found is
// dropped, so three handles of which one fails compute with two; with none left, or without the
// divider, computed is turned off and Ready refuses the score page.
void Tdiscform::Recompute()
{
    SelectDivider();
    Memo1->clear();
    analysis.variables.clear();
    for (const tvariablehandle& h : variables_)
        if (tvariabele* v = Resolve(h)) analysis.variables.push_back(v);
    analysis.divider = Resolve(divider_);
    if (analysis.variables.empty() || !analysis.divider || !CurrentDataSet) {
        analysis.computed = false;
        return;
    }
    analysis.Compute(*CurrentDataSet);
    ShowResults();
}

// Runs after a failed computation too: the memo lines are still shown, and the grid is cut to one
// row, dropping the scores of an earlier result.
void Tdiscform::ShowResults()
{
    QStringList lines;
    for (const std::string& line : analysis.memo) lines << Q(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    const int rows = analysis.computed ? analysis.ScoreRows() : 1;
    DrawGrid1->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(Q(analysis.ScoreCell(col, row)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            DrawGrid1->setItem(row, col, item);
        }
}

bool Tdiscform::Ready() const { return analysis.divider && !analysis.variables.empty() && analysis.computed; }

void Tdiscform::TabSet1Click(int index)
{
    // A click on the page already in front is ignored before the test, so it does not beep. For an
    // allowed change the page only has to be brought forward, since ShowResults filled the grid at
    // the last computation.
    if (index < 0 || index == Notebook1->currentIndex()) return;
    if (!Ready()) {
        QApplication::beep();
        const QSignalBlocker quiet(TabSet1);
        TabSet1->setCurrentIndex(Notebook1->currentIndex());
        return;
    }
    const QSignalBlocker quiet(TabSet1);
    TabSet1->setCurrentIndex(index);
    Notebook1->setCurrentIndex(index);
}

void Tdiscform::BitBtn4Click()
{
    if (!printselform || !analysis.divider || analysis.variables.empty()) return;
    if (printselform->exec() != QDialog::Accepted) return;
    SendOutput();
}

// Tests again what BitBtn4Click tested, because it can be called directly. The memo is emptied
// first; OutputLines gets true for the score page and false for the weights.
void Tdiscform::SendOutput()
{
    if (!printselform || !analysis.divider || analysis.variables.empty()) return;
    tlinememo& memo = *printselform->Memo1;
    memo.Clear();
    for (const std::string& line : analysis.OutputLines(Notebook1->currentIndex() == 1)) memo.Add(line);
    printselform->doit(true);
}

void OpenDiscriminantAnalysis(QWidget* owner)
{
    Tdiscform w(owner);
    w.setWindowTitle(QStringLiteral("Discriminant analysis"));
    w.FillDividers();
    w.exec();
}

}  // namespace stats
