/*
 * Builds the modal dialogs around importing and extending a data set, and turns what the user
 * enters into values that the caller reads back. The dialogs for file notes, text import and
 * record count only collect answers. The spreadsheet dialog does real work: a changed path loads
 * the sheet, its columns are analysed into the shared PollColumns, the grid and lists edit those
 * entries, and OK builds a data set from them. PollColumns lives outside the dialog, so the
 * selection handlers check their row against its current size before indexing.
 */
#include "stats/shell/importforms/importforms.h"
#include "common/widgets/cellcopy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/output/dialogform.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

// Q and S are a pair: model text goes through the codec on its way to the screen and back. Using
// one without the other, or using them for paths, would mix two encodings.
QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }
// File paths are UTF-8, not model text.
std::string Path(const QString& s) { return s.toUtf8().toStdString(); }

// Hands back the same pointer with its own type, so a widget can be created, named and stored in a
// single expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    return Named(new QPushButton(QString::fromUtf8(text), parent), name);
}

// A directory does not count as a file here, so a half-typed path that names a folder keeps OK
// disabled.
bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

// ---------------------------------------------------------------------------- Info about file
Tuitlegform::Tuitlegform(QWidget* parent) : QDialog(parent) {
    // Widgets get the dialog as parent and layouts are adopted by addLayout, so Qt deletes them
    // with the dialog; the member pointers are plain references and must not be deleted.
    setObjectName(QStringLiteral("uitlegform"));
    setWindowTitle(QStringLiteral("Info about file"));
    auto* layout = new QVBoxLayout(this);
    Memo1 = Named(new QPlainTextEdit(this), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1, 1);
    auto* row = new QHBoxLayout;
    OKBtn = Button(this, "OKBtn", "OK");
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    HelpBtn = Button(this, "HelpBtn", "Help");
    DefaultBtn = Button(this, "DefaultBtn", "Default");
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn, DefaultBtn}) row->addWidget(b);
    layout->addLayout(row);
    // OK and Cancel only set the dialog result. The memo keeps its edited text in both cases, so
    // the caller has to look at the result before using Lines().
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(100); });
    connect(DefaultBtn, &QPushButton::clicked, this, &Tuitlegform::AddDefaultLines);
    resize(480, 360);
}

// Replaces the whole memo with one paragraph per entry. Lines() splits at line breaks, so an entry
// that holds a break itself comes back as two.
void Tuitlegform::SetLines(const std::vector<std::string>& lines) {
    Memo1->clear();
    for (const std::string& line : lines) Memo1->appendPlainText(Q(line));
}

std::vector<std::string> Tuitlegform::Lines() const {
    std::vector<std::string> lines;
    const QString text = Memo1->toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo is answered with no
    // lines at all. A single blank line therefore also reads back as none.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(S(line));
    return lines;
}

// Appends below whatever is already in the memo, so existing notes stay, and pressing the button
// twice gives the template twice.
void Tuitlegform::AddDefaultLines() {
    for (const char* line : {"Name file: ...........", "Subject: ..............", "Source:.................",
                             "Copyright:..............", "Description:", ".................", ".................",
                             "Number of records:  ..", "Variables:", "1    name; description",
                             "2....................................."})
        Memo1->appendPlainText(QString::fromLatin1(line));
}

// ---------------------------------------------------------------------------- text import
Tasciiform* asciiform = nullptr;

// The holder owns the dialog and asciiform merely points at it. A second holder would redirect the
// pointer, and the end of either one sets it to null.
timportforms::timportforms() : ascii_(std::make_unique<Tasciiform>()) { asciiform = ascii_.get(); }
// The body runs before ascii_ is destroyed, so the shared pointer is already null when the dialog
// goes away.
timportforms::~timportforms() { asciiform = nullptr; }

