// Tdatumformuleform: "Transform text variable". Three pages turn a text variable of the data set
// into numbers: "Date to number" (day numbers from a base day, ConvertDateVariable), "Transfer
// to labels" (each distinct text a label) and "Find text" (yes or no per case). Made per use by
// the data table and freed by it; each page's OK converts every case and closes with OK.
//
//     Tdatumformuleform d(parent);
//     d.SetDataSet(dataset);
//     d.prepareform();
//     if (d.exec() == QDialog::Accepted) ...
#pragma once

#include <QDialog>
#include <array>

#include "stats/data/variablehandle.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace stats {

class tsetup;

class Tdatumformuleform : public QDialog {
    Q_OBJECT

public:
    explicit Tdatumformuleform(QWidget* parent = nullptr);

    // The page numbers.
    static constexpr int DatePage = 0, LabelsPage = 1, FindPage = 2;

    void SetDataSet(tsetup* dataset) { dataset_ = dataset; }
    // Refills the six variable lists and chooses each page's source and target in them.
    void prepareform();

    tvariabele* Source(int page) const;
    tvariabele* Target(int page) const;

    QTabWidget* PageControl1 = nullptr;
    // Per page: the source list, the target list, OK, Cancel and Help.
    std::array<QComboBox*, 3> SourceList{};
    std::array<QComboBox*, 3> TargetList{};
    std::array<QPushButton*, 3> OKBtn{};
    std::array<QPushButton*, 3> CancelBtn{};
    std::array<QPushButton*, 3> HelpBtn{};
    QComboBox* FormatList = nullptr;   // the date formats, none chosen at first
    QDateEdit* BaseDate = nullptr;     // "Number of day's since"
    QLineEdit* FindEdit = nullptr;     // the text to find
    QCheckBox* MatchCase = nullptr;    // "Match cases"

private:
    void SourceChosen(int page, int index);
    void TargetChosen(int page, int index);
    void NewTarget(int page);
    void UpdateOK(int page);
    void OKClick(int page);

    tsetup* dataset_ = nullptr;
    std::array<tvariablehandle, 3> source_;
    std::array<tvariablehandle, 3> target_;
    bool filling_ = false;
};

}  // namespace stats
