#pragma once

#include "Track.h"

#include <filesystem>

namespace sounds {

/// 16 bits, the left channel only.
void writeMonoWav(const Track& track, const std::filesystem::path& path);
/// With the header that tells a decoder the exact length, so that a loop has no gap.
void writeMp3(const Track& track, const std::filesystem::path& path);

} // namespace sounds
