#include "bench/Allocations.h"
#include "drive/Driver.h"
#include "platform/display/Display.h"
#include "platform/framework/Engine.h"
#include "platform/render/Renderer.h"
#include "ruze/QelEngine.h"
#include "ruze/screen/ScreenManager.h"
#include "sport/gameData/UserData.h"
#include "tennis/WobbetTennis.h"
#include "tennis/level/TennisLevel.h"
#include "tennis/level/TennisLevelSettings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;
using tennis::PointState;
using tennis::TennisLevel;
using tennis::TennisLevelSettings;

/// Past the scenery's entrance and the first point's serve, when every buffer has grown.
constexpr int WARM_UP_FRAMES = 600;
constexpr int FRAMES_PER_SECOND = 60;

/// The whole game, in a match of three won sets between two computer players.
TennisLevel& startComputerMatch(drive::Driver& driver) {
    driver.start([] { return make<tennis::WobbetTennis>(); });
    const auto started = [] {
        const ruze::ScreenManager* screens = ruze::QelEngine::instance().screenManager();
        return screens && !screens->isChanging() && !screens->activeScreenName().empty();
    };
    if (!driver.until(started)) throw Error("the game did not start");
    sport::UserData::current().setSavedSPControlsLayout("layout_1");
    const auto match = make<tennis::TMatch>("osMatch");
    match->initializeNewMatch("pm01", "pm05", tennis::PlayerIdx::PLAYER2, 3, 6, false);
    const auto settings = TennisLevelSettings::getLevelSettingsForMatch(match, TennisLevelSettings::MATCH_ONE_SCREEN_MP,
                                                                        TennisLevelSettings::CONTROLS_AI,
                                                                        TennisLevelSettings::CONTROLS_AI);
    ruze::QelEngine::instance().screenManager()->changeScreenTo("scr_level", Value::map({{"settings", settings}}));
    TennisLevel* level = nullptr;
    if (!driver.until([&] { return (level = dynamic_cast<TennisLevel*>(Engine::instance().state())) != nullptr; }))
        throw Error("the match did not start");
    driver.frames(WARM_UP_FRAMES);
    return *level;
}

/// Whether something began since the last call: an object (a hit, a bounce, a bubble, a power-up), a sound, or a new
/// state of the point.
class SpawnWatch {
public:
    SpawnWatch(const drive::Driver& driver, const TennisLevel& level) : driver_(driver), level_(level) { spawned(); }

    bool spawned() {
        const auto& objects = level_.objects();
        const GameObject* last = objects.empty() ? nullptr : objects.back().get();
        const bool changed = objects.size() != count_ || last != last_ || driver_.soundLog().size() != sounds_ ||
                             level_.gameState() != gameState_;
        count_ = objects.size();
        last_ = last;
        sounds_ = driver_.soundLog().size();
        gameState_ = level_.gameState();
        return changed;
    }

private:
    const drive::Driver& driver_;
    const TennisLevel& level_;
    std::size_t count_ = 0;
    const GameObject* last_ = nullptr;
    std::size_t sounds_ = 0;
    int gameState_ = 0;
};

/// Updates of a match, drawing aside: how many times faster than real time it runs, and what the frames in which
/// nothing begins allocate.
void matchLogic(benchmark::State& state) {
    drive::Driver driver;
    TennisLevel& level = startComputerMatch(driver);
    SpawnWatch watch(driver, level);
    std::size_t quietFrames = 0;
    std::size_t quietAllocations = 0;
    std::size_t spawningFrames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = bench::allocationCount();
        driver.frames();
        const std::size_t allocations = bench::allocationCount() - before;
        if (watch.spawned()) {
            ++spawningFrames;
        } else {
            ++quietFrames;
            quietAllocations += allocations;
        }
    }
    if (level.matchEnded()) state.SkipWithError("the match ended before the measure did");
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()) / FRAMES_PER_SECOND,
                                         benchmark::Counter::kIsRate};
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["spawning_frames"] = static_cast<double>(spawningFrames);
    state.counters["quiet_frame_allocations"] = static_cast<double>(quietAllocations);
}

/// Whole frames of a match, moved and drawn: the most draw calls of a frame with the ball in a rally.
void matchFrame(benchmark::State& state) {
    drive::Driver driver;
    const TennisLevel& level = startComputerMatch(driver);
    Display& display = driver.runtime().display();
    int rallyDrawCalls = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        driver.frames();
        display.render();
        display.renderer().finish();
        drawCalls = std::max(drawCalls, display.drawCount());
        const int point = level.gameState();
        if (point == PointState::P_LEFT_RECEIVING || point == PointState::P_RIGHT_RECEIVING)
            rallyDrawCalls = std::max(rallyDrawCalls, display.drawCount());
    }
    state.counters["rally_draw_calls_max"] = rallyDrawCalls;
    state.counters["draw_calls_max"] = drawCalls;
}

} // namespace

BENCHMARK(matchLogic)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(matchFrame)->Iterations(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
