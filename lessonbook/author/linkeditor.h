// The item link editor of the lesson-book window: what the selected item links to (the kind),
// the program module, the documents, assignment texts and question sets that go with it, and where
// the started program puts its assignment window. Every control writes straight into the item; the
// panel keeps no copy of its own. Double-clicking a file name opens it (or starts the program that
// goes with it), the "..." buttons of the statistics page start a program with the item's files,
// and "VMGRF" saves the graphing item's arguments as an argument file.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QWidget>

#include "lessonbook/author/linktables.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace widgets {
class tfilenameedit;
}

namespace lessonbook {

class tcataloguetree;
class tstarter;
class tstartplanning;
struct tcatalogues;
struct tguide;

// What the panel needs of its window.
struct tlinkhost {
    std::function<tstartplanning&()> book;
    std::function<tstarter*()> selected;  // the item of the editing tree's selected node, or null
    std::function<const tguide&()> guide;
    std::function<void()> storeOpenItem;  // the window stores the open item's settings
    std::function<void()> showSelected;   // the window shows the selected item again
    // The reader's variant: its kind list, the survey choice of statistics items and the pages
    // of the outside environments with their catalogue trees.
    bool reader = false;
};

class tlinkeditor : public QWidget {
    Q_OBJECT
public:
    tlinkeditor(tlinkhost host, QWidget* parent = nullptr);

    // Fills every control from the item (null: leaves them) without marking anything changed.
    void toonstarter(tstarter* item);
    // The kind the kind list shows (its last entry, "End", is 100).
    int32_t ListedKind() const;
    // The program's own module lists in place of the authoring tool's (the reader's Dutch ones).
    void SetModuleLists(std::span<const tmoduleentry> statistics, std::span<const tmoduleentry> graphing);
    // Set while the controls are filled: the change handlers then do nothing.
    bool updatingControls = false;

    // The commands, as their controls call them.
    void ComboBox4Change();
    void bestandvragenDblClick(widgets::tfilenameedit* edit, int tag);
    void SpeedstatnaamfileClick();
    void SpeedstatnaaminiClick();
    void Speedstatnaamontop1Click(int which);  // 1 the first assignment text, 2 the second
    void SpeedstatnaamlessenClick();
    void Button6Click();

    // ---- the reader's outside environments
    // Fills the three catalogue trees (once, as the window is made).
    void FillCatalogueTrees(const tcatalogues& catalogues);
    // Select the item's row in its tree and show its path above it; a negative row, or one the
    // tree has no node for, selects nothing and leaves the label empty.
    void treeview3zetnode(int32_t row);
    void treeview4zetnode(int32_t row);
    void treeview5zetnode(int32_t row);
    // Store the chosen row in the selected item.
    void TreeView3Change();
    void TreeView4Change();
    void TreeView5Change();
    void RadioGroup1Click(int index);
    void SurveyCheckBoxClick(bool ticked);

    // ---- controls (object names as in the window design)
    QGroupBox* GroupBox1 = nullptr;  // "Type of link"
    QComboBox* ComboBox4 = nullptr;  // the kind list
    QGroupBox* GroupBox2 = nullptr;  // "Position ontop text in %"
    QSpinBox* LMDSpinEdit1 = nullptr;  // left
    QSpinBox* LMDSpinEdit2 = nullptr;  // width
    QSpinBox* LMDSpinEdit3 = nullptr;  // top
    QSpinBox* LMDSpinEdit4 = nullptr;  // height
    QCheckBox* LMDCheckBox1 = nullptr;  // "Show"
    QStackedWidget* Notebook1 = nullptr;  // one page per kind
    QComboBox* ComboBox2 = nullptr;  // statistics modules
    QComboBox* ComboBox1 = nullptr;  // graphing modules
    widgets::tfilenameedit* bestandtabulon = nullptr;
    widgets::tfilenameedit* initabulon = nullptr;
    widgets::tfilenameedit* TABULONRTFbestand = nullptr;
    widgets::tfilenameedit* tabulonrtf2bestand = nullptr;
    widgets::tfilenameedit* Tabulonlesbestand = nullptr;
    widgets::tfilenameedit* CUbestand = nullptr;
    widgets::tfilenameedit* CUinifile = nullptr;
    widgets::tfilenameedit* CURTFbestand = nullptr;
    widgets::tfilenameedit* curtf2bestand = nullptr;
    widgets::tfilenameedit* culesbestand = nullptr;
    widgets::tfilenameedit* LMDFileOpenEdit2 = nullptr;  // associated file
    widgets::tfilenameedit* LMDFileOpenEdit3 = nullptr;  // media file
    widgets::tfilenameedit* LMDFileOpenEdit4 = nullptr;  // extra program
    widgets::tfilenameedit* LMDFileOpenEdit1 = nullptr;  // the extra program's file
    widgets::tfilenameedit* bestandstarter = nullptr;    // linked book
    widgets::tfilenameedit* bestandideamesh = nullptr;
    widgets::tfilenameedit* IdeameshRVFbestand = nullptr;
    widgets::tfilenameedit* bestandvragen = nullptr;
    QLineEdit* vragenRVFbestand = nullptr;  // hidden: the lesson's assignment is not edited here
    widgets::tfilenameedit* bestandkaart = nullptr;
    widgets::tfilenameedit* kaartRVFbestand = nullptr;
    QSpinBox* SpinEdit1 = nullptr;   // map number
    QComboBox* ComboBox3 = nullptr;  // map level
    QComboBox* ComboBox5 = nullptr;  // start-up view of the map
    QToolButton* Speedstatnaamfile = nullptr;
    QToolButton* Speedstatnaamini = nullptr;
    QToolButton* Speedstatnaamontop1 = nullptr;
    QToolButton* Speedstatnaamontop2 = nullptr;
    QToolButton* Speedstatnaamlessen = nullptr;
    QPushButton* Button6 = nullptr;  // "VMGRF"
    // The reader's (null in the authoring program).
    QCheckBox* SurveyCheckBox = nullptr;  // "Zelvo-Survey" on the statistics page
    tcataloguetree* TreeView3 = nullptr;  // algebra trainer, on the "algebrakit" page
    tcataloguetree* TreeView4 = nullptr;  // Math4All
    tcataloguetree* TreeView5 = nullptr;  // Mathunited
    QLabel* Label9 = nullptr;             // the chosen row's path above each tree
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;     // "Trainer", "Tester", "CAS"
    QRadioButton* RadioButtons[3] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    widgets::tfilenameedit* FileEdit(QWidget* page, const char* name, const char* filter, const char* ext,
                                     std::string tstarter::*field, int tag);
    // The change rule of every control: quiet while filling, else mark the book changed and store.
    void Store(const std::function<void(tstarter&)>& store);
    void StartResolved(const std::string& program, const std::string& document);
    void BuildReaderPages();
    void ZetNode(tcataloguetree* tree, QLabel* label, int32_t row);
    void TreeChange(tcataloguetree* tree, QLabel* label, int32_t tstarter::*field);
    const tcatalogues* catalogues_ = nullptr;
    int32_t shownKind_ = 0;  // the kind of the item shown, kept while no entry shows it

    tlinkhost host_;
    struct tfileedit {
        widgets::tfilenameedit* edit;
        std::string tstarter::*field;
        int tag;  // what a double click opens; -1 none
    };
    std::vector<tfileedit> fileEdits_;
};

}  // namespace lessonbook
