// The window "Game theory" (module 6013): the trees of the module's set on tabs, the player list
// that players are dragged from, editing on the tree (labels, probabilities, payoffs typed in
// place, nodes dragged into information sets or among their siblings, the node menu and its
// clipboard), the normal form in its own window, the pure Nash equilibria and the step-wise
// backward induction shown on the tree, ".games" and ".efg" files and the tree's picture. The set,
// the current tree and the clipboard belong to the module (GamesModule) and outlive the window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/games/gametree.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TPictureLineEdit;
class TScrolledPicture;
class TUpDown;
}  // namespace widgets

namespace stats {

class TNormalForm;

inline constexpr int GameTreeModuleCode = 6013;
inline constexpr int GameTreeHelpContext = 1548;

// The ".games" set at a path or an http(s) address; reported and null when it cannot be read whole.
std::unique_ptr<tgamesarray> OpenGamesFile(const std::string& name);
// The ".efg" tree at a path, named after the file; reported and null when it cannot be read.
std::unique_ptr<tgamesboom> OpenEfgFile(const std::string& name);
// The picture of a tree: its drawn extent plus the width of "WW" on every side.
void DrawGameTreePicture(tgamesboom& t, canvas::tbitmap& picture, bool chosenatstep = false);

// What an edition's window does differently on the tree.
struct tgamesrules {
    // "Add branch after node" makes a leaf under a player's node a node of the next player.
    bool nextplayer = true;
    // "Add branch before node" below the root puts the new node between the node and its branches,
    // with the node's player (false: between the node and its parent, player 1 for a node without one).
    bool insertbelow = false;
    // The in-place editor applies its text however it closes, changed or not.
    bool applyunchanged = false;
    // The dialogs propose the set's remembered file name, which opening and saving keep (false:
    // open proposes the file last chosen in this window, save the game's own name).
    bool rememberfilename = true;
    // The chosen branches of a step's nodes take their players' colours at that step already.
    bool chosenatstep = false;
};

class TgamesForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TgamesForm(QWidget* parent = nullptr, tgamesrules rules = {});
    ~TgamesForm() override;

    void prepareform();
    void tekenen();
    void schermbepalen();
    void activerenboom();
    void allesafsluiten();
    void normalnietgeldig();
    void tekennash();
    void spelenafsluiten();
    void edit1afsluiten();
    void edit2afsluiten();
    void updownclick(tgamestak* node);
    // What the normal-form window tells: it closed, or the bold marks changed.
    void normalafsluiten();
    void opnieuwtekenen();

    tgamesboom& Tree() const { return *GamesModule().current; }
    TNormalForm* NormalForm() const { return normal_; }
    // The up-down control placed for a subgame root, or null.
    widgets::TUpDown* Chooser(const tgamestak* node) const;

    // The user's actions, also reached by the controls.
    void NewPlayer();
    void NewFreeTree();
    void TabChosen(int index);
    void EditTabName();
    void DeleteGame();
    void ShowNormalForm();
    void StartNash();
    void StartInduction();
    void EndInduction();
    void InductionStep(QPushButton* button);
    void OpenFile(const std::string& path);
    bool SaveFile(const std::string& path);
    void PictureOut(bool toword);
    // Pointer on the tree, in paint-box coordinates.
    void TreeMouseDown(int x, int y, Qt::MouseButton button);
    void TreeMouseMove(int x, int y);
    void TreeMouseUp(int x, int y);
    // Pointer on the player list, in its coordinates; a drag ends over the tree's paint box.
    void PlayerMouseDown(int x, int y);
    void PlayerDrop(int treex, int treey);
    void MenuCommand(int command);
    void PaintPlayerList(QPainter& p);
    const canvas::tbitmap& Picture() const { return picture_; }
    const tgamesrules& Rules() const { return rules_; }
    int StepMaximum() const { return stepmax_; }

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton* SpeedButton4;  // "New free tree"
    QToolButton* SpeedButton2;  // "Compose new tree": a new player
    QToolButton* SpeedButton5;  // "Open tree"
    QToolButton* SpeedButton1;  // "Save tree"
    QToolButton* SpeedButton3;  // "Font"
    QToolButton* SpeedButton6;  // "Clear vet"
    QToolButton* wordbutton;
    QToolButton* BitBtn1;  // "Output"
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QTabBar* TabControl1;
    QWidget* PaintBox2;  // the player list
    widgets::TScrolledPicture* ScrollBox1;
    widgets::TPictureLineEdit* Edit2;
    QLineEdit* Edit1;
    QPushButton* Button2;  // "Normalform"
    QGroupBox* GroupBox3;  // "Nash Equilibrium"
    QPushButton* BitBtn7;
    QPushButton* BitBtn10;
    QPushButton* BitBtn9;  // "<"
    QPushButton* BitBtn8;  // ">"
    QCheckBox* CheckBox1;  // "SPNE"
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* LMDGroupBox1;  // "Backwards Induction"
    QPushButton* BitBtn2;
    QPushButton* BitBtn5;
    QPushButton* BitBtn12;  // "<<"
    QPushButton* BitBtn4;   // "<"
    QPushButton* BitBtn3;   // ">"
    QPushButton* BitBtn11;  // ">>"
    QMenu* PopupMenu1;
    QAction* AddAfter;
    QAction* AddBefore;
    QAction* DeleteBranches;
    QAction* CopyNode;
    QAction* PasteNode;
    QAction* CutNode;
    QMenu* PopupMenu2;
    QAction* EditName;
    QAction* DeleteGameItem;
    common::thintset* hints = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void FormClose() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool SaveDocument() override;

private:
    void BuildTabs();
    void DrawVisible(canvas::tbitmap& visible, int ox, int oy);
    void PlaceChoosers();
    void RubberLine();
    void EditCommitted(const QString& text, bool byenter, bool changed);
    void OpenPayoffEditor();
    void ShowInfo();
    bool ChooseFile(bool save, std::string& name);
    void OpenDialog();
    void SaveDialog();
    void ChooseFont();
    void NodeDropped(int x, int y);

    tgamesrules rules_;
    std::string lastchosen_;  // the file last chosen in the open dialog, without a remembered name
    TNormalForm* normal_ = nullptr;
    canvas::tbitmap picture_;
    std::vector<widgets::TUpDown*> choosers_;
    tgamestak* dragged_ = nullptr;
    QPoint rubberstart_, rubberend_;
    bool rubberdrawn_ = false;
    bool playerdrag_ = false;
    QPoint playerpress_;
    tgamestak* menunode_ = nullptr;
    tgamestak* edited_ = nullptr;
    int editkind_ = -1;
    bool walking_ = false;
    int stepmax_ = 0;  // the induction's first step  // Enter walks the payoffs of the edited node
    bool changing_ = false;
};

void startengames();

}  // namespace stats
