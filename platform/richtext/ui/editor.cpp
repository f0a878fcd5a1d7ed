// The editor: every operation is one undo step; the actions wrap the operations with their
// dialogs, captions and shortcuts.
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

#include <tuple>

#include "platform/office/worddocument.h"
#include "platform/richtext/html.h"
#include "platform/richtext/native.h"
#include "platform/richtext/odt.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"
#include "platform/widgets/realspinbox.h"

namespace richtext::ui {

namespace {
// One undo step around a change.
template <class F>
void Step(QTextEdit* e, F&& f)
{
    QTextCursor c = e->textCursor();
    c.beginEditBlock();
    f(c);
    c.endEditBlock();
    e->setTextCursor(c);
}

// Adds OK and Cancel under a form and runs the dialog; true on OK.
bool ExecWithOkCancel(QDialog& d, QFormLayout* form)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    form->addRow(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    return d.exec() == QDialog::Accepted;
}

bool AskNumbers(QWidget* parent, const QString& title, const QString& a, int& va, const QString& b, int& vb, int lo, int hi)
{
    QDialog d(parent);
    d.setWindowTitle(title);
    auto* form = new QFormLayout(&d);
    auto* sa = new QSpinBox(&d);
    sa->setObjectName("spinA");
    sa->setRange(lo, hi);
    sa->setValue(va);
    auto* sb = new QSpinBox(&d);
    sb->setObjectName("spinB");
    sb->setRange(lo, hi);
    sb->setValue(vb);
    form->addRow(a, sa);
    form->addRow(b, sb);
    if (!ExecWithOkCancel(d, form))
        return false;
    va = sa->value();
    vb = sb->value();
    return true;
}
}  // namespace

// ---------------------------------------------------------------- editor
namespace {
EditorPopupHook& PopupHook()
{
    static EditorPopupHook hook;
    return hook;
}
}  // namespace

void SetEditorPopupHook(EditorPopupHook hook) { PopupHook() = std::move(hook); }

QMenu* Editor::MakePopup()
{
    QMenu* menu = createStandardContextMenu();
    menu->setObjectName("EditorPopup");
    if (PopupHook())
        PopupHook()(*this, *menu);
    return menu;
}

void Editor::contextMenuEvent(QContextMenuEvent* e)
{
    // The menu acts where the mouse points: a click outside the selection first takes the caret
    // there, so that the table and cell commands work on the cell that was clicked.
    if (e->reason() == QContextMenuEvent::Mouse) {
        const QTextCursor at = cursorForPosition(e->pos());
        const QTextCursor c = textCursor();
        bool inside = c.hasSelection() && at.position() >= c.selectionStart() && at.position() <= c.selectionEnd();
        if (c.hasComplexSelection())
            inside = HitCell(e->pos()).inSelection;
        if (!inside)
            setTextCursor(at);
    }
    std::unique_ptr<QMenu> menu(MakePopup());
    menu->exec(e->globalPos());
}

Editor::Editor(QWidget* parent) : TextView(parent)
{
    setReadOnly(false);
    setUndoRedoEnabled(true);
    actions_ = new EditorActions(this);
    connect(this, &QTextEdit::cursorPositionChanged, actions_, &EditorActions::UpdateStates);
    connect(this, &QTextEdit::currentCharFormatChanged, actions_, &EditorActions::UpdateStates);
    connect(this, &QTextEdit::undoAvailable, actions_, &EditorActions::UpdateStates);
    connect(this, &QTextEdit::redoAvailable, actions_, &EditorActions::UpdateStates);
    connect(this, &QTextEdit::copyAvailable, actions_, &EditorActions::UpdateStates);
    // Paste is offered while the clipboard holds something the editor takes.
    if (QClipboard* clip = QGuiApplication::clipboard())
        connect(clip, &QClipboard::dataChanged, actions_, &EditorActions::UpdateStates);
}

void Editor::changeEvent(QEvent* e)
{
    TextView::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange && actions_) actions_->UpdateStates();
}

// Runs a file operation; a failure becomes the message for the caller.
static bool Attempt(QString* error, const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

bool Editor::OpenFile(const QString& path, QString* error)
{
    return Attempt(error, [&] {
        LoadAny(stream::ReadWholeFile(path.toStdString(), MaxDocumentFileBytes));
        fileName_ = path;
        emit fileNameChanged(path);
    });
}

bool Editor::SaveFile(const QString& path, QString* error)
{
    return Attempt(error, [&] {
        if (path.endsWith(".rtf", Qt::CaseInsensitive)) {
            std::string rtf = SaveRtf();
            stream::SaveFileAtomic(path.toStdString(), rtf.data(), rtf.size());
        } else {
            std::vector<uint8_t> b = SaveNative();
            stream::SaveFileAtomic(path.toStdString(), b.data(), b.size());
        }
        fileName_ = path;
        document()->setModified(false);
        emit fileNameChanged(path);
    });
}

bool Editor::ExportFile(const QString& path, QString* error)
{
    return Attempt(error, [&] {
        SyncControls();
        QString lower = path.toLower();
        if (lower.endsWith(".html") || lower.endsWith(".htm")) {
            HtmlOptions o;
            o.title = QFileInfo(path).completeBaseName();
            SaveHtml(*Doc(), path, o);
        } else if (lower.endsWith(".odt")) {
            office::SaveOdt(*ForWordProcessor(*Doc()), path.toStdString());
        } else if (lower.endsWith(".pdf")) {
            richtext::ui::ExportPdf(*Doc(), path, Painter(), Printer()->pageLayout().pageSize());
        } else if (lower.endsWith(".rtf")) {
            std::string rtf = WriteRtf(*Doc());
            stream::SaveFileAtomic(path.toStdString(), rtf.data(), rtf.size());
        } else {
            std::vector<uint8_t> b = WriteNative(*Doc());
            stream::SaveFileAtomic(path.toStdString(), b.data(), b.size());
        }
    });
}

void Editor::MergeCharFormat(const QTextCharFormat& f)
{
    // Without a selection the format is for the text typed next.
    if (!textCursor().hasSelection()) {
        mergeCurrentCharFormat(f);
        return;
    }
    Step(this, [&](QTextCursor& c) { c.mergeCharFormat(f); });
}

void Editor::ToggleBold()
{
    QTextCharFormat f;
    f.setFontWeight(currentCharFormat().fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    MergeCharFormat(f);
}

void Editor::ToggleItalic()
{
    QTextCharFormat f;
    f.setFontItalic(!currentCharFormat().fontItalic());
    MergeCharFormat(f);
}

void Editor::ToggleUnderline()
{
    QTextCharFormat f;
    f.setFontUnderline(!currentCharFormat().fontUnderline());
    MergeCharFormat(f);
}

void Editor::ToggleStrikeOut()
{
    QTextCharFormat f;
    f.setFontStrikeOut(!currentCharFormat().fontStrikeOut());
    MergeCharFormat(f);
}

void Editor::ToggleOverline()
{
    QTextCharFormat f;
    f.setFontOverline(!currentCharFormat().fontOverline());
    MergeCharFormat(f);
}

void Editor::ToggleAllCaps()
{
    QTextCharFormat f;
    f.setFontCapitalization(currentCharFormat().fontCapitalization() == QFont::AllUppercase ? QFont::MixedCase
                                                                                          : QFont::AllUppercase);
    MergeCharFormat(f);
}

void Editor::ApplyFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies({name});
    MergeCharFormat(f);
}

void Editor::ApplyFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    MergeCharFormat(f);
}

