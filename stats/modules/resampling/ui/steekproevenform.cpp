/*
 * Builds the window for drawing many samples from a data set, in two forms that share one base: a
 * tabbed window on the data table's own data set, and a file window that opens a population first.
 * The base constructor makes all controls and three loose pages; each derived constructor puts
 * these in its own container and then runs FormCreate for the defaults. The opener calls
 * prepareform next, which reads the global CurrentDataSet and refills lists, labels and ranges,
 * and only then ShowModal. Dancing choices are kept as handles that are looked up again in the
 * current data set whenever they are needed.
 */
#include "stats/modules/resampling/ui/steekproevenform.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/choiceitem.h"
#include "stats/choice/tweevarform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/drawsample.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"
#include "stats/modules/resampling/manysamples.h"
#include "stats/output/dialogform.h"

namespace stats {

namespace {

QString SteekproevenQ(const std::string& s) { return codec::ToQString(s); }

// The static lives inside the function so that it is constructed at the first call. Code that sets
// the windows during static initialisation of another source therefore never meets an
// unconstructed object.
tdancingwindows& Dancing() {
    static tdancingwindows windows;
    return windows;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

QPushButton* OkButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(QStringLiteral("OK"), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The page titles of the file window's caption, by page.
const char* const PageTitles[] = {"Many samples from file", "Dancing samples", "Dancing scatterplots"};

constexpr const char* StatisticsHint =
    "You can specify how large the sample should be and how many samples should be drawn. Plus, you must select "
    "which variables are included in the sample. In a list box you can tick all what should be displayed.\n"
    "Most speak for themselves.\n"
    "The results are shown in the data table.";
constexpr const char* DancingHint =
    "The purpose of this module is to demonstrate the influence of the sample size on the sample results. It makes "
    "sense to use a large file.\n"
    "Drag the yellow dividing line to change the sample size.\n"
    "The samples are shown as a boxplot, a histogram or a dotplot.\n"
    "With memory switched on, the results of the last drawings are shown in grey.";

}  // namespace

// Replaces both openers at once; one left empty keeps its OK button in the data-set window
// disabled. An open window notices a change only when ListBox1Click or RefreshPairLabels next
// computes the button state.
void SetDancingWindows(tdancingwindows windows) { Dancing() = std::move(windows); }
const tdancingwindows& DancingWindows() { return Dancing(); }

// ---------------------------------------------------------------- the window part

tmanysamplesform::tmanysamplesform(QWidget* parent, bool fileWindow) : TshoweditForm(parent), fileWindow_(fileWindow) {
    // Both derived constructors fetch this layout with layout() and cast it statically to
    // QVBoxLayout, so it has to stay one. The file window also counts on the order in it: title
    // panel at index 0, Label1 directly after.
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this);
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    BitBtn6 = titel->AddButton("BitBtn6", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);
    Label1 = NamedLabel(this, "Label1");
    main->addWidget(Label1);

    // Page 0: the run.
    auto* stats = new QWidget(this);
    stats->setObjectName(QStringLiteral("Statistics"));
    auto* sg = new QGridLayout(stats);
    SrcList = NewChoiceList(stats, "SrcList", true);
    dstList = NewChoiceList(stats, "dstList", true);
    SpeedButton1 = NewMoveButton(stats, "SpeedButton1", ">");
    IncAllBtn = NewMoveButton(stats, "IncAllBtn", ">>");
    ExcludeBtn = NewMoveButton(stats, "ExcludeBtn", "<");
    ExAllBtn = NewMoveButton(stats, "ExAllBtn", "<<");
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QToolButton* b : {SpeedButton1, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(b);
    moves->addStretch(1);
    sg->addWidget(NamedLabel(stats, "Label2", QStringLiteral("Variables")), 0, 0);
    sg->addWidget(NamedLabel(stats, "Label3", QStringLiteral("Sample variable")), 0, 2);
    sg->addWidget(SrcList, 1, 0);
    sg->addLayout(moves, 1, 1);
    sg->addWidget(dstList, 1, 2);
    auto* sizes = new QGridLayout;
    LMDSpinEdit1 = new QSpinBox(stats);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    LMDSpinEdit2 = new QSpinBox(stats);
    LMDSpinEdit2->setObjectName(QStringLiteral("LMDSpinEdit2"));
    sizes->addWidget(NamedLabel(stats, "Label4", QStringLiteral("Sample size")), 0, 0);
    sizes->addWidget(LMDSpinEdit1, 0, 1);
    sizes->addWidget(NamedLabel(stats, "Label5", QStringLiteral("Number of samples")), 1, 0);
    sizes->addWidget(LMDSpinEdit2, 1, 1);
    sizes->setColumnStretch(2, 1);
    sg->addLayout(sizes, 2, 0, 1, 3);
    LMDCheckGroup1 = new QGroupBox(QStringLiteral("Output"), stats);
    LMDCheckGroup1->setObjectName(QStringLiteral("LMDCheckGroup1"));
    auto* checks = new QGridLayout(LMDCheckGroup1);
    // The boxes run down six rows before a new column starts: i = 7 lands in row 1, column 1. The
    // same index i links a box to its text row, its default in SampleStatisticChoice and its place
    // in the run's statistics, so these tables must keep one order.
    for (int i = 0; i < SampleStatisticCount; ++i) {
        auto* c = new QCheckBox(QString::fromLatin1(SampleStatisticRows()[size_t(i)].text), LMDCheckGroup1);
        c->setObjectName(QStringLiteral("LMDCheckGroup1_%1").arg(i));
        checks->addWidget(c, i % 6, i / 6);
        statistics[size_t(i)] = c;
    }
    sg->addWidget(LMDCheckGroup1, 0, 3, 3, 1);
    // The object name differs between the two windows, so a lookup by name has to use the spelling
    // of the window it searches.
    okbtn = OkButton(stats, fileWindow ? "okbtn" : "OKBtn");
    sg->addWidget(okbtn, 3, 3, Qt::AlignRight);
    sg->setColumnStretch(0, 1);
    sg->setColumnStretch(2, 1);
    sg->setRowStretch(1, 1);

    // Page 1: one variable for the dancing samples.
    auto* dancing = new QWidget(this);
    dancing->setObjectName(QStringLiteral("Dancingsamples"));
    auto* dg = new QGridLayout(dancing);
    ListBox1 = NewChoiceList(dancing, "ListBox1", false);
    BitBtn1 = OkButton(dancing, "BitBtn1");
    Label8 = NamedLabel(dancing, "Label8");
    dg->addWidget(NamedLabel(dancing, "Label7", QStringLiteral("Choose a variable")), 0, 0);
    dg->addWidget(ListBox1, 1, 0);
    dg->addWidget(Label8, 1, 1, Qt::AlignTop);
    dg->addWidget(BitBtn1, 2, 1, Qt::AlignRight);
    dg->setColumnStretch(1, 1);
    dg->setRowStretch(1, 1);

    // Page 2: the horizontal and the vertical variable.
    auto* scatter = new QWidget(this);
    scatter->setObjectName(QStringLiteral("Dancingscatterplots"));
    auto* pg = new QGridLayout(scatter);
    ListBox2 = NewChoiceList(scatter, "ListBox2", false);
    IncludeBtn = NewMoveButton(scatter, "IncludeBtn", ">");
    SpeedButton2 = NewMoveButton(scatter, "SpeedButton2", ">");
    BitBtn2 = OkButton(scatter, "BitBtn2");
    Label11 = NamedLabel(scatter, "Label11");
    Label13 = NamedLabel(scatter, "Label13");
    Label15 = NamedLabel(scatter, "Label15");
    Label16 = NamedLabel(scatter, "Label16");
    Label10 = NamedLabel(scatter, "Label10");
    pg->addWidget(NamedLabel(scatter, "Label9", QStringLiteral("Variables")), 0, 0);
    pg->addWidget(ListBox2, 1, 0, 4, 1);
    pg->addWidget(IncludeBtn, 1, 1);
    pg->addWidget(NamedLabel(scatter, "Label12", QStringLiteral("Horizontal variable")), 1, 2);
    pg->addWidget(Label11, 1, 3);
    pg->addWidget(Label13, 2, 3);
    pg->addWidget(SpeedButton2, 3, 1);
    pg->addWidget(NamedLabel(scatter, "Label14", QStringLiteral("Vertical variable")), 3, 2);
    pg->addWidget(Label15, 3, 3);
    pg->addWidget(Label16, 4, 3);
    pg->addWidget(Label10, 5, 0);
    pg->addWidget(BitBtn2, 5, 3, Qt::AlignRight);
    pg->setColumnStretch(3, 1);
    pg->setRowStretch(4, 1);

    // The position in pages_ is the page number used elsewhere: 0 the run, 1 the dancing samples,
    // 2 the scatterplots. PageTitles, CurrentPage and the file window's page field depend on this
    // order.
    pages_ = {stats, dancing, scatter};
    // Only the data-set window describes the clicked variable.
    Label8->setVisible(!fileWindow);
    Label10->setVisible(!fileWindow);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { ExAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });
    connect(dstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
    connect(okbtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBox1Click(ItemVariable(item)); });
    // The choice is made from the double-clicked item itself and does not rely on an earlier
    // single click. Testing the button afterwards applies the same conditions as a click on OK: a
    // variable is chosen and a window for it can be opened.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ListBox1Click(ItemVariable(item));
        if (BitBtn1->isEnabled()) BitBtn1Click();
    });
    // The filter goes on the viewport because a list widget receives its mouse presses there.
    // itemClicked is not emitted for a press on empty space, so eventFilter is what clears the
    // choice in that case.
    ListBox1->viewport()->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (tvariabele* v = ItemVariable(item)) Label10->setText(SteekproevenQ(VariableDescription(*v)));
    });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListBox2DblClick(ItemVariable(item)); });
    connect(IncludeBtn, &QToolButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    resize(820, 560);
}

