/*
 * Lets the user pick variables and a target, then writes the included cases of the current data
 * set to the printer (0), a text file (1), the clipboard (2) or the word processor (3). Prepare
 * fills the lists, and accepting the dialog ends in done, which takes one of two paths by edition.
 * The line path runs OKBtnClick and afdrukken, where WriteLines pulls rows through getdata; the
 * table path runs afsluitenopdracht, which calls PrintTableRows or WriteTableText. Both call
 * calculate_width first, since columns_ and leftaligned_ must match the chosen variables. The
 * target, file name and open text file are globals shared with other output windows.
 */
#include "stats/output/printppnform.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/helptopic.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"

namespace stats {

Tprintppnform* printppnform = nullptr;

namespace {

// The entry carries a bare pointer as a number. The list does not own the variable, so it must
// live as long as the entry; no item gives null.
tvariabele* EntryVariable(const QListWidgetItem* item)
{
    return item ? reinterpret_cast<tvariabele*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

// The new item has no owner until it is added to a list.
QListWidgetItem* NewEntry(tvariabele* v)
{
    auto* item = new QListWidgetItem(codec::ToQString(v->name));
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(v)));
    return item;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

}  // namespace

// ------------------------------------------------------------------------------ the table writer
int TableRowsPerPage(print::tprintjob& job)
{
    // A row takes the text height plus a fifteenth of an inch, and three rows are kept back. At
    // 300 dots per inch with text 50 high, a row is 70; a page of 3300 holds 47, which leaves 44.
    const int h = job.Canvas().TextHeight("X") + job.DpiY() / 15;
    // A height of zero would divide by zero; it counts as no rows, and the result is then raised
    // to 1.
    const int rows = (h > 0 ? job.PageHeight() / h : 0) - 3;
    return std::max(1, rows);
}

// ------------------------------------------------------------------------------ the line writer
namespace {

// The page state of one run, in printer pixels.
struct tlinepage {
    // The references are to the caller's objects, so the state must not outlive the WriteLinePages
    // call that makes it.
    print::tprintjob& job;
    canvas::tcanvas& c;
    std::vector<tmycolumn>& columns;
    const std::string& title;
    const std::string& extra;
    // A tenth of an inch, the unit of the vertical spacing.
    int gap = 0;
    int charwidth = 0;
    int lineheight = 0;
    // Where the next thing is drawn, counted from the top of the page.
    int y = 0;
    // The y at which the column header starts on this page; Frame draws its vertical lines from
    // here.
    int tabletop = 0;
    int page = 1;

    // After an abort the drawing stops but the positions still move on, so the row source is read
    // to its end and the loop finishes in the normal way.
    bool Drawing() const { return !job.Aborted(); }

    // Columns lie side by side from the left edge, each one character wider than its contents.
    // With a character of 20 pixels, widths 8 and 10 give 0 to 180 and 180 to 400.
    void LayColumns()
    {
        int x = 0;
        for (tmycolumn& col : columns) {
            col.pixelwidth = (col.width + 1) * charwidth;
            col.left = x;
            col.right = x + col.pixelwidth;
            x = col.right;
        }
    }

    // The title is centred and the date ends at the right edge, both at the very top of the page.
    // The position advances by one line, or by two with an extra line, even when nothing is drawn.
    void Header()
    {
        if (Drawing()) {
            c.TextOut((job.PageWidth() - c.TextWidth(title)) / 2, 0, title);
            const std::string date = Edition().printdateword + rtl::DateToStr(rtl::Date()) + "      ";
            c.TextOut(job.PageWidth() - c.TextWidth(date), 0, date);
        }
        y += lineheight;
        if (!extra.empty()) {
            if (Drawing()) c.TextOut(0, y, extra);
            y += lineheight;
        }
    }

    // Draws one row of names or values and moves y on. The step is two gaps, not lineheight, plus
    // a third when the last column has a top line: at 300 dots per inch that is 60 or 90 pixels.
    void Row(bool header)
    {
        for (const tmycolumn& col : columns) {
            const canvas::TRect r{col.left, y, col.right, y + lineheight};
            const std::string& text = header ? col.name : col.valuetext;
            // Text under a top line is pushed down one gap to stay clear of it.
            const int lower = col.topline ? gap : 0;
            if (Drawing()) {
                // Both alignments keep half a character between the text and the edge of the cell.
                if (col.leftaligned) c.TextRect(r, col.left + charwidth / 2, y + lower, text);
                else c.TextRect(r, col.right - charwidth / 2 - c.TextWidth(text), y + lower, text);
                // Names are underlined in every column; values only where the column asks for it.
                if (header || col.underline) {
                    c.MoveTo(r.Left, r.Bottom);
                    c.LineTo(r.Right, r.Bottom);
                }
                if (col.topline) {
                    c.MoveTo(r.Left, r.Top);
                    c.LineTo(r.Right, r.Top);
                }
            }
        }
        y += 2 * gap;
        if (!columns.empty() && columns.back().topline) y += gap;
    }

