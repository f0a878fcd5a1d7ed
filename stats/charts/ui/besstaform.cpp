/*
 * Builds a window that describes numeric variables in an owner-drawn grid and passes the same
 * table on to copying, printing and export. The work has two stages: maakuitvoer fills
 * statisticsList from the current data set, and prepareform turns the check boxes and the division
 * into row codes, binds the table to them and sizes the grid. New data or another variable needs
 * both stages, in that order; a changed check box or order button needs prepareform alone. The
 * division decides which selection counts: currentVariable per group when there is one,
 * chosenVariables otherwise. Painting, copying and measuring all read their cell text through
 * haalwaarde.
 */
#include "stats/charts/ui/besstaform.h"

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "common/widgets/cellcopy.h"
#include "platform/canvas/canvas.h"
#include "platform/chart/chartcontrol.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/charttables.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/choice/veelvarform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/printselform.h"
#include "stats/output/statplotform.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

// The check state is set before the caller connects any signal, so building the boxes does not run
// prepareform while later controls are still missing.
QCheckBox* Box(QWidget* parent, const char* name, const char* caption, bool checked)
{
    auto* b = new QCheckBox(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    return b;
}

QColor Colour(canvas::TColor c) { return canvas::ToQColor(canvas::ColorToRGB(c)); }

}  // namespace

