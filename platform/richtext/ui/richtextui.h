// The rich-text widgets: a view shared by the viewer and the editor (live controls over the
// document, table-cell hooks, hit tests, links, clipboard with rich text), the editor with its
// actions (one undo step each), a ruler, find and replace, printing with page set-up and print
// preview, and PDF where no printer is.
#pragma once

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/richtext/richtext.h"

class QIODevice;
class QLineEdit;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPushButton;
class QMenu;
class QToolBar;

namespace richtext::ui {

class TextView;

// ---------------------------------------------------------------- table-cell hooks
// A table cell under a point.
struct CellHit {
    QTextTable* table = nullptr;
    int row = -1, col = -1;
    QRectF rect;            // the cell in viewport coordinates
    QPointF pos;            // the point in viewport coordinates
    Qt::MouseButton button = Qt::NoButton;
    bool inSelection = false;  // the cell belongs to the current cell selection
    bool designView = false;
    bool valid() const { return table != nullptr; }
};

enum class PaintPhase { UnderContent, OverContent };
struct CellPaint {
    QTextTable* table = nullptr;
    int row = 0, col = 0;
    QRectF rect;            // in the painter's coordinates
    bool designView = false;
    bool ownColor = false;  // the cell or its table has a colour of its own
    bool selected = false;  // drawn as part of the cell selection
};
// Paints a cell: UnderContent after its background and before its text (fills), OverContent
// after text and borders (marks).
using CellPainter = std::function<void(QPainter&, const CellPaint&, PaintPhase)>;
// A press on a cell; true when the handler consumed it (the view then does nothing more).
using CellPressHandler = std::function<bool(TextView&, const CellHit&)>;
// True when keyboard moves from a neighbour into this cell are refused.
using CellEnterFilter = std::function<bool(QTextTable*, int row, int col)>;

// Hooks every view gets unless it is given its own (the answer cells live in every program).
void SetDefaultCellPainter(CellPainter p);
void SetDefaultCellPressHandler(CellPressHandler h);
void SetDefaultCellEnterFilter(CellEnterFilter f);

// The rectangles of a table's cells (origins only) in document coordinates, after layout.
std::map<std::pair<int, int>, QRectF> CellRects(QTextDocument& doc, QTextTable* t);

// Paints one page (or the visible part of a view) of a document with the cell hooks.
void PaintDocument(QPainter& p, QTextDocument& doc, const QRectF& clip, const CellPainter& cells,
                   bool designView, const QPalette& palette);

// ---------------------------------------------------------------- files brought in
// What a file dropped on the editor or inserted by File... brings: a picture (already added to
// the document's pictures, by name), a document of the editor's formats, or the text of a plain
// text file of at most MaxInsertedText bytes. Throws stream::read_error naming the file for one that is none of these or whose
// picture or document cannot be read, and the file error for one that cannot be opened.
// The most characters of plain text a paste or a text file brings into a document at once, some
// thousand pages: more (a log, a data dump) would keep the editor laying it out for minutes, at
// many times its size.
inline constexpr qsizetype MaxInsertedText = qsizetype(2) << 20;
// Why a paste of that many characters brought nothing.
QString TooMuchTextMessage(qsizetype characters);
struct InsertableFile {
    QString picture;
    std::unique_ptr<Document> document;
    QString text;
};
InsertableFile ReadInsertableFile(Document& into, const QString& path);
void InsertFileContent(QTextCursor& c, Document& doc, const InsertableFile& file);

// ---------------------------------------------------------------- the view
class TextView : public QTextEdit {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    Document* Doc() const { return doc_; }
    // Takes the document; the old one goes. Live widgets are made for its controls.
    void SetDocument(std::unique_ptr<Document> doc);
    // Replace the document from bytes; on read_error nothing changes and the error passes on.
    void LoadNative(const std::vector<uint8_t>& bytes);
    void LoadRtf(const std::string& rtf);
    void LoadAny(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> SaveNative();
    std::string SaveRtf();
    void Clear();

    // Design view: the view is editable (the author's marks); otherwise use view.
    bool DesignView() const { return !isReadOnly(); }

    // Height of the laid-out document, and the vertical scroll position, in pixels.
    int DocumentHeight();
    int ScrollPosition() const;
    void SetScrollPosition(int y);

    // Hit tests in viewport coordinates.
    CellHit HitCell(const QPoint& viewportPos);
    int ControlAt(const QPoint& viewportPos) const;  // document position or -1
    QRect ControlRect(int position) const;           // viewport coordinates

    // The live widgets of the controls, by document position.
    QWidget* ControlWidget(int position) const;
    std::vector<std::pair<int, QWidget*>> ControlWidgets() const;
    // Writes the widgets' states (text, choice, ticks, positions) into the document.
    void SyncControls();
    void SelectControl(int position);
    int SelectedControl() const;  // -1 when the selection is not exactly one control

    void SetCellPainter(CellPainter p) { cellPainter_ = std::move(p); viewport()->update(); }
    void SetCellPressHandler(CellPressHandler h) { pressHandler_ = std::move(h); }
    void SetCellEnterFilter(CellEnterFilter f) { enterFilter_ = std::move(f); }
    const CellPainter& Painter() const;

    // Links are followed on a click, or only with Ctrl held.
    void SetLinksNeedCtrl(bool on) { linksNeedCtrl_ = on; }
    bool LinksNeedCtrl() const { return linksNeedCtrl_; }
    // Dotted lines for invisible cell borders (design view only).
    void SetShowGridLines(bool on);
    bool ShowGridLines() const { return showGrid_; }

    // Repaints a table's cells (after answer marks changed).
    void UpdateTable(QTextTable* t);
    void RefreshControls();

signals:
    void cellPressed(const richtext::ui::CellHit& hit);
    void controlClicked(int position, QWidget* widget);
    void controlCreated(int position, QWidget* widget);
    void controlChanged(int position);
    void linkActivated(const QString& target);
    void scrolled(int y);
    void documentReplaced();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Shows, once the drop or paste is over, what of it was not inserted as it came.
    void Tell(const QString& text);

    struct Live {
        int position;
        ControlData data;
        QPointer<QWidget> widget;
    };
    Document* doc_ = nullptr;
    std::unique_ptr<Document> owned_;
    std::vector<Live> live_;
    CellPainter cellPainter_;
    CellPressHandler pressHandler_;
    CellEnterFilter enterFilter_;
    bool linksNeedCtrl_ = false;
    bool showGrid_ = true;
    bool rescanPending_ = false;
    bool syncing_ = false;
    QPoint pressPos_;
    QString pressAnchor_;

    void Attach();
    void ScheduleRescan();
    void Rescan();
    void PlaceControls();
    QRectF ControlDocRect(int position, const ControlData& d) const;
    void WidgetChanged(QWidget* w);
    QPointF Offset() const;
};

class Viewer : public TextView {
    Q_OBJECT
public:
    explicit Viewer(QWidget* parent = nullptr);
};

// ---------------------------------------------------------------- live controls
// Makes the widget of a control (parented to the view's viewport).
QWidget* MakeControlWidget(const ControlData& d, QWidget* parent);
// Copies a widget's state into the control data (text, choice, ticks, position, caption).
void ReadControlWidget(const QWidget* w, ControlData& d);
void WriteControlWidget(QWidget* w, const ControlData& d);

// A word label: dragged when it has a caption and is enabled; a drop on another word label
// exchanges the two captions.
class WordLabel : public QWidget {
    Q_OBJECT
public:
    explicit WordLabel(QWidget* parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString& t);
    void setAlignment(Qt::Alignment a) { align_ = a; update(); }
    void setTransparent(bool t) { transparent_ = t; update(); }
signals:
    void textExchanged(WordLabel* source, WordLabel* target);
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
private:
    QString text_;
    Qt::Alignment align_ = Qt::AlignCenter;
    bool transparent_ = false;
};

// A button that plays its WAV bytes, disabled while it plays.
class SoundButton : public QWidget {
    Q_OBJECT
public:
    explicit SoundButton(QWidget* parent = nullptr);
    void SetSound(std::vector<uint8_t> wav) { sound_ = std::move(wav); }
    const std::vector<uint8_t>& Sound() const { return sound_; }
    void SetText(const QString& t);
    QString Text() const;
    void SetGlyph(const std::vector<uint8_t>& picture);  // picture bytes; empty: none
    QWidget* Button() const;
    bool Playing() const { return playing_; }
    void Play();
signals:
    void clicked();
    void finished();
private:
    QWidget* button_;
    std::vector<uint8_t> sound_;
    bool playing_ = false;
};

// The widget a program makes for the controls of one class (a sound button of its own, a choice
// list that takes its entry after loading); the layer styles it. Classes without one get the
// layer's widget of their kind. An empty maker removes the class's own.
using ControlWidgetMaker = std::function<QWidget*(const ControlData& d, QWidget* parent)>;
void RegisterControlWidget(const QString& className, ControlWidgetMaker make);

// ---------------------------------------------------------------- the editor
class Editor;

// The editing actions of an editor, each one undo step. Object names are "act" + the name of
// the operation ("actBold", "actInsertTable", ...); texts are the menus' captions.
class EditorActions : public QObject {
    Q_OBJECT
public:
    explicit EditorActions(Editor* editor);
    QAction* Get(const QString& name) const;
    std::vector<QAction*> All() const { return all_; }
    // The usual menus and tool bars built from the actions.
    QMenu* MakeMenu(const QString& title, const QStringList& names, QWidget* parent) const;
    QToolBar* MakeToolBar(const QStringList& names, QWidget* parent) const;
    // Gives the actions that have one their picture (ActionPicture), so that tool bars show
    // pictures instead of captions.
    void UsePictures();
    void UpdateStates();
private:
    Editor* ed_;
    std::vector<QAction*> all_;
    std::map<QString, QAction*> byName_;
    QAction* Add(const QString& name, const QString& text, std::function<void()> run,
                 const QKeySequence& key = QKeySequence(), bool checkable = false);
};

// The picture of an editing action by its name ("Bold" or "actBold"); null for actions without one.
QIcon ActionPicture(const QString& name);

// Adds a program's commands to the context menu of every editor: the layer's own menu, made for
// the caret's place, is handed over before it shows. An empty hook adds nothing.
using EditorPopupHook = std::function<void(Editor&, QMenu&)>;
void SetEditorPopupHook(EditorPopupHook hook);

class Editor : public TextView {
    Q_OBJECT
public:
    explicit Editor(QWidget* parent = nullptr);
    EditorActions* Actions() const { return actions_; }
    // The context menu as it shows at the caret (the caller owns it).
    QMenu* MakePopup();

