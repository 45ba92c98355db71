#pragma once

namespace sport {

/// Who drives a figure, and the input channel on which its actions arrive.
struct PlayerControls {
    /// A person on the channel of the single-player touch buttons.
    static constexpr int ARROWS = 0;
    /// A second person.
    static constexpr int WASD = 1;
    static constexpr int AI = 2;
    /// A player on another device.
    static constexpr int PVP_MP = 3;

    int kind;
    int channel;

    /// An unknown kind makes player 1 the computer and player 2 a person, as in a single-player match.
    [[nodiscard]] static constexpr PlayerControls ofPlayer1(int kind) { return resolve(isKnown(kind) ? kind : AI, 3); }
    [[nodiscard]] static constexpr PlayerControls ofPlayer2(int kind) {
        return resolve(isKnown(kind) ? kind : ARROWS, 4);
    }

private:
    static constexpr bool isKnown(int kind) { return kind >= ARROWS && kind <= PVP_MP; }
    static constexpr PlayerControls resolve(int kind, int drivenChannel) {
        if (kind == ARROWS) return {kind, 2};
        return {kind, kind == WASD ? 1 : drivenChannel};
    }
};

} // namespace sport