tmanysamplesform::~tmanysamplesform() = default;

// Runs once, at the end of each derived constructor. prepareform does not touch the number of
// samples or the check boxes, so what the user set there survives opening another file, while the
// sample size is proposed anew.
void tmanysamplesform::FormCreate() {
    for (int i = 0; i < SampleStatisticCount; ++i) statistics[size_t(i)]->setChecked(SampleStatisticChoice[size_t(i)]);
    // The range has to come before the value: a new spin box stops at 99, so setting 100 first
    // would leave 99.
    LMDSpinEdit2->setRange(1, 100000);
    LMDSpinEdit2->setValue(100);
}

// The result has a fixed twelve places, so SampleStatisticCount may not exceed 12; places beyond
// the count stay false.
std::array<bool, 12> tmanysamplesform::CheckedStatistics() const {
    std::array<bool, 12> checked{};
    for (int i = 0; i < SampleStatisticCount; ++i) checked[size_t(i)] = statistics[size_t(i)]->isChecked();
    return checked;
}

// Brings the whole window in line with CurrentDataSet and must run again after that changes. It
// calls ShowFirstPage, which needs the derived class's container, so it cannot run from the base
// constructor. Without a data set the file window stops early with its pages disabled and its
// lists untouched, whereas the data-set window goes on with a population of 0.
void tmanysamplesform::prepareform() {
    prepareeditorbuttons(editorbutton);
    tsetup* ds = CurrentDataSet.get();
    auto* file = dynamic_cast<Tsteekproeven2form*>(this);
    if (file) {
        file->Button1->setEnabled(ds != nullptr);
        file->Notebook1->setEnabled(ds != nullptr);
        file->BitBtn3->setText(ds ? QStringLiteral("Open other file") : QStringLiteral("Open file"));
        Label1->setVisible(ds != nullptr);
        // The clamp keeps the index inside the three titles. ShowFirstPage clamps in the same way,
        // so caption and page agree even for an odd value: page 5 gives the scatterplot title and
        // the scatterplot page.
        const QString title = QString::fromLatin1(PageTitles[std::clamp(file->page, 0, 2)]);
        if (!ds) {
            setWindowTitle(title);
            titel->SetTitle(title);
            file->Label17->clear();
            return;
        }
    }
    const int n = ds ? ds->cases->Count() : 0;
    Label1->setText(QStringLiteral("Size population  %1").arg(n));
    // The old handles are dropped before the labels are refreshed, so that the refresh shows no
    // choice and disables the OK buttons of both dancing pages.
    dancing_.Clear();
    horizontal_.Clear();
    vertical_.Clear();
    ListBox1Click(nullptr);
    RefreshPairLabels();
    // A spin box forces its value into the range in force, so the new range is set first;
    // otherwise a proposal for a larger file would be cut off at the previous file's size. An
    // empty data set still gives the valid range 1 to 1.
    LMDSpinEdit1->setRange(1, std::max(1, n));
    LMDSpinEdit1->setValue(std::max(1, ProposedSampleSize(n)));
    // SetButtons looks at the item counts that FillLists leaves behind, so it has to come second.
    FillLists();
    SetButtons();
    ShowFirstPage();
    if (file) {
        const QString title = QString::fromStdString(CaptionWithDataSetUtf8(std::string(), ds));
        const QString caption = QString::fromLatin1(PageTitles[std::clamp(file->page, 0, 2)]) + QStringLiteral(" | ") + title;
        setWindowTitle(caption);
        titel->SetTitle(caption);
        file->Label17->setText(title);
    }
}

