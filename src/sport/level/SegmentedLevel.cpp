/*
 * Moves a camera target between the middles of screen-wide segments, by a tween or at once. The
 * active segment changes when a tween completes, not when it starts, and the completion signal
 * follows it.
 */
#include "sport/level/SegmentedLevel.h"

#include "platform/display/Stage.h"
#include "platform/framework/Camera.h"
#include "platform/framework/Engine.h"
#include "platform/framework/View.h"
#include "ruze/objects/Clouds.h"

namespace sport {
namespace {

/// Clouds hardly follow the camera, so two screens of sky serve any number of segments.
constexpr int CLOUD_SCREENS = 2;

} // namespace

SegmentedLevel::SegmentedLevel(ruze::ALevelScreen* parentScreen, int segments)
    : BasicLevel(parentScreen), cameraTarget_(make<platform::TargetPoint>(Point{
                                    segmentCenter(0), half(platform::Engine::instance().stage().stageHeight())})) {
    levelSizeMultiplier_ = segments;
}

// On a stage 800 wide, segment 0 has its middle at 400 and segment 2 at 2 * 800 + 400 = 2000.
double SegmentedLevel::segmentCenter(int segment) {
    const int width = platform::Engine::instance().stage().stageWidth();
    return segment * width + half(width);
}

void SegmentedLevel::initializeLevel() {
    view()->camera().setTarget(cameraTarget_);
    BasicLevel::initializeLevel();
    // Comes after the base class's set-up, because it needs the scenery's clouds.
    scenery().clouds->rightRespawnEdge = CLOUD_SCREENS * stage()->stageWidth();
}

void SegmentedLevel::onDispose() {
    cameraTarget_->dispose();
    BasicLevel::onDispose();
}

void SegmentedLevel::addMoreClouds() {
    scenery().addCloudSet();
    scenery().addCloudSet();
}

void SegmentedLevel::animateToSegment(int segment, double duration, double delay) {
    if (segment == activeSegment_) return onAnimationComplete_Sig.dispatch();

    engineClock()
        .tween(cameraTarget_, duration, "easeInOut")
        .animate(platform::TargetPoint::X, segmentCenter(segment))
        .setDelay(delay)
        .onComplete({this, [this, segment] {
                         // Updated before the signal, so that listeners already read the new
                         // segment.
                         activeSegment_ = segment;
                         onAnimationComplete_Sig.dispatch();
                     }});
}

// Moves the target directly and updates the segment in the same call, with no tween to wait for.
void SegmentedLevel::jumpToSegment(int segment) {
    if (segment == activeSegment_) return;
    cameraTarget_->setX(segmentCenter(segment));
    activeSegment_ = segment;
}

} // namespace sport
