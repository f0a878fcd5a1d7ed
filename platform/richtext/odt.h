// Word-processor export (OpenDocument text) through Qt's writer; embedded controls become their
// text, pictures are embedded.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "platform/richtext/richtext.h"

namespace richtext {

std::vector<uint8_t> ToOdt(const Document& doc);
// Throws stream::io_error when the file cannot be written.
void SaveOdt(const Document& doc, const QString& path);

}  // namespace richtext
