/*
 * Collects pictures, lines, clipboard contents and tables in one growing document and data sets in
 * one growing workbook, and writes the whole of it to a new file after each output. The
 * word-processor methods pass through endkey, which makes the document when there is none and ends
 * its last paragraph; then they add their content and call PublishDocument. A spreadsheet export
 * first needs startexcel, which provides a sheet, and then vulsheet, which fills and publishes it.
 * Text becomes UTF-8 on its way into document or workbook. The progress window and the export
 * share only the flag ExcelInterrupted.
 */
#include "stats/output/woordform.h"

#include <functional>
#include <stdexcept>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>

#include "platform/codec/codec.h"
#include "platform/office/office.h"
#include "platform/office/sheetreader.h"
#include "platform/office/workbook.h"
#include "platform/office/worddocument.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"
#include "common/messages/messages.h"
#include "stats/output/abortform.h"
#include "stats/output/tabel.h"

namespace stats {

// Cleared by vulsheet before its progress window shows and set by Button1Click. The export sees a
// change only after it has let pending events run.
bool ExcelInterrupted = false;

TwoordForm::TwoordForm(QObject* parent) : QObject(parent) {}

// Defined here and not in the header, because destroying the two unique_ptr members needs the full
// document and workbook types, which the header only declares.
TwoordForm::~TwoordForm() = default;

TwoordForm& woordForm()
{
    // The application object deletes its children when it ends. The QPointer then turns null, so a
    // later call makes a new instance instead of returning a dangling one.
    static QPointer<TwoordForm> form;
    if (!form) form = new TwoordForm(QCoreApplication::instance());
    return *form;
}

// ------------------------------------------------------------------------------ word processor
bool TwoordForm::launchword()
{
    // The document is always made and written: which application shows it is the desktop's
    // business, asked anew at every output.
    doc_ = std::make_unique<office::tworddocument>();
    // Replacing doc_ drops all output collected so far, so a direct call begins an empty document.
    // Output methods get here only through endkey.
    connected = true;
    return true;
}

bool TwoordForm::endkey()
{
    // The connected flag is public: clearing it makes the next output start a new document even
    // while doc_ still exists.
    if (!connected || !doc_) {
        if (!launchword()) return false;
    }
    doc_->EndParagraph();
    return true;
}

void TwoordForm::PublishDocument()
{
    try {
        const std::string path = office::FreeOutputFileName("document", "odt");
        doc_->SaveOdt(path);
        // Remembered only after the save has succeeded; a failed one throws first and leaves the
        // name of the last good file. The output itself stays in doc_ and is written again with
        // the next one.
        documentfile_ = path;
        // Without an application the file is still there; the next output tries again.
        if (!office::OpenInDesktop(path))
            common::ShowMessageBox("No word processor could open the document. It is saved as\r" + codec::FromUtf8(path), "",
                                   common::mtInformation, common::mbOK);
    } catch (const office::office_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
    }
}

void TwoordForm::plaatjenaarword(const QImage& bitmap)
{
    // On the clipboard first, so the picture can be pasted also without a word processor.
    QGuiApplication::clipboard()->setImage(bitmap);
    if (!endkey()) return;
    doc_->AddPicture(bitmap);
    PublishDocument();
}

void TwoordForm::lijstnaarword(const std::vector<std::string>& lines)
{
    if (!endkey()) return;
    std::vector<std::string> utf8;
    utf8.reserve(lines.size());
    for (const std::string& line : lines) utf8.push_back(codec::ToUtf8(line));
    doc_->AddLines(utf8);
    PublishDocument();
}

void TwoordForm::rtfnaarword()
{
    clipboardnaarword();
}

void TwoordForm::clipboardnaarword()
{
    if (!endkey()) return;
    // With no clipboard data nothing is added, but the document is still written and opened.
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) doc_->AddMimeData(*data);
    PublishDocument();
}

namespace {

using office::tborder;
using office::tline;
using office::twordtable;

// Changes every line piece along one side of the range.
void ChangeSide(twordtable& wt, int r1, int c1, int r2, int c2, twordtable::tside side,
                const std::function<void(tborder&)>& change)
{
    // Rows and columns are swapped independently, so a range may be given from any of its corners.
    if (r2 < r1) std::swap(r1, r2);
    if (c2 < c1) std::swap(c1, c2);
    // Both lookups come before the first change: a range that sticks out of the table throws here
    // and leaves no half-drawn side behind.
    wt.Cell(r1, c1);  // both corners must lie in the table
    wt.Cell(r2, c2);
    switch (side) {
        case twordtable::tside::Top:
            for (int c = c1; c <= c2; ++c) change(wt.HLine(r1, c));
            break;
        case twordtable::tside::Bottom:
            for (int c = c1; c <= c2; ++c) change(wt.HLine(r2 + 1, c));
            break;
        case twordtable::tside::Left:
            for (int r = r1; r <= r2; ++r) change(wt.VLine(r, c1));
            break;
        case twordtable::tside::Right:
            for (int r = r1; r <= r2; ++r) change(wt.VLine(r, c2 + 1));
            break;
    }
}

}  // namespace

