// The comment editor of the lesson-book window's editing page: the shared rich-text editor with
// its three tool bars and the font name and size boxes, set into the window rather than shown as
// one of its own. It loads an item's comment, says whether the author changed it, and gives the
// document back in the native format; the window decides when (storing the open item).
#pragma once

#include <cstdint>

#include "common/richview/richviewbase.h"

class QToolBar;

namespace lessonbook {

class tstarter;

class tcommenteditor : public common::trichviewbase {
    Q_OBJECT
public:
    explicit tcommenteditor(QWidget* parent);

    // The item's comment into the editor (RTF when the item says so, else native; an unreadable
    // comment shows empty); the modified mark cleared and the font boxes following the text.
    void LoadComment(const tstarter& item);
    // An empty document with the window's style sheet, unmodified.
    void NewDocument();
    bool Modified() const;
    void ClearModified();
    // Whether the document holds nothing: no item, or one empty text line of the first style.
    bool CommentEmpty() const;
    // The comment into the item as the open item is stored: showComment and comment (native,
    // commentIsRtf 0) when present, none when empty. True when the editor was modified.
    bool StoreComment(tstarter& item);

    // The font boxes' entries as they are remembered with the open item, and put back.
    int FontIndex() const;
    int FontSizeIndex() const;
    void RestoreFontChoice(int fontIndex, int fontSizeIndex);

    // The view's paper colour (0x00BBGGRR), the item list's colour of the book.
    void SetPaperColour(int32_t colour);

    // A screen exactly 800 pixels wide has room for fewer buttons: the cell borders, the column
    // and row insertions, deleting rows and columns, merging and splitting cells, strike out and
    // overline go (sixteen in all).
    void HideWideButtons();
    // The tool buttons' hints from a table (the reader's Dutch ones).
    using common::trichviewbase::SetActionHints;

    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QToolBar* ToolBar3;

protected:
    // Escape belongs to the window around the editor, not to a dialog of its own.
    void reject() override {}
};

}  // namespace lessonbook
