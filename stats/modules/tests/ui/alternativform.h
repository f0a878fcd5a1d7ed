// The alternative-hypothesis window (module 3008): two simple binomial hypotheses p0 and p1 for n
// trials, drawn side by side as pairs of bars with a draggable decision line at k, the two
// decision regions, the error probabilities in colour and the decision table of reality against
// decision. The model is stats/modules/tests/power.h, the picture and table powerdraw.h; range,
// scale, bar layout and k labels are those of the power window.
#pragma once

#include <memory>

#include "common/frame/redrawguard.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/tests/power.h"
#include "stats/modules/tests/powerdraw.h"
#include "stats/modules/tests/ui/binomialpairform.h"

class QCheckBox;
class QSpinBox;
class QMouseEvent;

namespace common {
class tnumberedit;
class trednotice;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace common {
class tpicturebox;
}

namespace stats {

// A picture of the window (the kit's picture box).
using ttestpaintbox = common::tpicturebox;

inline constexpr int AlternativeModuleCode = 3008;
inline constexpr int AlternativeHelpContext = 1650;

class Talternativform : public tbinomialpairform {
    Q_OBJECT

public:
    // An edition with other colours or words passes its own model and drawing.
    explicit Talternativform(QWidget* parent = nullptr, std::unique_ptr<talternative> model = nullptr,
                             std::unique_ptr<talternativedrawing> drawing = nullptr);
    ~Talternativform() override;

    void tekentweebin() override;

    const talternative& Model() const { return *model_; }
    const tbarpicture& Picture() const { return picture_; }
    talternativeview View() const;

    common::tnumberedit* tnumberedit1;
    common::tnumberedit* tnumberedit2;
    QSpinBox* SpinEdit2;
    QSpinBox* SpinEdit1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    widgets::TDrawGrid* DrawGrid1;
    ttestpaintbox* PaintBox1;
    common::trednotice* faltbutton;

protected:
    void inforbuttonClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SpinEdit1Change();
    void SpinEdit2Change();
    void CheckBox1Click();
    void PaintBox1MouseDown(QMouseEvent* e);
    void PaintBox1MouseMove(QMouseEvent* e);
    void PaintBox1MouseUp(QMouseEvent* e);
    bool ReadHypothesis(common::tnumberedit* edit, extended& p) const;

    std::unique_ptr<talternative> model_;
    std::unique_ptr<talternativedrawing> drawing_;
    canvas::tbitmap bitmap_;
    tbarpicture picture_;
    common::tredrawguard guard_;
    bool dragging_ = false;
};

void startenalternatief();

}  // namespace stats
