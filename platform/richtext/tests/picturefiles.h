// Picture files written by hand as simple programs, phones and web pages write them, for the
// tests of reading them.
#pragma once

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/jpeg/jpeg.h"

namespace richtext_test {

// Numbers as the files hold them: least significant byte first unless asked.
inline void Put16(QByteArray& b, int v, bool bigEndian = false)
{
    b.append(char(bigEndian ? v >> 8 : v & 0xff)).append(char(bigEndian ? v & 0xff : v >> 8));
}
inline void Put32(QByteArray& b, uint32_t v, bool bigEndian = false)
{
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * (bigEndian ? 3 - i : i))));
}

inline uint32_t Crc32(const QByteArray& b)
{
    uint32_t crc = 0xffffffffu;
    for (char ch : b) {
        crc ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// An 8-bit RGB PNG written by hand, Adam7-interlaced as web pictures often are.
inline QByteArray InterlacedPng(const QImage& img)
{
    auto chunk = [](QByteArray& out, const char* type, const QByteArray& data) {
        Put32(out, uint32_t(data.size()), true);
        const QByteArray body = QByteArray(type, 4) + data;
        out.append(body);
        Put32(out, Crc32(body), true);
    };
    QByteArray out("\x89PNG\r\n\x1a\n", 8), head;
    Put32(head, uint32_t(img.width()), true);
    Put32(head, uint32_t(img.height()), true);
    head.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(1));
    chunk(out, "IHDR", head);
    const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray raw;
    for (const auto& p : passes)
        for (int y = p[1]; y < img.height(); y += p[3]) {
            if (p[0] >= img.width())
                break;
            raw.append(char(0));
            for (int x = p[0]; x < img.width(); x += p[2]) {
                const QRgb c = img.pixel(x, y);
                raw.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
            }
        }
    chunk(out, "IDAT", qCompress(raw).mid(4));  // the zlib stream after Qt's length
    chunk(out, "IEND", {});
    return out;
}

// The JPEG with the Exif block a phone writes first, holding the orientation it was held in,
// in Intel or Motorola byte order.
inline QByteArray WithOrientation(const QByteArray& jpegBytes, int orientation, bool motorola)
{
    QByteArray tiff = motorola ? "MM" : "II";
    Put16(tiff, 42, motorola);
    Put32(tiff, 8, motorola);
    Put16(tiff, 2, motorola);  // two entries: the camera's make first, then the orientation
    Put16(tiff, 0x010F, motorola);
    Put16(tiff, 2, motorola);
    Put32(tiff, 4, motorola);
    tiff.append("Cam", 4);
    Put16(tiff, 0x0112, motorola);
    Put16(tiff, 3, motorola);
    Put32(tiff, 1, motorola);
    Put16(tiff, orientation, motorola);
    Put16(tiff, 0, motorola);
    Put32(tiff, 0, motorola);
    QByteArray app1("\xff\xe1", 2);
    Put16(app1, int(6 + tiff.size() + 2), true);
    app1.append("Exif\0\0", 6).append(tiff);
    return jpegBytes.left(2) + app1 + jpegBytes.mid(2);
}

// A phone's photo of 32 x 16, its left half red and its right half blue, as the phone stores it
// when it was held turned: a JPEG with that Exif orientation.
inline QByteArray PhonePhoto(int orientation)
{
    QImage wide(32, 16, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            wide.setPixel(x, y, qRgb(255, 0, 0));
    const std::vector<uint8_t> plain = jpeg::EncodeJpeg(wide);
    return WithOrientation(QByteArray(reinterpret_cast<const char*>(plain.data()), qsizetype(plain.size())), orientation, false);
}

// A GIF of frames of one palette (at most 128 colours), written by hand; its first frame is
// shown, and transparentIndex (or -1) is the colour left clear. The codes are kept 8 bits wide
// by a clear code every 100 pixels, as the simplest encoders do.
inline QByteArray HandGif(const std::vector<QImage>& frames, int transparentIndex = -1)
{
    const QImage& first = frames.front();
    QByteArray out("GIF89a", 6);
    Put16(out, first.width());
    Put16(out, first.height());
    out.append(char(0xf6)).append(char(0)).append(char(0));  // a global table of 128 colours
    for (int i = 0; i < 128; ++i) {
        const QRgb c = i < first.colorCount() ? first.color(i) : 0;
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    if (frames.size() > 1)
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& f : frames) {
        out.append("\x21\xf9\x04", 3).append(char(transparentIndex >= 0 ? 1 : 0));
        Put16(out, 10);
        out.append(char(std::max(transparentIndex, 0))).append(char(0));
        out.append(char(0x2c));
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, f.width());
        Put16(out, f.height());
        out.append(char(0)).append(char(7));
        QByteArray data;
        uint32_t acc = 0;
        int bits = 0;
        auto code = [&](int c) {
            acc |= uint32_t(c) << bits;
            for (bits += 8; bits >= 8; bits -= 8, acc >>= 8)
                data.append(char(acc & 0xff));
        };
        for (int i = 0; i < f.width() * f.height(); ++i) {
            if (i % 100 == 0)
                code(128);
            code(f.pixelIndex(i % f.width(), i / f.width()));
        }
        code(129);
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size())).append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    return out;
}

// A BMP of the depth written by hand: 1, 4 and 8 bits from the palette of an indexed picture
// (1 bit: its first two colours), 16 (5-5-5), 24 and 32 bits (the fourth byte 0, as most
// programs leave it); top-down when asked.
inline QByteArray HandBmp(const QImage& img, int depth, bool topDown = false)
{
    const int w = img.width(), h = img.height(), stride = (w * depth + 31) / 32 * 4;
    const int colours = depth <= 8 ? 1 << depth : 0, offset = 54 + 4 * colours;
    QByteArray out("BM", 2);
    Put32(out, uint32_t(offset + stride * h));
    Put32(out, 0);
    Put32(out, uint32_t(offset));
    Put32(out, 40);
    Put32(out, uint32_t(w));
    Put32(out, uint32_t(topDown ? -h : h));
    Put16(out, 1);
    Put16(out, depth);
    for (uint32_t v : {0u, uint32_t(stride * h), 3780u, 3780u, uint32_t(colours), 0u})
        Put32(out, v);
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < img.colorCount() ? img.color(i) : 0;
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    }
    for (int r = 0; r < h; ++r) {
        const int y = topDown ? r : h - 1 - r;
        QByteArray line(stride, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.color(img.pixelIndex(x, y));
            const int i = img.pixelIndex(x, y) & (colours ? colours - 1 : 0xff);
            switch (depth) {
            case 1: line[x / 8] = char(line[x / 8] | (i << (7 - x % 8))); break;
            case 4: line[x / 2] = char(line[x / 2] | (i << (x % 2 ? 0 : 4))); break;
            case 8: line[x] = char(i); break;
            case 16: {
                const int v = (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3;
                line[2 * x] = char(v & 0xff);
                line[2 * x + 1] = char(v >> 8);
                break;
            }
            default:
                line[x * depth / 8] = char(qBlue(c));
                line[x * depth / 8 + 1] = char(qGreen(c));
                line[x * depth / 8 + 2] = char(qRed(c));
            }
        }
        out.append(line);
    }
    return out;
}

}  // namespace richtext_test
