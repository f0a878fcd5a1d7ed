/*
 * Takes text lines to one of four targets: printer, text file, clipboard or word processor. The
 * dialog stores the user's choice in the shared OutputTarget and OutputFileName, and doit later
 * reads those two, not the radio buttons, to send the memo's lines on their way. File output is
 * appended through the shared OutputTextFile, which can stay open from one block to the next.
 * Printed output is split at line breaks, then folded to the page width, then placed on pages that
 * each repeat a header. The radio button helpers and the file chooser take their state as
 * parameters, so they do not depend on this dialog.
 */
#include "stats/output/printselform.h"

#include <cerrno>
#include <cstring>

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/draw/helptopic.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/output/abortform.h"
#include "stats/output/woordform.h"

namespace stats {

// ------------------------------------------------------------------------------ the text file
toutputtextfile OutputTextFile;
Tprintselform* printselform = nullptr;

toutputtextfile::~toutputtextfile()
{
    Close();
}

// Opens the new file before closing the old one, so when opening fails and this throws, the
// earlier file and its name stay in use. Append mode puts each write at the end of what the file
// already holds.
void toutputtextfile::Open(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) throw stream::io_error("The output file " + path + " cannot be opened: " + stream::SystemText(errno));
    Close();
    file_ = f;
    name_ = path;
}

// Feeds the vector to the callback version. The end is told by the return value, not by an empty
// string, so empty lines inside the vector are written too.
void toutputtextfile::WriteBlock(const std::vector<std::string>& lines)
{
    size_t i = 0;
    WriteBlock([&](std::string& line) {
        if (i == lines.size()) return false;
        line = lines[i++];
        return true;
    });
}

// Writes an empty line, the lines, and another empty line: "a" and "b" become "\na\nb\n\n". Throws
// io_error when no file is open or a write fails.
void toutputtextfile::WriteBlock(const std::function<bool(std::string& line)>& next)
{
    if (!file_) throw stream::io_error("The output file is not open");
    // Reads errno for its message, so it has to run directly after the call that failed.
    auto fail = [&] {
        throw stream::io_error("The output file " + name_ + " cannot be written: " + stream::SystemText(errno));
    };
    std::string block = "\n";
    std::string line;
    while (next(line)) {
        for (char ch : line) {
            // The cast matters where char is signed: a byte such as 0xE9 would be negative there
            // and pass for ASCII. Bytes from 0x80 up are converted one at a time, each as a
            // character of its own.
            if (static_cast<unsigned char>(ch) < 0x80) block += ch;
            else block += codec::ToUtf8(std::string_view(&ch, 1));
        }
        block += '\n';
        // Long output goes out in portions of about 1 MiB, so the memory used does not grow with
        // the number of lines.
        if (block.size() >= (1u << 20)) {
            if (std::fwrite(block.data(), 1, block.size(), file_) != block.size()) fail();
            block.clear();
        }
    }
    block += "\n";
    // The flush hands the block to the system now, so a write error shows up here and not at some
    // later close.
    if (std::fwrite(block.data(), 1, block.size(), file_) != block.size() || std::fflush(file_) != 0) fail();
}

// May be called repeatedly: the null handle makes a second call do nothing, which Open and the
// destructor rely on. The name is kept.
void toutputtextfile::Close()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

// ------------------------------------------------------------------------------ the memo
tlinememo::tlinememo(QWidget* parent) : QWidget(parent)
{
    setObjectName("Memo1");
    setVisible(false);
}

// Every line, the last one included, ends in a carriage return and line feed; no lines give an
// empty text.
std::string tlinememo::Text() const
{
    std::string text;
    for (const std::string& line : Lines) text += line + "\r\n";
    return text;
}

// ------------------------------------------------------------------------------ the dialog
Tprintselform::Tprintselform(QWidget* parent) : QDialog(parent)
{
    setObjectName("printselform");
    setWindowTitle("Output text");
    auto* layout = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    MakeTargetItems(RadioGroup1, items_, [this] { RadioGroup1Click(); });
    layout->addWidget(RadioGroup1);
    Memo1 = new tlinememo(this);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    HelpBtn = new QPushButton("Help", this);
    HelpBtn->setObjectName("HelpBtn");
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);
    // accept ends in the overridden done, which can still keep the dialog open.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &Tprintselform::HelpBtnClick);
    SaveDialog1.Filter = {{"text files (*.txt)", "*.txt"}, {"any file(*.*)", "*.*"}};
}

