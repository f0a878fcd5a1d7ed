// The two-dimensional formula editor: shows one formula as typeset mathematics (fractions
// stacked, exponents raised, root signs drawn, brackets as tall as their content) and lets the
// pupil edit its edit tree with the keyboard, the mouse and the formula buttons of the dialogs.
// Everything is drawn into an off-screen bitmap that is copied to the control; the control
// always takes the size of that bitmap.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QTimer>
#include <QWidget>

#include "graphing/formula/editnode.h"
#include "graphing/formula/functie.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// The selection of one control.
struct tselection {
    teditnode* node = nullptr;
    int fromindex = 0;
    int toindex = 0;
    int direction = 2;  // 0 extending leftwards, 1 rightwards, 2 not decided yet
    bool insertbefore = false;
};

class Tformule : public QWidget, public tformuleowner {
    Q_OBJECT

public:
    explicit Tformule(QWidget* parent = nullptr);
    ~Tformule() override;

    // Published properties.
    canvas::tfont font;                       // base font; its size is the outermost level's
    canvas::TColor Color = canvas::clWindow;  // background of the formula
    bool border = false;
    canvas::TColor bordercolor = canvas::clBlack;
    bool kanchange = false;                   // the user may edit the formula
    bool canchange = false, Links = true, Boven = true;  // kept for the forms; unused here
    // Asked at every paint: the handler sets `correct` (usually by compiling the formula).
    std::function<void(Tformule&)> Oncorrect;
    std::function<void(Tformule&)> onchangemeasures;
    std::function<void(Tformule&)> OnPaint;

    bool correct = true;
    bool shownamelabel = false;
    std::string tablexname, tableyname;

    // The formula shown (owned); the control owns every node of its tree.
    void SetFunctie(std::unique_ptr<tfunctie> f);
    void SetFunctieWithPrefix(const tfunctie& f, const std::string& prefix);
    tfunctie& Functie() { return *formula_; }
    // What the control shows written on a line in the formula language, its prefix first (a
    // graph's name before its formula), as a copy gives it; a table formula gives its name.
    std::string ShownText() const;
    teditnode* EditTree() { return formula_->edittree.get(); }
    bool IsEmpty() { return formula_->IsEmpty(); }
    void ShowSubstituted(const std::string& x, const std::string& xtext, const std::string& xindex,
                         const std::string& y, const std::string& ytext, const std::string& yindex,
                         const teditnode& source);
    void SetFont(const canvas::tfont& f);
    // Right-to-left reading (the control's layout direction): the formula is laid out mirrored,
    // runs from the right edge leftwards and grows to the left.
    bool RightToLeft() const { return layoutDirection() == Qt::RightToLeft; }

    void RelayoutFormula();
    void MeasureFont();
    int FormulaWidth();
    int FormulaHeight();
    // Draws the formula into the bitmap for a list cell; the caller copies Bitmap().
    void DrawFormulaAt(canvas::TColor labelcolour, int familyindex);
    // The off-screen picture (drawn by the last paint or DrawFormulaAt).
    const QImage& Bitmap() const { return bitmap_.Image(); }
    // Lays out when needed and paints the bitmap as a paint event would.
    void PaintBitmap();

    // Editing.
    void ApplyFormulaCommand(int command);
    void TypeIntoFormula(const std::string& text);
    void TypeChar(unsigned char c);
    void KeyCommand(int key, bool shift);
    void ShowSelection();
    // The caret at the formula's start, shown at once and blinking from now on.
    void ShowFreshCaret();
    void StartKeyboardSelection();
    void ExtendLeft();
    void ExtendRight();
    void DeleteSelection();

    // State the owner and tests read.
    const tselection& Selection() const { return selection_; }
    bool SelectionShown() const { return selectionshown_; }
    bool CaretShown() const { return caretshown_; }
    size_t UndoCount() const { return undolist_.size(); }
    int lineheight = 0, spacewidth = 0, hgap = 0, vgap = 0;

    // Metrics of the text rules: a text's width and the height of "h" at a point size.
    int MeasureText(const std::string& text, int size);
    int LetterHeight(int size);
    // Where the caret before character k of a text node stands, and the span [first, second)
    // that character i covers, as reading offsets from the node's start side. Right to left the
    // units run leftwards while the letters of a word keep their order.
    int CaretOffset(const teditnode& n, int k);
    std::pair<int, int> CharSpan(const teditnode& n, int i);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Layout and painting.
    void LayoutNode(teditnode& n, int x, int y, int mode, int a);
    void MoveNode(teditnode& n, int dx, int dy);
    void MirrorNode(teditnode& n, int w);
    void ClearRects(teditnode& n);
    // Drawing and hit-testing work in reading coordinates: the distance from the start side of
    // the bitmap. Left to right they are the pixel columns; right to left a column c reads as
    // mirroraxis_ - 1 - c and a rectangle [l, r) as [mirroraxis_ - r, mirroraxis_ - l).
    int FlipX(int x) const { return mirrored_ ? mirroraxis_ - 1 - x : x; }
    teditrect Reading(const teditrect& r) const;
    void FillSpan(int u1, int top, int u2, int bottom);
    void MoveToR(int u, int y);
    void LineToR(int u, int y);
    void PaintTree();
    void PaintTreeAt(int shift);
    void PaintNode(teditnode& n);
    void SetColours(const teditnode& n);
    void DrawFormulaText(int x, int y, const std::string& text, int size);
    int BracketFontSize(int height) const;
    void PaintControl();
    void ToggleCaret();
    void HideCaret();
    void Repaint();
    // Where the caret is drawn: its column in reading coordinates and the top of its line.
    std::pair<int, int> CaretLine(const teditnode& n);
    void KeepCaretInView();

    // Editing helpers.
    teditnode* CaretNode();
    void EnsureRootCurrent();
    void SaveUndo();
    void FinishCommand();
    void StepForward();
    void StepBack();
    bool VerticalMove(bool up);
    void InsertTemplate(int command);
    void RemoveEmptyNode(teditnode* p);
    void Backspace();
    void ClearSelectionState();
    void ForgetSelection();
    bool DownCommand();
    void LeaveInnermost();
    void PlaceCaret(teditnode& n, int x, int y);
    void DragSelect(int x1, int y1, int x2, int y2);
    bool SelectInNode(teditnode& n, int x1, int y1, int x2, int y2);
    void ShowSelectionOf(teditnode* node, int from, int to);
    void ExtendSelection(bool leftwards);

    std::unique_ptr<tfunctie> formula_;
    canvas::tbitmap bitmap_;
    bool selectionshown_ = false;
    bool caretshown_ = false;
    QTimer carettimer_;
    bool relayout_ = true;
    tselection selection_;
    std::vector<std::unique_ptr<teditnode>> undolist_;
    teditnode* templatetarget_ = nullptr;
    bool buttondown_ = false;
    QPoint presspoint_;
    QPoint lastmove_{-1, -1};
    bool needpaint_ = true;  // the bitmap must be painted again before it is shown
    bool mirrored_ = false;  // the rectangles were laid out right to left
    int mirroraxis_ = 0;     // the bitmap width they were mirrored in
    // How far a formula wider than its owner's room has slid left to keep the caret in view,
    // and where that slide left the control (a move by the owner makes its place the new home).
    int slide_ = 0;
    int slidx_ = 0;

    // Measured widths by point size and word, and heights of "h" by point size.
    std::unordered_map<int, std::unordered_map<std::string, int>> widths_;
    std::unordered_map<int, int> heights_;
};

}  // namespace graphing
