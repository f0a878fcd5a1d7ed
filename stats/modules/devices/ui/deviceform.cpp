/*
 * Builds and runs the one window that serves both the ball pool and the spinner, chosen by the
 * constructor's first argument. The inputs fill the current set-up, reached through Pool() and
 * Spinner(); the run bar calls CanStart, OnStart and then Step for each tick or click. OnStart
 * makes a new results data set the current one, each experiment adds a case to it, and the grid
 * and the sample picture read their contents from there when painted. While editguard_ is false,
 * changes to the inputs come from the code and are not stored. prepareform must run before the
 * window is shown, and setupafsluiten drops the results together with the pointers into them.
 */
#include "stats/modules/devices/ui/deviceform.h"
#include "common/widgets/cellcopy.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "stats/charts/ui/dotplotform.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "common/widgets/memolines.h"
#include "common/widgets/realspinedit.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/documentnames.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"
#include "stats/modules/devices/ui/setupfiledialog.h"
#include "stats/output/pictureoutput.h"
#include "platform/widgets/drawnicon.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

// A clock waiting for the next window that is made without one of its own. The constructor takes
// it out, so it serves a single window.
common::tmsclock NextClock;

const char* const ColourQuestions[] = {"Colours", "How often each colour appears", "Number of unique colours"};
const char* const NumberQuestions[] = {"Numbers", "Minimum", "Maximum", "Sum", "Mean", "Number of unique numbers"};
const char* const Distributions[] = {"Uniform", "Uniform discrete", "Bernoulli", "Normal"};
constexpr int SpinFrameMs = 16;
const char* const TooFewBalls = "Too few balls in bowl";
const char* const TooManyBalls = "Too many balls at a time, maximum %d";
const char* const TooManySpins = "Too many spins at a time, maximum %d";

QToolButton* Tool(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

// Splits a colour written as 0xRRGGBB: 0xFFDDFF gives red 255, green 221, blue 255.
QColor Rgb(uint32_t c) { return QColor(int(c >> 16) & 255, int(c >> 8) & 255, int(c) & 255); }

// The circle has radius 10 in a picture 22 wide, which leaves a pixel around it for the outline.
QPixmap Disc(const QColor& c) {
    return widgets::DrawnPixmap(QSize(22, 22), [&c](QPainter& g) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::black);
        g.setBrush(c);
        g.drawEllipse(QPoint(11, 11), 10, 10);
    });
}

// Writes v only when the whole text reads as a number. After a failure the old value is still
// there, and each caller decides what follows: getform stores a default, InputsAllowStart refuses
// the run, and DrawDisc passes the failure on to the drawing.
bool ParseReal(const QLineEdit* e, extended& v) {
    std::string error;
    extended x = 0;
    if (!TextToReal(codec::FromQString(e->text()), x, error)) return false;
    v = x;
    return true;
}

}  // namespace

void SetDeviceClock(common::tmsclock clock) { NextClock = std::move(clock); }

// Makes the dot plot window ready but does not show it; the window has no parent, so the caller
// has charge of it. PerGroup and the title are set before maakuitvoer builds the output, and
// without a current data set the plot is not split into groups.
Tdotplotform* PrepareResultsDotplot(tvariabele& variable) {
    common::tbusycursor busy;
    auto* w = new Tdotplotform;
    w->SetVariable(&variable);
    w->plot.PerGroup = CurrentDataSet && CurrentDataSet->grouped;
    w->plot.Title.clear();
    w->maakuitvoer();
    w->prepform();
    w->prepareform(canvas::clWhite);
    return w;
}

