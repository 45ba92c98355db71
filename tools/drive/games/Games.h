#pragma once

#include "drive/Game.h"

namespace drive {

/// Offers an application under `--app NAME`. Each game's source file defines one of these at namespace scope.
struct GameEntry {
    using Factory = std::unique_ptr<Game> (*)();
    GameEntry(const char* name, Factory create);
};

/// Throws `platform::Error` for a name that no entry has.
[[nodiscard]] std::unique_ptr<Game> createGame(const std::string& name);

} // namespace drive
