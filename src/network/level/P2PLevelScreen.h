#pragma once

#include "ruze/screen/ALevelScreen.h"

namespace network {

/// The screen of a match between two devices, built for each visit and dropped when left.
class P2PLevelScreen final : public ruze::ALevelScreen {
public:
    static constexpr const char* P2P_LEVEL_SCREEN = "P2PLevelScreen";

    /// Reads "network", the finished mesh, which it needs; and "settings", "player1preset" and "player2preset", which
    /// have defaults. Without a mesh there is no level, and the screen asks for the previous one.
    [[nodiscard]] platform::Ref<ruze::ALevel> createLevel(const platform::Value& params = {}) override;
};

} // namespace network
