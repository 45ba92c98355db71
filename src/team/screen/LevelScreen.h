#pragma once

#include "ruze/screen/ALevelScreen.h"
#include "team/Prelude.h"

namespace team {

/// The persistent screen "scr_level", which hosts a cup match. Going on after it enters the result in the cup and
/// leads to the results.
class LevelScreen final : public ruze::ALevelScreen {
public:
    /// From "settings", "player1preset" and "player2preset"; a cup match of the computer against the user by default.
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;

private:
    void construct() override;
    void onCupMatchPlayed(int player1Score, int player2Score);
};

} // namespace team
