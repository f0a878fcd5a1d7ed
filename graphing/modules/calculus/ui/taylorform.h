// Ttaylorform: the window of module 2004, Taylor polynomials. It shows the graph of the calculus
// formula f, a start point x0 and, a degree a step under the run bar, the Taylor polynomials of
// f about x0 drawn over the graph (the newest in bright green), with a table of the derivatives
// f^(k)(x0). The formula and the axes are the calculus document's (calculusdocument.h); the
// series comes from taylor.h, the pictures from taylordraw.h.
#pragma once

#include <QImage>

#include "graphing/modules/calculus/taylordraw.h"
#include "graphing/modules/diffeq/ui/steppingform.h"

class QGroupBox;
class QLabel;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class tnumberedit;

inline constexpr int TaylorModuleCode = 2004;
inline constexpr int TaylorHelpContext = 800;

class Ttaylorform : public Tsteppingform {
    Q_OBJECT
public:
    explicit Ttaylorform(QWidget* parent = nullptr);
    ~Ttaylorform() override;

    void prepform();
    // The picture, the start point in the middle of the range, Step, and the series.
    void prepareform();
    // Full redraw: the background anew, then the polynomials.
    void tekenf();
    // The polynomials of degree 0 to shownDegree over the background, and the table's rows.
    void tekenafgeleiden();
    // The start point in the middle of the horizontal range, the speed at Step.
    void zetstartpunt();
    // The series about the start point; Start only with at least 3 coefficients.
    void setbuttons();

    bool startoplossen() override;
    void volgendestap() override;
    void sluitenoplossen() override;
    void OpenClick() override {}  // the window has no file menu
    void geefcaption() override;
    QImage Screen() const override;
    void rebuildscherm() override { tekenf(); }

    void VeegbuttonClick();
    void numberedit1Change();
    void formulebuttonClick();
    void SpeedButton5Click();

    bool bezig() const;
    bool Startable() const { return taylorSeries.size() >= 3; }
    // The text of the derivative of order k in a cell of that width: the default digits, or,
    // when that text is wider than the cell less 14 pixels (10 at the right, 4 at the left),
    // exponent notation with as many significant digits as fit.
    std::string DerivativeText(int k, int cellwidth, const QFontMetrics& metrics) const;

    // ---- state
    extended startPoint = 0;
    canvas::tbitmap backgroundBitmap;
    taylorpolynoom taylorSeries;
    ttaylorview view;
    canvas::TColor graphColour = TaylorGraphBlue;
    int shownDegree = -1;
    int redraws = 0;  // full redraws made, for what a change of the start text costs

    // ---- controls
    QToolButton *BitBtn7, *BitBtn6, *formulebutton, *SpeedButton5, *Veegbutton, *BitBtn9, *okbutton;
    tdvbox* PaintBox1;
    QGroupBox *GroupBox1, *GroupBox2;
    Tformule* formule2;
    QLabel* Label1;
    tnumberedit* numberedit1;
    widgets::TDrawGrid* DrawGrid1;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetEditing(bool on);
    void LayOutStartLine();
    void DrawCell(QPainter& p, int col, int row, const QRect& r);
    void ShowFormula();
    canvas::tbitmap screen_;
};

}  // namespace graphing
