// The urn window (module 6006): the balls of each colour in the urn and their colours, how many
// are drawn and whether they are put back, and the tree of the draws (split or combined) with its
// probabilities as fractions or percentages, on the branches, at the nodes and in a table. A
// model that refuses its settings shows why on the red notice in place of the picture.
#pragma once

#include <memory>

#include <QString>

#include "common/frame/showeditform.h"
#include "stats/modules/trees/urn.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace common {
class thintset;
class trednotice;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TScrolledPicture;
class tcolorbox;
}  // namespace widgets

namespace stats {

inline constexpr int UrnModuleCode = 6006;
inline constexpr int UrnHelpContext = 525;

// What an edition may word differently.
struct tvaasdesign {
    QString colour1 = QStringLiteral("Colour 1");
    QString colour2 = QStringLiteral("Colour 2");
};

class Tvaasform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tvaasform(QWidget* parent = nullptr, tvaasdesign design = {});
    ~Tvaasform() override;

    void prepareform();
    // The model's settings into the controls, the check boxes and the replacement back into the
    // model, and the picture.
    void ShowModelSettings();
    // The picture of the visible part afresh, or the model's refusal on the red notice.
    void DrawTree();

    tvaas& Model() const { return *model_; }
    // The picture of the visible part as last drawn.
    const canvas::tbitmap& Picture() const;

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton* BitBtn4;       // "Output"
    QToolButton* BitBtn2;       // "Info"
    QToolButton* editorbutton;
    QToolButton* infobutton;    // "Help"
    QToolButton* OKBtn;         // "Close"
    QGroupBox* GroupBox2;       // "Number of balls in urn"
    QLabel* Label4;
    QSpinBox* SpinEdit3;
    widgets::tcolorbox* LMDColorEdit1;
    QLabel* Label6;
    QSpinBox* SpinEdit5;
    widgets::tcolorbox* LMDColorEdit2;
    QGroupBox* GroupBox1;       // "Draw balls"
    QLabel* Label1;
    QSpinBox* LMDSpinEdit1;
    QRadioButton* RadioButton1;  // "With replacement"
    QRadioButton* RadioButton2;  // "Without replacement"
    QGroupBox* radiogroup2;      // "Probabilities"
    QRadioButton* RadioFractions;
    QRadioButton* RadioPercentage;
    QGroupBox* GroupBox3;        // "View"
    QCheckBox* CheckBox1;        // "Probability on branch"
    QCheckBox* CheckBox2;        // "Probability at node"
    QRadioButton* RadioButton6;  // "Branches splitted"
    QRadioButton* RadioButton7;  // "Branches combined"
    QCheckBox* CheckBox3;        // "Table"
    widgets::TScrolledPicture* ScrollBox2;
    common::trednotice* faltbutton;
    common::thintset* hints;

private:
    void DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety);
    void Rebuild();
    void ReplacementClick();
    void ShowInfo();

    tvaasdesign design_;
    std::unique_ptr<tvaas> model_;
    bool updating_ = false;
};

// The launcher's work: the window in the edition's words, prepared, maximized and shown modally.
void startenvaas(tvaasdesign design = {});

}  // namespace stats
