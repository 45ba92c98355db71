/*
 * Renders one layer of sound from the options of a recipe line. Each render function supplies only
 * a source of raw samples and hands it to shape, which filters them, applies envelope and tremolo,
 * and scales the result to a peak of 1. The tone and noise sources and the filter carry state from
 * sample to sample, so shape calls them once per frame, in order of time. Both channels get the
 * same sample.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// The value at `progress` of a glide that passes the points at even times and even musical speed.
double glide(const std::vector<double>& points, double progress) {
    // For the points 200, 400, 800 a progress of 0.25 gives position 0.5, halfway from 200 to 400
    // by ratio: about 283. The points must be above 0, as they are divided and raised to a power.
    const double position = progress * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // Catches the end of the glide, and a single point, which is a constant.
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], position - std::floor(position));
}

/// A periodic wobble written `rate,depth`, from 1 - depth to 1 + depth.
class Wobble {
public:
    Wobble(const Line& line, const std::string& key) : values_(line.numbers(key, {0, 0})) {
        if (values_.size() != 2) throw line.error(key + " takes a rate and a depth");
    }
    [[nodiscard]] double at(double time) const { return 1 + values_[1] * std::sin(TURN * values_[0] * time); }

private:
    std::vector<double> values_;
};

/// A state-variable band-pass filter, which stays stable while its frequency moves.
class Resonance {
public:
    explicit Resonance(const Line& line) : band_(line.numbers("band", {0})), damping_(1 / line.number("q", 1)) {}

    double filter(double sample, double progress) {
        // A band that starts at 0 means no filter.
        if (band_.front() == 0) return sample;
        // The tangent grows without bound towards half the sample rate, so the band has to stay
        // below 22050 Hz.
        const double g = std::tan(TURN / 2 * glide(band_, progress) / SAMPLE_RATE);
        const double band = (first_ + g * (sample - second_)) / (1 + g * (g + damping_));
        first_ = 2 * band - first_;
        second_ += 2 * g * band;
        return band;
    }

private:
    std::vector<double> band_;
    double damping_;
    double first_ = 0;
    double second_ = 0;
};

/// Runs `source(time, progress)` through the line's resonance, tremolo and envelope; the result peaks at 1.
template <class Source>
Track shape(const Line& line, Source source) {
    const double length = line.numbers("len").front();
    const double attack = line.number("attack", 0.001);
    const double fall = line.number("fall", 3);
    const Wobble tremolo(line, "tremolo");
    Resonance resonance(line);
    Track track;
    for (std::size_t i = 0; i < toFrames(length); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = time / length;
        // Rises in a straight line, then falls as a power of the time left: with no attack and a
        // fall of 3, halfway through it is 0.5 cubed, or 0.125. An attack of 0 never reaches the
        // first division.
        const double envelope = time < attack ? time / attack : std::pow((length - time) / (length - attack), fall);
        const auto sample =
            static_cast<float>(resonance.filter(source(time, progress), progress) * envelope * tremolo.at(time));
        track.frames.push_back({sample, sample});
    }
    // Also stops a layer of no frames, before the division by the peak.
    if (!(track.peak() > 0)) throw line.error("the layer is silent");
    track.scale(1 / track.peak());
    return track;
}

/// The strengths of a wave's harmonics, the fundamental first.
std::vector<double> harmonicsOf(const Line& line) {
    constexpr int HARMONICS = 40;
    const std::string wave = line.text("wave", "sine");
    if (wave == "sine") return {1};
    if (wave != "saw" && wave != "square" && wave != "triangle") throw line.error("there is no wave " + wave);
    std::vector<double> strengths;
    for (int n = 1; n <= HARMONICS; ++n) {
        // A saw has every harmonic at 1/n; square and triangle have the odd ones, at 1/n and 1/n².
        // The zeros keep each strength at its place, since renderTone counts n along the list.
        const bool present = wave == "saw" || n % 2 == 1;
        strengths.push_back(present ? 1.0 / (wave == "triangle" ? n * n : n) : 0);
    }
    return strengths;
}

} // namespace

Track renderTone(const Line& line) {
    constexpr double HIGHEST_HZ = 12000;
    const auto pitch = line.numbers("hz");
    const auto harmonics = harmonicsOf(line);
    const Wobble vibrato(line, "vibrato");
    double phase = 0;
    return shape(line, [&](double time, double progress) {
        const double hz = glide(pitch, progress) * vibrato.at(time);
        // Adding up small steps keeps the wave continuous while the pitch moves; computing the
        // phase from hz * time would make it jump.
        phase += TURN * hz / SAMPLE_RATE;
        double sample = 0;
        // Counts skipped harmonics too. At 1000 Hz the first 11 can sound; leaving out the rest
        // keeps them from folding back as false tones above half the sample rate.
        double n = 0;
        for (const double strength : harmonics)
            if (++n * hz < HIGHEST_HZ) sample += strength * std::sin(n * phase);
        return sample;
    });
}

Track renderNoise(const Line& line) {
    std::mt19937 generator(static_cast<unsigned>(line.number("seed", 1)));
    // Maps the generator's 32 bits to -1 up to just below 1. The same seed repeats the same noise.
    return shape(line, [&](double, double) { return static_cast<double>(generator()) / 0x1p31 - 1; });
}

Track renderModes(const Line& line) {
    const double hz = line.numbers("hz").front();
    const auto ratios = line.numbers("ratios");
    const double damping = line.number("damping", 2);
    // A ratio of 1 fades only with the envelope; with a damping of 2, a ratio of 3 has sunk to
    // exp(-4), about 0.018, by the end. The decay follows progress, so it stretches with the
    // length.
    return shape(line, [&](double time, double progress) {
        double sample = 0;
        for (const double ratio : ratios)
            sample +=
                std::sin(TURN * hz * ratio * time) * std::exp(-damping * (ratio - 1) * progress) / std::sqrt(ratio);
        return sample;
    });
}

} // namespace sounds
