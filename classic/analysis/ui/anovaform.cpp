/*
 * Shows the analysis in a window of three pages: the choice of variables, the two tables and the
 * graph. The choices made here end in prepareform, which computes anova_ anew and then opens or
 * locks the other pages. The cell functions read from anova_ and serve the screen, the clipboard
 * and the output alike, so these show the same texts. The window works on the grouping of the
 * current data set itself; it therefore keeps a copy from the start and puts that back once on
 * closing.
 */
#include "classic/analysis/ui/anovaform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <cmath>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/choice/groupform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/descriptives.h"
#include "stats/math/matrices.h"
#include "stats/math/variableops.h"
#include "stats/numerics/axisscale.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"
#include "platform/canvas/screenpainter.h"

namespace classic {

namespace {

constexpr int HelpContext = 1710;
constexpr const char* Dots = "...";

QString Q(const std::string& s) { return codec::ToQString(s); }

// Returns the pointer with its own type, so a widget can be made, named and stored in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* b = Named(new QPushButton(QString::fromLatin1(text), parent), name);
    return b;
}

QGroupBox* BoldBox(QWidget* parent, const char* name, const char* text) {
    auto* g = Named(new QGroupBox(QString::fromLatin1(text), parent), name);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

QLabel* BoldLabel(QWidget* parent, const char* name, const char* text) {
    auto* l = Named(new QLabel(QString::fromLatin1(text), parent), name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The graph's paint box copies the chart bitmap whenever the graph could be drawn.
class tpaintbox : public QWidget {
public:
    tpaintbox(TANOVAform* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    // The chart bitmap is shared, so it is drawn anew at every paint before it is copied. When
    // there is nothing to draw, the box stays empty.
    void paintEvent(QPaintEvent*) override {
        if (!form_->tekenanova()) return;
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, stats::ChartBitmap().Image());
    }

private:
    TANOVAform* form_;
};

}  // namespace

TANOVAform::TANOVAform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TANOVAform"));
    setWindowTitle(QStringLiteral("Analysis of Variance and Kruskall-Wallis"));
    // Everything is placed by fixed coordinates, which add up to this height: pages 385, tabs 26,
    // button panel 41.
    setFixedSize(644, 452);

    Notebook1 = Named(new QStackedWidget(this), "Notebook1");
    Notebook1->setGeometry(0, 0, 644, 385);

    // Page 0: the grouping with its class list, the dependent variable.
    auto* page0 = new QWidget(Notebook1);
    GroupBox1 = BoldBox(page0, "GroupBox1", "Group");
    GroupBox1->setGeometry(8, 8, 300, 368);
    ComboBox2 = Named(new QComboBox(GroupBox1), "ComboBox2");
    ComboBox2->setGeometry(12, 24, 276, 24);
    StringGrid1 = Named(new widgets::TStringGrid(GroupBox1), "StringGrid1");
    common::CopyGridAsDrawn(*StringGrid1);
    StringGrid1->setGeometry(12, 58, 276, 300);
    StringGrid1->SetColCount(2);
    StringGrid1->SetColWidth(0, 64);
    StringGrid1->SetColWidth(1, 127);
    StringGrid1->SetDefaultRowHeight(20);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(1);
    // Hidden until vulstringgrid finds a grouping in force.
    StringGrid1->hide();
    // The grid and the lists keep the plain font inside their bold boxes.
    for (QWidget* w : {static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(StringGrid1)}) w->setFont(font());
    GroupBox6 = BoldBox(page0, "GroupBox6", "Dependent variable");
    GroupBox6->setGeometry(320, 8, 316, 64);
    ComboBox3 = Named(new QComboBox(GroupBox6), "ComboBox3");
    ComboBox3->setGeometry(12, 24, 292, 24);
    ComboBox3->setFont(font());
    Notebook1->addWidget(page0);

    // Page 1: both tables and the explanation of K.
    auto* page1 = new QWidget(Notebook1);
    Label1 = BoldLabel(page1, "Label1", "ANOVA table for variable ");
    Label1->setGeometry(8, 8, 620, 18);
    DrawGrid1 = Named(new widgets::TDrawGrid(page1), "DrawGrid1");
    // Six columns and four rows exactly: no scroll bars.
    DrawGrid1->setGeometry(8, 30, 542, 99);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->SetColCount(6);
    DrawGrid1->SetRowCount(4);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetDefaultRowHeight(20);
    {
        const int widths[] = {120, 50, 94, 97, 83, 94};
        for (int i = 0; i < 6; ++i) DrawGrid1->SetColWidth(i, widths[i]);
    }
    // The rows take 35 + 3 * 20 = 95 of the 99 pixels and the columns 538 of the 542. With the
    // scroll bars off, a wider column or a further row would be cut off.
    DrawGrid1->SetRowHeight(0, 35);
    Label2 = BoldLabel(page1, "Label2", "Kruskal-Wallis");
    Label2->setGeometry(8, 150, 283, 18);
    DrawGrid2 = Named(new widgets::TDrawGrid(page1), "DrawGrid2");
    DrawGrid2->setGeometry(8, 172, 300, 205);
    DrawGrid2->SetColCount(3);
    // Only the heading for now; prepareform adds a row per class.
    DrawGrid2->SetRowCount(1);
    DrawGrid2->SetFixedCols(0);
    DrawGrid2->SetFixedRows(1);
    DrawGrid2->SetDefaultRowHeight(20);
    {
        const int widths[] = {104, 103, 76};
        for (int i = 0; i < 3; ++i) DrawGrid2->SetColWidth(i, widths[i]);
    }
    Label3 = Named(new QLabel(page1), "Label3");
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setGeometry(320, 172, 313, 161);
    Notebook1->addWidget(page1);

    // Page 2: the graph.
    auto* page2 = new QWidget(Notebook1);
    PaintBox1 = Named(new tpaintbox(this, page2), "PaintBox1");
    PaintBox1->setGeometry(0, 0, 644, 385);
    Notebook1->addWidget(page2);

    TabSet1 = Named(new QTabBar(this), "TabSet1");
    TabSet1->addTab(QStringLiteral("Variables"));
    TabSet1->addTab(QStringLiteral("Analysis"));
    TabSet1->addTab(QStringLiteral("Graph"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setGeometry(0, 385, 644, 26);

    auto* panel = Named(new QWidget(this), "Panel1");
    panel->setGeometry(0, 411, 644, 41);
    BitBtn4 = Button(panel, "BitBtn4", "Output");
    HelpBtn = Button(panel, "HelpBtn", "Help");
    HelpBtn->setToolTip(QStringLiteral("Help"));
    OKBtn = Button(panel, "OKBtn", "Close");
    BitBtn4->setGeometry(374, 8, 84, 26);
    HelpBtn->setGeometry(464, 8, 84, 26);
    OKBtn->setGeometry(554, 8, 84, 26);

    // The grids' cells as the window draws them: the first column from the left, the others to
    // the right; a text too wide for a cell of the analysis table is wrapped within it.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) { return geefcel(col, row); });
    common::CopyWholeGrid(*DrawGrid2, [this](int col, int row) { return geefcel2(col, row); });
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        const QString s = Q(geefcel(col, row));
        if (s.isEmpty()) return;
        if (col == 0) {
            // Drawing at a point places the baseline, so the ascent is added to get the text below
            // the top of the cell.
            p.drawText(rect.left() + 5, rect.top() + 2 + p.fontMetrics().ascent(), s);
        } else if (p.fontMetrics().horizontalAdvance(s) > rect.width() - 10) {
            p.drawText(rect.adjusted(5, 0, -5, 0), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, s);
        } else {
            p.drawText(rect.adjusted(5, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, s);
        }
    };
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        const QString s = Q(geefcel2(col, row));
        if (s.isEmpty()) return;
        p.drawText(rect.adjusted(5, 0, -5, 0), (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, s);
    };

    connect(OKBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(HelpBtn, &QPushButton::clicked, this, &TANOVAform::HelpBtnClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TANOVAform::BitBtn4Click);
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { ComboBox3Change(); });
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int index) {
        // The tab bar has already switched when this signal comes, so shownpage_ is what tells
        // which page is really in front.
        if (index == shownpage_) return;
        if (!TabSet1Change(index)) {
            // A refused change is turned back. Without the blocker, setting the old tab would send
            // the same signal again.
            const QSignalBlocker block(TabSet1);
            TabSet1->setCurrentIndex(shownpage_);
            return;
        }
        TabSet1Click(index);
    });

    // The grouping in force now goes back to the data set when the window closes.
    if (stats::tsetup* ds = DataSet()) {
        // Restore compares this serial, to be sure that it gives the grouping back to the data set
        // it was taken from.
        datasetserial_ = ds->serial;
        wasgrouped_ = ds->grouped;
        // A copy, because the window replaces the data set's own grouping while it is open.
        if (ds->grouped && ds->firstgrouping) savedgrouping_ = stats::tindeling::CreateCopy(*ds->firstgrouping);
    }
    Notebook1->setCurrentIndex(0);
    axis_.horizontal = false;
    axis_.tickcount = 5;
    // The lists are still empty here, so this only sets the start state, with the tabs locked.
    // FillVariableLists has to follow.
    prepareform();
}

// Covers a window that is destroyed without having been closed; after a normal close this does
// nothing.
TANOVAform::~TANOVAform() { Restore(); }

// Looked up at each call instead of being kept, and null when no data set is open, so callers test
// it.
stats::tsetup* TANOVAform::DataSet() const { return stats::CurrentDataSet.get(); }

// Says that the choices are complete, not that the computation succeeded; prepareform tests that
// as well.
bool TANOVAform::Ready() const {
    const stats::tsetup* ds = DataSet();
    return ds && ds->grouped && ds->firstgrouping && dependent_;
}

void TANOVAform::FillVariableLists() {
    ComboBox2->clear();
    ComboBox3->clear();
    if (stats::tsetup* ds = DataSet()) {
        stats::tvariablelist list;
        stats::ListVariables(*ds, list, true, 19, 2);
        for (const auto& [name, v] : list) {
            // The items carry the address of the variable, which prepareform compares and the
            // change handlers turn back into a pointer. The variables must therefore stay where
            // they are as long as the lists are shown.
            ComboBox2->addItem(Q(name), QVariant::fromValue(quintptr(v)));
            ComboBox3->addItem(Q(name), QVariant::fromValue(quintptr(v)));
        }
    }
    prepareform();
}

// Brings the whole window in line with the choices made. The selections are found again by
// address, since filling the lists loses them, and the tabs are unlocked only after a successful
// computation.
void TANOVAform::prepareform() {
    stats::tsetup* ds = DataSet();
    int groupindex = -1, dependentindex = -1;
    for (int i = 0; i < ComboBox2->count(); ++i) {
        auto* v = reinterpret_cast<const stats::tvariabele*>(ComboBox2->itemData(i).value<quintptr>());
        if (ds && ds->grouped && ds->firstgrouping && v == ds->firstgrouping->variable) groupindex = i;
        if (v == dependent_) dependentindex = i;
    }
    // Setting the index from code does not send activated, so the change handlers are not entered
    // from here.
    ComboBox2->setCurrentIndex(groupindex);
    ComboBox3->setCurrentIndex(dependentindex);
    // A dependent variable that is no longer in the list is dropped, so its old address is not
    // used further on.
    if (dependentindex < 0) dependent_ = nullptr;

    if (Ready() && calculate()) {
        Label1->setText(Q("ANOVA table for variable  " + dependent_->name));
        // Empty classes keep their row, so the number comes from classcount and not from the
        // filled classes.
        DrawGrid2->SetRowCount(anova_.classcount + 1);
        Label3->setText(Q(KLines()[0] + "\n" + "The test statistic K is approximated with a chi-square distribution with " +
                          " " + std::to_string(anova_.DfBetween()) + " " + "degrees of freedom" + "." + "\n" +
                          KProbabilityText("P(chi-square > %5.2f)=%5.2f")));
        TabSet1->setEnabled(true);
    } else {
        TabSet1->setEnabled(false);
        // A locked tab bar would leave the user on a page without results, so the window goes back
        // to the first page. With the signal blocked, the page has to be switched by hand.
        if (shownpage_ != 0) {
            const QSignalBlocker block(TabSet1);
            TabSet1->setCurrentIndex(0);
            TabSet1Click(0);
        }
    }
    vulstringgrid();
    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid2}) {
        g->SetSelection({-1, -1, -1, -1});
        g->Invalidate();
    }
    PaintBox1->update();
}

