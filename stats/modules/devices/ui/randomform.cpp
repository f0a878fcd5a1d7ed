/*
 * Runs a window that draws random numbers from a chosen model, one experiment per table row, and
 * shows them as a table and a graph. The controls hold the input: ReadControls copies them into a
 * trandomform, startcheck hands that to run_, and run_ keeps the checked data set and then the
 * results. The run bar calls back through the actions set in the constructor: canstart, OnStart,
 * volgendestap and OnStop. The analysis buttons work on the current data set, which guard_ ties to
 * the results, so guard_ has to be released before those results are replaced or reset. A stored
 * set-up travels from CurrentSimulationSetup through setform and WriteControls into the controls,
 * and getform takes it back.
 */
#include "stats/modules/devices/ui/randomform.h"
#include "common/widgets/cellcopy.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/titlepanel.h"
#include "platform/widgets/balloonhint.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/app/simulationsetup.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/dotplotform.h"
#include "stats/charts/ui/normaalplotform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"
#include "stats/formula/formulatable.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"
#include "stats/modules/devices/ui/deviceform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/printselform.h"
#include "stats/output/woordform.h"

namespace stats {

// The size is part of the type and has to match the number of strings. With fewer strings the rest
// would be null pointers, and the examples window builds a std::string from each entry.
const char* const FormulaExamples[21] = {
    "Examples of formulas are",
    "",
    "var1 = [v1]+[v2]+[v3]",
    "var2 = count(v=6)",
    "var3= count((v=3) or (v>5))",
    "",
    "It is possible to take a part ofthe variables",
    "var4 = Countpart(v=6;1;4)",
    "These formulas count the number of sixes within the first four variables.",
    "var5 = sum(v) adds up all the results of one simulation.",
    "var6 = sum(v*v-18) a more difficult expression",
    "A part of the variables can be added: var7= Sumpart(v;4;10)",
    "",
    "var8 = max(v) gives the maximum.",
    "var9 =  min(v) gives the minimum.",
    "var10 = uniquenumbers(v) gives the number of different numbers.",
    "var11 =median(v) gives the median.",
    "var12 =Q1(v) gives the first quartile.",
    "var13= Q3(v) gives the third quartile.",
    "There should be a =-sign in each line and on the left-hand side is the name",
    "After // you can write comments.",
};

namespace {

// Holds a clock for one window: the constructor moves it out and leaves this empty, so the window
// after that falls back on the run bar's own handling of an empty clock. A window that is given a
// clock as its argument leaves this one waiting.
common::tmsclock RandomNextClock;

QString RandomQ(const std::string& s) { return codec::ToQString(s); }

// Cuts the memo at its line breaks. Empty lines inside the text are kept, and a trailing line
// break gives one more empty line: "a", break, gives "a" and "".
std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    const QString text = memo->toPlainText();
    // Splitting an empty QString yields one empty string, so without this return an empty memo
    // would count as one blank formula or list line.
    if (text.isEmpty()) return lines;
    for (const QString& l : text.split('\n')) lines.push_back(codec::FromQString(l));
    return lines;
}

// Replaces the whole text, which also fires textChanged when a handler is connected. No lines and
// one empty line both end as an empty memo, and MemoLines reads either back as no lines.
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    QStringList l;
    for (const std::string& s : lines) l << RandomQ(s);
    memo->setPlainText(l.join('\n'));
}

std::string Text(const QLineEdit* e) { return codec::FromQString(e->text()); }

}  // namespace

