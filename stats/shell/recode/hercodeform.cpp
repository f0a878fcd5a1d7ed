/*
 * Collects recode rules of the form "if source compares with a value then target = value" and
 * applies them in one go. One dialog is kept for the whole run, so variables and rules outlive a
 * closing; Activate checks them at each show. The choice slots store variable handles, AddClick
 * and DeleteClick change the rule list, and UpdateControls redraws both grids and the OK button
 * from that state. FillLists has to run before the dialog is shown, because Activate looks for the
 * kept variables in its lists.
 */
#include "stats/shell/recode/hercodeform.h"
#include "common/widgets/cellcopy.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/numbertext.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/shell/recode/newvariable.h"

namespace stats {

// Points to the dialog while a trecodeforms exists and is null before and after. It owns nothing.
Thercodeform* hercodeform = nullptr;

trecodeforms::trecodeforms() : hercode_(std::make_unique<Thercodeform>()) { hercodeform = hercode_.get(); }
// The body runs before the members are destroyed, so the pointer is already null while the dialog
// is being deleted.
trecodeforms::~trecodeforms() { hercodeform = nullptr; }

namespace {

QString HercodeQ(const std::string& s) { return codec::ToQString(s); }

constexpr const char* HercodeNewVariableEntry = "<New variable>";

template <class W>
W* HercodeNamed(W* w, const char* name) {
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// Leaves out the editable flag, so the cell can be selected and copied but not changed. The grid
// that receives the item owns it.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* item = new QTableWidgetItem(HercodeQ(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(align);
    return item;
}

// A grid whose first row is the header, as the rule and label grids draw it.
QTableWidget* HeaderGrid(QWidget* parent, const char* name, std::initializer_list<int> widths) {
    auto* g = HercodeNamed(new QTableWidget(parent), name);
    common::CopySelectedCells(*g);
    g->setColumnCount(int(widths.size()));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The minimum width is the sum of the columns plus 24: columns of 29 and 204 give 257.
    int col = 0, total = 4;
    for (int w : widths) {
        g->setColumnWidth(col++, w);
        total += w;
    }
    g->setMinimumWidth(total + 20);
    g->verticalHeader()->setDefaultSectionSize(20);
    return g;
}

}  // namespace

// The entry row is placed by hand in pixels, while the grids and buttons below it use layouts.
Thercodeform::Thercodeform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("hercodeform"));
    setWindowTitle(QStringLiteral("Recode"));

    // The entry row reads as a sentence, each control 10 pixels right of the previous one.
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("Panel1"));
    row->setFixedHeight(52);
    Label1 = HercodeNamed(new QLabel(QStringLiteral("If "), row), "Label1");
    ComboBox1 = HercodeNamed(new QComboBox(row), "ComboBox1");
    Label2 = HercodeNamed(new QLabel(QStringLiteral("Source variable"), row), "Label2");
    ComboBox2 = HercodeNamed(new QComboBox(row), "ComboBox2");
    for (const char* op : RecodeOperators) ComboBox2->addItem(QString::fromUtf8(op));
    ComboBox2->setCurrentIndex(0);
    Edit1 = HercodeNamed(new QLineEdit(row), "Edit1");
    Label3 = HercodeNamed(new QLabel(QStringLiteral("value"), row), "Label3");
    Label4 = HercodeNamed(new QLabel(QStringLiteral("then"), row), "Label4");
    ComboBox3 = HercodeNamed(new QComboBox(row), "ComboBox3");
    Label5 = HercodeNamed(new QLabel(QStringLiteral("Target variable"), row), "Label5");
    Label6 = HercodeNamed(new QLabel(QStringLiteral("="), row), "Label6");
    Edit2 = HercodeNamed(new QLineEdit(row), "Edit2");
    Label7 = HercodeNamed(new QLabel(QStringLiteral("value"), row), "Label7");
    AddBtn = HercodeNamed(new QPushButton(QStringLiteral("Add"), row), "AddBtn");
    AddBtn->setToolTip(QStringLiteral("Add to list with formulas"));
    constexpr int top = 24, height = 24;
    int x = 10;
    // Puts a control at x and moves x past it and the gap, so the order of the calls is the order
    // on screen. Label1 at 10 with width 18 puts ComboBox1 at 38, and that one with width 140 puts
    // ComboBox2 at 188.
    auto place = [&](QWidget* w, int width, QLabel* caption = nullptr, int gap = 10) {
        w->setGeometry(x, top, width, height);
        // A caption starts at its control's left edge and gets at least 100 pixels, so it may be
        // wider than a narrow control such as the 70 pixel edit.
        if (caption) caption->setGeometry(x, 2, std::max(width, 100), 20);
        x += width + gap;
    };
    place(Label1, 18);
    place(ComboBox1, 140, Label2);
    place(ComboBox2, 52);
    place(Edit1, 70, Label3);
    place(Label4, 28);
    place(ComboBox3, 140, Label5);
    place(Label6, 12);
    place(Edit2, 70, Label7, 20);
    place(AddBtn, 70);
    // After the last control x is 710. Without this minimum the row could shrink below its
    // controls, as no layout keeps them in view.
    row->setMinimumWidth(x);

    Label8 = HercodeNamed(new QLabel(QStringLiteral("List with formulas"), this), "Label8");
    StringGrid1 = HeaderGrid(this, "StringGrid1", {29, 204});
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setStyleSheet(QStringLiteral("QTableWidget::item { padding-left: 6px; }"));
    DeleteBtn = HercodeNamed(new QPushButton(QStringLiteral("Delete"), this), "DeleteBtn");
    StringGrid2 = HeaderGrid(this, "StringGrid2", {60, 160});
    StringGrid2->setStyleSheet(QStringLiteral("QTableWidget::item { padding-left: 8px; }"));
    OKBtn = HercodeNamed(new QPushButton(QStringLiteral("OK"), this), "OKBtn");
    OKBtn->setEnabled(false);
    OKBtn->setDefault(true);
    CancelBtn = HercodeNamed(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn");
    HelpBtn = HercodeNamed(new QPushButton(QStringLiteral("Help"), this), "HelpBtn");

    auto* lower = new QGridLayout;
    lower->addWidget(Label8, 0, 0);
    lower->addWidget(StringGrid1, 1, 0);
    lower->addWidget(StringGrid2, 1, 1);
    auto* deleteRow = new QHBoxLayout;
    deleteRow->addWidget(DeleteBtn);
    deleteRow->addStretch(1);
    lower->addLayout(deleteRow, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(row);
    layout->addLayout(lower, 1);
    layout->addLayout(buttons);
    resize(x + 30, 360);

    // Both lists report activated, which only a user's choice emits, so choices made by ChooseIn
    // do not come back as new ones.
    connect(ComboBox1, &QComboBox::activated, this, &Thercodeform::SourceChosen);
    connect(ComboBox3, &QComboBox::activated, this, &Thercodeform::TargetChosen);
    connect(AddBtn, &QPushButton::clicked, this, &Thercodeform::AddClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &Thercodeform::DeleteClick);
    connect(OKBtn, &QPushButton::clicked, this, &Thercodeform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(700); });
    UpdateControls();
}

