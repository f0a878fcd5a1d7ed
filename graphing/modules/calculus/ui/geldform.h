// Tgeldform: the window of module 2011, "Financial mathematics". A tool bar over a page control
// of six pages: "Continuous interest" (compound interest and present value of a capital, with
// the discrete yearly steps and a trace), "Period", "Annuity", "Bond", "Life insurance" and
// "Survival graphs". The window owns the module's model (tgeldmodel: the terms, the life tables
// and their columns) and the pictures of every page; the formulas of the interest page live in
// its graph document rentegrafiek (item 0 growth, item 1 present value).
//
// Extending it: each page is the widget TabSheet1 .. TabSheet6 of PageControl1 with an empty
// vertical layout; a page fills its widget, draws into its own picture (annuiteitbeeld,
// obligatiebeeld, overlevingbeeld; the period graph shares rentebeeld with periodegrafiek's
// axes) and adds its rules on entering to PageControl1Change. The tool-bar rules of the pages
// (Axes, Only positive, Growth factor on the interest page; Trace there and on the survival page)
// are kept by PageControl1Change already.
#pragma once

#include <memory>

#include "common/frame/showeditform.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/calculus/geldmodel.h"
#include "platform/canvas/canvas.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

namespace common {
class tpicturebox;
}

namespace graphing {

class Tformule;
class tfunctielijst;

// The number edits of the window: the Symbol font ("p" shows as pi), digits refused while the
// value exceeds 1E11 in size, and the minus key refused where the value is never negative.
class tgeldnumberedit : public tnumberedit {
    Q_OBJECT
public:
    explicit tgeldnumberedit(QWidget* parent, bool minusallowed);
    bool IsAllowedKey(char& key) const override;

private:
    bool minusallowed_;
};

class Tgeldform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tgeldform(QWidget* parent = nullptr);
    ~Tgeldform() override;

    // Called by the starter after creation, before the window is shown: the assignment button,
    // the interest page's capital 1 and percentage 7, the formulas and the first picture.
    void PREPAREFORM();
    // The interest page's formulas rebuilt from the edits, then tekenf.
    void maakformule();
    // The interest graph drawn anew (only while both edits hold valid values).
    void tekenf();
    // The trace labels at the pointer column over the interest graph.
    void zettrace(int X);
    // Forgets the formula table window (it tells the window it closed).
    void formulesafsluiten() { formulesvenster = nullptr; }
    // Page rules on entering a page.
    void PageControl1Change();
    // The page control's picture: the width of the pages by the interest graph's height
    // ("Clipboard"), or all of it ("Printer").
    QImage PagePicture(bool full) const;

    // ---- state
    std::unique_ptr<tgeldmodel> model;
    bool magwijzigen = false;   // the percentage handler may correct the value
    bool herschikken = false;   // the period table is laid out again at its next drawing
    canvas::tbitmap rentebeeld, annuiteitbeeld, obligatiebeeld, overlevingbeeld;
    int32_t marginaleleeftijd = 65;
    int32_t linkermarge = 0, ondermarge = 0;
    std::unique_ptr<tfunctielijst> rentegrafiek, periodegrafiek;
    tfunctie* groeiformule = nullptr;  // items 0 and 1 of rentegrafiek
    tfunctie* cwformule = nullptr;
    tpixelmapping omrekening;
    extended annkapitaal = 1000;
    int32_t annlooptijd = 10;
    extended annrente = 5;
    int32_t labelafstand = 0, stipstraal = 0;
    extended oblbedrag = 1000, oblnominaal = 7, obleffectief = 5;
    int32_t obljaren = 10;
    int32_t regelhoogte = 0;
    bool tracezichtbaar = false;  // a survival trace label is shown
    int32_t laatstetrace = -1;
    tleveninvoer leven;        // the life-insurance page's inputs
    int32_t gekozenkromme = -1;  // the survival curve the trace follows: -1 none, 0 .. 3
    bool zoomklaar = false, slepen = false, bandgetekend = false;
    QRect zoomrechthoek;
    QWidget* formulesvenster = nullptr;  // the open formula table window

    // ---- controls
    QWidget* ToolBar1;
    QToolButton *SpeedButton5, *SpeedButton6, *SpeedButton1, *tracebutton, *editorbutton, *BitBtn3, *BitBtn4,
        *BitBtn1, *BitBtn2;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6;
    common::tpicturebox* PaintBox1;
    canvas::tbitmap scherm;  // what PaintBox1 shows: the picture with the trace labels over it
    QWidget* Panel1;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QLabel *Label1, *Label2, *Label3;
    tgeldnumberedit *numberedit1, *numberedit2;
    Tformule *formule1, *formule2;
    QCheckBox* CheckBox1;

private:
    bool Valid() const;
    void numberedit1Change();
    void numberedit2Change();
    void SpeedButton5Click();
    void tracebuttonClick();
    void WidenPanel(Tformule* f);
    void CloseFormulas();
    int page_ = 0;
};

// The starter of module 2011: the window created, prepared and shown modally.
void startgeld();

}  // namespace graphing
