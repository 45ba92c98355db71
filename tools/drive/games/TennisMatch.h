#pragma once

#include "drive/Game.h"

#include <optional>
#include <set>
#include <string>

namespace tennis {
class TennisLevel;
class TennisQelPlayer;
} // namespace tennis

// A tennis match as `drive` sees and plays it.
namespace drive {

/// Sets "gameState", "ball" and "players" (with "id", "x", "y" and the points of the game as "score"), and
/// "matchEnded". Answers false, and sets nothing, while no match is running.
bool describeTennisMatch(const platform::Value& state);

/// Plays every figure that listens to keys: it serves, runs to where the ball comes down, and swings when the shot
/// would land in the other court. Two bots against each other end each rally after a few strikes, so that both score
/// and the match ends.
class TennisBot {
public:
    /// Lets go of its keys while no match is running.
    void play(Driver& driver, BotMode mode);

private:
    using KeyNames = std::set<std::string>;

    void countCalls(const tennis::TennisLevel& level);
    void playSide(const tennis::TennisLevel& level, const tennis::TennisQelPlayer& player, KeyNames& keys) const;
    void hold(Driver& driver, KeyNames keys);

    KeyNames held_;
    std::optional<int> lastGameState_;
    /// Points, lets and faults called while the bot played.
    int calls_ = 0;
};

} // namespace drive
