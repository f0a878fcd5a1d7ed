// Folioforge's lesson-book window: one open book, its item tree on the editing page, the file
// commands (New, Open, Save, Save As, Close) with the save question, the first start (the book
// of the command line or the first "start*.lpd" of the program's folder, else the cover), the
// caption and the book's titles over the tree.
//
// Menu items that belong to later windows (the test page, the locations dialog, the look of a
// book, the path tools, zip, overview, updates, the comment editors) stand with their captions
// and stay disabled until those windows exist.
#pragma once

#include <memory>
#include <string>

#include <optional>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QStringList>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;

namespace lessonbook {

class tcommenteditor;
class theaderpanel;
class tlinkeditor;
class tstarter;
class tstartplanning;
struct tguide;

inline constexpr const char* FileChangedQuestion = "File changed. Save changes? ";
inline constexpr const char* OpenFilter = "Leerpadbestand(*.LPD)|*.LPD";
inline constexpr const char* SaveFilter = "Leerpadbestand(*.lpd)|*.lpd";

class TstarterForm : public QDialog {
    Q_OBJECT

public:
    // programPath: the running program's file (UTF-8): its folder is where the first start looks
    // for "start*.lpd" and the locations file; arguments: the command line without the program.
    TstarterForm(std::string programPath, QStringList arguments, QWidget* parent = nullptr);
    ~TstarterForm() override;

    tstartplanning& Book() { return *book_; }
    const tguide& Guide() const { return *guide_; }
    bool CoverShown() const;
    // The program name of the caption: the program file's name up to its first point.
    std::string ProgramName() const;

    // The commands, as the menu and the buttons call them.
    void starteerstekeer();
    void Nieuw1Click();
    void Open1Click();
    // Reads the file (model text) into a new book and shows it, its first item selected; a
    // refused file shows its message and leaves the open book. True when the book was read.
    bool OpenBookFile(const std::string& name);
    // True when the book was written.
    bool Bewaar1Click();
    bool Bewaarals1Click();
    void maakopdracht(bool subItem);
    void BitBtn7Click();
    void MoveSelected(int direction);  // 0 up, 1 down, 2 left, 3 right
    void Origineleposities1Click();
    void Menutonen1Click();
    // The close question; true when the window may close.
    bool FormCloseQuery();
    void prepform();
    void prepareform();

    // The selected item in the link editor and the comment editor.
    void toonstarter();
    // Stores the open item (its comment, the kind, the font choice) when the editing page shows
    // one; before anything that leaves or replaces it.
    void afsluitenstarter();
    void RestoreFontChoice();
    // The first activation's rule for a narrow screen.
    void HideToolButtonsForScreen(int screenWidth);
    // "Paths" > "Position Basic software": the program locations dialog.
    void Inifile1Click();
    void createassociaties();
    void RemoveAssociations();
    // The desktop shortcut to the open book (hidden in Folioforge).
    bool Snelkoppelingmaken1Click();
    // "Update adres" and the update command (hidden in Folioforge).
    void Updateadres1Click();
    void Updates1Click();
    // "Create zip file".
    void Zipbestandmaken1Click();
    // The file check the zip command runs first: the lines of problems found (none: go on).
    std::vector<std::string> ZipFileCheck();
    // Where the shortcut is put (the user's desktop unless set).
    std::optional<std::string> desktopFolder;
    // Where the program search after Open looks (the machine's usual places unless set).
    std::optional<std::vector<std::string>> programSearchRoots;
    // The window's background: window width by page height (the book's background picture, or
    // pure blue).
    QImage backgroundBitmap;
    int rememberedFontIndex = -1;
    int rememberedFontSizeIndex = -1;

    // ---- controls (object names as in the window design)
    QMenuBar* MainMenu1 = nullptr;
    QAction* Nieuw1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Bewaar1 = nullptr;
    QAction* Bewaarals1 = nullptr;
    QAction* Hoofdmenu1 = nullptr;
    QAction* Plek1 = nullptr;
    QAction* Origineleposities1 = nullptr;
    QAction* Tekstopdracht1 = nullptr;
    QAction* Menutonen1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* Info1 = nullptr;
    QStackedWidget* PageControl1 = nullptr;  // page 0 the main pages, page 1 the cover
    QLabel* Image1 = nullptr;                // the cover picture
    QStackedWidget* PageControl2 = nullptr;  // page 0 the editing page, page 1 the test page
    QTabBar* TabSet1 = nullptr;
    QLabel* Label1 = nullptr;  // the book's title over the tree
    QLabel* Label2 = nullptr;  // its subtitle
    QTreeWidget* TreeView1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "New\ritem"
    QPushButton* BitBtn4 = nullptr;  // "New\rsub item"
    QPushButton* BitBtn7 = nullptr;  // "Delete \ritem"
    QToolButton* SpeedButton2 = nullptr;  // up
    QToolButton* SpeedButton3 = nullptr;  // down
    QToolButton* SpeedButton1 = nullptr;  // left
    QToolButton* SpeedButton4 = nullptr;  // right
    QPushButton* Button4 = nullptr;  // "Collapse"
    QPushButton* Button5 = nullptr;  // "Expand"
    theaderpanel* Panel7 = nullptr;   // the header over both pages
    tlinkeditor* LinkEditor = nullptr;
    tcommenteditor* CommentEditor = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildPages();
    void FillTree(tstarter* select);
    tstarter* SelectedItem() const;
    void SetBook(std::unique_ptr<tstartplanning> book);
    bool planningbewaren();
    std::unique_ptr<tstartplanning> ReadBookArgument(const std::string& argument);
    void BuildAuthoringPanels();
    void ApplyBookLook();
    void StoreHeaderLines();
    void LocateProgramsOfBook();
    void ConnectLaterCommands();

    std::string programPath_;
    std::string programFolder_;
    QStringList arguments_;
    std::unique_ptr<tstartplanning> book_;
    std::unique_ptr<tguide> guide_;
    bool firstStartDone_ = false;
    bool closing_ = false;
    tstarter* shownItem_ = nullptr;  // the item the link and comment editors show
};

}  // namespace lessonbook
