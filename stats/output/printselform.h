// The output-target choice of every result window: a small modal dialog with the targets
// printer, text file, clipboard and word processor, and an invisible line buffer (Memo1). A
// result window shows the dialog, fills the buffer with its lines and calls doit, which sends
// them to the chosen target. The choice, the file name and the open file are process-wide, so a
// choice made once holds for every later output until the user changes it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QWidget>

#include "stats/output/dialogform.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
namespace print {
class tprintjob;
}

namespace stats {

class tbusyprinting;

// The output text file: kept open between outputs, appended to, and flushed after every block,
// so the lines are on disk whatever happens to the program afterwards. Lines are written as
// UTF-8, each ended by a line feed.
class toutputtextfile {
public:
    ~toutputtextfile();
    // Opens the file for appending, creating it empty when it does not exist; the file open
    // before is closed once the new one is open. Throws stream::io_error.
    void Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Name() const { return name_; }
    // An empty line, the lines and an empty line. Throws stream::io_error.
    void WriteBlock(const std::vector<std::string>& lines);
    // The same with the lines given one at a time (next gives false when there is none left), so
    // that a long output is never held whole.
    void WriteBlock(const std::function<bool(std::string& line)>& next);
    void Close();

private:
    std::FILE* file_ = nullptr;
    std::string name_;
};
extern toutputtextfile OutputTextFile;

// The invisible memo that buffers the output lines (Windows-1252).
class tlinememo : public QWidget {
    Q_OBJECT
public:
    explicit tlinememo(QWidget* parent = nullptr);
    std::vector<std::string> Lines;
    void Clear() { Lines.clear(); }
    void Add(const std::string& line) { Lines.push_back(line); }
    // The lines, each followed by a carriage return and line feed.
    std::string Text() const;
};

class Tprintselform : public QDialog {
    Q_OBJECT

public:
    explicit Tprintselform(QWidget* parent = nullptr);

    // Sends the lines of Memo1 to the current target; close closes the output text file after
    // writing (true for a single block, false when more blocks follow).
    void doit(bool close);
    // Lets the user choose the output text file (other windows with a file target call it too);
    // false when the choice was cancelled or the file could not be opened.
    bool Button1Click();
    void FormActivate();
    void RadioGroup1Click();
    void HelpBtnClick();

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* RadioItem(int index) const { return items_[index]; }

    QGroupBox* RadioGroup1;
    tlinememo* Memo1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    tfiledialog SaveDialog1{tfiledialog::Save, "txt"};

    // Closing with OK while the file item is chosen runs the file choice again, and the dialog
    // closes only when an output file name exists afterwards.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QRadioButton* items_[4];
};

// The shared dialog, made by the start-up (toutputforms); null before.
extern Tprintselform* printselform;

// The four items of an output dialog's target group (objectNames RadioGroup1_0 .. 3): " Output to
// printer", " Output to file", " Output to clipboard", "Word"; clicked runs on a click of any.
void MakeTargetItems(QGroupBox* group, QRadioButton* (&items)[4], const std::function<void()>& clicked);
// The checked item's index (-1 for none), and checking one (an index outside 0 .. 3 is ignored).
int CheckedTarget(QRadioButton* const (&items)[4]);
void CheckTarget(QRadioButton* const (&items)[4], int index);

// The save dialog of the output file, starting in d.InitialDir, without the question whether an
// existing file is to be replaced (the output file is appended to); true with d.FileName chosen.
bool ChooseOutputFile(tfiledialog& d, QWidget* parent);

// Text lines on the printer: a header line " Output from Tabulon <user>    <date>" on every page,
// tabs aligned to half-inch stops, a line holding line breaks printed as several lines, one wider
// than the page going on on the next lines (broken after a blank where one fits), a new page
// where the next line would not fit. Refused when printing is not allowed.
void PrintTextLines(const std::vector<std::string>& lines);
void PrintTextPages(const std::vector<std::string>& lines, print::tprintjob& job, tbusyprinting* busy = nullptr);

}  // namespace stats
