/*
 * Measures two loads on the framework: a particle fountain, moved and drawn, and balls bouncing in
 * a box, moved but not drawn. Each benchmark builds its scene on a driver of its own and hands one
 * frame's work to a shared measuring loop. That loop warms up first, then times the frames and
 * reports how many allocations an average one makes.
 */
#include "Allocations.h"
#include "drive/Driver.h"
#include "platform/core/Numbers.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/framework/Engine.h"
#include "platform/framework/PhysicsObject.h"
#include "platform/framework/PhysicsWorld.h"
#include "platform/framework/State.h"
#include "platform/render/Renderer.h"
#include "ruze/objects/Boundary.h"
#include "ruze/particles/SimpleParticleSystem.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

/// Enough for every buffer to have grown.
constexpr int WARM_UP_FRAMES = 120;

template <class Frame>
void measure(benchmark::State& state, Frame frame) {
    // These frames run before the benchmark's own loop starts, so neither their time nor their
    // allocations enter the result.
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The counter only grows and belongs to this thread, so the difference across the call is
        // what this frame allocated here.
        const std::size_t before = bench::allocationCount();
        frame();
        allocations += bench::allocationCount() - before;
    }
    // The library divides the sum by the iterations: 300 allocations over 100 frames are shown as
    // 3.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

/// Whole frames, moved and drawn, of a fountain that keeps a particle system full.
void fullParticleSystem(benchmark::State& state) {
    drive::Driver driver;
    driver.start();
    Display& display = driver.runtime().display();
    const auto source = make<TargetPoint>(Point{420, 240});
    const auto system = driver.stage().addChild(make<ruze::SimpleParticleSystem>(ruze::SimpleParticleSystem::Params{
        .texture = Texture::fromBitmap({8, 8, 0xFF4080FF}), .emissionRate = 2 * ParticleSystem::MAX_CAPACITY}));
    system->speed = system->speedVariance = 120;
    system->emitAngleVariance = system->endRotation = PI;
    system->addEmitter(source);
    system->start();

    measure(state, [&] {
        driver.frames();
        display.render();
        display.renderer().finish();
    });
    // Read once after the loop, so this is the count that the last frame left.
    state.counters["particles"] = system->numParticles();
    state.counters["draw_calls"] = display.drawCount();
}

/// Updates of a state in which balls bounce around a closed box for ever.
void bouncingBalls(benchmark::State& state) {
    // With x and y as centres, the inner faces stand at 0 and 800 across and at 0 and 400 down.
    // The walls overlap at the corners, which leaves no gap there.
    constexpr Rect WALLS[] = {{400, 450, 900, 100}, {400, -50, 900, 100}, {-50, 200, 100, 600}, {850, 200, 100, 600}};
    drive::Driver driver;
    driver.start([] { return make<Engine>(); });
    const auto scene = make<State>();
    Engine::instance().setState(scene);
    driver.frames();
    scene->add(make<PhysicsWorld>("physics"));
    constexpr Material LOSSLESS{.elasticity = 1, .dynamicFriction = 0};
    for (const auto& [x, y, width, height] : WALLS) {
        const ObjectParams place{.x = x, .y = y, .width = width, .height = height};
        scene->add(make<ruze::Boundary>("wall", place))->material() = LOSSLESS;
    }
    for (int i = 0; i < state.range(0); ++i) {
        // The balls start 30 apart with a diameter of 18, so none overlap. With 20 of them the
        // last stands at x = 610, still inside the box.
        const auto ball =
            scene->add(make<PhysicsObject>("ball", ObjectParams{.x = 40.0 + 30 * i, .y = 200, .radius = 9}));
        ball->material() = LOSSLESS;
        // All balls get the same speed of 500, each in a direction of its own.
        ball->setVelocity(Point{500, 0}.rotated(i + 1));
    }
    measure(state, [&] { driver.frames(); });
}

} // namespace

BENCHMARK(fullParticleSystem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bouncingBalls)->Arg(20)->Unit(benchmark::kMicrosecond);