// The results table: row 0 of the grid is its header, column 0 the row numbers.
class trandomtablemodel : public QAbstractTableModel {
public:
    // The model stores no cells, just the reference; texts and sizes are asked from the form at
    // the moment the view needs them. Whatever changes the form's rows, columns or results must
    // therefore call Reset, as RefreshTable does.
    explicit trandomtablemodel(Ttoevalform& form) : form_(form) {}
    // TableRows counts the header row, which the view shows separately: 200 grid rows give 199
    // rows here. The lower bound keeps an empty grid from giving -1.
    int rowCount(const QModelIndex& = {}) const override { return std::max(0, form_.TableRows() - 1); }
    int columnCount(const QModelIndex& = {}) const override { return form_.TableColumns(); }
    QVariant data(const QModelIndex& index, int role) const override {
        // View row 0 is grid row 1, because grid row 0 holds the headings that headerData returns.
        if (role == Qt::DisplayRole) return RandomQ(form_.CellText(index.row() + 1, index.column()));
        if (role == Qt::TextAlignmentRole) {
            bool left = false;
            // Called for the alignment flag alone; the text it returns is dropped. The form's own
            // CellText does not pass that flag on.
            form_.Run().CellText(index.row() + 1, index.column(), form_.TableColumns(), left);
            return int((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        return RandomQ(form_.CellText(0, section));
    }
    // A reset makes the view ask for sizes and texts again. It also clears the selection and the
    // current cell, so code that wants a current row has to set it after the reset.
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    Ttoevalform& form_;
};

// Although it has an owner, Qt::Window makes it a window of its own that stays above the others,
// so the examples can be read while formulas are typed. It deletes itself when closed, or goes
// with its owner.
Ttoonrandomform::Ttoonrandomform(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Ttoonrandomform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Examples of formulas"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    std::vector<std::string> lines(std::begin(FormulaExamples), std::end(FormulaExamples));
    SetMemoLines(Memo1, lines);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Memo1);
    resize(576, 363);
    // The window's own centre is subtracted from the screen's to get the top left corner. On a
    // screen of 1920 by 1080 at the origin that is (959, 539) minus (287, 181), so (672, 358).
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

namespace {

// Gives back the same pointer with its own type, so that a control can be created, named and
// stored in one expression.
template <class W>
W* RandomNamed(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The range must be set before the value: a new QSpinBox runs from 0 to 99 and setValue clamps, so
// a start value of 10000 would otherwise end as 99.
QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi, int value) {
    auto* s = RandomNamed(new QSpinBox(parent), name);
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

// Decimals come first, then the range, then the value, because the box rounds and clamps to what
// is set at that moment. With the default two decimals a value of 0.1234 would already have become
// 0.12.
QDoubleSpinBox* RealSpin(QWidget* parent, const char* name, double value, double lo = -1e9, double hi = 1e9) {
    auto* s = RandomNamed(new widgets::TRealSpinBox(parent), name);
    s->setDecimals(4);
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

// The number stays text: ReadControls passes it on as typed and run_.startcheck gets to judge it.
// A half-typed entry is therefore no error while the user is still editing.
QLineEdit* Edit(QWidget* parent, const char* name, const char* text) {
    auto* e = RandomNamed(new QLineEdit(QString::fromLatin1(text), parent), name);
    return e;
}

QToolButton* RandomTool(QWidget* parent, const char* name, const char* text, const char* hint = nullptr) {
    auto* b = RandomNamed(new QToolButton(parent), name);
    b->setText(QString::fromLatin1(text));
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    return b;
}

QPushButton* Push(QWidget* parent, const char* name, const char* text) {
    return RandomNamed(new QPushButton(QString::fromLatin1(text), parent), name);
}

}  // namespace

// Builds the controls with their start values first and connects the signals after that, so that
// filling them in does not set off handlers that use controls not yet made. The run bar comes near
// the end; Control() dereferences bar_ and must not be called before that. The last steps choose a
// model and apply a stored set-up.
Ttoevalform::Ttoevalform(common::tmsclock clock) {
    setObjectName(QStringLiteral("Ttoevalform"));
    setWindowTitle(QStringLiteral("Simulations"));
    rtl::Randomize();
    // Adds to a name table shared beyond this window; FormClose undoes it with
    // verwijdersimulaties.
    formula::FormulaNameTable.toevoegensimulaties();
    const tinstelobject& profile = ActiveProfile();

    auto* root = new QVBoxLayout(this);
    // Tool bar.
    ExcelButton = RandomTool(this, "ExcelButton", "Excel");
    LoadButton = RandomTool(this, "LoadButton", "Load simulation");
    SaveButton = RandomTool(this, "SaveButton", "Save simulation");
    OutputButton = RandomTool(this, "OutputButton", "Output");
    inforbutton = RandomTool(this, "inforbutton", "Info");
    editorbutton = RandomTool(this, "editorbutton", "Assignment");
    HelpButton = RandomTool(this, "HelpButton", "Help");
    CloseButton = RandomTool(this, "CloseButton", "Close");
    titelpanel = new common::ttitlepanel(this, QStringLiteral("Random numbers"));
    for (QToolButton* b : {ExcelButton, LoadButton, SaveButton, OutputButton, inforbutton, editorbutton, HelpButton, CloseButton})
        titelpanel->AddWidget(b);
    root->addWidget(titelpanel);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    // The column of settings scrolls where the screen is too short for it.
    auto* left = common::AddColumnThatScrollsWhenShort(*body, this);

    // Model.
    modelgroup = RandomNamed(new QGroupBox(QStringLiteral("Model"), this), "modelgroup");
    auto* ml = new QVBoxLayout(modelgroup);
    ComboBox1 = RandomNamed(new QComboBox(modelgroup), "ComboBox1");
    for (const char* n : RandomModelNames) ComboBox1->addItem(QString::fromLatin1(n));
    ml->addWidget(ComboBox1);
    PageControl1 = RandomNamed(new QStackedWidget(modelgroup), "PageControl1");
    ml->addWidget(PageControl1);
    // Pages are numbered by the order of these calls, and ModelChanged selects one with
    // RandomModelPage. Adding, moving or removing a page here means that function has to give the
    // new numbers. The controls are created with the window as parent and move to their page here.
    auto page = [&](std::initializer_list<std::pair<const char*, QWidget*>> rows) {
        auto* p = new QWidget(PageControl1);
        auto* f = new QFormLayout(p);
        for (const auto& [label, w] : rows) {
            w->setParent(p);
            f->addRow(QString::fromLatin1(label), w);
        }
        PageControl1->addWidget(p);
    };
    // A default trandominput supplies the start values of the number boxes and of the list. The
    // line edits have their start texts written out below, so a changed default there does not
    // reach them.
    trandominput d;
    RVSpinEditvan = RealSpin(this, "RVSpinEditvan", double(d.uniformfrom));
    RVSpinEdittot = RealSpin(this, "RVSpinEdittot", double(d.uniformto));
    page({{"From", RVSpinEditvan}, {"To", RVSpinEdittot}});
    // These limits keep the distance between From and To inside an int as well: at most
    // 2,000,000,000, below the largest int of 2,147,483,647.
    vangeheel = Spin(this, "vangeheel", -1000000000, 1000000000, d.intfrom);
    totgeheel = Spin(this, "totgeheel", -1000000000, 1000000000, d.intto);
    page({{"From", vangeheel}, {"To", totgeheel}});
    minirandom = Spin(this, "minirandom", -1000000000, 1000000000, d.withoutfrom);
    maxirandom = Spin(this, "maxirandom", -1000000000, 1000000000, d.withoutto);
    page({{"From", minirandom}, {"To", maxirandom}});
    Edit1 = Edit(this, "Edit1", "0.5");
    page({{"Prob. p", Edit1}});
    Editkansp = Edit(this, "Editkansp", "0.5");
    SpinEditn = Spin(this, "SpinEditn", 1, 100000, d.binomialn);
    page({{"Prob. p", Editkansp}, {"Count n", SpinEditn}});
    Edit4 = Edit(this, "Edit4", "0");
    Edit6 = Edit(this, "Edit6", "1");
    page({{"Mean", Edit4}, {"s", Edit6}});
    RVSpinEditpoisson = RealSpin(this, "RVSpinEditpoisson", double(d.poissonlambda), 0);
    page({{"Lambda", RVSpinEditpoisson}});
    RVSpinEditexp = RealSpin(this, "RVSpinEditexp", double(d.exponentialmean), 0);
    page({{"Mean", RVSpinEditexp}});
    LMDSpinEdit3 = Spin(this, "LMDSpinEdit3", -1000000, 1000000, d.throwfrom);
    LMDSpinEdit5 = Spin(this, "LMDSpinEdit5", -1000000, 1000000, d.throwto);
    keereen = Spin(this, "keereen", -1000000, 1000000, d.throwtarget);
    totdespinedit = Spin(this, "totdespinedit", 1, 1000000, d.throwtimes);
    page({{"From", LMDSpinEdit3}, {"To", LMDSpinEdit5}, {"Throw until the number", keereen}, {"comes up", totdespinedit},
          {"", new QLabel(QStringLiteral("times"))}});
    Memo2 = RandomNamed(new QPlainTextEdit(this), "Memo2");
    SetMemoLines(Memo2, d.listlines);
    page({{"List of numbers", Memo2}});
    LMDSpinEdit2 = Spin(this, "LMDSpinEdit2", -1000000, 1000000, d.differentfrom);
    LMDSpinEdit6 = Spin(this, "LMDSpinEdit6", -1000000, 1000000, d.differentto);
    LMDSpinEdit7 = Spin(this, "LMDSpinEdit7", 1, 1000000, d.differentcount);
    page({{"From", LMDSpinEdit2}, {"To", LMDSpinEdit6}, {"Throw until", LMDSpinEdit7},
          {"", new QLabel(QStringLiteral("different numbers"))}});
    Edit2 = Edit(this, "Edit2", "0");
    Edit3 = Edit(this, "Edit3", "1");
    Edit8 = Edit(this, "Edit8", "2");
    Edit7 = Edit(this, "Edit7", "1");
    Edit9 = Edit(this, "Edit9", "0.5");
    Edit10 = Edit(this, "Edit10", "0.5");
    // The second probability follows from the first: the handler of Edit9 fills in 1 - p.
    // ReadControls therefore reads Edit9 alone.
    Edit10->setReadOnly(true);
    page({{"Mean 1", Edit2}, {"s 1", Edit3}, {"Mean 2", Edit8}, {"s 2", Edit7}, {"Prob. 1", Edit9}, {"Prob. 2", Edit10}});
    RVSpinEdit1 = RealSpin(this, "RVSpinEdit1", double(d.popsize), 0);
    RVSpinEdit2 = RealSpin(this, "RVSpinEdit2", double(d.subgroupsize), 0);
    RVSpinEdit5 = RealSpin(this, "RVSpinEdit5", double(d.samplesize), 0);
    page({{"Population N", RVSpinEdit1}, {"Subgroup D", RVSpinEdit2}, {"Sample n", RVSpinEdit5}});
    RVSpinEdit6 = RealSpin(this, "RVSpinEdit6", double(d.trimin));
    RVSpinEdit7 = RealSpin(this, "RVSpinEdit7", double(d.trimode));
    RVSpinEdit8 = RealSpin(this, "RVSpinEdit8", double(d.trimax));
    page({{"Minimum", RVSpinEdit6}, {"Most likely", RVSpinEdit7}, {"Maximum", RVSpinEdit8}});
    left->addWidget(modelgroup);

    // Simulate.
    simulategroup = RandomNamed(new QGroupBox(QStringLiteral("Simulate"), this), "simulategroup");
    auto* sl = new QGridLayout(simulategroup);
    Label1 = new QLabel(QStringLiteral("Number at a time"), simulategroup);
    Aantalkeertrekken = Spin(simulategroup, "Aantalkeertrekken", 1, 10000, 1);
    // The lowest target is 0. Since volgendestap compares after drawing, a target of 0 still gives
    // one experiment before the run stops, the same as a target of 1.
    LMDSpinEdit4 = Spin(simulategroup, "LMDSpinEdit4", 0, 1000000000, 10000);
    sl->addWidget(Label1, 0, 0);
    sl->addWidget(Aantalkeertrekken, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("Number of times"), simulategroup), 1, 0);
    sl->addWidget(LMDSpinEdit4, 1, 1);
    auto* runrow = new QHBoxLayout;
    Startbutton = RandomTool(simulategroup, "Startbutton", "Start", "Begin");
    onderbrbutton = RandomTool(simulategroup, "onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = RandomTool(simulategroup, "doorgaanbutton", "Next", "Continue");
    SpeedButton0 = RandomTool(simulategroup, "SpeedButton0", "Step", "Step");
    SpeedButton1 = RandomTool(simulategroup, "SpeedButton1", "Normal", "Normal");
    SpeedButton2 = RandomTool(simulategroup, "SpeedButton2", "Fast", "Fast");
    stopbutton = RandomTool(simulategroup, "stopbutton", "Stop", "Stop");
    for (QToolButton* b : {Startbutton, onderbrbutton, doorgaanbutton, SpeedButton0, SpeedButton1, SpeedButton2, stopbutton})
        runrow->addWidget(b);
    sl->addLayout(runrow, 2, 0, 1, 2);
    Button3 = Push(simulategroup, "Button3", "1000 X");
    sl->addWidget(Button3, 3, 0);
    left->addWidget(simulategroup);

    // View.
    auto* viewgroup = new QGroupBox(QStringLiteral("View"), this);
    auto* vl = new QGridLayout(viewgroup);
    CheckBoxTable = RandomNamed(new QCheckBox(QStringLiteral("Table"), viewgroup), "CheckBoxTable");
    CheckBoxGraph = RandomNamed(new QCheckBox(QStringLiteral("Graph"), viewgroup), "CheckBoxGraph");
    CheckBoxTable->setChecked(true);
    CheckBoxGraph->setChecked(true);
    CheckBoxSum = RandomNamed(new QCheckBox(QStringLiteral("Sum"), viewgroup), "CheckBoxSum");
    CheckBoxMean = RandomNamed(new QCheckBox(QStringLiteral("Mean"), viewgroup), "CheckBoxMean");
    CheckBoxSpread = RandomNamed(new QCheckBox(QStringLiteral("Spread"), viewgroup), "CheckBoxSpread");
    ComboBox3 = RandomNamed(new QComboBox(viewgroup), "ComboBox3");
    CheckBox3 = RandomNamed(new QCheckBox(QStringLiteral("Normal approximation"), viewgroup), "CheckBox3");
    LabelClassCount = new QLabel(QStringLiteral("Class count"), viewgroup);
    SpinEdit1 = Spin(viewgroup, "SpinEdit1", 1, 100, 1);
    // The lowest value, 1, is shown as a blank and stands for an automatic class count.
    // ReadControls and DrawResults turn a value below 2 into an empty string, and LabelAuto
    // appears next to the box.
    SpinEdit1->setSpecialValueText(QStringLiteral(" "));
    LabelAuto = new QLabel(QStringLiteral("Auto"), viewgroup);
    vl->addWidget(CheckBoxTable, 0, 0);
    vl->addWidget(CheckBoxGraph, 0, 1);
    vl->addWidget(CheckBoxSum, 1, 0);
    vl->addWidget(CheckBoxMean, 1, 1);
    vl->addWidget(CheckBoxSpread, 1, 2);
    vl->addWidget(ComboBox3, 2, 0, 1, 2);
    vl->addWidget(CheckBox3, 2, 2);
    vl->addWidget(LabelClassCount, 3, 0);
    vl->addWidget(SpinEdit1, 3, 1);
    vl->addWidget(LabelAuto, 3, 2);
    left->addWidget(viewgroup);

    // Analysis.
    auto* analysis = new QGroupBox(QStringLiteral("Analysis"), this);
    auto* al = new QGridLayout(analysis);
    BarChartButton = Push(analysis, "BarChartButton", "Bar chart");
    FrequencyButton = Push(analysis, "FrequencyButton", "Frequency-table");
    DescriptiveButton = Push(analysis, "DescriptiveButton", "Descriptive statistics");
    DotplotButton = Push(analysis, "DotplotButton", "Dotplot");
    AnalyzeButton = Push(analysis, "AnalyzeButton", "> Analyze results");
    NormalityButton = Push(analysis, "NormalityButton", "Evaluate normality");
    int k = 0;
    // Fills two columns row by row: the fifth button has k = 4 and lands in row 2, column 0.
    for (QPushButton* b : {BarChartButton, FrequencyButton, DescriptiveButton, DotplotButton, AnalyzeButton, NormalityButton}) {
        al->addWidget(b, k / 2, k % 2);
        ++k;
    }
    left->addWidget(analysis);

    // Extra formulas.
    auto* formulas = new QGroupBox(QStringLiteral("Extra Formulas"), this);
    auto* fl = new QVBoxLayout(formulas);
    auto* frow = new QHBoxLayout;
    EmptyFormulasButton = RandomTool(formulas, "EmptyFormulasButton", "Empty list of formulas");
    PrintButton = RandomTool(formulas, "PrintButton", "Print");
    BitBtn1 = RandomTool(formulas, "BitBtn1", "Examples");
    CheckFormulasButton = RandomTool(formulas, "CheckFormulasButton", "Check formulas");
    for (QToolButton* b : {EmptyFormulasButton, PrintButton, BitBtn1, CheckFormulasButton}) frow->addWidget(b);
    fl->addLayout(frow);
    Memo1 = RandomNamed(new QPlainTextEdit(formulas), "Memo1");
    fl->addWidget(Memo1);
    left->addWidget(formulas, 1);

    // Results and preview.
    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    previewpanel = RandomNamed(new QWidget(this), "previewpanel");
    auto* pl = new QVBoxLayout(previewpanel);
    previewcaption = RandomNamed(new QLabel(previewpanel), "previewcaption");
    PaintBox2 = new tdevicebox(previewpanel, "PaintBox2", previewpicture_);
    PaintBox2->setMinimumSize(300, 150);
    pl->addWidget(previewcaption);
    pl->addWidget(PaintBox2, 1);
    previewpanel->hide();
    right->addWidget(previewpanel);
    auto* split = RandomNamed(new QSplitter(Qt::Horizontal, this), "Splitter1");
    DrawGrid1 = RandomNamed(new QTableView(split), "DrawGrid1");
    common::CopySelectedCells(*DrawGrid1);
    model_ = new trandomtablemodel(*this);
    // A QTableView does not own its model, so the window is made the parent to have it deleted.
    model_->setParent(this);
    DrawGrid1->setModel(model_);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(DrawGrid1->fontMetrics().height() + 6);
    DrawGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PaintBox1 = new tdevicebox(split, "PaintBox1", graphpicture_);
    // Lies on top of the graph as its child and steps through the same variables as ComboBox3. The
    // range stays 0 to 0 and the box hidden until PlaceUpDown knows how many variables there are.
    UpDown1 = Spin(PaintBox1, "UpDown1", 0, 0, 0);
    UpDown1->hide();
    split->addWidget(DrawGrid1);
    split->addWidget(PaintBox1);
    split->setStretchFactor(1, 2);
    right->addWidget(split, 1);

    // Profile switches.
    LabelClassCount->setVisible(profile.selbol_toeval_aantalintervallen);
    SpinEdit1->setVisible(profile.selbol_toeval_aantalintervallen);
    LabelAuto->setVisible(profile.selbol_toeval_aantalintervallen);
    NormalityButton->setVisible(profile.selbol_toeval_normaal);
    CheckBox3->setVisible(profile.selbol_toeval_normaal);
    // Hiding the box is not enough: DrawResults and ReadControls look at whether it is checked,
    // not at whether it can be seen.
    if (!profile.selbol_toeval_normaal) CheckBox3->setChecked(false);

    // Wiring.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ModelChanged(); });
    connect(Aantalkeertrekken, &QSpinBox::valueChanged, this, [this] { OptionVisibility(); });
    // The target box stays open during a run, and volgendestap reads targetcount_ after its step,
    // so a new target counts from the next step on.
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this](int v) { targetcount_ = v; });
    for (QCheckBox* b : {CheckBoxSum, CheckBoxMean, CheckBoxSpread})
        connect(b, &QCheckBox::toggled, this, [this] {
            // With results the number of columns depends on which summaries are checked and is
            // counted again here. Without results RefreshTable works it out from the number drawn
            // at a time.
            if (run_.data) columns_ = run_.CountOutputColumns(CheckBoxSum->isChecked(), CheckBoxMean->isChecked(),
                                                                 CheckBoxSpread->isChecked());
            RefreshTable();
        });
    connect(CheckBoxTable, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) graph_.histogramclasses.reset();
        ShowPanes();
    });
    connect(CheckBoxGraph, &QCheckBox::toggled, this, [this] { ShowPanes(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { DrawResults(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        LabelAuto->setVisible(v < 2 && SpinEdit1->isVisibleTo(this));
        DrawResults();
    });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The kept classes belong to the variable shown before, so they go before the new one is
        // drawn.
        graph_.histogramclasses.reset();
        // ComboBox3 and UpDown1 set each other; this ends because setting a value that is already
        // there gives no signal. The test on the maximum prevents clamping: with a maximum of 2,
        // index 5 would become 2 and be sent back to ComboBox3 as a different choice.
        if (i >= 0 && UpDown1->maximum() >= i) UpDown1->setValue(i);
        DrawResults();
    });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        if (v < ComboBox3->count()) ComboBox3->setCurrentIndex(v);
    });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(CheckFormulasButton, &QToolButton::clicked, this, [this] { CheckFormulasClick(); });
    connect(EmptyFormulasButton, &QToolButton::clicked, this, [this] { Memo1->clear(); });
    connect(PrintButton, &QToolButton::clicked, this, [this] { PrintClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(ExcelButton, &QToolButton::clicked, this, [this] { ExcelClick(); });
    connect(LoadButton, &QToolButton::clicked, this, [this] {
        widgets::tfiledialog dialog(widgets::tfiledialog::Open, "SIM");
        dialog.SetFilterText("*.SIM|*.SIM");
        if (dialog.Execute(this)) LoadSimulation(dialog.FileName);
    });
    connect(SaveButton, &QToolButton::clicked, this, [this] {
        widgets::tfiledialog dialog(widgets::tfiledialog::Save, "SIM");
        dialog.SetFilterText("*.SIM|*.SIM");
        if (dialog.Execute(this)) SaveSimulation(dialog.FileName);
    });
    connect(OutputButton, &QToolButton::clicked, this, [this] {
        if (CheckBoxGraph->isChecked())
            ShowBitmapOutput(graphpicture_, this);
        else
            QApplication::beep();
    });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(HelpButton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(RandomNumbersHelpTopic);
        DrawGrid1->setFocus();
    });
    connect(CloseButton, &QToolButton::clicked, this, [this] { close(); });
    connect(BarChartButton, &QPushButton::clicked, this, [this] { BarChartClick(); });
    connect(FrequencyButton, &QPushButton::clicked, this, [this] { FrequencyClick(); });
    connect(DescriptiveButton, &QPushButton::clicked, this, [this] { DescriptiveClick(); });
    connect(DotplotButton, &QPushButton::clicked, this, [this] { DotplotClick(); });
    connect(AnalyzeButton, &QPushButton::clicked, this, [this] { AnalyzeClick(); });
    connect(NormalityButton, &QPushButton::clicked, this, [this] { NormalityClick(); });
    // Remembers the column last pressed, in the heading or in a cell, for the sort command.
    connect(DrawGrid1->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) { sortcolumn_ = c; });
    connect(DrawGrid1, &QTableView::pressed, this, [this](const QModelIndex& i) { sortcolumn_ = i.column(); });
    connect(DrawGrid1, &QTableView::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = DrawGrid1->indexAt(p);
        // A right click outside the cells keeps the remembered column, so the menu then still
        // offers to sort that one.
        if (i.isValid()) sortcolumn_ = i.column();
        const tvariabele* v = run_.ColumnVariable(sortcolumn_);
        QMenu menu(this);
        QAction* sort = menu.addAction(v ? RandomQ("Sort " + v->name) : QStringLiteral("Sort"));
        sort->setEnabled(v != nullptr && !running_);
        // A menu that is dismissed returns null, which differs from sort, so nothing is sorted.
        if (menu.exec(DrawGrid1->viewport()->mapToGlobal(p)) == sort) SortBy(sortcolumn_);
    });
    // The parameter controls redraw the preview.
    for (QDoubleSpinBox* s : {RVSpinEditvan, RVSpinEdittot, RVSpinEditpoisson, RVSpinEditexp, RVSpinEdit1, RVSpinEdit2,
                              RVSpinEdit5, RVSpinEdit6, RVSpinEdit7, RVSpinEdit8})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { tekenuniform(); });
    for (QSpinBox* s : {vangeheel, totgeheel, minirandom, maxirandom, SpinEditn, LMDSpinEdit3, LMDSpinEdit5, keereen,
                        totdespinedit, LMDSpinEdit2, LMDSpinEdit6, LMDSpinEdit7})
        connect(s, &QSpinBox::valueChanged, this, [this] { tekenuniform(); });
    for (QLineEdit* e : {Edit1, Editkansp, Edit2, Edit3, Edit8, Edit7})
        connect(e, &QLineEdit::textChanged, this, [this] { tekenuniform(); });
    // Kept apart from the other edits because it also updates Edit10: a first probability of 0.3
    // gives 0.7 there. Text that is not a number leaves the old value in Edit10, while the preview
    // is still asked to redraw.
    connect(Edit9, &QLineEdit::textChanged, this, [this] {
        extended p;
        std::string error;
        if (TextToReal(Text(Edit9), p, error)) Edit10->setText(RandomQ(FormatReal(-1, 1 - p)));
        tekenuniform();
    });
    connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { tekenuniform(); });
    // Hovering shows or hides the preview.
    // The first edit of every page shows it, so that each model's preview can be reached.
    previewshowers_ = {RVSpinEditvan, vangeheel, minirandom, Edit1, Editkansp, Edit4, RVSpinEditpoisson,
                       RVSpinEditexp, LMDSpinEdit3, LMDSpinEdit2, Edit2, RVSpinEdit1, RVSpinEdit6};
    for (QObject* w : previewshowers_) w->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{RVSpinEdittot, keereen, Memo1, modelgroup, simulategroup, Memo2})
        w->installEventFilter(this);
    // Both pictures are made at the size of their box, so a new size means a new drawing and not
    // just a repaint. DrawResults also puts UpDown1 back in its corner.
    PaintBox1->OnResize = [this] { DrawResults(); };
    PaintBox2->OnResize = [this] { tekenuniform(); };

    common::trunactions actions;
    // The check runs before anything of the previous run is dropped: OnStart is where the old
    // results go. A refused start thus keeps them, and the user has read the reason before false
    // is returned.
    actions.canstart = [this] {
        std::string reason;
        if (startcheck(reason)) return true;
        common::ShowMessageBox("Not correct formulas and numbers" + reasonbreak_ + reason, "", common::mtInformation,
                               common::mbOK);
        return false;
    };
    actions.onstart = [this] { OnStart(); };
    actions.onstop = [this] { OnStop(); };
    actions.step = [this](bool draw) { volgendestap(draw); };
    // A clock passed to the constructor goes first. Otherwise the waiting one is taken and emptied
    // in the same step.
    if (!clock) clock = std::exchange(RandomNextClock, {});
    bar_ = std::make_unique<common::SimulationRunBar>(
        this, common::ChanceRunProfile(), std::move(actions),
        common::trunbuttons{Startbutton, stopbutton, onderbrbutton, doorgaanbutton, {SpeedButton0, SpeedButton1, SpeedButton2}},
        std::move(clock));

    ComboBox1->setCurrentIndex(ModelIntegers);
    // Selecting the model gives a signal if the index really changes. The direct call makes sure
    // that the page and the options fit the model in either case.
    ModelChanged();
    if (CurrentSimulationSetup) setform();
    resize(1200, 860);
}

