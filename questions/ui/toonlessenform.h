// The player of the question program: shows the program's current question set page by page,
// lets the pupil answer, checks the pages (the page shown, or every page shown at once when the
// set says so), keeps the score and follows link buttons to other sets, returning to the set it
// came from when closed. Opened modally (maximised) from the editor's try-out on the program's
// current set, which it may replace ("Openen") and which it stacks while a linked set is open.
//
// Scoring: a checked page is locked and never scored again. On a checked page in page mode
// "Opnieuw" leaves the page and the totals as they are; in whole-set mode a press scores only
// the shown pages not checked before, and once every checkable page was shown and checked the set
// is checked: "Opnieuw" then starts play again.
//
// Enter in an answer and Escape never end the play (a pupil ends an answer with Enter); "Stop",
// "Afsluiten" and the close box do, and so does Enter on "Stop" reached with Tab: a button with
// the focus is pressed by Enter as by Space.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "questions/ui/lessontree.h"

class QAction;
class QGroupBox;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace richtext::ui {
class TextView;
class WordLabel;
}  // namespace richtext::ui

namespace common {
class tpagecontrols;
}

namespace questions {

class Ttoonlessenform : public QDialog {
    Q_OBJECT
public:
    // Plays `current` (the program's current set; not null) from the page at `startpage` in tree
    // order. The holder gets its set back, whatever links were followed, when the window goes.
    Ttoonlessenform(std::unique_ptr<tles>& current, int startpage = 0, QWidget* parent = nullptr);
    ~Ttoonlessenform() override;

    // The handlers, by the names of the window design.
    void startvragen();
    void toonvraag();
    void verlaatvraag();
    void LMDShapeButton2Click();  // check / again
    void LMDShapeButton1Click();  // next
    void LMDShapeButton6Click();  // previous
    void LMDShapeButton7Click();  // "Stop"
    void PaintBox1MouseDown(int y);
    void startandereclick(const std::string& link);
    // Returns from a linked set: true when there was one (the window then stays open).
    bool FormCloseQuery();
    void Openen1Click();
    // Asked before "Openen" offers a file, which replaces the program's set: false keeps play as
    // it is (the editor's try-out asks here about its unsaved pages).
    std::function<bool()> MayReplaceSet;
    // Reads the file into a new set and plays it; a refused file leaves play as it is.
    bool OpenSet(const std::string& name);

    tles& Set() const { return *current_; }
    tquestion* CurrentPage() const { return page_; }
    QTreeWidget* Tree() const { return TreeView1_; }
    richtext::ui::TextView* Viewer() const { return opdracht_; }
    // Pages in tree order.
    int PageCount() const;
    int PageIndex() const;
    void SelectPage(int index);

    // Dropping a word label on another exchanges their captions (what a drop in the page does).
    void ondragdrop(richtext::ui::WordLabel* target, richtext::ui::WordLabel* source);

    void done(int result) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    class tdots;

    std::unique_ptr<tles>& current_;
    bool started_ = false;
    bool filling_ = false;  // the tree is being rebuilt: its events do nothing
    tquestion* page_ = nullptr;
    tpagestore pages_;       // the tree's own copies of the set's pages
    std::unique_ptr<common::tpagecontrols> controls_;
    std::string linkfile_;
    qint64 lastjump_ = -10000;  // the time of the last hyperlink followed (ms)

    QAction* Openen1_;
    QAction* Afsluiten1_;
    QWidget* PanelLeft_;
    QGroupBox* GroupBox1_;  // "Inhoud"
    QTreeWidget* TreeView1_;
    tdots* PaintBox1_;
    QSplitter* Splitter1_;
    QGroupBox* GroupBox2_;  // the page, captioned with its title
    richtext::ui::TextView* opdracht_;
    QWidget* Panel2_;       // the button bar
    QToolButton* LMDShapeButton6_;
    QToolButton* LMDShapeButton1_;
    QPushButton* LMDShapeButton7_;
    QPushButton* LMDShapeButton2_;
    QPushButton* LMDShapeButton3_;  // "%d goed"
    QPushButton* LMDShapeButton4_;  // "%d fout"

    void ShowContentsColumn();
    void ApplyPanelColour();
    void ShowScores();
    void SetCheckButton();
    void UpdateIcons();
    void WriteBack();
    void ReadLinked();
    void TreeView1Change(QTreeWidgetItem* item);
    void ZetActieve();
    void ControlCreated(int position, QWidget* w);
    void LinkActivated(const QString& target);
};

}  // namespace questions
