/*
 * Does the arithmetic on stereo samples that turns a raw mix into a finished sound. The methods
 * work on one vector of frames, and toFrames turns seconds into frame counts. Measuring only
 * reads, while the other methods rewrite or resize, so their order matters: trim takes its floor
 * from the current peak, and master measures the loudness afresh in each pass.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

double amplitude(const Frame& frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }
double power(const Frame& frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; }

Frame operator*(const Frame& frame, double gain) {
    return {static_cast<float>(frame.left * gain), static_cast<float>(frame.right * gain)};
}
Frame operator+(const Frame& a, const Frame& b) { return {a.left + b.left, a.right + b.right}; }

/// Leaves quiet samples alone and bends loud ones towards the ceiling.
float roundOff(double sample, double ceiling) {
    // With a ceiling of 1, a sample of 0.5 passes unchanged and 1.0 becomes 0.6 + 0.4 * tanh(1),
    // about 0.90. The curve leaves the knee with slope 1, so the two parts join smoothly.
    const double knee = 0.6 * ceiling;
    const double excess = std::abs(sample) - knee;
    if (excess <= 0) return static_cast<float>(sample);
    return static_cast<float>(std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample));
}

} // namespace

double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }
double toDecibels(double amplitude) { return 20 * std::log10(amplitude); }

double Track::peak() const {
    double highest = 0;
    for (const Frame& frame : frames) highest = std::max(highest, amplitude(frame));
    return highest;
}

double Track::loudness() const {
    const std::size_t window = toFrames(0.1);
    double sum = 0;
    double highest = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The new frame enters the running sum and the one a window back leaves it. A track
        // shorter than the window is still divided by the whole window, so it reads quieter.
        sum += power(frames[i]) - (i >= window ? power(frames[i - window]) : 0);
        highest = std::max(highest, sum);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

void Track::mix(const Track& other, double atSeconds, double gain) {
    const std::size_t offset = toFrames(atSeconds);
    frames.resize(std::max(frames.size(), offset + other.frames.size()));
    for (std::size_t i = 0; i < other.frames.size(); ++i)
        frames[offset + i] = frames[offset + i] + other.frames[i] * gain;
}

void Track::scale(double gain) {
    for (Frame& frame : frames) frame = frame * gain;
}

void Track::resample(double speed) {
    if (speed == 1) return;
    std::vector<Frame> result;
    // Keeps index + 1 inside the track. A speed of 2 turns 44100 frames into 22050; the speed must
    // be above 0, or the loop would not end.
    for (double position = 0; position + 1 < static_cast<double>(frames.size()); position += speed) {
        const auto index = static_cast<std::size_t>(position);
        const double between = position - std::floor(position);
        result.push_back(frames[index] * (1 - between) + frames[index + 1] * between);
    }
    frames = std::move(result);
}

void Track::mixDownToMono() {
    for (Frame& frame : frames) frame.left = frame.right = (frame.left + frame.right) / 2;
}

void Track::removeRumble() {
    constexpr double FOLLOW = 0.004; // a corner near 30 Hz
    Frame low;
    for (Frame& frame : frames) {
        low = low * (1 - FOLLOW) + frame * FOLLOW;
        frame = frame + low * -1;
    }
}

void Track::trim(double longestSeconds) {
    const double floor = peak() * fromDecibels(-50);
    while (!frames.empty() && amplitude(frames.back()) <= floor) frames.pop_back();
    frames.resize(std::min(frames.size(), toFrames(longestSeconds)));
    const std::size_t fade = frames.size() / 4;
    // Counts back from the end: of 8 frames, the last gets gain 0 and the one before it 0.5.
    for (std::size_t i = 0; i < fade; ++i) {
        Frame& frame = frames[frames.size() - 1 - i];
        frame = frame * (static_cast<double>(i) / static_cast<double>(fade));
    }
}

void Track::foldIntoLoop(double seconds) {
    const std::size_t length = toFrames(seconds);
    // With a length of 100, frame 250 lands on frame 50. A track shorter than the loop is padded
    // with silence below.
    for (std::size_t i = length; i < frames.size(); ++i) frames[i % length] = frames[i % length] + frames[i];
    frames.resize(length);
}

void Track::master(double wantedLoudness, double ceiling) {
    // Rounding off costs loudness, which the next pass wins back.
    for (int pass = 0; pass < 2; ++pass) {
        // Divides by the loudness, so the track must not be silent.
        const double gain = wantedLoudness / loudness();
        for (Frame& frame : frames)
            frame = {roundOff(frame.left * gain, ceiling), roundOff(frame.right * gain, ceiling)};
    }
}

} // namespace sounds
