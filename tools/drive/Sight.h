#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace platform {
class Display;
}

namespace drive {

/// A picture or a text on the screen.
struct Sighting {
    /// The texture's name, or the text.
    std::string name;
    /// The part of it that lies on the stage, in the stage's points.
    platform::Rect bounds;
};

/// What is on the screen, bottom to top: all that is visible, not fully transparent and at least partly on the stage,
/// even if something else covers it.
struct Sight {
    std::vector<Sighting> images;
    std::vector<Sighting> texts;

    [[nodiscard]] static Sight of(const platform::Display& display);
};

} // namespace drive