void Editor::GrowFont(double by)
{
    double cur = currentCharFormat().fontPointSize();
    if (cur <= 0)
        cur = Doc()->defaultFont().pointSizeF();
    ApplyFontSize(std::max(1.0, cur + by));
}

void Editor::ApplyTextColor(const QColor& c)
{
    QTextCharFormat f;
    f.setForeground(c);
    MergeCharFormat(f);
}

void Editor::ApplyTextBackground(const QColor& c)
{
    QTextCharFormat f;
    if (c.isValid())
        f.setBackground(c);
    else
        f.setBackground(Qt::NoBrush);
    MergeCharFormat(f);
}

void Editor::ApplyTextStyle(int style)
{
    Step(this, [&](QTextCursor& c) { richtext::ApplyTextStyle(c, *Doc(), style); });
}

void Editor::ChangeCase()
{
    Step(this, [&](QTextCursor& c) {
        if (!c.hasSelection())
            c.select(QTextCursor::WordUnderCursor);
        QString t = c.selectedText();
        if (t.isEmpty() || t.contains(QChar::ObjectReplacementCharacter) || t.contains(QChar::ParagraphSeparator))
            return;
        QString n = t == t.toUpper() ? t.toLower() : t.toUpper();
        int a = c.selectionStart();
        QTextCharFormat f = c.charFormat();
        c.insertText(n, f);
        c.setPosition(a);
        c.setPosition(a + int(n.size()), QTextCursor::KeepAnchor);
    });
}

void Editor::ApplyAlignment(Qt::Alignment a)
{
    Step(this, [&](QTextCursor& c) {
        QTextBlockFormat f;
        f.setAlignment(a);
        c.mergeBlockFormat(f);
    });
}

void Editor::ApplyParaStyle(int style)
{
    Step(this, [&](QTextCursor& c) { richtext::ApplyParaStyle(c, *Doc(), style); });
}

void Editor::ChangeIndent(double by)
{
    Step(this, [&](QTextCursor& c) {
        QTextBlock b = document()->findBlock(c.selectionStart());
        QTextBlock end = document()->findBlock(c.selectionEnd());
        for (;; b = b.next()) {
            QTextCursor bc(b);
            QTextBlockFormat f = b.blockFormat();
            f.setLeftMargin(std::max(0.0, f.leftMargin() + by));
            bc.setBlockFormat(f);
            if (b == end || !b.isValid())
                break;
        }
    });
}

void Editor::ApplyIndents(double left, double first, double right)
{
    Step(this, [&](QTextCursor& c) {
        QTextBlockFormat f;
        f.setLeftMargin(std::max(0.0, left));
        f.setTextIndent(first);
        f.setRightMargin(std::max(0.0, right));
        c.mergeBlockFormat(f);
    });
}

void Editor::ApplyLineSpacing(int percent)
{
    Step(this, [&](QTextCursor& c) {
        QTextBlockFormat f;
        f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
        c.mergeBlockFormat(f);
    });
}

namespace {
// Changes every paragraph of the selection (or the caret's) on its own format, as one step.
void ForSelectedBlocks(Editor* e, const std::function<void(QTextBlockFormat&)>& change)
{
    Step(e, [&](QTextCursor& c) {
        QTextDocument* doc = c.document();
        const QTextBlock last = doc->findBlock(c.selectionEnd());
        for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
            QTextBlockFormat f = b.blockFormat();
            change(f);
            QTextCursor(b).setBlockFormat(f);
            if (b == last)
                break;
        }
    });
}
}  // namespace

void Editor::ApplyParaBackground(const QColor& col)
{
    ForSelectedBlocks(this, [&](QTextBlockFormat& f) {
        if (f.boolProperty(prop::HRule))
            richtext::SetHRuleLook(f, f.intProperty(prop::HRuleWidth), col);  // a line's colour is its background
        else if (col.isValid())
            f.setBackground(col);
        else
            f.clearBackground();
    });
}

void Editor::ApplyParaBorder(int width, const QColor& color, int sides)
{
    ForSelectedBlocks(this, [&](QTextBlockFormat& f) { richtext::SetParaBorder(f, width, color, sides); });
    viewport()->update();
}

void Editor::ToggleList(QTextListFormat::Style style)
{
    Step(this, [&](QTextCursor& c) {
        if (QTextList* l = c.currentList()) {
            if (l->format().style() == style) {
                QTextBlock b = document()->findBlock(c.selectionStart());
                QTextBlock end = document()->findBlock(c.selectionEnd());
                for (;; b = b.next()) {
                    if (b.textList())
                        b.textList()->remove(b);
                    QTextCursor bc(b);
                    QTextBlockFormat f = b.blockFormat();
                    f.setIndent(0);
                    bc.setBlockFormat(f);
                    if (b == end || !b.isValid())
                        break;
                }
                return;
            }
            QTextListFormat f = l->format();
            f.setStyle(style);
            l->setFormat(f);
            return;
        }
        QTextListFormat f;
        f.setStyle(style);
        c.createList(f);
    });
}

QTextTable* Editor::InsertTable(int rows, int cols)
{
    QTextTable* t = nullptr;
    Step(this, [&](QTextCursor& c) { t = richtext::InsertTable(c, rows, cols); });
    return t;
}

void Editor::InsertPicture(const std::vector<uint8_t>& bytes)
{
    QString name = Doc()->AddPictureFile(bytes);  // throws before anything changes
    Step(this, [&](QTextCursor& c) { richtext::InsertPicture(c, *Doc(), name); });
}

void Editor::InsertImage(const QImage& img)
{
    QString name = Doc()->AddImage(img);
    Step(this, [&](QTextCursor& c) { richtext::InsertPicture(c, *Doc(), name); });
}

void Editor::InsertControl(const ControlData& d, const QString& itemName, const QString& tag)
{
    Step(this, [&](QTextCursor& c) { richtext::InsertControl(c, d, itemName, tag); });
    RefreshControls();
}

void Editor::InsertHyperlink(const QString& text, const QString& target)
{
    Step(this, [&](QTextCursor& c) {
        QString t = text;
        if (c.hasSelection() && t.isEmpty())
            t = c.selectedText();
        if (t.isEmpty())
            t = target;
        c.removeSelectedText();
        richtext::InsertHyperlink(c, t, target);
    });
}

void Editor::InsertSymbol(QChar ch)
{
    Step(this, [&](QTextCursor& c) { c.insertText(QString(ch)); });
}

void Editor::InsertHRule(int width, const QColor& col)
{
    Step(this, [&](QTextCursor& c) { richtext::InsertHRule(c, width, col); });
}

void Editor::InsertPageBreak()
{
    Step(this, [&](QTextCursor& c) { richtext::InsertPageBreak(c); });
}

void Editor::RemovePageBreak()
{
    Step(this, [&](QTextCursor& c) { richtext::RemovePageBreak(c); });
}

