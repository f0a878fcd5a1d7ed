/*
 * Builds a three-tab dialog and fills it with texts asked from the public member tests, cell by
 * cell. The opener sets tests and probabilitytext and then calls prepareform, which writes the
 * labels and grids, settles the confidence level and ends in toonvoorspelling. After that the user
 * changes two inputs: an edited x goes to tests.x0 and refreshes the fitted value and both
 * interval grids, a chosen level goes to tests.level and tests.leveltext and refreshes the
 * interval grids alone. The output buttons take their lines from the same tests object, so they
 * follow the x and level last accepted.
 */
#include "stats/analysis/ui/regrestoetsform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "stats/app/numbertext.h"
#include "stats/draw/helptopic.h"
#include "stats/output/printselform.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

constexpr int HelpContext = 1360;

QString Q(const std::string& s) { return codec::ToQString(s); }

// Hands back the pointer it was given, with its own type, so a widget can be created, named and
// stored in one expression.
template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QTableWidget* Grid(QWidget* parent, const char* name)
{
    auto* g = Named(new QTableWidget(parent), name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    common::CopySelectedCells(*g);
    return g;
}

// Header centred, the first column at the left, values at the right; columns as wide as their
// widest text + 10.
void Fill(QTableWidget* g, int rows, int cols, const std::function<std::string(int, int)>& cell)
{
    g->clear();
    g->setRowCount(rows);
    g->setColumnCount(cols);
    const QFontMetrics fm(g->font());
    for (int c = 0; c < cols; ++c) {
        int widest = 0;
        for (int r = 0; r < rows; ++r) {
            const QString text = Q(cell(r, c));
            auto* item = new QTableWidgetItem(text);
            // The row test comes first, so the corner cell is centred like the rest of row 0.
            item->setTextAlignment((r == 0 ? Qt::AlignHCenter : c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            g->setItem(r, c, item);
            // A text with line breaks is measured line by line: lines of 30 and 48 pixels make the
            // column 58 wide, not 88.
            for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
        }
        g->setColumnWidth(c, widest + 10);
    }
}

// The order is that of the combo box, and prepareform uses one index for both. Index 2, "0.95", is
// its fallback, and its loop counts to 6, so a change to this list has to be carried through
// there.
const char* const LevelItems[] = {"0.80", "0.90", "0.95", "0.975", "0.999", "0.9999"};

}  // namespace

Tregrestoetsform::Tregrestoetsform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tests"));
    auto* main = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    main->addLayout(top);
    Label1 = Named(new QLabel(this), "Label1");
    Label2 = Named(new QLabel(this), "Label2");
    Label3 = Named(new QLabel(this), "Label3");
    Label4 = Named(new QLabel(this), "Label4");
    // The bold font is set before raised runs, because raised takes the label's font height for
    // its margin.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    // Each exponent stands raised right after its line, as in the scatter plot's model box: the
    // line is lowered by half its height and the exponent keeps to the top.
    auto raised = [&](QLabel* line, QLabel* exponent, int row) {
        // With a font 16 pixels high the line gets a top margin of 8, while the exponent starts at
        // 0 and so stands half a line higher.
        const int lowered = QFontMetrics(line->font()).height() / 2;
        line->setContentsMargins(0, lowered, 0, 0);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        exponent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* pair = new QHBoxLayout;
        pair->setSpacing(2);
        pair->addWidget(line, 0, Qt::AlignTop);
        pair->addWidget(exponent, 0, Qt::AlignTop);
        pair->addStretch(1);
        top->addLayout(pair, row, 0);
    };
    raised(Label1, Label2, 0);
    raised(Label3, Label4, 1);

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    main->addWidget(PageControl1, 1);
    auto* page1 = new QWidget;
    auto* v1 = new QVBoxLayout(page1);
    DrawGrid1 = Grid(page1, "DrawGrid1");
    Label5 = Named(new QLabel(QStringLiteral("ANOVA Table"), page1), "Label5");
    DrawGrid2 = Grid(page1, "DrawGrid2");
    v1->addWidget(DrawGrid1);
    v1->addWidget(Label5);
    v1->addWidget(DrawGrid2);
    PageControl1->addTab(page1, QStringLiteral("Tests"));

    auto* page2 = new QWidget;
    auto* v2 = new QGridLayout(page2);
    Label6 = Named(new QLabel(page2), "Label6");
    Edit1 = Named(new QLineEdit(page2), "Edit1");
    Label7 = Named(new QLabel(QStringLiteral("Confidence level"), page2), "Label7");
    ComboBox1 = Named(new QComboBox(page2), "ComboBox1");
    for (const char* item : LevelItems) ComboBox1->addItem(QString::fromLatin1(item));
    Label8 = Named(new QLabel(page2), "Label8");
    Label9 = Named(new QLabel(page2), "Label9");
    Label10 = Named(new QLabel(QStringLiteral("Prediction for mean"), page2), "Label10");
    DrawGrid3 = Grid(page2, "DrawGrid3");
    Label11 = Named(new QLabel(QStringLiteral("For individual value"), page2), "Label11");
    DrawGrid4 = Grid(page2, "DrawGrid4");
    v2->addWidget(Label6, 0, 0);
    v2->addWidget(Edit1, 0, 1);
    v2->addWidget(Label7, 1, 0);
    v2->addWidget(ComboBox1, 1, 1);
    v2->addWidget(Label8, 2, 0);
    v2->addWidget(Label9, 2, 1);
    v2->addWidget(Label10, 3, 0, 1, 3);
    v2->addWidget(DrawGrid3, 4, 0, 1, 3);
    v2->addWidget(Label11, 5, 0, 1, 3);
    v2->addWidget(DrawGrid4, 6, 0, 1, 3);
    v2->setColumnStretch(2, 1);
    PageControl1->addTab(page2, QStringLiteral("Confidence intervals"));

    auto* page3 = new QWidget;
    auto* v3 = new QHBoxLayout(page3);
    DrawGrid5 = Grid(page3, "DrawGrid5");
    v3->addWidget(DrawGrid5, 1);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Residual"), page3), "GroupBox1");
    auto* g1 = new QVBoxLayout(GroupBox1);
    Label12 = Named(new QLabel(GroupBox1), "Label12");
    Label13 = Named(new QLabel(GroupBox1), "Label13");
    g1->addWidget(Label12);
    g1->addWidget(Label13);
    g1->addStretch();
    v3->addWidget(GroupBox1, 0, Qt::AlignTop);
    PageControl1->addTab(page3, QStringLiteral("Residual plot"));

    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    buttons->addStretch();
    auto button = [&](const char* name, const char* text) {
        auto* b = Named(new QPushButton(QString::fromLatin1(text), this), name);
        b->setToolTip(QString::fromLatin1(text));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in Edit1
        // would then click one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    BitBtn4 = button("BitBtn4", "Output");
    BitBtn3 = button("BitBtn3", "Word");
    BitBtn2 = button("BitBtn2", "Help");
    BitBtn1 = button("BitBtn1", "Close");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn4Click(true); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(false); });
    // The signals activated and textEdited come from the user's actions, not from setCurrentIndex
    // or setText, so prepareform can set both controls without running these handlers halfway
    // through its own work.
    connect(ComboBox1, &QComboBox::activated, this, [this] { LevelChosen(); });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { XValueEdited(); });
    resize(820, 600);
}

