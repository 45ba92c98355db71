/*
 * Draws the chosen letters of an outline font with FreeType, packs them into a single page, and
 * writes that page with a description of each glyph and the kerning. Glyphs, bitmaps, entries and
 * placements share one order, and an index into one is valid in the others. The pixel size must be
 * set before anything is measured or drawn, since all metrics depend on it.
 */
#include "Font.h"

#include "Files.h"
#include "Packer.h"

#include <cmath>
#include <ft2build.h>
#include <memory>
#include <nlohmann/json.hpp>
#include FT_FREETYPE_H

namespace baker {
namespace {

using nlohmann::json;

constexpr char32_t FALLBACK = U'\uFFFD';
constexpr std::u32string_view BEYOND_LATIN_1 = U"ČčĎďĚěĹĺĽľŇňŔŕŘřŠšŤťŮůŽž–—‘’‚“”„…€";

/// White even where it is clear, so that no filtering darkens a letter's edge.
constexpr Pixel CLEAR{255, 255, 255, 0};
/// The clear pixels that belong to each glyph, so that its edge stays soft.
constexpr int MARGIN = 1;
/// With the margin, the border keeps neighbours apart down to the third mipmap.
constexpr PackingRules PAGE_RULES{.pageSize = 1024, .border = 3, .background = CLEAR};

struct Glyph {
    char32_t character;
    FT_UInt index;
};

// FreeType gives lengths in 64ths of a pixel, so 96 is 1.5.
double toPixels(FT_Pos length) { return static_cast<double>(length) / 64; }

std::vector<Glyph> chooseGlyphs(FT_Face face) {
    std::u32string characters;
    for (char32_t c = U' '; c <= U'~'; ++c) characters += c;
    for (char32_t c = U'\u00A0'; c <= U'ÿ'; ++c) characters += c;
    characters += BEYOND_LATIN_1;

    std::vector<Glyph> glyphs;
    for (const char32_t c : characters) {
        // Index 0 means that the font lacks the character, which is then left out.
        if (const FT_UInt index = FT_Get_Char_Index(face, c)) glyphs.push_back({c, index});
    }
    const FT_UInt fallback = FT_Get_Char_Index(face, FALLBACK);
    // Added even if the font lacks it, drawn as a question mark in that case. The list is
    // therefore never empty, and there is always a page to save.
    glyphs.push_back({FALLBACK, fallback ? fallback : FT_Get_Char_Index(face, U'?')});
    return glyphs;
}

// Puts the coverage into alpha and leaves the colour white. A blank such as the space has no rows
// and becomes a clear bitmap of 2 by 2 pixels.
Bitmap toBitmap(const FT_Bitmap& coverage) {
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    Bitmap bitmap(width + 2 * MARGIN, height + 2 * MARGIN, CLEAR);
    for (int y = 0; y < height; ++y) {
        // Rows are `pitch` bytes apart, which may be more than the width.
        for (int x = 0; x < width; ++x) bitmap.at(x + MARGIN, y + MARGIN).a = coverage.buffer[y * coverage.pitch + x];
    }
    return bitmap;
}

json kerningPairs(FT_Face face, const std::vector<Glyph>& glyphs) {
    json pairs = json::array();
    for (const Glyph& first : glyphs) {
        // Order counts, as "AV" and "VA" are different pairs, so each glyph is tried with every
        // other and with itself.
        for (const Glyph& second : glyphs) {
            FT_Vector kerning{};
            FT_Get_Kerning(face, first.index, second.index, FT_KERNING_UNFITTED, &kerning);
            // Rounded to whole pixels, and pairs that round to zero are left out: -20 is about
            // -0.3 and vanishes, while -96 is -1.5 and becomes -2.
            const long amount = std::lround(toPixels(kerning.x));
            if (amount != 0)
                pairs.push_back({static_cast<int>(first.character), static_cast<int>(second.character), amount});
        }
    }
    return pairs;
}

} // namespace

void bakeFont(const FontRecipe& recipe, const std::filesystem::path& stem) {
    const auto check = [&](FT_Error error) {
        if (error) throw BakeError(recipe.source, "cannot be read as an outline font");
    };
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Closing the library also closes its faces, so `face` needs no owner.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, recipe.source.c_str(), 0, &face));
    check(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(recipe.size)));

    const long base = std::lround(toPixels(face->size->metrics.ascender));
    const std::vector<Glyph> glyphs = chooseGlyphs(face);
    json entries = json::array();
    std::vector<Bitmap> bitmaps;
    for (const Glyph& glyph : glyphs) {
        // Text is drawn at every size but this one, so hinting would only distort it.
        check(FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING));
        // The face has one glyph slot, which the next load overwrites, so bitmap and metrics are
        // taken out within this pass.
        bitmaps.push_back(toBitmap(face->glyph->bitmap));
        // The offsets lead to the corner of the bitmap with its margin, hence the subtraction.
        // `bitmap_top` counts upwards from the baseline, `yoffset` downwards from the top of the
        // line: base 60 and top 45 give 60 - 45 - 1 = 14.
        entries.push_back({{"id", static_cast<int>(glyph.character)},
                           {"xoffset", face->glyph->bitmap_left - MARGIN},
                           {"yoffset", base - face->glyph->bitmap_top - MARGIN},
                           {"xadvance", std::lround(toPixels(face->glyph->advance.x))}});
    }

    const Packing packing = pack(bitmaps, PAGE_RULES);
    if (packing.pages.size() > 1) throw BakeError(recipe.source, "does not fit one page at this size");
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // The box includes the margin but not the packer's border, which matches the offsets
        // above.
        const Box box = packing.placements[i].box;
        entries[i].update({{"x", box.x}, {"y", box.y}, {"w", box.w}, {"h", box.h}});
    }

    const json description{{"face", recipe.face},
                           {"bold", recipe.bold},
                           {"size", recipe.size},
                           {"lineHeight", std::lround(toPixels(face->size->metrics.height))},
                           {"base", base},
                           {"glyphs", entries},
                           {"kerning", kerningPairs(face, glyphs)}};
    // The ending is appended rather than replaced, so a dot in the stem survives.
    packing.pages.front().savePng(stem.string() + ".png");
    writeFile(stem.string() + ".json", description.dump());
}

} // namespace baker
