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
