/*
 * Shows the terms of the period page as a table of name, number of periods, result and formula.
 * prepareform stores the percentage and capital texts, and Bereken then lets each term build its
 * formula and sizes the grid to the widest and highest entries. Drawing reads the terms straight
 * from the owner's model, so no copy of them is kept here and the owner must exist as long as this
 * window draws. One hidden formula control, formule3, serves to measure and to paint every formula
 * in turn.
 */
#include "graphing/modules/calculus/ui/geldformulesform.h"

#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "common/widgets/cellcopy.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/ui/geldform.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

// Leaves room for the two text lines in the heading of the second column, which start 2 and 20
// pixels below the top.
constexpr int HeaderHeight = 40;

int TextWidth(const QWidget* w, const std::string& t) { return w->fontMetrics().horizontalAdvance(codec::ToQString(t)); }

}  // namespace

Tgeldformulesform::Tgeldformulesform(Tgeldform* owner)
    : common::tcompanionwindow(owner, common::tcompanionplace::CentredOnOwner), hoofdvenster(owner) {
    setObjectName(QStringLiteral("geldformulesform"));
    setWindowTitle(QStringLiteral("Formulas"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new widgets::TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetColCount(4);
    // One heading row and six rows for terms; row r shows term r - 1.
    DrawGrid1->SetRowCount(7);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetDefaultRowHeight(30);
    // Starting widths only; Bereken replaces all four.
    const int widths[4] = {46, 64, 96, 121};
    for (int i = 0; i < 4; ++i) DrawGrid1->SetColWidth(i, widths[i]);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        DrawGrid1DrawCell(p, col, row, r);
    };
    // Ctrl+C copies the table whole, each formula written on a line.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) { return TermijnCell(hoofdvenster->model->termijnen, col, row); });
    l->addWidget(DrawGrid1);
    // Stays hidden: it lays a formula out and paints it into its own bitmap, which the cells then
    // copy.
    formule3 = new Tformule(this);
    formule3->setObjectName(QStringLiteral("formule3"));
    formule3->hide();
}

// Builds the formula of every term and fits the table around them. The texts from prepareform must
// be set before, as they are written into the formulas. A term without a formula still counts for
// the name and result columns.
void Tgeldformulesform::Bereken() {
    tgeldmodel& m = *hoofdvenster->model;
    const bool ltr = ActiveProfile().left_to_right;
    DrawGrid1->SetRowHeight(0, HeaderHeight);
    DrawGrid1->SetColWidth(1, std::max(TextWidth(this, "Periodes"), TextWidth(this, "Number of")) + 10);
    int hoogte = 0, breedte = 0;
    int namen = TextWidth(this, "Period"), uitkomsten = TextWidth(this, "Result");
    for (size_t i = 0; i < m.termijnen.size(); ++i) {
        ttermijn& t = *m.termijnen[i];
        t.maakformule(rentetekst, kapitaaltekst, GraphColourTable[i], m.termijnjaren, ltr);
        namen = std::max(namen, TextWidth(this, t.naam));
        uitkomsten = std::max(uitkomsten, TextWidth(this, t.uitkomst));
        if (!t.formule) continue;
        // Measured on a copy, so the term keeps its own formula. The control has to be laid out
        // again after each change before its height and width are read.
        formule3->SetFunctie(CopyFunctie(*t.formule));
        formule3->RelayoutFormula();
        hoogte = std::max(hoogte, formule3->FormulaHeight());
        breedte = std::max(breedte, formule3->FormulaWidth() + 10);
    }
    // All term rows get the height of the highest formula, and at least 30. It is kept in
    // formulehoogte as the lower bound for rows that are resized while drawing.
    hoogte = std::max(hoogte, 30);
    formulehoogte = hoogte;
    for (int r = 1; r < DrawGrid1->RowCount(); ++r) DrawGrid1->SetRowHeight(r, hoogte);
    DrawGrid1->SetColWidth(0, namen + 10);
    DrawGrid1->SetColWidth(2, uitkomsten + 10);
    DrawGrid1->SetColWidth(3, breedte);
    int totaal = 0;
    for (int c = 0; c < 4; ++c) totaal += DrawGrid1->ColWidth(c);
    // With rows of 30 this gives a height of 260: 40 for the heading, 180 for six rows and 40 to
    // spare.
    resize(totaal + 20, 7 * hoogte + 50);
}

// Bereken runs at once so that the window has its size, and the flag makes the first cell drawn
// afterwards calculate once more.
void Tgeldformulesform::prepareform(const std::string& rente, const std::string& kapitaal) {
    rentetekst = rente;
    kapitaaltekst = kapitaal;
    herberekenen = true;
    Bereken();
    DrawGrid1->Invalidate();
}

void Tgeldformulesform::doeberekening() { Bereken(); }

void Tgeldformulesform::DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& r) {
    if (herberekenen) {
        // Cleared before the calculation, which changes row and column sizes: a drawing caused by
        // that must not start it again.
        herberekenen = false;
        doeberekening();
    }
    const QFontMetrics fm = fontMetrics();
    p.setPen(Qt::black);
    auto centred = [&](const QString& t, int y) { p.drawText(r.left() + (r.width() - fm.horizontalAdvance(t)) / 2, y, t); };
    if (row == 0) {
        // The baseline that centres one line of text: in a row of 40 with ascent 12 and descent 4
        // it lies 24 below the top, so the text fills 12 to 28.
        const int mid = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
        switch (col) {
            case 0: centred(QStringLiteral("Period"), mid); break;
            case 1:
                centred(QStringLiteral("Number of"), r.top() + 2 + fm.ascent());
                centred(QStringLiteral("Periodes"), r.top() + 20 + fm.ascent());
                break;
            case 2: centred(QStringLiteral("Result"), mid); break;
            default: centred(QStringLiteral("Formula"), mid); break;
        }
        return;
    }
    p.fillRect(r, Qt::white);
    tgeldmodel& m = *hoofdvenster->model;
    // A row beyond the last term stays an empty white row.
    if (size_t(row - 1) >= m.termijnen.size()) return;
    ttermijn& t = *m.termijnen[size_t(row - 1)];
    // The same centring for the term rows: a row of 30 with a font height of 16 and ascent 12 puts
    // the baseline 19 below the top.
    const int base = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
    auto right = [&](const std::string& s) {
        const QString q = codec::ToQString(s);
        p.drawText(r.right() - 5 - fm.horizontalAdvance(q), base, q);
    };
    switch (col) {
        case 0:
            // The name in the colour of its staircase.
            p.setPen(canvas::ToQColor(t.kleur));
            p.drawText(r.left() + 5, base, codec::ToQString(TermijnCell(m.termijnen, 0, row)));
            break;
        case 1:
        case 2: right(TermijnCell(m.termijnen, col, row)); break;
        default: {
            if (!t.formule) break;
            // The control holds one formula at a time, so it is loaded again for each cell, even
            // when the same row is redrawn.
            formule3->SetFunctie(CopyFunctie(*t.formule));
            formule3->RelayoutFormula();
            const int h = formule3->FormulaHeight();
            // A row only departs from the common height when its formula needs more: with
            // formulehoogte 40, a formula of 25 keeps 40 and one of 48 makes the row 48.
            if (DrawGrid1->RowHeight(row) != h && h > 0) DrawGrid1->SetRowHeight(row, std::max(h, formulehoogte));
            formule3->Color = canvas::clWhite;
            // The formula is painted in the colour of its term before Bitmap is read; the other
            // way round the cell would show the control's previous contents.
            formule3->DrawFormulaAt(t.kleur, -1);
            const QImage& img = formule3->Bitmap();
            // A formula written from right to left is placed against the right edge of the cell,
            // others start 5 pixels from the left.
            const int x = formule3->RightToLeft() ? r.right() - img.width() : r.left() + 5;
            p.drawImage(x, r.top(), img);
        }
    }
}

}  // namespace graphing
