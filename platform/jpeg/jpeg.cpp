#include "platform/jpeg/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <QTransform>
#include <jpeglib.h>

#include "platform/stream/stream.h"

namespace jpeg {

namespace {

// libjpeg reports errors through a callback that must not return; it jumps back to the entry
// of the phase that is running. Only plain C data lives across the jumps.
struct ErrorManager {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool refuseDamage;
};

[[noreturn]] void OnError(j_common_ptr cinfo)
{
    auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(e->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level)
{
    // Level -1 is a warning about damaged data (a truncated file, a bad marker). Where damage
    // refuses, it ends the work at once: libjpeg would go on drawing grey to the last row.
    auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level < 0 && e->refuseDamage) std::longjmp(e->jump, 1);
}

void NoOutput(j_common_ptr) {}

void InstallErrors(ErrorManager& e, bool refuseDamage)
{
    jpeg_std_error(&e.mgr);
    e.mgr.error_exit = OnError;
    e.mgr.emit_message = OnMessage;
    e.mgr.output_message = NoOutput;
    e.refuseDamage = refuseDamage;
}

struct Decoder {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    bool created;
};

// The fewest bytes of coded data the first scan of a whole picture takes. In a Huffman-coded DC
// scan (the first scan of every sequential and every valid progressive picture) each 8 x 8 block
// of each of its components starts with a code of at least one bit. An AC-first scan (end-of-band
// runs) and arithmetic coding can code thousands of blocks in a bit, so they give no bound.
uint64_t LeastScanBytes(const jpeg_decompress_struct& c)
{
    if (c.arith_code || c.Ss != 0) return 0;
    uint64_t blocks = 0;
    for (int i = 0; i < c.comps_in_scan; ++i)
        blocks += uint64_t(c.cur_comp_info[i]->width_in_blocks) * c.cur_comp_info[i]->height_in_blocks;
    return (blocks + 7) / 8;
}

enum class Header { Refused, TooFewBytes, Ready };

Header ReadHeader(Decoder& d, const uint8_t* data, size_t size, int64_t maxPixels = MaxPixels)
{
    if (setjmp(d.err.jump)) return Header::Refused;
    jpeg_create_decompress(&d.cinfo);
    d.created = true;
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&d.cinfo, TRUE) != JPEG_HEADER_OK) return Header::Refused;
    const int64_t w = d.cinfo.image_width, h = d.cinfo.image_height;
    if (w < 1 || h < 1 || w > 65500 || h > 65500 || w * h > maxPixels) return Header::Refused;
    // The reader stands at the first scan's coded data: what is left of the bytes is all there is,
    // less an end marker (coded data never holds FF D9).
    size_t coded = d.cinfo.src->bytes_in_buffer;
    if (coded >= 2 && data[size - 2] == 0xFF && data[size - 1] == 0xD9) coded -= 2;
    return coded < LeastScanBytes(d.cinfo) ? Header::TooFewBytes : Header::Ready;
}

// libjpeg's size of a side decoded at 1 / denominator.
int64_t Scaled(int64_t side, int denominator) { return (side + denominator - 1) / denominator; }

bool StartDecoding(Decoder& d, int denominator = 1)
{
    if (setjmp(d.err.jump)) return false;
    if (d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK)
        d.cinfo.out_color_space = JCS_CMYK;
    else
        d.cinfo.out_color_space = JCS_EXT_BGRA;  // the byte order of RGB32 in memory
    d.cinfo.mem->max_memory_to_use = 1024L * 1024L * 1024L;
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = unsigned(denominator);
    jpeg_start_decompress(&d.cinfo);
    return d.cinfo.output_width == Scaled(d.cinfo.image_width, denominator) &&
           d.cinfo.output_height == Scaled(d.cinfo.image_height, denominator);
}

