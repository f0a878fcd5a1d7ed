/*
 * Runs an experiment that keeps drawing samples from a normal distribution or a proportion, works
 * out a confidence interval for each and counts how many are correct. The settings widgets are
 * read into sim_, which holds the population, the level and one record per sample. The run bar
 * owns the clock and the run state and calls back into StartRun, AddSimulationResult and StopRun.
 * After each change tekentop redraws the top picture and stores its scale in scale_, and the grid
 * then paints its bars with that same scale, so tekentop has to come before the grid is
 * invalidated. A change of population or sample size throws the intervals away, while a change of
 * level or of the sigma choice recalculates them in place.
 */
#include "stats/modules/tests/ui/trouwform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/data/datasetfile.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/dialogform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

// Row 0 is the header, so the grid shows at most the 199 newest samples. Older ones drop out of
// view but stay in sim_.intervals and in the counts.
constexpr int GridRows = 200;

QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// A blank after a leading minus sign, so that signed numbers line up in the grid.
std::string SpacedMinus(std::string t, bool twice = false) {
    // "-1.5" becomes "- 1.5", or "-  1.5" with twice, which the Mean column asks for. Empty text
    // and text without a leading minus come back unchanged.
    if (!t.empty() && t[0] == '-') t.insert(1, twice ? "  " : " ");
    return t;
}

// Shows a picture kept by the window.
class tpicturebox : public QWidget {
public:
    // The bitmap is held by reference, so it must live as long as the box can paint. After drawing
    // into it the form only has to call update(). The callback may be null, as it is for the
    // population picture, which has a fixed size.
    tpicturebox(QWidget* parent, const canvas::tbitmap& bitmap, std::function<void()> resized)
        : QWidget(parent), bitmap_(bitmap), resized_(std::move(resized)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, bitmap_.Image());
    }
    void resizeEvent(QResizeEvent*) override {
        if (resized_) resized_();
    }

private:
    const canvas::tbitmap& bitmap_;
    std::function<void()> resized_;
};

// The order is fixed by InfoClick: 0 points at the grid, 1 at the result label or the top picture,
// and 2 is the general balloon. The texts are read with fromLatin1, so characters beyond Latin-1
// would come out garbled.
const char* const InfoTexts[3] = {
    "For each experiment there is a line with a graph for the confidence interval.",
    "Data from the sample.",
    "Confidence intervals\nThe population mean of a distribution can be estimated on the basis of a sample mean "
    "and s.d.\nYou can calculate the interval that probably contains the population mean. The probability that "
    "the population mean is within that interval is called the level of confidence.",
};

}  // namespace

