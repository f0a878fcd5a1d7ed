// The editor and the viewer offscreen: typing, formatting and undo, tables, live controls,
// the cell hooks, links, clipboard, find and replace, printing to PDF.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <memory>

#include "platform/jpeg/jpeg.h"
#include "platform/print/print.h"
#include "platform/richtext/linebreaking.h"
#include "platform/richtext/native.h"
#include "platform/stream/stream.h"
#include "platform/richtext/tests/picturefiles.h"
#include "platform/richtext/tests/sample_document.h"
#include "platform/richtext/ui/richtextui.h"
#include "testsupport/failingdevice.h"
#include "testsupport/heappeak.h"
#include "testsupport/scratchmount.h"
#include "testsupport/qtapp.h"

using namespace richtext;
using namespace richtext::ui;
using richtext_test::HandBmp;
using richtext_test::HandGif;
using richtext_test::InterlacedPng;
using richtext_test::Put16;
using richtext_test::Put32;
using richtext_test::WithOrientation;

namespace {
class RegistrationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        richtext_test::RegisterControls();
        richtext_test::RegisterAnswerCells();
    }
};
auto* const env = ::testing::AddGlobalTestEnvironment(new RegistrationEnvironment);

void Settle(QWidget& w)
{
    w.resize(700, 900);
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

// A viewer with a table of 2 x 2 with text in every cell.
std::unique_ptr<Document> TableDocument()
{
    auto doc = std::make_unique<Document>();
    AppendParagraph(*doc, "Above the table");
    TableLook look;
    look.padding = 4;
    QTextTable* t = AppendTable(*doc, 2, 2, look);
    SetCellText(t, 0, 0, "first");
    SetCellText(t, 0, 1, "second");
    SetCellText(t, 1, 0, "third");
    SetCellText(t, 1, 1, "fourth");
    AppendParagraph(*doc, "Below the table");
    return doc;
}
}  // namespace

TEST(Editor, TypesMakesBoldInsertsATableAndUndoesIt)
{
    Editor ed;
    Settle(ed);
    ed.setFocus();
    QTest::keyClicks(ed.viewport(), "Hello world");
    EXPECT_EQ(ed.toPlainText(), "Hello world");
    ed.selectAll();
    QAction* bold = ed.Actions()->Get("Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->objectName(), "actBold");
    EXPECT_EQ(bold->text(), "Bold");
    bold->trigger();
    QTextCursor c(ed.document());
    c.setPosition(3);
    EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);

    QTextCursor end = ed.textCursor();
    end.movePosition(QTextCursor::End);
    ed.setTextCursor(end);
    QTextTable* t = ed.InsertTable(3, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 2);
    EXPECT_EQ(Tables(*ed.Doc()).size(), 1u);
    // One undo takes the whole table away, the next one the bold.
    ed.undo();
    EXPECT_EQ(Tables(*ed.Doc()).size(), 0u);
    EXPECT_EQ(ed.toPlainText(), "Hello world");
    ed.undo();
    c = QTextCursor(ed.document());
    c.setPosition(3);
    EXPECT_LT(c.charFormat().fontWeight(), QFont::Bold);
}

TEST(Editor, ActionsCarryTheMenuCaptions)
{
    Editor ed;
    const std::pair<const char*, const char*> expected[] = {
        {"InsertTable", "Insert Table..."}, {"MergeCells", "Merge Cells"}, {"SplitCells", "Split Cells..."},
        {"InsertRowAbove", "Insert Row Above"}, {"DeleteColumns", "Delete Columns"}, {"ShowGridLines", "Show Grid Lines"},
        {"InsertHyperlink", "Hypertext Link..."}, {"InsertSymbol", "Symbol..."}, {"Find", "Find..."},
        {"Replace", "Replace..."}, {"PrintPreview", "Print Preview"}, {"PageSetup", "Page Setup..."},
        {"GrowFontOnePoint", "Grow Font by One Point"}, {"Spacing15", "1.5 Line Spacing"},
        {"CellAlignMiddle", "Align Cell to the Middle"}, {"BorderNone", "No Borders"}, {"Undo", "Undo"}};
    for (auto [name, text] : expected) {
        QAction* a = ed.Actions()->Get(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), text);
    }
}

