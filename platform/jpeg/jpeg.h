// JPEG pictures through libjpeg-turbo, called directly: encoding at a chosen quality, decoding
// with a size limit, and the file forms of both.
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

// The picture as a baseline JPEG (quality 1 .. 100, clamped), colour or, for a grey image,
// one channel. Throws std::invalid_argument for an empty picture.
std::vector<uint8_t> EncodeJpeg(const QImage& picture, int quality = DefaultQuality);
// The picture in the bytes as an RGB32 image. Throws stream::read_error for bytes that are not
// a whole readable JPEG picture or that describe one beyond the size limit.
QImage DecodeJpeg(const uint8_t* data, size_t size);

// Saves through a temporary file and a rename (throws stream::io_error).
void SaveJpegFile(const std::string& path, const QImage& picture, int quality = DefaultQuality);
// Throws stream::read_error when the file is missing, larger than MaxJpegFileBytes or not a
// readable JPEG picture.
inline constexpr size_t MaxJpegFileBytes = size_t(64) << 20;
QImage LoadJpegFile(const std::string& path);

}  // namespace jpeg
