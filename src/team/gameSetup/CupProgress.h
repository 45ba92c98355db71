#pragma once

namespace team {

/// Moves the cup on by the user's results, and keeps it between runs. All of it needs `Cup::initCup`.
class CupProgress {
public:
    CupProgress() = delete;

    static constexpr const char* STORE_ID = "_teamCup";

    /// Takes up the saved cup. One that cannot be rebuilt is reported and gives way to a cup with no team chosen.
    static void resume();
    static void save();
    /// A new cup for the user's team, with its statistics cleared.
    static void restart();

    /// Enters the result of the user's next match, simulates the other matches of that stage, and saves. A tie that
    /// ends level on aggregate has its second leg played again. When the user's team has nothing left to play, the rest
    /// of the cup is simulated and the prize paid. Does nothing when there is no next match.
    static void recordMatch(int userScore, int opponentScore);

    /// The user's place as the podium counts it: 0, 1 and 2 on its steps, and from 4 on the place itself. -1 when the
    /// user's team is not in the cup.
    [[nodiscard]] static int placeCode();
    /// In coins.
    [[nodiscard]] static int prizeFor(int placeCode);
};

} // namespace team
