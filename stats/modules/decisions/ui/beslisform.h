// The window "Decision trees" (module 6012): the tree built with the mouse and a pop-up menu,
// names, probabilities, costs and payoffs typed in place, the EMVs computed, the backward
// induction followed step by step, ".dt" files, the font and the picture to the word processor
// or the output window. The tree and the node clipboard belong to the module (DecisionModule) and
// outlive the window; a ".dt" named on the command line (DecisionTreeName) is read when the window
// is made, and takes the place of the tree only when it was read whole.
#pragma once

#include <memory>

#include "common/frame/showeditform.h"
#include "stats/modules/decisions/decisiontree.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TPictureLineEdit;
class TScrolledPicture;
}  // namespace widgets

namespace stats {

inline constexpr int DecisionTreeModuleCode = 6012;
inline constexpr int DecisionTreeHelpContext = 106;

// The ".dt" at a path or an http(s) address, reported and null when it cannot be read whole;
// compute as for tbeslisboom::ReadFromStream.
std::unique_ptr<tbeslisboom> OpenDecisionTreeFile(const std::string& name, bool compute = true);

// What an edition's window does differently.
struct tbeslisrules {
    // A tree read from a ".dt" is computed by the reader (false: at its next drawing).
    bool computeonread = true;
    // "Only payoff" computes the values again at once (false: at the next computation).
    bool onlypayoffcomputes = true;
    // "Format tree" and a "Hand-out" button without an effect stand in the top panel.
    bool handout = false;
    // The node of the current step silvers its other branches already.
    bool silvercurrent = false;
};

class TbeslisForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TbeslisForm(QWidget* parent = nullptr, tbeslisrules rules = {});
    ~TbeslisForm() override;

    void prepareform();
    void createtree(bool example);
    void tekenen();
    void centreren();
    void schermbepalen();
    void updateboom();
    void edit2afsluiten();
    void afsluiten();
    // A tick of Timer1: the current step's marker drawn or taken away.
    void Timer1Timer();

    tbeslisboom& Tree() const { return *DecisionModule().tree; }
    // The node the pop-up menu was opened on.
    tbeslistak* MenuNode() const { return menunode_; }

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton* SpeedButton4;  // "Compose new tree"
    QToolButton* SpeedButton5;  // "Open tree"
    QToolButton* SpeedButton1;  // "Save tree"
    QToolButton* SpeedButton2;  // "Font"
    QToolButton* wordbutton;
    QToolButton* BitBtn1;  // "Output"
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;  // "Help"
    QToolButton* OKBtn;       // "Close"
    widgets::TScrolledPicture* ScrollBox1;
    widgets::TPictureLineEdit* Edit2;
    QGroupBox* LMDCheckGroup1;  // "Show"
    QCheckBox* ShowNames;
    QCheckBox* ShowCosts;
    QCheckBox* ShowProbabilities;
    QCheckBox* ShowEmv;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBox1;  // "Only payoff"
    QGroupBox* GroupBox1;  // "Calculations"
    QPushButton* BitBtn2;  // start
    QPushButton* BitBtn4;  // "<<"
    QPushButton* BitBtn5;  // "<"
    QPushButton* BitBtn6;  // ">"
    QPushButton* BitBtn13;  // ">>"
    QPushButton* BitBtn14;  // stop
    QPushButton* Button1;   // "Format tree"
    QPushButton* BitBtn3 = nullptr;  // "Hand-out", with the rules' handout only
    QMenu* PopupMenu1;
    QAction* AddAfter;
    QAction* AddBefore;
    QAction* DeleteBranches;
    QAction* ToEvent;
    QAction* ToDecision;
    QAction* CopyNode;
    QAction* PasteNode;
    QAction* CutNode;
    QTimer* Timer1;
    common::thintset* hints = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    // Closing while the induction is stepped stops the blinking of its current step.
    void FormClose() override;
    bool SaveDocument() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void tekenen1();
    void DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety);
    void TakeTree();
    void PaintBoxMouseDown(int x, int y, Qt::MouseButton button);
    void PaintBoxMouseMove(int x, int y);
    void PaintBoxMouseUp(int x, int y);
    void RubberLine(int x, int y);
    void EditCommitted(const QString& text);
    void ShowChanged();
    void PopupCommand(int command);
    void StartStepping();
    void Step(int button);
    void OpenTree();
    void SaveTree();
    void ChooseFont();
    void ShowInfo();
    void SetAllShown();

    tbeslisrules rules_;
    tbeslistak* edited_ = nullptr;
    tbeslishit editkind_ = tbeslishit::node;
    tbeslistak* menunode_ = nullptr;
    tbeslistak* dragged_ = nullptr;
    QPoint dragstart_, anchor_, rubberend_;
    bool rubberdrawn_ = false;
    bool updating_ = false;
};

void startenbeslis();

}  // namespace stats
