/*
 * The contract through which a body deals with whatever sticks in it, without knowing the concrete
 * class: it reads position and rotation and sets the transformation of the sticky graphic.
 */
#pragma once

#include "platform/core/Geometry.h"

namespace platform {
class DisplayObject;
}

namespace ruze {

/// Something thrown or shot that can stick in a body.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    [[nodiscard]] virtual platform::DisplayObject& getStickyGraphic() = 0;
    /// In degrees.
    [[nodiscard]] virtual double getRotation() const = 0;
    // World coordinates must be asked for; weldInProjectile passes true because it converts the
    // point from world to body coordinates.
    [[nodiscard]] virtual platform::Point getPosition(bool inWorldCoordinates = false) const = 0;
    [[nodiscard]] virtual platform::Point getVelocity() const = 0;
    [[nodiscard]] virtual bool isStuckToBody() const = 0;
    virtual void setIsStuckToBody(bool stuck) = 0;
    [[nodiscard]] virtual bool isSticky() const = 0;
    virtual void setIsSticky(bool sticky) = 0;
    [[nodiscard]] virtual double stickyTreshold() const = 0;
    virtual void remove() = 0;
};

} // namespace ruze
