// The residual plot of a multiple regression: the residuals of the fitted cases against the
// dependent or one of the independents, chosen in ComboBox2, with the line at residual 0.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"

class QComboBox;
class QPushButton;

namespace stats {

class tmultregression;
class tpersoon;
class tvariabele;

class Tplotmultregrform : public QDialog {
    Q_OBJECT

public:
    explicit Tplotmultregrform(QWidget* parent = nullptr);
    ~Tplotmultregrform() override;

    // The fitted cases and the variables of a computed regression; the vertical range from its
    // residuals, ComboBox2 with the dependent and then the independents, the first chosen.
    void Prepare(const tmultregression& regression);
    // Draws the plot into the bitmap at the paint box's size.
    void tekenresidu();
    const canvas::tbitmap& ChartBitmap() const { return bitmap_; }

    extended smallest = 0, largest = 0;  // of the residuals
    extended verticalmin = -1, verticalmax = 1;
    extended horizontalmin = 0, horizontalmax = 1;
    std::string verticaltitle;
    t_assen axes;

    QWidget* PaintBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Output"
    QPushButton* OKBtn = nullptr;    // "Close"

private:
    const tvariabele* Selected() const;

    std::vector<const tpersoon*> cases_;
    std::vector<const tvariabele*> variables_;
    canvas::tbitmap bitmap_;
    friend class tresidualpaintbox;
};

}  // namespace stats
