#pragma once

#include "sport/Prelude.h"

#include <array>
#include <string>

namespace sport {

enum class PlayerStat { STRENGTH, SPEED, JUMP };

/// How a figure reaches, stands and aims; the same for every player.
///
/// Angles are in radians, in the frame of the figure's facing: 0 points at the net and a quarter turn less straight up.
struct PlayerTuning {
    double reachDistance = 90;
    /// What the reach test uses. It does not follow `reachDistance`.
    double reachDistanceSquared = reachDistance * reachDistance;
    /// The centre of the reach, from the figure's position; x is mirrored with the facing.
    Point hitOrigin{0, 25};
    /// Frames between two swings.
    int hitDelay = 10;

    /// While standing, and while walking.
    double dynamicFriction = 10;
    double staticFriction = 1;
    double movDynamicFriction = 0;
    double movStaticFriction = 0;

    /// The ball can be hit strictly between these two angles: by a smash below `dividingAngle`, else by a lob.
    double smashMaxAngle = degToRad(-160);
    double lobMaxAngle = degToRad(60);
    double dividingAngle = degToRad(-45);

    /// A smash's angle offset for a ball at the dividing angle, straight above, and at `smashMaxAngle`.
    double smashMaxAngleOffset = degToRad(60);
    double smashTopAngleOffset = degToRad(50);
    double smashMinAngleOffset = degToRad(120);
    /// Changes the offset, scaled by the distance from the net over half the court.
    double smashAngleWithMaxDistance = degToRad(30);
    /// Added within an eighth of the court from the net.
    double smashAngleCloseToNet = degToRad(30);

    /// A lob's angle offset for a ball at the dividing angle and at `lobMaxAngle`; then the same in the air at the net.
    double lobMinAngleOffset = 0;
    double lobMaxAngleOffset = degToRad(-120);
    double lobAtNetMinAngleOffset = degToRad(60);
    double lobAtNetMaxAngleOffset = 0;

    /// Strength factors and angle changes while walking towards the net.
    double smashTowardsNetStrengthMod = 1.3;
    double smashTowardsNetOffsetMod = degToRad(20);
    double lobTowardsNetStrengthMod = 1;
    double lobTowardsNetAngleOffsetMod = 0;

    /// The same while walking away from it, blended from "weak" at strength 0 to "strong" at strength 100.
    double smashAwayFromNetWeakStrengthMod = 1.2;
    double smashAwayFromNetStrongStrengthMod = 1;
    double smashAwayFromNetWeakAngleOffsetMod = degToRad(-20);
    double smashAwayFromNetStrongAngleOffsetMod = degToRad(-30);
    double lobAwayFromNetWeakStrengthMod = 1.2;
    double lobAwayFromNetStrongStrengthMod = 1.1;
    double lobAwayFromNetWeakAngleOffsetMod = 0;
    double lobAwayFromNetStrongAngleOffsetMod = degToRad(-10);

    /// Offered to other sports; tennis reads none of these.
    double strideAcceleration = 25;
    double headBounceStrength = 3;
    Point smashEffectSpawn{-20, 30};
    Point lobEffectSpawn{-20, 30};
    static constexpr Point fullDistanceVector{};
    static constexpr Point noDistanceVector{};
    static constexpr Point liftVectorDelta{};
};

/// One player's three stats, and the speeds that follow from them.
///
/// A stat is a basic value from the roster plus a bonus bought with coins, each meant to lie from 0 to 100. Neither is
/// clamped: the computer opponent scales its own beyond both ends.
class PlayerSetup final : public Object, public PlayerTuning {
public:
    /// Each derived value at the basic stats 0 and 100, and what a bonus of 100 adds.
    static constexpr double MIN_STRENGTH = 220;
    static constexpr double MAX_STRENGTH = 280;
    static constexpr double MAX_STRENGTH_BONUS = 40;
    static constexpr double MIN_SPEED = 60;
    static constexpr double MAX_SPEED = 110;
    static constexpr double MAX_SPEED_BONUS = 25;
    static constexpr double MIN_JUMP = 180;
    static constexpr double MAX_JUMP = 360;
    static constexpr double MAX_JUMP_BONUS = 50;

