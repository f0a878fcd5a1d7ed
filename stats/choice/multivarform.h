// The dependent-and-independents dialog: one variable picked from a drop-down list (the
// dependent of a multiple regression, or the label variable of a data plot) and several moved
// from an available list to a chosen list. The regression window keeps one instance, so the
// lists hold the user's choice between openings; the opener fills the lists and the drop-down,
// sets the captions, the minimum and the optional switch, and reads the choice after OK.
#pragma once

#include <string>
#include <vector>

#include "stats/choice/twolistform.h"
#include "stats/data/variablehandle.h"

class QComboBox;
class QPushButton;

namespace stats {

class TmultivarForm : public ttwolistform {
    Q_OBJECT

public:
    explicit TmultivarForm(QWidget* parent = nullptr);

    // Appends an entry to the drop-down list: the text and the variable it stands for (none for
    // an entry such as "Record number", which chooses no variable).
    void AddSingleItem(const std::string& text, const tvariabele* variable = nullptr);
    // Empties the drop-down list; no dependent is chosen then.
    void ClearSingleItems();
    // The chosen single variable as it now stands in the current data set; null when none was
    // chosen (none is chosen until the drop-down list is changed).
    tvariabele* Dependent() const;

    // ">" and "<" as the shared lists have them; OK once the chosen list holds the minimum and
    // a dependent is chosen, or the dependent is not required.
    void SetButtons() override;
    // The description labels: the available list's highlighted variable, the chosen list's, the
    // dependent's.
    void setlabels();

    bool dependentnotrequired = false;  // the single choice is optional
    int minimum = 1;                    // chosen variables OK needs
    int mode = 0;                       // the opener's: what the dialog was opened for

    QLabel* Label6 = nullptr;  // caption above the drop-down list
    QLabel* Label7 = nullptr;  // caption above the chosen list
    QLabel* Label4 = nullptr;  // caption above the available list
    QLabel* Label8 = nullptr;  // description of the available list's highlighted variable
    QLabel* Label3 = nullptr;  // description of the dependent
    QComboBox* ComboBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void DependentChanged(int index);

    std::vector<tvariablehandle> singleitems_;
    tvariablehandle dependent_;
};

}  // namespace stats
