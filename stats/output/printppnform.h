// The data table's output dialog: the user picks variables and the cases to write (all, or the
// selected ones) and the target (printer, text file, clipboard, word processor). OK writes a
// table of one row per case and one column per chosen variable after a "No." column; the line
// writer (afdrukken) writes the same cases line by line, laying out its own printed pages. The
// printer set-up beside it sets the process-wide printer font and compares the chosen columns'
// width in characters with what fits on a printed line.
//
// The dialog is made once by the start-up (toutputforms) and reused: the caller refills the
// lists with Prepare and shows it modally.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "stats/data/variable.h"
#include "stats/output/dialogform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace print {
class tprintjob;
}

namespace stats {

class tsetup;
class tpersoon;
class tbusyprinting;

// The rows a page of the table writer holds on the job: the printable height divided by the
// line height (text height of "X" plus the vertical resolution div 15), less 3; never below 1,
// so a page too short for four lines still prints one row on each page.
int TableRowsPerPage(print::tprintjob& job);

// Where the line writer's rows come from: fills the columns' value texts for the next row and
// says whether that row was the last.
using tlinerowsource = std::function<bool(std::vector<tmycolumn>& columns)>;

// The line writer: the columns' names as the column header row, then the rows of the source, to
// the target (0 printer, 1 file, 2 clipboard, 3 word processor). clearclipboard empties the shared
// memo before clipboard output (otherwise two empty lines separate the new lines from the old);
// extra is an additional header line (none when empty). Errors are shown in a "Mistake" box.
void WriteLines(std::vector<tmycolumn>& columns, int target, bool clearclipboard, const std::string& extra,
                const std::string& title, const tlinerowsource& next);
// The printed pages of the line writer on a job (a preview's, or the printer's).
void WriteLinePages(std::vector<tmycolumn>& columns, const std::string& extra, const std::string& title,
                    const tlinerowsource& next, print::tprintjob& job, tbusyprinting* busy);

class Tprintppnform : public QDialog {
    Q_OBJECT

public:
    explicit Tprintppnform(QWidget* parent = nullptr);
    ~Tprintppnform() override;

    // The caller's preparation: the source list holds the variables in this order, the chosen
    // list is empty, the target is the last output target.
    void Prepare(const std::vector<tvariabele*>& shown);

    // Rebuilds the column list from the chosen list, then the total width.
    void calculate_width();
    void bepaalbreedte();
    // Writes the chosen variables of the included cases to the chosen target.
    void afsluitenopdracht();
    // The line-by-line output of the same cases.
    void afdrukken();
    // The next row for the line writer: the values of the case under the cursor; the cursor
    // moves to the next included case. True when the cursor has passed the last case.
    bool getdata();

    // Handlers (also driven by the buttons).
    void FormActivate();
    void AddBtnClick();
    void AddAllBtnClick();
    void RemoveBtnClick();
    void RemoveAllBtnClick();
    void CheckBox1Click();
    void RadioGroup1Click();
    void SetupBtnClick();
    void HelpBtnClick();
    // The file choice of OK; true when an output file is open afterwards.
    bool ChooseFile();

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* RadioItem(int index) const { return items_[index]; }
    bool SelectedOnly() const;
    // The cases written: every case, or the selected ones with "Selected records only".
    int IncludedCount() const;

    const std::vector<tmycolumn>& Columns() const { return columns_; }
    int TotalWidth() const { return totalwidth_; }
    std::vector<tvariabele*> ChosenVariables() const;

    QListWidget* srclist;
    QListWidget* DstList;
    QLabel* Label1;  // description of the source list's variable
    QLabel* Label2;  // description of the chosen list's variable
    QLabel* Label3;  // number of records
    QCheckBox* CheckBox1;
    QGroupBox* RadioGroup1;
    QPushButton* AddBtn;
    QPushButton* AddAllBtn;
    QPushButton* RemoveBtn;
    QPushButton* RemoveAllBtn;
    QPushButton* SetupBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    tfiledialog SaveDialog1{tfiledialog::Save, "txt"};

    // OK: stores the target, asks for a file when needed, writes, closes; stays open when the
    // file choice is cancelled without a file or the file cannot be opened. The older edition's
    // OK is OKBtnClick.
    void done(int result) override;
    // The older edition's OK: the file through the shared output window's choice (cancelled:
    // nothing happens), "Printing not allowed" closes without output, "No printer connected"
    // keeps the dialog, else the line output (afdrukken) and the dialog closes.
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Changed();
    void RecordLabel(const char* caption);
    void MoveSelected(QListWidget* from, QListWidget* to);
    void MoveAll(QListWidget* from, QListWidget* to);
    bool Included(const tpersoon& c) const;
    void FillValues(const tpersoon& c);
    void WriteTableText(int target);
    void PrintTableRows();

    QRadioButton* items_[4];
    std::vector<tmycolumn> columns_;
    std::vector<bool> leftaligned_;  // per chosen variable: a text variable
    int totalwidth_ = 0;
    int cursor_ = 0;
};

// The shared dialog, made by the start-up; null before.
extern Tprintppnform* printppnform;

// The printer set-up of the output dialog: "Font" sets the process-wide printer font, "Setup
// printer" runs the system's set-up; the numbers show the dialog's total width in characters
// and the characters that fit on a printed line.
class Tinstelprinterform : public QDialog {
    Q_OBJECT

public:
    Tinstelprinterform(QWidget* parent, int totalwidth);

    // Measures the printer font into PrinterCharWidth and refreshes the numbers; "No printer
    // connected" when the printer cannot be measured.
    void FormActivate();
    void FontBtnClick();
    void SetupBtnClick();

    QLabel* Label1;  // "Number of characters per line"
    QLabel* Label2;  // its number
    QLabel* Label3;  // "Maximum possible"
    QLabel* Label4;  // its number
    QPushButton* FontBtn;
    QPushButton* SetupBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int totalwidth_;
};

// The character width of the printer font on the process-wide printer ("WWWWWW" div 6, printer
// pixels) and its printable width; false when the printer cannot be measured.
bool MeasurePrinter(int& charwidth, int& pagewidth);

}  // namespace stats
