/*
 * Loads packaged and temporary files through the asset manager and checks what can be fetched by
 * name afterwards. Loading is spread over posted tasks, so a helper runs turns by hand until none
 * are left and returns the progress reported on the way. One test covers a load without failures,
 * the other a folder of damaged files that must not stop the good one.
 */
#include "platform/display/AssetManager.h"

#include "platform/core/Turn.h"
#include "platform/display/BitmapFont.h"
#include "platform/render/ImageCodec.h"
#include "platform/runtime/Files.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;

std::vector<double> loadAll(AssetManager& assets) {
    std::vector<double> ratios;
    assets.loadQueue([&](double ratio) { ratios.push_back(ratio); });
    EXPECT_TRUE(ratios.empty()) << "loading never completes inside the call";
    while (Turn::hasPostedTasks()) Turn::begin();
    return ratios;
}

TEST(AssetManager, LoadsThePackageByBareNames) {
    const auto assets = make<AssetManager>(0.44);
    assets->enqueue("textureAtlas/0.44x");
    assets->enqueue("fonts");
    assets->enqueue("settings.json");
    assets->enqueueEmbedded("title.png");
    const std::vector<double> ratios = loadAll(*assets);

    ASSERT_GT(ratios.size(), 1U);
    // Searches for a neighbouring pair that fails to rise; finding none means that progress grew
    // with every report.
    EXPECT_EQ(std::ranges::adjacent_find(ratios, std::greater_equal()), ratios.end());
    EXPECT_EQ(ratios.back(), 1);
    EXPECT_THAT(assets->failures(), testing::IsEmpty());
    EXPECT_EQ(assets->getTexture("dot_white")->width(), 10);
    EXPECT_TRUE(assets->getTextureAtlas("atlas"));
    EXPECT_FALSE(assets->getTexture("atlas")) << "a page is no loose picture";
    EXPECT_TRUE(assets->getByteArray("settings"));
    EXPECT_EQ(BitmapFont::find("Poetsen", true)->face(), "Poetsen");
    EXPECT_EQ(BitmapFont::find("Unknown")->face(), "Verdana");
}

TEST(AssetManager, NamesEachBadFileOnceAndLoadsTheRest) {
    const TemporaryFolder folder;
    savePng(Bitmap(6, 4), folder.path() / "good.png");
    // The first 50 bytes keep the start of a real PNG, so the failure comes from the missing
    // remainder.
    writeFile(folder.path() / "cut.png", readFile(folder.path() / "good.png").substr(0, 50));
    // The atlas description itself is readable, but its page is not a picture. The page also lies
    // in the folder as a file of its own, and must still be reported only once.
    writeFile(folder.path() / "atlas.json", R"({"pages":["page.png"],"frames":{}})");
    writeFile(folder.path() / "page.png", "no picture");
    writeFile(folder.path() / "font.json", R"({"glyphs":)");
    writeFile(folder.path() / "noise.mp3", "no sound");

    const auto assets = make<AssetManager>(2);
    assets->enqueue(folder.path());
    assets->enqueue(folder.path() / "absent.png");
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadAll(*assets).back(), 1);
    const std::string problems = testing::internal::GetCapturedStderr();

    for (const char* name : {"cut.png", "page.png", "font.json", "noise.mp3", "absent.png"})
        EXPECT_THAT(problems, HasSubstr(name));
    // One line each for the five bad files, with nothing repeated.
    EXPECT_EQ(std::ranges::count(problems, '\n'), 5) << problems;
    EXPECT_FALSE(assets->getTexture("cut"));
    // Six pixels at a scale of 2 make a width of 3.
    EXPECT_EQ(assets->getTexture("good")->width(), 3);
}

} // namespace
} // namespace platform
