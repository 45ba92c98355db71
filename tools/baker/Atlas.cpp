/*
 * Renders pictures at one scale, trims their clear borders and packs them onto pages, then writes
 * the pages and an atlas.json that tells where each picture went. Sizes and trims are stored in
 * units of the picture, so they are comparable between scales, while the frame boxes are in page
 * pixels. Pictures, bitmaps and placements are matched by index, so their order must stay the same
 * throughout.
 */
#include "Atlas.h"

#include "Files.h"
#include "Packer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace baker {
namespace {

using nlohmann::json;

/// 2048 is the largest texture that every OpenGL ES 3.0 driver takes.
constexpr PackingRules PAGE_RULES{.pageSize = 2048, .border = 2, .background = {}};

std::string pageName(std::size_t page) { return page == 0 ? "atlas.png" : fmt::format("atlas{}.png", page + 1); }

json describe(const Picture& picture, const Bitmap& whole, Box visible) {
    // Dividing by the real bitmap width, not by the scale, absorbs rounding to whole pixels: a box
    // over the whole bitmap gives exactly the picture's width.
    const auto across = [&](int pixels) { return pixels * picture.width / whole.width(); };
    const auto down = [&](int pixels) { return pixels * picture.height / whole.height(); };
    return {
        {"size", {{"w", picture.width}, {"h", picture.height}}},
        {"trim", {{"x", across(visible.x)}, {"y", down(visible.y)}, {"w", across(visible.w)}, {"h", down(visible.h)}}},
        {"opaque", whole.isOpaque()}};
}

} // namespace

void bakeAtlas(const std::vector<Picture>& pictures, double scale, const std::filesystem::path& folder) {
    json frames = json::object();
    std::vector<Bitmap> bitmaps;
    for (const Picture& picture : pictures) {
        const Bitmap whole = picture.render(scale * picture.detail);
        const Box visible = whole.visibleBox();
        // The border is needed on both sides, so the longest side that fits is 2048 - 4 = 2044
        // pixels.
        if (std::max(visible.w, visible.h) + 2 * PAGE_RULES.border > PAGE_RULES.pageSize) {
            throw BakeError(picture.source, picture.name + ": too large for an atlas page");
        }
        frames[picture.name] = describe(picture, whole, visible);
        bitmaps.push_back(whole.cropped(visible));
    }

    const Packing packing = pack(bitmaps, PAGE_RULES);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [page, box] = packing.placements[i];
        json& frame = frames[pictures[i].name];
        frame["page"] = page;
        frame["frame"] = {{"x", box.x}, {"y", box.y}, {"w", box.w}, {"h", box.h}};
    }

    json pages = json::array();
    for (const Bitmap& page : packing.pages) {
        // The name is made before the push, so the size is still the index of this page, the
        // number that the frames store.
        pages.push_back(pageName(pages.size()));
        page.savePng(folder / pages.back().get<std::string>());
    }
    // An earlier bake may have needed more pages.
    std::size_t stale = pages.size();
    while (std::filesystem::remove(folder / pageName(stale))) ++stale;
    writeFile(folder / "atlas.json", json{{"scale", scale}, {"pages", pages}, {"frames", frames}}.dump());
}

} // namespace baker