// True means that the observations were collected. Either table can still be invalid, and its
// cells then stay blank or show dots.
bool TANOVAform::calculate() {
    stats::tsetup* ds = DataSet();
    if (!ds || !dependent_) return false;
    return anova_.calculate(*ds, *dependent_);
}

void TANOVAform::vulstringgrid() {
    stats::tsetup* ds = DataSet();
    const bool shown = ds && ds->grouped && ds->firstgrouping;
    StringGrid1->setVisible(shown);
    if (!shown) return;
    const auto& titles = ds->firstgrouping->titles;
    StringGrid1->ClearCells();
    // One row more than the classes, for the heading: class index 0 stands in row 1 under number
    // 1.
    StringGrid1->SetRowCount(int(titles.size()) + 1);
    StringGrid1->SetCells(0, 0, QStringLiteral("Number"));
    StringGrid1->SetCells(1, 0, QStringLiteral("Name class"));
    for (size_t i = 0; i < titles.size(); ++i) {
        StringGrid1->SetCells(0, int(i) + 1, QStringLiteral("   ") + QString::number(i + 1));
        StringGrid1->SetCells(1, int(i) + 1, Q(titles[i]));
    }
}

// The text of one cell of the F table, for drawing, copying and output. Without a valid analysis
// only the heading row has text.
std::string TANOVAform::geefcel(int col, int row) const {
    static const char* const head[] = {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"};
    if (row == 0) return col >= 0 && col < 6 ? head[col] : std::string();
    if (!anova_.anovavalid) return std::string();
    const tclassicanova& a = anova_;
    // Without spread within the classes F would divide by zero, so F and its probability become
    // dots while the sums of squares are still shown.
    const bool nospread = a.MSW == 0;
    // Row and column form one number: row 1, column 4 is case 14, the F value. Combinations not
    // listed, such as 24, are blank.
    switch (row * 10 + col) {
        case 10: return "Between groups";
        case 11: return std::to_string(a.DfBetween());
        case 12: return stats::FormatReal(-1, a.SSB);
        case 13: return stats::FormatReal(-1, a.MSB);
        case 14: return nospread ? Dots : stats::FormatReal(-1, a.F());
        case 15: return nospread ? Dots : stats::FormatReal(-1, a.FProbability());
        case 20: return "Within groups";
        case 21: return std::to_string(a.DfWithin());
        case 22: return stats::FormatReal(-1, a.SSW);
        case 23: return stats::FormatReal(-1, a.MSW);
        case 30: return "Total";
        case 31: return std::to_string(a.N - 1);
        // The sum of the two lines above it: (filled - 1) + (N - filled).
        case 32: return stats::FormatReal(-1, a.SST);
        default: return std::string();
    }
}

std::string TANOVAform::geefcel2(int col, int row) const {
    static const char* const head[] = {"Group", "Mean rank", "Count"};
    if (row == 0) return col >= 0 && col < 3 ? head[col] : std::string();
    const stats::tsetup* ds = DataSet();
    // Row 1 is class 0. The names come from the grouping in the data set, the figures from anova_.
    const int i = row - 1;
    switch (col) {
        case 0:
            if (ds && ds->firstgrouping && size_t(i) < ds->firstgrouping->titles.size())
                return ds->firstgrouping->titles[size_t(i)];
            return std::string();
        case 1: {
            extended r = 0;
            // An empty class has no mean rank and stays blank, while its count is shown as 0.
            return anova_.MeanRank(i, r) ? stats::FormatReal(2, r) : std::string();
        }
        case 2:
            return anova_.rankvalid && i < anova_.classcount ? std::to_string(anova_.counts[size_t(i)]) : std::string();
        default: return std::string();
    }
}

// The format must hold exactly two numbers ending in f, first K and then its probability.
std::string TANOVAform::KProbabilityText(const char* format) const {
    if (!anova_.rankvalid) {
        // A failed rank computation leaves no K to speak of: dots for both numbers.
        std::string f = format, out;
        for (size_t i = 0; i < f.size(); ++i) {
            if (f[i] == '%') {
                while (i < f.size() && f[i] != 'f') ++i;
                out += Dots;
            } else {
                out += f[i];
            }
        }
        return out;
    }
    // The absolute value keeps a K that rounding left just below 0 from being shown with a minus
    // sign.
    return rtl::Format(format, {std::fabs(anova_.K), anova_.KProbability()});
}

// The output uses the lines in this order, and prepareform takes the first by its index, so the
// sentence with K has to stay in front.
std::vector<std::string> TANOVAform::KLines() const {
    return {"The test statistic K is " + (anova_.rankvalid ? stats::FormatReal(2, anova_.K) : std::string(Dots)) + ".",
            "The test statistic K is approximated with a chi-square distribution with " +
                std::to_string(anova_.DfBetween()) + " " + "degrees of freedom" + ".",
            KProbabilityText("P(chi-square > %5.2f) = %5.2f ")};
}

// Asked before the page is switched. A refusal beeps, and the caller then turns the tab back.
bool TANOVAform::TabSet1Change(int) {
    if (Ready()) return true;
    Beep();
    return false;
}

// The one place where the page changes after construction, so that shownpage_ and the visible page
// stay in step.
void TANOVAform::TabSet1Click(int index) {
    shownpage_ = index;
    Notebook1->setCurrentIndex(index);
}

void TANOVAform::Beep() {
    ++beeps_;
    QApplication::beep();
}

void TANOVAform::ComboBox2Change() {
    stats::tsetup* ds = DataSet();
    const int i = ComboBox2->currentIndex();
    if (!ds || i < 0) return;
    auto* v = reinterpret_cast<stats::tvariabele*>(ComboBox2->itemData(i).value<quintptr>());
    if (!v || !v->grouping) return;
    // The old grouping is moved aside, not destroyed, so that cancelling the dialog can put it
    // back together with its flag.
    std::unique_ptr<stats::tindeling> aside = std::move(ds->firstgrouping);
    const bool asidegrouped = ds->grouped;
    // The dialog gets a copy, so the grouping stored with the variable stays as it was. The copy
    // is tied to the variable explicitly, as prepareform finds the selection by that pointer.
    auto pending = stats::tindeling::CreateCopy(*v->grouping);
    pending->variable = v;
    ds->firstgrouping = std::move(pending);
    stats::Tgroupform dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        // The classes stored with the cases still belong to the former grouping. They must be
        // marked out of date before the update.
        ds->firstclassesvalid = false;
        stats::UpdateCaseGroups(*ds);
    } else {
        ds->firstgrouping = std::move(aside);
        ds->grouped = asidegrouped;
        // Marked after a cancel as well; calculate then has the classes of the restored grouping
        // stored again.
        ds->firstclassesvalid = false;
    }
    prepareform();
}

