// Pictures larger than a document holds, read a row at a time into their shrunk size: PNG
// through libpng, BMP and GIF from their bytes. Each pixel of the shrunk picture is the mean of
// the pixels that fall in it.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/richtext/shrink.h"
#include "platform/stream/stream.h"

namespace richtext {

namespace {
[[noreturn]] void PictureDamaged() { throw stream::read_error("The picture is damaged or too large"); }

// Gathers the rows of the whole picture, from the top, into the rows of the shrunk one.
class RowShrinker {
public:
    // Column x goes to x * shrunk / whole, rounded down: 10 columns into 4 give
    // 0,0,0,1,1,2,2,2,3,3, so perColumn_ holds 3,2,3,2. The shrunk width is not above the whole
    // one, so no shrunk column stays empty and Flush does not divide by zero.
    RowShrinker(QSize whole, QSize shrunk, PictureKind kind)
        : whole_(whole),
          out_(shrunk, kind == PictureKind::Grey ? QImage::Format_Grayscale8
                      : kind == PictureKind::Opaque ? QImage::Format_RGB32
                                                    : QImage::Format_ARGB32_Premultiplied),
          column_(size_t(whole.width())),
          perColumn_(size_t(shrunk.width()), 0),
          sums_(size_t(shrunk.width()) * 4, 0)
    {
        if (out_.isNull())
            PictureDamaged();
        for (int x = 0; x < whole.width(); ++x) {
            column_[size_t(x)] = int(int64_t(x) * shrunk.width() / whole.width());
            ++perColumn_[size_t(column_[size_t(x)])];
        }
    }

    // The next row of the whole picture, as ARGB32 pixels.
    void Add(const QRgb* row)
    {
        // This comes first because the row may open a new shrunk row, and the finished sums must
        // be written out before these pixels are added.
        NextRow();
        for (int x = 0; x < whole_.width(); ++x) {
            // The means are taken of premultiplied colours, so that the hidden colour of a clear
            // pixel adds nothing: opaque red beside a fully clear pixel gives red 128 with alpha
            // 128, which is red, half clear.
            const QRgb p = qAlpha(row[x]) == 255 ? row[x] : qPremultiply(row[x]);
            uint64_t* s = &sums_[size_t(column_[size_t(x)]) * 4];
            s[0] += uint64_t(qRed(p));
            s[1] += uint64_t(qGreen(p));
            s[2] += uint64_t(qBlue(p));
            s[3] += uint64_t(qAlpha(p));
        }
        ++y_;
    }
    // The next row of a grey picture, a byte a pixel.
    void AddGrey(const uint8_t* row)
    {
        NextRow();
        // Uses the first of the four sums of a pixel, the one Flush reads for a grey picture. Grey
        // rows may also come through Add, whose red lands in the same place.
        for (int x = 0; x < whole_.width(); ++x)
            sums_[size_t(column_[size_t(x)]) * 4] += row[x];
        ++y_;
    }

    QImage Result()
    {
        // A reader that gave fewer or more rows than the height is refused. The last shrunk row is
        // still in the sums, as no later row pushed it out.
        if (y_ != whole_.height())
            PictureDamaged();
        Flush();
        out_.setDotsPerMeterX(3780);
        out_.setDotsPerMeterY(3780);
        return std::move(out_);
    }

private:
    void NextRow()
    {
        // Rows are rounded as the columns are: 5 rows into 2 go to 0,0,0,1,1. When the target
        // changes, Flush must run while at_ still names the finished row.
        const int to = int(int64_t(y_) * out_.height() / whole_.height());
        if (to != at_)
            Flush();
        at_ = to;
        ++rows_;
    }
    void Flush()
    {
        if (rows_ == 0)
            return;
        const bool grey = out_.format() == QImage::Format_Grayscale8;
        uchar* line = out_.scanLine(at_);
        for (int x = 0; x < out_.width(); ++x) {
            uint64_t* s = &sums_[size_t(x) * 4];
            // A shrunk pixel covers its columns times its rows, and adding half rounds the mean: 3
            // columns by 2 rows with a sum of 1000 give (1000 + 3) / 6 = 167.
            const uint64_t n = uint64_t(perColumn_[size_t(x)]) * uint64_t(rows_), half = n / 2;
            if (grey)
                line[x] = uchar((s[0] + half) / n);
            else
                reinterpret_cast<QRgb*>(line)[x] =
                    qRgba(int((s[0] + half) / n), int((s[1] + half) / n), int((s[2] + half) / n), int((s[3] + half) / n));
            s[0] = s[1] = s[2] = s[3] = 0;
        }
        rows_ = 0;
    }

