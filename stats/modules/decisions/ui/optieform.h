// The window "Call and put option" (module 6008): the market (rates of a good and a bad period),
// the bond interest, the stock and exercise prices, the layers and kind of the lattice, the kind
// of option and the values shown at each node; the dialog Tcoxform derives the rates from a
// drift, a volatility and an interest rate over subintervals of the expiration date.
#pragma once

#include <memory>

#include "common/frame/showeditform.h"
#include "stats/modules/decisions/option.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace common {
class trednotice;
}

namespace widgets {
class TScrolledPicture;
}

namespace stats {

inline constexpr int OptionModuleCode = 6008;
inline constexpr int OptionHelpContext = 240;

class Tcoxform : public QDialog {
    Q_OBJECT

public:
    explicit Tcoxform(QWidget* parent);

    QLineEdit* Edit6;  // the drift
    QLineEdit* Edit7;  // the volatility
    QLineEdit* Edit8;  // "interest"
    QSpinBox* LMDSpinEdit1;  // "Number of subintervals"
    QSpinBox* LMDSpinEdit2;  // "Expiration date"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

// The rates of one layer: m subintervals of each of T periods, drift mu, volatility sigma and
// interest i per period.
struct tcoxrates {
    int32_t layers = 0;
    extended up = 0, down = 0, interest = 0;
};
tcoxrates CoxRossRubinstein(extended mu, extended sigma, extended i, int32_t m, int32_t T);

class Toptieform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Toptieform(QWidget* parent = nullptr);
    ~Toptieform() override;

    void prepareform();
    void Redraw();
    toption& Model() { return *model_; }
    const canvas::tbitmap& Picture() const;

    QGroupBox* GroupBox1;
    QSpinBox* LMDSpinEdit1;  // "Number of layers"
    QGroupBox* RadioGroup2;  // "Kind of tree"
    QRadioButton* FullTree;
    QRadioButton* Recombinant;
    QGroupBox* GroupBox2;
    QLineEdit* Edit1;  // "Good stock (Bull market)"
    QLineEdit* Edit2;  // "Bad stock (Bear market)"
    QGroupBox* GroupBox3;
    QLineEdit* Edit3;  // "Bond interest rate"
    QLineEdit* Edit5;  // "Price stock"
    QLineEdit* Edit4;  // "Expiration price"
    QGroupBox* GroupBox4;  // "View"
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QPushButton* Button1;  // "Cox, Ross and Rubenstein"
    QGroupBox* RadioGroup1;  // "Kind of option"
    QRadioButton* CallOption;
    QRadioButton* PutOption;
    QToolButton* BitBtn4;  // "Output"
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QToolButton* editorbutton;
    widgets::TScrolledPicture* ScrollBox1;
    common::trednotice* faltbutton;
    Tcoxform* coxform = nullptr;

    void Button1Click();

private:
    void DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety);
    void EditChanged(QLineEdit* edit);
    void Rebuild();

    std::unique_ptr<toption> model_;
    bool updating_ = false;
};

void startenopties();

}  // namespace stats
