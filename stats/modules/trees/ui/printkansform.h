// The print dialog of the tree windows: a hand-out of one page, whole or half a page, with or
// without the texts and the numbers in the cells, in a printer font of the user's choice. What it
// prints comes from a page drawer, so that every tree window hands it its own tree:
//
//   tregulartreepage page(*copy);                 // or a free tree's drawer
//   Tprintkansform dialog(this, page);
//   dialog.exec();                                // OK asks PrintingAllowed, prints, closes
#pragma once

#include <QDialog>
#include <string>

#include "platform/canvas/canvas.h"

class QCheckBox;
class QFont;
class QPushButton;
class QRadioButton;

namespace stats {

class tboom;
class tfreeboom;

inline constexpr int PrintTreeHelpContext = 1025;

// The font a font dialog chose, as the tree windows' canvases take it (the size kept when the
// dialog gives none in points).
canvas::tfont TreeFontFromDialog(const QFont& chosen, const canvas::tfont& old);

// One printed page of a tree. The drawer sets the page, writes the texts only when `texts` and
// the counts in the cells only when `numbers`, and leaves its tree's switches as they were.
class tpagedrawer {
public:
    virtual ~tpagedrawer() = default;
    virtual void DrawPrintedPage(canvas::tcanvas& printer, int pagewidth, int pageheight, bool texts,
                                 bool numbers) = 0;
};

// The regular tree's page: the hand-out copy laid out for the page and drawn (tboom::DrawPage).
class tregulartreepage : public tpagedrawer {
public:
    explicit tregulartreepage(tboom& copy) : tree_(copy) {}
    void DrawPrintedPage(canvas::tcanvas& printer, int pagewidth, int pageheight, bool texts, bool numbers) override;

private:
    tboom& tree_;
};

// The free tree's page: the tree itself, its texts switched by `texts` and its probabilities by
// `numbers` while it is drawn (tfreeboom::DrawPage), then as it was.
class tfreetreepage : public tpagedrawer {
public:
    explicit tfreetreepage(tfreeboom& tree) : tree_(tree) {}
    void DrawPrintedPage(canvas::tcanvas& printer, int pagewidth, int pageheight, bool texts, bool numbers) override;

private:
    tfreeboom& tree_;
};

class Tprintkansform : public QDialog {
    Q_OBJECT

public:
    Tprintkansform(QWidget* parent, tpagedrawer& drawer);

    // Prints one page through a print job (after PrintingAllowed); false when nothing was
    // printed. The PDF file or the error, when there is one, is reported to the user.
    bool printboom();

    QRadioButton* WholePage;   // "Whole page" (chosen first)
    QRadioButton* HalfPage;    // "Half a page"
    QPushButton* BitBtn3;      // "Font"
    QPushButton* BitBtn2;      // "Setup Printer"
    QCheckBox* LMDCheckBox1;   // "Print numbers in cells"
    QCheckBox* LMDCheckBox2;   // "Print text in hand-out"
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    canvas::tfont PrinterFont;  // the font of the printed texts

private:
    tpagedrawer& drawer_;
};

}  // namespace stats
