// The new-matrix dialog of the Markov window ("Insert matrix"): a Markov or Leslie example of a
// chosen dimension, with its name, vector name and state names. The kind proposed follows the
// last matrix made here (lastKindLeslie). Names typed for states beyond the dimension are kept,
// so they come back when the dimension grows again.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/modules/markov/varsmarkov.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace widgets {
class TStringGrid;
class TUpDown;
}  // namespace widgets

namespace stats {

inline constexpr int MarkovHelpContext = 1080;

// Whether the last matrix made through the dialog was a Leslie matrix; false at program start.
extern bool lastKindLeslie;

// "Markov" (or "Leslie" after a Leslie matrix) and the dimension, then "_1", "_2", ... while the
// name is some tab's caption, compared without regard to case. The first proposal is always
// "Markov" and the dimension.
std::string ProposedMatrixName(int dimension, bool leslie, const std::vector<std::string>& captions);

class Tmarkovnieuwform : public QDialog {
    Q_OBJECT

public:
    explicit Tmarkovnieuwform(QWidget* parent = nullptr);

    // The window's side of opening: its dimension, the tabs' captions for the proposed name.
    void Open(int dimension, const std::vector<std::string>& captions);
    // Refreshes the dimension label, the name edit (when a name is given) and the name grid.
    void prepareform(const std::string* name);
    // The arrows: the grid's names saved into the list, the dimension one up or down (not below 2).
    void UpDown1ChangingEx(bool up);
    void HelpBtnClick();
    // The matrix the dialog describes; sets lastKindLeslie.
    std::unique_ptr<varsmarkov::tmatrix> MakeMatrix() const;

    int dimension = 4;
    std::vector<std::string> names;  // entry r - 1 is the name of state r

    QLabel* Label1;   // "Name matrix"
    QLineEdit* Edit1;
    QGroupBox* GroupBox1;  // "Dimension"
    widgets::TUpDown* UpDown1;
    QLabel* Label2;   // "4 x 4 Matrix"
    QGroupBox* RadioGroup1;  // "Kind of matrix"
    QRadioButton* RadioLeslie;
    QRadioButton* RadioMarkov;
    QLabel* Label5;   // "Name categories"
    widgets::TStringGrid* StringGrid1;
    QLabel* Label3;   // "Vector"
    QLineEdit* Edit2;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

private:
    void SaveGridNames();
};

}  // namespace stats