// Expects tests and probabilitytext to be set. It can be called again for another model, since it
// rewrites the texts and grids and sets the visibility of the optional parts both ways.
void Tregrestoetsform::prepareform()
{
    setWindowTitle(QStringLiteral("Tests"));
    const int model = tests.model;
    GroupBox1->setVisible(tests.ShowsResiduals());
    Label12->setText(Q(tests.SkewnessText()));
    Label13->setText(Q(tests.KurtosisText()));
    Label1->setText(Q(ModelTitle(model)));
    // Two models have a raised part in their title and equation; for the others both exponent
    // labels are hidden, whatever text they hold.
    const bool logmodel = model == ModelExponential || model == ModelPower;
    Label2->setText(Q(model == ModelExponential ? " X" : "b"));
    Label2->setVisible(logmodel);
    tequation e;
    // Without a record or one of the variables, e stays as constructed and no equation is asked
    // for; the pointers are tested because they are dereferenced here.
    if (tests.record && tests.x && tests.y) e = ModelEquation(*tests.record, model, tests.x->name, tests.y->name, -1, -1, false, true);
    Label3->setText(Q(e.text));
    Label4->setText(Q(e.exponent));
    Label4->setVisible(logmodel);
    Fill(DrawGrid1, tests.ParameterRows(), 5, [&](int r, int c) { return tests.geefcel1(r, c); });
    Fill(DrawGrid2, 4, 6, [&](int r, int c) { return tests.geefcel2(r, c, false); });
    // The header row takes two lines.
    DrawGrid2->setRowHeight(0, 2 * DrawGrid2->verticalHeader()->defaultSectionSize());
    const std::string xname = tests.x ? tests.x->name : "", yname = tests.y ? tests.y->name : "";
    Label6->setText(Q("Value for " + xname));
    Edit1->setText(Q(FormatReal(-1, tests.x0)));
    Label8->setText(Q("Predicted for " + yname));
    // One row for each residual plus the header: 20 residuals give 21 rows, and no record leaves
    // the header row alone.
    const int rows = tests.record ? int(tests.record->residuals.size()) + 1 : 1;
    Fill(DrawGrid5, rows, 6, [&](int r, int c) { return tests.geefcel4(r, c); });
    // The match is on text, not on value: "0.90" selects index 1, but "0.9" matches nothing and
    // falls back to index 2.
    int chosen = 2;
    for (int i = 0; i < 6; ++i)
        if (probabilitytext == LevelItems[i]) chosen = i;
    ComboBox1->setCurrentIndex(chosen);
    std::string error;
    extended level;
    // Level and leveltext are set together and before toonvoorspelling, which builds the intervals
    // from tests.
    tests.level = TextToReal(LevelItems[chosen], level, error) ? level : 0.95L;
    tests.leveltext = LevelItems[chosen];
    toonvoorspelling();
}

