#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace drive {

class Driver;

/// Plays at random: touches with several fingers, keys, typing and minimising. The same seed does the same things.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Plays that many updates, during which the application cannot be made to exit, and then lets go of everything.
    void play(int frames);

private:
    static constexpr int FINGER_COUNT = 3;

    void act();
    void useFinger();
    void useKey();
    void letGo();
    [[nodiscard]] platform::Point pickPoint();
    [[nodiscard]] std::size_t below(std::size_t count) { return random_() % count; }

    Driver& driver_;
    std::mt19937_64 random_;
    std::array<std::optional<platform::Point>, FINGER_COUNT> fingers_;
    std::set<std::string> heldKeys_;
};

} // namespace drive