// The lookup goes through the handle each time, since an insertion can move variables. Null means
// nothing is chosen or the variable is gone.
tvariabele* Thercodeform::Source() const { return source_.Find(dataset_); }
tvariabele* Thercodeform::Target() const { return target_.Find(dataset_); }

// Offers the same integers, reals and labels in both lists. The target list has one entry more at
// the top, so a variable at index 2 of the sources is at index 3 of the targets. Both end without
// a choice; the caller restores it with ChooseIn or Activate.
void Thercodeform::FillLists() {
    filling_ = true;
    ComboBox1->clear();
    ComboBox3->clear();
    // The data 0 tells TargetChosen that this entry is not a variable.
    ComboBox3->addItem(QString::fromUtf8(HercodeNewVariableEntry), QVariant::fromValue<quintptr>(0));
    if (dataset_) {
        tvariablelist list;
        ListVariables(*dataset_, list, false, KindInteger | KindReal | KindLabels, 0);
        for (const auto& [name, v] : list) {
            ComboBox1->addItem(HercodeQ(name), QVariant::fromValue(quintptr(v)));
            ComboBox3->addItem(HercodeQ(name), QVariant::fromValue(quintptr(v)));
        }
    }
    // The first entry added to an empty combo box becomes the current one, which would look like a
    // choice nobody made.
    ComboBox1->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
    filling_ = false;
}

// The dialog is used again and again, so its state is checked at each show and not just when it is
// made.
void Thercodeform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

// Finds the entry by the address in its data, not by its name. A null variable skips the loop and
// leaves the list without a choice.
void Thercodeform::ChooseIn(QComboBox* list, const tvariabele* v) {
    filling_ = true;
    int found = -1;
    for (int i = 0; v && i < list->count(); ++i)
        if (list->itemData(i).value<quintptr>() == quintptr(v)) found = i;
    list->setCurrentIndex(found);
    filling_ = false;
}

// Keeps the previous session only if both variables are still in the lists. When one is missing
// its handle is cleared and the rules go too, while the variable that is still there stays chosen.
void Thercodeform::Activate() {
    tvariabele* s = Source();
    tvariabele* t = Target();
    ChooseIn(ComboBox1, s);
    ChooseIn(ComboBox3, t);
    // ChooseIn has just set the index, so -1 here means the variable exists but is not offered.
    const bool sourceListed = s && ComboBox1->currentIndex() >= 0;
    const bool targetListed = t && ComboBox3->currentIndex() >= 0;
    if (!sourceListed) source_.Clear();
    if (!targetListed) target_.Clear();
    if (!sourceListed || !targetListed) {
        rules_.clear();
        Edit1->clear();
    }
    UpdateControls();
}

void Thercodeform::SourceChosen(int index) {
    if (filling_ || !dataset_) return;
    auto* v = reinterpret_cast<tvariabele*>(ComboBox1->itemData(index).value<quintptr>());
    // The rules stay when another source is chosen: they hold no variables, and UpdateControls
    // writes their texts again with the new one.
    source_ = v && dataset_->variables->IndexOf(v) >= 0 ? tvariablehandle(*dataset_, v) : tvariablehandle();
    UpdateControls();
}