// Grid 3 gets the interval for the mean (first argument 0), grid 4 the one for an individual value
// (1). Both are two rows of caption and value.
void Tregrestoetsform::FillIntervals()
{
    Fill(DrawGrid3, 2, 2, [&](int r, int c) { return tests.geefcel3(0, r, c); });
    Fill(DrawGrid4, 2, 2, [&](int r, int c) { return tests.geefcel3(1, r, c); });
    // These two grids have no header row: the captions stay at the left.
    for (QTableWidget* g : {DrawGrid3, DrawGrid4})
        for (int r = 0; r < 2; ++r) {
            // Must come after Fill, which creates these items anew and centres row 0 as if it were
            // a header.
            g->item(r, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            g->item(r, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
}

// Refreshes what depends on x: the fitted value as well as the intervals. LevelChosen skips the
// first of these.
void Tregrestoetsform::toonvoorspelling()
{
    Label9->setText(Q(tests.FittedText()));
    FillIntervals();
}

void Tregrestoetsform::LevelChosen()
{
    const std::string text = codec::FromQString(ComboBox1->currentText());
    extended level;
    std::string error;
    // The number is read into a local first, so a text that can't be read leaves tests.level and
    // tests.leveltext as they were, still matching each other.
    if (!TextToReal(text, level, error)) return;
    tests.level = level;
    tests.leveltext = text;
    FillIntervals();
}

// Runs at each edit of the text. While the text is not a readable number, the last accepted x and
// its results stay on the screen.
void Tregrestoetsform::XValueEdited()
{
    extended x0;
    std::string error;
    if (!TextToReal(codec::FromQString(Edit1->text()), x0, error)) return;
    tests.x0 = x0;
    toonvoorspelling();
}

void Tregrestoetsform::BitBtn4Click(bool word)
{
    // Collected at the click, so the lines carry the current x and level for either target.
    const std::vector<std::string> lines = tests.OutputLines();
    if (word) {
        woordForm().lijstnaarword(lines);
        return;
    }
    if (!printselform || printselform->exec() != QDialog::Accepted) return;
    // Memo1 belongs to the shared dialog and may still hold the lines of an earlier output.
    printselform->Memo1->Clear();
    for (const std::string& line : lines) printselform->Memo1->Add(line);
    printselform->doit(true);
}

}  // namespace stats
