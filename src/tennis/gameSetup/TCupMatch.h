#pragma once

#include "sport/gameSetup/MatchSide.h"
#include "tennis/Prelude.h"

#include <array>
#include <vector>

namespace tennis {

/// One match of the cup's bracket, with the games that each side won in each set.
class TCupMatch final : public Object, public sport::IMatch {
public:
    /// What the score queries answer for a set that was not played, or a player who is not in the match.
    static constexpr int NO_SCORE = -2;

    /// Throws `ArgumentError` unless it takes at least one set and one game to win.
    TCupMatch(std::string matchID, int nOfSetsToWin, int nOfGamesToWin, sport::MatchSide player1,
              sport::MatchSide player2);

    [[nodiscard]] const std::string& matchID() const override { return matchID_; }
    void setMatchID(std::string matchID) { matchID_ = std::move(matchID); }
    [[nodiscard]] int nOfSetsToWin() const { return nOfSetsToWin_; }
    [[nodiscard]] int nOfGamesToWin() const { return nOfGamesToWin_; }

    /// None while the match that the player comes from is undecided.
    [[nodiscard]] std::optional<std::string> player1ID() const { return slots_[0].side.id(); }
    [[nodiscard]] std::optional<std::string> player2ID() const { return slots_[1].side.id(); }
    [[nodiscard]] bool hasPlayer(std::string_view playerID) const { return slotOf(playerID).has_value(); }
    [[nodiscard]] std::optional<std::string> getOpponent(std::string_view playerID) const;
    [[nodiscard]] std::optional<std::string> winner() const override;
    [[nodiscard]] std::optional<std::string> looser() const override;

    /// Games by set.
    [[nodiscard]] const std::vector<int>& player1Scores() const { return slots_[0].games; }
    [[nodiscard]] const std::vector<int>& player2Scores() const { return slots_[1].games; }
    [[nodiscard]] int getPlayerScore(std::string_view playerID, int setIndex) const;
    [[nodiscard]] int getOpponentScore(std::string_view playerID, int setIndex) const;
    /// Sets that are missing up to that one are filled with 0-0. A player who is not in the match is ignored.
    void setPlayerScore(std::string_view playerID, int setIndex, int games);
    void setOpponentPlayerScore(std::string_view playerID, int setIndex, int games);
    void resetScore();

    /// Plays sets by chance, from the first on, until the match is decided.
    void generateMatchScore();
    /// Either side wins with equal chance, by two games or more.
    void generateSetScore(int setIndex);

    void saveMatchData(const Value& cupDataObject) const override;
    /// Takes the scores from this match's own entry. False, and nothing changes, when that is damaged.
    bool loadMatchData(const Value& entry);
    [[nodiscard]] std::string toString(int indentLevel = 0) const override;

private:
    struct Slot {
        sport::MatchSide side;
        /// As long as the other slot's.
        std::vector<int> games;
    };

    [[nodiscard]] std::optional<int> slotOf(std::string_view playerID) const;
    [[nodiscard]] std::optional<int> winningSlot() const;
    [[nodiscard]] int setsWon(int slot) const;
    [[nodiscard]] int games(int slot, int setIndex) const;
    void setGames(int slot, int setIndex, int games);

    std::string matchID_;
    int nOfSetsToWin_;
    int nOfGamesToWin_;
    std::array<Slot, 2> slots_;
};

} // namespace tennis
