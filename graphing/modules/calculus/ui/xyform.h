// Txyform: the window of module 2005, functions of two variables. The surface of z = f(x, y) of
// the current two-variable model seen from the angles the two sliders set (left), and its level
// curves over a view range of their own (right), with tracing, zooming and "Square" in the level
// view; the "formula" button opens the definition dialog, the picture buttons copy or print the
// visible views. The pictures are drawn by txysurface and txylevels (xydraw.h).
#pragma once

#include <QPoint>
#include <memory>

#include "common/frame/showeditform.h"
#include "graphing/modules/calculus/xydraw.h"
#include "platform/canvas/canvas.h"

class QSlider;
class QSplitter;
class QToolButton;
class QWidget;

namespace graphing {

class Tdefxy2form;
class Tformule;
class tcomplexbox;

class Txyform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Txyform(QWidget* parent = nullptr);
    ~Txyform() override;

    void prepareform();
    void geefcaption();
    void setpanels();
    void setbuttons();
    // The surface into surfacebitmap and onto its paint box (a model not defined leaves the box).
    void tekenxy();
    // The level curves into contourbitmap and onto their paint box.
    void levels();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void OptionClick();  // the two line switches, "Axes" and "Filled"
    void LMDTrackBar1Change();
    void LMDTrackBar2Change();
    void Button1Click();
    void origineelbuttonClick();
    void formulebuttonClick();
    void BitBtn6Click(int tag);  // 1 clipboard, 2 printer
    void tracebuttonClick();
    void inzoomButtonClick(bool out);
    void VierkantbuttonClick();
    // The trace of a point in each view.
    void tekenpositiexy(extended x, extended y);
    void tekenpositielevel(extended x, extended y);
    // What the picture buttons take.
    QImage Picture() const;

    // ---- state
    canvas::tbitmap surfacebitmap, contourbitmap;
    txysurface surface;
    txylevels level;
    int lineheight = 0, markoffset = 0, dotradius = 0;
    canvas::TRect zoomrect;
    bool rectpending = false, dragging = false, rectdrawn = false;
    QPoint dragstart, dragend;
    // The marks over the pictures.
    bool surfacemark = false, levelmark = false;
    extended surfacex = 0, surfacey = 0, levelx = 0, levely = 0;
    Tdefxy2form* definitiondialog = nullptr;  // the starter's; one of the window's own when none

    // ---- controls
    QWidget *ToolBar1, *Panel3d, *Panel3;
    QToolButton *BitBtn7, *BitBtn6, *formulebutton, *SpeedButton1, *speedxconst, *speedyconst, *speedassen,
        *speedgevuld, *SpeedButton2, *inzoomButton, *uitzoombutton, *origineelbutton, *Vierkantbutton, *tracebutton,
        *editorbutton, *BitBtn5, *BitBtn3;
    QSplitter* Splitter1;
    tcomplexbox *PaintBox1, *PaintBox3;
    QSlider *LMDTrackBar1, *LMDTrackBar2;
    Tformule* formule5;

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The definition dialog's Save: the model taken over from it is the window's document.
    bool SaveDocument() override;

private:
    std::unique_ptr<Tdefxy2form> owndialog_;
    Tdefxy2form& DefinitionDialog();
    bool prepared_ = false;
    txyobject& Model();
    void ShowSurfaceMarks();
    void ShowLevelMarks();
    void PaintBox1MouseDown(int X, int Y);
    void PaintBox3MouseDown(int X, int Y);
    void PaintBox3MouseMove(int X, int Y);
    void PaintBox3MouseUp();
    bool Tracing() const;
};

// The starter of module 2005.
void startxy();

}  // namespace graphing
