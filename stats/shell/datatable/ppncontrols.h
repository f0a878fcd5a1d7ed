// The controls of the data table window that only its own code (the table and the card tray)
// touches. Internal to stats/shell/datatable.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "platform/codec/codec.h"

#include "stats/shell/datatable/ppnform.h"

class QAction;
class QFrame;
class QLabel;
class QListView;
class QListWidget;
class QMenu;
class QStatusBar;
class QToolButton;
class QWidget;
class QPainter;
class QRect;

namespace widgets {
class TDrawGrid;
}

namespace stats {

namespace ppn {

inline QString Q(const std::string& s) { return codec::ToQString(s); }
inline std::string S(const QString& s) { return codec::FromQString(s); }

inline const QColor ButtonFace(240, 240, 240);
inline const QColor Grey(128, 128, 128);
inline const QColor LightYellow(255, 255, 217);

// Row pitch of the card tray: its layout counts 25 pixels a row.
inline constexpr int CardRowPitch = 25;
// Typed text a table cell and a card-tray cell hold.
inline constexpr int TableTextLimit = 255;
inline constexpr int CardTextLimit = 500;
// A card-tray column is never dragged narrower than this.
inline constexpr int MinimumCardColumn = 25;

// Draws the text 4 pixels below the cell's top, right-aligned `inset` pixels from the right edge
// or left-aligned `inset` pixels in; a text wider than the cell minus 10 widens the column to the
// text width + 10 instead (the grid repaints it at the new width). False when it widened.
bool CellText(QPainter& p, widgets::TDrawGrid* grid, int col, const QRect& r, const QString& text, bool right,
              int inset);

// The search list's lines, "%4d   %s" (record number, display text) per case, made only for
// the lines the list shows, so that a search over a million cases opens at once.
class tsearchmodel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void Show(tsetup* dataset, tvariabele* variable);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    tsetup* dataset_ = nullptr;
    tvariabele* variable_ = nullptr;
};

}  // namespace ppn

// The window's controls that only its own code touches.
struct Tppnform::tcontrols {
    QWidget* Panel1 = nullptr;   // table tool bar
    QWidget* Panel10 = nullptr;  // plot tool bar
    QLabel* description2 = nullptr;  // table description line
    QLabel* description2Box = nullptr;
    QLabel* description1 = nullptr;  // plot description line
    QLabel* description1Box = nullptr;
    QToolButton* plotLabels = nullptr;     // the plot tool bar's Labels button
    QToolButton* towardsPlot = nullptr;    // "Towards Data plot"
    QToolButton* towardsTable = nullptr;   // "Towards Data analysis"
    QToolButton* autofitButton = nullptr;
    QToolButton* plotAutofitButton = nullptr;
    QToolButton* newButton = nullptr;
    QToolButton* openButton = nullptr;
    QToolButton* plotNewButton = nullptr;
    QToolButton* plotOpenButton = nullptr;
    QToolButton* editorButton = nullptr;
    QToolButton* plotEditorButton = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* cardPanel = nullptr;  // the card tray's button panel
    QToolButton* firstButton = nullptr;
    QToolButton* priorButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* lastButton = nullptr;
    QToolButton* insertButton = nullptr;
    QToolButton* deleteButton = nullptr;
    QToolButton* searchButton = nullptr;
    QLabel* recordLabel = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* status[2] = {nullptr, nullptr};
    QToolButton* memoButton = nullptr;
    QFrame* labelPopup = nullptr;
    QLabel* labelTitle = nullptr;
    QListWidget* ListBox1 = nullptr;
    QFrame* searchPopup = nullptr;
    QLabel* searchTitle = nullptr;
    QListView* ListBox2 = nullptr;  // the search list, lines made as they are shown
    ppn::tsearchmodel* searchModel = nullptr;
    QFrame* dragLine = nullptr;
    // Menu items the window switches.
    QAction* cardTray = nullptr;
    QAction* autofit = nullptr;
    QAction* keepFirst = nullptr;
    QAction* selectVariables = nullptr;
    QAction* newFile = nullptr;
    QAction* openFile = nullptr;
    QAction* plotNewFile = nullptr;
    QAction* plotOpenFile = nullptr;
    QAction* undoSelection = nullptr;
    QAction* deleteNonSelected = nullptr;
    QAction* undoDivision = nullptr;
    QAction* plotRelCumulative = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    std::vector<QAction*> columnItems;  // PopupMenu1's items by name
    std::vector<QAction*> recordItems;
};

}  // namespace stats