void Thercodeform::TargetChosen(int index) {
    if (filling_ || !dataset_) return;
    auto* v = reinterpret_cast<tvariabele*>(ComboBox3->itemData(index).value<quintptr>());
    if (!v) {
        NewTarget();
        return;
    }
    target_ = dataset_->variables->IndexOf(v) >= 0 ? tvariablehandle(*dataset_, v) : tvariablehandle();
    UpdateControls();
}

// Proposes a real variable. Once one is added, the lists are filled anew, since their stored
// addresses may no longer be right and the new variable must appear.
void Thercodeform::NewTarget() {
    if (tvariabele* added = AddNewVariable(this, *dataset_, tvariabele::Create(std::string(), KindReal))) {
        // A kind the recoding cannot fill is added to the data set but not made the target.
        if (IsNumericKind(added->kind)) target_ = tvariablehandle(*dataset_, added);
        FillLists();
    }
    // Needed after a cancel as well: the target list then still shows the new variable entry and
    // returns to the earlier target.
    ChooseIn(ComboBox1, Source());
    ChooseIn(ComboBox3, Target());
    UpdateControls();
}

// The count rises with each sound, so a refused entry can also be read from the form.
void Thercodeform::Beep() {
    ++beeps;
    QApplication::beep();
}

// Adds a rule only when both variables are chosen and the operator and texts make a valid one.
// Otherwise it beeps and leaves the list and the typed texts alone.
void Thercodeform::AddClick() {
    if (!Source() || !Target()) {
        Beep();
        return;
    }
    tomzet rule;
    if (!MakeRecodeRule(ComboBox2->currentIndex(), codec::FromQString(Edit1->text()),
                        codec::FromQString(Edit2->text()), rule)) {
        Beep();
        return;
    }
    rules_.push_back(rule);
    UpdateControls();
}

void Thercodeform::DeleteClick() {
    const int row = StringGrid1->currentRow();
    // Row 0 is the header, so row r holds rule r - 1. With two rules the grid has four rows: rows
    // 1 and 2 can be deleted, while row 3 is blank and, like -1 for no current row, does nothing.
    if (row >= 1 && row <= int(rules_.size())) rules_.erase(rules_.begin() + (row - 1));
    UpdateControls();
}

// Tests everything again before the data is changed. The rules are handed over in list order and
// are not cleared, so the next show offers them again if both variables are still listed.
void Thercodeform::OKClick() {
    tvariabele* s = Source();
    tvariabele* t = Target();
    if (!dataset_ || !s || !t || rules_.empty()) return;
    ExecuteRecodeRules(*dataset_, *s, *t, rules_);
    accept();
}

// Rebuilds everything shown from the handles and the rules, so each change of either must end with
// this call.
void Thercodeform::UpdateControls() {
    const tvariabele* s = Source();
    const tvariabele* t = Target();
    OKBtn->setEnabled(s && t && !rules_.empty());

    const int n = int(rules_.size());
    // Clearing deletes the header cells too, as they are ordinary items of row 0, so they are set
    // again each time.
    StringGrid1->clearContents();
    // At least four rows, so a short list still looks like a grid: three rules give 4 rows, four
    // rules give 6, one of them blank at the end.
    StringGrid1->setRowCount(n > 3 ? n + 2 : 4);
    StringGrid1->setItem(0, 0, Cell("No."));
    StringGrid1->setItem(0, 1, Cell("code formula"));
    // The text of a rule is made with both variables; until both are chosen, the rows stay empty
    // though the rules are kept.
    if (s && t)
        for (int i = 0; i < n; ++i) {
            StringGrid1->setItem(i + 1, 0, Cell(rtl::IntToStr(i + 1)));
            StringGrid1->setItem(i + 1, 1, Cell(RecodeRuleText(rules_[size_t(i)], *s, *t)));
        }

    // Only a target with labels brings up the second grid, which shows the number behind each
    // label for typing it as the new value.
    const int labels = t ? t->labels().Count() : 0;
    StringGrid2->setVisible(labels > 0);
    StringGrid2->clearContents();
    StringGrid2->setRowCount(labels + 1);
    if (labels > 0) {
        StringGrid2->setItem(0, 0, Cell("Integer", Qt::AlignHCenter | Qt::AlignTop));
        StringGrid2->setItem(0, 1, Cell("Value", Qt::AlignHCenter | Qt::AlignTop));
        for (int i = 0; i < labels; ++i) {
            const tlabelrec& l = t->labels()[i];
            // A label without a value gets an empty cell instead of the number that marks a
            // missing one.
            const std::string value = l.value == MissingInteger ? std::string() : IntToShortText(l.value, 4);
            StringGrid2->setItem(i + 1, 0, Cell(value, Qt::AlignRight | Qt::AlignTop));
            StringGrid2->setItem(i + 1, 1, Cell(l.text));
        }
    }
}

}  // namespace stats
