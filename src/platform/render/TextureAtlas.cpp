/*
 * Turns an atlas description and its page images into textures that are found by name. Loading
 * runs in two passes: each entry is first checked and measured against the bitmaps, and only then
 * are the bitmaps moved into shared pages and the textures made. The textures live in a sorted
 * map, which both the lookup by name and the search for animation frames rely on.
 */
#include "platform/render/TextureAtlas.h"

#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "platform/render/TexturePage.h"

#include <algorithm>

namespace platform {

namespace {

using Pages = std::vector<std::shared_ptr<TexturePage>>;

Rect readRect(const Value& rect) {
    return {rect["x"].asNumber(), rect["y"].asNumber(), rect["w"].asNumber(), rect["h"].asNumber()};
}

/// All but the page itself, which is made once every picture on it has been looked at.
struct Entry {
    // An index into the page list, since the shared page does not exist yet; `params.page` stays
    // null until then.
    std::size_t page;
    Texture::Params params;
};

// Needs `pages` with their pixels still in place, because `opaqueRowsOf` reads them.
Entry readEntry(const std::string& name, const Value& entry, const std::vector<Bitmap>& pages) {
    // A negative number turns into a huge one here, so the single check below refuses it too.
    const auto index = static_cast<std::size_t>(entry["page"].asInt());
    if (index >= pages.size()) throw Error("\"" + name + "\" is on a page that the atlas lacks");
    const Bitmap& page = pages[index];
    const Rect frame = readRect(entry["frame"]);
    if (frame.x < 0 || frame.y < 0 || frame.right() > page.width() || frame.bottom() > page.height())
        throw Error("\"" + name + "\" lies outside its page");
    // An entry marked opaque takes its whole frame without a look at the pixels; for others they
    // are scanned.
    return {index,
            {.frame = frame,
             .trim = readRect(entry["trim"]),
             .width = entry["size"]["w"].asNumber(),
             .height = entry["size"]["h"].asNumber(),
             .opaqueRows = entry["opaque"].boolOr(false) ? frame : Texture::opaqueRowsOf(page, frame),
             .name = name}};
}

} // namespace

Ref<TextureAtlas> TextureAtlas::fromDescription(const Value& description, const PageLoader& loadPage) {
    const Value pageNames = description["pages"];
    const Value frames = description["frames"];

    std::vector<Bitmap> bitmaps;
    for (const Value& name : pageNames.asList()) bitmaps.push_back(loadPage(name.asText()));
    std::vector<Entry> entries;
    for (const auto& [name, entry] : frames.asMap()) entries.push_back(readEntry(name, entry, bitmaps));

    Pages pages;
    // This empties the bitmaps, so it has to come after the last `readEntry`.
    for (Bitmap& bitmap : bitmaps) pages.push_back(std::make_shared<TexturePage>(std::move(bitmap)));
    auto atlas = make<TextureAtlas>();
    for (auto& [page, params] : entries) {
        params.page = pages[page];
        atlas->addTexture(make<Texture>(std::move(params)));
    }
    return atlas;
}

// A second texture with the same name replaces the first.
void TextureAtlas::addTexture(Ref<Texture> texture) {
    // The slot first: a handle is assigned by value, so the moved handle would be empty before its name was read.
    Ref<Texture>& slot = textures_[texture->name()];
    slot = std::move(texture);
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

// The map is sorted, so all names with the prefix lie side by side, starting at `lower_bound`.
// With the prefix "run", "run2" and "run10" are taken, but "run" and "runner1" are not. Sorting by
// length then puts "run2" before "run10", and being stable it keeps names of equal length in
// order.
std::vector<Ref<Texture>> TextureAtlas::getFrames(std::string_view prefix) const {
    std::vector<Ref<Texture>> frames;
    for (auto entry = textures_.lower_bound(prefix); entry != textures_.end() && entry->first.starts_with(prefix);
         ++entry) {
        const std::string_view number = std::string_view(entry->first).substr(prefix.size());
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos)
            frames.push_back(entry->second);
    }
    // Alphabetical order puts 10 before 2.
    std::ranges::stable_sort(frames, {}, [](const Ref<Texture>& frame) { return frame->name().size(); });
    return frames;
}

std::vector<std::string> TextureAtlas::getNames() const {
    std::vector<std::string> names;
    for (const auto& entry : textures_) names.push_back(entry.first);
    return names;
}

} // namespace platform
