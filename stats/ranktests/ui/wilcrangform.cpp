/*
 * Compares a test variable between two groups of cases, formed by bounds on a split variable. The
 * first page holds the two choices and the group data, the second the test results. Both combo
 * handlers store their choice and end in preparevariabelen, which brings combos, labels, group
 * boxes and tabs into line with the stored handles and runs calculate. The state they share is
 * split_, test_ and bounds_; items_ maps a combo row to its variable.
 */
#include "stats/ranktests/ui/wilcrangform.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsform.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"
#include "stats/ranktests/ui/rankwidgets.h"
#include "stats/ranktests/ui/rankwindows.h"

namespace stats {

namespace {

using ranks::NewLabel;

QString Q(const std::string& s) { return codec::ToQString(s); }

// Gives a value label a white field of at least 90 pixels. A label does not paint its background
// by itself, so the palette colour needs the auto-fill flag.
void White(QLabel* label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    label->setMinimumWidth(90);
}

// A group of three captions and three right-aligned values.
QGroupBox* GroupData(QWidget* parent, const char* name, const char* title, QLabel* (&captions)[3],
                     const char* const (&captionnames)[3], QLabel* (&values)[3], const char* const (&valuenames)[3])
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    const char* texts[3] = {"Mean", "Standard deviation", "Count"};
    for (int i = 0; i < 3; ++i) {
        // Both arrays are filled for the caller, which copies the pointers into its members. The
        // value labels start without text; calculate writes them.
        captions[i] = NewLabel(box, captionnames[i], texts[i]);
        values[i] = NewLabel(box, valuenames[i]);
        White(values[i]);
        grid->addWidget(captions[i], i, 0);
        grid->addWidget(values[i], i, 1);
    }
    return box;
}

}  // namespace