void tmanysamplesform::FillLists() {
    tsetup* ds = CurrentDataSet.get();
    // The chosen variables stay only while the data set is the one they were chosen from.
    if (!ds || ds->serial != listedDataSet_) dstList->clear();
    // The serial is remembered instead of the pointer, because a new data set can be allocated at
    // the address of one that was freed. Zero stands for no data set.
    listedDataSet_ = ds ? ds->serial : 0;
    SrcList->clear();
    ListBox1->clear();
    ListBox2->clear();
    if (!ds) return;
    tvariablelist eligible, pairs;
    ListVariables(*ds, eligible, true, 19, leastvalues_);
    // A second listing is made only when the scatterplots have another lower limit than the other
    // pages. With equal limits pairs stays empty and the loop over eligible fills ListBox2 as
    // well.
    if (leastpairvalues_ != leastvalues_) ListVariables(*ds, pairs, true, 19, leastpairvalues_);
    auto chosen = [&](const tvariabele* v) {
        for (int i = 0; i < dstList->count(); ++i)
            if (ItemVariable(dstList->item(i)) == v) return true;
        return false;
    };
    // Items that no longer lead to a variable are removed first; left in, they would count as a
    // choice and enable OK. The loop runs backwards because takeItem moves the later rows up, and
    // a forward loop would skip the row after each removal. takeItem also hands over ownership,
    // hence the delete.
    for (int i = dstList->count() - 1; i >= 0; --i)
        if (!ItemVariable(dstList->item(i))) delete dstList->takeItem(i);
    for (const auto& [name, v] : eligible) {
        // A variable already in dstList is kept out of SrcList, so it is never offered on both
        // sides. The dancing lists get every listed variable, since their choice is independent of
        // the run's.
        if (!chosen(v)) AddChoiceItem(SrcList, name, v);
        AddChoiceItem(ListBox1, name, v);
        if (leastpairvalues_ == leastvalues_) AddChoiceItem(ListBox2, name, v);
    }
    if (leastpairvalues_ != leastvalues_)
        for (const auto& [name, v] : pairs) AddChoiceItem(ListBox2, name, v);
    // With a single variable to choose from and nothing chosen yet, it is chosen at once, so OK is
    // available without a click.
    if (SrcList->count() == 1 && dstList->count() == 0) MoveAllItems(SrcList, dstList);
}

