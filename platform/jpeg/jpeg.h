// JPEG pictures through libjpeg-turbo, called directly: encoding at a chosen quality, decoding
// with a size limit, and the file forms of both. The one JPEG decoder of the suite: files the user
// opens and pictures stored in documents both come here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

namespace jpeg {

// The quality pictures are saved with when the caller names none.
inline constexpr int DefaultQuality = 90;
// Decoding refuses pictures with more pixels than this (or a side beyond 65500).
inline constexpr int64_t MaxPixels = int64_t(1) << 26;

// True when the bytes start as a JPEG file does (the start-of-image marker FF D8 FF).
bool IsJpeg(const uint8_t* data, size_t size);

// The resolution of every picture of the suite: 96 dots per inch, a pixel a screen pixel.
inline constexpr int PicturesDpi = 96;
inline constexpr int PicturesDotsPerMeter = 3780;

// The picture as a baseline JPEG (quality 1 .. 100, clamped), colour or, for a grey image,
// one channel, with the resolution in its header, so that other programs show it at the size
// the suite does. Throws std::invalid_argument for an empty picture.
std::vector<uint8_t> EncodeJpeg(const QImage& picture, int quality = DefaultQuality);
// What decoding does with damaged data: a libjpeg warning (a truncated file, a bad code, stray
// bytes) or a header that claims more pixels than the coded bytes after it can describe.
enum class Damage {
    // Refused at the first sign, before any more work: a file the user opens is whole or refused.
    Refuse,
    // Shown as libjpeg recovers it, what is missing grey: pictures stored in documents, which
    // have always opened so. A picture whose bytes cannot describe its size is not decoded at all
    // and shows as one plain grey (Format_Mono, a bit a pixel).
    Show,
};

// What one decoding cost, for callers that watch it.
struct DecodeWork {
    bool started = false;  // the pixel decoding began (jpeg_start_decompress, the output allocated)
    int rows = 0;          // rows of the picture decoded
};

// The picture in the bytes as an RGB32 image. Throws stream::read_error for bytes that are not
// a readable JPEG picture, that describe one beyond the size limit, or, with Damage::Refuse, that
// are damaged; it has the suite's resolution whatever its header says. The size limit and the
// damage are found from the header where they can be, before anything of the picture's size is
// allocated.
QImage DecodeJpeg(const uint8_t* data, size_t size, Damage damage = Damage::Refuse, DecodeWork* work = nullptr);
// The picture shrunk while it is decoded, by the least of a half, a quarter and an eighth that
// brings it to at most maxPixels pixels (never more than MaxPixels) and no side beyond maxSide;
// one within them whole. Headers of up to 64 times MaxPixels are read, so that a photo larger
// than DecodeJpeg takes is decoded at a size it would take, without its whole size in memory.
// Throws stream::read_error as DecodeJpeg does, and for a picture an eighth of which is still
// beyond the limits.
QImage DecodeJpegWithin(const uint8_t* data, size_t size, int64_t maxPixels, int maxSide, Damage damage = Damage::Refuse);

// How the camera was held, by the orientation of the picture's Exif block (TIFF's numbers): what
// brings the stored picture upright. 1 nothing (also where there is no Exif block or it cannot be
// read), 2 mirroring, 3 turning it half round, 4 flipping it upside down, 5 mirroring and turning
// a quarter left, 6 turning a quarter right, 7 mirroring and turning a quarter right, 8 turning a
// quarter left.
int ExifOrientation(const uint8_t* data, size_t size);
// The picture brought upright for that orientation.
QImage Upright(const QImage& picture, int orientation);

// Saves through a temporary file and a rename (throws stream::io_error).
void SaveJpegFile(const std::string& path, const QImage& picture, int quality = DefaultQuality);
// The picture of a file, upright as its Exif orientation says (a phone's photo as the phone
// shows it). Throws stream::read_error when the file is missing, larger than MaxJpegFileBytes or
// not a readable JPEG picture.
inline constexpr size_t MaxJpegFileBytes = size_t(64) << 20;
QImage LoadJpegFile(const std::string& path);

}  // namespace jpeg
