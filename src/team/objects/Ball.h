#pragma once

#include "sport/objects/MatchBall.h"
#include "team/Prelude.h"

namespace team {

/// The ball of a team-sport match. It meets a goal in silence.
class Ball final : public sport::MatchBall {
public:
    using MatchBall::MatchBall;

    void scaleBall(double newScale, int duration) override;

private:
    [[nodiscard]] Ref<ruze::EffectReceiver> createEffectReceiver() override;
    [[nodiscard]] std::string_view contactSound(const platform::Contact& contact) const override;
    void handleBeginContact(const platform::Contact& contact) override;
};

} // namespace team
