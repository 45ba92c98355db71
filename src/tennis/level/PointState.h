#pragma once

#include "sport/objects/PlayerSide.h"

namespace tennis {

using sport::PlayerSide;

inline constexpr PlayerSide LEFT = PlayerSide::PLAYER_LEFT_SIDE;
inline constexpr PlayerSide RIGHT = PlayerSide::PLAYER_RIGHT_SIDE;

[[nodiscard]] constexpr PlayerSide opposite(PlayerSide side) { return side == LEFT ? RIGHT : LEFT; }
/// The sign of x that leads from the net into that side's half.
[[nodiscard]] constexpr int outward(PlayerSide side) { return side == LEFT ? -1 : 1; }

/// The states through which a point goes. Those of play come in pairs, the left player's first.
struct PointState {
    static constexpr int UNINITIALIZED = -1;
    /// Before the first serve is prepared.
    static constexpr int START_GAME = 0;
    /// The ball hangs in the air and waits for the toss.
    static constexpr int P_LEFT_TO_SERVE = 1;
    static constexpr int P_RIGHT_TO_SERVE = 2;
    /// It is tossed.
    static constexpr int P_LEFT_SERVING = 3;
    static constexpr int P_RIGHT_SERVING = 4;
    /// The serve is in the air.
    static constexpr int P_LEFT_SERVED = 5;
    static constexpr int P_RIGHT_SERVED = 6;
    /// The serve has touched the net.
    static constexpr int P_LEFT_TO_LET = 7;
    static constexpr int P_RIGHT_TO_LET = 8;
    /// That player has to return the ball.
    static constexpr int P_LEFT_RECEIVING = 9;
    static constexpr int P_RIGHT_RECEIVING = 10;
    /// Never entered: a point goes straight to `ROUND_ENDED`.
    static constexpr int P_LEFT_WINS = 11;
    static constexpr int P_RIGHT_WINS = 12;
    /// A point, let or fault has been called.
    static constexpr int ROUND_ENDED = 13;
    static constexpr int GAME_ENDED = 14;
    static constexpr int SET_ENDED = 15;
    static constexpr int MATCH_ENDED = 16;

    /// The pairs, by side.
    [[nodiscard]] static constexpr int toServe(PlayerSide side) { return P_LEFT_TO_SERVE + static_cast<int>(side); }
    [[nodiscard]] static constexpr int serving(PlayerSide side) { return P_LEFT_SERVING + static_cast<int>(side); }
    [[nodiscard]] static constexpr int served(PlayerSide side) { return P_LEFT_SERVED + static_cast<int>(side); }
    [[nodiscard]] static constexpr int toLet(PlayerSide side) { return P_LEFT_TO_LET + static_cast<int>(side); }
    [[nodiscard]] static constexpr int receiving(PlayerSide side) { return P_LEFT_RECEIVING + static_cast<int>(side); }

    [[nodiscard]] static constexpr bool mayHit(int state, PlayerSide side) {
        return state == serving(side) || state == receiving(side);
    }
};

} // namespace tennis
