#pragma once

#include "team/gameSetup/Team.h"

#include <array>
#include <optional>
#include <string_view>

namespace team {

/// The table of teams: the eight of the cup, and one that stands for a missing team. Empty until `initTeams`.
class TeamPresets {
public:
    TeamPresets() = delete;

    static constexpr const char* DEFAULT = "DEFAULT";
    static constexpr const char *TEAM_1 = "TEAM_1", *TEAM_2 = "TEAM_2", *TEAM_3 = "TEAM_3", *TEAM_4 = "TEAM_4",
                                *TEAM_5 = "TEAM_5", *TEAM_6 = "TEAM_6", *TEAM_7 = "TEAM_7", *TEAM_8 = "TEAM_8";
    static constexpr std::array list{DEFAULT, TEAM_1, TEAM_2, TEAM_3, TEAM_4, TEAM_5, TEAM_6, TEAM_7, TEAM_8};
    static constexpr const char* defaultFlagTextureName = "team_default";

    /// Rebuilds the roster, then the teams. The default player has the default team to himself; the others are dealt to
    /// the cup's teams in turn, in the order of browsing.
    static void initTeams();

    /// Null for an id that the table does not hold. Do not keep it: `initTeams` replaces the records.
    [[nodiscard]] static Team* getTeam(std::string_view teamID);
    /// The locale's text for the id, else the built-in name, else nothing.
    [[nodiscard]] static std::string getTeamName(std::string_view teamID);
    /// The default flag for a team that is undecided or unknown.
    [[nodiscard]] static std::string getFlagTextureName(const std::optional<std::string>& teamID);

    /// A player whom no team lists has no team id, the default flag and an empty team name.
    [[nodiscard]] static std::optional<std::string> getPlayersTeamID(std::string_view playerID);
    [[nodiscard]] static std::string getPlayerFlagTextureName(std::string_view playerID);
    [[nodiscard]] static std::string getPlayerTeamName(std::string_view playerID);

    [[nodiscard]] static int getNumOfAvailablePlayers();
    [[nodiscard]] static int getNumOfUnlockedPlayers();
    [[nodiscard]] static int getNumOfUnlockedPlayersInTeam(std::string_view teamID);
};

} // namespace team