Ttoevalform::~Ttoevalform() = default;

common::SimulationRunControl& Ttoevalform::Control() { return bar_->control(); }

// Has to run after construction and before the window is shown. It makes the empty none_ current,
// so no analysis can pick up the data set of another window, and it brings the table, buttons and
// target to their state without results.
void Ttoevalform::prepareform() {
    prepareeditorbuttons(editorbutton);
    // The data set before this window's comes back when it closes; none is current meanwhile.
    guard_ = std::make_unique<tcurrentdataset>(none_);
    run_.newdataset.reset();
    SpinEdit1->setValue(1);
    Button3->setVisible(ActiveProfile().selbol_sampling1000);
    if (targetonopen_) {
        LMDSpinEdit4->setValue(10000);
        // Set next to the box because an unchanged box value gives no signal. setform runs after
        // this, so a stored set-up has the last word on the target.
        targetcount_ = 10000;
    }
    setform();
    RefreshTable();
    AnalysisEnabled(false);
}

// Takes a snapshot of the parameters of the models on all pages, not just of the chosen one, so a
// saved set-up also keeps what was typed for the others. The start check, the preview and getform
// share it.
trandomform Ttoevalform::ReadControls() const {
    trandomform f;
    trandominput& in = f.input;
    in.model = ComboBox1->currentIndex();
    in.atatime = Aantalkeertrekken->value();
    // Derived from the model and not from the visibility of the box. In these two models the
    // stopping rule decides how many numbers an experiment takes. atatime still carries the value
    // of the hidden box, so a reader has to test both fields, as setform does. ModelChanged
    // applies the same rule to the controls.
    in.atatimeshown = in.model != ModelThrowUntil && in.model != ModelStopUntilDifferent;
    in.uniformfrom = RVSpinEditvan->value();
    in.uniformto = RVSpinEdittot->value();
    in.intfrom = vangeheel->value();
    in.intto = totgeheel->value();
    in.withoutfrom = minirandom->value();
    in.withoutto = maxirandom->value();
    in.bernoullip = Text(Edit1);
    in.binomialp = Text(Editkansp);
    in.binomialn = SpinEditn->value();
    in.normalmean = Text(Edit4);
    in.normalsd = Text(Edit6);
    in.poissonlambda = RVSpinEditpoisson->value();
    in.exponentialmean = RVSpinEditexp->value();
    in.throwfrom = LMDSpinEdit3->value();
    in.throwto = LMDSpinEdit5->value();
    in.throwtarget = keereen->value();
    in.throwtimes = totdespinedit->value();
    in.listlines = MemoLines(Memo2);
    in.differentfrom = LMDSpinEdit2->value();
    in.differentto = LMDSpinEdit6->value();
    in.differentcount = LMDSpinEdit7->value();
    in.shotmean1 = Text(Edit2);
    in.shotsd1 = Text(Edit3);
    in.shotmean2 = Text(Edit8);
    in.shotsd2 = Text(Edit7);
    in.shotprob = Text(Edit9);
    in.popsize = RVSpinEdit1->value();
    in.subgroupsize = RVSpinEdit2->value();
    in.samplesize = RVSpinEdit5->value();
    in.trimin = RVSpinEdit6->value();
    in.trimode = RVSpinEdit7->value();
    in.trimax = RVSpinEdit8->value();
    f.formulas = MemoLines(Memo1);
    f.targetcount = LMDSpinEdit4->value();
    f.table = CheckBoxTable->isChecked();
    f.graph = CheckBoxGraph->isChecked();
    f.sum = CheckBoxSum->isChecked();
    f.mean = CheckBoxMean->isChecked();
    f.spread = CheckBoxSpread->isChecked();
    f.normalapproximation = CheckBox3->isChecked();
    // Examples: 1, the blank, becomes an empty string and 8 becomes "8". WriteControls does the
    // reverse.
    f.classcount = SpinEdit1->value() < 2 ? std::string() : std::to_string(SpinEdit1->value());
    // Nothing shown yet: V1, where the set-up's list puts it.
    f.statistic = ComboBox3->currentIndex() >= 0 ? ComboBox3->currentIndex()
                  : f.input.atatime > 1 && f.input.atatimeshown ? 3
                                                                 : 0;
    return f;
}

