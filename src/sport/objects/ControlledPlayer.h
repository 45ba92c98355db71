#pragma once

#include "sport/objects/QelPlayer.h"

namespace sport {

/// A figure that walks, jumps and swings by the actions on its input channel. A sport adds how it aims.
class ControlledPlayer : public QelPlayer {
public:
    /// Which way the figure walks in this frame. Both keys at once count as towards the net.
    enum class Stride { NONE, TOWARDS_NET, AWAY_FROM_NET };

    using QelPlayer::QelPlayer;

    void update(double timeDelta) override;

protected:
    /// The velocity that a hit would give the ball now; none while the ball cannot be hit. It is asked once in every
    /// frame in which the figure may hit, and `inRange()`, `hitReflect()` and the aim arrow follow the answer.
    [[nodiscard]] virtual std::optional<Point> aimShot(Stride stride) = 0;

    /// What the figure's equipment adds to its walking and take-off speeds.
    [[nodiscard]] virtual double speedBonus() const { return 0; }
    [[nodiscard]] virtual double jumpBonus() const { return 0; }

private:
    void poseWithoutControls();
    [[nodiscard]] bool isHeld(const char* action) const;
    [[nodiscard]] double walkingSpeed() const;
    Stride walk();
    void setWalking(bool walking);
    void updateAim(Stride stride);
    void readHitInput();
    void moveVertically();
    void takeOff(double speed);
    void keepWithinLimits();

    bool playerMovingHero_ = false;
};

} // namespace sport
