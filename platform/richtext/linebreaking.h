// Qt breaks a line inside a word only after looking through the rest of the word for every line
// it makes, so a paragraph of one word of a million letters takes minutes to lay out, in a view
// as in a printout; broken anywhere, it makes a line a letter in a narrow view. A document that
// holds a word of more than MaxUnbrokenRun letters keeps each paragraph on one line instead
// (the view scrolls sideways to it), which takes time in proportion to its text at any width.
#pragma once

#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

namespace richtext {

inline constexpr int MaxUnbrokenRun = 5000;

// Whether a paragraph from the block to the last one (with it; an invalid one: to the end)
// holds a word of more than MaxUnbrokenRun letters.
bool HoldsLongUnbrokenRun(QTextBlock from, const QTextBlock& last = QTextBlock());
// The wrap mode the document's lines take: none for such a document, else at word ends.
QTextOption::WrapMode WrapModeFor(const QTextDocument& doc);

}  // namespace richtext
