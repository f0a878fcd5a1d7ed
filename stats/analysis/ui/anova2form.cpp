/*
 * Runs the dialog for an analysis of variance of one dependent variable over a row grouping and a
 * column grouping. On opening, vul sets the data set's own groupings aside and Restore gives them
 * back on closing; in between, the form uses the data set's two grouping slots as its working
 * state. Each choice in a combo box ends in prepareform, which checks the choices, recomputes the
 * class statistics, runs anova_ and refreshes the pages. The grids store no text: their cells are
 * worked out from anova_ and the data set at drawing time, and BitBtn4Click sends the same cell
 * texts to the output window. Both charts are drawn by tekenmeans into one shared bitmap, which is
 * copied right after each drawing.
 */
#include "stats/analysis/ui/anova2form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <functional>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/analysis/ui/anovaform.h"
#include "stats/app/globals.h"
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

// Shorthand for turning the program's std::string texts into what Qt draws.
QString Q(const std::string& s) { return codec::ToQString(s); }

// Stands in a table for a value that could not be computed.
constexpr const char* Dots = "...";

// The order counts: BitBtn4Click writes the same alignments into its output tables as the bare
// numbers 0, 1 and 2.
enum { AlignLeft, AlignRight, AlignCentre };

// A chart's paint box: every paint draws the chart in the box's size and copies it.
class tmeanspaintbox : public QWidget {
public:
    tmeanspaintbox(Tanova2form* form, bool full, QWidget* parent) : QWidget(parent), form_(form), full_(full) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // False means there is no fit to show, and the box then keeps its plain background. Both
        // boxes and the output share one bitmap, so the chart is drawn anew here instead of
        // relying on what an earlier call left in it.
        if (!form_->tekenmeans(full_, width(), height())) return;
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, form_->ChartBitmap().Image());
    }

private:
    // Not owned; the form holds the results and the bitmap.
    Tanova2form* form_;
    // True shows the fit with interaction, false the additive fit.
    bool full_;
};

// Returns the widget with its own type, so creating, naming and assigning it fit in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    return Named(new QPushButton(QString::fromLatin1(text), parent), name);
}

// A grid of one text a cell: centred, or 5 pixels in from the side the alignment names.
void TextGrid(widgets::TDrawGrid* grid, int fixedcols, std::function<std::string(int, int)> text,
              std::function<int(int, int)> align) {
    grid->SetFixedRows(1);
    grid->SetFixedCols(fixedcols);
    common::CopyWholeGrid(*grid, text);
    // The text function is called at each drawing, so after a change of results the grid needs
    // only an Invalidate, besides new row or column counts. The same function serves the copying
    // of the whole grid, which keeps the copy equal to the screen.
    grid->OnDrawCell = [text, align](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        QString s = Q(text(col, row));
        if (s.isEmpty()) return;
        int a = align(col, row);
        int flags = Qt::AlignVCenter | (a == AlignLeft ? Qt::AlignLeft : a == AlignRight ? Qt::AlignRight : Qt::AlignHCenter);
        p.drawText(rect.adjusted(5, 0, -5, 0), flags, s);
    };
}

// A cell of a class list: number, title and the count of the grouping's class statistics,
// drawn only while they are valid.
std::string ClassCell(const tindeling* grouping, const std::vector<std::shared_ptr<tstatistic>>& stats, bool valid,
                      int col, int row) {
    static const char* const head[] = {"Number", "Name class", "Count"};
    if (row == 0) return col < 3 ? head[col] : std::string();
    // The heading above is shown even without a grouping; the class rows stay blank until the
    // statistics have been computed again.
    if (!grouping || !valid) return std::string();
    const size_t i = size_t(row - 1);
    if (i >= grouping->titles.size()) return std::string();
    switch (col) {
        case 0: return std::to_string(row);
        case 1: return grouping->titles[i];
        // Titles and statistics are separate lists, so a title without a statistic gets a blank
        // count instead of a read past the end.
        case 2: return i < stats.size() ? std::to_string(stats[i]->count) : std::string();
        default: return std::string();
    }
}

std::string Real(extended v) { return v == MissingReal ? std::string(Dots) : rtl::Format("%.4f", {v}); }

// The markers of the chart: by number 1 and 4 a circle, 2 and 5 a square, 3 and 6 a diamond.
void Marker(canvas::tcanvas& c, int number, int x, int y) {
    // From the seventh level on no marker is drawn; tekenmeans still draws the connecting lines.
    if (number < 1 || number > 6) return;
    switch ((number - 1) % 3) {
        case 0: c.Ellipse(x - 4, y - 4, x + 5, y + 5); break;
        case 1: c.Rectangle(x - 3, y - 3, x + 4, y + 4); break;
        default: {
            const std::array<canvas::TPoint, 4> diamond = {
                canvas::Point(x, y - 4), canvas::Point(x + 4, y), canvas::Point(x, y + 4), canvas::Point(x - 4, y)};
            c.Polygon(diamond);
        }
    }
}

}  // namespace