Tasciiform::Tasciiform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("asciiform"));
    setWindowTitle(QStringLiteral("Import ASCII file"));
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Named(new QLabel(QStringLiteral("File"), this), "FileLabel"));
    FileEdit = Named(new QLineEdit(this), "FileEdit");
    fileRow->addWidget(FileEdit, 1);
    OpenButton = Named(new QToolButton(this), "OpenButton");
    OpenButton->setText(QStringLiteral("..."));
    OpenButton->setToolTip(QStringLiteral("Openen bestand"));
    fileRow->addWidget(OpenButton);
    layout->addLayout(fileRow);

    auto* groups = new QHBoxLayout;
    auto* seps = Named(new QGroupBox(QStringLiteral("Separators"), this), "SeparatorGroup");
    auto* sepLayout = new QVBoxLayout(seps);
    const char* texts[6] = {"; semi  colon", ", comma", "\" double quote", "' single quote", "  spaces", "  tabs"};
    // The position ties the captions, these defaults and the characters in Separators() together.
    // Reordering or adding a box means changing all three in step.
    const bool checked[6] = {true, false, true, true, false, true};
    for (int i = 0; i < 6; ++i) {
        Separator[i] = new QCheckBox(QString::fromLatin1(texts[i]), seps);
        Separator[i]->setObjectName(QStringLiteral("Separator%1").arg(i));
        Separator[i]->setChecked(checked[i]);
        sepLayout->addWidget(Separator[i]);
    }
    groups->addWidget(seps);
    auto* right = new QVBoxLayout;
    auto* first = Named(new QGroupBox(QStringLiteral("First row"), this), "FirstRowGroup");
    auto* firstLayout = new QVBoxLayout(first);
    HeaderRowButton = Named(new QRadioButton(QStringLiteral("Header Row"), first), "HeaderRowButton");
    NoHeaderRowButton = Named(new QRadioButton(QStringLiteral("No header row"), first), "NoHeaderRowButton");
    // Both radio buttons have the group box as parent, which makes them exclude each other;
    // HeaderRow() can therefore look at this one alone.
    HeaderRowButton->setChecked(true);
    firstLayout->addWidget(HeaderRowButton);
    firstLayout->addWidget(NoHeaderRowButton);
    right->addWidget(first);
    right->addWidget(Named(new QLabel(QStringLiteral("missing value"), this), "MissingLabel"));
    MissingEdit = Named(new QLineEdit(QStringLiteral("-"), this), "MissingEdit");
    right->addWidget(MissingEdit);
    right->addStretch(1);
    groups->addLayout(right);
    layout->addLayout(groups);

    auto* buttons = new QHBoxLayout;
    HelpBtn = Button(this, "HelpBtn", "Help");
    OKBtn = Button(this, "OKBtn", "OK");
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    buttons->addWidget(HelpBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    // The path starts empty and textChanged fires only on a change, so the initial state has to be
    // set by hand.
    OKBtn->setEnabled(false);
    connect(FileEdit, &QLineEdit::textChanged, this, &Tasciiform::FileChanged);
    connect(OpenButton, &QToolButton::clicked, this, &Tasciiform::Browse);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(1570); });
}

void Tasciiform::FileChanged() { OKBtn->setEnabled(FileExists(FileEdit->text())); }

// Borrows the file dialog kept by DialogForm(), so its filter and index are saved first and put
// back afterwards, on cancel too. A chosen name goes into FileEdit, whose change signal then runs
// FileChanged and updates OK.
void Tasciiform::Browse() {
    tfiledialog& d = DialogForm().txtOpenDialog;
    const auto filter = d.Filter;
    const int index = d.FilterIndex;
    d.SetFilterText("ASCII-files |*.txt;*.dat;*.asc|any file|*.*");
    d.FilterIndex = 1;
    d.FileName.clear();
    if (d.Execute(this)) FileEdit->setText(QString::fromUtf8(d.FileName.c_str()));
    d.Filter = filter;
    d.FilterIndex = index;
}

// With the initial checks (boxes 0, 2, 3 and 5) the result is four characters: semicolon, double
// quote, single quote, tab. With no box checked it is an empty string.
std::string Tasciiform::Separators() const {
    static const char chars[6] = {';', ',', '"', '\'', ' ', '\t'};
    std::string s;
    for (int i = 0; i < 6; ++i)
        if (Separator[i]->isChecked()) s += chars[i];
    return s;
}

