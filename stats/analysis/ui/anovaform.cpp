/*
 * Builds and runs the window for the one-way analysis of variance and the Kruskal-Wallis test on
 * the current data set. A choice in either list ends in prepareform, which runs the analysis into
 * anova_, sets the result grids' row counts, writes the labels and enables the result pages when
 * the analysis is ready. The grids store no texts: painting, column fitting, copying and output
 * all ask the geefcel functions, which read anova_ or the data set. The grouping chosen here is
 * placed in the data set itself, so the constructor notes the division in force and Restore gives
 * it back on closing. The chart is drawn anew into chart_ for each paint and each output.
 */
#include "stats/analysis/ui/anovaform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/choice/groupform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/numerics/axisscale.h"
#include "stats/output/richviewform.h"
#include "stats/output/tabel.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

// Cell texts and names are std::string throughout; this is the step to Qt's strings for showing
// them.
QString Q(const std::string& s) { return codec::ToQString(s); }

// The answers of the align functions handed to SetupGrid, which turns them into Qt's alignment
// flags.
enum { AlignLeft, AlignRight, AlignCentre };

// Stands in a text where a statistic could not be computed.
constexpr const char* Dots = "...";

// The Post Hoc grid lists the pairs of at most 100 classes: the half million pairs of 1000
// classes took seconds to list and to fit the columns to, and no one reads them. The subsets
// take every pair.
constexpr size_t MaxListedPairs = 4950;

// The graph's paint box: every paint draws the graph and copies it when drawing succeeded.
class tanovapaintbox : public QWidget {
public:
    tanovapaintbox(TANOVAform* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    // The Prepared test comes first, so a paint that arrives while no analysis is ready leaves the
    // page blank. tekenanova then sizes chart_ to this widget, which is why the picture is copied
    // to 0,0 without scaling.
    void paintEvent(QPaintEvent*) override {
        if (!form_->Prepared() || !form_->tekenanova()) return;
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, form_->ChartBitmap().Image());
    }

private:
    // Not owned: the paint box lies in the form's own widget tree and calls back into the form.
    TANOVAform* form_;
};

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