// Sets the controls in the order of the fields; a value that changes fires its handler.
// f.statistic is left out, because the variable list has to be rebuilt first, which setform does
// after this call.
void Ttoevalform::WriteControls(const trandomform& f) {
    const trandominput& in = f.input;
    ComboBox1->setCurrentIndex(in.model);
    Aantalkeertrekken->setValue(in.atatime);
    RVSpinEditvan->setValue(double(in.uniformfrom));
    RVSpinEdittot->setValue(double(in.uniformto));
    vangeheel->setValue(in.intfrom);
    totgeheel->setValue(in.intto);
    minirandom->setValue(in.withoutfrom);
    maxirandom->setValue(in.withoutto);
    Edit1->setText(RandomQ(in.bernoullip));
    Editkansp->setText(RandomQ(in.binomialp));
    SpinEditn->setValue(in.binomialn);
    Edit4->setText(RandomQ(in.normalmean));
    Edit6->setText(RandomQ(in.normalsd));
    RVSpinEditpoisson->setValue(double(in.poissonlambda));
    RVSpinEditexp->setValue(double(in.exponentialmean));
    LMDSpinEdit3->setValue(in.throwfrom);
    LMDSpinEdit5->setValue(in.throwto);
    keereen->setValue(in.throwtarget);
    totdespinedit->setValue(in.throwtimes);
    SetMemoLines(Memo2, in.listlines);
    LMDSpinEdit2->setValue(in.differentfrom);
    LMDSpinEdit6->setValue(in.differentto);
    LMDSpinEdit7->setValue(in.differentcount);
    Edit2->setText(RandomQ(in.shotmean1));
    Edit3->setText(RandomQ(in.shotsd1));
    Edit8->setText(RandomQ(in.shotmean2));
    Edit7->setText(RandomQ(in.shotsd2));
    Edit9->setText(RandomQ(in.shotprob));
    RVSpinEdit1->setValue(double(in.popsize));
    RVSpinEdit2->setValue(double(in.subgroupsize));
    RVSpinEdit5->setValue(double(in.samplesize));
    RVSpinEdit6->setValue(double(in.trimin));
    RVSpinEdit7->setValue(double(in.trimode));
    RVSpinEdit8->setValue(double(in.trimax));
    SetMemoLines(Memo1, f.formulas);
    LMDSpinEdit4->setValue(f.targetcount);
    // Assigned directly because the box gives no signal when it already holds this number, while
    // targetcount_ may still differ.
    targetcount_ = f.targetcount;
    CheckBoxTable->setChecked(f.table);
    CheckBoxGraph->setChecked(f.graph);
    CheckBoxSum->setChecked(f.sum);
    CheckBoxMean->setChecked(f.mean);
    CheckBoxSpread->setChecked(f.spread);
    // With a profile that has no normal approximation the box stays as the constructor left it,
    // unchecked, even if the set-up asks for it.
    if (CheckBox3->isVisibleTo(this) || ActiveProfile().selbol_toeval_normaal) CheckBox3->setChecked(f.normalapproximation);
    // An empty text gives 1, the automatic count. Text that is not a number gives 0 from atoi,
    // which the box raises to its minimum of 1.
    SpinEdit1->setValue(f.classcount.empty() ? 1 : std::atoi(f.classcount.c_str()));
}