bool ReadPixels(Decoder& d, uint8_t* bits, size_t stride, int& rows)
{
    if (setjmp(d.err.jump)) return false;
    const bool cmyk = d.cinfo.out_color_space == JCS_CMYK;
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        JSAMPROW row = bits + size_t(d.cinfo.output_scanline) * stride;
        if (jpeg_read_scanlines(&d.cinfo, &row, 1) != 1) return false;
        ++rows;
        if (cmyk) {
            // Adobe's inverted CMYK, turned into RGB in place (four bytes a pixel either way).
            for (JDIMENSION x = 0; x < d.cinfo.output_width; ++x) {
                uint8_t* p = row + 4 * x;
                const int c = p[0], m = p[1], y = p[2], k = p[3];
                const uint8_t r = uint8_t(c * k / 255), g = uint8_t(m * k / 255), b = uint8_t(y * k / 255);
                p[0] = b;
                p[1] = g;
                p[2] = r;
                p[3] = 255;
            }
        }
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

struct Encoder {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    unsigned char* out;
    unsigned long outSize;
    bool created;
};

bool Compress(Encoder& e, const uint8_t* bits, size_t stride, int width, int height, int components,
              int quality, int dpix, int dpiy)
{
    if (setjmp(e.err.jump)) return false;
    jpeg_create_compress(&e.cinfo);
    e.created = true;
    jpeg_mem_dest(&e.cinfo, &e.out, &e.outSize);
    e.cinfo.image_width = JDIMENSION(width);
    e.cinfo.image_height = JDIMENSION(height);
    e.cinfo.input_components = components;
    e.cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, quality, TRUE);
    // The resolution in the JFIF header, so that other programs show the picture at its size.
    e.cinfo.write_JFIF_header = TRUE;
    e.cinfo.density_unit = 1;  // dots per inch
    e.cinfo.X_density = UINT16(dpix);
    e.cinfo.Y_density = UINT16(dpiy);
    jpeg_start_compress(&e.cinfo, TRUE);
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(bits + size_t(e.cinfo.next_scanline) * stride);
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    return true;
}

}  // namespace

