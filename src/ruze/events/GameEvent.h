#pragma once

namespace ruze {

/// The ids of the common game actions. An action is an id with a map of parameters; it travels from a window to its
/// opener, from a level to its screen and from there to the ScreenManager, until someone consumes it.
struct GameEvent {
    /// The type of the display event that carries an action: its data is the parameter map.
    static constexpr const char* GAME_EVENT = "GAME_EVENT";
    /// The entry of that map which holds the action's id.
    static constexpr const char* TYPE_KEY = "gameEventType";

    static constexpr const char* SHOW_UPGRADES_WINDOW = "WND_UPGRADES";
    static constexpr const char* SHOW_ACHIEVEMENTS_WINDOW = "WND_ACHVMNTS";
    static constexpr const char* SHOW_OPTIONS_WINDOW = "WND_OPTIONS";
    static constexpr const char* SHOW_HELP_WINDOW = "WND_HELP";
    static constexpr const char* SHOW_TUTORIAL_WINDOW = "WND_TUTORIAL";
    static constexpr const char* SHOW_CONTROLS_WINDOW = "WND_CONTROLS";
    static constexpr const char* CLOSE_WINDOW = "close_WND";
    static constexpr const char* CLOSE_ALL_WINDOWS = "close_WNDS";
    static constexpr const char* PAUSE_GAME = "PAUSE";
    static constexpr const char* RESTART_LEVEL = "RST_LVL";
    static constexpr const char* RESTART_LEVEL_LITE = "RST_LVL_LITE";
    static constexpr const char* TRIGGER_MUSIC = "MUSIC";
    static constexpr const char* TRIGGER_SOUND = "SOUND";
    static constexpr const char* RESET_UPGRADES = "RST_UPGR";
};

} // namespace ruze
