#pragma once

#include "platform/render/Bitmap.h"
#include "sport/Prelude.h"

#include <string>
#include <vector>

namespace sport {

/// A picture of the stage for sharing, with the game's title, a QR code of its store link, the maker's logo and a web
/// address laid over it. The player never sees these on screen.
struct SharePicture {
    enum class Layout {
        /// The code and the logo in the top corners, the address at the bottom right.
        MATCH,
        /// The same with the address at the bottom centre.
        PODIUM,
        /// Leaves the upper corners free: no code, the logo at the bottom left, the title at the very top.
        BRACKET,
        /// The code and the logo in the bottom corners, the address between them.
        BOTTOM_ROW,
        /// The same with the title at the left.
        BOTTOM_ROW_TITLE_LEFT,
    };

    Layout layout = Layout::MATCH;
    /// Empty for no code; the logo then keeps its own size.
    std::string storeLink{};
    std::string webAddress{};
    /// What is left out of the picture, and what is in it even if hidden. Each is as before afterwards; null is
    /// skipped.
    std::vector<Weak<DisplayObject>> hidden{};
    std::vector<Weak<DisplayObject>> shown{};

    [[nodiscard]] platform::Bitmap capture() const;
};

} // namespace sport