bool IsJpeg(const uint8_t* data, size_t size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::vector<uint8_t> EncodeJpeg(const QImage& picture, int quality)
{
    if (picture.isNull()) throw std::invalid_argument("An empty picture cannot be saved as JPEG");
    quality = std::clamp(quality, 1, 100);
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    const QImage source = grey ? picture : picture.convertToFormat(QImage::Format_RGB888);
    Encoder e{};
    e.cinfo.err = &e.err.mgr;
    InstallErrors(e.err, false);
    const bool ok = Compress(e, source.constBits(), size_t(source.bytesPerLine()), source.width(), source.height(),
                             grey ? 1 : 3, quality, PicturesDpi, PicturesDpi);
    std::vector<uint8_t> bytes;
    if (ok) bytes.assign(e.out, e.out + e.outSize);
    if (e.created) jpeg_destroy_compress(&e.cinfo);
    std::free(e.out);
    if (!ok) throw std::runtime_error("The picture could not be encoded as JPEG");
    return bytes;
}

namespace {
// The decoding of both: the picture at 1 / 1, or shrunk by the least of 1 / 2, 1 / 4 and 1 / 8 that
// brings it within fit (0 when it is decoded whole), its header read up to headerPixels.
QImage Decode(const uint8_t* data, size_t size, Damage damage, DecodeWork* work, int64_t headerPixels,
              int64_t fitPixels, int64_t fitSide)
{
    if (!IsJpeg(data, size)) throw stream::read_error("The data is not a JPEG picture");
    DecodeWork unwatched;
    DecodeWork& done = work ? *work : unwatched;
    done = DecodeWork{};
    Decoder d{};
    d.cinfo.err = &d.err.mgr;
    InstallErrors(d.err, damage == Damage::Refuse);
    QImage image;
    const Header header = ReadHeader(d, data, size, headerPixels);
    bool ok = header == Header::Ready || (header == Header::TooFewBytes && damage == Damage::Show);
    int denominator = 1;
    if (ok && fitPixels > 0) {
        const int64_t w = d.cinfo.image_width, h = d.cinfo.image_height;
        while (denominator <= 8 && (Scaled(w, denominator) * Scaled(h, denominator) > fitPixels ||
                                    std::max(Scaled(w, denominator), Scaled(h, denominator)) > fitSide))
            denominator *= 2;
        ok = denominator <= 8;
    }
    if (ok && header == Header::TooFewBytes) {
        // The bytes end before a sliver of it could be drawn: the grey libjpeg would give, without
        // the work, and in a bit a pixel since a header of a few bytes may claim the largest size.
        image = QImage(int(Scaled(d.cinfo.image_width, denominator)), int(Scaled(d.cinfo.image_height, denominator)),
                       QImage::Format_Mono);
        ok = !image.isNull();
        if (ok) {
            image.setColorTable({qRgb(128, 128, 128), qRgb(128, 128, 128)});
            image.fill(0);
        }
    } else if (ok) {
        done.started = true;
        ok = StartDecoding(d, denominator);
        if (ok) {
            image = QImage(int(d.cinfo.output_width), int(d.cinfo.output_height), QImage::Format_RGB32);
            ok = !image.isNull() && ReadPixels(d, image.bits(), size_t(image.bytesPerLine()), done.rows);
        }
    }
    if (d.created) jpeg_destroy_decompress(&d.cinfo);
    if (!ok) throw stream::read_error("The JPEG picture is damaged or too large");
    image.setDotsPerMeterX(PicturesDotsPerMeter);
    image.setDotsPerMeterY(PicturesDotsPerMeter);
    return image;
}
}  // namespace

QImage DecodeJpeg(const uint8_t* data, size_t size, Damage damage, DecodeWork* work)
{
    return Decode(data, size, damage, work, MaxPixels, 0, 0);
}

QImage DecodeJpegWithin(const uint8_t* data, size_t size, int64_t maxPixels, int maxSide, Damage damage)
{
    return Decode(data, size, damage, nullptr, 64 * MaxPixels, std::min(maxPixels, MaxPixels), maxSide);
}

int ExifOrientation(const uint8_t* data, size_t size)
{
    if (!IsJpeg(data, size)) return 1;
    auto be16 = [data](size_t at) { return int(data[at]) << 8 | data[at + 1]; };
    // The segments before the first scan; the Exif block is one of them (APP1).
    size_t at = 2;
    while (at + 4 <= size && data[at] == 0xFF) {
        const int marker = data[at + 1];
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) break;
        const size_t length = size_t(be16(at + 2));
        if (length < 2 || at + 2 + length > size) break;
        const uint8_t* seg = data + at + 4;
        const size_t n = length - 2;
        if (marker == 0xE1 && n >= 6 + 8 && std::memcmp(seg, "Exif\0\0", 6) == 0) {
            const uint8_t* t = seg + 6;
            const size_t tn = n - 6;
            const bool motorola = t[0] == 'M' && t[1] == 'M';
            if (!motorola && !(t[0] == 'I' && t[1] == 'I')) return 1;
            auto u16 = [t, motorola](size_t i) { return motorola ? t[i] << 8 | t[i + 1] : t[i + 1] << 8 | t[i]; };
            auto u32 = [&u16, motorola](size_t i) {
                return motorola ? uint32_t(u16(i)) << 16 | uint32_t(u16(i + 2)) : uint32_t(u16(i + 2)) << 16 | uint32_t(u16(i));
            };
            const size_t ifd = u32(4);
            if (u16(2) != 42 || ifd + 2 > tn) return 1;
            const size_t entries = size_t(u16(ifd));
            for (size_t i = 0; i < entries && ifd + 2 + 12 * (i + 1) <= tn; ++i) {
                const size_t e = ifd + 2 + 12 * i;
                if (u16(e) == 0x0112) {
                    const int v = u16(e + 2) == 3 ? u16(e + 8) : 1;
                    return v >= 1 && v <= 8 ? v : 1;
                }
            }
            return 1;
        }
        at += 2 + length;
    }
    return 1;
}

QImage Upright(const QImage& picture, int orientation)
{
    const QTransform right = QTransform().rotate(90), left = QTransform().rotate(270);
    switch (orientation) {
    case 2: return picture.mirrored(true, false);
    case 3: return picture.mirrored(true, true);
    case 4: return picture.mirrored(false, true);
    case 5: return picture.transformed(right).mirrored(true, false);
    case 6: return picture.transformed(right);
    case 7: return picture.transformed(right).mirrored(false, true);
    case 8: return picture.transformed(left);
    default: return picture;
    }
}

void SaveJpegFile(const std::string& path, const QImage& picture, int quality)
{
    const std::vector<uint8_t> bytes = EncodeJpeg(picture, quality);
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
}

QImage LoadJpegFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    try {
        bytes = stream::ReadWholeFile(path, MaxJpegFileBytes);
    } catch (const stream::io_error& e) {
        throw stream::read_error(e.what());
    }
    return Upright(DecodeJpeg(bytes.data(), bytes.size()), ExifOrientation(bytes.data(), bytes.size()));
}

}  // namespace jpeg