    /// The one setup of that id that the whole game shares.
    [[nodiscard]] static Ref<PlayerSetup> getPlayerSetupCached(std::string_view playerID);
    /// A new setup with the roster's stats (50 each for an unknown id) and the saved bonuses.
    [[nodiscard]] static Ref<PlayerSetup> getPlayerSetupCopy(std::string_view playerID);

    /// Without a roster id the setup has nothing to load or save.
    explicit PlayerSetup(std::string_view playerID = {}) : playerID_(playerID) {}

    [[nodiscard]] const std::string& playerID() const { return playerID_; }
    void loadSavedData();

    [[nodiscard]] int basic(PlayerStat stat) const { return of(stat).basic; }
    void setBasic(PlayerStat stat, int basic);
    [[nodiscard]] int bonus(PlayerStat stat) const { return of(stat).bonus; }
    /// Saves at once, on a copy too.
    void setBonus(PlayerStat stat, int bonus);
    /// Scales the derived value to that percentage, until the stat or its bonus next changes.
    void setHandicap(PlayerStat stat, int percent);

    /// The speed that a hit gives the ball, before the racket and power-ups.
    [[nodiscard]] double hitStrength() const { return of(PlayerStat::STRENGTH).derived; }
    /// The limit of the walking speed.
    [[nodiscard]] double strideMaxVelocity() const { return of(PlayerStat::SPEED).derived; }
    void setStrideMaxVelocity(double velocity) { of(PlayerStat::SPEED).derived = velocity; }
    /// The take-off speed of a jump.
    [[nodiscard]] double jumpHeight() const { return of(PlayerStat::JUMP).derived; }
    void setJumpHeight(double velocity) { of(PlayerStat::JUMP).derived = velocity; }

    [[nodiscard]] int strengthBasic() const { return basic(PlayerStat::STRENGTH); }
    void setStrengthBasic(int value) { setBasic(PlayerStat::STRENGTH, value); }
    [[nodiscard]] int strengthBonus() const { return bonus(PlayerStat::STRENGTH); }
    void setStrengthBonus(int value) { setBonus(PlayerStat::STRENGTH, value); }
    void setStrengthHandicap(int percent) { setHandicap(PlayerStat::STRENGTH, percent); }

    [[nodiscard]] int speedBasic() const { return basic(PlayerStat::SPEED); }
    void setSpeedBasic(int value) { setBasic(PlayerStat::SPEED, value); }
    [[nodiscard]] int speedBonus() const { return bonus(PlayerStat::SPEED); }
    void setSpeedBonus(int value) { setBonus(PlayerStat::SPEED, value); }
    void setSpeedHandicap(int percent) { setHandicap(PlayerStat::SPEED, percent); }

    [[nodiscard]] int jumpBasic() const { return basic(PlayerStat::JUMP); }
    void setJumpBasic(int value) { setBasic(PlayerStat::JUMP, value); }
    [[nodiscard]] int jumpBonus() const { return bonus(PlayerStat::JUMP); }
    void setJumpBonus(int value) { setBonus(PlayerStat::JUMP, value); }
    void setJumpHandicap(int percent) { setHandicap(PlayerStat::JUMP, percent); }

private:
    struct Stat {
        int basic = 0;
        int bonus = 0;
        double derived = 0;
    };

    [[nodiscard]] Stat& of(PlayerStat stat) { return stats_[static_cast<std::size_t>(stat)]; }
    [[nodiscard]] const Stat& of(PlayerStat stat) const { return stats_[static_cast<std::size_t>(stat)]; }
    void derive(PlayerStat stat);

    std::string playerID_;
    /// A setup that never gets stats can walk and jump, but not hit.
    std::array<Stat, 3> stats_{{{.derived = 0}, {.derived = 100}, {.derived = 225}}};
};

} // namespace sport
