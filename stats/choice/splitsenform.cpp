/*
 * Lets the user divide the current data set by one or two variables, working on private copies of
 * the groupings until OK. The two divisions share one set of methods, told apart by an index of 0
 * or 1 that selects the controls, the grouping copy and the listed variables. prepareform must run
 * before the dialog is shown, since it makes the copies and fills the lists and grids. Choosing a
 * variable replaces a copy and redraws its grid; OK reads the class names back from the grids and
 * hands both copies to ApplyDivision.
 */
#include "stats/choice/splitsenform.h"
#include "common/widgets/cellcopy.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceitem.h"
#include "stats/choice/dialogbuttons.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/division.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"
#include "stats/shell/settings/ontwerpindelingsform.h"

namespace stats {

namespace {

// The kinds a division can be made by: integer, real and label variables.
constexpr int DivisionKinds = KindInteger | KindReal | KindLabels;

// The header row and the number column are fixed, which leaves only the class names in column 1
// open to editing.
widgets::TStringGrid* ClassGrid(QWidget* parent, const char* name) {
    auto* g = new widgets::TStringGrid(parent);
    common::CopyGridAsDrawn(*g);
    g->setObjectName(QString::fromLatin1(name));
    g->SetColCount(2);
    g->SetFixedCols(1);
    g->SetFixedRows(1);
    g->SetColWidth(0, 110);
    g->SetColWidth(1, 240);
    g->SetOptions(widgets::DefaultGridOptions | widgets::goEditing | widgets::goTabs);
    g->setMinimumHeight(120);
    return g;
}

}  // namespace

// The form lives on the stack for one modal run; its grouping copies vanish with it after Cancel.
bool DivideDataSet(QWidget* parent) {
    if (!CurrentDataSet) return false;
    Tsplitsenform form(parent);
    form.prepareform();
    return form.exec() == QDialog::Accepted;
}

Tsplitsenform::Tsplitsenform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("splitsenform"));
    setWindowTitle(QStringLiteral("Divide file"));
    // Opened from chart windows that may stay on top themselves: the dialog is never hidden.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto label = [this](QWidget* parent, const char* name, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto combo = [](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumWidth(200);
        return c;
    };
    // Builds one complete division, 0 directly in the dialog and 1 in the group box, and stores
    // the widgets in the matching members. The connected handlers capture the index, so one
    // handler serves both divisions.
    auto division = [&](QWidget* parent, QVBoxLayout* into, int which) {
        const bool first = which == 0;
        QLabel* l = label(parent, first ? "Label1" : "Label2", "Division variable");
        QComboBox* list = combo(parent, first ? "ComboBox1" : "ComboBox2");
        l->setBuddy(list);
        QPushButton* undo = DialogButton(parent, first ? "UndoBtn1" : "UndoBtn2", "Undo divide");
        QPushButton* classes = DialogButton(parent, first ? "ClassesBtn1" : "ClassesBtn2", "Classes");
        QLabel* classeslabel = label(parent, first ? "ClassesLabel1" : "ClassesLabel2", "Classes");
        widgets::TStringGrid* grid = ClassGrid(parent, first ? "StringGrid1" : "StringGrid2");
        auto* top = new QHBoxLayout;
        top->addWidget(l);
        top->addWidget(list, 1);
        top->addWidget(undo);
        top->addWidget(classes);
        into->addLayout(top);
        into->addWidget(classeslabel);
        into->addWidget(grid, 1);
        (first ? Label1 : Label2) = l;
        (first ? ComboBox1 : ComboBox2) = list;
        (first ? UndoBtn1 : UndoBtn2) = undo;
        (first ? ClassesBtn1 : ClassesBtn2) = classes;
        (first ? ClassesLabel1 : ClassesLabel2) = classeslabel;
        (first ? StringGrid1 : StringGrid2) = grid;
        // activated fires for a user's choice only, also when the same entry is picked again, and
        // not when code sets the index.
        connect(list, &QComboBox::activated, this, [this, which](int index) { VariableChosen(which, index); });
        connect(undo, &QPushButton::clicked, this, [this, which] { UndoClick(which); });
        connect(classes, &QPushButton::clicked, this, [this, which] { ClassesClick(which); });
    };

    auto* layout = new QVBoxLayout(this);
    division(this, layout, 0);
    AnotherBtn = DialogButton(this, "AnotherBtn", "Another division");
    auto* another = new QHBoxLayout;
    another->addWidget(AnotherBtn);
    another->addStretch(1);
    layout->addLayout(another);
    GroupBox2 = new QGroupBox(QStringLiteral("Second division"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* second = new QVBoxLayout(GroupBox2);
    division(GroupBox2, second, 1);
    layout->addWidget(GroupBox2, 1);

    OKBtn = DialogButton(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = DialogButton(this, "CancelBtn", "Cancel");
    HelpBtn = DialogButton(this, "HelpBtn", "Help");
    EnableHelpButton(HelpBtn, helpcontext);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);

    connect(AnotherBtn, &QPushButton::clicked, this, &Tsplitsenform::AnotherClick);
    connect(OKBtn, &QPushButton::clicked, this, &Tsplitsenform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    resize(480, 300);
}

// Defined here because the header only forward-declares tindeling, and unique_ptr needs the
// complete type to delete it.
Tsplitsenform::~Tsplitsenform() = default;

Tsplitsenform::tdivisioncontrols Tsplitsenform::Controls(int which) const {
    if (which == 0) return {ComboBox1, UndoBtn1, ClassesBtn1, ClassesLabel1, StringGrid1};
    return {ComboBox2, UndoBtn2, ClassesBtn2, ClassesLabel2, StringGrid2};
}

// Starts the dialog from the data set's present division. Calling it again throws away the edits
// made so far in the copies.
void Tsplitsenform::prepareform() {
    tsetup* ds = CurrentDataSet.get();
    const tindeling* from[2] = {ds ? ds->firstgrouping.get() : nullptr, ds ? ds->secondgrouping.get() : nullptr};
    // A data set can hold groupings while its division is switched off; those are ignored and the
    // dialog opens empty.
    if (ds && !ds->grouped) from[0] = from[1] = nullptr;
    for (int which = 0; which < 2; ++which) {
        // Copies keep the data set unchanged until OK, whatever is edited here.
        groupings_[which] = from[which] ? tindeling::CreateCopy(*from[which]) : nullptr;
        FillList(which);
        FillGrid(which);
    }
    const bool second = groupings_[1] != nullptr;
    AnotherBtn->setVisible(!second);
    GroupBox2->setVisible(second);
    resize(width(), second ? 500 : 300);
}

// Rebuilds the list and listed_ side by side, so that a list position leads to its variable. The
// selection comes from the grouping copy, which lets VariableChosen use this method to restore an
// earlier choice.
void Tsplitsenform::FillList(int which) {
    const tdivisioncontrols c = Controls(which);
    std::vector<tvariablehandle>& listed = listed_[which];
    // While this is set, VariableChosen ignores index changes.
    filling_ = true;
    c.list->clear();
    listed.clear();
    tsetup* ds = CurrentDataSet.get();
    if (ds) {
        tvariablelist candidates;
        ListVariables(*ds, candidates, true, DivisionKinds, 1);
        for (const auto& [name, v] : candidates) {
            c.list->addItem(codec::ToQString(name));
            listed.emplace_back(*ds, v);
        }
    }
    // Stays -1, an empty selection, when there is no grouping or its variable is not among the
    // candidates.
    int chosen = -1;
    if (ds && groupings_[which] && groupings_[which]->variable)
        for (size_t i = 0; i < listed.size(); ++i)
            if (listed[i].Find(ds) == groupings_[which]->variable) chosen = int(i);
    c.list->setCurrentIndex(chosen);
    filling_ = false;
}

// Makes the grid and buttons follow the grouping copy. Without a grouping it also empties the
// list's selection, which is how "Undo divide" clears the chosen variable.
void Tsplitsenform::FillGrid(int which) {
    const tdivisioncontrols c = Controls(which);
    const tindeling* g = groupings_[which].get();
    // The cell editor is closed before the cells beneath it are cleared and the row count changes.
    if (c.grid->EditorMode()) c.grid->HideEditor();
    c.grid->ClearCells();
    c.grid->setVisible(g != nullptr);
    c.classeslabel->setVisible(g != nullptr);
    c.undo->setEnabled(g != nullptr);
    if (!g) {
        c.classes->setVisible(false);
        filling_ = true;
        c.list->setCurrentIndex(-1);
        filling_ = false;
        // Only the header row is left, so a hidden grid holds no class names.
        c.grid->SetRowCount(1);
        return;
    }
    // The class design can be edited only for number variables; a label variable gets no "Classes"
    // button.
    c.classes->setVisible(!(g->variable && g->variable->kind == KindLabels));
    const int classes = int(g->titles.size());
    // One extra row for the header: three titles give four rows, and titles[0] stands in row 1.
    c.grid->SetRowCount(classes + 1);
    c.grid->SetCells(0, 0, QStringLiteral("Number bound"));
    c.grid->SetCells(1, 0, QStringLiteral("Name class"));
    for (int i = 1; i <= classes; ++i) {
        c.grid->SetCells(0, i, QStringLiteral("   %1").arg(i));
        c.grid->SetCells(1, i, codec::ToQString(g->titles[size_t(i - 1)]));
    }
    // The current cell on the first class name, not on the header it held while empty.
    if (classes > 0) c.grid->FocusCell(1, 1);
}

// Gives the division a fresh copy of the chosen variable's own grouping. A variable that can no
// longer be found in the data set leaves everything as it was.
void Tsplitsenform::VariableChosen(int which, int index) {
    tsetup* ds = CurrentDataSet.get();
    if (filling_ || !ds || index < 0 || index >= int(listed_[which].size())) return;
    tvariabele* v = listed_[which][size_t(index)].Find(ds);
    if (!v) return;
    // The summary is brought up to date before the variable is tested and its grouping is copied.
    UpdateVariableSummary(*ds, *v);
    if (!CountableByClass(*v)) {
        // An id or free-text column taken as labels: no division holds its classes, and the
        // choice goes back to what it was.
        common::ShowMessageBox(TooManyLabelsText(*v), "", common::mtWarning, common::mbOKOnly);
        // The list already shows the refused variable while the grouping copy is untouched, so
        // refilling from the copy restores the earlier selection.
        FillList(which);
        return;
    }
    std::unique_ptr<tindeling>& g = groupings_[which];
    // The same variable again keeps the classes as they are.
    if (g && g->variable == v) return;
    // The variable must have a grouping of its own here. It is copied, so class names typed in
    // this dialog do not change it.
    g = tindeling::CreateCopy(*v->grouping);
    // The binding is set explicitly because the same-variable test, FillList and FillGrid go by
    // this pointer.
    g->variable = v;
    PrepareGrouping(*g);
    g->PrefixTitles();
    FillGrid(which);
}

void Tsplitsenform::ClassesClick(int which) {
    std::unique_ptr<tindeling>& g = groupings_[which];
    if (!g || !g->variable) return;
    // Kept apart from the grouping, because the editor receives the owning pointer itself; after
    // an accepted edit the grouping is bound to this variable again.
    tvariabele* v = g->variable;
    if (which == 1) g->PrefixTitles();
    if (EditClassDesign(g, v, this)) {
        g->variable = v;
        PrepareGrouping(*g);
    }
    FillGrid(which);
}

// Drops only the dialog's copy; the data set keeps its division until OK. If both copies are gone
// by then, ApplyDivision receives two null groupings.
void Tsplitsenform::UndoClick(int which) {
    groupings_[which].reset();
    FillGrid(which);
}

// Only makes room and shows the second group box; no second grouping exists until a variable is
// chosen there. The dialog is centred vertically for its new height: on a screen 1080 high, its
// top goes to (1080 - 500) / 2 = 290.
void Tsplitsenform::AnotherClick() {
    resize(width(), 500);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(x(), (s->geometry().height() - 500) / 2);
    GroupBox2->show();
    AnotherBtn->hide();
}

// Class names typed in the grids reach the groupings only here, just before the division is
// applied.
void Tsplitsenform::OKClick() {
    tsetup* ds = CurrentDataSet.get();
    if (!ds) {
        reject();
        return;
    }
    for (int which = 0; which < 2; ++which) {
        tindeling* g = groupings_[which].get();
        if (!g) continue;
        widgets::TStringGrid* grid = Controls(which).grid;
        // Closes an open cell editor before the cells are read.
        if (grid->EditorMode()) grid->HideEditor();
        // Row 0 is the header, so row 1 fills titles[0]. Both limits are checked, which keeps the
        // index inside titles if grid and grouping differ in length.
        for (int row = 1; row < grid->RowCount() && size_t(row - 1) < g->titles.size(); ++row)
            g->titles[size_t(row - 1)] = codec::FromQString(grid->Cells(1, row));
    }
    // Ownership of both groupings passes on here, so the dialog's copies are not to be used
    // afterwards.
    ApplyDivision(*ds, std::move(groupings_[0]), std::move(groupings_[1]));
    accept();
}

}  // namespace stats