// The controls come first, then the connections, then the profile settings. The order matters
// because FormActivate may untick a box, which already runs prepareform, and that reads the grid,
// the side panel, the menu items and the editor button.
Tbesstaform::Tbesstaform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("besstaform");
    setWindowTitle("Descriptive statistics");
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    Centrummaten1 = bar->addMenu("Descriptive statistics");
    Centrummaten1->setObjectName("Centrummaten1");
    Variabele1 = NamedItem(Centrummaten1, "Variabele1", "Variable");
    Buttons1 = NamedItem(Centrummaten1, "Buttons1", "Buttons", true);
    Buttons1->setChecked(true);
    Splitsen1 = NamedItem(Centrummaten1, "Splitsen1", "Divide");
    Centrummaten1->addSeparator();
    Mediaan1 = NamedItem(Centrummaten1, "Mediaan1", "Median", true);
    Modus1 = NamedItem(Centrummaten1, "Modus1", "Mode", true);
    Kwartielen1 = NamedItem(Centrummaten1, "Kwartielen1", "Quartiles", true);
    Standaarddeviatie1 = NamedItem(Centrummaten1, "Standaarddeviatie1", "SD", true);
    Variantie1 = NamedItem(Centrummaten1, "Variantie1", "Variantie", true);
    Scheefheid1 = NamedItem(Centrummaten1, "Scheefheid1", "Skewness", true);
    Kurtosis1 = NamedItem(Centrummaten1, "Kurtosis1", "Kurtosis", true);
    Centrummaten1->addSeparator();
    Sluiten1 = NamedItem(Centrummaten1, "Sluiten1", "Close");

    Panel2 = new QLabel(this);
    Panel2->setObjectName("Panel2");
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    layout->addWidget(Panel2);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(body, 1);
    DrawGrid1 = new widgets::TDrawGrid(this);
    DrawGrid1->setObjectName("DrawGrid1");
    DrawGrid1->SetOptions(widgets::goColSizing);
    // No grid lines and no default drawing: DrawGrid1DrawCell paints background, text and edges
    // itself.
    DrawGrid1->SetGridLineWidth(0);
    DrawGrid1->DefaultDrawing = false;
    DrawGrid1->SetDefaultRowHeight(DrawGrid1->fontMetrics().height() + 4);
    body->addWidget(DrawGrid1, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    body->addWidget(Panel1);
    auto* side = new QVBoxLayout(Panel1);
    CheckBox3 = Box(Panel1, "CheckBox3", "Median", true);
    CheckBox4 = Box(Panel1, "CheckBox4", "Mode", true);
    CheckBox1 = Box(Panel1, "CheckBox1", "SD", true);
    CheckBox5 = Box(Panel1, "CheckBox5", "Variance", true);
    CheckBox2 = Box(Panel1, "CheckBox2", "Quartiles", false);
    LMDCheckBox2 = Box(Panel1, "LMDCheckBox2", "Skewness", false);
    LMDCheckBox3 = Box(Panel1, "LMDCheckBox3", "Kurtosis", false);
    for (QCheckBox* b : {CheckBox3, CheckBox4, CheckBox1, CheckBox5, CheckBox2, LMDCheckBox2, LMDCheckBox3})
        side->addWidget(b);
    LMDRadioGroup1 = new QGroupBox("Order", Panel1);
    LMDRadioGroup1->setObjectName("LMDRadioGroup1");
    auto* order = new QVBoxLayout(LMDRadioGroup1);
    // Both order buttons start without a caption; prepareform gives them the names of the two
    // grouping variables once there are two.
    LMDRadioGroup1_0 = new QRadioButton(LMDRadioGroup1);
    LMDRadioGroup1_0->setObjectName("LMDRadioGroup1_0");
    LMDRadioGroup1_1 = new QRadioButton(LMDRadioGroup1);
    LMDRadioGroup1_1->setObjectName("LMDRadioGroup1_1");
    LMDRadioGroup1_0->setChecked(true);
    order->addWidget(LMDRadioGroup1_0);
    order->addWidget(LMDRadioGroup1_1);
    side->addWidget(LMDRadioGroup1);
    Button1 = NamedButton(Panel1, "Button1", "Variable");
    Button2 = NamedButton(Panel1, "Button2", "Divide");
    BitBtn2 = NamedButton(Panel1, "BitBtn2", "Data plot");
    side->addWidget(Button1);
    side->addWidget(Button2);
    side->addWidget(BitBtn2);
    side->addStretch(1);
    const tpanelfoot foot = AddPanelFoot(Panel1, side);
    editorbutton = foot.editorbutton;
    BitBtn4 = foot.BitBtn4;
    BitBtn1 = foot.BitBtn1;
    helpbtn = foot.helpbtn;
    okbtn = foot.okbtn;
    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Label1->hide();

    // The statistic items carry the check mark of their box.
    const std::pair<QAction*, QCheckBox*> pairs[] = {{Mediaan1, CheckBox3},    {Modus1, CheckBox4},
                                                     {Kwartielen1, CheckBox2}, {Standaarddeviatie1, CheckBox1},
                                                     {Variantie1, CheckBox5},  {Scheefheid1, LMDCheckBox2},
                                                     {Kurtosis1, LMDCheckBox3}};
    for (const auto& [item, box] : pairs) {
        connect(box, &QCheckBox::toggled, this, [this] { prepareform(); });
        // The item goes through its box instead of calling prepareform itself. The box's toggled
        // signal runs prepareform, which copies the box state back to the item, so the two marks
        // cannot drift apart.
        connect(item, &QAction::triggered, this, [box] { box->toggle(); });
    }
    connect(Buttons1, &QAction::triggered, this, [this] { prepareform(); });
    connect(Button1, &QPushButton::clicked, this, &Tbesstaform::Button1Click);
    connect(Variabele1, &QAction::triggered, this, &Tbesstaform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tbesstaform::Button2Click);
    connect(Splitsen1, &QAction::triggered, this, &Tbesstaform::Button2Click);
    // One connection covers both order buttons. They exclude each other, so the first one toggles
    // at every change, and connecting the second as well would run prepareform twice.
    connect(LMDRadioGroup1_0, &QRadioButton::toggled, this, [this] { prepareform(); });
    connect(BitBtn2, &QPushButton::clicked, this, &Tbesstaform::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tbesstaform::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tbesstaform::BitBtn1Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tbesstaform::helpbtnClick);
    connect(okbtn, &QPushButton::clicked, this, &QDialog::close);
    connect(Sluiten1, &QAction::triggered, this, &QDialog::close);
    // The copied text comes from haalwaarde, the same source as the painted text, so a copy
    // matches the screen. The label flag is needed for the call but not used here.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) {
        std::string text;
        bool label = false;
        haalwaarde(col, row, text, label);
        return text;
    });
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned state) {
        DrawGrid1DrawCell(p, col, row, rect, state);
    };

    // FormCreate: skewness and kurtosis stay hidden until an opener shows them.
    extraDecimals = ActiveProfile().selbol_veeldecimalen ? 3 : 0;
    LMDCheckBox2->hide();
    LMDCheckBox3->hide();
    Scheefheid1->setVisible(false);
    Kurtosis1->setVisible(false);
    FormActivate();
}

Tbesstaform::~Tbesstaform() = default;

