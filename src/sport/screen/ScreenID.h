#pragma once

#include "ruze/screen/ScreenNavID.h"
#include "sport/Prelude.h"

namespace sport {

/// The screens that every sport has, beside the frame's, and the parameters that they are opened with.
struct ScreenID : ruze::ScreenNavID {
    static constexpr const char* PLAYER_PICK = "P_P_SCR";
    static constexpr const char* MULTIPLAYER_SETUP = "MP_SCREEN";
    static constexpr const char* SPLIT_SCREEN = "SS_MP_SCREEN";

    /// For a match screen: which match to play.
    static constexpr const char* SETTINGS_KEY = "settings";
    /// For the player pick: without it a new cup begins.
    static constexpr const char* MODE_KEY = "mode";
    static constexpr const char* CONTINUE_MODE = "continue_mode";
};

/// Sends "ch_scr" up from `source`. `params` is a map, or nothing.
void requestScreen(DisplayObject& source, const std::string& screenID, Value params = {});

} // namespace sport
