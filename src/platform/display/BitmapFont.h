#pragma once

#include "platform/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform {

class Value;

/// White glyphs on one page, with their metrics at the font's native size.
class BitmapFont final : public Object {
public:
    /// The plain face, which is built into the program and stands in for any face that is not registered.
    static constexpr const char* DEFAULT_FACE = "Verdana";

    struct Glyph {
        Ref<Texture> texture; ///< Null for a blank.
        Point offset;         ///< From the pen at the top of the line.
        double advance = 0;
    };

    /// Throws Error when the description is malformed.
    BitmapFont(const Value& description, Bitmap page);

    /// Makes the font available to text fields under its face.
    static void registerFont(const Ref<BitmapFont>& font);
    /// The face in the wanted weight, else in the other, else the plain face.
    [[nodiscard]] static Ref<BitmapFont> find(std::string_view face, bool bold = false);

    [[nodiscard]] const std::string& face() const { return face_; }
    [[nodiscard]] bool bold() const { return bold_; }
    [[nodiscard]] double size() const { return size_; }
    [[nodiscard]] double lineHeight() const { return lineHeight_; }

    /// A character that the font lacks gets the replacement character's glyph, or failing that the question mark's.
    [[nodiscard]] const Glyph& glyph(char32_t character) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

private:
    std::string face_;
    bool bold_ = false;
    double size_ = 0;
    double lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_;
    std::map<std::pair<char32_t, char32_t>, double> kerning_;
};

} // namespace platform
