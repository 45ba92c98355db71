#pragma once

#include "ruze/objects/PhysInvisibleObject.h"

namespace sport {

/// An invisible wall that stops figures and lets the ball through.
class PlayerBoundary : public ruze::PhysInvisibleObject {
public:
    using PhysInvisibleObject::PhysInvisibleObject;

protected:
    void defineBody() override;
    void createFilter() override;
};

} // namespace sport