// Paste and Paste Special are offered only while the editor may change and the clipboard holds
// something it takes; a read-only editor's Paste Special leaves the document as it was.
TEST(Editor, PasteIsOfferedOnlyWhenItCanPaste)
{
    Editor ed;
    QAction* paste = ed.Actions()->Get("Paste");
    QAction* special = ed.Actions()->Get("PasteSpecial");
    ASSERT_NE(paste, nullptr);
    ASSERT_NE(special, nullptr);
    QApplication::clipboard()->clear();
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_FALSE(special->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    EXPECT_TRUE(paste->isEnabled());
    EXPECT_TRUE(special->isEnabled());
    paste->trigger();
    EXPECT_EQ(ed.toPlainText(), QStringLiteral("pasted"));
    ed.setReadOnly(true);
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_FALSE(special->isEnabled());
    // Reached another way (its own menu entry kept enabled), it still changes nothing.
    special->setEnabled(true);
    special->trigger();
    EXPECT_EQ(ed.toPlainText(), QStringLiteral("pasted"));
    ed.setReadOnly(false);
    EXPECT_TRUE(paste->isEnabled());
}

TEST(Editor, TableOperationsAreSingleUndoSteps)
{
    Editor ed;
    Settle(ed);
    QTextTable* t = ed.InsertTable(2, 2);
    ed.setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    ed.InsertRows(true);
    EXPECT_EQ(t->rows(), 3);
    ed.InsertColumns(true);
    EXPECT_EQ(t->columns(), 3);
    ed.undo();
    EXPECT_EQ(t->columns(), 2);
    // Select two cells and merge them, then toggle a border side on the merged cell.
    QTextCursor sel = t->cellAt(0, 0).firstCursorPosition();
    sel.setPosition(t->cellAt(0, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    ed.setTextCursor(sel);
    ed.MergeCells();
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    ed.setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    ed.ToggleCellSide(SideLeft);
    EXPECT_EQ(CellSides(t->cellAt(0, 0)), AllSides & ~SideLeft);
    ed.undo();
    EXPECT_EQ(CellSides(t->cellAt(0, 0)), AllSides);
    ed.undo();
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 1);
}

TEST(Editor, FindAndReplaceAllIsOneStep)
{
    Editor ed;
    ed.setPlainText("one two one three one");
    EXPECT_TRUE(ed.FindNext("three"));
    EXPECT_EQ(ed.textCursor().selectedText(), "three");
    EXPECT_EQ(ed.ReplaceAll("one", "1"), 3);
    EXPECT_EQ(ed.toPlainText(), "1 two 1 three 1");
    ed.undo();
    EXPECT_EQ(ed.toPlainText(), "one two one three one");
    EXPECT_FALSE(ed.FindNext("absent"));
}

TEST(Editor, ClipboardKeepsTablesWithTheirCellProperties)
{
    Editor a;
    auto doc = TableDocument();
    QTextTable* t = Tables(*doc)[0];
    SetCellProperty(t, 1, 1, "rvchecked", true);
    SetCellHint(t, 1, 1, "q7");
    a.SetDocument(std::move(doc));
    a.selectAll();
    a.copy();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat("application/x-richtext-native"));
    EXPECT_TRUE(mime->hasFormat("text/rtf"));
    EXPECT_TRUE(mime->hasHtml());
    Editor b;
    b.paste();
    std::vector<QTextTable*> tables = Tables(*b.Doc());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(CellProperty(tables[0]->cellAt(1, 1), "rvchecked").toBool());
    EXPECT_EQ(CellHint(tables[0]->cellAt(1, 1)), "q7");
    // The paste is one step too.
    b.undo();
    EXPECT_TRUE(Tables(*b.Doc()).empty());
}

TEST(Viewer, ShowsControlsAsLiveWidgetsAtTheirPlaces)
{
    auto doc = std::make_unique<Document>();
    AppendParagraph(*doc, "Fill in: ");
    QTextCursor c(doc.get());
    c.movePosition(QTextCursor::End);
    ControlData edit = richtext_test::Control("TEdit", ControlKind::Edit);
    edit.text = "answer";
    edit.color = QColor(255, 0, 255);
    edit.width = 90;
    edit.height = 24;
    InsertControl(c, edit, "field1");
    c.insertText(" and choose ");
    ControlData combo = richtext_test::Control("TMyComboBox", ControlKind::ComboBox);
    combo.items = QStringList{"a", "b", "c"};
    combo.itemIndex = 1;
    InsertControl(c, combo, "list1");
    Viewer v;
    v.SetDocument(std::move(doc));
    Settle(v);
    auto widgets = v.ControlWidgets();
    ASSERT_EQ(widgets.size(), 2u);
    auto* line = qobject_cast<QLineEdit*>(widgets[0].second);
    auto* box = qobject_cast<QComboBox*>(widgets[1].second);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(line->objectName(), "field1");
    EXPECT_EQ(line->text(), "answer");
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_TRUE(line->isVisible());
    // The edit stands after the text of its line, the list after the edit, on the same line.
    QRect lg = line->geometry(), bg = box->geometry();
    EXPECT_GT(lg.left(), 20);
    EXPECT_GT(bg.left(), lg.right());
    EXPECT_LT(std::abs(lg.bottom() - bg.bottom()), 4);
    // A picture of the viewer shows the edit's colour where the edit is.
    QImage img = v.grab().toImage();
    QPoint inside = v.viewport()->mapTo(&v, lg.center() + QPoint(30, 0));
    QColor seen = img.pixelColor(inside * img.devicePixelRatio());
    EXPECT_EQ(seen, QColor(255, 0, 255));
    // What the user types goes into the document.
    line->setText("typed");
    std::vector<uint8_t> saved = v.SaveNative();
    auto back = ReadNative(saved);
    bool found = false;
    for (const Item& i : Items(*back))
        if (i.kind == ItemKind::Control && ControlAt(*back, i.position).className == "TEdit") {
            EXPECT_EQ(ControlAt(*back, i.position).text, "typed");
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST(Viewer, AClickOnATableCellReportsThatCell)
{
    Viewer v;
    v.SetDocument(TableDocument());
    Settle(v);
    QTextTable* t = Tables(*v.Doc())[0];
    auto rects = CellRects(*v.Doc(), t);
    ASSERT_EQ(rects.size(), 4u);
    QRectF r = rects.at({1, 0});
    QSignalSpy spy(&v, &TextView::cellPressed);
    QPoint at = (r.center() - QPointF(v.horizontalScrollBar()->value(), v.verticalScrollBar()->value())).toPoint();
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(spy.count(), 1);
    CellHit hit = spy.at(0).at(0).value<CellHit>();
    EXPECT_EQ(hit.table, t);
    EXPECT_EQ(hit.row, 1);
    EXPECT_EQ(hit.col, 0);
    EXPECT_FALSE(hit.designView);
    // The cells do not overlap and lie in reading order.
    EXPECT_LT(rects.at({0, 0}).right(), rects.at({0, 1}).left() + 1);
    EXPECT_LT(rects.at({0, 0}).bottom(), rects.at({1, 0}).top() + 1);
}

TEST(Viewer, PressHandlerConsumesAndPainterDrawsUnderAndOver)
{
    Editor ed;
    ed.SetDocument(TableDocument());
    Settle(ed);
    QTextTable* t = Tables(*ed.Doc())[0];
    int handled = 0;
    ed.SetCellPressHandler([&](TextView& view, const CellHit& hit) {
        EXPECT_TRUE(view.DesignView());
        if (hit.row == 0 && hit.col == 1) {
            ++handled;
            return true;
        }
        return false;
    });
    std::map<PaintPhase, int> phases;
    ed.SetCellPainter([&](QPainter& p, const CellPaint& cp, PaintPhase ph) {
        ++phases[ph];
        if (ph == PaintPhase::OverContent && cp.row == 1 && cp.col == 1)
            p.fillRect(QRectF(cp.rect.left() + 1, cp.rect.top() + 1, 6, 6), QColor(0, 200, 0));
    });
    QTextCursor before = ed.textCursor();
    auto rects = CellRects(*ed.Doc(), t);
    QPoint off(ed.horizontalScrollBar()->value(), ed.verticalScrollBar()->value());
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, {}, rects.at({0, 1}).center().toPoint() - off);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(ed.textCursor().position(), before.position());  // consumed: the caret stayed
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, {}, rects.at({1, 0}).center().toPoint() - off);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(ed.textCursor().currentTable(), t);
    QImage img = ed.grab().toImage();
    EXPECT_GE(phases[PaintPhase::UnderContent], 4);
    EXPECT_GE(phases[PaintPhase::OverContent], 4);
    QPoint mark = ed.viewport()->mapTo(&ed, (rects.at({1, 1}).topLeft() + QPointF(3, 3)).toPoint() - off);
    EXPECT_EQ(img.pixelColor(mark * img.devicePixelRatio()), QColor(0, 200, 0));
}

TEST(Viewer, KeyboardMovesIntoRefusedCellsStop)
{
    Editor ed;
    ed.SetDocument(TableDocument());
    Settle(ed);
    QTextTable* t = Tables(*ed.Doc())[0];
    ed.SetCellEnterFilter([](QTextTable*, int row, int col) { return row == 0 && col == 1; });
    QTextCursor c = t->cellAt(0, 0).lastCursorPosition();
    ed.setTextCursor(c);
    ed.setFocus();
    QTest::keyClick(ed.viewport(), Qt::Key_Right);
    EXPECT_EQ(t->cellAt(ed.textCursor()).column(), 0);
    // Down into an allowed cell goes.
    QTest::keyClick(ed.viewport(), Qt::Key_Down);
    EXPECT_EQ(t->cellAt(ed.textCursor()).row(), 1);
}

// Qt's line breaking of a word wider than the view takes minutes for a million letters: a word
// past the limit keeps each paragraph on one line, whether it is loaded or pasted, and the next
// document wraps again.
TEST(Editor, AWordTooLongToBreakKeepsItsParagraphOnOneLine)
{
    Editor ed;
    ed.resize(600, 400);
    Settle(ed);
    auto height = [&] { return ed.document()->documentLayout()->documentSize().height(); };
    ed.LoadRtf("{\\rtf1 " + std::string(MaxUnbrokenRun, 'a') + "}");  // at the limit: wrapped
    EXPECT_EQ(ed.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_GT(height(), 200);

    QTextCursor end = ed.textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" b\nc"));
    EXPECT_EQ(ed.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    end.insertText(QString(MaxUnbrokenRun + 1, 'b'));  // pasted
    EXPECT_EQ(ed.wordWrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(ed.document()->defaultTextOption().wrapMode(), QTextOption::NoWrap);
    EXPECT_LT(height(), 100);
    EXPECT_GT(ed.horizontalScrollBar()->maximum(), 0);  // the rest of the line is scrolled to

    ed.SetDocument(std::make_unique<Document>());
    EXPECT_EQ(ed.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    ed.LoadRtf("{\\rtf1 " + std::string(1 << 20, 'a') + "\\par x}");
    EXPECT_EQ(ed.wordWrapMode(), QTextOption::NoWrap);
    EXPECT_LT(height(), 100);
    EXPECT_EQ(ed.toPlainText().size(), (1 << 20) + 2);  // nothing of the text is lost
}

TEST(Viewer, LinksScrollAndHeight)
{
    auto doc = std::make_unique<Document>();
    QTextCursor c(doc.get());
    InsertHyperlink(c, "follow me", "https://example.org/x");
    for (int i = 0; i < 80; ++i)
        AppendParagraph(*doc, QString("line %1").arg(i));
    Viewer v;
    v.SetDocument(std::move(doc));
    Settle(v);
    QSignalSpy links(&v, &TextView::linkActivated);
    QRect r = v.cursorRect(QTextCursor(v.document()));
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, r.center() + QPoint(8, 0));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), "https://example.org/x");
    EXPECT_GT(v.DocumentHeight(), v.viewport()->height());
    v.SetScrollPosition(120);
    EXPECT_EQ(v.ScrollPosition(), 120);
    v.SetLinksNeedCtrl(true);
    v.SetScrollPosition(0);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, r.center() + QPoint(8, 0));
    EXPECT_EQ(links.count(), 1);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::ControlModifier, r.center() + QPoint(8, 0));
    EXPECT_EQ(links.count(), 2);
}

