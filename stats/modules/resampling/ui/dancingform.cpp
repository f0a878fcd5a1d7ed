/*
 * Provides the parts shared by the dancing windows (buttons, run panel, run bar, choice of file)
 * and builds the scatterplot window on them. Two lists choose the variables held in model_, whose
 * population line is then worked out and shown. Once started, the run bar calls volgendestap for
 * each step; the model takes the next sample and tekensample repaints the whole picture from the
 * model and the check boxes. The global CurrentDataSet is shared with the chooser and the data
 * table, so code that swaps it must also renew the model's pointers. At start-up the windows are
 * also registered with the launcher and the data table.
 */
#include "stats/modules/resampling/ui/dancingform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/variablehandle.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/modules/resampling/ui/formparts.h"
#include "stats/modules/resampling/ui/steekproevenform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"

namespace stats {

using namespace formparts;

namespace {

// Holds a clock for one window only: taking it leaves this empty again.
common::tmsclock DancingNextClock;

QString DancingQ(const std::string& s) { return codec::ToQString(s); }

QCheckBox* DancingCheck(QWidget* parent, const char* name, const char* text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}

QComboBox* List(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    return c;
}

}  // namespace

void SetDancingClock(common::tmsclock clock) { DancingNextClock = std::move(clock); }
common::tmsclock TakeDancingClock() { return std::exchange(DancingNextClock, {}); }

// ---------------------------------------------------------------- the shared part

tdancingform::tdancingform(QWidget* parent) : common::TshoweditForm(parent) {}

// Defined here, where runbar.h makes SimulationRunBar a complete type, which destroying bar_
// needs.
tdancingform::~tdancingform() = default;

// Valid only after MakeRunBar, since bar_ is null until then.
common::SimulationRunControl& tdancingform::Control() { return bar_->control(); }

// Creates the buttons that MakeRunBar later connects, so it has to run first. The returned layout
// has no parent yet; the caller adds it to its own. The widgets in extra land between Show file
// and Output.
QHBoxLayout* tdancingform::MakeTopRow(const char* openhint, std::initializer_list<QWidget*> extra) {
    auto* top = new QHBoxLayout;
    BitBtn9 = ToolButton(this, "BitBtn9", "Open", openhint);
    toonButton = ToolButton(this, "toonButton", "Show file", "Show file");
    BitBtn4 = ToolButton(this, "BitBtn4", "Output", "Output");
    BitBtn2 = ToolButton(this, "BitBtn2", "Word", "Word");
    inforbutton = ToolButton(this, "inforbutton", "Info", "Info");
    editorbutton = makeeditorbutton(this);
    helpbtn = ToolButton(this, "helpbtn", "Help", "Help");
    okbtn = ToolButton(this, "okbtn", "Close", "Close");
    top->addWidget(BitBtn9);
    top->addWidget(toonButton);
    for (QWidget* w : extra) top->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn4, BitBtn2, inforbutton, editorbutton}) top->addWidget(w);
    top->addStretch(1);
    top->addWidget(helpbtn);
    top->addWidget(okbtn);
    return top;
}

// Makes the size box and the run buttons but places neither LMDSpinEdit2 nor Panel2; the calling
// window puts both in its own grid. Panel7 sits in Panel2 between two equal stretches, which keeps
// the buttons centred at any width.
void tdancingform::MakeRunPanel(QWidget* parent) {
    LMDSpinEdit2 = new QSpinBox(parent);
    LMDSpinEdit2->setObjectName("LMDSpinEdit2");
    LMDSpinEdit2->setRange(5, 10000);
    LMDSpinEdit2->setValue(30);
    Panel2 = new QWidget(parent);
    Panel2->setObjectName("Panel2");
    Panel7 = new QWidget(Panel2);
    Panel7->setObjectName("Panel7");
    auto* grid = new QGridLayout(Panel7);
    grid->setContentsMargins(0, 0, 0, 0);
    Startbutton = ToolButton(Panel7, "Startbutton", QString(), "Begin");
    Stopbutton = ToolButton(Panel7, "Stopbutton", QString(), "Stop");
    onderbrbutton = ToolButton(Panel7, "onderbrbutton", QString(), "Interrupt");
    doorgaanbutton = ToolButton(Panel7, "doorgaanbutton", QString(), "Continue");
    SpeedButton0 = ToolButton(Panel7, "SpeedButton0", QString(), "Step");
    SpeedButton7 = ToolButton(Panel7, "SpeedButton7", QString(), "Normal");
    SpeedButton8 = ToolButton(Panel7, "SpeedButton8", QString(), "Fast");
    SpeedButton2 = ToolButton(Panel7, "SpeedButton2", QString(), QString());
    SpeedButton2->setEnabled(false);
    SpeedButton2->hide();  // no action of its own
    int col = 0;
    for (QWidget* b : std::initializer_list<QWidget*>{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton})
        grid->addWidget(b, 0, col++);
    // The second row restarts at column 0, so Step, Normal and Fast stand under Begin, Stop and
    // Interrupt.
    col = 0;
    for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton0, SpeedButton7, SpeedButton8}) grid->addWidget(b, 1, col++);
    auto* centred = new QHBoxLayout(Panel2);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(1);
    centred->addWidget(Panel7);
    centred->addStretch(1);
}