void Editor::InsertDocumentFile(const QString& path)
{
    InsertableFile file = ReadInsertableFile(*Doc(), path);  // throws before anything changes
    Step(this, [&](QTextCursor& c) { InsertFileContent(c, *Doc(), file); });
    RefreshControls();
}

QTextTable* Editor::CurrentTable() const { return textCursor().currentTable(); }

std::vector<std::pair<int, int>> Editor::SelectedCells() const
{
    std::vector<std::pair<int, int>> out;
    QTextCursor c = textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return out;
    int r0, nr, c0, nc;
    c.selectedTableCells(&r0, &nr, &c0, &nc);
    if (c.hasComplexSelection() && nr > 0 && nc > 0) {
        for (int r = r0; r < r0 + nr; ++r)
            for (int col = c0; col < c0 + nc; ++col)
                if (IsCellOrigin(t, r, col))
                    out.emplace_back(r, col);
    } else {
        QTextTableCell cell = t->cellAt(c);
        out.emplace_back(cell.row(), cell.column());
    }
    return out;
}

void Editor::ForSelectedCells(const std::function<void(QTextTable*, int, int)>& f)
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    std::vector<std::pair<int, int>> cells = SelectedCells();
    QTextCursor c = textCursor();
    c.beginEditBlock();
    for (auto [r, col] : cells)
        f(t, r, col);
    c.endEditBlock();
    viewport()->update();
}

void Editor::InsertRows(bool below)
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    QTextTableCell cell = t->cellAt(textCursor());
    Step(this, [&](QTextCursor&) {
        t->insertRows(below ? cell.row() + cell.rowSpan() : cell.row(), 1);
        RefreshTable(t);
    });
}

void Editor::InsertColumns(bool right)
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    QTextTableCell cell = t->cellAt(textCursor());
    Step(this, [&](QTextCursor&) {
        t->insertColumns(right ? cell.column() + cell.columnSpan() : cell.column(), 1);
        QTextTableFormat f = t->format();
        f.clearColumnWidthConstraints();
        t->setFormat(f);
        RefreshTable(t);
    });
}

// The rows (or columns) the selection covers, or the caret's cell's.
static void SelectedSpan(const QTextCursor& c, QTextTable* t, bool rows, int& first, int& count)
{
    int r0, nr, c0, nc;
    c.selectedTableCells(&r0, &nr, &c0, &nc);
    if (c.hasComplexSelection()) {
        first = rows ? r0 : c0;
        count = rows ? nr : nc;
        return;
    }
    QTextTableCell cell = t->cellAt(c);
    first = rows ? cell.row() : cell.column();
    count = 1;
}

void Editor::DeleteRows()
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    int first, count;
    SelectedSpan(textCursor(), t, true, first, count);
    if (count >= t->rows()) {
        DeleteTable();
        return;
    }
    Step(this, [&](QTextCursor&) { t->removeRows(first, count); });
}

void Editor::DeleteColumns()
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    int first, count;
    SelectedSpan(textCursor(), t, false, first, count);
    if (count >= t->columns()) {
        DeleteTable();
        return;
    }
    Step(this, [&](QTextCursor&) {
        t->removeColumns(first, count);
        QTextTableFormat f = t->format();
        f.clearColumnWidthConstraints();
        t->setFormat(f);
    });
}

void Editor::DeleteTable()
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    Step(this, [&](QTextCursor& c) {
        c.setPosition(t->firstPosition() - 1);
        c.setPosition(t->lastPosition() + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    });
    RefreshControls();
}

void Editor::MergeCells()
{
    QTextTable* t = CurrentTable();
    if (!t || !textCursor().hasComplexSelection())
        return;
    Step(this, [&](QTextCursor& c) { t->mergeCells(c); });
}

void Editor::SplitCells(int rows, int cols)
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    QTextTableCell cell = t->cellAt(textCursor());
    Step(this, [&](QTextCursor&) { SplitCell(t, cell.row(), cell.column(), rows, cols); });
}

