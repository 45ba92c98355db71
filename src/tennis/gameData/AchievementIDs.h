#pragma once

#include <string>
#include <string_view>

namespace tennis {

/// The ids under which the achievements are saved, and those that the online services know them by.
struct AchievementIDs {
    static constexpr const char* ACH_GOLDCUP = "GOLDCUP";
    static constexpr const char* ACH_SILVERCUP = "SILVERCUP";
    static constexpr const char* ACH_BRONZECUP = "BRONZECUP";
    static constexpr const char* ACH_POTATOCUP = "POTATOCUP";
    static constexpr const char* ACH_CUP_COLLECTOR = "CUP_COLLECTOR";
    static constexpr const char* ACH_ROOKIE = "ROOKIE";
    static constexpr const char* ACH_GYPSUMED = "GYPSUMED";
    static constexpr const char* ACH_STICKY_SITUATION = "STICKY_SITUATION";
    static constexpr const char* ACH_SLIME_WARS = "SLIME_WARS";
    static constexpr const char* ACH_FROSTY = "FROSTY";
    static constexpr const char* ACH_WINDY = "WINDY";
    static constexpr const char* ACH_COIN_C = "COIN_C";
    static constexpr const char* ACH_BIG_BALLS_C = "BIG_BALLS_C";
    static constexpr const char* ACH_STRENGTH_C = "STRENGTH_C";
    static constexpr const char* ACH_JUMP_C = "JUMP_C";
    static constexpr const char* ACH_SPEED_C = "SPEED_C";
    static constexpr const char* ACH_PAYCHECK = "PAYCHECK";
    static constexpr const char* ACH_BUYING_FEVER = "SHOPPING_FEVER";
    static constexpr const char* ACH_FACEBOOK_FAN = "FACEBOOK_FAN";
    static constexpr const char* MULTIPLAYER_MASTER = "MULTIPLAYER_MASTER";
    static constexpr const char* ACH_ZORAZARO = "ZORAZARO";
    static constexpr const char* ACH_SHARED_VICTORY = "SHARED_VICTORY";
    /// Reserved at the online service; the game has no such achievement.
    static constexpr const char* ACH_ACE_MASTER = "ACE_MASTER";

    /// The online ids belong to the game's accounts, so they come from the settings.
    [[nodiscard]] static std::string androidID(std::string_view id);
    [[nodiscard]] static std::string iosID(std::string_view id);
};

} // namespace tennis