// Builds the pages, ties the grids to their cell functions and connects the signals. It reads no
// data: the lists, groupings and results come afterwards from FillVariableLists, vul and
// prepareform, in that order.
Tanova2form::Tanova2form(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tanova2form"));
    setWindowTitle(QStringLiteral("ANOVA (Twee factoren)"));
    resize(900, 650);
    auto* outer = new QVBoxLayout(this);
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    outer->addWidget(PageControl1, 1);
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    TabSheet3 = Named(new QWidget, "TabSheet3");
    TabSheet4 = Named(new QWidget, "TabSheet4");
    PageControl1->addTab(TabSheet1, QStringLiteral("Variables"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Means"));
    PageControl1->addTab(TabSheet3, QStringLiteral("ANOVA with interaction"));
    PageControl1->addTab(TabSheet4, QStringLiteral("ANOVA without interaction"));

    // Variables: the two groupings side by side, the dependent variable below.
    auto* v1 = new QVBoxLayout(TabSheet1);
    auto* groupings = new QHBoxLayout;
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Groepsindeling rijen"), TabSheet1), "GroupBox1");
    auto* g1 = new QVBoxLayout(GroupBox1);
    ComboBox2 = Named(new QComboBox(GroupBox1), "ComboBox2");
    DrawGrid2 = Named(new widgets::TDrawGrid(GroupBox1), "DrawGrid2");
    g1->addWidget(ComboBox2);
    // The stretch of 1000 against 1 gives a visible grid practically all the height.
    g1->addWidget(DrawGrid2, 1000);
    g1->addStretch(1);  // keeps the list at the top while its grid is hidden
    LMDGroupBox1 = Named(new QGroupBox(QStringLiteral("Groepsindeling kolommen"), TabSheet1), "LMDGroupBox1");
    auto* g2 = new QVBoxLayout(LMDGroupBox1);
    ComboBox1 = Named(new QComboBox(LMDGroupBox1), "ComboBox1");
    DrawGrid3 = Named(new widgets::TDrawGrid(LMDGroupBox1), "DrawGrid3");
    g2->addWidget(ComboBox1);
    g2->addWidget(DrawGrid3, 1000);
    g2->addStretch(1);
    groupings->addWidget(GroupBox1);
    groupings->addWidget(LMDGroupBox1);
    v1->addLayout(groupings, 1);
    GroupBox6 = Named(new QGroupBox(QStringLiteral("Afhankelijke variabele"), TabSheet1), "GroupBox6");
    auto* g6 = new QVBoxLayout(GroupBox6);
    ComboBox3 = Named(new QComboBox(GroupBox6), "ComboBox3");
    g6->addWidget(ComboBox3);
    v1->addWidget(GroupBox6);

    // Means.
    auto* v2 = new QVBoxLayout(TabSheet2);
    DrawGrid1 = Named(new widgets::TDrawGrid(TabSheet2), "DrawGrid1");
    v2->addWidget(DrawGrid1);

    // The two table pages: chart, table, Levene's test and the switch.
    auto tablepage = [](QWidget* page, QLabel*& label, QWidget* paintbox, widgets::TDrawGrid*& table,
                        widgets::TDrawGrid*& levene, QPushButton*& button, const char* names[5]) {
        // Lays out one table page. The references are filled in here, so the members passed for
        // them point to nothing before this runs; the paint box is passed as a finished widget.
        // The names come in the order paint box, table, label, Levene grid, button.
        auto* v = new QVBoxLayout(page);
        paintbox->setObjectName(QString::fromLatin1(names[0]));
        paintbox->setMinimumHeight(220);
        table = Named(new widgets::TDrawGrid(page), names[1]);
        label = Named(new QLabel(QStringLiteral("Levene's test for equality of variances"), page), names[2]);
        levene = Named(new widgets::TDrawGrid(page), names[3]);
        button = Button(page, names[4], "Switch");
        auto* row = new QHBoxLayout;
        row->addWidget(paintbox, 1);
        auto* side = new QVBoxLayout;
        side->addWidget(button);
        side->addStretch(1);
        row->addLayout(side);
        v->addLayout(row, 3);
        v->addWidget(table, 2);
        v->addWidget(label);
        v->addWidget(levene, 1);
    };
    const char* names3[5] = {"PaintBox1", "DrawGrid4", "Label4", "DrawGrid6", "Button1"};
    const char* names4[5] = {"PaintBox2", "DrawGrid5", "Label1", "DrawGrid7", "Button2"};
    // The boxes must exist before tablepage is called, as that call passes them by value.
    PaintBox1 = new tmeanspaintbox(this, true, TabSheet3);
    PaintBox2 = new tmeanspaintbox(this, false, TabSheet4);
    tablepage(TabSheet3, Label4, PaintBox1, DrawGrid4, DrawGrid6, Button1, names3);
    tablepage(TabSheet4, Label1, PaintBox2, DrawGrid5, DrawGrid7, Button2, names4);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn4 = Button(this, "BitBtn4", "&Uitvoer");
    HelpBtn = Button(this, "HelpBtn", "Help");
    OKBtn = Button(this, "OKBtn", "&Sluiten");
    buttons->addWidget(BitBtn4);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(OKBtn);
    outer->addLayout(buttons);

    // Grids.
    auto classalign = [](int col, int row) { return row == 0 ? AlignCentre : col == 1 ? AlignLeft : AlignRight; };
    TextGrid(DrawGrid2, 0, [this](int c, int r) { return geefcelgrid2(c, r); }, classalign);
    TextGrid(DrawGrid3, 0, [this](int c, int r) { return geefcelgrid3(c, r); }, classalign);
    for (widgets::TDrawGrid* g : {DrawGrid2, DrawGrid3}) {
        g->SetColCount(3);
        g->SetRowCount(1);
        g->SetDefaultColWidth(110);
    }
    auto tablealign = [](int col, int row) { return row == 0 ? AlignCentre : col == 0 ? AlignLeft : AlignRight; };
    TextGrid(DrawGrid4, 1, [this](int c, int r) { return geefcelgrid4(c, r); }, tablealign);
    TextGrid(DrawGrid5, 1, [this](int c, int r) { return geefcelgrid5(c, r); }, tablealign);
    DrawGrid4->SetColCount(6);
    // A heading and five sources: rows, columns, interaction, error and total. The table without
    // interaction has one row less. TableCell and the sizes sent by BitBtn4Click count on these
    // numbers.
    DrawGrid4->SetRowCount(6);
    DrawGrid5->SetColCount(6);
    DrawGrid5->SetRowCount(5);
    for (widgets::TDrawGrid* g : {DrawGrid4, DrawGrid5}) {
        g->SetRowHeight(0, 30);
        g->SetDefaultColWidth(120);
        g->SetColWidth(0, 140);
        g->SetColWidth(3, 160);  // "Mean sum of squares"
    }
    auto centred = [](int, int) { return AlignCentre; };
    TextGrid(DrawGrid6, 0, [this](int c, int r) { return geefcel6(c, r); }, centred);
    TextGrid(DrawGrid7, 0, [this](int c, int r) { return geefcel7(c, r); }, centred);
    for (widgets::TDrawGrid* g : {DrawGrid6, DrawGrid7}) {
        g->SetColCount(4);
        g->SetRowCount(2);
        g->SetDefaultColWidth(120);
    }
    // The means grid: two texts a cell.
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetFixedCols(1);
    DrawGrid1->SetColCount(1);
    DrawGrid1->SetRowCount(1);
    DrawGrid1->SetDefaultRowHeight(42);
    DrawGrid1->SetDefaultColWidth(100);
    DrawGrid1->SetColWidth(0, 130);
    // The corner cell names the column variable at the upper right and the row variable at the
    // lower left. Titles take one line halfway down, and the other cells hold the mean above its
    // count. The offsets go with the row height of 42 pixels set above.
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        const QString top = Q(geefcelgrid1(col, row, false)), lower = Q(geefcelgrid1(col, row, true));
        const QRect inner = rect.adjusted(5, 0, -5, 0);
        const int line = p.fontMetrics().height();
        if (col == 0 && row == 0) {
            p.drawText(QRect(inner.left(), rect.top() + 2, inner.width(), line), Qt::AlignRight | Qt::AlignTop, top);
            p.drawText(QRect(inner.left(), rect.top() + 22, inner.width(), line), Qt::AlignLeft | Qt::AlignTop, lower);
        } else if (col == 0 || row == 0) {
            p.drawText(QRect(inner.left(), rect.top() + 10, inner.width(), line), Qt::AlignLeft | Qt::AlignTop, top);
        } else {
            p.drawText(QRect(inner.left(), rect.top() + 2, inner.width(), line), Qt::AlignHCenter | Qt::AlignTop, top);
            p.drawText(QRect(inner.left(), rect.top() + 20, inner.width(), line), Qt::AlignHCenter | Qt::AlignTop, lower);
        }
    };

    connect(OKBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(HelpBtn, &QPushButton::clicked, this, &Tanova2form::HelpBtnClick);
    connect(BitBtn4, &QPushButton::clicked, this, &Tanova2form::BitBtn4Click);
    connect(Button1, &QPushButton::clicked, this, &Tanova2form::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tanova2form::Button2Click);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // prepareform can set the boxes without opening the grouping dialog again. It also comes when
    // the current item is picked once more, which lets the user edit the classes of the same
    // variable.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { ComboBox3Change(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Going back to the first page raises this signal again, now with index 0, and the first
        // test ends it there.
        if (index != 0 && !PageControl1Changing()) PageControl1->setCurrentIndex(0);
    });
    PageControl1->setCurrentIndex(0);
    axis_.tickcount = 5;
}