// Builds the pages, then the grids, then the connections, and calls prepareform last because that
// touches the grids, labels and pages made before it. The lists are still empty here;
// FillVariableLists fills them afterwards and runs prepareform again.
TANOVAform::TANOVAform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TANOVAform"));
    setWindowTitle(QStringLiteral("Analysis of Variance and Kruskall-Wallis"));
    resize(640, 480);
    auto* outer = new QVBoxLayout(this);

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    outer->addWidget(PageControl1, 1);
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    TabSheet3 = Named(new QWidget, "TabSheet3");
    TabSheet4 = Named(new QWidget, "TabSheet4");
    TabSheet5 = Named(new QWidget, "TabSheet5");
    PageControl1->addTab(TabSheet1, QStringLiteral("Variables"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Analysis"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Graph"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Post Hoc"));
    PageControl1->addTab(TabSheet5, QStringLiteral("Kruskall-Wallis"));

    // Variables.
    auto* v1 = new QVBoxLayout(TabSheet1);
    GroupBox6 = Named(new QGroupBox(QStringLiteral("Dependent variable"), TabSheet1), "GroupBox6");
    auto* g6 = new QVBoxLayout(GroupBox6);
    ComboBox3 = Named(new QComboBox(GroupBox6), "ComboBox3");
    g6->addWidget(ComboBox3);
    v1->addWidget(GroupBox6);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Group"), TabSheet1), "GroupBox1");
    auto* g1 = new QVBoxLayout(GroupBox1);
    ComboBox2 = Named(new QComboBox(GroupBox1), "ComboBox2");
    g1->addWidget(ComboBox2);
    DrawGrid3 = Named(new widgets::TDrawGrid(GroupBox1), "DrawGrid3");
    g1->addWidget(DrawGrid3, 1);
    v1->addWidget(GroupBox1, 1);
    LabelEmptyClass = Named(new QLabel(TabSheet1), "LabelEmptyClass");
    LabelEmptyClass->setStyleSheet(QStringLiteral("color: red"));
    LabelEmptyClass->setWordWrap(true);
    v1->addWidget(LabelEmptyClass);

    // Analysis.
    auto* v2 = new QVBoxLayout(TabSheet2);
    Label1 = Named(new QLabel(QStringLiteral("ANOVA table for variable "), TabSheet2), "Label1");
    DrawGrid1 = Named(new widgets::TDrawGrid(TabSheet2), "DrawGrid1");
    Label4 = Named(new QLabel(QStringLiteral("Levene's test voor gelijkheid van varianties"), TabSheet2), "Label4");
    Label5 = Named(new QLabel(TabSheet2), "Label5");
    DrawGrid5 = Named(new widgets::TDrawGrid(TabSheet2), "DrawGrid5");
    v2->addWidget(Label1);
    v2->addWidget(DrawGrid1, 2);
    v2->addWidget(Label4);
    v2->addWidget(Label5);
    v2->addWidget(DrawGrid5, 1);

    // Graph.
    auto* v3 = new QVBoxLayout(TabSheet3);
    v3->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = Named(new tanovapaintbox(this, TabSheet3), "PaintBox1");
    v3->addWidget(PaintBox1);

    // Post hoc.
    auto* v4 = new QVBoxLayout(TabSheet4);
    LMDSplitterPanel1 = Named(new QSplitter(Qt::Vertical, TabSheet4), "LMDSplitterPanel1");
    v4->addWidget(LMDSplitterPanel1);
    LMDSplitterPane1 = Named(new QWidget, "LMDSplitterPane1");
    auto* p1 = new QVBoxLayout(LMDSplitterPane1);
    p1->setContentsMargins(0, 0, 0, 0);
    LabelPairs = Named(new QLabel(LMDSplitterPane1), "LabelPairs");
    LabelPairs->setWordWrap(true);
    // Hidden until prepareform finds more pairs than the grid lists.
    LabelPairs->hide();
    p1->addWidget(LabelPairs);
    DrawGrid4 = Named(new widgets::TDrawGrid(LMDSplitterPane1), "DrawGrid4");
    p1->addWidget(DrawGrid4);
    LMDSplitterPane2 = Named(new QWidget, "LMDSplitterPane2");
    auto* p2 = new QVBoxLayout(LMDSplitterPane2);
    p2->setContentsMargins(0, 0, 0, 0);
    Panel2 = Named(new QWidget(LMDSplitterPane2), "Panel2");
    auto* pl = new QHBoxLayout(Panel2);
    Label6 = Named(new QLabel(QStringLiteral("Subset for alpha = .05"), Panel2), "Label6");
    pl->addWidget(Label6);
    p2->addWidget(Panel2);
    DrawGrid6 = Named(new widgets::TDrawGrid(LMDSplitterPane2), "DrawGrid6");
    p2->addWidget(DrawGrid6, 1);
    LMDSplitterPanel1->addWidget(LMDSplitterPane1);
    LMDSplitterPanel1->addWidget(LMDSplitterPane2);

    // Kruskal-Wallis.
    auto* v5 = new QVBoxLayout(TabSheet5);
    Label2 = Named(new QLabel(QStringLiteral("Kruskal-Wallis"), TabSheet5), "Label2");
    Label3 = Named(new QLabel(TabSheet5), "Label3");
    DrawGrid2 = Named(new widgets::TDrawGrid(TabSheet5), "DrawGrid2");
    v5->addWidget(Label2);
    v5->addWidget(Label3);
    v5->addWidget(DrawGrid2, 1);

    // Buttons.
    Panel1 = Named(new QWidget(this), "Panel1");
    auto* b = new QHBoxLayout(Panel1);
    b->addStretch(1);
    BitBtn4 = Button(Panel1, "BitBtn4", "Output");
    HelpBtn = Button(Panel1, "HelpBtn", "Help");
    HelpBtn->setToolTip(QStringLiteral("Help"));
    OKBtn = Button(Panel1, "OKBtn", "Close");
    b->addWidget(BitBtn4);
    b->addWidget(HelpBtn);
    b->addWidget(OKBtn);
    outer->addWidget(Panel1);

    // Grids: cell texts and their alignment.
    SetupGrid(DrawGrid3, [this](int c, int r) { return geefcel3(c, r); },
              [](int c, int r) { return r == 0 ? AlignCentre : c == 1 ? AlignLeft : AlignRight; });
    // The one grid that wraps: its titles, such as "Sum of squares", may take two lines in the
    // header row, which is made 35 pixels high below.
    SetupGrid(DrawGrid1, [this](int c, int r) { return geefcel(c, r); },
              [](int c, int) { return c == 0 ? AlignLeft : AlignRight; }, true);
    SetupGrid(DrawGrid5, [this](int c, int r) { return geefcel5(c, r); }, [](int, int) { return AlignCentre; });
    SetupGrid(DrawGrid4, [this](int c, int r) { return geefcel4(c, r); },
              [](int c, int r) { return r == 0 || c == 0 ? AlignCentre : AlignRight; });
    SetupGrid(DrawGrid6, [this](int c, int r) { return geefcel6(c, r); },
              [](int c, int r) { return r == 0 ? AlignCentre : c == 0 ? AlignLeft : AlignRight; });
    SetupGrid(DrawGrid2, [this](int c, int r) { return geefcel2(c, r); },
              [](int c, int) { return c == 0 ? AlignLeft : AlignRight; });
    // The sizes come after SetupGrid, which puts each grid back to one row. Four rows are the
    // header, between groups, within groups and total.
    DrawGrid1->SetColCount(6);
    DrawGrid1->SetRowCount(4);
    DrawGrid1->SetRowHeight(0, 35);
    DrawGrid1->SetDefaultColWidth(100);
    DrawGrid1->SetColWidth(0, 110);
    DrawGrid5->SetColCount(4);
    DrawGrid5->SetRowCount(2);
    DrawGrid5->SetDefaultColWidth(120);
    DrawGrid4->SetColCount(3);
    DrawGrid4->SetDefaultColWidth(150);
    DrawGrid2->SetColCount(3);
    DrawGrid2->SetDefaultColWidth(120);
    DrawGrid3->SetDefaultColWidth(110);
    DrawGrid6->SetColCount(1);

    // close() leads to closeEvent, which gives the data set its division back.
    connect(OKBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(HelpBtn, &QPushButton::clicked, this, &TANOVAform::HelpBtnClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TANOVAform::BitBtn4Click);
    // activated fires for a choice by the user and not for setCurrentIndex, so prepareform can set
    // both boxes without starting itself again. It also fires when the same item is chosen again,
    // which reopens the grouping dialog for that variable.
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { ComboBox3Change(); });
    // Sends the user back to the first page while the results may not be shown. Going back raises
    // this signal once more with index 0, and the first test ends it there.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index != 0 && !PageControl1Changing()) PageControl1->setCurrentIndex(0);
    });

    // Remember the division in force, to put it back on closing.
    if (tsetup* ds = DataSet()) {
        // The serial lets Restore see whether the data set is still the one this window started
        // on.
        datasetserial_ = ds->serial;
        wasgrouped_ = ds->grouped;
        // A copy and not the pointer, since ComboBox2Change replaces and frees the data set's own
        // grouping while the window is open.
        if (ds->grouped && ds->firstgrouping) savedgrouping_ = tindeling::CreateCopy(*ds->firstgrouping);
    }
    PageControl1->setCurrentIndex(0);
    axis_.tickcount = 5;
    prepareform();
}

