#pragma once

#include "sport/objects/MatchBall.h"

namespace tennis {

/// The ball of a tennis match. It sounds the net, changes its picture with its size, and counts the coins it pays.
class TennisBall final : public sport::MatchBall {
public:
    using MatchBall::MatchBall;

    /// The picture that the change brings stays when the size goes back.
    void scaleBall(double newScale, int duration) override;

private:
    [[nodiscard]] platform::Ref<ruze::EffectReceiver> createEffectReceiver() override;
    [[nodiscard]] std::string_view contactSound(const platform::Contact& contact) const override;
    void onCoinsPaid(int coins) override;
};

} // namespace tennis
