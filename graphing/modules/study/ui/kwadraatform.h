// Module 1006, "Parabola": the pupil drags the vertex V and a point Q, or the axes; the window
// shows the parabola, its general and vertex form and its zeros, exactly and approximately.
#pragma once

#include "common/frame/showeditform.h"
#include "graphing/modules/study/kwadraat.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace graphing {

class Tformule;
class tstudybox;

inline constexpr int ParabolaModuleCode = 1006;
inline constexpr int ParabolaHelpContext = 9;

class Tkwadraatform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tkwadraatform(QWidget* parent = nullptr);
    ~Tkwadraatform() override;

    void prepareform();
    void tekenf();
    void DrawPicture();
    void writefuncties();
    void SquareScales();

    tkwadraatmodel model;
    canvas::tbitmap picture;

    tstudybox* PaintBox1;
    QToolButton *ClipboardButton, *PrinterButton, *AxesButton, *SquareButton, *HelpButton, *MainMenuButton,
        *editorbutton;
    QRadioButton *GraphButton, *AxesModeButton, *FormulaOn, *FormulaOff, *ZeroesOn, *ZeroesOff;
    QGroupBox *FormulaGroup, *ZeroesGroup;
    QWidget* ZeroPanel;
    Tformule *GeneralDisplay, *VertexDisplay, *Zero1Display, *Zero2Display;
    QLabel *ZeroHeaderLabel, *ApproximationLabel, *DecimalsLabel;

private:
    void AxesClick();
};

void startkwadraat();

}  // namespace graphing
