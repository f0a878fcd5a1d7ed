// The frequency-grid window of module 6007: the user paints a population on a grid of cells (a
// colour, a cross, a circle or the exclusion mark dragged over a rectangle of cells), names the
// categories, sorts or shuffles the cells, opens and saves ".zrf" grids and edits the comments.
// The window owns one grid and replaces it only by a whole new one: a file that cannot be read
// leaves the grid shown.
#pragma once

#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/overlaypaintbox.h"
#include "common/frame/showeditform.h"
#include <QDialog>
#include "stats/modules/grid/frektabel.h"
#include "stats/modules/grid/griddraw.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace stats {

class Trasterkruisform;

inline constexpr int GridModuleCode = 6007;
inline constexpr int GridHelpContext = 515;

// The paint box of the grid: the drawing with the rubber band over it; the mouse goes to the window.
class tgridpaintbox : public common::toverlaypaintbox {
    Q_OBJECT
public:
    using common::toverlaypaintbox::toverlaypaintbox;
    std::function<void(QPoint)> pressed, moved, released;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The comments editor of a grid ("Info on frequency grid"): one memo below Clear, Print, Help
// and Close; the grid takes the lines over however it closes.
class Trastertoelichtingsform : public QDialog {
    Q_OBJECT
public:
    explicit Trastertoelichtingsform(QWidget* parent = nullptr);
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;

    QLabel* titellabel;
    QToolButton *wisbutton, *BitBtn1, *infobutton, *OKBtn;
    QPlainTextEdit* Memo1;
};

class Trasterform : public common::TshoweditForm {
    Q_OBJECT
public:
    Trasterform();
    ~Trasterform() override;

    void prepareform();
    // The grid named at the start (GridExperimentName, read once and cleared), else the example.
    void starten();
    void maakfrek();
    void bepaalafmetingen();
    void prepfrek();

    void NewClick();
    void OpenClick();
    void SaveClick();
    void SortClick();
    void RandomizeClick();
    void CommentsClick();
    void InfoClick();
    void FrequencyTreeClick();
    // The contingency table beside the grid, which stays read-only until the table closes
    // (kruisafsluiten).
    void ContingencyTableClick();
    void kruisafsluiten();
    Trasterkruisform* ContingencyTable() const { return kruis_; }
    void FormClose() override;

    tfrektabel& Grid() { return *grid_; }
    const tgridlayout& Layout() const { return layout_; }
    bool Editable() const { return editable_; }
    // The clock of the one-second guard after a file dialog, in milliseconds (tests set it).
    std::function<int64_t()> Clock;

    common::ttitlepanel* titel;
    QToolButton *SpeedButton4, *SpeedButton5, *SpeedButton1, *BitBtn1, *BitBtn2, *editorbutton, *infobutton, *OKBtn;
    QSpinBox *LMDSpinEdit1, *LMDSpinEdit2;
    QLabel* Label8;
    QLineEdit *Editblauw, *Editgroen, *Editwit, *Editkruis, *Editgeenkruis, *Editcirkel, *Editgeencirkel;
    QLabel *Labelblauw, *Labelgroen, *Labelwit, *Labelkruis, *Label1, *Labelcirkel, *Label7, *Label9;
    QRadioButton *LMDRadioButton1, *LMDRadioButton2, *LMDRadioButton3, *LMDRadioButtonkruis, *LMDRadioButtoncirkel,
        *LMDRadioButton4;
    QPushButton *Button1, *Button6, *BitBtn6, *Button4, *Button5;
    QScrollArea* ScrollBox1;
    tgridpaintbox* PaintBox1;
    common::thintset* hints;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool SaveDocument() override;

private:
    void TakeGrid(std::unique_ptr<tfrektabel> g);
    // The spin edits, name edits and grid buttons, off while the contingency table is open.
    void SetEditable(bool on);
    bool ChooseFile(bool open, std::string& name);
    void NameChanged(QLineEdit* edit, std::string& name, bool needsEditable);
    void SizeChanged();
    void MousePressed(QPoint p);
    void MouseMoved(QPoint p);
    void MouseReleased(QPoint p);
    int32_t ToolMark() const;
    bool WithinDialogGuard() const;
    canvas::TRect Band(QPoint to) const;

    std::unique_ptr<tfrektabel> grid_;
    tgridlayout layout_;
    bool editable_ = true;
    bool filling_ = false;  // the edits are being filled from the grid
    bool armed_ = false, shown_ = false;
    QPoint start_, end_;
    int64_t lastdialog_ = INT64_MIN / 2;
    QPointer<Trasterkruisform> kruis_;
};

void startenraster();

}  // namespace stats
