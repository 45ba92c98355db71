#pragma once

namespace ruze {

/// The screen-change action and the names of the common screens.
struct ScreenNavID {
    static constexpr const char* CHANGE_SCREEN = "ch_scr";
    /// The parameter of CHANGE_SCREEN that names the target.
    static constexpr const char* SCREEN_KEY = "screen";

    static constexpr const char* SCREEN_DEFAULT = "scr_def";
    static constexpr const char* SCREEN_MAIN_MENU = "scr_menu";
    static constexpr const char* SCREEN_LEVELS = "scr_lvls";
    static constexpr const char* SCREEN_LEVEL = "scr_level";
    static constexpr const char* SCREEN_CREDITS = "scr_cred";
    static constexpr const char* SCREEN_ACHIEVEMENTS = "scr_ach";
    /// Not a screen of its own: stands for the one shown before the active screen.
    static constexpr const char* SCREEN_PREVIOUS = "scr_prev";
};

} // namespace ruze
