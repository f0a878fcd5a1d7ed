// The parametric curve dialog TtweefunForm: x(t) and y(t) in two formula editors, each with its
// own keypad, the range of t, and one parameter panel over the parameters of both formulas (a
// name both use is one row, and its values reach both). The opener fills the editors and the
// fields, calls prepareform (or prepareformulier) and shows it modally; on OK it copies the
// formulas, the t range and the parameter settings back into its curve.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/curve.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace graphing {

class Tformule;
class tfunctielijst;
class tnumberedit;
class tparametergrid;

class TtweefunForm : public QDialog {
    Q_OBJECT
public:
    explicit TtweefunForm(QWidget* parent = nullptr);
    ~TtweefunForm() override;

    bool isnew = false;
    bool allowempty = false;
    std::unique_ptr<t_assen> axes;       // copy of the document's axes; labels the two formulas
    tfunctielijst* document = nullptr;   // where a new parameter takes its values from (not owned)

    void prepareform();
    void prepareformulier();
    void combineerparameters();
    void updatetotal();
    void formule1correct(Tformule& editor);
    void formule2correct(Tformule& editor);
    void parameterbuttonClick();
    void RadioButton1Click();
    void Timer1Timer();
    void helpgeven();
    bool FormCloseQuery();

    // The curve's parameters as the grid shows them (names sorted; no objects owned).
    std::vector<tcurveparam> parameters;
    tparamlist savedparameters;
    std::unique_ptr<t_assen> taxes;

    QLabel* Label1 = nullptr;  // x(t)=
    QLabel* Label2 = nullptr;  // y(t)=
    QFrame* Panel1 = nullptr;  // x(t) editor panel
    QFrame* Panel3 = nullptr;  // y(t) editor panel
    Tformule* Formule1 = nullptr;
    Tformule* Formule2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "t-axis"
    QLabel* Label3 = nullptr;        // "from"
    QLabel* Label4 = nullptr;        // "to"
    tnumberedit* Edit1 = nullptr;
    tnumberedit* Edit2 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* parameterbutton = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Panel2title = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Family parameter"
    QRadioButton* RadioButton2 = nullptr;  // "Sliding parameter"
    QLabel* Label5 = nullptr;              // "Number of graphs"
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;        // "Different colors"
    tparametergrid* DrawGrid1 = nullptr;
    QTimer* Timer1 = nullptr;
    int HelpContext = 4;

protected:
    void showEvent(QShowEvent* e) override;
    // A click in an editor's white panel gives that editor the focus.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateControls();
    void OKClick();
    bool CheckEditor(Tformule& editor, bool isx);
    void AddParameters(tfunctie& f);
};

}  // namespace graphing
