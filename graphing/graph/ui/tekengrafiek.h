// The graphing window (module 1001): the current graph document over its axes, with the tool bar
// and menus of the graphing commands, the paint box that shows the picture of
// graphing/graph/graphpicture.h, the mouse on it (trace pick, zoom rectangle, dragging the graph
// and text boxes, the text-box menu), the scroll bars and the three dock sites. The window owns
// no document: it works on the slot it is given (the program's current graph document), which
// outlives it.
//
//   Ttekengrafiekform w(currentGraphDocument);   // or new, then ShowModal (frees itself)
//   w.dosettings();                              // item set and profile
//   w.prepareform();                             // document, view, enabling, first drawing
//
// Commands whose dialogs and windows come with their own parts (the formula, table and curve
// dialogs, open and save, the axes dialogs, the list window, sliders, traces
// and animation, the calculus modules) exist with their names and captions and stay disabled
// until those are connected (MarkBuilt).
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/frame/showeditform.h"
#include "graphing/graph/animation.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/trace.h"

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QMenuBar;
class QScrollBar;
class QShortcut;
class QSplitter;
class QTimer;
class QToolButton;

namespace graphing {

class TFrame1;
class Ttekengrafiekform;
struct tparam;
class TtabelForm;
class Thorztabelform;
class Tlijstform;
struct tgraphitem;
class Ttracekrommeform;

// The paint box: shows what the picture code paints into it (canvas::tpaintbox) and hands its
// mouse and paint events to the window.
class TGraphPaintBox : public QWidget, public canvas::tpaintbox {
    Q_OBJECT
public:
    explicit TGraphPaintBox(Ttekengrafiekform* owner, QWidget* parent);
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void DrawPicture(int x, int y, const QImage& picture) override;
    // What the paint box shows now.
    const QImage& Screen() const { return screen_; }
    // Paint events handled so far.
    long Paints() const { return paints_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Ttekengrafiekform* owner_;
    QImage screen_;
    bool ownupdate_ = false;  // a repaint asked for by the picture code, not by the window system
    bool inpaint_ = false;
    long paints_ = 0;
};

// A dock site of the window (list window, vertical and horizontal table): takes a window in,
// lets it float again at a rectangle, and reports both.
class TDockSite : public QWidget {
    Q_OBJECT
public:
    explicit TDockSite(QWidget* parent);
    void Dock(QWidget* w);
    // The docked window becomes a floating tool window at the rectangle.
    void Undock(const QRect& rect);
    QWidget* Docked() const { return docked_; }
signals:
    void docked(QWidget* w);
    void undocked(QWidget* w);

private:
    QPointer<QWidget> docked_;
};

class Ttekengrafiekform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Ttekengrafiekform(std::unique_ptr<tfunctielijst>& document, QWidget* parent = nullptr);
    ~Ttekengrafiekform() override;

    // ---- the launcher's calls
    void dosettings();
    void prepareform();

    // ---- state and refresh
    void arrangebuttons();
    void setvisible();
    void zetbuttons();
    void setbuttons();
    void updategrafieken(bool resetview);
    void maakactievefunctie(int index);
    void tracesuit();
    void origineel();
    void allesschoon(bool freedocument);
    void geefcaption();
    bool tekenfuncties();
    void updatescherm();
    void zetscrollbars(bool show);

    // ---- the list window (flijst.h)
    // Opens (when create allows it), docks and refreshes the list window; closes it when the
    // document has no graphs.
    void updatelijst(bool create);
    // The list window and its table as the document records them (shown, docked or floating
    // at its rectangle).
    void zetlijst(tfunctielijst* d);
    // The list table's point (x, y) as the table mark, while there is a list window.
    void showpoints(extended x, extended y);
    Tlijstform* lijstform() const;
    // The curve-parameter frame is shown (the curve trace runs).
    bool curveframeshown() const;