// Without a stored set-up just targetcount_ is brought in line with its box. Otherwise the present
// controls are read first, the set-up is laid over them and the result is written back, so a field
// that the set-up leaves alone keeps its value.
void Ttoevalform::setform() {
    if (!CurrentSimulationSetup) {
        targetcount_ = LMDSpinEdit4->value();
        return;
    }
    trandomform f = ReadControls();
    stats::setform(*CurrentSimulationSetup, f, ActiveProfile().selbol_toeval_normaal);
    WriteControls(f);
    // The shown-variable list as a set-up leaves it: the summaries when more than one number is
    // drawn at a time, then V1; the variable shown when it was saved is shown again (V1 when the
    // set-up names none of these).
    ComboBox3->blockSignals(true);
    // Signals are blocked here because clearing and filling would run the index handler, which
    // drops the histogram classes and redraws from a half-filled list.
    ComboBox3->clear();
    if (f.input.atatime > 1 && f.input.atatimeshown)
        for (const char* n : {"Sum", "Mean", "Spread"}) ComboBox3->addItem(QString::fromLatin1(n));
    ComboBox3->addItem(QStringLiteral("V1"));
    ComboBox3->setCurrentIndex(f.statistic >= 0 && f.statistic < ComboBox3->count() ? f.statistic
                                                                                       : ComboBox3->count() - 1);
    ComboBox3->blockSignals(false);
    ShowPanes();
    OptionVisibility();
}

// Replaces the stored set-up with one made from the controls as they are now; SaveSimulation uses
// it directly afterwards.
void Ttoevalform::getform() { CurrentSimulationSetup = stats::getform(ReadControls()); }

// Lets run_ check the input and the formulas, and lists the variables of the data set that results
// from it. On failure reason holds the explanation and the variable list stays empty. It starts
// nothing: OnStart turns the checked set into the results.
bool Ttoevalform::startcheck(std::string& reason) {
    const trandomform f = ReadControls();
    const bool ok = run_.startcheck(f.input, f.formulas, reason);
    ComboBox3->blockSignals(true);
    ComboBox3->clear();
    if (ok)
        for (const std::string& n : run_.ShownVariables(run_.newdataset.get())) ComboBox3->addItem(RandomQ(n));
    ComboBox3->blockSignals(false);
    return ok;
}

