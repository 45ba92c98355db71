/*
 * Turns a racket id into the bonuses that the racket gives, from a fixed table of maxima and the
 * player's saved steps. A new record first takes its maxima from the table, then lays the saved
 * steps over them; a bonus is worked out from the two whenever it is asked for. Records of the
 * same id are separate objects, apart from the one kept in the cache, and they meet only in the
 * saved data, which `setUpgrades` writes and `loadSavedData` reads.
 */
#include "tennis/gameSetup/RacketStats.h"

#include "tennis/gameSetup/Racket.h"

#include <algorithm>
#include <map>

namespace tennis {
namespace {

struct Maximum {
    double bonus;
    int steps;
};

struct Row {
    std::string_view racketID;
    Maximum strength;
    Maximum speed;
    Maximum jump;
    Maximum coins;
    const char* particleTextureName = "dot";
};

/// A step adds 4 to a stat or 1 coin, except that the paint roller (22) sells all of its strength in one step.
constexpr auto TABLE = std::to_array<Row>({
    {"player_racket", {8, 2}, {4, 1}, {4, 1}, {2, 2}},
    {"player_racket1", {4, 1}, {8, 2}, {8, 2}, {3, 3}},
    {"player_racket2", {4, 1}, {12, 3}, {4, 1}, {3, 3}},
    {"player_racket3", {8, 2}, {8, 2}, {8, 2}, {3, 3}},
    {"player_racket4", {12, 3}, {4, 1}, {8, 2}, {4, 4}, "dot_fart"},
    {"player_racket5", {4, 1}, {8, 2}, {16, 4}, {4, 4}, "dot_fart"},
    {"player_racket6", {4, 1}, {12, 3}, {12, 3}, {3, 3}, "dot_fart"},
    {"player_racket7", {8, 2}, {16, 4}, {8, 2}, {4, 4}},
    {"player_racket8", {16, 4}, {4, 1}, {8, 2}, {3, 3}},
    {"player_racket9", {16, 4}, {8, 2}, {8, 2}, {3, 3}},
    {"player_racket10", {8, 2}, {8, 2}, {20, 5}, {4, 4}},
    {"player_racket11", {8, 2}, {16, 4}, {20, 5}, {4, 4}},
    {"player_racket12", {12, 3}, {12, 3}, {12, 3}, {4, 4}},
    {"player_racket13", {8, 2}, {16, 4}, {16, 4}, {4, 4}},
    {"player_racket14", {12, 3}, {16, 4}, {16, 4}, {4, 4}},
    {"player_racket15", {8, 2}, {20, 5}, {24, 6}, {4, 4}},
    {"player_racket16", {12, 3}, {16, 4}, {24, 6}, {4, 4}},
    {"player_racket17", {8, 2}, {24, 6}, {24, 6}, {5, 5}},
    {"player_racket18", {12, 3}, {24, 6}, {16, 4}, {5, 5}},
    {"player_racket19", {8, 2}, {16, 4}, {24, 6}, {5, 5}},
    {"player_racket20", {16, 4}, {20, 5}, {16, 4}, {5, 5}},
    {"player_racket21", {12, 3}, {24, 6}, {24, 6}, {5, 5}},
    {"player_racket22", {12, 1}, {20, 5}, {24, 6}, {5, 5}},
    {"player_racket23", {16, 4}, {20, 5}, {20, 5}, {5, 5}},
    {"player_racket24", {20, 5}, {24, 6}, {24, 6}, {5, 5}},
});
// Stands in for a racket without a row, so a lookup can't fail. Each stat has a single step: one
// step of strength gives the whole 4.
constexpr Row ANY_OTHER{"", {4, 1}, {4, 1}, {4, 1}, {2, 2}};

/// In the order of `RacketStat`.
constexpr std::array SAVED_KEYS{RacketStats::STRENGTH_PROP_NAME, RacketStats::SPEED_PROP_NAME,
                                RacketStats::JUMP_PROP_NAME, RacketStats::COINS_PROP_NAME};

// `std::less<>` lets the map be searched with a `std::string_view`, without building a string
// first.
struct StatsCache {
    std::map<std::string, Ref<RacketStats>, std::less<>> byID;
};

} // namespace

// Reads the saved steps once, when the id is first asked for. Steps set later through another
// record of the same id don't reach the cached one by themselves.
Ref<RacketStats> RacketStats::getCachedRacketStats(std::string_view racketID) {
    auto& cache = classState<StatsCache>().byID;
    if (const auto cached = cache.find(racketID); cached != cache.end()) return cached->second;
    return cache.emplace(racketID, getNewRacketStats(racketID)).first->second;
}

Ref<RacketStats> RacketStats::getNewRacketStats(std::string_view racketID) {
    const auto found = std::ranges::find(TABLE, racketID, &Row::racketID);
    const Row& row = found == TABLE.end() ? ANY_OTHER : *found;
    const auto trackOf = [](Maximum maximum) { return Track{.maxBonus = maximum.bonus, .maxUpgrades = maximum.steps}; };

    const auto stats = make<RacketStats>(racketID);
    // Must come before `loadSavedData()`: it replaces the tracks whole and so puts their steps
    // back to 0.
    stats->tracks_ = {trackOf(row.strength), trackOf(row.speed), trackOf(row.jump), trackOf(row.coins)};
    stats->setParticleTextureName(row.particleTextureName);
    stats->loadSavedData();
    return stats;
}

Ref<RacketStats> RacketStats::getNotUpgradedRacketStats(std::string_view racketID) {
    const auto stats = getNewRacketStats(racketID);
    stats->clearUpgrades();
    return stats;
}

Ref<RacketStats> RacketStats::getFullyUpgradedRacketStats(std::string_view racketID) {
    const auto stats = getNewRacketStats(racketID);
    stats->setFullUpgrades();
    return stats;
}

// A step count that is absent or not an integer leaves its track as it was, which is 0 in a new
// record.
void RacketStats::loadSavedData() {
    const Value record = Racket::getSavedRacketData(racketID_);
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (const Value saved = record[SAVED_KEYS[i]]; saved.isInt()) tracks_[i].upgrades = saved.asInt();
    }
}

void RacketStats::setFullUpgrades() {
    for (Track& track : tracks_) track.upgrades = track.maxUpgrades;
}

void RacketStats::clearUpgrades() {
    for (Track& track : tracks_) track.upgrades = 0;
}

// With a maximum of 12 in 3 steps, 2 steps bought give 12 / 3 * 2 = 8. The check for 0 avoids a
// division by zero in a record that never got its maxima.
double RacketStats::bonus(RacketStat stat) const {
    const Track& track = of(stat);
    return track.maxUpgrades == 0 ? 0 : track.maxBonus / track.maxUpgrades * track.upgrades;
}

// The number of the stat picks both the track and the saved key, so `RacketStat`, `tracks_` and
// `SAVED_KEYS` must keep the same order.
void RacketStats::setUpgrades(RacketStat stat, int steps) {
    of(stat).upgrades = steps;
    Racket::savePropertyToRacketData(racketID_, SAVED_KEYS[static_cast<std::size_t>(stat)], steps);
}

} // namespace tennis