// Call this after MakeTopRow and MakeRunPanel, because it uses the buttons they create.
void tdancingform::MakeRunBar(common::trunprofile profile, common::trunactions actions, common::tmsclock clock) {
    connect(toonButton, &QToolButton::clicked, this, [this] { toonButtonClick(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(okbtn, &QToolButton::clicked, this, [this] { close(); });
    // A clock passed in wins and leaves the stored one waiting for a later window.
    if (!clock) clock = TakeDancingClock();
    bar_ = std::make_unique<common::SimulationRunBar>(
        this, std::move(profile), std::move(actions),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton7, SpeedButton8}},
        std::move(clock));
}

// Calling this again keeps the existing population; a new one is made only after FormClose has
// released it.
void tdancingform::SwapInPopulation() {
    if (!population_) population_ = std::make_unique<tdancingdataset>();
}

// The population goes before the base class closes the form.
void tdancingform::FormClose() {
    population_.reset();
    common::TshoweditForm::FormClose();
}

// The table is given a copy, which the local object shown holds until ShowDataTable has returned,
// so the window's own data set is not the one on display.
void tdancingform::toonButtonClick() {
    if (!CurrentDataSet) return;
    std::unique_ptr<tsetup> copy = CopyDataSet(*CurrentDataSet);
    tcurrentdataset shown(copy);
    verdwijneditor();
    ShowDataTable("");
    showeditor();
}

// Returns true when a new data set has replaced the old one. take runs while the chooser still
// exists, so it can read the chosen variables. On success the old data set is freed on return, and
// the caller must then replace every pointer into it.
bool tdancingform::ChooseFile(int page, const std::function<void(Tsteekproeven2form&)>& take) {
    // Moving the data set out leaves CurrentDataSet null while the chooser is open, so a non-null
    // value afterwards means that one was loaded.
    std::unique_ptr<tsetup> kept = std::move(CurrentDataSet);
    verdwijneditor();
    bool chosen = false;
    {
        // Freed here, not when the event loop comes round: its choice is read first.
        Tsteekproeven2form chooser(this);
        chooser.page = page;
        chooser.prepareform();
        chooser.okbtn->hide();
        chosen = chooser.exec() == QDialog::Accepted && CurrentDataSet;
        if (chosen) take(chooser);
    }
    // Cancelling, or accepting without a data set, restores the old one and frees whatever the
    // chooser had put in its place.
    if (!chosen) CurrentDataSet = std::move(kept);
    showeditor();
    return chosen;
}

// ---------------------------------------------------------------- dancing scatterplots

Tveelplotsform::Tveelplotsform(QWidget* parent, common::tmsclock clock)
    : tdancingform(parent), model_(ActiveProfile().selbol_geheugen) {
    setObjectName("Tveelplotsform");
    setWindowTitle(DancingQ(caption));
    auto* main = new QVBoxLayout(this);

    main->addLayout(MakeTopRow("Open file and select variables", {}));

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    GroupBox4 = NewBox(this, "GroupBox4", "Horizontal variable");
    ComboBox1 = List(GroupBox4, "ComboBox1");
    (new QVBoxLayout(GroupBox4))->addWidget(ComboBox1);
    GroupBox1 = NewBox(this, "GroupBox1", "Vertical variable");
    ComboBox2 = List(GroupBox1, "ComboBox2");
    (new QVBoxLayout(GroupBox1))->addWidget(ComboBox2);
    GroupBox2 = NewBox(this, "GroupBox2", "Population: Linear regression");
    Label22 = NewLabel(GroupBox2, "Label22", "Number of pairs ");
    Label25 = NewLabel(GroupBox2, "Label25");
    Label2 = NewLabel(GroupBox2, "Label2");
    Label2->setWordWrap(true);
    CheckBox2 = DancingCheck(GroupBox2, "CheckBox2", "Regression line");
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(Label22, 0, 0);
    g2->addWidget(Label25, 0, 1);
    g2->addWidget(Label2, 1, 0, 1, 2);
    g2->addWidget(CheckBox2, 2, 0, 1, 2);

    GroupBox5 = NewBox(this, "GroupBox5", "Simulation ");
    Label7 = NewLabel(GroupBox5, "Label7", "Sample size");
    MakeRunPanel(GroupBox5);
    Label1 = NewLabel(GroupBox5, "Label1");
    Label1->setWordWrap(true);
    CheckBox1 = DancingCheck(GroupBox5, "CheckBox1", "Show memory");
    auto* g5 = new QGridLayout(GroupBox5);
    g5->addWidget(Label7, 0, 0);
    g5->addWidget(LMDSpinEdit2, 0, 1);
    g5->addWidget(Panel2, 1, 0, 1, 2);
    g5->addWidget(Label1, 2, 0, 1, 2);
    g5->addWidget(CheckBox1, 3, 0, 1, 2);

    GroupBox3 = NewBox(this, "GroupBox3", "Analysis");
    BitBtn5 = new QPushButton("Data analysis", GroupBox3);
    BitBtn5->setObjectName("BitBtn5");
    // There are no run results to analyse until onstart enables this.
    BitBtn5->setEnabled(false);
    (new QVBoxLayout(GroupBox3))->addWidget(BitBtn5);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox4, GroupBox1, GroupBox2, GroupBox5, GroupBox3}) {
        w->setFixedWidth(280);
        left->addWidget(w);
    }
    left->addStretch(1);
    body->addLayout(left);
    PaintBox2 = NewPaintBox(this, "PaintBox2", this);
    body->addWidget(PaintBox2, 1);
    main->addLayout(body, 1);

    // currentIndexChanged also fires when code changes a list, which is why the handlers test
    // filling_. The check boxes use clicked, which only the user's action sets off.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(helpbtn, &QToolButton::clicked, this, [] { ShowHelpTopic(DancingScatterplotsHelpContext); });

    common::trunactions actions;
    // Refuses a sample larger than the population: with 20 pairs and size 30 the message appears
    // and no run starts, while 30 pairs and size 30 pass.
    actions.canstart = [this] {
        if (model_.N() < LMDSpinEdit2->value()) {
            common::ShowMessageBox(notenoughmessage, "", common::mtInformation, common::mbOK);
            return false;
        }
        return true;
    };
    // The variables and the sample size are locked so that all samples in a run are comparable.
    // The memory is emptied before StartRun, so nothing of the previous run stays in the picture.
    actions.onstart = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit2, ComboBox1, ComboBox2}) w->setEnabled(false);
        maakschoon();
        model_.StartRun();
        BitBtn5->setEnabled(true);
    };
    // BitBtn5 is left enabled, so the results can still be opened after the run has stopped.
    actions.onstop = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit2, ComboBox1, ComboBox2}) w->setEnabled(true);
    };
    actions.step = [this](bool) { volgendestap(); };
    MakeRunBar(common::ManyPlotsRunProfile(), std::move(actions), std::move(clock));
    resize(1100, 720);
}

