// The table-and-tree window: an editable two-way table (CurrentTable) with its totals, shown as
// counts or percentages, beside the probability tree of the same counts and an optional
// clustered bar diagram. Module 6009 opens it through the launcher; another window lends it a
// table with tlenttable, calls prepareform and shows it modally:
//
//   stats::tlenttable lent(std::move(table));
//   auto* w = new stats::Ttabelboomform;
//   w->prepareform();
//   w->ShowModal();  // frees itself when it closes; the lent table goes when `lent` does
//
// The window owns the tree (CurrentTree) and the explanation window; the table belongs to
// CurrentTable, which only "New" and "Open" replace.
#pragma once

#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "stats/modules/trees/ui/lptoelichtingsform.h"
#include "platform/canvas/canvas.h"
#include "stats/analysis/tabletree.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class QWidget;

namespace common {
class thintset;
}

namespace widgets {
class TBalloonHint;
class TDrawGrid;
class TRotatedLabel;
class TScrolledPicture;
}  // namespace widgets

namespace stats {

inline constexpr int TableTreeModuleCode = 6009;
inline constexpr int TableTreeHelpContext = 1660;

class Ttabelboomform : public common::TshoweditForm, private common::texplanationowner {
    Q_OBJECT

public:
    explicit Ttabelboomform(QWidget* parent = nullptr);
    ~Ttabelboomform() override;

    // Ready for CurrentTable: the pending ".crs" name of the command line first (read once; a
    // name that cannot be read is reported and the table present stays), else the table present,
    // else the example table; display counts, a new tree (columns first), caption, drawing.
    void prepareform();

    tvulmat& Table() const { return *CurrentTable; }
    tboomtabel& CurrentTree() const { return *tree_; }
    int DisplayKind() const;
    // The tree picture as last laid out.
    const canvas::tbitmap& TreePicture() const { return treepicture_; }
    // The diagram pane as drawn now.
    QImage DiagramPicture();
    Tlptoelichtingsform* ExplanationForm() const { return explanation_; }
    const std::array<widgets::TBalloonHint*, 3>& Balloons() const { return balloons_; }

    // ---- controls (object names as named here)
    QLabel* LabelTitle;                  // "Table and tree"
    QToolButton* ToolButtonComments;     // "Comments" (toggle)
    QToolButton* ToolButtonNew;
    QToolButton* ToolButtonOpen;
    QToolButton* ToolButtonSave;
    QToolButton* InfoButton;
    QToolButton* WordButton;
    QToolButton* OutputButton;
    QToolButton* editorbutton;
    QToolButton* HelpButton;
    QToolButton* CloseButton;
    QGroupBox* GroupBoxTable;
    QPushButton* ChangeButton;           // "Change\rRow - Column"
    QGroupBox* RadioGroupKind;
    std::array<QRadioButton*, 4> KindButtons;  // "Counts" .. "Column percentages"
    QCheckBox* CheckBoxControl;          // "Control totals"
    QPushButton* CalculateButton;        // "Calculate totals"
    QGroupBox* GroupBoxTree;
    QCheckBox* CheckBoxTransit;          // "Transit percentages"
    QCheckBox* CheckBoxResult;           // "Percentages result"
    QPushButton* OrderButton;            // "Change order"
    QGroupBox* GroupBoxDiagram;
    QCheckBox* CheckBoxDiagram;          // "Diagram"
    QRadioButton* RadioDiagramCounts;    // "Counts"
    QRadioButton* RadioDiagramPercentages;  // "Percentages"
    QPushButton* AddColumnButton;
    QPushButton* DeleteColumnButton;
    QPushButton* AddRowButton;
    QPushButton* DeleteRowButton;
    QLabel* LabelHorizontal;
    QPushButton* RenameHorizontalButton;  // "..."
    widgets::TRotatedLabel* LabelVertical;
    QPushButton* RenameVerticalButton;    // "..."
    widgets::TDrawGrid* StringGrid1;
    QSplitter* SplitterTreeDiagram;       // the tree-and-diagram area
    QScrollArea* TreeBox;  // a widgets::TScrolledPicture showing the whole tree picture
    QWidget* TreePaintBox;
    QWidget* DiagramPaintBox;
    QWidget* PanelTop;                    // title and options panels, above what "Output" copies

    // ---- handlers
    void ToolButtonCommentsClick();
    void NewClick();
    void OpenClick();
    void SaveClick();
    void InfoClick();
    void WordClick();
    void OutputClick();
    void HelpClick();
    void ChangeClick();
    void KindClick();
    void ControlClick();
    void CalculateClick();
    void TransitClick();
    void ResultClick();
    void OrderClick();
    void DiagramClick();
    void AddColumnClick();
    void DeleteColumnClick();
    void AddRowClick();
    void DeleteRowClick();
    void RenameHorizontalClick();
    void RenameVerticalClick();
    // The grid's events.
    void SelectCell(int col, int row, bool& can);
    // Typing is allowed in the cell unless it is a locked one or the display is not counts.
    void UpdateEditing(int col, int row);
    QString GetEditText(int col, int row);
    void SetEditText(int col, int row, const QString& text);
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);

    // The explanation window tells the table window that its "Close" hid it.
    void ExplanationHidden() override;
    // The table window takes the text itself where it keeps it (a new table drops it).
    void ExplanationFreed(const std::vector<std::string>&) override {}
    // The explanation window's text into the table's comments, when the window exists.
    void TakeExplanationText();

    void FormClose() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool SaveDocument() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Redraw();
    void FitColumnsToTexts();
    void ApplyTotalsCheck();
    void ShowNames();
    void ScrollTreeToTop();
    void SetCaption();
    void PaintDiagram(QPainter& p);
    bool TransposedView() const;
    void CloseExplanation(bool keeptext);

    std::unique_ptr<tboomtabel> tree_;
    canvas::tbitmap treepicture_;
    widgets::TScrolledPicture* treeview_ = nullptr;  // TreeBox
    int diagramtextheight_ = 0;
    QPointer<Tlptoelichtingsform> explanation_;
    common::thintset* hints_ = nullptr;
    std::array<widgets::TBalloonHint*, 3> balloons_{};
    bool relayingout_ = false;
};

// The table of the file or address, or null after the message that it cannot be read.
std::unique_ptr<tvulmat> OpenTableFile(const std::string& name);

// The launcher of module 6009: the window, prepared, shown modally.
void startentabelboom();

}  // namespace stats
