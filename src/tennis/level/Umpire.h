#pragma once

#include "tennis/level/PointState.h"

#include <array>

namespace tennis {

/// What follows from a hit or a bounce.
struct Call {
    enum Kind {
        PLAY_ON,
        TOSS,  ///< By `side`.
        LET,   ///< Of `side`'s serve.
        FAULT, ///< The same.
        POINT, ///< For `side`.
        ACE,   ///< The same, by a serve that nobody returned.
        OUT,   ///< The same, by the other's ball that missed the court.
    };

    Kind kind = PLAY_ON;
    PlayerSide side = LEFT;

    bool operator==(const Call&) const = default;
};

/// The rules of one point. It follows the ball through the states of play and makes the calls; acting on a call that
/// ends the point, and leaving the state of play, is the level's part.
class Umpire : private PointState {
public:
    [[nodiscard]] int state() const { return state_; }
    void setState(int state) { state_ = state; }
    void forgetBounces() { bounced_ = {}; }
    /// Waits for that side's toss.
    void beginPoint(PlayerSide server);

    /// A toss counts as a hit.
    [[nodiscard]] Call ballHit(PlayerSide hitter);
    /// The ball has landed between the net and that side's line.
    [[nodiscard]] Call courtTouched(PlayerSide side);
    /// It has reached that side's wall, or the floor behind its line.
    [[nodiscard]] Call outTouched(PlayerSide side);
    void netTouched();

private:
    [[nodiscard]] bool& bounced(PlayerSide side) { return bounced_[static_cast<std::size_t>(side)]; }
    /// A ball that had bounced in the receiver's court is dead.
    [[nodiscard]] Call notReturnedBy(PlayerSide receiver) const;

    int state_ = START_GAME;
    /// By side: the ball has bounced in that court since the last hit.
    std::array<bool, 2> bounced_{};
    bool acePossible_ = false;
};

} // namespace tennis