// Rebuilds the list from the results, or from the checked set when there are none. The choice is
// restored by name since positions shift: V1 can be at 3 behind the summaries and at 0 without
// them. If the name is gone the first variable is taken, and an empty list gives -1.
void Ttoevalform::vulcombobox() {
    const QString previous = ComboBox3->currentText();
    const tsetup* ds = run_.data ? run_.data : run_.newdataset.get();
    ComboBox3->blockSignals(true);
    ComboBox3->clear();
    for (const std::string& n : run_.ShownVariables(ds)) ComboBox3->addItem(RandomQ(n));
    const int i = ComboBox3->findText(previous);
    ComboBox3->setCurrentIndex(i >= 0 ? i : (ComboBox3->count() > 0 ? 0 : -1));
    ComboBox3->blockSignals(false);
}

void Ttoevalform::ModelChanged() {
    const int model = ComboBox1->currentIndex();
    // No model is selected when the index is -1, and there is then no page to show.
    if (model < 0) return;
    PageControl1->setCurrentIndex(RandomModelPage(model));
    // The preview still shows the previous model. It comes back when the mouse enters one of the
    // edits in previewshowers_.
    previewpanel->hide();
    const bool atatime = model != ModelThrowUntil && model != ModelStopUntilDifferent;
    Label1->setVisible(atatime);
    Aantalkeertrekken->setVisible(atatime);
    // Comes after the visibility of Aantalkeertrekken has been set, because that is what
    // OptionVisibility looks at.
    OptionVisibility();
}

// Sum, mean and spread are offered when an experiment has more than one number and the profile
// allows them. A box that is hidden keeps its check mark.
void Ttoevalform::OptionVisibility() {
    const tinstelobject& p = ActiveProfile();
    // isVisibleTo asks whether the box would show if the window did. isVisible would be false as
    // long as the window is not yet on screen, as during construction.
    const bool many = Aantalkeertrekken->value() > 1 && Aantalkeertrekken->isVisibleTo(this);
    CheckBoxSum->setVisible(many && p.selbol_toeval_som);
    CheckBoxMean->setVisible(many && p.selbol_toeval_gemiddelde);
    CheckBoxSpread->setVisible(many && p.selbol_toeval_spreiding);
}

void Ttoevalform::ShowPanes() {
    DrawGrid1->setVisible(CheckBoxTable->isChecked());
    PaintBox1->setVisible(CheckBoxGraph->isChecked());
}

// Called when a run begins, after the start check has succeeded. It swaps the results, rebuilds
// the variable list and the columns from them, and locks the inputs that must not change between
// two steps.
void Ttoevalform::OnStart() {
    // The previous results go; the checked data set becomes the current one.
    guard_.reset();
    // Begin must come after the release of guard_, which still refers to the old results, and
    // before the new guard, which refers to the new ones.
    run_.Begin();
    guard_ = std::make_unique<tcurrentdataset>(run_.results);
    vulcombobox();
    columns_ = run_.CountOutputColumns(CheckBoxSum->isChecked(), CheckBoxMean->isChecked(), CheckBoxSpread->isChecked());
    rows_ = 200;
    running_ = true;
    graph_.histogramclasses.reset();
    LockInputs(true);
    // Comes after LockInputs, which switches this button off as long as there are no cases.
    ExcelButton->setEnabled(true);
    RefreshTable();
    // The thrown numbers get what the other columns leave of the table.
    const bool throws = run_.throwscolumn;
    // Example: three columns with a default width of 100 in a table 600 wide. The others take 200,
    // less than 520, so the last gets 600 - 200 - 25 = 375. The 25 is kept free, and the limit of
    // 80 means the last column is made wider than 55 or left alone.
    int others = 0;
    for (int c = 0; c + 1 < columns_; ++c) others += DrawGrid1->horizontalHeader()->defaultSectionSize();
    if (throws && others < DrawGrid1->width() - 80)
        DrawGrid1->setColumnWidth(columns_ - 1, DrawGrid1->width() - others - 25);
    PlaceUpDown();
}

// Keeps UpDown1 in the lower right corner of the graph, 10 pixels from both edges: in a box of 400
// by 300 a control of 50 by 24 goes to (340, 266). With fewer than two variables there is nothing
// to step through and it is hidden.
void Ttoevalform::PlaceUpDown() {
    if (ComboBox3->count() < 2) {
        UpDown1->hide();
        return;
    }
    UpDown1->setRange(0, ComboBox3->count() - 1);
    // The range is set first, otherwise the value would be clamped to the old one.
    if (!updownkeepsposition_) UpDown1->setValue(std::max(0, ComboBox3->currentIndex()));
    UpDown1->adjustSize();
    UpDown1->move(PaintBox1->width() - UpDown1->width() - 10, PaintBox1->height() - UpDown1->height() - 10);
    UpDown1->show();
}

// Switches the listed controls off during a run and on again after it. Controls that are not
// listed stay usable, among them LMDSpinEdit4, whose target counts at once, and minirandom, which
// volgendestap reads at its next step.
void Ttoevalform::LockInputs(bool running) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             Startbutton, CheckFormulasButton, LoadButton, Aantalkeertrekken, ComboBox1, Memo1, Memo2, BarChartButton,
             FrequencyButton, DescriptiveButton, DotplotButton, AnalyzeButton, NormalityButton, RVSpinEditvan,
             RVSpinEdittot, vangeheel, totgeheel, Edit4, Edit6, Editkansp, SpinEditn, RVSpinEditexp, LMDSpinEdit3,
             LMDSpinEdit5, totdespinedit, RVSpinEdit1, RVSpinEdit2, RVSpinEdit5, RVSpinEdit6, RVSpinEdit7, RVSpinEdit8})
        w->setEnabled(!running);
    // The loop has just enabled the button, so the limit has to come after it: 2000 experiments
    // still allow a dot plot, 2001 do not.
    if (!running) DotplotButton->setEnabled(run_.experimentcount <= 2000);
    // Goes last because AnalysisEnabled takes buttons away and must overrule what was enabled
    // above.
    AnalysisEnabled(run_.data != nullptr && run_.data->cases->Count() > 0);
}

// Works one way for the six analysis buttons: it switches them off without results and does not
// switch them on, so that a lock during a run stays in force. The Excel button follows the
// argument both ways.
void Ttoevalform::AnalysisEnabled(bool results) {
    // The commands that need results are off without them.
    for (QWidget* w : std::initializer_list<QWidget*>{BarChartButton, FrequencyButton, DescriptiveButton, DotplotButton,
                                                      AnalyzeButton, NormalityButton})
        if (!results) w->setEnabled(false);
    ExcelButton->setEnabled(results);
}

// running_ is cleared first, which allows sorting again and lets the preview write its model to
// run_. The refresh also brings in experiments that were drawn without showing them.
void Ttoevalform::OnStop() {
    running_ = false;
    LockInputs(false);
    bar_->Timer1().stop();
    RefreshTable();
}

// Draws one experiment. With draw false the table and graph are left alone, which makes long
// series quick; the caller then has to refresh them, as Button3Click does. The target is tested in
// both cases.
void Ttoevalform::volgendestap(bool draw) {
    if (!run_.data) return;
    // "From" of the integers without replacement stays open during a run and acts at once.
    if (run_.model.modelindex == ModelIntegersWithout) run_.model.withoutfrom = minirandom->value();
    run_.volgendestap();
    if (draw) {
        // Room is added before the grid is full. The header takes one of the rows, so with rows_
        // at 200 the 199th case raises it to 300.
        if (run_.data->cases->Count() + 1 >= rows_) rows_ += 100;
        RefreshTable();
        // The refresh has cleared the current cell. Setting it to the newest case also scrolls
        // that row into view.
        DrawGrid1->setCurrentIndex(model_->index(run_.data->cases->Count() - 1, 0));
    }
    if (ComboBox3->currentIndex() >= 0) {
        if (draw && CheckBoxGraph->isChecked()) DrawResults();
        // Stops at the step that reaches the target, so 10000 gives 10000 experiments. The test on
        // running() avoids a second stop when the run has already ended.
        if (run_.experimentcount >= targetcount_ && Control().running()) Control().stopsimuleren();
    }
}

