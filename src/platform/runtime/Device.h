#pragma once

#include <string>
#include <vector>

namespace platform {

/// What the machine is and can do.
struct Device {
    /// The user's languages, most preferred first, such as "cs-CZ" or "de".
    std::vector<std::string> languages;
    /// The screen, in pixels.
    int fullScreenWidth = 0;
    int fullScreenHeight = 0;
    bool hasTouchScreen = false;
    std::string manufacturer = "Linux";
    /// "default" and "upsideDown" are upright; "rotatedLeft" and "rotatedRight" lie on their side.
    std::string orientation = "rotatedRight";
};

/// True when an interface other than loopback is up and has an address. Nothing is sent to find out.
[[nodiscard]] bool hasNetworkConnection();
/// Fixes that answer until the class state is reset, so that a scripted run is the same on every machine.
void assumeNetworkConnection(bool connected);

} // namespace platform
