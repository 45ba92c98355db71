#pragma once

#include "sport/level/BasicLevel.h"

namespace platform {
class TargetPoint;
}

namespace sport {

/// A backdrop several screens wide, whose camera stands on one of them at a time, at first on segment 0.
class SegmentedLevel : public BasicLevel {
public:
    /// A move of the camera has ended, or was not needed.
    Signal<> onAnimationComplete_Sig;

    SegmentedLevel(ruze::ALevelScreen* parentScreen, int segments);

    /// Changes when a move ends.
    [[nodiscard]] int activeSegment() const { return activeSegment_; }
    /// Pans on the engine clock. For the active segment the signal comes at once, inside the call.
    void animateToSegment(int segment, double duration, double delay = 0);
    /// Sends no signal.
    void jumpToSegment(int segment);
    /// The x of a segment's middle.
    [[nodiscard]] static double segmentCenter(int segment);

protected:
    void initializeLevel() override;
    void onDispose() override;

    /// Trebles the clouds, once the scenery stands.
    void addMoreClouds();

private:
    Ref<platform::TargetPoint> cameraTarget_;
    int activeSegment_ = 0;
};

} // namespace sport
