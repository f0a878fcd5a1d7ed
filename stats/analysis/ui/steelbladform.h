// "Stem and leaf plot": the stem-and-leaf plots of one whole-number variable of the current data
// set (stats/analysis/stemleaf.h), one per subgroup met, laid out as the tables of
// stats/analysis/ui/stemleaftables.h on a scrollable drawing; with an even number of subgroup
// plots they can stand side by side in pairs. The tables go to the printer, a text file, the
// clipboard or the word processor.
//
// Opener (OpenStemAndLeaf does this):
//   auto* w = new Tsteelbladform;
//   w->variable = &v;
//   w->maakuitvoer();
//   w->prepareform();
//   w->ShowModal();   // frees itself when it closes
#pragma once

#include <vector>

#include <QWidget>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/analysis/stemleaf.h"
#include "stats/output/tabel.h"

class QCheckBox;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace stats {

class twhitepicturebox;

class Tsteelbladform;
struct tvariablechoice;

class Tsteelbladform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tsteelbladform(QWidget* parent = nullptr);
    ~Tsteelbladform() override;

    // ---- state
    tvariabele* variable = nullptr;
    tvaluelist values;
    tstemleaf plots;  // stems, plots and the side-by-side flag
    std::vector<ttabel> tables;
    bool sidebyside = false;
    int drawx = 0;  // left edge of the tables on the bitmap
    int drawy = 0;  // top of the first table
    const canvas::tbitmap& Bitmap() const { return bitmap_; }

    // ---- the published protocol
    void prepareform();
    // Rebuilds values, stems, plots and tables, then the drawing.
    void maakuitvoer();
    // Lays out and draws the tables on the bitmap; sizes the paint box.
    void naarcanvas();
    // The tables as one print job (refused when printing is not allowed).
    void exportnaarprinter();
    // Data-set title and every table's lines through the output dialog's text target.
    void exportbestand();
    // Every table to the word processor.
    void exportnaarword();

    // ---- handlers
    void Button1Click();  // variable
    void Button5Click();  // divide
    void CheckBox1Click();
    void BitBtn4Click();  // output
    void BitBtn2Click();  // word
    void helpbtnClick();

    // ---- controls (design names)
    QPushButton* Button1;
    QPushButton* Button5;
    QCheckBox* CheckBox1;
    QToolButton* editorbutton;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QScrollArea* ScrollBox1;
    twhitepicturebox* PaintBox1;  // the window's bitmap on white

    static constexpr int HelpContext = 1580;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void SetCaption();
    canvas::tbitmap bitmap_;
};

// The choice the opener and "Variable" show: whole numbers with at least 5 values, minimum at
// least 0 and a range of 3 to 200.
tvariablechoice StemAndLeafChoice();

// The data table's road: the window for the variable, built and shown modally.
void OpenStemAndLeaf(tvariabele& variable);

}  // namespace stats