// Builds the widgets first and connects them afterwards, so the starting values set on the way
// (sigma known, p = 0.5, n = 20, 95%) trigger no handler while other members are still missing. A
// new control with a starting value should keep to that order.
TtrouwForm::TtrouwForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("trouwForm"));
    setWindowTitle(QStringLiteral("Confidence intervals"));
    resize(1100, 800);
    auto* outer = new QVBoxLayout(this);
    PanelTop = new QWidget(this);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    outer->addWidget(PanelTop, 1);
    auto* top = new QVBoxLayout(PanelTop);

    // Title and tool buttons.
    auto* titlerow = new QHBoxLayout;
    LabelTitle = new QLabel(QStringLiteral("Confidence intervals"), PanelTop);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    QFont tf = LabelTitle->font();
    tf.setPointSize(14);
    tf.setBold(true);
    LabelTitle->setFont(tf);
    titlerow->addWidget(LabelTitle);
    titlerow->addStretch();
    BeginButton = Tool(PanelTop, "BeginButton", "Begin", "Begin");
    InterruptButton = Tool(PanelTop, "InterruptButton", "Interrupt", "Interrupt");
    ContinueButton = Tool(PanelTop, "ContinueButton", "Continue", "Continue");
    StepButton = Tool(PanelTop, "StepButton", "Step", "Step");
    NormalButton = Tool(PanelTop, "NormalButton", "Normal", "Normal");
    FastButton = Tool(PanelTop, "FastButton", "Fast", "Fast");
    StopButton = Tool(PanelTop, "StopButton", "Stop", "Stop");
    SaveButton = Tool(PanelTop, "SaveButton", "Save", "Save results experiment");
    ExcelButton = Tool(PanelTop, "ExcelButton", "Excel", "Excel");
    OutputButton = Tool(PanelTop, "OutputButton", "Output", "Output");
    InfoButton = Tool(PanelTop, "InfoButton", "Info", "Info");
    HelpButton = Tool(PanelTop, "HelpButton", "Help", "Help");
    CloseButton = Tool(PanelTop, "CloseButton", "Close", "Close");
    editorbutton = makeeditorbutton(PanelTop);
    for (QToolButton* b : {BeginButton, InterruptButton, ContinueButton, StepButton, NormalButton, FastButton,
                           StopButton, SaveButton, ExcelButton, OutputButton, InfoButton, HelpButton, CloseButton,
                           editorbutton})
        titlerow->addWidget(b);
    top->addLayout(titlerow);

    // Settings on the left, the top picture on the right.
    auto* settingsrow = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    GroupPopulation = new QGroupBox(QStringLiteral("Choose distribution"), PanelTop);
    GroupPopulation->setObjectName(QStringLiteral("GroupPopulation"));
    auto* gp = new QVBoxLayout(GroupPopulation);
    auto* radios = new QHBoxLayout;
    RadioNormal = new QRadioButton(QStringLiteral("Normal distribution"), GroupPopulation);
    RadioNormal->setObjectName(QStringLiteral("RadioNormal"));
    RadioProportion = new QRadioButton(QStringLiteral("Proportion"), GroupPopulation);
    RadioProportion->setObjectName(QStringLiteral("RadioProportion"));
    radios->addWidget(RadioNormal);
    radios->addWidget(RadioProportion);
    gp->addLayout(radios);
    PagesPopulation = new QStackedWidget(GroupPopulation);
    PagesPopulation->setObjectName(QStringLiteral("PagesPopulation"));
    auto* normalpage = new QWidget(PagesPopulation);
    auto* np = new QGridLayout(normalpage);
    np->addWidget(new QLabel(QStringLiteral("\u00B5"), normalpage), 0, 0);
    EditMu = new QLineEdit(QStringLiteral("0"), normalpage);
    EditMu->setObjectName(QStringLiteral("EditMu"));
    np->addWidget(EditMu, 0, 1);
    np->addWidget(new QLabel(QStringLiteral("\u03C3"), normalpage), 1, 0);
    EditSigma = new QLineEdit(QStringLiteral("1"), normalpage);
    EditSigma->setObjectName(QStringLiteral("EditSigma"));
    np->addWidget(EditSigma, 1, 1);
    CheckSigmaKnown = new QCheckBox(QStringLiteral("\u03C3 known"), normalpage);
    CheckSigmaKnown->setObjectName(QStringLiteral("CheckSigmaKnown"));
    CheckSigmaKnown->setChecked(true);
    QFont bf = CheckSigmaKnown->font();
    bf.setBold(true);
    bf.setPointSize(10);
    CheckSigmaKnown->setFont(bf);
    np->addWidget(CheckSigmaKnown, 2, 0, 1, 2);
    auto* proppage = new QWidget(PagesPopulation);
    auto* pp = new QGridLayout(proppage);
    LabelViolet = new QLabel(proppage);
    LabelViolet->setObjectName(QStringLiteral("LabelViolet"));
    LabelYellow = new QLabel(proppage);
    LabelYellow->setObjectName(QStringLiteral("LabelYellow"));
    pp->addWidget(LabelViolet, 0, 0);
    pp->addWidget(LabelYellow, 1, 0);
    auto* probability = new QLabel(QStringLiteral("Probability \u03C0 (Violet)"),
                                   proppage);
    pp->addWidget(probability, 2, 0);
    SpinP = new widgets::TRealSpinBox(proppage);
    SpinP->setObjectName(QStringLiteral("SpinP"));
    SpinP->setRange(0, 1);
    SpinP->setSingleStep(0.1);
    SpinP->setDecimals(3);
    SpinP->setValue(0.5);
    pp->addWidget(SpinP, 2, 1);
    // The box shows populationpicture_, which DrawPopulationPicture fills at the size of this box.
    // The fixed size must therefore be set before the first drawing, which prepareform does.
    PopulationPicture = new tpicturebox(proppage, populationpicture_, nullptr);
    PopulationPicture->setObjectName(QStringLiteral("PopulationPicture"));
    PopulationPicture->setFixedSize(160, 100);
    pp->addWidget(PopulationPicture, 0, 2, 3, 1);
    PagesPopulation->addWidget(normalpage);
    PagesPopulation->addWidget(proppage);
    gp->addWidget(PagesPopulation);
    left->addWidget(GroupPopulation);

    auto* groupsample = new QGroupBox(QStringLiteral("Sample"), PanelTop);
    groupsample->setObjectName(QStringLiteral("GroupSample"));
    auto* gs = new QGridLayout(groupsample);
    gs->addWidget(new QLabel(QStringLiteral("Sample size "), groupsample), 0, 0);
    SpinSampleSize = new QSpinBox(groupsample);
    SpinSampleSize->setObjectName(QStringLiteral("SpinSampleSize"));
    SpinSampleSize->setRange(1, 1000000);
    SpinSampleSize->setValue(20);
    gs->addWidget(SpinSampleSize, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Confidence interval (%)"), groupsample), 1, 0);
    ComboLevel = new QComboBox(groupsample);
    ComboLevel->setObjectName(QStringLiteral("ComboLevel"));
    ComboLevel->setEditable(true);
    // The last two levels are written with the decimal separator in use, "99.5%" or "99,5%",
    // because the chosen text is later read back as a number by ReadLevel.
    const std::string sep(1, rtl::DecimalSeparator());
    for (const std::string& t : {std::string("90%"), std::string("95%"), std::string("99%"), "99" + sep + "5%",
                                 "99" + sep + "9%"})
        ComboLevel->addItem(Q(t));
    ComboLevel->setCurrentIndex(1);
    // Gives LevelEntered a good text to fall back on before the user has entered a level.
    leveltext_ = ComboLevel->currentText();
    gs->addWidget(ComboLevel, 1, 1);
    left->addWidget(groupsample);

    LabelResult = new QLabel(PanelTop);
    LabelResult->setObjectName(QStringLiteral("LabelResult"));
    LabelCorrect = new QLabel(QStringLiteral("Number correct "), PanelTop);
    LabelCorrect->setObjectName(QStringLiteral("LabelCorrect"));
    LabelPercentage = new QLabel(QStringLiteral("Percentage"), PanelTop);
    LabelPercentage->setObjectName(QStringLiteral("LabelPercentage"));
    for (QLabel* l : {LabelResult, LabelCorrect, LabelPercentage}) {
        l->hide();
        left->addWidget(l);
    }
    left->addStretch();
    settingsrow->addLayout(left, 0);
    // A resize changes the width available to the picture, so its scale is made anew before
    // LayoutGridColumns repaints the bars that depend on it. The callback uses DrawGrid1, created
    // further down; Qt holds back resize events for a widget that is not yet visible, so it does
    // not run during construction.
    PaintBoxTop = new tpicturebox(PanelTop, top_, [this] {
        tekentop();
        LayoutGridColumns();
    });
    PaintBoxTop->setObjectName(QStringLiteral("PaintBoxTop"));
    PaintBoxTop->setMinimumSize(400, 260);
    settingsrow->addWidget(PaintBoxTop, 1);
    top->addLayout(settingsrow, 0);

    DrawGrid1 = new widgets::TDrawGrid(PanelTop);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetRowCount(GridRows);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetColCount(5);
    DrawGrid1->SetDefaultColWidth(100);
    DrawGrid1->SetDefaultRowHeight(24);
    DrawGrid1->SetRowHeight(0, 40);
    // The grid holds no texts of its own. Cells are made from sim_ at the moment of painting, so a
    // change in sim_ shows only after Invalidate.
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawCell(p, col, row, rect);
    };
    top->addWidget(DrawGrid1, 1);

    common::trunactions run;
    run.onstart = [this] { StartRun(); };
    run.onstop = [this] { StopRun(); };
    run.step = [this](bool) { AddSimulationResult(); };
    // These seven buttons get their click handling from the run bar and are therefore not
    // connected below. Connecting one here as well would make a single click act twice.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::ConfidenceRunProfile(), std::move(run),
        common::trunbuttons{BeginButton, StopButton, InterruptButton, ContinueButton,
                            {StepButton, NormalButton, FastButton}});
    connect(SaveButton, &QToolButton::clicked, this, [this] { SaveResults(); });
    connect(ExcelButton, &QToolButton::clicked, this, [this] { ExcelClick(); });
    connect(OutputButton, &QToolButton::clicked, this, [this] { OutputClick(); });
    connect(InfoButton, &QToolButton::clicked, this, [this] { InfoClick(); });
    connect(HelpButton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(ConfidenceHelpContext);
        GroupPopulation->setFocus();
    });
    connect(CloseButton, &QToolButton::clicked, this, [this] { close(); });
    // One connection is enough for both radio buttons: they exclude each other, so choosing either
    // one toggles RadioNormal.
    connect(RadioNormal, &QRadioButton::toggled, this, [this](bool) { PopulationChanged(); });
    // textEdited fires for typing only, not for setText, so MuEntered can put the old text back
    // without clearing the intervals. The checks with a message wait for editingFinished, since
    // half-typed text such as "-" is no number yet.
    connect(EditMu, &QLineEdit::textEdited, this, [this] { ParametersChanged(); });
    connect(EditMu, &QLineEdit::editingFinished, this, [this] { MuEntered(); });
    connect(EditSigma, &QLineEdit::textEdited, this, [this] { ParametersChanged(); });
    connect(SpinSampleSize, &QSpinBox::valueChanged, this, [this] { ParametersChanged(); });
    // real1 is updated before ParametersChanged, which leads to tekentop, so the population in
    // sim_ already matches the box when the pictures are drawn.
    connect(SpinP, &QDoubleSpinBox::valueChanged, this, [this] {
        sim_.population.real1 = SpinP->value();
        DrawPopulationPicture();
        ParametersChanged();
    });
    connect(ComboLevel, &QComboBox::currentTextChanged, this, [this] { LevelChanged(); });
    connect(ComboLevel->lineEdit(), &QLineEdit::editingFinished, this, [this] { LevelEntered(); });
    connect(CheckSigmaKnown, &QCheckBox::toggled, this, [this] { recalculate(); });

    // RadioNormal has not been checked before, so this emits no toggled signal from it and
    // PopulationChanged does not run. That is why the page is chosen by hand on the next line.
    RadioProportion->setChecked(true);
    PagesPopulation->setCurrentIndex(1);
    SaveButton->setEnabled(false);
}

