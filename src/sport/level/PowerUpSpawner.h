#pragma once

#include "sport/Prelude.h"

#include <optional>
#include <vector>

namespace platform {
class State;
}

namespace ruze {
class Collectible;
class Effect;
} // namespace ruze

namespace sport {

class SpectatorAnimation;

/// Hangs power-ups over the court for the ball to collect, and starts a wave in an idle crowd at every attempt.
/// Its timer counts real time, so the level stops it whenever play stops, and disposes the spawner at its own end.
class PowerUpSpawner final : public Object {
public:
    struct Params {
        /// Where a power-up's centre may lie.
        Rect powerUpRect;
        int maxPowerUps = 1;
        /// Seconds between two attempts.
        int powerUpSpawnRate = 5;
        /// What a power-up may carry; with nothing, none appears.
        std::vector<Ref<ruze::Effect>> allowedPowerUps{};
        Weak<SpectatorAnimation> spectatorAnim{};
    };

    /// From now on every `Collectible` senses balls only. The timer is not started.
    PowerUpSpawner(platform::State& level, Params params);

    [[nodiscard]] Timer& powerUpTimer() { return powerUpTimer_; }
    [[nodiscard]] std::vector<Ref<ruze::Effect>>& allowedPowerUps() { return params_.allowedPowerUps; }
    [[nodiscard]] const Rect& powerUpRect() const { return params_.powerUpRect; }
    [[nodiscard]] int maxPowerUps() const { return params_.maxPowerUps; }
    /// Those that were placed and not collected yet.
    [[nodiscard]] int powerUpsIngame() const { return powerUpsIngame_; }

    /// One attempt, as at every tick of the timer.
    void onPowerUpTimer();
    void onPowerUpCollected();
    /// Takes every power-up off the court; the timer is left alone.
    void removeAll();

protected:
    void onDispose() override;

private:
    [[nodiscard]] static bool isClose(const ruze::Collectible& powerUp, Point place);
    [[nodiscard]] std::optional<Point> findFreePlace() const;
    void spawn(const ruze::Effect& effect, Point place);

    Weak<platform::State> level_;
    Params params_;
    Timer powerUpTimer_;
    std::vector<Weak<ruze::Collectible>> powerUps_;
    int powerUpsIngame_ = 0;
};

} // namespace sport