// Has to follow every change to SrcList or dstList. MoveSelected and MoveAll see to that
// themselves; FillLists leaves it to prepareform.
void tmanysamplesform::SetButtons() {
    const bool available = SrcList->count() > 0, chosen = dstList->count() > 0;
    SpeedButton1->setEnabled(available);
    IncAllBtn->setEnabled(available);
    ExcludeBtn->setEnabled(chosen);
    ExAllBtn->setEnabled(chosen);
    okbtn->setEnabled(chosen);
}

void tmanysamplesform::MoveSelected(QListWidget* from, QListWidget* to) {
    MoveHighlightedItems(from, to);
    SetButtons();
}

void tmanysamplesform::MoveAll(QListWidget* from, QListWidget* to) {
    MoveAllItems(from, to);
    SetButtons();
}

void tmanysamplesform::SpeedButton1Click() { MoveSelected(SrcList, dstList); }
void tmanysamplesform::ExcludeBtnClick() { MoveSelected(dstList, SrcList); }
void tmanysamplesform::IncAllBtnClick() { MoveAll(SrcList, dstList); }
void tmanysamplesform::ExAllBtnClick() { MoveAll(dstList, SrcList); }

void tmanysamplesform::OKBtnClick() {
    if (!CurrentDataSet || dstList->count() == 0) return;
    tmanysamples run;
    // Items without a variable are skipped: three items of which one has lost its variable give a
    // run on two. If none is left, the handler returns before anything is opened.
    for (int i = 0; i < dstList->count(); ++i)
        if (tvariabele* v = ItemVariable(dstList->item(i))) run.variables.push_back(v);
    if (run.variables.empty()) return;
    run.samplesize = LMDSpinEdit1->value();
    run.samples = LMDSpinEdit2->value();
    run.statistics = CheckedStatistics();
    // verdwijneditor and showeditor form a pair around the run, as in the dancing and file
    // handlers. All early returns come before the first call; one placed between the two would
    // leave out showeditor.
    verdwijneditor();
    RunManySamples(run);
    showeditor();
}