// Applies the profile's choice of statistics to the boxes and menu items. A statistic that is
// switched on becomes visible but keeps its present check state.
void Tbesstaform::FormActivate()
{
    const tinstelobject& p = ActiveProfile();
    const std::tuple<bool, QCheckBox*, QAction*> switches[] = {{p.selbol_mediaan, CheckBox3, Mediaan1},
                                                               {p.selbol_modus, CheckBox4, Modus1},
                                                               {p.selbol_kwartiel, CheckBox2, Kwartielen1},
                                                               {p.selbol_sd, CheckBox1, Standaarddeviatie1},
                                                               {p.selbol_variantie, CheckBox5, Variantie1}};
    for (const auto& [on, box, item] : switches) {
        box->setVisible(on);
        item->setVisible(on);
        // Hiding is not enough, because prepareform looks at isChecked and not at visibility: a
        // hidden box that stayed ticked would still add its rows.
        if (!on) box->setChecked(false);
    }
}

// True when the data set is marked as grouped and also has a first grouping. Callers rely on this
// to use CurrentDataSet and firstgrouping without testing them again; secondgrouping may still be
// null.
bool Tbesstaform::Divided() const
{
    return CurrentDataSet && CurrentDataSet->grouped && CurrentDataSet->firstgrouping;
}

// Gives 1 when the second order button is checked and 0 otherwise. The buttons keep their state
// while their group box is hidden.
int Tbesstaform::Order() const { return LMDRadioGroup1_1->isChecked() ? 1 : 0; }

void Tbesstaform::maakuitvoer() { maakuitvoer(valueList); }

// Refills statisticsList in either overload; the argument decides where the value lists go, into
// the window's own valueList or into a list the caller holds. The grid is not touched, so
// prepareform has to follow before the window shows the result.
void Tbesstaform::maakuitvoer(tvaluelist& values)
{
    // Without a data set both lists are emptied, so figures of an earlier one do not linger.
    if (!CurrentDataSet) {
        statisticsList.clear();
        values.clear();
        return;
    }
    // CollectStatistics needs somewhere to put the extremes; this window does not use them.
    extended minimum = 0, maximum = 0;
    CollectStatistics(*CurrentDataSet, statisticsList, chosenVariables, currentVariable, minimum, maximum, values);
}