void TwoordForm::SendTableToWord(ttabel& t)
{
    // An empty table leaves before endkey, so it neither adds a paragraph nor writes a file.
    if (t.rowcount < 1 || t.colcount < 1) return;
    if (!endkey()) return;
    if (!t.title.empty()) {
        doc_->AddText(codec::ToUtf8(t.title));
        doc_->EndParagraph();
    }
    const int n = int(t.rowcount), m = t.colcount;
    twordtable wt(n, m);
    // A new word-processor table has thin single lines everywhere.
    wt.SetAllLines({tline::Single, 0.5});
    if (t.noframe) wt.SetAllLines({tline::None, 0.5});
    for (int c = 0; c < m; ++c)
        for (int r = 0; r < n; ++r) {
            const tcel& cell = t.cells[size_t(r)][size_t(c)];
            twordtable::tcell& w = wt.Cell(r, c);
            if (!cell.text.empty()) w.text = codec::ToUtf8(cell.text);
            w.underline = cell.underline;
            if (cell.align == 1) w.align = office::talign::Right;
            if (cell.align == 2 || cell.align == 3) w.align = office::talign::Centre;
        }
    // Borders are laid in layers, each over the one before: the base lines, this outer frame, the
    // grid and last the separate rules. Changing the order changes which line wins where they
    // meet.
    if (t.wordframe) {
        const twordtable::trange all{0, 0, n - 1, m - 1};
        for (twordtable::tside side : {twordtable::tside::Top, twordtable::tside::Right, twordtable::tside::Bottom,
                                       twordtable::tside::Left})
            wt.SetSide(all, side, {tline::Single, 1.5});
    }
    // The loops stop one short of the last row and column, so the outer lines keep what the frame
    // gave them. With 3 rows, lines are set below rows 0 and 1 but not below row 2.
    if (t.grid) {
        // Every inner line, the one between the first and second column included.
        for (int r = 0; r + 1 < n; ++r) wt.SetSide({r, 0, r, m - 1}, twordtable::tside::Bottom, {tline::Single, 0.25});
        for (int c = 0; c + 1 < m; ++c) wt.SetSide({0, c, n - 1, c}, twordtable::tside::Right, {tline::Single, 0.25});
    }
    for (const tlijn& rule : t.rules) {
        twordtable::tside side;
        switch (rule.side) {
            case 0: side = twordtable::tside::Right; break;
            case 1: side = twordtable::tside::Left; break;
            case 2: side = twordtable::tside::Bottom; break;
            case 3: side = twordtable::tside::Top; break;
            default: continue;
        }
        // Styles 0 and 3 are both single lines and differ in width, 1.5 against 0.25. A rule with
        // an unknown side or style is skipped.
        tline line;
        switch (rule.style) {
            case 0:
            case 3: line = tline::Single; break;
            case 1: line = tline::Dashed; break;
            case 2: line = tline::None; break;
            default: continue;
        }
        try {
            // Only the parts named here change. A dashed line keeps the width the earlier layers
            // left, except in a table without a frame, where it becomes 0.25; an erased line keeps
            // its width unseen.
            ChangeSide(wt, rule.row1, rule.col1, rule.row2, rule.col2, side, [&](tborder& b) {
                b.line = line;
                if (line == tline::Single)
                    b.width = rule.style == 0 ? 1.5 : 0.25;
                else if (t.noframe && line == tline::Dashed)
                    b.width = 0.25;
            });
        } catch (const std::out_of_range&) {
            // A rule outside the table draws nothing.
        }
    }
    wt.fitcolumns = true;
    // Reorders the merges inside the caller's table, which is why t is not const. They are applied
    // last, after texts and lines have been placed by the rows and columns of the unmerged table.
    SortMerges(t);
    for (const tcelbereik& r : t.merges) wt.Merge({r.row1, r.col1, r.row2, r.col2});
    doc_->AddTable(wt);
    PublishDocument();
}

// ------------------------------------------------------------------------------ spreadsheet
bool TwoordForm::startexcel()
{
    if (!workbook_) {
        // Asked only before the first export. A refusal leaves workbook_ empty, which makes a
        // following vulsheet return at once.
        if (!office::HasApplicationFor(office::XlsxMimeType)) {
            common::ShowMessageBox("Starting the spreadsheet failed, may be no Office is installed?", "", common::mtError, common::mbOK);
            return false;
        }
        workbook_ = std::make_unique<office::tworkbook>();
        workbook_->AddSheet("Sheet1");
        return true;
    }
    // The count is taken before the sheet is added: with one sheet present the new one is "Sheet
    // 2", with a space that the first name lacks.
    workbook_->AddSheet("Sheet " + std::to_string(workbook_->SheetCount() + 1));
    return true;
}