    // ---- commands of this window
    void SpeedButton6Click();
    void Vierkant1Click();
    void Speeduitzoomen1Click();
    void Speedzoomuit21Click();
    void SpeedButton1Click();
    void sleepbuttonClick();
    void SpeedButton10Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void OKBtnClick();
    void Schuifbalken1Click();
    void Tekst1Click();
    void InstellenPrinter1Click();
    void ScrollBar1Change(int p);
    void ScrollBar3Change(int p);

    // ---- the slider panel (tekengrafiekslider.cpp)
    void vulschuiven();
    void frame1Edit1Change(TFrame1* frame);
    void frame1ComboBox1Change();
    void schuifaanpassen(const tparam& parameter);
    void ScrollBar2Change();
    // The open value tables (the list window's, the vertical and the horizontal one) recomputed
    // for the graphs' current parameter values.
    void preparetabellen();

    // ---- document commands (tekengrafiekcommands.cpp)
    void Allesverwijderen1Click();
    void Openen1Click();
    // Open's work after the dialog: false, with the document and the window as they were, when
    // the file cannot be read.
    bool OpenGraphFile(const std::string& name);
    void Opslaab1Click();
    void OpslaanAls1Click();
    // The document as it was last opened, begun or saved, against what it holds now: closing
    // the window and Open ask before a changed one the user may save is dropped.
    void NoteDocumentSaved();
    bool DocumentChanged() const;
    // "File changed. Save ?": Yes saves (true once saved), No drops the changes (true), Cancel
    // keeps the window as it is (false). True at once when nothing is to be saved.
    bool AskSaveChanges();
    void Tabelimporteren1Click();
    // Import's work after the dialog: true when a table was added.
    bool ImportTableFile(const std::string& name);
    void Opslaanbitmap1Click();
    // Picture export's work after the dialog (filter index from 1): the file written, empty after
    // the warning when it could not be.
    std::string SavePicture(std::string name, int filterindex);
    void Omzetten1Click(int tag);
    void Somgrafiek1Click(int tag);
    void SpeedButton12Click();
    void NieuweFormule1Click();
    void SpeedButton3Click();
    void SpeedButton14Click();
    void SpeedButton8Click();
    void Wijzigen1Click();
    void SpeedButton5Click();
    void Namenassen1Click();
    // The table start and step Open took from the document, for the value table.
    extended tablestart = 0, tablestep = 0;
    int32_t tablerow = 0;  // the list's selected row as the opened file recorded it

    // ---- mouse (paint-box pixels); the paint box calls them, tests too
    void PaintBox1MouseDown(int x, int y, bool left, bool ctrl);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp();
    void PaintBox1DragOver(int x, int y);
    void PaintBox1DragDrop(int x, int y);
    void PaintBox1EndDrag();
    void inzoomen();
    void PaintBox1Paint();

    // ---- text boxes
    void Maaktekstbox1Click();
    void Edittekst1Click();
    void Font1Click();
    void Links1Click(int tag);
    void Kleur1Click();
    void Kleurrand1Click();
    void Dikterand1Click();
    void Transparant1Click();
    void Opgrafiek1Click();
    void Verwijderen1Click();

    // ---- view commands (tekengrafiekview.cpp)
    void xaslog1Click();
    void yaslog1Click();
    void Lettersgroter1Click();
    void Letterskleiner1Click();
    void Lijndikte1Click();
    void Lijndiktegrafiek1Click();
    // "Diagram of Change": the calculus module on this window's document, this window (and a
    // floating list window) out of sight meanwhile.
    void Toename1Click();
    void Helling1Click();
    void Integreren1Click();
    // A calculus module on this window's document, the window out of sight meanwhile.
    void StartCalculusFromMenu(int module);
    void Geen1Click(int grid);
    void Lijnplot1Click(int mode);
    void Eenpaarpunten1Click(int density);
    void Zeerlangzaam1Click(int speed);
    void Eenfunctie2Click();
    void Eenfunctie1Click();
    void Veeldecimalen1Click();
    void WebsiteVM1Click();
    void Verttabel1Click();
    void horizonTabelClick();
    // After Open: the list window's value table as the document records it.
    void zettabel();
    // The open value tables recomputed (the vertical one with relayout when asked) and repainted.
    void RefreshTables(bool relayout);
    // A value-table window closes: forgotten, its dock hidden.
    void TableClosed(QWidget* table);
    QPointer<TtabelForm> verttabel;
    QPointer<Thorztabelform> horztabel;

