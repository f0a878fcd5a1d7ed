/*
 * Builds two dialogs around a Markov or Leslie matrix: one edits the names of the matrix, its
 * vector and its states, the other shows its comments. The names dialog keeps no link to a matrix:
 * Fill copies the names into the widgets, and Apply writes them back when it is called. The
 * comments dialog leaves most of its work to its base class, to which it hands the texts together
 * with callbacks for printing and help. It does hold on to its matrix, which must therefore
 * outlive it.
 */
#include "stats/modules/markov/ui/markovdialogs.h"
#include "common/widgets/cellcopy.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/markov/ui/markovnieuwform.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

common::texplanationsettings CommentsSettings(varsmarkov::tmatrix& m)
{
    // The print callback keeps a reference to m, not a copy, so the settings must not be used
    // after the matrix is gone.
    common::texplanationsettings settings;
    settings.caption = "Comments";
    // The job takes the matrix's name at the time it prints.
    settings.print = [&m](const std::vector<std::string>& lines, const std::string&) {
        PrintWithBusyWindow(m.name, [&](print::tprintjob& job, tbusyprinting& busy) { PrintTextPages(lines, job, &busy); });
    };
    settings.help = [] { ShowHelpTopic(MarkovHelpContext); };
    return settings;
}

}  // namespace

// Sets up the widgets without any matrix data; the number of rows and the texts come from Fill,
// which has to run before the dialog is of use.
Tmarkovnamesform::Tmarkovnamesform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tmarkovnamesform"));
    setWindowTitle(QStringLiteral("Names"));
    auto* main = new QVBoxLayout(this);
    auto* namerow = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Name matrix"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    namerow->addWidget(Label1);
    namerow->addWidget(Edit1, 1);
    main->addLayout(namerow);
    Label2 = new QLabel(QStringLiteral("Matrix"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    main->addWidget(Label2);
    StringGrid1 = new widgets::TStringGrid(this);
    common::CopyGridAsDrawn(*StringGrid1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->SetColCount(2);
    // The fixed column carries the state numbers and the fixed row the heading, which leaves
    // column 1 below the heading for typing.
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
    Edit2 = new QLineEdit(this);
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
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // Closes a cell editor that is still open before the dialog ends, since Apply reads the
        // names from the grid's cells.
        StringGrid1->HideEditor();
        accept();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    resize(300, 380);
}

// The caption goes into the name field in place of m.name, so the caller decides which name is
// offered. Row i belongs to state i with the heading in row 0: four states make five rows.
void Tmarkovnamesform::Fill(const varsmarkov::tmatrix& m, const std::string& caption)
{
    StringGrid1->ClearCells();
    StringGrid1->SetRowCount(m.dimension + 1);
    StringGrid1->SetCells(1, 0, QStringLiteral("Names"));
    for (int i = 1; i <= m.dimension; ++i) {
        StringGrid1->SetCells(0, i, QString::number(i));
        StringGrid1->SetCells(1, i, Q(m.stateNames[size_t(i)]));
    }
    Edit1->setText(Q(caption));
    Edit2->setText(Q(m.vectorName));
}

std::string Tmarkovnamesform::Apply(varsmarkov::tmatrix& m) const
{
    // Bounded by the grid as well as by the matrix: with five rows and a matrix of six states,
    // states 1 to 4 are renamed and 5 and 6 keep their names. Texts are taken as typed, empty or
    // duplicate ones included.
    for (int i = 1; i <= m.dimension && i < StringGrid1->RowCount(); ++i)
        m.stateNames[size_t(i)] = codec::FromQString(StringGrid1->Cells(1, i));
    m.vectorName = codec::FromQString(Edit2->text());
    m.name = codec::FromQString(Edit1->text());
    return m.name;
}

void Tmarkovnamesform::HelpBtnClick() { ShowHelpTopic(MarkovHelpContext); }

Tmarkovtoelichtingsform::Tmarkovtoelichtingsform(QWidget* ownerWindow, common::texplanationowner* owner,
                                                 varsmarkov::tmatrix& m)
    : common::Tlptoelichtingsform(ownerWindow, owner, CommentsSettings(m), m.comments, m.name), matrix(&m)
{
    setObjectName(QStringLiteral("Tmarkovtoelichtingsform"));
    TitleLabel = new QLabel(QStringLiteral("Info on Markov processes"), this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont f = TitleLabel->font();
    f.setBold(true);
    TitleLabel->setFont(f);
    // The base constructor has already run, so its layout can be extended here; index 0 puts the
    // title above everything else. With a layout of another kind the label stays a child of the
    // form but is not arranged by it.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->insertWidget(0, TitleLabel);
}

}  // namespace stats
