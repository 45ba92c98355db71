/*
 * Turns a player's basic stats and bought bonuses into the speeds that the game uses. A new setup
 * takes its basic stats from the roster first and its saved bonuses second, and each change of
 * either one ends in `derive`, which recomputes that one value. Bonuses are written to the saved
 * player data as soon as they are set; basic stats and handicaps last only as long as the object.
 */
#include "sport/gameSetup/PlayerSetup.h"

#include "sport/gameSetup/Player.h"
#include "sport/gameSetup/Roster.h"

#include <map>

namespace sport {
namespace {

constexpr BasicStats AVERAGE_STATS{50, 50, 50};

struct StatRule {
    PlayerStat stat;
    const char* savedBonusKey;
    double min;
    double max;
    double maxBonus;
};

// Indexed by the value of `PlayerStat`, so the rows must keep the order of that enum.
constexpr std::array<StatRule, 3> RULES{{
    {PlayerStat::STRENGTH, "strengthBonus", PlayerSetup::MIN_STRENGTH, PlayerSetup::MAX_STRENGTH,
     PlayerSetup::MAX_STRENGTH_BONUS},
    {PlayerStat::SPEED, "speedBonus", PlayerSetup::MIN_SPEED, PlayerSetup::MAX_SPEED, PlayerSetup::MAX_SPEED_BONUS},
    {PlayerStat::JUMP, "jumpBonus", PlayerSetup::MIN_JUMP, PlayerSetup::MAX_JUMP, PlayerSetup::MAX_JUMP_BONUS},
}};

const StatRule& ruleOf(PlayerStat stat) { return RULES[static_cast<std::size_t>(stat)]; }

struct SetupCache {
    std::map<std::string, Ref<PlayerSetup>, std::less<>> byID;
};

} // namespace

Ref<PlayerSetup> PlayerSetup::getPlayerSetupCached(std::string_view playerID) {
    auto& cache = classState<SetupCache>().byID;
    if (const auto cached = cache.find(playerID); cached != cache.end()) return cached->second;
    // The saved bonuses are read only on this first request. A bonus set later on a copy reaches
    // the saved data, but not the shared setup.
    return cache.emplace(playerID, getPlayerSetupCopy(playerID)).first->second;
}

Ref<PlayerSetup> PlayerSetup::getPlayerSetupCopy(std::string_view playerID) {
    const auto row = findRosterRow(playerID);
    const BasicStats stats = row == ROSTER.end() ? AVERAGE_STATS : row->stats;
    const auto setup = make<PlayerSetup>(playerID);
    setup->setStrengthBasic(stats.strength);
    setup->setSpeedBasic(stats.speed);
    setup->setJumpBasic(stats.jump);
    setup->loadSavedData();
    return setup;
}

void PlayerSetup::loadSavedData() {
    if (playerID_.empty()) return;
    const Value record = Player::getSavedPlayerData(playerID_);
    for (const StatRule& rule : RULES) {
        const Value saved = record[rule.savedBonusKey];
        // A bonus that is missing or no integer leaves the current one, which is 0 in a new setup.
        if (!saved.isInt()) continue;
        of(rule.stat).bonus = saved.asInt();
        derive(rule.stat);
    }
}

void PlayerSetup::setBasic(PlayerStat stat, int basic) {
    of(stat).basic = basic;
    derive(stat);
}

void PlayerSetup::setBonus(PlayerStat stat, int bonus) {
    of(stat).bonus = bonus;
    if (!playerID_.empty()) Player::savePropertyToPlayerData(playerID_, ruleOf(stat).savedBonusKey, bonus);
    derive(stat);
}

void PlayerSetup::setHandicap(PlayerStat stat, int percent) {
    // Starting again from the full value keeps handicaps from piling up: 80 and then 50 gives 50
    // percent, not 40.
    derive(stat);
    of(stat).derived *= percent / 100.0;
}

void PlayerSetup::derive(PlayerStat stat) {
    const StatRule& rule = ruleOf(stat);
    // Speed with a basic 50 and a bonus of 20: 60 + 0.5 * 50 + 0.2 * 25 = 90. Dividing by 100.0
    // rather than 100 keeps the fractions.
    of(stat).derived = rule.min + basic(stat) / 100.0 * (rule.max - rule.min) + bonus(stat) / 100.0 * rule.maxBonus;
}

} // namespace sport