    QSize whole_;
    QImage out_;
    std::vector<int> column_;     // the shrunk column of each column of the whole picture
    std::vector<int> perColumn_;  // how many columns of the whole fall in each shrunk one
    std::vector<uint64_t> sums_;  // the shrunk row being gathered, four channels a pixel
    // The rows of the whole picture taken so far, the shrunk row being gathered, and how many
    // whole rows its sums hold.
    int y_ = 0, at_ = 0, rows_ = 0;
};

// Low byte first, whatever the byte order of the machine. The end of the data is not known here,
// so callers check the length beforehand.
uint32_t Le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

bool AllGrey(const std::vector<QRgb>& colours)
{
    return std::all_of(colours.begin(), colours.end(),
                       [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qAlpha(c) == 255; });
}

// ---------------------------------------------------------------- PNG
struct PngSource {
    const uint8_t* data;
    size_t size, at;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t n)
{
    auto* s = static_cast<PngSource*>(png_get_io_ptr(png));
    // png_error does not return: it calls PngFailed, which jumps to the setjmp in force, so the
    // copy runs only for bytes that are there.
    if (n > s->size - s->at)
        png_error(png, "cut short");
    std::memcpy(out, s->data + s->at, n);
    s->at += n;
}

// The value 1 makes setjmp return nonzero, which PngHeader and PngRows turn into false. A C++
// exception thrown here would have to pass through the C frames of libpng.
void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarned(png_structp, png_const_charp) {}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng returns to the setjmp of the function that calls it; only plain data lives across.
bool PngHeader(PngReader& r, PngSource& src, png_uint_32& w, png_uint_32& h, int& colourType, int& interlace)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_set_read_fn(r.png, &src, ReadPngBytes);
    // The usual libpng limit of 1,000,000 a side is below the 1,048,576 that ShrunkWhileRead
    // admits. ShrunkPng compares the size with the expected one before it allocates its row.
    png_set_user_limits(r.png, 0x7fffffff, 0x7fffffff);
    png_read_info(r.png, r.info);
    int depth = 0;
    png_get_IHDR(r.png, r.info, &w, &h, &depth, &colourType, &interlace, nullptr, nullptr);
    return true;
}

// The rows as eight-bit grey (grey is true), or else as eight-bit BGRA, the byte order of ARGB32
// in memory, whatever kind the file holds.
bool PngRows(PngReader& r, RowShrinker& into, QRgb* row, png_uint_32 h, bool grey)
{
    // Set anew, because the setjmp in PngHeader belongs to a call that has returned, and jumping
    // there would be undefined.
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    // Palettes become RGB, grey of fewer than eight bits becomes bytes, and a tRNS chunk becomes
    // alpha. The next call brings 16-bit samples down to eight.
    png_set_expand(r.png);
    png_set_scale_16(r.png);
    if (!grey) {
        png_set_gray_to_rgb(r.png);
        // Adds a byte only to pixels without alpha, so that each pixel takes four bytes and a row
        // fills exactly w QRgb values.
        png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
        png_set_bgr(r.png);
    }
    // Must follow the settings above and precede the first row, since it puts them into effect.
    png_read_update_info(r.png, r.info);
    for (png_uint_32 y = 0; y < h; ++y) {
        png_read_row(r.png, reinterpret_cast<png_bytep>(row), nullptr);
        if (grey)
            into.AddGrey(reinterpret_cast<const uint8_t*>(row));
        else
            into.Add(row);
    }
    return true;
}

QImage ShrunkPng(const uint8_t* data, size_t n, QSize whole, QSize shrunk)
{
    PngReader r;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
    r.info = r.png ? png_create_info_struct(r.png) : nullptr;
    if (!r.info)
        PictureDamaged();
    PngSource src{data, n, 0};
    png_uint_32 w = 0, h = 0;
    int colourType = 0, interlace = 0;
    if (!PngHeader(r, src, w, h, colourType, interlace) || QSize(int(w), int(h)) != whole)
        PictureDamaged();
    if (interlace != PNG_INTERLACE_NONE)
        return {};  // its rows come in seven passes
    const bool clear = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(r.png, r.info, PNG_INFO_tRNS);
    std::vector<QRgb> palette;
    // The palette is copied only to choose the kind, as libpng expands the rows itself. The rows
    // of an all-grey palette therefore arrive as BGRA through Add, and PngRows is asked for grey
    // bytes only when the colour type itself is grey.
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp colours = nullptr;
        int count = 0;
        if (png_get_PLTE(r.png, r.info, &colours, &count))
            for (int i = 0; i < count; ++i)
                palette.push_back(qRgb(colours[i].red, colours[i].green, colours[i].blue));
    }
    const PictureKind kind = clear ? PictureKind::Clear
                             : colourType == PNG_COLOR_TYPE_GRAY || (!palette.empty() && AllGrey(palette))
                                 ? PictureKind::Grey
                                 : PictureKind::Opaque;
    RowShrinker into(whole, shrunk, kind);
    std::vector<QRgb> row(static_cast<size_t>(w));
    if (!PngRows(r, into, row.data(), h, colourType == PNG_COLOR_TYPE_GRAY && !clear))
        PictureDamaged();
    return into.Result();
}

