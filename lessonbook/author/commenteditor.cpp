/*
 * Fits the shared rich-text editor into a window and moves one item's comment between the item and
 * the document. The document's modified mark ties the methods together: loading clears it, edits
 * set it, and storing writes to the item only when it is set, then clears it. An edited comment
 * must therefore be stored before another is loaded, as loading first empties the editor.
 */
#include "lessonbook/author/commenteditor.h"

#include <QComboBox>
#include <QMenuBar>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "lessonbook/model/book.h"
#include "platform/canvas/canvas.h"

namespace lessonbook {

using richtext::ui::Editor;

tcommenteditor::tcommenteditor(QWidget* parent) : trichviewbase(parent)
{
    setWindowFlags(Qt::Widget);  // a part of the window, not a dialog of its own
    setObjectName(QStringLiteral("CommentEditor"));
    editor->setObjectName(QStringLiteral("RichViewEdit1"));
    MainMenu->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The menus stay hidden: the window's own menu bar is the one shown.
    const teditorbars bars = BuildEditorMenus(nullptr);
    ToolBar1 = bars.bar1;
    ToolBar2 = bars.bar2;
    ToolBar3 = bars.bar3;
    for (QToolBar* bar : {ToolBar1, ToolBar2, ToolBar3}) column->addWidget(bar);
    column->addWidget(RVRuler1);
    column->addWidget(editor, 1);
    editor->SetLinksNeedCtrl(true);
    // Pictures keep the three bars inside the item panel's width; the captions stay as hints.
    editor->Actions()->UsePictures();
    SetActionTexts(common::EnglishActionCaptions());
    SetActionHints(common::EnglishActionHints());
    // The suffixes come after the caption table, because they are added to captions already in
    // place.
    AppendOnce("Font", " (Standard)");
    AppendOnce("FontEx", " (Advanced)");
    HookColorActions();
    NewDocument();
}

void tcommenteditor::NewDocument()
{
    editor->Clear();
    editor->document()->setModified(false);
    editorCurTextStyleChanged();
}

void tcommenteditor::LoadComment(const tstarter& item)
{
    editor->Clear();
    if (item.comment && item.comment->Size() > 0) {
        try {
            const std::vector<uint8_t>& bytes = item.comment->Bytes();
            if (item.commentIsRtf == 1)
                editor->LoadRtf(std::string(bytes.begin(), bytes.end()));
            else
                editor->LoadNative(bytes);
        } catch (const std::exception&) {
            editor->Clear();  // a damaged comment shows empty; the item keeps its bytes until edited
        }
    }
    // Without this the load itself could count as an edit, and StoreComment would then drop the
    // bytes of a comment that could not be read.
    editor->document()->setModified(false);
    editorCurTextStyleChanged();
}

bool tcommenteditor::Modified() const { return editor->document()->isModified(); }
void tcommenteditor::ClearModified() { editor->document()->setModified(false); }

bool tcommenteditor::CommentEmpty() const
{
    const QTextDocument* doc = editor->document();
    if (doc->blockCount() > 1) return false;
    const QTextBlock first = doc->firstBlock();
    // A picture stands in the text as a placeholder character, so a line holding only a picture is
    // not empty. Below, a list or a child frame such as a table counts as content too: a lone
    // bullet without text is kept.
    if (!first.text().isEmpty()) return false;
    // A lone empty line only counts as nothing when it is a plain line of text.
    return first.blockFormat().objectIndex() < 0 && !editor->Doc()->rootFrame()->childFrames().size();
}

bool tcommenteditor::StoreComment(tstarter& item)
{
    // False means that the item was not touched, not that its comment is empty. Deleting all the
    // text is an edit as well, and goes on to remove the comment.
    if (!Modified()) return false;
    if (CommentEmpty()) {
        item.showComment = 0;
        item.comment.reset();
    } else {
        item.showComment = 1;
        item.comment = std::make_unique<tRVF>(editor->SaveNative());
        // The new bytes are native even when the comment came in as RTF; with the flag left at 1
        // the next LoadComment would read them as RTF.
        item.commentIsRtf = 0;
    }
    ClearModified();
    return true;
}

int tcommenteditor::FontIndex() const { return cmbFont->currentIndex(); }
int tcommenteditor::FontSizeIndex() const { return cmbFontSize->currentIndex(); }

void tcommenteditor::RestoreFontChoice(int fontIndex, int fontSizeIndex)
{
    // An index of -1, which a box without a choice gives, or one past the last entry leaves that
    // box alone. The handler is called directly because a combo box does not emit its activated
    // signal for a change made from code.
    if (fontIndex >= 0 && fontIndex < cmbFont->count()) {
        cmbFont->setCurrentIndex(fontIndex);
        cmbFontClick();
    }
    if (fontSizeIndex >= 0 && fontSizeIndex < cmbFontSize->count()) {
        cmbFontSize->setCurrentIndex(fontSizeIndex);
        cmbFontSizeClick();
    }
}

void tcommenteditor::SetPaperColour(int32_t colour)
{
    QPalette p = editor->palette();
    // Red is in the lowest byte: 0x0000FFFF gives yellow, not cyan.
    p.setColor(QPalette::Base, canvas::ToQColor(canvas::TColor(uint32_t(colour))));
    editor->setPalette(p);
}

void tcommenteditor::HideWideButtons()
{
    // Hiding the action takes it out of each bar and menu that holds it. Each name must be one the
    // action set knows.
    for (const char* name : {"BorderLeft", "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone",
                             "InsertColumnLeft", "InsertColumnRight", "InsertRowAbove", "InsertRowBelow", "DeleteRows",
                             "DeleteColumns", "MergeCells", "SplitCells", "StrikeOut", "Overline"})
        editor->Actions()->Get(name)->setVisible(false);
}

}  // namespace lessonbook