    void ColumnHeader()
    {
        y += gap;
        // The rows share this canvas font, so bold must be switched off again before they are
        // drawn.
        c.Font.SetBold(true);
        Row(true);
        c.Font.SetBold(false);
        y += gap;
    }

    // Sits on the last line of the page and leaves y alone, so it can be drawn before the rows.
    // The user's name appears in the middle only when there is one.
    void Footer()
    {
        if (!Drawing()) return;
        const int fy = job.PageHeight() - lineheight;
        c.TextOut(0, fy, "Tabulon");
        if (!PrintUserName.empty()) c.TextOut((job.PageWidth() - c.TextWidth(PrintUserName)) / 2, fy, PrintUserName);
        const std::string number = "Page " + std::to_string(page) + "     ";
        c.TextOut(job.PageWidth() - c.TextWidth(number), fy, number);
    }

    // Draws the box and column lines from tabletop to the present y. It can run only when the
    // page's last row is down, because the height is not known before, and it must run before y is
    // reset.
    void Frame()
    {
        if (columns.empty()) return;
        c.Pen.Width = 1;
        for (size_t i = 0; i < columns.size(); ++i) {
            // The outer left edge is thick, the lines between columns thin.
            c.Pen.Width = i == 0 ? 3 : 1;
            c.MoveTo(columns[i].left, tabletop);
            c.LineTo(columns[i].left, y);
        }
        c.Pen.Width = 3;
        const int right = columns.back().right;
        c.MoveTo(right, tabletop);
        c.LineTo(right, y);
        c.MoveTo(0, y);
        c.LineTo(right, y);
        c.MoveTo(0, tabletop);
        c.LineTo(right, tabletop);
        // Row draws its lines with the current pen, so the thin width is put back for the next
        // page.
        c.Pen.Width = 1;
    }
};

// Tabs stand between the fields, with none after the last; no columns give an empty line.
std::string JoinTabs(const std::vector<tmycolumn>& columns, bool header)
{
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) line += '\t';
        line += header ? columns[i].name : columns[i].valuetext;
    }
    return line;
}

}  // namespace

// Prints rows until the source is done. The source fills the columns' valuetext and returns true
// along with its last row, not after it, so it must have at least one row to give. busy may be
// null when no window is shown.
void WriteLinePages(std::vector<tmycolumn>& columns, const std::string& extra, const std::string& title,
                    const tlinerowsource& next, print::tprintjob& job, tbusyprinting* busy)
{
    tlinepage p{job, job.Canvas(), columns, title, extra};
    p.gap = job.DpiY() / 10;
    // Measuring six letters and dividing evens out the rounding of a single one.
    p.charwidth = p.c.TextWidth("WWWWWW") / 6;
    p.LayColumns();
    // Needs the gap set above; LayColumns likewise needs charwidth.
    p.lineheight = p.c.TextHeight("X") + p.gap;
    if (busy) busy->Continue();
    p.Header();
    // Taken after the header, so the title and extra line stay outside the frame.
    p.tabletop = p.y;
    p.ColumnHeader();
    p.page = 1;
    p.Footer();
    if (busy) busy->Continue();
    const int pageheight = job.PageHeight();
    // The page is checked after each row, so a page too short for any row still gets one row.
    for (;;) {
        const bool done = next(columns);
        p.Row(false);
        if (done) break;
        // Room is kept for another line and the footer. With a lineheight of 80 on a page of 3300,
        // a new page starts once y passes 3140. The last row has already left the loop, so no
        // empty page follows it.
        if (p.y + 2 * p.lineheight > pageheight) {
            ++p.page;
            if (p.Drawing()) {
                // The order matters: the frame needs the old y and must be drawn before the page
                // is gone, while the header needs y back at 0.
                p.Frame();
                p.y = 0;
                job.NewPage();
                p.Header();
                p.tabletop = p.y;
                p.ColumnHeader();
                p.Footer();
            } else {
                // An aborted run still starts over at the top, so the window goes on being served
                // once per page length rather than after each row.
                p.y = 0;
            }
            if (busy) busy->Continue();
        }
    }
    if (p.Drawing()) p.Frame();
}

