/*
 * Shows a multiple regression in a modal window and sends its tables to the chosen output. The
 * state is in `regression`: TakeChoice stores the variables, prepareuitvoer and maakuitvoer
 * compute, and prepareform copies the result into labels and grids. These four run in that order,
 * both in the opener and behind the Variables button, because each one reads what the one before
 * it left. Window and output ask the same cell functions for their texts, so a change there shows
 * in both. The choice dialog lives as long as the window and keeps its lists between uses.
 */
#include "stats/analysis/ui/multregresform.h"

#include "common/widgets/cellcopy.h"
#include "stats/app/edition.h"
#include "stats/analysis/ui/plotmultregrform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "stats/choice/multivarform.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

constexpr int HelpContext = 1050;

// Auto-default is switched off because a push button in a QDialog has it by default, and Enter
// would then press one of them.
QPushButton* Button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* Label(QWidget* parent, const char* name, const char* text = "")
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Both headers are hidden, so row 0 and column 0 of the cells themselves serve as headings.
// SetCell aligns by that convention.
QTableWidget* Grid(QWidget* parent, const char* name)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    common::CopySelectedCells(*g);
    return g;
}

// Column 0 at the left, the header row centred, the other cells at the right.
void SetCell(QTableWidget* g, int row, int col, const std::string& text)
{
    // The grid takes ownership of the item and deletes the one it replaces, so prepareform can
    // fill a grid again without clearing it.
    auto* item = new QTableWidgetItem(codec::ToQString(text));
    // Column 0 is tested first: cell (0,0) is left, (0,3) centred and (2,3) right.
    Qt::Alignment h = col == 0 ? Qt::AlignLeft : row == 0 ? Qt::AlignHCenter : Qt::AlignRight;
    item->setTextAlignment(h | Qt::AlignTop);
    g->setItem(row, col, item);
}

// An output table of the window's cells: frame, rules between all cells; column 0 left, the
// rest of the header right, every other cell centred.
ttabel OutputTable(int rows, int cols, const std::function<std::string(int, int)>& cell)
{
    ttabel t(uint32_t(rows), cols);
    t.noframe = false;
    t.grid = true;
    // The column is tested before the row here too, so the corner cell gets the alignment of
    // column 0 and not that of the header.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t.cells[size_t(r)][size_t(c)] = tcel{.text = cell(r, c), .align = uint8_t(c == 0 ? 0 : r == 0 ? 1 : 2)};
    return t;
}

}  // namespace

