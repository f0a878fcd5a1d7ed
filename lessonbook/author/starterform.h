// Folioforge's lesson-book window: one open book, its item tree on the editing page, the file
// commands (New, Open, Save, Save As, Close) with the save question, the first start (the book
// of the command line or the first "start*.lpd" of the program's folder, else the cover), the
// caption and the book's titles over the tree.
//
// The other commands (test page, look of a book, restrictions, copying, paths, zip, updates) are
// in files of their own beside this one.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <optional>
#include <span>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QStringList>

#include "lessonbook/author/linktables.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/readingpage.h"

class QAction;
class QMenu;
class QLabel;
class QPoint;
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
struct tbookformat;
class ttestpage;
class TForm2;
class TForm5;
struct tjpegplaatje;
class TForm6;
class Tcommentsform;
class tstarterhost;
struct tcatalogues;

inline constexpr const char* FileChangedQuestion = "File changed. Save changes? ";
inline constexpr const char* OpenFilter = "Leerpadbestand(*.LPD)|*.LPD";
inline constexpr const char* SaveFilter = "Leerpadbestand(*.lpd)|*.lpd";

// Which program the window serves: the authoring tool, or the reader with its book format, its
// Dutch design and the reader mode its first start chooses (starterreader.cpp).
struct tstarterprogram {
    bool reader = false;
    std::span<const tmoduleentry> statisticsModules;  // empty: the authoring tool's lists
    std::span<const tmoduleentry> graphingModules;
};

class TstarterForm : public QDialog {
    Q_OBJECT

public:
    // programPath: the running program's file (UTF-8): its folder is where the first start looks
    // for "start*.lpd" (the reader: "begin*.lpd") and the locations file; arguments: the command
    // line without the program.
    TstarterForm(std::string programPath, QStringList arguments, QWidget* parent = nullptr);
    TstarterForm(std::string programPath, QStringList arguments, tstarterprogram program, QWidget* parent = nullptr);
    ~TstarterForm() override;

    bool Reader() const { return program_.reader; }
    // Always set in the authoring tool; the reader sets it only for its authoring word.
    bool authoringMode = true;
    // The reader in its reader mode: the reading page alone.
    bool ReaderMode() const { return program_.reader && !authoringMode; }
    const tbookformat& Format() const;

    tstartplanning& Book() { return *book_; }
    const tguide& Guide() const { return *guide_; }
    bool CoverShown() const;
    // Whether the window has the authoring layout (authoringMode).
    bool AuthoringMode() const;
    // The reader's catalogues of outside environments into the link editor's trees.
    void FillCatalogueTrees();
    const tcatalogues& Catalogues() const { return *catalogues_; }
    // "Aanpassen font en achtergrond": one font name and background colour for the comments,
    // assignment texts and linked books the dialog chooses.
    void Aanpassenfont1Click();
    // The program name of the caption: the program file's name up to its first point.
    std::string ProgramName() const;

    // The commands, as the menu and the buttons call them.
    void starteerstekeer();
    void Nieuw1Click();
    void Open1Click();
    // Reads the file (UTF-8 path) into a new book and shows it, its first item selected; a
    // refused file (or a path the book's names cannot hold) shows its message and leaves the open
    // book. True when the book was read.
    bool OpenBookFile(const std::string& path);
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
    // "Paths" > "Position Basic software": the program locations dialog, captioned with the
    // chosen command's text (none given: that menu item's).
    void Inifile1Click(const QString& command = {});
    void createassociaties();
    void RemoveAssociations();
    // The desktop shortcut to the open book (hidden in Folioforge).
    bool Snelkoppelingmaken1Click();
    // "Update adres" and the update command (hidden in Folioforge).
    void Updateadres1Click();
    void Updates1Click();
    // "Create zip file".
    void Zipbestandmaken1Click();
    // The reader's copy and paste of items in the editing tree's pop-up menu: "Paste" only with
    // something copied; a copy is the selected item with its subtree as the tree shows it, and
    // every paste makes new items of it.
    void PopupMenu1Popup();
    void Copy1Click();
    void Paste1Click();
    const tstarter* CopiedItem() const { return copiedItem_.get(); }
    // The file check the zip command runs first: false when it found problems (their result
    // window has been shown).
    bool ZipFileCheck();
    // Where the shortcut is put (the user's desktop unless set).
    std::optional<std::string> desktopFolder;
    // Where the program search after New and Open looks (the machine's usual places unless set).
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

    // ---- the test page, the file check, the overview, the book comment and the path tools
    // The tab set: 0 the editing page, 1 the test page.
    void TabSet1Change(int tab);
    // The reading tree rebuilt from the editing tree, with its expanded, top and selected nodes.
    void SyncTreeViews();
    // Shows the selected reading item; keeps the column widths of the reading item being left.
    void toonstarter2();
    void afsluitenstarter2();
    void FitPictureBelowTree();
    void TreeView2MouseMove(const QPoint& viewportPos);
    void Splitter6Moved();
    // A link clicked in the test page's comment view (opened once within a second).
    void Richedit5Jump(const QString& target);
    // Starts the selected reading item (double click, Enter).
    void TreeView2DblClick();
    // "Test files"; from the zip command nothing is shown when all is found.
    void Test1Click(bool fromZip = false);
    bool CheckFoundProblems() const { return checkFoundProblems_; }
    void OverzichtmakenClick();
    void Commentaar1Click();
    void Verandermappen1Click();
    void Padenaanpassen1Click();
    void Eindatum1Click();
    // The clock of the links' one-second rule (tests give their own).
    void SetJumpClock(tclock clock) { jumpGate_ = tjumpgate(std::move(clock)); }
    const QString& ReadingHintText() const { return readingHint_; }
    Tcommentsform& Commentsform();
    TForm6& Form6();
    TForm5& Form5();

