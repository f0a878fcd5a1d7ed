// Tlijstformulesform, "List of formulas": edits and runs a script of formula lines against the
// data set (stats/formula/formulascript.h): lines are typed or built with the variable buttons, the
// function menus, "New variable" (a CREATEVAR line) and "Delete records" (a DELETE line from the
// formula filter's condition); they are saved to and read from text files, printed, checked
// (also on activation) and applied. "Apply formulas" is enabled exactly after a successful check
// with no change since. The data table makes one per use:
//
//     Tlijstformulesform d(table);
//     d.SetDataSet(ds);
//     d.changedata = ...;          // how the table keeps its view while variables and cases change
//     d.SetLines(FormulaListLines);
//     d.prepareform();
//     if (d.exec() == QDialog::Accepted) FormulaListLines = d.Lines();
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "stats/formula/formulascript.h"
#include "stats/shell/filters/formulapalette.h"
#include "stats/shell/filters/toonallform.h"
#include "stats/shell/formulas/formuleform.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace stats {

class Tlijstformulesform : public QDialog {
    Q_OBJECT

public:
    explicit Tlijstformulesform(QWidget* parent = nullptr);
    ~Tlijstformulesform() override;

    void SetDataSet(tsetup* dataset) { dataset_ = dataset; }
    // Runs a whole apply for the opener (variables replaced, cases removed).
    tvariablechange changedata;

    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    // Fills the variable buttons.
    void prepareform();
    // Puts the text at the memo's caret.
    void zendtext(const std::string& text);
    // "Check formulas": true when the pass found no fault.
    bool Check();
    const formula::tformulascript& Script() const { return script_; }
    TtoonallForm* Overview() const { return overview_; }

    QMenuBar* MainMenu1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* Close1 = nullptr;
    QToolButton* NewButton = nullptr;
    QToolButton* OpenButton = nullptr;
    QToolButton* SaveButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* HelpButton = nullptr;
    QToolButton* CloseButton = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* ApplyButton = nullptr;   // "Apply formulas"
    QPushButton* CancelBtn = nullptr;
    QPushButton* CheckButton = nullptr;   // "Check formulas"
    QPushButton* NewVariableButton = nullptr;
    QPushButton* SpecialButton = nullptr;
    QPushButton* OverviewButton = nullptr;
    QPushButton* DeleteButton = nullptr;  // "Delete records"
    std::vector<QPushButton*> VariableButtons;
    QScrollBar* ScrollBar1 = nullptr;
    QMenu* FunctionMenu = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void NewList();
    void OpenList();
    bool SaveList(bool ask);
    void PrintList(bool choose);
    void NewVariable();
    void DeleteRecords();
    void Apply();

    tsetup* dataset_ = nullptr;
    formula::tformulascript script_;
    std::unique_ptr<tvariablebuttons> buttons_;
    QPointer<TtoonallForm> overview_;
};

}  // namespace stats
