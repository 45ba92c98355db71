#include "team/gameSetup/TeamPresets.h"

#include "ruze/utils/locale/Translate.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "team/Prelude.h"

#include <fmt/format.h>

#include <algorithm>

namespace team {
namespace {

using sport::PlayerPresets;

constexpr std::size_t CUP_TEAMS = TeamPresets::list.size() - 1;

struct TeamTable {
    /// In the order of `TeamPresets::list`.
    std::vector<Team> teams;
};

std::vector<Team>& teams() { return classState<TeamTable>().teams; }

} // namespace

void TeamPresets::initTeams() {
    PlayerPresets::initPlayers();

    teams() = {{DEFAULT, DEFAULT, defaultFlagTextureName, {PlayerPresets::DEFAULT}}};
    for (std::size_t number = 1; number <= CUP_TEAMS; ++number)
        teams().push_back({list[number], fmt::format("Team {} Name", number), fmt::format("team_{}", number)});

    std::size_t dealt = 0;
    for (const std::string& playerID : PlayerPresets::list()) {
        if (playerID != PlayerPresets::DEFAULT) teams()[1 + dealt++ % CUP_TEAMS].addPlayer(playerID);
    }
}

Team* TeamPresets::getTeam(std::string_view teamID) {
    const auto found = std::ranges::find(teams(), teamID, &Team::ID);
    return found == teams().end() ? nullptr : &*found;
}

std::string TeamPresets::getTeamName(std::string_view teamID) {
    const Team* team = getTeam(teamID);
    return ruze::translate(teamID, team ? team->name : "");
}

std::string TeamPresets::getFlagTextureName(const std::optional<std::string>& teamID) {
    const Team* team = teamID ? getTeam(*teamID) : nullptr;
    return team ? team->flagTextureName : defaultFlagTextureName;
}

std::optional<std::string> TeamPresets::getPlayersTeamID(std::string_view playerID) {
    for (const Team& team : teams()) {
        if (std::ranges::find(team.players, playerID) != team.players.end()) return team.ID;
    }
    return std::nullopt;
}

std::string TeamPresets::getPlayerFlagTextureName(std::string_view playerID) {
    return getFlagTextureName(getPlayersTeamID(playerID));
}

std::string TeamPresets::getPlayerTeamName(std::string_view playerID) {
    const auto teamID = getPlayersTeamID(playerID);
    return teamID ? getTeamName(*teamID) : "";
}

int TeamPresets::getNumOfAvailablePlayers() {
    std::size_t count = 0;
    for (const Team& team : teams()) count += team.players.size();
    return static_cast<int>(count);
}

int TeamPresets::getNumOfUnlockedPlayers() {
    int count = 0;
    for (const Team& team : teams()) count += getNumOfUnlockedPlayersInTeam(team.ID);
    return count;
}

int TeamPresets::getNumOfUnlockedPlayersInTeam(std::string_view teamID) {
    const Team* team = getTeam(teamID);
    if (!team) return 0;
    return static_cast<int>(std::ranges::count_if(team->players, [](const std::string& playerID) {
        const sport::Player* player = PlayerPresets::getPlayer(playerID);
        return player && !player->locked();
    }));
}

} // namespace team
