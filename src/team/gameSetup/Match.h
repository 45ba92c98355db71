#pragma once

#include "sport/gameSetup/MatchSide.h"
#include "team/Prelude.h"

namespace team {

/// A team's id, or none for a side that is not decided yet. None is nobody: it is not the user's team even while the
/// user has none.
using TeamID = std::optional<std::string>;

/// One match between two teams. Its sides are resolved at every read, so it follows the nodes that feed it.
class Match : public Object, public sport::IMatch {
public:
    static constexpr int NOT_PLAYED = -1;
    /// What the score queries answer for a team that is not in the match.
    static constexpr int NO_SCORE = -2;
    static constexpr int DEFAULT_MAX_GOALS = 8;

    Match(std::string matchID, sport::MatchSide team1, sport::MatchSide team2);

    int team1Score = NOT_PLAYED;
    int team2Score = NOT_PLAYED;

    [[nodiscard]] const std::string& matchID() const override { return matchID_; }
    void setMatchID(std::string matchID) { matchID_ = std::move(matchID); }

    [[nodiscard]] const sport::MatchSide& team1() const { return team1_; }
    [[nodiscard]] const sport::MatchSide& team2() const { return team2_; }
    [[nodiscard]] TeamID team1ID() const { return team1_.id(); }
    [[nodiscard]] TeamID team2ID() const { return team2_.id(); }
    [[nodiscard]] bool hasTeam(std::string_view teamID) const { return team1ID() == teamID || team2ID() == teamID; }
    [[nodiscard]] TeamID getOpponent(std::string_view teamID) const;

    [[nodiscard]] bool isPlayed() const { return team1Score != NOT_PLAYED; }
    /// A draw has neither.
    [[nodiscard]] TeamID winner() const override;
    [[nodiscard]] TeamID looser() const override;

    [[nodiscard]] int getTeamScore(std::string_view teamID) const;
    [[nodiscard]] int getOpponentScore(std::string_view teamID) const;
    /// A team that is not in the match is ignored.
    void setTeamScore(std::string_view teamID, int score);
    void setOpponentTeamScore(std::string_view teamID, int score);
    void resetScore() { team1Score = team2Score = NOT_PLAYED; }
    /// Overwrites the score by chance, each side's scaled by the stats of its team's first player. Throws `Error`
    /// unless both sides are decided and have a player.
    void generateScore(int maxGoals = DEFAULT_MAX_GOALS);

    void saveMatchData(const Value& cupDataObject) const override;
    /// Takes the scores from the map's entry for this match, if it has one. Throws `Error` when that is damaged.
    void loadMatchData(const Value& cupDataObject);
    [[nodiscard]] std::string toString(int indentLevel = 0) const override;

protected:
    /// Positive when side 1 has won, negative when side 2 has, else 0.
    [[nodiscard]] virtual int lead() const { return team1Score - team2Score; }

private:
    std::string matchID_;
    sport::MatchSide team1_;
    sport::MatchSide team2_;
};

/// The first leg of a tie. It names its first side the winner whatever the score: the second leg decides.
class MatchHO_1 final : public Match {
public:
    using Match::Match;

private:
    [[nodiscard]] int lead() const override { return 1; }
};

/// The second leg of a tie, with the first leg's sides in the same order. Its winner is the tie's, on aggregate.
class MatchHO_2 final : public Match {
public:
    MatchHO_2(std::string matchID, Ref<MatchHO_1> prevMatch);

    [[nodiscard]] MatchHO_1& prevMatch() const { return *prevMatch_; }

private:
    [[nodiscard]] int lead() const override;

    Ref<MatchHO_1> prevMatch_;
};

} // namespace team
