#pragma once

#include <string>
#include <vector>

namespace sport {

/// The sounds that are built into the program: the button click, and every effect that is not a file.
struct MobileEmbeddedSoundAssets {
    [[nodiscard]] static std::vector<std::string> names();
    /// The name of the built-in file that holds a sound.
    [[nodiscard]] static std::string fileOf(const std::string& name) { return "sounds/" + name + ".wav"; }
};

} // namespace sport
