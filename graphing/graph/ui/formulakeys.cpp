/*
 * Builds pads of push buttons that type text or run commands in a formula editor, and optionally a
 * template picker with a Paste button. The editor is asked for through a callback at each press,
 * so the target can change between presses and a null result makes the press do nothing. Keys are
 * children of the pad, which grows as they are placed, while the picker and its button are
 * children of the pad's parent. Both pickers share one Paste handler, which looks at the list
 * before the drop-down.
 */
#include "graphing/graph/ui/formulakeys.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "graphing/formula/funtab1.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/ui/editdialogs.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

// A key as the pads show them: bold Arial, never taking the focus from the editor.
QPushButton* KeyButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    b->setFont(f);
    return b;
}

}  // namespace

// A key with non-empty text types it; otherwise its command runs, so the command of a key that has
// both is ignored. The click handler holds its own copies of text and command and doesn't refer to
// the key record later.
QPushButton* MakeFormulaKey(QWidget* parent, std::function<Tformule*()> editor, const tformulakey& key,
                            const QRect& geometry)
{
    QPushButton* b = KeyButton(parent, key.name, QString::fromUtf8(key.caption), geometry);
    if (key.hint)
        b->setToolTip(QString::fromLatin1(key.hint));
    const std::string text = key.text ? key.text : "";
    const int command = key.command;
    QObject::connect(b, &QPushButton::clicked, b, [editor, text, command] {
        Tformule* e = editor();
        if (!e)
            return;
        if (!text.empty())
            e->TypeIntoFormula(text);
        else
            e->ApplyFormulaCommand(command);
        e->setFocus();
    });
    return b;
}

// A negative row gap means the rows take the same gap as the columns. The size starts at zero
// because placing a key only ever enlarges the pad.
tformulakeypad::tformulakeypad(QWidget* parent, std::function<Tformule*()> editor, int keywidth, int keyheight,
                               int gap, int rowgap)
    : QWidget(parent), editor_(std::move(editor)), w_(keywidth), h_(keyheight), gap_(gap),
      rowgap_(rowgap < 0 ? gap : rowgap)
{
    setObjectName(QStringLiteral("Keypad"));
    resize(0, 0);
}

// With keys 30 wide and a gap of 4, column 2 starts at x = 2 * 34 = 68.
QRect tformulakeypad::Cell(int column, int row) const
{
    return QRect(column * (w_ + gap_), row * (h_ + rowgap_), w_, h_);
}

// QRect's right and bottom are the last pixels inside the rectangle, hence the + 1 to get a size.
void tformulakeypad::Placed(int column, int row)
{
    rows_ = std::max(rows_, row + 1);
    const QRect c = Cell(column, row);
    resize(std::max(width(), c.right() + 1), std::max(height(), c.bottom() + 1));
}

void tformulakeypad::AddRows(std::span<const tformulakey> keys, int columns)
{
    // Read once before the loop, since each added key can raise the row count. With 2 rows present
    // and 3 columns, key 6 lands in column 0, row 2 + 6 / 3 = 4. The column count must not be
    // zero.
    const int first = rows_;
    for (size_t i = 0; i < keys.size(); ++i)
        AddKey(keys[i], int(i) % columns, first + int(i) / columns);
}

QPushButton* tformulakeypad::AddKey(const tformulakey& key, int column, int row)
{
    QPushButton* b = MakeFormulaKey(this, editor_, key, Cell(column, row));
    Placed(column, row);
    return b;
}

// Connects no click action; that is left to the caller, as the text key does.
QPushButton* tformulakeypad::AddButton(const char* name, const QString& caption, int column, int row)
{
    QPushButton* b = KeyButton(this, name, caption, Cell(column, row));
    Placed(column, row);
    return b;
}

// The text function runs at each click, so the typed text can differ from press to press. It runs
// even when there is no editor.
QPushButton* tformulakeypad::AddTextKey(const char* name, const QString& caption, std::function<std::string()> text,
                                        int column, int row)
{
    QPushButton* b = AddButton(name, caption, column, row);
    connect(b, &QPushButton::clicked, this, [this, text = std::move(text)] { TypeAndFocus(text()); });
    return b;
}

