#pragma once

#include "tennis/Prelude.h"
#include "tennis/gameSetup/PlayerIdx.h"

namespace tennis {

/// One game: won with at least four points and a lead of two. Every point is written through to the game's record in
/// the match's store.
class TGame final : public Object {
public:
    /// Throws `ArgumentError` unless the record is a map.
    explicit TGame(const Value& saveObject) { linkToSaveObject(saveObject); }
    void linkToSaveObject(const Value& saveObject);
    /// Whether a record that was read from the disk describes a game.
    [[nodiscard]] static bool isSound(const Value& saveObject);

    [[nodiscard]] int p1Score() const { return p1Score_; }
    void setP1Score(int points);
    [[nodiscard]] int p2Score() const { return p2Score_; }
    void setP2Score(int points);
    /// The same by `PlayerIdx`. `NO_ONE` has no points and gets none.
    [[nodiscard]] int score(int playerIdx) const;
    void addPoint(int playerIdx);

    /// `PlayerIdx::NO_ONE` while the game is undecided.
    [[nodiscard]] int winner() const;
    [[nodiscard]] int looser() const { return PlayerIdx::getOtherPlayerIdx(winner()); }

    /// Gives the other player points until the game is decided.
    void completeBySurrender(int loosingPlayerIdx);

private:
    /// From then on the score is kept in memory alone.
    void onDispose() override;

    Value record_;
    int p1Score_ = 0;
    int p2Score_ = 0;
};

} // namespace tennis
