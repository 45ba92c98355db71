/*
 * Builds fonts from a description and a page picture, and keeps them in a registry that is
 * searched by face and weight. The constructor cuts the page into one texture per visible glyph
 * and reads the kerning pairs. The static find falls back from the wanted weight to the other one
 * and then to the built-in default face, which plainFont loads and registers on first use.
 */
#include "platform/display/BitmapFont.h"

#include "platform/core/ClassState.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/TexturePage.h"
#include "platform/runtime/Embedded.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct FontRegistry {
    std::vector<Ref<BitmapFont>> fonts; ///< The youngest first, so that it replaces an older one.

    // Face and weight must both match; the other weight is tried by BitmapFont::find.
    [[nodiscard]] Ref<BitmapFont> find(std::string_view face, bool bold) const {
        const auto found =
            std::ranges::find_if(fonts, [&](const auto& font) { return font->face() == face && font->bold() == bold; });
        return found == fonts.end() ? nullptr : *found;
    }
};

// A font registered under the default face is answered in place of the built-in one. Registering
// the loaded font lets the next call find it without decoding again.
Ref<BitmapFont> plainFont(bool bold) {
    if (Ref<BitmapFont> known = classState<FontRegistry>().find(BitmapFont::DEFAULT_FACE, bold)) return known;
    const std::string name = std::string("fonts/") + BitmapFont::DEFAULT_FACE + (bold ? "-Bold" : "");
    const auto json = embeddedFile(name + ".json");
    const auto png = embeddedFile(name + ".png");
    auto font = make<BitmapFont>(fromJson({reinterpret_cast<const char*>(json.data()), json.size()}),
                                 decodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}));
    BitmapFont::registerFont(font);
    return font;
}

char32_t characterOf(const Value& id) { return static_cast<char32_t>(id.asInt()); }

// A missing measure reads as null, and asNumber then throws TypeError.
BitmapFont::Glyph readGlyph(const Value& entry, const std::shared_ptr<TexturePage>& page) {
    const Rect frame{entry["x"].asNumber(), entry["y"].asNumber(), entry["w"].asNumber(), entry["h"].asNumber()};
    BitmapFont::Glyph glyph{.offset = {entry["xoffset"].asNumber(), entry["yoffset"].asNumber()},
                            .advance = entry["xadvance"].asNumber()};
    // A glyph without an area, such as a space, has no texture but still moves the pen by its
    // advance.
    if (frame.isEmpty()) return glyph;
    // A little of the blank padding is drawn too, or the soft edge of a shrunken glyph would be cut off.
    constexpr double SOFT_EDGE = 2;
    const Rect padded = frame.inflated(SOFT_EDGE, SOFT_EDGE);
    // The offset moves back by the padding, so the visible shape stays in place: (1, 3) becomes
    // (-1, 1).
    glyph.offset -= {SOFT_EDGE, SOFT_EDGE};
    glyph.texture = make<Texture>(Texture::Params{.page = page,
                                                  .frame = padded,
                                                  .trim = {0, 0, padded.width, padded.height},
                                                  .width = padded.width,
                                                  .height = padded.height});
    return glyph;
}

} // namespace

BitmapFont::BitmapFont(const Value& description, Bitmap page) {
    face_ = description["face"].asText();
    bold_ = description["bold"].boolOr(false);
    size_ = description["size"].asNumber();
    lineHeight_ = description["lineHeight"].asNumber();
    // Written as a negation so that a size that is not a number is refused too.
    if (!(size_ > 0 && lineHeight_ > 0)) throw Error("the font has no size");

    // One page is shared by the textures of all the glyphs.
    const auto pixels = std::make_shared<TexturePage>(std::move(page), TexturePage::Sampling::MIPMAPPED);
    const Value glyphs = description["glyphs"];
    for (const Value& entry : glyphs.asList()) glyphs_[characterOf(entry["id"])] = readGlyph(entry, pixels);
    // Kerning may be absent. Each pair is a triple: [65, 86, -2] sets -2 for "A" followed by "V".
    // A shorter one throws RangeError.
    if (const Value pairs = description["kerning"]; !pairs.isNull())
        for (const Value& pair : pairs.asList())
            kerning_[{characterOf(pair.at(0)), characterOf(pair.at(1))}] = pair.at(2).asNumber();
    // Must follow the filling of glyphs_. If "?" is absent too, glyph answers fallback_ itself,
    // which then stays as it was constructed.
    fallback_ = glyph(glyphs_.contains(U'\uFFFD') ? U'\uFFFD' : U'?');
}

void BitmapFont::registerFont(const Ref<BitmapFont>& font) {
    auto& fonts = classState<FontRegistry>().fonts;
    fonts.insert(fonts.begin(), font);
}

// A face held only in plain is answered in plain when bold is asked for; an unknown face gives the
// default face in the wanted weight. The default face skips the search for the other weight,
// because plainFont looks for each weight by itself.
Ref<BitmapFont> BitmapFont::find(std::string_view face, bool bold) {
    if (face != DEFAULT_FACE)
        for (const bool weight : {bold, !bold})
            if (Ref<BitmapFont> font = classState<FontRegistry>().find(face, weight)) return font;
    return plainFont(bold);
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? fallback_ : found->second;
}

// The order counts: a value for "AV" says nothing about "VA", which gives 0 unless it is listed.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kerning_.find({first, second});
    return found == kerning_.end() ? 0 : found->second;
}

} // namespace platform
