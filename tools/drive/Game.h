#pragma once

#include "platform/core/Value.h"

namespace drive {

class Driver;

enum class BotMode {
    OFF,
    /// Dismisses the windows between games, and stands still.
    IDLE,
    /// The same, but plays to win.
    STRONG,
};

/// What a script needs to know of an application beyond its pictures. It outlives restarts, so it keeps no handles into
/// the application, and it only looks: acting is done through the driver.
class Game {
public:
    virtual ~Game() = default;

    [[nodiscard]] virtual platform::Ref<platform::Object> createApplication() = 0;
    /// The screen that is ready for input; empty while loading, and during a change of screens.
    [[nodiscard]] virtual std::string screenId() const = 0;
    /// The class of the topmost window, without its namespace; empty when none is open.
    [[nodiscard]] virtual std::string windowClass() const = 0;
    /// During a match, sets "gameState", "ball" and "players" in the map `state`.
    virtual void describeMatch(const platform::Value& state) const = 0;
    /// Called before every update while the mode is not `OFF`, and once when it becomes so, to let go of the keys.
    /// Updates that the bot causes itself, as with a tap, do not call it again.
    virtual void playBot(Driver& driver, BotMode mode) = 0;
};

} // namespace drive