TtrouwForm::~TtrouwForm() = default;

// The run bar's control holds the mode and the state, and these methods ask it each time. The form
// keeps no copy that could get out of step with the buttons.
int TtrouwForm::RunMode() const { return run_->control().speedmode(); }
int TtrouwForm::RunState() const { return run_->control().runstate(); }
bool TtrouwForm::Running() const { return run_->control().running(); }
const QTimer& TtrouwForm::Timer() const { return run_->Timer1(); }

// To be called once before the window is shown. SpinP already stands at 0.5 from the constructor,
// and setting an equal value emits no valueChanged, so the population in sim_ is filled and the
// picture drawn here explicitly.
void TtrouwForm::prepareform() {
    prepareeditorbuttons(editorbutton);
    sim_.population.kind = distkind::Proportion;
    sim_.population.real1 = 0.5;
    SpinP->setValue(0.5);
    DrawPopulationPicture();
    LayoutGridColumns();
    tekentop();
}

void TtrouwForm::FormShow() {
    TshoweditForm::FormShow();
    // Only the first showing puts the window in Step mode: a later activation (after a look at
    // the assignment window) leaves the run as it is.
    if (shown_) return;
    shown_ = true;
    run_->control().FormActivate();
    LayoutGridColumns();
}

// Sets 5 columns for a normal distribution and 4 for a proportion, which has no standard deviation
// column. The count follows the radio button but CellText follows sim_.population, so
// ReadPopulation has to run first when the choice changes; otherwise headers are measured for the
// wrong kind.
void TtrouwForm::LayoutGridColumns() {
    const bool normal = RadioNormal->isChecked();
    const int w = std::max(DrawGrid1->viewport()->width(), 600);
    DrawGrid1->SetColCount(normal ? 5 : 4);
    const int last = DrawGrid1->ColCount() - 1;
    const QFontMetrics fm(DrawGrid1->font());
    const int interval = normal ? 3 : 2;
    int used = 0;
    for (int c = 0; c < last; ++c) {
        int width = (!normal && c == 2) ? 150 : 100;
        // A header that does not fit widens its column, and so does a pair of signed bounds.
        for (const QString& line : CellText(c, 0).split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line) + 10);
        if (c == interval) width = std::max(width, fm.horizontalAdvance(QStringLiteral("(- 00.000 ; - 00.000 )")) + 10);
        DrawGrid1->SetColWidth(c, width);
        used += width;
    }
    // The bar column takes what is left. With a width of 1000 and three columns of 100, 100 and
    // 150 it gets 1000 - 350 - 20 = 630 pixels. It never gets less than 100, even when the other
    // columns fill the view.
    DrawGrid1->SetColWidth(last, std::max(100, w - used - 20));
    DrawGrid1->Invalidate();
}

