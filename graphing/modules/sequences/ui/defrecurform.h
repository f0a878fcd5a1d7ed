// Tdefrecurform: the definition dialog of the sequences module. The user writes formula lines
// (u(n)=0.3*u(n-1)+4, u(Nmin)=4, blank lines and "//" comments) into a list whose last line is
// always empty; the dialog edits its own copy of the model, compiles it after every change so
// that invalid lines are marked red at once, manages the parameters, Nmin and the choice of n or
// t, and reads and writes ".disc" documents. On OK the copy is computed and becomes the current
// model; whatever the result, the value tables hold the current model's terms again afterwards.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "graphing/modules/diffeq/ui/dvdialog.h"
#include "graphing/modules/sequences/sequencemodel.h"

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Tformule;
class tformulakeypad;

inline constexpr const char* NoEquationsMessage = "No equations. Calculations cannot be done";

class Tdefrecurform : public QDialog {
    Q_OBJECT
public:
    // The dialog on its own copy of a model (compiled here).
    Tdefrecurform(QWidget* parent, std::unique_ptr<trecurobject> copy);
    ~Tdefrecurform() override;

    void prepareform();
    void UpdateVariableCaptions();
    void toonparameters();
    void maakdrawgrid();
    void updatepanel();
    void geefcaption();
    // The computation and the close check; true when the copy became the current model.
    bool OKbtnClick();
    bool FormCloseQuery();

    // The in-place editor's formula into its line when it differs: row height, compile, the
    // empty last line, the parameter panel.
    void EditorChanged();
    // The in-place editor on a line (hidden for a row beyond the lines).
    void OpenEditor(int row);
    void HideEditor();
    void DeleteLine();
    void MoveLine(int by);
    void SetNmin(int value);
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();

    trecurobject& Copy() { return *copy_; }
    // The text of a line of the copy.
    std::string LineText(int i) const;
    int SelectedLine() const { return selected_; }

    // ---- controls
    QAction *New1, *Open1, *Save1, *SaveAs1, *Close1;
    tdefinitionguard* documentguard;  // New and Open ask about the window's changed document
    tformulakeypad* Keypad;
    QPushButton* VariableKey;
    QPushButton* DeleteKey;
    QPushButton* TemplateKeys[15];  // u(n), u(n-1), u(Nmin), then v, w, x, z
    QToolButton* ParametersToggle;
    QPushButton *UpButton, *DownButton;
    QLabel* StartLabel;
    QSpinBox* NminEdit;
    QRadioButton *nRadio, *tRadio;
    widgets::TDrawGrid* Lines;
    Tformule* Editor;    // the in-place editor over a formula cell
    Tformule* Renderer;  // lays out the lines for drawing; never shown
    QWidget* ParameterPanel;
    QLabel* ParameterCaption;
    widgets::TDrawGrid* ParameterGrid;
    QPushButton *OKButton, *CancelButton, *HelpButton;

    void done(int r) override;

protected:
    void changeEvent(QEvent* e) override;

private:
    std::unique_ptr<trecurobject> copy_;
    tparamlist parameterMemory;
    textrafunlist displayMemory;
    int selected_ = 0;
    int editorRow_ = -1;
    bool inedit_ = false;

    // CompileLines with the memories; new display records go into the display memory. An empty
    // line is appended (and the lines compiled again) when the last line has text.
    void Compile();
    void Remember(const textrafunlist& records);
    int RowHeight(int line);
    void DrawLine(QPainter& p, int col, int row, const QRect& r, unsigned state);
    void DrawParameter(QPainter& p, int col, int row, const QRect& r);
public:
    // A parameter cell's text as the grid shows it (row 1 on; the header row has none).
    QString ParameterCellText(int col, int row) const;
private:
    QString ParameterEditText(int col, int row) const;
    void ParameterEdited(int col, int row, const QString& text);
    void Reopened();
};

// Computes the current model's terms again after another model used the program-wide tables
// and names: its lines compiled once more, start terms, then as far as it had them.
void RestoreSequenceTerms();

}  // namespace graphing
