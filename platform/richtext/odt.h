// The document as the word processor gets it (platform/office writes it as OpenDocument text):
// embedded controls become their text, in their own font.
#pragma once

#include <memory>

#include "platform/richtext/richtext.h"

namespace richtext {

std::unique_ptr<Document> ForWordProcessor(const Document& doc);

}  // namespace richtext