    QAction* Relatievepaden1 = nullptr;
    QAction* Padenaanpassen1 = nullptr;
    QAction* Testbestanden1 = nullptr;
    QAction* Overzicht1 = nullptr;
    QAction* Geldigtot1 = nullptr;
    QAction* Commentaar1 = nullptr;
    QPushButton* BitBtn8 = nullptr;  // "Test files"
    ttestpage* TestPage = nullptr;

    // ---- the look of the book, its restrictions, read-only marking and copying from another book
    // "Title and layout": the dialog loaded from the book; OK gives it back and marks the book changed.
    void Plek1Click();
    TForm2& Form2();
    // "Make files read-only" (true) and "Make files not read-only" (false).
    void Readonly1Click(bool readOnly);
    // One message naming the files a bulk command could not change, each with its reason.
    void ShowUnchangedFiles(const std::vector<std::string>& errors);
    // "Copy from other folianto": the dialog, then CopyFromBookFile.
    void Kopieervanafandereleerpad1Click();
    // Takes the chosen groups of the named book (UTF-8 path) into the open one; a book that cannot
    // be read, is newer, forbids being used or has a path the book's names cannot hold gives
    // nothing.
    void CopyFromBookFile(const std::string& path, const std::array<bool, 9>& choice);
    // The popup commands' marks and permissions from the book (called as the window is prepared).
    void ShowLookCommands();
    QPushButton* BitBtn10 = nullptr;  // "Title\rLayout"
    QMenu* HeaderPopup = nullptr;     // the header, its pictures and lines
    QMenu* HeadingPopup = nullptr;    // the title and subtitle labels
    QMenu* StripPopup = nullptr;      // the background strips of the test page
    QAction* HeaderColour1 = nullptr;
    std::array<QAction*, 3> HeaderImage1{};
    QAction* ShowClock1 = nullptr;
    std::array<QAction*, 3> HandColour1{};
    std::array<QAction*, 3> LineText1{};
    std::array<QAction*, 3> LineFont1{};
    QAction* CentreLines1 = nullptr;
    QAction* HeadingColour1 = nullptr;
    std::array<QAction*, 2> HeadingText1{};
    std::array<QAction*, 2> HeadingFont1{};
    QAction* TreeFont1 = nullptr;
    QAction* TreeColour1 = nullptr;
    QAction* BackgroundBitmap1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // Escape closes nothing: the window is the program's own, closed by its menu or frame only.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The reader's side of creation, first start, caption, Open and closing (starterreader.cpp).
    void ApplyReaderDesign();
    void ReaderFirstStart();
    void ShowReaderMode(bool withBook);
    // Reader mode with a book in hand: the cover's extra commands go.
    void HideCoverCommands();
    void ShowReadingPage();
    std::string ReaderCaption() const;
    // The first "<prefix>*.lpd" of the program's folder (UTF-8 path); empty when none.
    std::string FirstBookBeside(const std::string& prefix) const;
    void PasteItemTree(tstarter& under, const tstarter& source);
    tstarterprogram program_;
    std::unique_ptr<tstarter> copiedItem_;

    void BuildMenus();
    void BuildPages();
    void FillTree(tstarter* select);
    tstarter* SelectedItem() const;
    void SetBook(std::unique_ptr<tstartplanning> book);
    bool planningbewaren();
    // The book of a UTF-8 path; null after the message of a refusal.
    std::unique_ptr<tstartplanning> ReadBookArgument(const std::string& path);
    // False, after UnfitBookPathMessage, for a path the book's names cannot hold.
    bool BookPathFits(const std::string& utf8Path) const;
    void BuildAuthoringPanels();
    void ApplyBookLook();
    void StoreHeaderLines();
    // The program search for the open book's items; for a new book, for both programs its
    // items start.
    void LocateProgramsOfBook(bool newBook = false);
    friend class tstarterhost;
    void BuildTestPage();
    void ConnectBookTools();
    // The book's texts, sizes and background on the test page.
    void PrepareTestPage();
    // Before the open book goes: the reading tree lets go of its items.
    void ReleaseReadingTree();
    // The open item's settings into its item and the titles from the tree, before a command
    // that works on the whole book.
    void StoreOpenItem();
    // Closing a nested book: its parent is the open book again.
    void ReturnToParentBook();
    void KeepReadingWidths(QTreeWidgetItem* node);
    // Saving: the test page's sizes into the book, when its rights allow it.
    void StoreTestPageSizes();
    bool syncingTrees_ = false;
    bool checkFoundProblems_ = false;
    QTreeWidgetItem* hintNode_ = nullptr;
    QString readingHint_;
    tjumpgate jumpGate_;
    TForm5* form5_ = nullptr;
    TForm6* form6_ = nullptr;
    Tcommentsform* commentsform_ = nullptr;
    void ConnectLaterCommands();
    void ConnectLookTools();
    void BuildLookPopups();
    // The picture editor on a copy of the slot; on OK the slot takes the editor's picture.
    bool EditSlotPicture(std::optional<std::vector<uint8_t>>& bitmap, std::optional<tjpegplaatje>& jpeg,
                         int width, int height);
    TForm2* form2_ = nullptr;

    std::string programPath_;
    std::string programFolder_;
    QStringList arguments_;
    std::unique_ptr<tstartplanning> book_;
    std::unique_ptr<tguide> guide_;
    std::unique_ptr<tcatalogues> catalogues_;  // the reader's; they live as long as the window
    bool firstStartDone_ = false;
    bool closing_ = false;
    tstarter* shownItem_ = nullptr;  // the item the link and comment editors show
};

}  // namespace lessonbook
