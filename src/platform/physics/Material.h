#pragma once

namespace platform {

/// What a shape is made of. Two materials mix by product, so a 0 on either side wins. A change takes effect at the next
/// step, also on contacts that exist already.
struct Material {
    double elasticity = 0.8;
    /// The one friction that the solver uses.
    double dynamicFriction = 0.57;
    double staticFriction = 1.2;
    double density = 1;
    double rollingFriction = 0;
};

} // namespace platform