Tveelplotsform::~Tveelplotsform() = default;

// This is the image the paint box holds, not picture_, the bitmap that tekensample draws on.
const QImage& Tveelplotsform::Picture() const { return PaintBox2->Picture(); }

void Tveelplotsform::prepareform() {
    prepareeditorbuttons(editorbutton);
    SwapInPopulation();
    // A variable a caller chose belongs to the data set before the swap.
    model_.SetDataSet(CurrentDataSet.get());
    toonButton->setEnabled(bool(CurrentDataSet));
    soortscherm();
    // Start stays off here; the list handlers and BitBtn9Click turn it on once both variables are
    // chosen.
    Startbutton->setEnabled(false);
}

// Each entry carries its variable's address as a number, and the blank first entry carries 0. With
// three variables the entries are 0 (blank) to 3. A null current, or one that is not in the list
// (findData gives -1), selects the blank entry.
void Tveelplotsform::FillList(QComboBox* box, tvariabele* current) {
    box->clear();
    box->addItem(QString(), QVariant::fromValue<quintptr>(0));
    tvariablelist list;
    ListVariables(*CurrentDataSet, list, true, 19, 2);
    for (const auto& [name, v] : list) box->addItem(DancingQ(name), QVariant::fromValue(quintptr(v)));
    const int at = box->findData(QVariant::fromValue(quintptr(current)));
    box->setCurrentIndex(current && at >= 0 ? at : 0);
}

