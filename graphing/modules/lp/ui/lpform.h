// The linear-programming window (module 2006): the objective and the conditions typed as text,
// Minimum or Maximum, solved into a rich-text report in the results window, from which a model of
// two variables is also shown graphically. It opens, saves and prints ".lp" models and shows
// their commentary in the explanation window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "common/frame/lptoelichtingsform.h"
#include "common/frame/rtfform.h"
#include "common/frame/showeditform.h"
#include "graphing/modules/lp/lpmodel.h"
#include "platform/widgets/filedialog.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace richtext {
class Document;
}
namespace richtext::ui {
class Editor;
}

namespace graphing::lp {

inline constexpr int LinearProgrammingModuleCode = 2006;
inline constexpr int LinearProgrammingHelpContext = 1100;

class Tstatlpform : public common::TshoweditForm, private common::texplanationowner {
    Q_OBJECT
public:
    explicit Tstatlpform(QWidget* parent = nullptr);
    ~Tstatlpform() override;

    void prepareform();
    void vullp();
    void haalinhoud();
    QString geefcaption() const;

    void Nieuw2Click();
    void openen1Click();
    void Opslaan1Click();
    void opslaanAls1Click();
    void BitBtn12Click();
    void StartbuttonClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn5Click();

    // The last translation and solve, which the results and the graphical solution read.
    const tlptranslation& Translation() const { return translation_; }
    const tlpsolution& Solution() const { return solution_; }
    const std::vector<std::string>& ReportLines() const { return reportLines_; }
    common::Tlptoelichtingsform* ExplanationWindow() const { return explanation_; }
    // The results window while it is shown.
    common::Trtfform* ResultsWindow() const { return results_; }

    // How the conditions go to the printer (the rich-text layer's job by default).
    std::function<void(const richtext::Document& doc, const std::string& title)> printdocument;

    QToolButton* NewButton;
    QToolButton* OpenButton;
    QToolButton* SaveButton;
    QToolButton* BitBtn12;       // print
    QToolButton* Startbutton;    // Solve
    QToolButton* SpeedButton1;   // Commentary
    QToolButton* EditorButton;
    QToolButton* BitBtn5;        // Help
    QToolButton* SpeedButton11;  // close
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;  // Minimum
    QRadioButton* RadioButton2;  // Maximum
    QLineEdit* Edit1;
    QGroupBox* GroupBox2;
    richtext::ui::Editor* RichEdit1;
    QMenu* Bestand1;
    QAction* Nieuw2;
    QAction* openen1;
    QAction* Opslaan1;
    QAction* opslaanAls1;
    QAction* Print1;
    QAction* Hoofdmenu1;
    QMenu* Oplossen1;
    QAction* Start1;
    widgets::tfiledialog OpenDialog1{widgets::tfiledialog::Open, "lp"};
    widgets::tfiledialog SaveDialog1{widgets::tfiledialog::Save, "LP"};

protected:
    bool SaveDocument() override;

private:
    // Save as: the dialog, then the file; true when saved.
    bool SaveModelAs();
    bool filling_ = false;
    void ExplanationHidden() override;
    void ExplanationFreed(const std::vector<std::string>& lines) override;
    void CloseExplanation();
    std::vector<std::string> ConditionLines() const;
    void sendtortf();
    bool RunFileDialog(widgets::tfiledialog& dialog);

    tlptranslation translation_;
    tlpsolution solution_;
    std::vector<std::string> reportLines_;
    bool graphicEnabled_ = false;
    QPointer<common::Tlptoelichtingsform> explanation_;
    QPointer<common::Trtfform> results_;
};

// The starter of module 2006: the window is made, prepared and shown modally, and frees itself
// when it closes.
void startlp();

}  // namespace graphing::lp