// The results grid reads its cells from the run's data set when they are shown: a long run costs
// the grid nothing per experiment.
class tdevicegridmodel : public QAbstractTableModel {
public:
    // The form is the model's parent as well as its source, so the model goes when the form does
    // and never outlives the fields it reads.
    explicit tdevicegridmodel(tdeviceform& form) : QAbstractTableModel(&form), form_(form) {}
    // A table's cells have no children, so a valid parent has to answer zero rows and zero
    // columns.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : form_.gridrows_; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(form_.gridheads_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return form_.GridCell(index.row(), index.column(), role);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= form_.gridheads_.size())
            return {};
        return form_.gridheads_[section];
    }
    // Makes the view forget what it knew, the current cell included, and ask for rows, headings
    // and cells again. RefreshGrid uses it when the whole content may differ; single rows go
    // through Grow and RowChanged.
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    // Rows can be added here but not taken away. The count changes between the begin and end
    // calls, as Qt asks, and the last number passed is that of the last new row: from 5 to 105
    // rows it announces 5 to 104.
    void Grow(int rows) {
        if (rows <= form_.gridrows_) return;
        beginInsertRows({}, form_.gridrows_, rows - 1);
        form_.gridrows_ = rows;
        endInsertRows();
    }
    void RowChanged(int row) {
        // Without columns the second index would be column -1, so nothing is reported then.
        if (row >= 0 && row < form_.gridrows_ && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

private:
    tdeviceform& form_;
};

// ---------------------------------------------------------------- the paint box

tdevicebox::tdevicebox(QWidget* parent, const char* name, const QImage& picture) : QWidget(parent), picture_(picture) {
    setObjectName(name);
    setMinimumSize(160, 120);
}

void tdevicebox::paintEvent(QPaintEvent*) {
    // The picture is brought up to date before the painter opens. Requests that arrive between two
    // paints thus cost one drawing, the last one.
    if (OnPaint) OnPaint();
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    // The picture can be smaller than the box, or not there yet; the white shows in what it leaves
    // uncovered.
    p.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void tdevicebox::resizeEvent(QResizeEvent*) {
    if (OnResize) OnResize();
}

// ---------------------------------------------------------------- the window

tdeviceform::tdeviceform(bool spinner, common::tmsclock clock) : common::TshoweditForm(nullptr), spinner_(spinner) {
    setObjectName(spinner ? "spinnerform" : "ballenform");
    setWindowTitle(spinner ? "Spinner" : "Ball pool");
    if (spinner) {
        if (!CurrentSpinner) {
            // The start-up document is read once; a refused one leaves the defaults, after its message.
            const std::string name = std::exchange(SpinnerName, std::string());
            CurrentSpinner = tspinner::LoadSpinnerFile(name);
            if (!CurrentSpinner) CurrentSpinner = tspinner::CreateDefaultSpinner();
        }
    } else if (!CurrentBallPool) {
        // Taking the name out means that a later window does not read the file again. The pool
        // itself outlives its window and is found here the next time, whereas FormClose lets the
        // spinner go.
        const std::string name = std::exchange(BallPoolName, std::string());
        CurrentBallPool = tball::LoadBallPoolFile(name);
        if (!CurrentBallPool) CurrentBallPool = tball::CreateDefaultBallPool();
    }

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->setSpacing(3);

    // ---- tool bar: run buttons, speeds, file and window commands
    auto* bar = new QWidget(this);
    bar->setObjectName("Panel2");
    auto* tools = new QHBoxLayout(bar);
    tools->setContentsMargins(0, 0, 0, 0);
    auto* simulate = new QGroupBox("Simulate", bar);
    simulate->setObjectName("LMDGroupBox6");
    auto* sl = new QHBoxLayout(simulate);
    Startbutton = Tool(simulate, "Startbutton", "Start", "Begin");
    stopbutton = Tool(simulate, "stopbutton", "Stop", "Stop");
    onderbrbutton = Tool(simulate, "onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = Tool(simulate, "doorgaanbutton", "Continue", "Continue");
    SpeedButton0 = Tool(simulate, "SpeedButton0", "Step", "Step");
    SpeedButton2 = Tool(simulate, "SpeedButton2", "Normal", "Normal");
    SpeedButton6 = Tool(simulate, "SpeedButton6", "Fast", "Fast");
    for (QToolButton* b : {Startbutton, stopbutton, onderbrbutton, doorgaanbutton, SpeedButton0, SpeedButton2, SpeedButton6})
        sl->addWidget(b);
    tools->addWidget(simulate);
    tools->addStretch(1);
    SpeedButton4 = Tool(bar, "SpeedButton4", "New", "New");
    SpeedButton5 = Tool(bar, "SpeedButton5", "Open", "Open");
    SpeedButton1 = Tool(bar, "SpeedButton1", "Save", "Save");
    BitBtn1 = Tool(bar, "BitBtn1", "Output", "Output");
    inforbutton = Tool(bar, "inforbutton", "Info", "Info");
    infobutton = Tool(bar, "infobutton", "Help", "Help");
    editorbutton = Tool(bar, "editorbutton", "Assignment", "Assignment");
    OKBtn = Tool(bar, "OKBtn", "Close", "Close");
    for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton1, BitBtn1, inforbutton, infobutton, editorbutton, OKBtn})
        tools->addWidget(b);
    main->addWidget(bar);

    // ---- upper band: settings | pool or disc
    auto* upper = new QHBoxLayout;
    main->addLayout(upper, 1);
    // The column of settings scrolls where the screen is too short for it.
    auto* left = common::AddColumnThatScrollsWhenShort(*upper, this);

    auto* poolbox = new QGroupBox(spinner ? "" : "Composition pool", this);
    poolbox->setObjectName("LMDGroupBox3");
    if (spinner) poolbox->setFlat(true);
    auto* pl = new QVBoxLayout(poolbox);
    PageControl1 = new QTabWidget(poolbox);
    PageControl1->setObjectName("PageControl1");
    DrawGrid1 = new QTableWidget(PoolColours, 2, PageControl1);
    common::CopySelectedCells(*DrawGrid1);
    DrawGrid1->setObjectName("DrawGrid1");
    DrawGrid1->setHorizontalHeaderLabels({"Colour", "Count"});
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid1->setMinimumHeight(150);
    DrawGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The two editors lie on the grid's viewport, so the rectangles that visualRect gives can be
    // used for them directly. They stay hidden until a click on a row places them.
    ComboBox1 = new QComboBox(DrawGrid1->viewport());
    ComboBox1->setObjectName("ComboBox1");
    // An item's place in the list is the palette number that is stored as the ball's colour, so
    // the items must follow the palette's order.
    for (int i = 0; i < PaletteSize; ++i) ComboBox1->addItem(QIcon(Disc(Rgb(PaletteRgb[i]))), PaletteNames[i]);
    ComboBox1->hide();
    LMDSpinEdit3 = new QSpinBox(DrawGrid1->viewport());
    LMDSpinEdit3->setObjectName("LMDSpinEdit3");
    LMDSpinEdit3->setRange(0, 10000);
    LMDSpinEdit3->hide();
    PageControl1->addTab(DrawGrid1, "Colour balls");
    Memo1 = new QPlainTextEdit(PageControl1);
    Memo1->setObjectName("Memo1");
    PageControl1->addTab(Memo1, "Number balls");
    // The distribution inputs exist for the spinner alone. Code that uses them has to check
    // spinner_ or Spinner() first.
    if (spinner) {
        auto* dist = new QWidget(PageControl1);
        auto* dl = new QVBoxLayout(dist);
        ComboBox2 = new QComboBox(dist);
        ComboBox2->setObjectName("ComboBox2");
        for (const char* d : Distributions) ComboBox2->addItem(d);
        dl->addWidget(ComboBox2);
        distributionpages = new QStackedWidget(dist);
        distributionpages->setObjectName("PageControl2");
        // Makes one page with a label and an input on each row. A page's number is the order of
        // these calls, and ComboBox2 turns the pages by its own index, so the four calls below
        // must keep the order of Distributions.
        auto page = [&](std::initializer_list<std::pair<const char*, QWidget*>> rows) {
            auto* w = new QWidget(distributionpages);
            auto* g = new QGridLayout(w);
            int r = 0;
            for (auto [label, input] : rows) {
                g->addWidget(new QLabel(label, w), r, 0);
                input->setParent(w);
                g->addWidget(input, r++, 1);
            }
            g->setRowStretch(r, 1);
            distributionpages->addWidget(w);
        };
        auto real = [](const char* name, double v) { return common::NewRealSpinEdit(nullptr, name, v); };
        auto whole = [](const char* name, int v) {
            auto* e = new QSpinBox;
            e->setObjectName(name);
            e->setRange(SmallestSpinnerWhole, LargestSpinnerWhole);
            e->setValue(v);
            return e;
        };
        auto text = [](const char* name, const char* v) {
            auto* e = new QLineEdit(v);
            e->setObjectName(name);
            return e;
        };
        RVSpinEditvan = real("RVSpinEditvan", 0);
        RVSpinEdittot = real("RVSpinEdittot", 1);
        SpinEditvan = whole("SpinEditvan", 1);
        SpinEdittot = whole("SpinEdittot", 6);
        Editp = text("Editp", "0.5");
        Editmu = text("Editmu", "0");
        Edits = text("Edits", "1");
        page({{"From", RVSpinEditvan}, {"To", RVSpinEdittot}});
        page({{"From", SpinEditvan}, {"To", SpinEdittot}});
        page({{"Prob.", Editp}});
        page({{"\xC2\xB5", Editmu}, {"s", Edits}});
        dl->addWidget(distributionpages);
        PageControl1->addTab(dist, "Distributions");
    }
    pl->addWidget(PageControl1);
    left->addWidget(poolbox, 1);

    LMDGroupBox1 = new QGroupBox("Experiment ", this);
    LMDGroupBox1->setObjectName("LMDGroupBox1");
    auto* el = new QGridLayout(LMDGroupBox1);
    LMDSpinEdit1 = new QSpinBox(LMDGroupBox1);
    LMDSpinEdit1->setObjectName("LMDSpinEdit1");
    // Zero can be entered here and for the series; InputsAllowStart then refuses to start, without
    // a message.
    LMDSpinEdit1->setRange(0, LargestBallsAtATime);
    LMDSpinEdit2 = new QSpinBox(LMDGroupBox1);
    LMDSpinEdit2->setObjectName("LMDSpinEdit2");
    LMDSpinEdit2->setRange(0, LargestSeries);
    el->addWidget(new QLabel(spinner ? "Number of spins at a time" : "Number of balls at a time", LMDGroupBox1), 0, 0);
    el->addWidget(LMDSpinEdit1, 0, 1);
    el->addWidget(new QLabel("Number of series", LMDGroupBox1), 1, 0);
    el->addWidget(LMDSpinEdit2, 1, 1);
    // For the spinner these two buttons stay null, which is what the tests on RadioButton1
    // elsewhere rely on.
    if (!spinner) {
        RadioButton1 = new QRadioButton("With replacement", LMDGroupBox1);
        RadioButton1->setObjectName("RadioButton1");
        RadioButton2 = new QRadioButton("Without replacement", LMDGroupBox1);
        RadioButton2->setObjectName("RadioButton2");
        RadioButton2->setChecked(true);
        el->addWidget(RadioButton1, 2, 0, 1, 2);
        el->addWidget(RadioButton2, 3, 0, 1, 2);
    }
    left->addWidget(LMDGroupBox1);

    LMDGroupBox2 = new QGroupBox("What do you want to know?", this);
    LMDGroupBox2->setObjectName("LMDGroupBox2");
    auto* ql = new QVBoxLayout(LMDGroupBox2);
    questionpages = new QStackedWidget(LMDGroupBox2);
    questionpages->setObjectName("PageControl3");
    // Fills one page with a radio button for each text. The button's id is its place in the array
    // and is what the set-up stores as the chosen question, so moving a text would change the
    // meaning of stored set-ups.
    auto questions = [&](QButtonGroup*& group, const char* name, auto& items) {
        auto* w = new QWidget(questionpages);
        auto* l = new QVBoxLayout(w);
        group = new QButtonGroup(w);
        group->setObjectName(name);
        int id = 0;
        for (const char* t : items) {
            auto* r = new QRadioButton(t, w);
            r->setObjectName(QString("%1_%2").arg(name).arg(id));
            group->addButton(r, id++);
            l->addWidget(r);
        }
        l->addStretch(1);
        questionpages->addWidget(w);
    };
    // The colour questions must be made first: page 0 is picked for the colour balls and page 1
    // for anything else.
    questions(LMDRadioGroup2, "LMDRadioGroup2", ColourQuestions);
    questions(LMDRadioGroup3, "LMDRadioGroup3", NumberQuestions);
    ql->addWidget(questionpages);
    left->addWidget(LMDGroupBox2);
    questionpages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* analysis = new QGroupBox("Analysis", this);
    analysis->setObjectName("LMDGroupBox4");
    auto* al = new QHBoxLayout(analysis);
    SpeedButton7 = Tool(analysis, "SpeedButton7", "Table", "Frequency-table");
    BitBtn15 = Tool(analysis, "BitBtn15", "Statistics", "Descriptive statistics");
    BitBtn5 = Tool(analysis, "BitBtn5", "Data analysis", "Data analysis");
    for (QToolButton* b : {SpeedButton7, BitBtn15, BitBtn5}) al->addWidget(b);
    left->addWidget(analysis);

    for (QWidget* w : {static_cast<QWidget*>(poolbox), static_cast<QWidget*>(LMDGroupBox1),
                       static_cast<QWidget*>(LMDGroupBox2), static_cast<QWidget*>(analysis)})
        w->setFixedWidth(340);
    PaintBox1 = new tdevicebox(this, "PaintBox1", devicepicture_);
    upper->addWidget(PaintBox1, 1);

    // ---- lower band: results grid | sample view
    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->setObjectName("Splitter1");
    DrawGrid4 = new QTableView(lower);
    common::CopySelectedCells(*DrawGrid4);
    DrawGrid4->setObjectName("DrawGrid4");
    gridmodel_ = new tdevicegridmodel(*this);
    DrawGrid4->setModel(gridmodel_);
    DrawGrid4->verticalHeader()->hide();
    DrawGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* sample = new QWidget(lower);
    auto* sv = new QVBoxLayout(sample);
    sv->setContentsMargins(0, 0, 0, 0);
    PaintBox2 = new tdevicebox(sample, "PaintBox2", samplepicture_);
    sv->addWidget(PaintBox2, 1);
    auto* under = new QHBoxLayout;
    CheckBox1 = new QCheckBox("Percentage", sample);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->hide();
    UpDown1 = new QSpinBox(sample);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(0, 0);
    UpDown1->hide();
    under->addStretch(1);
    under->addWidget(CheckBox1);
    under->addWidget(UpDown1);
    sv->addLayout(under);
    lower->addWidget(DrawGrid4);
    lower->addWidget(sample);
    main->addWidget(lower, 1);
    main->setStretchFactor(upper, 3);
    main->setStretchFactor(lower, 2);
    lower->setSizes({500, 600});
    lower->setMinimumHeight(260);

    // ---- wiring
    connect(DrawGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DrawGrid1SelectCell(row); });
    // activated comes from a choice by the user, not from setCurrentIndex, so this handler needs
    // no editguard_ test. The spin edit below also reports values set by the code and does need
    // one.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        if (selectedcolour_ < 0) return;
        Pool().colours[size_t(selectedcolour_)].colour = i;
        SetDocumentChanged();
        FillColourGrid();
        RedrawDevice();
    });
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this](int v) {
        if (selectedcolour_ < 0 || !editguard_) return;
        Pool().colours[size_t(selectedcolour_)].count = v;
        SetDocumentChanged();
        FillColourGrid();
        RedrawDevice();
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!editguard_) return;
        Pool().valuelines = common::MemoLines(Memo1);
        SetDocumentChanged();
        RedrawDevice();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // The page is the set-up's kind of balls (or spins); setform turns it unguarded.
        if (editguard_) SetDocumentChanged();
        PageChanged();
    });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (!editguard_) return;
        // Each ball has its own variable in the results, so another number at a time does not fit
        // them. The run is stopped and its results dropped before the new number is stored.
        stopsimuleren();
        setupafsluiten();
        Pool().ballsatatime = v;
        SetDocumentChanged();
        RefreshGrid();
    });
    // The number of series may change during a run, as LockInputs leaves this input open. The end
    // of the series is compared with the stored value at each experiment, so a lower number ends
    // the run sooner.
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (!editguard_) return;
        Pool().series = v;
        SetDocumentChanged();
    });
    // The two buttons exclude each other, so following one of them catches both choices.
    if (RadioButton1)
        connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
            if (!editguard_) return;
            Pool().withreplacement = on;
            SetDocumentChanged();
        });
    // The question asked of the results is kept in the set-up file too.
    connect(LMDRadioGroup2, &QButtonGroup::idClicked, this, [this](int id) {
        if (Pool().colourquestion != id) SetDocumentChanged();
        Pool().colourquestion = id;
        QuestionChanged();
    });
    connect(LMDRadioGroup3, &QButtonGroup::idClicked, this, [this](int id) {
        if (Pool().numberquestion != id) SetDocumentChanged();
        Pool().numberquestion = id;
        QuestionChanged();
    });
    if (spinner) {
        // While setform fills the inputs a redraw would read the half-filled ones back into the
        // set-up (the disc takes its values from the inputs); setform draws once at its end.
        connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
            distributionpages->setCurrentIndex(i);
            if (!editguard_) return;
            Spinner()->distribution = i;
            SetDocumentChanged();
            RedrawDevice();
        });
        // The new values are not stored here: RedrawDevice calls DrawDisc, which reads the inputs
        // into the spinner before it draws.
        auto redraw = [this] {
            if (!editguard_) return;
            SetDocumentChanged();
            RedrawDevice();
        };
        for (QDoubleSpinBox* e : {RVSpinEditvan, RVSpinEdittot}) connect(e, &QDoubleSpinBox::valueChanged, this, redraw);
        for (QSpinBox* e : {SpinEditvan, SpinEdittot}) connect(e, &QSpinBox::valueChanged, this, redraw);
        for (QLineEdit* e : {Editp, Editmu, Edits}) connect(e, &QLineEdit::textChanged, this, redraw);
        // A frame every 16 ms is about 60 a second. AnimationFrame works from the clock and not
        // from a count of frames, so late frames do not slow the spin.
        frames_.setTimerType(Qt::PreciseTimer);
        frames_.setInterval(SpinFrameMs);
        connect(&frames_, &QTimer::timeout, this, [this] { AnimationFrame(); });
    }
    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { RedrawSample(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        view_.percentage = on;
        RedrawSample();
    });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { BitBtn15Click(); });
    connect(BitBtn5, &QToolButton::clicked, this, [this] { BitBtn5Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { ShowBitmapOutput(common::WidgetPicture(this), this); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(DevicesHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    // OnResize marks what has to be drawn anew; OnPaint does the postponed drawing just before the
    // box shows its picture.
    PaintBox1->OnResize = [this] { RedrawDevice(); };
    PaintBox2->OnResize = [this] { RedrawSample(); };
    PaintBox1->OnPaint = [this] { ShowDeviceNow(); };
    PaintBox2->OnPaint = [this] { ShowSampleNow(); };

    common::trunactions actions;
    actions.canstart = [this] { return CanStart(); };
    actions.onstart = [this] { OnStart(); };
    actions.onstop = [this] {
        StopAnimation();
        // Cleared before the grid is refreshed, so that TakeNewestRow treats the last experiment
        // as finished and its row appears in full. RedrawDevice then also puts all balls back into
        // the pool.
        running_ = false;
        selectedcolour_ = -1;
        step_ = spinner_ ? Pool().ballsatatime + 1 : 0;
        revealed_ = Pool().ballsatatime + 1;
        LockInputs(false);
        AnalysisEnabled(true);
        if (!spinner_) RedrawDevice();
        RefreshGrid();
        RunEnded();
    };
    actions.step = [this](bool) { Step(); };
    // The clock's ticks wait while the spins of an experiment are shown; a Next is kept for after.
    actions.canstep = [this] { return !animating_; };
    // Normal takes about half a second an experiment, whatever the balls a time.
    actions.changed = [this] {
        // bar_ is still null while the run bar is being constructed, and a change of speed may be
        // reported that early. With 5 balls the interval is 500 / 5 = 100 ms; above 500 balls the
        // division gives 0 and the outer max keeps it at 1.
        if (bar_ && !spinner_ && Mode() == common::ModeNormal && bar_->Timer1().isActive())
            bar_->Timer1().setInterval(std::max(1, 500 / std::max(1, Pool().ballsatatime)));
    };
    // A clock passed to the constructor goes first. Otherwise the waiting one is moved out, so the
    // window after this gets none unless it is set again.
    if (!clock) clock = std::exchange(NextClock, {});
    // Made last, because it is handed the buttons created above and may call the actions.
    bar_ = std::make_unique<common::SimulationRunBar>(
        this, spinner ? common::SpinnerRunProfile() : common::BallsRunProfile(), std::move(actions),
        common::trunbuttons{Startbutton, stopbutton, onderbrbutton, doorgaanbutton, {SpeedButton0, SpeedButton2, SpeedButton6}},
        std::move(clock));
    resize(1100, 900);
}

tdeviceform::~tdeviceform() = default;

common::SimulationRunControl& tdeviceform::Control() { return bar_->control(); }
int tdeviceform::Mode() const { return bar_->control().speedmode(); }
int tdeviceform::RunBarInterval() const { return bar_->Timer1().interval(); }
// The set-up being edited, seen as a tball for both devices. The current pool or spinner must
// exist; the constructor sees to that, and FormClose releases the spinner at the very end.
tball& tdeviceform::Pool() const { return spinner_ ? static_cast<tball&>(*CurrentSpinner) : *CurrentBallPool; }
tspinner* tdeviceform::Spinner() const { return spinner_ ? CurrentSpinner.get() : nullptr; }
int tdeviceform::Page() const { return PageControl1->currentIndex(); }
bool tdeviceform::ColourPage() const { return Page() == 0; }

void tdeviceform::prepareform() {
    selectedcolour_ = -1;
    prepareeditorbuttons(editorbutton);
    // The data set before this window's comes back when it closes; none is current meanwhile.
    saveddataset_ = CurrentDataSet.get();
    guard_ = std::make_unique<tcurrentdataset>(none_);
    setform();
    AnalysisEnabled(false);
    prepared_ = true;
}

// Copies the set-up into the inputs. The guard stays down until all are filled, since each setter
// sends the same signal as a user's change; one drawing at the end then shows the whole.
void tdeviceform::setform() {
    editguard_ = false;
    tball& b = Pool();
    DrawGrid1->setRowCount(int(b.colours.size()));
    FillColourGrid();
    int page = b.colourmode ? 0 : 1;
    if (tspinner* s = Spinner()) {
        // The values come from a file and can lie outside the pages, the list or the buttons that
        // exist, so they are clamped before use.
        page = std::clamp(s->spinnerpage, 0, 2);
        RVSpinEditvan->setValue(double(s->uniformfrom));
        RVSpinEdittot->setValue(double(s->uniformto));
        SpinEditvan->setValue(s->discretefrom);
        SpinEdittot->setValue(s->discreteto);
        Editp->setText(codec::ToQString(FormatRealTrimZeros(2, s->bernoullip)));
        Editmu->setText(codec::ToQString(FormatRealTrimZeros(2, s->normalmean)));
        Edits->setText(codec::ToQString(FormatRealTrimZeros(2, s->normalsd)));
        ComboBox2->setCurrentIndex(std::clamp(s->distribution, 0, 3));
        distributionpages->setCurrentIndex(ComboBox2->currentIndex());
    } else {
        RadioButton1->setChecked(b.withreplacement);
        RadioButton2->setChecked(!b.withreplacement);
    }
    // The page is turned after the distribution inputs are filled, and this order matters.
    // PageChanged runs even while the guard is down, and for the spinner its redraw reads those
    // inputs back into the set-up; earlier it would have stored the old contents over the loaded
    // ones.
    PageControl1->setCurrentIndex(page);
    questionpages->setCurrentIndex(page == 0 ? 0 : 1);
    if (auto* r = LMDRadioGroup2->button(std::clamp(b.colourquestion, 0, 2))) r->setChecked(true);
    if (auto* r = LMDRadioGroup3->button(std::clamp(b.numberquestion, 0, 5))) r->setChecked(true);
    common::SetMemoLines(Memo1, b.valuelines);
    LMDSpinEdit1->setValue(b.ballsatatime);
    LMDSpinEdit2->setValue(b.series);
    editguard_ = true;
    RedrawDevice();
    RefreshGrid();
}

// The opposite of setform: collects the inputs into the set-up before it is saved and when the
// window closes.
void tdeviceform::getform() {
    tball& b = Pool();
    b.colourmode = ColourPage();
    if (RadioButton1) b.withreplacement = RadioButton1->isChecked();
    // checkedId is -1 when no button is checked; the first question is stored then.
    b.colourquestion = std::max(0, LMDRadioGroup2->checkedId());
    b.numberquestion = std::max(0, LMDRadioGroup3->checkedId());
    b.valuelines = common::MemoLines(Memo1);
    b.ballsatatime = LMDSpinEdit1->value();
    b.series = LMDSpinEdit2->value();
    if (tspinner* s = Spinner()) {
        ReadDistributionInputs();
        s->spinnerpage = Page();
        s->distribution = ComboBox2->currentIndex();
        // A text that does not read is stored as its default.
        if (!ParseReal(Editp, s->bernoullip)) s->bernoullip = 0.5L;
        if (!ParseReal(Editmu, s->normalmean)) s->normalmean = 0;
        if (!ParseReal(Edits, s->normalsd)) s->normalsd = 1;
    }
}

// Covers the inputs that hold a valid number at all times. The three text inputs can fail to read
// and are left to the callers, which treat a failure differently. For the ball pool there is
// nothing to do.
void tdeviceform::ReadDistributionInputs() {
    tspinner* s = Spinner();
    if (!s) return;
    s->uniformfrom = RVSpinEditvan->value();
    s->uniformto = RVSpinEdittot->value();
    s->discretefrom = SpinEditvan->value();
    s->discreteto = SpinEdittot->value();
    s->distribution = ComboBox2->currentIndex();
}

void tdeviceform::FillColourGrid() {
    tball& b = Pool();
    // Both limits are needed: the grid has as many rows as at the last setform, while the colours
    // belong to the set-up that is current now.
    for (int r = 0; r < DrawGrid1->rowCount() && size_t(r) < b.colours.size(); ++r) {
        auto* c = new QTableWidgetItem;
        c->setBackground(Rgb(PaletteColour(b.colours[size_t(r)].colour)));
        // setItem hands the new cell to the table, which deletes the one it replaces, so calling
        // this again and again leaves nothing behind.
        DrawGrid1->setItem(r, 0, c);
        auto* n = new QTableWidgetItem(QString::number(b.colours[size_t(r)].count));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DrawGrid1->setItem(r, 1, n);
    }
}

// Lays the colour list and the count editor over the clicked row and loads them with its values.
// During a run the composition is fixed, so a click does nothing.
void tdeviceform::DrawGrid1SelectCell(int row) {
    if (running_ || row < 0 || size_t(row) >= Pool().colours.size()) return;
    selectedcolour_ = row;
    const QRect a = DrawGrid1->visualRect(DrawGrid1->model()->index(row, 0));
    const QRect n = DrawGrid1->visualRect(DrawGrid1->model()->index(row, 1));
    ComboBox1->setGeometry(a.adjusted(3, 2, 0, 0));
    LMDSpinEdit3->setGeometry(n);
    // selectedcolour_ already points to the new row, so an unguarded setValue would store into it
    // and mark the document as changed by a mere click.
    editguard_ = false;
    ComboBox1->setCurrentIndex(Pool().colours[size_t(row)].colour);
    LMDSpinEdit3->setValue(Pool().colours[size_t(row)].count);
    editguard_ = true;
    ComboBox1->show();
    LMDSpinEdit3->show();
}

// Colours, numbers and distributions give different kinds of results, so those of the old page
// cannot stay. The run is ended first, then its results are dropped, and the pictures follow for
// the new page.
void tdeviceform::PageChanged() {
    stopsimuleren();
    setupafsluiten();
    Pool().PrepareBallValues();
    questionpages->setCurrentIndex(ColourPage() ? 0 : 1);
    ComboBox1->hide();
    LMDSpinEdit3->hide();
    RedrawDevice();
    RedrawSample();
}

// Another question shows other variables of the same cases, so the results stay and nothing is
// drawn again at random.
void tdeviceform::QuestionChanged() {
    if (!prepared_ || !run_.data || !CurrentDataSet) return;
    run_.MakeShownList(Pool());
    // The selector counts within the list of shown variables, which has just been replaced; its
    // old place could mean something else or lie past the end.
    UpDown1->setValue(0);
    SetGridColumns();
    RefreshGrid();
    RedrawSample();
}

void tdeviceform::LockInputs(bool running) {
    Memo1->setEnabled(!running);
    LMDSpinEdit1->setEnabled(!running);
    if (RadioButton1) {
        RadioButton1->setEnabled(!running);
        RadioButton2->setEnabled(!running);
    }
    // The two cell editors are hidden and not brought back when the run ends: onstop also clears
    // the selected row, and the next click on a row shows them.
    if (running) {
        ComboBox1->hide();
        LMDSpinEdit3->hide();
    }
}

void tdeviceform::AnalysisEnabled(bool on) {
    // Switching on is conditional: without results the buttons stay grey whatever the caller asks,
    // so onstop need not check first.
    for (QToolButton* b : {SpeedButton7, BitBtn15, BitBtn5}) b->setEnabled(on && run_.data && CurrentDataSet);
}

// ---------------------------------------------------------------- pictures

void tdeviceform::RedrawDevice() {
    const QSize size = PaintBox1->size();
    if (size.width() < 2 || size.height() < 2) return;
    if (spinner_) {
        DrawDisc();
        // At rest the pointer stands at the start without a label. During an animation it is left
        // alone, or a resize would set it back in the middle of a spin.
        if (!animating_) ShowPointer(0, "");
        return;
    }
    tball& b = Pool();
    const bool colours = ColourPage();
    if (!colours && !b.PrepareBallValues()) return;  // the picture is left as it was
    if (colours) b.RebuildCumulative();
    // The radius comes first, as the positions below depend on how much room a ball takes.
    places_.radius = PoolBallRadius(b, colours, font());
    if (devicepicture_.size() != size) devicepicture_ = QImage(size, QImage::Format_RGB32);
    // Places are drawn anew when no run is on, or at the start of an experiment in Step mode.
    // Otherwise the balls keep their places, so that a redraw during a run neither shuffles them
    // nor returns balls already taken out.
    if (!running_ || (step_ == 0 && Mode() == common::ModeStep))
        RandomPoolPositions(places_, b, colours, size.width(), size.height(), true);
    DrawPool(devicepicture_, b, colours, places_);
    PaintBox1->update();
}

void tdeviceform::DrawDisc() {
    tspinner& s = *Spinner();
    const QSize size = PaintBox1->size();
    if (discpicture_.size() != size) discpicture_ = QImage(size, QImage::Format_RGB32);
    bool texts = true;
    // During a run the inputs are not read, so a distribution edited meanwhile does not change the
    // disc whose spins are being recorded.
    if (!running_) {
        ReadDistributionInputs();
        if (s.distribution == DistBernoulli) texts = ParseReal(Editp, s.bernoullip);
        if (s.distribution == DistNormal) texts = ParseReal(Editmu, s.normalmean) && ParseReal(Edits, s.normalsd);
    }
    // The qualifier is needed: inside the class the plain name would find this member function,
    // not the drawing function of the namespace. texts tells it whether the typed parameters could
    // be read.
    stats::DrawDisc(discpicture_, s, Page(), texts, &disclabels_);
}

// Notes where the pointer is to stand, as a fraction of a full turn, and asks for a repaint. The
// drawing waits for ShowDeviceNow, so many frames between two paints cost one picture.
void tdeviceform::ShowPointer(double f, const std::string& text) {
    pointerat_ = f;
    pointertext_ = text;
    pointerstale_ = true;
    PaintBox1->update();
}

void tdeviceform::ShowDeviceNow() {
    if (!pointerstale_) return;
    pointerstale_ = false;
    // A pointer may be asked for before the disc was ever drawn; the disc is the background it is
    // drawn on.
    if (discpicture_.isNull()) DrawDisc();
    DrawPointer(devicepicture_, discpicture_, pointerat_, pointertext_);
}

void tdeviceform::RedrawSample() {
    CheckBox1->setVisible(CurrentDataSet != nullptr && run_.data);
    if (!prepared_ || !run_.data || !CurrentDataSet || run_.shownvariables.empty()) return;
    int range = run_.selectorrange;
    if (!ColourPage()) {
        // With the question about the numbers themselves each ball has its own view, so 3 balls
        // give the places 0 to 2. The other number questions have one summary variable and
        // therefore place 0 alone.
        range = Pool().ballsatatime - 1;
        if (Pool().numberquestion != NumberNumbers) range = 0;
    }
    // A narrower range can change the selector's value, which calls this function again from
    // within. The inner call finds the range already set, so it goes no deeper.
    UpDown1->setRange(0, std::max(0, range));
    UpDown1->setVisible(range > 0);
    // The percentage box goes with the histogram, which 50 experiments or more get.
    const int sel = std::clamp(UpDown1->value(), 0, int(run_.shownvariables.size()) - 1);
    CheckBox1->setVisible(SampleCases(sel) >= 50);
    samplestale_ = true;
    PaintBox2->update();
}

// How many cases the sample view may show for the selected variable, so that it does not give away
// balls not yet drawn from the pool. Example: 5 balls at a time with step_ at 3 means two balls
// are out, so places 0 and 1 count the new experiment and places 2 to 4 do not.
int tdeviceform::SampleCases(int sel) const {
    int cases = run_.Cases();
    // The ball pool in Step mode keeps the experiment being revealed out of the view, unless the
    // view shows a ball already revealed.
    if (!spinner_ && running_ && Mode() == common::ModeStep && step_ < Pool().ballsatatime && cases > 0) {
        // Summaries such as a colour count cover the whole experiment and can never be partly
        // known, so for them the newest case is left out while balls are still to come.
        const bool ballcolumn = !ColourPage() || Pool().colourquestion == ColourColours;
        if (!(ballcolumn && sel < step_ - 1)) --cases;
    }
    return cases;
}

void tdeviceform::ShowSampleNow() {
    if (!samplestale_) return;
    samplestale_ = false;
    DrawSampleView();
}

void tdeviceform::DrawSampleView() {
    if (!prepared_ || !run_.data || !CurrentDataSet || run_.shownvariables.empty()) return;
    const int sel = std::clamp(UpDown1->value(), 0, int(run_.shownvariables.size()) - 1);
    tvariabele& v = *run_.shownvariables[size_t(sel)];
    const int cases = SampleCases(sel);
    view_.colours = run_.windowcolours;
    // Mode 1 is for a variable whose values are colours, mode 2 for the counts of one colour,
    // drawn in that colour, and 0 for plain numbers.
    view_.colourmode = 0;
    if (ColourPage() && Pool().colourquestion == ColourColours) view_.colourmode = 1;
    if (ColourPage() && Pool().colourquestion == ColourHowOften) {
        view_.colourmode = 2;
        // The list can hold more variables than there are colours; one past the last colour gets a
        // fixed light tint.
        view_.onecolour = size_t(sel) < run_.windowcolours.size() ? run_.windowcolours[size_t(sel)] : 0xFFDDFF;
    }
    const QSize size = PaintBox2->size();
    if (samplepicture_.size() != size) samplepicture_ = QImage(size, QImage::Format_RGB32);
    if (cases <= 0) {
        samplepicture_.fill(Qt::white);
    } else {
        DrawSample(samplepicture_, *run_.data, v, cases, view_);
    }
}

// ---------------------------------------------------------------- the results grid

void tdeviceform::SetGridColumns() {
    QStringList heads{"No."};
    // The headings and the columns share one order: column 0 is the number and column c belongs to
    // shownvariables[c - 1]. GridCell counts on this.
    for (const tvariabele* v : run_.shownvariables) heads << codec::ToQString(v->name);
    gridheads_ = heads;
}

void tdeviceform::RefreshGrid() {
    newestrow_ = -1;
    if (!prepared_ || !run_.data || !CurrentDataSet) {
        const int k = std::max(1, Pool().ballsatatime);
        QStringList heads{"No."};
        const char* prefix = spinner_ && ColourPage() ? "Colour%1" : ColourPage() ? "CB%1" : "NB%1";
        // Without results the grid is an empty form with the columns a run would give. It stops at
        // 200 columns, however many balls are set.
        for (int c = 1; c <= k && c <= 200; ++c) heads << QString(prefix).arg(c);
        gridheads_ = heads;
        gridrows_ = 5;
        gridmodel_->Reset();
        return;
    }
    SetGridColumns();
    const int cases = run_.Cases();
    // At least five rows are shown, so a new run does not start with a bare heading. GridCell
    // gives the rows without a case a number and nothing else.
    gridrows_ = std::max(5, cases);
    // Taken before the reset, since the view asks for the cells after it and must find the newest
    // row's texts ready.
    if (cases > 0) TakeNewestRow(cases - 1);
    gridmodel_->Reset();
}

void tdeviceform::RefreshGridRow(int row) {
    if (!run_.data || row < 0 || row >= run_.Cases()) return;
    // Rows are added in blocks: when row 5 arrives in a grid of 5, it grows to 105 at once. The
    // following 99 experiments then just report a changed row.
    if (gridrows_ <= row) gridmodel_->Grow(row + 100);
    TakeNewestRow(row);
    gridmodel_->RowChanged(row);
}

// The experiment under way shows only the balls (spins) revealed so far and the summaries over
// them; they are taken at each step, as the pool's counts stand then.
void tdeviceform::TakeNewestRow(int row) {
    const bool newest = running_ && row == run_.Cases() - 1;
    if (!newest) {
        // The row is finished, so its texts need not be kept apart any more; from here on GridCell
        // reads it from the data set like the others.
        if (row == newestrow_) newestrow_ = -1;
        return;
    }
    newestrow_ = row;
    // revealed_ counts the finished spins directly. BallStep raises step_ before the grid is
    // refreshed, so for the pool the number of balls out is one less.
    newestshown_ = spinner_ ? revealed_ : step_ - 1;
    newestsummaries_.clear();
    for (int c = 0; c < run_.summarycolumns; ++c)
        newestsummaries_ << codec::ToQString(run_.RevealedSummary(Pool(), c, newestshown_));
}

// Answers one cell for one role. Beyond the row number it needs results that are still current,
// because shownvariables points into them; while another data set is lent as the current one, the
// cells stay empty.
QVariant tdeviceform::GridCell(int row, int col, int role) const {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (col == 0) return role == Qt::DisplayRole ? QVariant(QString::number(row + 1)) : QVariant();
    // Only while the run's data set is still the current one: its cases are read, not copied.
    if (!prepared_ || !run_.data || CurrentDataSet.get() != run_.data || row < 0 || row >= run_.Cases() ||
        col > int(run_.shownvariables.size()))
        return {};
    // The summaries come first and the balls after them. With two summary columns, column 3 is
    // ball 0, by 3 - 1 - 2.
    const bool summary = col <= run_.summarycolumns;
    if (summary && role == Qt::BackgroundRole) return QColor(213, 255, 170);
    if (summary && role == Qt::FontRole) {
        QFont f = DrawGrid4->font();
        f.setBold(true);
        return f;
    }
    const bool newest = row == newestrow_;
    const int ball = col - 1 - run_.summarycolumns;
    if (newest && !summary && ball >= newestshown_) return {};  // not yet revealed
    // The case already holds the summaries of the complete experiment. The texts taken at the last
    // step cover what has been revealed, so the outcome does not show too early.
    if (newest && summary)
        return role == Qt::DisplayRole && col - 1 < newestsummaries_.size() ? QVariant(newestsummaries_[col - 1])
                                                                             : QVariant();
    const tvariabele& v = *run_.shownvariables[size_t(col - 1)];
    const tpersoon& c = (*run_.data->cases)[row];
    if (ColourPage() && !summary) {
        // On the colour page the case stores the place of the colour in the run's list, which is
        // also its place in discs_. The cell shows the disc as its icon and gives the bare number
        // under UserRole.
        const int k = CaseInteger(v, c);
        if (role == Qt::UserRole) return k;
        if (role == Qt::DecorationRole && k >= 0 && size_t(k) < discs_.size()) return discs_[size_t(k)];
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    bool nottext = false, asnumber = false;
    std::string t = CaseValueText(run_.data, &v, &c, nottext, asnumber);
    // A minus sign is set apart from the digits: -1.5 is shown as - 1.5.
    if (t.size() > 1 && t[0] == '-') t = "- " + t.substr(1);
    return codec::ToQString(t);
}

// ---------------------------------------------------------------- the run

void tdeviceform::startsimuleren() { Control().startsimuleren(); }
void tdeviceform::stopsimuleren() {
    // Called from places that do not know whether a run is on, such as a change of page; the test
    // keeps the stop actions from running without one.
    if (Control().running()) Control().stopsimuleren();
}
void tdeviceform::volgendestap() { Control().volgendestap(); }

// The run bar asks this before OnStart. Nothing of the previous results has been touched yet, so a
// refusal leaves them on view.
bool tdeviceform::CanStart() {
    if (!InputsAllowStart()) return false;
    // Each experiment becomes one case of the results: more balls than a case holds are refused
    // before the previous results go.
    if (spinner_ && Page() == SpinnerDistributions) PrepareDistributionOutcomes(*Spinner());
    const int most = MostBallsAtATime(Pool(), ColourPage());
    if (Pool().ballsatatime > most) {
        common::ShowMessageBox(rtl::Format(spinner_ ? TooManySpins : TooManyBalls, {most}), "", common::mtCustom,
                               common::mbOKOnly);
        return false;
    }
    return true;
}

bool tdeviceform::InputsAllowStart() {
    tball& b = Pool();
    // Read from the inputs again, so the check and the run use what is on the screen.
    b.ballsatatime = LMDSpinEdit1->value();
    b.series = LMDSpinEdit2->value();
    // Without replacement an experiment cannot take more balls than there are: 6 at a time from a
    // pool of 5 is refused with a message. With replacement there is no such limit, and an empty
    // pool is caught further down.
    if (!spinner_ && RadioButton2->isChecked()) {
        b.withreplacement = false;
        if (!ColourPage()) b.PrepareBallValues();
        else b.RebuildCumulative();
        if (b.PoolSize(ColourPage()) < b.ballsatatime) {
            common::ShowMessageBox(TooFewBalls, "", common::mtCustom, common::mbOKOnly);
            return false;
        }
    }
    if (!spinner_) b.withreplacement = RadioButton1->isChecked();
    if (b.ballsatatime <= 0 || b.series <= 0) return false;
    if (spinner_) {
        tspinner& s = *Spinner();
        if (Page() == SpinnerDistributions) {
            ReadDistributionInputs();
            if (s.distribution == DistBernoulli && !ParseReal(Editp, s.bernoullip)) return false;
            if (s.distribution == DistNormal && !(ParseReal(Editmu, s.normalmean) && ParseReal(Edits, s.normalsd)))
                return false;
            if (!DistributionSound(s)) return false;
            return true;
        }
        // A disc without sectors gives no outcome: nothing starts, as for unsound inputs.
        if (ColourPage()) {
            b.RebuildCumulative();
            return b.totalballs > 0;
        }
        return b.PrepareBallValues();
    }
    // A pool without balls has nothing to draw, with replacement too.
    if (ColourPage()) {
        b.RebuildCumulative();
        if (b.totalballs <= 0) {
            common::ShowMessageBox(TooFewBalls, "", common::mtCustom, common::mbOKOnly);
            return false;
        }
    } else if (!b.PrepareBallValues() || b.values.empty()) {
        common::ShowMessageBox(TooFewBalls, "", common::mtCustom, common::mbOKOnly);
        return false;
    }
    return true;
}

// Replaces the old results by an empty data set and makes it the current one. It is first built in
// run_.results and then moved, while run_.data goes on pointing to it; MakeShownList follows the
// move and fills the list that the grid and the sample view read.
void tdeviceform::OnStart() {
    tball& b = Pool();
    LockInputs(true);
    selectedcolour_ = -1;
    AnalysisEnabled(false);
    // The previous results go; the new ones become current.
    CurrentDataSet.reset();
    // The plain pointer has to go along with the data set just freed: the checks for results
    // elsewhere look at run_.data.
    run_.data = nullptr;
    if (spinner_ && Page() == SpinnerDistributions) {
        PrepareDistributionOutcomes(*Spinner());
        run_.MakeResults(b, false, "NB", false);
    } else {
        run_.MakeResults(b, ColourPage(), spinner_ && ColourPage() ? "Colour" : ColourPage() ? "CB" : "NB");
    }
    // Ties the results to the data set that was current before this window. It has to be done
    // before the move, which leaves run_.results empty.
    run_.results->previous = saveddataset_;
    CurrentDataSet = std::move(run_.results);
    run_.MakeShownList(b);
    UpDown1->setValue(0);
    FillColourGrid();
    running_ = true;
    prepared_ = true;
    // The lists are given their full length now because the steps write into them by index, one
    // place for each ball or spin.
    b.drawnindex.assign(size_t(b.ballsatatime), 0);
    b.drawnvalue.assign(size_t(b.ballsatatime), 0);
    spinvalues_.assign(size_t(b.ballsatatime), 0);
    spinlabels_.assign(size_t(b.ballsatatime), "");
    // One past the number of balls means that the last experiment is complete, so the first
    // BallStep begins a new one.
    step_ = b.ballsatatime + 1;
    revealed_ = 0;
    // One disc for each colour of this run, in the order of windowcolours, so that a stored colour
    // number finds its picture without a search.
    discs_.clear();
    for (uint32_t c : run_.windowcolours) discs_.push_back(Disc(Rgb(c)));
    RefreshGrid();
    if (!spinner_) RedrawDevice();
}

void tdeviceform::Step() {
    if (spinner_)
        SpinnerStep();
    else
        BallStep();
}

// Draws a whole experiment at once and then reveals it ball by ball. With 3 balls at a time step_
// goes 0 to 1 with the full pool, then 2, 3 and 4 as the balls come out, and the next call finds 4
// > 3 and begins again: four calls an experiment. In Fast mode each call is a complete experiment.
void tdeviceform::BallStep() {
    tball& b = Pool();
    const int k = b.ballsatatime;
    const int mode = Mode();
    if (mode == common::ModeNormal) bar_->Timer1().setInterval(std::max(1, 500 / std::max(1, k)));
    const QSize size = PaintBox1->size();
    if (mode == common::ModeFast || step_ > k) {
        step_ = 0;
        RandomPoolPositions(places_, b, ColourPage(), size.width(), size.height(), mode == common::ModeStep);
    } else if (!b.withreplacement && step_ > 0) {
        // The ball leaves the pool picture.
        const int ball = run_.drawnballs[size_t(step_ - 1)];
        // A place marked -1 stays empty for the rest of the experiment. The other balls keep their
        // places, so one can see which ball left.
        for (int32_t& s : places_.ball)
            if (s == ball) s = -1;
    }
    if (step_ == 0) {
        // The end is tested before drawing, so the run stops at the call after the last
        // experiment, when all its balls have been shown.
        if (run_.Cases() >= b.series) {
            Control().stopsimuleren();
            // Set after the stop, whose action puts step_ back to 0, so that the experiment counts
            // as complete.
            step_ = k + 1;
            RefreshGrid();
            return;
        }
        if (run_.Cases() > 0) {
            const int before = run_.Cases() - 1;
            // With running_ off the previous row is no longer taken for the newest, and its balls
            // and summaries appear in full. It must be on again before the new experiment is
            // drawn.
            running_ = false;
            RefreshGridRow(before);
            running_ = true;
        }
        run_.DrawExperiment(b);
        // A case has been added, so summaries worked out earlier no longer fit the variables.
        InvalidateVariableSummaries(*run_.data);
    }
    if (mode != common::ModeFast) {
        ++step_;
        if (size.width() > 1) {
            DrawPool(devicepicture_, b, ColourPage(), places_);
            PaintBox1->update();
        }
    }
    RedrawSample();
    RefreshGridRow(run_.Cases() - 1);
    // Keeps the newest row in view. RefreshGridRow has to come first, because it may still have to
    // add the row.
    DrawGrid4->setCurrentIndex(gridmodel_->index(run_.Cases() - 1, 0));
}

// Records all spins of one experiment and then either shows the last one at once, in Fast mode, or
// starts the animation, which reveals them one by one. The results thus do not depend on whether
// the animation is watched to its end.
void tdeviceform::SpinnerStep() {
    if (animating_) {
        // Served when the experiment's animation ends.
        ++pendingnext_;
        return;
    }
    tspinner& s = *Spinner();
    const int k = s.ballsatatime;
    const int mode = Mode();
    if (mode == common::ModeNormal) bar_->Timer1().setInterval(500);
    step_ = 0;
    // The whole experiment is recorded first; the animation only shows it.
    for (int i = 0; i < k; ++i) {
        // The random number is a fraction of a full turn. It is stored after SpinInto has had it,
        // so the pointer later stops at the value as that call left it.
        extended u = rtl::Random();
        spinlabels_[size_t(i)] = SpinInto(s, Page(), i, u);
        spinvalues_[size_t(i)] = u;
    }
    if (run_.Cases() > 0) {
        const bool r = running_;
        // The previous experiment is shown in full before the new case exists; after that it would
        // no longer be the last row, and nothing would refresh it.
        running_ = false;
        RefreshGridRow(run_.Cases() - 1);
        running_ = r;
    }
    run_.RecordExperiment(s);
    InvalidateVariableSummaries(*run_.data);
    DrawGrid4->setCurrentIndex(gridmodel_->index(run_.Cases() - 1, 0));
    if (mode == common::ModeFast || k == 0) {
        revealed_ = k;
        if (k > 0) ShowPointer(double(spinvalues_[size_t(k - 1)]), spinlabels_[size_t(k - 1)]);
        FinishSpinnerExperiment();
        return;
    }
    revealed_ = 0;
    animating_ = true;
    pausing_ = false;
    spinstart_ = Control().now();
    // A spin lasts between one and three seconds: a value of 0.25 gives (2 * 0.25 + 1) * 1000 =
    // 1500 ms. The pointer turns once a second meanwhile.
    spinlength_ = int64_t((2 * spinvalues_[0] + 1) * 1000);
    // The run's own timer rests during the animation and is started again by
    // FinishSpinnerExperiment; otherwise its ticks would ask for experiments faster than they can
    // be shown.
    bar_->Timer1().stop();
    frames_.start();
    RefreshGridRow(run_.Cases() - 1);
}

// Switches between turning and pausing. A turn ends with the pointer on its value and one more
// spin revealed; after a pause of a second comes the next turn or, after the last spin, the end of
// the experiment.
void tdeviceform::AnimationFrame() {
    if (!animating_) return;
    tspinner& s = *Spinner();
    const int64_t now = Control().now();
    const int64_t elapsed = now - spinstart_;
    if (pausing_) {
        if (elapsed <= 1000) return;
        if (revealed_ >= s.ballsatatime) {
            StopAnimation();
            FinishSpinnerExperiment();
            return;
        }
        // The next spin turns from where a second of turning leaves it: about 2u seconds.
        pausing_ = false;
        // spinstart_ still marks the start of the pause, so the second already passed counts as
        // part of this length. For 0.25 the length is 1500 ms, of which 500 remain for turning.
        spinlength_ = int64_t(2 * spinvalues_[size_t(revealed_)] * 1000) + 1000;
        return;
    }
    // The turn ends 20 ms early, a little more than one frame, so that the final position is not
    // shown a frame late.
    if (elapsed < spinlength_ - 20) {
        ShowPointer(double(elapsed % 1000) / 1000.0, "");
        return;
    }
    const int i = revealed_;
    ShowPointer(double(spinvalues_[size_t(i)]), spinlabels_[size_t(i)]);
    // Raised before the row is refreshed, since the grid shows as many spins as revealed_ says.
    ++revealed_;
    RefreshGridRow(run_.Cases() - 1);
    spinstart_ = now;
    pausing_ = true;
}

// Ends the animation without starting the run's timer again. FinishSpinnerExperiment does that
// when the run goes on; after a stop or a close it must stay off.
void tdeviceform::StopAnimation() {
    frames_.stop();
    animating_ = false;
    pausing_ = false;
}

// Closes an experiment in all speeds: shows the whole row, updates the sample view, and then
// either ends the run or gets the timer going again.
void tdeviceform::FinishSpinnerExperiment() {
    tball& b = Pool();
    revealed_ = b.ballsatatime;
    RefreshGridRow(run_.Cases() - 1);
    RedrawSample();
    if (run_.Cases() >= b.series) {
        // Clicks still waiting are dropped at the end of the series, or they would be served in
        // the next run.
        pendingnext_ = 0;
        Control().stopsimuleren();
        return;
    }
    // The clock ran off while the spins turned.
    if (Mode() != common::ModeStep) bar_->Timer1().start(Mode() == common::ModeFast ? 5 : 500);
    // One waiting Next is served for each finished experiment. That step can start another
    // animation, so the remaining ones wait for its end.
    if (pendingnext_ > 0 && Control().running()) {
        --pendingnext_;
        Control().volgendestap();
    }
}

void tdeviceform::setupafsluiten() {
    StopAnimation();
    // Off while the results are taken down, so that the redraws set off by the grid and the
    // selector find nothing to show instead of reading what is half gone.
    prepared_ = false;
    CurrentDataSet.reset();
    run_.data = nullptr;
    // These pointers lead into the data set just freed, so they go together with it.
    run_.shownvariables.clear();
    AnalysisEnabled(false);
    UpDown1->hide();
    UpDown1->setValue(0);
    CheckBox1->hide();
    RefreshGrid();
    prepared_ = true;
    // A drawing asked for earlier is cancelled; the blank picture below is what the next paint
    // shows.
    samplestale_ = false;
    samplepicture_.fill(Qt::white);
    PaintBox2->update();
    if (!spinner_) {
        step_ = 0;
        RedrawDevice();
    }
    SetUpClosed();
}

// ---------------------------------------------------------------- files

bool tdeviceform::OpenFile(const std::string& nameOrAddress) {
    if (spinner_) {
        // The file is read completely before anything is given up. The results are dropped while
        // the old set-up is still in place, and then the new one takes over.
        auto s = tspinner::LoadSpinnerFile(nameOrAddress);
        if (!s) return false;  // told why; the current set-up stays
        setupafsluiten();
        CurrentSpinner = std::move(s);
    } else {
        auto b = tball::LoadBallPoolFile(nameOrAddress);
        if (!b) return false;
        setupafsluiten();
        CurrentBallPool = std::move(b);
    }
    ComboBox1->hide();
    LMDSpinEdit3->hide();
    setform();
    // Comes after setform, so that a set-up just read starts out as unchanged.
    SetDocumentChanged(false);
    return true;
}

bool tdeviceform::SaveFile(const std::string& name) {
    // The inputs are collected first, because the text inputs and the chosen page reach the set-up
    // here and not at each change.
    getform();
    try {
        if (spinner_)
            Spinner()->SaveSpinner(name);
        else
            Pool().SaveBallPool(name);
        // Reached after a successful write. When writing fails the document stays marked as
        // changed, so the question about saving comes again.
        SetDocumentChanged(false);
        return true;
    } catch (const stream::io_error&) {
        common::ShowMessageBox("Saving failed ", "", common::mtError, common::mbOK);
        return false;
    }
}

void tdeviceform::SpeedButton4Click() {
    // The user may cancel here; the run, the results and the set-up are then untouched.
    if (!AskSaveDocument()) return;
    stopsimuleren();
    setupafsluiten();
    // Noted before the set-up is replaced: the new one stays on the kind of balls the window shows
    // now.
    const bool colours = ColourPage();
    std::unique_ptr<tball> fresh;
    if (spinner_) {
        auto s = tspinner::CreateDefaultSpinner();
        s->spinnerpage = Page();
        fresh = std::move(s);
    } else {
        fresh = tball::CreateDefaultBallPool();
    }
    fresh->colourmode = colours;
    fresh->valuelines.clear();
    // New means empty, not the defaults: the counts go to zero and the value lines are cleared.
    // The cumulative counts and values are then rebuilt, so that they agree with the emptied
    // lists.
    for (tbal& c : fresh->colours) c.count = 0;
    fresh->PrepareBallValues();
    fresh->RebuildCumulative();
    if (spinner_)
        CurrentSpinner.reset(static_cast<tspinner*>(fresh.release()));
    else
        CurrentBallPool = std::move(fresh);
    setform();
    SetDocumentChanged(false);
}

bool tdeviceform::ChooseFile(bool save, std::string& name) {
    return ChooseSetUpFile(*this, save, spinner_ ? "spin" : "ball", name);
}

void tdeviceform::SpeedButton5Click() {
    std::string name;
    // The questions come in this order: no run may be on, the changed document may be saved, and
    // then the file is chosen. A refusal at any point ends it with the current set-up in place.
    if (!Control().running() && AskSaveDocument() && ChooseFile(false, name)) OpenFile(name);
}

void tdeviceform::SpeedButton1Click() { SaveDocument(); }

bool tdeviceform::SaveDocument() {
    std::string name;
    return ChooseFile(true, name) && SaveFile(name);
}

// ---------------------------------------------------------------- analysis

void tdeviceform::SpeedButton7Click() {
    if (!run_.data || !CurrentDataSet || run_.shownvariables.empty()) return;
    tvariabele& v = *run_.shownvariables[0];
    // The summaries may date from before the last experiments, so they are dropped and worked out
    // again for the first shown variable.
    InvalidateVariableSummaries(*CurrentDataSet);
    UpdateVariableSummary(*CurrentDataSet, v);
    auto* w = new Tshowfrekform;
    w->exportOnly = false;
    // The window gets a grouping of its own, a copy or a new one that counts single values, so
    // that rebuilding it leaves the variable's own grouping alone. It must point to its variable
    // before RebuildGrouping uses it.
    w->frequencyGrouping() = v.grouping ? tindeling::CreateCopy(*v.grouping) : CountingGrouping(v);
    w->frequencyGrouping()->variable = &v;
    RebuildGrouping(*w->frequencyGrouping());
    w->maakuitvoer();
    w->prepareform();
    w->Button4->hide();
    w->Histogram1->menuAction()->setVisible(false);
    // The assignment editor is put away while the modal window is open and comes back after it;
    // the two calls belong together.
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void tdeviceform::BitBtn15Click() {
    if (!run_.data || !CurrentDataSet || run_.shownvariables.empty()) return;
    const tvariabele* analysed = run_.shownvariables[0];
    // The order of these two matters. Locals are destroyed in reverse, so lent goes first and
    // gives the results their place back before the copy is freed.
    std::unique_ptr<tsetup> copy;
    std::unique_ptr<tcurrentdataset> lent;
    if (ColourPage()) {
        // The ball variables say nothing the per-colour counts do not: the copy goes without them.
        copy = CopyDataSet(*CurrentDataSet);
        tvarlist& vars = *copy->variables;
        auto rebuilt = tvarlist::CreateCopy(vars);
        // The ball variables stand at the end of the list, one for each ball at a time, so that
        // many are deleted from the back.
        for (int i = 0; i < Pool().ballsatatime && rebuilt->Count() > 0; ++i) rebuilt->Delete(rebuilt->Count() - 1);
        // The cases are rebuilt while the copy still has its old variables, which say where each
        // value lies. The new list then takes their place and the record is laid out for it.
        RebuildCases(*copy, *rebuilt);
        copy->variables = std::move(rebuilt);
        LayoutCaseRecord(*copy->variables);
        lent = std::make_unique<tcurrentdataset>(copy);
    }
    InvalidateVariableSummaries(*CurrentDataSet);
    auto* w = new Tbesstaform;
    tvarlist& vars = *CurrentDataSet->variables;
    if (!ColourPage()) {
        w->chosenVariables = {analysed};
    } else if (analysed->name == "Unique") {
        // Without the ball variables the number of unique colours is the last one left. For the
        // other colour questions it is the one left out, and the counts of all colours are
        // analysed together.
        w->chosenVariables = {&vars[vars.Count() - 1]};
    } else {
        for (int i = 0; i + 1 < vars.Count(); ++i) w->chosenVariables.push_back(&vars[i]);
    }
    w->maakuitvoer();
    w->prepareform();
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void tdeviceform::BitBtn5Click() {
    if (!run_.data || !CurrentDataSet) return;
    // The data table works on a copy: what is changed there does not reach the results.
    std::unique_ptr<tsetup> copy = CopyDataSet(*CurrentDataSet);
    {
        // Lends the copy as the current data set within this block. At its end the results are
        // current again, which RefreshGrid below needs: GridCell gives no contents while another
        // data set is current.
        tcurrentdataset lent(copy);
        InvalidateVariableSummaries(*CurrentDataSet);
        verdwijneditor();
        ShowDataTable("Results of the simulation");
        showeditor();
    }
    RefreshGrid();
}

void tdeviceform::inforbuttonClick() {
    // Made at the first click with the window as its parent, and used again after that.
    if (!hints_) hints_ = new common::thintset(this);
    const char* general = spinner_
        ? "The spinner is a random generator.\nYou create the spinner yourself and turns the spinner a number of times.\n"
          "There are three models: a spinner with colored, a spinner with numbers and a spinner with distributions.\n"
          "Both discrete and continuous distributions are possible.\n"
          "On the screen you see the results of the simulation in a table and in a graph."
        : "The ball pool is a random generator.\nYou put the balls into the pool by filling in the numbers.\n"
          "There are two models: a pool with colored balls and one with numbered balls.\nYou see the balls in the pool.\n"
          "On the screen you see the results of the simulation in a table and in a graph.";
    const char* count = spinner_ ? "Here you enter the number of turns that should be taken each time.\nAnd how often this has to be done."
                                 : "Here you enter the number of balls that should be taken each time.\nAnd how often this has to be done.";
    hints_->ShowAt(QStringLiteral("shintalgemeen"), general, QPoint(550, 200));
    hints_->ShowPointingAt(QStringLiteral("shintaantal"), count, LMDSpinEdit1);
    hints_->ShowPointingAt(QStringLiteral("shintvraag"), "You can analyze the results of the simulation in different ways.",
                           LMDGroupBox2);
    // Closing the third balloon closes the other two.
    hints_->SetLeader(QStringLiteral("shintvraag"));
}

// The order of the steps matters: the inputs are collected while the set-up still exists, the run
// is stopped, and the results are dropped before the data set that was there earlier comes back.
void tdeviceform::FormClose() {
    StopAnimation();
    getform();
    common::TshoweditForm::FormClose();
    if (Control().running()) Control().stopsimuleren();
    setupafsluiten();
    // Must follow setupafsluiten, which clears whatever data set is current; the other way round
    // it would destroy the one just brought back.
    guard_.reset();  // the data set before this window is current again
    // The next spinner window therefore starts from the defaults or a start-up file, while a ball
    // pool is kept for the next time.
    if (spinner_) CurrentSpinner.reset();
}

namespace {

// Opens one device window and waits until it is closed. prepareform comes first, since it sets
// aside the current data set and fills the inputs.
template <class W>
void StartDevice() {
    auto* w = new W;
    w->prepareform();
    w->ShowModal();
}

}  // namespace

}  // namespace stats

// Ties each module code to the function that opens its window. The function's int argument is not
// used.
STATS_REGISTER_MODULE(stats::BallPoolModuleCode, [](int&) { stats::StartDevice<stats::Tballenform>(); })
STATS_REGISTER_MODULE(stats::SpinnerModuleCode, [](int&) { stats::StartDevice<stats::Tspinnerform>(); })