    // File name of the document (empty when untitled); native format unless it ends in ".rtf".
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& f) { fileName_ = f; }
    bool OpenFile(const QString& path, QString* error = nullptr);
    bool SaveFile(const QString& path, QString* error = nullptr);
    // Asked by the New and Open commands before the document is replaced: false keeps it. A
    // window whose document is worth keeping asks its user here; without a check nothing is asked.
    void SetDiscardCheck(std::function<bool()> check) { discardCheck_ = std::move(check); }
    bool MayDiscard() const { return !discardCheck_ || discardCheck_(); }
    // Exports by extension: .rtf, .html/.htm, .odt, .pdf, .rvf.
    bool ExportFile(const QString& path, QString* error = nullptr);

    // Character formatting of the selection (or the word at the caret), one undo step each.
    void MergeCharFormat(const QTextCharFormat& f);
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void ToggleStrikeOut();
    void ToggleOverline();
    void ToggleAllCaps();
    void ApplyFontName(const QString& name);
    void ApplyFontSize(double points);
    void GrowFont(double by);  // by points; negative shrinks
    void ApplyTextColor(const QColor& c);
    void ApplyTextBackground(const QColor& c);
    void ApplyTextStyle(int style);
    void ChangeCase();
    // Paragraph formatting.
    void ApplyAlignment(Qt::Alignment a);
    void ApplyParaStyle(int style);
    void ChangeIndent(double by);
    void ApplyLineSpacing(int percent);
    void ApplyParaBackground(const QColor& c);
    // The border of the selected paragraphs: width (0 none), colour, visible sides.
    void ApplyParaBorder(int width, const QColor& color, int sides);
    void ToggleList(QTextListFormat::Style style);
    void ApplyIndents(double left, double first, double right);
    // Inserting.
    QTextTable* InsertTable(int rows, int cols);
    void InsertPicture(const std::vector<uint8_t>& bytes);
    void InsertImage(const QImage& img);
    void InsertControl(const ControlData& d, const QString& itemName = QString(), const QString& tag = QString());
    void InsertHyperlink(const QString& text, const QString& target);
    void InsertSymbol(QChar c);
    void InsertHRule(int width = 1, const QColor& c = QColor());
    void InsertPageBreak();
    void RemovePageBreak();
    void InsertDocumentFile(const QString& path);
    // Tables: the table at the caret.
    QTextTable* CurrentTable() const;
    void InsertRows(bool below);
    void InsertColumns(bool right);
    void DeleteRows();
    void DeleteColumns();
    void DeleteTable();
    void MergeCells();
    void SplitCells(int rows, int cols);
    void SelectTable();
    void SelectRows();
    void SelectColumns();
    void SelectCell();
    void AlignCells(Qt::Alignment a);
    // Sides of the selected cells (or the caret's cell): toggles one side, or all, or none.
    void ToggleCellSide(int side);
    void SetCellSidesOfSelection(int sides);
    void ApplyTableLook(const TableLook& look);
    void ApplyCellColor(const QColor& c);
    // Applies a change to every selected cell, or the caret's cell, as one undo step.
    void ForSelectedCells(const std::function<void(QTextTable*, int row, int col)>& f);
    std::vector<std::pair<int, int>> SelectedCells() const;
    // Find and replace.
    bool FindNext(const QString& text, QTextDocument::FindFlags flags = {});
    int ReplaceAll(const QString& text, const QString& with, QTextDocument::FindFlags flags = {});
    bool ReplaceNext(const QString& text, const QString& with, QTextDocument::FindFlags flags = {});

