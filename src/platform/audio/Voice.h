#pragma once

#include "platform/audio/Mixer.h"

#include <optional>

namespace platform {

/// Where a sound is heard from.
struct SoundPlacement {
    /// From -1, the left speaker alone, to 1, the right one.
    double pan = 0;
    /// From 1, near, to 0, out of earshot.
    double nearness = 1;
};

/// One playing of a sound. It ends by the game's clock, so the game behaves the same with and without a sound device.
class Voice final : public Object {
public:
    Voice(const Ref<Sound>& sound, int loops, double volume, SoundPlacement placement);

    /// True until the sound has run out or the voice is disposed, also while it is paused.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool paused() const { return pausedAt_.has_value(); }
    void setPaused(bool paused);
    void setVolume(double volume);
    void setPlacement(SoundPlacement placement);
    [[nodiscard]] StereoGain gain() const;

private:
    void onDispose() override;

    double volume_;
    SoundPlacement placement_;
    double endTime_;
    std::optional<double> pausedAt_;
    Mixer::Playback playback_;
};

} // namespace platform
