// Module 1002, "Line": the pupil drags two lattice points; the window draws the line through
// them and shows its formula, slope, y-intercept and zero as fractions or decimals.
#pragma once

#include "common/frame/showeditform.h"
#include "graphing/modules/study/lijn.h"

class QGroupBox;
class QRadioButton;
class QToolButton;

namespace graphing {

class Tformule;
class tstudybox;

inline constexpr int LineModuleCode = 1002;
inline constexpr int LineHelpContext = 8;

class TlijnForm : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit TlijnForm(QWidget* parent = nullptr);
    ~TlijnForm() override;

    void prepareform();
    void createformula();
    void tekenfunctie();
    void maakvierkant();
    void FormClose() override;

    tlijnmodel model;
    canvas::tbitmap picture;

    tstudybox* PaintBox1;
    QToolButton *ClipboardButton, *PrinterButton, *AxesButton, *SquareButton, *RiseRunButton, *UnitStepButton,
        *HelpButton, *MainMenuButton, *editorbutton;
    QRadioButton *FractionButton, *DecimalButton;
    QGroupBox *FormulaGroup, *InterceptGroup, *SlopeGroup, *ZeroGroup;
    Tformule *FormulaDisplay, *InterceptDisplay, *SlopeDisplay, *ZeroDisplay, *SlopeCopy;
    QRadioButton *FormulaOn, *FormulaOff, *InterceptOn, *InterceptOff, *SlopeOn, *SlopeOff, *ZeroOn, *ZeroOff;

private:
    void ShowDisplays();
    void AxesClick();
};

void startlijn();

}  // namespace graphing
