/*
 * Builds the modal dialogs that fit, convert, add, subtract, list and evaluate graphs. The dialogs
 * with a list share one scheme: a row widget per graph is made, FillGrid puts the rows in a
 * one-column grid, and a row number then serves as index into the dialog's own list. Fit and
 * Convert build a new graph, have it named in a naming dialog and put it in the document through
 * AddNamed; the sum dialog does the same from a formula text, without asking for a name. The
 * selection dialog changes the list it was given, and the value dialog recalculates its labels
 * from what its editor holds.
 */
#include "graphing/graph/ui/tablesdialogs.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tablecommands.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

void TablesdialogsWarn(const std::string& text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

QString TablesdialogsQ(const std::string& s) { return codec::ToQString(s); }

// A read-only formula control showing a copy of the graph after the prefix.
Tformule* ShowFormula(const tfunctie& f, const std::string& prefix, const t_assen* axes, QWidget* parent)
{
    auto* e = new Tformule(parent);
    e->kanchange = false;
    // Without axes the control keeps the column names it already has.
    if (axes) {
        e->tablexname = " " + axes->xname;
        e->tableyname = " " + axes->yname;
    }
    e->SetFunctieWithPrefix(f, prefix);
    return e;
}

// A grid of one column whose rows hold the given widgets, each row as high as its widget + 4.
void FillGrid(QTableWidget* grid, const std::vector<QWidget*>& rows)
{
    grid->clear();
    grid->setRowCount(int(rows.size()));
    // The order of rows becomes the row number that the dialogs use as index, so callers must pass
    // the widgets in the order of their own list.
    for (int r = 0; r < int(rows.size()); ++r) {
        // The row's formulas copy as they read on a line, one after the other.
        // A row that is a formula itself copies as that formula.
        std::string text;
        // findChildren looks at descendants only, so a row that is itself a formula has to be
        // caught first or it would copy as empty text.
        if (const auto* own = qobject_cast<const Tformule*>(rows[size_t(r)])) text = own->ShownText();
        else
            for (const Tformule* f : rows[size_t(r)]->findChildren<Tformule*>())
                text += (text.empty() ? "" : "  ") + f->ShownText();
        // The item lies under the row's widget and carries the text for copying. It lacks the
        // editable flag, so a double click opens no cell editor and is left to the dialog.
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(common::CopiedTextRole, TablesdialogsQ(text));
        grid->setItem(r, 0, item);
        // From here the grid owns the widget.
        grid->setCellWidget(r, 0, rows[size_t(r)]);
        grid->setRowHeight(r, rows[size_t(r)]->sizeHint().height() + 4);
    }
    // An empty grid is hidden altogether. Otherwise row 0 becomes current, so that the buttons
    // have a row to act on at once; a caller that wants another row must choose it after this
    // call.
    grid->setVisible(!rows.empty());
    if (!rows.empty()) grid->setCurrentCell(0, 0);
}

// A grid row: a check mark (its click runs toggled) and the formulas one under the other.
QWidget* CheckRow(QTableWidget* grid, bool checked, const std::vector<Tformule*>& formulas, QCheckBox*& check)
{
    auto* row = new QWidget(grid);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(2, 0, 2, 0);
    // The box is handed back through the reference because the caller still has to name it and
    // connect its click. The state is set before that, and setChecked emits no clicked signal
    // anyway.
    check = new QCheckBox(row);
    check->setChecked(checked);
    // Aligned to the top, the mark stands beside the first formula when a curve's row holds two.
    h->addWidget(check, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    for (Tformule* f : formulas) {
        // The formulas may arrive without a parent. The row adopts them here, so they are
        // destroyed with it and FillGrid can find them as its descendants.
        f->setParent(row);
        v->addWidget(f, 0, Qt::AlignLeft);
    }
    h->addLayout(v);
    h->addStretch(1);
    return row;
}

// An empty one-column grid without headers, in which one whole row at a time can be selected. The
// column stretches over the full width.
QTableWidget* NewGrid(QWidget* parent)
{
    auto* g = new QTableWidget(0, 1, parent);
    common::CopySelectedCells(*g);
    g->setObjectName(QStringLiteral("DrawGrid1"));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setStyleSheet(QStringLiteral("QTableWidget { background: white; } QTableWidget::item:selected { background: aqua; }"));
    return g;
}

// Both texts are read as Latin-1; labels with signs outside it, such as √ or π, go through
// NewToolButton, which takes a QString.
QPushButton* NewButton(const char* name, const char* text, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QToolButton* NewToolButton(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    // A default for the wide kind buttons; the value dialog sets its small keys to 36 by 28
    // afterwards.
    b->setMinimumSize(140, 32);
    return b;
}

}  // namespace

// ------------------------------------------------------------------------------- naming dialogs

Tnamingdialog::Tnamingdialog(const tfunctielijst& document, const tfunctie& graph, const std::string& caption,
                             const std::string& graphlabel, const std::string& namelabel, QWidget* parent)
    : QDialog(parent), document_(document)
{
    setWindowTitle(TablesdialogsQ(caption));
    auto* layout = new QVBoxLayout(this);
    // An empty graph label leaves out the line above the formula, as the table variant does.
    if (!graphlabel.empty()) layout->addWidget(new QLabel(TablesdialogsQ(graphlabel), this));
    Formule1 = ShowFormula(graph, "", document.axes.get(), this);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->Color = canvas::clWhite;
    layout->addWidget(Formule1);
    layout->addWidget(new QLabel(TablesdialogsQ(namelabel), this));
    // The name the graph already carries is the proposal, so the caller must name the graph before
    // it makes the dialog.
    Edit1 = new QLineEdit(TablesdialogsQ(graph.name), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(Edit1);
    auto* buttons = new QHBoxLayout;
    OKBtn = NewButton("OKBtn", "OK", this);
    CancelBtn = NewButton("CancelBtn", "Cancel", this);
    HelpBtn = NewButton("HelpBtn", "Help", this);
    HelpBtn->setEnabled(false);  // the naming dialogs have no help page
    OKBtn->setDefault(true);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The typed name as a model text: one byte a letter, so the cut to the longest name keeps whole letters.
std::string Tnamingdialog::Name() const { return codec::FromQString(Edit1->text()).substr(0, MaxFunctieNameLength); }

// A name that is in use gives a warning and the return skips the base accept, so the dialog stays
// open with the typed text for another try.
void Tnamingdialog::accept()
{
    const std::string typed = codec::FromQString(Edit1->text());
    if (FormulaNameInUse(document_, typed)) {
        TablesdialogsWarn(NameInUseMessage(typed));
        return;
    }
    QDialog::accept();
}

Tnieuwefunctieform::Tnieuwefunctieform(const tfunctielijst& document, const tfunctie& formula, QWidget* parent)
    : Tnamingdialog(document, formula, "Fit tables", "Fitted function", "Name function", parent)
{
    setObjectName(QStringLiteral("nieuwefunctieform"));
}

Tnieuwetabelform::Tnieuwetabelform(const tfunctielijst& document, const tfunctie& table, QWidget* parent)
    : Tnamingdialog(document, table, "Convert tables", "", "Name table", parent)
{
    setObjectName(QStringLiteral("nieuwetabelform"));
}

// ------------------------------------------------------------------------------- tables window

Ttabellenform::Ttabellenform(tfunctielijst& document, bool convert, QWidget* parent)
    : QDialog(parent), document_(document)
{
    setObjectName(QStringLiteral("tabellenform"));
    setWindowTitle(convert ? QStringLiteral("Convert tables") : QStringLiteral("Fit tables"));
    // The pointers are borrowed from the document, which goes on owning the graphs. Entry r
    // belongs to grid row r. The list is filled just once, which is enough because a successful
    // addition closes the window.
    for (const tgraphitem& g : document.items)
        if (g.formula && g.formula->IsTable()) tables_.push_back(g.formula.get());

    auto* layout = new QHBoxLayout(this);
    DrawGrid1 = NewGrid(this);
    layout->addWidget(DrawGrid1, 1);
    auto* panel = new QVBoxLayout;
    layout->addLayout(panel);

    // A group of four kind buttons; button k runs act(k).
    auto group = [this](const char* name, const char* caption, const char* prefix, const QString (&texts)[4],
                        QToolButton* (&buttons)[4], auto act) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(box);
        // The number k is the kind that Fit or Convert receives: a click on FitButton2 calls
        // Fit(2), the button labelled y = a x² + b x + c.
        for (int k = 1; k <= 4; ++k) {
            const std::string object = prefix + std::to_string(k);
            QToolButton* b = NewToolButton(object.c_str(), texts[k - 1], box);
            l->addWidget(b);
            // act and k are captured by value, since the parameters of the lambda are gone by the
            // time a button is clicked.
            connect(b, &QToolButton::clicked, this, [act, k] { act(k); });
            buttons[k - 1] = b;
        }
        return box;
    };
    const QString fits[4] = {QStringLiteral("y = a x + b"), QStringLiteral("y = a x² + b x + c"),
                             QStringLiteral("y = A · B^x"), QStringLiteral("y = c / x")};
    const QString conversions[4] = {QStringLiteral("y → 1 / y"), QStringLiteral("y → 1 / y²"),
                                    QStringLiteral("y → e^y"), QStringLiteral("y → ln y")};
    QToolButton* fitbuttons[4];
    QToolButton* convertbuttons[4];
    FitGroup = group("FitGroup", "Fit table", "FitButton", fits, fitbuttons, [this](int k) { Fit(k); });
    ConvertGroup = group("ConvertGroup", "Convert", "ConvertButton", conversions, convertbuttons,
                         [this](int k) { Convert(k); });
    FitButton1 = fitbuttons[0];
    FitButton2 = fitbuttons[1];
    FitButton3 = fitbuttons[2];
    FitButton4 = fitbuttons[3];
    ConvertButton1 = convertbuttons[0];
    ConvertButton2 = convertbuttons[1];
    ConvertButton3 = convertbuttons[2];
    ConvertButton4 = convertbuttons[3];
    // The cast holds because the lambda above gives each box a QVBoxLayout. The difference table
    // comes under the four numbered buttons and is kind 5.
    auto* conv = static_cast<QVBoxLayout*>(ConvertGroup->layout());
    DifferenceButton = NewButton("DifferenceButton", "Difference table", ConvertGroup);
    conv->addWidget(DifferenceButton);
    connect(DifferenceButton, &QPushButton::clicked, this, [this] { Convert(5); });
    panel->addWidget(FitGroup);
    panel->addWidget(ConvertGroup);
    panel->addStretch(1);
    CancelBtn = NewButton("CancelBtn", "Cancel", this);
    panel->addWidget(CancelBtn);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Both groups are built in either mode and one of them is hidden, so the button fields point
    // to real buttons whichever way the window was opened.
    FitGroup->setVisible(!convert);
    ConvertGroup->setVisible(convert);
    // Without a table there is nothing to act on.
    for (QWidget* w : {static_cast<QWidget*>(FitGroup), static_cast<QWidget*>(ConvertGroup)})
        w->setEnabled(!tables_.empty());
    maakdrawgrid();
    resize(560, 360);
}

void Ttabellenform::maakdrawgrid()
{
    std::vector<QWidget*> rows;
    for (tfunctie* t : tables_) {
        Tformule* e = ShowFormula(*t, t->name + ": ", document_.axes.get(), DrawGrid1);
        // The formula covers its whole cell. Letting the mouse through makes a click reach the
        // grid, which then selects the row.
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
        rows.push_back(e);
    }
    FillGrid(DrawGrid1, rows);
}

// Null when the grid has no current row, as with a document without tables; Fit and Convert then
// do nothing.
tfunctie* Ttabellenform::CurrentTable() const
{
    const int row = DrawGrid1->currentRow();
    return row >= 0 && row < int(tables_.size()) ? tables_[size_t(row)] : nullptr;
}

// Asks for a name and adds the graph; `formula` chooses which naming dialog is shown. On Cancel
// the graph is destroyed with its pointer, the document is untouched and this window stays open
// for another choice. On OK the window closes as well.
bool Ttabellenform::AddNamed(std::unique_ptr<tfunctie> graph, bool formula)
{
    std::unique_ptr<Tnamingdialog> naming;
    if (formula) naming = std::make_unique<Tnieuwefunctieform>(document_, *graph, this);
    else naming = std::make_unique<Tnieuwetabelform>(document_, *graph, this);
    if (naming->exec() != QDialog::Accepted)
        return false;
    // The name must be set while `graph` still holds the graph, as the next line moves it into the
    // document. The axes and the registration come after that, so that they take the new graph
    // into account.
    graph->SetName(naming->Name());
    document_.Add(std::move(graph));
    document_.FitAxes();
    RegisterGraphFunctions(document_);
    accept();
    return true;
}

// Returns true only when the fitted formula was added. An impossible fit stops with a warning; an
// inaccurate one warns too, but is still built and offered for naming.
bool Ttabellenform::Fit(int kind)
{
    tfunctie* table = CurrentTable();
    if (!table)
        return false;
    const tfitresult fit = FitTable(TablePoints(*table), kind);
    if (!fit.possible) {
        TablesdialogsWarn(FitNotPossibleMessage);
        return false;
    }
    if (!fit.accurate) TablesdialogsWarn(NotAccurateMessage);
    std::unique_ptr<tfunctie> f = FitFormula(fit, kind, *document_.axes);
    // A free name and a compiled formula come first, because the naming dialog shows this graph
    // and proposes its name.
    f->SetName(document_.NewFunctionName());
    CompileForAxes(*f, *document_.axes, ActiveProfile().yverplicht);
    return AddNamed(std::move(f), true);
}

// Kinds 1 to 4 are the buttons of the group and 5 is the difference table. An empty result means
// that the table does not suit the conversion: the user is warned and nothing is added.
bool Ttabellenform::Convert(int kind)
{
    tfunctie* table = CurrentTable();
    if (!table)
        return false;
    const std::vector<ttablepoint> points = ConvertTable(TablePoints(*table), kind);
    if (points.empty()) {
        TablesdialogsWarn(TableNotSuitedMessage);
        return false;
    }
    std::unique_ptr<tfunctie> t = BuildTableGraph(points);
    t->SetName(document_.NewFunctionName());
    // BuildTableGraph receives bare points, so these two settings have to be carried over from the
    // source table separately.
    t->tablepointsonly = table->tablepointsonly;
    t->tablemarkpoints = table->tablemarkpoints;
    return AddNamed(std::move(t), false);
}

// ------------------------------------------------------------------------------- sum dialog

Tsomform::Tsomform(std::unique_ptr<tfunctielijst> items, tfunctielijst& document, bool sum, QWidget* parent)
    : QDialog(parent), items_(std::move(items)), document_(document), sum_(sum)
{
    setObjectName(QStringLiteral("somform"));
    auto* layout = new QHBoxLayout(this);
    DrawGrid1 = NewGrid(this);
    layout->addWidget(DrawGrid1, 1);
    auto* panel = new QVBoxLayout;
    layout->addLayout(panel);
    OKBtn = NewButton("OKBtn", "OK", this);
    CancelBtn = NewButton("CancelBtn", "Cancel", this);
    // Nothing has been counted yet; Count enables OK as soon as exactly two rows are ticked.
    OKBtn->setEnabled(false);
    panel->addWidget(OKBtn);
    panel->addWidget(CancelBtn);
    panel->addStretch(1);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    std::vector<QWidget*> rows;
    for (int i = 0; i < items_->Count(); ++i) {
        // The list must hold formulas only, as each item is used directly as one.
        tfunctie* f = items_->Formula(i);
        QCheckBox* check = nullptr;
        QWidget* row = CheckRow(DrawGrid1, f->visible, {ShowFormula(*f, f->name + ":", items_->axes.get(), nullptr)}, check);
        check->setObjectName(QStringLiteral("Check%1").arg(i));
        // The visible flag of the listed item doubles as the mark that it is chosen. It has to be
        // set before Count runs, which reads these flags and not the check boxes.
        connect(check, &QCheckBox::clicked, this, [this, i](bool on) {
            items_->Formula(i)->visible = on;
            Count();
        });
        checks.push_back(check);
        rows.push_back(row);
    }
    FillGrid(DrawGrid1, rows);
    setWindowTitle(sum_ ? QStringLiteral("Graph of the sum. Choose two formulas or tables")
                        : QStringLiteral("Graph of the difference. Choose the first"));
    resize(520, 320);
}

// Uses click and not setChecked, because the handler hangs on the clicked signal, which setChecked
// does not emit. A row outside the list throws out_of_range.
void Tsomform::Toggle(int row) { checks.at(size_t(row))->click(); }

// Recounts the ticked rows after a click. `first` is set only while a single row is ticked, so it
// remembers the order of choosing and not the order in the list: tick row 2 and then row 0, and
// `first` stays 2, which makes the graph of row 2 the one subtracted from.
void Tsomform::Count()
{
    int chosen = 0, only = -1;
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Formula(i)->visible) {
            ++chosen;
            only = i;
        }
    OKBtn->setEnabled(chosen == 2);
    if (chosen == 1) first = only;
    if (!sum_) {
        static const char* captions[] = {"Graph of the difference. Choose the first",
                                         "Graph of the difference. Choose the second", "Graph of the difference",
                                         "Graph of differences. Too many chosen"};
        // The captions go by the number ticked, 0 to 3. With four or more the title stays as it
        // was at three; a sum keeps its one title throughout.
        if (chosen <= 3) setWindowTitle(QString::fromLatin1(captions[chosen]));
    }
}

// Makes the graph by writing its formula as text, reading that text back and compiling it. With
// row 2 ticked before row 0, `first` is 2 and `others` holds just the name of row 0.
void Tsomform::accept()
{
    // Without a valid first choice the dialog simply stays open.
    if (first < 0 || first >= items_->Count())
        return;
    std::vector<std::string> others;
    for (int i = 0; i < items_->Count(); ++i)
        if (i != first && items_->Formula(i)->visible) others.push_back(items_->Formula(i)->name);
    const std::string text = SumFormulaText(items_->axes->yname, items_->Formula(first)->name, others, sum_);
    std::unique_ptr<tfunctie> f = CreateFunctieFromText(text, nullptr);
    CompileForAxes(*f, *document_.axes, ActiveProfile().yverplicht);
    f->SetName(SumGraphName(document_, sum_));
    // The copies leave the name table before the new graph is registered with the document's.
    items_.reset();
    // items_ is null from here on, so nothing that reads the rows, such as Count or a check
    // handler, may run any more; the base accept closes the dialog next.
    document_.Add(std::move(f));
    QDialog::accept();
}

// ------------------------------------------------------------------------------- selection dialog

Tselectieform::Tselectieform(std::unique_ptr<tfunctielijst> items, const tfunctielijst& document, QWidget* parent)
    : QDialog(parent), items_(std::move(items)), document_(document)
{
    setObjectName(QStringLiteral("selectieform"));
    setWindowTitle(QStringLiteral("Edit formulas"));
    auto* layout = new QHBoxLayout(this);
    DrawGrid1 = NewGrid(this);
    layout->addWidget(DrawGrid1, 1);
    auto* panel = new QVBoxLayout;
    layout->addLayout(panel);
    Button1 = NewButton("Button1", "Edit formula", this);
    Button2 = NewButton("Button2", "Delete", this);
    CancelBtn = NewButton("CancelBtn", "Cancel", this);
    OKBtn = NewButton("OKBtn", "OK", this);
    for (QPushButton* b : {Button1, Button2}) panel->addWidget(b);
    panel->addStretch(1);
    for (QPushButton* b : {CancelBtn, OKBtn}) panel->addWidget(b);
    // Editing needs the formula, curve and table dialogs, which the opener connects.
    Button1->setEnabled(false);
    // The button and a double click share one handler, which works on the current row; the lambda
    // for the double click therefore drops the row and column it is given.
    connect(Button1, &QPushButton::clicked, this, &Tselectieform::DrawGrid1DblClick);
    connect(Button2, &QPushButton::clicked, this, &Tselectieform::Button2Click);
    connect(DrawGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DrawGrid1DblClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    maakdrawgrid();
    resize(560, 360);
}

// Turns the dialog into a mere chooser with check marks. Hiding Button1 also switches off editing
// by double click, since that handler tests whether the button is hidden.
void Tselectieform::SetChooser()
{
    Button1->hide();
    Button2->hide();
}

void Tselectieform::SetEditor(teditor editor)
{
    editor_ = std::move(editor);
    // An empty function leaves the button disabled.
    Button1->setEnabled(bool(editor_));
}

// Rebuilds all rows from items_. This must follow each change of the list, because every check
// handler has its index fixed: after deleting item 1 of three, the old item 2 has become item 1
// and needs a handler with that number.
void Tselectieform::maakdrawgrid()
{
    // The old pointers belong to rows that are about to be replaced.
    checks.clear();
    std::vector<QWidget*> rows;
    const t_assen* axes = document_.axes.get();
    // Plain x and y stand in when the document has no axes.
    const std::string x = axes ? axes->xname : "x", y = axes ? axes->yname : "y";
    for (int i = 0; i < items_->Count(); ++i) {
        std::vector<Tformule*> formulas;
        bool shown = false;
        if (tfunctie* f = items_->Formula(i)) {
            // The prefix is cut to 22 characters: a name of 20 letters just fits with its colon
            // and blank, one of 21 loses the blank.
            formulas.push_back(ShowFormula(*f, (f->name + ": ").substr(0, 22), axes, nullptr));
            shown = f->visible;
        } else if (tkromme* k = items_->Curve(i)) {
            if (k->xformula) formulas.push_back(ShowFormula(*k->xformula, x + " = ", axes, nullptr));
            if (k->yformula) formulas.push_back(ShowFormula(*k->yformula, y + " = ", axes, nullptr));
            shown = k->shown;
        }
        QCheckBox* check = nullptr;
        QWidget* row = CheckRow(DrawGrid1, shown, formulas, check);
        check->setObjectName(QStringLiteral("Check%1").arg(i));
        connect(check, &QCheckBox::clicked, this, [this, i](bool on) {
            if (tfunctie* f = items_->Formula(i)) f->visible = on;
            else if (tkromme* k = items_->Curve(i)) k->shown = on;
        });
        checks.push_back(check);
        rows.push_back(row);
    }
    FillGrid(DrawGrid1, rows);
}

void Tselectieform::Toggle(int row) { checks.at(size_t(row))->click(); }

// The selected row, or -1 when there is none or it lies outside items_.
int Tselectieform::CurrentRow() const
{
    const int row = DrawGrid1->currentRow();
    return row >= 0 && row < items_->Count() ? row : -1;
}

void Tselectieform::Button2Click()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    // Erasing moves the later items up one place, so the grid is rebuilt at once; the selection
    // then returns to the first row.
    items_->items.erase(items_->items.begin() + row);
    maakdrawgrid();
}

void Tselectieform::DrawGrid1DblClick()
{
    const int row = CurrentRow();
    if (row < 0 || !editor_ || Button1->isHidden())
        return;
    // The editor gets the item by reference and can change it in place. The rebuild selects row 0,
    // so the edited row is made current again afterwards.
    editor_(items_->items[size_t(row)], document_);
    maakdrawgrid();
    DrawGrid1->setCurrentCell(row, 0);
}

// ------------------------------------------------------------------------------- value dialog

TshowxForm::TshowxForm(int decimals, tfunctie* formula, tkromme* curve, const t_assen& axes, QWidget* parent)
    : QDialog(parent), decimals_(decimals), formula_(formula), curve_(curve), axes_(axes)
{
    setObjectName(QStringLiteral("showxForm"));
    setWindowTitle(QStringLiteral("Calculate value"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("PaintBox1"));
    // A plain widget paints no background of its own accord; without this the palette colour set
    // below would not show.
    top->setAutoFillBackground(true);
    QPalette pal = top->palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    top->setPalette(pal);
    auto* topl = new QVBoxLayout(top);
    Formule1 = new Tformule(top);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule2 = new Tformule(top);
    Formule2->setObjectName(QStringLiteral("Formule2"));
    for (Tformule* f : {Formule1, Formule2}) {
        f->kanchange = false;
        f->Color = canvas::clAqua;
        topl->addWidget(f);
    }
    ParameterLine = new QLabel(top);
    ParameterLine->setObjectName(QStringLiteral("ParameterLine"));
    topl->addWidget(ParameterLine);
    layout->addWidget(top);

    auto* keys = new QHBoxLayout;
    RootKey = NewToolButton("RootKey", QStringLiteral("√"), this);
    FractionKey = NewToolButton("FractionKey", QStringLiteral("a/b"), this);
    PiKey = NewToolButton("PiKey", QStringLiteral("π"), this);
    ClearKey = NewToolButton("ClearKey", QStringLiteral("C"), this);
    ClearKey->setToolTip(QStringLiteral("Verwijder formule"));
    const std::pair<QToolButton*, int> commands[] = {{RootKey, 4}, {FractionKey, 1}, {PiKey, 8}, {ClearKey, 10}};
    for (auto [b, command] : commands) {
        // Overrides the wide minimum size that NewToolButton gives.
        b->setMinimumSize(36, 28);
        keys->addWidget(b);
        // The init capture copies the number out of the structured binding, which cannot be
        // captured by name before C++20.
        connect(b, &QToolButton::clicked, this, [this, command = command] {
            Formule3->ApplyFormulaCommand(command);
            // The click can take the focus from the editor; giving it back lets typing go on after
            // the inserted part.
            Formule3->setFocus();
        });
    }
    keys->addStretch(1);
    layout->addLayout(keys);

    auto* input = new QHBoxLayout;
    InputLabel = new QLabel(this);
    InputLabel->setObjectName(QStringLiteral("InputLabel"));
    Formule3 = new Tformule(this);
    Formule3->setObjectName(QStringLiteral("Formule3"));
    Formule3->kanchange = true;
    Formule3->border = true;
    // The editor starts with an empty formula, which formule3correct takes as no value yet.
    Formule3->SetFunctie(CreateFunctieFromText("", nullptr));
    // The handler writes to labels that are created further down, so it must not be run before the
    // constructor has finished.
    Formule3->Oncorrect = [this](Tformule&) { formule3correct(); };
    // The editor stands 15 pixels right of where its label starts, or just after a longer label.
    input->setSpacing(0);
    input->addWidget(InputLabel);
    input->addWidget(Formule3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(input);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    auto* slope = new QHBoxLayout;
    SlopeCaption = new QLabel(QStringLiteral("Slope ="), this);
    SlopeCaption->setObjectName(QStringLiteral("SlopeCaption"));
    SlopeLabel = new QLabel(this);
    SlopeLabel->setObjectName(QStringLiteral("SlopeLabel"));
    slope->addWidget(SlopeCaption);
    slope->addSpacing(ActiveProfile().left_to_right ? 20 : 10);
    slope->addWidget(SlopeLabel, 1);
    layout->addLayout(slope);
    OKBtn = NewButton("OKBtn", "OK", this);
    layout->addWidget(OKBtn, 0, Qt::AlignRight);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Fills in what the constructor leaves blank, so it has to be called before the dialog is of use.
// It has a form for a formula and one for a curve; if both were given, the formula would win.
void TshowxForm::prepareform()
{
    const std::string& x = axes_.xname;
    const std::string& y = axes_.yname;
    if (formula_) {
        Formule1->tablexname = " " + x;
        Formule1->tableyname = " " + y;
        // The prefix is cut to 23 characters, which just fits a name of 20 letters with the three
        // of " : ".
        Formule1->SetFunctieWithPrefix(*formula_, (formula_->name + " : ").substr(0, 23));
        Formule2->hide();
        hasparameters = formula_->params && !formula_->params->empty();
        if (hasparameters) {
            std::string line;
            // Parameter values start at index 1 of the constants. With two parameters and
            // constants of size 2, the first reads constants[1], while slot 2 fails the size test
            // and the second keeps its start value. In slider mode the slider values are shown and
            // the constants are not consulted.
            int slot = 1;
            for (const tparamentry& p : *formula_->params) {
                extended v = formula_->slidermode ? p.param.slidervalue : p.param.startvalue;
                // The compiled formula holds the family's value in its constants.
                if (!formula_->slidermode && slot < int(formula_->constants.size())) v = formula_->constants[size_t(slot)];
                line += p.name + " = " + NumberToText(-1, v) + "  ";
                ++slot;
            }
            ParameterLine->setText(TablesdialogsQ(line));
        }
        ParameterLine->setVisible(hasparameters);
        InputLabel->setText(TablesdialogsQ(x + "="));
        Label2->hide();
        SlopeLabel->setToolTip(TablesdialogsQ("(f( " + x + "+h )-f( " + x + " )/h " + "with" + " h= 1E-5"));
    } else if (curve_) {
        InputLabel->setText(QStringLiteral("t ="));
        // A curve yields two coordinates, x in Label1 and y in Label2; a formula needs Label1
        // alone and has the slope line as well.
        Label2->show();
        if (curve_->xformula) Formule1->SetFunctieWithPrefix(*curve_->xformula, x + "(t) = ");
        if (curve_->yformula) Formule2->SetFunctieWithPrefix(*curve_->yformula, y + "(t) = ");
        ParameterLine->hide();
    }
    SlopeCaption->setVisible(formula_ != nullptr);
    SlopeLabel->setVisible(formula_ != nullptr);
    // Comes after the label's text is set, as the width depends on it. A hint of 10 gives 12 and
    // is raised to 15; a hint of 24 gives 26.
    InputLabel->setFixedWidth(std::max(15, InputLabel->sizeHint().width() + 2));
    // The first digits typed are the value's.
    Formule3->setFocus();
    // Run once by hand, so that the labels show their state for an empty input before anything is
    // typed.
    formule3correct();
}

// Reads the editor and refreshes the labels. The input counts only if it is not empty and
// evaluates as a constant; the emptiness test comes first, so an empty formula is never evaluated.
void TshowxForm::formule3correct()
{
    tfunctie& input = Formule3->Functie();
    extended v = 0;
    const bool ok = !input.IsEmpty() && EvaluateConstantFunctie(input, v);
    Formule3->correct = ok;
    // 1e100 stands for no value, the same mark as in the table points. Typing 2 makes `value` 2,
    // and clearing the editor puts it back to 1e100.
    value = ok ? v : 1e100L;
    const std::string& x = axes_.xname;
    const std::string& y = axes_.yname;
    if (formula_) {
        // Called for a wrong input too: `ok` is passed along, so the texts for that case come from
        // the function itself, unlike the curve branch, which writes its own dots.
        const tvaluetexts t = FormulaValueTexts(*formula_, ok, value, decimals_);
        Label1->setText(TablesdialogsQ(y + " = " + t.value));
        SlopeLabel->setText(TablesdialogsQ(t.slope));
    } else if (curve_) {
        if (ok) {
            // The record is shared with the formula case: for a curve its `value` field carries
            // the text for x and its `slope` field the text for y.
            const tvaluetexts t = CurveValueTexts(*curve_, value, decimals_);
            Label1->setText(TablesdialogsQ(x + " = " + t.value));
            Label2->setText(TablesdialogsQ(y + " = " + t.slope));
        } else {
            Label1->setText(TablesdialogsQ(x + " = ..."));
            Label2->setText(TablesdialogsQ(y + " = ..."));
        }
    }
}

}  // namespace graphing
