#pragma once

#include "sport/objects/ControlledPlayer.h"
#include "tennis/objects/Shot.h"

namespace tennis {

class Racket;
class RacketStats;
class TennisLevel;

/// A figure with a racket. It can hit the ball only while the point waits for its serve or its return.
class TennisQelPlayer final : public sport::ControlledPlayer {
public:
    /// It must be built while a `TennisLevel` is the engine's state. Without stats the racket adds nothing.
    TennisQelPlayer(std::string name, int minX, int maxX, sport::IBall* ball, PlayerSide playerSide,
                    sport::PlayerSetup* playerSetup = nullptr, RacketStats* racketStats = nullptr,
                    const platform::ObjectParams& params = {});

    /// Dresses the figure as that player. Until the first call it has no racket, and hits in silence.
    void updatePlayer(int playerIdx, sport::PlayerSetup& playerSetup, const Racket& racket, RacketStats& racketStats,
                      int inputChannel);

    [[nodiscard]] int playerIdx() const { return playerIdx_; }
    [[nodiscard]] TennisLevel* tennisLevel() const { return tennisLevel_; }
    [[nodiscard]] const Ref<RacketStats>& racketStats() const { return racketStats_; }
    void setRacketStats(Ref<RacketStats> stats) { racketStats_ = std::move(stats); }

    /// A swing at the ball as figure and ball are now, made in that stride.
    [[nodiscard]] Swing swingNow(Stride stride) const;
    /// Tosses a ball that waits for this figure's serve; otherwise it swings.
    void onHitActionPressed() override;

private:
    [[nodiscard]] Ref<ruze::EffectReceiver> createEffectReceiver() override;
    [[nodiscard]] std::optional<Point> aimShot(Stride stride) override;
    [[nodiscard]] double speedBonus() const override;
    [[nodiscard]] double jumpBonus() const override;
    void outOfReachHit() override;
    void hitTheBall() override;
    void onDispose() override;

    void showSmash();
    void showLob();

    Weak<TennisLevel> tennisLevel_;
    Ref<RacketStats> racketStats_;
    int playerIdx_ = 0;
    /// Of the shot that was aimed last.
    bool smash_ = false;
    Weak<platform::ManagedSound> smashSound_;
    Weak<platform::ManagedSound> lobSound_;
    Weak<platform::ManagedSound> swingSound_;
};

} // namespace tennis