// Covers a form that goes away without being closed; after a normal close Restore has already run
// and does nothing here.
Tanova2form::~Tanova2form() { Restore(); }

// Looked up at each call instead of being kept, so callers must test for null.
tsetup* Tanova2form::DataSet() const { return CurrentDataSet.get(); }

const tvariabele* Tanova2form::ItemVariable(const QComboBox* box, int i) const {
    // An empty choice has index -1 and so gives null.
    if (i < 0 || i >= box->count()) return nullptr;
    return reinterpret_cast<const tvariabele*>(box->itemData(i).value<quintptr>());
}

// Compares addresses, not names, so a variable is found only if it is the very object that was
// listed. Returns -1 for null or when there is no match, which as a combo box index means no
// choice.
int Tanova2form::FindItem(const QComboBox* box, const tvariabele* v) const {
    if (!v) return -1;
    for (int i = 0; i < box->count(); ++i)
        if (ItemVariable(box, i) == v) return i;
    return -1;
}

void Tanova2form::FillVariableLists() {
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3}) box->clear();
    tsetup* ds = DataSet();
    if (!ds) return;
    tvariablelist list;
    ListVariables(*ds, list, true, 19, 2);
    // Each item carries the bare address of its variable, which the box does not own, so the
    // variables must outlive the items. ItemVariable reads the address back as the same quintptr
    // type. The three boxes get the same list in the same order.
    for (const auto& [name, v] : list)
        for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3}) box->addItem(Q(name), QVariant::fromValue(quintptr(v)));
}

