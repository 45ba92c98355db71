#pragma once

#include "tennis/Prelude.h"

#include <array>
#include <string>

namespace tennis {

/// `COINS` is paid for each point won in the cup.
enum class RacketStat { STRENGTH, SPEED, JUMP, COINS };

/// What one racket adds to its holder. Each of the four bonuses is bought in equal steps, up to the racket's maximum.
class RacketStats final : public Object {
public:
    /// The keys of the steps bought, in the racket's saved record.
    static constexpr const char* STRENGTH_PROP_NAME = "strength";
    static constexpr const char* SPEED_PROP_NAME = "speed";
    static constexpr const char* JUMP_PROP_NAME = "jump";
    static constexpr const char* COINS_PROP_NAME = "coins";

    /// The one record of that id that the whole game shares.
    [[nodiscard]] static Ref<RacketStats> getCachedRacketStats(std::string_view racketID);
    /// New records: with the saved steps, with none, and with all. An unknown id gets modest maxima.
    [[nodiscard]] static Ref<RacketStats> getNewRacketStats(std::string_view racketID);
    [[nodiscard]] static Ref<RacketStats> getNotUpgradedRacketStats(std::string_view racketID);
    [[nodiscard]] static Ref<RacketStats> getFullyUpgradedRacketStats(std::string_view racketID);

    /// A record that adds nothing and has no steps to buy.
    explicit RacketStats(std::string_view racketID) : racketID_(racketID) {}

    [[nodiscard]] const std::string& racketID() const { return racketID_; }
    [[nodiscard]] const std::string& particleTextureName() const { return particleTextureName_; }
    void setParticleTextureName(std::string name) { particleTextureName_ = std::move(name); }

    void loadSavedData();
    /// These two change the steps in memory only.
    void setFullUpgrades();
    void clearUpgrades();

    [[nodiscard]] double bonus(RacketStat stat) const;
    /// The steps bought.
    [[nodiscard]] int upgrades(RacketStat stat) const { return of(stat).upgrades; }
    /// Saves at once.
    void setUpgrades(RacketStat stat, int steps);
    [[nodiscard]] int maxUpgrades(RacketStat stat) const { return of(stat).maxUpgrades; }
    void setMaxUpgrades(RacketStat stat, int steps) { of(stat).maxUpgrades = steps; }
    [[nodiscard]] double maxBonus(RacketStat stat) const { return of(stat).maxBonus; }
    void setMaxBonus(RacketStat stat, double bonus) { of(stat).maxBonus = bonus; }

    [[nodiscard]] double strengthBonus() const { return bonus(RacketStat::STRENGTH); }
    [[nodiscard]] int strengthUpgrades() const { return upgrades(RacketStat::STRENGTH); }
    void setStrengthUpgrades(int steps) { setUpgrades(RacketStat::STRENGTH, steps); }
    [[nodiscard]] int maxStrengthUpgrades() const { return maxUpgrades(RacketStat::STRENGTH); }
    [[nodiscard]] double maxStrengthBonus() const { return maxBonus(RacketStat::STRENGTH); }

    [[nodiscard]] double speedBonus() const { return bonus(RacketStat::SPEED); }
    [[nodiscard]] int speedUpgrades() const { return upgrades(RacketStat::SPEED); }
    void setSpeedUpgrades(int steps) { setUpgrades(RacketStat::SPEED, steps); }
    [[nodiscard]] int maxSpeedUpgrades() const { return maxUpgrades(RacketStat::SPEED); }
    [[nodiscard]] double maxSpeedBonus() const { return maxBonus(RacketStat::SPEED); }

    [[nodiscard]] double jumpBonus() const { return bonus(RacketStat::JUMP); }
    [[nodiscard]] int jumpUpgrades() const { return upgrades(RacketStat::JUMP); }
    void setJumpUpgrades(int steps) { setUpgrades(RacketStat::JUMP, steps); }
    [[nodiscard]] int maxJumpUpgrades() const { return maxUpgrades(RacketStat::JUMP); }
    [[nodiscard]] double maxJumpBonus() const { return maxBonus(RacketStat::JUMP); }

    [[nodiscard]] double coinBonus() const { return bonus(RacketStat::COINS); }
    [[nodiscard]] int coinUpgrades() const { return upgrades(RacketStat::COINS); }
    void setCoinUpgrades(int steps) { setUpgrades(RacketStat::COINS, steps); }
    [[nodiscard]] int maxCoinUpgrades() const { return maxUpgrades(RacketStat::COINS); }
    [[nodiscard]] double maxCoinBonus() const { return maxBonus(RacketStat::COINS); }

private:
    struct Track {
        double maxBonus = 0;
        int maxUpgrades = 0;
        int upgrades = 0;
    };

    [[nodiscard]] Track& of(RacketStat stat) { return tracks_[static_cast<std::size_t>(stat)]; }
    [[nodiscard]] const Track& of(RacketStat stat) const { return tracks_[static_cast<std::size_t>(stat)]; }

    std::string racketID_;
    std::string particleTextureName_;
    std::array<Track, 4> tracks_;
};

} // namespace tennis
