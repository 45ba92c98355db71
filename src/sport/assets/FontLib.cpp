/*
 * Keeps shared text formats in per-class state and hands out references to them, so that displays
 * need not build their own.
 */
#include "sport/assets/FontLib.h"

#include "platform/core/ClassState.h"
#include "sport/display/Skin.h"

#include <optional>

namespace sport {
namespace {

constexpr double LIST_FONT_SIZE = 10;
constexpr platform::Color LIST_TEXT_COLOR = 0x2B2140;

struct Formats {
    std::optional<TextFormat> serverList;
};

} // namespace

const TextFormat& FontLib::serverListBFTF() {
    std::optional<TextFormat>& format = platform::classState<Formats>().serverList;
    // Filled only while empty, so later calls skip the construction and return the same object.
    if (!format) format = TextFormat{.fontName = GAME_FONT, .fontSize = LIST_FONT_SIZE, .color = LIST_TEXT_COLOR};
    return *format;
}

} // namespace sport
