#pragma once

#include "team/gameSetup/Match.h"
#include "team/gameSetup/TeamResult.h"

namespace team {

/// Teams that play each other for their places in a table. As a node of the bracket, its winner is the first of the
/// table and its "looser" the runner-up.
class Group final : public Object, public sport::IMatch {
public:
    /// The kinds of `generateMatches`. Despite their names, the first has two matches for each pair and the second one.
    static constexpr const char* ALL_VS_ALL = "allvsall";
    static constexpr const char* ALL_VS_ALL_2X = "allvsall_2x";

    Group(std::string ID, std::string name, std::string defFlagTextureName, std::vector<std::string> teams = {});

    [[nodiscard]] const std::string& ID() const { return ID_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& defFlagTextureName() const { return defFlagTextureName_; }
    [[nodiscard]] const std::string& matchID() const override { return matchID_; }
    void setMatchID(std::string matchID) { matchID_ = std::move(matchID); }

    [[nodiscard]] const std::vector<std::string>& teams() const { return teams_; }
    void addTeam(std::string teamID) { teams_.push_back(std::move(teamID)); }
    void addTeams(std::initializer_list<std::string> teamIDs) { teams_.insert(teams_.end(), teamIDs); }

    [[nodiscard]] const std::vector<Ref<Match>>& matches() const { return matches_; }
    /// Appends the matches of that kind; none for an unknown one.
    void generateMatches(std::string_view groupType);
    /// Simulates the matches that are not played.
    void generateScore(int maxGoals = Match::DEFAULT_MAX_GOALS);
    [[nodiscard]] bool allMatchesPlayed() const;
    void resetAllMatchResults();

    // Each of these answers null when there is no such match.

    [[nodiscard]] Match* getMatch(std::string_view matchID) const;
    /// The team's match of that number, counted from 0.
    [[nodiscard]] Match* getOrderedTeamMatch(std::string_view teamID, int order = 0) const;
    [[nodiscard]] Match* getLastMatch(std::string_view teamID) const;
    /// The first, or second, match of the two teams that is not played.
    [[nodiscard]] Match* getMatchWithTeams(std::string_view team1ID, std::string_view team2ID) const;
    [[nodiscard]] Match* getSecondMatchWithTeams(std::string_view team1ID, std::string_view team2ID) const;
    /// `getMatchWithTeams` of the first two teams that are not in `match`.
    [[nodiscard]] Match* getOtherMatch(const Match& match) const;

    /// One row for each team, in the order of the teams.
    [[nodiscard]] std::vector<TeamResult> calculatePoints() const;
    /// The table, best first. Once read with every match played it is final, until `resetAllMatchResults`.
    [[nodiscard]] std::vector<TeamResult> teamResults() const;

    // These answer none, or -1, until every match is played.

    [[nodiscard]] TeamID winner() const override { return teamAt(0); }
    [[nodiscard]] TeamID looser() const override { return teamAt(1); }
    /// The index of the team's row, and its place counted from 1.
    [[nodiscard]] int getGroupPosition(std::string_view teamID) const;
    [[nodiscard]] int getRelativeGroupPosition(std::string_view teamID) const;
    [[nodiscard]] std::optional<TeamResult> getTeamResult(std::string_view teamID) const;

    /// The entries of all the group's matches.
    void saveMatchData(const Value& cupDataObject) const override;
    void loadMatchData(const Value& cupDataObject);
    [[nodiscard]] std::string toString(int indentLevel = 0) const override;

private:
    [[nodiscard]] TeamID teamAt(std::size_t row) const;
    [[nodiscard]] std::vector<Match*> matchesOf(std::string_view teamID) const;
    [[nodiscard]] std::vector<Match*> openMatchesOf(std::string_view team1ID, std::string_view team2ID) const;

    std::string ID_;
    std::string matchID_;
    std::string name_;
    std::string defFlagTextureName_;
    std::vector<std::string> teams_;
    std::vector<Ref<Match>> matches_;
    mutable std::optional<std::vector<TeamResult>> finalTable_;
};

} // namespace team
