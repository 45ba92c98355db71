/*
 * Finds the icon or the name of a bonus item in a small constant table, with one shared search
 * behind both getters.
 */
#include "sport/gameData/Bonuses.h"

#include "sport/gameData/UserDataPID.h"

#include <algorithm>
#include <array>

namespace sport {
namespace {

struct BonusItem {
    std::string_view id;
    const char* textureName;
    const char* name;
};

constexpr auto ITEMS = std::to_array<BonusItem>({
    {UserDataBonusPID::ANTIALL, "store_ico_antiall", "Anti all bonus"},
    {UserDataBonusPID::ANTIBUBBLE, "store_ico_antibubblegum", "Anti Bubblegum bonus"},
    {UserDataBonusPID::ANTIFREEZE, "store_ico_antifreeze", "Anti Freeze bonus"},
    {UserDataBonusPID::ANTISLIME, "store_ico_antisliz", "Anti Slime bonus"},
    {UserDataBonusPID::ANTIGYPSUM, "store_ico_antigypsum", "Anti Gypsum bonus"},
});

// The member pointer chooses which text of the row is returned, so a new column needs only a new
// getter. Ids are compared by content, not by address: "aSlime" with the name field gives "Anti
// Slime bonus", and an id without a row gives nullopt.
std::optional<std::string> lookUp(std::string_view bonusID, const char* BonusItem::*field) {
    const auto item = std::ranges::find(ITEMS, bonusID, &BonusItem::id);
    if (item == ITEMS.end()) return std::nullopt;
    return *item.*field;
}

} // namespace

std::optional<std::string> Bonuses::getTextureName(std::string_view bonusID) {
    return lookUp(bonusID, &BonusItem::textureName);
}

std::optional<std::string> Bonuses::getBonusName(std::string_view bonusID) { return lookUp(bonusID, &BonusItem::name); }

} // namespace sport