// Adds a thousand experiments, drawing the screen for the last one. In a run that is already going
// these are 999 silent steps and one shown; after a fresh start the loop takes 998, which counts
// the start as one of the thousand.
void Ttoevalform::Button3Click() {
    common::tbusycursor busy;
    int more = 999;
    if (!Control().running()) {
        if (!Control().startsimuleren()) return;
        more = 998;
    }
    // A step can end the run by reaching the target, so running() is tested before each one.
    for (int i = 0; i < more && Control().running(); ++i) volgendestap(false);
    // If the target was reached in the loop, the shown step at the end is skipped and the graph
    // has to be drawn here.
    if (!Control().running()) DrawResults();
    // Silent steps do not extend the table, so it catches up in one go: 999 cases with rows_ at
    // 200 give 1099.
    if (run_.data && run_.data->cases->Count() + 1 >= rows_) rows_ = run_.data->cases->Count() + 100;
    RefreshTable();
    if (run_.data) DrawGrid1->setCurrentIndex(model_->index(run_.data->cases->Count() - 1, 0));
    if (Control().running()) volgendestap(true);
}

// Tests the input without starting a run; an earlier run's results stay in run_.
void Ttoevalform::CheckFormulasClick() {
    std::string reason;
    if (startcheck(reason)) {
        vulcombobox();
        common::ShowMessageBox("Correct formulas and numbers", "", common::mtInformation, common::mbOK);
    } else {
        common::ShowMessageBox("Not correct formulas and numbers" + reasonbreak_ + reason, "", common::mtInformation,
                               common::mbOK);
    }
    // The variable list was rebuilt with its signals blocked, so the graph has not yet followed
    // the new choice.
    DrawResults();
}

void Ttoevalform::BitBtn1Click() {
    // A new window for each click. It deletes itself when closed, and examples_ refers to the one
    // opened last.
    examples_ = new Ttoonrandomform(this);
    examples_->show();
}

void Ttoevalform::inforbuttonClick() {
    // Made at the first click and used again afterwards; FormClose hides what is still showing.
    if (!hints_) hints_ = new common::thintset(this);
    auto* general = hints_->ShowAt(QStringLiteral("shintalgemeen"),
                   QStringLiteral("Random numbers are truly hazardous numbers. Sometimes they have to fulfil certain "
                                  "conditions like integer or 1 to 6."),
                   QPoint(width() / 2 - 200, 400));
    hints_->ShowPointingAt(QStringLiteral("shintverdeling"),
                           QStringLiteral("Choose the kind of number and the way the numbers should be distributed."),
                           ComboBox1);
    hints_->ShowPointingAt(QStringLiteral("shintaantal"),
                           QStringLiteral("Each experiment consists of drawing a number of random numbers."),
                           Aantalkeertrekken);
    general->SetElliptic(true);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(15);
    big.setBold(true);
    general->setFont(big);
    for (const char* name : {"shintverdeling", "shintaantal"}) {
        QFont f = hints_->Hint(QString::fromLatin1(name))->font();
        f.setPixelSize(13);
        hints_->Hint(QString::fromLatin1(name))->setFont(f);
    }
    // Closing the balloon at "Number at a time" closes the other two.
    hints_->SetLeader(QStringLiteral("shintaantal"));
}

bool Ttoevalform::LoadSimulation(const std::string& path) {
    // The file is read whole first: a refused one leaves the set-up, the results and the
    // controls as they were.
    std::unique_ptr<tsimulatie> setup = LoadSimulationSetupFile(path);
    if (!setup) return false;
    // The run has to stop before its results are dropped, since a later step would write into
    // them.
    if (Control().running()) Control().stopsimuleren();
    CurrentSimulationSetup = std::move(setup);
    // The guard goes before the results it refers to. run_.data is a plain pointer and is cleared
    // with them, because tests of run_.data throughout the window decide whether there are
    // results.
    guard_.reset();
    run_.results.reset();
    run_.data = nullptr;
    run_.newdataset.reset();
    guard_ = std::make_unique<tcurrentdataset>(none_);
    graph_.histogramclasses.reset();
    setform();
    // One column for the number of the experiment plus one for each number drawn: five at a time
    // gives 6, and a model that hides the box gives 2.
    columns_ = std::max(1, Aantalkeertrekken->isVisibleTo(this) ? Aantalkeertrekken->value() : 1) + 1;
    rows_ = 200;
    RefreshTable();
    // The picture is blanked here and not through DrawResults, because that calls PlaceUpDown,
    // which would show UpDown1 again when the new list has two or more variables.
    graphpicture_.fill(Qt::white);
    PaintBox1->update();
    UpDown1->hide();
    AnalysisEnabled(false);
    return true;
}

// Takes over the controls first, so what is on screen gets saved even if it was never run. The
// stored set-up keeps these values when writing fails. An io_error is reported and gives false;
// other exceptions go on to the caller.
bool Ttoevalform::SaveSimulation(const std::string& path) {
    getform();
    try {
        SaveSimulationSetup(*CurrentSimulationSetup, path);
    } catch (const stream::io_error&) {
        common::ShowMessageBox("Saving failed " + path, "", common::mtError, common::mbOK);
        return false;
    }
    return true;
}

void Ttoevalform::SortBy(int column) {
    const tvariabele* v = run_.ColumnVariable(column);
    // Sorting is refused during a run because the steps are still adding cases to this data set. A
    // column without a variable has nothing to sort by.
    if (!v || !run_.data || running_) return;
    SortCases(*run_.data, *v, true);
    RefreshTable();
}

std::string Ttoevalform::CellText(int row, int column) const {
    // While AnalyzeClick has its data table open this window shows empty cells; the headings go
    // through here too and are blank as well.
    if (tablehidden_) return {};
    bool left;
    return run_.CellText(row, column, columns_, left);
}

// With results the columns were counted when the run began or a summary was switched, and just the
// view is renewed. Without them they are worked out here.
void Ttoevalform::RefreshTable() {
    if (!run_.data) {
        // Without results: "No." and the numbers drawn at a time.
        const bool atatime = Aantalkeertrekken->isVisibleTo(this) || !isVisible();
        // Three numbers at a time give 4 columns. Before the window is on screen the value of the
        // box is used whatever the model is.
        columns_ = (atatime ? Aantalkeertrekken->value() : 1) + 1;
    }
    model_->Reset();
}

void Ttoevalform::DrawResults() {
    graph_.classcount = SpinEdit1->value() < 2 ? std::string() : std::to_string(SpinEdit1->value());
    graph_.normalapproximation = CheckBox3->isChecked();
    // A pane that is folded away can have a size of zero, and a QImage of that size is null and
    // cannot be painted on.
    const QSize size = PaintBox1->size().expandedTo(QSize(10, 20));
    // The picture is made anew when its size differs; otherwise the same one is wiped and used
    // again.
    if (graphpicture_.size() != size) graphpicture_ = QImage(size, QImage::Format_RGB32);
    graphpicture_.fill(Qt::white);
    if (run_.data) stats::DrawResults(graphpicture_, run_, ComboBox3->currentIndex() +
                                                                   (run_.summaries ? 0 : 0), graph_);
    PlaceUpDown();
    PaintBox1->update();
}

void Ttoevalform::ShowPreview(bool on) {
    if (!distributionpreview_) on = false;
    // The panel must be visible before the drawing, since tekenuniform returns at once when it is
    // hidden.
    previewpanel->setVisible(on);
    if (on) tekenuniform();
}

// Redraws the preview from the controls as they stand. The return for a hidden panel lets the
// parameter controls call this at each change without cost.
void Ttoevalform::tekenuniform() {
    if (!previewpanel->isVisible()) return;
    previewcaption->setText(ComboBox1->currentText());
    const QSize size = PaintBox2->size().expandedTo(QSize(10, 10));
    if (previewpicture_.size() != size) previewpicture_ = QImage(size, QImage::Format_RGB32);
    // The run draws with its own parameter state: the preview checks a copy.
    trandommodel model = run_.model;
    preview_ = stats::tekenuniform(previewpicture_, model, ReadControls().input);
    // During a run the next step still draws with run_.model, so changed controls must not reach
    // it. Outside a run the model that was just checked is kept.
    if (!running_) run_.model = model;
    PaintBox2->update();
}

