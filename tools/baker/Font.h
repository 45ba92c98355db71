#pragma once

#include <filesystem>
#include <string>

namespace baker {

struct FontRecipe {
    /// An outline font.
    std::filesystem::path source;
    /// The name that the game asks for.
    std::string face;
    bool bold = false;
    /// The em, in pixels.
    int size = 64;
};

/// Writes `stem`.json and `stem`.png: Latin-1, the Czech and Slovak letters, common punctuation, and U+FFFD to stand
/// for everything else.
void bakeFont(const FontRecipe& recipe, const std::filesystem::path& stem);

} // namespace baker