// The position of a button is its target number, the same 0 to 3 that doit switches on, so the
// captions cannot be reordered alone.
void MakeTargetItems(QGroupBox* group, QRadioButton* (&items)[4], const std::function<void()>& clicked)
{
    auto* radios = new QVBoxLayout(group);
    const char* captions[4] = {" Output to printer", " Output to file", " Output to clipboard", "Word"};
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(captions[i], group);
        items[i]->setObjectName(QString("RadioGroup1_%1").arg(i));
        radios->addWidget(items[i]);
        // The callback is copied into the connection and so outlives this call. The clicked signal
        // comes from the user's action, not from setChecked, so CheckTarget does not trigger it.
        QObject::connect(items[i], &QRadioButton::clicked, group, [clicked] { clicked(); });
    }
}

// Gives -1 when no button is checked; CheckTarget ignores that value and leaves the buttons as
// they are.
int CheckedTarget(QRadioButton* const (&items)[4])
{
    for (int i = 0; i < 4; ++i)
        if (items[i]->isChecked()) return i;
    return -1;
}

void CheckTarget(QRadioButton* const (&items)[4], int index)
{
    if (index >= 0 && index < 4) items[index]->setChecked(true);
}

int Tprintselform::ItemIndex() const
{
    return CheckedTarget(items_);
}

void Tprintselform::SetItemIndex(int index)
{
    CheckTarget(items_, index);
}

// Runs at each showing, so a reused dialog picks up a target that was changed elsewhere in the
// meantime.
void Tprintselform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tprintselform::FormActivate()
{
    SetItemIndex(OutputTarget);
}

void Tprintselform::RadioGroup1Click()
{
    const int i = ItemIndex();
    if (i >= 0) OutputTarget = i;
}

void Tprintselform::HelpBtnClick()
{
    ShowHelpTopic(820);
}

// The save dialog without the question whether an existing file is to be replaced: the output
// file is appended to, never replaced.
bool ChooseOutputFile(tfiledialog& d, QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setObjectName("FileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(d.DefaultExt));
    QStringList filters;
    for (const std::string& f : d.QtFilters()) filters << QString::fromStdString(f);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1, the list from 0: index 2 selects filters[1]. An index out of
    // range leaves the dialog's own default.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size()) dialog.selectNameFilter(filters[d.FilterIndex - 1]);
    dialog.setDirectory(d.InitialDir.empty() ? QDir::currentPath() : QString::fromStdString(d.InitialDir));
    // Cancelling returns before d is changed, so the previous file name and filter survive.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.FileName = dialog.selectedFiles().front().toStdString();
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    if (index >= 0) d.FilterIndex = int(index) + 1;
    return true;
}

// True only when a file was chosen and opened. OutputFileName is set after Open succeeds, so a
// failure keeps the earlier name, and the button's caption then shows that one.
bool Tprintselform::Button1Click()
{
    SaveDialog1.InitialDir = DataFolder;
    if (ChooseOutputFile(SaveDialog1, this)) {
        bool opened = true;
        try {
            OutputTextFile.Open(SaveDialog1.FileName);
            OutputFileName = SaveDialog1.FileName;
        } catch (const stream::io_error& e) {
            common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
            opened = false;
        }
        items_[1]->setText(OutputFileName.empty() ? QString("File")
                                                  : "File " + QString::fromStdString(OutputFileName));
        return opened;
    }
    // Cancelled with no earlier file to fall back on: the target returns to the printer.
    // RadioGroup1Click is called by hand because checking a button from code does not store the
    // target.
    if (OutputFileName.empty()) {
        SetItemIndex(0);
        RadioGroup1Click();
    }
    return false;
}

// OK with the file target asks for a file each time. An earlier file name is enough to close even
// if the choice is cancelled; without one the return skips QDialog::done and the dialog stays
// open.
void Tprintselform::done(int result)
{
    if (result == QDialog::Accepted && ItemIndex() == 1) {
        Button1Click();
        if (OutputFileName.empty()) return;
    }
    QDialog::done(result);
}

// With close false the file stays open and the next block goes on in it; with true it is closed
// after this block and reopened by name when needed. File errors end in a message box and do not
// reach the caller.
void Tprintselform::doit(bool close)
{
    const std::vector<std::string>& lines = Memo1->Lines;
    switch (OutputTarget) {
        case 0:
            PrintTextLines(lines);
            break;
        case 1:
            try {
                // A file closed by an earlier single block is opened again for appending.
                if (!OutputTextFile.IsOpen() || OutputTextFile.Name() != OutputFileName) {
                    if (OutputFileName.empty()) Button1Click();
                    // Still no name after asking: this call writes nothing.
                    if (OutputFileName.empty()) return;
                    OutputTextFile.Open(OutputFileName);
                }
                OutputTextFile.WriteBlock(lines);
                if (close) OutputTextFile.Close();
            } catch (const stream::io_error& e) {
                common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
            }
            break;
        case 2:
            QGuiApplication::clipboard()->setText(codec::ToQString(Memo1->Text()));
            break;
        case 3:
            woordForm().lijstnaarword(lines);
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------------------ printing lines
namespace {

// One piece of a line: the texts between tabs, each tab moving on to the next half-inch stop
// (a text ending exactly on a stop moves to the one after). Gives where the line ends; with draw
// off it is only measured.
int TabbedLine(canvas::tcanvas& c, const std::string& line, int y, int tabunit, bool draw = true)
{
    // Starts at the same left margin as the page header.
    int x = 10;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        const std::string piece = line.substr(start, tab - start);
        if (draw) c.TextOut(x, y, piece);
        x += c.TextWidth(piece);
        // With a tabunit of 300, an x of 290 moves to 300, and an x of exactly 300 moves to 600.
        // The division needs a tabunit above zero.
        x = (x / tabunit + 1) * tabunit;
        start = tab + 1;
    }
    const std::string rest = line.substr(start);
    if (draw) c.TextOut(x, y, rest);
    return x + c.TextWidth(rest);
}

int TabbedLineEnd(canvas::tcanvas& c, const std::string& line, int tabunit) { return TabbedLine(c, line, 0, tabunit, false); }

// A piece in lines as wide as the page: one wider goes on on the next lines, broken after the
// last blank that fits, or inside a word longer than a line.
std::vector<std::string> PageLines(canvas::tcanvas& c, std::string piece, int tabunit, int width)
{
    std::vector<std::string> out;
    // A single character wider than the page is let through as it is, otherwise the loop would
    // never end.
    while (piece.size() > 1 && TabbedLineEnd(c, piece, tabunit) > width) {
        // The longest head that fits (the end only grows with the head), at least one character.
        size_t lo = 1, hi = piece.size() - 1;
        while (lo < hi) {
            // Rounded up, because with hi one above lo a rounded-down middle would equal lo and
            // the search would stand still.
            const size_t mid = (lo + hi + 1) / 2;
            if (TabbedLineEnd(c, piece.substr(0, mid), tabunit) <= width) lo = mid;
            else hi = mid - 1;
        }
        // The search starts at lo, the character just after the head that fits, so a blank there
        // still ends the line. For "ab cd ef" with lo 5 the blank at 5 gives a cut of 6: "ab cd "
        // and "ef". A blank at position 0 does not count, as it would leave a line with nothing
        // but that blank.
        const size_t blank = piece.find_last_of(" \t", lo);
        const size_t cut = blank != std::string::npos && blank > 0 ? blank + 1 : lo;
        out.push_back(piece.substr(0, cut));
        piece.erase(0, cut);
    }
    out.push_back(piece);
    return out;
}

// The line's pieces between line breaks (a carriage return, a line feed, or both together).
std::vector<std::string> Pieces(const std::string& line)
{
    std::vector<std::string> out(1);
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\r' || line[i] == '\n') {
            if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += line[i];
        }
    }
    return out;
}

}  // namespace

