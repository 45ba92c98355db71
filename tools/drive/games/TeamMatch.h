#pragma once

#include "drive/Game.h"

#include <optional>
#include <set>
#include <string>

namespace team {
class Level;
}

namespace sport {
class QelPlayer;
}

// A team-sport match as `drive` sees and plays it, in whichever application it runs.
namespace drive {

/// Sets "gameState", "ball", "players", "time", "overtime" and "matchEnded". Answers false, and sets nothing, while no
/// such match is running.
bool describeTeamMatch(const platform::Value& state);

/// Plays every side that listens to keys. It leaves the after-match window to the script.
class TeamBot {
public:
    /// Lets go of its keys while no such match is running.
    void play(Driver& driver, BotMode mode);

private:
    using KeyNames = std::set<std::string>;

    void countStrikes(const team::Level& level);
    void playSide(const team::Level& level, const sport::QelPlayer& player, KeyNames& keys) const;
    /// True when a kick now lands the ball well into the other court.
    [[nodiscard]] static bool worthKicking(const team::Level& level, const sport::QelPlayer& player, bool serving);
    void hold(Driver& driver, KeyNames keys);

    KeyNames held_;
    std::optional<int> lastGameState_;
    int strikes_ = 0;
};

} // namespace drive