// The level and the sigma check box are left out on purpose of this list of locked inputs: they go
// through recalculate, which can apply them to samples already drawn, while the inputs here
// determine the samples themselves.
void TtrouwForm::SetInputsEnabled(bool on) {
    for (QWidget* c : {static_cast<QWidget*>(RadioNormal), static_cast<QWidget*>(RadioProportion),
                       static_cast<QWidget*>(EditMu), static_cast<QWidget*>(EditSigma),
                       static_cast<QWidget*>(SpinSampleSize), static_cast<QWidget*>(SpinP)})
        c->setEnabled(on);
}

void TtrouwForm::ReadLevel() { ReadConfidenceLevel(S(ComboLevel->currentText()), sim_.level); }

// Copies the chosen settings into sim_.population. real1 has two roles, the mean for a normal
// distribution and the probability for a proportion, so kind and real1 must be set together. real2
// is sigma and is written for the normal distribution only.
void TtrouwForm::ReadPopulation() {
    const bool normal = RadioNormal->isChecked();
    sim_.population.kind = normal ? distkind::Normal : distkind::Proportion;
    if (normal) {
        // A text that is not a number (or a sigma not above 0) keeps the value read before.
        ReadPopulationMean(S(EditMu->text()), mu_);
        ReadPopulationSD(S(EditSigma->text()), sigma_);
        sim_.population.real1 = mu_;
        sim_.population.real2 = sigma_;
    } else {
        sim_.population.real1 = SpinP->value();
    }
}

