/*
 * Tests the path from SVG sources to a texture atlas, and then the finished package. The Baker
 * tests write small SVG files into a temporary folder, load them as pictures, and check rendered
 * pixels, error messages or the atlas.json that results. The Packer test works on plain bitmaps
 * without files. The BakedPackage tests read from PACKAGE_DIR, so a baked package has to be there
 * before they run.
 */
#include "baker/Atlas.h"
#include "baker/Files.h"
#include "baker/Packer.h"
#include "baker/Sources.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace baker {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

json readJson(const fs::path& file) { return json::parse(std::ifstream(file)); }

class Baker : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }
    void source(const std::string& file, const std::string& svg) const { writeFile(folder / file, svg); }

    // The process ID keeps test programs that run at the same time apart. Tests within one process
    // share the folder, so TearDown() has to empty it.
    const fs::path folder = fs::temp_directory_path() / ("baker-test-" + std::to_string(getpid()));
};

TEST_F(Baker, PicturesShareAKitAndColourItThroughVariables) {
    // The kit yields no picture of its own, only the shape. The first use covers columns 0 and 1
    // in the kit's red, the second covers 4 and 5 in its own blue, and column 2 stays clear. As
    // --shape is not defined, its fallback #block applies. The raw strings need the delimiter svg
    // because the text itself contains )".
    source("kit.svg", R"svg(<svg style="--paint:red">
        <linearGradient id="fill"><stop stop-color="var(--paint)"/></linearGradient>
        <rect id="block" width="2" height="2" fill="url(#fill)"/></svg>)svg");
    source("inner/sheet.svg", R"svg(<svg><g width="6" height="2"><svg id="pair">
        <use href="#block"/><use href="var(--shape, #block)" x="4" style="--paint:blue"/></svg></g></svg>)svg");

    const auto pictures = loadPictures(folder);
    ASSERT_EQ(pictures.size(), 1U);
    const Bitmap pair = pictures[0].render(1);
    EXPECT_EQ(pair.at(0, 0), RED);
    EXPECT_EQ(pair.at(2, 0), Pixel{});
    EXPECT_EQ(pair.at(5, 1), BLUE);
}

TEST_F(Baker, AnAnimationRunsThroughItsTweens) {
    source("Hop.svg", R"svg(<svg width="9" height="1" data-frames="5">
        <rect x="tween(0, 8, 4)" width="1" height="1" fill="red"/></svg>)svg");

    const auto frames = loadPictures(folder);
    ASSERT_EQ(frames.size(), 5U);
    EXPECT_EQ(frames.back().name, "Hop0005");
    // Three values spread over five frames fall on the first, third and fifth. The frames between
    // them take the middle: (0 + 8) / 2 = 4 and (8 + 4) / 2 = 6.
    const int places[] = {0, 4, 8, 6, 4};
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].render(1).at(places[i], 0), RED) << i;
}

