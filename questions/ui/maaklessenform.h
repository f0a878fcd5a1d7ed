// The question program's main window, the set editor: the pages of the program's current set as a
// tree (each node owns its own copy of a page, which is what the editor changes), the selected
// page in the rich-text editor with ruler and tool bars, the page's title, the button row of the
// answer dialogs and the try-outs, and the file commands of the set. A page is stored from the
// editor into its node before every change of page, save, try-out and close.
//
// The set is "changed" after a stored page change, a tree command, a new title, an option or the
// tree font; new, open, close and the try-out player's Openen then ask whether to save it first. A file that cannot be read
// leaves the set in hand; a save that fails shows the error and leaves the old file whole.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/richview/richviewbase.h"
#include "questions/ui/lessontree.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace questions {

class Tbewerkcontrolform;
class Ttoonlessenform;

// The controls the button row inserts.
enum class tcontrolkind { Label, Edit, Combo, Link, Sound };

// The multiple-choice dialog's settings, remembered for the rest of the run.
struct tmcsettings {
    int items = 4;
    bool checkboxes = false;  // "Vinkvraag" (else "Multiple Choice vraag")
    bool sidebyside = false;  // " Alternatieven naast elkaar" (else below each other)
};
tmcsettings& RememberedMcSettings();

class Tmaaklessenform : public common::trichviewbase {
    Q_OBJECT
public:
    // Edits `current` (the program's set; not null), which the window's commands replace.
    explicit Tmaaklessenform(std::unique_ptr<tles>& current, QWidget* parent = nullptr);
    ~Tmaaklessenform() override;

    tles& Set() const { return *current_; }
    QTreeWidget* Tree() const { return TreeView1; }
    tquestion* EditedPage() const;
    bool Changed() const { return changed_; }

    // Storing and showing the edited page.
    void bewaarvraag();
    void TreeView1Change();
    // Tree commands on the selected node.
    void maakvraag(bool subitem);
    void SpeedButton3Click();  // "Omhoog"
    void SpeedButton4Click();  // "Omlaag"
    void SpeedButton7Click();  // "Naar links"
    void SpeedButton6Click();  // one level down, under the previous sibling
    void SpeedButton5Click();  // "Verwijder actieve"
    void Edit1Click();         // rename in place
    // Files. The Click handlers ask (file dialog, save question); the others do the work.
    void New1Click();
    void Load1Click();
    bool OpenFile(const std::string& name);
    bool Save1Click();
    bool SaveAs1Click();
    bool SaveToFile(const std::string& name);
    void Anderbestandtoevoegen1Click();
    bool AddPagesOf(const std::string& name);
    void mitExitClick();
    // True when the set may be dropped: unchanged, saved (Ja) or dropped (Nee); false on Annuleer
    // or a failed save.
    bool SaveIfNeeded();
    // Try-out of the set (false) or of the edited page (true).
    void Button1Click(bool page);
    // Options and the tree font.
    void ooninhoudsopgave1Click();
    void otalecontrole1Click();
    void Font2Click();
    void SetTreeFont(const QFont& f);
    // Inserting a control at the caret through the properties dialog, and editing the selected
    // one ("Bewerken"). The From functions take a filled dialog (false: nothing done, a message
    // shown where a file could not be read).
    void Button2Click(tcontrolkind kind);
    void PrepareInsert(Tbewerkcontrolform& dialog, tcontrolkind kind) const;
    bool InsertControlFrom(Tbewerkcontrolform& dialog, tcontrolkind kind);
    void Bewerken1Click();
    bool EditControlFrom(Tbewerkcontrolform& dialog, int position);
    // The control menu's other commands on the editor's selection, each one undo step.
    void Verwijderen1Click();
    void Kopieren1Click();
    void Knippen1Click();
    // Selects the control at `position` and opens the control menu at `global`.
    void ControlPopup(int position, const QPoint& global);
    // Distractors of the selected page; the multiple-choice table.
    void BitBtn5Click();
    void SetDistractors(const QString& lines);
    void BitBtn1Click();
    void InsertMcTable(const tmcsettings& s);
    // "&Break": a horizontal line of width 1 in the default colour.
    void Break1Click();

    // How the try-out shows its player (modally by default); tests look at it instead.
    std::function<void(Ttoonlessenform&)> ShowPlayer;

    QTreeWidget* TreeView1;
    QLineEdit* Titel;
    QWidget* PagePanel;  // the button row, the ruler and the page editor
    QSplitter* Splitter1;
    QStatusBar* StatusBar1;
    QPushButton* Sleepvraag;
    QPushButton* Invulvraag;
    QPushButton* Keuzelijst;
    QPushButton* AndereLes;  // "Andere les" over "aanbieden"
    QPushButton* Geluid;
    QMenu* PopupMenu1;  // the pop-up menu of an answer control or button in the page
    QAction* Bewerken1;
    QAction* Verwijderen1;
    QAction* Kopieren1;
    QAction* Knippen1;
    QPushButton* BitBtn5;  // "Afleiders" over "Sleepvraag"
    QPushButton* BitBtn1;  // "MultipleChoice" over "Vinkvragen"
    QPushButton* Button1;  // "Probeer" over "Les"
    QPushButton* Button3;  // "Probeer" over "Pagina"
    QAction* Nieuw1;
    QAction* Open1;
    QAction* Opslaan1;
    QAction* OpslaanAls1;
    QAction* Anderbestandtoevoegen1;
    QAction* Afsluiten1;
    QAction* Font2;
    QAction* Kleuren1;  // nothing to do yet: disabled
    QAction* ooninhoudsopgave1;
    QAction* otalecontrole1;
    QAction* Break1;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    // Escape closes nothing: the editor is the program's main window ("&Afsluiten" or the frame).
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<tles>& current_;
    tpagestore pages_;
    QTreeWidgetItem* edited_ = nullptr;
    bool loading_ = false;
    bool changed_ = false;
    bool unreadable_ = false;  // the edited page could not be read: it is not stored over
    bool closing_ = false;
    bool showing_ = false;  // a page is being put into the editor

    void FormCreate();
    // A control of the shown page: a click or press selects it, its pop-up menu is the control
    // menu (choice lists are selected by their click only).
    void ConnectControl(int position, QWidget* widget);
    int PositionOf(QObject* o) const;
    void SetCaptions();
    void UpdateCaption();
    void FillFromSet();
    void SelectNode(QTreeWidgetItem* item);
    // Moves the node under `parent` (null: the top level) before `before` (null: at the end).
    void MoveNode(QTreeWidgetItem* node, QTreeWidgetItem* parent, QTreeWidgetItem* before);
    // The set these pages belong to: the program's set, or, while the player has a linked set
    // open, the set at the bottom of its stack.
    tles& OwnSet() const;
    void TakeTreeIntoSet(bool treewidth);
    void SetDistractorHint();
    void OptionMarks();
    void TakeDefault(const Tbewerkcontrolform& dialog);
    int TreeWidth() const;
};

}  // namespace questions
