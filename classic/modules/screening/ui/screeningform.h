// Tabulon Classic's screening window (module 5022): why most positive results of a screening
// test for a rare disease belong to healthy persons. The user sets the prevalence and the two
// error chances, runs an experiment over 1000, 10 000 or 100 000 persons and sees every person as
// a 15-pixel square (red: sick, white: healthy, a cross: positive test), the four counts and the
// share of the sick among the positive tests. The model is tscreening; no document is kept.
#pragma once

#include <QPointer>

#include "classic/modules/screening/screening.h"
#include "common/frame/hintset.h"
#include "common/frame/showeditform.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace classic {

inline constexpr int ScreeningModuleCode = 5022;
inline constexpr int ScreeningHelpContext = 150;

// Grid cells a row, shared by all screening windows.
extern int ScreeningColumns;

class TScreeningform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TScreeningform(QWidget* parent = nullptr);
    ~TScreeningform() override;

    void prepareform();
    void simulatie();
    void schrijflabels();
    void SizeGrid();

    void Edit1Exit();
    void ComboBox1Change();
    void Button2Click();
    void inforbuttonClick();
    void BitBtn4Click();
    void BitBtn2Click();
    // The client area as a picture (the output and word-processor buttons send it).
    QImage ClientPicture();

    tscreening& Model() { return model_; }
    common::thintset* Hints() const { return hints_; }

    QWidget* Panel1;
    QWidget* Panel3;
    QWidget* Panel4;
    QWidget* Panel5;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label7, *Label9, *Label13;
    QLabel *Label14, *Label15, *Label16, *Label17;
    QLabel *Label6, *Label8, *Label11, *Label12;  // counts of codes 1, 2, 3, 4
    QLabel *PaintBox1, *PaintBox2, *PaintBox3, *PaintBox4, *PaintBox5, *PaintBox6, *PaintBox7;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QComboBox* ComboBox1;
    QGroupBox* GroupBox1;
    QGroupBox* RadioGroup1;
    QRadioButton *RadioPercentage, *RadioNumbers;
    QPushButton *Button1, *Button2;
    QToolButton *editorbutton, *helpbtn, *okbtn, *BitBtn4, *BitBtn2, *inforbutton;
    widgets::TDrawGrid* DrawGrid1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ClearResults();
    void ShowResults();
    void PlaceLegend();

    tscreening model_;
    QPointer<common::thintset> hints_;
};

void RegisterScreeningModule();

}  // namespace classic