// Covers a window destroyed without being closed; after a normal close Restore has already run and
// this call does nothing.
TANOVAform::~TANOVAform() { Restore(); }

// Looked up afresh on each call, since the current data set can change or go while the window
// exists; callers must test for null.
tsetup* TANOVAform::DataSet() const { return CurrentDataSet.get(); }

// Gives a grid one text function for both painting and copying, so that a copied grid reads the
// same as the shown one. The header row is fixed and the grid starts with that row alone; rows for
// results are added by prepareform or the constructor.
void TANOVAform::SetupGrid(widgets::TDrawGrid* grid, std::function<std::string(int, int)> text,
                           std::function<int(int, int)> align, bool wrap) {
    grid->SetFixedRows(1);
    grid->SetFixedCols(0);
    grid->SetRowCount(1);
    common::CopyWholeGrid(*grid, text);
    // Captures by value, because the handler lives on in the grid after SetupGrid has returned.
    grid->OnDrawCell = [grid, text, align, wrap](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        QString s = Q(text(col, row));
        if (s.isEmpty()) return;
        QRect r = rect.adjusted(5, 0, -5, 0);
        int a = align(col, row);
        int flags = Qt::AlignVCenter | (a == AlignLeft ? Qt::AlignLeft : a == AlignRight ? Qt::AlignRight : Qt::AlignHCenter);
        // The 10 is the margin of 5 pixels on both sides: in a column 100 wide, a text of more
        // than 90 pixels wraps. A wrapped text is set to the right whatever align answered.
        if (wrap && p.fontMetrics().horizontalAdvance(s) > rect.width() - 10)
            flags = Qt::AlignVCenter | Qt::AlignRight | Qt::TextWordWrap;
        p.drawText(r, flags, s);
        (void)grid;
    };
}

// Each item carries the address of its variable as a number, and the other methods cast it back.
// The addresses hold as long as the data set's variables do, so the lists must be filled again if
// those are replaced. Without a data set both lists stay empty.
void TANOVAform::FillVariableLists() {
    ComboBox2->clear();
    ComboBox3->clear();
    tsetup* ds = DataSet();
    if (!ds) return;
    tvariablelist list;
    ListVariables(*ds, list, true, 19, 2);
    for (const auto& [name, v] : list) {
        ComboBox2->addItem(Q(name), QVariant::fromValue(quintptr(v)));
        ComboBox3->addItem(Q(name), QVariant::fromValue(quintptr(v)));
    }
    prepareform();
}