void PrintTextPages(const std::vector<std::string>& lines, print::tprintjob& job, tbusyprinting* busy)
{
    canvas::tcanvas& c = job.Canvas();
    const int linegap = job.DpiY() / 10;
    // At least 1, since TabbedLine divides by it.
    const int tabunit = std::max(1, job.DpiX() / 2);
    const int lineheight = c.TextHeight("X") + linegap;
    const std::string header = " Output from Tabulon " + PrintUserName + "    " + rtl::DateToStr(rtl::Date());
    c.TextOut(10, lineheight, header);
    // The header takes the first row, the text starts on the one below it.
    int y = 2 * lineheight;
    for (const std::string& line : lines) {
        // Every piece is checked against the page, so a line with many breaks is not cut off,
        // nor one wider than the page.
        for (const std::string& piece : Pieces(line))
            for (const std::string& part : PageLines(c, piece, tabunit, job.PageWidth())) {
                // Keeps a row's height free below the last line. With a line height of 100 and a
                // page of 1000, a line at 800 still fits, while one at 900 goes to a new page.
                if (job.PageHeight() < y + 2 * lineheight) {
                    job.NewPage();
                    c.TextOut(10, lineheight, header);
                    y = 2 * lineheight;
                }
                TabbedLine(c, part, y, tabunit);
                y += lineheight;
            }
        // Checked once per input line, after all its parts are out. Without a busy window only the
        // job's own abort stops the printing.
        if ((busy && !busy->Continue()) || job.Aborted()) return;
    }
}

void PrintTextLines(const std::vector<std::string>& lines)
{
    PrintWithBusyWindow("Tabulon output",
                        [&](print::tprintjob& job, tbusyprinting& busy) { PrintTextPages(lines, job, &busy); });
}

}  // namespace stats
