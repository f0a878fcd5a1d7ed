// Tcomplexform: the window of module 2012, complex functions. The domain plane (x, y) on the
// left takes grids, lines, rectangles, ellipses and free paths; the co-domain plane (u, v) on
// the right shows their images under w = f(z) of the current complex model. It traces points,
// zooms either plane, squares the axes, reopens the definition dialog and copies or prints both
// planes. Pictures and recorded figures are the tcomplexpicture it owns (complexdraw.h).
#pragma once

#include <QRect>
#include <functional>
#include <memory>

#include "common/frame/overlaypaintbox.h"
#include "common/frame/showeditform.h"
#include "graphing/modules/calculus/complexdraw.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSplitter;
class QToolButton;

namespace graphing {

class Tdefcomplexform;
class Tformule;

// A plane's paint box, handing the mouse and resizes to the window.
class tcomplexbox : public common::toverlaypaintbox {
    Q_OBJECT
public:
    using common::toverlaypaintbox::toverlaypaintbox;
    std::function<void(QMouseEvent*)> down, moved, up;
    std::function<void()> resized;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class Tcomplexform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tcomplexform(QWidget* parent = nullptr);
    ~Tcomplexform() override;

    // The views from the model's ranges, the formula shown, then a full redraw.
    void prepareform();
    // Both planes anew: axes, titles and every recorded figure; marks and pending zooms cleared.
    void tekenassen();
    // The image of x + iy in the read-out and the crosses on both planes.
    void tekenpunten(extended x, extended y);
    // A click with a zoom rectangle pending: inside applies it, outside drops it.
    void inzoomen(int X, int Y);
    void maakvierkant();
    void BitBtn9Click();  // "f(z)"
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void VeegbuttonClick();
    void VierkantbuttonClick() { maakvierkant(); }
    void CheckBox1Click();
    void BitBtn6Click(int tag);  // 1 clipboard, 2 printer
    void Escape();
    // Both planes side by side, as the output buttons take them.
    QImage OutputPicture() const;

    // ---- state
    tcomplexpicture pic;
    QRect zoomRect;
    bool dragging = false, rubberShown = false;
    QPoint dragStart, dragEnd;
    int tool = -1;  // 0 zoom, 1 line, 2 rectangle, 3 circle, 5 follow, -1 none
    bool rangeMarkerShown = false, domainMarkerShown = false;
    QPoint rangeMarker, domainMarker;
    bool rangeDragging = false, rangeRubberShown = false;
    QPoint rangeDragStart, rangeDragEnd;
    bool suppressEditChange = false;
    bool domainZoomPending = false, rangeZoomPending = false;
    Tdefcomplexform* definitionDialog = nullptr;  // the starter's; one of its own when none

    // ---- controls
    QToolButton *BitBtn7, *BitBtn6, *BitBtn9, *SpeedButton1, *SpeedButton2, *SpeedButton7, *SpeedButton8,
        *SpeedButton10, *SpeedButton9, *SpeedButton4, *SpeedButton3, *tracebutton, *Vierkantbutton, *Veegbutton,
        *editorbutton, *BitBtn5, *BitBtn8;
    QButtonGroup* ToolGroup;
    QSlider* TrackBar1;
    QCheckBox* CheckBox1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label7, *Label8;
    QLineEdit *Edit1, *Edit2;
    QSplitter* Splitter1;
    tcomplexbox *PaintBox1, *PaintBox2;
    Tformule* Formule1;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The definition dialog's Save: the model taken over from it is the window's document.
    bool SaveDocument() override;

private:
    std::unique_ptr<Tdefcomplexform> owndialog_;
    Tdefcomplexform& DefinitionDialog();
    bool prepared_ = false;
    tcomplexobject& Model();
    void Show();  // both bitmaps onto their boxes, the marks drawn over them
    void ShowMarks();
    void Edit1Change();
    void PaintBox1MouseDown(QMouseEvent* e);
    void PaintBox1MouseMove(QMouseEvent* e);
    void PaintBox1MouseUp(QMouseEvent* e);
    void PaintBox2MouseDown(QMouseEvent* e);
    void PaintBox2MouseMove(QMouseEvent* e);
    void PaintBox2MouseUp(QMouseEvent* e);
    void ClearFlags();
};

// The starter of module 2012.
void startcomplex();

}  // namespace graphing
