/*
 * Decodes the caption and the file name each by its own encoding before joining them into one
 * QString.
 */
#include "graphing/graph/filecaption.h"

#include "platform/codec/codec.h"

namespace graphing {

QString CaptionWithFile(const std::string& caption, const std::string& utf8Name)
{
    const QString text = codec::ToQString(caption);
    if (utf8Name.empty())
        return text;
    return text + QStringLiteral(" | ") + QString::fromUtf8(utf8Name.data(), qsizetype(utf8Name.size()));
}

}  // namespace graphing
