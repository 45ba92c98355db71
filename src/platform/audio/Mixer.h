#pragma once

#include "platform/core/Signal.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class Sound;

/// Factors on the two speakers, from 0 to `Mixer::MAX_GAIN`.
struct StereoGain {
    double left = 1;
    double right = 1;
};

struct PlayedSound {
    std::string name;
    double volume = 1;
    bool muted = false;
};

/// The sound output. It is silent until `openDevice()`, and stays so on a machine without one.
///
/// A short sound is decoded when it is first played. A long one is streamed: one at a time, centred, and no louder than
/// it was recorded.
class Mixer {
public:
    /// Names one playing of a sound. Once that has ended, operations on it do nothing.
    using Playback = std::uint64_t;
    static constexpr Playback NO_PLAYBACK = 0;
    static constexpr double MAX_GAIN = 2;

    Mixer();
    ~Mixer();
    [[nodiscard]] static Mixer& instance();

    /// Every sound that the game starts, whether or not it can be heard.
    Signal<const PlayedSound&> onSoundPlayed_Sig;

    void openDevice();
    /// The length of a recording in seconds. Throws `Error` for bytes that are none.
    [[nodiscard]] double measure(std::span<const std::uint8_t> bytes);

    /// `loops` counts the repeats after the first time; -1 repeats for ever, without a gap.
    [[nodiscard]] Playback start(const Ref<Sound>& sound, int loops, StereoGain gain);
    void setGain(Playback playback, StereoGain gain);
    void setPaused(Playback playback, bool paused);
    void stop(Playback playback);

private:
    class Output;
    [[nodiscard]] Playback startStream(const Ref<Sound>& sound, int loops, StereoGain gain);
    [[nodiscard]] Playback startChunk(const Ref<Sound>& sound, int loops, StereoGain gain);

    std::unique_ptr<Output> output_;
    bool audible_ = false;
    Playback lastPlayback_ = NO_PLAYBACK;
};

} // namespace platform
