// "Cournot duopoly" (module 5031): two firms on one market. The user drags the two ends of the
// demand line in the supply-and-price graph and the two production arrows in the production
// graph, sets each firm's cost per unit, and sees the price, both profits with the way each moves
// beside its arrow, the best-response lines, the Nash equilibrium as two dots, and its derivation
// in words beside the graphs. A plain form, maximised; nothing is saved.
#pragma once

#include <QDialog>
#include <QString>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/cournot.h"
#include "stats/modules/experiments/cournotdraw.h"

class QGroupBox;
class QLabel;
class QMouseEvent;
class QSpinBox;
class QSplitter;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace richtext {
struct StyleSheet;
namespace ui {
class Viewer;
}
}  // namespace richtext

namespace stats {

class tbitmapbox;

// What an edition may word differently: the window's texts, its pictures' and derivation's, and
// its help.
struct tcournotdesign {
    QString caption = QStringLiteral("Cournot duopoly");
    QString firm1 = QStringLiteral("Firm 1"), firm2 = QStringLiteral("Firm 2");
    QString production1 = QStringLiteral("Production q1"), production2 = QStringLiteral("Production q2");
    QString costs = QStringLiteral("Costs per unit"), totalcost = QStringLiteral("Total cost");
    QString supply = QStringLiteral("Supply and price (q=x+y)");
    QString estimation = QStringLiteral("Estimation nash equilibrium");
    // The tool buttons' texts, which are their hints too.
    QString points = QStringLiteral("Equilibrium points"), arrows = QStringLiteral("Equilibrium arrows");
    QString open = QStringLiteral("Open"), save = QStringLiteral("Save"), word = QStringLiteral("Word");
    QString output = QStringLiteral("Output"), info = QStringLiteral("Info"), editor = QStringLiteral("Task");
    QString help = QStringLiteral("Help"), close = QStringLiteral("Close");
    // The Info balloons.
    QString general = QStringLiteral(
        "Cournot Duopoly is an economic model used to describe an industry structure in which companies compete on "
        "the amount of output they will produce, which they decide simultaneously independently of each other.\r\n"
        "It has the following features: \r\n"
        "There are two firms, both of which produce a homogeneous product, i.e. There is no product differentiation\r\n"
        "Firms do not co-operate, i.e. there is no collusion.\r\n"
        "Firms have market power, i.e. each firm's output decision affects the price of the product.\r\n"
        "Firms compete in quantities, and choose quantities simultaneously\r\n"
        "The firms are economically rational and act strategically, usually seeking to maximize profit given their "
        "competitors decisions.");
    QString formulas = QStringLiteral("The price of the commodity is dependent on the common production.");
    QString solving = QStringLiteral(
        "First the price is calculated. Hence the profit for each firm.\r\n"
        "Differentiation  gives a system of linear equations.\r\n"
        "The solution of this system gives the Nash equilibrium. This means that neither of the two firms can improve "
        "its profit, without a change by the other firm.");
    QString graph = QStringLiteral(
        "The arrow on the x-axis is the production of firm 1. The arrow on the y-axis is the production of firm 2.\r\n"
        "The + and  - next to the arrows indicate the rising or falling of the profit of each firm.\r\n"
        "If both arrows point to the colored dots they point to the equilibrium point. Any change decreases the "
        "profit.\r\n"
        "If the production is too high a warning is displayed.");
    int helpcontext = CournotHelpContext;
    // The total-cost labels, with the costs per unit.
    std::string costlabel1 = "TC1 = %dx ", costlabel2 = "TC2 = %dy ";
    // The productions the window opens with.
    extended startx = 5, starty = 5;
    // The hand-point cursor over the handles and arrows when no drag is in progress.
    bool hovercursor = true;
    // prepareform draws both charts and the derivation at its end (false: their first paint does).
    bool drawonprepare = true;
    // The derivation's style sheet (null: the window's own) and whether its lines wrap.
    richtext::StyleSheet (*styles)() = nullptr;
    bool wraplines = false;
    tcournotdrawtexts draw;
    tcournotderivationtexts derivation;
};

class TcournotForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TcournotForm(QWidget* parent = nullptr, tcournotdesign design = {});
    ~TcournotForm() override;

    tcournot& Model() { return model_; }
    const tcournotviews& Views() const { return views_; }
    const canvas::tbitmap& SupplyPicture() const { return supplypicture_; }
    const canvas::tbitmap& ProductionPicture() const { return productionpicture_; }
    const tcournotdesign& Design() const { return design_; }

    void prepareform();
    void maaklabels();
    // The supply-and-price graph, then the derivation.
    void tekenaanbod();
    // calculaties, then the production graph.
    void tekenen();
    void bewerkenuitwerking();

    // Handlers (the design's names).
    void var1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void OKBtnClick();
    void infobuttonClick();
    void inforbuttonClick();
    void PaintBox1MouseDown(QMouseEvent* e);
    void PaintBox1MouseMove(QMouseEvent* e);
    void PaintBox1MouseUp(QMouseEvent* e);
    void PaintBox2MouseDown(QMouseEvent* e);
    void PaintBox2MouseMove(QMouseEvent* e);
    void PaintBox2MouseUp(QMouseEvent* e);

    // ---- controls (design names)
    common::ttitlepanel* titel;
    QToolButton *SpeedButton2, *SpeedButton1, *BitBtn9, *BitBtn10, *wordbutton, *BitBtn1, *inforbutton, *editorbutton,
        *infobutton, *OKBtn;
    QSplitter *Splitter1, *Splitter2;
    QGroupBox *LMDGroupBox3, *LMDGroupBox2, *LMDGroupBox4, *LMDGroupBox1;
    QLabel *Label8, *Label5, *Label4, *Label1, *Label6, *Label3, *Label7, *Label2;
    QSpinBox *var1, *var2;
    richtext::ui::Viewer* RichView1;
    tbitmapbox *PaintBox2, *PaintBox1;
    common::thintset* hints;

    // The four drag flags.
    bool dragquantity = false, dragprice = false, dragfirm1 = false, dragfirm2 = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    tcournotdesign design_;
    tcournot model_;
    tcournotviews views_;
    canvas::tbitmap supplypicture_{50, 50}, productionpicture_{50, 50};
    bool prepared_ = false;
    bool shown_ = false;
};

// The launcher: the window made, prepared and shown modally; it frees itself when it closes.
void startencournot();

}  // namespace stats