// Reacts when the mouse enters a watched control. The edits in previewshowers_ open the preview,
// RVSpinEdittot and keereen redraw it if it is open, and the other watched ones close it. The
// event goes on to the base class, so the control itself still receives it.
bool Ttoevalform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (std::find(previewshowers_.begin(), previewshowers_.end(), watched) != previewshowers_.end())
            ShowPreview(true);
        else if (watched == RVSpinEdittot || watched == keereen)
            tekenuniform();
        else
            previewpanel->hide();
    }
    return common::TshoweditForm::eventFilter(watched, event);
}

// Finds the variable that an analysis button works on, or null when there are no cases or no valid
// choice. The position in ComboBox3 serves as index in the data set's variable list, so both have
// to keep the same order.
tvariabele* Ttoevalform::AnalysedVariable(tanalysis) {
    if (!run_.data || !CurrentDataSet || CurrentDataSet->cases->Count() == 0) return nullptr;
    tvarlist& vars = *CurrentDataSet->variables;
    int i = ComboBox3->currentIndex();
    if (i < 0 && ComboBox3->count() > 0) {
        ComboBox3->setCurrentIndex(0);
        i = 0;
    }
    if (i < 0 || i >= vars.Count()) return nullptr;
    // Cases may have been added since the last analysis, so the old summaries are dropped and the
    // one that is needed is computed again.
    InvalidateVariableSummaries(*CurrentDataSet);
    tvariabele& v = vars[i];
    UpdateVariableSummary(*CurrentDataSet, v);
    return &v;
}

namespace {

// The grouping of the analysis windows: the graph's histogram classes when it kept them, else
// the variable's own; a grouping without a start yet gets the bar chart's class count.
std::unique_ptr<tindeling> AnalysisGrouping(const trandomgraph& graph, tvariabele& v) {
    // A copy, so that changes to the grouping in an analysis window do not reach the graph.
    std::unique_ptr<tindeling> g = graph.histogramclasses ? tindeling::CreateCopy(*graph.histogramclasses)
                                                          : CountingGrouping(v);
    g->variable = &v;
    // A valuecount above 20 gives 10 classes, otherwise a third of it with a minimum of 2: 20
    // gives 6, 12 gives 4 and 4 gives 2. The rebuild after this puts the new count into effect.
    SetNewClassCount(*g, v.valuecount > 20 ? 10 : std::max(2, v.valuecount / 3));
    RebuildGrouping(*g);
    return g;
}

}  // namespace

// The grouping is handed over before maakuitvoer and prepareform, and the parts that make no sense
// for these results are hidden after them. verdwijneditor and showeditor belong together around
// the modal window, here and in the other analysis commands, so a return between them would leave
// the editor away.
void Ttoevalform::BarChartClick() {
    tvariabele* v = AnalysedVariable(AnalysisBarChart);
    if (!v) return;
    auto* w = new Tshowhistform;
    w->IsBarChart() = true;
    w->HelpContext = 1550;
    w->Grouping() = AnalysisGrouping(graph_, *v);
    w->GroupMode() = 0;
    w->maakuitvoer();
    w->prepareform(canvas::clWhite);
    w->Button5->hide();
    w->Button1->hide();
    w->BitBtn1->hide();
    w->Splitsen1->setVisible(false);
    w->Variabele1->setVisible(false);
    w->Checknormaal->setVisible(ActiveProfile().selbol_hist_normaal);
    w->setWindowTitle(QStringLiteral("Bar chart"));
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void Ttoevalform::FrequencyClick() {
    tvariabele* v = AnalysedVariable(AnalysisFrequency);
    if (!v) return;
    auto* w = new Tshowfrekform;
    w->exportOnly = false;
    // Same source as for the bar chart: when the graph has kept its classes, the table counts in
    // those same classes.
    w->frequencyGrouping() = AnalysisGrouping(graph_, *v);
    w->maakuitvoer();
    w->prepareform();
    w->Button4->hide();
    w->Button5->hide();
    w->Splitsen1->setVisible(false);
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void Ttoevalform::DescriptiveClick() {
    tvariabele* v = AnalysedVariable(AnalysisDescriptive);
    if (!v) return;
    auto* w = new Tbesstaform;
    // The window gets a pointer into the current data set. It is modal, so the results are not
    // replaced while it is open.
    w->chosenVariables = {v};
    w->maakuitvoer();
    w->prepareform();
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void Ttoevalform::DotplotClick() {
    tvariabele* v = AnalysedVariable(AnalysisDotplot);
    if (!v) return;
    Tdotplotform* w = PrepareResultsDotplot(*v);
    verdwijneditor();
    w->ShowModal();
    showeditor();
}

void Ttoevalform::AnalyzeClick() {
    if (!run_.data || run_.data->cases->Count() == 0) return;
    // The data table works on a copy, without the summaries that are not checked.
    std::unique_ptr<tsetup> copy = CopyDataSet(*run_.data);
    if (run_.summaries && copy) {
        auto rebuilt = tvarlist::CreateCopy(*copy->variables);
        const bool keep[3] = {CheckBoxSum->isChecked(), CheckBoxMean->isChecked(), CheckBoxSpread->isChecked()};
        // The summaries are the first three variables, and going down keeps the lower positions
        // valid. With just Mean checked, 2 is deleted and then 0, which leaves Mean in front;
        // going up, the first deletion would shift the others.
        for (int i = 2; i >= 0; --i)
            if (!keep[i]) rebuilt->Delete(i);
        // The cases are converted while copy still has its old variable list, because both the old
        // and the new layout are needed. After that the new list takes its place and is laid out.
        RebuildCases(*copy, *rebuilt);
        copy->variables = std::move(rebuilt);
        LayoutCaseRecord(*copy->variables);
    }
    {
        // Makes the copy current for the length of this block. At its end the results of the run
        // are current again, which has to happen before the table is shown once more.
        tcurrentdataset lent(copy);
        InvalidateVariableSummaries(*CurrentDataSet);
        tablehidden_ = true;
        model_->Reset();
        verdwijneditor();
        ShowDataTable("Results of the simulation");
        showeditor();
    }
    tablehidden_ = false;
    RefreshTable();
}

void Ttoevalform::NormalityClick() {
    tvariabele* v = AnalysedVariable(AnalysisNormality);
    if (!v) return;
    verdwijneditor();
    // Can give null; then no window opens, but the editor must still come back.
    Tnormaalplotform* w = StartNormalPlot();
    if (w) {
        w->preparevariabele(*v);
        // With a single variable there is no other one to choose, so that menu goes.
        if (CurrentDataSet->variables->Count() == 1) w->Variabele1->menuAction()->setVisible(false);
        w->ShowModal();
    }
    showeditor();
}

void Ttoevalform::ExcelClick() {
    if (!run_.data || !CurrentDataSet) return;
    common::tbusycursor busy;
    // The data set goes over whole, with no summaries left out as in AnalyzeClick. Nothing is
    // filled in when Excel does not start.
    if (woordForm().startexcel()) woordForm().vulsheet(*CurrentDataSet);
}

void Ttoevalform::PrintClick() {
    Tprintselform dialog(this);
    if (execdialog(dialog) != QDialog::Accepted) return;
    // Prints the formulas in Memo1, not the results, and just when the dialog has been accepted.
    dialog.Memo1->Lines = MemoLines(Memo1);
    dialog.doit(true);
}

// The order matters: the run stops while its results still exist, the guard gives back the earlier
// data set, and then the results go. The simulation names were added by the constructor and not by
// prepareform, so after closing they are gone for this window.
void Ttoevalform::FormClose() {
    if (Control().running()) Control().stopsimuleren();
    common::TshoweditForm::FormClose();
    if (hints_) hints_->HideAll();
    guard_.reset();  // the data set before this window is current again
    run_.results.reset();
    run_.data = nullptr;
    run_.newdataset.reset();
    formula::FormulaNameTable.verwijdersimulaties();
}

// Has to be called before the window is constructed; a window that already exists keeps the clock
// it has.
void SetRandomNumbersClock(common::tmsclock clock) { RandomNextClock = std::move(clock); }

}  // namespace stats

STATS_REGISTER_MODULE(stats::RandomNumbersModuleCode, [](int&) {
    // A new window at each activation. prepareform must come before ShowModal, since it sets the
    // current data set and applies the stored set-up.
    auto* w = new stats::Ttoevalform;
    w->prepareform();
    w->ShowModal();
})
