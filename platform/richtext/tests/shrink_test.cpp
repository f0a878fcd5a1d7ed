// Pictures too large for a document, read a row at a time into their shrunk size.
#include <QBuffer>

#include <gtest/gtest.h>

#include "platform/richtext/shrink.h"
#include "platform/richtext/tests/picturefiles.h"
#include "platform/stream/stream.h"

using namespace richtext;

namespace {
const QRgb Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255), Green = qRgb(0, 255, 0), Yellow = qRgb(255, 255, 0);

// 120 x 80: on the left a checkerboard of 2 x 2 squares of the first two colours, on the right
// one of the other two; shrunk by four, each half shows the mean of its two colours.
QImage Checkers(const QList<QRgb>& colours)
{
    QImage img(120, 80, QImage::Format_Indexed8);
    img.setColorTable(colours);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            img.setPixel(x, y, uint((x / 2 + y / 2) % 2 + (x >= 60 ? 2 : 0)) % uint(colours.size()));
    return img;
}

QByteArray QtWritten(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

QImage Shrunk(PictureFormat f, const QByteArray& b, QSize to)
{
    return ShrunkWhileRead(f, reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()), QSize(120, 80), to);
}

QRgb Mean(QRgb a, QRgb b)
{
    return qRgba((qRed(a) + qRed(b) + 1) / 2, (qGreen(a) + qGreen(b) + 1) / 2, (qBlue(a) + qBlue(b) + 1) / 2,
                 (qAlpha(a) + qAlpha(b) + 1) / 2);
}

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 && std::abs(qBlue(a) - qBlue(b)) <= 2 &&
           std::abs(qAlpha(a) - qAlpha(b)) <= 2;
}

struct Case {
    const char* what;
    PictureFormat format;
    QByteArray bytes;
    QList<QRgb> colours;
    bool grey;
};

std::vector<Case> Cases()
{
    using namespace richtext_test;
    const QList<QRgb> four = {Red, Blue, Green, Yellow}, greys = {qRgb(0, 0, 0), qRgb(200, 200, 200), qRgb(60, 60, 60), qRgb(255, 255, 255)};
    const QImage colour = Checkers(four);
    return {
        {"colour PNG", PictureFormat::Png, QtWritten(colour.convertToFormat(QImage::Format_RGB32)), four, false},
        {"palette PNG", PictureFormat::Png, QtWritten(colour), four, false},
        {"grey PNG", PictureFormat::Png, QtWritten(Checkers(greys).convertToFormat(QImage::Format_Grayscale8)), greys, true},
        {"deep PNG", PictureFormat::Png, QtWritten(colour.convertToFormat(QImage::Format_RGBA64)), four, false},
        {"PNG with clear parts", PictureFormat::Png, QtWritten(Checkers({Red, Blue, 0, 0}).convertToFormat(QImage::Format_ARGB32)),
         {Red, Blue, 0, 0}, false},
        {"two-colour BMP", PictureFormat::Bmp, HandBmp(Checkers({Red, Blue}), 1), {Red, Blue}, false},
        {"16-colour BMP", PictureFormat::Bmp, HandBmp(colour, 4), four, false},
        {"grey BMP", PictureFormat::Bmp, HandBmp(Checkers(greys), 8), greys, true},
        {"top-down BMP", PictureFormat::Bmp, HandBmp(colour, 8, true), four, false},
        {"high-colour BMP", PictureFormat::Bmp, HandBmp(colour, 16), four, false},
        {"true-colour BMP", PictureFormat::Bmp, HandBmp(colour, 24), four, false},
        {"32-bit BMP", PictureFormat::Bmp, HandBmp(colour, 32), four, false},
        {"GIF", PictureFormat::Gif, HandGif({colour}), four, false},
        {"grey GIF", PictureFormat::Gif, HandGif({Checkers(greys)}), greys, true},
        {"GIF with a clear colour", PictureFormat::Gif, HandGif({colour}, 2), {Red, Blue, 0, Yellow}, false},
    };
}
}  // namespace

