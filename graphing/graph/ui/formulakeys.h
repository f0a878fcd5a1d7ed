// The keys beside a formula editor: each types its text into the editor or applies an editor
// command, and hands the focus back to the editor.
#pragma once

#include <QRect>
#include <functional>
#include <span>

class QPushButton;
class QWidget;

namespace graphing {

class Tformule;

struct tformulakey {
    const char* name;     // object name
    const char* caption;  // what the key shows
    const char* text;     // typed; none: the command is applied
    int command;
    const char* hint;
};

// A key on the parent at the rectangle, acting on the editor the function gives (asked at every
// press, so that a dialog may replace its editor's formula).
QPushButton* MakeFormulaKey(QWidget* parent, std::function<Tformule*()> editor, const tformulakey& key,
                            const QRect& geometry);

// The keys in rows of `columns` from the top-left corner, each key w x h with `gap` pixels
// between them; the dialogs' key pads are laid out so.
void MakeFormulaKeyRows(QWidget* parent, const std::function<Tformule*()>& editor, std::span<const tformulakey> keys,
                        int columns, int left, int top, int w, int h, int gap);

}  // namespace graphing