TEST_F(Baker, StopsWithTheNameOfTheFileAtFault) {
    source("ball.svg", R"(<svg width="2" height="2"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"<svg><g></svg>", "line 1"},
        {R"(<svg><svg id="ball" width="2" height="2"/></svg>)", "also used in"},
        {R"(<svg><g id="a"/><g id="a"/></svg>)", "used twice"},
        {R"(<svg><svg id="flat" width="2"/></svg>)", "height"},
        {R"(<svg width="2" height="2"><use href="#lost"/></svg>)", "unknown id #lost"},
        {R"svg(<svg width="2" height="2" fill="var(--lost)"/>)svg", "unknown variable --lost"},
        {R"(<svg width="2" height="2"><use id="loop" href="#loop"/></svg>)", "uses itself"},
        {R"(<svg width="3000" height="2"><rect width="3000" height="2"/></svg>)", "too large"},
    };
    for (const auto& [svg, reason] : cases) {
        // Each case overwrites the same file, while ball.svg stays so that the second case can
        // clash with its name. Loading and baking both run in the lambda, because the page size is
        // checked only while baking.
        source("faulty.svg", svg);
        EXPECT_THAT([&] { bakeAtlas(loadPictures(folder), 1, folder / "out"); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("faulty.svg"), HasSubstr(reason))));
    }
}

TEST_F(Baker, TrimsClearBordersButFillsTilesAtAnOddScale) {
    source("dot.svg", R"(<svg width="50" height="50"><rect x="25" width="25" height="25"/></svg>)");
    source("tile.svg", R"(<svg width="51" height="13"><rect width="51" height="13"/></svg>)");
    bakeAtlas(loadPictures(folder), 0.44, folder / "out");

    const json frames = readJson(folder / "out/atlas.json")["frames"];
    EXPECT_EQ(frames["tile"]["trim"], (json{{"x", 0}, {"y", 0}, {"w", 51}, {"h", 13}}));
    EXPECT_EQ(frames["tile"]["opaque"], true);
    EXPECT_EQ(frames["dot"]["size"], (json{{"w", 50}, {"h", 50}}));
    EXPECT_EQ(frames["dot"]["frame"]["w"], 12); // Eleven pixels and a clear one.
    // At 0.44 the dot is 22 pixels wide and its square starts at pixel 11. The clear pixel kept
    // beside it moves the trim to 10, which is 10 / 0.44 = 22.7 in units of the picture.
    EXPECT_NEAR(frames["dot"]["trim"]["x"], 10 / 0.44, 1e-9);
    EXPECT_EQ(frames["dot"]["opaque"], false);
}

TEST(Packer, SpillsOntoFurtherPagesAndExtrudesWithoutOverlap) {
    std::vector<Bitmap> bitmaps;
    // Sizes vary with i: 4 gives 1 + 28 % 23 = 6 by 1 + 20 % 17 = 4. Each bitmap has its own red
    // value, so a neighbour reaching into its box or the two pixels around it shows up as a wrong
    // colour.
    for (std::uint8_t i = 1; i <= 40; ++i) bitmaps.emplace_back(1 + i * 7 % 23, 1 + i * 5 % 17, Pixel{i, 0, 0, 255});
    const Packing packing = pack(bitmaps, {.pageSize = 64, .border = 2, .background = {}});

    EXPECT_GT(packing.pages.size(), 1U);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const auto& [page, box] = packing.placements[i];
        for (int y = box.y - 2; y < box.y + box.h + 2; ++y) {
            for (int x = box.x - 2; x < box.x + box.w + 2; ++x)
                ASSERT_EQ(packing.pages[page].at(x, y), bitmaps[i].at(0, 0));
        }
    }
}

TEST(BakedPackage, SceneryTilesAtEveryScale) {
    for (const char* scale : {"0.44x", "0.66x", "1.0x", "1.5x"}) {
        const json frames = readJson(fs::path(PACKAGE_DIR) / "textureAtlas" / scale / "atlas.json")["frames"];
        for (const char* tile : {"texture512_ground", "texture512x128_grass", "bg_tribuna_mid_empty"}) {
            // A trimmed width below the full size would leave a gap between repeated tiles.
            EXPECT_EQ(frames.at(tile)["trim"]["w"], frames.at(tile)["size"]["w"]) << tile << " at " << scale;
        }
        // These are drawn without blending.
        for (const char* solid : {"texture512_ground", "bg_sky", "bg_sky2", "bg_sky3", "bg_sky4"}) {
            EXPECT_EQ(frames.at(solid)["opaque"], true) << solid << " at " << scale;
        }
    }
}

TEST(BakedPackage, TheFontSpellsCzechAndSlovak) {
    const json font = readJson(fs::path(PACKAGE_DIR) / "fonts/Poetsen.json");
    std::map<int, int> widths;
    for (const json& glyph : font["glyphs"]) widths[glyph["id"]] = glyph["w"];
    for (const char32_t letter : std::u32string_view(U"ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽáäčďéěíĺľňóôŕřšťúůýž%\uFFFD")) {
        // A letter without a glyph gets width 0 from the map's operator[], and so fails here too.
        EXPECT_GT(widths[static_cast<int>(letter)], 2) << static_cast<int>(letter);
    }
}

} // namespace
} // namespace baker