// Moves the data set's groupings into the form and leaves both slots empty, so the dialog opens
// with no factor chosen. It must run before prepareform and takes effect once: a second round
// would replace the kept groupings with the form's working ones.
void Tanova2form::vul() {
    tsetup* ds = DataSet();
    if (!ds || taken_) return;
    taken_ = true;
    // Lets Restore recognise that another data set has become current in the meantime.
    datasetserial_ = ds->serial;
    keptgrouped_ = ds->grouped;
    // A pending row grouping is kept too: prepareform would free it, and closing gives it back.
    keptrows_ = std::move(ds->firstgrouping);
    keptcolumns_ = std::move(ds->secondgrouping);
    ds->grouped = false;
    ds->firststatsvalid = false;
    ds->firstclassesvalid = false;
    ds->secondstatsvalid = false;
    ds->secondclassesvalid = false;
}

// Gives the data set back the groupings that vul took; the working groupings are freed by the
// moves. It is called from closeEvent, done and the destructor, and the two flags make only the
// first call after vul count. A second one would move the emptied pointers into the data set and
// lose its groupings.
void Tanova2form::Restore() {
    if (!taken_ || restored_) return;
    restored_ = true;
    tsetup* ds = DataSet();
    // With no data set, or a different one, nothing is written; the kept groupings are then freed
    // along with the form.
    if (!ds || ds->serial != datasetserial_) return;
    ds->firstgrouping = std::move(keptrows_);
    ds->secondgrouping = std::move(keptcolumns_);
    ds->grouped = keptgrouped_;
    // The statistics in the data set still belong to the working groupings, so they are marked
    // stale before anything is computed again.
    ds->firststatsvalid = false;
    ds->firstclassesvalid = false;
    ds->secondstatsvalid = false;
    ds->secondclassesvalid = false;
    // The cases' classes and the class records follow the groupings given back; an undivided
    // data set has every case in class 0, as a division without groupings leaves it.
    const bool first = ds->grouped && ds->firstgrouping && ds->firstgrouping->variable;
    const bool second = ds->grouped && ds->secondgrouping && ds->secondgrouping->variable;
    if (first) ComputeGroupStatistics(*ds);
    else ds->firststats.clear();
    if (second) ComputeSubgroupStatistics(*ds);
    else ds->secondstats.clear();
    for (tpersoon& c : *ds->cases) {
        if (!first) c.setfirstclass(0);
        if (!second) c.setsecondclass(0);
    }
}

void Tanova2form::closeEvent(QCloseEvent* e) {
    Restore();
    QDialog::closeEvent(e);
}

// Accepting and rejecting the dialog both end here. Closing the window passes through closeEvent
// first and can then reach this too, which the flags in Restore allow for.
void Tanova2form::done(int r) {
    Restore();
    QDialog::done(r);
}

// Brings the whole form in line with the choices in force: looks up the three variables, drops
// groupings that cannot be used, recomputes the class statistics and runs the analysis if all
// three choices are there. The boxes are set from the data set and dependent_, not the other way
// round, so after a cancelled grouping dialog they jump back to the earlier choice.
void Tanova2form::prepareform() {
    tsetup* ds = DataSet();
    // Cleared first, so the cell functions and charts cannot show old results if this pass ends
    // without a run.
    choicescomplete_ = false;
    calculated_ = false;
    int di = FindItem(ComboBox3, dependent_);
    ComboBox3->setCurrentIndex(di);
    // A variable that is not in the list is let go, which also keeps the analysis from running on
    // it.
    if (di < 0) dependent_ = nullptr;
    int ri = -1, ci = -1;
    if (ds) {
        // The row grouping counts only while grouped is set; otherwise it is dropped below, even
        // if its variable is in the list. The column grouping has no such condition.
        if (ds->grouped && ds->firstgrouping) ri = FindItem(ComboBox2, ds->firstgrouping->variable);
        if (ri < 0) {
            ds->grouped = false;
            ds->firstgrouping.reset();
            ds->firststatsvalid = false;
            ds->firstclassesvalid = false;
        }
        if (ds->secondgrouping) {
            ci = FindItem(ComboBox1, ds->secondgrouping->variable);
            if (ci < 0) {
                ds->secondgrouping.reset();
                ds->secondstatsvalid = false;
                ds->secondclassesvalid = false;
            }
        }
        if (ri >= 0) ComputeGroupStatistics(*ds);
        if (ci >= 0) ComputeSubgroupStatistics(*ds);
    }
    ComboBox2->setCurrentIndex(ri);
    ComboBox1->setCurrentIndex(ci);
    DrawGrid2->setVisible(ri >= 0);
    DrawGrid3->setVisible(ci >= 0);
    // One row for each class and one for the heading.
    if (ri >= 0) DrawGrid2->SetRowCount(int(ds->firstgrouping->titles.size()) + 1);
    if (ci >= 0) DrawGrid3->SetRowCount(int(ds->secondgrouping->titles.size()) + 1);

    // Back to the corner cell alone, so a pass without results leaves no rows of an earlier table.
    DrawGrid1->SetRowCount(1);
    DrawGrid1->SetColCount(1);
    if (ri >= 0 && ci >= 0 && dependent_) {
        choicescomplete_ = true;
        calculated_ = calculate();
        if (calculated_) {
            // Besides the levels there is a heading and a total in each direction: 2 row levels
            // and 3 column levels give 4 rows and 5 columns.
            DrawGrid1->SetRowCount(anova_.a + 2);
            DrawGrid1->SetColCount(anova_.b + 2);
            DrawGrid1->SetColWidth(0, 130);
        }
    } else {
        anova_.Clear();
    }
    if (!choicescomplete_) PageControl1->setCurrentIndex(0);
    BitBtn4->setEnabled(calculated_);  // nothing to send before a run
    // The result pages open as soon as the choices are complete, even if the calculation failed;
    // their cells test for results themselves.
    for (int i = 1; i < PageControl1->count(); ++i) PageControl1->setTabEnabled(i, choicescomplete_);
    // Must follow the calculation and the new row and column counts, because the widths are
    // measured from the texts now in the cells.
    FitColumns();
    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4, DrawGrid5, DrawGrid6, DrawGrid7}) {
        g->SetSelection({-1, -1, -1, -1});
        g->Invalidate();
    }
    PaintBox1->update();
    PaintBox2->update();
}

