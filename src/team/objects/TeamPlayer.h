#pragma once

#include "sport/objects/ControlledPlayer.h"
#include "team/Prelude.h"

namespace team {

/// A figure of a team-sport match. It strikes a ball within its reach on its own half towards a spot behind the net,
/// but never twice in a row.
///
/// Running at the net makes the strike longer and backing away shorter; so does a ball that is behind, or far ahead
/// of, the figure. The two together can send it out or into the net. A strike from a jump is the faster one.
class TeamPlayer final : public sport::ControlledPlayer {
public:
    Signal<> onBallHit_Sig;

    using ControlledPlayer::ControlledPlayer;

private:
    [[nodiscard]] std::optional<Point> aimShot(Stride stride) override;
    void hitTheBall() override;
    void outOfReachHit() override;

    /// 1 when the net is to the right, else -1.
    [[nodiscard]] int facing() const { return isLeftSide() ? 1 : -1; }
};

} // namespace team