// Brings the whole window in line with the data set's grouping and dependent_. It can be called at
// any time: with a choice still lacking, or an analysis that cannot be made, it clears or explains
// the results and shuts the result pages.
void TANOVAform::prepareform() {
    tsetup* ds = DataSet();
    // Down until the analysis reports ready; most cell functions, the chart and the page check go
    // by this flag.
    prepared_ = false;
    LabelEmptyClass->clear();
    // The grouping in force and the chosen variable.
    int groupindex = -1, dependentindex = -1;
    // Finds both choices by comparing addresses. A grouping counts only while the data set's
    // grouped flag is on, so a division that is switched off shows as no choice.
    for (int i = 0; i < ComboBox2->count(); ++i) {
        auto* v = reinterpret_cast<const tvariabele*>(ComboBox2->itemData(i).value<quintptr>());
        if (ds && ds->grouped && ds->firstgrouping && v == ds->firstgrouping->variable) groupindex = i;
        if (v == dependent_) dependentindex = i;
    }
    ComboBox2->setCurrentIndex(groupindex);
    ComboBox3->setCurrentIndex(dependentindex);
    // A variable that is no longer in the list is dropped here, before it can be read below.
    if (dependentindex < 0) dependent_ = nullptr;
    // Needed even before a dependent variable is chosen, because the class grid on the first page
    // shows the counts.
    if (ds && ds->firstgrouping && ds->firstgrouping->variable) ComputeGroupStatistics(*ds);

    if (ds && ds->grouped && dependent_) {
        // Prepare does the whole calculation; the code below reads its results and, on failure,
        // its reasons.
        auto status = anova_.Prepare(*ds, dependent_, ActiveProfile().selbol_levene);
        if (status == tonewayanova::ready) {
            std::string name = dependent_->name;
            Label5->setText(Q(name));
            Label1->setText(Q("ANOVA table for variable  " + name));
            DrawGrid2->SetRowCount(anova_.k + 1);
            // One row for each listed pair and one for the header. Five classes make 10 pairs and
            // 11 rows; 101 classes make 5050 pairs, of which 4950 are listed in 4951 rows, and the
            // label above the grid then says so.
            DrawGrid4->SetRowCount(int(std::min(anova_.pairs.size(), MaxListedPairs)) + 1);
            LabelPairs->setText(Q(PairsLine()));
            LabelPairs->setVisible(anova_.pairs.size() > MaxListedPairs);
            DrawGrid6->SetRowCount(anova_.k + 1);
            // A column for each homogeneous subset, after the one with the class titles.
            DrawGrid6->SetColCount(anova_.subsetcount + 1);
            Label3->setText(Q(KText() + "." + "\n" +
                              "The test statistic K is approximated with a chi-square distribution with " + " " +
                              std::to_string(anova_.k - 1) + " " + "degrees of freedom" + "." + "\n" +
                              KProbabilityText("P(chi-square > %5.2f)=%5.3f")));
            prepared_ = true;
        } else if (status == tonewayanova::emptyclass) {
            // A class without a title is named by its number, counted from 1: index 2 gives "3".
            std::string title = size_t(anova_.emptyclassindex) < anova_.titles.size()
                                    ? anova_.titles[size_t(anova_.emptyclassindex)]
                                    : std::to_string(anova_.emptyclassindex + 1);
            LabelEmptyClass->setText(Q("The class \"" + title + "\" has no case with a value of " +
                                       dependent_->name + ": the analysis cannot be made."));
        } else if (anova_.TooFewCases()) {
            // A class per case (an id column) leaves no cases to measure the spread within.
            LabelEmptyClass->setText(Q("The " + std::to_string(anova_.N) + " cases with a value of " +
                                       dependent_->name + " fall in " + std::to_string(anova_.k) +
                                       " classes: the analysis needs at least two classes and more cases "
                                       "than classes."));
        } else if (anova_.withoutspread) {
            LabelEmptyClass->setText(Q("The values of " + dependent_->name +
                                       " do not vary within the classes: the analysis cannot be made."));
        } else if (anova_.toomanysubsets) {
            LabelEmptyClass->setText(Q("The means of " + dependent_->name + " in the " + std::to_string(anova_.k) +
                                       " classes form more than 256 homogeneous subsets, more than can be "
                                       "numbered: the analysis cannot be made."));
        }
    } else {
        // Drops the results of an earlier choice, which geefcel would otherwise go on showing as
        // long as anovaready is set.
        anova_.Clear();
    }
    // Goes to the first page before the others are disabled, so that the current page is not one
    // of those being shut.
    if (!prepared_) PageControl1->setCurrentIndex(0);
    for (int i = 1; i < PageControl1->count(); ++i) PageControl1->setTabEnabled(i, prepared_);
    // Sizes the class grid before FitColumns, which has to know the columns it must widen.
    vulstringgrid();
    FitColumns();
    // The grids only show results: no highlighted cell.
    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4, DrawGrid5, DrawGrid6}) {
        g->SetSelection({-1, -1, -1, -1});
        g->Invalidate();
    }
    PaintBox1->update();
}

// The class grid depends on a grouping being present and not on the analysis, so it is filled
// while the dependent variable is still to be chosen. Its fourth column, the mean, appears once
// there is one. Three classes give four rows with the header.
void TANOVAform::vulstringgrid() {
    tsetup* ds = DataSet();
    bool shown = ds && ds->firstgrouping;
    DrawGrid3->setVisible(shown);
    if (!shown) return;
    DrawGrid3->SetRowCount(int(ds->firstgrouping->titles.size()) + 1);
    DrawGrid3->SetColCount(dependent_ ? 4 : 3);
}

