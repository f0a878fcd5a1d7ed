/*
 * Builds a dialog that pairs a drop-down choice of one variable with the base class's two lists,
 * and keeps OK disabled until both parts are filled well enough. Entries added to the drop-down
 * list get a handle at the same position in singleitems_, and a change of its index copies that
 * handle to dependent_. Changes of the choice end in SetButtons, which decides on OK and then
 * refreshes the descriptions through setlabels.
 */
#include "stats/choice/multivarform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/choice/choiceitem.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Qt makes buttons in a dialog auto-default, so Enter would press the focused one; with this
    // off, Enter goes to the default button.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TmultivarForm::TmultivarForm(QWidget* parent) : ttwolistform(parent)
{
    setObjectName(QStringLiteral("multivarform"));
    // Shown above the other windows, where the opener placed it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // One variable at a time moves between the lists.
    for (QListWidget* list : {SrcList, DstList}) list->setSelectionMode(QAbstractItemView::SingleSelection);
    DstList->setObjectName(QStringLiteral("dstList"));
    // The shared panel's labels under this dialog's names.
    Label4 = SrcLabel;
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setText(QStringLiteral("Variables"));
    Label7 = DstLabel;
    Label7->setObjectName(QStringLiteral("Label7"));
    // Label8 and the inherited Label1 are one widget, so text set through either name shows in
    // both.
    Label8 = Label1;
    Label8->setObjectName(QStringLiteral("Label8"));

    Label6 = new QLabel(QStringLiteral("Independent variable"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    Label6->setBuddy(ComboBox1);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // A label paints its Window colour only with autofill on, so both settings are needed for the
    // white background.
    for (QLabel* label : {Label8, Label2, Label3}) {
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, Qt::white);
        label->setPalette(p);
    }
    // Room for three lines is reserved, because the description is empty until a dependent is
    // chosen.
    Label3->setMinimumHeight(3 * Label3->fontMetrics().height());
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKBtn = Button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    HelpBtn = Button(this, "HelpBtn", "Help");

    auto* single = new QVBoxLayout;
    single->addWidget(Label6);
    single->addWidget(ComboBox1);
    single->addWidget(Label3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(single);
    layout->addWidget(ListsPanel());
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpButton(HelpBtn);
    // This signal also fires when code changes the index, which is why the filling methods block
    // it.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TmultivarForm::DependentChanged);
    connect(SrcList, &QListWidget::itemClicked, this, [this] { setlabels(); });
    connect(DstList, &QListWidget::itemClicked, this, [this] { setlabels(); });
    // Must come last: it uses OKBtn, ComboBox1's choice and the three description labels.
    SetButtons();
}

void TmultivarForm::AddSingleItem(const std::string& text, const tvariabele* variable)
{
    // A handle is stored even for an entry without a variable, so that list index and vector index
    // stay equal. With "Record number" added first and two variables after it, index 0 gives an
    // empty handle and 1 and 2 give the variables.
    singleitems_.push_back(variable && CurrentDataSet ? tvariablehandle(*CurrentDataSet, variable) : tvariablehandle());
    // Filling the list is no choice of the user's: the dependent stays as it was.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->addItem(codec::ToQString(text));
    // Qt selects the first item added to an empty drop-down list by itself; this takes that
    // selection back.
    ComboBox1->setCurrentIndex(-1);
}

void TmultivarForm::ClearSingleItems()
{
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
    }
    // The handles go together with the entries, and SetButtons runs once, after the old dependent
    // is cleared too.
    singleitems_.clear();
    dependent_.Clear();
    SetButtons();
}

// Looked up anew at each call in the data set that is current then, so no raw variable pointer is
// kept between openings.
tvariabele* TmultivarForm::Dependent() const { return dependent_.Find(CurrentDataSet.get()); }

void TmultivarForm::DependentChanged(int index)
{
    // Index -1, meaning no entry is selected, falls through to the clearing branch.
    if (index >= 0 && index < int(singleitems_.size()))
        dependent_ = singleitems_[size_t(index)];
    else
        dependent_.Clear();
    SetButtons();
}

void TmultivarForm::SetButtons()
{
    ttwolistform::SetButtons();
    const bool single = dependentnotrequired || Dependent() != nullptr;
    // With minimum 2 and a required dependent, one chosen variable leaves OK disabled; a second
    // one enables it once the dependent resolves to a variable.
    OKBtn->setEnabled(DstList->count() >= minimum && single);
    setlabels();
}

void TmultivarForm::setlabels()
{
    Label8->setText(CurrentItemDescription(SrcList));
    Label2->setText(CurrentItemDescription(DstList));
    const tvariabele* v = Dependent();
    Label3->setText(v ? codec::ToQString(VariableDescription(*v)) : QString());
}

}  // namespace stats
