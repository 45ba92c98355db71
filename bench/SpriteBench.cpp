/*
 * Measures the cost of drawing many small turning images without the game or its driver. It opens
 * an off-screen window, builds a display, loads the atlas and scatters images over the stage, then
 * times frames that turn, advance, render and finish. The allocations of the timed frames are
 * summed and reported as an average. The display and the class state are cleared while the window
 * still exists.
 */
#include "bench/Allocations.h"

#include "platform/core/ClassState.h"
#include "platform/core/Turn.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Window.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace platform;

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr double SPRITE_SIZE = 24;
/// Enough for the driver to have built its shaders and for every buffer to have grown.
constexpr int WARM_UP_FRAMES = 5;

Ref<TextureAtlas> loadAtlas() {
    const auto assets = make<AssetManager>();
    assets->enqueue("textureAtlas/1.5x");
    // Loading goes on in posted tasks, so turns are run until none is left before the atlas is
    // fetched.
    assets->loadQueue({});
    while (Turn::hasPostedTasks()) Turn::begin();
    return assets->getTextureAtlas("atlas");
}

/// Scatters images of all the pictures on the atlas's first page over the stage.
void scatterSprites(Stage& stage, const TextureAtlas& atlas, std::int64_t count) {
    // The first picture decides the page, and pictures from other pages are left out. At least one
    // must remain, since the pick below takes a remainder by their number.
    std::vector<Ref<Texture>> textures;
    for (const std::string& name : atlas.getNames())
        if (const auto texture = atlas.getTexture(name); textures.empty() || texture->page() == textures[0]->page())
            textures.push_back(texture);

    // The fixed seed gives each run the same sequence of numbers, so results can be compared.
    std::minstd_rand random(1);
    std::uniform_real_distribution<double> share;
    for (std::int64_t i = 0; i < count; ++i) {
        const auto image = stage.addChild(make<Image>(textures[random() % textures.size()]));
        image->centerPivot();
        // Fits the longer side to 24: a picture of 48 x 32 is scaled by 0.5 to 24 x 12.
        image->setScale(SPRITE_SIZE / std::max(image->width(), image->height()));
        image->setPosition({share(random) * stage.stageWidth(), share(random) * stage.stageHeight()});
    }
}

/// Whole frames at 1280 x 720, in which every sprite turns.
void spinningSprites(benchmark::State& state) {
    Window window({.offScreen = true});
    const auto display = make<Display>(Display::Params{});
    scatterSprites(display->stage(), *loadAtlas(), state.range(0));
    const auto frame = [&] {
        for (const auto& sprite : display->stage().children()) sprite->setRotation(sprite->rotation() + FRAME_SECONDS);
        display->advanceTime(FRAME_SECONDS);
        display->render();
        display->renderer().finish();
        // No driver runs the loop here, so the frame has to end its turn itself, and that work is
        // part of the measure.
        Turn::end();
    };

    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::uint64_t before = bench::allocationCount();
        frame();
        allocations += bench::allocationCount() - before;
    }
    state.counters["draw_calls"] = display->drawCount();
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};

    // Both calls must stay ahead of the end of the scope, where the window is destroyed.
    display->dispose();
    resetClassState();
}

} // namespace

BENCHMARK(spinningSprites)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
