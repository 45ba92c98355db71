#pragma once

#include <string>
#include <vector>

namespace team {

class Match;

/// One row of a table.
struct TeamResult {
    std::string teamID;
    int scoredGoals = 0;
    int receivedGoals = 0;
    /// 3 for a win and 1 for a draw.
    int scorePoints = 0;
    /// The goal difference as a fraction of a point, which parts teams that are level; 0 before the first match.
    double subPoints = 0;

    [[nodiscard]] TeamResult copy() const { return *this; }
    /// Counts a match in, if the row's team has played it.
    void addMatch(const Match& match);

    /// -1 when `itemA` ranks higher, 1 when it ranks lower, else 0.
    [[nodiscard]] static int sortingFunction(const TeamResult& itemA, const TeamResult& itemB);
    /// Best first; equal rows keep their order.
    static void sort(std::vector<TeamResult>& rows);

    [[nodiscard]] bool operator==(const TeamResult&) const = default;
};

} // namespace team
