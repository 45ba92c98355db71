/*
 * Encodes small bitmaps as PNG, JPEG and QR code and reads them back, the last two with
 * independent libraries, TurboJPEG and ZBar.
 */
#include "platform/render/ImageCodec.h"

#include "platform/core/Error.h"

#include <gmock/gmock.h>
#include <turbojpeg.h>
#include <zbar.h>

namespace platform {
namespace {

TEST(ImageCodec, APngKeepsEveryPixel) {
    Bitmap bitmap(20, 12, 0x40102030);
    bitmap.fillCircle(10, 6, 5, 0x008000);
    EXPECT_TRUE(std::ranges::equal(decodePng(encodePng(bitmap)).bytes(), bitmap.bytes()));
    EXPECT_EQ(bitmap.pixel(10, 6), 0xFF008000);
    EXPECT_EQ(bitmap.pixel(5, 1), 0x40102030U);
    // On Linux this device can be opened, but writes to it fail as on a full disk, so the error
    // comes only while saving.
    EXPECT_THROW(savePng(bitmap, "/dev/full"), Error);
}

TEST(ImageCodec, AJpegDecodesToItsColours) {
    Bitmap bitmap(32, 16, 0xFFFF0000);
    bitmap.fillRect(0, 8, 32, 8, 0x0000FF);
    const std::vector<std::uint8_t> jpeg = encodeJpeg(bitmap);

    Bitmap decoded(32, 16);
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    ASSERT_EQ(tjDecompress2(decoder.get(), jpeg.data(), jpeg.size(), decoded.bytes().data(), 32, 0, 16, TJPF_RGBA, 0),
              0);
    // JPEG is lossy, so the samples keep away from the colour edge at y 8 and may be off by 4.
    EXPECT_NEAR(redOf(decoded.pixel(30, 2)), 255, 4);
    EXPECT_NEAR(redOf(decoded.pixel(30, 14)), 0, 4);
    EXPECT_NEAR(blueOf(decoded.pixel(30, 14)), 255, 4);
}

TEST(ImageCodec, AScannerReadsTheQrCode) {
    const std::string link = "https://example.org/store?game=wobbet";
    const Bitmap code = encodeQrCode(link);
    // The Y800 format below takes one byte a pixel; in a code without colours the green channel
    // serves as the grey.
    std::vector<std::uint8_t> grey;
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x) grey.push_back(greenOf(code.pixel(x, y)));

    const auto side = static_cast<unsigned>(code.width());
    zbar::Image image(side, side, "Y800", grey.data(), grey.size());
    ASSERT_EQ(zbar::ImageScanner().scan(image), 1);
    EXPECT_EQ(image.symbol_begin()->get_data(), link);
    EXPECT_THROW(static_cast<void>(encodeQrCode(std::string(5000, 'x'))), Error);
}

} // namespace
} // namespace platform
