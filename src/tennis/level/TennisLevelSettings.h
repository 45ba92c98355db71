#pragma once

#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/PlayerControls.h"
#include "tennis/gameSetup/RacketPresets.h"
#include "tennis/gameSetup/TMatch.h"

namespace ruze {
class Effect;
}

namespace tennis {

/// Tells the match screen which match to play. A screen makes it and passes it as the "settings" of a screen change.
class TennisLevelSettings final : public Object {
public:
    static constexpr int CONTROLS_ARROWS = sport::PlayerControls::ARROWS;
    static constexpr int CONTROLS_WASD = sport::PlayerControls::WASD;
    static constexpr int CONTROLS_AI = sport::PlayerControls::AI;
    static constexpr int CONTROLS_PVP_MP = sport::PlayerControls::PVP_MP;

    static constexpr const char* MATCH_NONE = "none_mt";
    static constexpr const char* MATCH_CUP = "cup_mt";
    static constexpr const char* MATCH_SPLIT_SCREEN_MP = "ssmp_mt";
    static constexpr const char* MATCH_ONE_SCREEN_MP = "osmp_mt";
    static constexpr const char* MATCH_WIFI_PVP_MP = "wifimp_mt";

    /// Settings for a match that exists already, ended or not. Its store is not touched.
    [[nodiscard]] static Ref<TennisLevelSettings> getLevelSettingsForMatch(Ref<TMatch> match,
                                                                           std::string_view matchType = MATCH_CUP,
                                                                           int player1Controls = CONTROLS_AI,
                                                                           int player2Controls = CONTROLS_ARROWS);
    /// Settings with the match of that type's own store. A stored match wins over the players and rackets given here;
    /// without one, the types that are played on this device start a new match. `levelNum` has no effect.
    [[nodiscard]] static Ref<TennisLevelSettings>
    getLevelSettings(std::string_view matchType = MATCH_CUP, int levelNum = 0, int player1Controls = CONTROLS_AI,
                     int player2Controls = CONTROLS_ARROWS, std::string_view player1ID = sport::PlayerPresets::DEFAULT,
                     std::string_view player2ID = sport::PlayerPresets::DEFAULT,
                     std::string_view racket1ID = RacketPresets::RACKET_DEFAULT,
                     std::string_view racket2ID = RacketPresets::RACKET_DEFAULT);

    [[nodiscard]] bool isCupMatch() const { return matchType == MATCH_CUP; }

    std::string matchType = MATCH_CUP;
    /// Player 1 is on the left. `sport::PlayerControls` turns a kind into a channel.
    int player1Controls = CONTROLS_ARROWS;
    int player2Controls = CONTROLS_ARROWS;
    Ref<TMatch> match;

    /// The tennis levels decide these three for themselves.
    bool showSpectators = false;
    std::vector<Ref<ruze::Effect>> allowedPowerUps;
    int levelWidth = -1;
};

} // namespace tennis