std::string Tasciiform::FileName() const { return Path(FileEdit->text()); }
std::string Tasciiform::MissingText() const { return S(MissingEdit->text()); }
bool Tasciiform::HeaderRow() const { return HeaderRowButton->isChecked(); }

// ---------------------------------------------------------------------------- spreadsheet import
std::string Texcelform::KindName(int kind) {
    // A kind outside these five gives an empty name, so its Type cell in the grid is blank.
    switch (kind) {
        case KindInteger: return "Integer";
        case KindReal: return "Number";
        case KindAnswerSet: return "Multiple-response";
        case KindText: return "Text";
        case KindLabels: return "Label";
        default: return "";
    }
}

// The position in this list is also the index in KindList: CellSelected turns a kind into an index
// and KindChosen turns it back. Index 0 is KindReal and index 3 is KindAnswerSet.
const std::vector<int>& Texcelform::KindListOrder() {
    static const std::vector<int> order{KindReal, KindLabels, KindText, KindAnswerSet, KindInteger};
    return order;
}

Texcelform::Texcelform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("excelform"));
    setWindowTitle(QStringLiteral("Import Excel file"));
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    FileEdit = Named(new QLineEdit(this), "FileEdit");
    fileRow->addWidget(FileEdit, 1);
    OpenButton = Named(new QToolButton(this), "OpenButton");
    OpenButton->setText(QStringLiteral("..."));
    fileRow->addWidget(OpenButton);
    layout->addLayout(fileRow);

    auto* middle = new QHBoxLayout;
    KindGrid = Named(new QTableWidget(1, 2, this), "KindGrid");
    common::CopySelectedCells(*KindGrid);
    // The real headers are hidden and row 0 holds the captions, so column i of the sheet sits in
    // grid row i + 1 everywhere below.
    KindGrid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Name")));
    KindGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Type")));
    KindGrid->horizontalHeader()->hide();
    KindGrid->verticalHeader()->hide();
    KindGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KindGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    KindGrid->setColumnWidth(0, 150);
    KindGrid->setColumnWidth(1, 150);
    middle->addWidget(KindGrid, 1);
    // A child of the viewport, because CellSelected places it with visualRect, which gives
    // viewport coordinates; it then covers the Type cell and scrolls in the same area.
    KindList = Named(new QComboBox(KindGrid->viewport()), "KindList");
    // The list says "Labels" while the grid cell says "Label". Choices are matched by index and
    // not by text, so the difference has no effect.
    for (int kind : KindListOrder()) KindList->addItem(kind == KindLabels ? QStringLiteral("Labels") : Q(KindName(kind)));
    KindList->hide();

    auto* values = new QVBoxLayout;
    values->addWidget(Named(new QLabel(QStringLiteral("Given scores"), this), "GivenLabel"));
    ValueLabel = Named(new QLabel(QStringLiteral("All scores"), this), "ValueLabel");
    values->addWidget(ValueLabel);
    ValueList = Named(new QListWidget(this), "ValueList");
    values->addWidget(ValueList, 1);
    auto* moves = new QHBoxLayout;
    UpButton = Button(this, "UpButton", "Up");
    DownButton = Button(this, "DownButton", "Down");
    moves->addWidget(UpButton);
    moves->addWidget(DownButton);
    values->addLayout(moves);
    middle->addLayout(values);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    HelpBtn = Button(this, "HelpBtn", "Help");
    OKBtn = Button(this, "OKBtn", "OK");
    buttons->addStretch(1);
    for (QPushButton* b : {CancelBtn, HelpBtn, OKBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
    OKBtn->setEnabled(false);
    UpButton->setEnabled(false);
    DownButton->setEnabled(false);

    connect(FileEdit, &QLineEdit::textChanged, this, &Texcelform::FileChanged);
    connect(OpenButton, &QToolButton::clicked, this, &Texcelform::Browse);
    // Both signals are needed: a click on the cell that is already current changes nothing and
    // sends only cellClicked, while moving with the keyboard sends only currentCellChanged.
    connect(KindGrid, &QTableWidget::cellClicked, this, &Texcelform::CellSelected);
    connect(KindGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { CellSelected(row, col); });
    // activated comes from a choice by the user and not from setCurrentIndex, so positioning the
    // list in CellSelected does not write a kind back.
    connect(KindList, &QComboBox::activated, this, &Texcelform::KindChosen);
    connect(UpButton, &QPushButton::clicked, this, [this] { MoveItem(-1); });
    connect(DownButton, &QPushButton::clicked, this, [this] { MoveItem(1); });
    connect(OKBtn, &QPushButton::clicked, this, &Texcelform::Accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(1570); });
    resize(640, 420);
}