    // Printing.
    QPrinter* Printer();
    void PageSetupDialog();
    // Asked by the print dialog, the print preview and the quick print before anything is shown
    // or printed: false refuses (the check tells its user why); without a check all may print.
    void SetPrintCheck(std::function<bool()> check) { printCheck_ = std::move(check); }
    bool MayPrint() const { return !printCheck_ || printCheck_(); }
    void PrintDialog();
    void PrintPreview();
    // Prints on the printer (one that prints to a PDF file writes it as a save does); a failure
    // is shown in a message box.
    bool Print(QPrinter* printer);
    // The document as a PDF file on the paper of the page set-up; false with the platform's text
    // when it cannot be written.
    bool ExportPdf(const QString& path, QString* error = nullptr);

    QString LastFind() const { return lastFind_; }

    // Controls resizable by dragging a handle at the selected control's lower right corner;
    // the new size is one undo step. Off unless a program asks for it.
    void SetControlsResizable(bool on);
    bool ControlsResizable() const { return resizable_; }
    QRect ResizeHandle() const;  // viewport coordinates; empty when no control can be resized
    // A new size for the control at `position` (at least 1 by 1 pixels), one undo step.
    void ResizeControl(int position, int width, int height);

signals:
    void objectPropertiesRequested(int position);
protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
signals:
    void fileNameChanged(const QString& name);

private:
    EditorActions* actions_ = nullptr;
    QString fileName_;
    std::function<bool()> discardCheck_;
    std::function<bool()> printCheck_;
    QString lastFind_;
    QTextDocument::FindFlags lastFlags_;
    std::unique_ptr<QPrinter> printer_;
    bool resizable_ = false;
    int resizing_ = -1;  // the control being resized by its handle
    QPoint resizeFrom_;
    QSize resizeStart_, resizeSize_;
    friend class EditorActions;
};

// ---------------------------------------------------------------- ruler
// Centimetre scale above an editor, with the page margins and the caret paragraph's indents;
// dragging the triangles changes the indents of the selected paragraphs.
class Ruler : public QWidget {
    Q_OBJECT
public:
    explicit Ruler(Editor* editor, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(400, 24); }
    void SetMargins(double leftMm, double rightMm);
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    Editor* ed_;
    int drag_ = 0;  // 1 left, 2 first line, 3 right
    double x0() const;
};

// ---------------------------------------------------------------- find and replace
class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    FindReplaceDialog(Editor* editor, bool replace, QWidget* parent = nullptr);
    QLineEdit* findEdit;
    QLineEdit* replaceEdit;
    QCheckBox* caseBox;
    QCheckBox* wordBox;
    QCheckBox* backBox;
    QTextDocument::FindFlags Flags() const;
private:
    Editor* ed_;
};

