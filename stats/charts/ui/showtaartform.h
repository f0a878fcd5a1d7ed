// "Pie chart": the frequencies of one variable over the classes of a grouping as pies, one for
// the undivided data set or one per group of a divided one, in a grid. Every pie is a chart
// control of platform/chart with one pie series; all are drawn as large as the smallest. Below
// the pies the caption bar names the variable; divided, the class legend stands in the button
// panel and the title above the grid.
//
// Openers (the data table, the show-all window, the reaction-time window):
//   auto* w = new Tshowtaartform;
//   w->Grouping() = tindeling::CreateCopy(*v.grouping);
//   w->Grouping()->variable = &v;
//   UpdateVariableSummary(*CurrentDataSet, v);
//   w->maakuitvoer();
//   w->prepareform();
//   w->ShowModal();        // or dock it and set DockPanel
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/charts/freqtable.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace chart {
class tchartcontrol;
}

namespace stats {

class tpicturebox;

class Tshowtaartform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tshowtaartform(QWidget* parent = nullptr);
    ~Tshowtaartform() override;

    // ---- the state
    tfrequencytable frequency;  // Grouping and the counted columns
    std::unique_ptr<tindeling>& Grouping() { return frequency.frequencyGrouping; }
    tfreklist& Columns() { return frequency.frequencyTable; }
    std::vector<chart::tchartcontrol*> Charts;  // children of the client area, one per column
    std::string Title;
    canvas::tbitmap TitleStrip{1, 1};
    int TitleHeight = 0;
    int CaptionHeight = 0;
    int PanelColumns = 1;
    int PanelWidth = 0;
    int PanelHeight = 0;
    int LegendLineHeight = 0;
    int LegendRowHeight = 0;
    bool Closing = false;
    QWidget* DockPanel = nullptr;  // the show-all window's panel while docked

    // ---- the published protocol
    // Recounts and builds one chart per column (the charts must be gone: openers call it once).
    void maakuitvoer();
    // Lays the charts, the caption bar and the title out; nothing without charts or data set.
    void prepareform();
    // Every chart thrown away and built anew from a recount.
    void refreshcalculations();
    void tekenlegenda(canvas::tcanvas& c);

    // ---- handlers
    void Button2Click();  // variable
    void Button1Click();  // classes
    void Button5Click();  // divide
    void Button4Click();  // title
    void CheckBox1Click();
    void checkbox2Click();
    void d3Click();
    void Rond1Click();
    void ComboBox1Change();
    void Buttonszichtbaar1Click();
    void BitBtn1Click();  // data plot
    void BitBtn4Click();  // output
    void BitBtn2Click();  // word processor
    void HelpBtnClick();
    // The window as shown, from (0, 0) to the button panel's left edge.
    QImage ShownPicture();

    void FormClose() override;

    // ---- controls (design names)
    QWidget* Client;            // below the menu bar: the grid, the strips and the panel
    tpicturebox* PaintBox1;     // the class legend
    tpicturebox* PaintBox2;     // the title strip
    tpicturebox* PaintBox3;     // the caption bar
    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* Button2;  // "Variable"
    QPushButton* Button5;  // "Divide"
    QPushButton* Button1;  // "Classes"
    QPushButton* Button4;  // "Title"
    QCheckBox* CheckBox1;  // "3D"
    QCheckBox* checkbox2;  // "&Round"
    QPushButton* BitBtn1;  // "Dataplot"
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QToolButton* editorbutton;
    QMenu* Histogram1;  // "Pie chart"
    QAction* d3;
    QAction* Rond1;
    QAction* Splitsen1;
    QAction* Indeling1;
    QAction* Variabele1;
    QAction* Buttonszichtbaar1;
    QAction* Sluiten1;

    static constexpr int HelpContext = 220;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool Divided() const;
    void FreeCharts();
    // Every shown pie at the radii of the smallest: each is drawn at its place, then all take
    // the least radii found.
    void EqualPies();
    // The labelling item's marks on every pie.
    void ApplyMarks();
    void SetCaption();
};

}  // namespace stats
