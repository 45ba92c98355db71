/*
 * Converts between Bitmap and PNG, writes JPEG and draws QR codes, using libpng, TurboJPEG and
 * libqrencode. Both PNG readers start libpng on their own source and then share
 * PngImage::finishReading; savePng writes what encodePng returns. Library handles are held by
 * owners that free them on every path, also when an Error is thrown. The encoders reserve the
 * worst-case size and shrink the result to what was written.
 */
#include "platform/render/ImageCodec.h"

#include "platform/core/Error.h"

#include <png.h>
#include <qrencode.h>
#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace platform {

namespace {

/// Scanners need this many blank modules around a code.
constexpr int QR_QUIET_ZONE = 4;

// Owns the state of libpng's simplified API, which must start zeroed apart from the version.
// Copying is forbidden because two owners would free the same state.
struct PngImage {
    png_image image{.version = PNG_IMAGE_VERSION};

    PngImage() = default;
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image); }

    void check(int succeeded) const {
        if (!succeeded) throw Error(std::string("bad PNG picture: ") + image.message);
    }

    // Call it only after a begin_read has succeeded, which fills in the size. The size is checked
    // before any pixel memory is taken.
    Bitmap finishReading() {
        if (std::max(image.width, image.height) > Bitmap::MAX_SIDE) throw Error("the PNG picture is too large");
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        // Makes libpng convert whatever the file holds, such as palette or grey, to the four bytes
        // of a Bitmap. The row stride of 0 below means tightly packed rows.
        image.format = PNG_FORMAT_RGBA;
        check(png_image_finish_read(&image, nullptr, bitmap.bytes().data(), 0, nullptr));
        return bitmap;
    }
};

} // namespace

Bitmap decodePng(std::span<const std::uint8_t> bytes) {
    PngImage png;
    png.check(png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()));
    return png.finishReading();
}

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) throw Error("an empty picture cannot be encoded");
    PngImage png;
    png.image.width = static_cast<png_uint_32>(bitmap.width());
    png.image.height = static_cast<png_uint_32>(bitmap.height());
    png.image.format = PNG_FORMAT_RGBA;
    // An upper bound; the write replaces it with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
    std::vector<std::uint8_t> bytes(size);
    png.check(png_image_write_to_memory(&png.image, bytes.data(), &size, 0, bitmap.bytes().data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

Bitmap loadPng(const std::filesystem::path& path) {
    try {
        PngImage png;
        png.check(png_image_begin_read_from_file(&png.image, path.c_str()));
        return png.finishReading();
    } catch (const Error& error) {
        throw Error(path.string() + ": " + error.what());
    }
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    // Encoded before the file is opened, as opening empties it: a picture that cannot be encoded
    // leaves an existing file untouched.
    const std::vector<std::uint8_t> bytes = encodePng(bitmap);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the rest, so the test below catches a failed open, write or flush alike.
    file.close();
    if (!file) throw Error("cannot write " + path.string());
}

std::vector<std::uint8_t> encodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.empty()) throw Error("an empty picture cannot be encoded");
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    // The bound holds only for the subsampling it was computed with, so it must match the one
    // passed to tjCompress2.
    unsigned long size = tjBufSize(bitmap.width(), bitmap.height(), TJSAMP_444);
    std::vector<std::uint8_t> bytes(size);
    unsigned char* output = bytes.data();
    // TJFLAG_NOREALLOC keeps TurboJPEG from replacing a buffer that belongs to the vector.
    // TJPF_RGBX skips the fourth byte, and a quality out of range is clamped.
    if (!encoder || tjCompress2(encoder.get(), bitmap.bytes().data(), bitmap.width(), 0, bitmap.height(), TJPF_RGBX,
                                &output, &size, TJSAMP_444, std::clamp(quality, 1, 100), TJFLAG_NOREALLOC) != 0)
        throw Error(std::string("cannot encode a JPEG picture: ") + tjGetErrorStr2(encoder.get()));
    bytes.resize(size);
    return bytes;
}

Bitmap encodeQrCode(std::string_view text, int moduleSize) {
    // Version 0 lets the library pick the smallest code that fits. The copy supplies the closing
    // zero it needs, and the text ends at the first zero byte.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(std::string(text).c_str(), 0, QR_ECLEVEL_M), QRcode_free);
    if (!code) throw Error("the text does not fit a QR code");

    // The smallest code has 21 modules a side: with 3 pixels to a module that makes (21 + 8) * 3 =
    // 87 pixels.
    const int side = (code->width + 2 * QR_QUIET_ZONE) * moduleSize;
    Bitmap bitmap(side, side, 0xFFFFFFFF);
    // Only the lowest bit of a module tells dark from light; the others describe its role.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if ((code->data[y * code->width + x] & 1) != 0)
                bitmap.fillRect((x + QR_QUIET_ZONE) * moduleSize, (y + QR_QUIET_ZONE) * moduleSize, moduleSize,
                                moduleSize, COLOR_BLACK);
    return bitmap;
}

} // namespace platform
