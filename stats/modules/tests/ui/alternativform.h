// The alternative-hypothesis window (module 3008): two simple binomial hypotheses p0 and p1 for n
// trials, drawn side by side as pairs of bars with a draggable decision line at k, the two
// decision regions, the error probabilities in colour and the decision table of reality against
// decision. The model is stats/modules/tests/power.h, the picture and table powerdraw.h; range,
// scale, bar layout and k labels are those of the power window.
#pragma once

#include <memory>

#include "common/frame/redrawguard.h"
#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/tests/power.h"
#include "stats/modules/tests/powerdraw.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QToolButton;
class QMouseEvent;

namespace common {
class thintset;
class tnumberedit;
class trednotice;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

class ttestpaintbox;

inline constexpr int AlternativeModuleCode = 3008;
inline constexpr int AlternativeHelpContext = 1650;

class Talternativform : public common::TshoweditForm {
    Q_OBJECT

public:
    // An edition with other colours or words passes its own model and drawing.
    explicit Talternativform(QWidget* parent = nullptr, std::unique_ptr<talternative> model = nullptr,
                             std::unique_ptr<talternativedrawing> drawing = nullptr);
    ~Talternativform() override;

    void prepareform();
    void tekentweebin();

    const talternative& Model() const { return *model_; }
    const tbarpicture& Picture() const { return picture_; }
    talternativeview View() const;
    int HelpContext() const { return AlternativeHelpContext; }

    common::ttitlepanel* titelpanel;
    QLabel* titellabel;
    QWidget* ToolBar1;
    QToolButton *BitBtn4, *inforbutton, *editorbutton, *HelpBtn, *BitBtn1;
    common::tnumberedit* tnumberedit1;
    common::tnumberedit* tnumberedit2;
    QSpinBox* SpinEdit2;
    QSpinBox* SpinEdit1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    widgets::TDrawGrid* DrawGrid1;
    ttestpaintbox* PaintBox1;
    common::trednotice* faltbutton;
    common::thintset* hints;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SpinEdit1Change();
    void SpinEdit2Change();
    void CheckBox1Click();
    void PaintBox1MouseDown(QMouseEvent* e);
    void PaintBox1MouseMove(QMouseEvent* e);
    void PaintBox1MouseUp(QMouseEvent* e);
    void BitBtn4Click();
    void inforbuttonClick();
    bool ReadHypothesis(common::tnumberedit* edit, extended& p) const;

    std::unique_ptr<talternative> model_;
    std::unique_ptr<talternativedrawing> drawing_;
    canvas::tbitmap bitmap_;
    tbarpicture picture_;
    common::tredrawguard guard_;
    bool dragging_ = false;
    bool built_ = false;
    bool shown_ = false;
};

void startenalternatief();

}  // namespace stats