// PollColumns is not a member and would outlive the dialog, so the entries analysed for this sheet
// are dropped here.
Texcelform::~Texcelform() { PollColumns.clear(); }

void Texcelform::Browse() {
    tfiledialog d(tfiledialog::Open);
    d.SetFilterText("Spreadsheets (*.xlsx;*.ods;*.csv)|*.xlsx;*.ods;*.csv|any file|*.*");
    if (d.Execute(this)) FileEdit->setText(QString::fromUtf8(d.FileName.c_str()));
}

// Runs on each edit of the path, so typing loads the sheet as soon as the text names an existing
// file. OK is switched off first and comes back only after a load that found columns.
void Texcelform::FileChanged() {
    const QString path = FileEdit->text();
    OKBtn->setEnabled(false);
    if (!FileExists(path)) return;
    if (LoadFile(Path(path))) OKBtn->setEnabled(true);
}

bool Texcelform::LoadFile(const std::string& path) {
    // Reads into a local sheet, so an exception halfway leaves sheet_, PollColumns and the grid as
    // they were.
    tsheetcells sheet;
    try {
        woordForm().openexcelfile(path, sheet.colcount, sheet.cells);
    } catch (const std::exception&) {
        common::ShowMessageBox(common::CannotBeReadMessage(path), "", common::mtError, common::mbOK);
        return false;
    }
    sheet_ = std::move(sheet);
    AnalyseSheetColumns(sheet_);
    // The list may still lie over a Type cell of the previous sheet.
    KindList->hide();
    // One extra row for the captions: three columns give four rows, with the columns in rows 1 to
    // 3.
    KindGrid->setRowCount(1 + int(PollColumns.size()));
    for (size_t i = 0; i < PollColumns.size(); ++i) {
        KindGrid->setItem(int(i) + 1, 0, new QTableWidgetItem(Q(PollColumns[i]->header)));
        KindGrid->setItem(int(i) + 1, 1, new QTableWidgetItem(Q(KindName(PollColumns[i]->chosenkind))));
    }
    if (!PollColumns.empty()) KindGrid->setCurrentCell(1, 0);
    // If cell (1, 0) was already current, setCurrentCell sends no signal, so the values of the new
    // sheet are filled in explicitly. Without columns this leaves the list empty.
    FillValues();
    return !PollColumns.empty();
}

// Turns the grid row into an index in PollColumns: row 1 gives 0. The caption row (0) and no
// current row (-1) both give -1, which callers must test before indexing.
int Texcelform::Column() const {
    const int row = KindGrid->currentRow();
    return row >= 1 && row <= int(PollColumns.size()) ? row - 1 : -1;
}

void Texcelform::CellSelected(int row, int col) {
    if (row < 1 || row > int(PollColumns.size())) {
        KindList->hide();
        return;
    }
    if (col == 1) {
        const QRect r = KindGrid->visualRect(KindGrid->model()->index(row, 1));
        KindList->setGeometry(r);
        const auto& order = KindListOrder();
        // A kind that the list does not offer gives index -1, which shows no selection instead of
        // a wrong one.
        const auto at = std::find(order.begin(), order.end(), PollColumns[size_t(row - 1)]->chosenkind);
        KindList->setCurrentIndex(at == order.end() ? -1 : int(at - order.begin()));
        KindList->show();
    } else {
        KindList->hide();
    }
    FillValues();
}

// Works on the current grid row, which is the one the list was placed over. The new kind is stored
// in PollColumns first, then shown in the cell, and the values are refilled because both their
// content and whether they can be reordered depend on the kind.
void Texcelform::KindChosen(int index) {
    const int col = Column();
    if (col < 0 || index < 0 || index >= int(KindListOrder().size())) return;
    PollColumns[size_t(col)]->chosenkind = int16_t(KindListOrder()[size_t(index)]);
    KindGrid->item(col + 1, 1)->setText(Q(KindName(PollColumns[size_t(col)]->chosenkind)));
    FillValues();
}

