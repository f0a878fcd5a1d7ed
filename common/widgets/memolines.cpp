/*
 * Joins and splits a memo's text at newlines, so a list holding one empty string reads back empty.
 */
#include "common/widgets/memolines.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "platform/codec/codec.h"

namespace common {

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    const QString text = memo->toPlainText();
    // Splitting an empty text would still give one empty line; "a\n" gives two, "a" and "".
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split('\n')) lines.push_back(codec::FromQString(line));
    return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    QStringList l;
    for (const std::string& line : lines) l << codec::ToQString(line);
    memo->setPlainText(l.join('\n'));
}

}  // namespace common
