// The dialogs of the graphing window's table and graph commands: the tables window that fits a
// formula to a table or converts it (with its two naming dialogs), the sum and difference dialog
// and the value dialog. Each is modal and works on the document it is given.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphing/graph/graphdocument.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QTableWidget;
class QToolButton;

namespace graphing {

class Tformule;

// Shows a new graph read-only and asks for its name; OK refuses a name a formula or table of
// the document already has.
class Tnamingdialog : public QDialog {
    Q_OBJECT
public:
    Tnamingdialog(const tfunctielijst& document, const tfunctie& graph, const std::string& caption,
                  const std::string& graphlabel, const std::string& namelabel, QWidget* parent);
    std::string Name() const;
    void accept() override;

    Tformule* Formule1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

private:
    const tfunctielijst& document_;
};

class Tnieuwefunctieform : public Tnamingdialog {
    Q_OBJECT
public:
    Tnieuwefunctieform(const tfunctielijst& document, const tfunctie& formula, QWidget* parent);
};

class Tnieuwetabelform : public Tnamingdialog {
    Q_OBJECT
public:
    Tnieuwetabelform(const tfunctielijst& document, const tfunctie& table, QWidget* parent);
};

// The tables of the document, one per row; either the fitting or the converting group.
class Ttabellenform : public QDialog {
    Q_OBJECT
public:
    Ttabellenform(tfunctielijst& document, bool convert, QWidget* parent);
    // The table of the current row; none when the document has no table.
    tfunctie* CurrentTable() const;
    // Fits kind 1 .. 4 to the current table; true when the formula was added.
    bool Fit(int kind);
    // Converts the current table by kind 1 .. 5; true when the table was added.
    bool Convert(int kind);

    QTableWidget* DrawGrid1 = nullptr;
    QGroupBox *FitGroup = nullptr, *ConvertGroup = nullptr;
    QToolButton *FitButton1, *FitButton2, *FitButton3, *FitButton4;
    QToolButton *ConvertButton1, *ConvertButton2, *ConvertButton3, *ConvertButton4;
    QPushButton *DifferenceButton = nullptr, *CancelBtn = nullptr;

private:
    void maakdrawgrid();
    // The naming dialog on the new graph; true when it was named and added.
    bool AddNamed(std::unique_ptr<tfunctie> graph, bool formula);

    tfunctielijst& document_;
    std::vector<tfunctie*> tables_;
};

// Two ticked formulas make their sum or difference as a new formula of the document.
class Tsomform : public QDialog {
    Q_OBJECT
public:
    Tsomform(std::unique_ptr<tfunctielijst> items, tfunctielijst& document, bool sum, QWidget* parent);
    // The row's check mark, as a mouse press on it gives.
    void Toggle(int row);
    void accept() override;

    QTableWidget* DrawGrid1 = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;
    std::vector<QCheckBox*> checks;
    int first = -1;

private:
    void Count();

    std::unique_ptr<tfunctielijst> items_;
    tfunctielijst& document_;
    bool sum_;
};

// "Edit formulas": the graphs of a copy of the document, each with its shown flag as a check mark;
// rows can be deleted and edited (through the editor the opener gives), and OK hands the copy
// back. As a chooser (formula dialog's list) only the choice of a row remains.
class Tselectieform : public QDialog {
    Q_OBJECT
public:
    // Edits one graph of the copy against the document; true when it changed.
    using teditor = std::function<bool(tgraphitem& item, const tfunctielijst& document)>;
    Tselectieform(std::unique_ptr<tfunctielijst> items, const tfunctielijst& document, QWidget* parent);
    // Hides "Delete" and "Edit formula".
    void SetChooser();
    void SetEditor(teditor editor);
    // Builds the rows; the grid is hidden when there is none.
    void maakdrawgrid();
    // The row's check mark, as a mouse press on it gives.
    void Toggle(int row);
    void Button2Click();
    void DrawGrid1DblClick();
    int CurrentRow() const;
    tfunctielijst& Items() { return *items_; }
    // The edited copy, for the opener after OK.
    std::unique_ptr<tfunctielijst> TakeItems() { return std::move(items_); }

    QTableWidget* DrawGrid1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *CancelBtn = nullptr, *OKBtn = nullptr;
    std::vector<QCheckBox*> checks;

private:
    std::unique_ptr<tfunctielijst> items_;
    const tfunctielijst& document_;
    teditor editor_;
};

// "Calculate value": the value (and slope) of the active graph at a typed value.
class TshowxForm : public QDialog {
    Q_OBJECT
public:
    TshowxForm(int decimals, tfunctie* formula, tkromme* curve, const t_assen& axes, QWidget* parent);
    void prepareform();
    // The input editor's check: compiles the typed value and shows the results.
    void formule3correct();

    Tformule *Formule1 = nullptr, *Formule2 = nullptr, *Formule3 = nullptr;
    QLabel *ParameterLine = nullptr, *InputLabel = nullptr, *Label1 = nullptr, *Label2 = nullptr,
           *SlopeCaption = nullptr, *SlopeLabel = nullptr;
    QToolButton *RootKey, *FractionKey, *PiKey, *ClearKey;
    QPushButton* OKBtn = nullptr;
    extended value = 1e100L;
    bool hasparameters = false;

private:
    int decimals_;
    tfunctie* formula_;
    tkromme* curve_;
    const t_assen& axes_;
};

}  // namespace graphing
