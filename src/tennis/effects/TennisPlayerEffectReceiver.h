#pragma once

#include "ruze/effects/EffectReceiver.h"
#include "tennis/Prelude.h"

namespace tennis {

class TennisQelPlayer;

/// Puts a figure under a power-up, and decides for how long. A cup match favours the human: good effects on the human
/// and bad ones on the computer last longer and are counted, and the human's bonus items cut a bad one short.
class TennisPlayerEffectReceiver final : public ruze::EffectReceiver {
public:
    TennisPlayerEffectReceiver(std::string name, platform::Body* receivingPhysicsBody, TennisQelPlayer* player);

    [[nodiscard]] TennisQelPlayer* player() const { return player_; }

private:
    enum class Role { CUP_COMPUTER, CUP_HUMAN, OTHER };

    void extendedApplyEffect(const ruze::Effect& effect, int objectIndex, std::optional<Point> position) override;

    [[nodiscard]] Role role() const;
    /// The three raise the counter, or use the item, that is due, and answer the effect's seconds.
    [[nodiscard]] double sufferHarm(double baseSeconds, const char* counter, const char* item) const;
    [[nodiscard]] double sufferWind(double baseSeconds) const;
    [[nodiscard]] int enjoyBoon(int baseSeconds, const char* counter) const;

    Weak<TennisQelPlayer> player_;
};

} // namespace tennis