// A mu that is not a number is refused with the reader's message and the last good one comes back,
// so that the edit, the picture and the grid's header never show a value the run does not use.
void TtrouwForm::MuEntered() {
    // The message box takes the focus from the edit, which makes Qt emit editingFinished again.
    // Without this flag the same refusal would open a second message on top of the first.
    if (refusing_) return;
    const QString text = EditMu->text();
    if (ReadPopulationMean(S(text), mu_)) {
        mutext_ = text;
        return;
    }
    extended v = 0;
    std::string error;
    // The reader may fail without giving a message, and then a general one is made. An emptied
    // edit gets no message at all; the old text simply returns.
    if (!TextToReal(S(text), v, error) && error.empty() && !text.trimmed().isEmpty())
        error = S(text.trimmed()) + " is not a valid number";
    if (!error.empty()) {
        refusing_ = true;
        common::ShowMessageBox(error, "", common::mtWarning, common::mbOK);
        refusing_ = false;
    }
    EditMu->setText(mutext_);
    // mu_ may have followed the typing through tekentop. Starting from "0", typing "5" sets mu_ to
    // 5, and a further "x" is refused and leaves it at 5. Restoring the text "0" alone would keep
    // 5 in use, so the restored text is read again.
    ReadPopulationMean(S(mutext_), mu_);
    if (!Running()) tekentop();
}

// A level that is no number, or not above 0 and below 100 %, is refused in the same way: the run
// would otherwise take the level before while the list shows the typed one.
void TtrouwForm::LevelEntered() {
    if (refusing_) return;
    const QString text = ComboLevel->currentText();
    extended level = 0;
    if (ReadConfidenceLevel(S(text), level)) {
        leveltext_ = text;
        return;
    }
    std::string error;
    if (!text.trimmed().isEmpty()) {
        QString number = text;
        // The percent sign is removed first, so that the two kinds of error stay apart: "abc%" is
        // reported as not a number, while "120%" parses as 120 and gets the message about the
        // range. Blank text is replaced without a message.
        number.remove(QLatin1Char('%'));
        extended v = 0;
        if (!TextToReal(S(number), v, error) && error.empty()) error = S(text.trimmed()) + " is not a valid number";
        if (error.empty()) error = "Choose a confidence level between 0 and 100 %";
    }
    refusing_ = true;
    if (!error.empty()) common::ShowMessageBox(error, "", common::mtWarning, common::mbOK);
    // Restoring the text can emit currentTextChanged and so recalculate the intervals at the old
    // level. When the text does not differ no signal comes, and the ReadLevel below still brings
    // sim_.level in line with what the list shows.
    ComboLevel->setCurrentText(leveltext_);
    refusing_ = false;
    ReadLevel();
}

// Goes through the control, so that the run state and the clock change together with the form.
// StartRun and StopRun are only the form's share of this and do not start or stop a run by
// themselves.
void TtrouwForm::startsimuleren() { run_->control().startsimuleren(); }

void TtrouwForm::stopsimuleren() { run_->control().stopsimuleren(); }

// Begin's own work; the run bar then applies the mode and takes the first sample.
void TtrouwForm::StartRun() {
    // Begin does not take the focus, so a mu still being typed is checked here.
    if (RadioNormal->isChecked()) MuEntered();
    LevelEntered();
    ClearIntervals();
    const bool normal = RadioNormal->isChecked();
    int n = SpinSampleSize->value();
    // A normal sample needs at least two values, since the sample standard deviation divides by n
    // - 1. A size of 1 therefore becomes 2 for a normal distribution, while a proportion accepts
    // 1.
    if (n <= 0) n = 1;
    if (normal && n == 1) n = 2;
    if (n != SpinSampleSize->value()) {
        // The corrected size is shown in the box without ParametersChanged being called in the
        // middle of the start.
        const QSignalBlocker block(SpinSampleSize);
        SpinSampleSize->setValue(n);
    }
    sim_.samplesize = n;
    ReadLevel();
    ReadPopulation();
    sim_.sigmaknown = SigmaKnownChosen();
    LayoutGridColumns();
    setWindowTitle(Q("Confidence intervals " + DistributionName(sim_.population) + " " +
                     DistributionDescription(sim_.population) + " Sample size " + std::to_string(n)));
    SaveButton->setEnabled(false);
    SetInputsEnabled(false);
    sim_.nsim = 0;
    sim_.ncorrect = 0;
    // Comes after the level, the sample size, the population and the sigma choice are in sim_,
    // because critical values are worked out from such settings. Moving it up would prepare the
    // run with those of the run before.
    sim_.PrepareCriticalValues();
    run_->control().SetSpeedMode(RunMode());  // the button of the current mode goes down
    for (QLabel* l : {LabelResult, LabelCorrect, LabelPercentage}) l->show();
}