TEST(Viewer, FailedLoadKeepsTheDocument)
{
    Viewer v;
    v.SetDocument(TableDocument());
    Document* before = v.Doc();
    std::vector<uint8_t> junk = {'R', 'T', 'X', 'T', 'D', 'O', 'C', 0x1A, 1, 0, 0};
    EXPECT_THROW(v.LoadNative(junk), stream::read_error);
    EXPECT_EQ(v.Doc(), before);
    EXPECT_TRUE(v.toPlainText().contains("first"));
}

TEST(Printing, PdfWhereNoPrinterIs)
{
    QTemporaryDir dir;
    auto doc = richtext_test::SampleDocument();
    QString path = dir.filePath("out.pdf");
    int cells = 0;
    ExportPdf(*doc, path, [&](QPainter&, const CellPaint& cp, PaintPhase) {
        EXPECT_FALSE(cp.designView);
        ++cells;
    });
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_GT(cells, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.pdf"});
}

// Printing to PDF reports what the platform says when the file cannot be written whole, and
// keeps the old file: a full disk, a read-only mount, a write-protected file, for the export,
// the editor's commands and a printer set up to print to a file.
TEST(Printing, PdfThatCannotBeWrittenIsReportedAndKeepsTheOldFile)
{
    enum class tfault { Full, ReadOnly, Protected };
    struct tcase {
        tfault fault;
        int error;
    };
    auto doc = richtext_test::SampleDocument();
    for (const tcase& c : {tcase{tfault::Full, ENOSPC}, tcase{tfault::ReadOnly, EROFS}, tcase{tfault::Protected, EACCES}}) {
        testsupport::tscratchmount scratch;
        if (!scratch.Mounted())
            GTEST_SKIP() << scratch.Reason();
        scratch.Put("out.pdf", "old");
        const QString path = QString::fromStdString(scratch.Path("out.pdf"));
        if (c.fault == tfault::Full)
            scratch.Fill();
        if (c.fault == tfault::ReadOnly) {
            ASSERT_TRUE(scratch.MakeReadOnly());
        }
        if (c.fault == tfault::Protected)
            ::chmod(scratch.Path("out.pdf").c_str(), 0444);
        const std::string expected = stream::SystemText(c.error);
        try {
            ExportPdf(*doc, path);
            ADD_FAILURE() << "no error for fault " << int(c.fault);
        } catch (const print::print_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
        Editor ed;
        ed.SetDocument(Clone(*doc));
        QString error;
        EXPECT_FALSE(ed.ExportPdf(path, &error));
        EXPECT_TRUE(error.contains(QString::fromStdString(expected))) << error.toStdString();
        error.clear();
        EXPECT_FALSE(ed.ExportFile(path, &error));
        EXPECT_TRUE(error.contains(QString::fromStdString(expected))) << error.toStdString();

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        EXPECT_THROW(PrintDocument(*doc, &printer), print::print_error);

        ::chmod(scratch.Path("out.pdf").c_str(), 0644);
        EXPECT_EQ(scratch.Get("out.pdf"), "old");
        EXPECT_EQ(scratch.Names(), std::vector<std::string>{"out.pdf"});
    }
}

TEST(Printing, PdfToADeviceThatFailsItsWriteIsAnError)
{
    testsupport::tfailingdevice device;
    try {
        ExportPdf(*richtext_test::SampleDocument(), device);
        ADD_FAILURE() << "the failed write went unseen";
    } catch (const print::print_error& e) {
        EXPECT_NE(std::string(e.what()).find(testsupport::tfailingdevice::Error), std::string::npos) << e.what();
    }
    QBuffer good;
    good.open(QIODevice::WriteOnly);
    ExportPdf(*richtext_test::SampleDocument(), good);
    EXPECT_TRUE(good.data().startsWith("%PDF"));
}

TEST(Ruler, DraggingTheLeftMarkerIndentsTheParagraph)
{
    QWidget w;
    auto* ed = new Editor(&w);
    auto* ruler = new Ruler(ed, &w);
    ruler->setGeometry(0, 0, 600, 24);
    ed->setGeometry(0, 24, 600, 400);
    w.resize(600, 430);
    w.show();
    QApplication::processEvents();
    ed->setPlainText("indent me");
    double x0 = ed->viewport()->mapTo(&w, QPoint(0, 0)).x() + ed->Doc()->documentMargin();
    QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(int(x0), 20));
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(int(x0) + 50, 20));
    EXPECT_NEAR(ed->textCursor().blockFormat().leftMargin(), 50, 1.5);
}