Tmultregresform::Tmultregresform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("multregresform"));
    setWindowTitle(QStringLiteral("Multiple regression"));
    Label1 = Label(this, "Label1", "The regression equation :");
    Label2 = Label(this, "Label2");
    Label4 = Label(this, "Label4");
    Label5 = Label(this, "Label5", "Parameters");
    Label3 = Label(this, "Label3", "Variantie analyse");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* sheet1 = new QWidget(PageControl1);
    sheet1->setObjectName(QStringLiteral("TabSheet1"));
    DrawGrid1 = Grid(sheet1, "DrawGrid1");
    DrawGrid2 = Grid(sheet1, "DrawGrid2");
    auto* page = new QVBoxLayout(sheet1);
    // Label3 and Label5 were made as children of the window; adding them to this layout moves them
    // under the sheet, so they show and hide with the tab.
    page->addWidget(Label3);
    page->addWidget(DrawGrid2);
    page->addWidget(Label5);
    page->addWidget(DrawGrid1, 1);
    PageControl1->addTab(sheet1, QStringLiteral("ANOVA"));

    // The residual page: the residual table with the residuals' skewness and kurtosis beside it,
    // under the button of the residual chart where the edition has one.
    auto* sheet2 = new QWidget(PageControl1);
    sheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* plotpage = new QVBoxLayout(sheet2);
    // Without the edition's permission Button2 stays null, so code that uses it has to test it
    // first.
    if (Edition().residualplotbutton) {
        Button2 = Button(sheet2, "Button2", "Residual plot");
        plotpage->addWidget(Button2, 0, Qt::AlignCenter);
        connect(Button2, &QPushButton::clicked, this, &Tmultregresform::Button2Click);
    }
    DrawGrid5 = Grid(sheet2, "DrawGrid5");
    auto* residuals = new QGroupBox(QStringLiteral("Residuen"), sheet2);
    residuals->setObjectName(QStringLiteral("GroupBox1"));
    Label8 = Label(residuals, "Label8");
    Label9 = Label(residuals, "Label9");
    auto* moments = new QVBoxLayout(residuals);
    moments->addWidget(Label8);
    moments->addWidget(Label9);
    moments->addStretch(1);
    auto* table = new QHBoxLayout;
    table->addWidget(DrawGrid5, 1);
    table->addWidget(residuals);
    plotpage->addLayout(table, 1);
    PageControl1->addTab(sheet2, QStringLiteral("Residual plot"));

    Button1 = Button(this, "Button1", "Variables");
    BitBtn4 = Button(this, "BitBtn4", "Output");
    HelpBtn = Button(this, "HelpBtn", "Help");
    OKBtn = Button(this, "OKBtn", "Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(BitBtn4);
    buttons->addStretch(1);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(OKBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label4);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    resize(760, 640);

    connect(Button1, &QPushButton::clicked, this, &Tmultregresform::Button1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tmultregresform::BitBtn4Click);
    // The lambda captures nothing, because the help number is a constant of this file.
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here and not in the header, where TmultivarForm is only declared: the unique_ptr needs
// the complete type to delete it.
Tmultregresform::~Tmultregresform() = default;

// Makes the dialog on the first call and returns the same one afterwards, so the variables the
// opener entered are still there when Variables reopens it. Its parent is the window's parent,
// because the opener shows the dialog before this window is visible. The unique_ptr frees it, and
// a destroyed QObject leaves its parent's child list, so it is not deleted twice.
TmultivarForm& Tmultregresform::choicedialog()
{
    if (!choice_) {
        choice_ = std::make_unique<TmultivarForm>(parentWidget());
        choice_->setWindowTitle(QStringLiteral("Multiple regression"));
        choice_->helpcontext = HelpContext;
        choice_->Label6->setText(QStringLiteral("Dependent variable"));
        choice_->Label7->setText(QStringLiteral("Independent variables"));
        choice_->dependentnotrequired = false;
    }
    return *choice_;
}

void Tmultregresform::TakeChoice()
{
    regression.dependent = choicedialog().Dependent();
    // The list is emptied first, so a second choice replaces the earlier one instead of adding to
    // it.
    regression.independents.clear();
    for (tvariabele* v : choicedialog().ChosenVariables()) regression.independents.push_back(v);
}

void Tmultregresform::prepareuitvoer()
{
    // Cleared before anything else, so that a result of an earlier choice does not stay marked as
    // valid when there is no data set.
    regression.computed = false;
    if (CurrentDataSet) regression.prepareuitvoer(*CurrentDataSet);
}

// Needs the sums made by prepareuitvoer. The least number of cases is four more than the number of
// independents: with 2 independents, 5 cases return here and 6 are solved.
void Tmultregresform::maakuitvoer()
{
    // Nothing is solved after too few cases: the sums of products are not complete.
    if (!CurrentDataSet || !regression.crossproducts || regression.ncases < int(regression.independents.size()) + 4) return;
    regression.maakuitvoer(*CurrentDataSet);
}

// Can run with or without a result. The data set is dereferenced only for residual rows below the
// header, and those rows exist only when `computed` is set.
void Tmultregresform::prepareform()
{
    const tmultregression& r = regression;
    Label2->setText(codec::ToQString(r.Equation()));
    Label4->setText(codec::ToQString(r.CorrelationLine()));
    Label8->setText(r.computed ? codec::ToQString(r.SkewnessText()) : QString());
    Label9->setText(r.computed ? codec::ToQString(r.KurtosisText()) : QString());
    DrawGrid2->setRowCount(4);
    DrawGrid2->setColumnCount(6);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) SetCell(DrawGrid2, row, col, r.geefcelvar(row, col));
    const int k = int(r.independents.size());
    // Two rows more than there are independents, so 3 independents give 5 rows. SendOutput uses
    // the same count for its table and must change along with this one.
    DrawGrid1->setRowCount(k + 2);
    DrawGrid1->setColumnCount(5);
    for (int row = 0; row < k + 2; ++row)
        for (int col = 0; col < 5; ++col) SetCell(DrawGrid1, row, col, r.geefcel(row, col));
    // Without a result just the header row is left, which also removes the residual rows of an
    // earlier regression.
    const int rows = r.computed ? int(r.residualcases.size()) + 1 : 1;
    DrawGrid5->setRowCount(rows);
    DrawGrid5->setColumnCount(k + 5);
    for (int col = 0; col < k + 5; ++col) {
        // Two header lines in one cell.
        SetCell(DrawGrid5, 0, col, r.dependent ? r.ResidualHeader(col, 1) + "\n" + r.ResidualHeader(col, 2) : "");
        // SetCell puts column 0 at the left; this overrides it so that the whole two-line header
        // is centred.
        DrawGrid5->item(0, col)->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        for (int row = 1; row < rows; ++row) SetCell(DrawGrid5, row, col, r.ResidualCell(*CurrentDataSet, row, col));
    }
    // The default row height is meant for one line of text, and the header cells hold two.
    DrawGrid5->setRowHeight(0, 35);
    for (QTableWidget* g : {DrawGrid1, DrawGrid2, DrawGrid5}) g->resizeColumnsToContents();
    // The variance table is as high as its four rows; the coefficients take the rest of the page.
    DrawGrid2->setFixedHeight(DrawGrid2->verticalHeader()->length() + 2 * DrawGrid2->frameWidth());
}

