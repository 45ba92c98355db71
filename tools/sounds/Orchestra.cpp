/*
 * Renders a list of notes to audio through a FluidSynth synthesizer. `play` turns each note into a
 * key press and a key release, sorts them by time, selects the instrument, and then alternates
 * between rendering up to the next event and sending that event. All plays share one synthesizer
 * and one channel, so each play sets program, pan and reverb anew and silences the channel at its
 * end.
 */
#include "Orchestra.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sounds {
namespace {

constexpr int CHANNEL = 0;
constexpr int DRUM_BANK = 128;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr double RING_OUT_SECONDS = 2;

struct KeyEvent {
    double time;
    /// 0 lets the key go.
    int velocity;
    int key;

    // At equal times the release, with velocity 0, sorts before any press. A key repeated without
    // a gap is thus let go before it is struck again, instead of being cut off at once.
    bool operator<(const KeyEvent& other) const {
        return std::tie(time, velocity, key) < std::tie(other.time, other.velocity, other.key);
    }
};

/// Lengthens the first step of each pair by `swing` and shortens the second.
double swung(double step, double swing) {
    // With a swing of 0.3, step 1 moves to 1.3 while steps 0 and 2 stay: the shift grows up to the
    // middle of the pair and shrinks back to nothing at its end.
    const double withinPair = std::fmod(step, 2);
    return step + swing * std::min(withinPair, 2 - withinPair);
}

} // namespace

Orchestra::Orchestra(const std::filesystem::path& soundFont)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", SAMPLE_RATE);
    // The font is compressed: unpack only the instruments that play.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    // Without a synthesizer `font_` keeps its initial `FLUID_FAILED`, so the check below covers
    // both failures.
    if (synth_) font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error(soundFont.string() + ": cannot be read as a sound font");
}

Track Orchestra::play(const Line& line, const std::vector<Note>& notes, double secondsPerStep) {
    const double hold = line.number("hold", 0.9);
    const double swing = line.number("swing", 0);
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({swung(note.start, swing) * secondsPerStep, note.velocity, note.key});
        // The release is swung as well, so a note keeps its place within the pair. At a hold of
        // 0.9 a note of 2 steps sounds for 1.8.
        events.push_back({swung(note.start + note.length * hold, swing) * secondsPerStep, 0, note.key});
    }
    std::sort(events.begin(), events.end());

    takeUpInstrument(line);
    Track track;
    for (const KeyEvent& event : events) {
        renderUntil(track, event.time);
        fluid_synth_noteon(synth_.get(), CHANNEL, event.key, event.velocity);
    }
    // Needs at least one event; `readScore` throws rather than return an empty list.
    renderUntil(track, events.back().time + RING_OUT_SECONDS);
    fluid_synth_all_sounds_off(synth_.get(), CHANNEL);
    // Also keeps the scaling below from dividing by zero or blowing up near silence.
    if (track.peak() < fromDecibels(-70)) throw line.error("the instrument does not reach these notes");
    track.scale(1 / track.peak());
    return track;
}

void Orchestra::takeUpInstrument(const Line& line) {
    const bool drums = line.text("program", "") == "drums";
    // Recipes count programs from 1, the synthesizer from 0. For drums the number is fixed and the
    // bank makes the difference.
    const int program = drums ? 0 : static_cast<int>(line.numbers("program").front()) - 1;
    if (fluid_synth_program_select(synth_.get(), CHANNEL, font_, drums ? DRUM_BANK : 0, program) == FLUID_FAILED)
        throw line.error("the sound font has no such program");
    // Pan runs from -1 to 1: -1 gives 1, 0 gives the centre 64, and 1 gives 127.
    fluid_synth_cc(synth_.get(), CHANNEL, PAN_CONTROL, static_cast<int>(64 + 63 * line.number("pan", 0)));
    fluid_synth_cc(synth_.get(), CHANNEL, REVERB_CONTROL, static_cast<int>(127 * line.number("room", 0)));
}

void Orchestra::renderUntil(Track& track, double seconds) {
    const std::size_t from = track.frames.size();
    // Times count from the start of the track, not from the last event, so rounding to whole
    // frames does not add up over many notes.
    if (toFrames(seconds) <= from) return;
    track.frames.resize(toFrames(seconds));
    Frame* out = &track.frames[from];
    // Left and right go to the same buffer at offsets 0 and 1 with a stride of 2, which relies on
    // a `Frame` being two adjacent floats.
    fluid_synth_write_float(synth_.get(), static_cast<int>(track.frames.size() - from), out, 0, 2, out, 1, 2);
}

} // namespace sounds
