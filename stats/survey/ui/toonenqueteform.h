// Ttoonenqueteform: the filling-in window. Respondents fill in the current survey one after the
// other; each finished questionnaire becomes one case of the survey's data set. Around it the
// tools of those answers: saving the survey, viewing, exporting, merging and deleting the data.
//
// Modes: complete (module code 8006), web (8007: answers collected on the web, imported with
// Tenqwebfileform; the web version comes from the designer's side, through SurveyWebHooks) and
// try (the designer's "Try survey": no Save, no question on close, the data set dropped on close).
//
// The tree's nodes stand for the current survey's items, whose run-time marks (not shown,
// stored, complete) the window keeps; the page view shows the current item's page with the
// respondent's answers loaded from the current case.
#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "stats/data/dataset.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace richtext::ui {
class Viewer;
}
namespace widgets {
class tfiledialog;
class tfilenameedit;
}

namespace stats {

class tenquete;
class tquestion;

// The module codes of the window.
inline constexpr int CompleteSurveyModuleCode = 8006;
inline constexpr int WebSurveyModuleCode = 8007;

// The web mode's making of the web version, which the designer's side supplies; while it is not
// set its button stays disabled.
struct tsurveywebhooks {
    std::function<void(QWidget* parent)> createWebVersion;
};
tsurveywebhooks& SurveyWebHooks();

class Ttoonenqueteform : public common::TshoweditForm {
    Q_OBJECT
public:
    enum tmode { CompleteMode = 0, WebMode = 1, TryMode = 2 };

    explicit Ttoonenqueteform(QWidget* parent = nullptr);
    ~Ttoonenqueteform() override;

    int mode = CompleteMode;

    void start();
    void startvragen();
    void PREPAREFORM();

    // ---- commands
    void PersonButtonClick();  // "Complete by next person" (web mode: the import)
    void NextClick();
    void PreviousClick();
    void DoneClick();
    void CancelClick();
    void SaveClick();    // "Save", menu "Opslaan"
    bool SaveAsClick();  // menu "Opslaan als"; true when saved
    void OpenClick();    // "Select an existing survey", menu "Open"
    void ViewDataClick();
    void ExcelClick();
    void TabulonClick();
    void TxtClick();
    void MergeClick();
    void DeleteClick();

    // ---- state read by tests and callers
    bool RespondentUnderWay() const { return underWay_; }
    const tpersoon* CurrentCase() const { return case_.get(); }
    tquestion* CurrentItem() const;
    richtext::ui::Viewer* PageView() const { return PageView1; }
    // The tree icon of a node (0 complete, 1 incomplete, 2 required or shown but not stored,
    // 3 optional and not yet shown).
    static int NodeIcon(const tquestion& item);

    // ---- controls (objectName = the member's name)
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Opslaan1 = nullptr;
    QAction* Opslaanals1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Help1 = nullptr;
    QStackedWidget* Pages1 = nullptr;  // 0 the start page, 1 the fill-in page
    QWidget* CenterPanel = nullptr;
    QLabel* TitleLabel = nullptr;
    QLabel* FileNameLabel = nullptr;
    QLabel* CountLabel = nullptr;
    QPushButton* PersonButton = nullptr;
    QPushButton* SelectButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* WebButton = nullptr;
    QGroupBox* DataGroup = nullptr;
    QPushButton* ViewDataButton = nullptr;
    QPushButton* ExcelButton = nullptr;
    QPushButton* TabulonButton = nullptr;
    QPushButton* TxtButton = nullptr;
    QPushButton* MergeButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* EditorButton = nullptr;
    QWidget* TreeBox = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QGroupBox* PageFrame = nullptr;
    richtext::ui::Viewer* PageView1 = nullptr;
    QWidget* BottomBar = nullptr;
    QWidget* BottomRight = nullptr;
    QPushButton* PreviousButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* DoneButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void done(int r) override;

protected:
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::unique_ptr<tpersoon> case_;
    bool underWay_ = false;
    QTreeWidgetItem* current_ = nullptr;
    bool busy_ = false;
    qint64 lastLink_ = -1000000;

    void BuildControls();
    void FillTree();
    void AddNodes(tquestion& item, QTreeWidgetItem* parent);
    tquestion* ItemOf(QTreeWidgetItem* node) const;
    void UpdateIcons();
    void ShowPage();
    void StorePage();
    void GoTo(QTreeWidgetItem* node);
    void InstallKeyFilters();
    void EndRespondent();
    bool RunFileDialog(widgets::tfiledialog& dialog);
    void OpenLink(const QString& target);
    // Asks before unsaved answers go: true when the caller may go on.
    bool AskToSave();
    void Colour();
};

// Tenqkoppelform: the merge dialog, adding the cases of another survey file of the same design.
class Tenqkoppelform : public QDialog {
    Q_OBJECT
public:
    explicit Tenqkoppelform(QWidget* parent = nullptr);
    ~Tenqkoppelform() override;

    void FileChanged(const std::string& path);
    // Adds the other survey's cases to the current survey and closes.
    void OKClick();

    QLabel* Label1 = nullptr;
    widgets::tfilenameedit* FileEdit = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

private:
    std::unique_ptr<tenquete> other_;
};

}  // namespace stats