void Tanova2form::FitColumns() {
    // The design widths are the least ones; the texts keep 5 pixels on each side.
    auto fit = [](widgets::TDrawGrid* grid, std::vector<int> least, auto text) {
        widgets::WidenColumnsToTexts(*grid, least, 10, [&](int c, int r) { return Q(text(c, r)); });
    };
    fit(DrawGrid2, {}, [this](int c, int r) { return geefcelgrid2(c, r); });
    fit(DrawGrid3, {}, [this](int c, int r) { return geefcelgrid3(c, r); });
    for (widgets::TDrawGrid* g : {DrawGrid4, DrawGrid5}) {
        const bool with = g == DrawGrid4;
        fit(g, {140, 120, 120, 160}, [this, with](int c, int r) { return with ? geefcelgrid4(c, r) : geefcelgrid5(c, r); });
    }
    fit(DrawGrid6, {}, [this](int c, int r) { return geefcel6(c, r); });
    fit(DrawGrid7, {}, [this](int c, int r) { return geefcel7(c, r); });
    // A cell of the means grid holds the mean above its count.
    fit(DrawGrid1, {130}, [this](int c, int r) {
        std::string mean = geefcelgrid1(c, r, false), count = geefcelgrid1(c, r, true);
        // The longer text, by number of characters, stands for the cell: of 12.345 above (8) the
        // mean is measured.
        return mean.size() >= count.size() ? mean : count;
    });
}

bool Tanova2form::calculate() {
    tsetup* ds = DataSet();
    if (!ds) return false;
    // The Levene setting is read from the active profile at each run, so a changed setting takes
    // effect at the next prepareform.
    return anova_.Calculate(*ds, dependent_, ActiveProfile().selbol_levene);
}

