#include "team/gameSetup/TeamResult.h"

#include "team/gameSetup/Match.h"

#include <algorithm>

namespace team {
namespace {

constexpr int POINTS_FOR_WIN = 3;
constexpr int POINTS_FOR_DRAW = 1;
constexpr double LEVEL_SUB_POINTS = 0.5;
constexpr double GOALS_PER_POINT = 100;

} // namespace

void TeamResult::addMatch(const Match& match) {
    if (!match.isPlayed() || !match.hasTeam(teamID)) return;
    if (!match.winner()) scorePoints += POINTS_FOR_DRAW;
    if (match.winner() == teamID) scorePoints += POINTS_FOR_WIN;
    scoredGoals += match.getTeamScore(teamID);
    receivedGoals += match.getOpponentScore(teamID);
    subPoints = LEVEL_SUB_POINTS + (scoredGoals - receivedGoals) / GOALS_PER_POINT;
}

int TeamResult::sortingFunction(const TeamResult& itemA, const TeamResult& itemB) {
    const double totalA = itemA.scorePoints + itemA.subPoints;
    const double totalB = itemB.scorePoints + itemB.subPoints;
    if (totalA == totalB) return 0;
    return totalA > totalB ? -1 : 1;
}

void TeamResult::sort(std::vector<TeamResult>& rows) {
    std::ranges::stable_sort(rows, [](const TeamResult& a, const TeamResult& b) { return sortingFunction(a, b) < 0; });
}

} // namespace team
