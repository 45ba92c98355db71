/*
 * Pairs a group's teams into matches and derives the table and the places from their scores. Teams
 * have to be added before the matches are generated, as pairing reads the team list once. Match
 * lookups filter the list by team and pick by a checked index, while winner, runner-up and
 * positions all go through the sorted table. That table is cached when first read with every match
 * played, and a score changed afterwards shows in it only after `resetAllMatchResults`.
 */
#include "team/gameSetup/Group.h"

#include <fmt/format.h>

#include <algorithm>

namespace team {
namespace {

// The index is signed so that "last of an empty list", which is -1, gives null instead of wrapping
// round to a huge number.
Match* matchAt(const std::vector<Match*>& matches, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(matches) ? matches[index] : nullptr;
}

} // namespace

// `matchID_` is built from the member `ID_`, because the parameter has been moved from by then.
// This relies on `ID_` being declared first. Group "A" gets "A_M".
Group::Group(std::string ID, std::string name, std::string defFlagTextureName, std::vector<std::string> teams)
    : ID_(std::move(ID)), matchID_(ID_ + "_M"), name_(std::move(name)),
      defFlagTextureName_(std::move(defFlagTextureName)), teams_(std::move(teams)) {}

// The counter runs across all pairs and both legs, so ids are unique within one call: teams X and
// Y in group "A" give "A_M_H1" and "A_M_O2", or just "A_M1" for the single-match kind. Saved
// scores are keyed by these ids, so changing the order of teams or the format detaches them. The
// counter restarts at each call, so generate once per group.
void Group::generateMatches(std::string_view groupType) {
    int number = 0;
    const auto append = [&](std::string_view leg, const std::string& team1, const std::string& team2) {
        matches_.push_back(make<Match>(fmt::format("{}_M{}{}", ID_, leg, ++number), team1, team2));
    };
    for (auto first = teams_.begin(); first != teams_.end(); ++first) {
        // Starting behind `first` visits each pair once and never pairs a team with itself; three
        // teams make three pairs.
        for (auto second = first + 1; second != teams_.end(); ++second) {
            if (groupType == ALL_VS_ALL) {
                append("_H", *first, *second);
                append("_O", *second, *first);
            } else if (groupType == ALL_VS_ALL_2X) {
                append("", *first, *second);
            }
        }
    }
}

void Group::generateScore(int maxGoals) {
    for (Match* match : matches_) {
        if (!match->isPlayed()) match->generateScore(maxGoals);
    }
}

// True for a group without matches as well.
bool Group::allMatchesPlayed() const { return std::ranges::all_of(matches_, &Match::isPlayed); }

void Group::resetAllMatchResults() {
    for (Match* match : matches_) match->resetScore();
    // Without this the old final table would go on being returned after the scores are gone.
    finalTable_.reset();
}

Match* Group::getMatch(std::string_view matchID) const {
    const auto found = std::ranges::find(matches_, matchID, &Match::matchID);
    return found == matches_.end() ? nullptr : found->get();
}

Match* Group::getOrderedTeamMatch(std::string_view teamID, int order) const {
    return matchAt(matchesOf(teamID), order);
}

Match* Group::getLastMatch(std::string_view teamID) const {
    const std::vector<Match*> matches = matchesOf(teamID);
    return matchAt(matches, std::ssize(matches) - 1);
}

Match* Group::getMatchWithTeams(std::string_view team1ID, std::string_view team2ID) const {
    return matchAt(openMatchesOf(team1ID, team2ID), 0);
}

Match* Group::getSecondMatchWithTeams(std::string_view team1ID, std::string_view team2ID) const {
    return matchAt(openMatchesOf(team1ID, team2ID), 1);
}

// In a group of four, the match of the first two teams leads to the open match of the other two. A
// group of two has nobody left over and gives null.
Match* Group::getOtherMatch(const Match& match) const {
    std::vector<std::string> others = teams_;
    std::erase_if(others, [&](const std::string& teamID) { return match.hasTeam(teamID); });
    return others.size() < 2 ? nullptr : getMatchWithTeams(others[0], others[1]);
}

std::vector<TeamResult> Group::calculatePoints() const {
    std::vector<TeamResult> rows;
    for (const std::string& teamID : teams_) {
        rows.push_back({teamID});
        // Every match is offered to every row, including matches the team is not in; what counts
        // is left to `addMatch`.
        for (const Match* match : matches_) rows.back().addMatch(*match);
    }
    return rows;
}

std::vector<TeamResult> Group::teamResults() const {
    if (finalTable_) return *finalTable_;
    std::vector<TeamResult> rows = calculatePoints();
    TeamResult::sort(rows);
    // An incomplete table is never cached, so it is worked out and sorted anew at each read and
    // follows the scores.
    if (allMatchesPlayed()) finalTable_ = rows;
    return rows;
}

int Group::getGroupPosition(std::string_view teamID) const {
    if (!allMatchesPlayed()) return -1;
    const std::vector<TeamResult> rows = teamResults();
    const auto found = std::ranges::find(rows, teamID, &TeamResult::teamID);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int Group::getRelativeGroupPosition(std::string_view teamID) const {
    const int position = getGroupPosition(teamID);
    return position == -1 ? -1 : position + 1;
}

std::optional<TeamResult> Group::getTeamResult(std::string_view teamID) const {
    const int position = getGroupPosition(teamID);
    if (position == -1) return std::nullopt;
    // The index fits because `getGroupPosition` has just read the complete table, and this call
    // returns the same cached rows.
    return teamResults()[position];
}

void Group::saveMatchData(const Value& cupDataObject) const {
    for (const Match* match : matches_) match->saveMatchData(cupDataObject);
}

void Group::loadMatchData(const Value& cupDataObject) {
    for (Match* match : matches_) match->loadMatchData(cupDataObject);
}

std::string Group::toString(int indentLevel) const {
    std::string text = indentLines({"Group " + ID_, fmt::format("Teams: {}", fmt::join(teams_, ", "))}, indentLevel);
    for (const Match* match : matches_) text += match->toString(indentLevel + 1);
    if (winner() && looser()) text += indentLines({"Winner: " + *winner(), "Runner-up: " + *looser()}, indentLevel);
    return text;
}

TeamID Group::teamAt(std::size_t row) const {
    if (!allMatchesPlayed()) return std::nullopt;
    const std::vector<TeamResult> rows = teamResults();
    // The bound matters for a group with a single team, which has a winner but no runner-up.
    return row < rows.size() ? TeamID(rows[row].teamID) : std::nullopt;
}

std::vector<Match*> Group::matchesOf(std::string_view teamID) const {
    std::vector<Match*> found;
    for (Match* match : matches_) {
        if (match->hasTeam(teamID)) found.push_back(match);
    }
    return found;
}

// The order of the two ids does not matter, nor which side each team is on. Playing the first of
// two matches drops it from the list, so the second moves up to index 0 and
// `getSecondMatchWithTeams` turns null.
std::vector<Match*> Group::openMatchesOf(std::string_view team1ID, std::string_view team2ID) const {
    std::vector<Match*> found = matchesOf(team1ID);
    std::erase_if(found,
                  [&](const Match* match) { return match->isPlayed() || match->getOpponent(team1ID) != team2ID; });
    return found;
}

} // namespace team
