// The "Proportion" and "Categories" pages of the Bayes window.
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/picturebox.h"
#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/ui/bayescontrols.h"
#include "stats/modules/bayes/ui/bayesform.h"

namespace stats {

namespace {

// Builds and runs two pages that both redraw from state held outside their widgets. On the
// proportion page every input change, resize and slider drag ends in tekenproportie, which reads
// the controls afresh, draws into the shared bitmap and fills the result labels. The category grid
// stores no text: its cells are read from the list behind BayesCategories(), and typed text is
// written back to that list. After a change to the list the order is recalculate where numbers are
// involved, mark the document changed, then setform to resize and repaint the grid.
QString BayespagesQ(const std::string& s) { return BayesText(s); }

template <class T>
T* BayespagesNamed(T* w, const char* name) {
    return BayesNamed(w, name);
}

QDoubleSpinBox* Number(QWidget* parent, const char* name, double min, double max, int decimals, double value) {
    return BayesSpin(parent, name, min, max, 1, decimals, value);
}

}  // namespace

// ------------------------------------------------------------------------------ proportion
QWidget* Tbayesform::BuildProportionPage() {
    auto* sheet = BayespagesNamed(new QWidget, "TabSheet2");
    auto* row = new QHBoxLayout(sheet);
    auto* column = new QVBoxLayout;
    row->addLayout(column);

    GroupBox3 = BayespagesNamed(new QGroupBox(QStringLiteral("Prior beta"), sheet), "GroupBox3");
    auto* prior = new QFormLayout(GroupBox3);
    // Zero is allowed for both prior parameters. The prior is then improper and no chart is drawn,
    // but the posterior labels are still filled: a = 0 with X = 4 shows 4.00.
    RVSpinEdit1 = Number(GroupBox3, "RVSpinEdit1", 0, 1000, 2, 3);
    RVSpinEdit2 = Number(GroupBox3, "RVSpinEdit2", 0, 1000, 2, 5);
    prior->addRow(QStringLiteral("a"), RVSpinEdit1);
    prior->addRow(QStringLiteral("b"), RVSpinEdit2);
    column->addWidget(GroupBox3);

    GroupBox4 = BayespagesNamed(new QGroupBox(QStringLiteral("Data"), sheet), "GroupBox4");
    auto* data = new QFormLayout(GroupBox4);
    RVSpinEdit6 = Number(GroupBox4, "RVSpinEdit6", 0, 1000, 0, 4);
    // The minimum of 1, against 0 for X, keeps n at 1 or more.
    RVSpinEdit5 = Number(GroupBox4, "RVSpinEdit5", 1, 1000, 0, 2);
    Label34 = BayespagesNamed(new QLabel(GroupBox4), "Label34");
    data->addRow(QStringLiteral("X"), RVSpinEdit6);
    data->addRow(QStringLiteral("n - X"), RVSpinEdit5);
    data->addRow(QStringLiteral("n"), Label34);
    column->addWidget(GroupBox4);

    CheckBox1 = BayespagesNamed(new QCheckBox(QStringLiteral("Show likelihood"), sheet), "CheckBox1");
    column->addWidget(CheckBox1);

    GroupBox5 = BayespagesNamed(new QGroupBox(QStringLiteral("Posterior beta"), sheet), "GroupBox5");
    auto* posterior = new QFormLayout(GroupBox5);
    Label29 = BayespagesNamed(new QLabel(GroupBox5), "Label29");
    Label30 = BayespagesNamed(new QLabel(GroupBox5), "Label30");
    posterior->addRow(QStringLiteral("a"), Label29);
    posterior->addRow(QStringLiteral("b"), Label30);
    column->addWidget(GroupBox5);

    CheckBox6 = BayespagesNamed(new QCheckBox(QStringLiteral("Separators"), sheet), "CheckBox6");
    // Set before the signals are connected below, so the initial state does not start a drawing
    // while the page is still being built.
    CheckBox6->setChecked(true);
    column->addWidget(CheckBox6);
    column->addStretch(1);

    PaintBox2 = new common::tpicturebox(sheet, "PaintBox2");
    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // change when it passes over a slider.
    PaintBox2->setMouseTracking(true);
    row->addWidget(PaintBox2, 1);

    for (QDoubleSpinBox* s : {RVSpinEdit1, RVSpinEdit2, RVSpinEdit6, RVSpinEdit5})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { tekenproportie(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { tekenproportie(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { tekenproportie(); });
    // The picture is made to the size of the box, so a new size needs a new drawing.
    PaintBox2->OnResize = [this] { tekenproportie(); };
    PaintBox2->OnMousePress = [this](QMouseEvent* e) { PaintBox2MouseDown(e); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* e) { PaintBox2MouseMove(e); };
    PaintBox2->OnMouseRelease = [this](QMouseEvent* e) { PaintBox2MouseUp(e); };
    return sheet;
}

// Mind the numbering: RVSpinEdit6 holds X and RVSpinEdit5 holds n - X. n itself is not entered but
// follows from the two, 4 + 2 = 6 at the starting values.
tproportioninput Tbayesform::ProportionInput() const {
    tproportioninput in;
    in.a = RVSpinEdit1->value();
    in.b = RVSpinEdit2->value();
    in.X = RVSpinEdit6->value();
    in.nminX = RVSpinEdit5->value();
    in.likelihood = CheckBox1->isChecked();
    in.separators = CheckBox6->isChecked();
    return in;
}

// The labels come from the same result as the picture, so text and curves cannot disagree. With
// the starting values, prior (3, 5) and data 4 and 2 give the posterior 3 + 4 = 7 and 5 + 2 = 7.
// The sliders are passed along too, and their roles may have changed when the drawing returns.
void Tbayesform::tekenproportie() {
    DrawPage(PaintBox2, [this] {
        proportionpicture_ = DrawProportionPage(ProportionInput(), betas, assen, schuiven, bitmap);
        Label29->setText(BayespagesQ(proportionpicture_.posteriora));
        Label30->setText(BayespagesQ(proportionpicture_.posteriorb));
        Label34->setText(BayespagesQ(proportionpicture_.n));
        PaintBox2->SetPicture(bitmap.Image());
    });
}

// With the separators switched off nothing can be grabbed. Otherwise gepaktschuif points at one of
// the two sliders inside schuiven, or stays null when the press hits neither.
void Tbayesform::PaintBox2MouseDown(QMouseEvent* e) {
    if (!CheckBox6->isChecked()) return;
    schuiven.gepaktschuif = schuiven.Grab(int(e->position().x()), schuiven.schuif1, schuiven.schuif2);
}

// A held slider takes priority over the cursor check, so it keeps following the mouse however far
// it is from the pointer.
void Tbayesform::PaintBox2MouseMove(QMouseEvent* e) {
    const int x = int(e->position().x());
    if (schuiven.gepaktschuif) {
        schuiven.gepaktschuif->value = schuiven.ValueAt(x);
        // Dragging one slider past the other swaps their roles during this step: a held schuif2
        // becomes schuif1, and gepaktschuif is moved along with it. Read the pointer again after
        // the call instead of keeping a copy.
        tekenproportie();
        return;
    }
    // Near means at most 4 whole pixels away: a slider at pixel 100 reacts from 96 to 104.
    const bool near = CheckBox6->isChecked() &&
                      (std::abs(x - schuiven.schuif1.pixel) < 5 || std::abs(x - schuiven.schuif2.pixel) < 5);
    PaintBox2->setCursor(near ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void Tbayesform::PaintBox2MouseUp(QMouseEvent*) { schuiven.gepaktschuif = nullptr; }

// ------------------------------------------------------------------------------ categories
QWidget* Tbayesform::BuildCategoriesPage() {
    auto* sheet = BayespagesNamed(new QWidget, "TabSheet6");
    auto* column = new QVBoxLayout(sheet);
    auto* panel = new QHBoxLayout;
    // The delete button's hint ("Verwijderen variabele         Ctrl Del") is not shown.
    auto button = [&](const char* name, const char* text, const char* hint) {
        auto* b = BayespagesNamed(new QToolButton(sheet), name);
        b->setText(QString::fromLatin1(text));
        // A null hint leaves the button without a tooltip.
        if (hint) b->setToolTip(QString::fromLatin1(hint));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        panel->addWidget(b);
        return b;
    };
    // Each call appends to the panel, so the order of these three calls is the order on screen:
    // insert before, delete, insert after.
    BitBtn2 = button("BitBtn2", "Insert before", "Invoegen variabele       Ins");
    BitBtn3 = button("BitBtn3", "Delete", nullptr);
    BitBtn1 = button("BitBtn1", "Insert after", "Invoegen variabele       Ins");
    panel->addStretch(1);
    column->addLayout(panel);

    DrawGrid1 = BayespagesNamed(new widgets::TDrawGrid(sheet), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    QFont font = DrawGrid1->font();
    font.setPixelSize(16);
    DrawGrid1->setFont(font);
    DrawGrid1->SetColCount(6);
    const int widths[6] = {89, 128, 128, 128, 128, 128};
    for (int c = 0; c < 6; ++c) DrawGrid1->SetColWidth(c, widths[c]);
    DrawGrid1->SetDefaultRowHeight(24);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    // Header and sum row only, the same count setform gives when there is no list.
    DrawGrid1->SetRowCount(2);
    DrawGrid1->SetOptions(widgets::DefaultGridOptions | widgets::goColSizing);
    column->addWidget(DrawGrid1, 1);

    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        DrawCategoryCell(p, col, row, r);
    };
    DrawGrid1->OnSelectCell = [this](int col, int row, bool& can) { SelectCategoryCell(col, row, can); };
    DrawGrid1->OnGetEditText = [this](int col, int row) { return CategoryEditText(col, row); };
    DrawGrid1->OnSetEditText = [this](int col, int row, const QString& text) { SetCategoryEditText(col, row, text); };
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { BitBtn3Click(); });
    return sheet;
}

// Brings the grid in line with the list, and must follow each change to it. The two extra rows are
// the header and the sum: two categories give four rows, with row 0 the header, 1 and 2 the
// categories and 3 the sum.
void Tbayesform::setform() {
    const tbayescatlist* list = BayesCategories();
    DrawGrid1->SetRowCount((list ? list->Count() : 0) + 2);
    // The cell the grid starts on (or keeps) edits by the same rule as a selected one.
    DrawGrid1->SetOption(widgets::goEditing, CategoryCellEditable(DrawGrid1->Col(), DrawGrid1->Row()));
    // The row count often stays the same while the texts change, so the repaint is asked for
    // explicitly.
    DrawGrid1->Invalidate();
}

// Grid row r shows category r - 1, and row n + 1 shows the sums. Products and posteriors appear
// only while geldig holds. With priors 0.5 and 0.99 the prior sum still reads 1.49, so the user
// can see what to correct, but columns 4 and 5 are blank in every row.
QString Tbayesform::CategoryCellText(int col, int row) const {
    if (row == 0) return col >= 0 && col < 6 ? design_.headers[size_t(col)] : QString();
    const tbayescatlist* list = BayesCategories();
    if (!list) return {};
    const int n = list->Count();
    if (row == n + 1) {
        switch (col) {
            case 1: return QStringLiteral("Sum");
            case 2: return BayespagesQ(list->priorsom.displaytext);
            case 4: return list->geldig ? BayespagesQ(list->productsom.displaytext) : QString();
            // Posteriors are normalised, so their sum is written as a constant and not added up
            // from rounded values.
            case 5: return list->geldig ? QStringLiteral("1") : QString();
            default: return {};
        }
    }
    if (row < 1 || row > n) return {};
    const tbayesline& l = list->categorieen[size_t(row - 1)];
    switch (col) {
        case 0: return QString::number(row);
        case 1: return BayespagesQ(l.text);
        case 2: return BayespagesQ(l.object.prior.displaytext);
        case 3: return BayespagesQ(l.object.likelihood.displaytext);
        case 4: return list->geldig ? BayespagesQ(l.object.product.displaytext) : QString();
        case 5: return list->geldig ? BayespagesQ(l.object.posterior.displaytext) : QString();
        default: return {};
    }
}

void Tbayesform::DrawCategoryCell(QPainter& p, int col, int row, const QRect& r) {
    const QString text = CategoryCellText(col, row);
    p.setPen(Qt::black);
    if (row == 0) {
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
        return;
    }
    const tbayescatlist* list = BayesCategories();
    const bool sum = list && row == list->Count() + 1;
    const QColor face = QApplication::palette().color(QPalette::Button);
    // The button colour marks the cells that cannot be edited, matching CategoryCellEditable. The
    // fill has to come before the text, which it would otherwise cover.
    if (sum || col == 0 || col == 4 || col == 5) p.fillRect(r, face);
    p.drawText(r.adjusted(0, 2, sum ? -5 : -10, 0), Qt::AlignRight | Qt::AlignTop, text);
}

// Only name, prior and likelihood of a real category can be edited, which leaves out the header,
// the sum row and the computed columns.
bool Tbayesform::CategoryCellEditable(int col, int row) const {
    const tbayescatlist* list = BayesCategories();
    return list && row >= 1 && row <= list->Count() && col >= 1 && col <= 3;
}

void Tbayesform::SelectCategoryCell(int col, int row, bool& can) {
    can = CategoryCellEditable(col, row);
    DrawGrid1->SetOption(widgets::goEditing, can);
}

// The editor starts from the text on display, so a prior typed as 1/4 comes back as 1/4.
QString Tbayesform::CategoryEditText(int col, int row) const { return CategoryCellText(col, row); }

void Tbayesform::SetCategoryEditText(int col, int row, const QString& text) {
    tbayescatlist* list = BayesCategories();
    if (!list || row < 1 || row > list->Count()) return;
    tbayesline& l = list->categorieen[size_t(row - 1)];
    const std::string t = codec::FromQString(text);
    if (col == 1) {
        l.text = t;
    } else if (col == 2 || col == 3) {
        (col == 2 ? l.object.prior : l.object.likelihood).SetText(t);
        // Changing one prior or likelihood affects every posterior through the sum of the
        // products. Priors 0.01 and 0.99 with likelihoods 0.9 and 0.09 give products 0.009 and
        // 0.0891, sum 0.0981, and so posteriors 0.092 and 0.908. A name takes no part in this and
        // skips the step.
        list->Calculate();
    }
    SetDocumentChanged();
    setform();
}

// Zero-based index into the list: grid row 1 is category 0. On the header row the result is -1.
int Tbayesform::CurrentCategory() const { return DrawGrid1->Row() - 1; }

// The flag true inserts before the current category; BitBtn1Click passes false to insert after it.
// With the grid on row 2, inserting after puts the new, still unnamed category on row 3.
void Tbayesform::BitBtn2Click() {
    BayesCategories()->InsertCategory(true, CurrentCategory());
    BayesCategories()->Calculate();
    SetDocumentChanged();
    setform();
}

void Tbayesform::BitBtn1Click() {
    BayesCategories()->InsertCategory(false, CurrentCategory());
    BayesCategories()->Calculate();
    SetDocumentChanged();
    setform();
}

void Tbayesform::BitBtn3Click() {
    // The last remaining category is not deleted. A refused deletion returns here, so the document
    // is not marked as changed.
    if (!BayesCategories()->DeleteCategory(CurrentCategory())) return;
    BayesCategories()->Calculate();
    SetDocumentChanged();
    setform();
}

}  // namespace stats
