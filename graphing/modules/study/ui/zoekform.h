// Module 1005, "Finding the formula": the graph of a hidden formula from the game's list; the
// pupil types formulas until one has the same graph. Attempts, a value table of the hidden
// formula and the scores are on the side panel.
#pragma once

#include <QWidget>
#include <memory>

#include "common/frame/showeditform.h"
#include "graphing/modules/study/zoek.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace graphing {

class Tformule;
class tstudybox;

inline constexpr int FindFormulaModuleCode = 1005;
inline constexpr int FindFormulaHelpContext = 13;

// The bouncing feedback text: "Good !!!!!!" on lime, "Error!!!" on red, nothing on light yellow.
class tzoekfeedbackbox : public QWidget {
public:
    explicit tzoekfeedbackbox(QWidget* parent);
    tzoekfeedback state = FeedbackIdle;
    QPoint position{0, 0}, motion{2, 1};
    // One tick of the 100 ms timer: the text moves on and bounces at the edges.
    void AnimateFeedback();

protected:
    void paintEvent(QPaintEvent*) override;
};

class TZoekform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit TZoekform(QWidget* parent = nullptr);
    ~TZoekform() override;

    void prepareform();
    void zetmax();
    void checkfunctie();
    void startzoeken();
    void plotbuttonClick();
    void nieuwepogingClick();
    void volgendebuttonClick();
    void startnieuweopgave();
    void SpeedButton15Click();
    void OKBtnClick();
    void tekenf();
    // The category box refilled from the game list, first item chosen, number 1.
    void FillCategories();
    // "Try one another": the definition dialog on a copy of the working entry; false on Cancel.
    bool maaknieuwezoekfunctie();
    void SpeedButton5Click(bool down);
    // The window as graph preview of the definition dialog's entry: no game, "Show graph" draws
    // the typed formula in green.
    void OpenPreview(std::unique_ptr<tzoekfunctie> entry);
    void maakunvisible();
    bool preview = false;

    // Table.
    void bepaalstartwaarden();
    void preparetabel();
    void showpoints(int row);
    void TableKey(tzoektablekey key);
    void TableClick(int row, bool right);
    void MoveTableBy(int steps);

    tzoekspel game;
    tzoekranges ranges;
    tpixelmapping mapping;
    canvas::tbitmap picture;
    ttablerange table;
    bool tableset = false;
    int repeatdirection = 1;
    tzoekfunctie* selected = nullptr;

    tstudybox* PaintBox1;
    QFrame* ChoosePanel;
    QComboBox* ComboBox1;
    QSpinBox* SpinEdit1;
    QLabel *FromLabel, *MessageLabel;
    QPushButton *StartButton, *PlotButton, *AnotherButton, *NextButton;
    QGroupBox* FormulaGroup;
    Tformule* Formule1;
    tzoekfeedbackbox* FeedbackBox;
    QTimer *FeedbackTimer, *RepeatTimer;
    QTabWidget* SidePanel;
    QListWidget* AttemptsList;
    QTableWidget *TableGrid, *ScoresGrid;
    QToolButton *TableUpButton, *TableDownButton, *TableEraseButton, *StartValuesButton;
    QToolButton *OpenButton, *OtherButton, *PrinterButton, *ClipboardButton, *HelpButton, *MainMenuButton,
        *editorbutton, *SideButton, *EraseButton;
    QPushButton *VariableKey, *SecondVariableKey, *ClearKey;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void NewYisFormula();
    void TakeRanges();
    void ShowScores();
    void CentreChoosePanel();
    tzoekcategorie* ChosenCategory() const;
};

void startzoekformule();

}  // namespace graphing