// Cancel leaves the regression and the window as they were, because nothing is touched before the
// dialog is accepted.
void Tmultregresform::Button1Click()
{
    TmultivarForm& dialog = choicedialog();
    dialog.helpcontext = HelpContext;
    if (dialog.exec() != QDialog::Accepted) return;
    TakeChoice();
    prepareuitvoer();
    maakuitvoer();
    prepareform();
}

// The plot reads the residual cases, so it needs a computed regression. The plot window is a child
// of this one, which frees it.
void Tmultregresform::Button2Click()
{
    if (!regression.computed || !Button2) return;
    auto* plot = new Tplotmultregrform(this);
    plot->setWindowTitle(Button2->text());
    plot->Prepare(regression);
    plot->exec();
}

// The output dialog is shared by the program and may not exist yet. The index chosen in it is the
// target number that SendOutput switches on.
void Tmultregresform::BitBtn4Click()
{
    if (!printselform || !regression.computed) return;
    if (printselform->exec() != QDialog::Accepted) return;
    SendOutput(printselform->ItemIndex());
}

void Tmultregresform::SendOutput(int target)
{
    const tmultregression& r = regression;
    // These lines go to the text memo and to Word; the printer branch draws just the two tables.
    const std::vector<std::string> lines{codec::FromQString(Label1->text()), r.Equation(), r.CorrelationLine()};
    ttabel anova = OutputTable(4, 6, [&](int row, int col) { return r.geefcelvar(row, col); });
    ttabel coefficients = OutputTable(int(r.independents.size()) + 2, 5, [&](int row, int col) { return r.geefcel(row, col); });
    switch (target) {
    case 0:
        // The lambda refers to the local tables, so the printing has to be finished before
        // SendOutput returns.
        PrintWithBusyWindow("Multiple regression", [&](print::tprintjob& job, tbusyprinting&) {
            canvas::tcanvas& c = job.Canvas();
            for (ttabel* t : {&anova, &coefficients}) {
                t->thickpen = 4;
                t->thinpen = 1;
                // Both tables are laid out before either is drawn, since the second one's position
                // depends on the first one's total height: at 600 the coefficients start at 700.
                t->LayoutOnCanvas(c);
            }
            anova.DrawOnCanvas(0, 0, c);
            coefficients.DrawOnCanvas(0, anova.totalheight + 100, c);
        });
        return;
    case 1:
    case 2: {
        // Tested again because SendOutput is public and can be called without passing through
        // BitBtn4Click.
        if (!printselform) return;
        tlinememo& memo = *printselform->Memo1;
        // The memo is shared as well, so the text of an earlier output is removed first.
        memo.Clear();
        for (const std::string& line : lines) memo.Add(line);
        for (ttabel* t : {&anova, &coefficients}) {
            t->MakeTextLines();
            for (const std::string& line : t->lines) memo.Add(line);
        }
        printselform->doit(true);
        return;
    }
    case 3:
        woordForm().lijstnaarword(lines);
        woordForm().SendTableToWord(anova);
        woordForm().SendTableToWord(coefficients);
        return;
    default:
        return;
    }
}

}  // namespace stats

namespace stats {

void OpenMultipleRegression(QWidget* owner)
{
    if (!CurrentDataSet) return;
    tsetup& ds = *CurrentDataSet;
    // The window is a local object: every return below frees it together with its choice dialog.
    Tmultregresform w(owner);
    tmultregression::NumberCases(ds);
    TmultivarForm& dialog = w.choicedialog();
    tvariablelist list;
    // The entries made from this list carry pointers to the data set's own variables, so these
    // must stay in place while the window is open.
    ListVariables(ds, list, true, KindInteger | KindReal | KindLabels, 1);
    for (const auto& [name, v] : list) {
        dialog.AddItem(dialog.SrcList, name, v);
        dialog.AddSingleItem(name, v);
    }
    // On Cancel the regression window is never shown.
    if (dialog.exec() != QDialog::Accepted) return;
    w.TakeChoice();
    w.prepareuitvoer();
    w.maakuitvoer();
    w.prepareform();
    w.exec();
}

}  // namespace stats
