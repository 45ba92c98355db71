#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace team {

/// A team of the cup and the roster players who belong to it.
struct Team {
    std::string ID;
    /// Shown when the locale has no text for the id.
    std::string name;
    std::string flagTextureName;
    /// Roster ids, in the order in which they were added.
    std::vector<std::string> players{};

    void addPlayer(std::string playerID) { players.push_back(std::move(playerID)); }
    void addPlayers(std::initializer_list<std::string> playerIDs) { players.insert(players.end(), playerIDs); }
};

} // namespace team