// Rebuilds the list from the current column's entry and the sheet, and lets Up and Down work only
// for kinds with an ordered list. It selects the first row each time, so a caller that wants
// another row must set it afterwards.
void Texcelform::FillValues() {
    ValueList->clear();
    const int col = Column();
    if (col < 0) return;
    const Tpoll& p = *PollColumns[size_t(col)];
    const bool ordered = KindHasOrderedList(p.chosenkind);
    ValueLabel->setText(ordered ? QStringLiteral("All possible scores") : QStringLiteral("All scores"));
    UpButton->setEnabled(ordered);
    DownButton->setEnabled(ordered);
    for (const std::string& text : ColumnValueList(p, sheet_, col)) ValueList->addItem(Q(text));
    if (ValueList->count() > 0) ValueList->setCurrentRow(0);
}

// Swaps the selected entry with its neighbour: with row 2 selected, Up passes -1 and exchanges
// entries 2 and 1. The list box row is used directly as index in values (for labels) or items (for
// other ordered kinds), so display and storage must keep the same order. Moves past either end do
// nothing.
void Texcelform::MoveItem(int by) {
    const int col = Column();
    const int row = ValueList->currentRow();
    if (col < 0 || row < 0) return;
    Tpoll& p = *PollColumns[size_t(col)];
    if (!KindHasOrderedList(p.chosenkind)) return;
    std::vector<std::string>& list = p.chosenkind == KindLabels ? p.values : p.items;
    const int other = row + by;
    if (other < 0 || other >= int(list.size())) return;
    std::swap(list[size_t(row)], list[size_t(other)]);
    FillValues();
    // FillValues went back to the first row; selecting the moved entry again lets repeated presses
    // carry it further.
    ValueList->setCurrentRow(other);
}

// When no data set comes back, the error is shown and the dialog stays open, so kinds can be
// changed and OK tried again. The result is stored before accept() closes the dialog, ready for
// TakeDataSet().
void Texcelform::Accept() {
    std::string error;
    auto ds = BuildSheetDataSet(sheet_, PollColumns, error);
    if (!ds) {
        common::ShowMessageBox(error, "Import Excel file", common::mtWarning, common::mbOK);
        return;
    }
    result_ = std::move(ds);
    accept();
}

// Hands ownership to the caller and empties result_, so a second call gives null.
std::unique_ptr<tsetup> Texcelform::TakeDataSet() { return std::move(result_); }

// ---------------------------------------------------------------------------- add records
Taddrecordsform::Taddrecordsform(const tsetup& dataset, QWidget* parent) : QDialog(parent) {
    // The data set is read only here, for the size label, and is not kept. Its cases must exist,
    // since Count() is called on them without a check.
    setObjectName(QStringLiteral("addrecordsform"));
    setWindowTitle(QStringLiteral("Add records"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    QuestionLabel = Named(new QLabel(QStringLiteral("Add how many records?"), this), "QuestionLabel");
    row->addWidget(QuestionLabel);
    row->addSpacing(10);
    SpinEdit1 = Named(new QSpinBox(this), "SpinEdit1");
    // Zero is allowed, so the caller can get 0 even after OK.
    SpinEdit1->setRange(0, 1000000);
    SpinEdit1->setValue(1);
    row->addWidget(SpinEdit1);
    row->addStretch(1);
    layout->addLayout(row);
    SizeLabel = Named(new QLabel(QStringLiteral(" File size:") + QStringLiteral("  ") +
                                     QString::number(dataset.cases->Count()), this),
                      "SizeLabel");
    layout->addWidget(SizeLabel);
    auto* buttons = new QHBoxLayout;
    OKBtn = Button(this, "OKBtn", "OK");
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives the number in the box whatever button closed the dialog. Appending the records is left to
// the caller, who must check the dialog result first.
int Taddrecordsform::Count() const { return SpinEdit1->value(); }

}  // namespace stats
