#pragma once

#include "Score.h"
#include "Track.h"

#include <fluidsynth.h>

#include <memory>

namespace sounds {

/// Plays scores on the instruments of a General MIDI sound font.
class Orchestra {
public:
    explicit Orchestra(const std::filesystem::path& soundFont);

    /// Plays the notes as the `play` line says; the result peaks at 1.
    [[nodiscard]] Track play(const Line& line, const std::vector<Note>& notes, double secondsPerStep);

private:
    void takeUpInstrument(const Line& line);
    void renderUntil(Track& track, double seconds);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int font_ = FLUID_FAILED;
};

} // namespace sounds
