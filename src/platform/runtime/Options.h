#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What the command line chooses.
struct Options {
    enum class Services { LOCAL, NONE };
    /// The menu, or one of the two modes that no menu leads to.
    enum class Start { MENU, ONE_SCREEN, LOBBY };

    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::filesystem::path dataFolder;
    Services services = Services::LOCAL;
    /// The network interface for Wi-Fi play; empty leaves the choice to the game.
    std::string interfaceName;
    Start start = Start::MENU;
};

} // namespace platform