    // ---- docking
    void Panel1DockDrop();
    void Panel1UnDock();
    void tabelPanelUnDock();
    void horzPanelUnDock();

    // ---- traces and animation (tekengrafiektrace.cpp)
    void tracezoeken(int column, int row);
    void zettracevraag(int column, int row);
    void toonpunten(extended x, extended y);
    void showpuntentracekromme(extended x, extended y);
    void tracebuttonClick();
    void speed7click();
    void speed9click();
    void SpeedButton7Click() { speed7click(); }
    void SpeedButton9Click() { speed9click(); }
    void startanimate();
    void volgendeanimate();
    void stopanimate();
    void Timer1Timer() { volgendeanimate(); }
    void SpeedButton4Click();

    // A command of a later part is connected: its enabling follows zetbuttons from now on.
    void MarkBuilt(QObject* control);
    bool IsBuilt(QObject* control) const { return !unbuilt_.count(control); }
    // The about box (the shell's); the Info item stays disabled while none is given.
    void SetAboutBox(std::function<void()> show);

    // ---- what the window shows and keeps
    tfunctielijst* document() const { return slot_.get(); }
    tgraphview view;
    tgraphpicture picture;
    tdrawswitches switches;
    ttextbox* currenttextbox = nullptr;
    canvas::TPoint lastmouse;
    bool rectangledrag = false;
    bool graphdragging = false;
    canvas::TPoint rectstart, rectend;
    canvas::TPoint newtextposition;
    bool redrawrequest = false;
    bool listtableshown = false;
    QWidget* listwindow = nullptr;  // the list window, when there is one
    // The font of the paint box's canvas.
    canvas::tfont paintfont;
    tgraphtrace tracer{picture};
    tgraphanimation animation;
    Ttracekrommeform* tracekrommeform = nullptr;  // the curve trace's table, while open

    // ---- controls (object names as the window design gives them)
    QMenuBar* MainMenu1 = nullptr;
    QFrame* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    TDockSite* horzPanel = nullptr;
    QSplitter* Splitter3 = nullptr;
    QSplitter* grafPanel = nullptr;
    TDockSite* tabelPanel = nullptr;
    QWidget* Panel2 = nullptr;
    TGraphPaintBox* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    TDockSite* Panel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // The slider frames at the bottom of the graph area: Frame3 on top, Frame2, Frame4 at the
    // bottom; Framekromme is the t slider of the curve trace.
    TFrame1 *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Framekromme = nullptr;

    QToolButton *SpeedButton2, *SpeedButton13, *SpeedButton15, *BitBtn3, *BitBtn4, *SpeedButton3, *SpeedButton14,
        *SpeedButton8, *SpeedButton5, *Vierkantbutton, *Speedzoomuit21, *Speeduitzoomen1, *sleepbutton,
        *SpeedButton1, *SpeedButton4, *SpeedButton10, *tracebutton, *SpeedButton7, *SpeedButton9, *SpeedButton12,
        *SpeedButton6, *editorbutton, *BitBtn1, *OKBtn;

