#pragma once

#include "sport/Prelude.h"

namespace platform {
class SpriteObject;
class State;
} // namespace platform

namespace ruze {
class Clouds;
}

namespace sport {

class SpectatorAnimation;

/// The stadium behind a level: sky, clouds, stands, crowd and ground. It is all picture, and the level owns it.
struct Scenery {
    /// From the floor line down to the level's bottom edge.
    static constexpr int GROUND_HEIGHT = 90;

    Weak<platform::SpriteObject> sky;
    Weak<ruze::Clouds> clouds;
    Weak<platform::SpriteObject> stands;
    /// Empty when the stands are.
    Weak<SpectatorAnimation> spectatorAnim;

    /// For a match: a random sky, whose colour the stage takes, and a full house. The ground is in draw group 1 and
    /// the rest in group 0.
    [[nodiscard]] static Scenery addForMatch(platform::State& level, const Rect& levelSize);

    /// For a view that shows what lies above the level: blends the top of its sky into the stage's colour.
    static void fadeSkyTop(platform::State& level);

    struct MenuParams {
        /// The number of screens that the camera can travel over.
        double segments = 1;
        /// The length of the ground.
        double width = 0;
        bool showSpectators = false;
    };
    /// For a menu: always a fine day. The grass is in draw group 2 and the rest in group 0.
    [[nodiscard]] static Scenery addForMenu(platform::State& level, const MenuParams& params);
    /// The empty stadium on a fine day as one stage-sized picture, for a screen without a level.
    [[nodiscard]] static Ref<Sprite> createStill();

    /// Puts one cloud of each shape somewhere in the sky.
    void addCloudSet() const;
};

} // namespace sport
