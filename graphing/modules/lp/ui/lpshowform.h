// The graphical solution of a model of two variables: the plane of the variables with the
// conditions' lines, the feasible region, the optimum's isoline and, on request, four more, with
// the optimum in words above it.
#pragma once

#include <memory>

#include <QDialog>
#include <QImage>

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/lp/lpreport.h"

class QLabel;
class QToolButton;

namespace graphing::lp {

class Tlpshowform : public QDialog {
    Q_OBJECT
public:
    Tlpshowform(QWidget* parent, tlpgraphic graphic);
    ~Tlpshowform() override;

    // Rebuilds the picture at the paint box's size.
    void Redraw();
    const QImage& Picture() const { return picture_; }
    const tlpgraphic& Graphic() const { return graphic_; }
    const tpixelmapping& Mapping() const { return mapping_; }

    void BitBtn1Click();   // Clipboard
    void BitBtn12Click();  // Printer
    void BitBtn5Click();   // Help

    QToolButton* BitBtn1;
    QToolButton* BitBtn12;
    QToolButton* SpeedButton1;  // Isolines
    QToolButton* BitBtn5;
    QToolButton* SpeedButton11;
    QLabel* Label1;
    QWidget* PaintBox1;

private:
    friend class tlppaintbox;
    tlpgraphic graphic_;
    std::unique_ptr<t_assen> axes_;
    tpixelmapping mapping_;
    QImage picture_;
};

}  // namespace graphing::lp
