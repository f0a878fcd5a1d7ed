// Picture files a user brings into a rich-text document, read as those too large to hold whole
// are read (a row at a time, or libjpeg's reduction) and turned upright as their Exif orientation
// says: either the bytes of a picture within a document's limits, or read_error. A picture read
// so is read again shrunk to half its size, as one four times too large would be.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/richtext/richtext.h"
#include "platform/richtext/shrink.h"
#include "platform/stream/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using richtext::PictureFormat;
    PictureFormat f;
    if (!richtext::SniffPicture(data, size, f)) return 0;
    try {
        const std::vector<uint8_t> bytes = richtext::ShrunkPicture(f, data, size);
        const QImage img = richtext::DecodePicture(f == PictureFormat::Jpeg ? f : PictureFormat::Png, bytes.data(), bytes.size());
        if (img.isNull() || std::max(img.width(), img.height()) > richtext::MaxPictureSide) std::abort();
        if (f != PictureFormat::Jpeg) {
            const QSize half((img.width() + 1) / 2, (img.height() + 1) / 2);
            const QImage shrunk = richtext::ShrunkWhileRead(f, data, size, img.size(), half);
            if (!shrunk.isNull() && shrunk.size() != half) std::abort();
        }
    } catch (const stream::read_error&) {
    }
    return 0;
}
