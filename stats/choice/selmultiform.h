// The items dialog: items of any kind (answer options, variables) moved between an available
// list and a selection list; locked, it only shows them. One shared instance (choiceforms.h).
#pragma once

#include "stats/choice/twolistform.h"

class QPushButton;

namespace stats {

class Tselmultiform : public ttwolistform {
    Q_OBJECT

public:
    explicit Tselmultiform(QWidget* parent = nullptr);

    bool lock = false;  // no move of any kind while set

    QPushButton* BitBtn1 = nullptr;  // "OK"
    QPushButton* BitBtn2 = nullptr;  // "Help"
    QPushButton* BitBtn3 = nullptr;  // "Cancel"

protected:
    // The older edition has no locked mode: its dialog always moves.
    bool CanMove() const override;
};

}  // namespace stats