// By two each shrunk pixel is one square of the checkerboard; by four the mean of two, however
// the file holds its pixels; grey stays grey.
TEST(ShrunkWhileRead, GivesTheMeansOfThePixelsOfEveryKind)
{
    for (const Case& k : Cases()) {
        SCOPED_TRACE(k.what);
        const QList<QRgb>& c = k.colours;
        const QRgb right0 = c.size() > 2 ? c[2] : c[0], right1 = c.size() > 2 ? c[3] : c[1];
        const QImage half = Shrunk(k.format, k.bytes, {60, 40});
        ASSERT_EQ(half.size(), QSize(60, 40));
        EXPECT_EQ(half.isGrayscale(), k.grey) << half.format();
        auto pixel = [](const QImage& img, int x, int y) { return qUnpremultiply(img.pixel(x, y)) & (qAlpha(img.pixel(x, y)) ? ~0u : 0u); };
        EXPECT_TRUE(Near(pixel(half, 0, 0), c[0])) << std::hex << pixel(half, 0, 0);
        EXPECT_TRUE(Near(pixel(half, 1, 0), c[1])) << std::hex << pixel(half, 1, 0);
        EXPECT_TRUE(Near(pixel(half, 59, 39), right0)) << std::hex << pixel(half, 59, 39);
        const QImage quarter = Shrunk(k.format, k.bytes, {30, 20});
        ASSERT_EQ(quarter.size(), QSize(30, 20));
        // Premultiplied means: a clear square takes nothing of its neighbour's colour.
        auto mean = [](QRgb a, QRgb b) { return qUnpremultiply(Mean(qPremultiply(a), qPremultiply(b))); };
        EXPECT_TRUE(Near(pixel(quarter, 3, 3), mean(c[0], c[1]))) << std::hex << pixel(quarter, 3, 3);
        const QRgb rightMean = mean(right0, right1);
        EXPECT_TRUE(Near(pixel(quarter, 27, 17), qAlpha(rightMean) ? rightMean : 0)) << std::hex << pixel(quarter, 27, 17);
    }
}

// Bytes cut anywhere are refused (or, cut after the last row, read); those that cannot be read a
// row at a time give a null picture, for Qt's reader.
TEST(ShrunkWhileRead, RefusesCutBytesAndLeavesSomeKindsToQt)
{
    for (const Case& k : Cases()) {
        SCOPED_TRACE(k.what);
        for (qsizetype n = 0; n < k.bytes.size(); n += std::max<qsizetype>(1, k.bytes.size() / 60)) {
            const QByteArray cut = k.bytes.left(n);
            try {
                EXPECT_EQ(Shrunk(k.format, cut, {30, 20}).size(), QSize(30, 20)) << n;
            } catch (const stream::read_error&) {
            }
        }
    }
    using richtext_test::InterlacedPng;
    QByteArray interlacedGif = richtext_test::HandGif({Checkers({Red, Blue})});
    const qsizetype descriptor = interlacedGif.indexOf(char(0x2c), 13 + 3 * 128);
    interlacedGif[descriptor + 9] = char(interlacedGif[descriptor + 9] | 0x40);
    QByteArray runLength = richtext_test::HandBmp(Checkers({Red, Blue}), 8);
    runLength[30] = 1;
    for (const auto& [f, bytes] : {std::pair{PictureFormat::Png, InterlacedPng(Checkers({Red, Blue}))},
                                   std::pair{PictureFormat::Gif, interlacedGif}, std::pair{PictureFormat::Bmp, runLength}})
        EXPECT_TRUE(Shrunk(f, bytes, {30, 20}).isNull());
    // A size the header does not give is refused.
    const QByteArray bmp = richtext_test::HandBmp(Checkers({Red, Blue}), 8);
    EXPECT_THROW(ShrunkWhileRead(PictureFormat::Bmp, reinterpret_cast<const uint8_t*>(bmp.constData()), size_t(bmp.size()),
                                 QSize(240, 80), QSize(30, 20)),
                 stream::read_error);
}
