// Tdefcomplexform: the dialog in which f(z) is typed in the formula editor and the ranges of both
// planes, the grid counts and the branch cut are chosen; it opens, saves and renews ".cmp"
// documents. It works on the current complex model: OK validates and writes the fields into it;
// the callers keep a copy and put it back on Cancel (New, Open and the presets change the model
// at once). Results: OK, Cancel, or MainMenuResult ("Main menu").
#pragma once

#include <QDialog>
#include <string>

#include "graphing/modules/calculus/ui/calculusdialog.h"
#include "graphing/modules/diffeq/ui/dvdialog.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace graphing {

class Tformule;
class tformulakeypad;
class tnumberedit;

class Tdefcomplexform : public QDialog {
    Q_OBJECT
public:
    explicit Tdefcomplexform(QWidget* parent = nullptr);
    ~Tdefcomplexform() override;

    // Fills the controls from the current model (made when there is none) and sets the caption.
    void prepareform();
    // Validates; when valid writes the controls into the model. The first failing check warns,
    // focuses its control and returns false.
    bool sluiten();
    void geefcaption();
    void BitBtn8Click(int tag);  // domain presets
    void BitBtn1Click(int tag);  // co-domain presets
    void Nieuw1Click();
    void Open1Click();
    // True when the model was written.
    bool Bewaar1Click();
    bool Bewaarals1Click();
    // Writes the current model under the name; false after the warning.
    bool SaveUnder(const std::string& name);

    QAction *Nieuw1, *Open1, *Bewaar1, *Bewaarals1, *Hoofdmenu1;
    tdefinitionguard* documentguard;  // New and Open ask about the window's changed document
    QWidget *Panel10, *Panel1;
    tformulakeypad* Keypad;
    QLabel* Label6;
    Tformule *Formule1, *formule2;
    QGroupBox *GroupBox4, *GroupBox5, *GroupBox1, *GroupBox2, *GroupBox3;
    tnumberedit *numberedit2, *numberedit3, *numberedit4, *numberedit5;
    tnumberedit *tnumberedit2, *tnumberedit3, *tnumberedit4, *tnumberedit5;
    tnumberedit* tnumberedit1;
    QPushButton *BitBtn8, *BitBtn6, *BitBtn9, *BitBtn7;  // domain presets, tags 0 .. 3
    QPushButton *BitBtn1, *BitBtn3, *BitBtn4, *BitBtn5;  // co-domain presets, tags 0 .. 3
    QSpinBox *LMDSpinEdit1, *LMDSpinEdit2, *LMDSpinEdit3, *LMDSpinEdit4;
    QPushButton *HelpBtn, *BitBtn2, *OKbtn;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace graphing
