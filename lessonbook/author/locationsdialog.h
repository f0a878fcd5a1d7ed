// The program locations dialog: one file edit per program the items start, the menu option of
// the reader, the two association check boxes, and "Fill automatic", which searches the disks
// for the programs whose edits name no existing file. The reader's variant keeps its Dutch texts
// and has an eighth row for the survey program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "lessonbook/model/guide.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace widgets {
class tfilenameedit;
}

namespace lessonbook {

class TForm3 : public QDialog {
    Q_OBJECT

public:
    static constexpr int RowCount = 7;  // the authoring program's rows
    explicit TForm3(QWidget* parent = nullptr, bool reader = false);

    int Rows() const { return int(Edits.size()); }
    // The location each row edits, top to bottom.
    static tlocation RowLocation(int row);
    // The edits' texts from the locations as stored, and back.
    void FillFrom(const tguide& guide);
    void StoreInto(tguide& guide) const;

    // "Fill automatic": every searched row whose edit is empty or names no existing file gets the
    // first newer copy found, when one is. Runs with the hourglass and a cancel button.
    void Button2Click();

    // Where the search looks and against which folder relative edits are taken.
    std::vector<std::string> searchRoots;
    std::string programFolder;
    tsearchlimits searchLimits;
    // The disk walk of one name; LocateProgram when unset. A test puts a walk of its own here to
    // hold the search open while it cancels.
    std::function<std::string(const std::string& name, const std::vector<std::string>& roots, const tsearchlimits& limits)>
        locate;

    QLabel* Label8 = nullptr;  // "Enter the map where the program is placed"
    std::vector<QLabel*> Labels;
    std::vector<widgets::tfilenameedit*> Edits;
    QCheckBox* CheckBox1 = nullptr;  // "Show menu folianto"
    QCheckBox* CheckBox2 = nullptr;  // "Associaties Windows"
    QCheckBox* CheckBox3 = nullptr;  // "Verwijder Associaties Windows"
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* Button2 = nullptr;  // "Fill automatic"

    // The program a row's text names, as an item would start it (a bare name of one of the suite's
    // programs beside this program, a relative path of either separator against its folder).
    std::string RowProgram(int row) const;

private:
    bool NamesExistingFile(int row) const;
    // The folder the row's browse button opens in: where the row's program is, else this
    // program's folder (the suite's programs lie there), not the folder of the open book.
    void SetBrowseFolder(int row);
    tguide guide_;  // the locations the dialog was filled from, to expand the edits as they do
    std::string Search(const std::string& name);
    bool searchCanceled_ = false;
    bool reader_ = false;
};

}  // namespace lessonbook
