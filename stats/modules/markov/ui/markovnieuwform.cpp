/*
 * Builds the dialog that asks for a new matrix's kind, size and names, and turns the answers into
 * a tmatrix. Open has to run before the dialog is shown: it sets the dimension, fills the name
 * list and proposes a name, and prepareform puts these in the controls. An arrow click stores the
 * grid's names in the list, changes the dimension and refills the grid from the list. MakeMatrix
 * reads the controls themselves and records the chosen kind in lastKindLeslie, which the next Open
 * reads back.
 */
#include "stats/modules/markov/ui/markovnieuwform.h"
#include "common/widgets/cellcopy.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/updown.h"
#include "stats/draw/helptopic.h"

namespace stats {

bool lastKindLeslie = false;

namespace {

QString MarkovnieuwQ(const std::string& s) { return codec::ToQString(s); }

}  // namespace

// Tries one name after another until none of the captions matches. The loop ends because the
// captions are finite and each j gives a different name. With dimension 4, leslie true and the
// captions "Markov4" and "leslie4_1", it rejects "Markov4" and "Leslie4_1" and returns
// "Leslie4_2".
std::string ProposedMatrixName(int dimension, bool leslie, const std::vector<std::string>& captions)
{
    auto taken = [&](const std::string& name) {
        const std::string upper = rtl::AnsiUpperCase(name);
        for (const std::string& c : captions)
            if (rtl::AnsiUpperCase(c) == upper) return true;
        return false;
    };
    const std::string dim = std::to_string(dimension);
    std::string name = "Markov" + dim;
    for (int j = 1; taken(name); ++j) name = (leslie ? "Leslie" : "Markov") + dim + "_" + std::to_string(j);
    return name;
}

// Creates and connects the controls, but leaves the dimension label, the grid's rows and the
// matrix name for Open to fill. The widgets have the dialog as direct or indirect parent, so Qt
// deletes them with it.
Tmarkovnieuwform::Tmarkovnieuwform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tmarkovnieuwform"));
    setWindowTitle(QStringLiteral("Insert matrix"));
    auto* main = new QVBoxLayout(this);

    auto* namerow = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Name matrix"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    namerow->addWidget(Label1);
    namerow->addWidget(Edit1, 1);
    main->addLayout(namerow);

