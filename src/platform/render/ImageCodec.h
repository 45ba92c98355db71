#pragma once

#include "platform/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// All of these throw Error when they fail; those that take a path name it in the message.

[[nodiscard]] Bitmap decodePng(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);
[[nodiscard]] Bitmap loadPng(const std::filesystem::path& path);
void savePng(const Bitmap& bitmap, const std::filesystem::path& path);

/// A baseline JPEG file of quality 1 to 100. Alpha is dropped.
[[nodiscard]] std::vector<std::uint8_t> encodeJpeg(const Bitmap& bitmap, int quality = 80);

/// A black-on-white QR code with its quiet zone, `moduleSize` pixels to a module.
[[nodiscard]] Bitmap encodeQrCode(std::string_view text, int moduleSize = 3);

} // namespace platform