// A null variable means that nothing is chosen: it empties the handle, disables OK, clears the
// description and removes the highlight. prepareform and eventFilter use it that way.
void tmanysamplesform::ListBox1Click(tvariabele* variable) {
    dancing_ = variable && CurrentDataSet ? tvariablehandle(*CurrentDataSet, variable) : tvariablehandle();
    BitBtn1->setEnabled(variable != nullptr && CanOpenDancingSamples());
    Label8->setText(variable ? SteekproevenQ(VariableDescription(*variable)) : QString());
    if (!variable) ListBox1->clearSelection();
}

bool tmanysamplesform::eventFilter(QObject* watched, QEvent* event) {
    // A click beside the items of the dancing-samples list chooses nothing.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The press was sent to the viewport, so its position is already in the coordinates itemAt
        // expects. The event is still passed on below, and the list handles the press as usual.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!ListBox1->itemAt(at)) ListBox1Click(nullptr);
    }
    return TshoweditForm::eventFilter(watched, event);
}

void tmanysamplesform::Beep() {
    ++beeps_;
    QApplication::beep();
}

// Fills the pair in order. Double-clicking A, then B, makes A horizontal and B vertical; a third
// double-click only beeps and changes nothing. Double-clicking A twice leaves the vertical
// variable open, because the second one equals x.
void tmanysamplesform::ListBox2DblClick(tvariabele* variable) {
    if (!variable || !CurrentDataSet) return;
    tvariabele* x = HorizontalVariable();
    tvariabele* y = VerticalVariable();
    if (x && y) {
        Beep();
        return;
    }
    if (!x) horizontal_ = tvariablehandle(*CurrentDataSet, variable);
    else if (variable != x) vertical_ = tvariablehandle(*CurrentDataSet, variable);
    RefreshPairLabels();
}

