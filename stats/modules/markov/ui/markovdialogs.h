// The Markov window's names dialog (matrix, vector and state names) and its comments window (the
// matrix's comment lines in a rich-text editor that stays on top of the window without blocking
// it).
#pragma once

#include <QDialog>
#include <string>

#include "common/frame/lptoelichtingsform.h"
#include "stats/modules/markov/varsmarkov.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class TStringGrid;
}

namespace stats {

class Tmarkovnamesform : public QDialog {
    Q_OBJECT

public:
    explicit Tmarkovnamesform(QWidget* parent = nullptr);

    // The grid from the state names, the edits from the tab's caption and the vector name.
    void Fill(const varsmarkov::tmatrix& m, const std::string& caption);
    // OK's work: the names into the matrix; the new caption.
    std::string Apply(varsmarkov::tmatrix& m) const;
    void HelpBtnClick();

    QLabel* Label1;  // "Name matrix"
    QLineEdit* Edit1;
    QLabel* Label2;  // "Matrix"
    widgets::TStringGrid* StringGrid1;
    QLabel* Label3;  // "Vector"
    QLineEdit* Edit2;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
};

// The comments window of one matrix: caption "Comments", title "Info on Markov processes", the
// buttons "Clear", "Print", "Help" and "Close" (which only hides it) and the editor below.
class Tmarkovtoelichtingsform : public common::Tlptoelichtingsform {
    Q_OBJECT

public:
    Tmarkovtoelichtingsform(QWidget* ownerWindow, common::texplanationowner* owner, varsmarkov::tmatrix& m);

    varsmarkov::tmatrix* matrix;  // the matrix it was opened for
    QLabel* TitleLabel;
};

}  // namespace stats
