// The dialog that defines one entry of a finding-the-formula list: the formula, the names of
// the two variables and the axes the game shows its graph on. The opener hands it a copy of an
// entry; on OK the edited values are in that copy.
#pragma once

#include <QDialog>
#include <string>

#include "graphing/modules/study/zoek.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace graphing {

class Tformule;
class tnumberedit;
class tformulakeypad;

inline constexpr int DefinitionHelpContext = 20;

// The keys of the game and of the definition dialog: digits, the decimal key, sin, cos, tan, pi,
// the four operators and the structure keys, in the first four rows; the variable keys and the
// clear key are the window's own, from column 4 of the last row.
void AddZoekKeys(tformulakeypad* pad);
// A new formula in the editor holding only the profile's "yis" text for the vertical name, the
// caret where the typed formula belongs.
void SetYisFormula(Tformule* editor, const std::string& yname);

class Tdefform4 : public QDialog {
    Q_OBJECT
public:
    // The entry stays the opener's.
    explicit Tdefform4(tzoekfunctie& entry, QWidget* parent = nullptr);

    tzoekfunctie& entry;

    // The fields from the entry (names, ranges, flags) and the formula editor on a copy of its
    // formula.
    void FormActivate();
    // The names into the entry, the variable key and the axes picture.
    void Edit1Change();
    // The formula cleared to the "yis" text for the vertical name.
    void SpeedButton1Click();
    // The preset ranges of the button with the tag into the number fields.
    void BitBtn8Click(int tag);
    // Checks the fields and stores them into the entry; false after a message.
    bool analyseerfunctie();
    // The game window as preview of a copy of the entry.
    void BitBtn3Click();

    QLineEdit *Edit1, *Edit2;
    tnumberedit *YmaxEdit, *YminEdit, *XminEdit, *XmaxEdit;
    QCheckBox *CheckBox1, *CheckBox2;
    QLabel* AxesPicture;
    Tformule* Formule1;
    QPushButton *VariableKey, *ClearKey, *ViewButton, *HelpButton, *CancelButton, *OKButton;

    void done(int r) override;

private:
    void tekenassen();
};

}  // namespace graphing
