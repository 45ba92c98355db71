/*
 * Holds the racket catalogue and answers questions about it by id. The constant table alone serves
 * id checks, texture names, built-in names and the walk to a neighbour, so these work at any time.
 * Locks and Racket objects sit in a registry shared by the whole class, which initRackets() fills
 * from the table. Both keep the same order, so an index found in one is valid in the other.
 */
#include "tennis/gameSetup/RacketPresets.h"

#include "platform/core/Random.h"
#include "ruze/utils/locale/Translate.h"

#include <fmt/format.h>

#include <algorithm>

namespace tennis {
namespace {

// The id is also the key of the racket's record in the user data, so changing it would cut a user
// off from a saved purchase.
struct Row {
    std::string_view id;
    const char* name;
    const char* textureName;
    int coinPrice;
    /// Followed by "_1" for a smash and "_2" for a lob.
    const char* hitSounds;
    // Used when a row leaves the last column out; player_racket24 is the one that sets its own.
    const char* swingSound = "Tennis_Swing_Backhand";
};

// The order is that of list() and of the next and previous racket. The first row costs nothing, so
// it starts unlocked.
constexpr auto CATALOGUE = std::to_array<Row>({
    {"player_racket", "Racket 1", "player_racket", 0, "Tenis_Odraz"},
    {"player_racket1", "Racket 2", "player_racket01", 2000, "Tenis_Odraz"},
    {"player_racket2", "Racket 3", "player_racket02", 3000, "Tenis_Odraz"},
    {"player_racket3", "Racket 4", "player_racket03", 5000, "Tenis_Odraz"},
    {"player_racket4", "bone", "player_racket04", 8000, "Tenis_Kost"},
    {"player_racket5", "guitar", "player_racket05", 10000, "Tenis_Gitara"},
    {"player_racket6", "broom", "player_racket06", 12000, "Tenis_Metla"},
    {"player_racket7", "sword", "player_racket07", 15000, "Tenis_Mec"},
    {"player_racket8", "axe", "player_racket08", 17000, "Tenis_Sekera"},
    {"player_racket9", "hammer", "player_racket09", 20000, "Tenis_Kladivo"},
    {"player_racket10", "flybat", "player_racket10", 22000, "Tenis_Placacka"},
    {"player_racket11", "crowbar", "player_racket11", 25000, "Tenis_Pacidlo"},
    {"player_racket12", "baton", "player_racket12", 27500, "Tenis_Obusek"},
    {"player_racket13", "baseballbat", "player_racket13", 30000, "Tenis_Baseball"},
    {"player_racket14", "chair", "player_racket14", 33000, "Tenis_Zidle"},
    {"player_racket15", "scarecrow", "player_racket15", 40000, "Tenis_Strasiak"},
    {"player_racket16", "sign", "player_racket16", 45000, "Tenis_Znacka"},
    {"player_racket17", "benjo", "player_racket17", 50000, "Tenis_Banjo"},
    {"player_racket18", "lollipop", "player_racket18", 55000, "Tenis_Lizatko"},
    {"player_racket19", "umbrella", "player_racket19", 60000, "Tenis_Destnik"},
    {"player_racket20", "pitchfork", "player_racket20", 65000, "Tenis_Vidle"},
    {"player_racket21", "plunger", "player_racket21", 70000, "Tenis_Zachodovy_Zvon"},
    {"player_racket22", "paintroller", "player_racket22", 75000, "Tenis_Valecek_Malovanie"},
    {"player_racket23", "shovel", "player_racket23", 80000, "Tenis_Lopata"},
    {"player_racket24", "lightsaber", "player_racket24", 99000, "Tenis_Mec_Odraz", "Tenis_Mec_Machnuti_2"},
});
constexpr int COUNT = CATALOGUE.size();

struct Registry {
    /// In the order of `CATALOGUE`.
    std::vector<Ref<Racket>> rackets;
    std::vector<std::string> ids;
};

/// `COUNT` for an unknown id.
int indexOf(std::string_view racketID) {
    return static_cast<int>(std::ranges::find(CATALOGUE, racketID, &Row::id) - CATALOGUE.begin());
}

const Row& rowOf(std::string_view racketID) {
    const int index = indexOf(racketID);
    if (index == COUNT) throw ArgumentError(fmt::format("[RacketPresets] there is no racket \"{}\".", racketID));
    return CATALOGUE[index];
}

// Adding COUNT before the remainder keeps -1 in range. With 25 rackets, -1 gives 24, the last, and
// 25 gives 0, the first. An unknown id arrives as 25 plus or minus 1: 26 gives 1 and 24 stays 24,
// just as if the search had started from the first racket.
std::string idAt(int index) { return std::string(CATALOGUE[(index + COUNT) % COUNT].id); }

Ref<Racket> makeRacket(const Row& row) {
    // The diamond price keeps its default of 0, so the coin price alone decides whether a racket
    // starts locked.
    const auto racket = make<Racket>(Racket::Params{
        .ID = std::string(row.id), .name = row.name, .textureName = row.textureName, .coinPrice = row.coinPrice});
    racket->setSounds(fmt::format("{}_1", row.hitSounds), fmt::format("{}_2", row.hitSounds), row.swingSound);
    return racket;
}

} // namespace

// Fills a local registry and moves it in at the end. A second call thus replaces the rackets
// instead of adding to them, and an exception on the way leaves the old ones in place. Replaced
// rackets are no longer held here, so do not rely on a pointer from getRacket() across such a
// call.
void RacketPresets::initRackets() {
    Registry registry;
    for (const Row& row : CATALOGUE) {
        registry.rackets.push_back(makeRacket(row));
        registry.ids.emplace_back(row.id);
    }
    classState<Registry>() = std::move(registry);
}

const std::vector<std::string>& RacketPresets::list() { return classState<Registry>().ids; }

bool RacketPresets::isKnownID(std::string_view racketID) { return indexOf(racketID) < COUNT; }

Racket* RacketPresets::getRacket(std::string_view racketID) {
    const auto& rackets = classState<Registry>().rackets;
    const int index = indexOf(racketID);
    // Comparing with the registry's size, not COUNT, covers two cases: an unknown id gives 25,
    // which is past the end, and before initRackets() the list is empty, so even index 0 gives
    // null.
    return index < std::ssize(rackets) ? rackets[index].get() : nullptr;
}

std::string RacketPresets::getRacketTextureName(std::string_view racketID) { return rowOf(racketID).textureName; }

std::string RacketPresets::getRacketName(std::string_view racketID) {
    // The row is looked up before translate() runs, so an unknown id throws even if the locale has
    // a text for it.
    return ruze::translate(racketID, rowOf(racketID).name);
}

int RacketPresets::getNumOfUnlockedRackets() {
    // Counts the rackets whose locked() is false, the free one included; before initRackets() the
    // answer is 0.
    return static_cast<int>(std::ranges::count(classState<Registry>().rackets, false, &Racket::locked));
}

std::string RacketPresets::getRandomRacketID() { return idAt(platform::Random::below(COUNT)); }
std::string RacketPresets::getNextRacket(std::string_view currentRacket) { return idAt(indexOf(currentRacket) + 1); }

std::string RacketPresets::getPreviousRacket(std::string_view currentRacket) {
    return idAt(indexOf(currentRacket) - 1);
}

} // namespace tennis
