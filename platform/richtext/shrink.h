// Pictures larger than a document holds, read a row at a time into their shrunk size.
#pragma once

#include <QImage>

#include "platform/richtext/richtext.h"

namespace richtext {

// What a picture holds, so that the shrunk one keeps no more: grey, colour, or colour with
// clear parts.
enum class PictureKind { Grey, Opaque, Clear };

// The PNG, BMP or GIF picture of the given size (its header's), read a row at a time into the
// shrunk size, so that no more than the shrunk picture and a row of the whole are held: grey
// (Grayscale8) when the picture is, with alpha where it has clear parts. A null image for the
// pictures that cannot be read so: an interlaced PNG or GIF, a run-length coded BMP. Throws
// stream::read_error for bytes that do not hold the picture their header describes.
QImage ShrunkWhileRead(PictureFormat f, const uint8_t* data, size_t n, QSize whole, QSize shrunk);

}  // namespace richtext