TEST(Editor, ControlsAreInsertedSelectedAndDeleted)
{
    Editor ed;
    Settle(ed);
    ControlData box = richtext_test::Control("TLMDCheckBox", ControlKind::CheckBox);
    box.text = "tick";
    ed.InsertControl(box, "", "2_agree");
    QApplication::processEvents();
    ASSERT_EQ(ed.ControlWidgets().size(), 1u);
    int pos = ed.ControlWidgets()[0].first;
    EXPECT_EQ(ItemTag(*ed.Doc(), pos), "2_agree");
    QSignalSpy clicks(&ed, &TextView::controlClicked);
    QWidget* w = ed.ControlWidgets()[0].second;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicks.count(), 1);
    ed.SelectControl(pos);
    EXPECT_EQ(ed.SelectedControl(), pos);
    QTest::keyClick(ed.viewport(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_TRUE(ed.ControlWidgets().empty());
    ed.undo();
    QApplication::processEvents();
    EXPECT_EQ(ed.ControlWidgets().size(), 1u);
}

TEST(Editor, ASelectedControlIsResizedByItsHandleInOneUndoStep)
{
    Editor ed;
    ed.resize(500, 300);
    Settle(ed);
    ControlData box = richtext_test::Control("TLMDCheckBox", ControlKind::CheckBox);
    box.width = 80;
    box.height = 20;
    ed.InsertControl(box);
    QApplication::processEvents();
    const int pos = ed.ControlWidgets().at(0).first;
    ed.SelectControl(pos);
    // No handle unless the program asks for one.
    EXPECT_FALSE(ed.ResizeHandle().isValid());
    ed.SetControlsResizable(true);
    const QRect handle = ed.ResizeHandle();
    ASSERT_TRUE(handle.isValid());
    const QString before = Describe(*ed.Doc());
    ed.document()->clearUndoRedoStacks();
    QTest::mousePress(ed.viewport(), Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(ed.viewport(), handle.center() + QPoint(30, 12));
    QTest::mouseRelease(ed.viewport(), Qt::LeftButton, {}, handle.center() + QPoint(30, 12));
    QApplication::processEvents();
    EXPECT_EQ(ControlAt(*ed.Doc(), pos).width, 110);
    EXPECT_EQ(ControlAt(*ed.Doc(), pos).height, 32);
    EXPECT_EQ(ed.ControlWidget(pos)->size(), QSize(110, 32));
    EXPECT_EQ(ed.SelectedControl(), pos);
    ed.undo();
    EXPECT_EQ(Describe(*ed.Doc()), before);
    EXPECT_FALSE(ed.document()->isUndoAvailable());
    // A drag beyond the corner keeps at least one pixel.
    ed.ResizeControl(pos, -5, 0);
    EXPECT_EQ(ControlAt(*ed.Doc(), pos).width, 1);
    EXPECT_EQ(ControlAt(*ed.Doc(), pos).height, 1);
}

TEST(Controls, SoundButtonPlaysOnlyWithASoundAndComesBack)
{
    SoundButton silent;
    silent.SetText("Listen");
    QSignalSpy done(&silent, &SoundButton::finished);
    silent.Play();
    EXPECT_FALSE(silent.Playing());
    EXPECT_TRUE(silent.Button()->isEnabled());
    EXPECT_EQ(done.count(), 0);

    SoundButton loud;
    // A WAV header without samples: it plays (or fails) and the button is enabled again.
    loud.SetSound({'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                   0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0});
    QSignalSpy loudDone(&loud, &SoundButton::finished);
    loud.Play();
    EXPECT_FALSE(loud.Button()->isEnabled());
    EXPECT_TRUE(loudDone.wait(5000) || loudDone.count() == 1);
    EXPECT_TRUE(loud.Button()->isEnabled());
}

TEST(Controls, ComboSelectionAndEditLinesSurviveTheWidget)
{
    ControlData combo = richtext_test::Control("TMyComboBox", ControlKind::ComboBox);
    combo.items = QStringList{"x", "y", "z"};
    combo.itemIndex = 2;
    QWidget parent;
    QWidget* w = MakeControlWidget(combo, &parent);
    ControlData back = combo;
    ReadControlWidget(w, back);
    EXPECT_EQ(back.itemIndex, 2);
    ControlData edit = richtext_test::Control("TEdit", ControlKind::Edit);
    edit.text = "3,5\r\n3.5";
    QWidget* e = MakeControlWidget(edit, &parent);
    ControlData eb = edit;
    ReadControlWidget(e, eb);
    EXPECT_EQ(eb.text, "3,5\r\n3.5");  // the accepted answers stay lines until the user types
}

TEST(Editor, SavesOpensAndExportsByExtension)
{
    QTemporaryDir dir;
    Editor ed;
    ed.SetDocument(richtext_test::SampleDocument());
    QString err;
    for (const char* name : {"doc.rvf", "doc.rtf"}) {
        QString path = dir.filePath(name);
        ASSERT_TRUE(ed.SaveFile(path, &err)) << err.toStdString();
        Editor other;
        ASSERT_TRUE(other.OpenFile(path, &err)) << err.toStdString();
        EXPECT_TRUE(other.toPlainText().contains("Pick one")) << name;
        EXPECT_EQ(other.FileName(), path);
    }
    const std::pair<const char*, const char*> exports[] = {
        {"page.html", "<!DOCTYPE html>"}, {"doc.odt", "PK"}, {"doc.pdf", "%PDF"}, {"copy.rtf", "{\\rtf1"}};
    for (auto [name, start] : exports) {
        QString path = dir.filePath(name);
        ASSERT_TRUE(ed.ExportFile(path, &err)) << name << err.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith(start)) << name;
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("page_img1.png")));  // named after the page
    Editor failing;
    EXPECT_FALSE(failing.OpenFile(dir.filePath("missing.rvf"), &err));
    EXPECT_FALSE(err.isEmpty());
}

// A web page that cannot replace its old one (write-protected, as on a locked share) says why and
// writes none of its pictures: the old page keeps the old pictures it shows.
TEST(Editor, AWebPageThatCannotBeWrittenLeavesItsOldPicturesAlone)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("page.html");
    const std::string oldPicture = "old picture";
    {
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old page");
        QFile p(dir.filePath("page_img1.png"));
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.write(oldPicture.c_str());
    }
    ASSERT_TRUE(QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    Editor ed;
    ed.SetDocument(richtext_test::SampleDocument());
    QString err;
    EXPECT_FALSE(ed.ExportFile(page, &err));
    EXPECT_TRUE(err.contains(QString::fromUtf8(stream::SystemText(EACCES)))) << err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"page.html", "page_img1.png"}));
    const std::vector<uint8_t> kept = stream::ReadWholeFile(dir.filePath("page_img1.png").toStdString(), 1 << 20);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), oldPicture);
}

// ---------------------------------------------------------------- drops and pastes of files and pictures
namespace {
// Runs the events for a moment and closes every message box that opens meanwhile, giving their
// texts (a drop or paste tells what it refused once it is over).
QStringList MessagesWhileSettling()
{
    QStringList texts;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->accept();
        }
    });
    closer.start(10);
    QTest::qWait(100);
    return texts;
}

