#pragma once

#include <cstddef>
#include <vector>

namespace sounds {

inline constexpr int SAMPLE_RATE = 44100;

[[nodiscard]] inline std::size_t toFrames(double seconds) { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }
[[nodiscard]] double fromDecibels(double decibels);
[[nodiscard]] double toDecibels(double amplitude);

struct Frame {
    float left = 0;
    float right = 0;
};

/// Stereo sound, full scale at 1.
struct Track {
    std::vector<Frame> frames;

    [[nodiscard]] double seconds() const { return static_cast<double>(frames.size()) / SAMPLE_RATE; }
    [[nodiscard]] double peak() const;
    /// The root mean square of the loudest tenth of a second, which is close to how loud a short sound seems.
    [[nodiscard]] double loudness() const;

    void mix(const Track& other, double atSeconds, double gain);
    void scale(double gain);
    /// Plays the track faster (and higher) or slower.
    void resample(double speed);
    void mixDownToMono();
    /// Removes any offset and rumble, which would only eat headroom.
    void removeRumble();
    /// Cuts the inaudible end, or all after `longestSeconds`, and fades the last part out.
    void trim(double longestSeconds);
    /// Cuts to the loop's length and lets what rang past it sound at the start.
    void foldIntoLoop(double seconds);
    /// Brings the track to the wanted loudness, rounding off peaks so that they stay under the ceiling.
    void master(double wantedLoudness, double ceiling);
};

} // namespace sounds