void TANOVAform::FitColumns() {
    // Each grid's design widths are its least ones; the cells' texts keep 5 pixels on each side.
    auto fit = [](widgets::TDrawGrid* grid, std::vector<int> least, auto text) {
        widgets::WidenColumnsToTexts(*grid, least, 10, [&](int c, int r) { return Q(text(c, r)); });
    };
    fit(DrawGrid3, {}, [this](int c, int r) { return geefcel3(c, r); });
    // The header row of the table wraps its titles in its 35 pixels.
    fit(DrawGrid1, {110}, [this](int c, int r) { return r == 0 ? std::string() : geefcel(c, r); });
    fit(DrawGrid5, {}, [this](int c, int r) { return geefcel5(c, r); });
    fit(DrawGrid4, {}, [this](int c, int r) { return geefcel4(c, r); });
    fit(DrawGrid6, {}, [this](int c, int r) { return geefcel6(c, r); });
    fit(DrawGrid2, {}, [this](int c, int r) { return geefcel2(c, r); });
}

// Reads the data set and not anova_, so it answers before any analysis. A class whose statistics
// are not there yet keeps its number and title with an empty count.
std::string TANOVAform::geefcel3(int col, int row) const {
    static const char* const head[] = {"Number", "Name class", "Count", "Mean"};
    if (row == 0) return col < 4 ? head[col] : std::string();
    tsetup* ds = DataSet();
    if (!ds || !ds->firstgrouping || size_t(row - 1) >= ds->firstgrouping->titles.size()) return std::string();
    size_t i = size_t(row - 1);
    const tstatistic* s = i < ds->firststats.size() ? ds->firststats[i].get() : nullptr;
    switch (col) {
        case 0: return std::to_string(row);
        case 1: return ds->firstgrouping->titles[i];
        case 2: return s ? std::to_string(s->count) : std::string();
        case 3: {
            if (!s || s->mean == MissingReal) return "*";
            int decimals = ds->firstgrouping->variable ? VariableDecimals(*ds->firstgrouping->variable) : 0;
            return rtl::Format("%.*f", {decimals + 2, s->mean});
        }
        default: return std::string();
    }
}