// Unlike the double-click, this button and SpeedButton2 replace a choice that is already there,
// without a beep and without comparing it with the other variable of the pair.
void tmanysamplesform::IncludeBtnClick() {
    if (tvariabele* v = CurrentDataSet ? ItemVariable(ListBox2->currentItem()) : nullptr)
        horizontal_ = tvariablehandle(*CurrentDataSet, v);
    RefreshPairLabels();
}

void tmanysamplesform::SpeedButton2Click() {
    if (tvariabele* v = CurrentDataSet ? ItemVariable(ListBox2->currentItem()) : nullptr)
        vertical_ = tvariablehandle(*CurrentDataSet, v);
    RefreshPairLabels();
}

// Shows both choices and is the only place where BitBtn2 is enabled, so every change to
// horizontal_ or vertical_ must be followed by a call. A handle that finds no variable in the
// current data set is cleared and shown as unknown, which also keeps the button disabled.
void tmanysamplesform::RefreshPairLabels() {
    auto show = [](tvariablehandle& handle, QLabel* name, QLabel* description) {
        tvariabele* v = handle.Find(CurrentDataSet.get());
        if (v) {
            name->setText(SteekproevenQ(v->name));
            description->setText(SteekproevenQ(VariableDescription(*v)));
            description->show();
        } else {
            handle.Clear();
            name->setText(QStringLiteral("<unknown>"));
            description->hide();
        }
    };
    show(horizontal_, Label11, Label13);
    show(vertical_, Label15, Label16);
    BitBtn2->setEnabled(HorizontalVariable() && VerticalVariable() && CanOpenDancingScatterplots());
}

// These three search the current data set at each call and return null when nothing is chosen or
// found, so callers must test the result.
tvariabele* tmanysamplesform::DancingVariable() const { return dancing_.Find(CurrentDataSet.get()); }
tvariabele* tmanysamplesform::HorizontalVariable() const { return horizontal_.Find(CurrentDataSet.get()); }
tvariabele* tmanysamplesform::VerticalVariable() const { return vertical_.Find(CurrentDataSet.get()); }

// isVisibleTo asks whether the page would show if this window did, so the answer also holds before
// the window is on screen, when isVisible would be false for all pages. It works the same for tabs
// and for the stacked widget, with no knowledge of the container.
int tmanysamplesform::CurrentPage() const {
    for (int i = 0; i < 3; ++i)
        if (pages_[size_t(i)]->isVisibleTo(this)) return i;
    return 0;
}

void tmanysamplesform::inforbuttonClick() {
    // Made at the first click and reused for later ones. The text for the run page can be replaced
    // through statisticshint_; while that is empty the built-in text is shown.
    if (!hints_) hints_ = new common::thintset(this);
    // One balloon a page kind: each keeps its own text.
    if (CurrentPage() == 0)
        hints_->ShowAt(QStringLiteral("shintsamples"),
                       statisticshint_.isEmpty() ? QString::fromLatin1(StatisticsHint) : statisticshint_, QPoint(300, 200));
    else hints_->ShowAt(QStringLiteral("shintdancing"), QString::fromLatin1(DancingHint), QPoint(300, 200));
}

void tmanysamplesform::infobuttonClick() { ShowHelpTopic(ManySamplesHelpContext); }

// ---------------------------------------------------------------- the data-set window