// Drops the mime data on the editor as a file manager does (enter, move, drop), below the text.
void DropOn(Editor& ed, QMimeData* mime)
{
    const QPoint at = ed.viewport()->rect().bottomRight() - QPoint(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed.viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed.viewport(), &drop);
}

// Insert, Picture...: the file chosen in the file dialog; the texts of the message boxes that
// follow, closed.
QStringList InsertPictureByMenu(Editor& ed, const QString& file)
{
    QStringList messages;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QFileDialog*>(modal)) {
            d->selectFile(file);
            static_cast<QDialog*>(d)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->accept();
        }
    });
    answer.start(10);
    ed.Actions()->Get("InsertPicture")->trigger();
    QTest::qWait(50);
    return messages;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray PngOf(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// A BMP header of 54 bytes that claims a picture of w x h pixels, with no pixels after it.
QByteArray BmpClaiming(int w, int h)
{
    QByteArray b(54, '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xff);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    b[26] = 1;
    b[28] = 24;
    return b;
}

int PictureCount(const Document& doc)
{
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            n += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    return n;
}

// The editor's document saved and opened again in a new editor.
std::unique_ptr<Editor> Reopened(Editor& ed)
{
    auto again = std::make_unique<Editor>();
    again->LoadNative(ed.SaveNative());
    return again;
}
}  // namespace

// Files dropped on the editor: pictures, documents and text files go in; a file that is none of
// these, cannot be read or holds a picture too large to hold is named in a message and leaves the
// document as it was, while the other files of the same drop still go in.
TEST(Editor, DroppedFilesGoInOrAreNamedInAMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath("photo.png"), text = dir.filePath("notes.txt"),
                  junk = dir.filePath("program.exe"), huge = dir.filePath("claims-huge.bmp"),
                  document = dir.filePath("letter.rtf"), missing = dir.filePath("gone.png");
    WriteFile(picture, PngOf(40, 30));
    WriteFile(text, "first line\nsecond line");
    WriteFile(junk, QByteArray("MZ\x90\x00\x03\x00\x00\x00\x04\x00\x00\x00\xff\xff", 14));
    WriteFile(huge, BmpClaiming(100000, 100000));
    WriteFile(document, "{\\rtf1\\ansi Dear parents}");
    const QString log = dir.filePath("server.log");
    WriteFile(log, QByteArray(3 << 20, 'x'));
    struct Case {
        const char* what;
        QStringList files;
        int pictures;
        QString textHas;       // in the document after the drop, when not empty
        QStringList messageHas;  // each in the message, none when empty
    };
    const std::vector<Case> cases = {
        {"a picture", {picture}, 1, {}, {}},
        {"a text file", {text}, 0, "first line\nsecond line", {}},
        {"a document", {document}, 0, "Dear parents", {}},
        {"a program", {junk}, 0, {}, {"program.exe", "not a picture"}},
        {"a missing file", {missing}, 0, {}, {"gone.png"}},
        {"a text file of 3 MB", {log}, 0, {}, {"server.log", "larger than 2 MB"}},
        {"a tiny file claiming a huge picture", {huge}, 0, {}, {"claims-huge.bmp", "too large"}},
        {"a program among pictures", {picture, junk, picture}, 2, {}, {"program.exe"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Editor ed;
        Settle(ed);
        ed.setPlainText("kept");
        auto* mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString& f : k.files)
            urls << QUrl::fromLocalFile(f);
        mime->setUrls(urls);
        DropOn(ed, mime);
        const QStringList messages = MessagesWhileSettling();
        delete mime;
        QString shown = ed.toPlainText();
        shown.remove(QChar::ObjectReplacementCharacter);
        EXPECT_EQ(PictureCount(*ed.Doc()), k.pictures);
        EXPECT_TRUE(shown.contains("kept"));
        for (const QString& f : k.files)
            EXPECT_FALSE(shown.contains(QFileInfo(f).fileName())) << "a path went in: " << shown.toStdString();
        if (!k.textHas.isEmpty()) {
            EXPECT_TRUE(shown.contains(k.textHas)) << shown.toStdString();
        }
        if (k.messageHas.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
            continue;
        }
        ASSERT_EQ(messages.size(), 1);
        for (const QString& part : k.messageHas)
            EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
        if (k.pictures == 0 && k.textHas.isEmpty()) {
            EXPECT_EQ(shown, "kept");
        }
    }
}

// ---------------------------------------------------------------- picture files as phones, cameras and the web write them
namespace {
const QRgb Red = qRgb(255, 0, 0), Green = qRgb(0, 255, 0), Blue = qRgb(0, 0, 255), Yellow = qRgb(255, 255, 0);
constexpr QRgb Clear = 0;  // a quadrant that is transparent

// 64 x 32 in quadrants: red and green above, blue and yellow below (8 x 8 blocks of one colour
// each, so that JPEG keeps them clean); in a palette of those four when asked.
QImage Quadrants(bool indexed = false, QRgb topRight = Green, QRgb bottomRight = Yellow)
{
    QImage img(64, 32, QImage::Format_Indexed8);
    img.setColorTable({Red, topRight, Blue, bottomRight});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, (y < 16 ? 0 : 2) + (x < 32 ? 0 : 1));
    return indexed ? img : img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray AsBytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// A JPEG as cameras and print shops write it: progressive, or in Adobe's inverted CMYK, coded as
// it is or, as Photoshop codes it, as YCCK.
QByteArray CameraJpeg(const QImage& img, bool progressive, bool cmyk, bool ycck = false)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(img.width());
    c.image_height = JDIMENSION(img.height());
    c.input_components = cmyk ? 4 : 3;
    c.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    if (ycck)
        jpeg_set_colorspace(&c, JCS_YCCK);
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(size_t(img.width()) * 4);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            uint8_t* o = row.data() + x * c.input_components;
            // In Adobe's CMYK no ink is 255: the colours' own values, and no black.
            o[0] = uint8_t(qRed(p));
            o[1] = uint8_t(qGreen(p));
            o[2] = uint8_t(qBlue(p));
            if (cmyk)
                o[3] = 255;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

QByteArray QtWritten(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// The colours a picture shows at the middles of its quadrants, and its size.
struct Look {
    QSize size;
    QRgb topLeft, topRight, bottomLeft, bottomRight;
};

bool Near(QRgb a, QRgb b)
{
    if (qAlpha(b) == 0)
        return qAlpha(a) < 16;
    return qAlpha(a) > 240 && std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 90;
}

std::string Hex(QRgb c)
{
    return QString::number(c, 16).rightJustified(8, u'0').toStdString();
}

void ExpectLook(const QImage& shown, const Look& want, const char* where)
{
    SCOPED_TRACE(where);
    ASSERT_EQ(shown.size(), want.size);
    const int w = shown.width(), h = shown.height();
    const std::pair<QPoint, QRgb> at[] = {{{w / 4, h / 4}, want.topLeft},
                                          {{3 * w / 4, h / 4}, want.topRight},
                                          {{w / 4, 3 * h / 4}, want.bottomLeft},
                                          {{3 * w / 4, 3 * h / 4}, want.bottomRight}};
    for (const auto& [p, c] : at) {
        const QRgb got = shown.pixel(p);
        EXPECT_TRUE(Near(got, c)) << "at " << p.x() << ", " << p.y() << ": " << Hex(got) << " for " << Hex(c);
    }
}

// The first page of a PDF as poppler draws it at 96 dots an inch, a document's pixel a pixel;
// null where poppler is missing.
QImage PdfPage(const QString& pdf)
{
    const QString prefix = pdf + "-page";
    QProcess p;
    p.start("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + ".png").convertToFormat(QImage::Format_ARGB32);
}

// The picture on a printed page of white paper: from the top left of what is not white.
QImage PrintedPicture(const QImage& page, QSize size)
{
    QPoint first(page.width(), page.height());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qRed(page.pixel(x, y)) + qGreen(page.pixel(x, y)) + qBlue(page.pixel(x, y)) < 600) {
                first = QPoint(std::min(first.x(), x), std::min(first.y(), y));
            }
    return page.copy(QRect(first, size));
}

// The document's one picture as the editor paints it, over the page's background.
QImage PaintedPicture(Editor& ed, QSize size)
{
    QTextCursor c(ed.document());
    const QRect start = ed.cursorRect(c);
    const QImage view = ed.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return view.copy(QRect(start.topLeft(), size));
}
}  // namespace

// A dropped photo or scan larger than a document's pictures may be goes in shrunk to the largest
// they may be, read at that size (JPEG by libjpeg's reduction, the others a row at a time): the
// whole picture is never held in memory as Qt's readers hold it, four bytes a pixel. A grey scan
// stays grey. A tiny PNG that claims such a size is refused before its size is held.
TEST(Editor, DroppedHugePhotoGoesInShrunk)
{
    QTemporaryDir dir;
    const QString jpegPhoto = dir.filePath("camera.jpg"), pngPhoto = dir.filePath("scan.png"),
                  claims = dir.filePath("claims.png"), greyPng = dir.filePath("grey-scan.png"),
                  greyBmp = dir.filePath("grey-scan.bmp"), greyGif = dir.filePath("grey-scan.gif");
    {
        QImage grey(12000, 9000, QImage::Format_Grayscale8);
        grey.fill(90);
        const std::vector<uint8_t> bytes = jpeg::EncodeJpeg(grey);
        WriteFile(jpegPhoto, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        ASSERT_TRUE(grey.convertToFormat(QImage::Format_RGB888).save(pngPhoto, "PNG"));
        ASSERT_TRUE(grey.save(greyPng, "PNG"));
        // The same header, its picture data cut to a few bytes.
        QFile png(pngPhoto);
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        WriteFile(claims, png.read(200));
        // BMP and GIF as simple programs write them, of 48 million pixels in under 64 MB.
        QImage scan(8000, 6000, QImage::Format_Indexed8);
        scan.setColorTable({qRgb(90, 90, 90)});
        scan.fill(0);
        WriteFile(greyBmp, HandBmp(scan, 8));
        WriteFile(greyGif, HandGif({scan}));
    }
    struct Case {
        QString file;
        QSize whole;
        QSize kept;  // empty: refused
        bool grey;
    };
    const QSize big(12000, 9000), scan(8000, 6000), within(6688, 5016);
    const Case cases[] = {{jpegPhoto, big, {6000, 4500}, false}, {pngPhoto, big, within, false}, {claims, big, {}, false},
                          {greyPng, big, within, true},          {greyBmp, scan, within, true},  {greyGif, scan, within, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        Editor ed;
        Settle(ed);
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(k.file)});
        testsupport::theappeak heap;
        DropOn(ed, mime);
        const long long peak = heap.Peak();
        const QStringList messages = MessagesWhileSettling();
        delete mime;
        const long long whole = 4LL * k.whole.width() * k.whole.height();
        if (testsupport::theappeak::Available()) {
            std::cout << QFileInfo(k.file).fileName().toStdString() << ": heap peak of the drop " << peak / 1e6
                      << " MB; the whole picture " << whole / 1e6 << " MB\n";
            EXPECT_LT(peak, k.kept.isEmpty() ? whole / 100 : whole);
        }
        if (k.kept.isEmpty()) {
            EXPECT_TRUE(ed.Doc()->Pictures().empty());
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains("too large")) << messages[0].toStdString();
            continue;
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
        ASSERT_EQ(ed.Doc()->Pictures().size(), 1u);
        const QImage& kept = ed.Doc()->Pictures().begin()->second.image;
        EXPECT_EQ(kept.size(), k.kept);
        EXPECT_TRUE(Near(kept.pixel(kept.width() / 2, kept.height() / 2), qRgb(90, 90, 90)));
        if (k.grey) {
            EXPECT_TRUE(kept.isGrayscale()) << kept.format();
        }
        EXPECT_EQ(PictureCount(*Reopened(ed)->Doc()), 1);
    }
}

// File... takes a file as a drop does: a program's bytes are refused before anything changes.
TEST(Editor, InsertedFileThatIsNoDocumentChangesNothing)
{
    QTemporaryDir dir;
    const QString junk = dir.filePath("data.bin");
    WriteFile(junk, QByteArray("\x00\x01\x02\x03 binary", 10));
    Editor ed;
    ed.setPlainText("kept");
    EXPECT_THROW(ed.InsertDocumentFile(junk), stream::read_error);
    EXPECT_EQ(ed.toPlainText(), "kept");
    EXPECT_FALSE(ed.document()->isUndoAvailable());
}

// A phone's HEIC photo or a web page's WebP picture, dropped or inserted, is refused with a
// message that says what it is and what to save it as; the document stays as it was.
TEST(Editor, PicturesOfFormatsDocumentsDoNotHoldSayWhatToSaveThemAs)
{
    const struct {
        const char* file;
        QByteArray bytes;
        const char* format;
    } cases[] = {
        {"IMG_0042.HEIC", QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic\0\0\x01\0meta", 32), "HEIC"},
        {"photo.heif", QByteArray("\0\0\0\x10" "ftypmif1\0\0\0\0\0\0\x01\0meta", 24), "HEIF"},
        {"banner.webp", QByteArray("RIFF\x24\0\0\0WEBPVP8 \x18\0\0\0\x30\x01\0\x9d\x01\x2a", 26), "WebP"},
        {"cover.avif", QByteArray("\0\0\0\x1c" "ftypavif\0\0\0\0avifmif1\0\0\x01\0meta", 32), "AVIF"},
        {"scan.tif", QByteArray("II*\0\x08\0\0\0\x01\0\0\x01\x03\0", 14), "TIFF"},
    };
    QTemporaryDir dir;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const QString file = dir.filePath(k.file);
        WriteFile(file, k.bytes);
        const QString says = QString("It is a %1 picture").arg(k.format);
        Editor ed;
        Settle(ed);
        ed.setPlainText("kept");
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(file)});
        DropOn(ed, mime);
        const QStringList messages = MessagesWhileSettling();
        delete mime;
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(k.file) && messages[0].contains(says) && messages[0].contains("save it as JPEG or PNG"))
            << messages[0].toStdString();
        const QStringList inserted = InsertPictureByMenu(ed, file);
        ASSERT_EQ(inserted.size(), 1);
        EXPECT_TRUE(inserted[0].contains(says)) << inserted[0].toStdString();
        EXPECT_EQ(ed.toPlainText(), "kept");
        EXPECT_TRUE(ed.Doc()->Pictures().empty());
    }
}