void TANOVAform::ComboBox3Change() {
    const int i = ComboBox3->currentIndex();
    // An index of -1 means no choice and must not reach itemData.
    dependent_ = i < 0 ? nullptr : reinterpret_cast<const stats::tvariabele*>(ComboBox3->itemData(i).value<quintptr>());
    prepareform();
}

void TANOVAform::HelpBtnClick() { stats::ShowHelpTopic(HelpContext); }

// Draws the graph on the shared chart bitmap and tells whether it is complete. On false the bitmap
// must not be shown: it may hold another picture or just the cleared background.
bool TANOVAform::tekenanova() {
    const tclassicanova& a = anova_;
    if (!Ready() || a.N < 1 || a.classcount < 1 || !dependent_) return false;
    const stats::tsetup* ds = DataSet();
    canvas::tbitmap& bitmap = stats::ChartBitmap();
    // At least one pixel each way, also for a paint box that has no size.
    const int width = std::max(PaintBox1->width(), 1), height = std::max(PaintBox1->height(), 1);
    bitmap.SetSize(width, height);
    canvas::tcanvas& c = bitmap.Canvas();
    c.Font = stats::ChartFont();
    c.Pen.Color = canvas::clBlack;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Width = 1;
    c.Brush.Color = canvas::clBtnFace;
    c.Brush.Style = canvas::bsSolid;
    c.Rectangle(0, 0, width, height);

    // Relies on the order that Ranks left behind. The last observation is at N - 1; the element
    // after it is the closing point, which would stretch the axis to 1e100.
    const extended smallest = a.points.front().value, largest = a.points[size_t(a.N) - 1].value;
    extended start = 0, second = 0;
    int steps = 0;
    stats::ChooseAxisScale(stats::VariableDecimals(*dependent_), smallest, largest, start, second, steps);
    const extended step = second - start;
    // Written as a negation so that a step that is not a number is refused too.
    if (steps < 1 || !(step > 0)) return false;
    axis_ = stats::t_as();
    axis_.horizontal = false;
    axis_.fixedticks = true;
    axis_.minimum = start;
    // With a start of 0, a second tick at 5 and 4 steps, the axis ends at 20.
    axis_.maximum = start + steps * step;
    axis_.tickcount = steps;
    const int th = c.TextHeight("h");
    axis_.textheight = th;
    const int top = th, bottom = height - 2 * th;
    // Measured after the range, the ticks and the text height are set, as the width needed depends
    // on the numbers along the axis.
    const int left = stats::MeasureAxisText(axis_, c) + 10;
    axis_.x1 = axis_.x2 = left;
    axis_.y1 = top;
    axis_.y2 = bottom;
    // Negative, since pixel rows count downwards. With top 10, bottom 310 and an axis from 0 to 20
    // the scale is -15 and the offset 310, so 20 lands on row 10 and 0 on row 310.
    const extended scale = extended(top - bottom) / (axis_.maximum - axis_.minimum);
    const extended offset = top - scale * axis_.maximum;
    auto row = [&](extended v) { return int(std::lround(double(offset + scale * v))); };
    c.Pen.Color = canvas::clBlack;
    stats::DrawAxisText(axis_, c, true, true, dependent_->name);

    // The size of the largest class. Starting from 1 keeps the division below from a zero.
    int m = 1;
    for (int32_t n : a.counts) m = std::max(m, int(n));
    int w = (width - left - 10) / a.classcount;
    const int u = c.TextWidth("W");
    // Small classes are drawn closer together: a strip is at most one letter W per observation.
    // With a width of 12 and 4 observations it shrinks to 48.
    if (u * m < w) w = u * m;
    // Kept as a fraction, because a rounded step would drift: 60 dots in 194 pixels need 3.23
    // each, and steps of 3 would end at 180.
    const double dotstep = double(w) / m;
    const int rdot = int(std::lround(dotstep));

    auto& drawn = anova_.drawn;
    auto& meanrow = anova_.meanrow;
    // The counters belong to one drawing. Left standing, they would push the dots of the next
    // paint to the right.
    std::fill(drawn.begin(), drawn.end(), 0);
    const int grandrow = row(a.grandsum / a.N);
    c.Brush.Style = canvas::bsClear;
    for (int i = 0; i < a.classcount; ++i) {
        // An empty class keeps its strip but has no mean to divide out.
        if (a.counts[size_t(i)] < 1) continue;
        meanrow[size_t(i)] = row(a.sums[size_t(i)] / a.counts[size_t(i)]);
        c.Pen.Color = canvas::clBlue;
        c.MoveTo(left + i * w, meanrow[size_t(i)]);
        c.LineTo(left + (i + 1) * w - rdot, meanrow[size_t(i)]);
        const std::string& title = ds->firstgrouping->titles[size_t(i)];
        // Centres the title in its strip: for the second class, with strips of 48 and a text of
        // 20, it starts at (3 * 48 - 20) / 2 = 62 and its middle is at 72.
        c.TextOut(left + ((2 * i + 1) * w - c.TextWidth(title)) / 2, bottom, title);
    }
    c.Pen.Color = canvas::clBlack;
    c.MoveTo(left, grandrow);
    c.LineTo(left + a.classcount * w, grandrow);

    // Walks the cases and not the sorted points, so the dots of a class stand in the order of the
    // data set. It leaves out cases without a class or a value, as calculate does.
    for (const stats::tpersoon& cs : *ds->cases) {
        const int32_t cls = cs.firstclass();
        if (cls == stats::MissingInteger || cls < 0 || cls >= a.classcount) continue;
        extended v = 0;
        if (!stats::GetCaseValue(*ds, *dependent_, cs, v)) continue;
        const int k = ++drawn[size_t(cls)];
        // The third dot of the second class, with strips of 48 and a step of 12, stands 48 + 36 =
        // 84 pixels right of the axis.
        const int x = left + cls * w + int(std::lround(k * dotstep));
        const int y = row(v);
        c.Pen.Color = canvas::clBlack;
        c.Brush.Color = canvas::clBtnFace;
        c.Brush.Style = canvas::bsSolid;
        c.Ellipse(x - 3, y - 3, x + 3, y + 3);
        c.Pen.Color = canvas::clGreen;
        c.MoveTo(x, y);
        // The green line shows how far the observation lies from the mean of its class, whose row
        // was stored in the loop above.
        c.LineTo(x, meanrow[size_t(cls)]);
    }
    c.Pen.Color = canvas::clBlack;
    return true;
}

