// Pictures in documents: recognised by their signature, decoded once, kept as their bytes.
// JPEG goes through the suite's JPEG decoder; the decoders refuse pictures too large to hold.
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/jpeg/jpeg.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/shrink.h"
#include "platform/stream/stream.h"

namespace richtext {

namespace {
constexpr int MaxSide = 16384;
constexpr int64_t MaxPixels = 40'000'000;

void CheckSize(int w, int h)
{
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide || int64_t(w) * h > MaxPixels)
        throw stream::read_error("The picture is damaged or too large");
}

// A reader of picture bytes in their own format, never one guessed from their content.
struct BytesReader {
    QByteArray bytes;
    QBuffer buf;
    QImageReader reader;
    BytesReader(PictureFormat f, const uint8_t* data, size_t n)
        : bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(n))), buf(&bytes)
    {
        buf.open(QIODevice::ReadOnly);
        reader.setDevice(&buf);
        reader.setFormat(f == PictureFormat::Png ? "png" : f == PictureFormat::Gif ? "gif" : "bmp");
        reader.setDecideFormatFromContent(false);
    }
    // The size in the header. Qt gives a BMP stored top down (as many programs write them) a
    // negative height.
    QSize Size()
    {
        const QSize s = reader.size();
        return QSize(s.width(), s.height() < 0 && s.height() > INT_MIN ? -s.height() : s.height());
    }
};

// A PNG file too short for the pixels its header claims, however they are packed (a bit a
// pixel) and compressed (zlib at most 1032 to 1), is damaged: refused before its size is held.
void CheckPngBytes(PictureFormat f, size_t n, QSize s)
{
    if (f == PictureFormat::Png && uint64_t(n) * 8 * 1032 < uint64_t(std::max(0, s.width())) * uint64_t(std::max(0, s.height())))
        throw stream::read_error("The picture is damaged or too large");
}
}  // namespace

bool SniffPicture(const uint8_t* d, size_t n, PictureFormat& out)
{
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0)
        out = PictureFormat::Png;
    else if (jpeg::IsJpeg(d, n))
        out = PictureFormat::Jpeg;
    else if (n >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0))
        out = PictureFormat::Gif;
    else if (n >= 14 && d[0] == 'B' && d[1] == 'M')
        out = PictureFormat::Bmp;
    else
        return false;
    return true;
}

std::string OtherPictureFormat(const uint8_t* d, size_t n)
{
    if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0)
        return "WebP";
    if (n >= 4 && (std::memcmp(d, "II*\0", 4) == 0 || std::memcmp(d, "MM\0*", 4) == 0))
        return "TIFF";
    if (n >= 12 && std::memcmp(d + 4, "ftyp", 4) == 0) {
        const std::string brand(reinterpret_cast<const char*>(d + 8), 4);
        if (brand.rfind("he", 0) == 0)
            return "HEIC";
        if (brand == "mif1" || brand == "msf1")
            return "HEIF";
        if (brand == "avif" || brand == "avis")
            return "AVIF";
    }
    return {};
}

std::string OtherPictureMessage(const std::string& format)
{
    return "It is a " + format + " picture, which documents cannot hold: save it as JPEG or PNG first";
}

QImage DecodePicture(PictureFormat f, const uint8_t* data, size_t n)
{
    // Damaged JPEG data has always opened in documents, shown as far as it reaches; a stored
    // document must go on opening.
    if (f == PictureFormat::Jpeg)
        return jpeg::DecodeJpeg(data, n, jpeg::Damage::Show);
    BytesReader in(f, data, n);
    QImageReader& reader = in.reader;
    const QSize s = in.Size();
    CheckSize(s.width(), s.height());
    CheckPngBytes(f, n, s);
    QImage img = reader.read();
    if (img.isNull())
        throw stream::read_error("The picture is damaged or too large");
    CheckSize(img.width(), img.height());
    return img;
}

namespace {
// The most pixels of a picture a document holds: Qt's readers refuse an image of more bytes
// than their allocation limit, before MaxPixels.
int64_t PicturePixelLimit()
{
    const int limitMb = QImageReader::allocationLimit();
    return limitMb > 0 ? std::min(MaxPixels, int64_t(limitMb) * (1 << 20) / 4 - 1) : MaxPixels;
}
}  // namespace

namespace {
// The size shrunk, ratio kept, to within the limits of a document's pictures (rounded down, so
// that the product stays within the pixel limit); a size within them as it is.
QSize WithinPictureLimits(QSize s)
{
    const double w = s.width(), h = s.height();
    if (w <= 0 || h <= 0)
        return s;
    double k = std::min(1.0, double(std::min(MaxSide, MaxPictureSide)) / std::max(w, h));
    k = std::min(k, std::sqrt(double(PicturePixelLimit()) / (w * h)));
    if (k >= 1.0)
        return s;
    return QSize(std::max(1, int(std::floor(w * k))), std::max(1, int(std::floor(h * k))));
}
}  // namespace

std::vector<uint8_t> ShrunkPicture(PictureFormat f, const uint8_t* data, size_t n)
{
    if (f == PictureFormat::Jpeg) {
        const QImage shrunk = jpeg::DecodeJpegWithin(data, n, PicturePixelLimit(), std::min(MaxSide, MaxPictureSide),
                                                     jpeg::Damage::Show);
        return jpeg::EncodeJpeg(WithinPictureLimits(jpeg::Upright(shrunk, jpeg::ExifOrientation(data, n))));
    }
    // Read a row at a time, or where that cannot be (interlaced, run-length coded) by Qt's
    // reader, which shrinks colour PNGs as it reads them and refuses the others as DecodePicture
    // refuses them.
    BytesReader in(f, data, n);
    const QSize whole = in.Size();
    if (whole.width() <= 0 || whole.height() <= 0 || int64_t(whole.width()) * whole.height() > 64 * MaxPixels)
        throw stream::read_error("The picture is damaged or too large");
    CheckPngBytes(f, n, whole);
    const QSize shrunk = WithinPictureLimits(whole);
    QImage img = ShrunkWhileRead(f, data, n, whole, shrunk);
    if (img.isNull() && in.reader.supportsOption(QImageIOHandler::ScaledSize)) {
        in.reader.setScaledSize(shrunk);
        img = in.reader.read();
    }
    if (img.isNull())
        throw stream::read_error("The picture is damaged or too large");
    return EncodePng(img);
}

QImage WithinPictureLimits(const QImage& img)
{
    const QSize s = WithinPictureLimits(img.size());
    return s == img.size() ? img : img.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::vector<uint8_t> EncodePng(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "png");
    w.write(img);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace richtext
