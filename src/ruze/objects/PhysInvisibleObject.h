#pragma once

#include "platform/framework/PhysicsObject.h"

namespace ruze {

/// A body without a picture.
class PhysInvisibleObject : public platform::PhysicsObject {
public:
    using PhysicsObject::PhysicsObject;

    /// The level is flat.
    [[nodiscard]] double z() const { return 0; } // NOLINT(bugprone-virtual-near-miss): a third coordinate, not x or y
    [[nodiscard]] double depth() const { return 0; }
    [[nodiscard]] bool hasArt() const final { return false; }

protected:
    void createMaterial() override {
        material() = {
            .elasticity = 0.65, .dynamicFriction = 0.57, .staticFriction = 1.2, .density = 1, .rollingFriction = 0};
    }
};

} // namespace ruze
