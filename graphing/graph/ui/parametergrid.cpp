/*
 * Shows and edits the values of a formula's parameters in a grid that stores no values of its own.
 * The owner supplies two callbacks, one listing the parameters and one telling the mode, and
 * drawing, editing and storing ask them afresh through RowParam and CellText, EditText or
 * StoreText. The meaning of a column thus follows the mode at that moment, while the number of
 * columns changes only when SetColumns is called. MakeParameterPanel builds the panel around the
 * grid and ties the mode to its radio button; ShowParameterMode then brings columns, title and
 * enabled controls into line with that button.
 */
#include "graphing/graph/ui/parametergrid.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

#include "graphing/formula/functie.h"
#include "graphing/graph/numbertext.h"
#include "platform/codec/codec.h"

namespace graphing {

tparametergrid::tparametergrid(QWidget* parent) : widgets::TDrawGrid(parent)
{
    SetFixedRows(1);
    SetFixedCols(1);
    SetColCount(3);
    SetRowCount(2);
    SetOption(widgets::goEditing, true);
    SetOption(widgets::goTabs, true);
    common::CopyGridAsDrawn(*this);
    OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        const QString text = codec::ToQString(CellText(col, row));
        if (row == 0) {
            p.drawText(rect, Qt::AlignCenter, text);
        } else if (col == 0) {
            p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            p.fillRect(rect, Qt::white);
            p.setPen(Qt::black);
            p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    };
    // Only value cells of a row with a parameter can be selected. This keeps the cursor out of the
    // blank row that remains when there are no parameters.
    OnSelectCell = [this](int col, int row, bool& can) { can = col > 0 && RowParam(row) != nullptr; };
    OnGetEditText = [this](int col, int row) { return codec::ToQString(EditText(col, row)); };
    OnSetEditText = [this](int col, int row, const QString& text) { StoreText(col, row, codec::FromQString(text)); };
}

// One row is the header, so 3 parameters give 4 rows. With 0 parameters the grid still has 2, the
// second one blank.
void tparametergrid::SetRows(int parametercount) { SetRowCount(std::max(2, parametercount + 1)); }

void tparametergrid::SetColumns(bool slidingmode)
{
    // The widths come from the present width of the grid, so its geometry must be set first. At
    // 325 pixels the sliding layout gives 100 for the name and 66 for each value; the family
    // layout gives three columns of 100.
    const int w = width();
    if (slidingmode) {
        SetColCount(4);
        SetColWidth(0, (w - 25) / 3);
        for (int c = 1; c < 4; ++c)
            SetColWidth(c, (w - 25) * 2 / 9);
    } else {
        SetColCount(3);
        for (int c = 0; c < 3; ++c)
            SetColWidth(c, (w - 25) / 3);
    }
    Invalidate();
}

tparam* tparametergrid::RowParam(int row, std::string* name)
{
    if (!parameters || row < 1)
        return nullptr;
    // The list is a copy made for this call, but the returned pointer leads to the owner's
    // parameter, so writing through it changes the real values. Grid row 1 is list entry 0, and a
    // row past the end gives null.
    const std::vector<tgridparam> list = parameters();
    if (size_t(row) > list.size())
        return nullptr;
    if (name)
        *name = list[size_t(row - 1)].name;
    return list[size_t(row - 1)].param;
}

std::string tparametergrid::CellText(int col, int row)
{
    // An unset callback counts as family mode; calling an empty std::function would throw.
    const bool slide = sliding && sliding();
    if (row == 0) {
        static const char* family[] = {"Parameter", "Value", "Step"};
        static const char* slider[] = {"Parameter", "From", "To", "Start"};
        if (slide)
            return col < 4 ? slider[col] : "";
        return col < 3 ? family[col] : "";
    }
    std::string name;
    const tparam* p = RowParam(row, &name);
    if (!p)
        return {};
    if (col == 0)
        return name;
    if (slide) {
        switch (col) {
        case 1: return NumberToText(-1, p->minimum);
        case 2: return NumberToText(-1, p->maximum);
        // The cell shows two decimals, 1.23456 as 1.23. EditText uses NumberToText instead, so
        // this rounded form is not what the editor starts with.
        case 3: return rtl::Format("%4.2f", {p->slidervalue});
        default: return {};
        }
    }
    switch (col) {
    case 1: return rtl::Format("%4.2f", {p->startvalue});
    case 2: return NumberToText(-1, p->step);
    default: return {};
    }
}

std::string tparametergrid::EditText(int col, int row)
{
    const tparam* p = RowParam(row);
    if (!p)
        return {};
    const bool slide = sliding && sliding();
    if (slide) {
        switch (col) {
        case 1: return NumberToText(-1, p->minimum);
        case 2: return NumberToText(-1, p->maximum);
        case 3: return NumberToText(-1, p->slidervalue);
        default: return {};
        }
    }
    switch (col) {
    case 1: return NumberToText(-1, p->startvalue);
    case 2: return NumberToText(-1, p->step);
    default: return {};
    }
}

bool tparametergrid::StoreText(int col, int row, const std::string& text)
{
    tparam* p = RowParam(row);
    if (!p)
        return false;
    // The text is read into a local value first, so the parameter keeps its old value when reading
    // fails.
    extended v = 0;
    std::string error;
    if (!TextToNumber(text, v, error))
        return false;
    const bool slide = sliding && sliding();
    extended* field = nullptr;
    if (slide)
        field = col == 1 ? &p->minimum : col == 2 ? &p->maximum : col == 3 ? &p->slidervalue : nullptr;
    else
        field = col == 1 ? &p->startvalue : col == 2 ? &p->step : nullptr;
    // The name column and columns outside the present mode have no field behind them.
    if (!field)
        return false;
    *field = v;
    InvalidateCell(col, row);
    return true;
}

tparameterpanel MakeParameterPanel(QWidget* parent, const QRect& geometry, const char* spinlabelname,
                                   const QString& spintext, bool slidingfirst)
{
    tparameterpanel p;
    p.panel = new QFrame(parent);
    p.panel->setObjectName(QStringLiteral("Panel2"));
    p.panel->setFrameShape(QFrame::StyledPanel);
    p.panel->setGeometry(geometry);
    p.title = new QLabel(slidingfirst ? QStringLiteral("  Sliding parameter") : QStringLiteral("Parameters"), p.panel);
    p.title->setObjectName(QStringLiteral("Panel2title"));
    p.title->setGeometry(4, 4, 200, 18);
    QFont bold = p.title->font();
    bold.setBold(true);
    p.title->setFont(bold);
    p.family = new QRadioButton(QStringLiteral("Family parameter"), p.panel);
    p.family->setObjectName(QStringLiteral("RadioButton1"));
    p.family->setGeometry(8, 28, 160, 20);
    p.sliding = new QRadioButton(QStringLiteral("Sliding parameter"), p.panel);
    p.sliding->setObjectName(QStringLiteral("RadioButton2"));
    p.sliding->setGeometry(8, 52, 160, 20);
    (slidingfirst ? p.sliding : p.family)->setChecked(true);
    p.spinlabel = new QLabel(spintext, p.panel);
    p.spinlabel->setObjectName(QString::fromLatin1(spinlabelname));
    p.spinlabel->setGeometry(8, 82, 110, 20);
    p.spin = new QSpinBox(p.panel);
    p.spin->setObjectName(QStringLiteral("SpinEdit1"));
    p.spin->setRange(0, 300);
    p.spin->setValue(1);
    p.spin->setGeometry(120, 80, 60, 24);
    p.colours = new QCheckBox(QStringLiteral("Different colors"), p.panel);
    p.colours->setObjectName(QStringLiteral("CheckBox1"));
    p.colours->setGeometry(8, 112, 160, 20);
    p.grid = new tparametergrid(p.panel);
    p.grid->setObjectName(QStringLiteral("DrawGrid1"));
    p.grid->setGeometry(200, 6, geometry.width() - 208, geometry.height() - 12);
    p.grid->SetDefaultRowHeight(20);
    // The lambda captures the button's pointer, not the local struct, which is gone once the
    // function has returned. The parameters callback stays unset here, so value rows are blank
    // until the caller fills it.
    QRadioButton* slide = p.sliding;
    p.grid->sliding = [slide] { return slide->isChecked(); };
    return p;
}

void ShowParameterMode(const tparameterpanel& p)
{
    // Radio buttons with the same parent exclude each other, so one mode is on. No signal is
    // connected to this function here; the dialogs have to call it at the start and after a change
    // of mode.
    const bool family = p.family->isChecked();
    p.spinlabel->setEnabled(family);
    p.spin->setEnabled(family);
    p.colours->setEnabled(family);
    const bool sliding = p.sliding->isChecked();
    p.grid->SetColumns(sliding);
    p.title->setText(sliding ? QStringLiteral("  Sliding parameter") : QStringLiteral("  Parameter"));
}

}  // namespace graphing
