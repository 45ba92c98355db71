/*
 * Tracks one playing of a sound by clock time instead of asking the mixer. The end time is set at
 * the start and moved on by the length of each pause. Volume and placement are kept apart and
 * combined into a new stereo gain whenever either changes.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/Sound.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

// The loop count is of repeats, so a sound of 2 seconds with 2 loops lasts 6; a negative count
// never ends. gain() reads the volume and placement, so both must stay declared before playback_.
Voice::Voice(const Ref<Sound>& sound, int loops, double volume, SoundPlacement placement)
    : volume_(volume), placement_(placement),
      endTime_(loops < 0 ? HUGE_VAL : Time::seconds() + sound->duration() * (loops + 1)),
      playback_(Mixer::instance().start(sound, loops, gain())) {}

bool Voice::isPlaying() const { return !isDisposed() && pausedAt_.value_or(Time::seconds()) < endTime_; }

void Voice::setPaused(bool paused) {
    // Pausing twice would move the start of the pause, and resuming twice would read an empty
    // optional.
    if (paused == this->paused()) return;
    if (paused)
        pausedAt_ = Time::seconds();
    else
        endTime_ += Time::seconds() - *std::exchange(pausedAt_, std::nullopt);
    Mixer::instance().setPaused(playback_, paused);
}

void Voice::setVolume(double volume) {
    volume_ = volume;
    Mixer::instance().setGain(playback_, gain());
}

void Voice::setPlacement(SoundPlacement placement) {
    placement_ = placement;
    Mixer::instance().setGain(playback_, gain());
}

StereoGain Voice::gain() const {
    // Written so that a volume which is not a number is silence.
    const auto limited = [](double gain) { return gain > 0 ? std::min(gain, Mixer::MAX_GAIN) : 0; };
    const double level = limited(volume_) * placement_.nearness;
    // Panning only weakens the far side: a pan of 0.6 scales left by 0.4 and right by 1, not 1.6.
    return {limited(level * std::min(1 - placement_.pan, 1.0)), limited(level * std::min(1 + placement_.pan, 1.0))};
}

void Voice::onDispose() {
    Mixer::instance().stop(playback_);
    Object::onDispose();
}

} // namespace platform