void Editor::SelectTable()
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    QTextCursor c = textCursor();
    c.setPosition(t->firstPosition());
    c.setPosition(t->lastPosition(), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void Editor::SelectRows()
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    QTextCursor c = textCursor();
    int r0 = t->cellAt(c.selectionStart()).row(), r1 = t->cellAt(c.selectionEnd()).row();
    QTextTableCell a = t->cellAt(std::min(r0, r1), 0), b = t->cellAt(std::max(r0, r1), t->columns() - 1);
    c.setPosition(a.firstCursorPosition().position());
    c.setPosition(b.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void Editor::SelectColumns()
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    QTextCursor c = textCursor();
    int c0 = t->cellAt(c.selectionStart()).column(), c1 = t->cellAt(c.selectionEnd()).column();
    QTextTableCell a = t->cellAt(0, std::min(c0, c1)), b = t->cellAt(t->rows() - 1, std::max(c0, c1));
    c.setPosition(a.firstCursorPosition().position());
    c.setPosition(b.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void Editor::SelectCell()
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    QTextTableCell cell = t->cellAt(textCursor());
    QTextCursor c = textCursor();
    c.setPosition(cell.firstCursorPosition().position());
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void Editor::AlignCells(Qt::Alignment a)
{
    ForSelectedCells([&](QTextTable* t, int r, int c) { SetCellVAlign(t, r, c, a); });
}

void Editor::ToggleCellSide(int side)
{
    std::vector<std::pair<int, int>> cells = SelectedCells();
    QTextTable* t = CurrentTable();
    if (!t || cells.empty())
        return;
    bool on = !(CellSides(t->cellAt(cells[0].first, cells[0].second)) & side);
    ForSelectedCells([&](QTextTable* tt, int r, int c) {
        int s = CellSides(tt->cellAt(r, c));
        SetCellSides(tt, r, c, on ? s | side : s & ~side);
    });
}

void Editor::SetCellSidesOfSelection(int sides)
{
    ForSelectedCells([&](QTextTable* t, int r, int c) { SetCellSides(t, r, c, sides); });
}

void Editor::ApplyTableLook(const TableLook& look)
{
    QTextTable* t = CurrentTable();
    if (!t)
        return;
    Step(this, [&](QTextCursor&) { SetTableLook(t, look); });
}

void Editor::ApplyCellColor(const QColor& col)
{
    ForSelectedCells([&](QTextTable* t, int r, int c) { SetCellColor(t, r, c, col); });
}

bool Editor::FindNext(const QString& text, QTextDocument::FindFlags flags)
{
    if (text.isEmpty())
        return false;
    lastFind_ = text;
    lastFlags_ = flags;
    QTextCursor found = document()->find(text, textCursor(), flags);
    if (found.isNull()) {
        // Once more from the other end.
        QTextCursor start(document());
        if (flags & QTextDocument::FindBackward)
            start.movePosition(QTextCursor::End);
        found = document()->find(text, start, flags);
    }
    if (found.isNull())
        return false;
    setTextCursor(found);
    return true;
}

bool Editor::ReplaceNext(const QString& text, const QString& with, QTextDocument::FindFlags flags)
{
    QTextCursor c = textCursor();
    Qt::CaseSensitivity cs = flags & QTextDocument::FindCaseSensitively ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (c.hasSelection() && c.selectedText().compare(text, cs) == 0) {
        c.insertText(with);
        setTextCursor(c);
    }
    return FindNext(text, flags);
}

int Editor::ReplaceAll(const QString& text, const QString& with, QTextDocument::FindFlags flags)
{
    if (text.isEmpty())
        return 0;
    int n = 0;
    QTextCursor edit(document());
    edit.beginEditBlock();
    QTextCursor c(document());
    flags &= ~QTextDocument::FindBackward;
    for (;;) {
        c = document()->find(text, c, flags);
        if (c.isNull())
            break;
        c.insertText(with);
        ++n;
    }
    edit.endEditBlock();
    return n;
}

QPrinter* Editor::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const auto& pg = Doc()->PageSetup();
        printer_->setPageMargins(QMarginsF(pg.left, pg.top, pg.right, pg.bottom), QPageLayout::Millimeter);
        printer_->setPageOrientation(pg.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    return printer_.get();
}

bool Editor::ExportPdf(const QString& path, QString* error)
{
    SyncControls();
    // The paper chosen in the page set-up, which keeps the margins and the orientation in the
    // document.
    return Attempt(error, [&] { richtext::ui::ExportPdf(*Doc(), path, Painter(), Printer()->pageLayout().pageSize()); });
}

// ---------------------------------------------------------------- actions
EditorActions::EditorActions(Editor* e) : QObject(e), ed_(e)
{
    QWidget* w = e;
    auto color = [w](QColor start, std::function<void(QColor)> use) {
        QColor c = QColorDialog::getColor(start, w);
        if (c.isValid())
            use(c);
    };
    // File.
    Add("New", "New", [e] {
        if (!e->MayDiscard())
            return;
        e->Clear();
        e->SetFileName(QString());
        emit e->fileNameChanged(QString());
    }, QKeySequence::New);
    Add("Open", "Open...", [e, w] {
        if (!e->MayDiscard())
            return;
        QString f = QFileDialog::getOpenFileName(w, QString(), e->FileName(),
                                                 "RichView Format Files (*.rvf);;RTF (*.rtf);;All files (*)");
        QString err;
        if (!f.isEmpty() && !e->OpenFile(f, &err))
            QMessageBox::warning(w, "Open", err);
    }, QKeySequence::Open);
    auto saveAs = [e, w] {
        QString f = QFileDialog::getSaveFileName(w, QString(), e->FileName(), "RichView Format Files (*.rvf);;RTF (*.rtf)");
        if (f.isEmpty())
            return false;
        if (QFileInfo(f).suffix().isEmpty())
            f += ".rvf";
        QString err;
        if (!e->SaveFile(f, &err)) {
            QMessageBox::warning(w, "Save", err);
            return false;
        }
        return true;
    };
    Add("Save", "Save", [e, w, saveAs] {
        if (e->FileName().isEmpty()) {
            saveAs();
            return;
        }
        QString err;
        if (!e->SaveFile(e->FileName(), &err))
            QMessageBox::warning(w, "Save", err);
    }, QKeySequence::Save);
    Add("SaveAs", "Save As...", [saveAs] { saveAs(); });
    Add("Export", "Export...", [e, w] {
        QString f = QFileDialog::getSaveFileName(w, "Export", QString(),
                                                 "Web page (*.html);;OpenDocument text (*.odt);;RTF (*.rtf);;PDF (*.pdf)");
        QString err;
        if (!f.isEmpty() && !e->ExportFile(f, &err))
            QMessageBox::warning(w, "Export", err);
    });
    Add("PrintPreview", "Print Preview", [e] { e->PrintPreview(); });
    Add("Print", "Print...", [e] { e->PrintDialog(); }, QKeySequence::Print);
    Add("QuickPrint", "Print", [e] {
        if (!HavePrinter()) {
            e->PrintDialog();
        } else if (e->MayPrint()) {
            e->SyncControls();
            e->Print(e->Printer());
        }
    });
    Add("PageSetup", "Page Setup...", [e] { e->PageSetupDialog(); });
    // Edit.
    Add("Undo", "Undo", [e] { e->undo(); }, QKeySequence::Undo);
    Add("Redo", "Redo", [e] { e->redo(); }, QKeySequence::Redo);
    Add("Cut", "Cut", [e] { e->cut(); }, QKeySequence::Cut);
    Add("Copy", "Copy", [e] { e->copy(); }, QKeySequence::Copy);
    Add("Paste", "Paste", [e] { e->paste(); }, QKeySequence::Paste);
    Add("PasteSpecial", "Paste Special...", [e, w] {
        // A document that is only read takes nothing, whatever the chosen kind.
        if (e->isReadOnly() || !e->canPaste())
            return;
        QStringList kinds = {"Rich text", "Plain text"};
        bool ok = false;
        QString k = QInputDialog::getItem(w, "Paste Special", "Paste as", kinds, 0, false, &ok);
        if (!ok)
            return;
        if (k == kinds[1]) {
            QString t = QGuiApplication::clipboard()->text();
            if (t.size() > MaxInsertedText) {
                QMessageBox::warning(w, "Paste Special", TooMuchTextMessage(t.size()));
                return;
            }
            Step(e, [&](QTextCursor& c) { c.insertText(t); });
        } else {
            e->paste();
        }
    });
    Add("SelectAll", "Select All", [e] { e->selectAll(); }, QKeySequence::SelectAll);
    Add("Find", "Find...", [e, w] {
        FindReplaceDialog d(e, false, w);
        d.exec();
    }, QKeySequence::Find);
    Add("FindNext", "Find Next", [e] {
        if (!e->LastFind().isEmpty())
            e->FindNext(e->LastFind(), e->lastFlags_);
    }, QKeySequence::FindNext);
    Add("Replace", "Replace...", [e, w] {
        FindReplaceDialog d(e, true, w);
        d.exec();
    }, QKeySequence::Replace);
    Add("InsertPageBreak", "Insert Page Break", [e] { e->InsertPageBreak(); });
    Add("RemovePageBreak", "Remove Page Break", [e] { e->RemovePageBreak(); });
    Add("CharCase", "Character Case", [e] { e->ChangeCase(); });
    // Font.
    Add("Font", "Font...", [e, w] {
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, e->currentCharFormat().font(), w);
        if (!ok)
            return;
        QTextCharFormat cf;
        cf.setFont(f, QTextCharFormat::FontPropertiesSpecifiedOnly);
        cf.setFontFamilies({f.family()});
        e->MergeCharFormat(cf);
    });
    Add("FontEx", "Font...", [e, w] {
        FontDialog d(e, w);
        if (d.exec() == QDialog::Accepted)
            d.Apply();
    });
    Add("Bold", "Bold", [e] { e->ToggleBold(); }, QKeySequence::Bold, true);
    Add("Italic", "Italic", [e] { e->ToggleItalic(); }, QKeySequence::Italic, true);
    Add("Underline", "Underline", [e] { e->ToggleUnderline(); }, QKeySequence::Underline, true);
    Add("StrikeOut", "Strike Out", [e] { e->ToggleStrikeOut(); }, QKeySequence(), true);
    Add("Overline", "Overline", [e] { e->ToggleOverline(); }, QKeySequence(), true);
    Add("AllCaps", "All Capitals", [e] { e->ToggleAllCaps(); }, QKeySequence(), true);
    Add("ShrinkFont", "Shrink Font", [e] { e->GrowFont(-2); });
    Add("GrowFont", "Grow Font", [e] { e->GrowFont(2); });
    Add("ShrinkFontOnePoint", "Shrink Font by One Point", [e] { e->GrowFont(-1); });
    Add("GrowFontOnePoint", "Grow Font by One Point", [e] { e->GrowFont(1); });
    Add("TextColor", "Text Color...", [e, color] {
        color(e->currentCharFormat().foreground().color(), [e](QColor c) { e->ApplyTextColor(c); });
    });
    Add("TextBackColor", "Text Background Color...", [e, color] {
        color(e->currentCharFormat().background().color(), [e](QColor c) { e->ApplyTextBackground(c); });
    });
    // Paragraph.
    Add("AlignLeft", "Align Left", [e] { e->ApplyAlignment(Qt::AlignLeft | Qt::AlignAbsolute); }, QKeySequence(), true);
    Add("AlignCenter", "Align Center", [e] { e->ApplyAlignment(Qt::AlignHCenter); }, QKeySequence(), true);
    Add("AlignRight", "Align Right", [e] { e->ApplyAlignment(Qt::AlignRight | Qt::AlignAbsolute); }, QKeySequence(), true);
    Add("Justify", "Justify", [e] { e->ApplyAlignment(Qt::AlignJustify); }, QKeySequence(), true);
    Add("DecreaseIndent", "Decrease Indent", [e] { e->ChangeIndent(-24); });
    Add("IncreaseIndent", "Increase Indent", [e] { e->ChangeIndent(24); });
    Add("Bullets", "Bullets", [e] { e->ToggleList(QTextListFormat::ListDisc); }, QKeySequence(), true);
    Add("Numbering", "Numbering", [e] { e->ToggleList(QTextListFormat::ListDecimal); }, QKeySequence(), true);
    Add("BulletsNumbering", "Bullets and Numbering...", [e, w] {
        QStringList kinds = {"Bullets", "Circles", "Squares", "1, 2, 3", "a, b, c", "A, B, C", "i, ii, iii", "I, II, III"};
        const QTextListFormat::Style styles[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
            QTextListFormat::ListSquare, QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
            QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
        bool ok = false;
        QString k = QInputDialog::getItem(w, "Bullets and Numbering", "List", kinds, 0, false, &ok);
        if (ok)
            e->ToggleList(styles[kinds.indexOf(k)]);
    });
    Add("Paragraph", "Paragraph...", [e, w] {
        QDialog d(w);
        d.setWindowTitle("Paragraph");
        auto* form = new QFormLayout(&d);
        QTextBlockFormat f = e->textCursor().blockFormat();
        auto spin = [&](const char* name, double v, double lo) {
            auto* s = new widgets::TRealSpinBox(&d);
            s->setObjectName(name);
            s->setRange(lo, 2000);
            s->setValue(v);
            return s;
        };
        auto* left = spin("left", f.leftMargin(), 0);
        auto* first = spin("first", f.textIndent(), -2000);
        auto* right = spin("right", f.rightMargin(), 0);
        auto* before = spin("before", f.topMargin(), 0);
        auto* after = spin("after", f.bottomMargin(), 0);
        form->addRow("Left indent:", left);
        form->addRow("First line:", first);
        form->addRow("Right indent:", right);
        form->addRow("Space before:", before);
        form->addRow("Space after:", after);
        if (!ExecWithOkCancel(d, form))
            return;
        Step(e, [&](QTextCursor& c) {
            QTextBlockFormat n;
            n.setLeftMargin(left->value());
            n.setTextIndent(first->value());
            n.setRightMargin(right->value());
            n.setTopMargin(before->value());
            n.setBottomMargin(after->value());
            c.mergeBlockFormat(n);
        });
    });
    Add("ParaBackColor", "Paragraph Background Color...", [e, color] {
        color(e->textCursor().blockFormat().background().color(), [e](QColor c) { e->ApplyParaBackground(c); });
    });
    Add("ParaBorders", "Paragraph Borders and Background...", [e, w] {
        const QTextBlockFormat f = e->textCursor().blockFormat();
        QDialog d(w);
        d.setObjectName("ParaBordersDialog");
        d.setWindowTitle("Paragraph Borders and Background");
        auto* form = new QFormLayout(&d);
        auto* width = new QSpinBox(&d);
        width->setObjectName("borderWidth");
        width->setRange(0, 100);
        width->setValue(f.intProperty(prop::ParaBorderWidth));
        QColor border = f.hasProperty(prop::ParaBorderColor) ? f.colorProperty(prop::ParaBorderColor) : QColor(Qt::black);
        QColor back = f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor();
        auto colorButton = [&d](const char* name, QColor* target) {
            auto* b = new QPushButton(target->isValid() ? target->name() : QStringLiteral("None"), &d);
            b->setObjectName(name);
            connect(b, &QPushButton::clicked, &d, [&d, b, target] {
                QColor c = QColorDialog::getColor(target->isValid() ? *target : QColor(Qt::white), &d);
                if (c.isValid()) {
                    *target = c;
                    b->setText(c.name());
                }
            });
            return b;
        };
        form->addRow("Border width:", width);
        form->addRow("Border color:", colorButton("borderColor", &border));
        const int shown = f.hasProperty(prop::ParaBorderSides) ? f.intProperty(prop::ParaBorderSides) : AllSides;
        std::vector<std::pair<QCheckBox*, int>> sides;
        for (auto [name, text, side] : {std::tuple{"sideLeft", "Left", int(SideLeft)}, std::tuple{"sideTop", "Top", int(SideTop)},
                                        std::tuple{"sideRight", "Right", int(SideRight)},
                                        std::tuple{"sideBottom", "Bottom", int(SideBottom)}}) {
            auto* b = new QCheckBox(text, &d);
            b->setObjectName(name);
            b->setChecked(shown & side);
            form->addRow(b);
            sides.emplace_back(b, side);
        }
        form->addRow("Background:", colorButton("backColor", &back));
        auto* noBack = new QCheckBox("No background", &d);
        noBack->setObjectName("noBack");
        form->addRow(noBack);
        if (!ExecWithOkCancel(d, form))
            return;
        int mask = 0;
        for (auto [b, side] : sides)
            mask |= b->isChecked() ? side : 0;
        const QColor backColor = noBack->isChecked() ? QColor() : back;
        ForSelectedBlocks(e, [&](QTextBlockFormat& bf) {
            SetParaBorder(bf, width->value(), border, mask);
            if (backColor.isValid())
                bf.setBackground(backColor);
            else
                bf.clearBackground();
        });
        e->viewport()->update();
    });
    Add("SingleSpacing", "Single Line Spacing", [e] { e->ApplyLineSpacing(100); });
    Add("Spacing15", "1.5 Line Spacing", [e] { e->ApplyLineSpacing(150); });
    Add("DoubleSpacing", "Double Line Spacing", [e] { e->ApplyLineSpacing(200); });
    Add("WordWrap", "Word Wrap", [e] {
        e->setLineWrapMode(e->lineWrapMode() == QTextEdit::NoWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    }, QKeySequence(), true)->setChecked(true);
    // Format.
    Add("Background", "Background...", [e, color] {
        color(e->Doc()->Background(), [e](QColor c) {
            e->Doc()->SetBackground(c);
            e->Doc()->setModified(true);
            e->viewport()->update();
        });
    });
    Add("BackColor", "Background Color...", [e, color] {
        color(e->Doc()->Background(), [e](QColor c) {
            e->Doc()->SetBackground(c);
            e->Doc()->setModified(true);
            e->viewport()->update();
        });
    });
    Add("FillColor", "Fill Color...", [e, color] {
        if (e->CurrentTable())
            color(QColor(), [e](QColor c) { e->ApplyCellColor(c); });
        else
            color(QColor(), [e](QColor c) { e->ApplyParaBackground(c); });
    });
    Add("ObjectProperties", "Object Properties...", [e, w] {
        int ctl = e->SelectedControl();
        if (ctl >= 0) {
            emit e->objectPropertiesRequested(ctl);
            return;
        }
        if (e->CurrentTable()) {
            e->actions_->Get("TableProperties")->trigger();
            return;
        }
        QTextCursor c = e->textCursor();
        QTextCharFormat f = c.charFormat();
        if (c.selectionEnd() - c.selectionStart() == 1) {
            QTextCursor one(e->document());
            one.setPosition(c.selectionStart() + 1);
            f = one.charFormat();
        }
        if (f.isImageFormat()) {
            QTextImageFormat im = f.toImageFormat();
            int wv = int(im.width()), hv = int(im.height());
            if (AskNumbers(w, "Image", "Width:", wv, "Height:", hv, 1, 5000)) {
                im.setWidth(wv);
                im.setHeight(hv);
                Step(e, [&](QTextCursor& cc) {
                    cc.setPosition(c.selectionStart());
                    cc.setPosition(c.selectionStart() + 1, QTextCursor::KeepAnchor);
                    cc.setCharFormat(im);
                });
            }
        }
    });
    // Insert.
    Add("InsertFile", "File...", [e, w] {
        QString f = QFileDialog::getOpenFileName(w, "File", QString(), "Documents (*.rvf *.rtf *.txt);;All files (*)");
        if (f.isEmpty())
            return;
        try {
            e->InsertDocumentFile(f);
        } catch (const std::exception& ex) {
            QMessageBox::warning(w, "File", QString::fromUtf8(ex.what()));
        }
    });
    Add("InsertPicture", "Picture...", [e, w] {
        QString f = QFileDialog::getOpenFileName(w, "Picture", QString(), "Pictures (*.bmp *.png *.jpg *.jpeg *.gif)");
        if (f.isEmpty())
            return;
        try {
            e->InsertPicture(stream::ReadWholeFile(f.toStdString(), MaxPictureFileBytes));
        } catch (const std::exception& ex) {
            QMessageBox::warning(w, "Picture", QString::fromUtf8(ex.what()));
        }
    });
    Add("InsertHLine", "Horizontal Line", [e] { e->InsertHRule(1); });
    Add("InsertHyperlink", "Hypertext Link...", [e, w] {
        QDialog d(w);
        d.setWindowTitle("Hypertext Link");
        auto* form = new QFormLayout(&d);
        auto* text = new QLineEdit(e->textCursor().selectedText(), &d);
        text->setObjectName("linkText");
        auto* target = new QLineEdit(e->currentCharFormat().anchorHref(), &d);
        target->setObjectName("linkTarget");
        form->addRow("Text:", text);
        form->addRow("Target:", target);
        if (ExecWithOkCancel(d, form) && !target->text().trimmed().isEmpty())
            e->InsertHyperlink(text->text(), target->text().trimmed());
    });
    Add("InsertSymbol", "Symbol...", [e, w] {
        QDialog d(w);
        d.setWindowTitle("Symbol");
        auto* grid = new QGridLayout(&d);
        QString symbols = QString::fromUtf8("αβγδεζηθικλμνξοπρστυφχψωΓΔΘΛΞΠΣΦΨΩ±×÷≤≥≠≈∞√∑∫∂→⇒°′″½¼¾²³€£§©®·•…");
        int i = 0;
        for (QChar ch : symbols) {
            auto* b = new QPushButton(QString(ch), &d);
            b->setFixedSize(28, 28);
            connect(b, &QPushButton::clicked, &d, [&d, e, ch] {
                e->InsertSymbol(ch);
                d.accept();
            });
            grid->addWidget(b, i / 12, i % 12);
            ++i;
        }
        d.exec();
    });
    // Table.
    Add("InsertTable", "Insert Table...", [e, w] {
        int rows = 2, cols = 2;
        if (AskNumbers(w, "Insert Table", "Rows:", rows, "Columns:", cols, 1, 500))
            e->InsertTable(rows, cols);
    });
    Add("InsertRowAbove", "Insert Row Above", [e] { e->InsertRows(false); });
    Add("InsertRowBelow", "Insert Row Below", [e] { e->InsertRows(true); });
    Add("InsertColumnLeft", "Insert Column Left", [e] { e->InsertColumns(false); });
    Add("InsertColumnRight", "Insert Column Right", [e] { e->InsertColumns(true); });
    Add("DeleteRows", "Delete Rows", [e] { e->DeleteRows(); });
    Add("DeleteColumns", "Delete Columns", [e] { e->DeleteColumns(); });
    Add("DeleteTable", "Delete Table", [e] { e->DeleteTable(); });
    Add("MergeCells", "Merge Cells", [e] { e->MergeCells(); });
    Add("SplitCells", "Split Cells...", [e, w] {
        QTextTable* t = e->CurrentTable();
        if (!t)
            return;
        QTextTableCell cell = t->cellAt(e->textCursor());
        int rows = 1, cols = 1;
        if (AskNumbers(w, "Split Cells", "Rows kept:", rows, "Columns kept:", cols, 1,
                       std::max(cell.rowSpan(), cell.columnSpan())))
            e->SplitCells(rows, cols);
    });
    Add("SelectTable", "Select Table", [e] { e->SelectTable(); });
    Add("SelectColumns", "Select Columns", [e] { e->SelectColumns(); });
    Add("SelectRows", "Select Rows", [e] { e->SelectRows(); });
    Add("SelectCell", "Select Cell", [e] { e->SelectCell(); });
    Add("CellAlignTop", "Align Cell to the Top", [e] { e->AlignCells(Qt::AlignTop); });
    Add("CellAlignMiddle", "Align Cell to the Middle", [e] { e->AlignCells(Qt::AlignVCenter); });
    Add("CellAlignBottom", "Align Cell to the Bottom", [e] { e->AlignCells(Qt::AlignBottom); });
    Add("CellAlignDefault", "Default Cell Vertical Alignment", [e] { e->AlignCells({}); });
    Add("BorderLeft", "Left Border", [e] { e->ToggleCellSide(SideLeft); });
    Add("BorderTop", "Top Border", [e] { e->ToggleCellSide(SideTop); });
    Add("BorderRight", "Right Border", [e] { e->ToggleCellSide(SideRight); });
    Add("BorderBottom", "Bottom Border", [e] { e->ToggleCellSide(SideBottom); });
    Add("BorderAll", "All Borders", [e] { e->SetCellSidesOfSelection(AllSides); });
    Add("BorderNone", "No Borders", [e] { e->SetCellSidesOfSelection(0); });
    Add("ShowGridLines", "Show Grid Lines", [e] { e->SetShowGridLines(!e->ShowGridLines()); }, QKeySequence(), true)
        ->setChecked(true);
    Add("TableProperties", "Table Properties...", [e, w] {
        QTextTable* t = e->CurrentTable();
        if (!t)
            return;
        TableLook look = GetTableLook(t);
        QDialog d(w);
        d.setWindowTitle("Table Properties");
        auto* form = new QFormLayout(&d);
        auto dspin = [&](const char* name, double v, double hi) {
            auto* s = new widgets::TRealSpinBox(&d);
            s->setObjectName(name);
            s->setRange(0, hi);
            s->setValue(v);
            return s;
        };
        auto* border = dspin("border", look.border, 20);
        auto* cellBorder = dspin("cellBorder", look.cellBorder, 20);
        auto* padding = dspin("padding", look.padding, 100);
        auto* spacing = dspin("spacing", look.spacing, 100);
        auto* heads = new QSpinBox(&d);
        heads->setObjectName("headerRows");
        heads->setRange(0, t->rows());
        heads->setValue(look.headerRows);
        auto* width = new QSpinBox(&d);
        width->setObjectName("width");
        width->setRange(0, 5000);
        width->setValue(look.width.type() == QTextLength::FixedLength ? int(look.width.rawValue()) : 0);
        auto* hideGrid = new QCheckBox("Hide grid lines", &d);
        hideGrid->setChecked(look.options & HideGridLines);
        QColor borderColor = look.borderColor, cellColor = look.cellBorderColor, back = look.background;
        auto* colors = new QPushButton("Border Color...", &d);
        connect(colors, &QPushButton::clicked, &d, [&] {
            QColor c = QColorDialog::getColor(cellColor, &d);
            if (c.isValid())
                borderColor = cellColor = c;
        });
        auto* fill = new QPushButton("Fill Color...", &d);
        connect(fill, &QPushButton::clicked, &d, [&] {
            QColor c = QColorDialog::getColor(back, &d);
            if (c.isValid())
                back = c;
        });
        form->addRow("Table border:", border);
        form->addRow("Cell borders:", cellBorder);
        form->addRow("Cell padding:", padding);
        form->addRow("Cell spacing:", spacing);
        form->addRow("Count of heading rows:", heads);
        form->addRow("Preferred width:", width);
        form->addRow(hideGrid);
        form->addRow(colors, fill);
        if (!ExecWithOkCancel(d, form))
            return;
        look.border = border->value();
        look.cellBorder = cellBorder->value();
        look.padding = padding->value();
        look.spacing = spacing->value();
        look.headerRows = heads->value();
        look.width = width->value() > 0 ? QTextLength(QTextLength::FixedLength, width->value()) : QTextLength();
        look.options = hideGrid->isChecked() ? look.options | HideGridLines : look.options & ~HideGridLines;
        look.borderColor = borderColor;
        look.cellBorderColor = cellColor;
        look.background = back;
        e->ApplyTableLook(look);
    });
    UpdateStates();
}

QAction* EditorActions::Add(const QString& name, const QString& text, std::function<void()> run,
                            const QKeySequence& key, bool checkable)
{
    auto* a = new QAction(text, this);
    a->setObjectName("act" + name);
    a->setShortcut(key);
    a->setCheckable(checkable);
    connect(a, &QAction::triggered, this, [run] { run(); });
    all_.push_back(a);
    byName_[name] = a;
    return a;
}

QAction* EditorActions::Get(const QString& name) const
{
    auto it = byName_.find(name.startsWith("act") ? name.mid(3) : name);
    return it == byName_.end() ? nullptr : it->second;
}

QMenu* EditorActions::MakeMenu(const QString& title, const QStringList& names, QWidget* parent) const
{
    auto* m = new QMenu(title, parent);
    for (const QString& n : names) {
        if (n == "-")
            m->addSeparator();
        else if (QAction* a = Get(n))
            m->addAction(a);
    }
    return m;
}

QToolBar* EditorActions::MakeToolBar(const QStringList& names, QWidget* parent) const
{
    auto* t = new QToolBar(parent);
    for (const QString& n : names) {
        if (n == "-")
            t->addSeparator();
        else if (QAction* a = Get(n))
            t->addAction(a);
    }
    return t;
}

void EditorActions::UpdateStates()
{
    QTextCharFormat f = ed_->currentCharFormat();
    auto check = [&](const char* n, bool on) {
        if (QAction* a = Get(n))
            a->setChecked(on);
    };
    check("Bold", f.fontWeight() >= QFont::Bold);
    check("Italic", f.fontItalic());
    check("Underline", f.fontUnderline());
    check("StrikeOut", f.fontStrikeOut());
    check("Overline", f.fontOverline());
    check("AllCaps", f.fontCapitalization() == QFont::AllUppercase);
    Qt::Alignment al = ed_->textCursor().blockFormat().alignment();
    check("AlignLeft", !(al & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    check("AlignCenter", al & Qt::AlignHCenter);
    check("AlignRight", al & Qt::AlignRight);
    check("Justify", al & Qt::AlignJustify);
    QTextList* l = ed_->textCursor().currentList();
    check("Bullets", l && l->format().style() == QTextListFormat::ListDisc);
    check("Numbering", l && l->format().style() == QTextListFormat::ListDecimal);
    bool table = ed_->CurrentTable() != nullptr;
    for (const char* n : {"InsertRowAbove", "InsertRowBelow", "InsertColumnLeft", "InsertColumnRight", "DeleteRows",
                          "DeleteColumns", "DeleteTable", "SplitCells", "SelectTable", "SelectColumns", "SelectRows",
                          "SelectCell", "CellAlignTop", "CellAlignMiddle", "CellAlignBottom", "CellAlignDefault",
                          "BorderLeft", "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone",
                          "TableProperties"})
        if (QAction* a = Get(n))
            a->setEnabled(table);
    if (QAction* a = Get("MergeCells"))
        a->setEnabled(table && ed_->textCursor().hasComplexSelection());
    if (QAction* a = Get("Undo"))
        a->setEnabled(ed_->document()->isUndoAvailable());
    if (QAction* a = Get("Redo"))
        a->setEnabled(ed_->document()->isRedoAvailable());
    // Copy and Cut only while something is selected; Cut only where the document may change.
    const bool selected = ed_->textCursor().hasSelection();
    if (QAction* a = Get("Copy"))
        a->setEnabled(selected);
    if (QAction* a = Get("Cut"))
        a->setEnabled(selected && !ed_->isReadOnly());
    const bool paste = !ed_->isReadOnly() && ed_->canPaste();
    for (const char* n : {"Paste", "PasteSpecial"})
        if (QAction* a = Get(n))
            a->setEnabled(paste);
}

// ---------------------------------------------------------------- find and replace
FindReplaceDialog::FindReplaceDialog(Editor* editor, bool replace, QWidget* parent) : QDialog(parent), ed_(editor)
{
    setWindowTitle(replace ? "Replace" : "Find");
    auto* form = new QFormLayout(this);
    findEdit = new QLineEdit(editor->textCursor().selectedText().isEmpty() ? editor->LastFind()
                                                                           : editor->textCursor().selectedText(), this);
    findEdit->setObjectName("findEdit");
    replaceEdit = new QLineEdit(this);
    replaceEdit->setObjectName("replaceEdit");
    caseBox = new QCheckBox("Match case", this);
    caseBox->setObjectName("caseBox");
    wordBox = new QCheckBox("Whole words only", this);
    wordBox->setObjectName("wordBox");
    backBox = new QCheckBox("Search up", this);
    backBox->setObjectName("backBox");
    form->addRow("Find what:", findEdit);
    if (replace)
        form->addRow("Replace with:", replaceEdit);
    else
        replaceEdit->hide();
    form->addRow(caseBox);
    form->addRow(wordBox);
    form->addRow(backBox);
    auto* status = new QLabel(this);
    status->setObjectName("status");
    form->addRow(status);
    auto* buttons = new QHBoxLayout;
    auto* next = new QPushButton("Find Next", this);
    next->setObjectName("findNext");
    next->setDefault(true);
    buttons->addWidget(next);
    connect(next, &QPushButton::clicked, this, [this, status] {
        status->setText(ed_->FindNext(findEdit->text(), Flags()) ? QString() : "The text was not found.");
    });
    if (replace) {
        auto* one = new QPushButton("Replace", this);
        one->setObjectName("replaceOne");
        auto* all = new QPushButton("Replace All", this);
        all->setObjectName("replaceAll");
        buttons->addWidget(one);
        buttons->addWidget(all);
        connect(one, &QPushButton::clicked, this, [this, status] {
            status->setText(ed_->ReplaceNext(findEdit->text(), replaceEdit->text(), Flags()) ? QString() : "The text was not found.");
        });
        connect(all, &QPushButton::clicked, this, [this, status] {
            int n = ed_->ReplaceAll(findEdit->text(), replaceEdit->text(), Flags());
            status->setText(QString("%1 replaced.").arg(n));
        });
    }
    auto* close = new QPushButton("Close", this);
    close->setObjectName("close");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    form->addRow(buttons);
}

// ---------------------------------------------------------------- extended font dialog
FontDialog::FontDialog(Editor* editor, QWidget* parent) : QDialog(parent), ed_(editor)
{
    setObjectName("FontDialog");
    setWindowTitle("Font");
    const QTextCharFormat f = editor->currentCharFormat();
    const QFont font = f.font();
    auto* form = new QFormLayout(this);
    fontBox = new QFontComboBox(this);
    fontBox->setObjectName("fontBox");
    fontBox->setCurrentFont(font);
    sizeBox = new widgets::TRealSpinBox(this);
    sizeBox->setObjectName("sizeBox");
    sizeBox->setRange(1, 1638);
    sizeBox->setDecimals(1);
    sizeBox->setValue(font.pointSizeF() > 0 ? font.pointSizeF() : 10);
    form->addRow("Font:", fontBox);
    form->addRow("Size:", sizeBox);
    auto box = [this, form](const char* name, const char* text, bool on) {
        auto* b = new QCheckBox(text, this);
        b->setObjectName(name);
        b->setChecked(on);
        form->addRow(b);
        return b;
    };
    boldBox = box("boldBox", "Bold", f.fontWeight() >= QFont::Bold);
    italicBox = box("italicBox", "Italic", f.fontItalic());
    underlineBox = box("underlineBox", "Underline", f.fontUnderline());
    strikeBox = box("strikeBox", "Strike Out", f.fontStrikeOut());
    overlineBox = box("overlineBox", "Overline", f.fontOverline());
    capsBox = box("capsBox", "All Capitals", f.fontCapitalization() == QFont::AllUppercase);
    positionBox = new QComboBox(this);
    positionBox->setObjectName("positionBox");
    positionBox->addItems({"Normal", "Superscript", "Subscript"});
    positionBox->setCurrentIndex(f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                                 : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2 : 0);
    form->addRow("Position:", positionBox);
    spacingBox = new widgets::TRealSpinBox(this);
    spacingBox->setObjectName("spacingBox");
    spacingBox->setRange(50, 400);
    spacingBox->setSuffix(" %");
    spacingBox->setValue(f.hasProperty(QTextFormat::FontLetterSpacing) && f.fontLetterSpacingType() == QFont::PercentageSpacing
                             ? f.fontLetterSpacing() : 100);
    form->addRow("Character spacing:", spacingBox);
    color = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
    back = f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor();
    auto colorRow = [this, form](const char* name, const char* label, QColor* target) {
        auto* b = new QPushButton(target->isValid() ? target->name() : QStringLiteral("Auto"), this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, [this, b, target] {
            QColor c = QColorDialog::getColor(target->isValid() ? *target : QColor(Qt::black), this);
            if (c.isValid()) {
                *target = c;
                b->setText(c.name());
            }
        });
        form->addRow(label, b);
        return b;
    };
    colorButton = colorRow("colorButton", "Text Color:", &color);
    backButton = colorRow("backButton", "Text Background Color:", &back);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QTextCharFormat FontDialog::Format() const
{
    QTextCharFormat cf;
    cf.setFontFamilies({fontBox->currentFont().family()});
    cf.setFontPointSize(sizeBox->value());
    cf.setFontWeight(boldBox->isChecked() ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(italicBox->isChecked());
    cf.setFontUnderline(underlineBox->isChecked());
    cf.setFontStrikeOut(strikeBox->isChecked());
    cf.setFontOverline(overlineBox->isChecked());
    cf.setFontCapitalization(capsBox->isChecked() ? QFont::AllUppercase : QFont::MixedCase);
    const QTextCharFormat::VerticalAlignment pos[] = {QTextCharFormat::AlignNormal, QTextCharFormat::AlignSuperScript,
                                                      QTextCharFormat::AlignSubScript};
    cf.setVerticalAlignment(pos[std::clamp(positionBox->currentIndex(), 0, 2)]);
    if (spacingBox->value() != 100) {
        cf.setFontLetterSpacingType(QFont::PercentageSpacing);
        cf.setFontLetterSpacing(spacingBox->value());
    }
    if (color.isValid())
        cf.setForeground(color);
    if (back.isValid())
        cf.setBackground(back);
    return cf;
}

void FontDialog::Apply() { ed_->MergeCharFormat(Format()); }

QTextDocument::FindFlags FindReplaceDialog::Flags() const
{
    QTextDocument::FindFlags f;
    if (caseBox->isChecked())
        f |= QTextDocument::FindCaseSensitively;
    if (wordBox->isChecked())
        f |= QTextDocument::FindWholeWords;
    if (backBox->isChecked())
        f |= QTextDocument::FindBackward;
    return f;
}

}  // namespace richtext::ui
