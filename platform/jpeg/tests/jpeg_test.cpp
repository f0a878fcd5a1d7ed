#include "platform/jpeg/jpeg.h"

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/stream/stream.h"

namespace {

QImage Sample(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? 0xFFFF0000u : 0xFF0000FFu);
    return img;
}

// A picture whose coded bytes spread evenly over its rows, so that a cut at a share of the bytes
// falls at about that share of the rows.
QImage Speckled(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t v = uint32_t(x * 2654435761u ^ y * 40503u) >> 8;
            img.setPixel(x, y, 0xFF000000u | (v & 0xFFFFFFu));
        }
    return img;
}

// A grey JPEG built byte by byte: one component, a flat quantisation table and Huffman tables of
// a single one-bit code each (difference 0, end of block). A baseline block then costs two bits,
// a progressive picture of its DC scan alone one bit, so `coded` zero bytes describe 4 * coded
// (baseline) or 8 * coded (progressive) blocks of mid grey.
std::vector<uint8_t> FlatGrey(int width, int height, size_t coded, bool progressive = false)
{
    std::vector<uint8_t> b = {0xFF, 0xD8};
    auto segment = [&b](uint8_t marker, std::vector<uint8_t> body) {
        const size_t n = body.size() + 2;
        b.insert(b.end(), {0xFF, marker, uint8_t(n >> 8), uint8_t(n)});
        b.insert(b.end(), body.begin(), body.end());
    };
    std::vector<uint8_t> dqt(65, 1);
    dqt[0] = 0;
    segment(0xDB, dqt);
    segment(progressive ? 0xC2 : 0xC0, {8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8),
                                       uint8_t(width), 1, 1, 0x11, 0});
    std::vector<uint8_t> oneCode(18, 0);
    oneCode[1] = 1;  // one code of length 1, for symbol 0
    segment(0xC4, oneCode);
    oneCode[0] = 0x10;  // the same as AC table 0
    segment(0xC4, oneCode);
    segment(0xDA, {1, 1, 0x00, 0, uint8_t(progressive ? 0 : 63), 0});
    b.insert(b.end(), coded, 0x00);
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

TEST(Jpeg, RoundTripKeepsSizeAndColours)
{
    const QImage img = Sample(64, 40);
    const auto bytes = jpeg::EncodeJpeg(img);
    ASSERT_TRUE(jpeg::IsJpeg(bytes.data(), bytes.size()));
    const QImage back = jpeg::DecodeJpeg(bytes.data(), bytes.size());
    ASSERT_EQ(back.size(), img.size());
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    EXPECT_LT(Distance(back.pixel(5, 20), 0xFFFF0000u), 30);
    EXPECT_LT(Distance(back.pixel(58, 20), 0xFF0000FFu), 30);
    EXPECT_EQ(qAlpha(back.pixel(5, 5)), 255);

    // Lower quality gives fewer bytes; grey pictures stay one channel.
    EXPECT_LT(jpeg::EncodeJpeg(img, 10).size(), jpeg::EncodeJpeg(img, 100).size());
    const QImage grey = img.convertToFormat(QImage::Format_Grayscale8);
    const auto g = jpeg::EncodeJpeg(grey);
    const QImage gback = jpeg::DecodeJpeg(g.data(), g.size());
    EXPECT_EQ(qRed(gback.pixel(3, 3)), qBlue(gback.pixel(3, 3)));
    EXPECT_THROW(jpeg::EncodeJpeg(QImage()), std::invalid_argument);
}

TEST(Jpeg, PicturesCarryTheirResolution)
{
    // The JFIF header: FF D8, FF E0, length, "JFIF\0", version, unit (1 = per inch), x, y.
    // Every picture is shown at 96 dots per inch, whatever its own value says.
    const struct {
        int dotsPerMeter;  // 0: as Qt makes a picture
        int dpi;
    } cases[] = {{0, 96}, {3780, 96}, {11811, 96}};
    for (const auto& c : cases) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        if (c.dotsPerMeter != 0) {
            picture.setDotsPerMeterX(c.dotsPerMeter);
            picture.setDotsPerMeterY(c.dotsPerMeter);
        }
        const std::vector<uint8_t> b = jpeg::EncodeJpeg(picture);
        ASSERT_GT(b.size(), 20u);
        EXPECT_EQ(b[2], 0xFF);
        EXPECT_EQ(b[3], 0xE0);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[6]), 5), std::string("JFIF\0", 5));
        EXPECT_EQ(b[13], 1) << c.dotsPerMeter;
        EXPECT_EQ(b[14] * 256 + b[15], c.dpi) << c.dotsPerMeter;
        EXPECT_EQ(b[16] * 256 + b[17], c.dpi) << c.dotsPerMeter;
    }
}

