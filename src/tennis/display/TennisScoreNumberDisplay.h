#pragma once

#include "ruze/display/NumberDisplay.h"
#include "tennis/Prelude.h"

namespace tennis {

/// A player's call in the game in play: a number of two places, or "AD" for any negative value.
class TennisScoreNumberDisplay final : public ruze::NumberDisplay {
public:
    static constexpr int ADVANTAGE = -1;

    explicit TennisScoreNumberDisplay(int number = 0, Registration anchor = TOP_LEFT, std::string suffix = "");

    void setNumber(int number) override;
    void numberAnimateTo(int number, double duration = DEFAULT_DURATION) override;

private:
    [[nodiscard]] std::string symbolFor(int value) const override;
};

} // namespace tennis