// The cells of the analysis table. Positions without a value, such as F in the "Within groups"
// row, are empty.
std::string TANOVAform::geefcel(int col, int row) const {
    static const char* const head[] = {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"};
    if (row == 0) return col < 6 ? head[col] : std::string();
    if (!anova_.anovaready) return std::string();
    const tonewayanova& a = anova_;
    int d = ActiveProfile().algdecimaal;
    // Row and column form one two-digit key: row 2, column 3 is 23, the mean square within groups.
    // This holds while the grid has at most ten columns.
    switch (row * 10 + col) {
        case 10: return "Between groups";
        case 11: return std::to_string(a.k - 1);
        case 12: return FormatReal(d, a.SSB);
        case 13: return FormatReal(d, a.MSB);
        case 14: return FormatReal(d, a.F());
        case 15: return FormatReal(d, a.FProbability());
        case 20: return "Within groups";
        case 21: return std::to_string(a.N - a.k);
        case 22: return FormatReal(d, a.SSW);
        case 23: return FormatReal(d, a.MSW);
        case 30: return "Total";
        // The degrees of freedom add up: 30 cases in 3 classes give 2 between, 27 within and 29 in
        // total.
        case 31: return std::to_string(a.N - 1);
        case 32: return FormatReal(d, a.SST);
        default: return std::string();
    }
}

// A Levene statistic or probability that is missing shows as dots, while the degrees of freedom
// still appear, since they need just k and N.
std::string TANOVAform::geefcel5(int col, int row) const {
    static const char* const head[] = {"Levene statistic", "p-value", "df1", "df2"};
    if (row == 0) return col < 4 ? head[col] : std::string();
    if (!prepared_ || row != 1) return std::string();
    switch (col) {
        case 0: return anova_.levene == MissingReal ? Dots : rtl::Format("%.4f", {anova_.levene});
        case 1:
            return anova_.leveneprobability == MissingReal ? Dots : rtl::Format("%.4f", {anova_.leveneprobability});
        case 2: return std::to_string(anova_.k - 1);
        case 3: return std::to_string(anova_.N - anova_.k);
        default: return std::string();
    }
}

// The same sentence goes to the label on the page and to the output. It is empty when all pairs
// are listed, and BitBtn4Click tests the number of pairs itself before sending it.
std::string TANOVAform::PairsLine() const {
    if (anova_.pairs.size() <= MaxListedPairs) return std::string();
    return "The " + std::to_string(anova_.k) + " classes make " + std::to_string(anova_.pairs.size()) +
           " pairs: the first " + std::to_string(MaxListedPairs) +
           ", in the order of the classes, are listed; the subsets take them all.";
}

// Guards against the full pairs list; the cut at MaxListedPairs lies in the grid's row count.
std::string TANOVAform::geefcel4(int col, int row) const {
    static const char* const head[] = {"Groups", "Difference", "Probability"};
    if (row == 0) return col < 3 ? head[col] : std::string();
    if (!prepared_ || size_t(row - 1) >= anova_.pairs.size()) return std::string();
    const tposthoc& p = anova_.pairs[size_t(row - 1)];
    switch (col) {
        // dependent_ may be used without a test, since prepared_ is set only with a dependent
        // variable chosen.
        case 0: return p.name;
        case 1: return rtl::Format("%.*f", {VariableDecimals(*dependent_) + 2, p.difference});
        case 2: return rtl::Format("%.4f", {p.probability});
        default: return std::string();
    }
}

// Each row is a class from anova_.sorted, and column c stands for subset c - 1. A class repeats
// its mean in each subset it belongs to: one in subsets 0 and 1 shows it in columns 1 and 2, and
// the other columns stay empty.
std::string TANOVAform::geefcel6(int col, int row) const {
    if (row == 0) return col == 0 ? std::string("Locate") : std::to_string(col);
    if (!prepared_ || size_t(row - 1) >= anova_.sorted.size()) return std::string();
    const tgroup& g = anova_.sorted[size_t(row - 1)];
    if (col == 0) return g.title;
    // The bound is tested first, so that test() is not asked for a position beyond the 256 that
    // the subsets can number.
    if (col - 1 < 256 && g.subsets.test(size_t(col - 1))) return rtl::Format("%.3f", {g.mean});
    return std::string();
}

// Lists the classes in the order of anova_.titles, unlike the subset grid. When the Kruskal-Wallis
// test is not ready the titles remain and the counts are empty; a missing mean rank is empty too.
std::string TANOVAform::geefcel2(int col, int row) const {
    static const char* const head[] = {"Group", "Mean rank", "Count"};
    if (row == 0) return col < 3 ? head[col] : std::string();
    if (!prepared_ || row - 1 >= anova_.k) return std::string();
    int i = row - 1;
    switch (col) {
        case 0: return anova_.titles[size_t(i)];
        case 1: {
            extended r = anova_.MeanRank(i);
            return r == MissingReal ? std::string() : FormatReal(2, r);
        }
        case 2: return anova_.kruskalready ? std::to_string(anova_.classes[size_t(i)]->count) : std::string();
        default: return std::string();
    }
}

// Has no full stop at the end; the callers add it.
std::string TANOVAform::KText() const {
    return "The test statistic K is " + (anova_.kruskalready ? FormatReal(2, anova_.K) : std::string(Dots));
}

// The format must hold two numbers, K first and then its probability, each written with a
// specifier that ends in f.
std::string TANOVAform::KProbabilityText(const char* format) const {
    if (!anova_.kruskalready) {
        // The same text with dots in place of both numbers.
        std::string f = format, out;
        for (size_t i = 0; i < f.size(); ++i) {
            // Skips from the percent sign to the closing f and writes dots for the whole
            // specifier: "P(chi-square > %5.2f)=%5.3f" becomes "P(chi-square > ...)=...". The
            // outer loop then steps over the f itself.
            if (f[i] == '%') {
                while (i < f.size() && f[i] != 'f') ++i;
                out += Dots;
            } else {
                out += f[i];
            }
        }
        return out;
    }
    return rtl::Format(format, {std::fabs(anova_.K), anova_.KProbability()});
}

// The output's version of the text in Label3. prepareform builds that one separately, so a change
// of wording has to be made in both places.
std::vector<std::string> TANOVAform::KruskalLines() const {
    return {KText() + ".",
            "The test statistic K is approximated with a chi-square distribution with " + std::to_string(anova_.k - 1) +
                " " + "degrees of freedom" + ".",
            KProbabilityText("P(chi-square > %5.2f) = %5.2f ")};
}

// Divides the cases by the chosen variable. The pending grouping is put into the data set before
// "Divide into groups" opens, as the dialog is handed no grouping, and the old one is held here
// until the answer is known. On OK the old one is freed when this method returns.
void TANOVAform::ComboBox2Change() {
    tsetup* ds = DataSet();
    int i = ComboBox2->currentIndex();
    if (!ds || i < 0) return;
    auto* v = reinterpret_cast<tvariabele*>(ComboBox2->itemData(i).value<quintptr>());
    if (!v || !v->grouping) return;
    // The grouping in force is set aside; the variable's own becomes the pending one.
    std::unique_ptr<tindeling> aside = std::move(ds->firstgrouping);
    bool asidegrouped = ds->grouped;
    bool asidevalid = ds->firststatsvalid;
    // A copy, so that what the user changes in the dialog does not touch the variable's own
    // grouping.
    auto pending = tindeling::CreateCopy(*v->grouping);
    // prepareform finds the box's item by this pointer.
    pending->variable = v;
    ds->firstgrouping = std::move(pending);
    Tgroupform dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        // The cached class records belong to the old division; both flags go down before the
        // statistics are computed again.
        ds->firststatsvalid = false;
        ds->firstclassesvalid = false;
        ComputeGroupStatistics(*ds);
    } else {
        // After Cancel the grouping and its flag return together, and the cached records are
        // marked stale because they may have been filled for the pending division.
        ds->firstgrouping = std::move(aside);
        ds->grouped = asidegrouped;
        ds->firststatsvalid = false;
        ds->firstclassesvalid = false;
        (void)asidevalid;
    }
    // Runs after Cancel as well, to set the box back to the variable of the division still in
    // force.
    prepareform();
}

