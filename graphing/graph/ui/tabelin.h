// The table entry: the modal dialog in which a table graph's points are typed or changed in an
// editable list grid (points as columns or as rows, as the profile's `invoertabel` chooses),
// with the helpers that widen the horizontal axis to a new table.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "platform/rtl/rtl.h"
#include "common/records/mylist.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace common {
class TListGrid;
}  // namespace common

namespace graphing {

using rtl::extended;

class tfunctie;
class tfunctielijst;

// One point; 1e100 (UnsetValue) means no value.
class ttabelrec {
public:
    extended x = 1e100L;
    extended y = 1e100L;
    std::string xtext;
    std::string ytext;
};

class ttabellist : public common::townedlist<ttabelrec> {
public:
    ttabellist() = default;
    ttabellist(const ttabellist& other);
    bool IsEmptyItem(int) const override { return false; }
    bool IsValidItem(int) const override { return true; }
    // y unset; with `aanvullen` x goes on with the list's step (1 for an empty list).
    std::unique_ptr<ttabelrec> NewItem() const override;
};

// The range of the horizontal axis for a sorted list: a tenth of the width beyond both ends, or
// one on each side when the points lie within 0.1.
extended TableRangeLow(const ttabellist& points);
extended TableRangeHigh(const ttabellist& points);

// The points sorted by x and trimmed: trailing points without both values and leading ones
// without y are dropped; the ones between keep their gaps.
void SortAndTrimPoints(ttabellist& points);
// The text a value cell shows: the typed text, "***" for no x and "****" for no y, with a blank
// after a leading minus sign.
std::string TableCellText(const ttabelrec& point, bool isx);
// Puts the points into the table graph: its edit tree, constant table and code.
void WriteTablePoints(tfunctie& table, const ttabellist& points);

class Ttabelinform : public QDialog {
    Q_OBJECT

public:
    explicit Ttabelinform(QWidget* parent = nullptr);
    ~Ttabelinform() override;

    bool isnew = true;
    tfunctie* table = nullptr;         // the table graph edited (for a new one: made on OK)
    tfunctielijst* document = nullptr;
    ttabellist points;
    std::string oldname;

    void vultabel(tfunctielijst* doc);
    void FormActivate();
    void Timer1Timer();
    void BitBtn2Click();  // Insert Point
    void BitBtn3Click();  // Delete Point
    // The close check of OK: true when the table was written.
    bool FormCloseQuery();

    common::TListGrid* ListGrid1() const { return grid_; }
    QLineEdit* NameField() const { return name_; }
    bool HorizontalLayout() const { return horizontal_; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void DrawCell(class QPainter& p, int col, int row, const class QRect& r, bool fixed);
    ttabelrec& PointAt(int col, int row, bool& isx);
    void EndEdit(int col, int row, const std::string& text);
    // Each value column as wide as its longest number, so that no digit is cut off.
    void FitColumns();

    common::TListGrid* grid_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* connect_ = nullptr;
    QCheckBox* pointson_ = nullptr;
    QTimer* timer_ = nullptr;
    QWidget* buttonpanel_ = nullptr;
    QWidget* namepanel_ = nullptr;
    bool horizontal_ = true;
};

}  // namespace graphing
