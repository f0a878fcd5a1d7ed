// The data table's small file dialogs. Texts are the program's own; controls carry the object
// names given here, which the tests drive.
//
//   Tuitlegform      "Info about file": the data set's comment lines in a memo, "Default" adds
//                    a template; the caller takes the lines on OK.
//   Tasciiform       "Import ASCII file": file, separators, first row, missing value; one
//                    shared instance (asciiform) made at program start.
//   Texcelform       "Import Excel file": reads a spreadsheet file, shows the guessed kind of
//                    every column, lets the user change kinds and the order of labels and
//                    options, and on OK builds the new data set (TakeDataSet).
//   Taddrecordsform  "Add records": how many blank cases to append.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "stats/data/columnanalysis.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace stats {

class tsetup;

class Tuitlegform : public QDialog {
    Q_OBJECT

public:
    explicit Tuitlegform(QWidget* parent = nullptr);
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    // Appends the template lines of "Default".
    void AddDefaultLines();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;
};

class Tasciiform : public QDialog {
    Q_OBJECT

public:
    explicit Tasciiform(QWidget* parent = nullptr);
    // The checked separators in the order of the boxes: ";", ",", the double quote, "'", the
    // blank, the tab.
    std::string Separators() const;
    std::string FileName() const;
    std::string MissingText() const;
    bool HeaderRow() const;

    QLineEdit* FileEdit = nullptr;
    QToolButton* OpenButton = nullptr;
    QCheckBox* Separator[6] = {};
    QRadioButton* HeaderRowButton = nullptr;
    QRadioButton* NoHeaderRowButton = nullptr;
    QLineEdit* MissingEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void FileChanged();
    void Browse();
};

// The shared text-import dialog while the holder lives (null otherwise).
extern Tasciiform* asciiform;
class timportforms {
public:
    timportforms();
    ~timportforms();

private:
    std::unique_ptr<Tasciiform> ascii_;
};

class Texcelform : public QDialog {
    Q_OBJECT

public:
    explicit Texcelform(QWidget* parent = nullptr);
    ~Texcelform() override;
    // Reads the file (when it exists) and analyses its columns; false, with the read error
    // shown, when it cannot be read (the earlier cells are kept then).
    bool LoadFile(const std::string& path);
    // The data set OK built; null before.
    std::unique_ptr<tsetup> TakeDataSet();
    const tsheetcells& Cells() const { return sheet_; }

    QLineEdit* FileEdit = nullptr;
    QToolButton* OpenButton = nullptr;
    QTableWidget* KindGrid = nullptr;  // rows: header, then one per column; "Name", "Type"
    QComboBox* KindList = nullptr;
    QLabel* ValueLabel = nullptr;
    QListWidget* ValueList = nullptr;
    QPushButton* UpButton = nullptr;
    QPushButton* DownButton = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    // Kind names as the grid shows them, and the order the kind list offers.
    static std::string KindName(int kind);
    static const std::vector<int>& KindListOrder();

private:
    void FileChanged();
    void Browse();
    void CellSelected(int row, int col);
    void KindChosen(int index);
    void FillValues();
    void MoveItem(int by);
    void Accept();
    int Column() const;  // the current column, -1 when none

    tsheetcells sheet_;
    std::unique_ptr<tsetup> result_;
};

class Taddrecordsform : public QDialog {
    Q_OBJECT

public:
    explicit Taddrecordsform(const tsetup& dataset, QWidget* parent = nullptr);
    int Count() const;

    QLabel* QuestionLabel = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* SizeLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

}  // namespace stats
