#pragma once

#include "team/Prelude.h"

#include <string_view>

namespace ruze {
class NumberDisplay;
}

namespace team {

/// The score at the bottom of a match, between the flags of the two players' teams. It lies at the level's origin.
class ScoreLine final : public Sprite {
public:
    ScoreLine(std::string_view player1preset, std::string_view player2preset, const Rect& levelSize);

    [[nodiscard]] ruze::NumberDisplay& score1() const { return *score1_; }
    [[nodiscard]] ruze::NumberDisplay& score2() const { return *score2_; }

private:
    Ref<ruze::NumberDisplay> score1_;
    Ref<ruze::NumberDisplay> score2_;
};

} // namespace team
