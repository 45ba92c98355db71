#pragma once

#include "platform/runtime/Runtime.h"

namespace platform {

struct ApplicationInfo {
    /// Of the program and its data folder.
    std::string name;
    /// Of the window.
    std::string title;
    std::string version;
    Runtime::ApplicationFactory create;
};

/// All of a game's `main`: reads the command line, runs the application in a window until it exits, and answers the
/// exit code. What keeps it from starting is one line on stderr.
[[nodiscard]] int runApplication(int argc, const char* const* argv, const ApplicationInfo& application);

} // namespace platform
