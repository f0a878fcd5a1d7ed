/*
 * Edits the pending grouping of the current data set, firstgrouping, and puts it into force on OK.
 * prepareform is the one way from the grouping to the screen, and runs at each show and after each
 * change of variable or classes. Those two changes reach the pending grouping at once, whereas
 * class names typed into the grid are read back only by OKClick. The dialog keeps no copy of its
 * own, so every step fetches the grouping from the data set again.
 */
#include "stats/choice/groupform.h"
#include "common/widgets/cellcopy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "stats/choice/dialogbuttons.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/shell/settings/ontwerpindelingsform.h"

namespace stats {

namespace {

// Null without a data set or a pending grouping. The data set owns the result, and VariableClick
// replaces the object, so the pointer should not be kept from one click to the next.
tindeling* Pending()
{
    return CurrentDataSet ? CurrentDataSet->firstgrouping.get() : nullptr;
}

}  // namespace

Tgroupform::Tgroupform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("groupform"));
    setWindowTitle(QStringLiteral("Divide into groups"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("Classes"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    StringGrid1 = new widgets::TStringGrid(this);
    common::CopyGridAsDrawn(*StringGrid1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->SetColCount(2);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetColWidth(0, 70);
    StringGrid1->SetColWidth(1, 260);
    StringGrid1->SetOptions(widgets::DefaultGridOptions | widgets::goEditing | widgets::goTabs);
    StringGrid1->setMinimumSize(350, 220);
    Label2->setBuddy(StringGrid1);

    auto button = [this](const char* name, const char* text) { return DialogButton(this, name, text); };
    OKBtn = button("OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    VariableBtn = button("VariableBtn", "Variable");
    ClassesBtn = button("ClassesBtn", "Classes");
    auto* side = new QVBoxLayout;
    side->addWidget(VariableBtn);
    side->addWidget(ClassesBtn);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(StringGrid1, 1);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &Tgroupform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    connect(VariableBtn, &QPushButton::clicked, this, &Tgroupform::VariableClick);
    connect(ClassesBtn, &QPushButton::clicked, this, &Tgroupform::ClassesClick);
}

void Tgroupform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The constructor leaves the grid empty; loading at each show also replaces names typed
    // earlier but not confirmed with OK.
    prepareform();
}

void Tgroupform::prepareform()
{
    tindeling* g = Pending();
    const tvariabele* v = g ? g->variable : nullptr;
    Label1->setText(QStringLiteral("The variable on which the division is made: ") +
                    (v ? codec::ToQString(v->name) : QString()));
    // An open cell editor is closed before the cells under it are cleared and the rows are counted
    // anew.
    if (StringGrid1->EditorMode()) StringGrid1->HideEditor();
    StringGrid1->ClearCells();
    // Without a variable there is nothing to divide: no classes, and OK would divide by nothing.
    if (g && v) PrepareGrouping(*g);
    // Counted after PrepareGrouping, so that the titles are those of the prepared grouping.
    const int classes = g && v ? int(g->titles.size()) : 0;
    // One row more than there are classes, for the heading. With three titles the grid has four
    // rows, and titles[0] stands in row 1.
    StringGrid1->SetRowCount(classes + 1);
    StringGrid1->SetCells(0, 0, QStringLiteral("Number"));
    StringGrid1->SetCells(1, 0, QStringLiteral("Name class"));
    for (int i = 1; i <= classes; ++i) {
        StringGrid1->SetCells(0, i, QStringLiteral("   %1").arg(i));
        StringGrid1->SetCells(1, i, codec::ToQString(g->titles[size_t(i - 1)]));
    }
    // A variable of the labels kind gets no Classes button, so its classes cannot be redesigned
    // from here.
    ClassesBtn->setVisible(v && v->kind != KindLabels);
    OKBtn->setEnabled(v != nullptr);
}

void Tgroupform::VariableClick()
{
    tvariablechoice choice;
    choice.caption = "Divide into groups";
    choice.helpcontext = 1240;
    // The dialog opens even for a single candidate, so a press on the button always lets the user
    // confirm or cancel.
    choice.takeonly = false;
    if (!ChooseOneVariable(choice) || !CurrentDataSet) return;
    tvariabele* v = choice.result.front();
    // Works on a copy, so that later changes to the classes or their names leave the variable's
    // own grouping alone. The copy is then tied to the variable explicitly.
    auto g = tindeling::CreateCopy(*v->grouping);
    g->variable = v;
    CurrentDataSet->firstgrouping = std::move(g);
    UpdateVariableSummary(*CurrentDataSet, *v);
    prepareform();
}

void Tgroupform::ClassesClick()
{
    if (!CurrentDataSet || !CurrentDataSet->firstgrouping || !CurrentDataSet->firstgrouping->variable) return;
    // Remembered before the editor gets the owning pointer, since the grouping behind it may be
    // another object afterwards.
    tvariabele* v = CurrentDataSet->firstgrouping->variable;
    if (EditClassDesign(CurrentDataSet->firstgrouping, v, this)) {
        // The edited copy divides the same variable.
        CurrentDataSet->firstgrouping->variable = v;
        prepareform();
    }
}

void Tgroupform::OKClick()
{
    tindeling* g = Pending();
    if (!g || !g->variable) return;
    // Closes an open cell editor before the names are read from the cells below.
    if (StringGrid1->EditorMode()) StringGrid1->HideEditor();
    CurrentDataSet->grouped = true;
    // Statistics and classes worked out for the former division no longer hold, so both are marked
    // for renewal.
    CurrentDataSet->firststatsvalid = false;
    CurrentDataSet->firstclassesvalid = false;
    RebuildGrouping(*g);
    // The names are replaced after the rebuild, so the grid has the last word on them. Reading
    // starts at row 1 to pass over the heading, and only column 1 counts: the numbers in column 0
    // are for display. A grid of four rows gives three titles.
    g->titles.clear();
    for (int row = 1; row < StringGrid1->RowCount(); ++row) g->titles.push_back(codec::FromQString(StringGrid1->Cells(1, row)));
    accept();
}

}  // namespace stats
