/*
 * Builds a dialog with a tool bar above a rich-text editor and connects each button to a click
 * method or a callback. Save, Output and Word all work on the editor's present content, including
 * what the user typed after LoadRtf. Word builds on the clipboard step, and failures while saving
 * or printing end in a message box with the dialog still open.
 */
#include "common/frame/rtfform.h"

#include "common/frame/toolbarbutton.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPrintDialog>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"

namespace common {

// The argument is moved into hooks_, so the body and the handlers must read hooks_ and not the
// emptied parameter.
Trtfform::Trtfform(QWidget* parent, trtfformhooks hooks) : QDialog(parent), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("Trtfform"));
    setWindowTitle(QStringLiteral("Formulation"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(2, 2, 2, 2);
    SpeedButton15 = AddToolBarButton(ToolBar1, "SpeedButton15", "Save", "Save");
    BitBtn3 = AddToolBarButton(ToolBar1, "BitBtn3", "Clipboard", "Clipboard");
    BitBtn4 = AddToolBarButton(ToolBar1, "BitBtn4", "Output", "Output");
    SpeedButton1 = AddToolBarButton(ToolBar1, "SpeedButton1", "Word", "Word");
    auto* separator = new QFrame(ToolBar1);
    separator->setFrameShape(QFrame::VLine);
    bar->addWidget(separator);
    BitBtn2 = AddToolBarButton(ToolBar1, "BitBtn2", "Help", "Help");
    BitBtn1 = AddToolBarButton(ToolBar1, "BitBtn1", "Close", "Close");
    bar->addStretch(1);
    layout->addWidget(ToolBar1);
    RichEdit1 = new richtext::ui::Editor(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    layout->addWidget(RichEdit1, 1);
    SaveDialog1.SetFilterText("Rich text (*.rtf)|*.rtf");

    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SaveClick(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { ClipboardClick(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { OutputClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { WordClick(); });
    // The topic number is read at the click, so SetHelpContext may be called after construction.
    connect(BitBtn2, &QToolButton::clicked, this, [this] {
        if (hooks_.showhelp) hooks_.showhelp(helpcontext_);
    });
    connect(BitBtn1, &QToolButton::clicked, this, &QDialog::close);
    // A button whose callback is empty stays grey; this is decided once, here.
    SpeedButton1->setEnabled(bool(hooks_.sendtoword));
    BitBtn2->setEnabled(bool(hooks_.showhelp));

    resize(420, 450);
    if (QScreen* s = (parent ? parent->screen() : QApplication::primaryScreen())) {
        const QRect a = s->availableGeometry();
        // Half of the 420 by 450 size set above, which puts the window's middle at the middle of
        // the available screen area.
        move(a.center() - QPoint(210, 225));
    }
}

Trtfform::~Trtfform() = default;

// A reading error becomes false without any message, so the caller has to test the result.
bool Trtfform::LoadRtf(const std::string& rtf)
{
    try {
        RichEdit1->LoadRtf(rtf);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Trtfform::SaveClick()
{
    SaveDialog1.InitialDir = hooks_.datafolder;
    // Cancel returns before anything is written.
    if (!SaveDialog1.Execute(this)) return;
    const std::string rtf = RichEdit1->SaveRtf();
    try {
        stream::SaveFileAtomic(SaveDialog1.FileName, rtf.data(), rtf.size());
    } catch (const std::exception& e) {
        ShowMessageBox(ErrorText(e), "", mtError, mbOK);
    }
}

// Selects the whole text first, so the user's own selection is lost and the complete report is
// copied.
void Trtfform::ClipboardClick()
{
    RichEdit1->selectAll();
    RichEdit1->copy();
}

void Trtfform::OutputClick()
{
    if (hooks_.printingallowed && !hooks_.printingallowed()) return;
    // With a printer the user confirms the print dialog first; without one the job becomes a
    // PDF file, which the printing layer names and shows.
    if (print::HasSystemPrinter() && print::PdfFileName().empty()) {
        QPrintDialog d(&print::Printer(), this);
        d.setObjectName(QStringLiteral("PrintDialog1"));
        if (d.exec() != QDialog::Accepted) return;
    }
    try {
        richtext::ui::PrintDocumentJob(*RichEdit1->Doc(), hooks_.printtitle);
    } catch (const std::exception& e) {
        ShowMessageBox(ErrorText(e), "", mtError, mbOK);
    }
}

void Trtfform::WordClick()
{
    // The copy must come first, because the callback pastes from the clipboard. Without a callback
    // the text is still copied.
    ClipboardClick();
    if (hooks_.sendtoword) hooks_.sendtoword();
}

}  // namespace common
