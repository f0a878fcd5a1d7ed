// Tdefdvform: the dialog in which the first-order equation dy/dt = f(t, y) (or dy/dx) and the
// axes' ranges are defined, editing the current first-order model; it also opens, renews and
// saves ".dvg" documents. OK is refused until the input is valid; then the model is defined.
#pragma once

#include <QDialog>

#include "graphing/modules/diffeq/ui/dvdialog.h"

class QAction;
class QComboBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace graphing {

class Tformule;
class tformulakeypad;
class tnumberedit;

inline constexpr int FirstOrderDialogHelpContext = 415;


class Tdefdvform : public QDialog {
    Q_OBJECT
public:
    explicit Tdefdvform(QWidget* parent = nullptr);
    ~Tdefdvform() override;

    // Fills the dialog from the current model: on opening and after New and Open, so that a
    // refused OK keeps what the user typed.
    void preparerenform();
    // Validates and applies; true when the model was accepted (and is marked defined).
    bool sluiten();
    void haalassen();
    void Preset(int index);
    void Nieuw1Click();
    void Openen1Click();
    void Opslaan1Click();
    void OpslaanAls1Click();
    void SetCaption();
    // The horizontal variable chosen now.
    std::string Variable() const;

    QAction *Nieuw1, *Openen1, *Opslaan1, *OpslaanAls1, *Hoofdmenu1;
    tdefinitionguard* documentguard;  // New and Open ask about the window's changed document
    QRadioButton *RadioButton1, *RadioButton2;  // "t", "x"
    QPushButton *tbutton, *ybutton, *PasteButton, *OKButton, *CancelButton, *HelpButton;
    tformulakeypad* Keypad;  // the palette and the template paste
    QComboBox* FunctionBox;
    Tformule* Formule1;
    tnumberedit *ymaxedit, *yminedit, *xminedit, *xmaxedit;
    QWidget *LabelBox, *PreviewBox;
    QPushButton* PresetButtons[5];

    void done(int r) override;

private:
    void VariableClick();
    trangeedits Ranges() const;
};

}  // namespace graphing
