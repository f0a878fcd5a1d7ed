// Tdefsecdvform: the dialog in which the second-order equation y'' = f(x, y, y') and the axes'
// ranges are defined, editing the current second-order model; it also opens, renews and saves
// ".2de" documents. OK is refused until the input is valid; then the model is defined.
#pragma once

#include <QDialog>

#include "graphing/modules/diffeq/ui/dvdialog.h"

class QAction;
class QComboBox;
class QPushButton;

namespace graphing {

class Tformule;
class tfunctie;
class tformulakeypad;

inline constexpr int SecondOrderDialogHelpContext = 415;
inline constexpr const char* SecondOrderTitle = "Second order differential equation";

class Tdefsecdvform : public QDialog {
    Q_OBJECT
public:
    explicit Tdefsecdvform(QWidget* parent = nullptr);
    ~Tdefsecdvform() override;

    // Fills the dialog from the current model: on opening and after New and Open, so that a
    // refused OK keeps what the user typed.
    void preparerenform();
    // Marks the model not defined, then checks; when the input is valid the model takes the
    // ranges and the equation. Only an accepting close marks the model defined again.
    bool sluiten();
    void haalassen();
    void Preset(int index);
    void Nieuw1Click();
    void Openen1Click();
    void Opslaan1Click();
    void OpslaanAls1Click();
    QString geefcaption() const;

    QAction *Nieuw1, *Openen1, *Opslaan1, *OpslaanAls1, *Hoofdmenu1;
    tdefinitionguard* documentguard;  // New and Open ask about the window's changed document
    QPushButton *xbutton, *PasteButton, *OKButton, *CancelButton, *HelpButton;
    tformulakeypad* Keypad;
    QComboBox* FunctionBox;
    Tformule* Formule1;
    QWidget* Panel1;
    tnumberedit *ymaxedit, *yminedit, *xminedit, *xmaxedit;
    QWidget *LabelBox, *PreviewBox;
    QPushButton* PresetButtons[5];

    void done(int r) override;

private:
    trangeedits Ranges() const;
    bool Correct(tfunctie& f) const;
    void PlaceEditor();
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace graphing