TEST(Jpeg, DamagedDataIsRefused)
{
    const auto bytes = jpeg::EncodeJpeg(Sample(64, 64));
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"not a jpeg", {'B', 'M', 0, 0, 0}},
        {"header only", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20)},
        {"truncated", std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(bytes.size() / 2))},
    };
    // A frame header that claims 65000 by 65000 pixels.
    std::vector<uint8_t> huge = bytes;
    for (size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0xFD;
            huge[i + 6] = 0xE8;
            huge[i + 7] = 0xFD;
            huge[i + 8] = 0xE8;
            break;
        }
    cases.push_back({"too large", huge});
    for (const auto& c : cases)
        EXPECT_THROW(jpeg::DecodeJpeg(c.data.data(), c.data.size()), stream::read_error) << c.what;
}

// The header is enough to refuse a picture beyond the cap or one whose bytes cannot describe its
// size, so the refusal costs nothing of the claimed size; the bound never refuses a whole picture.
TEST(Jpeg, ClaimedSizeIsCheckedAgainstTheBytesBeforeDecoding)
{
    // 512 x 512 is 4096 blocks: 1024 bytes baseline, 512 bytes for a progressive DC scan.
    const std::vector<uint8_t> huge = FlatGrey(8191, 8191, 216 - FlatGrey(8191, 8191, 0).size());
    ASSERT_EQ(huge.size(), 216u);
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        bool decodes;
    };
    const std::vector<Case> cases = {
        {"baseline, two bits a block", FlatGrey(512, 512, 1024), true},
        {"progressive, one bit a block", FlatGrey(512, 512, 512, true), true},
        {"progressive, a byte short", FlatGrey(512, 512, 511, true), false},
        {"baseline, 8191 x 8191 in 216 bytes", huge, false},
        {"beyond the cap", FlatGrey(65000, 65000, 1 << 20), false},
    };
    for (const Case& c : cases) {
        jpeg::DecodeWork work;
        if (c.decodes) {
            const QImage img = jpeg::DecodeJpeg(c.data.data(), c.data.size(), jpeg::Damage::Refuse, &work);
            EXPECT_EQ(img.size(), QSize(512, 512)) << c.what;
            EXPECT_EQ(img.pixel(300, 300), qRgb(128, 128, 128)) << c.what;
            EXPECT_EQ(work.rows, 512) << c.what;
        } else {
            EXPECT_THROW(jpeg::DecodeJpeg(c.data.data(), c.data.size(), jpeg::Damage::Refuse, &work),
                         stream::read_error)
                << c.what;
            EXPECT_FALSE(work.started) << c.what;
            EXPECT_EQ(work.rows, 0) << c.what;
        }
    }

    // Shown where damage is shown: plain grey at the claimed size, still without decoding.
    const std::vector<uint8_t> shortOne = FlatGrey(512, 512, 511, true);
    jpeg::DecodeWork work;
    const QImage grey = jpeg::DecodeJpeg(shortOne.data(), shortOne.size(), jpeg::Damage::Show, &work);
    EXPECT_FALSE(work.started);
    EXPECT_EQ(grey.size(), QSize(512, 512));
    EXPECT_EQ(grey.pixel(511, 511), qRgb(128, 128, 128));
    const std::vector<uint8_t> beyond = FlatGrey(65000, 65000, 1 << 20);
    EXPECT_THROW(jpeg::DecodeJpeg(beyond.data(), beyond.size(), jpeg::Damage::Show), stream::read_error);
}

// Refused damage ends the work at the first warning; shown damage is what libjpeg recovers.
TEST(Jpeg, DamageStopsAtTheFirstWarningOrIsShownGrey)
{
    const QImage img = Speckled(64, 512);
    const auto whole = jpeg::EncodeJpeg(img);
    const std::vector<uint8_t> quarter(whole.begin(), whole.begin() + long(whole.size() / 4));
    std::vector<uint8_t> stray = whole;  // bytes between the coded data and the end marker
    stray.insert(stray.end() - 2, {0x12, 0x34, 0x56});

    jpeg::DecodeWork work;
    EXPECT_THROW(jpeg::DecodeJpeg(quarter.data(), quarter.size(), jpeg::Damage::Refuse, &work), stream::read_error);
    EXPECT_TRUE(work.started);
    EXPECT_LT(work.rows, 256);
    EXPECT_THROW(jpeg::DecodeJpeg(stray.data(), stray.size()), stream::read_error);

    const QImage cut = jpeg::DecodeJpeg(quarter.data(), quarter.size(), jpeg::Damage::Show, &work);
    EXPECT_EQ(work.rows, 512);
    const QImage decoded = jpeg::DecodeJpeg(whole.data(), whole.size());
    ASSERT_EQ(cut.size(), img.size());
    EXPECT_EQ(cut.pixel(10, 20), decoded.pixel(10, 20));
    EXPECT_EQ(cut.pixel(10, 500), qRgb(128, 128, 128));
    EXPECT_EQ(jpeg::DecodeJpeg(stray.data(), stray.size(), jpeg::Damage::Show), decoded);
}

