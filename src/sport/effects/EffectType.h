#pragma once

#include "ruze/effects/Effect.h"
#include "sport/Prelude.h"

#include <optional>
#include <string>

namespace platform {
class ManagedSound;
}

namespace sport {

/// The catalogue of the power-ups. Every lookup answers nothing for a number that is no type.
class EffectType {
public:
    EffectType() = delete;

    static constexpr int ICE_CUBE = 0;
    static constexpr int NO_JUMP = 1;
    static constexpr int SLIME = 2;
    static constexpr int BALL_SHRINK = 3;
    static constexpr int BALL_ENLARGE = 4;
    static constexpr int GYPSUM = 5;
    static constexpr int STRENGTH = 6;
    static constexpr int JUMP = 7;
    static constexpr int SPEED = 8;
    static constexpr int FART = 9;
    static constexpr int CASH_BONUS = 10;
    static constexpr int NUM_OF_EFFECTS = 11;

    /// Targets, kept as an effect's object type: whoever hit the ball last, or that player's opponent.
    static constexpr int SELF = 0;
    static constexpr int OPPONENT = 1;

    [[nodiscard]] static Ref<Texture> getPowerUpTexture(int effectType);
    /// The two changes of the ball's size have none.
    [[nodiscard]] static platform::ManagedSound* getPowerUpSound(int effectType);
    /// A key for the locale files.
    [[nodiscard]] static std::optional<std::string> getEffDescription(int effectType);
    /// A new record, not one from the pool.
    [[nodiscard]] static Ref<ruze::Effect> getDefaultEffectOfType(int effectType, int target);
    /// The type's icon over a red or green background.
    [[nodiscard]] static Ref<Sprite> getPowerUpGraphic(int effectType, bool isNegative);
};

} // namespace sport