void TtrouwForm::StopRun() {
    SetInputsEnabled(true);
    // A run stopped before its first sample leaves nothing to save. The intervals themselves stay,
    // so the level can still be changed and the results saved until the next start or a change of
    // the inputs.
    SaveButton->setEnabled(!sim_.intervals.empty());
    tekentop();
    DrawGrid1->Invalidate();
}

// Takes one sample for a tick or a click on the run bar. A call outside a run, or while it is
// interrupted, does nothing, so nsim stands still during a pause.
void TtrouwForm::AddSimulationResult() {
    if (!Running() || RunState() == StateInterrupted) return;
    sim_.Simulate();
    // The newest interval becomes the one marked in the top picture. It is also the one in grid
    // row 1, so the grid is scrolled back to that row.
    selected_ = int(sim_.intervals.size()) - 1;
    DrawGrid1->SetRow(1);
    DrawGrid1->SetTopRow(1);
    UpdateResultLabels();
    tekentop();
    DrawGrid1->Invalidate();
}

void TtrouwForm::UpdateResultLabels() {
    LabelResult->setText(sim_.nsim == 1 ? QStringLiteral("Result of 1 simulation")
                                        : Q(rtl::Format("Result of %d simulations", {sim_.nsim})));
    LabelCorrect->setText(Q(rtl::Format("Number correct %d", {sim_.ncorrect})));
    // The long double factor keeps the fraction: 2 correct out of 3 gives 66.7, where whole
    // numbers would give 66. Before the first sample the share is 0 and nothing is divided by
    // zero.
    const extended share = sim_.nsim > 0 ? 100.0L * sim_.ncorrect / sim_.nsim : 0;
    LabelPercentage->setText(Q(rtl::Format("Percentage %.1f", {share}) + "%"));
}

// Back to the state before the first start: no count of a run whose intervals are gone.
void TtrouwForm::ResetResultLabels() {
    LabelResult->clear();
    LabelCorrect->setText(QStringLiteral("Number correct "));
    LabelPercentage->setText(QStringLiteral("Percentage"));
    for (QLabel* l : {LabelResult, LabelCorrect, LabelPercentage}) l->hide();
}

void TtrouwForm::SetRunMode(int mode) {
    run_->control().SetSpeedMode(mode, false);
    run_->control().zetwachttellen();
}

void TtrouwForm::SetRunState(int state) { run_->control().onderbreken(state); }

// The selection and the dots belong to the intervals just dropped, so they are reset before
// tekentop draws again. With no run going, tekentop then also reads the population from the
// inputs.
void TtrouwForm::ClearIntervals() {
    sim_.ClearIntervals();
    selected_ = -1;
    dots_.clear();
    tekentop();
    DrawGrid1->Invalidate();
}

// Intervals drawn with the old settings say nothing about the new ones, so they are dropped and
// can no longer be saved. During a run the call is ignored, as the run keeps the settings it
// started with.
void TtrouwForm::ParametersChanged() {
    if (Running()) return;
    ClearIntervals();
    SaveButton->setEnabled(false);
}

void TtrouwForm::PopulationChanged() {
    if (Running()) return;
    const bool normal = RadioNormal->isChecked();
    PagesPopulation->setCurrentIndex(normal ? 0 : 1);
    // Must come before LayoutGridColumns, which measures the headers CellText makes for the kind
    // in sim_.population.
    ReadPopulation();
    LayoutGridColumns();
    ClearIntervals();
    ResetResultLabels();
    SaveButton->setEnabled(false);
}

bool TtrouwForm::SigmaKnownChosen() const { return CheckSigmaKnown && CheckSigmaKnown->isChecked(); }

void TtrouwForm::LevelChanged() { recalculate(); }

// Applies a new level or sigma choice to the samples already drawn, during a run as well as after
// it. It runs on every change of the level's text, keystrokes included. Without intervals the
// settings are only stored for the next run.
void TtrouwForm::recalculate() {
    ReadLevel();
    sim_.sigmaknown = SigmaKnownChosen();
    if (sim_.intervals.empty()) return;
    sim_.Recalculate();
    UpdateResultLabels();
    tekentop();
    DrawGrid1->Invalidate();
}

