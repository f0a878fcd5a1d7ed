// The window "Free tree" (module 6005): a probability tree of any shape built in the picture.
// Names and probabilities are typed where they stand, nodes are dragged with their subtrees,
// branches are inserted, deleted, copied, cut and pasted from the pop-up menu of a node's mark;
// "Format tree" tidies it, counts and a result table can be shown, ".tree" files opened and
// saved, a hand-out printed (Tprintkansform) and the picture sent to the output. The tree edited
// is the run's free tree (FreeTreeModule), which outlives the window; a ".tree" named on the
// command line (FreeTreeName) is read when the window is made and no tree exists yet.
#pragma once

#include <QPoint>
#include <memory>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/trees/freetree.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace common {
class thintset;
class toverlaypaintbox;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TPictureLineEdit;
class TScrolledPicture;
}  // namespace widgets

namespace stats {

inline constexpr int FreeTreeModuleCode = 6005;

// The ".tree" at a path or an http(s) address, reported and null when it cannot be read.
std::unique_ptr<tfreeboom> OpenFreeTreeFile(const std::string& name);

class TfreediagramForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TfreediagramForm(QWidget* parent = nullptr);
    ~TfreediagramForm() override;

    void prepareform();
    // A new example tree ("New free tree").
    void createtree();
    // The controls and the caption after the tree.
    void updateboom();
    void schermbepalen();
    void centreren();
    // The redraw: a layout first when the tree needs one.
    void tekenen();

    tfreeboom& Tree() const { return *FreeTreeModule().tree; }
    // The visible part as last drawn.
    const canvas::tbitmap& Picture() const;
    // The node whose mark opened the pop-up menu last.
    tfreetak* MenuNode() const { return menunode_; }
    bool Dragging() const { return dragnode_ != nullptr; }

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton* SpeedButton2;  // "Compose new tree"
    QToolButton* SpeedButton4;  // "New free tree"
    QToolButton* SpeedButton5;  // "Open tree"
    QToolButton* SpeedButton1;  // "Save tree"
    QToolButton* SpeedButton3;  // font
    QToolButton* BitBtn1;       // "Output"
    QToolButton* inforbutton;   // "Info"
    QToolButton* editorbutton;
    QToolButton* infobutton;    // "Help"
    QToolButton* OKBtn;         // "Close"
    QGroupBox* LMDRadioGroup1;  // "Probabilities"
    QRadioButton* RadioNone;
    QRadioButton* RadioFractions;
    QRadioButton* RadioPercentage;
    QPushButton* Button1;  // "Format tree"
    QGroupBox* GroupView;
    QCheckBox* CheckBox2;  // "Numbers"
    QCheckBox* CheckBox1;  // "Table"
    QGroupBox* GroupHardCopy;
    QPushButton* BitBtn3;  // "Hand-out"
    widgets::TScrolledPicture* ScrollBox1;
    widgets::TPictureLineEdit* Edit1;  // the root's count
    widgets::TPictureLineEdit* Edit2;  // a name or a probability
    common::toverlaypaintbox* DragBox;  // over the view while a node is dragged: the rubber line
    QMenu* PopupMenu1;
    QAction* InsertBranchItem;  // "Insert new branch"
    QAction* BranchBeforeItem;  // "Branch before"
    QAction* DeleteBranchItem;  // " Delete branch"
    QAction* CopyItem;
    QAction* PasteItem;
    QAction* CutItem;
    common::thintset* hints;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool SaveDocument() override;

private:
    enum class tedit { none, name, probability };

    void DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety);
    void PaintBoxMouseDown(int x, int y, Qt::MouseButton button);
    void PaintBoxMouseMove(int x, int y);
    void PaintBoxMouseUp(int x, int y);
    void RubberLine(QPoint to);
    QPoint ViewPoint(int x, int y) const;
    void HideEdits();
    void CommitEdits();
    void edit1afsluiten(const QString& text);
    void edit2afsluiten(const QString& text);
    void RadioChanged();
    void PopupCommand(int command);
    // The window's links into a tree read or kept.
    void TakeTree();
    bool ChooseTreeFile(bool open, std::string& name);
    void OpenTree();
    void SaveTree();
    void ChooseFont();
    void Compose();
    void ShowInfo();
    void HandOut();
    // "Too many branches" after a refused change.
    void Refused();

    tfreetak* menunode_ = nullptr;
    tfreetak* editnode_ = nullptr;
    tedit editing_ = tedit::none;
    tfreetak* dragnode_ = nullptr;
    QPoint dragstart_, anchor_, rubberend_;
    bool rubberdrawn_ = false;
    bool panning_ = false;
    QPoint panstart_, panscroll_;
    bool settled_ = true;
    bool updating_ = false;
};

void startenfreediagram();

}  // namespace stats
