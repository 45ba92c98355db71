#pragma once

namespace tennis {

/// The two sides of a match. In the cup the computer is player 1 and the human player 2.
struct PlayerIdx {
    static constexpr int NO_ONE = 0;
    /// On the left.
    static constexpr int PLAYER1 = 1;
    /// On the right.
    static constexpr int PLAYER2 = 2;

    [[nodiscard]] static constexpr bool isPlayer(int playerIdx) { return playerIdx == PLAYER1 || playerIdx == PLAYER2; }
    [[nodiscard]] static constexpr int getOtherPlayerIdx(int playerIdx) {
        if (playerIdx == PLAYER1) return PLAYER2;
        return playerIdx == PLAYER2 ? PLAYER1 : NO_ONE;
    }
};

} // namespace tennis
