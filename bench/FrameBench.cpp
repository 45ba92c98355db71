#include "bench/TennisRun.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

/// Enough for every picture to have been uploaded and every buffer to have grown.
constexpr int WARM_UP_FRAMES = 10;

void drawFrames(benchmark::State& state, Display& display) {
    const auto frame = [&] {
        display.render();
        display.renderer().finish();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    for ([[maybe_unused]] auto iteration : state) frame();
    state.counters["draw_calls"] = display.drawCount();
    state.counters["blended_pixels"] = display.renderer().coverage().blended;
    state.counters["unblended_pixels"] = display.renderer().coverage().unblended;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

/// The yardstick of a frame: two translucent pictures, each as large as the window (1280 x 720).
void twoBlendedScreens(benchmark::State& state) {
    drive::Driver driver;
    driver.start();
    Stage& stage = driver.stage();
    Display& display = driver.runtime().display();
    const int width = display.backBufferWidth();
    const int height = display.backBufferHeight();
    const auto texture = Texture::fromBitmap({width, height, 0xC080C0E0});
    for (int i = 0; i < 2; ++i) {
        const auto image = stage.addChild(make<Image>(texture));
        image->setScaleX(stage.stageWidth() / image->width());
        image->setScaleY(stage.stageHeight() / image->height());
    }
    drawFrames(state, display);
    state.counters["pixels"] = width * height;
}

/// A frame of a rally at 1280 x 720: the court, both players, the ball with its trail, the score and the buttons.
void rallyFrame(benchmark::State& state) {
    bench::TennisRun tennis;
    tennis.toMainMenu();
    tennis.toRally();
    drawFrames(state, tennis.driver().runtime().display());
}

} // namespace

BENCHMARK(twoBlendedScreens)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(rallyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