// A pasted photo larger than a document's pictures may be goes in shrunk to the largest they
// may be, its ratio kept, so that the document can be saved and opened again.
TEST(Editor, PastedHugePictureIsBroughtWithinThePictureLimits)
{
    struct Case {
        int w, h;
    };
    for (const Case& k : {Case{12000, 9000}, Case{30000, 20}, Case{600, 400}}) {
        SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h));
        Editor ed;
        {
            QImage photo(k.w, k.h, QImage::Format_RGB32);
            photo.fill(Qt::darkBlue);
            QApplication::clipboard()->setImage(photo);
        }
        ed.Actions()->Get("Paste")->trigger();
        EXPECT_TRUE(MessagesWhileSettling().isEmpty());
        QApplication::clipboard()->clear();
        ASSERT_EQ(ed.Doc()->Pictures().size(), 1u);
        const QImage& kept = ed.Doc()->Pictures().begin()->second.image;
        EXPECT_LE(std::max(kept.width(), kept.height()), MaxPictureSide);
        EXPECT_LE(int64_t(kept.width()) * kept.height(), int64_t(40'000'000));
        EXPECT_NEAR(kept.height(), double(k.h) * kept.width() / k.w, 1.0);
        if (k.w <= MaxPictureSide) {
            EXPECT_EQ(kept.size(), QSize(k.w, k.h));
        }
        // The document opens again with its picture.
        EXPECT_EQ(PictureCount(*Reopened(ed)->Doc()), 1);
    }
}