// ---------------------------------------------------------------- extended font dialog
// Font, size, style, effects, colours, spacing and position of the selection's characters, in
// one dialog; Apply() merges what it shows into the editor's selection as one undo step.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(Editor* editor, QWidget* parent = nullptr);
    QTextCharFormat Format() const;
    void Apply();
    QFontComboBox* fontBox;
    QDoubleSpinBox* sizeBox;
    QCheckBox* boldBox;
    QCheckBox* italicBox;
    QCheckBox* underlineBox;
    QCheckBox* strikeBox;
    QCheckBox* overlineBox;
    QCheckBox* capsBox;
    QComboBox* positionBox;   // normal, superscript, subscript
    QDoubleSpinBox* spacingBox;  // letter spacing, percent
    QPushButton* colorButton;
    QPushButton* backButton;
    QColor color, back;
private:
    Editor* ed_;
};

// ---------------------------------------------------------------- printing
bool HavePrinter();
// Lays the document out on the printer's pages and prints it with the cell hooks. A printer that
// prints to a PDF file writes it as a save does. Throws print::print_error when the printer
// cannot start or the file cannot be written.
void PrintDocument(const Document& doc, QPrinter* printer, const CellPainter& cells = CellPainter());
// The document as one job of the process-wide printer (print::Printer) with its title: to the
// printer the user chose, or to the PDF file the printing layer picks where there is none.
// Throws print::print_error when the job cannot start or its file cannot be written.
void PrintDocumentJob(const Document& doc, const std::string& title, const CellPainter& cells = CellPainter());
// The document as a PDF with its own page set-up (margins, orientation) on the paper given, or
// the default paper, written whole through a temporary file and a rename, or to a device. Throws
// print::print_error with the platform's text when the file cannot be written, and then keeps
// the old file.
void ExportPdf(const Document& doc, const QString& path, const CellPainter& cells = CellPainter(),
               const QPageSize& paper = QPageSize());
void ExportPdf(const Document& doc, QIODevice& device, const CellPainter& cells = CellPainter());

}  // namespace richtext::ui

Q_DECLARE_METATYPE(richtext::ui::CellHit)
