// The copy dialog: the name of another lesson book and the groups of it to take over. The open
// book's permissions decide which groups may be chosen.
#pragma once

#include <array>

#include <QDialog>

#include "lessonbook/model/bookrights.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lessonbook {

class TKopieerform : public QDialog {
    Q_OBJECT
public:
    explicit TKopieerform(QWidget* parent = nullptr);

    // Each box enabled exactly when the open book allows its group; a disabled box is cleared.
    void prepareform(const tstartplanning& book);
    void bestandleerpadChange();
    tcopychoice Choice() const;
    // The file named (UTF-8).
    std::string FileName() const;

    QLineEdit* bestandleerpad;
    QToolButton* BrowseButton;
    std::array<QCheckBox*, copyGroupCount> CheckBoxes;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
};

}  // namespace lessonbook