// A pasted picture with clear parts (a logo copied from a web page) keeps them: the page shows
// through, on the screen and after the document is opened again.
TEST(Editor, PastedPictureKeepsItsClearParts)
{
    QApplication::clipboard()->setImage(Quadrants(false, Clear, Clear));
    Editor ed;
    Settle(ed);
    ed.Actions()->Get("Paste")->trigger();
    EXPECT_TRUE(MessagesWhileSettling().isEmpty());
    QApplication::clipboard()->clear();
    ASSERT_EQ(ed.Doc()->Pictures().size(), 1u);
    const Look look{{64, 32}, Red, Clear, Blue, Clear};
    ExpectLook(ed.Doc()->Pictures().begin()->second.image, look, "in the document");
    const QRgb page = ed.viewport()->palette().color(ed.viewport()->backgroundRole()).rgb();
    ExpectLook(PaintedPicture(ed, look.size), {look.size, Red, page, Blue, page}, "on the page");
    ExpectLook(Reopened(ed)->Doc()->Pictures().begin()->second.image, look, "opened again");
}

// HTML from a web page keeps its text; its pictures are neither fetched nor read from disk,
// and the document is saved and opened again.
TEST(Editor, PastedWebPageKeepsItsTextAndReadsNoPictures)
{
    QTemporaryDir dir;
    const QString local = dir.filePath("local.png");
    WriteFile(local, PngOf(20, 20));
    auto* mime = new QMimeData;
    mime->setHtml("<html><head><style>p{color:red}</style><script>alert(1)</script></head><body>"
                  "<p>Pythagoras <b>theorem</b></p>"
                  "<img src=\"https://example.invalid/a.png\" width=\"100000\" height=\"100000\">"
                  "<img src=\"" + QUrl::fromLocalFile(local).toString() + "\">"
                  "<table><tr><td>a</td><td colspan=\"100000\">b</td></tr></table></body></html>");
    mime->setText("Pythagoras theorem");
    QApplication::clipboard()->setMimeData(mime);
    Editor ed;
    Settle(ed);
    ed.Actions()->Get("Paste")->trigger();
    QApplication::clipboard()->clear();
    EXPECT_TRUE(ed.toPlainText().contains("Pythagoras theorem"));
    EXPECT_FALSE(ed.toPlainText().contains("alert"));
    EXPECT_TRUE(ed.Doc()->Pictures().empty());
    EXPECT_LT(ed.DocumentHeight(), 1000);
    EXPECT_TRUE(Reopened(ed)->toPlainText().contains("Pythagoras theorem"));
}

// A page whose table spans more cells than a person makes pastes its text, and says so.
TEST(Editor, PastedWebTableOfTooManyCellsBringsItsText)
{
    auto* mime = new QMimeData;
    mime->setHtml("<table><tr><td>left</td><td colspan=\"100000\">right</td></tr></table>");
    mime->setText("left\tright");
    QApplication::clipboard()->setMimeData(mime);
    Editor ed;
    Settle(ed);
    ed.Actions()->Get("Paste")->trigger();
    const QStringList messages = MessagesWhileSettling();
    QApplication::clipboard()->clear();
    EXPECT_TRUE(Tables(*ed.Doc()).empty());
    EXPECT_EQ(ed.toPlainText(), "left\tright");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("too large")) << messages[0].toStdString();
    EXPECT_EQ(Reopened(ed)->toPlainText(), "left\tright");
}

// A paste of more text than a document takes at once brings nothing and says so, whether the
// text comes plain, as a page or through Paste Special; the document stays as it was.
TEST(Editor, PasteOfTooMuchTextBringsNothingAndSaysSo)
{
    const QString flood(MaxInsertedText + 1, QChar(u'x'));
    struct Case {
        const char* what;
        bool html;
        bool special;
    };
    for (const Case& k : {Case{"plain text", false, false}, Case{"a page", true, false},
                          Case{"plain text by Paste Special", false, true}}) {
        SCOPED_TRACE(k.what);
        auto* mime = new QMimeData;
        if (k.html)
            mime->setHtml("<p>" + flood + "</p>");
        mime->setText(flood);
        QApplication::clipboard()->setMimeData(mime);
        Editor ed;
        Settle(ed);
        ed.setPlainText("kept");
        QStringList messages;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->accept();
            } else if (auto* ask = qobject_cast<QInputDialog*>(modal)) {
                ask->setTextValue("Plain text");
                ask->accept();
            }
        });
        closer.start(10);
        ed.Actions()->Get(k.special ? "PasteSpecial" : "Paste")->trigger();
        QTest::qWait(100);
        closer.stop();
        QApplication::clipboard()->clear();
        EXPECT_EQ(ed.toPlainText(), "kept");
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("Nothing was pasted")) << messages[0].toStdString();
    }
}

