// The formula dialog Tdefform3: a formula typed or changed in the two-dimensional editor, with
// its keypad, its name, a paste list of the document's other formulas and special functions,
// and the parameter panel in which each parameter becomes a family parameter or a slider. The
// opener sets the fields, calls prepare and shows it modally; on OK the editor holds the
// accepted formula (name, parameters, family size and modes stored in it), which the opener
// copies out before it destroys the dialog.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QFrame;

namespace graphing {

class Tformule;
class tformulakeypad;
class tfunctielijst;
class tparametergrid;

class Tdefform3 : public QDialog {
    Q_OBJECT
public:
    explicit Tdefform3(QWidget* parent = nullptr);
    ~Tdefform3() override;

    // ---- set by the opener before prepare
    bool isnew = false;
    tfunctielijst* document = nullptr;  // not owned
    std::unique_ptr<t_assen> axes;      // the dialog's own copy; freed when it closes
    const tparamlist* extraparameters = nullptr;  // not owned
    bool allowempty = false;
    bool allowequation = true;
    bool needequation = false;  // the profile's yverplicht at creation
    bool allowparameters = false;
    bool parameterpanel = true;
    bool noprefix = false;
    bool listmode = false;
    QString caption;  // the opener's own caption (the derivative dialog); empty: New or Edit formula

    void prepare();
    // Modal, also across the axis names asked first (which hide the dialog meanwhile).
    int exec() override;
    // What showing the dialog does first; public so that an opener that shows it itself and
    // tests get the same state.
    void FormActivate();
    void prepareformulier();
    // The editor's check event: remembers the typed values, compiles, restores them.
    void Formule1correct(Tformule& editor);
    void CheckBox3Click();
    void updatepanel();
    void parameterbuttonClick();
    void Button2Click();
    void Button1Click();
    void BitBtn5Click();
    void helpgeven();
    void ClearClick();
    void Timer1Timer();
    // The checks of OK; true when the dialog may close (and the formula is stored).
    bool FormCloseQuery();

    // The prefix a cleared formula starts with (profile setting yis).
    std::string FormulaPrefix() const;
    // The caret to the start of the formula (yis 1) or its end.
    void ResetCaret();

    std::string oldname;
    tparamlist savedparameters;

    // ---- controls (object names as in the window design)
    QLabel* Label1 = nullptr;       // "Formula name"
    QLineEdit* Edit1 = nullptr;     // the name
    QLabel* Label2 = nullptr;       // "Formula"
    QFrame* Panel1 = nullptr;       // the editor's panel
    Tformule* Formule1 = nullptr;
    Tformule* Formule2 = nullptr;   // the left-hand side some openers show (read-only)
    QWidget* PaintBox1 = nullptr;   // draws Formule2
    QCheckBox* CheckBox2 = nullptr; // "Modify constant"
    tformulakeypad* Keypad = nullptr;  // the keys and the template paste
    QListWidget* ListBox1 = nullptr;  // the paste list
    QPushButton* Button2 = nullptr;   // paste
    QPushButton* Button1 = nullptr;   // "List"
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* BitBtn5 = nullptr;   // "Domain"
    QPushButton* parameterbutton = nullptr;
    QPushButton* xbutton = nullptr;
    QPushButton* ybutton = nullptr;
    QPushButton* isbutton = nullptr;
    QFrame* Panel2 = nullptr;         // the parameter panel
    QLabel* Panel2title = nullptr;
    QLabel* Label3 = nullptr;         // "Number of copies"
    QSpinBox* SpinEdit1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Family parameter"
    QRadioButton* RadioButton2 = nullptr;  // "Sliding parameter"
    QCheckBox* CheckBox1 = nullptr;        // "Different colors"
    tparametergrid* DrawGrid1 = nullptr;
    QTimer* Timer1 = nullptr;
    int HelpContext = 3;

protected:
    // The first showing activates the dialog (FormActivate).
    void showEvent(QShowEvent* e) override;

private:
    void CreateControls();
    void OKClick();
    bool activated_ = false;
    bool inexec_ = false;
    bool reopen_ = false;
    int ParameterCount();
};

}  // namespace graphing