Twilcrangform::Twilcrangform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Independent samples"));
    auto* layout = new QVBoxLayout(this);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    layout->addWidget(Notebook1, 1);

    auto* page0 = new QWidget(Notebook1);
    auto* p0 = new QVBoxLayout(page0);
    // Builds one choice box on the first page and hands box, label and combo back through the
    // references. The label under the combo is for the variable's description.
    auto chooser = [&](QGroupBox*& box, const char* name, const char* title, QLabel*& label, const char* labelname,
                       QComboBox*& combo, const char* comboname) {
        box = new QGroupBox(QString::fromLatin1(title), page0);
        box->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(box);
        combo = new QComboBox(box);
        combo->setObjectName(QString::fromLatin1(comboname));
        label = NewLabel(box, labelname);
        label->setWordWrap(true);
        l->addWidget(combo);
        l->addWidget(label);
        p0->addWidget(box);
    };
    chooser(GroupBox1, "GroupBox1", "Variable to divide", Label11, "Label11", ComboBox2, "ComboBox2");
    chooser(GroupBox6, "GroupBox6", "Variable to test", Label13, "Label13", ComboBox3, "ComboBox3");
    QLabel* captions1[3];
    QLabel* values1[3];
    GroupBox7 = GroupData(page0, "GroupBox7", "Data from the first group", captions1, {"Label25", "Label26", "Label27"},
                          values1, {"Label28", "Label29", "Label30"});
    Label25 = captions1[0], Label26 = captions1[1], Label27 = captions1[2];
    Label28 = values1[0], Label29 = values1[1], Label30 = values1[2];
    QLabel* captions2[3];
    QLabel* values2[3];
    GroupBox2 = GroupData(page0, "GroupBox2", "Data from the second group", captions2, {"Label2", "Label3", "Label4"},
                          values2, {"Label6", "Label7", "Label8"});
    Label2 = captions2[0], Label3 = captions2[1], Label4 = captions2[2];
    Label6 = values2[0], Label7 = values2[1], Label8 = values2[2];
    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox7);
    groups->addWidget(GroupBox2);
    p0->addLayout(groups);
    p0->addStretch(1);
    Notebook1->addWidget(page0);

    auto* page1 = new QWidget(Notebook1);
    auto* p1 = new QVBoxLayout(page1);
    Label16 = NewLabel(page1, "Label16", IndependentHeading);
    Label1 = NewLabel(page1, "Label1");
    Label1->setWordWrap(true);
    p1->addWidget(Label16);
    p1->addWidget(Label1);
    GroupBox3 = ranks::WhiteBox(page1, "GroupBox3", RankSumCaption, Label14, "Label14");
    p1->addWidget(GroupBox3);
    GroupBox4 = new QGroupBox(QString::fromLatin1(IndependentTCaption), page1);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* g4 = new QVBoxLayout(GroupBox4);
    Label9 = NewLabel(GroupBox4, "Label9", EqualVariancesText);
    Label15 = NewLabel(GroupBox4, "Label15");
    Label10 = NewLabel(GroupBox4, "Label10", UnequalVariancesText);
    Label12 = NewLabel(GroupBox4, "Label12");
    for (QLabel* l : {Label9, Label15, Label10, Label12}) g4->addWidget(l);
    p1->addWidget(GroupBox4);
    p1->addStretch(1);
    Notebook1->addWidget(page1);

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    // Adding the first tab already emits currentChanged. The signal is connected further down, so
    // the page handler does not run while the window is being built.
    TabSet1->addTab(QStringLiteral("Variables"));
    TabSet1->addTab(QStringLiteral("T-test and Rank sum test"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    layout->addWidget(TabSet1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QHBoxLayout(Panel1);
    HelpBtn = ranks::NewButton(Panel1, "HelpBtn", "Help");
    BitBtn1 = ranks::NewButton(Panel1, "BitBtn1", "Close");
    BitBtn4 = ranks::NewButton(Panel1, "BitBtn4", "Output");
    panel->addStretch(1);
    for (QPushButton* b : {BitBtn4, HelpBtn, BitBtn1}) panel->addWidget(b);
    layout->addWidget(Panel1);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn4, &QPushButton::clicked, this, &Twilcrangform::BitBtn4Click);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    // activated comes only from a choice by the user. The setCurrentIndex calls in
    // preparevariabelen therefore do not run these handlers again, which for the split could
    // reopen the bounds dialog.
    connect(ComboBox2, &QComboBox::activated, this, &Twilcrangform::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &Twilcrangform::ComboBox3Change);
    // The tab bar has already moved when this runs, so a refused change has to be undone.
    // shownpage_ remembers the page to go back to and changes only once the new one is accepted.
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int index) {
        if (index == shownpage_) return;
        if (!TabSet1Change(index)) {
            // Setting the tab back would emit currentChanged again from inside its own handler.
            const QSignalBlocker block(TabSet1);
            TabSet1->setCurrentIndex(shownpage_);
            return;
        }
        shownpage_ = index;
        Notebook1->setCurrentIndex(index);
    });

    // Filling comes first: adding an item to an empty combo box makes it current, and
    // preparevariabelen then clears that, as no variable has been chosen yet.
    FillCombos();
    Notebook1->setCurrentIndex(0);
    preparevariabelen();
    resize(560, 480);
}

// Fills both combos with the same candidates and items_ in the same pass, so row i of either combo
// belongs to items_[i]. The handlers rely on that when they index items_ with a combo row. Without
// a data set all three stay empty.
void Twilcrangform::FillCombos()
{
    tvariablechoice choice;
    choice.mask = 19;
    choice.minimumvalues = 2;
    items_.clear();
    for (QComboBox* c : {ComboBox2, ComboBox3}) c->clear();
    if (!CurrentDataSet) return;
    for (const auto& [name, variable] : CandidateVariables(choice)) {
        items_.emplace_back(*CurrentDataSet, variable);
        for (QComboBox* c : {ComboBox2, ComboBox3}) c->addItem(Q(name));
    }
}

// Returns whether the id was known, not whether the action succeeded: Output gives true even if
// the user cancels the output dialog.
bool Twilcrangform::Command(int command)
{
    switch (command) {
        case Recompute: refreshcalculations(); return true;
        case Output: BitBtn4Click(); return true;
        case CloseWindow: reject(); return true;
        default: return false;
    }
}

