/*
 * Fills in the settings of a match, deriving from its type alone whether a draw may stand and
 * whether a crowd is shown.
 */
#include "sport/level/LevelSettings.h"

namespace sport {

Ref<LevelSettings> LevelSettings::getLevelSettings(std::string_view matchType, int /*levelNum*/, int player1Controls,
                                                   int player2Controls) {
    const auto settings = make<LevelSettings>();
    settings->matchType = matchType;
    settings->player1Controls = player1Controls;
    settings->player2Controls = player2Controls;
    settings->drawNotAllowed = matchType == MATCH_CUP_KO || matchType == MATCH_MULTIPLAYER ||
                               matchType == MATCH_SPLIT_SCREEN_MP || matchType == MATCH_WIFI_PVP_MP;
    // A cup group match has a crowd although it may end in a draw; "none_mt" has no crowd.
    settings->showSpectators = settings->drawNotAllowed || matchType == MATCH_CUP_GROUP;
    return settings;
}

} // namespace sport
