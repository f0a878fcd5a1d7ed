// What the chart windows share: their named buttons and menu items, the road of an output table
// to the text targets and the word processor, and telling the host that a docked pane closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace canvas {
class tbitmap;
class tcanvas;
}

namespace common {
class TshoweditForm;
}

namespace print {
class tprintjob;
}

namespace stats {

class ttabel;
class tbusyprinting;
class tsetup;
class tvariabele;
struct tvariablechoice;

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr);
QAction* NamedItem(QMenu* menu, const char* name, const char* caption, bool checkable = false);

// The data set a window counts over: the current one, or an empty one while the program has none.
tsetup& ShownDataSet();
// The white scroll box ("ScrollBox1") around a window's paint box, which keeps its own size.
QScrollArea* MakeDrawingScrollBox(QWidget* parent);
// The frame of a chart window: no margins, a menu bar with the window's first menu (Histogram1
// unless named otherwise, captioned as given) and the body row below it, which takes the picture
// and the button panel.
struct tchartframe {
    QMenu* Histogram1;
    QHBoxLayout* body;
    QMenuBar* bar;
};
tchartframe MakeChartFrame(QWidget& window, const char* menu, const char* name = "Histogram1");
// The foot of a chart window's menu: the variable item (named and captioned as given), "Buttons"
// (checked), a separator and "Close".
struct tmenufoot {
    QAction* variable;
    QAction* buttons;
    QAction* Sluiten1;
    // Hands the items to the window's own members.
    void Into(QAction*& variableitem, QAction*& buttonsitem, QAction*& close) const;
};
tmenufoot AddMenuFoot(QMenu* menu, const char* variablename, const char* variablecaption,
                      const char* buttonsname = "Buttonszichtbaar1");
// The button panel at the right of the body row ("Panel1", into panel); returns the column its
// controls stand in.
QVBoxLayout* AddButtonPanel(QWidget& window, QHBoxLayout* body, QWidget*& panel);
// A press of the button and a choice of the menu item run the same command.
void OnCommand(QPushButton* button, QAction* item, QObject* context, std::function<void()> command);
// The window in the middle of the screen.
void CentreOnScreen(QWidget& window);
// The white scroll box "ScrollBox1" in which a paint box shows a picture at its own size.
QScrollArea* WhiteScrollBox(QWidget& parent);

// A paint box whose picture the window makes at every paint. A null picture leaves the box as it
// was; with fit the box takes the picture's size.
class tpicturebox : public QWidget {
public:
    tpicturebox(const char* name, std::function<QImage()> picture, bool fit, QWidget* parent);
    QImage Picture() const { return picture_(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<QImage()> picture_;
    bool fit_;
};
// A paint box that shows the window's picture on white, at the top left.
class twhitepicturebox : public QWidget {
public:
    twhitepicturebox(std::function<QImage()> picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<QImage()> picture_;
};
// The bitmap sized for a drawing of width by height in the scroll box's client area, cleared to
// white, and the paint box with it: a drawing smaller than the client area on a side fills it
// there without a scroll bar (a narrow one centred: drawx), a larger one keeps its size and the
// scroll bar shows.
void FitBitmapToDrawing(canvas::tbitmap& bitmap, QWidget& paintbox, QScrollArea& box, const QSize& client, int width,
                        int height, int& drawx);
// What the drawing gives on a white canvas of the box's size, in the chart font.
QImage DrawnPicture(const QWidget& box, const std::function<void(canvas::tcanvas&, int, int)>& draw);

// The foot of a window's button panel: the assignment button ("editorbutton"), "Output"
// (BitBtn4), "Word" (BitBtn1), "Help" (helpbtn) and "Close" (okbtn).
// The word button may take another name (wordname).
struct tpanelfoot {
    QToolButton* editorbutton;
    QPushButton* BitBtn4;
    QPushButton* BitBtn1;
    QPushButton* helpbtn;
    QPushButton* okbtn;
    // Hands the buttons to the window's own members.
    void Into(QToolButton*& editor, QPushButton*& output, QPushButton*& word, QPushButton*& help,
              QPushButton*& close) const;
};
tpanelfoot AddPanelFoot(QWidget* panel, QVBoxLayout* side, const char* wordname = "BitBtn1");

// Target 1 (file) or 2 (clipboard): the data set's title, with description a line of name, tab
// and description for each of the variables that has one (in their order), an empty line and the
// table's lines go through the output dialog (interactive as its doit takes it); target 3: the
// table to the word processor. Other targets do nothing here.
void SendTableToTarget(ttabel& table, int target, const std::vector<const tvariabele*>& variables, bool description,
                       bool interactive);

// The tables one below the other from the top of the printer's page, in the printing pens and
// the chart font; a table that does not fit below the one before starts a new page. With busy, a
// table longer or wider than a page goes over as many pages as it needs (PrintTablePages), and
// the next starts on a page of its own. Returns where the last table ends on its page.
int PrintTablesDown(print::tprintjob& job, std::vector<ttabel>& tables, tbusyprinting* busy);

// The several-variables dialog of a chart window: the numeric variables with at least one value,
// those of `current` on the chosen side first, in their order; at least one must be chosen. The
// assignment window is out of the way meanwhile. False after Cancel, with nothing chosen, and
// after the warning "variables not suitable" when none qualifies.
bool ChooseChartVariables(common::TshoweditForm& window, const char* caption, int helpcontext,
                          const std::vector<const tvariabele*>& current, std::vector<tvariabele*>& chosen);

// One variable chosen in the one-variable dialog with the assignment window out of the way; null
// after Cancel or with nothing chosen.
tvariabele* ChooseChartVariable(common::TshoweditForm& window, tvariablechoice& choice);
tvariabele* ChooseChartVariable(common::TshoweditForm& window, const std::string& caption, int helpcontext, int mask,
                                int minimumvalues, bool takeonly);

// The window's title asked with AskText (prompt "Title"), and the divide dialog, each with the
// assignment window out of the way; true on OK (the title then changed).
bool AskChartTitle(common::TshoweditForm& window, const char* caption, std::string& title);
bool DivideFromChart(common::TshoweditForm& window);

// The picture in the output window, with the assignment window out of the way meanwhile.
void ShowChartPicture(common::TshoweditForm& window, const QImage& picture);

// A docked window (dockPanel set) closes: its host hears that the pane is gone.
void ReportPaneClosed(QWidget* dockPanel, int pane);

}  // namespace stats
