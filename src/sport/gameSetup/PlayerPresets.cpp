/*
 * Builds the players from ROSTER and finds them by id or by stepping through the roster in either
 * direction. initPlayers must run before players are looked up or stepped through, and the user
 * data must be ready before that, since each Player reads its saved record. The players stand in
 * the same order as ROSTER, so a position found in the table also serves as an index into the
 * registry. The four stepping methods differ only in the direction and the filter they hand to
 * pick.
 */
#include "sport/gameSetup/PlayerPresets.h"

#include "ruze/utils/locale/Translate.h"
#include "sport/gameSetup/Roster.h"

namespace sport {
namespace {

struct Registry {
    /// In the order of `ROSTER`.
    std::vector<Ref<Player>> players;
    std::vector<std::string> ids;
};

// The values are the signs by which pick multiplies its distance.
enum class Direction { FORWARDS = 1, BACKWARDS = -1 };

struct Filter {
    std::string_view groupID;
    bool skipDefault;
    bool unlockedOnly = false;

    [[nodiscard]] bool admits(const Player& player) const {
        // With neither a group nor unlockedOnly, everyone is admitted, the default player
        // included. skipDefault therefore counts only together with one of the other two.
        if (groupID.empty() && !unlockedOnly) return true;
        if (skipDefault && player.ID() == PlayerPresets::DEFAULT) return false;
        return (groupID.empty() || player.groupID() == groupID) && !(unlockedOnly && player.locked());
    }
};

Ref<Player> makePlayer(const RosterRow& row) {
    const std::string id(row.id);
    // The id's prefix decides the group and the body and arm pictures: "pm" means male, and
    // anything else counts as female. The diamond price is left at 0, so without a saved flag only
    // a coin price locks a roster player.
    const bool male = id.starts_with("pm");
    return make<Player>(Player::Params{
        .ID = id,
        .name = std::string(row.name),
        .headTextureName = "head_" + id,
        .bodyTextureName = male ? "body_male" : "body_female",
        .armTextureName = male ? "hand_male" : "hand_female",
        .coinPrice = row.coinPrice,
        .groupID = male ? PlayerPresets::MALE_PLAYERS : PlayerPresets::FEMALE_PLAYERS,
    });
}

std::string pick(std::string_view currentPlayer, Direction direction, const Filter& filter) {
    const auto& players = classState<Registry>().players;
    const auto count = std::ssize(players);
    const auto current = findRosterRow(currentPlayer);
    // An unknown id counts as position 0, so a step forwards tries position 1 first and a step
    // backwards the last one.
    const auto start = current == ROSTER.end() ? 0 : current - ROSTER.begin();
    // The distance runs up to count itself, so the starting player is tried last and is returned
    // when no other is admitted. Before initPlayers count is 0, the loop does not run, and the
    // default id is returned.
    for (std::ptrdiff_t distance = 1; distance <= count; ++distance) {
        // Adding count keeps the index from going below zero. With 5 players and start 0, one step
        // backwards gives (5 + 0 - 1) % 5 = 4, and the fifth gives 0, the start again.
        const Player& candidate = *players[(count + start + distance * static_cast<std::ptrdiff_t>(direction)) % count];
        if (filter.admits(candidate)) return candidate.ID();
    }
    return PlayerPresets::DEFAULT;
}

} // namespace

void PlayerPresets::initPlayers() {
    // Filled aside and moved in whole, so a repeated call replaces the old lists instead of adding
    // to them. A plain pointer from getPlayer does not keep its player alive across such a call.
    Registry registry;
    for (const RosterRow& row : ROSTER) {
        registry.players.push_back(makePlayer(row));
        registry.ids.emplace_back(row.id);
    }
    classState<Registry>() = std::move(registry);
}

const std::vector<std::string>& PlayerPresets::list() { return classState<Registry>().ids; }

bool PlayerPresets::isKnownID(std::string_view playerID) { return findRosterRow(playerID) != ROSTER.end(); }

Player* PlayerPresets::getPlayer(std::string_view playerID) {
    const auto& players = classState<Registry>().players;
    // An unknown id gives the length of ROSTER as its index. The one comparison below thus catches
    // both an unknown id and a registry that is still empty.
    const auto index = findRosterRow(playerID) - ROSTER.begin();
    return index < std::ssize(players) ? players[index].get() : nullptr;
}

std::string PlayerPresets::getPlayerName(std::string_view playerID) {
    const auto row = findRosterRow(playerID);
    return ruze::translate(playerID, row == ROSTER.end() ? playerID : row->name);
}

int PlayerPresets::getNumOfUnlockedPlayers() {
    // Counts the players whose locked() is false, which includes those that never had a price.
    return static_cast<int>(std::ranges::count(classState<Registry>().players, false, &Player::locked));
}

std::string PlayerPresets::getNextPlayerFromGroup(std::string_view currentPlayer, std::string_view groupID,
                                                  bool skipDefault) {
    return pick(currentPlayer, Direction::FORWARDS, {.groupID = groupID, .skipDefault = skipDefault});
}

std::string PlayerPresets::getPrevPlayerFromGroup(std::string_view currentPlayer, std::string_view groupID,
                                                  bool skipDefault) {
    return pick(currentPlayer, Direction::BACKWARDS, {.groupID = groupID, .skipDefault = skipDefault});
}

std::string PlayerPresets::getNextUnlockedPlayer(std::string_view currentPlayer, std::string_view groupID,
                                                 bool skipDefault) {
    return pick(currentPlayer, Direction::FORWARDS,
                {.groupID = groupID, .skipDefault = skipDefault, .unlockedOnly = true});
}

std::string PlayerPresets::getPrevUnlockedPlayer(std::string_view currentPlayer, std::string_view groupID,
                                                 bool skipDefault) {
    return pick(currentPlayer, Direction::BACKWARDS,
                {.groupID = groupID, .skipDefault = skipDefault, .unlockedOnly = true});
}

} // namespace sport