Tsteekproevenform::Tsteekproevenform(QWidget* parent) : tmanysamplesform(parent, false) {
    setObjectName(QStringLiteral("Tsteekproevenform"));
    setWindowTitle(QStringLiteral("Draw many samples"));
    titel->SetTitle(QStringLiteral("Draw many samples"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tabs are not in page order: tab 0 holds page 1, tab 1 page 2 and tab 2 page 0. A tab
    // index must therefore not be used as a page number; CurrentPage gives the latter.
    PageControl1->addTab(PageWidget(1), QStringLiteral("Dancing samples"));
    PageControl1->addTab(PageWidget(2), QStringLiteral("Dancing scatterplots"));
    PageControl1->addTab(PageWidget(0), QStringLiteral("Descriptive statistics"));
    static_cast<QVBoxLayout*>(layout())->addWidget(PageControl1, 1);
    FormCreate();
}

// Index 0 is a tab index here, so the window opens on the dancing samples and not on the run page.
void Tsteekproevenform::ShowFirstPage() { PageControl1->setCurrentIndex(0); }

bool Tsteekproevenform::CanOpenDancingSamples() const { return bool(DancingWindows().samples); }
bool Tsteekproevenform::CanOpenDancingScatterplots() const { return bool(DancingWindows().scatterplots); }

void Tsteekproevenform::BitBtn1Click() {
    tvariabele* v = DancingVariable();
    if (!v || !CurrentDataSet || !CanOpenDancingSamples()) return;
    tsetup& ds = *CurrentDataSet;
    verdwijneditor();
    // The dancing window receives its own copy of the grouping, so the class count set below does
    // not alter the grouping stored with the variable. The copy is then pointed at v explicitly.
    auto grouping = tindeling::CreateCopy(*v->grouping);
    grouping->variable = v;
    UpdateVariableSummary(ds, *v);
    // Only a grouping without a fixed start gets a class count derived from the number of values;
    // one whose start is set keeps its own count. The summary is updated before valuecount is
    // read.
    if (grouping->fixed.start == MissingReal) grouping->fixed.count = int16_t(DancingSamplesClassCount(v->valuecount));
    DancingWindows().samples(this, *v, std::move(grouping));
    // Whatever selection the call leaves behind, every case is selected afterwards. A selection
    // made before the window was opened is not restored.
    for (tpersoon& c : *ds.cases) c.setselected(true);
    showeditor();
}

void Tsteekproevenform::BitBtn2Click() {
    tvariabele* x = HorizontalVariable();
    tvariabele* y = VerticalVariable();
    if (!x || !y || !CanOpenDancingScatterplots()) return;
    // tweevarform may not exist yet. If it does, it is given the same pair, so its two variables
    // match what is shown here.
    if (tweevarform) {
        tweevarform->SetFirstVariable(x);
        tweevarform->SetSecondVariable(y);
    }
    verdwijneditor();
    DancingWindows().scatterplots(this, *x, *y);
    // The data set is tested again after the call instead of relying on a reference taken before
    // it.
    if (CurrentDataSet)
        for (tpersoon& c : *CurrentDataSet->cases) c.setselected(true);
    showeditor();
}

// ---------------------------------------------------------------- the file window

Tsteekproeven2form::Tsteekproeven2form(QWidget* parent) : tmanysamplesform(parent, true) {
    setObjectName(QStringLiteral("Tsteekproeven2form"));
    auto* files = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Show file"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn3 = new QPushButton(QStringLiteral("Open file"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Label17 = NamedLabel(this, "Label17");
    files->addWidget(BitBtn3);
    files->addWidget(Button1);
    files->addWidget(Label17, 1);
    auto* main = static_cast<QVBoxLayout*>(layout());
    // Index 1 puts the file row between the title panel and the population size.
    main->insertLayout(1, files);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    // The pages are added in pages_ order, so an index of the stacked widget equals the page
    // number. A stacked widget has no tabs, so the user stays on the page that ShowFirstPage
    // picked.
    for (QWidget* p : pages_) Notebook1->addWidget(p);
    main->addWidget(Notebook1, 1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    FormCreate();
}

void Tsteekproeven2form::ShowFirstPage() { Notebook1->setCurrentIndex(std::clamp(page, 0, 2)); }

// Opens no window itself, unlike its counterpart in the data-set window: it records the pair in
// tweevarform, if there is one, and closes with an accepted result.
void Tsteekproeven2form::BitBtn2Click() {
    tvariabele* x = HorizontalVariable();
    tvariabele* y = VerticalVariable();
    if (!x || !y) return;
    if (tweevarform) {
        tweevarform->SetFirstVariable(x);
        tweevarform->SetSecondVariable(y);
    }
    accept();
}

void Tsteekproeven2form::BitBtn3Click() {
    tfiledialog& d = DialogForm().tbnOpenDialog;
    // The dialog is shared, so an earlier file name is cleared before it is shown. The starting
    // folder is taken only from a path on disk, since a web address has no local folder:
    // /data/heights.dat gives /data.
    d.FileName.clear();
    if (CurrentDataSet && !CurrentDataSet->path.empty() && !common::StartsWithHttp(CurrentDataSet->path))
        d.InitialDir = std::filesystem::path(CurrentDataSet->path).parent_path().string();
    verdwijneditor();
    // The outcome is kept in a variable so that showeditor runs after a cancel too, and before a
    // chosen file is read.
    const bool chosen = d.Execute(this) && !d.FileName.empty();
    showeditor();
    if (chosen) OpenFile(d.FileName);
}

bool Tsteekproeven2form::OpenFile(const std::string& pathOrAddress) {
    // Read first: a file that cannot be read leaves the data set and the choices as they were.
    std::unique_ptr<tsetup> read = OpenDataSet(pathOrAddress);
    if (!read) return false;
    CurrentDataSet = std::move(read);
    // The assignment above destroyed the previous data set with its variables, so tweevarform must
    // let go of its choices before it is used again. prepareform does the same for this window: it
    // clears the handles, and the new serial makes FillLists empty dstList.
    if (tweevarform) tweevarform->ClearVariables();
    prepareform();
    return true;
}

void Tsteekproeven2form::Button1Click() {
    if (!CurrentDataSet) return;
    // The table is shown on a copy, which leaves the population itself out of reach of changes
    // made there. The copy is declared outside the block so that it outlives shown, which refers
    // to it.
    std::unique_ptr<tsetup> copy = CopyDataSet(*CurrentDataSet);
    {
        tcurrentdataset shown(copy);
        verdwijneditor();
        ShowDataTable("");
        showeditor();
    }
}

// ---------------------------------------------------------------- the launchers

void startenveelsteekproeven() {
    // The data set from the command line is taken over at most once: the move leaves
    // CurrentDataSet empty, and clearing CommandLineDataFile stops a later launch from moving
    // another one. If a population is already present, neither is touched. With no data at all the
    // window still opens and offers to open a file.
    if (!ManySamplesDataSet && !CommandLineDataFile.empty()) {
        // The data set read at start is the population of the file-based modules from now on.
        ManySamplesDataSet = std::move(CurrentDataSet);
        CommandLineDataFile.clear();
    }
    // Must come before prepareform, which reads CurrentDataSet, and stays in place until the modal
    // window has returned.
    tcurrentdataset current(ManySamplesDataSet);
    auto* window = new Tsteekproeven2form;
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

namespace {
// The data table's "Draw many samples": the window on the table's data set, owned by the table.
void OpenDrawManySamples(QWidget* owner) {
    // Needs no data set of its own: prepareform takes the one that is current when the table's
    // command is used.
    auto* window = new stats::Tsteekproevenform(owner);
    window->prepareform();
    window->ShowModal();
}
}  // namespace

// The two openers are reached only through these registrations, one by module code and the other
// by a name in a string. The compiler does not check that string, so a change to it has to be made
// wherever the name is looked up.
STATS_REGISTER_MODULE(stats::ManySamplesModuleCode, [](int&) { stats::startenveelsteekproeven(); })
STATS_REGISTER_DATA_TABLE_WINDOW("Steekproeventrekken1Click", OpenDrawManySamples)
