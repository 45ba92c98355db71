/*
 * Checks how the longest band of opaque rows is found in a picture and how textures pass it on.
 * The first test calls Texture::opaqueRowsOf on small bitmaps built by pageWith and rows. The
 * second sends such a bitmap through a TextureAtlas, where the band found in pixels has to come
 * out in points, for a whole picture and for parts of it.
 */
#include "platform/render/Texture.h"
#include "platform/core/Json.h"
#include "platform/render/TextureAtlas.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int PAGE_WIDTH = 8;
constexpr int PAGE_HEIGHT = 12;

/// An opaque page, but for the pixels named, which let half the light through.
Bitmap pageWith(const std::vector<std::pair<int, int>>& seeThrough) {
    Bitmap page(PAGE_WIDTH, PAGE_HEIGHT, 0xFF336699);
    for (const auto& [x, y] : seeThrough) page.setPixel(x, y, 0x80336699);
    return page;
}

std::vector<std::pair<int, int>> rows(std::initializer_list<int> numbers) {
    std::vector<std::pair<int, int>> pixels;
    for (const int y : numbers)
        for (int x = 0; x < PAGE_WIDTH; ++x) pixels.emplace_back(x, y);
    return pixels;
}

// A smooth sample blends neighbouring pixels, so a clear pixel also spoils the rows next to its
// own, and one that lies a single pixel outside the frame still counts. With rows 0, 1, 2 and 10
// clear, rows 3, 9 and 11 are lost as well, which leaves 4 to 8: y 4, height 5.
TEST(Texture, TheOpaqueRowsAreThoseThatASmoothSampleFindsOpaque) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> seeThrough;
        Rect frame;
        Rect opaqueRows;
    };
    const std::vector<Case> cases{
        {"an opaque page, to its edges", {}, {0, 0, 8, 12}, {0, 0, 8, 12}},
        {"an opaque frame inside the page", {}, {2, 2, 4, 8}, {2, 2, 4, 8}},
        {"a row short of the clear rows above and below", rows({0, 1, 2, 10}), {0, 0, 8, 12}, {0, 4, 8, 5}},
        {"the longest band", rows({3, 9}), {0, 0, 8, 12}, {0, 5, 8, 3}},
        {"a clear pixel just beside the frame", {{1, 5}}, {2, 0, 4, 12}, {2, 7, 4, 5}},
        {"a clear pixel further off", {{0, 5}}, {2, 0, 4, 12}, {2, 0, 4, 12}},
        {"a clear row just above the frame", rows({3}), {0, 4, 8, 4}, {0, 5, 8, 3}},
        {"no opaque row",
         {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}, {3, 11}},
         {0, 0, 8, 12},
         {}},
    };
    for (const auto& [what, seeThrough, frame, opaqueRows] : cases)
        EXPECT_EQ(Texture::opaqueRowsOf(pageWith(seeThrough), frame), opaqueRows) << what;
}

TEST(Texture, AnAtlasFindsTheOpaqueRowsOfItsPicturesAndTheirPartsKeepThem) {
    const Value description = fromJson(R"({
        "pages": ["page.png"],
        "frames": {
            "stand": {"page": 0, "frame": {"x": 0, "y": 0, "w": 8, "h": 12}, "trim": {"x": 0, "y": 1, "w": 4, "h": 6},
                      "size": {"w": 4, "h": 7}},
            "wall": {"page": 0, "frame": {"x": 0, "y": 0, "w": 8, "h": 12}, "trim": {"x": 0, "y": 0, "w": 4, "h": 6},
                     "size": {"w": 4, "h": 6}, "opaque": true}
        }
    })");
    const auto atlas = TextureAtlas::fromDescription(description, [](const std::string&) {
        return pageWith(rows({0, 1, 2}));
    });

    const Ref<Texture> stand = atlas->getTexture("stand");
    // Rows 0 to 2 are clear and row 3 touches them, so rows 4 to 11 remain.
    EXPECT_EQ(stand->opaqueRows(), (Rect{0, 4, 8, 8}));
    EXPECT_FALSE(stand->opaque());
    // Two pixels to a point, below a clear point of trimmed margin.
    EXPECT_EQ(stand->opaqueRegion(), (Rect{0, 3, 4, 4}));
    EXPECT_TRUE(stand->subTexture(stand->opaqueRegion())->opaque());
    EXPECT_TRUE(stand->subTexture({0, 4, 4, 2})->opaque());
    // The trim starts at point 1 and a point takes two pixels, so point row 2 is pixel rows 2 and
    // 3, just above the opaque region.
    EXPECT_FALSE(stand->subTexture({0, 2, 4, 2})->opaque());

    // The description's word holds.
    EXPECT_TRUE(atlas->getTexture("wall")->opaque());
}

} // namespace
} // namespace platform