// Sends the rows to the target. The printer takes them page by page; the other targets first
// collect all lines as tab-separated text. As in WriteLinePages, the source is asked before any
// test for the end, so it needs at least one row. Failures are shown here and not reported to the
// caller.
void WriteLines(std::vector<tmycolumn>& columns, int target, bool clearclipboard, const std::string& extra,
                const std::string& title, const tlinerowsource& next)
{
    try {
        if (target == 0) {
            PrintWithBusyWindow("Tabulon output", [&](print::tprintjob& job, tbusyprinting& busy) {
                WriteLinePages(columns, extra, title, next, job, &busy);
            });
            return;
        }
        std::vector<std::string> lines;
        // The first line is the title and the date, the second the extra text if there is any,
        // then the column names.
        lines.push_back(title + "\t" + Edition().textdateword + rtl::DateToStr(rtl::Date()));
        if (!extra.empty()) lines.push_back(extra);
        lines.push_back(JoinTabs(columns, true));
        for (;;) {
            const bool done = next(columns);
            lines.push_back(JoinTabs(columns, false));
            if (done) break;
        }
        switch (target) {
            case 1:
                // The file stays open between calls, so later blocks go on in it; it is opened
                // again only when it was closed or another name was chosen.
                if (!OutputTextFile.IsOpen() || OutputTextFile.Name() != OutputFileName) {
                    if (OutputFileName.empty()) throw stream::io_error("No output file is chosen");
                    OutputTextFile.Open(OutputFileName);
                }
                OutputTextFile.WriteBlock(lines);
                break;
            case 2: {
                // With the shared window, its memo gathers successive outputs and the clipboard
                // gets the whole of it. Five lines already there and three new ones give ten, with
                // two blank lines between. Without that window, just the new lines are copied.
                std::vector<std::string>& memo = printselform ? printselform->Memo1->Lines : lines;
                if (printselform) {
                    if (clearclipboard) memo.clear();
                    else memo.insert(memo.end(), 2, std::string());
                    memo.insert(memo.end(), lines.begin(), lines.end());
                }
                std::string text;
                for (const std::string& l : memo) text += l + "\r\n";
                QGuiApplication::clipboard()->setText(codec::ToQString(text));
                break;
            }
            case 3:
                woordForm().lijstnaarword(lines);
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
    }
}

// ------------------------------------------------------------------------------ the dialog
Tprintppnform::Tprintppnform(QWidget* parent) : QDialog(parent)
{
    setObjectName("printppnform");
    setWindowTitle("Selection of variables for output");
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    lists->addWidget(NamedLabel(this, "SrcLabel", "Variables"), 0, 0);
    lists->addWidget(NamedLabel(this, "DstLabel", "Selection"), 0, 2);
    srclist = new QListWidget(this);
    srclist->setObjectName("srclist");
    DstList = new QListWidget(this);
    DstList->setObjectName("DstList");
    lists->addWidget(srclist, 1, 0);
    lists->addWidget(DstList, 1, 2);
    auto* moves = new QVBoxLayout;
    AddBtn = Button(this, "AddBtn", ">");
    AddAllBtn = Button(this, "AddAllBtn", ">>");
    RemoveBtn = Button(this, "RemoveBtn", "<");
    RemoveAllBtn = Button(this, "RemoveAllBtn", "<<");
    moves->addStretch();
    for (QPushButton* b : {AddBtn, AddAllBtn, RemoveBtn, RemoveAllBtn}) moves->addWidget(b);
    moves->addStretch();
    lists->addLayout(moves, 1, 1);
    Label1 = NamedLabel(this, "Label1");
    Label2 = NamedLabel(this, "Label2");
    lists->addWidget(Label1, 2, 0);
    lists->addWidget(Label2, 2, 2);
    layout->addLayout(lists, 1);

    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    CheckBox1 = new QCheckBox("Selected records only", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    Label3 = NamedLabel(this, "Label3");
    left->addWidget(CheckBox1);
    left->addWidget(Label3);
    left->addStretch();
    lower->addLayout(left);
    RadioGroup1 = new QGroupBox("Output", this);
    RadioGroup1->setObjectName("RadioGroup1");
    // The place in items_ is the target number, which is why the file name is later shown on
    // items_[1].
    MakeTargetItems(RadioGroup1, items_, [this] { RadioGroup1Click(); });
    lower->addWidget(RadioGroup1, 1);
    layout->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    SetupBtn = Button(this, "SetupBtn", "Setup printer");
    OKBtn = Button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    HelpBtn = Button(this, "HelpBtn", "Help");
    buttons->addWidget(SetupBtn);
    buttons->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(AddBtn, &QPushButton::clicked, this, &Tprintppnform::AddBtnClick);
    connect(AddAllBtn, &QPushButton::clicked, this, &Tprintppnform::AddAllBtnClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &Tprintppnform::RemoveBtnClick);
    connect(RemoveAllBtn, &QPushButton::clicked, this, &Tprintppnform::RemoveAllBtnClick);
    connect(srclist, &QListWidget::itemDoubleClicked, this, &Tprintppnform::AddBtnClick);
    connect(DstList, &QListWidget::itemDoubleClicked, this, &Tprintppnform::RemoveBtnClick);
    // Moving through a list changes the description shown under it, so Changed runs on each change
    // of row.
    connect(srclist, &QListWidget::currentRowChanged, this, [this] { Changed(); });
    connect(DstList, &QListWidget::currentRowChanged, this, [this] { Changed(); });
    connect(CheckBox1, &QCheckBox::clicked, this, &Tprintppnform::CheckBox1Click);
    connect(SetupBtn, &QPushButton::clicked, this, &Tprintppnform::SetupBtnClick);
    // accept calls the virtual done, and that is where the output is made.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &Tprintppnform::HelpBtnClick);
    // This dialog is used by ChooseFile; the shared output window brings its own file choice.
    SaveDialog1.Filter = {{"text files (*.txt)", "*.txt"}, {"any file(*.*)", "*.*"}};
    resize(520, 420);
}

Tprintppnform::~Tprintppnform()
{
    // Another instance may hold the global pointer, and it must then keep it.
    if (printppnform == this) printppnform = nullptr;
}

// Starts a new choice: everything in the left list, nothing selected, the last used target
// checked. The entries point to the given variables, which must stay alive while the lists hold
// them.
void Tprintppnform::Prepare(const std::vector<tvariabele*>& shown)
{
    srclist->clear();
    DstList->clear();
    for (tvariabele* v : shown) srclist->addItem(NewEntry(v));
    SetItemIndex(OutputTarget);
    Changed();
}

int Tprintppnform::ItemIndex() const
{
    return CheckedTarget(items_);
}

void Tprintppnform::SetItemIndex(int index)
{
    CheckTarget(items_, index);
}

bool Tprintppnform::SelectedOnly() const
{
    return CheckBox1->isChecked();
}

std::vector<tvariabele*> Tprintppnform::ChosenVariables() const
{
    // The order of the selection list is the order of the columns.
    std::vector<tvariabele*> out;
    for (int i = 0; i < DstList->count(); ++i) out.push_back(EntryVariable(DstList->item(i)));
    return out;
}

bool Tprintppnform::Included(const tpersoon& c) const
{
    return c.selected() || !SelectedOnly();
}

// Counts by the same rule as Included. PrintTableRows relies on that, since it searches for
// exactly this many cases.
int Tprintppnform::IncludedCount() const
{
    const tsetup* ds = CurrentDataSet.get();
    if (!ds) return 0;
    const int n = ds->cases->Count();
    if (!SelectedOnly()) return n;
    int count = 0;
    for (int i = 0; i < n; ++i) count += (*ds->cases)[i].selected() ? 1 : 0;
    return count;
}

void Tprintppnform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tprintppnform::FormActivate()
{
    // The name may have been changed by another window since this one was last shown.
    items_[1]->setText(OutputFileName.empty() ? QString(" Output to file")
                                              : " Output to file\r " + QString::fromStdString(OutputFileName));
    Changed();
}

void Tprintppnform::RecordLabel(const char* caption)
{
    Label3->setText(QString::fromUtf8(caption) + QString::number(IncludedCount()));
}

// Brings everything that depends on the lists up to date: the buttons, the column widths, the
// descriptions and the record count. OK stays disabled without a chosen variable, and the widths
// must be current because the printer set-up is given their total.
void Tprintppnform::Changed()
{
    OKBtn->setEnabled(DstList->count() > 0);
    AddBtn->setEnabled(srclist->count() > 0);
    AddAllBtn->setEnabled(srclist->count() > 0);
    RemoveBtn->setEnabled(DstList->count() > 0);
    RemoveAllBtn->setEnabled(DstList->count() > 0);
    calculate_width();
    const tvariabele* a = EntryVariable(srclist->currentItem());
    const tvariabele* b = EntryVariable(DstList->currentItem());
    Label1->setText(a ? codec::ToQString(VariableDescription(*a)) : QString());
    Label2->setText(b ? codec::ToQString(VariableDescription(*b)) : QString());
    RecordLabel("Number of records:  ");
}

// Moves the current entry to the end of the other list; without a current entry nothing happens.
// Changed comes last, because taking the item can already set off a change of row while the entry
// is in neither list.
void Tprintppnform::MoveSelected(QListWidget* from, QListWidget* to)
{
    const int row = from->currentRow();
    if (row < 0) return;
    to->addItem(from->takeItem(row));
    // The next entry moves into the same row and becomes current, so repeated clicks move one
    // after another. Taking row 2 of three entries leaves two, and row 1 is chosen.
    if (from->count() > 0) from->setCurrentRow(std::min(row, from->count() - 1));
    Changed();
}

// Taking the first entry each time keeps the order; the entries are appended after those already
// in the other list.
void Tprintppnform::MoveAll(QListWidget* from, QListWidget* to)
{
    if (from->count() == 0) return;
    while (from->count() > 0) to->addItem(from->takeItem(0));
    Changed();
}

void Tprintppnform::AddBtnClick()
{
    MoveSelected(srclist, DstList);
}

void Tprintppnform::AddAllBtnClick()
{
    MoveAll(srclist, DstList);
}

void Tprintppnform::RemoveBtnClick()
{
    MoveSelected(DstList, srclist);
}

void Tprintppnform::RemoveAllBtnClick()
{
    MoveAll(DstList, srclist);
}

void Tprintppnform::CheckBox1Click()
{
    RecordLabel("Number of records: ");
}

void Tprintppnform::RadioGroup1Click()
{
    const int i = ItemIndex();
    // With no target checked the index is negative, and the remembered target stays as it was.
    if (i >= 0) OutputTarget = i;
}

void Tprintppnform::HelpBtnClick()
{
    ShowHelpTopic(1350);
}

void Tprintppnform::SetupBtnClick()
{
    Tinstelprinterform form(this, totalwidth_);
    form.exec();
}

// Rebuilds both lists from the current selection. They run parallel: entry i of each belongs to
// chosen variable i, and text variables are marked for left alignment.
void Tprintppnform::calculate_width()
{
    columns_.clear();
    leftaligned_.clear();
    for (tvariabele* v : ChosenVariables()) {
        tmycolumn col;
        col.name = v->name;
        col.width = VariableColumnWidth(*v);
        columns_.push_back(std::move(col));
        leftaligned_.push_back(IsTextKind(v->kind));
    }
    bepaalbreedte();
}

void Tprintppnform::bepaalbreedte()
{
    // Counted in characters: widths 8 and 10 give 18.
    totalwidth_ = 0;
    for (const tmycolumn& col : columns_) totalwidth_ += col.width;
}

// Asks for the output file and opens it. Returns false when the user cancels or the file cannot be
// opened, and the callers then leave the dialog open.
bool Tprintppnform::ChooseFile()
{
    SaveDialog1.InitialDir = DataFolder;
    if (!ChooseOutputFile(SaveDialog1, this)) {
        // Cancelled with no earlier file, the target falls back to the printer; with an earlier
        // file, that one stays in use.
        if (OutputFileName.empty()) {
            SetItemIndex(0);
            RadioGroup1Click();
        }
        return false;
    }
    try {
        // The name is stored only after the file has opened, so a failure keeps the earlier name.
        OutputTextFile.Open(SaveDialog1.FileName);
        OutputFileName = SaveDialog1.FileName;
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    items_[1]->setText(OutputFileName.empty() ? QString("File") : "File " + QString::fromStdString(OutputFileName));
    return true;
}

// Each way of closing passes here. Returning without calling the base class keeps the dialog open,
// which is how a cancelled file choice lets the user try again. The base class is named
// explicitly, since a plain done would call this method again.
void Tprintppnform::done(int result)
{
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    // OKBtnClick closes the dialog itself when it has finished.
    if (Edition().recordslines) {
        OKBtnClick();
        return;
    }
    RadioGroup1Click();
    if (ItemIndex() == 1 && OutputFileName.empty() && !ChooseFile()) return;
    afsluitenopdracht();
    QDialog::done(result);
}

// The line path: settles the target, checks what that target needs, writes and closes. A refused
// file choice or a printer that cannot be measured leaves the dialog open for another target; a
// profile without printing rights closes it as rejected.
void Tprintppnform::OKBtnClick()
{
    RadioGroup1Click();
    // Nothing checked counts as the printer.
    const int target = ItemIndex() < 0 ? 0 : ItemIndex();
    if (target == 1) {
        // The shared output window's file choice; cancelled, nothing happens.
        const bool chosen = printselform ? printselform->Button1Click() : ChooseFile();
        if (!chosen || OutputFileName.empty()) return;
        FormActivate();
    }
    if (target == 0) {
        if (!ActiveProfile().selbol_printen) {
            common::ShowMessageBox("Printing not allowed", "", common::mtWarning, common::mbOK);
            QDialog::done(QDialog::Rejected);
            return;
        }
        int charwidth = 0, pagewidth = 0;
        if (!MeasurePrinter(charwidth, pagewidth)) {
            common::ShowMessageBox("No printer connected", "", common::mtWarning, common::mbOK);
            return;
        }
        // The width is shared with other output code, so it is refreshed just before printing.
        PrinterCharWidth = charwidth;
    }
    afdrukken();
    QDialog::done(QDialog::Accepted);
}

// Puts one case's values into the columns in order of selection. The second bound keeps the index
// inside columns_ should the list hold more variables than the last calculate_width saw.
void Tprintppnform::FillValues(const tpersoon& c)
{
    const std::vector<tvariabele*> chosen = ChosenVariables();
    for (size_t i = 0; i < chosen.size() && i < columns_.size(); ++i) {
        bool nottext = false, asnumber = false;
        columns_[i].valuetext = CaseValueText(CurrentDataSet.get(), chosen[i], &c, nottext, asnumber);
    }
}

// The table path. Without included cases it shows a message and writes nothing; done closes the
// dialog in either case.
void Tprintppnform::afsluitenopdracht()
{
    calculate_width();
    if (!CurrentDataSet || IncludedCount() == 0) {
        common::ShowMessageBox("No suitable records", "", common::mtInformation, common::mbOK);
        return;
    }
    const int target = ItemIndex() < 0 ? 0 : ItemIndex();
    if (target == 0) PrintTableRows();
    else WriteTableText(target);
}

// Writes the table as text through a small generator, next, that gives one line per call and false
// when the cases run out. The text targets then need no table in memory; only the word processor
// gets one.
void Tprintppnform::WriteTableText(int target)
{
    tsetup& ds = *CurrentDataSet;
    const std::vector<tvariabele*> chosen = ChosenVariables();
    const int n = ds.cases->Count();
    const std::string title = DataSetTitle(ds);
    auto header = [&] {
        std::string line = "No.";
        for (const tvariabele* v : chosen) line += "\t" + v->name;
        return line;
    };
    // The lines the table's MakeTextLines would give, one at a time: the title, the header
    // row, a row per included case numbered with its place in the case list.
    int line = -2;
    int index = 0;
    auto next = [&](std::string& out) {
        // line counts the states: -2 is the title, -1 the header row, 0 and up the cases.
        if (line == -2) {
            out = title;
        } else if (line == -1) {
            out = header();
        } else {
            while (index < n && !Included((*ds.cases)[index])) ++index;
            if (index >= n) return false;
            const tpersoon& c = (*ds.cases)[index];
            // The index counts from 0, the printed number from 1. If only the second and fifth
            // cases are included, the rows are numbered 2 and 5.
            out = std::to_string(index + 1);
            for (const tvariabele* v : chosen) {
                bool nottext = false, asnumber = false;
                out += '\t';
                out += CaseValueText(&ds, v, &c, nottext, asnumber);
            }
            ++index;
        }
        ++line;
        return true;
    };
    try {
        switch (target) {
            case 1:
                if (!OutputTextFile.IsOpen() || OutputTextFile.Name() != OutputFileName) {
                    if (OutputFileName.empty()) return;
                    OutputTextFile.Open(OutputFileName);
                }
                OutputTextFile.WriteBlock(next);
                break;
            case 2: {
                QString text;
                std::string l;
                bool first = true;
                while (next(l)) {
                    // The title line only when there is one, as the table's clipboard text has it.
                    if (!(first && l.empty())) text += codec::ToQString(l) + QStringLiteral("\r\n");
                    first = false;
                }
                QGuiApplication::clipboard()->setText(text);
                break;
            }
            case 3: {
                // One row more than the cases for the header and one column more than the
                // variables for the number.
                ttabel t(uint32_t(IncludedCount() + 1), int32_t(chosen.size() + 1));
                t.title = title;
                std::string l;
                // Takes the title line off the generator, as the table carries it in its title
                // field; the loop then starts at the header row.
                next(l);
                for (uint32_t row = 0; next(l); ++row) {
                    size_t start = 0;
                    for (int32_t col = 0; col < t.colcount; ++col) {
                        // Cuts the line at its tabs. After the last field start rests at the end
                        // of the line, so further cells come out empty.
                        const size_t tab = l.find('\t', start);
                        tcel& cell = t.cells[row][size_t(col)];
                        cell.text = l.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
                        // Header cells get 2, the number column and text variables 0, other values
                        // 1. The test for column 0 comes first and keeps col - 1 from going below
                        // zero.
                        cell.align = row == 0 ? 2 : col == 0 || leftaligned_[size_t(col - 1)] ? 0 : 1;
                        start = tab == std::string::npos ? l.size() : tab + 1;
                    }
                }
                woordForm().SendTableToWord(t);
                break;
            }
            default:
                break;
        }
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
    }
}

// Prints the cases as one table per page, each with its own header row. With 44 rows to a page,
// 100 cases become tables of 44, 44 and 12.
void Tprintppnform::PrintTableRows()
{
    tsetup& ds = *CurrentDataSet;
    const std::vector<tvariabele*> chosen = ChosenVariables();
    const int m = int(chosen.size());
    const int total = IncludedCount();
    PrintWithBusyWindow("Tabulon table", [&](print::tprintjob& job, tbusyprinting& busy) {
        const int r = TableRowsPerPage(job);
        int index = 0;
        int printed = 0;
        while (printed < total) {
            const int rows = std::min(r, total - printed);
            ttabel t(uint32_t(rows + 1), m + 1);
            t.headrows = t.headcols = 1;  // the names over the columns, the numbers before the rows
            t.cells[0][0] = tcel{.text = "No.", .align = 2};
            for (int j = 0; j < m; ++j) t.cells[0][size_t(j + 1)] = tcel{.text = chosen[size_t(j)]->name, .align = 2};
            // The search for the next included case has no bound of its own. It ends because total
            // was counted by the same rule and fewer than total have been printed; the selection
            // must not change meanwhile.
            for (int row = 1; row <= rows; ++row) {
                while (!Included((*ds.cases)[index])) ++index;
                const tpersoon& c = (*ds.cases)[index++];
                ++printed;
                // Numbered by printed rows, running on over the pages, not by the place in the
                // case list.
                t.cells[size_t(row)][0] = tcel{.text = std::to_string(printed), .align = 0};
                for (int j = 0; j < m; ++j) {
                    bool nottext = false, asnumber = false;
                    tcel& cell = t.cells[size_t(row)][size_t(j + 1)];
                    cell.text = CaseValueText(&ds, chosen[size_t(j)], &c, nottext, asnumber);
                    cell.align = leftaligned_[size_t(j)] ? 0 : 1;
                }
            }
            PrintTablePages(t, job, &busy);
            // An abort ends the printing between pages, before a new page is started.
            if (job.Aborted() || !busy.Continue()) break;
            // No new page after the last table, which would come out blank.
            if (printed < total) job.NewPage();
        }
    });
}

// Row source for WriteLines. cursor_ stands on an included case: its values are filled in, the
// cursor moves to the next included one, and true means there is none. With cases 2 and 5 of five
// included, the cursor goes from 1 to 4 with false, then to 5 with true.
bool Tprintppnform::getdata()
{
    const tsetup* ds = CurrentDataSet.get();
    const int n = ds ? ds->cases->Count() : 0;
    if (cursor_ < n) FillValues((*ds->cases)[cursor_]);
    ++cursor_;
    while (cursor_ < n && !Included((*ds->cases)[cursor_])) ++cursor_;
    return cursor_ >= n;
}

// Sets the cursor on the first included case before any output, as getdata expects. If there is
// none it stops with a message, because WriteLines would write a row before learning that the
// source is empty.
void Tprintppnform::afdrukken()
{
    calculate_width();
    const tsetup* ds = CurrentDataSet.get();
    const int n = ds ? ds->cases->Count() : 0;
    cursor_ = 0;
    while (cursor_ < n && !Included((*ds->cases)[cursor_])) ++cursor_;
    if (cursor_ >= n) {
        common::ShowMessageBox("No suitable records", "", common::mtInformation, common::mbOK);
        return;
    }
    const int target = ItemIndex() < 0 ? 0 : ItemIndex();
    // getdata fills columns_, the same vector WriteLines holds by reference, so the lambda can
    // ignore its argument. The true makes clipboard output start afresh.
    WriteLines(columns_, target, true, std::string(), DataSetTitle(*ds), [this](std::vector<tmycolumn>&) { return getdata(); });
    // Closing ends this output's file; the next one to the same name opens it again.
    if (OutputTarget == 1) OutputTextFile.Close();
}

// ------------------------------------------------------------------------------ printer set-up
bool MeasurePrinter(int& charwidth, int& pagewidth)
{
    // Gives the average width of a W and the page width, both in printer pixels. The two results
    // are set only on success; no printer, an exception or a size of zero gives false and leaves
    // them alone.
    if (!print::OffersPrinter()) return false;
    try {
        QPrinter& printer = print::Printer();
        const QFont font = canvas::ToQFont(print::PrinterFont(), printer.logicalDpiY());
        // Measured against the printer, not the screen, whose resolution would give other widths.
        const QFontMetrics metrics(font, &printer);
        const int w = metrics.horizontalAdvance(QStringLiteral("WWWWWW")) / 6;
        const int page = printer.width();
        if (w <= 0 || page <= 0) return false;
        charwidth = w;
        pagewidth = page;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Tinstelprinterform::Tinstelprinterform(QWidget* parent, int totalwidth) : QDialog(parent), totalwidth_(totalwidth)
{
    setObjectName("instelprinterform");
    setWindowTitle("Setup printer");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Setup printer", this);
    group->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(group);
    Label1 = NamedLabel(group, "Label1", "Number of characters per line");
    Label2 = NamedLabel(group, "Label2");
    Label3 = NamedLabel(group, "Label3", "Maximum possible");
    Label4 = NamedLabel(group, "Label4");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Label4, 1, 1);
    FontBtn = Button(group, "FontBtn", "Font");
    SetupBtn = Button(group, "SetupBtn", "Setup printer");
    grid->addWidget(FontBtn, 2, 0);
    grid->addWidget(SetupBtn, 2, 1);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    OKBtn = Button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(FontBtn, &QPushButton::clicked, this, &Tinstelprinterform::FontBtnClick);
    connect(SetupBtn, &QPushButton::clicked, this, &Tinstelprinterform::SetupBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Tinstelprinterform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tinstelprinterform::FormActivate()
{
    // Measures again on showing and after each change of font or printer. Without a printer the
    // labels keep their earlier text.
    int charwidth = 0, pagewidth = 0;
    if (!MeasurePrinter(charwidth, pagewidth)) {
        common::ShowMessageBox("No printer connected", "", common::mtWarning, common::mbOK);
        return;
    }
    PrinterCharWidth = charwidth;
    Label2->setText(QString::number(totalwidth_));
    // Whole characters only: a page of 2400 pixels with characters of 20 holds 120.
    Label4->setText(QString::number(pagewidth / charwidth));
}

void Tinstelprinterform::FontBtnClick()
{
    const canvas::tfont current = print::PrinterFont();
    QFont start(QString::fromStdString(current.Name), current.Size);
    start.setBold(current.Bold());
    start.setItalic((current.Style & canvas::fsItalic) != 0);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, this, QStringLiteral("Font"), QFontDialog::DontUseNativeDialog);
    if (ok) {
        // Starting from the current font keeps the properties the dialog does not set.
        canvas::tfont font = current;
        font.Name = chosen.family().toStdString();
        // Qt gives a point size of -1 for a font sized in pixels; the earlier size is then kept.
        font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : current.Size;
        // The style is a set of bits built anew, so a style switched off in the dialog really
        // disappears.
        font.Style = (chosen.bold() ? canvas::fsBold : 0) | (chosen.italic() ? canvas::fsItalic : 0) |
                     (chosen.underline() ? canvas::fsUnderline : 0) | (chosen.strikeOut() ? canvas::fsStrikeOut : 0);
        print::SetPrinterFont(font);
    }
    FormActivate();
}

void Tinstelprinterform::SetupBtnClick()
{
    print::ShowPrinterSetupDialog(this);
    // Another printer can have another page width and resolution, so both figures are worked out
    // again.
    FormActivate();
}

}  // namespace stats
