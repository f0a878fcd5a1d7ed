// Pictures in documents: recognised by their signature, decoded once, kept as their bytes.
// JPEG goes through libjpeg directly; the decoders refuse pictures too large to hold.
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "platform/richtext/richtext.h"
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

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

void JpegFail(j_common_ptr cinfo)
{
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    longjmp(e->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}
void JpegNoOutput(j_common_ptr) {}

// Returns false when libjpeg reports the data as damaged. Only plain data lives across setjmp.
bool DecodeJpegInto(const uint8_t* data, size_t n, QImage* out)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegQuiet;
    err.mgr.output_message = JpegNoOutput;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(n));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > unsigned(MaxSide) ||
        cinfo.image_height > unsigned(MaxSide) ||
        int64_t(cinfo.image_width) * cinfo.image_height > MaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    *out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    if (out->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}
}  // namespace

bool SniffPicture(const uint8_t* d, size_t n, PictureFormat& out)
{
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0)
        out = PictureFormat::Png;
    else if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF)
        out = PictureFormat::Jpeg;
    else if (n >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0))
        out = PictureFormat::Gif;
    else if (n >= 14 && d[0] == 'B' && d[1] == 'M')
        out = PictureFormat::Bmp;
    else
        return false;
    return true;
}

QImage DecodePicture(PictureFormat f, const uint8_t* data, size_t n)
{
    if (f == PictureFormat::Jpeg) {
        QImage img;
        if (!DecodeJpegInto(data, n, &img))
            throw stream::read_error("The JPEG picture is damaged or too large");
        return img;
    }
    const char* fmt = f == PictureFormat::Png ? "png" : f == PictureFormat::Gif ? "gif" : "bmp";
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(n));
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, fmt);
    reader.setDecideFormatFromContent(false);
    QSize s = reader.size();
    CheckSize(s.width(), s.height());
    QImage img = reader.read();
    if (img.isNull())
        throw stream::read_error("The picture is damaged or too large");
    CheckSize(img.width(), img.height());
    return img;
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
