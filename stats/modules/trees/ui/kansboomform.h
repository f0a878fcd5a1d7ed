// The window "Regular tree" (module 6001): the steps and branches, the names and probabilities of
// the first step and the total typed straight into the picture, how probabilities, counts and the
// result table show, ".TRE" files, the hand-out (Tprintkansform) and the picture to the output.
// Module 6001 opens it through the launcher; a ".tre" named on the command line (RegularTreeName)
// is read when the window is made, once.
#pragma once

#include <memory>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/trees/regulartree.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace common {
class thintset;
class trednotice;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TPictureLineEdit;
class TScrolledPicture;
}  // namespace widgets

namespace stats {

inline constexpr int RegularTreeModuleCode = 6001;
inline constexpr int RegularTreeHelpContext = 1025;

// The ".TRE" at a path or an http(s) address, reported and null when it cannot be read.
std::unique_ptr<tboom> OpenRegularTreeFile(const std::string& name, canvas::tcanvas* c);

class Tkansboomform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tkansboomform(QWidget* parent = nullptr);
    ~Tkansboomform() override;

    void prepareform();
    // The controls and the caption after the tree.
    void updateboom();
    // The picture afresh (or the refusal on the red notice).
    void tekenboom();

    tboom& Tree() const { return *tree_; }
    // The picture of the visible part as last drawn.
    const canvas::tbitmap& Picture() const;
    tboom::ttarget EditTarget() const { return target_; }
    int EditBranch() const { return targetbranch_; }
    // 0 "None", 1 "Fractions", 2 "Percentage".
    int ProbabilityKind() const;

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton* SpeedButton4;  // "New tree"
    QToolButton* SpeedButton5;  // "Open file with tree"
    QToolButton* SpeedButton1;  // "Save file with tree"
    QToolButton* SpeedButton2;  // "Font"
    QToolButton* inforbutton;   // "Info"
    QToolButton* BitBtn2;       // "Output"
    QToolButton* editorbutton;
    QToolButton* infobutton;    // "Help"
    QToolButton* OKBtn;         // "Close"
    QSpinBox* SpinEdit1;        // "Steps"
    QSpinBox* SpinEdit2;        // "Branches"
    QGroupBox* LMDRadioGroup1;  // "Probabilities"
    QRadioButton* RadioNone;
    QRadioButton* RadioFractions;
    QRadioButton* RadioPercentage;
    QGroupBox* GroupView;
    QCheckBox* CheckBox2;  // "Numbers"
    QCheckBox* CheckBox1;  // "Table"
    QPushButton* BitBtn3;  // "Hand-out"
    widgets::TScrolledPicture* ScrollBox1;
    widgets::TPictureLineEdit* Edit3;
    common::trednotice* faltbutton;
    common::thintset* hints = nullptr;

protected:
    bool SaveDocument() override;

private:
    void DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety);
    void PaintBoxMouseDown(int x, int y);
    void PaintBoxMouseMove(int x, int y);
    void EditCommitted(const QString& text);
    void edit3afsluiten();
    void RadioChanged();
    void NewTree();
    // The open or save dialog on the tree's file name; false when cancelled.
    bool ChooseTreeFile(bool open, std::string& name);
    void OpenTree();
    void SaveTree();
    void ChooseFont();
    void ShowInfo();
    void HandOut();
    void TakeTree(std::unique_ptr<tboom> t);

    std::unique_ptr<tboom> tree_;
    tboom::ttarget target_ = tboom::ttarget::none;
    int targetbranch_ = -1;
    bool updating_ = false;
};

void startenkansboom();

}  // namespace stats