void TANOVAform::ComboBox3Change() {
    int i = ComboBox3->currentIndex();
    dependent_ = i < 0 ? nullptr : reinterpret_cast<const tvariabele*>(ComboBox3->itemData(i).value<quintptr>());
    prepareform();
}

void TANOVAform::HelpBtnClick() { ShowHelpTopic(AnovaHelpContext); }

// Draws the cases by class, with a blue line at each class mean, a dashed one at the overall mean
// and a green line from each case to its class mean. It returns false, with chart_ untouched, when
// there is nothing to draw.
bool TANOVAform::tekenanova() {
    if (!prepared_ || anova_.included.empty() || !dependent_) return false;
    // The lower limit of 50 keeps a usable picture when the paint box is very small, as it may be
    // when the output is made before the page was shown.
    int width = std::max(PaintBox1->width(), 50), height = std::max(PaintBox1->height(), 50);
    chart_.SetSize(width, height);
    canvas::tcanvas& c = chart_.Canvas();
    c.Font = ChartFont();
    c.Pen.Color = canvas::clBlack;
    c.Pen.Style = canvas::psSolid;
    c.Brush.Color = canvas::clBtnFace;
    c.Brush.Style = canvas::bsSolid;
    c.Rectangle(0, 0, width, height);

    const tonewayanova& a = anova_;
    // Takes the lowest and highest value from the two ends, which relies on the included cases
    // standing in ascending order of value.
    extended first = a.included.front().value, last = a.included.back().value;
    extended start = 0, second = 0;
    int steps = 0;
    ChooseAxisScale(VariableDecimals(*dependent_), first, last, start, second, steps);
    extended step = second - start;
    // Without a usable scale the axis becomes one step over the data: values from 2 to 9 give an
    // axis from 2 to 9, and values all equal to 5 give 5 to 6. Either way end lies above start,
    // which the division in y needs.
    if (steps < 1 || !(step > 0)) {
        steps = 1;
        step = last > first ? last - first : 1;
        start = first;
    }
    extended end = start + steps * step;
    int th = c.TextHeight("h");
    axis_ = t_as();
    axis_.horizontal = false;
    axis_.fixedticks = true;
    axis_.minimum = start;
    axis_.maximum = end;
    axis_.tickcount = steps;
    axis_.textheight = th;
    // One text line stays free at the top and two at the bottom, where the class titles are
    // written.
    int top = th, bottom = height - 2 * th;
    // The left margin follows from the width of the axis texts, so the range, tick count and text
    // height must be set before measuring.
    int left = MeasureAxisText(axis_, c) + 10;
    axis_.x1 = axis_.x2 = left;
    axis_.y1 = top;
    axis_.y2 = bottom;
    // Turns a value into a pixel row: end falls on top and start on bottom. With top 10, bottom
    // 210 and an axis from 0 to 100, the value 25 gives 10 + (-75)(-200)/100 = 160.
    auto y = [&](extended v) { return int(std::lround(double(top + (v - end) * (top - bottom) / (end - start)))); };
    DrawAxisText(axis_, c, true, true, dependent_->name);

    // The size of the largest class sets the spacing for all of them; it starts at 1 so that dx is
    // not divided by zero.
    int m = 1;
    for (const auto& cls : a.classes) m = std::max(m, int(cls->count));
    // Each class gets an equal strip, but no wider than one letter W per case. With width 640,
    // left 50 and 4 classes the strip is 580 / 4 = 145; with at most 5 cases and a W of 12 pixels
    // it shrinks to 60, and dx is 12.
    int w = (width - left - 10) / std::max(1, a.k);
    int u = c.TextWidth("W");
    if (u * m < w) w = u * m;
    double dx = double(w) / m;
    int rdx = int(std::lround(dx));
    for (int i = 0; i < a.k; ++i) {
        const tstatistic& cls = *a.classes[size_t(i)];
        if (cls.count < 1) continue;
        c.Pen.Color = canvas::clBlue;
        // The mean line runs from the place of the first case to that of the last one a full class
        // would have. With w 60, dx 12 and left 50, class 1 has its line from 122 to 170.
        c.MoveTo(i * w + rdx + left, y(cls.mean));
        c.LineTo((i + 1) * w + left, y(cls.mean));
        const std::string& title = a.titles[size_t(i)];
        c.Brush.Style = canvas::bsClear;
        // Centres the title in the strip: (2i + 1)w is twice the middle. For class 1 with w 60, a
        // title 40 wide starts at (180 - 40) / 2 = 70, and so fills 70 to 110 of the strip from 60
        // to 120, before left is added.
        c.TextOut(((2 * i + 1) * w - c.TextWidth(title)) / 2 + left, height - 2 * th, title);
    }
    c.Pen.Color = canvas::clBlack;
    c.Pen.Style = canvas::psDash;
    int gy = y(a.grandsum / a.N);
    c.MoveTo(rdx + left, gy);
    c.LineTo(left + a.k * w, gy);
    c.Pen.Style = canvas::psSolid;
    // Counts the cases drawn so far in each class and has to start from zero at each drawing.
    counters_.assign(size_t(a.k), 0);
    for (const tanovacase& cs : a.included) {
        int cls = cs.classindex;
        // Counting up before use puts the first case one dx into its strip, under the start of the
        // mean line. The second case of class 1 in the example above lies at 24 + 60 + 50 = 134.
        int x = int(std::lround(++counters_[size_t(cls)] * dx)) + cls * w + left;
        int vy = y(cs.value);
        c.Pen.Color = canvas::clBlack;
        c.Brush.Style = canvas::bsClear;
        c.Ellipse(x - 3, vy - 3, x + 4, vy + 4);
        c.Pen.Color = canvas::clGreen;
        c.MoveTo(x, vy);
        c.LineTo(x, y(a.classes[size_t(cls)]->mean));
    }
    c.Pen.Color = canvas::clBlack;
    return true;
}