void TtrouwForm::DrawPopulationPicture() {
    LabelViolet->setText(Q("Proportion Violet " + FormatRealTrimZeros(2, SpinP->value())));
    // The two shares add up to 1: a probability of 0.3 for violet leaves 0.7 for yellow.
    LabelYellow->setText(Q("Proportion Yellow " + FormatRealTrimZeros(2, 1 - SpinP->value())));
    canvas::timagepaintbox box(PopulationPicture->width(), PopulationPicture->height());
    DrawPopulation(populationpicture_, box, SpinP->value());
    PopulationPicture->update();
}

void TtrouwForm::DrawPopulation(canvas::tbitmap& bitmap, const canvas::tpaintbox& box, extended p) const {
    DrawProportionPopulation(0, "", bitmap, p, box, canvas::clYellow, canvas::clFuchsia, canvas::clSilver, false);
}

// The line break splits the heading over the two 20-pixel lines that DrawCell paints in the
// header, and LayoutGridColumns measures each line separately.
QString TtrouwForm::SDHeading() const {
    return QStringLiteral("Standard deviation\n") +
           (SigmaKnownChosen() ? QStringLiteral("Population") : QStringLiteral("Sample"));
}

// Draws the top picture and renews scale_ and dots_. The minimum of 100 by 100 keeps the bitmap
// usable while the box has no real size yet.
void TtrouwForm::tekentop() {
    const int w = std::max(PaintBoxTop->width(), 100), h = std::max(PaintBoxTop->height(), 100);
    if (top_.Width() != w || top_.Height() != h) top_.SetSize(w, h);
    // Between runs the picture shows the population chosen now.
    if (!Running() && sim_.intervals.empty()) ReadPopulation();
    // The pointer goes into the vector and is used for this one drawing only; keeping it would be
    // unsound, because adding a sample can move the records. An index outside the list means no
    // marked interval.
    const twaarde* sel = selected_ >= 0 && selected_ < int(sim_.intervals.size()) ? &sim_.intervals[size_t(selected_)]
                                                                                  : nullptr;
    scale_ = DrawConfidenceTop(sim_, sel, top_, dots_);
    PaintBoxTop->update();
}

// The newest sample is on top: with nsim = 12, row 1 gives 12, row 12 gives 1 and row 13 gives 0.
// Zero stands for the header or an empty row, and callers must test for it before using number - 1
// as an index.
int TtrouwForm::IntervalNumberOfRow(int row) const {
    if (row < 1) return 0;
    const int number = sim_.nsim - row + 1;
    return number >= 1 ? number : 0;
}

QString TtrouwForm::CellText(int col, int row) const {
    const bool normal = sim_.IsNormal();
    if (row == 0) {
        if (col == 0) return QStringLiteral("exp.");
        if (col == 1) return QStringLiteral("Mean");
        if (normal && col == 2) return SDHeading();
        if (col == (normal ? 3 : 2)) return QStringLiteral("Interval");
        // The header shows mu as it was last accepted in text form, not reformatted from the
        // number.
        return normal ? QStringLiteral("\u00B5 = ") + mutext_
                      : QStringLiteral("\u03C0 = ") + Q(FormatRealTrimZeros(2, sim_.population.real1));
    }
    const int number = IntervalNumberOfRow(row);
    if (number == 0) return {};
    // Relies on one record in sim_.intervals for each sample counted in nsim, in the order they
    // were drawn.
    const twaarde& w = sim_.intervals[size_t(number - 1)];
    if (col == 0) return QString::number(number);
    if (col == 1) return Q(SpacedMinus(rtl::Format("%f", {extended(w.mean)}), true));
    if (normal && col == 2) {
        // With sigma known each row shows the population's value, otherwise the standard deviation
        // of that row's own sample.
        const extended sd = sim_.sigmaknown ? sim_.population.real2 : extended(w.sd);
        return Q(SpacedMinus(rtl::Format("%f", {sd})));
    }
    if (col == (normal ? 3 : 2))
        return Q("(" + SpacedMinus(rtl::Format("%.3f", {extended(w.left)})) + " ; " +
                 SpacedMinus(rtl::Format("%.3f", {extended(w.right)})) + " )");
    return {};
}