// ---------------------------------------------------------------- BMP
QImage ShrunkBmp(const uint8_t* d, size_t n, QSize whole, QSize shrunk)
{
    if (n < 14 + 40)
        PictureDamaged();
    const uint32_t offset = Le32(d + 10), header = Le32(d + 14);
    if (header < 40 || 14 + uint64_t(header) > n)
        PictureDamaged();
    const int w = int32_t(Le32(d + 18)), rawH = int32_t(Le32(d + 22));
    const int depth = int(Le16(d + 28)), compression = int(Le32(d + 30));
    const bool topDown = rawH < 0;
    const int h = topDown ? -rawH : rawH;
    if (QSize(w, h) != whole)
        PictureDamaged();
    // The channels of 16 and 32 bits a pixel: their masks, or the usual ones.
    uint32_t masks[4] = {0, 0, 0, 0};
    if (depth == 16)
        masks[0] = 0x7c00, masks[1] = 0x03e0, masks[2] = 0x001f;
    else if (depth == 32)
        masks[0] = 0xff0000, masks[1] = 0xff00, masks[2] = 0xff;
    if (compression == 3 && (depth == 16 || depth == 32)) {
        const size_t at = 14 + 40;  // after the header of 40 bytes, or inside a longer one
        if (at + 16 > n)
            PictureDamaged();
        for (int i = 0; i < 3; ++i)
            masks[i] = Le32(d + at + 4 * i);
        masks[3] = header >= 56 ? Le32(d + at + 12) : 0;
    } else if (compression != 0) {
        return {};  // run-length coded
    }
    std::vector<QRgb> palette;
    if (depth <= 8) {
        if (depth != 1 && depth != 4 && depth != 8)
            PictureDamaged();
        const uint32_t used = Le32(d + 46), count = used == 0 || used > (1u << depth) ? 1u << depth : used;
        const size_t at = 14 + size_t(header);
        if (at + 4 * size_t(count) > n)
            PictureDamaged();
        for (uint32_t i = 0; i < count; ++i)
            palette.push_back(qRgb(d[at + 4 * i + 2], d[at + 4 * i + 1], d[at + 4 * i]));
        // Filled up with black so that any index a row can hold finds an entry. Black counts as
        // grey, so the answer of AllGrey stays the same.
        palette.resize(size_t(1) << depth, qRgb(0, 0, 0));
    } else if (depth != 16 && depth != 24 && depth != 32) {
        PictureDamaged();
    }
    // Rows are padded to a multiple of four bytes: 10 pixels of 24 bits give (240 + 31) / 32 * 4 =
    // 32 bytes, of which 30 hold pixels.
    const uint64_t stride = (uint64_t(w) * uint64_t(depth) + 31) / 32 * 4;
    if (offset > n || stride * uint64_t(h) > n - offset)
        PictureDamaged();
    // Brings the bits under a mask to 0..255: with mask 0x03e0 the value 0x0200 is 16 of at most
    // 31, giving 16 * 255 / 31 = 131. A zero mask must leave early, or the search for its lowest
    // bit would not end.
    auto channel = [](uint32_t v, uint32_t mask) {
        if (mask == 0)
            return 0;
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        const uint32_t top = mask >> shift;
        return int(uint64_t((v & mask) >> shift) * 255 / top);
    };
    const PictureKind kind = masks[3] ? PictureKind::Clear
                             : depth <= 8 && AllGrey(palette) ? PictureKind::Grey
                                                              : PictureKind::Opaque;
    RowShrinker into(whole, shrunk, kind);
    std::vector<QRgb> row(static_cast<size_t>(w));
    std::vector<uint8_t> greys(palette.size());
    for (size_t i = 0; i < palette.size(); ++i)
        greys[i] = uint8_t(qRed(palette[i]));
    for (int y = 0; y < h; ++y) {
        const uint8_t* line = d + offset + stride * uint64_t(topDown ? y : h - 1 - y);
        if (depth == 8 && kind == PictureKind::Grey) {
            auto* grey = reinterpret_cast<uint8_t*>(row.data());
            for (int x = 0; x < w; ++x)
                grey[x] = greys[line[x]];
            into.AddGrey(grey);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            switch (depth) {
            case 1: row[size_t(x)] = palette[(line[x / 8] >> (7 - x % 8)) & 1]; break;
            case 4: row[size_t(x)] = palette[(line[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
            case 8: row[size_t(x)] = palette[line[x]]; break;
            case 24: row[size_t(x)] = qRgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]); break;
            default: {
                const uint32_t v = depth == 16 ? Le16(line + 2 * x) : Le32(line + 4 * x);
                row[size_t(x)] = qRgba(channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2]),
                                       masks[3] ? channel(v, masks[3]) : 255);
            }
            }
        }
        into.Add(row.data());
    }
    return into.Result();
}