void Twilcrangform::preparevariabelen()
{
    const tsetup* ds = CurrentDataSet.get();
    // Selects the row whose handle equals the stored one and shows the variable's description. If
    // the handle no longer finds a variable, the index stays -1, which clears the combo, and the
    // label is hidden.
    auto show = [&](const tvariablehandle& h, QComboBox* combo, QLabel* label) {
        const tvariabele* v = h.Find(ds);
        int index = -1;
        for (size_t i = 0; v && i < items_.size(); ++i)
            if (items_[i] == h) index = int(i);
        combo->setCurrentIndex(index);
        label->setText(Q(v ? v->description : ""));
        label->setVisible(v && !v->description.empty());
        return v != nullptr;
    };
    // The single & is deliberate in effect: both calls run even when the first gives false. With
    // && a missing split variable would leave the test combo and its label out of date.
    const bool both = show(split_, ComboBox2, Label11) & show(test_, ComboBox3, Label13);
    // The groups and the tabs become available only if both variables are found and the
    // calculation succeeds.
    const bool complete = both && calculate();
    GroupBox7->setVisible(complete);
    GroupBox2->setVisible(complete);
    TabSet1->setEnabled(complete);
}

bool Twilcrangform::TabSet1Change(int newtab)
{
    const tsetup* ds = CurrentDataSet.get();
    // Page 0 can always be opened; the results page needs both variables to be present in the
    // current data set.
    if (newtab != 0 && !(split_.Find(ds) && test_.Find(ds))) {
        Beep();
        return false;
    }
    return true;
}

void Twilcrangform::Beep()
{
    ++beeps_;
    QApplication::beep();
}

void Twilcrangform::ComboBox2Change(int index)
{
    if (index < 0 || index >= int(items_.size()) || !CurrentDataSet) return;
    tvariabele* v = items_[size_t(index)].Find(CurrentDataSet.get());
    if (v) {
        tgroupbounds bounds;
        // Labels can settle the bounds alone. A variable labelled 1 and 2 is split at once, while
        // one without labels goes through the dialog.
        if (LabelSplit(*v, bounds)) {
            bounds_ = bounds;
            split_ = items_[size_t(index)];
        } else {
            // The dialog starts from the variable's summary, so that is brought up to date first.
            // With selected values from 1 to 7 it proposes 1, 4 and 7 as minimum, midpoint and
            // maximum.
            UpdateVariableSummary(*CurrentDataSet, *v);
            Tsplitsform form(this);
            form.helpcontext = helpcontext;
            form.FillFromVariable(*v);
            if (form.exec() == QDialog::Accepted) {
                // Bounds and split variable change together and only on OK, so after Cancel the
                // earlier pair still fits.
                bounds_ = {form.bounds[0], form.bounds[1], form.bounds[2], form.bounds[3]};
                split_ = items_[size_t(index)];
            }
        }
    }
    // Runs after Cancel too, which moves the combo back from the row just picked to the split
    // still in force.
    preparevariabelen();
}

void Twilcrangform::ComboBox3Change(int index)
{
    if (index < 0 || index >= int(items_.size())) return;
    // The bounds belong to the split variable, so a new test variable leaves them alone.
    test_ = items_[size_t(index)];
    preparevariabelen();
}

// Gathers the two groups, computes the tests and writes the labels of both pages. It returns false
// if a variable is missing or the result is not ok; the labels then keep their former text, and
// preparevariabelen hides the group boxes.
bool Twilcrangform::calculate()
{
    const tsetup* ds = CurrentDataSet.get();
    const tvariabele* split = split_.Find(ds);
    const tvariabele* test = test_.Find(ds);
    if (!split || !test) return false;
    result_ = ComputeIndependent(GatherGroups(*ds, *split, *test, bounds_));
    if (!result_.ok) return false;
    texts_ = IndependentTexts(result_, split->name, test->name);
    Label28->setText(Q(texts_.label28));
    Label29->setText(Q(texts_.label29));
    Label30->setText(Q(texts_.label30));
    Label6->setText(Q(texts_.label6));
    Label7->setText(Q(texts_.label7));
    Label8->setText(Q(texts_.label8));
    Label1->setText(Q(texts_.label1));
    Label14->setText(Q(texts_.label14));
    Label15->setText(Q(texts_.label15));
    Label12->setText(Q(texts_.label12));
    return true;
}

// Cancelling the output dialog sends nothing and leaves its memo untouched.
void Twilcrangform::BitBtn4Click() { SendRankOutput(OutputLines()); }

}  // namespace stats