    QAction *Nieuw1, *Openen1, *Opslaab1, *OpslaanAls1, *Opslaanbitmap1, *InstellenPrinter1, *Einde1;
    QAction *NieuweFormule1, *Nieuwetabel1, *NieuweKromme1, *Somgrafiek1, *Verschilgrafiek1, *Wijzigen1,
        *Allesverwijderen1;
    QAction *Assen2, *Namenassen1, *Vierkant1, *xaslog1, *yaslog1, *Lettersgroter1, *Letterskleiner1, *Lijndikte1,
        *Geen1, *Stippen1, *Lijnen1;
    QMenu* TableMenu = nullptr;
    QAction *horizonTabel, *Verttabel1, *Omzetten1, *Fitten1, *Tabelimporteren1;
    QAction *Grafiek2, *Schuifbalken1, *Tekst1, *Lijnplot1, *Puntplot1, *Randomplot1, *Binaryplot1, *Eenpaarpunten1,
        *Normaal2, *Veelpunten1, *Zeerlangzaam1, *Langzaam1, *Normaal1, *Eenfunctie2, *Tegelijk2,
        *Lijndiktegrafiek1, *Continue1, *Discreet1, *Eenfunctie1, *Tegelijk1, *Veeldecimalen1;
    QMenu *DrawingModeMenu, *PointsMenu, *TraceMenu;
    QAction *Toename1, *Helling1, *Integreren1;
    QAction *Help1, *Info1, *WebsiteVM1;
    QAction *Edittekst1, *Font1, *Links1, *Gecentreerd1, *Rechts1, *Kleur1, *Kleurrand1, *Dikterand1,
        *Transparant1, *Opgrafiek1, *Opscherm1, *Verwijderen1;

signals:
    // The list window's value table follows: high precision switched, or (zettabel) the
    // document's table restored with the start and step Open remembered.
    void highprecisionchanged();
    void listtablerestore(extended start, extended step);

public:
    // Escape, the close box and "Main menu" end here.
    void reject() override;

protected:
    void FormClose() override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ConnectDocumentCommands();
    void ConnectViewCommands();
    void ConnectTraceCommands();
    // The commands an animation disables, and their return.
    void EnableWhileAnimating(bool on);
    // The trace read-out reads the document, the trace mode and the profile as they are now.
    void PrepareTrace();
    void SetAnimateGlyph(bool second);
    QShortcut* spacekey_ = nullptr;
    void CreateControls();
    void CreateMenus();
    void SetEnabled(QObject* control, bool on);
    void TakeDrawSwitches();
    void GiveDrawSwitches();
    QImage GraphAreaPicture(bool forprinter);
    bool ShowsGraphArea() const;
    // Both bars at 0 without moving the view.
    void ZeroScrollBars();
    // After a zoom: bars at 0, no rectangle, the graphs drawn.
    void ViewZoomed();
    // The colour dialog on one colour of the current text box; redraws on OK.
    void ChooseBoxColour(int32_t ttextbox::*colour);

    void CreateSliderFrames(QWidget* panel);

    std::unique_ptr<tfunctielijst>& slot_;
    std::set<QObject*> unbuilt_;
    // The sliding parameters of the document by name, as Frame4's list holds them.
    std::vector<std::pair<std::string, tparam*>> sliderparameters_;
    bool applyingsliders_ = false;  // the guard while the values are applied
    bool slidersallowed_ = false;   // set when creation has finished
    std::function<void()> about_;
    // An axis's range as it was when it was made logarithmic.
    struct tlinearrange {
        bool kept = false;
        extended low = 0, high = 0;
    };
    tlinearrange linearx_, lineary_;
    static void LogarithmicSwitched(bool on, extended& low, extended& high, tlinearrange& before);
};

// Opens the editor that fits the graph: the table entry, the formula dialog or the curve dialog;
// true when it changed.
bool EditGraph(tgraphitem& item, QWidget* owner, tfunctielijst& document);

// The launcher's start of module 1001 on the slot: dosettings, prepareform, modal; returns when
// the window has closed. The about box is the shell's.
void starttekengrafiek(std::unique_ptr<tfunctielijst>& document, std::function<void()> about = {});

}  // namespace graphing
