#pragma once

namespace sport {

/// The input actions that move a figure, whoever fires them.
struct PlayerAction {
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* JUMP = "jump";
    static constexpr const char* KICK = "kick";
};

} // namespace sport
