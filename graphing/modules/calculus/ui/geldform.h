// Tgeldform: the window of module 2011, "Financial mathematics". A tool bar over a page control
// of six pages: "Continuous interest" (compound interest and present value of a capital, with
// the discrete yearly steps and a trace), "Period", "Annuity", "Bond", "Life insurance" and
// "Survival graphs". The window owns the module's model (tgeldmodel: the terms, the life tables
// and their columns) and the pictures of every page; the formulas of the interest page live in
// its graph document rentegrafiek (item 0 growth, item 1 present value).
//
// Each page is the widget TabSheet1 .. TabSheet6 of PageControl1; a page draws into its own
// picture (periodebeeld with periodegrafiek's axes, annuiteitbeeld, obligatiebeeld,
// overlevingbeeld) and keeps its rules on entering in PageControl1Change. The pages
// after the first are built by BuildPages (geldpages.cpp). The period page's "Formulas" opens
// the formula table Tgeldformulesform (geldformulesform.h), a companion window of this one that
// closes when the page changes or this window closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/calculus/gelddraw.h"
#include "graphing/modules/calculus/geldmodel.h"
#include "platform/canvas/canvas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QToolButton;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace common {
class tpicturebox;
}

namespace graphing {

class Tformule;
class tfunctielijst;
class Tgeldformulesform;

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
    Tgeldformulesform* formulesvenster = nullptr;  // the open formula table window
    canvas::tbitmap vinkbeeld, leegvinkbeeld;        // the period table's check pictures
    tpixelmapping overlevingomrekening;              // the survival graph's own conversions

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

    // ---- period page
    void tnumberedit12Change();
    void aanpassentermijnformules();
    void aanpassengrafiek();
    void tekenperiod();
    void DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawGrid1MouseDown(int x, int y);
    void PaintBox6MouseDown(int x, int y);
    void PaintBox6MouseMove(int x, int y);
    void PaintBox6MouseUp();
    void inzoomButtonClick();
    void LMDSpinEdit14Change();
    void BitBtn6Click();
    // The term texts of the period page, for the formula table.
    std::string PeriodeRente() const;
    std::string PeriodeKapitaal() const;
    common::tpicturebox* PaintBox6;
    // The period graph's own picture (with the zoom band drawn into it) and conversions: the
    // interest page's rentebeeld and omrekening stay the interest graph's whichever paint box
    // was resized last.
    canvas::tbitmap periodebeeld;
    tpixelmapping periodeomrekening;
    QWidget* Panel2;
    tgeldnumberedit *tnumberedit12, *tnumberedit13;  // capital, percentage
    QSpinBox *LMDSpinEdit13, *LMDSpinEdit14;          // years, the "Select" periods
    QPushButton* BitBtn6;                             // "Formulas"
    widgets::TDrawGrid* DrawGrid1;
    Tformule* formule3;
    int64_t periodestappen = 0;  // the steps the last period graph walked

    // ---- annuity page
    void tekenannuiteit();
    tgeldnumberedit *tnumberedit1, *tnumberedit2;  // capital, percentage
    QSpinBox* LMDSpinEdit1;                        // term
    QLabel* Label8;                                // the annuity A
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;  // Interest/Pay-off, Present value, With numbers, Debt
    QSplitter* Splitter1;
    QGroupBox *GroupBox10, *GroupBox11;  // "Pay-offs", "Debt"
    common::tpicturebox *PaintBox5, *PaintBox2;
    tstaafgrafiek annuiteitgrafiek, schuldgrafiek;

    // ---- bond page
    void tekenobligatie();
    tgeldnumberedit *tnumberedit3, *tnumberedit4, *tnumberedit5;  // amount, nominal, effective
    QSpinBox* LMDSpinEdit2;                                       // years
    QLabel *Label14, *Label54, *Label59;  // value, duration, volatility
    QLabel *Label13, *Label53, *Label58;  // their captions
    QCheckBox *CheckBox6, *CheckBox7, *CheckBox8;  // With numbers, Present value, Term
    common::tpicturebox* PaintBox3;
    tstaafgrafiek obligatiegrafiek;

    // ---- life-insurance page
    void berekenleven();
    void ComboBox1Change();
    tgeldnumberedit* tnumberedit6;  // percentage
    // amounts: single premium, yearly premium, single payment, pension, death cover
    tgeldnumberedit *tnumberedit7, *tnumberedit8, *tnumberedit9, *tnumberedit10, *tnumberedit11;
    // years: present value, contract, premium from/to, payment, pension from/to, death from/to
    QSpinBox *LMDSpinEdit3, *LMDSpinEdit4, *LMDSpinEdit5, *LMDSpinEdit6, *LMDSpinEdit7, *LMDSpinEdit8,
        *LMDSpinEdit9, *LMDSpinEdit10, *LMDSpinEdit11;
    QComboBox* ComboBox1;
    // present values per item (single premium, yearly premium, single payment, pension, death
    // cover, total) for a man [0] and a woman [1]
    QLabel* levenlabels[6][2];

    // ---- survival page
    void tekenoverlevingsgrafiek();
    void lmdcheckx4MouseDown(int x, int y);
    void zettraceleven(int X);
    toverlevingbeeld Overlevingbeeld() const;
    QCheckBox *lmdcheckman, *lmdcheckvrouw;  // "Male", "Female"
    QCheckBox* krommen[4];                   // the curve kinds 0 .. 3
    QSpinBox* LMDSpinEdit20;                 // marginal age
    QLabel *Label70, *Label71;               // life expectancy of men and women
    common::tpicturebox* PaintBox4;
    canvas::tbitmap overlevingscherm;  // the survival graph with the trace labels
    std::vector<std::string> tracelabels;  // the texts of the last survival trace

private:
    void BuildPages();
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
