// The axes dialogs: names and units of both axes (TasnaamForm), the ranges with five presets
// (TasgetalForm) and the user tick layout with pi marks (Tasinstelform). The entry routines run
// the first two on a copy of the caller's axes and hand the changed copy back.
//
// Modes: calculus mode works on the calculus document (moduleGraphDocument with calculusFunction
// and calculusSecondFunction); graph mode is given as the graph document whose graphs a change
// of names affects (none: not in graph mode).
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "graphing/graph/axes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace graphing {

class tfunctielijst;
class tnumberedit;

// OK with a changed name (exact comparison): newaxes is the copy, replace and nameschanged are
// set. OK with the names as they were: the units go into axes itself, replace is false.
// Cancel: newaxes none, replace false.
void AxisNamesDialog(bool calculusmode, tfunctielijst* graphdocument, t_assen& axes, std::unique_ptr<t_assen>& newaxes,
                     bool& replace, bool& nameschanged, QWidget* parent = nullptr);
// The names dialog on a copy of the axes, in neither mode, for the formula and curve dialogs:
// the copy as the user accepted it, none on Cancel. Curve mode refuses an axis named t, which is
// the curve's own variable.
std::unique_ptr<t_assen> AxisNamesOnCopy(const t_assen& axes, bool curvemode, QWidget* parent = nullptr);
// OK: ok and newaxes (with what the nested dialogs changed); nameschanged when the names
// dialog changed a name. In calculus mode a change of names leaves only the data tables of the
// calculus document.
void AxisSettingsDialog(bool calculusmode, tfunctielijst* graphdocument, bool namesbutton, bool& nameschanged,
                        bool& ok, std::unique_ptr<t_assen>& newaxes, const t_assen& axes, QWidget* parent = nullptr);

class TasnaamForm : public QDialog {
    Q_OBJECT

public:
    explicit TasnaamForm(QWidget* parent = nullptr);
    ~TasnaamForm() override;

    bool calculusmode = false;
    bool curvemode = false;
    tfunctielijst* graphdocument = nullptr;
    std::unique_ptr<t_assen> axes;  // the copy worked on

    void FormActivate();
    void ExampleClick(int k);  // 1 .. 5
    void RedrawPreview();
    bool FormCloseQuery();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QComboBox* xname_ = nullptr;
    QComboBox* yname_ = nullptr;
    QComboBox* xunit_ = nullptr;
    QComboBox* yunit_ = nullptr;
    QLabel* preview_ = nullptr;
    QPushButton* ok_ = nullptr;
    QToolButton* examples_[5] = {};
    bool activated_ = false;
};

class Tasinstelform : public QDialog {
    Q_OBJECT

public:
    explicit Tasinstelform(QWidget* parent = nullptr);
    ~Tasinstelform() override;

    std::unique_ptr<t_assen> axes;

    // Shows the copy's tick layout and pi marks.
    void Prepare();
    // Takes the boxes into the copy.
    void OKClick();

private:
    struct taxisbox {
        tnumberedit* start = nullptr;
        tnumberedit* step = nullptr;
        QCheckBox* pi = nullptr;
        QComboBox* choice = nullptr;
        QRadioButton* withnumbers = nullptr;
        QRadioButton* withoutnumbers = nullptr;
    };
    QWidget* MakeAxisBox(taxisbox& b, const char* title, const char* prefix);
    static void ShowPiChoices(taxisbox& b);
    taxisbox x_, y_;
};

class TasgetalForm : public QDialog {
    Q_OBJECT

public:
    explicit TasgetalForm(QWidget* parent = nullptr);
    ~TasgetalForm() override;

    bool calculusmode = false;
    tfunctielijst* graphdocument = nullptr;
    bool namesbutton = true;
    bool nameschanged = false;
    std::unique_ptr<t_assen> axes;

    void FormActivate();
    void PresetClick(int tag);
    void LabelsClick();
    void ScaleClick();
    void RedrawPreview();
    bool FormCloseQuery();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    tnumberedit* xmin_ = nullptr;
    tnumberedit* xmax_ = nullptr;
    tnumberedit* ymin_ = nullptr;
    tnumberedit* ymax_ = nullptr;
    QLabel* preview_ = nullptr;
    QPushButton* labels_ = nullptr;
    bool activated_ = false;
};

}  // namespace graphing
