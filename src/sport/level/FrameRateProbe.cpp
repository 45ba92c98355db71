/*
 * Measures a level's average frame rate by counting its frame events while a timer runs, and
 * changes the frame rate and simulation speed if the result is low. The constructor decides
 * whether to measure at all and connects both the listener and the timer. The timer's completion
 * detaches the listener and draws the conclusion, once per probe.
 */
#include "sport/level/FrameRateProbe.h"

#include "platform/display/Event.h"
#include "platform/runtime/Runtime.h"
#include "ruze/levels/ALevel.h"

namespace sport {
namespace {

constexpr double TICK_MILLISECONDS = 500;
constexpr int TICKS = 10;
constexpr double SECONDS = TICKS * TICK_MILLISECONDS / 1000;

/// At or below this average, measuring again is of no use.
constexpr double HOPELESS_FPS = 25;
constexpr double SMOOTH_FPS = 50;
constexpr int REDUCED_FRAME_RATE = 30;
constexpr double REDUCED_RATE_SIMULATION_SPEED = 1.6;

} // namespace

FrameRateProbe::FrameRateProbe(ruze::ALevel& level, std::optional<double> averageFps)
    : level_(&level), fpsTimer_(TICK_MILLISECONDS, TICKS), averageFps_(averageFps),
      measuring_(averageFps == MEASURE || averageFps > HOPELESS_FPS) {
    // An empty average equals no number and is greater than none, so without one both tests fail.
    if (!measuring_) return;
    level.addEventListener(Event::ENTER_FRAME, this, &FrameRateProbe::countFrame);
    fpsTimer_.onComplete_Sig.add(this, &FrameRateProbe::onFPSTimerComplete);
    fpsTimer_.start();
}

void FrameRateProbe::onDispose() {
    fpsTimer_.dispose();
    Object::onDispose();
}

void FrameRateProbe::stop() { fpsTimer_.stop(); }

void FrameRateProbe::restart() {
    if (!measuring_) return;
    // Frames are still counted while the timer is stopped, so the old count would spoil the new
    // average.
    fps_ = 0;
    fpsTimer_.reset();
    fpsTimer_.start();
}

void FrameRateProbe::onFPSTimerComplete() {
    measuring_ = false;
    // The level is held weakly and may be gone by now.
    if (!level_) return;
    level_->removeEventListener(Event::ENTER_FRAME, this, &FrameRateProbe::countFrame);

    // 240 frames in 5 seconds make 48, which is below 50 and so lowers the rate.
    averageFps_ = fps_ / SECONDS;
    if (averageFps_ >= SMOOTH_FPS) return;
    platform::Runtime::current().setFrameRate(REDUCED_FRAME_RATE);
    level_->setSimulationSpeed(REDUCED_RATE_SIMULATION_SPEED);
}

} // namespace sport
