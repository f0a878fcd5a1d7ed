// "Invoegen multiple choice vraag of vinkvraag": the number of alternatives, the kind of question
// and the layout of a new table of answer cells, and whether to keep them for the next one.
#pragma once

#include <QDialog>

#include "questions/ui/maaklessenform.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace questions {

class Tinsertmc : public QDialog {
    Q_OBJECT
public:
    explicit Tinsertmc(const tmcsettings& start, QWidget* parent = nullptr);
    tmcsettings Settings() const;
    bool Remember() const;

    QSpinBox* Aantal;
    QRadioButton* MultipleChoice;
    QRadioButton* Vinkvraag;
    QRadioButton* Onder;
    QRadioButton* Naast;
    QCheckBox* Bewaar;
};

}  // namespace questions
