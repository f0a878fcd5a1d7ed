// Tenqmaakform: the survey designer. The item tree of the current survey on the left, the page of
// the selected item in the rich-text editor on the right, the row of question buttons that put
// controls and answer tables on the page, and the commands to make, open, save, try out and
// release surveys and to copy items from another survey.
//
// The tree's nodes hold the designer's own copies of the items (each without its children, kept
// in a store beside the tree); TakeTree builds the survey's tree again from the nodes before
// every whole-survey operation. A survey carrying a data set is locked: its design can be viewed
// but not changed until it is released.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPoint;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace richtext::ui {
class Editor;
}

namespace stats {

class tenquete;
class tquestion;
class tsurveypane;
class Ttoonenqueteform;

inline constexpr int DesignSurveyModuleCode = 8002;

// ---------------------------------------------------------------- the designer's trees
using tsurveystore = std::vector<std::unique_ptr<tquestion>>;

// The item a node holds, or null.
tquestion* NodeItem(const QTreeWidgetItem* node);
// Frees the items of the tree's nodes and empties the tree.
void ClearChildren(QTreeWidget* tree, tsurveystore& store);
// Adds nodes for the children of `parent` below `under` (null: the top level), recursively; each
// node holds a copy of its item without children. Returns the last node added at this level.
QTreeWidgetItem* AddToTree(const tquestion& parent, QTreeWidget* tree, QTreeWidgetItem* under, tsurveystore& store);
// Empties the tree and shows the survey's items in it, expanded.
void ShowTree(const tenquete& survey, QTreeWidget* tree, tsurveystore& store);
// Copies the node's item and its sub-items (copies without input numbers) as the last child of
// `under` (null: the top level) in `tree`; returns the last copied node that has no children.
QTreeWidgetItem* AddFromNode(const QTreeWidgetItem* node, QTreeWidget* tree, QTreeWidgetItem* under,
                             tsurveystore& store);
// The survey's tree built again from the nodes: each node's item, titled with the node's text.
void TakeTree(tenquete& survey, QTreeWidget* tree);

// ---------------------------------------------------------------- the window
class Tenqmaakform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tenqmaakform(QWidget* parent = nullptr);
    ~Tenqmaakform() override;

    void start();
    void prepareform();

    // ---- pages
    void StorePage();
    void ShowPage();
    void zetbuttons();
    void zetcurrentfont();

    // ---- tree commands
    void SpeedButton2Click(bool subitem);  // "New item", "New sub item"
    void UpClick();
    void DownClick();
    void LeftClick();
    void RightClick();
    void DeleteClick();

    // ---- files. The Click handlers ask; OpenFile and SaveToFile do the work.
    void NewSurveyClick();     // start panel "New survey"
    void SelectSurveyClick();  // start panel "Select an existing survey"
    void New1Click();
    void Open1Click();
    bool OpenFile(const std::string& path);  // false: the survey in hand stays
    bool Save1Click();
    bool SaveAs1Click();
    bool SaveToFile(const std::string& path);
    // True when the survey may go: unchanged, saved (Yes) or dropped (No).
    bool AskToSave();

    // ---- question buttons
    void Button2Click(int page);      // fill-in, open question, list, single check box
    void InsertControlFrom(class Tbewerkcontrolform& dialog, int page);
    void BitBtn1Click(bool checkboxes);  // multiple choice, check-box table
    void InsertChoiceTable(bool checkboxes, int count, bool below, const std::string& tag);
    void BitBtn11Click();             // ranked choices
    void InsertRankedTable(int items, int choices, int firstWidth, int otherWidth, bool required);
    void Bewerken1Click();
    void EditControlFrom(class Tbewerkcontrolform& dialog);
    void BitBtn8Click();  // "Try survey"
    // "Create webversion" (webversion.cpp): saves the survey when its data set is new, asks for
    // the folder and writes the site's zip there.
    void maakwebenquete();
    void BitBtn2Click();  // "Release survey"
    void Break1Click();
    void ColoursClick();  // "Kleuren"
    void TreeFontClick(); // "Font"
    void InfoClick();

