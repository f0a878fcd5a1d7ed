// Tprinteropzetform: the variable list (the data set's "set-up") as text lines to the printer,
// a text file, the clipboard or the word processor, through the shared output-target dialog.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace stats {

class tvarlist;

class Tprinteropzetform : public QDialog {
    Q_OBJECT

public:
    explicit Tprinteropzetform(QWidget* parent = nullptr);

    // The list to write and the data set's title and file name for the lines and the caption (the
    // name in UTF-8, as the file system has it).
    void SetList(const tvarlist* list, const std::string& title, const std::string& filename);
    // The output target (0 printer, 1 file, 2 clipboard, 3 word processor); choosing one also
    // makes it the program's last output target.
    int Target() const;
    void SetTarget(int target);

    // Writes the lines to the target (see the failure rules in the source); true when written.
    bool OKClick();

    QGroupBox* GroupBox1 = nullptr;  // "Variables"
    QSpinBox* SpinEdit1 = nullptr;   // From
    QSpinBox* SpinEdit2 = nullptr;   // To
    QGroupBox* GroupBox2 = nullptr;  // "Extra info"
    QCheckBox* CheckBox1 = nullptr;  // "Comments"
    QCheckBox* CheckBox2 = nullptr;  // "Labels"
    QCheckBox* CheckBox3 = nullptr;  // "Cutting points"
    QGroupBox* RadioGroup1 = nullptr;  // "Output to"
    QRadioButton* Targets[4] = {};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* SetupBtn = nullptr;  // "Setup Printer"

protected:
    void showEvent(QShowEvent* e) override;

private:
    const tvarlist* list_ = nullptr;
    std::string title_;
    std::string filename_;
};

}  // namespace stats