// Lets the user divide the variable chosen in the box, using the row slot as the dialog's
// workplace for both factors. Returns -1 if there is nothing to divide, with nothing changed; 0 if
// the dialog was cancelled; 1 if it was accepted. After 0 or 1 the previous row grouping and its
// flag are in aside and asidegrouped while the slot holds the edited one, and the caller must sort
// out the slot before prepareform runs.
int Tanova2form::DivideInRowSlot(QComboBox* box, std::unique_ptr<tindeling>& aside, bool& asidegrouped) {
    tsetup* ds = DataSet();
    tvariabele* v = const_cast<tvariabele*>(ItemVariable(box, box->currentIndex()));
    if (!ds || !v || !v->grouping) return -1;
    aside = std::move(ds->firstgrouping);
    asidegrouped = ds->grouped;
    // The slot owns its grouping, so it gets a copy and the variable keeps its own.
    auto pending = tindeling::CreateCopy(*v->grouping);
    // prepareform finds the box item through this pointer; without it the new grouping would be
    // dropped as unknown.
    pending->variable = v;
    ds->firstgrouping = std::move(pending);
    Tgroupform dialog(this);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

void Tanova2form::ComboBox2Change() {
    tsetup* ds = DataSet();
    if (!ds) return;
    std::unique_ptr<tindeling> aside;
    bool asidegrouped = false;
    const int result = DivideInRowSlot(ComboBox2, aside, asidegrouped);
    if (result < 0) return;  // nothing was set aside
    const bool ok = result == 1;
    if (!ok) {
        // Cancelled: the earlier row grouping comes back and the edited copy is freed. On OK the
        // set-aside grouping is freed at the end of this method instead.
        ds->firstgrouping = std::move(aside);
        ds->grouped = asidegrouped;
    }
    // Needed after a cancel as well, since the slot held another grouping while the dialog was
    // open.
    ds->firststatsvalid = false;
    ds->firstclassesvalid = false;
    if (ok) ComputeGroupStatistics(*ds);
    prepareform();
}

void Tanova2form::ComboBox1Change() {
    tsetup* ds = DataSet();
    if (!ds) return;
    std::unique_ptr<tindeling> aside;
    bool asidegrouped = false;
    const int result = DivideInRowSlot(ComboBox1, aside, asidegrouped);
    if (result < 0) return;
    const bool ok = result == 1;
    // The dialog edits the row slot: on OK the grouping made there becomes the column grouping.
    if (ok) {
        // Must come before the row slot is refilled below, as that would free the new grouping.
        ds->secondgrouping = std::move(ds->firstgrouping);
        ds->secondstatsvalid = false;
        ds->secondclassesvalid = false;
        ComputeSubgroupStatistics(*ds);
    }
    // Done after OK and cancel alike: choosing columns must leave the row factor and its flag as
    // they were.
    ds->firstgrouping = std::move(aside);
    ds->grouped = asidegrouped;
    ds->firststatsvalid = false;
    ds->firstclassesvalid = false;
    prepareform();
}

void Tanova2form::ComboBox3Change() {
    dependent_ = ItemVariable(ComboBox3, ComboBox3->currentIndex());
    prepareform();
}

void Tanova2form::Button1Click() {
    // Both charts and the output share this flag. Only the visible chart is repainted; the other
    // picks up the new direction at its next paint.
    linesperrow_ = !linesperrow_;
    PaintBox1->update();
}

void Tanova2form::Button2Click() {
    linesperrow_ = !linesperrow_;
    PaintBox2->update();
}

void Tanova2form::HelpBtnClick() { ShowHelpTopic(Anova2HelpContext); }

// Gives the upper or lower text of a cell in the means grid. Grid index 0 is the heading, so level
// 1 is index 0 in anova_, and the index after the last level is the total: with 2 row levels, grid
// row 3 reads Cell(2, ...).
std::string Tanova2form::geefcelgrid1(int col, int row, bool lower) const {
    const tvariabele* rows = ItemVariable(ComboBox2, ComboBox2->currentIndex());
    const tvariabele* columns = ItemVariable(ComboBox1, ComboBox1->currentIndex());
    if (col == 0 && row == 0) {
        const tvariabele* v = lower ? rows : columns;
        // The corner names the chosen variables even before there are results.
        return v ? v->name : std::string();
    }
    if (!calculated_ || (lower && (col == 0 || row == 0))) return std::string();
    const ttwowayanova& a = anova_;
    if (row == 0) return col - 1 < a.b ? a.columntitles[size_t(col - 1)] : std::string("Total");
    if (col == 0) return row - 1 < a.a ? a.rowtitles[size_t(row - 1)] : std::string("Total");
    if (row - 1 > a.a || col - 1 > a.b) return std::string();
    const tstatanova2& cell = a.Cell(row - 1, col - 1);
    if (lower) {
        // Built by appending: "(" + to_string(...) draws a false -Wrestrict from g++ 12 at -O3.
        std::string count = "(";
        count += std::to_string(cell.count);
        count += ')';
        return count;
    }
    // An empty cell has no mean; its count still shows as (0).
    if (cell.count == 0) return "*";
    // Two decimals more than the variable itself has: one with 1 decimal gets means such as 4.250.
    return rtl::Format("%.*f", {VariableDecimals(*dependent_) + 2, cell.mean});
}

std::string Tanova2form::geefcelgrid2(int col, int row) const {
    tsetup* ds = DataSet();
    return ds ? ClassCell(ds->firstgrouping.get(), ds->firststats, ds->firststatsvalid, col, row) : ClassCell(nullptr, {}, false, col, row);
}

std::string Tanova2form::geefcelgrid3(int col, int row) const {
    tsetup* ds = DataSet();
    return ds ? ClassCell(ds->secondgrouping.get(), ds->secondstats, ds->secondstatsvalid, col, row) : ClassCell(nullptr, {}, false, col, row);
}

std::string Tanova2form::TableCell(const tanova2table& t, bool full, int col, int row) const {
    static const char* const head[] = {"Source", "df", "Sum of squares", "Mean sum of squares", "F", "p-value"};
    if (row == 0) return col < 6 ? head[col] : std::string();
    // Rows: the row grouping, the column grouping, (interaction,) error, total.
    const int last = full ? 5 : 4;
    // Puts the rows of both tables on one numbering. With interaction the rows 1 to 5 keep their
    // number; without it row 3 becomes 4 (error) and row 4 becomes 5 (total), so 3 is never
    // reached for rows 1 to 4.
    const int source = row == last ? 5 : row == last - 1 ? 4 : row;  // 1 rows, 2 columns, 3 interaction
    if (col == 0) {
        const tvariabele* v = nullptr;
        switch (source) {
            case 1: v = ItemVariable(ComboBox2, ComboBox2->currentIndex()); break;
            case 2: v = ItemVariable(ComboBox1, ComboBox1->currentIndex()); break;
            case 3: return "Interaction";
            case 4: return "Error";
            case 5: return "Total";
            default: return std::string();
        }
        return v ? v->name : std::string();
    }
    // The headings and source names above appear without results. Each model has its own ready
    // flag, so one table can be filled while the other stays blank.
    if (!t.ready || row > last) return std::string();
    const ttwowayanova& a = anova_;
    int32_t df = 0;
    extended ss = MissingReal, ms = MissingReal, f = MissingReal, p = MissingReal;
    switch (source) {
        case 1: df = t.rowdf, ss = t.ssrows, ms = t.msrows, f = t.frows, p = t.prows; break;
        case 2: df = t.columndf, ss = t.sscolumns, ms = t.mscolumns, f = t.fcolumns, p = t.pcolumns; break;
        case 3: df = t.interactiondf, ss = t.ssinteraction, ms = t.msinteraction, f = t.finteraction, p = t.pinteraction; break;
        case 4:
            df = t.errordf, ss = t.sserror, ms = t.mserror;
            // The error row is what the effects are tested against, so it has no F or p-value of
            // its own.
            if (col >= 4) return std::string();
            break;
        case 5:
            // The total is taken from the analysis as a whole, not from the model, and is the same
            // in both tables. It has no mean square, F or p-value.
            df = a.n - 1, ss = a.SST;
            if (col >= 3) return std::string();
            break;
        default: return std::string();
    }
    switch (col) {
        case 1: return std::to_string(df);
        case 2: return Real(ss);
        case 3: return Real(ms);
        case 4: return Real(f);
        case 5: return Real(p);
        default: return std::string();
    }
}

std::string Tanova2form::geefcelgrid4(int col, int row) const { return TableCell(anova_.interaction, true, col, row); }

std::string Tanova2form::geefcelgrid5(int col, int row) const { return TableCell(anova_.additive, false, col, row); }

std::string Tanova2form::LeveneCell(const tanova2levene& l, int col, int row) const {
    static const char* const head[] = {"Levene statistic", "p-value", "df1", "df2"};
    if (row == 0) return col < 4 ? head[col] : std::string();
    // One row of results under the heading, blank unless the last run came out ready.
    if (row != 1 || anova_.status != ttwowayanova::ready) return std::string();
    switch (col) {
        case 0: return Real(l.statistic);
        case 1: return Real(l.probability);
        case 2: return std::to_string(l.df1);
        case 3: return std::to_string(l.df2);
        default: return std::string();
    }
}

std::string Tanova2form::geefcel6(int col, int row) const { return LeveneCell(anova_.levenefull, col, row); }

std::string Tanova2form::geefcel7(int col, int row) const { return LeveneCell(anova_.leveneadditive, col, row); }

// Draws the fitted cell values as a line chart into chart_, replacing what was there, and returns
// false without drawing if the run or the requested fit is lacking. With linesperrow_ set there is
// a line for each row level over the column levels, otherwise the reverse. Sizes below 100 pixels
// are raised to 100, so the bitmap can be larger than the paint box.
bool Tanova2form::tekenmeans(bool full, int width, int height) {
    const ttwowayanova& a = anova_;
    if (!calculated_ || a.status != ttwowayanova::ready || !(full ? a.fulleffects : a.additiveeffects)) return false;
    width = std::max(width, 100);
    height = std::max(height, 100);
    chart_.SetSize(width, height);
    canvas::tcanvas& c = chart_.Canvas();
    c.Font = ChartFont();
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::Rect(0, 0, width, height));
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = canvas::psSolid;

    // The vertical axis over the inner cell means.
    extended start = 0, second = 0;
    int steps = 0;
    ChooseAxisScale(3, a.smallestmean, a.largestmean, start, second, steps);
    // The scale comes back as its first two ticks and the number of steps.
    extended step = second - start;
    // Without a usable scale the axis becomes a single step from the smallest to the largest mean,
    // or a step of 1 if they are equal: two means of 4 give an axis from 4 to 5. This keeps end
    // above start, and yat divides by that difference. The negated test also catches a step that
    // is not a number.
    if (steps < 1 || !(step > 0)) {
        steps = 1;
        start = a.smallestmean;
        step = a.largestmean > a.smallestmean ? a.largestmean - a.smallestmean : 1;
    }
    const extended end = start + steps * step;
    const int th = c.TextHeight("h");
    // The three text heights below the plot hold the level numbers and the word under them.
    const int top = th, bottom = height - 3 * th;
    axis_ = t_as();
    axis_.horizontal = false;
    axis_.fixedticks = true;
    axis_.minimum = start;
    axis_.maximum = end;
    axis_.tickcount = steps;
    axis_.textheight = th;
    // The room needed depends on the tick texts, so range, tick count and text height must be set
    // before measuring, and the axis position after it.
    const int margin = MeasureAxisText(axis_, c) + 20;
    axis_.x1 = axis_.x2 = margin;
    axis_.y1 = top;
    axis_.y2 = bottom;
    DrawAxisText(axis_, c, true, true, linesperrow_ ? "Mean rows" : "Mean columns");
    c.MoveTo(margin, bottom);
    c.LineTo(width, bottom);

    const int positions = linesperrow_ ? a.b : a.a;
    const int lines = linesperrow_ ? a.a : a.b;
    // Splits the width into one part more than there are positions, which keeps markers off the
    // axis and the right edge. With margin 50, width 450 and 3 positions, they stand at 150, 250
    // and 350.
    auto xat = [&](int j) { return int(std::lround(margin + double(width - margin) * j / (positions + 1))); };
    auto yat = [&](extended v) {
        // Pixels count downwards, hence end - v. With top 20, bottom 220 and an axis from 0 to 10,
        // the value 2.5 lands at 20 + 7.5 * 200 / 10 = 170.
        return ClampToPixel(top + (end - v) * extended(bottom - top) / (end - start));
    };
    for (int j = 1; j <= positions; ++j) {
        const int x = xat(j);
        c.MoveTo(x, bottom);
        c.LineTo(x, bottom + 5);
        const std::string label = std::to_string(j);
        c.Brush.Style = canvas::bsClear;
        c.TextOut(x - c.TextWidth(label) / 2, bottom + 5, label);
    }
    // Labels are written with a clear brush, but the markers are filled with the brush, so it must
    // be solid again here.
    c.Brush.Style = canvas::bsSolid;
    for (int i = 1; i <= lines; ++i) {
        c.Pen.Width = 2;
        bool previous = false;
        int px = 0, py = 0;
        for (int j = 1; j <= positions; ++j) {
            // Cell takes the row level first, so the indexes change places with the direction of
            // the lines.
            const tstatanova2& cell = linesperrow_ ? a.Cell(i - 1, j - 1) : a.Cell(j - 1, i - 1);
            const extended v = full ? cell.fullfit : cell.additivefit;
            if (v == MissingReal) {
                // A missing value breaks the line: with position 3 of 4 missing, 1 and 2 are
                // joined and 4 stands alone.
                previous = false;
                continue;
            }
            const int x = xat(j), y = yat(v);
            if (linesperrow_) {
                // Here the colour tells the row and the marker the column. The shapes repeat after
                // three, so positions 4 to 6 get a white inside: 1 is a filled circle, 4 an open
                // one.
                c.Brush.Color = j <= 3 ? GroupColour(i) : canvas::clWhite;
                c.Pen.Color = GroupColour(i);
                Marker(c, j, x, y);
            } else {
                // The colour still tells the row, which is now the position, and the marker shape
                // goes with the column. The line itself is drawn in black, as it runs through
                // several rows.
                c.Brush.Color = GroupColour(j);
                c.Pen.Color = GroupColour(j);
                Marker(c, i, x, y);
                c.Pen.Color = canvas::clBlack;
            }
            if (previous) {
                c.MoveTo(px, py);
                c.LineTo(x, y);
            }
            previous = true;
            px = x;
            py = y;
        }
    }
    c.Brush.Color = canvas::clWhite;
    c.Pen.Width = 1;
    c.Pen.Color = canvas::clBlack;
    // Names what the positions stand for, the opposite of the factor named at the vertical axis.
    const std::string word = linesperrow_ ? "Columns" : "Rows";
    c.Brush.Style = canvas::bsClear;
    c.TextOut(margin + (width - margin - c.TextWidth(word)) / 2, bottom + th + 5, word);
    c.Brush.Style = canvas::bsSolid;
    return true;
}

