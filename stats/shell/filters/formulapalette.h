// The parts the formula windows share (the formula filter, the formula dialog, the formula
// list): the digit and operator pad, the variable buttons that page through a variable list with
// their scroll bar, and the "Special functions" menu built from the formula engine's table. Each
// part puts its text into the window through the window's insert function (its zendtext).
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLayout;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace stats {

class tvariabele;

using tinsertfunction = std::function<void(const std::string&)>;

// A push button that never takes Enter for itself.
QPushButton* PaletteButton(QWidget* parent, const QString& name, const QString& text);

// The buttons every formula window has: "Special functions" (SpecialButton), the overview button
// "View labels \nand variables" (OverviewButton), and OK (the default button), Cancel and Help.
struct twindowbuttons {
    QPushButton* special = nullptr;
    QPushButton* overview = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};
twindowbuttons FormulaWindowButtons(QWidget* parent);

// Digit buttons "Digit0" .. "Digit9" (7 8 9 / 4 5 6 / 1 2 3 / 0 in the first three columns) and
// one button "Operator" + tag per operator, in a column added to the row.
struct toperatorkey {
    int tag;
    const char* text;
};
void BuildKeypad(QWidget* parent, QBoxLayout* row, const std::vector<toperatorkey>& operators,
                 const tinsertfunction& insert, std::vector<QPushButton*>& digits,
                 std::vector<QPushButton*>& operatorbuttons);

// The variable buttons: `count` buttons "VariableButton0" .. that show entries p .. p + count - 1
// of the list (p the scroll bar's position): a variable as "[" + name + "]" with its description
// as hint, null (the record number) as "[Record number]" without hint. The scroll bar shows when
// the list has more than `scrollabove` entries and runs from 0 to entries - count; the buttons are
// 158 pixels wide from `narrowfrom` entries on, else 170.
class tvariablebuttons {
public:
    tvariablebuttons(QWidget* parent, int count, int scrollabove, int narrowfrom, tinsertfunction insert);
    void Fill(std::vector<const tvariabele*> list);
    const std::vector<const tvariabele*>& List() const { return list_; }
    // The buttons in a column beside the scroll bar.
    QLayout* Layout() const { return layout_; }

    std::vector<QPushButton*> Buttons;
    QScrollBar* ScrollBar1 = nullptr;

private:
    void Scroll();
    std::vector<const tvariabele*> list_;
    int scrollabove_, narrowfrom_;
    QLayout* layout_ = nullptr;
};

// The integer, real and labels variables of the data set's list in order, then null for the
// record number.
class tsetup;
std::vector<const tvariabele*> FormulaButtonList(const tsetup* dataset);

// The "Special functions" menu: one submenu per group in the order given (0 "Mathematical
// functions" for the table's categories 0 and 1, 2 "Statistical functions", 3 "Generate random
// numbers", -1 "Logical functions" with the two logical items), each entry its caption from
// TNameTable::MenuEntries in table order. ignorecase leaves out an entry whose caption equals an
// earlier one without regard to case. Made once per window.
QMenu* BuildFunctionMenu(QWidget* parent, const std::vector<int>& groups, bool ignorecase, const char* andtext,
                         const char* ortext, const tinsertfunction& insert);

// One window made for the whole run and published through the pointer while it lives.
template <class Window>
class tsharedwindow {
public:
    explicit tsharedwindow(Window*& published) : published_(published), window_(std::make_unique<Window>()) {
        published_ = window_.get();
    }
    ~tsharedwindow() { published_ = nullptr; }
    tsharedwindow(const tsharedwindow&) = delete;
    tsharedwindow& operator=(const tsharedwindow&) = delete;

private:
    Window*& published_;
    std::unique_ptr<Window> window_;
};

}  // namespace stats
