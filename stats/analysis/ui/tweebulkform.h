// "Contingency table bulk output": the contingency table of every row variable against every
// column variable, row by row, sent one after another to the printer, the output file, the
// clipboard or the word processor. The tables are made by a contingency window
// (showkruisform.h) that is never shown.
//
// Opener (OpenContingencyBulk does this):
//   Ttweebulkform d(parent);
//   d.prepareform();   // lists, panels and the target from the shared settings
//   d.exec();
#pragma once

#include <vector>

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace stats {

class tvariabele;

class Ttweebulkform : public QDialog {
    Q_OBJECT

public:
    explicit Ttweebulkform(QWidget* parent = nullptr);

    void prepareform();
    // The variables of the three lists, in their order.
    std::vector<tvariabele*> Sources() const;
    std::vector<tvariabele*> Rows() const;
    std::vector<tvariabele*> Columns() const;

    // ---- handlers
    void IncludeBtnClick();
    void IncAllBtnClick();
    void ExcludeBtnClick();
    void ExAllBtnClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button3Click();  // original order
    void Button4Click();  // alphabetic
    void OKBtnClick();
    void UpdateButtons();
    void ShowDescription();

    // ---- controls (design names)
    QLabel* SrcLabel;
    QListWidget* SrcList;
    QLabel* DstLabel;
    QListWidget* DstList;
    QLabel* Label2;
    QListWidget* dstlist1;
    QLabel* Label1;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioGroup1Items[4];
    QWidget* Panel2;
    QGroupBox* RadioGroup2;
    QRadioButton* RadioGroup2Items[3];
    QCheckBox* CheckBox1;
    QGroupBox* LMDRadioGroup1;
    QRadioButton* LMDRadioGroup1Items[4];
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    static constexpr int HelpContext = 190;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Include(QListWidget* target);
    void Exclude(QListWidget* target);
    void IncludeAll(QListWidget* target);
    QButtonGroup* content_;
    QButtonGroup* layout_;
    QButtonGroup* target_;
};

// The data table's road: the dialog over the current data set, shown modally.
void OpenContingencyBulk(QWidget* parent);

}  // namespace stats