void TANOVAform::BitBtn4Click() {
    stats::tsetup* ds = DataSet();
    if (!dependent_ || !ds || !ds->firstgrouping) return;
    if (Notebook1->currentIndex() == 2) {
        // The bitmap is shared, so the graph is drawn again right before it is handed over.
        if (tekenanova()) stats::ShowBitmapOutput(stats::ChartBitmap(), this);
        return;
    }
    // Holds the dialog only when no shared one exists. It has to outlive the whole method, as the
    // memo filled below belongs to the dialog.
    std::unique_ptr<stats::Tprintselform> own;
    stats::Tprintselform* dialog = stats::printselform;
    if (!dialog) {
        own = std::make_unique<stats::Tprintselform>(this);
        dialog = own.get();
    }
    if (dialog->exec() != QDialog::Accepted) return;
    const std::string heading = codec::FromQString(windowTitle());
    // Takes the texts from the cell functions and only the size from the grid, so the wrapping on
    // screen has no influence.
    auto table = [](widgets::TDrawGrid* grid, auto cell) {
        stats::ttabel t(uint32_t(grid->RowCount()), grid->ColCount());
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int col = 0; col < grid->ColCount(); ++col) t.cells[size_t(r)][size_t(col)].text = cell(col, r);
        return t;
    };
    auto cell1 = [this](int col, int r) { return geefcel(col, r); };
    auto cell2 = [this](int col, int r) { return geefcel2(col, r); };
    // This choice sends real tables and is finished here; the others get lines with tabs through
    // the memo.
    if (dialog->ItemIndex() == 3) {
        stats::TwoordForm& word = stats::woordForm();
        word.lijstnaarword({heading, "", codec::FromQString(Label1->text())});
        stats::ttabel t1 = table(DrawGrid1, cell1);
        word.SendTableToWord(t1);
        word.lijstnaarword({codec::FromQString(Label2->text())});
        stats::ttabel t2 = table(DrawGrid2, cell2);
        word.SendTableToWord(t2);
        word.lijstnaarword(KLines());
        return;
    }
    stats::tlinememo& memo = *dialog->Memo1;
    // A shared dialog may still hold the text of an earlier output.
    memo.Clear();
    memo.Add(heading);
    memo.Add("");
    memo.Add(codec::FromQString(Label1->text()));
    auto rows = [&](widgets::TDrawGrid* grid, auto cell) {
        for (int r = 0; r < grid->RowCount(); ++r) {
            std::string line;
            // A tab stands between the cells and not before the first one, so blank cells keep
            // their column.
            for (int col = 0; col < grid->ColCount(); ++col) line += (col ? "\t" : "") + cell(col, r);
            memo.Add(line);
        }
    };
    rows(DrawGrid1, cell1);
    memo.Add("");
    memo.Add(codec::FromQString(Label2->text()));
    rows(DrawGrid2, cell2);
    memo.Add("");
    for (const std::string& line : KLines()) memo.Add(line);
    // Comes last, when the memo holds the complete text.
    dialog->doit(true);
}

