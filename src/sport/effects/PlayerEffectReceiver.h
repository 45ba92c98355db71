#pragma once

#include "ruze/effects/EffectReceiver.h"
#include "sport/Prelude.h"

namespace sport {

class QelPlayer;

/// A figure's default receiver. It knows one power-up: strength, which locks the figure's strikes.
class PlayerEffectReceiver : public ruze::EffectReceiver {
public:
    PlayerEffectReceiver(std::string name, platform::Body* receivingPhysicsBody, QelPlayer* player);

    [[nodiscard]] QelPlayer* player() const { return player_; }

protected:
    void extendedApplyEffect(const ruze::Effect& effect, int objectIndex, std::optional<Point> position) override;

private:
    [[nodiscard]] double lockSeconds(int duration) const;

    Weak<QelPlayer> player_;
};

} // namespace sport