void TwoordForm::PublishWorkbook()
{
    try {
        const std::string path = office::FreeOutputFileName("workbook", "xlsx");
        workbook_->Save(path);
        // As with the document, the name changes only after a successful save.
        workbookfile_ = path;
        if (!office::OpenInDesktop(path))
            common::ShowMessageBox("The spreadsheet program could not open " + codec::FromUtf8(path), "", common::mtError, common::mbOK);
    } catch (const office::office_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
    }
}

void TwoordForm::vulsheet(const tsetup& dataset)
{
    if (!workbook_) return;
    // Without this, an interruption of an earlier export would stop the new one after its first
    // case.
    ExcelInterrupted = false;
    Tabortexcelform progress;
    progress.show();
    bool interrupted = false;
    {
        // This block ends the busy cursor before the interruption message and the publishing.
        common::tbusycursor busy;
        try {
            const tvarlist& vars = *dataset.variables;
            for (int j = 0; j < vars.Count(); ++j) workbook_->SetText(0, j, codec::ToUtf8(vars[j].name));
            // Row 0 holds the names, so the first case goes to row 1.
            int row = 1;
            for (const tpersoon& c : *dataset.cases) {
                for (int j = 0; j < vars.Count(); ++j) {
                    const tvariabele& v = vars[j];
                    bool nottext = false, asnumber = false;
                    std::string text;
                    try {
                        text = CaseValueText(&dataset, &v, &c, nottext, asnumber);
                    } catch (const range_error&) {
                        continue;  // a value the case does not hold stays an empty cell
                    }
                    // CaseValueText also tells whether the value belongs in the cell as a number.
                    // Integers and reals are then read again from the case, each with its own
                    // missing marker, and a missing value leaves the cell empty.
                    if (!asnumber) {
                        workbook_->SetText(row, j, codec::ToUtf8(text));
                    } else if (IsIntegerKind(v.kind)) {
                        const int32_t value = CaseInteger(v, c);
                        if (value != MissingInteger) workbook_->SetNumber(row, j, value);
                    } else {
                        const extended value = CaseReal(v, c);
                        if (value == MissingReal) continue;
                        // The general text of up to 15 digits decides the value the cell gets.
                        const std::string general = rtl::FloatToStr(value);
                        // Going through text rounds the value to what a user would see: one third
                        // becomes the double nearest to 0.333333333333333. Should the text not
                        // read back as a number, it is stored as text.
                        extended shown = 0;
                        if (rtl::TryStrToFloat(general, shown))
                            workbook_->SetNumber(row, j, double(shown));
                        else
                            workbook_->SetText(row, j, general);
                    }
                }
                ++row;
                // Lets the progress window paint and the Interrupt click arrive. The flag is
                // tested once per case, after its row is complete, so an interruption never leaves
                // half a row.
                QCoreApplication::processEvents();
                if (ExcelInterrupted) {
                    interrupted = true;
                    break;
                }
            }
        } catch (const office::office_error& e) {
            common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        }
    }
    progress.hide();
    if (interrupted) common::ShowMessageBox("Transfer to Excel interrupted", "", common::mtInformation, common::mbOK);
    // Reached after an interruption or a workbook error too, so the rows filled up to then are
    // still saved and opened.
    PublishWorkbook();
}

int TwoordForm::openexcelfile(const std::string& filename, int& colcount, std::vector<std::string>& list)
{
    common::tbusycursor busy;
    const office::tsheetrange range = office::ReadSheetFile(filename);
    std::vector<std::string> texts;
    texts.reserve(range.texts.size());
    for (const std::string& t : range.texts) texts.push_back(rtl::Trim(codec::FromUtf8(t)));
    // Both results are assigned only after reading and converting have succeeded; until then the
    // texts gather in a local list.
    list = std::move(texts);
    colcount = range.colcount;
    return colcount;
}

// ------------------------------------------------------------------------------ progress window
Tabortexcelform::Tabortexcelform(QWidget* parent) : QDialog(parent)
{
    Button1 = MakeOneButtonWindow(*this, "abortexcelform", "Transfer to Excel", "Interrupt");
    connect(Button1, &QPushButton::clicked, this, &Tabortexcelform::Button1Click);
}

void Tabortexcelform::Button1Click()
{
    // Only raises the flag. The window stays up until vulsheet notices it after the current case
    // and hides the window.
    ExcelInterrupted = true;
}

}  // namespace stats
