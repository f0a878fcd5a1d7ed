// The power of the binomial test (module 3007): the pupil sets p0, the significance level, n and
// the side of the test; the window shows the distributions under p0 and an alternative p1 as
// pairs of bars coloured by the critical region, and below them the power curve with a line at p1
// that can be dragged. The model is stats/modules/tests/power.h, the pictures powerdraw.h.
#pragma once

#include <QImage>
#include <memory>

#include "common/frame/redrawguard.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/tests/power.h"
#include "stats/modules/tests/powerdraw.h"
#include "stats/modules/tests/ui/binomialpairform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QMouseEvent;

namespace common {
class tpicturebox;
class trednotice;
}  // namespace common

namespace stats {

// A picture of the window (the kit's picture box).
using ttestpaintbox = common::tpicturebox;

inline constexpr int PowerModuleCode = 3007;
inline constexpr int PowerHelpContext = 1250;

class Tbetaform : public tbinomialpairform {
    Q_OBJECT

public:
    // An edition with other colours or words passes its own model and drawing.
    explicit Tbetaform(QWidget* parent = nullptr, std::unique_ptr<tpowertest> model = nullptr,
                       std::unique_ptr<tpowerdrawing> drawing = nullptr);
    ~Tbetaform() override;

    void maakallegrenzen();
    // Draws both pictures and sets the power label.
    void tekentweebin() override;

    const tpowertest& Model() const { return *model_; }
    const tpowerpictures& Pictures() const { return pictures_; }

    QLineEdit* Edit1;
    QComboBox* ComboBox2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QSpinBox* LMDSpinEdit1;
    QLabel* Label5;
    QLineEdit* Edit2;
    QLabel* Label10;
    ttestpaintbox* PaintBox1;
    ttestpaintbox* PaintBox2;
    common::trednotice* faltbutton;  // why nothing is drawn: a refused p0 or p1

    // A typed p0 or p1 that the window does not use (no number, or not between 0 and 1).
    bool Refused() const { return refused_[0] || refused_[1]; }

protected:
    void inforbuttonClick() override;

private:
    void Edit1Change();
    void ComboBox2Change();
    void LMDSpinEdit1Change();
    void RadioButton1Click();
    void Edit2Change();
    void PaintBox2MouseDown(QMouseEvent* e);
    void PaintBox2MouseMove(QMouseEvent* e);
    void PaintBox2MouseUp(QMouseEvent* e);
    void DragTo(int x, bool ranged);
    // The region, the pictures and the power from the model, or, while a probability is refused,
    // the notice with its reason and nothing else.
    void ShowResults();
    void ClearPictures();

    std::unique_ptr<tpowertest> model_;
    tpowertest& test_;
    std::unique_ptr<tpowerdrawing> drawing_;
    canvas::tbitmap upper_, lower_;
    tpowerpictures pictures_;
    common::tredrawguard guard_;
    bool dragging_ = false;
    bool refused_[2] = {false, false};  // p0, p1
};

void startenbeta();

}  // namespace stats
