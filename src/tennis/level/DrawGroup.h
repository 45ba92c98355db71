#pragma once

namespace tennis {

/// The layers of a match, from the back. The sky, the stands and the ground lie behind them all.
struct DrawGroup {
    static constexpr int LINES = 2;
    static constexpr int NET = 4;
    static constexpr int FIGURES = 5;
    /// Tears, bubbles and power-ups.
    static constexpr int OVER_FIGURES = 6;
    static constexpr int SET_SCORE = 7;
    static constexpr int HITS = 7;
    static constexpr int BALL_TRAIL = 8;
    static constexpr int GAME_SCORE = 9;
    static constexpr int SENSORS = 9;
    static constexpr int BALL = 10;
};

} // namespace tennis
