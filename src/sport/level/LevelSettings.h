#pragma once

#include "sport/Prelude.h"
#include "sport/level/PlayerControls.h"

#include <string>
#include <vector>

namespace ruze {
class Effect;
}

namespace sport {

/// Tells a level which kind of match to build. A screen makes it and passes it as the "settings" of a screen change.
class LevelSettings final : public Object {
public:
    static constexpr int CONTROLS_ARROWS = PlayerControls::ARROWS;
    static constexpr int CONTROLS_WASD = PlayerControls::WASD;
    static constexpr int CONTROLS_AI = PlayerControls::AI;
    static constexpr int CONTROLS_PVP_MP = PlayerControls::PVP_MP;

    /// No match: a background scene.
    static constexpr const char* MATCH_NONE = "none_mt";
    static constexpr const char* MATCH_CUP_GROUP = "cup_mt_gr";
    static constexpr const char* MATCH_CUP_KO = "cup_mt_ko";
    static constexpr const char* MATCH_MULTIPLAYER = "mp_mt";
    static constexpr const char* MATCH_SPLIT_SCREEN_MP = "ssmp_mt";
    static constexpr const char* MATCH_WIFI_PVP_MP = "wifimp_mt";

    /// The usual settings of a match type. `levelNum` has no effect: there is one court.
    [[nodiscard]] static Ref<LevelSettings> getLevelSettings(std::string_view matchType = MATCH_CUP_GROUP,
                                                             int levelNum = 0, int player1Controls = CONTROLS_AI,
                                                             int player2Controls = CONTROLS_ARROWS);

    [[nodiscard]] bool isCupMatch() const { return matchType == MATCH_CUP_GROUP || matchType == MATCH_CUP_KO; }

    std::string matchType = MATCH_CUP_GROUP;
    /// Player 1 is on the left. `PlayerControls` turns a kind into a channel.
    int player1Controls = CONTROLS_ARROWS;
    int player2Controls = CONTROLS_ARROWS;
    /// The length of a timed match, in seconds.
    int matchTime = 90;
    /// A timed match that is level at the end goes into overtime.
    bool drawNotAllowed = false;
    bool showSpectators = false;
    /// The effects that the level may spawn as power-ups.
    std::vector<Ref<ruze::Effect>> allowedPowerUps;
    /// -1 stands for the stage's width.
    int levelWidth = -1;
};

} // namespace sport
