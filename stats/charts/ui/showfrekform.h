// "Frequency-table": the frequency table of one variable over the classes of a grouping, with
// percentages, cumulative counts and cumulative percentages on request, one group of columns per
// group of a divided data set and a total column. The table (stats/charts/freqtable.h) is drawn
// on a paint box in a scroll box, printed, exported as a table, or made into the data set of the
// data plot, after which the window closes with the modal result 30.
//
// Openers:
//   auto* w = new Tshowfrekform;
//   w->exportOnly = false;
//   w->frequencyGrouping() = tindeling::CreateCopy(*v.grouping);
//   w->frequencyGrouping()->variable = &v;
//   UpdateVariableSummary(*CurrentDataSet, v);
//   w->maakuitvoer();
//   w->prepareform();
//   w->ShowModal();        // or dock it and set dockPanel
#pragma once

#include <functional>

#include <memory>

#include <QWidget>

#include "common/frame/showeditform.h"
#include "stats/charts/freqtable.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace stats {

class Tshowfrekform;

// The paint box: shows the window's table, drawn into the chart bitmap.
class tfrekpaintbox : public QWidget {
    Q_OBJECT
public:
    explicit tfrekpaintbox(Tshowfrekform& form, QWidget* parent);
    // The table as the box shows it (white behind, the box's size).
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Tshowfrekform& form_;
};

class Tshowfrekform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tshowfrekform(QWidget* parent = nullptr);
    ~Tshowfrekform() override;

    // ---- the table and the openers' fields
    tfrequencytable frequency;
    std::unique_ptr<tindeling>& frequencyGrouping() { return frequency.frequencyGrouping; }
    std::string& tableTitle() { return frequency.tableTitle; }
    bool exportOnly = false;       // the paint box draws nothing (the bulk output)
    QWidget* dockPanel = nullptr;  // the composite window's panel while docked

    // ---- the published protocol
    // Recounts over the current data set (does not repaint).
    void maakuitvoer();
    // Lays the table out for the canvas at the screen's unit, sizes the paint box and sets the
    // controls; without a canvas the paint box's own measuring canvas.
    void prepareform(canvas::tcanvas& c);
    void prepareform();
    // The layout with the table's top offset by top (printing: at the left margin, in the unit
    // frequency.unitSize the caller set); the table's bottom is frequency.tableBottom.
    void posities(canvas::tcanvas& c, int top, bool printing);
    void teken(canvas::tcanvas& c);
    // The laid-out table over pages of that height (tfrequencytable::DrawPages).
    void DrawPages(canvas::tcanvas& c, int pageheight, const std::function<void()>& newpage);
    // The table's letters on every canvas: the chart font, at the canvas's resolution.
    static void UseTableFont(canvas::tcanvas& c);
    // 1 file, 2 clipboard, 3 word processor (0 prints the drawing).
    void exportuitvoer(int target, bool description, bool interactive);

    // ---- handlers
    void CheckBoxClick();
    void Button1Click();  // classes
    void Button2Click();  // variable
    void Button3Click();  // title
    void Button4Click();  // divide
    void Button5Click();  // to the data plot
    void BitBtn4Click();  // output
    void BitBtn1Click();  // word processor
    void helpbtnClick();
    // The drawing on the printer (refused when printing is not allowed), then the screen layout.
    void PrintDrawing();

    void FormClose() override;

    // ---- controls (design names)
    QScrollArea* ScrollBox1;
    tfrekpaintbox* PaintBox1;
    QWidget* Panel1;
    QCheckBox* CheckBox1;  // "Percentages"
    QCheckBox* CheckBox2;  // "Cumulative"
    QPushButton* Button1;  // "Classes"
    QPushButton* Button2;  // "Variable"
    QPushButton* Button3;  // "Title"
    QPushButton* Button4;  // "Divide"
    QPushButton* Button5;  // "Data plot"
    QPushButton* BitBtn4;
    QPushButton* BitBtn1;
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QToolButton* editorbutton;
    QMenu* Histogram1;  // "Frequency-table"
    QAction* percentages1;
    QAction* Cumulatief1;
    QAction* Indeling1;
    QAction* Splitsen1;
    QAction* Titel1;
    QAction* Variabele1;
    QAction* Buttonszichtbaar1;
    QAction* Sluiten1;

    static constexpr int HelpContext = 510;

private:
    void SetCaption();
    void Refresh();
};

}  // namespace stats