// One output window serves all windows of this kind. It has no parent, so it outlives the form,
// and the QPointer turns null when it is destroyed, after which the next call with create set
// makes a new one. Without create the answer can be null.
Trichviewform* TANOVAform::OutputWindow(bool create) {
    static QPointer<Trichviewform> window;
    if (!window && create) window = new Trichviewform(nullptr);
    return window.data();
}

// Sends the variable's name, the tables, the Kruskal-Wallis lines and the chart, in that order, to
// the output window. Does nothing until an analysis is ready.
void TANOVAform::BitBtn4Click() {
    tsetup* ds = DataSet();
    if (!prepared_ || !dependent_ || !ds || !ds->firstgrouping) return;
    Trichviewform* out = OutputWindow(true);
    out->show();
    out->zendlijst({"Variable  " + dependent_->name});
    // Copies a grid by its present size through the same cell function that paints it. The Post
    // Hoc table in the output therefore stops at the same pair as the one on the page, and the
    // line about the pairs is sent before it.
    auto send = [&](widgets::TDrawGrid* grid, const std::string& title, auto cell) {
        ttabel t(uint32_t(grid->RowCount()), grid->ColCount());
        t.grid = true;
        t.noframe = false;
        t.title = title;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int col = 0; col < grid->ColCount(); ++col) {
                t.cells[size_t(r)][size_t(col)].text = (this->*cell)(col, r);
                t.cells[size_t(r)][size_t(col)].align = 1;
            }
        out->zendtabel(t);
    };
    send(DrawGrid5, codec::FromQString(Label4->text()), &TANOVAform::geefcel5);
    send(DrawGrid1, codec::FromQString(Label1->text()), &TANOVAform::geefcel);
    if (anova_.pairs.size() > MaxListedPairs) out->zendlijst({PairsLine()});
    send(DrawGrid4, "Post Hoc", &TANOVAform::geefcel4);
    send(DrawGrid6, codec::FromQString(Label6->text()), &TANOVAform::geefcel6);
    send(DrawGrid2, codec::FromQString(Label2->text()), &TANOVAform::geefcel2);
    out->zendlijst(KruskalLines());
    // Draws the chart again instead of relying on an earlier paint, since the Graph page may not
    // have been opened yet.
    if (tekenanova()) out->zendplaatje(chart_.Image());
}

// Reached from closeEvent, done and the destructor, often more than once for one window; the flag
// lets just the first call act, as savedgrouping_ is moved out here.
void TANOVAform::Restore() {
    if (restored_) return;
    restored_ = true;
    tsetup* ds = DataSet();
    // A data set that replaced the one the window started on is left as it is.
    if (!ds || ds->serial != datasetserial_) return;
    ds->grouped = wasgrouped_;
    // A grouping was saved only if the data set was divided at the start; otherwise the flag alone
    // goes back.
    if (wasgrouped_ && savedgrouping_) ds->firstgrouping = std::move(savedgrouping_);
    // The class records hold this window's dependent sums: recount them when next needed.
    ds->firststatsvalid = false;
    ds->firstclassesvalid = false;
}

// Restores before the base class handles the closing, which may end in done; the second Restore
// then does nothing.
void TANOVAform::closeEvent(QCloseEvent* e) {
    Restore();
    QDialog::closeEvent(e);
}

// Escape and the other ways to end a dialog by its result come here without a close event, so the
// division has to be restored here too.
void TANOVAform::done(int r) {
    Restore();
    QDialog::done(r);
}

// Marks the cached class records stale first, so that the window computes its own. The form
// deletes itself on closing and must not be touched after exec. The result says whether there was
// a data set, not how the window was closed.
bool OpenAnovaForm(QWidget* owner) {
    if (!CurrentDataSet) return false;
    CurrentDataSet->firststatsvalid = false;
    CurrentDataSet->firstclassesvalid = false;
    auto* form = new TANOVAform(owner);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->FillVariableLists();
    form->exec();
    return true;
}

}  // namespace stats
