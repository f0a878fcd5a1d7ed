// Tdefxy2form: the dialog in which f(x, y) is typed in the formula editor with its key pad, and
// the ranges of x, y and z, the steps along x and y, the number of level curves and the viewing
// angles are chosen, with a preview of the axes seen from those angles. It works on the current
// two-variable model: OK validates and writes the fields into it and marks it defined or not;
// New and Open replace the model and the angle spins change it at once, so the window keeps a
// copy and puts it back on Cancel. Its file menu opens and saves ".xy" documents. Results: OK,
// Cancel, or MainMenuResult ("Main menu").
#pragma once

#include <QDialog>
#include <QWidget>
#include <string>

#include "graphing/modules/calculus/ui/calculusdialog.h"
#include "graphing/modules/diffeq/ui/dvdialog.h"
#include "platform/canvas/canvas.h"

class QAction;
class QLabel;
class QPushButton;
class QSpinBox;

namespace graphing {

class Tformule;
class tformulakeypad;
class tnumberedit;
class txyobject;

inline constexpr const char* XyFileExtension = "xy";
inline constexpr const char* XyFileFilter = "3D functions(*.xy)|*.xy";

class Tdefxy2form : public QDialog {
    Q_OBJECT
public:
    explicit Tdefxy2form(QWidget* parent = nullptr);
    ~Tdefxy2form() override;

    // Fills the controls from the current model (made when there is none) and sets the caption.
    void vullenform();
    void geefcaption();
    // Validates; when valid writes the controls into the model. The first failing check warns,
    // focuses its control and returns false.
    bool sluiten();
    void tekenvb();
    void Nieuw1Click();
    void Open1Click();
    // True when the model was written.
    bool Bewaar1Click();
    bool Bewaarals1Click();
    // Writes the current model under the name; false after the warning (the old file is kept).
    bool SaveUnder(const std::string& name);

    canvas::tbitmap previewbitmap;

    QAction *Nieuw1, *Open1, *Bewaar1, *Bewaarals1, *Hoofdmenu1;
    tdefinitionguard* documentguard;  // New and Open ask about the window's changed document
    tformulakeypad* Keypad;
    QWidget *Panel1, *PaintBox1;
    QLabel* Label6;
    Tformule* formule1;
    tnumberedit *numberedit1, *numberedit2, *numberedit3, *numberedit4, *numberedit5, *numberedit6;
    QSpinBox *spinx, *spiny, *spinz, *spinphi, *spinteta;
    QPushButton *HelpBtn, *CancelBtn, *OKBtn;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool filling_ = false;
};

}  // namespace graphing