    auto* row = new QHBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("Dimension"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* dl = new QHBoxLayout(GroupBox1);
    UpDown1 = new widgets::TUpDown(GroupBox1, Qt::Horizontal);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The upper end stays open here; Open applies MaxMarkovDimension itself.
    UpDown1->SetRange(2, INT_MAX);
    Label2 = new QLabel(GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    dl->addWidget(UpDown1);
    dl->addWidget(Label2, 1);
    row->addWidget(GroupBox1, 1);

    RadioGroup1 = new QGroupBox(QStringLiteral("Kind of matrix"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* kl = new QVBoxLayout(RadioGroup1);
    // Radio buttons with the same parent exclude each other, so MakeMatrix needs to look at this
    // one only.
    RadioLeslie = new QRadioButton(QStringLiteral("Leslie"), RadioGroup1);
    RadioLeslie->setObjectName(QStringLiteral("RadioLeslie"));
    RadioMarkov = new QRadioButton(QStringLiteral("Markov"), RadioGroup1);
    RadioMarkov->setObjectName(QStringLiteral("RadioMarkov"));
    kl->addWidget(RadioLeslie);
    kl->addWidget(RadioMarkov);
    row->addWidget(RadioGroup1, 1);
    main->addLayout(row);

    Label5 = new QLabel(QStringLiteral("Name categories"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    main->addWidget(Label5);
    StringGrid1 = new widgets::TStringGrid(this);
    common::CopyGridAsDrawn(*StringGrid1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->SetColCount(2);
    // Row 0 and column 0 are headings, so cell (1, r) holds the name of state r; SaveGridNames and
    // MakeMatrix rely on this layout.
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetColWidth(0, 64);
    StringGrid1->SetColWidth(1, 146);
    StringGrid1->SetOption(widgets::goEditing, true);
    StringGrid1->setMinimumHeight(160);
    main->addWidget(StringGrid1, 1);

    auto* vectorrow = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Vector"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit2 = new QLineEdit(QStringLiteral("V"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    vectorrow->addWidget(Label3);
    vectorrow->addWidget(Edit2, 1);
    main->addLayout(vectorrow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    for (QPushButton* b : {CancelBtn, HelpBtn, OKBtn}) buttons->addWidget(b);
    main->addLayout(buttons);

    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The cell editor closes before accept because MakeMatrix reads the grid's cells without
    // closing it.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        StringGrid1->HideEditor();
        accept();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    // Passes on only the direction of the click; the dialog's own dimension counts, and
    // prepareform writes it back to the control.
    UpDown1->OnClick = [this](widgets::TUpDown*, widgets::TUDBtnType b) { UpDown1ChangingEx(b == widgets::btNext); };
    resize(360, 420);
}

// Replaces names left from an earlier opening with defaults, but leaves the vector name in Edit2
// alone. The clamp comes first, so n = 1 gives a 2 x 2 proposal and grid.
void Tmarkovnieuwform::Open(int n, const std::vector<std::string>& captions)
{
    dimension = std::clamp(n, 2, varsmarkov::MaxMarkovDimension);
    names.clear();
    // At dimension 4 the list already holds defaults for states 5 to 27; prepareform appends more
    // if the dimension outgrows it.
    for (int r = 1; r <= std::max(27, dimension); ++r) names.push_back(varsmarkov::DefaultStateName(r));
    const std::string proposed = ProposedMatrixName(dimension, lastKindLeslie, captions);
    prepareform(&proposed);
    RadioLeslie->setChecked(lastKindLeslie);
    RadioMarkov->setChecked(!lastKindLeslie);
}

// Overwrites the grid from the list, so edits not yet stored by SaveGridNames are lost. A null
// name leaves Edit1 as the user typed it.
void Tmarkovnieuwform::prepareform(const std::string* name)
{
    const QString n = QString::number(dimension);
    Label2->setText(n + QStringLiteral(" x ") + n + QStringLiteral(" Matrix"));
    if (name) Edit1->setText(MarkovnieuwQ(*name));
    UpDown1->SetPosition(dimension);
    while (int(names.size()) < dimension) names.push_back(varsmarkov::DefaultStateName(int(names.size()) + 1));
    StringGrid1->HideEditor();
    StringGrid1->ClearCells();
    StringGrid1->SetRowCount(dimension + 1);
    StringGrid1->SetCells(1, 0, QStringLiteral("Names"));
    for (int r = 1; r <= dimension; ++r) {
        StringGrid1->SetCells(0, r, QString::number(r));
        StringGrid1->SetCells(1, r, MarkovnieuwQ(names[size_t(r) - 1]));
    }
}

// Touches only entries that have a grid row: at dimension 4 the fifth name stays in the list,
// ready for a return to 5.
void Tmarkovnieuwform::SaveGridNames()
{
    StringGrid1->HideEditor();
    for (int r = 1; r < StringGrid1->RowCount() && r <= int(names.size()); ++r)
        names[size_t(r) - 1] = codec::FromQString(StringGrid1->Cells(1, r));
}

void Tmarkovnieuwform::UpDown1ChangingEx(bool up)
{
    SaveGridNames();
    if (up && dimension < varsmarkov::MaxMarkovDimension)
        ++dimension;
    else if (dimension > 2)
        --dimension;
    prepareform(nullptr);
}

void Tmarkovnieuwform::HelpBtnClick() { ShowHelpTopic(MarkovHelpContext); }

// Takes the state names from the grid because the list is brought up to date only by an arrow
// click.
std::unique_ptr<varsmarkov::tmatrix> Tmarkovnieuwform::MakeMatrix() const
{
    lastKindLeslie = RadioLeslie->isChecked();
    auto m = lastKindLeslie ? varsmarkov::tmatrix::CreateLeslie(dimension) : varsmarkov::tmatrix::CreateMarkov(dimension);
    m->name = codec::FromQString(Edit1->text());
    m->vectorName = codec::FromQString(Edit2->text());
    // stateNames is indexed by state number, so row r goes to entry r, without the shift that
    // names needs.
    for (int r = 1; r <= dimension && r < StringGrid1->RowCount(); ++r)
        m->stateNames[size_t(r)] = codec::FromQString(StringGrid1->Cells(1, r));
    return m;
}

}  // namespace stats
