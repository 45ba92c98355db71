#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"

#include <string>
#include <vector>

namespace platform {

/// Where the glyphs of a text field go. Its buffers are reused, so a text that changes every frame allocates nothing.
struct TextLayout {
    struct PlacedGlyph {
        const Texture* texture; ///< Owned by `font`.
        Rect area;
    };

    Ref<BitmapFont> font;
    std::vector<PlacedGlyph> glyphs;
    Rect box;
    Rect textBounds;
    /// From the top of one line to the top of the next.
    double lineHeight = 0;

    void arrange(const TextField::Params& field);

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        double width; ///< At the font's native size.
    };

    /// Answers the scale from the font's native size.
    double fitLines(const TextField::Params& field);
    /// Answers false when a word had to be split.
    bool breakLines(double maxWidth);
    void addLine(std::size_t begin, std::size_t end);
    void placeLine(const Line& line, Point pen, double scale);
    /// How far the pen moves for a character, kerning with the one before it included.
    [[nodiscard]] double stepAt(std::size_t index, std::size_t lineBegin) const;

    std::u32string characters_;
    std::vector<Line> lines_;
};

} // namespace platform