void Tanova2form::BitBtn4Click() {
    if (!calculated_ || !dependent_) return;
    Trichviewform* out = TANOVAform::OutputWindow(true);
    out->show();
    out->zendlijst({"Variable  " + dependent_->name});
    // Builds an output table by asking a cell function for each text, so what is sent matches the
    // grids on the screen.
    auto send = [&](int rows, int cols, const std::string& title, const std::function<std::string(int, int)>& text,
                    const std::function<uint8_t(int, int)>& align) {
        ttabel t(uint32_t(rows), cols);
        t.grid = true;
        t.noframe = false;
        t.title = title;
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < cols; ++col) {
                t.cells[size_t(r)][size_t(col)].text = text(col, r);
                t.cells[size_t(r)][size_t(col)].align = align(col, r);
            }
        out->zendtabel(t);
    };
    // The output's form of the alignment used in the grids: 0 left, 1 right, 2 centred.
    auto tablealign = [](int col, int row) -> uint8_t { return row == 0 ? 2 : col == 0 ? 0 : 1; };
    auto centred = [](int, int) -> uint8_t { return 2; };
    send(DrawGrid1->RowCount(), DrawGrid1->ColCount(), "Means",
         [this](int col, int row) {
             std::string top = geefcelgrid1(col, row, false), lower = geefcelgrid1(col, row, true);
             if (col == 0 && row == 0) return top + " / " + lower;
             // Joins the two texts into one, such as 12.50 (8); titles have no lower text and go
             // alone.
             return lower.empty() ? top : top + " " + lower;
         },
         [](int col, int row) -> uint8_t { return col == 0 || row == 0 ? 0 : 2; });
    // A small paint box must not make a small picture: one of 500 by 220 is sent as 600 by 360.
    const int w = std::max(PaintBox1->width(), 600), h = std::max(PaintBox1->height(), 360);
    const std::string levene = codec::FromQString(Label4->text());
    send(6, 6, "ANOVA with interaction", [this](int c, int r) { return geefcelgrid4(c, r); }, tablealign);
    send(2, 4, levene, [this](int c, int r) { return geefcel6(c, r); }, centred);
    // Each picture goes out straight after its drawing, because the next call of tekenmeans draws
    // over the same bitmap. The screen is not affected, as each paint draws its own chart first.
    if (tekenmeans(true, w, h)) out->zendplaatje(chart_.Image());
    send(5, 6, "ANOVA without interaction", [this](int c, int r) { return geefcelgrid5(c, r); }, tablealign);
    send(2, 4, levene, [this](int c, int r) { return geefcel7(c, r); }, centred);
    if (tekenmeans(false, w, h)) out->zendplaatje(chart_.Image());
}

// Shows the dialog and waits until it is closed; false means there was no data set, true says
// nothing about whether an analysis was run.
bool OpenAnova2Form(QWidget* owner) {
    if (!CurrentDataSet) return false;
    Tanova2form form(owner);
    // The order matters: prepareform looks variables up in the filled lists, and vul must have set
    // the data set's groupings aside before prepareform can drop them.
    form.FillVariableLists();
    form.vul();
    form.prepareform();
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
    form.exec();
    return true;
}

}  // namespace stats
