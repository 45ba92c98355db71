#pragma once

#include "Bitmap.h"

#include <filesystem>
#include <string>

namespace baker {

/// One picture or animation frame, ready to be drawn at any scale.
struct Picture {
    std::string name;
    std::filesystem::path source;
    /// In points.
    double width = 0;
    double height = 0;
    /// How many times the usual number of pixels it gets along each side in an atlas.
    double detail = 1;
    /// A document that stands alone.
    std::string svg;

    /// Draws it over a whole number of pixels, which it fills exactly: a tile has no half-covered edge at any scale.
    [[nodiscard]] Bitmap render(double scale) const;
};

} // namespace baker
