#pragma once

#include "sport/assets/SoundAssets.h"

namespace sport {

/// The sounds that are files of the package. Only the names matter here: a sound's group comes from SoundAssets.
struct MobileExternalSoundAssets {
    [[nodiscard]] static std::vector<std::string> soundNames() { return {SoundAssets::High_Score}; }
    [[nodiscard]] static std::vector<std::string> uiSoundNames() { return {SoundAssets::Music}; }
    [[nodiscard]] static std::vector<std::string> musicNames() { return {}; }
};

} // namespace sport