// Brings the whole window in line with the controls, the division and the statistics already
// collected. It calculates no statistics, so it can run after every click, but it sets the column
// widths again and so overrides any the user has dragged.
void Tbesstaform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    const QFontMetrics metrics = DrawGrid1->fontMetrics();
    auto width = [&metrics](const std::string& s) { return metrics.horizontalAdvance(Q(s)); };
    int labelwidth = width("gemiddelde") + 10;

    const std::pair<QAction*, QCheckBox*> pairs[] = {{Mediaan1, CheckBox3},    {Modus1, CheckBox4},
                                                     {Kwartielen1, CheckBox2}, {Standaarddeviatie1, CheckBox1},
                                                     {Variantie1, CheckBox5},  {Scheefheid1, LMDCheckBox2},
                                                     {Kurtosis1, LMDCheckBox3}};
    // QAction::setChecked emits toggled and not triggered, so copying the marks here does not set
    // off the item handlers and start a loop.
    for (const auto& [item, box] : pairs) item->setChecked(box->isChecked());
    Panel1->setVisible(Buttons1->isChecked());

    const bool divided = Divided();
    // The test on divided comes first because CurrentDataSet may be null; secondgrouping is read
    // only once Divided has confirmed the data set.
    const bool two = divided && CurrentDataSet->secondgrouping;
    // A division describes one variable per group, so with two or more variables chosen and no
    // division yet the button goes. With none or one chosen it stays, and once divided it stays
    // whatever the count, so that the division can be changed.
    Button2->setVisible(divided || chosenVariables.size() < 2);
    // isHidden tells whether the button itself was hidden. isVisible would also be false while
    // Panel1 is hidden or the window is not yet shown, and would then disable the menu item
    // wrongly.
    Splitsen1->setEnabled(!Button2->isHidden());
    BitBtn2->setVisible(divided);

    LMDRadioGroup1->setVisible(two);
    if (two) {
        auto name = [](const tindeling& g) { return g.variable ? g.variable->name : std::string(); };
        LMDRadioGroup1_0->setText(Q(name(*CurrentDataSet->firstgrouping)));
        LMDRadioGroup1_1->setText(Q(name(*CurrentDataSet->secondgrouping)));
    }
    Panel2->setText(divided && currentVariable ? Q("     " + currentVariable->name) : QString());

    tdescchoice choice;
    choice.median = CheckBox3->isChecked();
    choice.mode = CheckBox4->isChecked();
    choice.sd = CheckBox1->isChecked();
    choice.variance = CheckBox5->isChecked();
    choice.quartiles = CheckBox2->isChecked();
    choice.skewness = LMDCheckBox2->isChecked();
    choice.kurtosis = LMDCheckBox3->isChecked();
    // The older edition shows both spread rows whoever opened the window.
    choice.populationrows = showPopulationRows || Edition().bothspreadrows;
    if (choice.quartiles) labelwidth = std::max(labelwidth, width("Lower quartile") + 10);
    rowCodes = DescriptiveRows(choice, two);
    // The row codes have to be ready before this call, and the counts, header rows and cell texts
    // used below have to wait until after it, since they all come from the bound table.
    table.Bind(ShownDataSet(), statisticsList, rowCodes, Order(), extraDecimals);

    setWindowTitle("Descriptive statistics");
    DrawGrid1->SetRowCount(table.RowCount());
    DrawGrid1->SetColCount(table.ColCount());
    DrawGrid1->SetFixedRows(table.FixedRows());
    DrawGrid1->SetFixedCols(1);
    std::string text;
    bool label = false;
    // Column 0 takes any label that would not fit.
    for (int r = 0; r < table.RowCount(); ++r) {
        haalwaarde(0, r, text, label);
        labelwidth = std::max(labelwidth, width(text) + 10);
    }
    DrawGrid1->SetColWidth(0, labelwidth);
    // Minimum width of a value column: the room of about eight digits, taken from the average of
    // six. The division is in whole pixels: if "999999" measures 45, then 45 / 6 gives 7 and times
    // 8 gives 56.
    const int w = width("999999") / 6 * 8;
    for (int c = 1; c < table.ColCount(); ++c) {
        haalwaarde(c, 0, text, label);
        int own = width(text);
        // A header over a block of columns needs no room of its own in each.
        if (table.Groupings() == 2) own = 0;
        // Every value fits whole: a wide one would lose its leading digits at the left edge.
        for (int r = 1; r < table.RowCount(); ++r) {
            haalwaarde(c, r, text, label);
            own = std::max(own, width(text));
        }
        // The 10 extra pixels leave room for the 5 pixel inset used in drawing. With w at 56, a
        // widest text of 80 gives a column of 90, and one of 40 still gives 66.
        DrawGrid1->SetColWidth(c, std::max(w, own) + 10);
    }
    DrawGrid1->Invalidate();
}

// The statistics go first because prepareform measures the cell texts to set the column widths;
// the other way round the widths would fit the old figures.
void Tbesstaform::refreshcalculations()
{
    maakuitvoer();
    prepareform();
}

void Tbesstaform::haalwaarde(int col, int row, std::string& text, bool& label) const
{
    table.Cell(col, row, text, label);
}

