// The several-variables dialog: variables moved between an available list and a selection list,
// in the data set's order or alphabetically. One shared instance (choiceforms.h); the opener sets
// caption, help context and minimum, fills the lists and reads the selection after OK.
#pragma once

#include "stats/choice/twolistform.h"

class QPushButton;

namespace stats {

class Tveelvarform : public ttwolistform {
    Q_OBJECT

public:
    explicit Tveelvarform(QWidget* parent = nullptr);

    // OK also waits for at least the minimum number of chosen items.
    void SetButtons() override;
    // Each description label shows its list's highlighted variable's description.
    void setlabels();
    // Sorting off; both lists in the order of the data set's variable list.
    void originelevolgorde();
    // "Alphabetic": switches alphabetic sorting of both lists on or off together.
    void ToggleAlphabetic();

    int minimum = 0;  // chosen items OK needs

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* Button4 = nullptr;  // "Alphabetic"
    QPushButton* button3 = nullptr;  // "Original order"
};

}  // namespace stats