TEST(Jpeg, FilesAreWrittenWholeAndReadBack)
{
    const auto dir = std::filesystem::temp_directory_path() / ("jpeg_test_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "x.JPG").string();
    jpeg::SaveJpegFile(path, Sample(30, 20));
    std::ifstream in(path, std::ios::binary);
    unsigned char head[3] = {};
    in.read(reinterpret_cast<char*>(head), 3);
    EXPECT_TRUE(jpeg::IsJpeg(head, 3));
    EXPECT_EQ(jpeg::LoadJpegFile(path).size(), QSize(30, 20));
    EXPECT_THROW(jpeg::LoadJpegFile((dir / "missing.jpg").string()), stream::read_error);
    std::filesystem::remove_all(dir);
}

}  // namespace

// A picture decoded within limits comes at the least reduction libjpeg offers that brings it
// within them; one that an eighth does not bring within them is refused.
TEST(Jpeg, DecodingWithinLimitsShrinksByTheLeastThatDoes)
{
    const auto small = jpeg::EncodeJpeg(Sample(800, 600));
    struct Case {
        int64_t pixels;
        int side;
        QSize expected;  // empty: refused
    };
    const Case cases[] = {
        {480000, 800, {800, 600}},  // within them: whole
        {479999, 800, {400, 300}},  // one pixel too many
        {1000000, 799, {400, 300}}, // one side too long
        {7500, 100, {100, 75}},     // an eighth
        {7499, 100, {}},            // not even an eighth
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.pixels) + " pixels, side " + std::to_string(k.side));
        if (k.expected.isEmpty()) {
            EXPECT_THROW(jpeg::DecodeJpegWithin(small.data(), small.size(), k.pixels, k.side), stream::read_error);
            continue;
        }
        const QImage img = jpeg::DecodeJpegWithin(small.data(), small.size(), k.pixels, k.side);
        EXPECT_EQ(img.size(), k.expected);
        EXPECT_LT(Distance(img.pixel(img.width() / 4, img.height() / 2), 0xFFFF0000u), 40);
    }
    // A photo of 12000 x 9000, more than DecodeJpeg takes, decoded at half its size.
    const auto photo = FlatGrey(12000, 9000, 1500 * 1125 / 4 + 1);
    EXPECT_THROW(jpeg::DecodeJpeg(photo.data(), photo.size()), stream::read_error);
    const QImage half = jpeg::DecodeJpegWithin(photo.data(), photo.size(), 40'000'000, 10000);
    EXPECT_EQ(half.size(), QSize(6000, 4500));
    EXPECT_NEAR(qRed(half.pixel(3000, 2000)), 128, 2);
}

// The orientation a phone wrote is read in either byte order, after other segments and other
// entries; an Exif block cut short, pointing past its end or giving the orientation in the wrong
// type reads as upright, without a read beyond the bytes.
TEST(Jpeg, ExifOrientationIsReadOrTakenAsUpright)
{
    const std::vector<uint8_t> plain = jpeg::EncodeJpeg(Sample(16, 16));
    auto exif = [&](std::vector<uint8_t> tiff, size_t cut = 0) {
        std::vector<uint8_t> body = {'E', 'x', 'i', 'f', 0, 0};
        body.insert(body.end(), tiff.begin(), tiff.end());
        body.resize(body.size() - cut);
        const size_t n = body.size() + 2;
        std::vector<uint8_t> b(plain.begin(), plain.begin() + 2);
        // A comment first, as some programs write one.
        b.insert(b.end(), {0xFF, 0xFE, 0x00, 0x04, 'h', 'i', 0xFF, 0xE1, uint8_t(n >> 8), uint8_t(n)});
        b.insert(b.end(), body.begin(), body.end());
        b.insert(b.end(), plain.begin() + 2, plain.end());
        return b;
    };
    // Intel order: the IFD at 8, two entries (the make, then the orientation of the given type).
    auto intel = [](int type, int value, uint32_t ifd = 8) {
        return std::vector<uint8_t>{'I', 'I', 42, 0, uint8_t(ifd), 0, 0, 0, 2, 0,
                                    0x0F, 0x01, 2, 0, 4, 0, 0, 0, 'C', 'a', 'm', 0,
                                    0x12, 0x01, uint8_t(type), 0, 1, 0, 0, 0, uint8_t(value), 0, 0, 0, 0, 0, 0, 0};
    };
    const std::vector<uint8_t> motorola = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int orientation;
    };
    const Case cases[] = {
        {"no Exif block", plain, 1},
        {"Intel order", exif(intel(3, 6)), 6},
        {"Motorola order", exif(motorola), 8},
        {"a value beyond 8", exif(intel(3, 9)), 1},
        {"the orientation as a long", exif(intel(4, 6)), 1},
        {"an IFD past the end", exif(intel(3, 6, 200)), 1},
        {"the entries cut short", exif(intel(3, 6), 16), 1},
        {"no byte order", exif({'X', 'X', 42, 0, 8, 0, 0, 0}), 1},
        {"only the signature", exif({}), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(jpeg::ExifOrientation(k.bytes.data(), k.bytes.size()), k.orientation);
        // Cut anywhere, the bytes are read no further than they go.
        for (size_t n = 0; n < k.bytes.size() && n < 80; ++n) {
            std::vector<uint8_t> part(k.bytes.begin(), k.bytes.begin() + n);
            jpeg::ExifOrientation(part.data(), part.size());
        }
    }
}