// Gives null for the blank entry and for an empty list. The address is good only as long as the
// data set that filled the list exists.
tvariabele* Tveelplotsform::ListVariable(QComboBox* box) const {
    return reinterpret_cast<tvariabele*>(box->currentData().value<quintptr>());
}

void Tveelplotsform::soortscherm() {
    if (!CurrentDataSet) {
        disablescherm();
        tekensample();
        return;
    }
    std::fill(model_.savedselection.begin(), model_.savedselection.end(), true);
    // Clearing and refilling a list fires its change handler. Without this flag ComboBox1Change
    // would overwrite model_.x with null as soon as the list was emptied.
    filling_ = true;
    FillList(ComboBox1, model_.x);
    FillList(ComboBox2, model_.y);
    filling_ = false;
    ComboBox1->setEnabled(true);
    ComboBox2->setEnabled(true);
    LMDSpinEdit2->setEnabled(true);
    tekensample();
}

void Tveelplotsform::disablescherm() {
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, LMDSpinEdit2, BitBtn5, Startbutton})
        w->setEnabled(false);
    Label2->clear();
    Label25->clear();
}

void Tveelplotsform::enablescherm() {
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, LMDSpinEdit2, Startbutton})
        w->setEnabled(true);
}

namespace {

// Needs both variables, as there is no line to fit with one. berekenpopulatie comes first because
// the labels show the number of pairs and the line for the current choice.
void ShowPopulation(Tveelplotsform& f) {
    tdancingplots& m = f.Model();
    if (!m.x || !m.y) return;
    m.berekenpopulatie();
    SetText(f.Label25, std::to_string(m.N()));
    SetText(f.Label2, m.y->name + " = " +
                          EquationText(m.x->name, m.populationline.intercept, m.populationline.slope, DancingDecimals()));
}

}  // namespace

// The blank entry makes model_.x null, which turns Start off and makes tekensample show a message
// instead of a plot.
void Tveelplotsform::ComboBox1Change() {
    if (filling_) return;
    model_.x = ListVariable(ComboBox1);
    Startbutton->setEnabled(model_.x && model_.y);
    ShowPopulation(*this);
    tekensample();
}

void Tveelplotsform::ComboBox2Change() {
    if (filling_) return;
    model_.y = ListVariable(ComboBox2);
    Startbutton->setEnabled(model_.x && model_.y);
    ShowPopulation(*this);
    tekensample();
}

// The choices are kept as handles while the chooser is open and turned into pointers afterwards,
// against the data set that is then current.
void Tveelplotsform::BitBtn9Click() {
    tvariablehandle x, y;
    const bool opened = ChooseFile(2, [&](Tsteekproeven2form& chooser) {
        if (tvariabele* v = chooser.HorizontalVariable()) x = tvariablehandle(*CurrentDataSet, v);
        if (tvariabele* v = chooser.VerticalVariable()) y = tvariablehandle(*CurrentDataSet, v);
    });
    if (!opened) return;
    // ChooseFile has already freed the previous data set, so the model has to be given the new one
    // before anything reads it.
    model_.SetDataSet(CurrentDataSet.get());
    for (tpersoon& c : *CurrentDataSet->cases) c.setselected(true);
    model_.x = x.Find(CurrentDataSet.get());
    model_.y = y.Find(CurrentDataSet.get());
    if (model_.x) UpdateVariableSummary(*CurrentDataSet, *model_.x);
    if (model_.y) UpdateVariableSummary(*CurrentDataSet, *model_.y);
    toonButton->setEnabled(true);
    ShowPopulation(*this);
    enablescherm();
    // enablescherm switches Start on regardless of the variables, so this correction has to come
    // after it.
    Startbutton->setEnabled(model_.x && model_.y);
    soortscherm();
}

// Shows a copy of the run's statistics, and does nothing when there are none. The copy is marked
// unchanged, and its variable summaries are invalidated before the table opens.
void Tveelplotsform::BitBtn5Click() {
    if (!model_.statistics) return;
    std::unique_ptr<tsetup> copy = CopyDataSet(*model_.statistics);
    copy->changed = false;
    tcurrentdataset shown(copy);
    InvalidateVariableSummaries(*CurrentDataSet);
    verdwijneditor();
    ShowDataTable(rtl::Format(informationformat.c_str(), {model_.samplesize}));
    showeditor();
}

