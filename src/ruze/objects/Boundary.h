#pragma once

#include "ruze/objects/GamePhysicsObject.h"

#include <array>
#include <cstdint>

namespace ruze {

/// A static body. By default it accepts every group, so the other body's mask decides.
class Boundary : public GamePhysicsObject {
public:
    /// The filter of every boundary that is added from now on.
    struct Defaults {
        std::uint32_t COLLISION_GROUP = 1;
        std::uint32_t COLLISION_MASK = platform::InteractionFilter::ALL_CATEGORIES;
        std::uint32_t SENSOR_GROUP = 0;
        std::uint32_t SENSOR_MASK = 0;
    };
    [[nodiscard]] static Defaults& defaults();

    using GamePhysicsObject::GamePhysicsObject;

protected:
    void defineBody() override;
    void createFilter() override;
};

/// A boundary from two top points straight down to a common bottom line. Its picture stays where it was first put.
class BoundaryPolygon : public Boundary {
public:
    BoundaryPolygon(std::string name, platform::Point leftPoint, platform::Point rightPoint, double restYPos,
                    const platform::ObjectParams& params = {});

protected:
    void createShape() override;
    void handleArtReady(platform::Art& art) override;
    void handleArtChanged(platform::Art& art) override;

private:
    std::array<platform::Point, 4> corners_;
};

} // namespace ruze
