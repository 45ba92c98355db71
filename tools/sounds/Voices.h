#pragma once

#include "Recipe.h"
#include "Track.h"

namespace sounds {

/// An oscillator gliding through `hz`, optionally through a resonance gliding through `band`.
[[nodiscard]] Track renderTone(const Line& line);
/// Noise through a resonance gliding through `band`.
[[nodiscard]] Track renderNoise(const Line& line);
/// A struck object: partials at `hz` times each of `ratios`, the higher ones dying sooner.
[[nodiscard]] Track renderModes(const Line& line);

} // namespace sounds
