// The dialogs of module 2015 on the current simultaneous-equations model: Tdeflindvform defines
// dx/dt = f and dy/dt = g with their key pads, the ranges, the start point, the step and the
// method, and opens, renews and saves ".sde" documents; Taslindvform changes the ranges and the
// start point only. Both take their input over into the model on OK.
#pragma once

#include <QDialog>

#include "graphing/modules/diffeq/ui/dvdialog.h"

class QAction;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace graphing {

class Tformule;
class tfunctie;
class tnumberedit;

inline constexpr int SimultaneousHelpContext = 805;
inline constexpr int SimultaneousAxesHelpContext = 810;
inline constexpr const char* SimultaneousTitle = "Simultaneous differential equations";

// The nine number edits both dialogs share: ranges and start of t, x and y.
struct tlindvedits {
    tnumberedit *tfrom, *tto, *xfrom, *xto, *yfrom, *yto, *startt, *startx, *starty;
    // The lower, then the upper end of the x range must be correct: else the warning and the
    // focus there.
    bool CheckXRange() const;
    // Texts and values into the model (the axes' vertical name "y").
    void TakeInto() const;
};

class Tdeflindvform : public QDialog {
    Q_OBJECT
public:
    explicit Tdeflindvform(QWidget* parent = nullptr);
    ~Tdeflindvform() override;

    // Fills the dialog from the current model: on opening and after New and Open.
    void prepareformulier();
    // Marks the model not defined, checks the input and, when it is valid, takes it over and
    // marks the model defined.
    bool sluiten();
    void haalassen();
    void Nieuw1Click();
    void Open1Click();
    void Bewaar1Click();
    void Bewaarals1Click();
    QString geefcaption() const;
    void done(int r) override;

    QAction *Nieuw1, *Open1, *Bewaar1, *Bewaarals1, *Hoofdmenu1;
    tdefinitionguard* documentguard;  // New and Open ask about the window's changed document
    Tformule *Formule1, *Formule2;
    QWidget *Panel1, *Panel2;
    tlindvedits edits;
    tnumberedit* stepedit;
    QButtonGroup* MethodGroup;
    QRadioButton* MethodButtons[3];
    QPushButton *OKButton, *CancelButton, *HelpBtn;

private:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class Taslindvform : public QDialog {
    Q_OBJECT
public:
    explicit Taslindvform(QWidget* parent = nullptr);
    ~Taslindvform() override;

    void brengassen();
    void done(int r) override;

    tlindvedits edits;
    QPushButton *OKButton, *CancelButton, *HelpBtn;
};

// Compiles f for the simultaneous equations' check: t, x and y are the variables.
bool CorrectLindvFormula(tfunctie& f);

}  // namespace graphing
