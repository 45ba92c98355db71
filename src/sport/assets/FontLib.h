#pragma once

#include "platform/display/TextField.h"

#include <string>

namespace sport {

/// How a text looks: enough to set up a text field.
struct TextFormat {
    std::string fontName;
    double fontSize = 12;
    platform::Color color = platform::COLOR_BLACK;
};

/// The text formats that many displays share.
class FontLib final {
public:
    /// The rows of the network lists: the game font at size 10. One object, made on the first call.
    [[nodiscard]] static const TextFormat& serverListBFTF();
};

} // namespace sport
