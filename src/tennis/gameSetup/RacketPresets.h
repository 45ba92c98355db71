#pragma once

#include "tennis/gameSetup/Racket.h"

#include <vector>

namespace tennis {

/// The catalogue of the 25 rackets.
class RacketPresets {
public:
    RacketPresets() = delete;

    static constexpr const char* RACKET_DEFAULT = "player_racket";
    static constexpr const char* RACKET_1 = "player_racket";
    static constexpr const char* RACKET_2 = "player_racket1";
    static constexpr const char* RACKET_3 = "player_racket2";
    static constexpr const char* RACKET_4 = "player_racket3";
    static constexpr const char* RACKET_BONE = "player_racket4";
    static constexpr const char* RACKET_GUITAR = "player_racket5";
    static constexpr const char* RACKET_BROOM = "player_racket6";
    static constexpr const char* RACKET_SWORD = "player_racket7";
    static constexpr const char* RACKET_AXE = "player_racket8";
    static constexpr const char* RACKET_HAMMER = "player_racket9";
    static constexpr const char* RACKET_FLY_BAT = "player_racket10";
    static constexpr const char* RACKET_CROWBAR = "player_racket11";
    static constexpr const char* RACKET_BATON = "player_racket12";
    static constexpr const char* RACKET_BASEBALL_BAT = "player_racket13";
    static constexpr const char* RACKET_CHAIR = "player_racket14";
    static constexpr const char* RACKET_SCARECROW = "player_racket15";
    static constexpr const char* RACKET_SIGN = "player_racket16";
    static constexpr const char* RACKET_BENJO = "player_racket17";
    static constexpr const char* RACKET_LOLLIPOP = "player_racket18";
    static constexpr const char* RACKET_UMBRELLA = "player_racket19";
    static constexpr const char* RACKET_PITCHFORK = "player_racket20";
    static constexpr const char* RACKET_PLUNGER = "player_racket21";
    static constexpr const char* RACKET_PAINTROLLER = "player_racket22";
    static constexpr const char* RACKET_SHOVEL = "player_racket23";
    static constexpr const char* RACKET_LIGHTSABER = "player_racket24";

    /// Builds the entries. Each reads its lock from the user data, which must exist by then.
    static void initRackets();

    /// The ids in catalogue order.
    [[nodiscard]] static const std::vector<std::string>& list();
    /// Needs no entries, so it can vet saved ids at any time.
    [[nodiscard]] static bool isKnownID(std::string_view racketID);
    /// Null for an id that is not in the catalogue.
    [[nodiscard]] static Racket* getRacket(std::string_view racketID);
    /// These two throw `ArgumentError` for such an id. The name is the locale's text for the id, else the built-in one.
    [[nodiscard]] static std::string getRacketTextureName(std::string_view racketID);
    [[nodiscard]] static std::string getRacketName(std::string_view racketID);
    [[nodiscard]] static int getNumOfUnlockedRackets();

    /// Any racket with equal chance, locked or not.
    [[nodiscard]] static std::string getRandomRacketID();
    [[nodiscard]] static Racket* getRandomRacket() { return getRacket(getRandomRacketID()); }

    /// The neighbours in the catalogue, which wraps round. An unknown id counts as the first racket.
    [[nodiscard]] static std::string getNextRacket(std::string_view currentRacket);
    [[nodiscard]] static std::string getPreviousRacket(std::string_view currentRacket);
};

} // namespace tennis