// Switching the memory on or off empties it, so earlier samples do not return when it is switched
// on again.
void Tveelplotsform::CheckBox1Click() {
    model_.ClearMemory();
    tekensample();
}

void Tveelplotsform::CheckBox2Click() { tekensample(); }

void Tveelplotsform::BitBtn2Click() { woordForm().plaatjenaarword(picture_.Image()); }

void Tveelplotsform::BitBtn4Click() { ShowBitmapOutput(picture_, this); }

void Tveelplotsform::inforbuttonClick() {
    if (!hints_) hints_ = new common::thintset(this);
    hints_->ShowAt(QStringLiteral("shintalgemeen"), DancingQ(generalhint), QPoint(50, 150));
    hints_->ShowPointingAt(QStringLiteral("shintomvang"), QStringLiteral("Select the size and appearance of each sample."),
                           LMDSpinEdit2);
}

void Tveelplotsform::maakschoon() {
    model_.ClearMemory();
    tekensample();
}

// Needs both variables and a current result, as all three are dereferenced. The model moves on
// first, so the label and the picture show the same new sample.
void Tveelplotsform::volgendestap() {
    model_.volgendestap(LMDSpinEdit2->value(), CheckBox1->isChecked());
    const tregres& l = *model_.current;
    SetText(Label1, model_.y->name + " = " + EquationText(model_.x->name, l.intercept, l.slope, DancingDecimals()));
    tekensample();
}

bool Tveelplotsform::startsimuleren() { return Control().startsimuleren(); }
void Tveelplotsform::stopsimuleren() { Control().stopsimuleren(); }

void Tveelplotsform::tekensample() {
    // A widget can have zero width or height; at least 1 keeps the bitmap from being empty.
    const int w = std::max(1, PaintBox2->width()), h = std::max(1, PaintBox2->height());
    picture_.SetSize(w, h);
    if (!CurrentDataSet) {
        ShowMessageOnBitmap(*PaintBox2, picture_, nodatamessage);
        return;
    }
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8(caption + " ", CurrentDataSet.get())));
    if (!model_.x || !model_.y) {
        ShowMessageOnBitmap(*PaintBox2, picture_, novariablesmessage);
        return;
    }
    // The options are read from the controls at every drawing, so a handler only has to call
    // tekensample for a change to show.
    view.regressionline = CheckBox2->isChecked();
    view.showmemory = CheckBox1->isChecked();
    view.samplesize = LMDSpinEdit2->value();
    DrawDancingScatter(model_, view, axes_, picture_.Canvas(), w, h);
    PaintBox2->DrawPicture(0, 0, picture_.Image());
}

// The picture is made to the box's size, so a resize means drawing it again. The event still goes
// on to the base class.
bool Tveelplotsform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox2 && event->type() == QEvent::Resize) tekensample();
    return tdancingform::eventFilter(watched, event);
}

// Starts from the windows already set and replaces two of them, so other entries keep their value.
void RegisterDancingWindows() {
    tdancingwindows w = DancingWindows();
    // The variables chosen on the data-set window's page belong to its data set: the window
    // works on its own population and asks again.
    w.scatterplots = [](QWidget* owner, tvariabele&, tvariabele&) { startenveelplots(owner); };
    w.samples = [](QWidget* owner, tvariabele&, std::unique_ptr<tindeling>) { startenveelgraf(owner); };
    SetDancingWindows(std::move(w));
}

void startenveelplots(QWidget* owner) {
    auto* window = new Tveelplotsform(owner);
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

namespace {
// The data table's "Dancing scatterplots": the window on the dancing population.
void OpenDancingScatterplots(QWidget* owner) { stats::startenveelplots(owner); }

// The initialiser is there for its side effect: it registers the windows during static
// initialisation, and the comma expression yields the true that is stored.
[[maybe_unused]] const bool DancingWindowsSet = (stats::RegisterDancingWindows(), true);
}  // namespace

STATS_REGISTER_MODULE(stats::DancingScatterplotsModuleCode, [](int&) { stats::startenveelplots(); })
STATS_REGISTER_DATA_TABLE_WINDOW("Dancingscatterplots1Click", OpenDancingScatterplots)
