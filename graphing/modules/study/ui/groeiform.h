// Module 1003, "Exponential functions": y = b·g^x from a starting amount and a growth factor,
// with its formula, the percentage the factor means and a staircase of the unit steps.
#pragma once

#include <memory>

#include "common/frame/showeditform.h"
#include "graphing/modules/study/groei.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace graphing {

class Tformule;
class tfunctielijst;
class tnumberedit;
class tstudybox;

inline constexpr int GrowthModuleCode = 1003;
inline constexpr int GrowthHelpContext = 11;

class Tgroeiform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tgroeiform(QWidget* parent = nullptr);
    ~Tgroeiform() override;

    void prepareform();
    void maakformule();
    void zetshape();
    void tekenf();
    void getalEdit1Change();
    void getalEdit2Change();

    std::unique_ptr<tfunctielijst> document;
    canvas::tbitmap picture;

    tstudybox* PaintBox1;
    QToolButton *ClipboardButton, *PrinterButton, *OnlyPositiveButton, *GrowthFactorButton, *AxesButton, *HelpButton,
        *MainMenuButton, *editorbutton;
    QGroupBox *FormulaGroup, *NumbersGroup, *PercentGroup;
    QRadioButton *FormulaOn, *FormulaOff, *NumbersOn, *NumbersOff, *PercentOn, *PercentOff;
    Tformule* FormulaDisplay;
    tnumberedit *getalEdit1, *getalEdit2;
    QLabel *StartLabel, *FactorLabel, *Shape1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* e) override;

private:
    bool guard_ = false;
    void ShowParts();
    void AxesClick();
    bool Valid() const;
};

void startgroei();

}  // namespace graphing