// ---------------------------------------------------------------- GIF
// The bytes of an image's data sub-blocks, one after another.
class GifBlocks {
public:
    GifBlocks(const uint8_t* d, size_t n, size_t at) : d_(d), n_(n), at_(at) {}
    // The next byte, or -1 at the end of the data.
    int Next()
    {
        // A length byte opens each block and a zero length ends the data. The zero is not stepped
        // over, so further calls keep returning -1.
        if (left_ == 0) {
            if (at_ >= n_ || d_[at_] == 0)
                return -1;
            left_ = d_[at_++];
        }
        if (at_ >= n_)
            return -1;
        --left_;
        return d_[at_++];
    }

private:
    const uint8_t* d_;
    size_t n_, at_;
    int left_ = 0;
};

QImage ShrunkGif(const uint8_t* d, size_t n, QSize whole, QSize shrunk)
{
    if (n < 13)
        PictureDamaged();
    const int sw = int(Le16(d + 6)), sh = int(Le16(d + 8));
    if (QSize(sw, sh) != whole)
        PictureDamaged();
    std::vector<QRgb> global;
    size_t at = 13;
    // Reads the colours at the current position and moves past them. The low three bits of the
    // flags give the count, from 2 << 0 = 2 to 2 << 7 = 256.
    auto table = [&](int flags, std::vector<QRgb>& into) {
        const size_t count = size_t(2) << (flags & 7);
        if (at + 3 * count > n)
            PictureDamaged();
        for (size_t i = 0; i < count; ++i)
            into.push_back(qRgb(d[at + 3 * i], d[at + 3 * i + 1], d[at + 3 * i + 2]));
        at += 3 * count;
    };
    if (d[10] & 0x80)
        table(d[10], global);
    int transparent = -1;
    // The blocks before the first image: extensions, of which the graphic control gives its clear colour.
    while (at < n && d[at] != 0x2c) {
        if (d[at] != 0x21 || at + 2 > n)
            PictureDamaged();
        const int label = d[at + 1];
        at += 2;
        // Here at stands on the length byte of the block: the flags follow it, then two bytes of
        // delay, then the index of the clear colour, valid only when the lowest flag bit is set.
        if (label == 0xf9 && at + 5 <= n && d[at] >= 4 && (d[at + 1] & 1))
            transparent = d[at + 4];
        while (at < n && d[at] != 0)
            at += size_t(d[at]) + 1;
        ++at;
    }
    if (at + 10 > n)
        PictureDamaged();
    const int left = int(Le16(d + at + 1)), top = int(Le16(d + at + 3)), fw = int(Le16(d + at + 5)),
              fh = int(Le16(d + at + 7)), flags = d[at + 9];
    at += 10;
    if (flags & 0x40)
        return {};  // interlaced: its rows come out of order
    std::vector<QRgb> local;
    if (flags & 0x80)
        table(flags, local);
    std::vector<QRgb> colours = local.empty() ? global : local;
    // A pixel index is a byte, so with 256 entries each lookup in put stays inside the table,
    // however short the one in the file was.
    colours.resize(256, qRgb(0, 0, 0));
    if (transparent >= 0)
        colours[size_t(transparent)] = 0;
    if (at >= n)
        PictureDamaged();
    const int minCode = d[at++];
    if (minCode < 2 || minCode > 8)
        PictureDamaged();
    // A frame smaller than the screen leaves pixels that no code sets. They stay clear, so such a
    // picture needs alpha even without a clear colour.
    const bool covers = left == 0 && top == 0 && fw == sw && fh == sh;
    std::vector<QRgb> used = local.empty() ? global : local;
    const PictureKind kind = transparent >= 0 || !covers ? PictureKind::Clear
                             : AllGrey(used)              ? PictureKind::Grey
                                                          : PictureKind::Opaque;
    RowShrinker into(whole, shrunk, kind);
    std::vector<QRgb> row(size_t(sw), 0);
    // Rows of the screen above and below the frame are clear; the frame's rows come from its codes.
    int y = 0;
    auto emptyRowsTo = [&](int end) {
        std::fill(row.begin(), row.end(), 0);
        for (; y < end; ++y)
            into.Add(row.data());
    };
    emptyRowsTo(std::min(top, sh));
    // LZW: the codes' strings as a prefix code and a last byte.
    const int clear = 1 << minCode, end = clear + 1;
    std::vector<uint16_t> prefix(4096);
    std::vector<uint8_t> suffix(4096), first(4096), stack;
    for (int i = 0; i < clear; ++i)
        suffix[size_t(i)] = first[size_t(i)] = uint8_t(i);
    GifBlocks in(d, n, at);
    int width = minCode + 1, next = end + 1, previous = -1;
    uint32_t bits = 0;
    int have = 0;
    int64_t pixel = 0;
    // Held in 64 bits, since 65535 * 65535 does not fit in an int. For a frame with no pixels this
    // is 0, so the decoding loop is skipped and put does not divide by a zero width.
    const int64_t frame = int64_t(fw) * fh;
    std::fill(row.begin(), row.end(), 0);
    auto put = [&](uint8_t index) {
        if (pixel >= frame)
            return;
        const int x = int(pixel % fw) + left;
        if (x < sw)
            row[size_t(x)] = colours[index];
        ++pixel;
        if (pixel % fw == 0) {
            // Frame rows below the screen are still decoded but not added, and pixels right of it
            // are dropped above, so RowShrinker gets no more rows than it expects.
            if (y < sh) {
                into.Add(row.data());
                ++y;
            }
            std::fill(row.begin(), row.end(), 0);
        }
    };
    while (pixel < frame) {
        // Codes are packed from the lowest bit up and may span bytes and blocks. At most 11 bits
        // are left over when 8 more come in, so 32 bits are plenty.
        while (have < width) {
            const int b = in.Next();
            if (b < 0)
                PictureDamaged();
            bits |= uint32_t(b) << have;
            have += 8;
        }
        const int code = int(bits & ((1u << width) - 1));
        bits >>= width;
        have -= width;
        if (code == clear) {
            width = minCode + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        // Right after a clear code there is no previous string, so the first code must be a plain
        // index. Later a code may be at most next, the entry about to be made.
        if (code > next || (previous < 0 && code >= clear) || (code == next && previous < 0))
            PictureDamaged();
        int c = code == next ? previous : code;
        stack.clear();
        // The code names the entry not yet made: the previous string followed by its own first
        // byte. After the string "ab" it stands for "aba". The stack is filled backwards, so that
        // last byte goes in first.
        if (code == next)
            stack.push_back(first[size_t(previous)]);
        while (c >= clear) {
            stack.push_back(suffix[size_t(c)]);
            c = prefix[size_t(c)];
        }
        stack.push_back(uint8_t(c));
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            put(*it);
        // The new entry is the previous string plus the first byte of this one, which lies on top
        // of the stack. At 4096 entries the table stops growing until a clear code comes.
        if (previous >= 0 && next < 4096) {
            prefix[size_t(next)] = uint16_t(previous);
            suffix[size_t(next)] = stack.back();
            first[size_t(next)] = first[size_t(previous)];
            ++next;
            // Codes widen once next needs another bit: with minCode 2 they start at 3 bits with
            // next at 6, and go to 4 bits when next reaches 8. They stay at 12 from then on.
            if (next == (1 << width) && width < 12)
                ++width;
        }
        previous = code;
    }
    if (pixel < frame)
        PictureDamaged();
    // Result refuses a short picture, so the rows below the frame must be added too.
    emptyRowsTo(sh);
    return into.Result();
}
}  // namespace

QImage ShrunkWhileRead(PictureFormat f, const uint8_t* data, size_t n, QSize whole, QSize shrunk)
{
    // A row of the whole picture is held: no side beyond a million pixels.
    constexpr int MaxWholeSide = 1 << 20;
    // With the shrunk size neither empty nor larger than the whole, each shrunk pixel gets at
    // least one source pixel, which the divisions in RowShrinker rely on.
    if (whole.width() <= 0 || whole.height() <= 0 || whole.width() > MaxWholeSide || whole.height() > MaxWholeSide ||
        shrunk.width() > whole.width() || shrunk.height() > whole.height() || shrunk.isEmpty())
        PictureDamaged();
    switch (f) {
    case PictureFormat::Png: return ShrunkPng(data, n, whole, shrunk);
    case PictureFormat::Bmp: return ShrunkBmp(data, n, whole, shrunk);
    case PictureFormat::Gif: return ShrunkGif(data, n, whole, shrunk);
    default: PictureDamaged();
    }
}

}  // namespace richtext