// Closing can come here more than once, through closeEvent, done and the destructor. The flag
// makes the first call the only one that counts, and the saved grouping is moved out by it.
void TANOVAform::Restore() {
    if (restored_) return;
    restored_ = true;
    stats::tsetup* ds = DataSet();
    // When another data set has become current, its grouping is left alone.
    if (!ds || ds->serial != datasetserial_) return;
    // Done on closing, not on every deactivation: the window deactivates while its own grouping
    // dialog is open, and putting the old grouping back then would undo the choice.
    if (wasgrouped_ && savedgrouping_) ds->firstgrouping = std::move(savedgrouping_);
    ds->grouped = wasgrouped_;
    // The stored classes and statistics may still be those of the grouping chosen in this window,
    // so both are marked out of date.
    ds->firstclassesvalid = false;
    ds->firststatsvalid = false;
}

void TANOVAform::closeEvent(QCloseEvent* e) {
    Restore();
    QDialog::closeEvent(e);
}

// Buttons of the dialog and the Escape key end here, so the grouping is back before exec returns
// to the caller.
void TANOVAform::done(int r) {
    Restore();
    QDialog::done(r);
}

// Runs the window modally and returns false when there is no data set to analyse.
bool OpenAnovaForm(QWidget* owner) {
    if (!stats::CurrentDataSet) return false;
    auto* form = new TANOVAform(owner);
    // The window deletes itself on closing, so form must not be used after exec.
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Comes before exec, because the constructor leaves both lists empty.
    form->FillVariableLists();
    form->exec();
    return true;
}

}  // namespace classic
