// "Memory" (module 5012): the memory game. START shows the drawn words one by one (Timer1, the
// show time a word); then the players write down what they remember, the window shows all the
// words, and the results are typed into the table. The experiments of one player, a named class
// or an anonymous group go to the data table, the charts, the statistics and a t-test against 7.
#pragma once

#include <QTimer>
#include <memory>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/memory.h"

class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;
class tradiolist;

class Tgeheugenform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tgeheugenform(QWidget* parent = nullptr);
    ~Tgeheugenform() override;

    memory::tgeheugen& Model() { return model_; }
    const canvas::tbitmap& Picture() const { return picture_; }
    int Stage() const { return stage_; }

    void prepareform();
    std::unique_ptr<tsetup> vertaalexperiment() const { return model_.vertaalexperiment(); }
    void ReadPlayerNames();
    void RefreshPlayers();
    void ResetGames();
    void DrawWords(int32_t shown);

    void BitBtn1Click();
    void Timer1Timer();
    void RadioGroup1Click();
    void SpinEdit1Change();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn6Click() { ResetGames(); }
    void BitBtn5Click();
    void BitBtn7Click();
    void BitBtn15Click();
    void SpeedButton3Click();
    void SpeedButton7Click();
    void BitBtn2Click();
    void inforbuttonClick();

    // ---- controls (design names)
    common::ttitlepanel* titel;
    tradiolist* RadioGroup1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QSpinBox* RVSpinEdit1;
    QDoubleSpinBox* RVSpinEdit2;
    QPushButton* BitBtn1;
    QFrame *LMDSimplePanel1, *LMDSimplePanel2, *LMDSimplePanel3;
    QLabel *Label9, *Label10, *Label6, *Label7, *Panel2, *Panel11, *Panel13;
    tbitmapbox* PaintBox1;
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;
    QGroupBox* GroupBox1;
    QStackedWidget* Notebook1;
    QSpinBox* SpinEdit1;
    QPlainTextEdit* Memo1;
    QToolButton *BitBtn9, *BitBtn10, *SpeedButton7, *SpeedButton3, *BitBtn15, *BitBtn7, *BitBtn6, *inforbutton,
        *editorbutton, *infobutton, *BitBtn4, *OKBtn;
    QPushButton *BitBtn5, *BitBtn2;
    QTimer Timer1;
    common::thintset* hints;

protected:
    // Closing while the words are shown stops showing them.
    void FormClose() override;
    // While the words are shown, Space, Return and Enter press no focused button (Close, Table,
    // Histogram): a pupil's stray key would open a chart or close the window over the game.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    memory::tgeheugen model_;
    canvas::tbitmap picture_{1, 1};
    int stage_ = 0;  // 0 none, 1 show, 2 write, 3 check
    std::string editstart_;  // the cell's value when its editing began

    void SetStage(int stage);
    void LayoutGrids();
    void SelectCell(int col, int row);
    // The data set current for `show` when it has more than two cases; else "Not enough observations".
    void Analyse(const std::function<void(tsetup&, tvariabele& good)>& show);
};

}  // namespace stats