// Paints the text cells from CellText and the last column as a bar on the scale of the top
// picture. Since the bar's pixel positions are written back into the interval's record, painting a
// row also changes sim_.
void TtrouwForm::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    const bool barcol = col == DrawGrid1->ColCount() - 1;
    p.fillRect(rect, row == 0 ? palette().button() : QBrush(Qt::white));
    if (row == 0) {
        if (barcol) {
            if (!Running()) return;
            QFont f = p.font();
            f.setPointSize(f.pointSize() + 2);
            p.setFont(f);
            const QString t = CellText(col, row);
            // Centres the text over the true value. If that lies at pixel 150 and the text is 40
            // wide, it starts 130 pixels from the left edge of the column.
            const int x = rect.left() + scale_.Pixel(sim_.TrueValue()) - p.fontMetrics().horizontalAdvance(t) / 2;
            p.drawText(x, rect.top() + 2 + p.fontMetrics().ascent(), t);
            return;
        }
        const QStringList lines = CellText(col, row).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QRect(rect.left(), rect.top() + 20 * i, rect.width(), 20), Qt::AlignCenter, lines[i]);
        return;
    }
    const int number = IntervalNumberOfRow(row);
    if (number == 0) return;
    if (!barcol) {
        p.drawText(rect.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, CellText(col, row));
        return;
    }
    // The bar is drawn in an image of its own with the cell's corner as origin. The inner block
    // ends the canvas before the image is painted into the grid.
    QImage cell = canvas::NewCanvasImage(rect.width(), rect.height());
    {
        canvas::tcanvas c(cell);
        twaarde& w = sim_.intervals[size_t(number - 1)];
        DrawIntervalBar(c, canvas::TRect{0, 0, rect.width(), rect.height()}, scale_, sim_.TrueValue(), w);
        // Moves the positions from the cell to the grid: in a column starting at 350, an end at
        // pixel 40 is kept as 390. They count from the left of the grid's drawing area, not of the
        // window.
        w.leftpx += rect.left();
        w.rightpx += rect.left();
        w.estimatepx += rect.left();
    }
    p.drawImage(rect.topLeft(), cell);
}

// Returns true only when the data set was written. No intervals, a cancelled dialog and a failed
// write all give false, and of these only the failed write shows a message.
bool TtrouwForm::SaveResults() {
    if (sim_.intervals.empty()) return false;
    tfiledialog& d = DialogForm().tbnSaveDialog;
    d.InitialDir = ActiveProfile().set_plekbestanden;
    d.FileName = ZeroPaddedName("CONF");
    bool ok = false;
    verdwijneditor();
    if (d.Execute(this) && !d.FileName.empty()) {
        auto ds = sim_.BuildResultDataSet();
        try {
            SaveDataSetAs(*ds, d.FileName);
            ok = true;
        } catch (const std::exception& e) {
            common::ShowMessageBox(e.what(), "", common::mtError, common::mbOK);
        }
    }
    // Matches verdwijneditor above, also after a cancelled dialog or a write error caught here. An
    // early return between the two would leave them unbalanced.
    showeditor();
    return ok;
}

void TtrouwForm::ExcelClick() {
    common::tbusycursor busy;
    auto ds = sim_.BuildResultDataSet();
    // The sheet is filled only if startexcel reports success.
    if (woordForm().startexcel()) woordForm().vulsheet(*ds);
}

// Takes a picture of the whole panel as it is on screen, so the buttons, settings and visible grid
// rows are in it, but not the rows scrolled out of view.
void TtrouwForm::OutputClick() { ShowBitmapOutput(PanelTop->grab().toImage(), this); }

void TtrouwForm::InfoClick() {
    // The set is made at the first click and reused after that, with the form as its parent.
    if (!hints_) hints_ = new common::thintset(this);
    auto text = [](size_t i) { return QString::fromLatin1(InfoTexts[i]); };
    // Added before SetLeader, which refers to it by name, and shown last at a fixed place instead
    // of pointing at a widget.
    balloons_[2] = hints_->Add(QStringLiteral("Balloon3"), text(2));
    balloons_[2]->SetElliptic(true);
    // The general balloon closes the other two.
    hints_->SetLeader(QStringLiteral("Balloon3"));
    balloons_[0] = hints_->ShowPointingAt(QStringLiteral("Balloon1"), text(0), DrawGrid1);
    balloons_[1] = hints_->ShowPointingAt(QStringLiteral("Balloon2"), text(1),
                                          LabelResult->isVisible() ? static_cast<QWidget*>(LabelResult) : PaintBoxTop);
    // The second balloon above falls back on the top picture because the result label stays hidden
    // until a run has started.
    balloons_[2]->ShowAt(QPoint(50, 300));
}

// prepareform has to come before ShowModal, which returns only when the window is closed; called
// later, it would leave the window open without its population picture.
void startentrouw() {
    auto* window = new TtrouwForm;
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// Links the module code to this window, so that startenmodule can open it without knowing the
// form. The int reference handed to the function is not used here.
STATS_REGISTER_MODULE(stats::ConfidenceModuleCode, [](int&) { stats::startentrouw(); })
