/*
 * Lets the user pick one aggregation variable and tick, in a grid, which statistics to compute for
 * each listed variable, then builds the aggregated data set. The vectors listed_ and marks_ run in
 * parallel: entry i belongs to grid row i + 1, and its mark holds one bit for each ticked
 * statistic. prepareform fills both from the current data set and has to run before the grid shows
 * anything but its header. Clicks change the marks, drawing and copying read them, and OK hands
 * the marked variables to the aggregation, whose result becomes the data set of the data plot.
 */
#include "stats/shell/datatable/aggregateform.h"
#include "common/widgets/cellcopy.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceitem.h"
#include "stats/choice/dialogbuttons.h"
#include "stats/choice/splitsenform.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/aggregation.h"
#include "stats/math/variableops.h"
#include "stats/shell/state/shellstate.h"

namespace stats {

namespace {

// The kinds that can be aggregated: integer, real, answer set and labels.
constexpr int AggregateKindsMask = KindInteger | KindReal | KindAnswerSet | KindLabels;
// Indexed by grid column. Columns 2 to 6 match the bits of StatisticOf: Mean is 1, Sum 2, Count 4,
// Count Cat. 8 and % Cat. 16, so a variable marked for Mean and Count holds 5. Moving a heading
// means moving its bit too.
const char* const Headers[] = {"No.", "Variable", "Mean", "Sum", "Count", "Count Cat.", "% Cat."};
const QColor ButtonFace(240, 240, 240);

// The statistic of grid column 2 .. 6.
int StatisticOf(int col) { return 1 << (col - 2); }

}  // namespace

Taggregateform::Taggregateform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aggregateform"));
    setWindowTitle(QStringLiteral("Aggregation of the data"));
    Label1 = new QLabel(QStringLiteral("Aggregation variable"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    Label1->setBuddy(ComboBox1);
    DrawGrid1 = new widgets::TDrawGrid(this);
    // A crossed box copies as X, an empty one as nothing.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) { return CellText(col, row); });
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetColCount(7);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetDefaultRowHeight(24);
    // The widths add up to 510, which fits the minimum grid width of 540 until a long name widens
    // column 1.
    const int widths[] = {40, 150, 60, 60, 60, 80, 60};
    for (int c = 0; c < 7; ++c) DrawGrid1->SetColWidth(c, widths[c]);
    DrawGrid1->setMinimumSize(540, 260);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawCell(p, col, row, r); };
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b != Qt::LeftButton) return;
        // Both start at -1, a cell that CellClick ignores.
        int col = -1, row = -1;
        DrawGrid1->MouseToCell(x, y, col, row);
        CellClick(col, row);
    };

    DivideBtn = DialogButton(this, "DivideBtn", "Divide");
    HelpBtn = DialogButton(this, "HelpBtn", "Help");
    EnableHelpButton(HelpBtn, helpcontext);
    CancelBtn = DialogButton(this, "CancelBtn", "Cancel");
    OKBtn = DialogButton(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(ComboBox1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DivideBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DrawGrid1, 1);
    layout->addLayout(buttons);

    // OK needs an aggregation variable; an index of -1 means that none is chosen.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { OKBtn->setEnabled(i >= 0); });
    connect(DivideBtn, &QPushButton::clicked, this, &Taggregateform::DivideClick);
    connect(OKBtn, &QPushButton::clicked, this, &Taggregateform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    // The connection above reacts to changes only, so the starting state is set by hand.
    OKBtn->setEnabled(false);
    resize(600, 400);
}

// Starts afresh: every mark and the chosen aggregation variable are dropped, also when there is no
// data set, which leaves the header row alone.
void Taggregateform::prepareform() {
    listed_.clear();
    marks_.clear();
    ComboBox1->clear();
    if (tsetup* ds = CurrentDataSet.get()) {
        tvariablelist list;
        ListVariables(*ds, list, true, AggregateKindsMask, 1);
        for (const auto& [name, v] : list) {
            // A handle and its empty mark are added together with the combo box item, so one index
            // serves all three.
            listed_.emplace_back(*ds, v);
            marks_.push_back(0);
            ComboBox1->addItem(codec::ToQString(name));
            // A long name stands whole in the variable column (the cell draws it 5 pixels in).
            widgets::WidenColumnToText(*DrawGrid1, 1, codec::ToQString(v->name), 10);
        }
    }
    // Qt selects the first item added to an empty combo box; this takes that back, so the user has
    // to choose deliberately.
    ComboBox1->setCurrentIndex(-1);
    // Needed when the list was empty throughout, as the index then never changed and sent no
    // signal.
    OKBtn->setEnabled(false);
    DrawGrid1->SetRowCount(int(listed_.size()) + 1);
    DrawGrid1->Invalidate();
}

tvariabele* Taggregateform::Variable(int index) const {
    // The -1 of a combo box without a choice ends here as null, which OKClick relies on.
    if (index < 0 || index >= int(listed_.size())) return nullptr;
    return listed_[size_t(index)].Find(CurrentDataSet.get());
}

void Taggregateform::CellClick(int col, int row) {
    // Columns 0 and 1 carry no statistic. Row 0 is the header, and with three variables rows 1 to
    // 3 are accepted.
    if (col < 2 || col > 6 || row < 0 || row > int(listed_.size())) return;
    const int statistic = StatisticOf(col);
    if (row > 0) {
        const tvariabele* v = Variable(row - 1);
        // The exclusive or flips this one bit: a mark of 5 clicked under Count becomes 1, and a
        // second click makes it 5 again. A statistic that doesn't apply is never marked.
        if (v && AggregateApplies(*v, statistic)) marks_[size_t(row - 1)] ^= statistic;
    } else {
        // The header sets the statistic for every variable it applies to, or clears it when the
        // first such variable has it already.
        int first = -1;
        // The loop ends at the first variable the statistic applies to; if there is none, first
        // stays -1 and the click changes nothing.
        for (int i = 0; i < int(listed_.size()) && first < 0; ++i)
            if (const tvariabele* v = Variable(i); v && AggregateApplies(*v, statistic)) first = i;
        if (first >= 0) {
            // Decided once, before the marks change, so that all rows end up alike. With marks 0,
            // 2 and 0 a click on Sum gives 2, 2 and 2, and the next click clears all three.
            const bool set = !(marks_[size_t(first)] & statistic);
            for (int i = 0; i < int(listed_.size()); ++i) {
                const tvariabele* v = Variable(i);
                if (!v || !AggregateApplies(*v, statistic)) continue;
                if (set) marks_[size_t(i)] |= statistic;
                else marks_[size_t(i)] &= ~statistic;
            }
        }
    }
    DrawGrid1->Invalidate();
}

std::string Taggregateform::CellText(int col, int row) const {
    // The upper bound also keeps the index inside Headers, which has seven entries.
    if (col < 0 || col > 6 || row < 0) return {};
    if (row == 0) return Headers[col];
    if (col == 0) return std::to_string(row);
    const tvariabele* v = Variable(row - 1);
    if (!v) return {};
    if (col == 1) return v->name;
    return marks_[size_t(row - 1)] & StatisticOf(col) ? "X" : "";
}

void Taggregateform::DrawCell(QPainter& p, int col, int row, const QRect& r) {
    // drawText takes the baseline as its y, hence the ascent added to the top margin.
    auto text = [&] { p.drawText(r.left() + 5, r.top() + 4 + p.fontMetrics().ascent(), codec::ToQString(CellText(col, row))); };
    if (row == 0) {
        text();
        return;
    }
    // The grid's selection means nothing here: every data cell is drawn afresh.
    p.fillRect(r, Qt::white);
    const tvariabele* v = Variable(row - 1);
    // The number needs no variable, so it is drawn even for a row whose variable is no longer
    // found.
    if (col == 0 || (v && col == 1)) {
        text();
        return;
    }
    if (!v) return;
    const int statistic = StatisticOf(col);
    // Grey shows that the statistic doesn't apply. The box is still drawn over it, but stays empty
    // because CellClick refuses the mark.
    if (!AggregateApplies(*v, statistic)) p.fillRect(r, ButtonFace);
    const QRect box(r.left() + 5, r.top() + 2, 18, 18);
    // The pen and brush are put back afterwards, so the thick pen doesn't carry over to the cells
    // drawn next.
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (marks_[size_t(row - 1)] & statistic) {
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
    }
    p.restore();
}

void Taggregateform::DivideClick() {
    if (!DivideDataSet(this) || !CurrentDataSet) return;
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Aggregation | ", CurrentDataSet.get())));
    // The list and the marks are kept; the repaint looks the variables up again in the current
    // data set.
    DrawGrid1->Invalidate();
}

void Taggregateform::OKClick() {
    tsetup* ds = CurrentDataSet.get();
    const tvariabele* by = Variable(ComboBox1->currentIndex());
    if (!ds || !by) return;
    // The data plot's data set is replaced: its unsaved changes are offered for saving first,
    // and Cancel there ends the aggregation with nothing changed.
    if (!setupbewaren(PlotDataSet)) {
        reject();
        return;
    }
    std::vector<taggregatechoice> choices;
    for (int i = 0; i < int(listed_.size()); ++i)
        if (marks_[size_t(i)]) choices.push_back({Variable(i), marks_[size_t(i)]});
    // The result goes to the plot's data set; the current data set stays the current one.
    PlotDataSet = AggregateDataSet(*ds, *by, choices);
    accept();
}

}  // namespace stats
