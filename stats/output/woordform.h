// Word-processor and spreadsheet output, called from every result window.
//
// The word processor: all output of a run is collected in one document; after each output the
// whole document is written as a new numbered file of the output folder and opened in the
// desktop's application for it; without one, a message says where the file is. The
// spreadsheet: each data-set export is one more sheet of one workbook of the run, written and
// opened the same way. Which file formats these are is the
// business of platform/office alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QObject>

class QPushButton;
namespace office {
class tworddocument;
class tworkbook;
}

namespace stats {

class tsetup;
class ttabel;

// Set by the export's "Interrupt" button.
extern bool ExcelInterrupted;

class TwoordForm : public QObject {
    Q_OBJECT

public:
    explicit TwoordForm(QObject* parent = nullptr);
    ~TwoordForm() override;

    // Word processor. Each output writes the whole document to a new file and opens it in the
    // desktop's word processor; without one the user is told where the file is.
    // A new document.
    bool launchword();
    // A document is ready (launching when needed) and an empty paragraph ends it.
    bool endkey();
    // The picture goes to the clipboard, and inline to the end of the document.
    void plaatjenaarword(const QImage& bitmap);
    // The lines, each followed by a paragraph mark.
    void lijstnaarword(const std::vector<std::string>& lines);
    // What the clipboard holds (rich text that callers put there, a picture, text), at the end.
    void rtfnaarword();
    void clipboardnaarword();
    // The table as a word-processor table: title line, frame, grid, rules, merges.
    void SendTableToWord(ttabel& t);

    // Spreadsheet. Ready for one more export: the first makes the workbook (with "Sheet1"),
    // each later one adds "Sheet <count + 1>". False, with the error shown, when the desktop
    // has no spreadsheet program.
    bool startexcel();
    // The data set into the current sheet: variable names in row 1, each case in a row below;
    // numbers as numbers, a missing value as an empty cell, everything else as its text. Shows
    // the progress window, stops at "Interrupt".
    void vulsheet(const tsetup& dataset);
    // The trimmed text of every cell of the file's used range, column by column, into list
    // (Windows-1252) and the number of columns into colcount, which is also returned. Throws
    // stream::read_error for a file that cannot be read; list and colcount stay as they were.
    int openexcelfile(const std::string& filename, int& colcount, std::vector<std::string>& list);

    bool connected = false;
    // The document and workbook of the run, and the files they were last written to.
    const office::tworddocument* Document() const { return doc_.get(); }
    const office::tworkbook* Workbook() const { return workbook_.get(); }
    const std::string& DocumentFile() const { return documentfile_; }
    const std::string& WorkbookFile() const { return workbookfile_; }

private:
    void PublishDocument();
    void PublishWorkbook();

    std::unique_ptr<office::tworddocument> doc_;
    std::unique_ptr<office::tworkbook> workbook_;
    std::string documentfile_, workbookfile_;
};

// The process-wide instance, made on first use and owned by the application object.
TwoordForm& woordForm();

// The progress window of the spreadsheet export.
class Tabortexcelform : public QDialog {
    Q_OBJECT

public:
    explicit Tabortexcelform(QWidget* parent = nullptr);
    void Button1Click();
    QPushButton* Button1;
};

}  // namespace stats