void tformulakeypad::TypeAndFocus(const std::string& text)
{
    if (Tformule* e = editor_()) {
        e->TypeIntoFormula(text);
        e->setFocus();
    }
}

namespace {

QPushButton* PasteButtonOn(QWidget* parent, const QRect& r, const char* name)
{
    auto* b = new QPushButton(QStringLiteral("Paste"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QStringLiteral("Paste"));
    b->setGeometry(r);
    return b;
}

}  // namespace

// Both rectangles are in the coordinates of the pad's parent, not of the pad.
QListWidget* tformulakeypad::AddTemplateList(const QRect& list, const QRect& button, const char* listname,
                                             const char* buttonname)
{
    list_ = new QListWidget(parentWidget());
    list_->setObjectName(QString::fromLatin1(listname));
    list_->setGeometry(list);
    list_->setSortingEnabled(true);
    paste_ = PasteButtonOn(parentWidget(), button, buttonname);
    connect(paste_, &QPushButton::clicked, this, &tformulakeypad::Paste);
    connect(list_, &QListWidget::itemDoubleClicked, this, &tformulakeypad::Paste);
    return list_;
}

// The item keeps the address of the entry, not a copy, so the entry must stay alive and in place
// as long as the item can be pasted.
void tformulakeypad::AddTemplateEntry(QListWidget* list, const TFunDesc& entry)
{
    auto* item = new QListWidgetItem(codec::ToQString(entry.templatetext));
    item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(&entry)));
    list->addItem(item);
}

QComboBox* tformulakeypad::AddTemplateDropDown(const QRect& box, const QRect& button, const char* boxname,
                                               const char* buttonname)
{
    box_ = new QComboBox(parentWidget());
    box_->setObjectName(QString::fromLatin1(boxname));
    box_->setGeometry(box);
    box_->addItem(QStringLiteral("Functions"), -1);
    {
        // A temporary combo box collects the functions so they can be sorted by text, each keeping
        // its number, before they go below the "Functions" heading at index 0.
        QComboBox templates;
        FillFunctionPicker(&templates);
        QList<QPair<QString, int>> items;
        for (int i = 0; i < templates.count(); ++i)
            items.append({templates.itemText(i), templates.itemData(i).toInt()});
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& it : items)
            box_->addItem(it.first, it.second);
    }
    paste_ = PasteButtonOn(parentWidget(), button, buttonname);
    // The heading is already current before the signal is connected, so the button has to be
    // disabled by hand here.
    paste_->setEnabled(false);
    connect(box_, &QComboBox::currentIndexChanged, paste_, [this](int i) { paste_->setEnabled(i > 0); });
    connect(paste_, &QPushButton::clicked, this, &tformulakeypad::Paste);
    return box_;
}

void tformulakeypad::Paste()
{
    Tformule* e = editor_();
    if (!e)
        return;
    if (list_) {
        QListWidgetItem* item = list_->currentItem();
        if (!item)
            return;
        const quintptr entry = quintptr(item->data(Qt::UserRole).toULongLong());
        // An item without a stored entry reads as 0 and pastes its visible text instead.
        TypeAndFocus(entry ? reinterpret_cast<const TFunDesc*>(entry)->templatetext
                           : codec::FromQString(item->text()));
        return;
    }
    if (!box_ || box_->currentIndex() <= 0)
        return;
    const std::string t = codec::FromQString(box_->currentText());
    const size_t open = t.find('(');
    // For "f(a;b)" this types "f", runs command 6, then types "a;b", dropping the last character
    // as the closing bracket. Without a semicolon, as in "f(x)", nothing is typed after the
    // command. Without a bracket the whole text is typed first.
    e->TypeIntoFormula(t.substr(0, open));
    e->ApplyFormulaCommand(6);
    if (open != std::string::npos && t.find(';') != std::string::npos && t.size() > open + 2)
        e->TypeIntoFormula(t.substr(open + 1, t.size() - open - 2));
    e->setFocus();
}

// Each pointer is tested because a pad may have a list, a drop-down or neither. The keys stay as
// they are.
void tformulakeypad::SetPasteVisible(bool on)
{
    if (list_)
        list_->setVisible(on);
    if (box_)
        box_->setVisible(on);
    if (paste_)
        paste_->setVisible(on);
}

}  // namespace graphing
