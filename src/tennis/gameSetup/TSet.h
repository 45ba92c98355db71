#pragma once

#include "tennis/gameSetup/TGame.h"

#include <vector>

namespace tennis {

/// One set: won with enough games and a lead of two. With the tie-break flag one game more than enough wins as well,
/// so at 6-6 an ordinary game decides. It always holds a game, and writes through to its record in the match's store.
class TSet final : public Object {
public:
    /// Rebuilds the set from the record, or starts it in an empty one. Throws `ArgumentError` unless that is a map.
    explicit TSet(const Value& saveObject) { linkToSaveObject(saveObject); }
    void linkToSaveObject(const Value& saveObject);
    /// Whether a record that was read from the disk describes a set that can have been played.
    [[nodiscard]] static bool isSound(const Value& saveObject);

    void initializeSet(int minimumGamesToWin, bool isTieBreak);
    [[nodiscard]] int minimumGamesToWin() const { return minimumGamesToWin_; }
    [[nodiscard]] bool isTieBreak() const { return isTieBreak_; }

    /// `PlayerIdx::NO_ONE` while the set is undecided. Once it has a winner, that stands.
    [[nodiscard]] int winner() const;
    [[nodiscard]] int looser() const { return PlayerIdx::getOtherPlayerIdx(winner()); }
    [[nodiscard]] bool checkWinningCondition() const { return winner() != PlayerIdx::NO_ONE; }
    [[nodiscard]] bool setEnded() const { return checkWinningCondition(); }

    [[nodiscard]] const std::vector<Ref<TGame>>& games() const { return games_; }
    [[nodiscard]] int currentGameIdx() const { return static_cast<int>(games_.size()) - 1; }
    /// The game in play, which is appended when the last one is decided; null once the set has ended.
    TGame* currentGame();
    [[nodiscard]] int gamesEnded() const { return gamesWon(PlayerIdx::PLAYER1) + gamesWon(PlayerIdx::PLAYER2); }
    [[nodiscard]] int gamesWon(int playerIdx) const;
    [[nodiscard]] int gamesLost(int playerIdx) const { return gamesWon(PlayerIdx::getOtherPlayerIdx(playerIdx)); }

    /// Gives the other player games until the set is decided.
    void completeBySurrender(int loosingPlayerIdx);

private:
    static constexpr int DEFAULT_GAMES_TO_WIN = 6;

    void onDispose() override;
    void appendGame();
    [[nodiscard]] int decide() const;

    Value record_;
    std::vector<Ref<TGame>> games_;
    int minimumGamesToWin_ = DEFAULT_GAMES_TO_WIN;
    bool isTieBreak_ = false;
    mutable int winner_ = PlayerIdx::NO_ONE;
};

} // namespace tennis
