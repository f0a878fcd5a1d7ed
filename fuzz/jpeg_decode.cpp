// JPEG bytes of a file the user opens (pictures in documents reach the same decoder through the
// rich-text targets): the decoder either gives a whole picture of a sane size or refuses with
// read_error, and a decoded picture encodes again.
#include <cstdint>
#include <cstdlib>

#include "platform/jpeg/jpeg.h"
#include "platform/stream/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const QImage img = jpeg::DecodeJpeg(data, size);
        if (img.isNull() || int64_t(img.width()) * img.height() > jpeg::MaxPixels) std::abort();
        if (img.width() * int64_t(img.height()) <= 4096 && jpeg::EncodeJpeg(img, 50).empty()) std::abort();
    } catch (const stream::read_error&) {
    }
    return 0;
}
