/*
 * Chooses a launch picture from the device's manufacturer, orientation and full screen size, then
 * loads it from the package if the file is there. The table is searched from the top and the first
 * fit ends the search, so a row with a height must stand before a looser row of the same width.
 */
#include "ruze/mobile/LaunchImage.h"

#include "platform/render/ImageCodec.h"
#include "platform/runtime/Package.h"

#include <array>

namespace ruze {
namespace {

struct Row {
    int width;
    std::optional<int> height;
    const char* portrait;
    const char* landscape = portrait;
};

/// The first row that fits the screen holds.
constexpr std::array<Row, 7> PICTURES{{
    {1242, 2208, "Default-414w-736h@3x.png", "Default-414w-736h-Landscape@3x.png"},
    {1536, 2048, "Default-Portrait@2x.png", "Default-Landscape@2x.png"},
    {768, 1024, "Default-Portrait.png", "Default-Landscape.png"},
    {750, std::nullopt, "Default-375w-667h@2x.png"},
    {640, 1136, "Default-568h@2x.png"},
    {640, std::nullopt, "Default@2x.png"},
    {320, std::nullopt, "Default.png"},
}};

} // namespace

std::optional<std::string> LaunchImage::fileName(const platform::Device& device) {
    if (device.manufacturer.find("iOS") == std::string::npos) return std::nullopt;
    const bool portrait = device.orientation == "default" || device.orientation == "upsideDown";
    for (const Row& row : PICTURES)
        if (row.width == device.fullScreenWidth && (!row.height || row.height == device.fullScreenHeight))
            return portrait ? row.portrait : row.landscape;
    return std::nullopt;
}

Ref<Image> LaunchImage::load(const platform::Device& device) {
    const std::optional<std::string> name = fileName(device);
    if (!name || !std::filesystem::exists(platform::packagePath(*name))) return nullptr;
    return make<Image>(Texture::fromBitmap(platform::loadPng(platform::packagePath(*name)), 1, *name));
}

} // namespace ruze
