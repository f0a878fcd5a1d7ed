/*
 * Fills a table of names and probabilities, two columns to a step, from which a free tree is
 * composed on OK. The grid keeps no text of its own: its callbacks read, write and draw table_, so
 * code that changes table_ directly must also invalidate the grid. The step count sets how many
 * columns are shown and is passed on with the count when composing. The two example buttons and
 * Clear work on the same table, and the dialog accepts only after composing has succeeded.
 */
#include "stats/modules/trees/ui/freetreenieuwform.h"
#include "common/widgets/cellcopy.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/trees/regulartree.h"

namespace stats {

namespace {

// Rows 1 to 4 take the branches of a step; the heading row is added to this, making five grid
// rows. The longest example column, step 2 of the menu, uses all four.
constexpr int GridDataRows = 4;

}  // namespace

TFreetreenieuwform::TFreetreenieuwform(QWidget* parent, tfreeboom& tree)
    : QDialog(parent), tree_(tree), table_(EmptyFreeTreeTable())
{
    setObjectName(QStringLiteral("TFreetreenieuwform"));
    setWindowTitle(QStringLiteral("New free tree"));
    resize(760, 420);
    auto* main = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Steps"), this));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, MaxFreeTreeSteps);
    SpinEdit1->setValue(3);
    top->addWidget(SpinEdit1);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("Count"), this));
    LMDSpinEdit3 = new QSpinBox(this);
    LMDSpinEdit3->setObjectName(QStringLiteral("LMDSpinEdit3"));
    LMDSpinEdit3->setRange(1, 10000000);
    LMDSpinEdit3->setValue(1000);
    top->addWidget(LMDSpinEdit3);
    top->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Selection cars"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3 = new QPushButton(QStringLiteral("Selection menu"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2 = new QPushButton(QStringLiteral("Clear"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    top->addWidget(BitBtn1);
    top->addWidget(BitBtn3);
    top->addWidget(BitBtn2);
    main->addLayout(top);

    DrawGrid1 = new widgets::TDrawGrid(this);
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetRowCount(GridDataRows + 1);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetOptions(widgets::DefaultGridOptions | widgets::goEditing | widgets::goTabs);
    // The heading cells hold two lines of text, hence the extra height.
    DrawGrid1->SetRowHeight(0, DrawGrid1->DefaultRowHeight() * 3 / 2);
    main->addWidget(DrawGrid1, 1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("To start with, compose the treediagram.\nAfter selection, nodes can be added or "
                                       "deleted.\nProbabilities can also be changed."));
    Memo1->setMaximumHeight(70);
    main->addWidget(Memo1);

    auto* buttons = new QHBoxLayout;
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    buttons->addWidget(HelpBtn);
    buttons->addStretch(1);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(OKBtn);
    main->addLayout(buttons);

    // Rows start at 1 because row 0 is the heading. The bounds are tested before the casts, since
    // a negative index cast to size_t would become a huge one.
    DrawGrid1->OnGetEditText = [this](int col, int row) {
        if (col < 0 || col >= FreeTreeTableColumns || row < 1 || row >= FreeTreeTableRows)
            return QString();
        return codec::ToQString(table_[size_t(col)][size_t(row)]);
    };
    DrawGrid1->OnSetEditText = [this](int col, int row, const QString& text) {
        if (col >= 0 && col < FreeTreeTableColumns && row >= 1 && row < FreeTreeTableRows)
            table_[size_t(col)][size_t(row)] = codec::FromQString(text);
    };
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        p.setPen(Qt::black);
        const int ascent = QFontMetrics(p.font()).ascent();
        if (row == 0) {
            // Both columns of a pair carry the same step number: columns 4 and 5 give 4 / 2 + 1 =
            // 5 / 2 + 1 = 3.
            p.drawText(r.left() + 5, r.top() + 2 + ascent, QStringLiteral("Step  %1").arg(col / 2 + 1));
            p.drawText(r.left() + 5, r.top() + 22 + ascent,
                       col % 2 == 0 ? QStringLiteral("Name") : QStringLiteral("Probability"));
            return;
        }
        if (col < FreeTreeTableColumns && row < FreeTreeTableRows)
            p.drawText(r.left() + 5, r.top() + 2 + ascent, codec::ToQString(table_[size_t(col)][size_t(row)]));
    };
    // Called directly because the spin box got its value 3 before its signal was connected.
    SetColumns();

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SetColumns(); });
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this] { SetColumns(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { SelectionCars(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { SelectionMenu(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Clear(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(FreeTreeHelpContext); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // OK goes through afsluiten instead of straight to accept, so a refused table leaves the
    // dialog open for correction.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        if (afsluiten())
            accept();
    });
}

// Fits the grid to the step count without touching table_. Text in columns that drop out stays
// there and shows again when the steps are raised.
void TFreetreenieuwform::SetColumns()
{
    const int steps = SpinEdit1->value();
    if (steps <= 0)
        return;
    DrawGrid1->HideEditor();
    DrawGrid1->SetColCount(2 * steps);
    // Text is drawn 5 pixels from the left edge, so the 10 added to the measured heading leaves
    // the same margin on the right.
    const int probability = std::max(40, DrawGrid1->fontMetrics().horizontalAdvance(QStringLiteral("Probability")) + 10);
    for (int c = 0; c < 2 * steps; ++c) DrawGrid1->SetColWidth(c, c % 2 == 0 ? 84 : probability);
    DrawGrid1->Invalidate();
}

// Empties every column, also those beyond the steps now shown, and leaves row 0 alone.
void TFreetreenieuwform::Clear()
{
    DrawGrid1->HideEditor();
    for (auto& column : table_)
        for (size_t row = 1; row < column.size(); ++row) column[row].clear();
    DrawGrid1->Invalidate();
}

// Writes one step's pairs from row 1 down: for step 1, Petrol and Diesel go to column 2 and their
// probabilities to column 3, rows 1 and 2. Rows below the last pair keep their text, so callers
// clear first and repaint afterwards. The step and the number of pairs must fit the table, as no
// bounds are tested here.
void TFreetreenieuwform::Fill(int step, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    size_t row = 1;
    for (const auto& [name, probability] : rows) {
        table_[size_t(2 * step)][row] = name;
        table_[size_t(2 * step + 1)][row] = probability;
        ++row;
    }
}

void TFreetreenieuwform::SelectionCars()
{
    // A changed value runs SetColumns through the signal; if it was already 3, the six columns are
    // there.
    SpinEdit1->setValue(3);
    Clear();
    Fill(0, {{"Red", "1/5"}, {"Green", "1/3"}, {"Blue", "7/15"}});
    Fill(1, {{"Petrol", "1/3"}, {"Diesel", "2/3"}});
    // Fractions and percentages may be mixed in one step: 1/2 + 25% + 1/4 = 1.
    Fill(2, {{"CD", "1/2"}, {"Radio", "25%"}, {"Audio", "1/4"}});
    DrawGrid1->Invalidate();
}

void TFreetreenieuwform::SelectionMenu()
{
    SpinEdit1->setValue(3);
    Clear();
    Fill(0, {{"Soup", "1/5"}, {"Salad", "1/3"}, {"Carpaccio", "7/15"}});
    // The four chances add up to one: 4/12 + 2/12 + 3/12 + 3/12.
    Fill(1, {{"Steak", "1/3"}, {"Chop", "1/6"}, {"Cordon bleu", "1/4"}, {"Fish", "1/4"}});
    Fill(2, {{"Ice", "3/4"}, {"Fruit", "1/4"}});
    DrawGrid1->Invalidate();
}

// Composes the tree from the table and returns true only if that worked; an empty table or too
// many branches gives a warning and false.
bool TFreetreenieuwform::afsluiten()
{
    // The cell editor is closed before table_ is read, so composing never runs with a cell still
    // being edited.
    DrawGrid1->HideEditor();
    switch (ComposeFreeTree(tree_, table_, SpinEdit1->value(), LMDSpinEdit3->value())) {
    case tcomposeresult::composed:
        return true;
    case tcomposeresult::empty:
        common::ShowMessageBox("Empty tree. No data. Please fill table", "", common::mtWarning, common::mbOK);
        return false;
    case tcomposeresult::toomany:
        common::ShowMessageBox(TooManyBranchesText, "", common::mtWarning, common::mbOK);
        return false;
    }
    return false;
}

}  // namespace stats
