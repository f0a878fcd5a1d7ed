/*
 * Builds the widgets that the formula windows have in common and wires each palette button and
 * menu item to an insert function given by the window. The builders create children of the given
 * parent; the keypad also goes into the caller's row, while the window buttons and the variable
 * buttons' layout are left for the caller to place. FormulaButtonList supplies the list that
 * tvariablebuttons::Fill takes, and the scroll bar then decides which stretch of it the buttons
 * show. Clicks insert text and know nothing of the field that receives it.
 */
#include "stats/shell/filters/formulapalette.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulatable.h"

namespace stats {

// In a QDialog push buttons are auto-default unless told otherwise, and the focused one would take
// Enter from the default button. Switching this off keeps Enter with OK after a palette button was
// clicked.
QPushButton* PaletteButton(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

twindowbuttons FormulaWindowButtons(QWidget* parent) {
    twindowbuttons b;
    b.special = PaletteButton(parent, QStringLiteral("SpecialButton"), QStringLiteral("Special functions"));
    b.overview = PaletteButton(parent, QStringLiteral("OverviewButton"), QStringLiteral("View labels \nand variables"));
    b.ok = PaletteButton(parent, QStringLiteral("OKBtn"), QStringLiteral("OK"));
    b.ok->setDefault(true);
    b.cancel = PaletteButton(parent, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"));
    b.help = PaletteButton(parent, QStringLiteral("HelpBtn"), QStringLiteral("Help"));
    return b;
}

// The two output lists are treated differently: digits is replaced by ten entries indexed by
// digit, while operatorbuttons is appended to. The click handlers copy insert, because the
// reference is gone by the time a button is clicked.
void BuildKeypad(QWidget* parent, QBoxLayout* row, const std::vector<toperatorkey>& operators,
                 const tinsertfunction& insert, std::vector<QPushButton*>& digits,
                 std::vector<QPushButton*>& operatorbuttons) {
    auto* grid = new QGridLayout;
    auto* column = new QVBoxLayout;
    column->addLayout(grid);
    column->addStretch(1);
    row->addLayout(column);
    digits.assign(10, nullptr);
    for (int d = 0; d < 10; ++d) {
        QPushButton* b = PaletteButton(parent, QStringLiteral("Digit%1").arg(d), QString::number(d));
        b->setFixedWidth(36);
        QObject::connect(b, &QPushButton::clicked, parent, [insert, d] { insert(std::string(1, char('0' + d))); });
        digits[size_t(d)] = b;
        // Digits 1 to 9 fill three rows from the bottom up. For 7 the row is 2 - 6 / 3 = 0 and the
        // column 6 % 3 = 0; for 5 the row is 2 - 4 / 3 = 1 and the column 4 % 3 = 1. The 0 gets
        // the fourth row.
        if (d == 0) grid->addWidget(b, 3, 0);
        else grid->addWidget(b, 2 - (d - 1) / 3, (d - 1) % 3);
    }
    int at = 0;
    for (const toperatorkey& o : operators) {
        QPushButton* b = PaletteButton(parent, QStringLiteral("Operator%1").arg(o.tag), QString::fromLatin1(o.text));
        b->setFixedWidth(36);
        b->setProperty("tag", o.tag);
        const std::string text = o.text;
        QObject::connect(b, &QPushButton::clicked, parent, [insert, text] { insert(text); });
        operatorbuttons.push_back(b);
        // The point beside the 0, the others in columns right of the digits.
        if (o.tag == 100) grid->addWidget(b, 3, 1);
        else {
            // Operators run down four rows and then start a new column: the sixth one (at = 5)
            // lands in row 1, column 4. The point does not advance the counter, so it leaves no
            // gap wherever it stands in the list.
            grid->addWidget(b, at % 4, 3 + at / 4);
            ++at;
        }
    }
}

// Makes the fixed set of buttons once; Fill and Scroll only change their text, width and
// visibility. The scroll handler captures this object while its connection belongs to the parent,
// so the owner must keep this object as long as the scroll bar can send signals.
tvariablebuttons::tvariablebuttons(QWidget* parent, int count, int scrollabove, int narrowfrom,
                                   tinsertfunction insert)
    : scrollabove_(scrollabove), narrowfrom_(narrowfrom) {
    auto* row = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (int i = 0; i < count; ++i) {
        QPushButton* b = PaletteButton(parent, QStringLiteral("VariableButton%1").arg(i), QString());
        // The text is read when the button is clicked, not when it is connected, because scrolling
        // gives the same button another variable. What is inserted is just what the button shows,
        // brackets included.
        QObject::connect(b, &QPushButton::clicked, parent,
                         [insert, b] { insert(codec::FromQString(b->text())); });
        Buttons.push_back(b);
        column->addWidget(b);
    }
    column->addStretch(1);
    ScrollBar1 = new QScrollBar(Qt::Vertical, parent);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // A page step equals the number of buttons, so paging moves on by one full set.
    ScrollBar1->setPageStep(count);
    QObject::connect(ScrollBar1, &QScrollBar::valueChanged, parent, [this] { Scroll(); });
    row->addLayout(column);
    row->addWidget(ScrollBar1);
    layout_ = row;
}

void tvariablebuttons::Fill(std::vector<const tvariabele*> list) {
    list_ = std::move(list);
    const int entries = int(list_.size()), count = int(Buttons.size());
    const int width = entries >= narrowfrom_ ? 158 : 170;
    for (int i = 0; i < count; ++i) {
        Buttons[size_t(i)]->setFixedWidth(width);
        Buttons[size_t(i)]->setVisible(entries > i);
    }
    ScrollBar1->setVisible(entries > scrollabove_);
    // Setting the range and the value could each run Scroll on a half-updated bar, and setting 0
    // on a bar already at 0 would send nothing. With signals blocked, the one call below refreshes
    // the texts in both cases.
    ScrollBar1->blockSignals(true);
    // With 12 entries and 8 buttons the bar runs from 0 to 4, and at 4 the last button shows the
    // last entry. A list shorter than the buttons gives the range 0 to 0.
    ScrollBar1->setRange(0, std::max(0, entries - count));
    ScrollBar1->setValue(0);
    ScrollBar1->blockSignals(false);
    Scroll();
}

// Rewrites the buttons from the scroll position on and stops at the end of the list. Buttons past
// the end keep their old text, which is not seen because Fill has hidden them.
void tvariablebuttons::Scroll() {
    const int entries = int(list_.size());
    const int position = ScrollBar1->value();
    for (int i = 0; i < int(Buttons.size()) && position + i < entries; ++i) {
        QPushButton* b = Buttons[size_t(i)];
        const tvariabele* v = list_[size_t(position + i)];
        b->setText(v ? codec::ToQString("[" + v->name + "]") : QStringLiteral("[Record number]"));
        b->setToolTip(v ? codec::ToQString(VariableDescription(*v)) : QString());
    }
}

// The list holds addresses of the data set's own variables, so it must be built again when those
// variables are replaced. Without a data set it still has one entry, the null for the record
// number.
std::vector<const tvariabele*> FormulaButtonList(const tsetup* ds) {
    std::vector<const tvariabele*> list;
    if (ds)
        for (const tvariabele& v : *ds->variables)
            if (IsNumericKind(v.kind)) list.push_back(&v);
    list.push_back(nullptr);
    return list;
}

QMenu* BuildFunctionMenu(QWidget* parent, const std::vector<int>& groups, bool ignorecase, const char* andtext,
                         const char* ortext, const tinsertfunction& insert) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("FunctionMenu"));
    auto item = [&](QMenu* m, const std::string& text) {
        QAction* a = m->addAction(codec::ToQString(text));
        // The text is captured by value, since the handler outlives the loop that made the item.
        QObject::connect(a, &QAction::triggered, parent, [insert, text] { insert(text); });
    };
    const auto entries = formula::FormulaNameTable.MenuEntries();
    // Shared by the groups, so a caption listed in an earlier submenu is also left out of a later
    // one. With ignorecase, "Abs" followed by "ABS" gives one item, spelled as the first.
    std::vector<std::string> seen;
    for (int group : groups) {
        switch (group) {
            case -1: {
                QMenu* m = menu->addMenu(QStringLiteral("Logical functions"));
                m->setObjectName(QStringLiteral("LogicalMenu"));
                item(m, andtext);
                item(m, ortext);
                break;
            }
            default: {
                const char* caption = group == 0 ? "Mathematical functions"
                                      : group == 2 ? "Statistical functions"
                                                   : "Generate random numbers";
                const char* name = group == 0 ? "MathematicalMenu" : group == 2 ? "StatisticalMenu" : "RandomMenu";
                QMenu* m = menu->addMenu(QString::fromLatin1(caption));
                m->setObjectName(QString::fromLatin1(name));
                for (const auto& e : entries) {
                    // Category 1 has no submenu of its own; its entries join those of category 0,
                    // in table order.
                    const int g = e.group == 1 ? 0 : e.group;
                    if (g != group) continue;
                    const std::string key = ignorecase ? rtl::LowerCase(e.caption) : e.caption;
                    if (ignorecase) {
                        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
                        seen.push_back(key);
                    }
                    item(m, e.caption);
                }
                break;
            }
        }
    }
    return menu;
}

}  // namespace stats
