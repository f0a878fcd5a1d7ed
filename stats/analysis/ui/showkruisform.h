// "Contingency table": a row variable against a column variable of the current data set, counted
// over the classes of their groupings (stats/analysis/contingency.h) and shown as the tables of
// stats/analysis/ui/contingencytables.h on a scrollable drawing, with the chi-square report of an
// undivided table. The user changes the variables, their classes, the cell content, the division
// into subgroups, the layout of divided tables and a title; the tables go to the rich-text output
// window or the word processor, and an undivided table to the table-and-tree window.
//
// Openers:
//   auto* w = new Tshowkruisform;
//   w->SetVariables(row, column);   // copies of their own groupings
//   w->prepareform();
//   w->maakuitvoer();
//   w->ShowModal();                 // frees itself when it closes
// The bulk output uses a window that is never shown: it sets cellcontent, tablelayout and the
// "Subtotals" box, the groupings, calls maakuitvoer and one of the three exports.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/analysis/contingency.h"
#include "stats/output/tabel.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace stats {

class twhitepicturebox;

class Tshowkruisform;
class Trichviewform;

class Tshowkruisform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tshowkruisform(QWidget* parent = nullptr);
    ~Tshowkruisform() override;

    // ---- the state the tables are built from
    tkruistabel kruis;
    std::unique_ptr<tindeling>& rowgrouping() { return kruis.rowgrouping; }
    std::unique_ptr<tindeling>& colgrouping() { return kruis.colgrouping; }
    std::vector<ttabel> tables;
    std::vector<std::string> resultlines;
    std::string usertitle;
    // Where the drawing put the tables (x of their left edge) and how large it is.
    int drawx = 0;
    const canvas::tbitmap& Bitmap() const { return bitmap_; }

    // The row and the column grouping become copies of the variables' own groupings.
    void SetVariables(tvariabele& row, tvariabele& column);

    // ---- the published protocol
    // Controls by the data set's division and the profile; caption.
    void prepareform();
    // Counts, updates the class buttons, rebuilds the tables and draws them.
    void maakuitvoer();
    // Rebuilds tables and result lines from the counted cross tables.
    void tabellenmaken();
    // Lays out and draws title, tables and result lines on the bitmap; sizes the paint box.
    void naarcanvas();
    // The caption line, every table and the result lines to the rich-text output window, which
    // is then shown modally.
    void naarrichview();
    // The tables and result lines as one print job (refused when printing is not allowed).
    void exportnaarprinter(bool flag = false);
    // Every table as text through the output dialog's text target (file or clipboard); close
    // closes the output file after the last table.
    void exportkruistabelbestand(bool flag = false, bool close = true);
    // Ctrl+C: every table as the clipboard takes a table (title, a line per row, tabs between
    // the cells), an empty line between them, then the result lines; a beep when none is made.
    void CopyTables();
    // Every table to the word processor, then the result lines.
    void exportnaarword(bool flag = false);

    // ---- handlers
    void RadioGroupClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button1Click();  // title
    void Button2Click();  // variables
    void button4Click();  // row classes
    void button3Click();  // column classes
    void Button5Click();  // divide
    void Button6Click();  // table and tree
    void BitBtn4Click();  // output
    void BitBtn2Click();  // word
    void helpbtnClick();
    void ContentClick(int item);
    void TablesClick(int item);

    // The rich-text output window that naarrichview fills (made on first use).
    static Trichviewform* OutputWindow(bool create);

    // ---- controls (design names)
    QToolButton* editorbutton;
    QWidget* Panel1;
    QGroupBox* RadioGroup1;
    std::array<QRadioButton*, 4> RadioGroup1Items;
    QWidget* Panel2;
    QGroupBox* RadioGroup2;
    std::array<QRadioButton*, 3> RadioGroup2Items;
    QCheckBox* CheckBox1;  // "Subtotals"
    QCheckBox* CheckBox2;  // "Chi-square"
    QPushButton* Button2;  // "Variables"
    QPushButton* Button1;  // "Title"
    QPushButton* button4;  // row classes
    QPushButton* button3;  // column classes
    QPushButton* Button5;  // "Divide"
    QPushButton* Button6;  // "Table and tree"
    QPushButton* BitBtn4;  // output
    QPushButton* BitBtn2;  // word
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QScrollArea* ScrollBox1;
    twhitepicturebox* PaintBox1;  // the window's bitmap on white

    QMenu* Kruistabel1;  // "Contingency table"
    QAction* Rijklassen1;
    QAction* Kolomklassen1;
    QAction* Chikwadraat1;
    QAction* Splitsen1;
    QAction* Titel1;
    QAction* Variabelen1;
    QAction* Buttons1;
    QAction* Sluiten1;
    QMenu* Inhoud1;  // "Content"
    std::array<QAction*, 4> InhoudItems;
    QMenu* Tabellen1;  // "Tables"
    std::array<QAction*, 3> TabellenItems;
    QAction* Subtotalen1;

    static constexpr int HelpContext = 930;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void SetCaption();
    void UpdateClassButtons();
    void SyncMenu();
    void Redraw();
    int RadioIndex(const QButtonGroup* group) const;

    canvas::tbitmap bitmap_;
    QButtonGroup* group1_;
    QButtonGroup* group2_;
};

// The data table's road: the window for the two variables, prepared, counted and shown modally.
void OpenContingencyTable(tvariabele& row, tvariabele& column);

}  // namespace stats
