#pragma once

#include "sport/Prelude.h"

namespace sport {

class QelPlayer;

/// What figures, sensors, effect receivers and the network see of the ball, whatever the sport.
class IBall {
public:
    virtual ~IBall() = default;

    [[nodiscard]] virtual double x() const = 0;
    virtual void setX(double x) = 0;
    [[nodiscard]] virtual double y() const = 0;
    virtual void setY(double y) = 0;
    /// In degrees.
    [[nodiscard]] virtual double rotation() const = 0;
    virtual void setRotation(double degrees) = 0;
    [[nodiscard]] virtual Point getVelocity() const = 0;
    virtual void setVelocity(Point velocity) = 0;
    /// In radians per second.
    [[nodiscard]] virtual double angularVel() const = 0;
    virtual void setAngularVel(double velocity) = 0;

    /// Null from `prepareForGame` until the first hit.
    [[nodiscard]] virtual QelPlayer* lastPlayerTouched() const = 0;
    virtual void setLastPlayerTouched(QelPlayer* player) = 0;

    /// Off: no collisions, no contacts, no movement and no gravity. Switching it on leaves gravity off.
    virtual void setPhysicsEnabled(bool enabled) = 0;
    /// Readies a serve: physics off, nobody has touched the ball, and it waits at `position`.
    virtual void prepareForGame(Point position) = 0;
    /// Drops the effects that the ball carries and switches its physics on.
    virtual void startGame() = 0;

    /// Scales shape and picture for `duration` seconds, in place of any change that is running.
    virtual void scaleBall(double newScale, int duration) = 0;
    virtual void resetSize() = 0;
    /// Credits coins that the ball collected, by its game's rule.
    virtual void addCashBonus(int amount) = 0;
};

} // namespace sport
