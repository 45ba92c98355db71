#pragma once

#include "platform/runtime/Options.h"

#include <optional>

namespace CLI {
class App;
}

namespace platform {

/// Declares the game's options, for the game itself and for the tools that run it.
void addGameOptions(CLI::App& commandLine, Options& options);
/// Answers an exit code when the program is done: after `--help`, `--version`, or one line about a bad option.
[[nodiscard]] std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

} // namespace platform