// Paints one cell in three steps: background, text, edges. A header cell of a table with two
// groupings gets a slice of a title that runs over several columns; other cells hold their own
// text, with labels to the left and values to the right.
void Tbesstaform::DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state)
{
    const bool fixed = (state & widgets::gdFixed) != 0;
    p.fillRect(rect, fixed ? Colour(canvas::clBtnFace) : QColor(Qt::white));
    std::string text;
    bool label = false;
    haalwaarde(col, row, text, label);
    p.setPen(Qt::black);
    QRect area = rect;
    bool block = false;
    if (row == 0 && col >= 1 && table.Groupings() == 2) {
        // The outer class title stands centred over its whole block of columns.
        int first = col, span = 1;
        table.HeaderBlock(col, first, span);
        int left = rect.left(), right = rect.right();
        // Widens the rectangle from this cell to its whole block. For a block with first 4 and
        // span 3, painting column 5 moves the left side out by the width of column 4 and the right
        // side by that of column 6.
        for (int c = first; c < col; ++c) left -= DrawGrid1->ColWidth(c);
        for (int c = col + 1; c < first + span; ++c) right += DrawGrid1->ColWidth(c);
        // Each cell of the block fetches the title from the block's first column, so that all of
        // them draw the same text at the same place.
        haalwaarde(first, 0, text, label);
        area = QRect(QPoint(left, rect.top()), QPoint(right, rect.bottom()));
        block = true;
        p.save();
        // Every cell draws the complete title but shows the part inside its own rectangle, and the
        // parts join up on screen. The save and restore around it keep the clip from affecting the
        // edges drawn below.
        p.setClipRect(rect);
        p.drawText(area.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, Q(text));
        p.restore();
    } else if (label) {
        p.drawText(rect.adjusted(5, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, Q(text));
    } else {
        p.drawText(rect.adjusted(0, 1, -5, 0), Qt::AlignRight | Qt::AlignTop, Q(text));
    }
    // True for a cell outside a block, and within a block for its last column alone: with first 4
    // and span 3 that is column 6. The fixed cells use it to leave out the right edge inside a
    // block, so that no line cuts through the title.
    const bool blockend = !block || [&] {
        int first = col, span = 1;
        table.HeaderBlock(col, first, span);
        return col == first + span - 1;
    }();
    if (fixed) {
        p.setPen(Qt::white);
        p.drawLine(rect.topLeft(), rect.topRight());
        if (!block || col == area.left()) p.drawLine(rect.topLeft(), rect.bottomLeft());
        p.setPen(Colour(canvas::clGray));
        p.drawLine(rect.left(), rect.bottom() - 1, rect.right() - 1, rect.bottom() - 1);
        if (blockend) p.drawLine(rect.right() - 1, rect.top(), rect.right() - 1, rect.bottom() - 1);
        p.setPen(Qt::black);
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        if (blockend) p.drawLine(rect.topRight(), rect.bottomRight());
    } else {
        // Data cells draw just their bottom and right edge; the neighbours above and to the left
        // supply the other two, which keeps the lines one pixel wide.
        p.setPen(Colour(canvas::clSilver));
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        p.drawLine(rect.topRight(), rect.bottomRight());
    }
}

// Lets the user choose one variable when divided and several otherwise, then recalculates. The
// choice is held in a local until the dialog is accepted, so cancelling leaves the window as it
// was.
void Tbesstaform::Button1Click()
{
    if (!CurrentDataSet) return;
    if (Divided()) {
        tvariabele* chosen = ChooseChartVariable(*this, "Descriptive statistics", HelpContext, 19, 1, true);
        if (!chosen) return;
        currentVariable = chosen;
        // Both fields are kept in step, so that the same variable is still the chosen one if the
        // division is later undone.
        chosenVariables = {currentVariable};
    } else {
        std::vector<tvariabele*> chosen;
        if (!ChooseChartVariables(*this, "Descriptive statistics", HelpContext, chosenVariables, chosen)) return;
        chosenVariables.assign(chosen.begin(), chosen.end());
        // The last variable chosen becomes the current one. This needs at least one entry, so
        // ChooseChartVariables must not return true with an empty list.
        currentVariable = chosen.back();
    }
    maakuitvoer();
    prepareform();
}

void Tbesstaform::Button2Click()
{
    if (!DivideFromChart(*this)) return;
    // A variable chosen before the division goes on being described per group.
    if (!currentVariable && !chosenVariables.empty()) currentVariable = chosenVariables.back();
    maakuitvoer();
    prepareform();
    // Has to come after prepareform, which puts the plain title back each time it runs.
    if (CurrentDataSet) setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Descriptive statistics | ", CurrentDataSet.get())));
}

// Rebuilds the chart from statisticsList, so maakuitvoer must have run for the present division.
// One grouping gives a single series with a bar per class; two give a series per class of one
// grouping and a bar per class of the other. Without a division the chart gets its title and foot
// but no series.
void Tbesstaform::FillMeansChart(Tstatplotform& form) const
{
    chart::tchart& c = form.Chart1->Chart();
    c.RemoveAllSeries();
    c.Title.Text.clear();
    const std::string name = currentVariable ? currentVariable->name : std::string();
    c.Title.Text.push_back(name + "(" + "Mean" + ")");
    const std::string description = currentVariable ? VariableDescription(*currentVariable) : std::string();
    c.Foot.Text.clear();
    if (!description.empty()) {
        c.Foot.Text.push_back(description);
        c.Foot.Visible = true;
    }
    if (!Divided()) return;
    const tsetup& ds = *CurrentDataSet;
    // Turns an index outside the list, an entry without an object and a group with no observations
    // all into MissingReal, so the loops below can follow the class titles without checking the
    // list themselves.
    auto mean = [this](int item) -> extended {
        if (item < 0 || item >= int(statisticsList.size()) || !statisticsList[size_t(item)].object) return MissingReal;
        const tbesstat& s = *statisticsList[size_t(item)].object;
        return s.count > 0 ? s.mean : MissingReal;
    };
    const std::vector<std::string>& titles1 = ds.firstgrouping->titles;
    if (!ds.secondgrouping) {
        chart::tseries& s = c.AddSeries(chart::tserieskind::Bar, name);
        s.Name = "lineseries0";
        for (int i = 0; i < int(titles1.size()); ++i) {
            const extended m = mean(i);
            // With one grouping a class without a mean keeps its place as a bar of height 0; with
            // two groupings, further down, it becomes a null point.
            s.Add(double(m == MissingReal ? 0 : m), titles1[size_t(i)]);
        }
        return;
    }
    const std::vector<std::string>& titles2 = ds.secondgrouping->titles;
    const int g2 = int(titles2.size());
    const bool inner = Order() == 0;  // order one: a series per class of the second grouping
    const std::vector<std::string>& seriestitles = inner ? titles2 : titles1;
    const std::vector<std::string>& pointtitles = inner ? titles1 : titles2;
    for (int k = 0; k < int(seriestitles.size()); ++k) {
        chart::tseries& s = c.AddSeries(chart::tserieskind::Bar, seriestitles[size_t(k)]);
        s.Name = "lineseries" + std::to_string(k);
        s.SeriesColor = SeriesPalette(k);
        s.Marks.Visible = true;
        for (int p = 0; p < int(pointtitles.size()); ++p) {
            // i is the class of the first grouping and j that of the second, whichever of them
            // forms the series; the list runs through the second grouping fastest. With three
            // classes in the second (g2 = 3), series 2 and point 1 in order 0 give i = 1, j = 2
            // and index 5; in order 1 the same group is series 1, point 2.
            const int i = inner ? p : k, j = inner ? k : p;
            const extended m = mean(i * g2 + j);
            if (m == MissingReal) s.AddNull(pointtitles[size_t(p)]);
            else s.Add(double(m), pointtitles[size_t(p)]);
        }
    }
    if (titles1.size() > 10) c.BottomAxis().LabelsAngle = 90;
    c.Legend.Visible = c.SeriesCount() > 1;
}

void Tbesstaform::BitBtn2Click()
{
    // Without groups there are no means to compare. The button is hidden then as well, but this
    // handler is public and can be called directly.
    if (!Divided()) return;
    auto* form = new Tstatplotform;
    FillMeansChart(*form);
    verdwijneditor();
    form->ShowModal();
    showeditor();
}

// Exports the table as the last prepareform bound it, so statistics that are unticked stay out.
// For the printer, target 0, description and interactive have no effect.
void Tbesstaform::exportuitvoer(int target, bool description, bool interactive)
{
    common::tbusycursor busy;
    ttabel t = MakeDescriptiveTable(table);
    if (target == 0) PrintTable(t);
    // Divided, the table is the current variable's; otherwise it holds every chosen variable,
    // and each of them that has a description gets its line.
    else if (Divided()) SendTableToTarget(t, target, {currentVariable}, description, interactive);
    else SendTableToTarget(t, target, chosenVariables, description, interactive);
}

void Tbesstaform::BitBtn4Click()
{
    if (!printselform) return;
    if (execdialog(*printselform) != QDialog::Accepted) return;
    // The index of the chosen item is used directly as the target, so the order of the choices in
    // printselform has to match the target numbers of exportuitvoer.
    exportuitvoer(printselform->ItemIndex(), false, true);
}

void Tbesstaform::BitBtn1Click() { exportuitvoer(3, false, true); }

void Tbesstaform::helpbtnClick() { ShowHelpTopic(HelpContext); }

void Tbesstaform::FormClose()
{
    // dockPanel is null unless the window is docked, and it is passed on as it is. The report goes
    // out before the base class closes the window.
    ReportPaneClosed(dockPanel, 5);
    TshoweditForm::FormClose();
}

}  // namespace stats
