#pragma once

#include "sport/gameSetup/Player.h"

#include <vector>

namespace sport {

/// The 64 players that can be played.
class PlayerPresets {
public:
    PlayerPresets() = delete;

    static constexpr const char* MALE_PLAYERS = "MALE";
    static constexpr const char* FEMALE_PLAYERS = "FEMALE";

    static constexpr const char *PM01 = "pm01", *PM02 = "pm02", *PM03 = "pm03", *PM04 = "pm04", *PM05 = "pm05",
                                *PM06 = "pm06", *PM07 = "pm07", *PM08 = "pm08", *PM09 = "pm09", *PM10 = "pm10",
                                *PM11 = "pm11", *PM12 = "pm12", *PM13 = "pm13", *PM14 = "pm14", *PM15 = "pm15",
                                *PM16 = "pm16", *PM17 = "pm17", *PM18 = "pm18", *PM19 = "pm19", *PM20 = "pm20",
                                *PM21 = "pm21", *PM22 = "pm22", *PM23 = "pm23", *PM24 = "pm24", *PM25 = "pm25",
                                *PM26 = "pm26", *PM27 = "pm27", *PM28 = "pm28", *PM29 = "pm29", *PM30 = "pm30",
                                *PM31 = "pm31", *PM32 = "pm32";
    static constexpr const char *PF01 = "pf01", *PF02 = "pf02", *PF03 = "pf03", *PF04 = "pf04", *PF05 = "pf05",
                                *PF06 = "pf06", *PF07 = "pf07", *PF08 = "pf08", *PF09 = "pf09", *PF10 = "pf10",
                                *PF11 = "pf11", *PF12 = "pf12", *PF13 = "pf13", *PF14 = "pf14", *PF15 = "pf15",
                                *PF16 = "pf16", *PF17 = "pf17", *PF18 = "pf18", *PF19 = "pf19", *PF20 = "pf20",
                                *PF21 = "pf21", *PF22 = "pf22", *PF23 = "pf23", *PF24 = "pf24", *PF25 = "pf25",
                                *PF26 = "pf26", *PF27 = "pf27", *PF28 = "pf28", *PF29 = "pf29", *PF30 = "pf30",
                                *PF31 = "pf31", *PF32 = "pf32";
    static constexpr const char* DEFAULT_MALE = PM28;
    static constexpr const char* DEFAULT_FEMALE = PF13;
    static constexpr const char* DEFAULT = DEFAULT_MALE;

    /// Builds the entries, anew at each call. Each reads its lock from the user data, which must exist by then.
    static void initPlayers();

    /// The ids in the order of browsing.
    [[nodiscard]] static const std::vector<std::string>& list();
    /// Needs no entries, so it can vet saved ids at any time.
    [[nodiscard]] static bool isKnownID(std::string_view playerID);
    /// Null for an id that is not in the roster.
    [[nodiscard]] static Player* getPlayer(std::string_view playerID);
    /// The locale's text for the id, else the built-in name, else the id itself.
    [[nodiscard]] static std::string getPlayerName(std::string_view playerID);
    [[nodiscard]] static int getNumOfUnlockedPlayers();

    /// The pickers walk once round the list from `currentPlayer` (from the first entry when that is unknown), and
    /// answer the first id that qualifies, or `DEFAULT` when none does. An empty `groupID` admits both groups.
    /// `skipDefault` passes over `DEFAULT`, except that these two take the very next id when given no group.
    [[nodiscard]] static std::string getNextPlayerFromGroup(std::string_view currentPlayer,
                                                            std::string_view groupID = {}, bool skipDefault = true);
    [[nodiscard]] static std::string getPrevPlayerFromGroup(std::string_view currentPlayer,
                                                            std::string_view groupID = {}, bool skipDefault = true);
    [[nodiscard]] static std::string getNextUnlockedPlayer(std::string_view currentPlayer,
                                                           std::string_view groupID = {}, bool skipDefault = true);
    [[nodiscard]] static std::string getPrevUnlockedPlayer(std::string_view currentPlayer,
                                                           std::string_view groupID = {}, bool skipDefault = true);
};

} // namespace sport