    // ---- copy view
    void Merge1Click();
    bool OpenOther(const std::string& path);
    void DropOnCurrent(QTreeWidgetItem* target);
    void CloseCopyView();

    // How "Try survey" shows the filling-in window (modally by default); tests look instead.
    std::function<void(Ttoonenqueteform&)> ShowTry;
    bool busy() const { return busy_; }
    int ActiveTree() const { return activeTree_; }
    QTreeWidgetItem* CurrentNode() const { return current_; }
    QTreeWidget* WorkTree() const;
    richtext::ui::Editor* Editor() const;
    const tenquete* OtherSurvey() const { return other_.get(); }

    // ---- controls (objectName = the member's name)
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Merge1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Kleuren1 = nullptr;
    QAction* Font1 = nullptr;
    QAction* Break1 = nullptr;
    QStackedWidget* Pages1 = nullptr;  // 0 the start panel, 1 the work area
    QWidget* StartPanel = nullptr;
    QPushButton* NewSurveyButton = nullptr;
    QPushButton* SelectSurveyButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* TreePanel = nullptr;
    QToolBar* TreeBar = nullptr;
    QAction* NewItemButton = nullptr;
    QAction* NewSubItemButton = nullptr;
    QAction* LeftButton = nullptr;
    QAction* UpButton = nullptr;
    QAction* DownButton = nullptr;
    QAction* RightButton = nullptr;
    QAction* DeleteButton = nullptr;
    QStackedWidget* Notebook1 = nullptr;  // 0 the main tree, 1 the copy view
    QTreeWidget* TreeView1 = nullptr;     // the main tree
    QTreeWidget* TreeView2 = nullptr;     // the copy view: the current survey
    QTreeWidget* TreeView3 = nullptr;     // the copy view: the other survey
    QPushButton* CloseCopyButton = nullptr;
    QWidget* WorkArea = nullptr;
    tsurveypane* Pane = nullptr;
    QWidget* ButtonRow = nullptr;
    QPushButton* FillInButton = nullptr;
    QPushButton* OpenQuestionButton = nullptr;
    QPushButton* ListButton = nullptr;
    QPushButton* CheckBoxButton = nullptr;
    QPushButton* MultipleChoiceButton = nullptr;
    QPushButton* CheckTableButton = nullptr;
    QPushButton* RankedButton = nullptr;
    QPushButton* TryButton = nullptr;
    QPushButton* ReleaseButton = nullptr;
    QCheckBox* DateBox = nullptr;
    QToolButton* EditorButton = nullptr;
    QAction* InfoButton = nullptr;
    QAction* HelpButton = nullptr;
    QAction* QuitButton = nullptr;
    QMenu* PopupMenu1 = nullptr;  // the context menu of every control on a page
    QAction* Bewerken1 = nullptr;
    QAction* Verwijderen1 = nullptr;
    QAction* Kopieren1 = nullptr;
    QAction* Knippen1 = nullptr;

    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QTreeWidgetItem* current_ = nullptr;
    int activeTree_ = 1;
    bool busy_ = true;
    std::unique_ptr<tenquete> other_;
    tsurveystore store1_, store2_, store3_;
    QString fontEntry_, sizeEntry_;
    bool closing_ = false;

    void BuildControls();
    tsurveystore& StoreOf(QTreeWidget* tree);
    void FillMain();
    void SelectFirst(QTreeWidget* tree);
    void SetWorking(bool on);
    void SetCaption();
    // Moves the node under `parent` (null: the top level) in front of `before` (null: at the end).
    void MoveNode(QTreeWidgetItem* node, QTreeWidgetItem* parent, QTreeWidgetItem* before);
    void ConnectControl(int position, QWidget* widget);
    int PositionOf(QObject* o) const;
    void ApplyTreeWidth();
    void ReplaceSurvey(std::unique_ptr<tenquete> survey);
};

}  // namespace stats