// Pictures as phones, cameras and web pages write them go in, dropped or by Insert, Picture...,
// as they are seen there: a phone's photo upright however the phone was held, CMYK and
// progressive JPEGs in their colours, PNGs of every kind, an animated GIF's first frame, BMPs of
// every depth and either row order, and what is clear in them over the page's background. They
// stay so when the document is saved and opened again, printed (on white paper), and exported as
// RTF or as a web page.
TEST(Editor, PicturesBroughtInShowAsTheyAreSeenElsewhere)
{
    const QSize wide(64, 32), tall(32, 64);
    const QImage quadrants = Quadrants();
    const QByteArray jpeg = AsBytes(jpeg::EncodeJpeg(quadrants));
    QImage grey(64, 32, QImage::Format_Grayscale8);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            grey.setPixel(x, y, qRgb(0, 0, 0) | uint(40 + 60 * ((y < 16 ? 0 : 2) + (x < 32 ? 0 : 1))) * 0x010101u);
    auto g = [](int v) { return qRgb(v, v, v); };
    QImage black = Quadrants(true);
    black.fill(0);
    struct Case {
        const char* file;
        QByteArray bytes;
        Look look;
    };
    std::vector<Case> cases = {
        {"upright.jpg", WithOrientation(jpeg, 1, false), {wide, Red, Green, Blue, Yellow}},
        {"mirrored.jpg", WithOrientation(jpeg, 2, true), {wide, Green, Red, Yellow, Blue}},
        {"upside-down.jpg", WithOrientation(jpeg, 3, false), {wide, Yellow, Blue, Green, Red}},
        {"flipped.jpg", WithOrientation(jpeg, 4, true), {wide, Blue, Yellow, Red, Green}},
        {"transposed.jpg", WithOrientation(jpeg, 5, false), {tall, Red, Blue, Green, Yellow}},
        {"turned-right.jpg", WithOrientation(jpeg, 6, true), {tall, Blue, Red, Yellow, Green}},
        {"transversed.jpg", WithOrientation(jpeg, 7, false), {tall, Yellow, Green, Blue, Red}},
        {"turned-left.jpg", WithOrientation(jpeg, 8, false), {tall, Green, Yellow, Red, Blue}},
        {"progressive.jpg", CameraJpeg(quadrants, true, false), {wide, Red, Green, Blue, Yellow}},
        {"cmyk.jpg", CameraJpeg(quadrants, false, true), {wide, Red, Green, Blue, Yellow}},
        {"ycck.jpg", CameraJpeg(quadrants, false, true, true), {wide, Red, Green, Blue, Yellow}},
        {"deep.png", QtWritten(quadrants.convertToFormat(QImage::Format_RGBA64), "PNG"), {wide, Red, Green, Blue, Yellow}},
        {"grey.png", QtWritten(grey, "PNG"), {wide, g(40), g(100), g(160), g(220)}},
        {"palette.png", QtWritten(Quadrants(true), "PNG"), {wide, Red, Green, Blue, Yellow}},
        {"interlaced.png", InterlacedPng(quadrants), {wide, Red, Green, Blue, Yellow}},
        {"clear.png", QtWritten(Quadrants(false, Clear, Clear), "PNG"), {wide, Red, Clear, Blue, Clear}},
        {"animated.gif", HandGif({Quadrants(true), black}), {wide, Red, Green, Blue, Yellow}},
        {"clear.gif", HandGif({Quadrants(true)}, 1), {wide, Red, Clear, Blue, Yellow}},
        {"two-colours.bmp", HandBmp(Quadrants(true, Green, Red), 1), {wide, Red, Green, Red, Green}},
        {"sixteen.bmp", HandBmp(Quadrants(true), 4), {wide, Red, Green, Blue, Yellow}},
        {"palette.bmp", HandBmp(Quadrants(true), 8), {wide, Red, Green, Blue, Yellow}},
        {"top-down.bmp", HandBmp(Quadrants(true), 8, true), {wide, Red, Green, Blue, Yellow}},
        {"high-colour.bmp", HandBmp(Quadrants(true), 16), {wide, Red, Green, Blue, Yellow}},
        {"true-colour.bmp", HandBmp(Quadrants(true), 24), {wide, Red, Green, Blue, Yellow}},
        {"thirty-two.bmp", HandBmp(Quadrants(true), 32), {wide, Red, Green, Blue, Yellow}},
    };
    QTemporaryDir dir;
    bool dropped = false;
    for (const Case& k : cases) {
        // Dropped and inserted by the menu in turn.
        dropped = !dropped;
        SCOPED_TRACE(std::string(k.file) + (dropped ? " dropped" : " inserted"));
        const QString file = dir.filePath(k.file);
        WriteFile(file, k.bytes);
        Editor ed;
        Settle(ed);
        QStringList messages;
        if (dropped) {
            auto* mime = new QMimeData;
            mime->setUrls({QUrl::fromLocalFile(file)});
            DropOn(ed, mime);
            messages = MessagesWhileSettling();
            delete mime;
        } else {
            messages = InsertPictureByMenu(ed, file);
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
        ASSERT_EQ(ed.Doc()->Pictures().size(), 1u);
        ExpectLook(ed.Doc()->Pictures().begin()->second.image, k.look, "in the document");
        // On the page: what is clear shows the page's background.
        const QColor page = ed.viewport()->palette().color(ed.viewport()->backgroundRole());
        Look painted = k.look;
        for (QRgb* c : {&painted.topLeft, &painted.topRight, &painted.bottomLeft, &painted.bottomRight})
            if (qAlpha(*c) == 0)
                *c = page.rgb();
        ExpectLook(PaintedPicture(ed, k.look.size), painted, "on the page");
        // Printed (as a PDF): on white paper.
        const QString pdf = dir.filePath(QString(k.file) + ".pdf");
        QString printError;
        ASSERT_TRUE(ed.ExportFile(pdf, &printError)) << printError.toStdString();
        const QImage paper = PdfPage(pdf);
        ASSERT_FALSE(paper.isNull()) << "pdftoppm (poppler-utils) did not draw the page";
        Look printed = k.look;
        for (QRgb* c : {&printed.topLeft, &printed.topRight, &printed.bottomLeft, &printed.bottomRight})
            if (qAlpha(*c) == 0)
                *c = qRgb(255, 255, 255);
        ExpectLook(PrintedPicture(paper, k.look.size), printed, "printed");
        ExpectLook(Reopened(ed)->Doc()->Pictures().begin()->second.image, k.look, "opened again");
        QString err;
        const QString rtf = dir.filePath(QString(k.file) + ".rtf"), page_ = dir.filePath(QString(k.file) + ".html");
        ASSERT_TRUE(ed.ExportFile(rtf, &err)) << err.toStdString();
        Editor fromRtf;
        ASSERT_TRUE(fromRtf.OpenFile(rtf, &err)) << err.toStdString();
        ASSERT_EQ(fromRtf.Doc()->Pictures().size(), 1u);
        ExpectLook(fromRtf.Doc()->Pictures().begin()->second.image, k.look, "exported as RTF");
        ASSERT_TRUE(ed.ExportFile(page_, &err)) << err.toStdString();
        const QStringList written = QDir(dir.path()).entryList({QString(k.file) + "_img*"}, QDir::Files);
        ASSERT_EQ(written.size(), 1);
        QImageReader browser(dir.filePath(written[0]));
        browser.setAutoTransform(true);  // as browsers show photos
        ExpectLook(browser.read().convertToFormat(QImage::Format_ARGB32), k.look, "exported as a web page");
    }
}
