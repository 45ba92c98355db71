#pragma once

#include <cstdint>

namespace platform {

/// Which shapes a shape meets. Solid shapes go by the collision pair; when either is a sensor, the sensor pair counts.
/// Each side's mask must share a bit with the other's group.
struct InteractionFilter {
    static constexpr std::uint32_t LEVEL_CATEGORY = 1;
    static constexpr std::uint32_t ALL_CATEGORIES = 0xFFFFFFFF;

    std::uint32_t collisionGroup = LEVEL_CATEGORY;
    std::uint32_t collisionMask = ALL_CATEGORIES;
    std::uint32_t sensorGroup = 0;
    std::uint32_t sensorMask = 0;

    [[nodiscard]] constexpr bool collidesWith(const InteractionFilter& other) const {
        return (collisionMask & other.collisionGroup) != 0 && (other.collisionMask & collisionGroup) != 0;
    }
    [[nodiscard]] constexpr bool senses(const InteractionFilter& other) const {
        return (sensorMask & other.sensorGroup) != 0 && (other.sensorMask & sensorGroup) != 0;
    }
    constexpr bool operator==(const InteractionFilter&) const = default;
};

} // namespace platform
